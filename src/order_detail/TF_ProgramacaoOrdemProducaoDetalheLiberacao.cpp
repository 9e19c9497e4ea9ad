// Order detail form: release for production and its undo, from the form's own
// button or for each programming the scheduling screen releases.
#include "order_detail/TF_ProgramacaoOrdemProducaoDetalhe.h"

#include "core/Dialogs.h"
#include "core/ModalLoop.h"
#include "db/DataSet.h"
#include "db/Database.h"
#include "framework/TSpeedButton.h"
#include "inputs/TF_ProgramacaoOrdemProducaoDetalhePermissaoLiberacao.h"
#include "order_detail/DetalheSql.h"
#include "schema/ProgramacaoTravada.h"
#include "screens_api/SchedulingContext.h"
#include "session/CommonRoutines.h"
#include "session/DataModuleLibrary.h"

#include <QDateTime>
#include <QLineEdit>

namespace {

QString s(const char* text) { return QString::fromLatin1(text); }

// Why a release can no longer be undone: production settled or ended; empty when it can.
QString estadoQueImpedeDesfazer(const QString& situacao, const QVariant& dataFechamento)
{
    // The closing date is tested first, so a programming that has both situacao 'C' and a
    // data_fechamento is reported as Fechada, not Encerrada.
    if (!dataFechamento.isNull())
        return TF_ProgramacaoOrdemProducaoDetalhe::tr("Fechada");
    if (situacao == QLatin1String("C"))
        return TF_ProgramacaoOrdemProducaoDetalhe::tr("Encerrada");
    return {};
}

// Shared by the check made before the question and the one made inside operaProgramacao, so the
// user reads the same refusal from either.
QString recusaDesfazer(const QString& estado)
{
    return TF_ProgramacaoOrdemProducaoDetalhe::tr("Atenção! Operação não permitida a Ordem de Produção está ") + estado;
}

} // namespace

// The caption is more than display: B_LiberarProgramacaoClick reads it back to choose between
// release and undo. Call this whenever liberado changes, or the next click takes the wrong branch.
void TF_ProgramacaoOrdemProducaoDetalhe::MostraLiberacao(bool liberado)
{
    if (liberado)
        B_LiberarProgramacao->setCaption(tr("&Desfazer Liberação"), tr("Voltar OP para Digitação"));
    else
        B_LiberarProgramacao->setCaption(tr("&Liberar OP"), tr("Liberar a OP para a Produção"));
}

// Serves both origins of the click. Only the scheduling screen's own button as sender makes
// pelaTela true; a null sender counts as this form. With pelaTela true, the confirmation, the
// permission dialog and the saving of pending edits are skipped, while the data checks still run.
void TF_ProgramacaoOrdemProducaoDetalhe::B_LiberarProgramacaoClick(QObject* sender)
{
    const bool pelaTela = sender != nullptr && sender == scheduling_.botaoLiberarOP();
    // The text compared here must stay identical to the one MostraLiberacao sets, ampersand
    // included; if they differ, a click meant to release goes to the undo.
    if (B_LiberarProgramacao->text() == tr("&Liberar OP"))
        liberaProgramacao(pelaTela);
    else
        desfazLiberacao(pelaTela);
}

// Asks for a user and password, then looks up whether that user holds the permission: tipo is "L"
// for release and "D" for undo. It returns nothing, so callers rely on refuse to stop the
// operation when the login fails or the permission is missing.
void TF_ProgramacaoOrdemProducaoDetalhe::VerificaPermissaoLiberacao(const QString& tipo, const QString& recusa)
{
    QString usuario;
    {
        // The dialog lives only in this inner block, so the user name is copied out before it is
        // destroyed, and the query runs with the dialog gone.
        TF_ProgramacaoOrdemProducaoDetalhePermissaoLiberacao dialogo(this);
        showModal(&dialogo);
        if (!dialogo.Conectou)
            Dialogs::refuse(Dialogs::Icon::Warning, tr("ATENÇÃO! Informe usuário e senha corretamente!"));
        usuario = dialogo.Edit1->text();
    }
    // Closed first so that open runs again with the new parameters instead of keeping the rows of
    // an earlier user or permission type.
    Q_PermissaoUsuario->close();
    Q_PermissaoUsuario->setParam(s("usuario"), usuario);
    Q_PermissaoUsuario->setParam(s("tipo_permissao"), tipo);
    Q_PermissaoUsuario->open();
    if (Q_PermissaoUsuario->isEmpty())
        Dialogs::refuse(Dialogs::Icon::Warning, recusa);
}

// True when at least one item is sold to a destination that demands the slaughter date. The inner
// joins drop items without a sales order or destination, so a programming made only of those never
// demands it.
bool TF_ProgramacaoOrdemProducaoDetalhe::ExigeDataAbate(double idTabelaPcp)
{
    return Data_Base()
               .exec(QStringList{s("select 1"),
                                 s("  from vardo_pcp.item_tabela_pcp i"),
                                 s("  join vardo_ven.ordem_venda ov on ov.id_ordem_venda = i.id_ordem_venda"),
                                 s("  join vardo_pec.destino_abate da on da.id_destino_abate = ov.id_destino_abate"),
                                 s(" where i.id_tabela_pcp = :id_tabela_pcp"),
                                 s("   and coalesce(da.data_abate, 0) = 1"),
                                 s(" limit 1")},
                     {{s("id_tabela_pcp"), static_cast<qlonglong>(idTabelaPcp)}})
               .rowCount()
           > 0;
}

// True means a date is missing: at least one raw material row has a null data_abate. A programming
// with no raw material rows gives false.
bool TF_ProgramacaoOrdemProducaoDetalhe::ValidaDataAbateMaterial(double idTabelaPcp)
{
    return Data_Base()
               .exec(s("select 1 from vardo_pcp.ordem_producao where id_tabela_pcp = :id_tabela_pcp and data_abate is null limit 1"),
                     {{s("id_tabela_pcp"), static_cast<qlonglong>(idTabelaPcp)}})
               .rowCount()
           > 0;
}

// Stops at the first product returned without a sales order. A null id_ordem_venda converts to 0,
// so null and zero are refused alike; no rows means nothing to check.
void TF_ProgramacaoOrdemProducaoDetalhe::ValidaOrdemVendaExportacao(double idTabelaPcp)
{
    const db::Result itens = Data_Base().exec(DetalheSql::validaOvOp(), {{s("id_tabela_pcp"), static_cast<qlonglong>(idTabelaPcp)}});
    for (int row = 0; row < itens.rowCount(); ++row)
        if (itens.value(row, s("id_ordem_venda")).toLongLong() == 0)
            Dialogs::refuse(Dialogs::Icon::Warning,
                            tr("O Produto ") + itens.value(row, s("codigo_produto")).toString()
                                + tr(" pertence a uma linha de exportação, sendo obrigatório informar a Ordem de Venda para produção!"));
}

// Takes no released flag: liberado is selected from tabela_pcp itself, so the same insert logs 1
// after a release and 0 after an undo. Call it after the update, or it records the previous state.
void TF_ProgramacaoOrdemProducaoDetalhe::RegistraLiberacao()
{
    // Runs inside the release's transaction: the state logged is the one just stored.
    Data_Base().exec(
        QStringList{s("insert into vardo_pcp.tabela_pcp_liberacao"),
                    s("       (id_tabela_pcp_liberacao, id_tabela_pcp, data, usuario, estacao_trabalho, liberado)"),
                    s("select :id_tabela_pcp_liberacao, t.id_tabela_pcp, localtimestamp(0), :usuario, :estacao_trabalho, t.liberado"),
                    s("  from vardo_pcp.tabela_pcp t"),
                    s(" where t.id_tabela_pcp = :id_tabela_pcp")},
        {{s("id_tabela_pcp_liberacao"), static_cast<qlonglong>(ProximoSequencial(s("vardo_pcp.sq_tabela_pcp_liberacao")))},
         {s("id_tabela_pcp"), scheduling_.programacao().value(s("id_tabela_pcp"))},
         {s("usuario"), UsuarioBanco()},
         {s("estacao_trabalho"), EstacaoTrabalho()}});
}

// The checks that can refuse come before the release is written, and the data set in memory is
// changed last, once the database work has succeeded.
void TF_ProgramacaoOrdemProducaoDetalhe::liberaProgramacao(bool pelaTela)
{
    db::DataSet& t = scheduling_.programacao();
    const qlonglong id = t.value(s("id_tabela_pcp")).toLongLong();
    // Declining writes nothing at all, neither the certificate nor the customer orders.
    if (!pelaTela && !Dialogs::confirm(tr("Confirma a liberação da Programação dessa Ordem Produção para iniciar os processos de produção?")))
        return;
    validaDestinoOP(0);
    db::Database& base = Data_Base();
    const db::Params chave{{s("id_tabela_pcp"), id}};
    // Applies only when the programming demands a receiving order. One raw material with
    // id_recepcao_produto is enough: with three rows and one filled in, the count is 1 and the
    // release goes on.
    if (t.value(s("obriga_ordem_recebimento_op")).toInt() == 1
        && base.exec(s("select 1 from vardo_pcp.ordem_producao where id_tabela_pcp = :id_tabela_pcp and id_recepcao_produto is not null limit 1"),
                     chave)
                   .rowCount()
               == 0)
        Dialogs::refuse(Dialogs::Icon::Warning,
                        tr("Operação não Permitida! É Necessário informar o campo Ordem de Recebimento para a Matéria-Prima!"));
    if (!pelaTela)
        VerificaPermissaoLiberacao(s("L"), tr("Usuário sem permissão para realizar a Liberação da Programação!"));
    // Both conditions are needed: a destination that demands the date and a raw material without
    // it. The second query is not run when the first answers false.
    if (ExigeDataAbate(id) && ValidaDataAbateMaterial(id))
        Dialogs::refuse(Dialogs::Icon::Warning, tr("Operação não realizada! Data Abate não foi informada na Matéria Prima. Por favor Verifique!"));
    // Pending edits are saved so that the export check and the release work on stored data; edit()
    // then returns the row to the editing state the user had.
    if (!pelaTela && t.isEditing()) {
        Grava();
        t.edit();
    }
    ValidaOrdemVendaExportacao(id);

    // The time and the user are read once, so the values stored in the table and those copied into
    // the data set afterwards are identical.
    const QDateTime agora = DataServidor();
    const QString usuario = UsuarioBanco();
    // active() is tested first so that no field is read from a closed production line data set;
    // without an open line, the customer orders are left alone.
    const bool encomenda = scheduling_.linha().active() && scheduling_.linha().value(s("utiliza_producao_encomenda")).toInt() == 1;
    // The first function only checks and throws to refuse; the second does the writing. The state
    // is checked again here because the caption on screen may be older than the row.
    schema::operaProgramacao(
        base, id,
        [](const schema::ProgramacaoTravada& p) {
            // For example, the button still offers the release but another session has already
            // released the programming: liberado is 1, and the user is told the record changed.
            if (p.value(s("liberado")).toInt() == 1)
                throw schema::OperacaoRecusada(schema::registroAlterado());
        },
        [&](schema::ProgramacaoTravada& p) {
            // The where clause repeats the check in SQL, with a null liberado counted as not
            // released. The key is not among the parameters passed here, so atualiza has to bind
            // :id_tabela_pcp itself.
            p.atualiza({s("update vardo_pcp.tabela_pcp"),
                        s("   set liberado = 1, data_liberado = :data_liberado, usuario_liberado = :usuario_liberado"),
                        s(" where id_tabela_pcp = :id_tabela_pcp and coalesce(liberado, 0) = 0")},
                       {{s("data_liberado"), agora}, {s("usuario_liberado"), usuario}});
            RegistraLiberacao();
            base.exec(s("select pkg_tabela_pcp.atualizar_certificado_recepcao(:p_id_tabela_pcp)"), {{s("p_id_tabela_pcp"), id}});
            // Moves the linked customer orders to 'PR', except those already 'PR' or 'FI'. The
            // coalesce matters: a null situacao_producao would make "not in" yield null and the
            // order would be skipped. Items with a null or zero sequencial_pedido link to no
            // order.
            if (encomenda)
                base.exec(QStringList{s("update vardo_ven.pedido pe"),
                                      s("   set situacao_producao = 'PR'"),
                                      s(" where pe.sequencial_pedido in (select i.sequencial_pedido from vardo_pcp.item_tabela_pcp i"),
                                      s("                                 where i.id_tabela_pcp = :id_tabela_pcp and i.sequencial_pedido > 0)"),
                                      s("   and coalesce(pe.situacao_producao, ' ') not in ('PR', 'FI')")},
                          chave);
        });
    // Reached only if operaProgramacao did not throw, so a refused or failed release leaves the
    // data set showing the old state.
    t.setStoredValue(s("liberado"), 1);
    t.setStoredValue(s("data_liberado"), agora);
    t.setStoredValue(s("usuario_liberado"), usuario);
    MostraLiberacao(true);
    // A release from the scheduling screen can run while this form is not showing; the situation
    // is then not refreshed here.
    if (isVisible())
        VerificaSituacao();
}

// Mirror of liberaProgramacao. The blocking state is read straight from the table before the
// question, so a closed or ended programming is refused without asking for confirmation or a
// password.
void TF_ProgramacaoOrdemProducaoDetalhe::desfazLiberacao(bool pelaTela)
{
    db::DataSet& t = scheduling_.programacao();
    const qlonglong id = t.value(s("id_tabela_pcp")).toLongLong();
    db::Database& base = Data_Base();
    const db::Params chave{{s("id_tabela_pcp"), id}};
    const db::Result estado =
        base.exec(s("select situacao, data_fechamento from vardo_pcp.tabela_pcp where id_tabela_pcp = :id_tabela_pcp"), chave);
    if (estado.rowCount() > 0) {
        // The values are read by position, so the select must keep situacao first and
        // data_fechamento second.
        const QString impede = estadoQueImpedeDesfazer(estado.value(0, 0).toString(), estado.value(0, 1));
        if (!impede.isEmpty())
            Dialogs::refuse(Dialogs::Icon::Warning, recusaDesfazer(impede));
    }
    if (!pelaTela && !Dialogs::confirm(tr("Confirma Desabilitar Programação dessa Ordem Produção?")))
        return;
    if (!pelaTela) {
        VerificaPermissaoLiberacao(s("D"), tr("Usuário sem permissão para Desabilitar a Programação!"));
        if (t.isEditing()) {
            Grava();
            t.edit();
        }
    }

    // For a line that produces to order, the undo also moves the linked customer orders back to
    // 'PL'. An order with any lote_entrada row keeps its state, even if that lot came from another
    // programming, and so does one already 'PL' or 'FI'.
    const bool encomenda = scheduling_.linha().active() && scheduling_.linha().value(s("utiliza_producao_encomenda")).toInt() == 1;
    schema::operaProgramacao(
        base, id,
        [](const schema::ProgramacaoTravada& p) {
            // Production may have been ended or settled since the question.
            const QString impede = estadoQueImpedeDesfazer(p.situacao(), p.value(s("data_fechamento")));
            // Tested before liberado so that an ended or closed programming gets its specific
            // reason rather than the general message about a changed record.
            if (!impede.isEmpty())
                throw schema::OperacaoRecusada(recusaDesfazer(impede));
            // A null or zero liberado means there is no release left to undo, for instance because
            // another session has undone it already.
            if (p.value(s("liberado")).toInt() != 1)
                throw schema::OperacaoRecusada(schema::registroAlterado());
        },
        [&](schema::ProgramacaoTravada& p) {
            // The three conditions just checked are repeated in the where clause, so the update
            // itself cannot clear the release of an ended or closed programming.
            p.atualiza({s("update vardo_pcp.tabela_pcp"),
                        s("   set liberado = 0, data_liberado = null, usuario_liberado = null"),
                        s(" where id_tabela_pcp = :id_tabela_pcp and liberado = 1"),
                        s("   and situacao <> 'C' and data_fechamento is null")});
            RegistraLiberacao();
            // Orders that already have production stay in production.
            if (encomenda)
                base.exec(QStringList{s("update vardo_ven.pedido pe"),
                                      s("   set situacao_producao = 'PL'"),
                                      s(" where pe.sequencial_pedido in (select i.sequencial_pedido from vardo_pcp.item_tabela_pcp i"),
                                      s("                                 where i.id_tabela_pcp = :id_tabela_pcp and i.sequencial_pedido > 0)"),
                                      s("   and not exists (select 1 from vardo_pcp.lote_entrada e where e.sequencial_pedido = pe.sequencial_pedido)"),
                                      s("   and coalesce(pe.situacao_producao, ' ') not in ('PL', 'FI')")},
                          chave);
        });
    // Null variants match the nulls written by the update, so the data set shows no leftover
    // release date or user.
    t.setStoredValue(s("liberado"), 0);
    t.setStoredValue(s("data_liberado"), QVariant());
    t.setStoredValue(s("usuario_liberado"), QVariant());
    MostraLiberacao(false);
    if (isVisible())
        VerificaSituacao();
}
