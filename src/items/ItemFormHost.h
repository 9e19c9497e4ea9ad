#pragma once
#include <QString>
#include <QVariant>

class SchedulingContext;
namespace db { class DataSet; }

// What the item form needs from the order detail form that owns it: the item
// query it edits, the detail form's look-up queries and the working fields both
// forms share while an item is added or changed. The programming row and the
// selected line are the scheduling screen's, reached through its context.
class ItemFormHost {
public:
    virtual ~ItemFormHost() = default;

    virtual SchedulingContext& scheduling() = 0; // the scheduling screen that opened the detail form

    // Data sets of the order detail form.
    virtual db::DataSet* Q_ItemTabelaPCP() = 0;  // items of the programming (cached updates)
    virtual db::DataSet* Q_Lote() = 0;           // lot parameter by number, company, type, leftover flag
    virtual db::DataSet* Q_Verifica_Item() = 0;  // the programming's items, newest first
    virtual db::DataSet* Q_Linha() = 0;          // flags of the programming's line
    virtual db::DataSet* Q_MateriaPrima() = 0;   // raw materials of the programming (column SIF)

    // Routines of the products tab.
    virtual int geraPrioridadeProducao(double sequencialProduto, double idItemTabelaPcp, double idTabelaPcp) = 0;
    virtual void validaDestinoOP(double pIdOrdemVenda) = 0;
    virtual void AtualizaValoresItem() = 0;

    // Working fields of the order detail form.
    bool habilitadoUE = false;
    QString sender_insert;               // "b_addItem" while an item insert is allowed
    bool inserindo = false;
    double quantidade_anterior = 0;
    QString Registro_Rotulo_Anterior;
    double vIdOrdemVenda = 0;
    QString vEmpresaOrdemVenda;
    QVariant distribuiProducaoOrdemVenda;
};
