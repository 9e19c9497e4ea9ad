#pragma once
#include <QVariant>

#include <optional>
#include <span>

class TF_ProgramacaoOrdemProducaoDetalheItem;
namespace db { class DataSet; }

// The ordered checks made before an item of a programming is stored. Each rule
// reads the item being saved; the first broken rule shows its message and
// stops the save (it raises). Some rules also complete columns of the item.
namespace verificacoes {

// What every rule of one save reads.
class SalvamentoItem {
public:
    explicit SalvamentoItem(TF_ProgramacaoOrdemProducaoDetalheItem& form);

    TF_ProgramacaoOrdemProducaoDetalheItem& form;
    db::DataSet& item;
    db::DataSet& programacao;
    const bool editando;          // an existing item (not a new one)
    const bool formularioVisivel; // saved from the form, not by a list operation

    QVariant v(const char* campo) const;
    double n(const char* campo) const;
    QString s(const char* campo) const;
    bool alterou(const char* campo) const; // changed in this edit of an existing item

    // Flags of the programming's line, read once when a rule first needs them.
    struct Linha {
        double loteAbateEtiqueta = 0;
        double possuiEtapasProducao = 0;
    };
    const Linha& linha();

private:
    std::optional<Linha> linha_;
};

struct RegraSalvarItem {
    const char* nome;
    void (*verifica)(SalvamentoItem&);
};

// In the order they run.
std::span<const RegraSalvarItem> regrasSalvarItem();

} // namespace verificacoes
