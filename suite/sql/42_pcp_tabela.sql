-- Technical sheets, inputs, closing, copying and the other routines of the
-- production planning packages.

-- Technical sheets ---------------------------------------------------------

-- The materials of a technical sheet per unit of its product, components
-- expanded (at most 10 levels, so a sheet that contains itself ends).
CREATE FUNCTION pkg_ficha_tecnica.explodir(p_id_ficha_tecnica bigint)
    RETURNS TABLE (codigo_material bigint, especie varchar, quantidade numeric,
                   codigo_unidade_medida varchar, requisicao smallint, permite_alteracao smallint,
                   descartar smallint, insumo_rastreado smallint, id_processo bigint)
    LANGUAGE sql STABLE AS $$
    WITH RECURSIVE fx (id_ficha_tecnica, multiplicador, nivel) AS (
        SELECT p_id_ficha_tecnica, 1::numeric, 1
        UNION ALL
        SELECT fi.id_ficha_tecnica_componente,
               fx.multiplicador * coalesce(fi.quantidade, 0) / coalesce(nullif(ft.fator, 0), 1),
               fx.nivel + 1
          FROM fx
          JOIN vardo_pcp.ficha_tecnica ft ON ft.id_ficha_tecnica = fx.id_ficha_tecnica
          JOIN vardo_pcp.ficha_tecnica_item fi ON fi.id_ficha_tecnica = fx.id_ficha_tecnica
         WHERE fi.especie = 'C' AND fi.id_ficha_tecnica_componente IS NOT NULL AND fx.nivel < 10
    )
    SELECT fi.codigo_material,
           fi.especie,
           sum(fx.multiplicador * coalesce(fi.quantidade, 0) / coalesce(nullif(ft.fator, 0), 1)),
           max(coalesce(fi.codigo_unidade_medida, m.codigo_unidade_medida)),
           max(coalesce(fi.requisicao, 1))::smallint,
           min(coalesce(fi.permite_alteracao, 1))::smallint,
           max(coalesce(fi.descartar, 0))::smallint,
           max(coalesce(fi.insumo_rastreado, 0))::smallint,
           min(fi.id_processo)
      FROM fx
      JOIN vardo_pcp.ficha_tecnica ft ON ft.id_ficha_tecnica = fx.id_ficha_tecnica
      JOIN vardo_pcp.ficha_tecnica_item fi ON fi.id_ficha_tecnica = fx.id_ficha_tecnica
      LEFT JOIN vardo_mat.material m ON m.codigo_material = fi.codigo_material
     WHERE fi.especie IN ('M', 'E', 'I') AND fi.codigo_material IS NOT NULL
     GROUP BY fi.codigo_material, fi.especie
$$;

-- Technical sheet of an item: the one of its sales order item (the
-- programming's order first), else the product's own.
CREATE FUNCTION pkg_ficha_tecnica.ficha_item(p_id_item_tabela_pcp bigint) RETURNS bigint
    LANGUAGE sql STABLE AS $$
    SELECT coalesce(
             (SELECT ovi.id_ficha_tecnica
                FROM vardo_ven.ordem_venda_item ovi
               WHERE ovi.id_ordem_venda = coalesce(nullif(t.id_ordem_venda, 0), i.id_ordem_venda)
                 AND ovi.sequencial_produto = i.sequencial_produto
                 AND ovi.id_ficha_tecnica IS NOT NULL
               ORDER BY ovi.id_ordem_venda_item LIMIT 1),
             p.id_ficha_tecnica)
      FROM vardo_pcp.item_tabela_pcp i
      JOIN vardo_pcp.tabela_pcp t ON t.id_tabela_pcp = i.id_tabela_pcp
      LEFT JOIN vardo_ven.produto p ON p.sequencial_produto = i.sequencial_produto
     WHERE i.id_item_tabela_pcp = p_id_item_tabela_pcp
$$;

-- Quantity produced for an item in its unit (boxes counted for 'U', weight
-- summed for 'P'), from the production entries, plus what was typed for
-- hand-moved products; optionally only entries produced up to a day and
-- after another.
CREATE FUNCTION pkg_tabela_pcp.quantidade_produzida_item(p_id_item_tabela_pcp bigint,
        p_ate timestamp DEFAULT NULL, p_apos timestamp DEFAULT NULL) RETURNS numeric
    LANGUAGE sql STABLE AS $$
    SELECT coalesce((SELECT CASE WHEN i.tipo_unidade_medida = 'U' THEN count(*) ELSE coalesce(sum(le.peso), 0) END
                       FROM vardo_pcp.lote_entrada le
                      WHERE le.id_item_tabela_pcp = i.id_item_tabela_pcp
                        AND coalesce(le.producao, 1) = 1 AND coalesce(le.cancelado, 0) = 0
                        AND (p_ate IS NULL OR le.data_producao::date <= p_ate::date)
                        AND (p_apos IS NULL OR le.data_producao::date > p_apos::date)), 0)
         + CASE WHEN p.movimentacao_producao = 'M' AND p_ate IS NULL AND p_apos IS NULL
                THEN coalesce(i.quantidade_produzida, 0) ELSE 0 END
      FROM vardo_pcp.item_tabela_pcp i
      LEFT JOIN vardo_ven.produto p ON p.sequencial_produto = i.sequencial_produto
     WHERE i.id_item_tabela_pcp = p_id_item_tabela_pcp
$$;

-- Accounting account of an input's consumption: the material's account, else
-- the first account linked to the cost object in the company.
CREATE FUNCTION pkg_tabela_pcp.conta_contabil_insumo(p_codigo_material numeric, p_codigo_objeto_custo numeric,
        p_codigo_empresa numeric) RETURNS numeric
    LANGUAGE sql STABLE AS $$
    SELECT coalesce(
             (SELECT m.codigo_conta_contabil FROM vardo_mat.material m
               WHERE m.codigo_material = p_codigo_material::bigint),
             (SELECT min(c.codigo_conta_contabil) FROM vardo_fis.conta_contabil_objeto_custo c
               WHERE c.codigo_objeto_custo = p_codigo_objeto_custo::bigint
                 AND (c.codigo_empresa IS NULL OR c.codigo_empresa = p_codigo_empresa::bigint)))::numeric
$$;

-- Rebuilds the sheet-made input rows (ORIGEM 'A') of a programming, or of one
-- of its partial closings, from the technical sheets of its items. Planned
-- consumption follows the quantity to produce, theoretical consumption the
-- quantity produced; on a closing (p_encerrando = 1) the real consumption is
-- set to the theoretical one. Rows edited by the planner keep their
-- warehouse, cost object, discard and requisition flags; hand-made rows are
-- never touched.
CREATE FUNCTION pkg_tabela_pcp.calcula_insumos(p_id_tabela_pcp bigint, p_encerrando integer,
        p_id_encerramento bigint) RETURNS void
    LANGUAGE plpgsql AS $$
DECLARE
    v_t     record;
    v_l     record;
    v_enc   record;
    v_ate   timestamp;
    v_apos  timestamp;
    r       record;
    v_id    bigint;
    v_conta numeric;
    v_mantidos bigint[] := '{}';
BEGIN
    SELECT * INTO v_t FROM vardo_pcp.tabela_pcp WHERE id_tabela_pcp = p_id_tabela_pcp;
    IF NOT FOUND THEN
        RAISE EXCEPTION 'Ordem de Produção % não encontrada.', p_id_tabela_pcp;
    END IF;
    IF v_t.operacao = 'C' THEN
        RETURN;   -- reclassifications consume no inputs
    END IF;
    SELECT * INTO v_l FROM vardo_pcp.linha_producao WHERE id_linha_producao = v_t.id_linha_producao;

    IF p_id_encerramento IS NOT NULL THEN
        SELECT * INTO v_enc FROM vardo_pcp.tabela_pcp_encerramento
         WHERE id_tabela_pcp_encerramento = p_id_encerramento AND id_tabela_pcp = p_id_tabela_pcp;
        IF NOT FOUND THEN
            RAISE EXCEPTION 'O encerramento % não pertence à Ordem de Produção %.', p_id_encerramento, p_id_tabela_pcp;
        END IF;
        v_ate := v_enc.data_encerramento;
        SELECT max(e.data_encerramento) INTO v_apos
          FROM vardo_pcp.tabela_pcp_encerramento e
         WHERE e.id_tabela_pcp = p_id_tabela_pcp AND e.id_tabela_pcp_encerramento < p_id_encerramento;
    END IF;

    FOR r IN
        SELECT i.sequencial_produto, e.codigo_material, e.especie, max(e.codigo_unidade_medida) codigo_unidade_medida,
               round(sum(CASE WHEN coalesce(i.quantidade_produzir, 0) >= 999999999 THEN 0
                              ELSE coalesce(i.quantidade_produzir, 0) END * e.quantidade), 5) consumo_previsto,
               round(sum(pkg_tabela_pcp.quantidade_produzida_item(i.id_item_tabela_pcp, v_ate, v_apos) * e.quantidade), 5) consumo_teorico,
               max(e.requisicao) requisicao, min(e.permite_alteracao) permite_alteracao, max(e.descartar) descartar,
               max(e.insumo_rastreado) insumo_rastreado
          FROM vardo_pcp.item_tabela_pcp i
          CROSS JOIN LATERAL pkg_ficha_tecnica.explodir(pkg_ficha_tecnica.ficha_item(i.id_item_tabela_pcp)) e
         WHERE i.id_tabela_pcp = p_id_tabela_pcp
           AND e.especie IN ('E', 'I')
         GROUP BY i.sequencial_produto, e.codigo_material, e.especie
    LOOP
        v_id := NULL;
        UPDATE vardo_pcp.item_tabela_pcp_insumo x
           SET consumo_previsto = r.consumo_previsto,
               consumo_teorico  = r.consumo_teorico,
               consumo_real     = CASE WHEN p_encerrando = 1 THEN r.consumo_teorico ELSE x.consumo_real END
         WHERE x.id_tabela_pcp = p_id_tabela_pcp
           AND x.origem IS DISTINCT FROM 'M'
           AND x.id_tabela_pcp_encerramento IS NOT DISTINCT FROM p_id_encerramento
           AND x.sequencial_produto IS NOT DISTINCT FROM r.sequencial_produto
           AND x.codigo_material = r.codigo_material AND x.especie = r.especie
        RETURNING x.id_item_tabela_pcp_insumo INTO v_id;
        IF v_id IS NULL THEN
            v_conta := coalesce(v_l.codigo_conta_contabil_consumo,
                                pkg_tabela_pcp.conta_contabil_insumo(r.codigo_material, v_l.codigo_objeto_custo,
                                                                     v_l.codigo_empresa));
            v_id := nextval('vardo_pcp.sq_item_tabela_pcp_insumo');
            INSERT INTO vardo_pcp.item_tabela_pcp_insumo
                   (id_item_tabela_pcp_insumo, id_tabela_pcp, sequencial_produto, codigo_material,
                    codigo_unidade_medida, especie, consumo_previsto, consumo_teorico, consumo_real,
                    codigo_almoxarifado, codigo_conta_contabil, codigo_objeto_custo, descartar,
                    insumo_rastreado, requisicao, permite_alteracao, origem, id_tabela_pcp_encerramento)
            VALUES (v_id, p_id_tabela_pcp, r.sequencial_produto, r.codigo_material, r.codigo_unidade_medida,
                    r.especie, r.consumo_previsto, r.consumo_teorico,
                    CASE WHEN p_encerrando = 1 THEN r.consumo_teorico ELSE 0 END,
                    v_l.codigo_almoxarifado_insumo, v_conta, v_l.codigo_objeto_custo, r.descartar,
                    r.insumo_rastreado, r.requisicao, r.permite_alteracao, 'A', p_id_encerramento);
        END IF;
        v_mantidos := v_mantidos || v_id;
    END LOOP;

    -- rows no sheet asks for any more
    DELETE FROM vardo_pcp.item_tabela_pcp_insumo x
     WHERE x.id_tabela_pcp = p_id_tabela_pcp
       AND x.origem IS DISTINCT FROM 'M'
       AND x.id_tabela_pcp_encerramento IS NOT DISTINCT FROM p_id_encerramento
       AND NOT (x.id_item_tabela_pcp_insumo = ANY (v_mantidos));
END $$;

CREATE FUNCTION pkg_tabela_pcp.calc_ficha_tecnica_consumido(p_id_tabela_pcp numeric, p_encerrando numeric)
    RETURNS void
    LANGUAGE sql AS $$
    SELECT pkg_tabela_pcp.calcula_insumos(p_id_tabela_pcp::bigint, coalesce(p_encerrando, 0)::integer, NULL)
$$;

CREATE FUNCTION pkg_tabela_pcp.calc_ficha_tecnica_consumido(p_id_tabela_pcp numeric) RETURNS void
    LANGUAGE sql AS $$ SELECT pkg_tabela_pcp.calcula_insumos(p_id_tabela_pcp::bigint, 0, NULL) $$;

CREATE FUNCTION pkg_tabela_pcp.calc_ficha_tecnica_consum_parc(p_id_tabela_pcp numeric, p_encerrando numeric,
        p_id_encerramento numeric) RETURNS void
    LANGUAGE sql AS $$
    SELECT pkg_tabela_pcp.calcula_insumos(p_id_tabela_pcp::bigint, coalesce(p_encerrando, 0)::integer,
                                          nullif(p_id_encerramento, 0)::bigint)
$$;

-- Replaces the raw material rows of a programming by those its items'
-- technical sheets ask for. Rows already weighed, linked to slaughter lots or
-- terminals, and leftover rows stay.
CREATE FUNCTION pkg_tabela_pcp.calc_ficha_tecnica_mat_prima(p_id_tabela_pcp numeric) RETURNS void
    LANGUAGE plpgsql AS $$
DECLARE
    v_id bigint := p_id_tabela_pcp::bigint;
    v_t  record;
BEGIN
    SELECT * INTO v_t FROM vardo_pcp.tabela_pcp WHERE id_tabela_pcp = v_id;
    IF NOT FOUND THEN
        RAISE EXCEPTION 'Ordem de Produção % não encontrada.', v_id;
    END IF;

    DELETE FROM vardo_pcp.ordem_producao o
     WHERE o.id_tabela_pcp = v_id
       AND coalesce(o.sobra, 0) = 0
       AND NOT EXISTS (SELECT 1 FROM vardo_pec.pesagem_desossa pd WHERE pd.id_ordem_producao = o.id_ordem_producao)
       AND NOT EXISTS (SELECT 1 FROM vardo_pcp.ordem_producao_lote l WHERE l.id_ordem_producao = o.id_ordem_producao)
       AND NOT EXISTS (SELECT 1 FROM vardo_pcp.ordem_producao_terminal x WHERE x.id_ordem_producao = o.id_ordem_producao);

    INSERT INTO vardo_pcp.ordem_producao
           (id_ordem_producao, id_tabela_pcp, codigo_empresa, data, situacao, usuario, sequencial_produto,
            codigo_unidade_medida, quantidade, id_parametro_lote, id_processo, sobra,
            ignora_pesagem_conferencia, ignora_leitura_etiqueta, turno1, turno2, turno3, turno4)
    SELECT nextval('vardo_pcp.sq_ordem_producao'), v_id, v_t.codigo_empresa, v_t.data_programacao, 'P',
           vardo.usuario(), x.sequencial_produto, x.codigo_unidade_medida, x.quantidade, x.id_parametro_lote,
           x.id_processo, 0, 0, 0, coalesce(v_t.turno1, 0), coalesce(v_t.turno2, 0), coalesce(v_t.turno3, 0),
           coalesce(v_t.turno4, 0)
      FROM (SELECT mp.sequencial_produto,
                   max(mp.codigo_unidade_medida) codigo_unidade_medida,
                   round(sum(CASE WHEN coalesce(i.quantidade_produzir, 0) >= 999999999
                                  THEN coalesce(v_t.quantidade, 0) * coalesce(f.peso_medio, 0)
                                  ELSE coalesce(i.quantidade_produzir, 0) END * e.quantidade), 3) quantidade,
                   min(i.id_parametro_lote) id_parametro_lote,
                   min(i.id_processo) id_processo
              FROM vardo_pcp.item_tabela_pcp i
              LEFT JOIN vardo_pcp.familia f ON f.id_familia = v_t.id_familia
              CROSS JOIN LATERAL pkg_ficha_tecnica.explodir(pkg_ficha_tecnica.ficha_item(i.id_item_tabela_pcp)) e
              JOIN LATERAL (SELECT p.sequencial_produto, p.codigo_unidade_medida
                              FROM vardo_ven.produto p
                             WHERE p.codigo_material = e.codigo_material
                             ORDER BY p.sequencial_produto LIMIT 1) mp ON true
             WHERE i.id_tabela_pcp = v_id AND e.especie = 'M'
             GROUP BY mp.sequencial_produto) x
     WHERE NOT EXISTS (SELECT 1 FROM vardo_pcp.ordem_producao o
                        WHERE o.id_tabela_pcp = v_id AND coalesce(o.sobra, 0) = 0
                          AND o.sequencial_produto = x.sequencial_produto);
END $$;

-- Cost day check: raises when the costing of the day is already closed.
CREATE FUNCTION pkg_tabela_pcp.verifica_custo_fechado(p_codigo_empresa bigint, p_data timestamp, p_reabrindo boolean)
    RETURNS void
    LANGUAGE plpgsql AS $$
BEGIN
    IF p_data IS NULL THEN
        RETURN;
    END IF;
    IF EXISTS (SELECT 1 FROM vardo_cst.industrial i
                WHERE i.id_unidade = p_codigo_empresa AND i.data::date = p_data::date
                  AND i.data_fechamento IS NOT NULL AND i.usuario_fechamento IS NOT NULL
               UNION ALL
               SELECT 1 FROM vardo_cst.abate a
                WHERE a.id_unidade = p_codigo_empresa AND a.data::date = p_data::date
                  AND a.data_fechamento IS NOT NULL AND a.usuario_fechamento IS NOT NULL) THEN
        RAISE EXCEPTION 'A Ordem de Produção não pode ser % pois o custo do dia % foi fechado. Entre em contato com a área de custos!',
              CASE WHEN p_reabrindo THEN 'reaberta' ELSE 'finalizada' END, to_char(p_data, 'DD/MM/YYYY');
    END IF;
END $$;

-- Cost day of a programming: its programming date when the costing works by
-- programming date ('P'), else the given closing date.
CREATE FUNCTION pkg_tabela_pcp.dia_custo(p_codigo_empresa bigint, p_data_programacao timestamp,
        p_data_encerramento timestamp) RETURNS timestamp
    LANGUAGE sql STABLE AS $$
    SELECT CASE WHEN (SELECT b.criterio_data_op FROM vardo_cst.base_custo b
                       WHERE (b.id_unidade = p_codigo_empresa OR b.id_unidade_abate = p_codigo_empresa)
                         AND localtimestamp(0)::date BETWEEN b.data_inicial::date
                                                         AND coalesce(b.data_final, localtimestamp(0))::date
                       ORDER BY b.id_base_custo LIMIT 1) = 'P'
                THEN p_data_programacao ELSE p_data_encerramento END::date::timestamp
$$;

-- Closes (settles) a programming, or its partial closing when one is given.
-- The inputs consumed beyond the stock are left in
-- VARDO_PCP.TEMP_ITEM_CONSUMO_SEM_ESTOQUE for the session.
CREATE FUNCTION pkg_tabela_pcp.fechar_ordem_producao(p_id_tabela_pcp numeric, p_id_tabela_pcp_encerramento numeric)
    RETURNS void
    LANGUAGE plpgsql AS $$
DECLARE
    v_id    bigint := p_id_tabela_pcp::bigint;
    v_enc   bigint := nullif(coalesce(p_id_tabela_pcp_encerramento, 0), 0)::bigint;
    v_t     record;
    v_e     record;
    v_agora timestamp(0) := localtimestamp(0);
BEGIN
    SELECT * INTO v_t FROM vardo_pcp.tabela_pcp WHERE id_tabela_pcp = v_id FOR UPDATE;
    IF NOT FOUND THEN
        RAISE EXCEPTION 'Ordem de Produção % não encontrada.', v_id;
    END IF;
    IF v_t.data_fechamento IS NOT NULL AND coalesce(v_t.usuario_fechamento, '') <> '' THEN
        RAISE EXCEPTION 'Operação não permitida! A Ordem de Produção >> % << ja está fechada. Por favor, verifique!', v_id;
    END IF;

    IF v_enc IS NULL THEN
        IF v_t.data_encerramento IS NULL OR v_t.situacao IS DISTINCT FROM 'C' THEN
            RAISE EXCEPTION 'É Necessário Encerrar a Ordem de Produção! (O.P. %)', v_id;
        END IF;
        PERFORM pkg_tabela_pcp.verifica_custo_fechado(v_t.codigo_empresa,
                pkg_tabela_pcp.dia_custo(v_t.codigo_empresa, v_t.data_programacao, v_t.data_encerramento), false);
        UPDATE vardo_pcp.tabela_pcp
           SET data_fechamento = v_agora, usuario_fechamento = vardo.usuario()
         WHERE id_tabela_pcp = v_id;
    ELSE
        SELECT * INTO v_e FROM vardo_pcp.tabela_pcp_encerramento
         WHERE id_tabela_pcp_encerramento = v_enc AND id_tabela_pcp = v_id FOR UPDATE;
        IF NOT FOUND THEN
            RAISE EXCEPTION 'O encerramento % não pertence à Ordem de Produção %.', v_enc, v_id;
        END IF;
        IF v_e.data_fechamento IS NOT NULL THEN
            RAISE EXCEPTION 'Operação não permitida! O encerramento de % da Ordem de Produção >> % << já está fechado.',
                  to_char(v_e.data_encerramento, 'DD/MM/YYYY'), v_id;
        END IF;
        PERFORM pkg_tabela_pcp.verifica_custo_fechado(v_t.codigo_empresa,
                pkg_tabela_pcp.dia_custo(v_t.codigo_empresa, v_t.data_programacao, v_e.data_encerramento), false);
        UPDATE vardo_pcp.tabela_pcp_encerramento
           SET data_fechamento = v_agora, usuario_fechamento = vardo.usuario()
         WHERE id_tabela_pcp_encerramento = v_enc;
        IF v_e.tipo_encerramento = 'F' THEN
            UPDATE vardo_pcp.tabela_pcp
               SET data_fechamento = v_agora, usuario_fechamento = vardo.usuario()
             WHERE id_tabela_pcp = v_id;
        END IF;
    END IF;

    -- inputs consumed beyond the stock (only with on-line stock)
    DELETE FROM vardo_pcp.temp_item_consumo_sem_estoque;
    IF coalesce((SELECT c.estoque_on_line FROM vardo.config_vardo c LIMIT 1), 0) = 1 THEN
        INSERT INTO vardo_pcp.temp_item_consumo_sem_estoque
               (id_tabela_pcp, codigo_material, descricao, codigo_almoxarifado, codigo_unidade_medida, qtde, qtde_estoque)
        SELECT v_id, x.codigo_material, m.nome, x.codigo_almoxarifado, coalesce(x.codigo_unidade_medida, m.codigo_unidade_medida),
               x.qtde, coalesce(s.quantidade, 0)
          FROM (SELECT ii.codigo_material, ii.codigo_almoxarifado, max(ii.codigo_unidade_medida) codigo_unidade_medida,
                       sum(ii.consumo_real) qtde
                  FROM vardo_pcp.item_tabela_pcp_insumo ii
                 WHERE ii.id_tabela_pcp = v_id
                   AND coalesce(ii.requisicao, 0) = 1 AND coalesce(ii.descartar, 0) = 0
                   AND (v_enc IS NULL OR ii.id_tabela_pcp_encerramento = v_enc)
                 GROUP BY ii.codigo_material, ii.codigo_almoxarifado) x
          JOIN vardo_mat.material m ON m.codigo_material = x.codigo_material
          LEFT JOIN vardo_mat.saldo_estoque s
                 ON s.codigo_empresa = v_t.codigo_empresa AND s.codigo_almoxarifado = x.codigo_almoxarifado
                AND s.codigo_material = x.codigo_material
         WHERE x.qtde > 0 AND x.qtde > coalesce(s.quantidade, 0);
    END IF;
END $$;

-- Reopens a closed programming, or its partial closing when one is given.
CREATE FUNCTION pkg_tabela_pcp.reabrir_ordem_producao(p_id_tabela_pcp numeric, p_id_tabela_pcp_encerramento numeric)
    RETURNS void
    LANGUAGE plpgsql AS $$
DECLARE
    v_id  bigint := p_id_tabela_pcp::bigint;
    v_enc bigint := nullif(coalesce(p_id_tabela_pcp_encerramento, 0), 0)::bigint;
    v_t   record;
    v_e   record;
BEGIN
    SELECT * INTO v_t FROM vardo_pcp.tabela_pcp WHERE id_tabela_pcp = v_id FOR UPDATE;
    IF NOT FOUND THEN
        RAISE EXCEPTION 'Ordem de Produção % não encontrada.', v_id;
    END IF;

    IF v_enc IS NULL THEN
        IF v_t.data_fechamento IS NULL THEN
            RAISE EXCEPTION 'Operação não permitida! A Ordem de Produção >> % << não está fechada.', v_id;
        END IF;
        PERFORM pkg_tabela_pcp.verifica_custo_fechado(v_t.codigo_empresa,
                pkg_tabela_pcp.dia_custo(v_t.codigo_empresa, v_t.data_programacao, v_t.data_encerramento), true);
        UPDATE vardo_pcp.tabela_pcp SET data_fechamento = NULL, usuario_fechamento = NULL WHERE id_tabela_pcp = v_id;
    ELSE
        SELECT * INTO v_e FROM vardo_pcp.tabela_pcp_encerramento
         WHERE id_tabela_pcp_encerramento = v_enc AND id_tabela_pcp = v_id FOR UPDATE;
        IF NOT FOUND THEN
            RAISE EXCEPTION 'O encerramento % não pertence à Ordem de Produção %.', v_enc, v_id;
        END IF;
        IF v_e.data_fechamento IS NULL THEN
            RAISE EXCEPTION 'Operação não permitida! O encerramento de % da Ordem de Produção >> % << não está fechado.',
                  to_char(v_e.data_encerramento, 'DD/MM/YYYY'), v_id;
        END IF;
        IF EXISTS (SELECT 1 FROM vardo_pcp.tabela_pcp_encerramento e
                    WHERE e.id_tabela_pcp = v_id AND e.id_tabela_pcp_encerramento > v_enc) THEN
            RAISE EXCEPTION 'Operação não permitida! Existe encerramento posterior na Ordem de Produção >> % <<.', v_id;
        END IF;
        PERFORM pkg_tabela_pcp.verifica_custo_fechado(v_t.codigo_empresa,
                pkg_tabela_pcp.dia_custo(v_t.codigo_empresa, v_t.data_programacao, v_e.data_encerramento), true);
        UPDATE vardo_pcp.tabela_pcp_encerramento SET data_fechamento = NULL, usuario_fechamento = NULL
         WHERE id_tabela_pcp_encerramento = v_enc;
        IF v_e.tipo_encerramento = 'F' THEN
            UPDATE vardo_pcp.tabela_pcp SET data_fechamento = NULL, usuario_fechamento = NULL WHERE id_tabela_pcp = v_id;
        END IF;
    END IF;
END $$;

-- Other programmings of the line whose output is still active and that are
-- not ended: "12, 15", or NULL when there is none.
CREATE FUNCTION pkg_tabela_pcp.op_abertas(p_id_tabela_pcp numeric, p_id_linha_producao numeric) RETURNS varchar
    LANGUAGE sql STABLE AS $$
    SELECT string_agg(t.id_tabela_pcp::text, ', ' ORDER BY t.id_tabela_pcp)::varchar
      FROM vardo_pcp.tabela_pcp t
     WHERE t.id_linha_producao = p_id_linha_producao::bigint
       AND t.id_tabela_pcp <> p_id_tabela_pcp::bigint
       AND coalesce(t.ativa_saida, 0) = 1
       AND t.data_encerramento IS NULL
       AND t.situacao NOT IN ('C', 'X')
$$;

-- Next production priority of a product inside a programming.
CREATE FUNCTION pkg_tabela_pcp.proxima_prioridade(p_id_tabela_pcp bigint, p_sequencial_produto bigint) RETURNS numeric
    LANGUAGE sql STABLE AS $$
    SELECT coalesce(max(i.prioridade_producao), 0) + 1
      FROM vardo_pcp.item_tabela_pcp i
     WHERE i.id_tabela_pcp = p_id_tabela_pcp AND i.sequencial_produto = p_sequencial_produto
$$;

-- Creates the item of a programming that produces one customer order item
-- (made-to-order production), for the quantity not yet programmed.
CREATE FUNCTION pkg_tabela_pcp.gera_item_encomenda(p_id_tabela_pcp_origem numeric, p_sequencial_item_pedido numeric)
    RETURNS void
    LANGUAGE plpgsql AS $$
DECLARE
    v_id   bigint := p_id_tabela_pcp_origem::bigint;
    v_t    record;
    v_ip   record;
    v_p    record;
    v_ult  record;
    v_par  record;
    v_prog numeric;
    v_qtde numeric;
    v_lote bigint;
BEGIN
    SELECT * INTO v_t FROM vardo_pcp.tabela_pcp WHERE id_tabela_pcp = v_id;
    IF NOT FOUND THEN
        RAISE EXCEPTION 'Ordem de Produção % não encontrada.', v_id;
    END IF;
    SELECT ip.*, pe.situacao situacao_pedido INTO v_ip
      FROM vardo_ven.item_pedido ip JOIN vardo_ven.pedido pe ON pe.sequencial_pedido = ip.sequencial_pedido
     WHERE ip.sequencial_item_pedido = p_sequencial_item_pedido::bigint;
    IF NOT FOUND THEN
        RAISE EXCEPTION 'Item de pedido % não encontrado.', p_sequencial_item_pedido;
    END IF;
    SELECT * INTO v_p FROM vardo_ven.produto WHERE sequencial_produto = v_ip.sequencial_produto;

    SELECT coalesce(sum(coalesce(i.quantidade_produzir, 0)), 0) INTO v_prog
      FROM vardo_pcp.item_tabela_pcp i
     WHERE i.sequencial_pedido = v_ip.sequencial_pedido AND i.sequencial_produto = v_ip.sequencial_produto;
    v_qtde := coalesce(v_ip.quantidade, 0) - v_prog;
    IF v_qtde <= 0 THEN
        RAISE EXCEPTION 'O item % do pedido % já está totalmente programado.', v_ip.sequencial_item_pedido, v_ip.sequencial_pedido;
    END IF;

    SELECT * INTO v_ult FROM vardo_pcp.item_tabela_pcp WHERE id_tabela_pcp = v_id ORDER BY id_item_tabela_pcp DESC LIMIT 1;
    SELECT * INTO v_par FROM vardo_pcp.parametros WHERE codigo_empresa = v_t.codigo_empresa;
    v_lote := v_ult.id_parametro_lote;
    IF v_lote IS NULL THEN
        SELECT pl.id_parametro_lote INTO v_lote FROM vardo_pcp.parametro_lote pl
         WHERE pl.codigo_empresa = v_t.codigo_empresa AND pl.operacao = 'PR' AND coalesce(pl.sobra_producao, 0) = 0
         ORDER BY (pl.numero_lote = v_par.lote_producao) DESC NULLS LAST, pl.numero_lote LIMIT 1;
    END IF;

    INSERT INTO vardo_pcp.item_tabela_pcp
           (id_item_tabela_pcp, id_tabela_pcp, codigo_empresa, sequencial_produto, id_parametro_lote, id_processo,
            situacao, prioridade_producao, tipo_unidade_medida, quantidade_produzir, sequencial_pedido,
            limite_minimo_peso, limite_maximo_peso, percentual_variacao_embalagem, qtd_minima_pecas, qtd_maxima_pecas,
            fator_rastreabilidade_desossa, dias_validade, formato_data_etiqueta, registro_rotulo, id_idioma,
            id_layout_exp, id_layout_exp_secundario, id_layout_etq_interna, id_layout_etq_interna_sec,
            id_layout_etiqueta_pallet, enderecar_automaticamente, id_endereco_almoxarifado,
            imprime_validade, imprime_data_producao, imprime_rastreabilidade, turno1, turno2, turno3, turno4,
            data_producao, sif)
    VALUES (nextval('vardo_pcp.sq_item_tabela_pcp'), v_id, v_t.codigo_empresa, v_ip.sequencial_produto, v_lote,
            v_ult.id_processo, 'A', pkg_tabela_pcp.proxima_prioridade(v_id, v_ip.sequencial_produto),
            coalesce(v_ip.tipo_unidade_medida, 'P'), v_qtde, v_ip.sequencial_pedido,
            coalesce(v_p.limite_peso_minimo, coalesce(v_p.peso_bruto, 0) * (1 - coalesce(v_par.percentual_variacao_peso, 0) / 100)),
            coalesce(v_p.limite_peso_maximo, coalesce(v_p.peso_bruto, 0) * (1 + coalesce(v_par.percentual_variacao_peso, 0) / 100)),
            coalesce(v_par.percentual_variacao_peso, 0), 1, 1,
            v_p.fator_rastreabilidade_desossa, v_p.dias_validade, coalesce(v_p.formato_padrao_data, 'DD/MM/YYYY'),
            coalesce((SELECT r.registro_rotulo FROM vardo_ven.produto_registro_rotulo r
                       WHERE r.sequencial_produto = v_p.sequencial_produto AND r.codigo_empresa = v_t.codigo_empresa
                       LIMIT 1), v_p.registro_rotulo),
            v_p.id_idioma_etiqueta,
            coalesce(v_p.id_layout_test_padrao, (SELECT m.id_layout_exp FROM vardo_mat.material m
                                                  WHERE m.codigo_material = v_p.codigo_material)),
            v_p.id_layout_test_secundario, v_p.id_layout_etq_interna, v_p.id_layout_etq_interna_sec,
            v_p.id_layout_etq_pallet, coalesce(v_p.enderecar_automaticamente, 0), v_p.id_endereco_almoxarifado,
            1, 1, 1, coalesce(v_t.turno1, 0), coalesce(v_t.turno2, 0), coalesce(v_t.turno3, 0), coalesce(v_t.turno4, 0),
            CASE WHEN (SELECT l.data_producao_igual_program FROM vardo_pcp.linha_producao l
                        WHERE l.id_linha_producao = v_t.id_linha_producao) = 1 THEN v_t.data_programacao END,
            (SELECT e.sif FROM vardo_fis.empresa e WHERE e.codigo_empresa = v_t.codigo_empresa));
END $$;

CREATE FUNCTION pkg_tabela_pcp.gera_item_encomenda(p_id_tabela_pcp_origem numeric, p_sequencial_item_pedido text)
    RETURNS void
    LANGUAGE sql AS $$
    SELECT pkg_tabela_pcp.gera_item_encomenda(p_id_tabela_pcp_origem, btrim(p_sequencial_item_pedido)::numeric)
$$;

-- Copies programmings (one, or those under key 11 of the session's IN-clause
-- rows when p_id_ordem_producao is 0) p_quantidade times, to a line and new
-- dates. Products that occur more than once among the sources, and for
-- production programmings ('P') products outside the yield family, are not
-- copied. The copies start active, unreleased and without shop-floor data.
CREATE FUNCTION pkg_tabela_pcp.copiar_ordem_producao(p_id_ordem_producao numeric, p_data_producao timestamp,
        p_data_abate timestamp, p_data_programacao timestamp, p_id_linha_producao numeric, p_data_etiqueta timestamp,
        p_copiar_materia_prima numeric, p_quantidade numeric) RETURNS void
    LANGUAGE plpgsql AS $$
DECLARE
    v_fontes     bigint[];
    v_linha      record;
    v_fonte      bigint;
    v_t          record;
    v_novo       bigint;
    v_copia      integer;
    v_rend       smallint := coalesce((SELECT c.utiliza_rendimento FROM vardo.config_vardo c LIMIT 1), 0);
    v_codfam     bigint;
    r            record;
    ri           vardo_pcp.item_tabela_pcp%ROWTYPE;
    v_novo_op    bigint;
BEGIN
    IF coalesce(p_id_ordem_producao, 0) <> 0 THEN
        v_fontes := ARRAY[p_id_ordem_producao::bigint];
    ELSE
        SELECT array_agg(DISTINCT c.numero::bigint ORDER BY c.numero::bigint) INTO v_fontes
          FROM vardo.clausula_in c WHERE c.chave = 11 AND c.numero IS NOT NULL;
    END IF;
    IF v_fontes IS NULL OR cardinality(v_fontes) = 0 THEN
        RAISE EXCEPTION 'Não foi selecionada nenhuma Ordem de Produção para ser copiada!';
    END IF;
    SELECT * INTO v_linha FROM vardo_pcp.linha_producao WHERE id_linha_producao = p_id_linha_producao::bigint;
    IF NOT FOUND OR coalesce(v_linha.ativa, 0) <> 1 THEN
        RAISE EXCEPTION 'Linha de Produção % não existe ou está desativada.', p_id_linha_producao;
    END IF;

    FOREACH v_fonte IN ARRAY v_fontes LOOP
        SELECT * INTO v_t FROM vardo_pcp.tabela_pcp WHERE id_tabela_pcp = v_fonte;
        IF NOT FOUND THEN
            RAISE EXCEPTION 'Ordem produção inválida ! (%)', v_fonte;
        END IF;
        SELECT f.codigo_familia INTO v_codfam FROM vardo_pcp.familia f WHERE f.id_familia = v_t.id_familia;

        FOR v_copia IN 1 .. greatest(coalesce(p_quantidade, 1), 1)::integer LOOP
            v_novo := nextval('vardo_pcp.sq_tabela_pcp');
            INSERT INTO vardo_pcp.tabela_pcp
                   (id_tabela_pcp, codigo_empresa, id_linha_producao, data_programacao, data_abertura, descricao,
                    prioridade, id_familia, quantidade, situacao, origem, operacao, justificativa_reprocesso,
                    finaliza_ordem_automatico, lote_abate_etiqueta, turno1, turno2, turno3, turno4, ativa_entrada,
                    ativa_saida, liberado, id_entidade_terceira, id_recepcao_produto, producao_conjunta, id_ordem_venda)
            VALUES (v_novo, v_linha.codigo_empresa, v_linha.id_linha_producao, p_data_programacao::date,
                    localtimestamp(0), v_t.descricao,
                    (SELECT coalesce(max(x.prioridade), 0) + 1 FROM vardo_pcp.tabela_pcp x
                      WHERE x.id_linha_producao = v_linha.id_linha_producao),
                    v_t.id_familia, v_t.quantidade, 'A',
                    CASE WHEN v_linha.tipo_processo = 'D' THEN 'P' ELSE v_linha.tipo_processo END,
                    v_t.operacao, v_t.justificativa_reprocesso, v_t.finaliza_ordem_automatico,
                    v_t.lote_abate_etiqueta, v_t.turno1, v_t.turno2, v_t.turno3, v_t.turno4, 0, 0, 0,
                    v_t.id_entidade_terceira, v_t.id_recepcao_produto, v_t.producao_conjunta, v_t.id_ordem_venda);

            FOR ri IN
                SELECT i.*
                  FROM vardo_pcp.item_tabela_pcp i
                  LEFT JOIN vardo_ven.produto p ON p.sequencial_produto = i.sequencial_produto
                  LEFT JOIN vardo_mat.material m ON m.codigo_material = p.codigo_material
                  LEFT JOIN vardo_ven.linha li ON li.sequencial_linha = p.sequencial_linha
                  LEFT JOIN vardo_pcp.grupo g ON g.id_grupo = p.id_grupo
                  LEFT JOIN vardo_pcp.familia f ON f.id_familia = g.id_familia
                 WHERE i.id_tabela_pcp = v_fonte
                   AND (SELECT count(*) FROM vardo_pcp.item_tabela_pcp i2
                         WHERE i2.id_tabela_pcp = ANY (v_fontes) AND i2.sequencial_produto = i.sequencial_produto) = 1
                   AND (v_t.origem <> 'P'
                        OR (m.tipo_material = 'P' AND li.origem IN ('P', 'M', 'E', 'I', 'T')
                            AND (coalesce(v_t.id_ordem_venda, 0) = 0
                                 OR EXISTS (SELECT 1 FROM vardo_ven.ordem_venda_item ovi
                                             WHERE ovi.id_ordem_venda = v_t.id_ordem_venda
                                               AND ovi.sequencial_produto = i.sequencial_produto))
                            AND (v_rend <> 1
                                 OR (p.id_grupo IS NOT NULL AND f.id_familia IS NOT NULL
                                     AND (v_codfam IS NULL OR f.codigo_familia = v_codfam
                                          OR coalesce(p.pertence_varias_familias, 0) = 1)))))
                 ORDER BY i.id_item_tabela_pcp
            LOOP
                ri.id_tabela_pcp := v_novo;
                ri.codigo_empresa := v_linha.codigo_empresa;
                ri.id_item_tabela_pcp := nextval('vardo_pcp.sq_item_tabela_pcp');
                ri.situacao := 'A';
                ri.concluido_no_encerramento := NULL;
                ri.quantidade_produzida := NULL;
                ri.pecas_produzidas := NULL;
                ri.id_turno_producao := NULL;
                ri.data_producao := coalesce(p_data_producao, CASE WHEN v_linha.data_producao_igual_program = 1
                                                                  THEN p_data_programacao END);
                ri.data_etiqueta := p_data_etiqueta;
                ri.data_abate := p_data_abate;
                ri.rastreabilidade := CASE WHEN p_data_abate IS NOT NULL
                                          THEN pkg_parametros.formata_cod_rastreabilidade(ri.codigo_empresa, ri.sif, p_data_abate, NULL::varchar) END;
                ri.id_ordem_producao_processo := NULL;
                ri.inicio_producao := NULL;
                ri.id_item_tabela_pcp_mix := NULL;
                ri.data_criacao := localtimestamp(0);
                ri.usuario := vardo.usuario();
                IF ri.id_processo IS NOT NULL AND NOT EXISTS (
                       SELECT 1 FROM vardo_pcp.linha_producao_processo lp
                        WHERE lp.id_linha_producao = v_linha.id_linha_producao AND lp.id_processo = ri.id_processo) THEN
                    ri.id_processo := NULL;
                END IF;
                INSERT INTO vardo_pcp.item_tabela_pcp VALUES (ri.*);
            END LOOP;

            -- hand-made inputs of the copied products; sheet-made ones are recomputed
            INSERT INTO vardo_pcp.item_tabela_pcp_insumo
                   (id_item_tabela_pcp_insumo, id_tabela_pcp, sequencial_produto, codigo_material, codigo_unidade_medida,
                    especie, consumo_previsto, consumo_teorico, consumo_real, codigo_almoxarifado, codigo_conta_contabil,
                    codigo_objeto_custo, descartar, insumo_rastreado, requisicao, permite_alteracao, origem)
            SELECT nextval('vardo_pcp.sq_item_tabela_pcp_insumo'), v_novo, ii.sequencial_produto, ii.codigo_material,
                   ii.codigo_unidade_medida, ii.especie, ii.consumo_previsto, 0, 0, ii.codigo_almoxarifado,
                   ii.codigo_conta_contabil, ii.codigo_objeto_custo, ii.descartar, ii.insumo_rastreado, ii.requisicao,
                   ii.permite_alteracao, 'M'
              FROM vardo_pcp.item_tabela_pcp_insumo ii
             WHERE ii.id_tabela_pcp = v_fonte AND ii.origem = 'M' AND ii.id_tabela_pcp_encerramento IS NULL
               AND (ii.sequencial_produto IS NULL
                    OR EXISTS (SELECT 1 FROM vardo_pcp.item_tabela_pcp n
                                WHERE n.id_tabela_pcp = v_novo AND n.sequencial_produto = ii.sequencial_produto));

            IF coalesce(p_copiar_materia_prima, 0) = 1 THEN
                FOR r IN SELECT o.* FROM vardo_pcp.ordem_producao o WHERE o.id_tabela_pcp = v_fonte
                          ORDER BY o.id_ordem_producao LOOP
                    v_novo_op := nextval('vardo_pcp.sq_ordem_producao');
                    INSERT INTO vardo_pcp.ordem_producao
                           (id_ordem_producao, id_tabela_pcp, codigo_empresa, data, situacao, usuario, sequencial_produto,
                            codigo_unidade_medida, quantidade, id_parametro_lote, id_processo, id_procedencia, data_abate,
                            id_lote_abate, id_linha_producao_abate, id_ordem_compra_gado, id_recepcao_produto,
                            id_recepcao_item_rastreado, placa, numero_certificado, sif, observacao, sobra,
                            ignora_pesagem_conferencia, ignora_leitura_etiqueta, turno1, turno2, turno3, turno4)
                    VALUES (v_novo_op, v_novo, v_linha.codigo_empresa, p_data_programacao::date, 'P', vardo.usuario(),
                            r.sequencial_produto, r.codigo_unidade_medida, r.quantidade, r.id_parametro_lote,
                            CASE WHEN EXISTS (SELECT 1 FROM vardo_pcp.linha_producao_processo lp
                                               WHERE lp.id_linha_producao = v_linha.id_linha_producao
                                                 AND lp.id_processo = r.id_processo) THEN r.id_processo END,
                            r.id_procedencia, coalesce(p_data_abate, r.data_abate),
                            CASE WHEN p_data_abate IS NULL OR p_data_abate::date = r.data_abate::date THEN r.id_lote_abate END,
                            r.id_linha_producao_abate,
                            CASE WHEN p_data_abate IS NULL OR p_data_abate::date = r.data_abate::date THEN r.id_ordem_compra_gado END,
                            r.id_recepcao_produto, r.id_recepcao_item_rastreado, r.placa, r.numero_certificado, r.sif,
                            r.observacao, r.sobra, r.ignora_pesagem_conferencia, r.ignora_leitura_etiqueta,
                            r.turno1, r.turno2, r.turno3, r.turno4);
                    INSERT INTO vardo_pcp.ordem_producao_procedencia (id_ordem_producao_procedencia, id_ordem_producao, id_destino_abate)
                    SELECT nextval('vardo_pcp.sq_ordem_producao_procedencia'), v_novo_op, pp.id_destino_abate
                      FROM vardo_pcp.ordem_producao_procedencia pp WHERE pp.id_ordem_producao = r.id_ordem_producao;
                    INSERT INTO vardo_pcp.ordem_producao_terminal (id_ordem_producao_terminal, id_ordem_producao, id_parametro_balanca)
                    SELECT nextval('vardo_pcp.sq_ordem_producao_terminal'), v_novo_op, ot.id_parametro_balanca
                      FROM vardo_pcp.ordem_producao_terminal ot WHERE ot.id_ordem_producao = r.id_ordem_producao;
                END LOOP;
            END IF;

            PERFORM pkg_tabela_pcp.calcula_insumos(v_novo, 0, NULL);
        END LOOP;
    END LOOP;
END $$;

-- Regenerates the products and raw materials of a programming from its cut
-- mix rows (VARDO_PCP.ITEM_TABELA_PCP_MIX and the composition of each mix).
-- Items with production and raw materials with weighings stay.
CREATE FUNCTION pkg_tabela_pcp.atualizar_produtos_mix(p_id_tabela_pcp numeric) RETURNS void
    LANGUAGE plpgsql AS $$
DECLARE
    v_id bigint := p_id_tabela_pcp::bigint;
    v_t  record;
    r    record;
BEGIN
    SELECT * INTO v_t FROM vardo_pcp.tabela_pcp WHERE id_tabela_pcp = v_id;
    IF NOT FOUND THEN
        RAISE EXCEPTION 'Ordem de Produção % não encontrada.', v_id;
    END IF;

    DELETE FROM vardo_pcp.item_tabela_pcp i
     WHERE i.id_tabela_pcp = v_id
       AND NOT EXISTS (SELECT 1 FROM vardo_pcp.lote_entrada le WHERE le.id_item_tabela_pcp = i.id_item_tabela_pcp)
       AND NOT EXISTS (SELECT 1 FROM vardo_pcp.impressao_etiqueta_interna ei WHERE ei.id_item_tabela_pcp = i.id_item_tabela_pcp);
    DELETE FROM vardo_pcp.ordem_producao o
     WHERE o.id_tabela_pcp = v_id AND coalesce(o.sobra, 0) = 0
       AND NOT EXISTS (SELECT 1 FROM vardo_pec.pesagem_desossa pd WHERE pd.id_ordem_producao = o.id_ordem_producao)
       AND NOT EXISTS (SELECT 1 FROM vardo_pcp.ordem_producao_lote l WHERE l.id_ordem_producao = o.id_ordem_producao)
       AND NOT EXISTS (SELECT 1 FROM vardo_pcp.ordem_producao_terminal x WHERE x.id_ordem_producao = o.id_ordem_producao);

    FOR r IN
        SELECT mi.sequencial_produto, mi.tipo, sum(mx.quantidade_programada * mi.fator) quantidade,
               min(mx.id_parametro_lote) id_parametro_lote, min(mx.id_procedencia) id_procedencia,
               min(mx.data_abate) data_abate, min(mx.id_item_tabela_pcp_mix) id_item_tabela_pcp_mix
          FROM vardo_pcp.item_tabela_pcp_mix mx
          JOIN vardo_pcp.mix_corte_item mi ON mi.id_mix_corte = mx.id_mix_corte
         WHERE mx.id_tabela_pcp = v_id AND coalesce(mx.quantidade_programada, 0) > 0
         GROUP BY mi.sequencial_produto, mi.tipo
    LOOP
        IF r.tipo = 'P' THEN
            CONTINUE WHEN EXISTS (SELECT 1 FROM vardo_pcp.item_tabela_pcp i
                                   WHERE i.id_tabela_pcp = v_id AND i.sequencial_produto = r.sequencial_produto);
            INSERT INTO vardo_pcp.item_tabela_pcp
                   (id_item_tabela_pcp, id_tabela_pcp, codigo_empresa, sequencial_produto, id_parametro_lote, situacao,
                    prioridade_producao, tipo_unidade_medida, quantidade_produzir, data_abate, qtd_minima_pecas,
                    qtd_maxima_pecas, limite_minimo_peso, limite_maximo_peso, formato_data_etiqueta, id_idioma,
                    id_layout_exp, dias_validade, id_item_tabela_pcp_mix, turno1, turno2, turno3, turno4)
            SELECT nextval('vardo_pcp.sq_item_tabela_pcp'), v_id, v_t.codigo_empresa, p.sequencial_produto,
                   r.id_parametro_lote, 'A', pkg_tabela_pcp.proxima_prioridade(v_id, p.sequencial_produto), 'P',
                   round(r.quantidade, 3), r.data_abate, 1, 1,
                   coalesce(p.limite_peso_minimo, p.peso_bruto, 0), coalesce(p.limite_peso_maximo, p.peso_bruto, 0),
                   coalesce(p.formato_padrao_data, 'DD/MM/YYYY'), p.id_idioma_etiqueta, p.id_layout_test_padrao,
                   p.dias_validade, r.id_item_tabela_pcp_mix, coalesce(v_t.turno1, 0), coalesce(v_t.turno2, 0),
                   coalesce(v_t.turno3, 0), coalesce(v_t.turno4, 0)
              FROM vardo_ven.produto p WHERE p.sequencial_produto = r.sequencial_produto;
        ELSE
            CONTINUE WHEN EXISTS (SELECT 1 FROM vardo_pcp.ordem_producao o
                                   WHERE o.id_tabela_pcp = v_id AND coalesce(o.sobra, 0) = 0
                                     AND o.sequencial_produto = r.sequencial_produto);
            INSERT INTO vardo_pcp.ordem_producao
                   (id_ordem_producao, id_tabela_pcp, codigo_empresa, data, situacao, usuario, sequencial_produto,
                    codigo_unidade_medida, quantidade, id_parametro_lote, id_procedencia, data_abate, sobra,
                    id_item_tabela_pcp_mix, turno1, turno2, turno3, turno4)
            SELECT nextval('vardo_pcp.sq_ordem_producao'), v_id, v_t.codigo_empresa, v_t.data_programacao, 'P',
                   vardo.usuario(), p.sequencial_produto, p.codigo_unidade_medida, round(r.quantidade, 3),
                   r.id_parametro_lote, r.id_procedencia, r.data_abate, 0, r.id_item_tabela_pcp_mix,
                   coalesce(v_t.turno1, 0), coalesce(v_t.turno2, 0), coalesce(v_t.turno3, 0), coalesce(v_t.turno4, 0)
              FROM vardo_ven.produto p WHERE p.sequencial_produto = r.sequencial_produto;
        END IF;
    END LOOP;
END $$;

-- Brings the sanitary certificate of the programming's raw material rows up
-- to date with their receptions.
CREATE FUNCTION pkg_tabela_pcp.atualizar_certificado_recepcao(p_id_tabela_pcp numeric) RETURNS void
    LANGUAGE plpgsql AS $$
BEGIN
    -- rows without a traced item take the reception's certificate
    UPDATE vardo_pcp.ordem_producao o
       SET numero_certificado = coalesce(r.certificado_sanitario, o.numero_certificado),
           sif = coalesce(o.sif, (SELECT f.sif FROM vardo_mat.fornecedor f WHERE f.id_entidade = r.id_entidade LIMIT 1))
      FROM vardo_ven.recepcao_produto r
     WHERE o.id_tabela_pcp = p_id_tabela_pcp::bigint
       AND r.id_recepcao_produto = o.id_recepcao_produto
       AND o.id_recepcao_item_rastreado IS NULL;
    -- rows with a traced item take the item's document (else the reception's certificate) and SIF
    UPDATE vardo_pcp.ordem_producao o
       SET numero_certificado = coalesce(ri.documento, r.certificado_sanitario, o.numero_certificado),
           sif = coalesce(ri.sif, o.sif)
      FROM vardo_pcp.recepcao_item_rastreado ri
      JOIN vardo_ven.recepcao_produto r ON r.id_recepcao_produto = ri.id_recepcao_produto
     WHERE o.id_tabela_pcp = p_id_tabela_pcp::bigint
       AND ri.id_recepcao_item_rastreado = o.id_recepcao_item_rastreado;
END $$;

-- Theoretical consumption of the company's programmings of a day.
CREATE FUNCTION pkg_ficha_tecnica.consumo_teorico(p_codigo_empresa numeric, p_data_base timestamp) RETURNS void
    LANGUAGE plpgsql AS $$
DECLARE
    r record;
BEGIN
    FOR r IN SELECT t.id_tabela_pcp FROM vardo_pcp.tabela_pcp t
              WHERE t.codigo_empresa = p_codigo_empresa::bigint
                AND t.data_programacao >= p_data_base::date
                AND t.data_programacao < p_data_base::date + 1
                AND t.situacao NOT IN ('X')
                AND t.data_fechamento IS NULL
                -- a finalised consumption is the real one: recomputing it would lose it
                AND t.data_finalizacao_consumo IS NULL
                AND t.operacao IS DISTINCT FROM 'C'
              ORDER BY t.id_tabela_pcp LOOP
        PERFORM pkg_tabela_pcp.calcula_insumos(r.id_tabela_pcp, 0, NULL);
    END LOOP;
END $$;

-- Traceability code printed on the labels: the inspection number (SIF) in
-- four digits, the slaughter date as DDMMYY and the slaughter lot in two
-- characters (7 -> '07', 123 -> '12'; '00' without lot). NULL without date.
CREATE FUNCTION pkg_parametros.formata_cod_rastreabilidade(p_codigo_empresa numeric, p_sif numeric,
        p_data_abate timestamp, p_numero_lote varchar) RETURNS varchar
    LANGUAGE sql STABLE AS $$
    SELECT CASE WHEN p_data_abate IS NULL THEN NULL ELSE
           (lpad(coalesce(p_sif, (SELECT e.sif FROM vardo_fis.empresa e
                                   WHERE e.codigo_empresa = p_codigo_empresa::bigint), 0)::bigint::text, 4, '0')
            || to_char(p_data_abate, 'DDMMYY')
            || lpad(coalesce(nullif(btrim(p_numero_lote), ''), '0'), 2, '0'))
           END::varchar
$$;

CREATE FUNCTION pkg_parametros.formata_cod_rastreabilidade(p_codigo_empresa numeric, p_sif numeric,
        p_data_abate timestamp, p_numero_lote numeric) RETURNS varchar
    LANGUAGE sql STABLE AS $$
    SELECT pkg_parametros.formata_cod_rastreabilidade(p_codigo_empresa, p_sif, p_data_abate, p_numero_lote::bigint::text::varchar)
$$;
