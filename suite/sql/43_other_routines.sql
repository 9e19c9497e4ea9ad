-- Sales orders, accounting, livestock display helpers, integration samples.

-- Quantity already programmed for a sales order and product
-- (p_sequencial_produto is the product key): the quantities to produce of the
-- items that produce for the order, directly or through their programming;
-- p_codigo_empresa > 0 restricts to programmings of that company.
-- The order is the programming's when it has one, else the item's: two
-- branches, so each finds its rows through the sales-order index of its table
-- (the detail form calls this for every item of a programming).
CREATE FUNCTION pkg_ordem_venda.total_alocado(p_id_ordem_venda numeric, p_sequencial_produto numeric,
        p_codigo_empresa numeric) RETURNS numeric
    LANGUAGE sql STABLE AS $$
    SELECT coalesce(sum(CASE WHEN coalesce(a.quantidade_produzir, 0) >= 999999999 THEN 0
                             ELSE coalesce(a.quantidade_produzir, 0) END), 0)
      FROM (SELECT i.quantidade_produzir
              FROM vardo_pcp.tabela_pcp t
              JOIN vardo_pcp.item_tabela_pcp i ON i.id_tabela_pcp = t.id_tabela_pcp
             WHERE t.id_ordem_venda = p_id_ordem_venda::bigint AND t.id_ordem_venda <> 0
               AND i.sequencial_produto = p_sequencial_produto::bigint
               AND t.situacao <> 'X'
               AND (coalesce(p_codigo_empresa, 0) = 0 OR t.codigo_empresa = p_codigo_empresa::bigint)
            UNION ALL
            SELECT i.quantidade_produzir
              FROM vardo_pcp.item_tabela_pcp i
              JOIN vardo_pcp.tabela_pcp t ON t.id_tabela_pcp = i.id_tabela_pcp
             WHERE i.id_ordem_venda = p_id_ordem_venda::bigint
               AND coalesce(t.id_ordem_venda, 0) = 0
               AND i.sequencial_produto = p_sequencial_produto::bigint
               AND t.situacao <> 'X'
               AND (coalesce(p_codigo_empresa, 0) = 0 OR t.codigo_empresa = p_codigo_empresa::bigint)) a
$$;

-- 1 when the sales order's payment condition asks for an advance payment
-- before production (so the advance must be checked), else 0.
CREATE FUNCTION pkg_ordem_venda.valida_pre_pagto_faturamento(p_id_ordem_venda numeric) RETURNS numeric
    LANGUAGE sql STABLE AS $$
    SELECT CASE WHEN coalesce(ov.pre_pagamento, 'P') = 'P' AND coalesce(fp.percentual_adiantamento, 0) > 0
                THEN 1 ELSE 0 END::numeric
      FROM vardo_ven.ordem_venda ov
      LEFT JOIN vardo_ven.forma_pagamento_exportacao fp
             ON fp.id_forma_pagamento_exportacao = ov.id_forma_pagamento_exportacao
     WHERE ov.id_ordem_venda = p_id_ordem_venda::bigint
$$;

-- Number of child accounts (0 = the account is of the last level).
CREATE FUNCTION pkg_conta_contabil.possui_filhos(p_codigo_conta_contabil numeric) RETURNS numeric
    LANGUAGE sql STABLE AS $$
    SELECT count(*)::numeric FROM vardo_fis.conta_contabil c
     WHERE c.codigo_conta_contabil_pai = p_codigo_conta_contabil::bigint
$$;

-- Records the inconsistencies of the session's failed accounting (rows
-- waiting in VARDO_FIS.INCONSISTENCIA_CONTABIL_PENDENTE).
CREATE FUNCTION pkg_inconsistencia_contabil.grava_inconsistencia() RETURNS void
    LANGUAGE plpgsql AS $$
BEGIN
    INSERT INTO vardo_fis.inconsistencia_contabilizacao (codigo_empresa, data, chave, especie, documento, descricao_erro)
    SELECT codigo_empresa, data, chave, especie, documento, descricao_erro
      FROM vardo_fis.inconsistencia_contabil_pendente;
    DELETE FROM vardo_fis.inconsistencia_contabil_pendente;
END $$;

CREATE FUNCTION pkg_inconsistencia_contabil.zera_inconsistencia() RETURNS void
    LANGUAGE plpgsql AS $$
BEGIN
    DELETE FROM vardo_fis.inconsistencia_contabil_pendente;
    DELETE FROM vardo_fis.inconsistencia_contabilizacao;
END $$;

-- Slaughter lot display helpers ---------------------------------------------------

CREATE FUNCTION pkg_lote_abate.currais(p_id_lote_abate numeric) RETURNS varchar
    LANGUAGE sql STABLE AS $$
    SELECT string_agg(c.curral, ', ' ORDER BY c.curral)::varchar
      FROM vardo_pec.lote_abate_curral c WHERE c.id_lote_abate = p_id_lote_abate::bigint
$$;

CREATE FUNCTION pkg_lote_abate.observacao_currais(p_id_lote_abate numeric) RETURNS varchar
    LANGUAGE sql STABLE AS $$
    SELECT string_agg(c.curral || ': ' || c.observacao, '; ' ORDER BY c.curral)::varchar
      FROM vardo_pec.lote_abate_curral c
     WHERE c.id_lote_abate = p_id_lote_abate::bigint AND c.observacao IS NOT NULL
$$;

CREATE FUNCTION pkg_lote_abate.quantidade_cabecas(p_id_lote_abate numeric) RETURNS numeric
    LANGUAGE sql STABLE AS $$
    SELECT coalesce((SELECT sum(c.quantidade_cabecas) FROM vardo_pec.lote_abate_curral c
                      WHERE c.id_lote_abate = p_id_lote_abate::bigint),
                    (SELECT l.quantidade_cabecas FROM vardo_pec.lote_abate l
                      WHERE l.id_lote_abate = p_id_lote_abate::bigint), 0)
$$;

-- Farmer of a cattle purchase: the owner's entity, else the farmer, else the agent.
CREATE FUNCTION pkg_lote_abate.nome_pecuarista(p_id_ordem_compra_gado numeric) RETURNS varchar
    LANGUAGE sql STABLE AS $$
    SELECT coalesce(ep.nome, pe.nome, ea.nome)::varchar
      FROM vardo_pec.ordem_compra_gado o
      LEFT JOIN vardo_ven.entidade ep ON ep.id_entidade = o.id_entidade_proprietario
      LEFT JOIN vardo_pec.pecuarista pe ON pe.id_pecuarista = o.id_pecuarista
      LEFT JOIN vardo_ven.entidade ea ON ea.id_entidade = o.id_entidade_agente
     WHERE o.id_ordem_compra_gado = p_id_ordem_compra_gado::bigint
$$;

CREATE FUNCTION pkg_lote_abate.nome_pecuarista_lote(p_id_lote_abate numeric) RETURNS varchar
    LANGUAGE sql STABLE AS $$
    SELECT coalesce(pe.nome, pkg_lote_abate.nome_pecuarista(l.id_ordem_compra_gado))::varchar
      FROM vardo_pec.lote_abate l
      LEFT JOIN vardo_pec.pecuarista pe ON pe.id_pecuarista = l.id_pecuarista
     WHERE l.id_lote_abate = p_id_lote_abate::bigint
$$;

CREATE FUNCTION pkg_lote_abate.propriedade_rural(p_id_ordem_compra_gado numeric) RETURNS varchar
    LANGUAGE sql STABLE AS $$
    SELECT (pr.nome || coalesce(' - ' || pr.municipio, '') || coalesce('/' || pr.uf, ''))::varchar
      FROM vardo_pec.ordem_compra_gado o
      JOIN vardo_pec.propriedade_rural pr ON pr.id_propriedade_rural = o.id_propriedade_rural
     WHERE o.id_ordem_compra_gado = p_id_ordem_compra_gado::bigint
$$;

CREATE FUNCTION pkg_lote_abate.propriedade_rural_lote(p_id_lote_abate numeric) RETURNS varchar
    LANGUAGE sql STABLE AS $$
    SELECT coalesce((pr.nome || coalesce(' - ' || pr.municipio, '') || coalesce('/' || pr.uf, '')),
                    pkg_lote_abate.propriedade_rural(l.id_ordem_compra_gado))::varchar
      FROM vardo_pec.lote_abate l
      LEFT JOIN vardo_pec.propriedade_rural pr ON pr.id_propriedade_rural = l.id_propriedade_rural
     WHERE l.id_lote_abate = p_id_lote_abate::bigint
$$;

-- Species of a cattle purchase whose receiving material is a raw material of
-- the yield family (all species when no family is given).
CREATE FUNCTION pkg_especie_gado.especie_gado_familia(p_id_ordem_compra_gado numeric, p_id_familia numeric)
    RETURNS varchar
    LANGUAGE sql STABLE AS $$
    SELECT string_agg(DISTINCT eg.descricao, ', ')::varchar
      FROM vardo_pec.item_ordem_compra_gado io
      JOIN vardo_pec.especie_gado eg ON eg.id_especie_gado = io.id_especie_gado
     WHERE io.id_ordem_compra_gado = p_id_ordem_compra_gado::bigint
       AND (p_id_familia IS NULL
            OR EXISTS (SELECT 1 FROM vardo_pcp.familia_materia_prima fm
                        WHERE fm.id_familia = p_id_familia::bigint AND fm.codigo_material = eg.codigo_material))
$$;

-- Sample procedures for the Protheus integration registry
-- (VARDO_MAT.INTEGRACAO_RECURSO.STORED_PROCEDURE): the first records each
-- call, the second always fails (for tests of the failure path).
CREATE FUNCTION vardo_mat.prc_integra_protheus(p_chave varchar, p_operacao varchar, p_complemento varchar)
    RETURNS void
    LANGUAGE plpgsql AS $$
BEGIN
    IF p_operacao IS NULL OR upper(p_operacao) NOT IN ('I', 'U', 'D') THEN
        RAISE EXCEPTION 'Operação de integração inválida: "%".', coalesce(p_operacao, '');
    END IF;
    INSERT INTO vardo_mat.integracao_protheus_chamada (procedimento, chave, operacao, complemento)
    VALUES ('vardo_mat.prc_integra_protheus', p_chave, upper(p_operacao), p_complemento);
END $$;

CREATE FUNCTION vardo_mat.prc_integra_protheus(p_chave varchar, p_operacao varchar) RETURNS void
    LANGUAGE sql AS $$ SELECT vardo_mat.prc_integra_protheus(p_chave, p_operacao, NULL::varchar) $$;

CREATE FUNCTION vardo_mat.prc_integra_protheus_erro(p_chave varchar, p_operacao varchar, p_complemento varchar)
    RETURNS void
    LANGUAGE plpgsql AS $$
BEGIN
    INSERT INTO vardo_mat.integracao_protheus_chamada (procedimento, chave, operacao, complemento)
    VALUES ('vardo_mat.prc_integra_protheus_erro', p_chave, p_operacao, p_complemento);
    RAISE EXCEPTION 'Protheus: falha ao integrar o documento % (operação %).', p_chave, p_operacao;
END $$;

CREATE FUNCTION vardo_mat.prc_integra_protheus_erro(p_chave varchar, p_operacao varchar) RETURNS void
    LANGUAGE sql AS $$ SELECT vardo_mat.prc_integra_protheus_erro(p_chave, p_operacao, NULL::varchar) $$;
