/*
 * Finds the one programming of the destination line and process that takes in the origin's output
 * on the origin's date, and points the origin's items at that programming's raw material rows.
 * Control runs through a chain of refusals: no active input that day, more than one, programmings
 * on other dates only, a product the destination does not hold. The update comes after all of
 * them, so a refusal leaves the items as they were. The checks depend on the row order of the
 * destination query, because they read the row it puts first on the day.
 */
#include "scheduling/OpDestinoConsumo.h"

#include "db/Database.h"
#include "schema/ProgramacaoTravada.h"

#include <QDate>

namespace {

// Latin-1 is enough for the SQL and format texts here, which are plain ASCII. An accented literal
// of a UTF-8 source would come out garbled, so accented messages go through tr().
QString s(const char* text) { return QString::fromLatin1(text); }

// Programmings producing in the destination line and process of the origin's
// items, input active first on each day; the descriptions come also when there
// is none.
QStringList opsDestino()
{
    // destino is an aggregate without group by, so it gives one row even for an origin without
    // items, and the left joins keep that row when no programming qualifies. Situation 'W' is
    // tested before the input flag: such a programming is 'A' even with entrada = 1 and is not
    // counted in qtde_op_ativa. Descending order puts 'I' before 'F' before 'A'. On a day with one
    // 'I' and two 'F', all three rows carry qtde_op_ativa 1 and the 'I' row comes first.
    return {s("with destino as ("),
            s("  select max(i.id_linha_producao_destino) id_linha_producao, max(i.id_processo_destino) id_processo"),
            s("    from vardo_pcp.item_tabela_pcp i"),
            s("   where i.id_tabela_pcp = :id_tabela_pcp),"),
            s("ops as ("),
            s("  select d.id_tabela_pcp, d.data_programacao::date data_programacao,"),
            s("         case when d.situacao = 'W' then 'A' when l.entrada = 1 then 'I' else 'F' end situacao_entrada"),
            s("    from destino x"),
            s("    join vardo_pcp.tabela_pcp d on d.id_linha_producao = x.id_linha_producao"),
            s("    cross join pkg_historico_horas_tabela_pcp.lados_ativos(d.id_tabela_pcp) l"),
            s("   where d.codigo_empresa = :codigo_empresa and d.situacao in ('W', 'A', 'P')"),
            s("     and d.id_tabela_pcp <> :id_tabela_pcp"),
            s("     and exists (select 1 from vardo_pcp.item_tabela_pcp di"),
            s("                  where di.id_tabela_pcp = d.id_tabela_pcp and di.id_processo = x.id_processo))"),
            s("select o.id_tabela_pcp, o.situacao_entrada, o.data_programacao,"),
            s("       lp.descricao desc_linha_prod_destino, p.descricao desc_processo_destino,"),
            s("       (select count(*) from ops a"),
            s("         where a.situacao_entrada = 'I' and a.data_programacao = o.data_programacao) qtde_op_ativa"),
            s("  from destino x"),
            s("  left join vardo_pcp.linha_producao lp on lp.id_linha_producao = x.id_linha_producao"),
            s("  left join vardo_pcp.processo p on p.id_processo = x.id_processo"),
            s("  left join ops o on true"),
            s(" order by o.data_programacao, o.situacao_entrada desc, o.id_tabela_pcp")};
}

} // namespace

void OpDestinoConsumo::vincula(db::Database& db, const schema::ProgramacaoTravada& origem)
{
    const db::Params chave{{s("id_tabela_pcp"), origem.id()}};
    // One item with the flag and both destination columns filled is enough to go on. A flagged
    // item without a destination line or process does not count.
    const bool automatico = db.exec(QStringList{s("select exists (select 1 from vardo_pcp.item_tabela_pcp i"),
                                                s("                where i.id_tabela_pcp = :id_tabela_pcp"),
                                                s("                  and i.gera_consumo_auto_op_destino = 1"),
                                                s("                  and i.id_linha_producao_destino is not null"),
                                                s("                  and i.id_processo_destino is not null)")},
                                    chave)
                                .value(0, 0)
                                .toBool();
    if (!automatico)
        return;

    // Only the day matters: the query casts the destination's data_programacao to date as well.
    const QDate data = origem.value(s("data_programacao")).toDate();
    const QVariant empresa = db.exec(s("select codigo_empresa from vardo_pcp.linha_producao where id_linha_producao = :id_linha_producao"),
                                     {{s("id_linha_producao"), origem.value(s("id_linha_producao"))}})
                                 .value(0, 0);
    const db::Result ops = db.exec(opsDestino(), {{s("id_tabela_pcp"), origem.id()}, {s("codigo_empresa"), empresa}});
    // Row 0 stands in when no programming falls on the date. It is then the earliest one, or the
    // row of nulls, and serves to word the refusal.
    int linha = 0;
    bool localizada = false;
    // Stops at the first row of the day, which is the active one if the day has any. With rows 'I'
    // on 10/05, 'F' on 10/05 and 'I' on 11/05, an origin of 10/05 takes row 0 and one of 11/05
    // takes row 2.
    for (int row = 0; row < ops.rowCount() && !localizada; ++row)
        if (ops.value(row, s("data_programacao")).toDate() == data) {
            linha = row;
            localizada = true;
        }
    auto campo = [&](const char* nome) { return ops.value(linha, s(nome)); };
    const QString linhaDestino = campo("desc_linha_prod_destino").toString();
    const QString processo = campo("desc_processo_destino").toString();
    const QString dia = data.toString(s("dd/MM/yyyy"));
    const QString semOp = tr("Atenção! É preciso existir OP com Entrada ativada para a Linha de Produção: ") + linhaDestino
                          + tr(" e Processo: ") + processo + tr(" na Data de Programação: ") + dia + s("!");
    // The count belongs to the day of the chosen row, so it says something about the origin's date
    // only when a row of that date was found. Otherwise the later tests decide.
    if (localizada && campo("qtde_op_ativa").toInt() < 1)
        throw schema::OperacaoRecusada(semOp);
    if (localizada && campo("qtde_op_ativa").toInt() > 1)
        throw schema::OperacaoRecusada(tr("Atenção! Existe mais de uma OP com Entrada ativada para a Linha de Produção: ") + linhaDestino
                                       + tr(" e Processo: ") + processo + tr(" na Data de Programação: ") + dia + s("!"));
    if (campo("id_tabela_pcp").isNull() || campo("situacao_entrada").toString() == QLatin1String("F"))
        throw schema::OperacaoRecusada(semOp);
    const QString destino = campo("id_tabela_pcp").toString();
    if (campo("data_programacao").toDate() != data)
        throw schema::OperacaoRecusada(tr("Atenção! A OP ") + destino + tr(" da Linha de Produção ") + linhaDestino + tr(" e Processo ")
                                       + processo + tr(" não está com Data Programação igual a ") + dia);

    const db::Params ambas{{s("id_tabela_pcp"), origem.id()}, {s("id_tabela_pcp_destino"), campo("id_tabela_pcp")}};
    // One missing product is enough to refuse, and the order makes it the one with the lowest
    // code. The item conditions repeat those of the first test, so an item that does not ask for
    // automatic consumption cannot cause a refusal.
    const db::Result faltante = db.exec(
        QStringList{s("select p.codigo_produto, p.descricao descricao_produto"),
                    s("  from vardo_pcp.item_tabela_pcp i"),
                    s("  join vardo_ven.produto p on p.sequencial_produto = i.sequencial_produto"),
                    s(" where i.id_tabela_pcp = :id_tabela_pcp and i.gera_consumo_auto_op_destino = 1"),
                    s("   and i.id_linha_producao_destino is not null and i.id_processo_destino is not null"),
                    s("   and not exists (select 1 from vardo_pcp.ordem_producao o"),
                    s("                    where o.id_tabela_pcp = :id_tabela_pcp_destino"),
                    s("                      and o.sequencial_produto = i.sequencial_produto)"),
                    s(" order by p.codigo_produto limit 1")},
        ambas);
    // Past this test each automatically consumed product has a raw material row to link to. In the
    // update, exists leaves items of other products alone; without it, max() over no rows would
    // write null over their link.
    if (faltante.rowCount() > 0)
        throw schema::OperacaoRecusada(tr("Atenção! O Produto ") + faltante.value(0, 0).toString() + s(" - ") + faltante.value(0, 1).toString()
                                       + tr(" não está cadastrado como Matéria-Prima na OP ") + destino + tr(" da Linha de Produção ")
                                       + linhaDestino + tr(" e Processo ") + processo);

    // One raw material per product: the newest when the destination has several.
    db.exec(QStringList{s("update vardo_pcp.item_tabela_pcp i"),
                        s("   set id_ordem_producao_processo = (select max(o.id_ordem_producao) from vardo_pcp.ordem_producao o"),
                        s("                                      where o.id_tabela_pcp = :id_tabela_pcp_destino"),
                        s("                                        and o.sequencial_produto = i.sequencial_produto)"),
                        s(" where i.id_tabela_pcp = :id_tabela_pcp"),
                        s("   and exists (select 1 from vardo_pcp.ordem_producao o"),
                        s("                where o.id_tabela_pcp = :id_tabela_pcp_destino and o.sequencial_produto = i.sequencial_produto)")},
            ambas);
}
