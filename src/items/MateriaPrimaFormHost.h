#pragma once

class SchedulingContext;
namespace db { class DataSet; }

// What the raw material form needs from the order detail form that owns it: the
// raw material query it edits in place, the detail form's look-ups and the
// routines of its raw material tab. The programming row and the selected line
// are the scheduling screen's, reached through its context.
class MateriaPrimaFormHost {
public:
    virtual ~MateriaPrimaFormHost() = default;

    virtual SchedulingContext& scheduling() = 0;

    // Data sets of the order detail form.
    virtual db::DataSet* Q_MateriaPrima() = 0;     // raw material rows of the programming (cached updates)
    virtual db::DataSet* Q_ItemTabelaPCP() = 0;    // items of the programming; current = the one selected there
    virtual db::DataSet* Q_Lote() = 0;             // lot parameter by number, company, type, leftover flag
    virtual db::DataSet* Q_Verifica_Item() = 0;    // the programming's items, newest first
    virtual db::DataSet* Q_Linha() = 0;            // flags of the programming's line
    virtual db::DataSet* parametrosProducao() = 0; // production parameters of the company

    // Routines of the raw material tab.
    virtual bool existePesagemDesossa(qlonglong idOrdemProducao) = 0; // a carcass weighing hangs on the row
    virtual bool PossuiLoteOrdemProducao(double idOrdemProducao) = 0; // the row has slaughter lots in its list
    virtual bool ExigeDataAbate(double idTabelaPcp) = 0;              // a sales order demands a slaughter date
    // The programming is running in production control: an open working period
    // and a stored raw material row with a product.
    virtual bool ativaNoControleProducao(double idTabelaPcp) = 0;
};
