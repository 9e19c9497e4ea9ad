#pragma once
#include <QVariant>

#include <span>

class TF_ProgramacaoOrdemProducaoDetalheMateria;
namespace db { class DataSet; }

// The ordered checks made before a raw material row of a programming is
// stored. Each rule reads the row being saved; the first broken rule shows its
// message and stops the save (it raises). Some rules complete columns of the
// row; the last one writes the row's slaughter data into the programming's
// items, inside the save's transaction, once every check has passed.
namespace verificacoes {

class SalvamentoMateria {
public:
    explicit SalvamentoMateria(TF_ProgramacaoOrdemProducaoDetalheMateria& form);

    TF_ProgramacaoOrdemProducaoDetalheMateria& form;
    db::DataSet& materia;
    db::DataSet& programacao;
    const bool inserindo;
    const bool editando;

    QVariant v(const char* campo) const;
    double n(const char* campo) const;
    QString s(const char* campo) const;
    void define(const char* campo, const QVariant& valor);
    bool alterou(const char* campo) const; // changed in this edit of an existing row
    double parametro(const char* campo) const; // production parameter of the company
    double linha(const char* campo) const;     // flag of the programming's line
};

struct RegraSalvarMateria {
    const char* nome;
    void (*verifica)(SalvamentoMateria&);
};

// In the order they run.
std::span<const RegraSalvarMateria> regrasSalvarMateriaPrima();

} // namespace verificacoes
