/*
 * Lays out three labelled controls, each bound by field name to the data set the caller hands in;
 * the constructor body itself opens and posts nothing.
 */
#include "scheduling/TF_ProgramacaoOrdemProducaoRegistro.h"

#include "db/DataSet.h"
#include "framework/FormLayout.h"
#include "widgets/DBDateEdit.h"
#include "widgets/DBEdit.h"

#include <QFormLayout>

TF_ProgramacaoOrdemProducaoRegistro::TF_ProgramacaoOrdemProducaoRegistro(db::DataSet* table, QWidget* parent)
    : TF_DetailGrid5(parent)
{
    setObjectName(QStringLiteral("F_ProgramacaoOrdemProducaoDetalheMae"));
    setWindowTitle(tr("OP Mãe"));
    const layout::Controls on(this, table);
    // The pointers start null and are filled by on.bound, so the form rows and FirstTabField below
    // must come after those three calls.
    widgets::DBEdit* descricao = nullptr;
    widgets::DBDateEdit* data = nullptr;
    widgets::DBEdit* familia = nullptr;
    on.bound(descricao, "DBEdit_descricao", "descricao");
    on.bound(data, "DBDateEdit_DataProgramacao", "data_programacao");
    on.bound(familia, "DBEdit_id_familia", "id_familia");
    auto* form = new QFormLayout;
    form->setHorizontalSpacing(12);
    form->addRow(tr("Descrição"), descricao);
    form->addRow(tr("Data Programação"), data);
    form->addRow(tr("Família"), familia);
    clientLayout()->addLayout(form);
    FirstTabField = descricao;
    resize(520, 200);
}
