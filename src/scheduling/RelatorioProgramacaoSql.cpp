/*
 * Holds the SQL of the programming printout as text and hands it out line by line; nothing is
 * executed here. The three statements take the same :id_tabela_pcp, and RelatorioProgramacao
 * refers to their columns by name, so renaming an alias means changing the layout too.
 */
#include "scheduling/RelatorioProgramacaoSql.h"

namespace RelatorioProgramacaoSql {

namespace {
// Gives one list entry per line of the literal, in order.
QStringList lines(const char* text) { return QString::fromUtf8(text).split(u'\n'); }
} // namespace

// Company and production line are inner joins, so a programming lacking either yields no row at
// all; one without a family still comes, with an empty descricao_familia.
QStringList relatorio()
{
    return lines(R"(select t.id_tabela_pcp, e.razao_social, e.codigo_empresa, t.origem, t.id_linha_producao, l.descricao,
       f.descricao descricao_familia, t.data_programacao
  from vardo_pcp.tabela_pcp t
  join vardo_fis.empresa e on e.codigo_empresa = t.codigo_empresa
  join vardo_pcp.linha_producao l on l.id_linha_producao = t.id_linha_producao
  left join vardo_pcp.familia f on f.id_familia = t.id_familia
 where t.id_tabela_pcp = :id_tabela_pcp)");
}

// Rows equal in the grouped columns are added up: 10 and 15 with the same plate, lot, remark and
// the rest give one row of 25, while a different remark keeps them as two. A plain column added to
// the select must go into the group by as well, or PostgreSQL refuses the statement. Product, lot
// and slaughter line are left joins, so their absence leaves blanks and does not lose the
// quantity.
QStringList desossa()
{
    return lines(R"(select f.codigo_familia, f.descricao descricao_familia, e.descricao descricao_procedencia, p.placa,
       p.observacao, p.data, sum(p.quantidade) quantidade,
       pr.codigo_produto || ' - ' || pr.descricao descricao_produto, lo.numero_lote, p.data_abate,
       p.numero_certificado, p.sif, p.id_recepcao_produto, lp.descricao descricao_linha,
       p.ignora_pesagem_conferencia, p.ignora_leitura_etiqueta, p.sobra
  from vardo_pcp.ordem_producao p
  join vardo_pcp.procedencia e on e.id_procedencia = p.id_procedencia
  join vardo_pcp.tabela_pcp o on o.id_tabela_pcp = p.id_tabela_pcp
  left join vardo_pcp.familia f on f.id_familia = o.id_familia
  left join vardo_ven.produto pr on pr.sequencial_produto = p.sequencial_produto
  left join vardo_pec.lote_abate lo on lo.id_lote_abate = p.id_lote_abate
  left join vardo_pcp.linha_producao lp on lp.id_linha_producao = p.id_linha_producao_abate
 where p.id_tabela_pcp = :id_tabela_pcp
 group by f.codigo_familia, f.descricao, e.descricao, p.placa, p.observacao, p.data, pr.codigo_produto, pr.descricao,
          lo.numero_lote, p.data_abate, p.numero_certificado, p.sif, p.id_recepcao_produto, lp.descricao,
          p.ignora_pesagem_conferencia, p.ignora_leitura_etiqueta, p.sobra
 order by f.descricao, e.descricao)");
}

// Quantities of 999999999 or more stand for "no limit"; a missing net weight
// counts as 0, which, like 0, divides by 1.
QStringList itemProducao()
{
    // A 'P' item of 1000 with net weight 25 estimates 40 boxes; with weight 0 or null it gives
    // 1000. to_char rounds to the nearest whole, so 39.6 becomes 40. Unit 'U' or an unlimited
    // quantity prints '-'. The programming's own sales order goes before the item's; with neither,
    // the destination is 'MI'. The item's shelf life goes before the product's. lpad fills the
    // line code to ten places so that, as text, '9' sorts before '10'.
    return lines(R"(select l.numero_lote lote, li.sequencial_linha, li.codigo_linha || ' - ' || li.descricao descricao_linha,
       lpad(li.codigo_linha, 10, ' ') codigo_linha2, trim(li.codigo_linha) codigo_linha,
       p.codigo_produto, p.descricao descricao_produto,
       case when coalesce(i.quantidade_produzir, 0) >= 999999999 then '         Ilimitado'
            else to_char(i.quantidade_produzir, '999999999.000') end quantidade_produzir,
       case when i.tipo_unidade_medida = 'U' then 'Cx' else 'Kg' end tipo_unidade_medida,
       coalesce(oo.descricao, oi.descricao) descricao_contrato,
       case when oo.id_ordem_venda is null and oi.id_ordem_venda is null then 'MI'
            else 'ME - ' || coalesce(po.nome, pi.nome) end destino,
       case when oo.id_ordem_venda is null and oi.id_ordem_venda is null then 'MI' else 'ME' end destino_ordem,
       coalesce(po.nome, pi.nome) desc_destino_ordem,
       coalesce(oo.id_ordem_venda, oi.id_ordem_venda) id_ordem_venda,
       case when oo.id_ordem_venda is not null then '(' || oo.referencia_cliente || ') ' || oo.referencia_planta
            when oi.id_ordem_venda is not null then '(' || oi.referencia_cliente || ') ' || oi.referencia_planta
       end "ORDEM_VENDA",
       le.id_layout_exp || ' - ' || le.descricao layout, le.id_layout_exp "Id_Layout_Exp", i.data_etiqueta "Data_Etiqueta",
       coalesce(i.dias_validade, p.dias_validade) || ' Dias' dias_validade,
       i.observacao, i.id_tabela_pcp,
       case when coalesce(i.tipo_unidade_medida, 'P') <> 'U' and coalesce(i.quantidade_produzir, 0) < 999999999
            then trim(to_char(coalesce(i.quantidade_produzir, 0)
                              / case when coalesce(p.peso_liquido, 0) = 0 then 1 else p.peso_liquido end,
                              '999,999,999,999,999,999,999'))
            else '-' end "Estimativa",
       null::bigint codigo_empresa, i.registro_rotulo, i.rastreabilidade
  from vardo_pcp.item_tabela_pcp i
  join vardo_pcp.tabela_pcp t on t.id_tabela_pcp = i.id_tabela_pcp
  join vardo_ven.produto p on p.sequencial_produto = i.sequencial_produto
  join vardo_ven.linha li on li.sequencial_linha = p.sequencial_linha
  join vardo_pcp.parametro_lote l on l.id_parametro_lote = i.id_parametro_lote
  join vardo_ven.layout_exp le on le.id_layout_exp = i.id_layout_exp
  left join vardo_ven.ordem_venda oo on oo.id_ordem_venda = t.id_ordem_venda
  left join vardo_ven.ordem_venda oi on oi.id_ordem_venda = i.id_ordem_venda
  left join vardo_fis.pais po on po.codigo_pais = oo.pais_destino
  left join vardo_fis.pais pi on pi.codigo_pais = oi.pais_destino
 where i.id_tabela_pcp = :id_tabela_pcp
 order by codigo_linha2, p.codigo_produto, destino_ordem, desc_destino_ordem)");
}

} // namespace RelatorioProgramacaoSql
