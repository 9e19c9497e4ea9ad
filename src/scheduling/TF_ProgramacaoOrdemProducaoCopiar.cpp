/*
 * Asks for a target line, dates and a number of copies, then has the database copy one programming
 * or several ticked ones. Leaving a field runs its look-up, which fills the description and sets
 * the flags origemExiste_ and vDataProducaoIgualDataProgram used later. Confirming goes through
 * SpeedButton2Click: it settles the source, asks for confirmation, runs the checks in a fixed
 * order and then calls copia, so a check that throws prevents the copy. With variasOrigens_ set,
 * the source field is hidden and the ids are read from vardo.clausula_in under key 11, which the
 * opener must have filled before.
 */
#include "scheduling/TF_ProgramacaoOrdemProducaoCopiar.h"

#include "core/Dialogs.h"
#include "core/Errors.h"
#include "db/DataSet.h"
#include "db/Database.h"
#include "db/Transaction.h"
#include "framework/ActiveControl.h"
#include "framework/FormLayout.h"
#include "framework/FormParts.h"
#include "framework/TF_PesquisaGlobal5.h"
#include "screens_api/SchedulingContext.h"
#include "session/CommonRoutines.h"
#include "session/DataModuleLibrary.h"
#include "widgets/DateEdit.h"
#include "widgets/NumericEdit.h"
#include "widgets/TeclaPesquisa.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// UTF-8 is needed because the search queries below carry accented column titles such as Código,
// which a Latin-1 reading would garble.
QString s(const char* line) { return QString::fromUtf8(line); }

constexpr int kOperadorContendo = 3;

QStringList ordemOrigemSql()
{
    // total counts the item rows of the programming; verificaProdutosForaDaFamilia sets the number
    // of rejected products against it. The family is a left join, so a programming without one
    // still gives its row, with a null codigo_familia.
    return {s("select t.*, f.codigo_familia,"),
            s("       (select count(*) from vardo_pcp.item_tabela_pcp i where i.id_tabela_pcp = :id_tabela_pcp) total"),
            s("  from vardo_pcp.tabela_pcp t"),
            s("  left join vardo_pcp.familia f on f.id_familia = t.id_familia"),
            s(" where t.id_tabela_pcp = :id_tabela_pcp")};
}

// Products of the source that the copy leaves out because they do not belong to
// its yield family (or are not finished products of a production line).
QStringList produtosForaDaFamiliaSql()
{
    // Lists a product when the inner select finds no row that meets every condition. A missing
    // material or product line is enough, as both are inner joins. A sales order id of null or 0
    // switches off the sales order test, and utiliza_rendimento other than 1 switches off the
    // family test. With it at 1 the product needs a group with a family, and then passes if the
    // programming has no family code, if the codes agree, or if pertence_varias_familias is 1.
    return {s("select distinct p.codigo_produto, p.descricao"),
            s("  from vardo_pcp.item_tabela_pcp i"),
            s("  join vardo_ven.produto p on p.sequencial_produto = i.sequencial_produto"),
            s(" where i.id_tabela_pcp = :id_tabela_pcp"),
            s("   and not exists (select 1"),
            s("                     from vardo_ven.produto v"),
            s("                     join vardo_mat.material m on m.codigo_material = v.codigo_material"),
            s("                     join vardo_ven.linha l on l.sequencial_linha = v.sequencial_linha"),
            s("                     left join vardo_pcp.grupo g on g.id_grupo = v.id_grupo"),
            s("                     left join vardo_pcp.familia f on f.id_familia = g.id_familia"),
            s("                    where v.sequencial_produto = i.sequencial_produto"),
            s("                      and m.tipo_material = 'P'"),
            s("                      and l.origem in ('P', 'M', 'E', 'I', 'T')"),
            s("                      and (coalesce(:id_ordem_venda::bigint, 0) = 0"),
            s("                           or exists (select 1 from vardo_ven.ordem_venda_item ovi"),
            s("                                       where ovi.id_ordem_venda = :id_ordem_venda::bigint"),
            s("                                         and ovi.sequencial_produto = i.sequencial_produto))"),
            s("                      and (:utiliza_rendimento::integer <> 1"),
            s("                           or (f.id_familia is not null"),
            s("                               and (:codigo_familia::bigint is null or f.codigo_familia = :codigo_familia::bigint"),
            s("                                    or coalesce(v.pertence_varias_familias, 0) = 1))))"),
            s(" order by p.codigo_produto")};
}

QString listaDeProdutos(const db::Result& r)
{
    // Expects the code in column 0 and the description in column 1, the order in which the queries
    // of both callers select them. Code 15 with description Abc gives an indented line reading 15
    // - Abc, ended by a line break.
    QString lista;
    for (int i = 0; i < r.rowCount(); ++i)
        lista += QStringLiteral("   ") + r.value(i, 0).toString() + QStringLiteral(" - ") + r.value(i, 1).toString() + u'\n';
    return lista;
}

QVariant dataOuNulo(const widgets::DateEdit* edit)
{
    // An empty field becomes an empty variant, not a default date. A filled one is sent as the
    // start of its day, so a time of day held by the control does not get to the copy.
    return edit->isNull() ? QVariant() : QVariant(edit->date().startOfDay());
}

} // namespace

// The screen is kept as a reference and read again when the dialog is shown and confirmed, so it
// has to outlive the dialog.
TF_ProgramacaoOrdemProducaoCopiar::TF_ProgramacaoOrdemProducaoCopiar(SchedulingContext& tela, QWidget* parent)
    : TFilter5(parent), tela_(tela)
{
    setObjectName(QStringLiteral("F_ProgramacaoOrdemProducaoCopiar"));
    QryOrdemOrigem = sessionQuery(this, "QryOrdemOrigem", ordemOrigemSql());

    const layout::Controls on(this);
    // Takes the member pointer by reference because make assigns the new control to it. Without
    // decimals and separators the field shows a plain key, which is later converted to a
    // qlonglong.
    auto numero = [&](widgets::NumericEdit*& member, const char* name) {
        on.make(member, name, layout::fixed(90));
        member->setDecimals(0);
        member->setThousandSeparator(false);
    };
    auto destaque = [&](QLabel*& member, const char* name) {
        on.label(member, name);
        QFont bold = member->font();
        bold.setBold(true);
        member->setFont(bold);
        member->setStyleSheet(QStringLiteral("color: navy"));
    };
    on.label(Label1, "Label1");
    numero(EdOrdemOrigem, "EdOrdemOrigem");
    on.search(b_ordem, "b_ordem");
    destaque(lbDescricaoOrdem, "lbDescricaoOrdem");
    on.label(Label_Linha, "Label_Linha");
    numero(EdLinhaProducao, "EdLinhaProducao");
    on.search(b_linha, "b_linha");
    destaque(lbDescricaoLinha, "lbDescricaoLinha");
    on.label(Label_Programacao, "Label_Programacao");
    on.make(AdrockDateTimeEdit3, "AdrockDateTimeEdit3", layout::fixed(110));
    on.label(Label_Producao, "Label_Producao");
    on.make(AdrockDateTimeEdit1, "AdrockDateTimeEdit1", layout::fixed(110));
    on.label(Label_Etiqueta, "Label_Etiqueta");
    on.make(dedtDataEtiqueta, "dedtDataEtiqueta", layout::fixed(110));
    on.label(Label_Abate, "Label_Abate");
    on.make(AdrockDateTimeEdit2, "AdrockDateTimeEdit2", layout::fixed(110));
    on.make(cbxCopiarMateriaPrima, "cbxCopiarMateriaPrima");
    on.make(chkCopiarMaisDeUmaOP, "chkCopiarMaisDeUmaOP");
    on.label(lblQuantidade, "lblQuantidade");
    on.make(edtQuantidade, "edtQuantidade", layout::fixed(70));
    // Keeps the number of copies between 1 and 999; copia reads the value without testing it
    // again.
    edtQuantidade->setMinimum(1);
    edtQuantidade->setMaximum(999);
    edtQuantidade->setValue(1);
    Label1->setBuddy(EdOrdemOrigem);
    Label_Linha->setBuddy(EdLinhaProducao);
    Label_Programacao->setBuddy(AdrockDateTimeEdit3);
    Label_Producao->setBuddy(AdrockDateTimeEdit1);
    Label_Etiqueta->setBuddy(dedtDataEtiqueta);
    Label_Abate->setBuddy(AdrockDateTimeEdit2);
    lblQuantidade->setBuddy(edtQuantidade);

    auto* grid = new QGridLayout;
    layout::gridRow(grid, 0, {Label1, EdOrdemOrigem, b_ordem, layout::stretching(lbDescricaoOrdem)});
    layout::gridRow(grid, 1, {Label_Linha, EdLinhaProducao, b_linha, layout::stretching(lbDescricaoLinha)});
    layout::gridRow(grid, 2, {Label_Programacao, AdrockDateTimeEdit3});
    layout::gridRow(grid, 3, {Label_Producao, AdrockDateTimeEdit1});
    layout::gridRow(grid, 4, {Label_Etiqueta, dedtDataEtiqueta});
    layout::gridRow(grid, 5, {Label_Abate, AdrockDateTimeEdit2});
    // This row and the next leave the label column blank and let the check box span the three
    // columns after it.
    layout::gridRow(grid, 6, {layout::skip(), layout::spanning(cbxCopiarMateriaPrima, 3)});
    layout::gridRow(grid, 7, {layout::skip(), layout::spanning(chkCopiarMaisDeUmaOP, 3)});
    layout::gridRow(grid, 8, {lblQuantidade, edtQuantidade});
    clientLayout()->addLayout(grid);
    clientLayout()->addStretch(1);

    widgets::ligaTeclaPesquisa(EdOrdemOrigem, b_ordem);
    widgets::ligaTeclaPesquisa(EdLinhaProducao, b_linha);
    layout::onClick(this, b_ordem, &TF_ProgramacaoOrdemProducaoCopiar::b_ordemClick);
    layout::onClick(this, b_linha, &TF_ProgramacaoOrdemProducaoCopiar::b_linhaClick);
    layout::onClick(this, chkCopiarMaisDeUmaOP, &TF_ProgramacaoOrdemProducaoCopiar::chkCopiarMaisDeUmaOPClick);
    // The search buttons call the same exit methods by hand after filling a field, so a picked
    // value and a typed one take the same path.
    EdOrdemOrigem->OnExit = [this](QObject*) { EdOrdemOrigemExit(); };
    EdLinhaProducao->OnExit = [this](QObject*) { EdLinhaProducaoExit(); };
    AdrockDateTimeEdit3->OnExit = [this](QObject*) { AdrockDateTimeEdit3Exit(); };

    resize(520, 340);
    // Has to follow the creation of the controls, as it writes to their labels.
    retranslate();
}

void TF_ProgramacaoOrdemProducaoCopiar::usarOrigensMarcadas()
{
    // The flag tells the confirm steps to take the sources from the stored list instead of the
    // field. The hidden description label is still used: SpeedButton2Click writes the list of
    // numbers to it.
    variasOrigens_ = true;
    for (QWidget* w : std::initializer_list<QWidget*>{EdOrdemOrigem, Label1, b_ordem, lbDescricaoOrdem})
        w->hide();
}

void TF_ProgramacaoOrdemProducaoCopiar::FormShow()
{
    TFilter5::FormShow();
    cbxCopiarMateriaPrima->setChecked(true);
    db::DataSet& programacao = tela_.programacao();
    const bool linha = programacao.active() && !programacao.isEmpty();
    // The target line is proposed from the current row of the scheduling screen; the exit rule is
    // then run by hand to fill its description.
    if (linha)
        EdLinhaProducao->setValue(programacao.value(QStringLiteral("id_linha_producao")).toDouble());
    EdLinhaProducaoExit();
    // The current row's own setting is applied after the line look-up, so on opening it has the
    // last word over the flag and the field which that look-up set. A value of 0 leaves the
    // production date free, and 1 ties it to the programming date.
    const int igual = linha ? programacao.value(QStringLiteral("data_producao_igual_program")).toInt() : 0;
    AdrockDateTimeEdit1->setEnabled(igual == 0);
    vDataProducaoIgualDataProgram = igual == 1;
    // Brings the quantity field in line with the check box before the planner touches either.
    chkCopiarMaisDeUmaOPClick();
}

// ---- look-ups and exit rules -----------------------------------------------------------------

void TF_ProgramacaoOrdemProducaoCopiar::b_ordemClick()
{
    EdOrdemOrigem->setFocus();
    const QString sql = s("select id_tabela_pcp \"Código\", descricao \"Descrição\", data_abertura \"Data Abertura\",\n"
                          "       id_ordem_venda \"Ordem Venda\"\n"
                          "  from vardo_pcp.tabela_pcp");
    QVariant escolhido;
    F_PesquisaGlobal5->Open(sql, 1, escolhido, {}, pgWordSearch, kOperadorContendo, 2);
    // Nothing chosen leaves the number and its description as they were.
    if (escolhido.isNull())
        return;
    EdOrdemOrigem->setValue(escolhido.toDouble());
    // Refreshes the description and origemExiste_ for the number just set.
    EdOrdemOrigemExit();
}

void TF_ProgramacaoOrdemProducaoCopiar::EdOrdemOrigemExit()
{
    // An empty field is not looked up and gives nullopt, the same as a number that is not found;
    // both clear the description.
    const std::optional<db::Params> origem =
        EdOrdemOrigem->isNull() ? std::nullopt
                                : BuscaRegistro(QStringLiteral("vardo_pcp.tabela_pcp"), QStringLiteral("descricao"),
                                                QStringLiteral("id_tabela_pcp"), numeroOrigem());
    origemExiste_ = origem.has_value();
    lbDescricaoOrdem->setText(origemExiste_ ? origem->value(QStringLiteral("descricao")).toString() : QString());
}

void TF_ProgramacaoOrdemProducaoCopiar::b_linhaClick()
{
    EdLinhaProducao->setFocus();
    // Offers active lines of permitted companies to which the current user is assigned. The
    // company also has to be that of the screen's line, unless pcp_centralizado is 1.
    const QString sql = s("select p.id_linha_producao \"Código\", p.descricao \"Descrição\"\n"
                          "  from vardo_pcp.linha_producao p\n"
                          " where p.ativa = 1\n"
                          "   and (p.codigo_empresa = :codigo_empresa\n"
                          "        or (select coalesce(max(c.pcp_centralizado), 0) from vardo.config_vardo c) = 1)\n"
                          "   and p.codigo_empresa in (select ep.codigo_empresa from vardo.empresas_permitidas ep)\n"
                          "   and exists (select 1 from vardo_pcp.usuario_linha_producao u\n"
                          "                where u.id_linha_producao = p.id_linha_producao and u.usuario = vardo.usuario())");
    db::DataSet& linha = tela_.linha();
    // Without an open line row the company stays empty. The comparison with it then matches
    // nothing, and only the centralised setting brings lines up.
    const QVariant empresa = linha.active() && !linha.isEmpty() ? linha.value(QStringLiteral("codigo_empresa")) : QVariant();
    QVariant escolhido;
    F_PesquisaGlobal5->Open(sql, {{QStringLiteral("codigo_empresa"), empresa}}, 1, escolhido, {}, pgWordSearch,
                            kOperadorContendo, 2);
    if (escolhido.isNull())
        return;
    EdLinhaProducao->setValue(escolhido.toDouble());
    EdLinhaProducaoExit();
}

void TF_ProgramacaoOrdemProducaoCopiar::EdLinhaProducaoExit()
{
    const QString tabelas = QStringLiteral("vardo_pcp.linha_producao l , vardo_pcp.usuario_linha_producao u");
    // The table list names two tables, and this condition both joins them and limits the line to
    // active ones, permitted companies and the current user. Both look-ups below use the same
    // pair, so the second reads the line that the first accepted.
    const QString condicao = QStringLiteral("l.ATIVA=1 AND l.CODIGO_EMPRESA IN  (SELECT CODIGO_EMPRESA FROM VARDO.EMPRESAS_PERMITIDAS) "
                                            "AND  l.Id_Linha_Producao = u.Id_Linha_Producao AND u.usuario = vardo.usuario()");
    const QVariant numero = EdLinhaProducao->isNull() ? QVariant() : QVariant(qlonglong(EdLinhaProducao->value()));
    QVariant descricao;
    BuscaValor(tabelas, QStringLiteral("l.descricao"), QStringLiteral("l.id_linha_producao"), descricao, numero, condicao);
    lbDescricaoLinha->setText(descricao.toString());
    // An unknown, inactive or unassigned line is wiped from the field, and the focus goes back
    // there before the refusal is shown.
    if (descricao.isNull()) {
        EdLinhaProducao->setNull();
        EdLinhaProducao->setFocus();
        Dialogs::refuse(Dialogs::Icon::Error, tr("Linha de Produção não  existe  ou está  desativada"));
    }
    QVariant igual;
    BuscaValor(tabelas, QStringLiteral("l.DATA_PRODUCAO_IGUAL_PROGRAM"), QStringLiteral("l.id_linha_producao"), igual, numero, condicao);
    // With no setting on the line, the flag and the production field stay as they were.
    if (igual.isNull())
        return;
    // The flag has to be set before the exit rule is called, as that rule tests it. At 1 the
    // production date takes the programming date and is locked; otherwise it keeps its value and
    // can be edited.
    vDataProducaoIgualDataProgram = igual.toInt() == 1;
    AdrockDateTimeEdit3Exit();
    AdrockDateTimeEdit1->setEnabled(!vDataProducaoIgualDataProgram);
}

void TF_ProgramacaoOrdemProducaoCopiar::AdrockDateTimeEdit3Exit()
{
    // Works in one direction only: a production date is not carried back to the programming date.
    if (vDataProducaoIgualDataProgram)
        AdrockDateTimeEdit1->setDateTime(AdrockDateTimeEdit3->dateTime());
}

void TF_ProgramacaoOrdemProducaoCopiar::chkCopiarMaisDeUmaOPClick()
{
    // Only the visibility changes. A quantity typed earlier stays in the hidden field and shows
    // again when the box is ticked once more.
    const bool varias = chkCopiarMaisDeUmaOP->isChecked();
    lblQuantidade->setVisible(varias);
    edtQuantidade->setVisible(varias);
}

QVariant TF_ProgramacaoOrdemProducaoCopiar::numeroOrigem() const
{
    // The single source as a query parameter: an empty variant when the field is empty, otherwise
    // the whole number without decimals.
    return EdOrdemOrigem->isNull() ? QVariant() : QVariant(qlonglong(EdOrdemOrigem->value()));
}

// ---- confirming ------------------------------------------------------------------------------

void TF_ProgramacaoOrdemProducaoCopiar::SpeedButton2Click()
{
    // What is typed in the focused control counts.
    ActiveControl::clear(this);
    QString origens;
    if (!variasOrigens_) {
        // Runs the look-up again for the number as it stands now. That also replaces the dash
        // shown as a placeholder, which would otherwise be taken for a description below.
        EdOrdemOrigemExit();
        // A source without a description is still a source: the question names its number.
        if (origemExiste_)
            origens = lbDescricaoOrdem->text().isEmpty() ? numeroOrigem().toString() : lbDescricaoOrdem->text();
    } else {
        // Key 11 is the one b_copiarClick writes under, so the two must change together. The
        // numbers are joined by commas, so sources 7 and 12 appear in the question as 7,12.
        const db::Result r = Data_Base().exec(QStringList{s("select numero  "), s("  from vardo.clausula_in "),
                                                          s(" where chave =11  "), s(" order by numero")});
        QStringList numeros;
        for (int i = 0; i < r.rowCount(); ++i)
            numeros << QString::number(r.value(i, 0).toLongLong());
        origens = numeros.join(u',');
        lbDescricaoOrdem->setText(origens);
    }
    // Covers an empty or unknown number as well as a stored list with nothing in it.
    if (origens.isEmpty())
        Dialogs::refuse(Dialogs::Icon::Warning,
                        tr("Não foi selecionada nenhuma Ordem de Produção para ser copiada! Por favor, verifique!"));
    // Declining leaves by exception, so neither the checks nor the copy run.
    if (!Dialogs::confirm(tr("Deseja copiar a(s) ordem(ns) de produção ") + origens + QStringLiteral(" ?")))
        throw Abort();
    // Matches the dates once more, so the checks and the copy work with the programming date as it
    // is now.
    if (vDataProducaoIgualDataProgram)
        AdrockDateTimeEdit1->setDateTime(AdrockDateTimeEdit3->dateTime());
    if (cbxCopiarMateriaPrima->isEnabled())
        cbxCopiarMateriaPrima->setFocus();
    // The checks only read data, so stopping in the middle leaves nothing to undo; copia is the
    // first step that writes programmings.
    verificaDatas();
    verificaOrigemExiste();
    // The programming date may stay empty only where usa_ordem_producao_generica is not 0. A
    // missing value converts to 0 and so demands the date.
    if (tela_.parametrosPlanejamento().value(QStringLiteral("usa_ordem_producao_generica")).toInt() == 0
        && AdrockDateTimeEdit3->isNull())
        Dialogs::refuse(Dialogs::Icon::Error, tr("ATENÇÃO: É necessário informar a data de programação !"));
    verificaProdutosRepetidos();
    verificaProdutosForaDaFamilia();
    copia();
    // Reached only after copia has committed; an exception from a check or from the copy skips the
    // base class's handling of the button.
    TFilter5::SpeedButton2Click();
}

void TF_ProgramacaoOrdemProducaoCopiar::verificaDatas()
{
    // An empty field becomes an invalid date, and a rule below is skipped when a date it needs is
    // missing. Only days are compared, not times.
    const QDate producao = AdrockDateTimeEdit1->isNull() ? QDate() : AdrockDateTimeEdit1->date();
    const QDate abate = AdrockDateTimeEdit2->isNull() ? QDate() : AdrockDateTimeEdit2->date();
    // The same day is accepted; only a slaughter date after the production date is refused.
    if (producao.isValid() && abate.isValid() && abate > producao)
        Dialogs::refuse(Dialogs::Icon::Warning,
                        tr("Atenção! Data de Produção inválida! A Data deve ser igual ou maior que a Data de Abate."), tr("Atenção"));

    // Applies only with estoqueOnLine and both dates filled. For a programming on the 10th and a
    // limit of 3 days, limite is the 7th: production on the 7th passes and on the 6th is refused.
    if (tela_.estoqueOnLine() && producao.isValid() && !AdrockDateTimeEdit3->isNull()) {
        const int dias = tela_.parametrosPlanejamento().value(QStringLiteral("dias_limite_prod_retroativa")).toInt();
        const QDate limite = AdrockDateTimeEdit3->date().addDays(-dias);
        if (producao < limite)
            Dialogs::refuse(Dialogs::Icon::Warning,
                            tr("Operação não permitida!\r\nInforme uma data de produção maior ou igual a ")
                                + limite.toString(QStringLiteral("dd/MM/yyyy")) + tr(" (data de programação menos ")
                                + QString::number(dias) + tr(" dias)"));
    }

    // Measured from the day DataServidor gives, not from the programming date. If that is the 10th
    // and the line allows 5 days, the 5th passes and the 4th is refused. With no line row open the
    // allowance is 0, so the date must be that day or later.
    if (abate.isValid()) {
        db::DataSet& linha = tela_.linha();
        const int dias = linha.active() && !linha.isEmpty() ? linha.value(QStringLiteral("dias_limite_data_abate")).toInt() : 0;
        const QDate limite = DataServidor().date().addDays(-dias);
        if (abate < limite)
            Dialogs::refuse(Dialogs::Icon::Error, tr("OPERAÇÃO NÃO PERMITIDA! A Data do Abate tem que ser maior ou igual a ")
                                                      + limite.toString(QStringLiteral("dd/MM/yyyy")));
    }
}

void TF_ProgramacaoOrdemProducaoCopiar::verificaOrigemExiste()
{
    // The stored list passes as soon as one of its numbers still exists, since the test is for no
    // row at all. The single number is bound as a parameter, while the list needs none.
    const QString onde = variasOrigens_ ? s(" where id_tabela_pcp in (select numero from vardo.clausula_in where chave =11)")
                                        : s(" where id_tabela_pcp = :id_tabela_pcp ");
    const db::Result r = Data_Base().exec(QStringList{s("select /*PRG #7182*/ 1 from vardo_pcp.tabela_pcp "), onde},
                                          variasOrigens_ ? db::Params{} : db::Params{{QStringLiteral("id_tabela_pcp"), numeroOrigem()}});
    if (r.rowCount() == 0) {
        // The source field is hidden when the sources are ticked ones, so it gets the focus only
        // in the other mode.
        if (!variasOrigens_)
            EdOrdemOrigem->setFocus();
        Dialogs::refuse(Dialogs::Icon::Error, tr("Ordem produção inválida !"));
    }
}

void TF_ProgramacaoOrdemProducaoCopiar::recusaNaOrigem(const QString& texto, bool erro)
{
    // With erro false the planner has just answered no to a question: nothing more is shown, and
    // the Abort alone stops the confirm. With erro true the text is shown as a refusal first.
    if (!variasOrigens_)
        EdOrdemOrigem->setFocus();
    if (erro)
        Dialogs::refuse(Dialogs::Icon::Error, texto);
    throw Abort();
}

void TF_ProgramacaoOrdemProducaoCopiar::verificaProdutosRepetidos()
{
    // Either text continues the where clause, so it must begin with "and" and stand before the
    // group by.
    const QString fonte = variasOrigens_ ? s("   and i.id_tabela_pcp in(select numero from vardo.clausula_in where chave = 11) ")
                                         : s("   and i.id_tabela_pcp       = :id_tabela_pcp ");
    // The having clause keeps products with more than one item row: two rows of a product put it
    // on the list, a single row does not.
    const db::Result r = Data_Base().exec(
        QStringList{s("select /*PRG #7182*/ p.codigo_produto, p.descricao, count(1) quantidade "),
                    s("  from vardo_ven.produto p, vardo_pcp.item_tabela_pcp i "), s(" where i.sequencial_produto  = p.sequencial_produto "),
                    fonte, s("group by p.codigo_produto, p.descricao "), s("having count(1) > 1 "), s("order by p.codigo_produto ")},
        variasOrigens_ ? db::Params{} : db::Params{{QStringLiteral("id_tabela_pcp"), numeroOrigem()}});
    if (r.rowCount() == 0)
        return;
    // The planner may go on in spite of the list; answering no aborts without a second message.
    if (!Dialogs::confirm(tr("ATENÇÃO: Nesta ordem de produção, existe(m) produto(s) que não sera(ão) copiado(s) devido a existência "
                             "de mais de um item do mesmo.\rAbaixo segue relação dos produtos: \r")
                          + listaDeProdutos(r) + QStringLiteral("\r") + tr("Deseja Continuar ?")))
        recusaNaOrigem({}, false);
}

void TF_ProgramacaoOrdemProducaoCopiar::verificaProdutosForaDaFamilia()
{
    // Closed first so that open runs the query for the present number and not for one from an
    // earlier attempt.
    QryOrdemOrigem->close();
    QryOrdemOrigem->setParam(QStringLiteral("id_tabela_pcp"), numeroOrigem());
    QryOrdemOrigem->open();
    // Only a programming of origin P is tested. The source field is empty when the sources are
    // ticked ones, so no row comes back then and the check ends here.
    if (QryOrdemOrigem->isEmpty() || QryOrdemOrigem->asString(QStringLiteral("origem")) != QLatin1String("P"))
        return;
    // The sales order and the family code come from the programming itself. Either may be null,
    // which the query takes as no restriction.
    const db::Result r = Data_Base().exec(
        produtosForaDaFamiliaSql(),
        {{QStringLiteral("id_tabela_pcp"), numeroOrigem()},
         {QStringLiteral("id_ordem_venda"), QryOrdemOrigem->value(QStringLiteral("id_ordem_venda"))},
         {QStringLiteral("utiliza_rendimento"), BuscaConfig(QStringLiteral("utiliza_rendimento")).toInt()},
         {QStringLiteral("codigo_familia"), QryOrdemOrigem->value(QStringLiteral("codigo_familia"))}});
    if (r.rowCount() == 0)
        return;
    const QString lista = listaDeProdutos(r);
    // If the rejected products make up the whole total, nothing would be left to copy and the
    // request is refused outright; fewer lead to a question. With a total of 4, a list of 4 is
    // refused and a list of 2 is asked about.
    if (r.rowCount() >= QryOrdemOrigem->value(QStringLiteral("total")).toInt())
        recusaNaOrigem(tr("ATENÇÃO: Esta Ordem de Produção não pode ser copiada, problemas com o cadastro da familia de rendimento!"
                          "\rAbaixo segue relação dos produtos: \r")
                           + lista + QStringLiteral("\r"),
                       true);
    if (!Dialogs::confirm(tr("ATENÇÃO: Nesta ordem de produção, existe(m) produto(s) que não será(ão) copiado(s)! Produto(s) não "
                             "cadastrado(s) para a familia de rendimento!\rAbaixo segue relação dos produtos: \r")
                          + lista + QStringLiteral("\r") + tr("Deseja Continuar ?")))
        recusaNaOrigem({}, false);
}

void TF_ProgramacaoOrdemProducaoCopiar::copia()
{
    // Unchecked "more than one copy" means one copy, whatever the hidden quantity says.
    const int copias = chkCopiarMaisDeUmaOP->isChecked() ? edtQuantidade->value() : 1;
    db::Database& base = Data_Base();
    // The commit comes after the call, so an exception from the copy leaves this method before
    // anything is committed.
    db::Transaction transaction(base);
    // For ticked sources the first argument is 0 instead of a number, their ids being in
    // vardo.clausula_in under key 11. The casts fix the type of each argument, which an empty date
    // does not show by itself.
    base.exec(QStringList{s("select pkg_tabela_pcp.copiar_ordem_producao(:id_ordem_producao::numeric, :data_producao::timestamp,"),
                          s("       :data_abate::timestamp, :data_programacao::timestamp, :id_linha_producao::numeric,"),
                          s("       :data_etiqueta::timestamp, :copiar_materia_prima::numeric, :p_quantidade::numeric)")},
              {{QStringLiteral("id_ordem_producao"), variasOrigens_ ? QVariant(0) : numeroOrigem()},
               {QStringLiteral("data_producao"), dataOuNulo(AdrockDateTimeEdit1)},
               {QStringLiteral("data_abate"), dataOuNulo(AdrockDateTimeEdit2)},
               {QStringLiteral("data_programacao"), dataOuNulo(AdrockDateTimeEdit3)},
               {QStringLiteral("id_linha_producao"), qlonglong(EdLinhaProducao->value())},
               {QStringLiteral("data_etiqueta"), dataOuNulo(dedtDataEtiqueta)},
               {QStringLiteral("copiar_materia_prima"), cbxCopiarMateriaPrima->isChecked() ? 1 : 0},
               {QStringLiteral("p_quantidade"), copias}});
    transaction.commit();
}

// ---- texts -----------------------------------------------------------------------------------

void TF_ProgramacaoOrdemProducaoCopiar::changeEvent(QEvent* event)
{
    // Texts set in code do not follow a language switch by themselves, so they are set again here;
    // the event still goes on to the base class.
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    TFilter5::changeEvent(event);
}

void TF_ProgramacaoOrdemProducaoCopiar::retranslate()
{
    setWindowTitle(tr("Copiar Ordem Produção..."));
    Label1->setText(tr("Ordem Produção Origem"));
    // The descriptions are data, not translated text, so the dash goes in only where there is
    // none. A language switch therefore keeps a description already found.
    if (lbDescricaoOrdem->text().isEmpty())
        lbDescricaoOrdem->setText(QStringLiteral("-"));
    if (lbDescricaoLinha->text().isEmpty())
        lbDescricaoLinha->setText(QStringLiteral("-"));
    Label_Linha->setText(tr("Linha"));
    Label_Programacao->setText(tr("Programação"));
    Label_Producao->setText(tr("Data Produção"));
    Label_Etiqueta->setText(tr("Data Etiqueta"));
    Label_Abate->setText(tr("Data Abate"));
    cbxCopiarMateriaPrima->setText(tr("Copiar Matéria-Prima"));
    chkCopiarMaisDeUmaOP->setText(tr("Mais de uma Cópia"));
    lblQuantidade->setText(tr("Quantidade"));
}
