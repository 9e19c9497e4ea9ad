-- Generated data for benchmarks: vardo_demo.gerar(scale).
--
-- At scale 1: one company with 20 production lines, 100 000 programmings over
-- the five years up to two weeks from today, 1 000 000 items, 300 000 raw
-- material rows, 500 000 inputs, 5 000 000 production entries and the
-- working-hour history of every programming that ran. Other scales multiply
-- the volumes by stretching or shortening the history (scale 0.1: half a
-- year), so a line has as many programmings per day at every scale and a
-- fixed date window holds the same rows (the registries stay the same size).
-- Today's first programming of the first line has 200 items.
--
-- Works on a database that holds only the schema as well as on one with the
-- demo data: every key comes after the keys already present, and the
-- sequences are moved past the generated keys. Set-based throughout; run as
-- the superuser, foreign key triggers are skipped while loading.

CREATE SCHEMA IF NOT EXISTS vardo_demo;

CREATE OR REPLACE FUNCTION vardo_demo.proximo(p_tabela text, p_coluna text) RETURNS bigint
    LANGUAGE plpgsql AS $$
DECLARE
    v bigint;
BEGIN
    EXECUTE format('SELECT coalesce(max(%I), 0) FROM %s', p_coluna, p_tabela) INTO v;
    RETURN v;
END $$;

CREATE OR REPLACE FUNCTION vardo_demo.gerar(p_escala numeric) RETURNS text
    LANGUAGE plpgsql AS $$
DECLARE
    n_op      bigint := greatest(round(100000 * p_escala), 20);
    n_item    constant integer := 10;     -- items per programming
    n_mp      constant integer := 3;      -- raw material rows per programming
    n_ins     constant integer := 5;      -- inputs per programming
    n_ent     constant integer := 5;      -- production entries per item
    n_lin     constant integer := 20;
    n_dias    integer := greatest(round(5 * 365 * p_escala), 30) + 14;  -- days of history up to two weeks ahead
    n_grande  constant integer := 200;    -- items of the large programming
    n_prod    constant integer := 200;
    emp       bigint;
    b_lin     bigint;
    b_proc    bigint;
    b_fam     bigint;
    b_mat     bigint;
    b_prod    bigint;
    b_lote    bigint;
    b_op      bigint;
    b_item    bigint;
    b_mp      bigint;
    b_ins     bigint;
    b_ent     bigint;
    b_hist    bigint;
    b_ficha   bigint;
    b_fitem   bigint;
    v_inicio  timestamp := clock_timestamp();
    v_idx     record;
    v_indices text[] := '{}';
    v_def     text;
BEGIN
    BEGIN
        SET LOCAL session_replication_role = replica;
    EXCEPTION WHEN insufficient_privilege THEN
        NULL;   -- not a superuser: foreign keys are checked while loading
    END;
    SET LOCAL synchronous_commit = off;

    emp    := vardo_demo.proximo('vardo_fis.empresa', 'codigo_empresa') + 1;
    b_lin  := vardo_demo.proximo('vardo_pcp.linha_producao', 'id_linha_producao');
    b_proc := vardo_demo.proximo('vardo_pcp.processo', 'id_processo');
    b_fam  := vardo_demo.proximo('vardo_pcp.familia', 'id_familia');
    b_mat  := greatest(vardo_demo.proximo('vardo_mat.material', 'codigo_material'), 100000);
    b_prod := vardo_demo.proximo('vardo_ven.produto', 'sequencial_produto');
    b_lote := vardo_demo.proximo('vardo_pcp.parametro_lote', 'id_parametro_lote');
    b_ficha := vardo_demo.proximo('vardo_pcp.ficha_tecnica', 'id_ficha_tecnica');
    b_fitem := vardo_demo.proximo('vardo_pcp.ficha_tecnica_item', 'id_ficha_tecnica_item');
    b_op   := greatest(vardo_demo.proximo('vardo_pcp.tabela_pcp', 'id_tabela_pcp'), (SELECT last_value FROM vardo_pcp.sq_tabela_pcp));
    b_item := greatest(vardo_demo.proximo('vardo_pcp.item_tabela_pcp', 'id_item_tabela_pcp'), (SELECT last_value FROM vardo_pcp.sq_item_tabela_pcp));
    b_mp   := greatest(vardo_demo.proximo('vardo_pcp.ordem_producao', 'id_ordem_producao'), (SELECT last_value FROM vardo_pcp.sq_ordem_producao));
    b_ins  := greatest(vardo_demo.proximo('vardo_pcp.item_tabela_pcp_insumo', 'id_item_tabela_pcp_insumo'), (SELECT last_value FROM vardo_pcp.sq_item_tabela_pcp_insumo));
    b_ent  := greatest(vardo_demo.proximo('vardo_pcp.lote_entrada', 'id_lote_entrada'), (SELECT last_value FROM vardo_pcp.sq_lote_entrada));
    b_hist := greatest(vardo_demo.proximo('vardo_pcp.historico_horas_tabela_pcp', 'id_historico_horas_tabela_pcp'), (SELECT last_value FROM vardo_pcp.sq_historico_horas_tabela_pcp));

    -- Registries -------------------------------------------------------------

    INSERT INTO vardo_fis.empresa (codigo_empresa, razao_social, nome_fantasia, uf, sif, cidade)
    VALUES (emp, 'FRIGORÍFICO BENCHMARK S.A. (UNIDADE ' || emp || ')', 'BENCHMARK ' || emp, 'MT', 3000 + emp, 'CUIABÁ');
    INSERT INTO vardo_pcp.parametros (codigo_empresa, usa_ordem_producao_generica, utiliza_producao_encomenda, lote_producao,
           percentual_variacao_peso, dias_limite_prod_retroativa)
    VALUES (emp, 1, 1, 1, 5, 3) ON CONFLICT DO NOTHING;
    INSERT INTO vardo_mat.unidade_medida VALUES ('KG', 'QUILOGRAMA'), ('CX', 'CAIXA'), ('UN', 'UNIDADE') ON CONFLICT DO NOTHING;
    INSERT INTO vardo_mat.almoxarifado VALUES ('B' || emp || '-PRD', 'PRODUÇÃO BENCHMARK', emp, 1),
                                              ('B' || emp || '-INS', 'INSUMOS BENCHMARK', emp, 1) ON CONFLICT DO NOTHING;
    IF NOT EXISTS (SELECT 1 FROM vardo.config_vardo) THEN
        INSERT INTO vardo.config_vardo (id_config_vardo) VALUES (1);
    END IF;
    INSERT INTO vardo_ven.linha (sequencial_linha, codigo_linha, descricao, origem, produto_exportacao)
    SELECT vardo_demo.proximo('vardo_ven.linha', 'sequencial_linha') + g, 'B' || g, 'LINHA COMERCIAL BENCHMARK ' || g,
           (ARRAY['P', 'M', 'E', 'I', 'T'])[g], 0
      FROM generate_series(1, 5) g;

    INSERT INTO vardo_pcp.processo (id_processo, descricao, codigo_empresa)
    SELECT b_proc + g, (ARRAY['RECEPÇÃO', 'DESOSSA', 'PORCIONAMENTO', 'EMBALAGEM'])[g] || ' (BENCHMARK)', emp
      FROM generate_series(1, 4) g;
    INSERT INTO vardo_pcp.linha_producao (id_linha_producao, codigo_empresa, descricao, ativa, tipo_processo,
           codigo_almoxarifado_producao, codigo_almoxarifado_insumo, codigo_objeto_custo, reabertura_producao,
           utiliza_turno_producao, possui_etapas_producao, controlar_insumo, pesagem, operacao_producao, forma_entrada_padrao,
           dias_limite_data_abate, dias_futuro_data_etiqueta)
    SELECT b_lin + g, emp, 'LINHA BENCHMARK ' || lpad(g::text, 2, '0') || ' - ' ||
           (ARRAY['DESOSSA', 'DESOSSA', 'MIÚDOS', 'TENDAL', 'EMBUTIDOS', 'INDUSTRIALIZADOS', 'INDUSTRIALIZADOS',
                  'BENEFICIAMENTO'])[(g - 1) % 8 + 1], 1,
           (ARRAY['D', 'D', 'M', 'T', 'E', 'I', 'I', 'B'])[(g - 1) % 8 + 1],
           'B' || emp || '-PRD', 'B' || emp || '-INS', NULL, 5, (g % 2)::smallint, 1, 1, 1, 1, 'A', 5, 3
      FROM generate_series(1, n_lin) g;
    INSERT INTO vardo_pcp.linha_producao_processo (id_linha_producao_processo, id_linha_producao, id_processo, sequencia, agrupar,
           pesagem_entrada, pesagem_saida)
    SELECT vardo_demo.proximo('vardo_pcp.linha_producao_processo', 'id_linha_producao_processo') + (g - 1) * 4 + p,
           b_lin + g, b_proc + p, p, 'A', CASE WHEN p = 1 THEN 'A' ELSE 'M' END, CASE WHEN p = 4 THEN 'A' ELSE 'M' END
      FROM generate_series(1, n_lin) g CROSS JOIN generate_series(1, 4) p;
    INSERT INTO vardo_pcp.usuario_linha_producao
    SELECT b_lin + g, u FROM generate_series(1, n_lin) g CROSS JOIN unnest(ARRAY['VARDO', 'PLANEJADOR', 'SUPERVISOR']) u
    ON CONFLICT DO NOTHING;
    INSERT INTO vardo_pcp.usuario_linha_producao
    SELECT b_lin + g, 'OPERADOR' FROM generate_series(1, 2) g ON CONFLICT DO NOTHING;

    INSERT INTO vardo_pcp.familia (id_familia, codigo_familia, descricao, peso_medio, rendimento_total, tipo_processo, codigo_empresa, ativo)
    SELECT b_fam + g, 1000 + b_fam + g, 'FAMÍLIA BENCHMARK ' || g, 80 + g * 5, 65 + g, (ARRAY['D', 'M', 'T', 'E', 'I'])[(g - 1) % 5 + 1], emp, 1
      FROM generate_series(1, 10) g;
    INSERT INTO vardo_pcp.parametro_lote (id_parametro_lote, numero_lote, descricao, codigo_empresa, origem, operacao, sobra_producao, rendimento)
    VALUES (b_lote + 1, 1, 'PRODUÇÃO', emp, 'P', 'PR', 0, 1), (b_lote + 2, 90, 'SOBRA', emp, 'P', 'PR', 1, 1),
           (b_lote + 3, 50, 'REPROCESSO', emp, 'P', 'RP', 0, 0);

    INSERT INTO vardo_mat.material (codigo_material, nome, tipo_material, situacao, codigo_unidade_medida, codigo_almoxarifado)
    SELECT b_mat + g,
           CASE WHEN g <= n_prod THEN 'PRODUTO BENCHMARK ' || lpad(g::text, 4, '0') ELSE 'INSUMO BENCHMARK ' || lpad((g - n_prod)::text, 3, '0') END,
           CASE WHEN g <= n_prod THEN 'P' WHEN g % 2 = 0 THEN 'E' ELSE 'I' END, 'A',
           CASE WHEN g <= n_prod THEN 'KG' ELSE 'UN' END,
           CASE WHEN g <= n_prod THEN 'B' || emp || '-PRD' ELSE 'B' || emp || '-INS' END
      FROM generate_series(1, n_prod + 40) g;
    INSERT INTO vardo_ven.produto (sequencial_produto, codigo_produto, descricao, codigo_material, codigo_unidade_medida,
           sequencial_linha, codigo_almoxarifado, peso, peso_liquido, peso_bruto, rendimento_padrao, movimentacao_producao,
           dias_validade, quantidade_caixa_pallet)
    SELECT b_prod + g, 'B' || emp || '-' || lpad(g::text, 4, '0'), 'PRODUTO BENCHMARK ' || lpad(g::text, 4, '0'), b_mat + g,
           'KG', (SELECT min(sequencial_linha) FROM vardo_ven.linha WHERE codigo_linha = 'B' || ((g - 1) % 5 + 1)),
           'B' || emp || '-PRD', 20, 20, 20.85, 5 + g % 20, CASE WHEN g % 10 = 0 THEN 'M' ELSE 'A' END, 90, 48
      FROM generate_series(1, n_prod) g;
    -- one technical sheet per product with two inputs
    INSERT INTO vardo_pcp.ficha_tecnica (id_ficha_tecnica, descricao, tipo, codigo_unidade_medida, fator, sequencial_produto, codigo_empresa)
    SELECT b_ficha + g, 'FICHA BENCHMARK ' || g, 'P', 'KG', 100, b_prod + g, emp FROM generate_series(1, n_prod) g;
    INSERT INTO vardo_pcp.ficha_tecnica_item (id_ficha_tecnica_item, id_ficha_tecnica, especie, codigo_material, quantidade,
           codigo_unidade_medida, sequencia)
    SELECT b_fitem + (g - 1) * 2 + k, b_ficha + g, CASE WHEN k = 1 THEN 'E' ELSE 'I' END,
           b_mat + n_prod + 1 + ((g + k) % 40), k * 2.5, 'UN', k
      FROM generate_series(1, n_prod) g CROSS JOIN generate_series(1, 2) k;
    UPDATE vardo_ven.produto SET id_ficha_tecnica = b_ficha + (sequencial_produto - b_prod)
     WHERE sequencial_produto BETWEEN b_prod + 1 AND b_prod + n_prod;

    -- Volumes: secondary indexes are rebuilt after loading -------------------

    FOR v_idx IN
        SELECT i.schemaname, i.indexname, i.indexdef
          FROM pg_indexes i
          JOIN pg_class c ON c.relname = i.indexname
          JOIN pg_index x ON x.indexrelid = c.oid
         WHERE i.schemaname = 'vardo_pcp'
           AND i.tablename IN ('tabela_pcp', 'item_tabela_pcp', 'ordem_producao', 'item_tabela_pcp_insumo', 'lote_entrada',
                               'historico_horas_tabela_pcp')
           AND NOT x.indisprimary AND NOT x.indisunique
    LOOP
        v_indices := v_indices || v_idx.indexdef;
        EXECUTE format('DROP INDEX %I.%I', v_idx.schemaname, v_idx.indexname);
    END LOOP;

    -- Programmings: spread over the history up to two weeks ahead; 1 % generic.
    -- Past ones are ended and mostly closed; the last days are active.
    INSERT INTO vardo_pcp.tabela_pcp (id_tabela_pcp, codigo_empresa, id_linha_producao, data_programacao, data_abertura, descricao,
           prioridade, id_familia, quantidade, situacao, origem, operacao, turno1, turno2, ativa_entrada, ativa_saida, liberado,
           data_liberado, usuario_liberado, data_encerramento, usuario_encerramento, data_fechamento, usuario_fechamento,
           data_finalizacao_consumo, usuario_finalizacao_consumo, usuario_criacao)
    SELECT b_op + g, emp, b_lin + l, d,
           coalesce(d, current_date) - 2 + time '08:00',
           'PROGRAMAÇÃO BENCHMARK ' || g, g, b_fam + 1 + g % 10, 50 + g % 100,
           CASE WHEN d IS NULL THEN (ARRAY['A', 'C', 'P'])[1 + g % 3]
                WHEN d < current_date - 1 THEN CASE WHEN g % 97 = 0 THEN 'X' ELSE 'C' END
                ELSE (ARRAY['A', 'A', 'A', 'P', 'W'])[1 + g % 5] END,
           CASE WHEN t = 'D' THEN 'P' ELSE t END, CASE WHEN g % 50 = 0 THEN 'R' ELSE 'P' END,
           (g % 2)::smallint, ((g + 1) % 2)::smallint,
           CASE WHEN d = current_date THEN 1 ELSE 0 END, CASE WHEN d = current_date AND g % 2 = 0 THEN 1 ELSE 0 END,
           CASE WHEN d <= current_date THEN 1 ELSE 0 END,
           CASE WHEN d <= current_date THEN d - 1 + time '16:00' END, CASE WHEN d <= current_date THEN 'SUPERVISOR' END,
           CASE WHEN d < current_date - 1 AND g % 97 <> 0 THEN d + time '18:00' END,
           CASE WHEN d < current_date - 1 AND g % 97 <> 0 THEN 'SUPERVISOR' END,
           CASE WHEN d < current_date - 7 AND g % 97 <> 0 THEN d + 3 + time '10:00' END,
           CASE WHEN d < current_date - 7 AND g % 97 <> 0 THEN 'SUPERVISOR' END,
           CASE WHEN d < current_date - 7 AND g % 97 <> 0 THEN d + 2 END,
           CASE WHEN d < current_date - 7 AND g % 97 <> 0 THEN 'SUPERVISOR' END,
           'PLANEJADOR'
      FROM (SELECT g, 1 + g % n_lin AS l,
                   (ARRAY['D', 'D', 'M', 'T', 'E', 'I', 'I', 'B'])[(g % n_lin) % 8 + 1] AS t,
                   CASE WHEN g % 100 = 0 THEN NULL
                        ELSE current_date + 14 - ((n_op - g) * n_dias / n_op)::integer END AS d
              FROM generate_series(1, n_op) g) s;

    INSERT INTO vardo_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp, codigo_empresa, sequencial_produto, id_parametro_lote,
           id_processo, situacao, prioridade_producao, tipo_unidade_medida, quantidade_produzir, quantidade_produzida, data_producao,
           qtd_minima_pecas, qtd_maxima_pecas, limite_minimo_peso, limite_maximo_peso, formato_data_etiqueta, turno1, turno2, usuario)
    SELECT b_item + (g - 1) * n_item + k, b_op + g, emp, b_prod + 1 + (g * 7 + k * 13) % n_prod, b_lote + 1, b_proc + 3,
           CASE WHEN t.situacao = 'C' THEN 'C' ELSE 'A' END, 1,
           CASE WHEN k % 4 = 0 THEN 'U' ELSE 'P' END, CASE WHEN k % 3 = 0 THEN 999999999 ELSE 500 + k * 10 END,
           CASE WHEN (b_prod + 1 + (g * 7 + k * 13) % n_prod) % 10 = 0 THEN 100 END,
           t.data_programacao, 1, 1, 19, 21, 'DD/MM/YYYY', t.turno1, t.turno2, 'PLANEJADOR'
      FROM generate_series(1, n_op) g
      JOIN vardo_pcp.tabela_pcp t ON t.id_tabela_pcp = b_op + g
     CROSS JOIN generate_series(1, n_item) k;

    -- the large programming: its items after the regular ones
    INSERT INTO vardo_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp, codigo_empresa, sequencial_produto, id_parametro_lote,
           id_processo, situacao, prioridade_producao, tipo_unidade_medida, quantidade_produzir, data_producao,
           qtd_minima_pecas, qtd_maxima_pecas, limite_minimo_peso, limite_maximo_peso, formato_data_etiqueta, turno1, turno2, usuario)
    SELECT b_item + n_op * n_item + k, t.id_tabela_pcp, emp, b_prod + 1 + (k * 13) % n_prod, b_lote + 1, b_proc + 3, 'A', 1,
           'P', 500 + k, t.data_programacao, 1, 1, 19, 21, 'DD/MM/YYYY', t.turno1, t.turno2, 'PLANEJADOR'
      FROM (SELECT * FROM vardo_pcp.tabela_pcp
             WHERE id_tabela_pcp > b_op AND id_linha_producao = b_lin + 1 AND data_programacao = current_date
             ORDER BY id_tabela_pcp LIMIT 1) t
     CROSS JOIN generate_series(1, n_grande - n_item) k;
    UPDATE vardo_pcp.tabela_pcp SET descricao = 'PROGRAMAÇÃO BENCHMARK ' || n_grande || ' ITENS'
     WHERE id_tabela_pcp = (SELECT min(id_tabela_pcp) FROM vardo_pcp.item_tabela_pcp WHERE id_item_tabela_pcp > b_item + n_op * n_item);

    INSERT INTO vardo_pcp.ordem_producao (id_ordem_producao, id_tabela_pcp, codigo_empresa, data, situacao, usuario,
           sequencial_produto, codigo_unidade_medida, quantidade, id_parametro_lote, id_processo, id_procedencia, sobra)
    SELECT b_mp + (g - 1) * n_mp + k, b_op + g, emp, current_date + 14 - ((n_op - g) * n_dias / n_op)::integer, 'P',
           'PLANEJADOR', b_prod + 1 + (g * 3 + k * 11) % n_prod, 'KG', 40 + (g + k) % 60, b_lote + CASE WHEN k = 3 THEN 2 ELSE 1 END,
           b_proc + 2, NULL, CASE WHEN k = 3 THEN 1 ELSE 0 END
      FROM generate_series(1, n_op) g CROSS JOIN generate_series(1, n_mp) k;

    INSERT INTO vardo_pcp.item_tabela_pcp_insumo (id_item_tabela_pcp_insumo, id_tabela_pcp, sequencial_produto, codigo_material,
           codigo_unidade_medida, especie, consumo_previsto, consumo_teorico, consumo_real, codigo_almoxarifado, descartar,
           requisicao, permite_alteracao, origem, usuario)
    SELECT b_ins + (g - 1) * n_ins + k, b_op + g, b_prod + 1 + (g * 7 + k * 13) % n_prod, b_mat + n_prod + 1 + (g + k) % 40, 'UN',
           CASE WHEN k % 2 = 0 THEN 'E' ELSE 'I' END, 10 + k, 9 + k, CASE WHEN g < n_op - 300 THEN 9 + k ELSE 0 END,
           'B' || emp || '-INS', CASE WHEN k = 5 AND g % 20 = 0 THEN 1 ELSE 0 END, 1, 1, CASE WHEN k = 5 THEN 'M' ELSE 'A' END,
           'PLANEJADOR'
      FROM generate_series(1, n_op) g CROSS JOIN generate_series(1, n_ins) k;

    -- production entries: n_ent per item of every programming dated up to today
    INSERT INTO vardo_pcp.lote_entrada (id_lote_entrada, id_tabela_pcp, id_item_tabela_pcp, sequencial_produto, codigo_empresa,
           peso, quantidade, producao, cancelado, data, data_producao, codigo_almoxarifado, id_parametro_lote, especie_movimento,
           usuario)
    SELECT b_ent + (i.id_item_tabela_pcp - b_item - 1) * n_ent + e, i.id_tabela_pcp, i.id_item_tabela_pcp, i.sequencial_produto, emp,
           round((18 + ((i.id_item_tabela_pcp + e) % 50) * 0.1)::numeric, 3), 1, 1,
           CASE WHEN (i.id_item_tabela_pcp + e) % 40 = 0 THEN 1 ELSE 0 END,
           coalesce(i.data_producao, current_date) + time '06:00' + e * interval '7 minutes',
           coalesce(i.data_producao, current_date), 'B' || emp || '-PRD', i.id_parametro_lote, 'PRD', 'OPERADOR'
      FROM vardo_pcp.item_tabela_pcp i
     CROSS JOIN generate_series(1, n_ent) e
     WHERE i.id_item_tabela_pcp > b_item AND i.id_item_tabela_pcp <= b_item + n_op * n_item
       AND (i.data_producao IS NULL OR i.data_producao <= current_date);

    -- working-hour history: one finished period per programming that ran, and
    -- the running period of today's active ones
    INSERT INTO vardo_pcp.historico_horas_tabela_pcp (id_historico_horas_tabela_pcp, id_tabela_pcp, situacao, tipo, data_inicio,
           data_fim, data, usuario, usuario_fim, observacao)
    SELECT b_hist + row_number() OVER (ORDER BY t.id_tabela_pcp, k), t.id_tabela_pcp,
           CASE WHEN k = 1 THEN 'A' ELSE CASE WHEN t.ativa_saida = 1 THEN 'A' ELSE 'E' END END,
           CASE WHEN k = 1 THEN 'E' ELSE 'S' END,
           coalesce(t.data_programacao, current_date) + time '06:00' + (k - 1) * interval '4 hours',
           CASE WHEN k = 1 AND t.data_encerramento IS NOT NULL THEN t.data_encerramento
                WHEN k = 1 THEN coalesce(t.data_programacao, current_date) + time '10:00' END,
           coalesce(t.data_programacao, current_date) + time '06:00', 'OPERADOR',
           CASE WHEN k = 1 THEN 'OPERADOR' END,
           CASE WHEN k = 1 AND t.data_encerramento IS NOT NULL THEN 'Produção Finalizada' END
      FROM vardo_pcp.tabela_pcp t
     CROSS JOIN generate_series(1, 2) k
     WHERE t.id_tabela_pcp > b_op AND t.id_tabela_pcp <= b_op + n_op
       AND (k = 1 OR t.ativa_entrada = 1)
       AND (t.data_programacao IS NULL OR t.data_programacao <= current_date);
    UPDATE vardo_pcp.historico_horas_tabela_pcp h SET situacao = 'P'
     WHERE h.id_historico_horas_tabela_pcp > b_hist AND h.data_fim IS NOT NULL AND h.observacao IS NOT NULL;

    FOREACH v_def IN ARRAY v_indices LOOP
        EXECUTE v_def;
    END LOOP;

    PERFORM setval('vardo_pcp.sq_tabela_pcp', b_op + n_op);
    PERFORM setval('vardo_pcp.sq_item_tabela_pcp', greatest(vardo_demo.proximo('vardo_pcp.item_tabela_pcp', 'id_item_tabela_pcp'), 1));
    PERFORM setval('vardo_pcp.sq_ordem_producao', b_mp + n_op * n_mp);
    PERFORM setval('vardo_pcp.sq_item_tabela_pcp_insumo', b_ins + n_op * n_ins);
    PERFORM setval('vardo_pcp.sq_lote_entrada', greatest(vardo_demo.proximo('vardo_pcp.lote_entrada', 'id_lote_entrada'), 1));
    PERFORM setval('vardo_pcp.sq_historico_horas_tabela_pcp',
                   greatest(vardo_demo.proximo('vardo_pcp.historico_horas_tabela_pcp', 'id_historico_horas_tabela_pcp'), 1));

    RETURN format('empresa %s, linhas %s..%s, %s programações, %s itens; %s',
                  emp, b_lin + 1, b_lin + n_lin, n_op, n_op * n_item, clock_timestamp() - v_inicio);
END $$;
