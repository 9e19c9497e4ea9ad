#pragma once
#include "framework/TF_DetailGrid5.h"

class QFormLayout;
class QPushButton;
namespace widgets { class DBEdit; class DBRadioGroup; }

// Interim record form of a programming or a mother order: a few bound
// controls over the opener's query, enough to create, change and delete rows
// from the scheduling screen until the full order detail form replaces it.
class TF_ProgramacaoOrdemProducaoRegistro : public TF_DetailGrid5 {
    Q_OBJECT
public:
    enum class Tipo { Programacao, Mae };
    TF_ProgramacaoOrdemProducaoRegistro(Tipo tipo, db::DataSet* table, QWidget* parent = nullptr);

    widgets::DBRadioGroup* cxDBRadioGroup1 = nullptr; // situation of a programming
    widgets::DBEdit* DBEdit6 = nullptr;               // line of the programming
    QPushButton* b_linha = nullptr;
    QString situacao_atual; // situation of the row when it was last posted
    QString vTipo;          // view ("G"/"P") the mother order was opened from

    // Writes a shift flag (TURNO1..TURNO4) to every product and raw-material
    // row of a programming.
    void AtualizaTurnoItens(const QString& coluna, int valor, qlonglong idTabelaPcp);

private:
    QWidget* addEdit(QFormLayout* form, db::DataSet* table, const QString& field, const QString& caption);
};
