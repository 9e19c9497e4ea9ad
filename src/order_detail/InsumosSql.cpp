/*
 * Builds the SQL that lists a programming's inputs, saves edits to them, fills the filter of
 * partial closings and finds products without a technical sheet. The functions only return
 * statement text with named parameters; running it is up to the caller. The keys listed by
 * tabelaPcpEncerramento(), 0 included, are the values insumos() takes as its closing filter.
 * insumos() also returns 0 as the closing of its rows, and the insert of insumosUpdateSql() turns
 * that 0 back into null, so both must keep the same convention.
 */
#include "order_detail/InsumosSql.h"

namespace InsumosSql {

namespace {

// Gives one list entry per line of the raw string, with its indentation.
QStringList lines(const char* text) { return QString::fromUtf8(text).split(u'\n'); }

} // namespace

// The item of the same product gives the process; a product listed twice among
// the items must not double its inputs, so only its first item is taken.
QStringList insumos()
{
    // base joins everything once, and four branches split it by joint production and by having a
    // closing; a null producao_conjunta counts as not joint. The filter touches only closed rows:
    // 7 keeps closing 7, 0 keeps them all, and open rows always show. The closing is not a
    // grouping column, so under 0 two otherwise equal rows of 30 and 20 from different closings
    // become one of 50. Joint branches blank the product's code and names but still group by
    // sequencial_produto. The branches match by position, so a new column must go into all four.
    return lines(R"(with base as (
select i.*, coalesce(t.producao_conjunta, 0) conjunta, t.id_linha_producao,
       p.codigo_produto, p.descricao produto, m.nome material,
       (p.codigo_produto || ' - ' || p.descricao)::varchar(255) descricao_produto,
       (m.codigo_material || ' - ' || m.nome)::varchar(255) descricao_material,
       it.id_processo, pr.descricao descricao_processo,
       (lpp.sequencia || ' - ' || pr.descricao)::varchar(255) processo
  from vardo_pcp.item_tabela_pcp_insumo i
  join vardo_pcp.tabela_pcp t on t.id_tabela_pcp = i.id_tabela_pcp
  left join vardo_ven.produto p on p.sequencial_produto = i.sequencial_produto
  left join vardo_mat.material m on m.codigo_material = i.codigo_material
  left join lateral (select x.id_processo from vardo_pcp.item_tabela_pcp x
                      where x.id_tabela_pcp = i.id_tabela_pcp and x.sequencial_produto = i.sequencial_produto
                      order by x.id_item_tabela_pcp limit 1) it on true
  left join vardo_pcp.processo pr on pr.id_processo = it.id_processo
  left join vardo_pcp.linha_producao_processo lpp
         on lpp.id_linha_producao = t.id_linha_producao and lpp.id_processo = it.id_processo
 where i.id_tabela_pcp = :id_tabela_pcp)
select /*PRG# 7173*/ g.* from (
select id_item_tabela_pcp_insumo, id_tabela_pcp, sequencial_produto, codigo_produto, produto, descricao_produto,
       codigo_material, material, descricao_material, codigo_unidade_medida, especie, descartar, requisicao,
       coalesce(insumo_rastreado, 0) insumo_rastreado, permite_alteracao, origem, codigo_almoxarifado,
       codigo_almoxarifado_anterior, codigo_objeto_custo_anterior, id_processo, id_linha_producao,
       descricao_processo, processo,
       sum(consumo_previsto) consumo_previsto, sum(consumo_teorico) consumo_teorico, sum(consumo_real) consumo_real,
       max(codigo_conta_contabil) codigo_conta_contabil, max(codigo_objeto_custo) codigo_objeto_custo,
       max(usuario) usuario, max(data_criacao) data_criacao, 0::bigint id_tabela_pcp_encerramento
  from base
 where conjunta <> 1 and id_tabela_pcp_encerramento is null
 group by id_item_tabela_pcp_insumo, id_tabela_pcp, sequencial_produto, codigo_produto, produto, descricao_produto,
          codigo_material, material, descricao_material, codigo_unidade_medida, especie, descartar, requisicao,
          coalesce(insumo_rastreado, 0), permite_alteracao, origem, codigo_almoxarifado, codigo_almoxarifado_anterior,
          codigo_objeto_custo_anterior, id_processo, id_linha_producao, descricao_processo, processo
union all
select 0::bigint, id_tabela_pcp, sequencial_produto, codigo_produto, produto, descricao_produto,
       codigo_material, material, descricao_material, codigo_unidade_medida, especie, descartar, requisicao,
       coalesce(insumo_rastreado, 0), permite_alteracao, origem, codigo_almoxarifado,
       codigo_almoxarifado_anterior, codigo_objeto_custo_anterior, id_processo, id_linha_producao,
       descricao_processo, processo,
       sum(consumo_previsto), sum(consumo_teorico), sum(consumo_real),
       max(codigo_conta_contabil), max(codigo_objeto_custo), max(usuario), max(data_criacao), 0::bigint
  from base
 where conjunta <> 1 and id_tabela_pcp_encerramento is not null
   and cast(:id_tabela_pcp_encerramento as bigint) in (0, id_tabela_pcp_encerramento)
 group by id_tabela_pcp, sequencial_produto, codigo_produto, produto, descricao_produto,
          codigo_material, material, descricao_material, codigo_unidade_medida, especie, descartar, requisicao,
          coalesce(insumo_rastreado, 0), permite_alteracao, origem, codigo_almoxarifado, codigo_almoxarifado_anterior,
          codigo_objeto_custo_anterior, id_processo, id_linha_producao, descricao_processo, processo
union all
select id_item_tabela_pcp_insumo, id_tabela_pcp, sequencial_produto, null, null, null,
       codigo_material, material, descricao_material, codigo_unidade_medida, especie, descartar, requisicao,
       coalesce(insumo_rastreado, 0), permite_alteracao, origem, codigo_almoxarifado,
       codigo_almoxarifado_anterior, codigo_objeto_custo_anterior, null, id_linha_producao, null, null,
       sum(consumo_previsto), sum(consumo_teorico), sum(consumo_real),
       max(codigo_conta_contabil), max(codigo_objeto_custo), max(usuario), max(data_criacao), 0::bigint
  from base
 where conjunta = 1 and id_tabela_pcp_encerramento is null
 group by id_item_tabela_pcp_insumo, id_tabela_pcp, sequencial_produto, codigo_material, material, descricao_material,
          codigo_unidade_medida, especie, descartar, requisicao, coalesce(insumo_rastreado, 0), permite_alteracao,
          origem, codigo_almoxarifado, codigo_almoxarifado_anterior, codigo_objeto_custo_anterior, id_linha_producao
union all
select 0::bigint, id_tabela_pcp, sequencial_produto, null, null, null,
       codigo_material, material, descricao_material, codigo_unidade_medida, especie, descartar, requisicao,
       coalesce(insumo_rastreado, 0), permite_alteracao, origem, codigo_almoxarifado,
       codigo_almoxarifado_anterior, codigo_objeto_custo_anterior, null, id_linha_producao, null, null,
       sum(consumo_previsto), sum(consumo_teorico), sum(consumo_real),
       max(codigo_conta_contabil), max(codigo_objeto_custo), max(usuario), max(data_criacao), 0::bigint
  from base
 where conjunta = 1 and id_tabela_pcp_encerramento is not null
   and cast(:id_tabela_pcp_encerramento as bigint) in (0, id_tabela_pcp_encerramento)
 group by id_tabela_pcp, sequencial_produto, codigo_material, material, descricao_material,
          codigo_unidade_medida, especie, descartar, requisicao, coalesce(insumo_rastreado, 0), permite_alteracao,
          origem, codigo_almoxarifado, codigo_almoxarifado_anterior, codigo_objeto_custo_anterior, id_linha_producao) g
 order by g.consumo_real desc nulls last, g.descricao_material)");
}

// Gives the statements for changing and adding an input row. The modify also sets the key, so the
// row is found by the OLD_ key and not by the new one.
db::UpdateSql insumosUpdateSql()
{
    db::UpdateSql upd;
    // Besides the key, only descartar, requisicao and especie are compared with the values read;
    // if one of them changed meanwhile, no row is updated. "is not distinct from" lets a null
    // match a null. consumo_real and the closing are missing from the set list, so a modify leaves
    // their stored values alone although the insert writes them.
    upd.modifySql = lines(R"(update vardo_pcp.item_tabela_pcp_insumo
   set id_item_tabela_pcp_insumo = :ID_ITEM_TABELA_PCP_INSUMO, codigo_material = :CODIGO_MATERIAL,
       codigo_unidade_medida = :CODIGO_UNIDADE_MEDIDA, descartar = :DESCARTAR, requisicao = :REQUISICAO,
       consumo_previsto = :CONSUMO_PREVISTO, consumo_teorico = :CONSUMO_TEORICO,
       codigo_almoxarifado = :CODIGO_ALMOXARIFADO, codigo_conta_contabil = :CODIGO_CONTA_CONTABIL,
       codigo_objeto_custo = :CODIGO_OBJETO_CUSTO, origem = :ORIGEM, usuario = :USUARIO, data_criacao = :DATA_CRIACAO,
       especie = :ESPECIE, id_tabela_pcp = :ID_TABELA_PCP, permite_alteracao = :PERMITE_ALTERACAO,
       sequencial_produto = :SEQUENCIAL_PRODUTO
 where id_item_tabela_pcp_insumo = :OLD_ID_ITEM_TABELA_PCP_INSUMO
   and descartar is not distinct from :OLD_DESCARTAR
   and requisicao is not distinct from :OLD_REQUISICAO
   and especie is not distinct from :OLD_ESPECIE)");
    // The key is bound like the other columns, so the caller must have it before inserting. A null
    // user or creation date is filled in by the database, the date rounded to whole seconds. A
    // closing of 0 is stored as null, which is what makes insumos() treat the row as open.
    upd.insertSql = lines(R"(insert into vardo_pcp.item_tabela_pcp_insumo
       (id_item_tabela_pcp_insumo, codigo_material, codigo_unidade_medida, descartar, requisicao, consumo_previsto,
        consumo_teorico, consumo_real, codigo_almoxarifado, codigo_conta_contabil, codigo_objeto_custo, origem, usuario,
        data_criacao, especie, id_tabela_pcp, permite_alteracao, sequencial_produto, id_tabela_pcp_encerramento)
values (:ID_ITEM_TABELA_PCP_INSUMO, :CODIGO_MATERIAL, :CODIGO_UNIDADE_MEDIDA, :DESCARTAR, :REQUISICAO, :CONSUMO_PREVISTO,
        :CONSUMO_TEORICO, :CONSUMO_REAL, :CODIGO_ALMOXARIFADO, :CODIGO_CONTA_CONTABIL, :CODIGO_OBJETO_CUSTO, :ORIGEM,
        coalesce(:USUARIO, vardo.usuario()), coalesce(:DATA_CRIACAO, localtimestamp(0)), :ESPECIE, :ID_TABELA_PCP,
        :PERMITE_ALTERACAO, :SEQUENCIAL_PRODUTO, nullif(:ID_TABELA_PCP_ENCERRAMENTO, 0)))");
    return upd;
}

// Sorting by the key keeps the row of key 0 ahead of closings with positive keys. Type 'F' takes
// the :finalizada text and any other type, null included, takes :elaboracao. The casts give the
// bound texts a type, as no column in the select list supplies one. A closing without a date gets
// a null description, because || with a null yields null.
QStringList tabelaPcpEncerramento()
{
    return lines(R"(select 0::bigint id_tabela_pcp_encerramento, cast(:todos as varchar(100)) descricao
union all
select e.id_tabela_pcp_encerramento,
       to_char(e.data_encerramento, 'DD/MM/YYYY') || ' - '
       || case when e.tipo_encerramento = 'F' then cast(:finalizada as varchar) else cast(:elaboracao as varchar) end
  from vardo_pcp.tabela_pcp_encerramento e
 where e.id_tabela_pcp = :id_tabela_pcp
 order by 1)");
}

// The sheet is looked for first on the item's sales order, taking the lowest order item of that
// product that has one, and then on the product itself. Only when both are null is the code
// returned, so a product without its own sheet passes if the order supplies it. An item without a
// sales order depends on the product alone. Grouping lists a code once even if several of its
// items lack a sheet, and one such item is enough to list it.
QStringList verificaFichaTecnica()
{
    return lines(R"(select /*Q_VerificaFichaTecnica*/ p.codigo_produto
  from vardo_pcp.item_tabela_pcp i
  join vardo_ven.produto p on p.sequencial_produto = i.sequencial_produto
 where i.id_tabela_pcp = :id_tabela_pcp
   and coalesce((select ovi.id_ficha_tecnica from vardo_ven.ordem_venda_item ovi
                  where ovi.id_ordem_venda = i.id_ordem_venda and ovi.sequencial_produto = i.sequencial_produto
                    and ovi.id_ficha_tecnica is not null
                  order by ovi.id_ordem_venda_item limit 1), p.id_ficha_tecnica) is null
 group by p.codigo_produto order by p.codigo_produto)");
}

} // namespace InsumosSql
