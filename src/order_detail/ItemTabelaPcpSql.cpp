/*
 * Supplies the SQL behind a programming's item rows: one query that reads the stored columns next
 * to descriptions, tares, allocation and production worked out by the database, and the insert,
 * update and delete that write a row back. The insert and the update are generated from a single
 * column list, while the select spells its columns out by hand, so a new column has to be added in
 * both places. Computed and joined columns of the select have no counterpart in the writing
 * statements. The generated parameters carry the upper-cased column name, and the key of the row
 * being changed travels apart under an OLD_ name.
 */
#include "order_detail/ItemTabelaPcpSql.h"

namespace {
// Gives one list entry per line of the literal, so the marker comments for extra conditions and
// extra ordering stand as entries of their own and can be found or replaced by whole line. The
// text is decoded as UTF-8 because the query holds accented words such as 'Concluído'.
QStringList lines(const char* text) { return QString::fromUtf8(text).split(u'\n'); }

// Every stored item column, in the order of the table; the insert and the
// modify statement both write all of them.
const char* const kColumns[] = {
    "id_item_tabela_pcp", "id_tabela_pcp", "codigo_empresa", "sequencial_produto", "id_parametro_lote",
    "id_processo", "situacao", "prioridade_producao", "tipo_unidade_medida", "quantidade_produzir",
    "pecas_produzidas", "id_turno_producao", "tolerancia", "id_ordem_venda", "sequencial_pedido",
    "contra_marca", "id_ov_contra_marca_item", "data_producao", "data_etiqueta", "data_abate", "sif",
    "rastreabilidade", "id_linha_producao_destino", "id_processo_destino", "gera_consumo_auto_op_destino",
    "id_ordem_producao_processo", "turno1", "turno2", "turno3", "turno4", "limite_minimo_peso",
    "limite_maximo_peso", "percentual_variacao_embalagem", "qtd_minima_pecas", "qtd_maxima_pecas",
    "fator_rastreabilidade_desossa", "dias_validade", "formato_data_etiqueta", "calcula_validade_sobre",
    "registro_rotulo", "id_idioma", "id_layout_exp", "id_layout_exp_secundario", "id_layout_etq_interna",
    "id_layout_etq_interna_sec", "id_layout_exp_reprocesso", "id_layout_etiqueta_pallet", "pallet_distinto",
    "imprime_etiqueta_pallet", "unidade_produzida_pallet", "quantidade_produzida_pallet",
    "enderecar_automaticamente", "id_endereco_almoxarifado", "codigo_camara", "imprime_validade",
    "imprime_data_producao", "imprime_rastreabilidade", "percentual_desossa", "imprimir_data_abate_reprocesso",
    "tara_embalagem", "tara_ordem_producao", "quantidade_caixas_pa", "valor_unitario_dolar",
    "especificacao_produto", "inicio_producao", "dias_congelamento", "sexo", "codigo_logistica", "observacao",
    "id_item_tabela_pcp_mix",
};
} // namespace

// The sales order shown is the item's, or the programming's when the item has
// none; allocation and produced quantities are computed per row. Produced
// quantities of the general listing ('G') are not counted.
QStringList itemTabelaPcpSql()
{
    // The outer select exists because a select list cannot use its own aliases: with total_alocar
    // 500 and total_alocado 320, saldo_contrato is 180. An item in 'U' counts its uncancelled
    // entries and one in 'P' sums their weight; the other column is 0, so adding both gives the
    // right figure for either unit. When distribui_producao_encomendada is 1, allocation is
    // limited to the company of the line in :id_linha_producao; otherwise the whole order counts.
    // A sales order of 0 on the programming means none, and items without a sales order pass the
    // company filter.
    return lines(R"(select /*PRG# 7173*/ x.*, x.total_alocar - x.total_alocado saldo_contrato,
       x.quantidade_produzida_u + x.quantidade_produzida_p quantidade_produzida
  from (select i.id_item_tabela_pcp, i.id_tabela_pcp, i.codigo_empresa, i.sequencial_produto, i.id_parametro_lote,
               i.id_processo, i.situacao, i.prioridade_producao, i.tipo_unidade_medida, i.quantidade_produzir,
               i.pecas_produzidas, i.id_turno_producao, i.tolerancia,
               coalesce(i.id_ordem_venda, nullif(t.id_ordem_venda, 0)) id_ordem_venda,
               ov.descricao descricao_ordem_venda, i.sequencial_pedido, i.contra_marca, i.id_ov_contra_marca_item,
               i.data_producao, i.data_etiqueta, i.data_abate,
               date_trunc('day', coalesce(i.data_producao, i.data_etiqueta)) data_producao_etiqueta,
               i.sif, i.rastreabilidade, i.id_linha_producao_destino, ld.descricao descricao_linha_destino,
               i.id_processo_destino, pd.descricao descricao_processo_destino, i.gera_consumo_auto_op_destino,
               i.id_ordem_producao_processo, i.turno1, i.turno2, i.turno3, i.turno4,
               i.limite_minimo_peso, i.limite_maximo_peso, i.percentual_variacao_embalagem,
               i.qtd_minima_pecas, i.qtd_maxima_pecas, i.fator_rastreabilidade_desossa,
               p.fator_rastreabilidade_desossa fator_rastreab_desossa_produto,
               i.dias_validade, i.formato_data_etiqueta,
               coalesce(i.calcula_validade_sobre, p.calcula_validade_sobre, 'E') calcula_validade_sobre,
               i.registro_rotulo, i.id_idioma, idi.descricao descricao_idioma,
               i.id_layout_exp, le.descricao descricao_layout,
               i.id_layout_exp_secundario, les.descricao descricao_layout_secundario,
               i.id_layout_etq_interna, lei.descricao descricao_layout_interna,
               i.id_layout_etq_interna_sec, leis.descricao desc_layout_etq_interna_sec,
               i.id_layout_exp_reprocesso, ler.descricao descricao_layout_reprocesso,
               i.id_layout_etiqueta_pallet, lep.descricao desc_layout_etq_pallet,
               i.pallet_distinto, i.imprime_etiqueta_pallet, i.unidade_produzida_pallet,
               i.quantidade_produzida_pallet, i.enderecar_automaticamente,
               i.id_endereco_almoxarifado, ea.busca codigo_endereco, ea.descricao descricao_endereco,
               i.codigo_camara, ca.descricao descricao_camara,
               i.imprime_validade, i.imprime_data_producao, i.imprime_rastreabilidade, i.percentual_desossa,
               i.imprimir_data_abate_reprocesso, i.tara_embalagem, i.tara_ordem_producao, i.quantidade_caixas_pa,
               i.valor_unitario_dolar, i.especificacao_produto, i.inicio_producao, i.dias_congelamento, i.sexo,
               i.codigo_logistica, i.observacao, i.id_item_tabela_pcp_mix, i.data_criacao, i.usuario,
               coalesce(lpp.sequencia, 0) sequencia_processo,
               (coalesce(lpp.sequencia, 0) || ' - ' || coalesce(pr.descricao, ''))::varchar descricao_processo,
               pl.numero_lote, pl.descricao descricao_lote,
               p.codigo_produto, p.descricao nome_produto, coalesce(p.rendimento_padrao, 0) rendimento_produto,
               (case i.situacao when 'A' then 'Ativo' when 'C' then 'Concluído' when 'P' then 'Pausa' end)::varchar
                   descricao_situacao,
               (case i.tipo_unidade_medida when 'U' then 'CX' when 'P' then 'KG' end)::varchar unidade_medida,
               coalesce(pkg_ordem_venda.total_alocado(
                   coalesce(i.id_ordem_venda, nullif(t.id_ordem_venda, 0)), i.sequencial_produto,
                   case when coalesce(pe.distribui_producao_encomendada, 0) = 1 then l.codigo_empresa else 0 end),
                   0) total_alocado,
               coalesce(case when coalesce(pe.distribui_producao_encomendada, 0) = 1
                             then (select sum(d.quantidade) from vardo_ven.item_distribuicao_producao d
                                    where d.id_ordem_venda = coalesce(i.id_ordem_venda, nullif(t.id_ordem_venda, 0))
                                      and d.codigo_empresa = l.codigo_empresa
                                      and d.sequencial_produto = i.sequencial_produto)
                             else (select sum(oi.quantidade) from vardo_ven.ordem_venda_item oi
                                    where oi.id_ordem_venda = coalesce(i.id_ordem_venda, nullif(t.id_ordem_venda, 0))
                                      and oi.sequencial_produto = i.sequencial_produto) end, 0) total_alocar,
               case when :tipo_ordem = 'G' or i.tipo_unidade_medida <> 'U' then 0
                    else (select count(*) from vardo_pcp.lote_entrada e
                           where e.id_item_tabela_pcp = i.id_item_tabela_pcp and e.producao = 1
                             and coalesce(e.cancelado, 0) = 0) end quantidade_produzida_u,
               case when :tipo_ordem = 'G' or i.tipo_unidade_medida <> 'P' then 0
                    else coalesce((select sum(e.peso) from vardo_pcp.lote_entrada e
                                    where e.id_item_tabela_pcp = i.id_item_tabela_pcp and e.producao = 1
                                      and coalesce(e.cancelado, 0) = 0), 0) end quantidade_produzida_p,
               (select count(*) from vardo_pcp.impressao_etiqueta_interna ei
                 where ei.id_item_tabela_pcp = i.id_item_tabela_pcp) qtde_etiqueta_interna,
               coalesce(p.embalagem_individual, 0) * coalesce(p.quantidade_embalagem, 0)
                   + coalesce(p.embalagem_coletiva, 0) tara_primaria,
               coalesce(emb.peso, 0) tara_secundaria,
               coalesce(p.tara_gancheira, 0) + coalesce(p.tara_carretilha, 0) + coalesce(p.tara_vara, 0) tara_terciaria,
               p.forma_movimentacao, p.movimentacao_producao,
               coalesce(p.permite_producao_encomenda, 0) permite_producao_encomenda,
               coalesce(da.exige_controle_contra_marca, 0) exige_controle_contra_marca,
               cli.razao_social razao_social_cliente
          from vardo_pcp.item_tabela_pcp i
          join vardo_pcp.tabela_pcp t on t.id_tabela_pcp = i.id_tabela_pcp
          left join vardo_pcp.linha_producao l on l.id_linha_producao = :id_linha_producao
          left join vardo_ven.parametro_exportacao pe on pe.codigo_empresa = l.codigo_empresa
          left join vardo_ven.produto p on p.sequencial_produto = i.sequencial_produto
          left join vardo_ven.embalagem emb on emb.id_embalagem = p.id_embalagem
          left join vardo_pcp.parametro_lote pl on pl.id_parametro_lote = i.id_parametro_lote
          left join vardo_pcp.processo pr on pr.id_processo = i.id_processo
          left join vardo_pcp.linha_producao_processo lpp
                 on lpp.id_linha_producao = t.id_linha_producao and lpp.id_processo = i.id_processo
          left join vardo_ven.ordem_venda ov on ov.id_ordem_venda = coalesce(i.id_ordem_venda, nullif(t.id_ordem_venda, 0))
          left join vardo_pec.destino_abate da on da.id_destino_abate = ov.id_destino_abate
          left join vardo_ven.pedido ped on ped.sequencial_pedido = i.sequencial_pedido
          left join vardo_fin.cliente cli on cli.codigo_cliente = ped.codigo_cliente
          left join vardo_pcp.idioma idi on idi.id_idioma = i.id_idioma
          left join vardo_ven.layout_exp le on le.id_layout_exp = i.id_layout_exp
          left join vardo_ven.layout_exp les on les.id_layout_exp = i.id_layout_exp_secundario
          left join vardo_ven.layout_exp lei on lei.id_layout_exp = i.id_layout_etq_interna
          left join vardo_ven.layout_exp leis on leis.id_layout_exp = i.id_layout_etq_interna_sec
          left join vardo_ven.layout_exp ler on ler.id_layout_exp = i.id_layout_exp_reprocesso
          left join vardo_ven.layout_exp lep on lep.id_layout_exp = i.id_layout_etiqueta_pallet
          left join vardo_mat.endereco_almoxarifado ea on ea.id_endereco_almoxarifado = i.id_endereco_almoxarifado
          left join vardo_mat.camara ca on ca.codigo_camara = i.codigo_camara
                                       and (ca.codigo_empresa is null or ca.codigo_empresa = i.codigo_empresa)
          left join vardo_pcp.linha_producao ld on ld.id_linha_producao = i.id_linha_producao_destino
          left join vardo_pcp.processo pd on pd.id_processo = i.id_processo_destino
         where i.id_tabela_pcp = :id_tabela_pcp
           and (:codigo_empresa = 0 or ov.id_ordem_venda is null or ov.codigo_empresa = :codigo_empresa)
/* Clausula WHERE */
       ) x
 order by x.sequencia_processo, x.id_item_tabela_pcp
/* Clausula ORDER BY */)");
}

// Walks the column list once and collects three parallel texts. For sif they are the name "sif",
// the value ":SIF" and the assignment "sif = :SIF". The lists are then joined with commas into the
// finished statements, so nothing here depends on how many columns there are. Each statement is
// kept as a list of lines, like the query.
db::UpdateSql itemTabelaPcpUpdateSql()
{
    // SQL pairs insert columns with values by position, so names and values must grow together in
    // the same pass; sets is independent of them and may be shorter.
    QStringList names, values, sets;
    for (const char* c : kColumns) {
        const QString column = QString::fromLatin1(c);
        names << column;
        // The parameter name is the column name in upper case, as in ":TURNO1" for turno1, so
        // whoever fills the parameters can derive the field from the name alone. A column listed
        // here therefore needs a field of the same name in the row.
        values << u':' + column.toUpper();
        // The key is left out of the assignments, so an update cannot give a stored item another
        // id. It does stay in the insert, which means a new row must already have its
        // id_item_tabela_pcp when it is written; the statement has no sequence or default to
        // supply one.
        if (column != QLatin1String("id_item_tabela_pcp"))
            sets << column + QLatin1String(" = :") + column.toUpper();
    }
    db::UpdateSql upd;
    // Column list and value list are two separate lines of one statement. The select also returns
    // data_criacao and usuario, but they are not in the column list, so neither the insert nor the
    // update sets them.
    upd.insertSql << QStringLiteral("insert into vardo_pcp.item_tabela_pcp (") + names.join(QLatin1String(", "))
                         + QLatin1Char(')')
                  << QStringLiteral("values (") + values.join(QLatin1String(", ")) + QLatin1Char(')');
    // The row is located by the key it had when it was read, passed as OLD_ID_ITEM_TABELA_PCP. The
    // second line starts with a space, which keeps "where" apart from the last parameter name even
    // if the lines are joined without a separator.
    upd.modifySql << QStringLiteral("update vardo_pcp.item_tabela_pcp set ") + sets.join(QLatin1String(", "))
                  << QStringLiteral(" where id_item_tabela_pcp = :OLD_ID_ITEM_TABELA_PCP");
    // The old key is all a delete needs; the statement itself touches no other table, though
    // weighings and printed labels refer to the same item id.
    upd.deleteSql << QStringLiteral("delete from vardo_pcp.item_tabela_pcp where id_item_tabela_pcp = :OLD_ID_ITEM_TABELA_PCP");
    return upd;
}
