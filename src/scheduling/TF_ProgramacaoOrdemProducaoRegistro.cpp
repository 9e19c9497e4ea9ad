#include "scheduling/TF_ProgramacaoOrdemProducaoRegistro.h"

#include "db/DataSet.h"
#include "widgets/DBDateEdit.h"
#include "widgets/DBEdit.h"

#include <QFormLayout>

TF_ProgramacaoOrdemProducaoRegistro::TF_ProgramacaoOrdemProducaoRegistro(db::DataSet* table, QWidget* parent)
    : TF_DetailGrid5(parent)
{
    auto* form = new QFormLayout;
    form->setHorizontalSpacing(12);
    clientLayout()->addLayout(form);
    setObjectName(QStringLiteral("F_ProgramacaoOrdemProducaoDetalheMae"));
    setWindowTitle(tr("OP Mãe"));
    FirstTabField = addEdit(form, table, QStringLiteral("descricao"), tr("Descrição"));
    auto* data = new widgets::DBDateEdit(this);
    data->setObjectName(QStringLiteral("DBDateEdit_DataProgramacao"));
    data->bind(table, QStringLiteral("data_programacao"));
    form->addRow(tr("Data Programação"), data);
    addEdit(form, table, QStringLiteral("id_familia"), tr("Família"));
    resize(520, 200);
}

QWidget* TF_ProgramacaoOrdemProducaoRegistro::addEdit(QFormLayout* form, db::DataSet* table, const QString& field,
                                                      const QString& caption)
{
    auto* edit = new widgets::DBEdit(this);
    edit->setObjectName(QStringLiteral("DBEdit_") + field);
    edit->bind(table, field);
    form->addRow(caption, edit);
    return edit;
}
