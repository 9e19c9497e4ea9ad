#pragma once
#include <QVariant>

#include <span>

class TF_ProgramacaoOrdemProducaoDetalhe;
namespace db { class DataSet; }

// The ordered checks made before an input row of a programming is stored. The
// first broken rule shows its message and stops the save (it raises); three of
// them also give up the row being edited. Some rules complete columns of the row.
namespace verificacoes {

class SalvamentoInsumo {
public:
    explicit SalvamentoInsumo(TF_ProgramacaoOrdemProducaoDetalhe& form);

    TF_ProgramacaoOrdemProducaoDetalhe& form;
    db::DataSet& insumo;
    db::DataSet& programacao;
    const bool inserindo;
    const bool conjunta; // joint production: rows have no product

    QVariant v(const char* campo) const;
    QString s(const char* campo) const;
    void define(const char* campo, const QVariant& valor);
    // Shows the warning, gives up the row being edited and stops the save.
    [[noreturn]] void cancela(const QString& aviso);
};

struct RegraSalvarInsumo {
    const char* nome;
    void (*verifica)(SalvamentoInsumo&);
};

// In the order they run.
std::span<const RegraSalvarInsumo> regrasSalvarInsumo();

} // namespace verificacoes
