#include "scheduling/TF_ProgramacaoOrdemProducaoRegistro.h"

#include "core/Errors.h"
#include "db/DataSet.h"
#include "db/Database.h"
#include "session/DataModuleLibrary.h"
#include "widgets/DBCheckBox.h"
#include "widgets/DBDateEdit.h"
#include "widgets/DBEdit.h"
#include "widgets/DBNumericEdit.h"
#include "widgets/DBRadioGroup.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QPushButton>

TF_ProgramacaoOrdemProducaoRegistro::TF_ProgramacaoOrdemProducaoRegistro(Tipo tipo, db::DataSet* table, QWidget* parent)
    : TF_DetailGrid5(parent)
{
    auto* form = new QFormLayout;
    form->setHorizontalSpacing(12);
    clientLayout()->addLayout(form);
    QWidget* first = nullptr;
    if (tipo == Tipo::Mae) {
        setObjectName(QStringLiteral("F_ProgramacaoOrdemProducaoDetalheMae"));
        setWindowTitle(tr("OP Mãe"));
        first = addEdit(form, table, QStringLiteral("descricao"), tr("Descrição"));
        auto* data = new widgets::DBDateEdit(this);
        data->setObjectName(QStringLiteral("DBDateEdit_DataProgramacao"));
        data->bind(table, QStringLiteral("data_programacao"));
        form->addRow(tr("Data Programação"), data);
        addEdit(form, table, QStringLiteral("id_familia"), tr("Família"));
    } else {
        setObjectName(QStringLiteral("F_ProgramacaoOrdemProducaoDetalhe"));
        setWindowTitle(tr("Detalhes Programação de Produção"));
        first = addEdit(form, table, QStringLiteral("descricao"), tr("Descrição"));
        addEdit(form, table, QStringLiteral("codigo_familia"), tr("Família"));
        auto* data = new widgets::DBDateEdit(this);
        data->setObjectName(QStringLiteral("DBDateEdit_DataProgramacao"));
        data->bind(table, QStringLiteral("data_programacao"));
        form->addRow(tr("Data Programação"), data);
        auto* quantidade = new widgets::DBNumericEdit(this);
        quantidade->setObjectName(QStringLiteral("DBEdit_Quantidade"));
        quantidade->setDecimals(0);
        quantidade->bind(table, QStringLiteral("quantidade"));
        form->addRow(tr("Quantidade"), quantidade);
        auto* linha = new QHBoxLayout;
        DBEdit6 = new widgets::DBEdit(this);
        DBEdit6->setObjectName(QStringLiteral("DBEdit6"));
        DBEdit6->bind(table, QStringLiteral("id_linha_producao"));
        b_linha = new QPushButton(QStringLiteral("..."), this);
        b_linha->setObjectName(QStringLiteral("b_linha"));
        b_linha->setFixedWidth(28);
        linha->addWidget(DBEdit6);
        linha->addWidget(b_linha);
        form->addRow(tr("Linha Produção"), linha);
        addEdit(form, table, QStringLiteral("id_recepcao_produto"), tr("Recepção"));
        addEdit(form, table, QStringLiteral("codigo_entidade_terc"), tr("Terceiro"));
        auto* lote = new widgets::DBCheckBox(this);
        lote->setObjectName(QStringLiteral("DBCheckBox_LoteAbateEtiqueta"));
        lote->setText(tr("Obrigatório Lote Abate nas Etiquetas produzidas"));
        lote->setValues(1, 0);
        lote->bind(table, QStringLiteral("lote_abate_etiqueta"));
        form->addRow(QString(), lote);
        cxDBRadioGroup1 = new widgets::DBRadioGroup(tr("Situação"), this);
        cxDBRadioGroup1->setObjectName(QStringLiteral("cxDBRadioGroup1"));
        cxDBRadioGroup1->setItems({tr("Ativa"), tr("Concluída"), tr("Pausa")},
                                  {QStringLiteral("A"), QStringLiteral("C"), QStringLiteral("P")});
        cxDBRadioGroup1->setColumns(3);
        cxDBRadioGroup1->bind(table, QStringLiteral("situacao"));
        cxDBRadioGroup1->setEnabled(false);
        clientLayout()->addWidget(cxDBRadioGroup1);
    }
    FirstTabField = first;
    resize(520, tipo == Tipo::Mae ? 200 : 380);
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

void TF_ProgramacaoOrdemProducaoRegistro::AtualizaTurnoItens(const QString& coluna, int valor, qlonglong idTabelaPcp)
{
    static const QStringList turnos{QStringLiteral("turno1"), QStringLiteral("turno2"), QStringLiteral("turno3"),
                                    QStringLiteral("turno4")};
    const QString c = coluna.toLower();
    if (!turnos.contains(c))
        throw AppError(tr("Turno inválido: %1").arg(coluna));
    const db::Params p{{QStringLiteral("valor"), valor}, {QStringLiteral("id_tabela_pcp"), idTabelaPcp}};
    Data_Base().exec(QStringLiteral("update vardo_pcp.item_tabela_pcp set %1 = :valor where id_tabela_pcp = :id_tabela_pcp").arg(c), p);
    Data_Base().exec(QStringLiteral("update vardo_pcp.ordem_producao set %1 = :valor where id_tabela_pcp = :id_tabela_pcp").arg(c), p);
}
