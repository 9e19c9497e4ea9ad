// Identification labels of the products tab: the company's export layout turned
// into a file of fixed-width lines and sent raw to the label printer.
#include "order_detail/TF_ProgramacaoOrdemProducaoDetalhe.h"

#include "core/Dialogs.h"
#include "core/Errors.h"
#include "db/DataSet.h"
#include "framework/FormParts.h"
#include "framework/LabelFile.h"
#include "framework/RawPrinter.h"
#include "framework/WaitCursor.h"
#include "order_detail/EtiquetaLayout.h"
#include "session/DataModuleLibrary.h"
#include "widgets/DBGrid.h"
#include "widgets/GridModel.h"

#include <QItemSelectionModel>
#include <QTableView>

namespace {

// Splits a statement into the list of lines that sessionQuery is given.
QStringList lines(const char* text) { return QString::fromUtf8(text).split(u'\n'); }

const QString kArquivo = QStringLiteral("produto.txt");

// Rows of a grid's data set in the order the user selected them.
QList<int> registrosNaOrdemDaSelecao(const widgets::DBGrid& grade)
{
    // The ranges are taken in the order the selection model holds them, so ranges 5 to 5 and 2 to
    // 3 give rows 5, 2 and 3. Group rows are skipped, and a record covered by several ranges is
    // taken once, so its label is not printed twice.
    QList<int> registros;
    const widgets::GridModel& modelo = *grade.gridModel();
    for (const QItemSelectionRange& faixa : grade.view()->selectionModel()->selection())
        for (int linha = faixa.top(); linha <= faixa.bottom(); ++linha)
            if (modelo.rowKind(linha) == widgets::GridModel::DataRow && !registros.contains(modelo.recordOfRow(linha)))
                registros << modelo.recordOfRow(linha);
    return registros;
}

} // namespace

void TF_ProgramacaoOrdemProducaoDetalhe::criaConsultasEtiqueta()
{
    // The left join keeps the company's row even when its layout does not exist. The null ativo
    // then fails the test for 1 in ImprimeEtiqueta and the layout is refused as inactive.
    Q_Layout = sessionQuery(this, "Q_Layout", lines(R"(select p.id_layout_exp, l.ativo
  from vardo_pcp.parametros p
  left join vardo_ven.layout_exp l on l.id_layout_exp = p.id_layout_exp
 where p.codigo_empresa = :codigo_empresa)"));
    Q_Arquivos = sessionQuery(this, "Q_Arquivos", lines(R"(select id_layout_exp, descricao, ativo, sql
  from vardo_ven.layout_exp
 where id_layout_exp = :id_layout_exp
   and ativo = 1)"));
    // The fields come in record order, then field order, with the key settling ties, so the lines
    // are always built in the same sequence.
    Q_Campos = sessionQuery(this, "Q_Campos", lines(R"(select c.id_layout_exp_campo, c.id_layout_exp_registro, r.ordem ordem_registro,
       c.ordem, c.tipo, c.formato, c.tamanho, c.conteudo, c.nome
  from vardo_ven.layout_exp_campo c
  join vardo_ven.layout_exp_registro r on r.id_layout_exp_registro = c.id_layout_exp_registro
 where r.id_layout_exp = :id_layout_exp
 order by r.ordem, c.ordem, c.id_layout_exp_campo)"));
}

void TF_ProgramacaoOrdemProducaoDetalhe::b_imprime_etiquetaClick()
{
    // The codes are collected before the first label is made, so printing does not depend on the
    // grid's selection staying as it was.
    const int coluna = qItemTabelaPCP->fieldIndex(QStringLiteral("codigo_produto"));
    QStringList produtos;
    for (int record : registrosNaOrdemDaSelecao(*cxGrid1DBBandedTableView1))
        produtos << qItemTabelaPCP->valueAt(record, coluna).toString();
    for (const QString& produto : produtos)
        ImprimeEtiqueta(produto);
}

// The layout is read again for every product, so a change to it takes effect at the next label.
// The order matters: active layout, its statement, the printer, the fields, then the lines. The
// file is created only when there is something to print.
void TF_ProgramacaoOrdemProducaoDetalhe::ImprimeEtiqueta(const QString& codigoProduto)
{
    const WaitCursor espera;
    Q_Layout->close();
    Q_Layout->setParam(QStringLiteral("codigo_empresa"), MainTable->value(QStringLiteral("codigo_empresa")));
    Q_Layout->open();
    if (Q_Layout->asInteger(QStringLiteral("ativo")) != 1)
        Dialogs::refuse(Dialogs::Icon::Error, tr("O Layout (%1) encontra-se inativo! Por favor, verifique! ")
                                                  .arg(Q_Layout->asString(QStringLiteral("id_layout_exp"))));
    const QVariant idLayout = Q_Layout->value(QStringLiteral("id_layout_exp"));
    Q_Arquivos->close();
    Q_Arquivos->setParam(QStringLiteral("id_layout_exp"), idLayout);
    Q_Arquivos->open();
    // The statement query filters on active layouts as well; if it finds none, the method ends
    // without a message.
    if (Q_Arquivos->isEmpty())
        return;
    // Checked before anything is written: without a printer nothing is made.
    const RawPrinter impressora = RawPrinter::fromSettings();

    Q_Campos->close();
    Q_Campos->setParam(QStringLiteral("id_layout_exp"), idLayout);
    Q_Campos->open();
    QList<EtiquetaLayout::Campo> campos;
    // The structure is filled by position, so these values must keep the order of its members.
    // Type 'V' becomes a true flag and every other type false.
    for (Q_Campos->first(); !Q_Campos->eof(); Q_Campos->next())
        campos << EtiquetaLayout::Campo{static_cast<int>(Q_Campos->asInteger(QStringLiteral("ordem_registro"))),
                                        Q_Campos->asString(QStringLiteral("tipo")) == QLatin1String("V"),
                                        Q_Campos->asString(QStringLiteral("formato")),
                                        Q_Campos->value(QStringLiteral("tamanho")),
                                        Q_Campos->asString(QStringLiteral("conteudo"))};

    QStringList linhas;
    try {
        linhas = EtiquetaLayout::linhas(Data_Base(), Q_Arquivos->asString(QStringLiteral("sql")), campos, codigoProduto);
    } catch (const EtiquetaLayout::Falha& falha) {
        // A failure of kind Parametros has its own message. Any other kind is reported as a
        // formatting error with the layout's description, so the user knows which layout to
        // correct.
        if (falha.tipo == EtiquetaLayout::Falha::Parametros)
            Dialogs::refuse(Dialogs::Icon::Error, tr("O Layout informado não possui os parametros necessários para este "
                                                     "processo. Por favor verifique."));
        Dialogs::refuse(Dialogs::Icon::Error, tr("Erro ao formatar campo do arquivo! Verifique Lay-Out de Exportação : ") +
                                                  Q_Arquivos->asString(QStringLiteral("descricao")) + QStringLiteral("'!'"));
    }
    if (linhas.isEmpty())
        return; // the product has no label: nothing is written or printed

    // The file is written in the printer's own code page, because its content is sent raw. The
    // object stays alive until send has returned.
    LabelFile arquivo(kArquivo, impressora.codePage());
    arquivo.write(linhas);
    impressora.send(arquivo.path(), QStringLiteral("produto"));
}
