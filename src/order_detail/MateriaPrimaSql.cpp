/*
 * Reads the raw material rows of one programming, joined to the names and descriptions of what
 * they refer to, and builds the statements that store a row again. One query serves both ordinary
 * material and leftovers, the caller choosing with :sobra. The columns added by the joins are for
 * showing; the writing statements are assembled from the local column list plus the row's key and
 * its programming.
 */
#include "order_detail/MateriaPrimaSql.h"

namespace {

// Columns the raw material form edits, written back by key.
constexpr const char* kColumns[] = {
    "id_procedencia", "codigo_empresa", "quantidade", "placa", "data", "situacao", "observacao", "numero_certificado",
    "data_abate", "sif", "id_recepcao_produto", "id_lote_abate", "id_linha_producao_abate", "sequencial_produto", "sobra",
    "ignora_pesagem_conferencia", "ignora_leitura_etiqueta", "id_parametro_lote", "id_processo", "codigo_unidade_medida",
    "turno1", "turno2", "turno3", "turno4", "id_recepcao_item_rastreado"};

} // namespace

// A row whose sobra is null counts as ordinary material, because the filter reads null as 0. The
// process sequence is looked up for the line given in :id_linha_producao, so a process that does
// not belong to that line is still listed, with sequence 0 and therefore ahead of the numbered
// ones.
QStringList materiaPrimaSql()
{
    // qtde_total is a window sum over the rows the filter leaves, repeated on each of them:
    // quantities 100, null and 50 show 150 on all three rows. A condition added at the WHERE
    // marker thus changes the total as well.
    return QStringLiteral(R"(select /*PRG# 7173*/ o.*, pc.descricao descricao_procedencia, pc.metodo_custo_mp,
       substr(o.observacao, 1, 250) observacao_reduzida, fe.nome nome_fornecedor,
       la.numero_lote, lab.descricao descricao_linha_producao_abate,
       case when la.id_lote_abate is null then ''
            else ' Fornecedor: ' || coalesce(dono.codigo_entidade::text, '') || '-' || coalesce(dono.nome, '')
                 || case when da.id_destino_abate is not null then 'Procedência: ' || coalesce(da.sigla, '') else '' end
       end descricao_lote_abate,
       p.codigo_produto, p.descricao descricao_produto, pl.descricao descricao_lote, pl.numero_lote numero_lote_producao,
       case when pe.id_pecuarista is not null
            then coalesce(epe.codigo_entidade::text, '') || ' - ' || coalesce(pe.nome, '') end pecuarista,
       pe.nome pecuarista_grid,
       (coalesce(lpp.sequencia, 0) || ' - ' || coalesce(pr.descricao, ''))::varchar descricao_processo,
       pr.descricao descricao_processo_nome, coalesce(lpp.sequencia, 0) sequencia_processo,
       um.descricao descricao_unidade_medida,
       sum(coalesce(o.quantidade, 0)) over () qtde_total,
       pra.codigo_produto codigo_produto_rastreado, pra.descricao descricao_produto_rastreado, ri.sif sif_rastreado,
       coalesce(ri.documento, rp.certificado_sanitario) documento_rastreado, ri.data_producao data_producao_rastreado,
       ri.data_validade data_validade_rastreado, ri.lote lote_rastreado
  from vardo_pcp.ordem_producao o
  left join vardo_pcp.procedencia pc on pc.id_procedencia = o.id_procedencia
  left join vardo_ven.recepcao_produto rp on rp.id_recepcao_produto = o.id_recepcao_produto
  left join vardo_ven.entidade fe on fe.id_entidade = rp.id_entidade
  left join vardo_pec.pecuarista pe on pe.id_pecuarista = rp.id_pecuarista
  left join vardo_ven.entidade epe on epe.id_entidade = pe.id_entidade
  left join vardo_pec.lote_abate la on la.id_lote_abate = o.id_lote_abate
  left join vardo_pec.ordem_compra_gado ocg on ocg.id_ordem_compra_gado = la.id_ordem_compra_gado
  left join vardo_ven.entidade dono on dono.id_entidade = ocg.id_entidade_proprietario
  left join vardo_pec.destino_abate da on da.id_destino_abate = la.id_destino_abate
  left join vardo_pcp.linha_producao lab on lab.id_linha_producao = o.id_linha_producao_abate
  left join vardo_ven.produto p on p.sequencial_produto = o.sequencial_produto
  left join vardo_pcp.parametro_lote pl on pl.id_parametro_lote = o.id_parametro_lote
  left join vardo_pcp.processo pr on pr.id_processo = o.id_processo
  left join vardo_pcp.linha_producao_processo lpp
         on lpp.id_linha_producao = :id_linha_producao and lpp.id_processo = o.id_processo
  left join vardo_mat.unidade_medida um on um.codigo_unidade_medida = o.codigo_unidade_medida
  left join vardo_pcp.recepcao_item_rastreado ri on ri.id_recepcao_item_rastreado = o.id_recepcao_item_rastreado
  left join vardo_ven.produto pra on pra.sequencial_produto = ri.sequencial_produto
 where o.id_tabela_pcp = :id_tabela_pcp
   and coalesce(o.sobra, 0) = :sobra
/* Clausula WHERE */
 order by sequencia_processo, o.id_ordem_producao
/* Clausula ORDER BY */)")
        .split(u'\n');
}

// Assembles the write statements from the column list in one pass, with upper-case parameter names
// such as ":PLACA" for placa.
db::UpdateSql materiaPrimaUpdateSql()
{
    QStringList sets;
    // The key and the programming are put in before the loop, so only the insert carries them. An
    // update therefore cannot move a row to another programming or change its id.
    QStringList names{QStringLiteral("id_ordem_producao"), QStringLiteral("id_tabela_pcp")};
    QStringList values{QStringLiteral(":ID_ORDEM_PRODUCAO"), QStringLiteral(":ID_TABELA_PCP")};
    for (const char* c : kColumns) {
        const QString column = QString::fromLatin1(c);
        names << column;
        values << u':' + column.toUpper();
        sets << column + QLatin1String(" = :") + column.toUpper();
    }
    db::UpdateSql upd;
    // The user is appended after the joined lists in both halves, keeping the positions matched.
    // Its value comes from the database function rather than from the row, and an update leaves it
    // as it was.
    upd.insertSql << QStringLiteral("insert into vardo_pcp.ordem_producao (") + names.join(QLatin1String(", "))
                         + QLatin1String(", usuario)")
                  << QStringLiteral("values (") + values.join(QLatin1String(", ")) + QLatin1String(", vardo.usuario())");
    // The old key finds the row, so the update still works on the stored row even if the field was
    // altered in memory.
    upd.modifySql << QStringLiteral("update vardo_pcp.ordem_producao set ") + sets.join(QLatin1String(", "))
                  << QStringLiteral(" where id_ordem_producao = :OLD_ID_ORDEM_PRODUCAO");
    upd.deleteSql << QStringLiteral("delete from vardo_pcp.ordem_producao where id_ordem_producao = :OLD_ID_ORDEM_PRODUCAO");
    return upd;
}
