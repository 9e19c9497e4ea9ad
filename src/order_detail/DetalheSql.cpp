/*
 * Builds the SQL of the order detail screen, as lists of text lines for the reading queries and as
 * UpdateSql objects for the two sets that are written back. Nothing runs here: callers bind the
 * named parameters and open the datasets, so renaming a parameter or a result column also affects
 * them. For manual weighings and cut mixes, the column arrays tie reading and writing together,
 * because the write statements bind parameters named after the columns that the queries return.
 */
#include "order_detail/DetalheSql.h"

namespace DetalheSql {

namespace {
// Decodes as UTF-8 because some queries hold accented literals, such as 'Não', that reach the
// result rows. Line breaks inside a query have no effect on its meaning.
QStringList lines(const char* text) { return QString::fromUtf8(text).split(u'\n'); }
} // namespace

// Every flag of the line: the item and raw material forms read theirs here too.
QStringList linha()
{
    return lines(R"(select /*PRG# 7173*/ l.*
  from vardo_pcp.linha_producao l
 where l.id_linha_producao = :id_linha_producao)");
}

QStringList parametros()
{
    return lines(R"(select /*PRG# 7173*/ finaliza_ordem_automatico, usa_ordem_producao_generica, filtrar_ordem_venda_linha,
       relaciona_recepcao_com_op, exige_produto_materia_prima_op, imprime_lote_abate_testeira,
       controla_producao_terminal, localiza_materia_prima_desossa, certificado_recepcao_etiqueta
  from vardo_pcp.parametros
 where codigo_empresa = :codigo_empresa)");
}

// The coalesce turns a null flag into 0, but a company without a parameter row still gives an
// empty result, which the caller has to expect.
QStringList parametroMateriais()
{
    return lines(R"(select coalesce(p.utiliza_normativa_brc, 0) utiliza_normativa_brc
  from vardo_mat.parametro_materiais p
 where p.codigo_empresa = :codigo_empresa)");
}

QStringList status()
{
    return lines(R"(select usuario_fechamento, data_fechamento, data_encerramento
  from vardo_pcp.tabela_pcp
 where id_tabela_pcp = :id_tabela_pcp)");
}

// Finds a lot by number, company, operation and leftover flag together. A null sobra_producao
// counts as 0 both in the filter and in the result, so :sobra must be given as 0 or another value,
// since a null there matches nothing.
QStringList lote()
{
    return lines(R"(select /*PRG# 7173*/ id_parametro_lote, numero_lote, descricao, codigo_empresa, origem, operacao,
       coalesce(sobra_producao, 0) sobra_producao, rendimento
  from vardo_pcp.parametro_lote
 where numero_lote = :numero_lote
   and codigo_empresa = :codigo_empresa
   and operacao = :operacao
   and coalesce(sobra_producao, 0) = :sobra)");
}

// Lists the items of a programming with the names behind their identifiers, highest identifier
// first. Left joins keep an item whose lot, product, process, language or layout is not filled in.
// The programming is joined to learn its line, which decides the sequence shown before the
// process: sequence 3 and process "Corte" give "3 - Corte", and with neither found the text is "0
// - ".
QStringList verificaItem()
{
    return lines(R"(select /*PRG# 7173*/ i.*
  from (select it.*, pl.numero_lote, pl.descricao descricao_lote, p.codigo_produto, p.descricao nome_produto,
               p.fator_rastreabilidade_desossa fator_rastreab_desossa_produto,
               (coalesce(lpp.sequencia, 0) || ' - ' || coalesce(pr.descricao, ''))::varchar descricao_processo,
               idi.descricao descricao_idioma, le.descricao descricao_layout
          from vardo_pcp.item_tabela_pcp it
          join vardo_pcp.tabela_pcp t on t.id_tabela_pcp = it.id_tabela_pcp
          left join vardo_pcp.parametro_lote pl on pl.id_parametro_lote = it.id_parametro_lote
          left join vardo_ven.produto p on p.sequencial_produto = it.sequencial_produto
          left join vardo_pcp.processo pr on pr.id_processo = it.id_processo
          left join vardo_pcp.linha_producao_processo lpp
                 on lpp.id_linha_producao = t.id_linha_producao and lpp.id_processo = it.id_processo
          left join vardo_pcp.idioma idi on idi.id_idioma = it.id_idioma
          left join vardo_ven.layout_exp le on le.id_layout_exp = it.id_layout_exp
         where it.id_tabela_pcp = :id_tabela_pcp) i
 order by i.id_item_tabela_pcp desc)");
}

// Returns each column in kColunasMix, which mixCorteUpdateSql needs for its parameters. The
// descriptions and the lot number are for display and are not written back.
QStringList mixCorte()
{
    return lines(R"(select /*PRG# 7173*/ x.id_item_tabela_pcp_mix, x.id_tabela_pcp, x.id_mix_corte, x.id_procedencia,
       x.id_parametro_lote, x.data_abate, x.quantidade_programada, m.descricao, p.descricao descricao_procedencia,
       pl.numero_lote, pl.descricao descricao_lote
  from vardo_pcp.item_tabela_pcp_mix x
  left join vardo_pcp.mix_corte m on m.id_mix_corte = x.id_mix_corte
  left join vardo_pcp.procedencia p on p.id_procedencia = x.id_procedencia
  left join vardo_pcp.parametro_lote pl on pl.id_parametro_lote = x.id_parametro_lote
 where x.id_tabela_pcp = :id_tabela_pcp
 order by x.id_item_tabela_pcp_mix)");
}

// Q_Encerramento: the programming's partial closings, newest first.
QStringList fechamento()
{
    // A tipo_encerramento other than 'E' or 'F' gives a null situacao, as the case has no else
    // branch.
    return lines(R"(select /*PRG# 7173*/ e.id_tabela_pcp_encerramento, e.id_tabela_pcp, e.data_encerramento, e.usuario_encerramento,
       e.data_fechamento, e.usuario_fechamento, e.data_finalizacao_consumo, e.usuario_finalizacao_consumo, e.tipo_encerramento,
       (case e.tipo_encerramento when 'E' then 'Em Elaboração' when 'F' then 'Finalizada' end)::varchar situacao
  from vardo_pcp.tabela_pcp_encerramento e
 where e.id_tabela_pcp = :id_tabela_pcp
 order by e.id_tabela_pcp_encerramento desc)");
}

// Start forecast: the slaughter start hour plus the time the heads of every
// earlier lot take at the plant's heads-per-hour rate.
QStringList escalaAbate()
{
    // With a start at 06:00, 100 heads per hour and earlier lots of 150 and 50 heads, the forecast
    // is 06:00 plus 200 / 100 hours, 08:00. The frame stops one row before the current lot, and
    // the coalesce gives the first lot 0. A missing or zero rate becomes 1 to avoid dividing by
    // zero. The where clause acts before the window sum, so only lots of the chosen family, day
    // and company are added. The family test uses exists because a join could repeat a lot and
    // inflate the sum.
    return lines(R"(select /*PRG# 7173*/ x.*,
       case when x.hora_inicio_abate is not null then
            x.data + vardo.transforma_hora_minuto(
                vardo.transforma_hora_segundos(x.hora_inicio_abate)
                + vardo.transforma_hora_segundos(vardo.transforma_numero_hora(x.horas_anteriores)))::interval
       end previsao_inicio
  from (select l.sequencia, l.numero_lote, l.data,
               substr(pkg_lote_abate.currais(l.id_lote_abate), 1, 40)::varchar curral,
               o.numero ordem_compra,
               substr(coalesce(pkg_lote_abate.nome_pecuarista_lote(l.id_lote_abate),
                               pkg_lote_abate.nome_pecuarista(o.id_ordem_compra_gado)), 1, 40)::varchar pecuarista,
               substr(coalesce(l.observacao, pkg_lote_abate.observacao_currais(l.id_lote_abate)), 1, 200)::varchar observacao,
               substr(pkg_especie_gado.especie_gado_familia(o.id_ordem_compra_gado, :id_familia), 1, 40)::varchar especie,
               pkg_lote_abate.quantidade_cabecas(l.id_lote_abate) quantidade,
               (case coalesce(l.rastreado, 0) when 0 then 'Não' else 'Sim' end)::varchar rastreado,
               d.sigla destino, pp.hora_inicio_abate,
               coalesce(sum(pkg_lote_abate.quantidade_cabecas(l.id_lote_abate))
                            over (order by l.sequencia, l.numero_lote
                                  rows between unbounded preceding and 1 preceding), 0)
                   / coalesce(nullif(pp.quantidade_cabeca_abate_hora, 0), 1) horas_anteriores
          from vardo_pec.lote_abate l
          join vardo_pec.ordem_compra_gado o on o.id_ordem_compra_gado = l.id_ordem_compra_gado
          left join vardo_pec.destino_abate d on d.id_destino_abate = l.id_destino_abate
          left join vardo_pec.parametros pp on pp.codigo_empresa = l.codigo_empresa
         where l.data::date = :data_abate::date
           and l.codigo_empresa = :codigo_empresa
           and exists (select 1
                         from vardo_pec.item_ordem_compra_gado io
                         join vardo_pec.especie_gado eg on eg.id_especie_gado = io.id_especie_gado
                         join vardo_ven.produto p on p.sequencial_produto = eg.sequencial_produto
                         join vardo_pcp.familia_materia_prima fm on fm.codigo_material = p.codigo_material
                        where io.id_ordem_compra_gado = o.id_ordem_compra_gado
                          and fm.id_familia = :id_familia)) x
 order by x.sequencia, x.numero_lote)");
}

// A permission of type 'A' is accepted in place of whichever type is asked for. Any row means the
// user is allowed, and two may come back.
QStringList permissaoUsuario()
{
    return lines(R"(select p.usuario, p.tipo_permissao
  from vardo_pcp.parametro_usuario_liberacao p
 where p.usuario = :usuario
   and p.tipo_permissao in (:tipo_permissao, 'A'))");
}

// Lists the programming's export products with the sales order that applies to each: the item's
// own, else the programming's, else 0. An item without an order in a programming for order 812
// shows 812.
QStringList validaOvOp()
{
    return lines(R"(select p.codigo_produto, coalesce(i.id_ordem_venda, t.id_ordem_venda, 0) id_ordem_venda, p.descricao,
       l.produto_exportacao
  from vardo_pcp.item_tabela_pcp i
  join vardo_pcp.tabela_pcp t on t.id_tabela_pcp = i.id_tabela_pcp
  join vardo_ven.produto p on p.sequencial_produto = i.sequencial_produto
  join vardo_ven.linha l on l.sequencial_linha = p.sequencial_linha
 where i.id_tabela_pcp = :id_tabela_pcp
   and l.produto_exportacao = 1
 order by i.id_item_tabela_pcp)");
}

namespace {
// Shared by the select and the insert of manual weighings, so each name must be a real column of
// pesagem_desossa. id_tabela_pcp is left out because the select computes it under that name and
// the insert adds it by hand.
const char* const kColunasPesagem[] = {
    "id_pesagem_desossa", "id_tipificacao_gado", "id_especie_gado", "id_qualidade_carcaca", "id_ordem_producao", "numero",
    "peso", "usuario", "sequencial_produto", "id_parametro_lote", "data_movimento", "id_local_producao", "forma_entrada",
    "id_endereco_almoxarifado", "id_lote_entrada", "id_registro_abate", "etiqueta_rastreabilidade", "banda",
    "tara_gancheira", "tara_carretilha", "tara_gancheira_produto", "tara_carretilha_produto"};
// The key must stay first: mixCorteUpdateSql drops the first name when it builds the update.
const char* const kColunasMix[] = {"id_item_tabela_pcp_mix", "id_tabela_pcp", "id_mix_corte", "id_procedencia",
                                   "id_parametro_lote", "data_abate", "quantidade_programada"};

// Puts a prefix before each name of an array whose length is deduced from the argument. For
// "peso", the prefix "pd." gives the selected column, ":" the bound parameter, and an empty one
// the plain name.
template <std::size_t N>
QStringList colunas(const char* const (&nomes)[N], const char* prefixo)
{
    QStringList out;
    for (const char* c : nomes)
        out << QString::fromLatin1(prefixo) + QString::fromLatin1(c);
    return out;
}
} // namespace

// The lot number is text so that the manual weighing form can refuse a typed
// text that is not a number with the lot's own message.
QStringList materiaPrimaManual()
{
    // The comma closing the first line joins the shared columns to the computed ones below.
    // id_tabela_pcp prefers the weighing's own value over that of its production order. The
    // subquery counts the manual weighings of the same product across the whole programming, so
    // the count repeats on each row of that product.
    return QStringList{QStringLiteral("select /*PRG# 7173*/ ") + colunas(kColunasPesagem, "pd.").join(QLatin1String(", ")) + QStringLiteral(",")}
           + lines(R"(       coalesce(pd.id_tabela_pcp, op.id_tabela_pcp, cast(:id_tabela_pcp as bigint)) id_tabela_pcp,
       op.id_lote_abate, op.data_abate, pr.codigo_produto, pr.descricao descricao_produto,
       pl.numero_lote::text numero_lote, pl.descricao descricao_lote,
       (select count(*) from vardo_pec.pesagem_desossa x
          join vardo_pcp.ordem_producao xo on xo.id_ordem_producao = x.id_ordem_producao
         where xo.id_tabela_pcp = op.id_tabela_pcp and x.sequencial_produto = pd.sequencial_produto
           and x.forma_entrada = 'M') qtde_total_pesadas
  from vardo_pec.pesagem_desossa pd
  join vardo_pcp.ordem_producao op on op.id_ordem_producao = pd.id_ordem_producao
  left join vardo_ven.produto pr on pr.sequencial_produto = pd.sequencial_produto
  left join vardo_pcp.parametro_lote pl on pl.id_parametro_lote = pd.id_parametro_lote
 where pd.forma_entrada = 'M' and op.id_tabela_pcp = :id_tabela_pcp
 order by pr.codigo_produto, pd.numero)");
}

// An insert writes the shared columns plus id_tabela_pcp, but an update changes only the weight,
// so edits to other fields of an existing weighing are not stored. The OLD_ parameter finds the
// row by the key it had before the edit.
db::UpdateSql materiaPrimaManualUpdateSql()
{
    db::UpdateSql upd;
    upd.insertSql << QStringLiteral("insert into vardo_pec.pesagem_desossa (") + colunas(kColunasPesagem, "").join(QLatin1String(", "))
                         + QStringLiteral(", id_tabela_pcp")
                  << QStringLiteral(") values (") + colunas(kColunasPesagem, ":").join(QLatin1String(", "))
                         + QStringLiteral(", :id_tabela_pcp)");
    upd.modifySql << QStringLiteral("update vardo_pec.pesagem_desossa set peso = :peso")
                  << QStringLiteral(" where id_pesagem_desossa = :OLD_ID_PESAGEM_DESOSSA");
    upd.deleteSql << QStringLiteral("delete from vardo_pec.pesagem_desossa where id_pesagem_desossa = :OLD_ID_PESAGEM_DESOSSA");
    return upd;
}

db::UpdateSql mixCorteUpdateSql()
{
    db::UpdateSql upd;
    QStringList sets;
    // mid(1) skips the key, leaving pairs such as "id_mix_corte = :id_mix_corte". A column added
    // to the array therefore reaches both the insert and the update, and must also be returned by
    // mixCorte.
    for (const QString& c : colunas(kColunasMix, "").mid(1))
        sets << c + QStringLiteral(" = :") + c;
    upd.insertSql << QStringLiteral("insert into vardo_pcp.item_tabela_pcp_mix (") + colunas(kColunasMix, "").join(QLatin1String(", "))
                  << QStringLiteral(") values (") + colunas(kColunasMix, ":").join(QLatin1String(", ")) + QStringLiteral(")");
    upd.modifySql << QStringLiteral("update vardo_pcp.item_tabela_pcp_mix set ") + sets.join(QLatin1String(", "))
                  << QStringLiteral(" where id_item_tabela_pcp_mix = :OLD_ID_ITEM_TABELA_PCP_MIX");
    upd.deleteSql << QStringLiteral("delete from vardo_pcp.item_tabela_pcp_mix where id_item_tabela_pcp_mix = :OLD_ID_ITEM_TABELA_PCP_MIX");
    return upd;
}

} // namespace DetalheSql
