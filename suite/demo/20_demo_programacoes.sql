-- Demo data, second file: programmings around today, with items, raw materials,
-- inputs, production entries, working-hour history, closings and releases.

CREATE FUNCTION pg_temp.op(p_id bigint, p_linha bigint, p_dias integer, p_descricao text, p_familia bigint, p_qtde numeric,
        p_situacao text DEFAULT 'A', p_liberado smallint DEFAULT 0, p_operacao text DEFAULT 'P', p_mae bigint DEFAULT NULL,
        p_ordem_venda bigint DEFAULT NULL) RETURNS void
    LANGUAGE sql AS $$
    INSERT INTO vardo_pcp.tabela_pcp (id_tabela_pcp, codigo_empresa, id_linha_producao, data_programacao, data_abertura, descricao,
           prioridade, id_familia, quantidade, situacao, origem, operacao, justificativa_reprocesso, finaliza_ordem_automatico,
           lote_abate_etiqueta, liberado, data_liberado, usuario_liberado, id_tabela_pcp_mae, id_ordem_venda, usuario_criacao)
    SELECT p_id, l.codigo_empresa, l.id_linha_producao,
           CASE WHEN p_dias IS NOT NULL THEN current_date + p_dias END,
           (current_date + coalesce(least(p_dias, 0), 0) - 2) + time '07:30',
           p_descricao,
           (SELECT coalesce(max(t.prioridade), 0) + 1 FROM vardo_pcp.tabela_pcp t WHERE t.id_linha_producao = p_linha),
           p_familia, p_qtde, p_situacao,
           CASE WHEN l.tipo_processo = 'D' THEN 'P' ELSE l.tipo_processo END, p_operacao,
           CASE WHEN p_operacao = 'R' THEN 'REPROCESSO DE PRODUTO COM EMBALAGEM DANIFICADA NA EXPEDIÇÃO' END,
           0, coalesce(l.lote_abate_etiqueta_op_default, 0), p_liberado,
           CASE WHEN p_liberado = 1 THEN (current_date + coalesce(least(p_dias, 0), 0) - 1) + time '16:00' END,
           CASE WHEN p_liberado = 1 THEN 'SUPERVISOR' END, p_mae, p_ordem_venda, 'PLANEJADOR'
      FROM vardo_pcp.linha_producao l WHERE l.id_linha_producao = p_linha
$$;

CREATE FUNCTION pg_temp.item(p_op bigint, p_produto bigint, p_qtde numeric, p_unidade text DEFAULT 'P', p_lote bigint DEFAULT 1,
        p_processo bigint DEFAULT NULL, p_ordem_venda bigint DEFAULT NULL, p_pedido bigint DEFAULT NULL) RETURNS bigint
    LANGUAGE sql AS $$
    INSERT INTO vardo_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp, codigo_empresa, sequencial_produto, id_parametro_lote,
           id_processo, situacao, prioridade_producao, tipo_unidade_medida, quantidade_produzir, id_ordem_venda, sequencial_pedido,
           data_producao, data_etiqueta, sif, limite_minimo_peso, limite_maximo_peso, percentual_variacao_embalagem, qtd_minima_pecas,
           qtd_maxima_pecas, fator_rastreabilidade_desossa, dias_validade, formato_data_etiqueta, calcula_validade_sobre,
           registro_rotulo, id_idioma, id_layout_exp, id_layout_etq_interna, id_layout_etiqueta_pallet, turno1, turno2, turno3, turno4,
           enderecar_automaticamente, id_endereco_almoxarifado, codigo_camara, usuario)
    SELECT nextval('vardo_pcp.sq_item_tabela_pcp'), t.id_tabela_pcp, t.codigo_empresa, p.sequencial_produto, p_lote, p_processo, 'A',
           pkg_tabela_pcp.proxima_prioridade(t.id_tabela_pcp, p.sequencial_produto), p_unidade, p_qtde, p_ordem_venda, p_pedido,
           t.data_programacao, t.data_programacao, e.sif,
           coalesce(p.limite_peso_minimo, round(p.peso_bruto * 0.95, 3)), coalesce(p.limite_peso_maximo, round(p.peso_bruto * 1.05, 3)),
           5, 1, 1, p.fator_rastreabilidade_desossa, p.dias_validade, 'DD/MM/YYYY', p.calcula_validade_sobre, p.registro_rotulo,
           p.id_idioma_etiqueta, p.id_layout_test_padrao, p.id_layout_etq_interna, NULL, t.turno1, t.turno2, t.turno3, t.turno4,
           p.enderecar_automaticamente, p.id_endereco_almoxarifado,
           (SELECT c.codigo_camara FROM vardo_mat.camara c WHERE c.id_camara = p.id_camara), 'PLANEJADOR'
      FROM vardo_pcp.tabela_pcp t
      JOIN vardo_ven.produto p ON p.sequencial_produto = p_produto
      JOIN vardo_fis.empresa e ON e.codigo_empresa = t.codigo_empresa
     WHERE t.id_tabela_pcp = p_op
    RETURNING id_item_tabela_pcp
$$;

CREATE FUNCTION pg_temp.mp(p_op bigint, p_produto bigint, p_qtde numeric, p_procedencia bigint DEFAULT 2,
        p_lote_abate bigint DEFAULT NULL, p_recepcao bigint DEFAULT NULL, p_processo bigint DEFAULT NULL,
        p_sobra smallint DEFAULT 0) RETURNS bigint
    LANGUAGE sql AS $$
    INSERT INTO vardo_pcp.ordem_producao (id_ordem_producao, id_tabela_pcp, codigo_empresa, data, situacao, usuario, sequencial_produto,
           codigo_unidade_medida, quantidade, id_parametro_lote, id_processo, id_procedencia, data_abate, id_lote_abate,
           id_linha_producao_abate, id_ordem_compra_gado, id_recepcao_produto, placa, numero_certificado, sif, sobra,
           ignora_pesagem_conferencia, ignora_leitura_etiqueta)
    SELECT nextval('vardo_pcp.sq_ordem_producao'), t.id_tabela_pcp, t.codigo_empresa, t.data_programacao, 'P', 'PLANEJADOR',
           p.sequencial_produto, p.codigo_unidade_medida, p_qtde, CASE WHEN p_sobra = 1 THEN 5 ELSE 1 END, p_processo,
           p_procedencia, la.data, la.id_lote_abate, CASE WHEN la.id_lote_abate IS NOT NULL THEN 3 END, la.id_ordem_compra_gado,
           p_recepcao, CASE WHEN p_recepcao IS NOT NULL THEN 'KDJ-4B21' END, r.certificado_sanitario,
           coalesce((SELECT f.sif FROM vardo_mat.fornecedor f WHERE f.id_entidade = r.id_entidade), e.sif),
           p_sobra, p_sobra, 0
      FROM vardo_pcp.tabela_pcp t
      JOIN vardo_ven.produto p ON p.sequencial_produto = p_produto
      JOIN vardo_fis.empresa e ON e.codigo_empresa = t.codigo_empresa
      LEFT JOIN vardo_pec.lote_abate la ON la.id_lote_abate = p_lote_abate
      LEFT JOIN vardo_ven.recepcao_produto r ON r.id_recepcao_produto = p_recepcao
     WHERE t.id_tabela_pcp = p_op
    RETURNING id_ordem_producao
$$;

-- n production entries of an item, produced p_dias days from today
CREATE FUNCTION pg_temp.producao(p_item bigint, p_n integer, p_peso numeric, p_dias integer DEFAULT 0) RETURNS void
    LANGUAGE sql AS $$
    INSERT INTO vardo_pcp.lote_entrada (id_lote_entrada, id_tabela_pcp, id_item_tabela_pcp, sequencial_produto, codigo_empresa, peso,
           quantidade, producao, cancelado, data, data_producao, data_validade, codigo_almoxarifado, id_parametro_lote, especie_movimento,
           sequencial_pedido, usuario)
    SELECT nextval('vardo_pcp.sq_lote_entrada'), i.id_tabela_pcp, i.id_item_tabela_pcp, i.sequencial_produto, i.codigo_empresa,
           round(p_peso * (0.97 + (g % 7) * 0.01), 3), 1, 1, CASE WHEN g % 25 = 0 THEN 1 ELSE 0 END,
           (current_date + p_dias) + time '06:00' + g * interval '3 minutes', current_date + p_dias,
           current_date + p_dias + coalesce(i.dias_validade, 30), '01', i.id_parametro_lote, 'PRD', i.sequencial_pedido, 'OPERADOR'
      FROM vardo_pcp.item_tabela_pcp i CROSS JOIN generate_series(1, p_n) g
     WHERE i.id_item_tabela_pcp = p_item
$$;

-- a working-hour period, hours counted back from now
CREATE FUNCTION pg_temp.periodo(p_op bigint, p_situacao text, p_tipo text, p_inicio_horas numeric, p_fim_horas numeric,
        p_obs text DEFAULT NULL) RETURNS void
    LANGUAGE sql AS $$
    INSERT INTO vardo_pcp.historico_horas_tabela_pcp (id_historico_horas_tabela_pcp, id_tabela_pcp, situacao, tipo, data_inicio,
           data_fim, data, usuario, usuario_fim, observacao)
    VALUES (nextval('vardo_pcp.sq_historico_horas_tabela_pcp'), p_op, p_situacao, p_tipo,
            localtimestamp(0) - p_inicio_horas * interval '1 hour',
            CASE WHEN p_fim_horas IS NOT NULL THEN localtimestamp(0) - p_fim_horas * interval '1 hour' END,
            localtimestamp(0) - p_inicio_horas * interval '1 hour', 'OPERADOR',
            CASE WHEN p_fim_horas IS NOT NULL THEN 'OPERADOR' END, p_obs)
$$;

-- Mother orders
INSERT INTO vardo_pcp.tabela_pcp_mae VALUES
 (1, 1, 'OP MÃE - TRASEIRO AMANHÃ (EXPORTAÇÃO + MI)', 1, current_date + 1, 1, current_date - 1 + time '10:00', 'PLANEJADOR'),
 (2, 1, 'OP MÃE - HAMBÚRGUER DO DIA', 6, current_date, 6, current_date - 1 + time '11:00', 'PLANEJADOR'),
 (3, 1, 'OP MÃE - DIANTEIRO SEMANA QUE VEM', 2, current_date + 7, 2, current_date + time '08:00', 'PLANEJADOR');

DO $$
DECLARE
    i bigint;
    o bigint;
BEGIN
    -- Line 1: deboning (hindquarter) -------------------------------------------------
    PERFORM pg_temp.op(101, 1, 0, 'DESOSSA TRASEIRO - ABATE DE ONTEM', 1, 120, 'A', 1::smallint);
    i := pg_temp.item(101, 1, 999999999, 'P', 1, 3);  PERFORM pg_temp.producao(i, 30, 1.4);
    i := pg_temp.item(101, 2, 999999999, 'P', 1, 3);  PERFORM pg_temp.producao(i, 40, 4.8);
    i := pg_temp.item(101, 3, 999999999, 'P', 1, 3);  PERFORM pg_temp.producao(i, 25, 3.2);
    i := pg_temp.item(101, 4, 999999999, 'P', 1, 3);
    i := pg_temp.item(101, 5, 800, 'P', 1, 3, 1);
    o := pg_temp.mp(101, 20, 120, 3, 1, NULL, 2);
    INSERT INTO vardo_pcp.ordem_producao_lote VALUES (1, o, 3, 1), (2, o, 3, 3);
    INSERT INTO vardo_pcp.ordem_producao_procedencia VALUES (1, o, 1), (2, o, 3);
    INSERT INTO vardo_pcp.ordem_producao_terminal VALUES (1, o, 1), (2, o, 2);
    INSERT INTO vardo_pec.pesagem_desossa (id_pesagem_desossa, id_ordem_producao, id_tabela_pcp, numero, sequencial_produto, peso,
           data_movimento, id_parametro_lote, forma_entrada, usuario, id_especie_gado, banda)
    SELECT nextval('vardo_pec.sq_pesagem_desossa'), o, 101, g, 20, round(58 + (g * 13 % 9)::numeric, 1),
           current_date + time '05:30' + g * interval '2 minutes', 1, 'A', 'OPERADOR', 1, 'A'
      FROM generate_series(1, 60) g;
    PERFORM pg_temp.mp(101, 20, 8, 3, NULL, NULL, NULL, 1::smallint);     -- leftover of yesterday
    PERFORM pg_temp.periodo(101, 'E', 'E', 4, 3);
    PERFORM pg_temp.periodo(101, 'A', 'S', 3, NULL);
    UPDATE vardo_pcp.tabela_pcp SET ativa_entrada = 1, ativa_saida = 1, turno1 = 1 WHERE id_tabela_pcp = 101;

    PERFORM pg_temp.op(102, 1, 1, 'DESOSSA TRASEIRO EXPORTAÇÃO CHINA', 1, 150, 'A', 0::smallint, 'P', 1, 2);
    PERFORM pg_temp.item(102, 38, 6000, 'P', 2, 3, 2);
    PERFORM pg_temp.item(102, 40, 1500, 'P', 2, 3, 2);
    PERFORM pg_temp.mp(102, 20, 150, 2, NULL, NULL, 2);
    PERFORM pg_temp.op(112, 1, 1, 'DESOSSA TRASEIRO - COTA HILTON (UE)', 1, 60, 'A', 0::smallint, 'P', 1);
    PERFORM pg_temp.item(112, 1, 999999999, 'P', 1, 3, 1);
    PERFORM pg_temp.item(112, 2, 1200, 'P', 1, 3, 1);
    PERFORM pg_temp.item(112, 9, 200, 'P', 1, 3);

    PERFORM pg_temp.op(103, 1, -1, 'DESOSSA TRASEIRO - ENCERRADA ONTEM', 1, 100, 'C', 1::smallint);
    i := pg_temp.item(103, 1, 999999999, 'P', 1, 3);  PERFORM pg_temp.producao(i, 35, 1.4, -1);
    i := pg_temp.item(103, 2, 999999999, 'P', 1, 3);  PERFORM pg_temp.producao(i, 45, 4.9, -1);
    o := pg_temp.mp(103, 20, 100, 1, NULL, 1, 2);
    INSERT INTO vardo_pec.pesagem_desossa (id_pesagem_desossa, id_ordem_producao, id_tabela_pcp, numero, sequencial_produto, peso,
           data_movimento, id_parametro_lote, forma_entrada, usuario)
    SELECT nextval('vardo_pec.sq_pesagem_desossa'), o, 103, g, 20, round(57 + (g * 11 % 8)::numeric, 1),
           current_date - 1 + time '06:00' + g * interval '2 minutes', 1, 'A', 'OPERADOR'
      FROM generate_series(1, 50) g;
    PERFORM pg_temp.periodo(103, 'P', 'E', 34, 26, 'Produção Finalizada');
    UPDATE vardo_pcp.tabela_pcp SET data_encerramento = current_date - 1 + time '18:00', usuario_encerramento = 'SUPERVISOR'
     WHERE id_tabela_pcp = 103;

    PERFORM pg_temp.op(104, 1, -3, 'DESOSSA TRASEIRO - FECHADA', 1, 110, 'C', 1::smallint);
    i := pg_temp.item(104, 2, 999999999, 'P', 1, 3);  PERFORM pg_temp.producao(i, 50, 4.8, -3);
    i := pg_temp.item(104, 3, 999999999, 'P', 1, 3);  PERFORM pg_temp.producao(i, 30, 3.1, -3);
    PERFORM pg_temp.mp(104, 20, 110, 3, 2, NULL, 2);
    PERFORM pg_temp.periodo(104, 'P', 'E', 82, 74, 'Produção Finalizada');
    UPDATE vardo_pcp.tabela_pcp SET data_encerramento = current_date - 3 + time '17:30', usuario_encerramento = 'SUPERVISOR',
           data_finalizacao_consumo = current_date - 2, usuario_finalizacao_consumo = 'SUPERVISOR',
           data_fechamento = current_date - 2 + time '10:00', usuario_fechamento = 'SUPERVISOR'
     WHERE id_tabela_pcp = 104;

    PERFORM pg_temp.op(105, 1, 2, 'DESOSSA TRASEIRO - EM PAUSA (FALTA DE MATÉRIA-PRIMA)', 1, 80, 'P');
    PERFORM pg_temp.item(105, 6, 999999999, 'P', 1, 3);
    PERFORM pg_temp.op(106, 1, -2, 'DESOSSA TRASEIRO - CANCELADA', 1, 90, 'X');
    PERFORM pg_temp.op(107, 1, 3, 'REPROCESSO DE CONTRA FILÉ (AGUARDANDO APROVAÇÃO)', 1, 10, 'W', 0::smallint, 'R');
    PERFORM pg_temp.item(107, 2, 500, 'P', 3, 3);
    PERFORM pg_temp.mp(107, 2, 500, 4, NULL, NULL, 2);
    PERFORM pg_temp.op(108, 1, NULL, 'PROGRAMAÇÃO GENÉRICA - TRASEIRO PADRÃO', 1, 100, 'A');
    PERFORM pg_temp.item(108, 1, 999999999); PERFORM pg_temp.item(108, 2, 999999999);
    PERFORM pg_temp.op(109, 1, NULL, 'PROGRAMAÇÃO GENÉRICA - CONCLUÍDA', 1, 100, 'C');
    PERFORM pg_temp.op(110, 1, NULL, 'PROGRAMAÇÃO GENÉRICA - EM PAUSA', 1, 50, 'P');
    PERFORM pg_temp.op(111, 1, 0, 'RECLASSIFICAÇÃO PICANHA MI PARA EXPORTAÇÃO', 1, 0, 'A', 1::smallint, 'C');
    i := pg_temp.item(111, 40, 300, 'P', 4, 3);  PERFORM pg_temp.producao(i, 10, 1.3);
    o := pg_temp.mp(111, 1, 300, 4, NULL, NULL, 2);

    -- Line 2: deboning (forequarter), with cut mix ---------------------------------------
    PERFORM pg_temp.op(201, 2, 0, 'DESOSSA DIANTEIRO - MIX', 2, 90, 'A', 1::smallint);
    INSERT INTO vardo_pcp.item_tabela_pcp_mix VALUES (nextval('vardo_pcp.sq_item_tabela_pcp_mix'), 201, 3, 5000, 1, 2, current_date - 1);
    PERFORM pkg_tabela_pcp.atualizar_produtos_mix(201);
    PERFORM pg_temp.producao(min(x.id_item_tabela_pcp), 20, 12) FROM vardo_pcp.item_tabela_pcp x WHERE x.id_tabela_pcp = 201;
    PERFORM pg_temp.op(202, 2, 1, 'DESOSSA DIANTEIRO - AMANHÃ', 2, 90, 'A');
    PERFORM pg_temp.item(202, 12, 999999999); PERFORM pg_temp.item(202, 13, 999999999);
    PERFORM pg_temp.op(203, 2, -1, 'DESOSSA DIANTEIRO - ONTEM', 2, 85, 'C', 1::smallint);
    i := pg_temp.item(203, 12, 999999999);  PERFORM pg_temp.producao(i, 40, 19.5, -1);
    UPDATE vardo_pcp.tabela_pcp SET data_encerramento = current_date - 1 + time '17:00', usuario_encerramento = 'SUPERVISOR'
     WHERE id_tabela_pcp = 203;
    PERFORM pg_temp.op(204, 2, 7, 'DESOSSA DIANTEIRO - SEMANA QUE VEM A', 2, 80, 'A', 0::smallint, 'P', 3);
    PERFORM pg_temp.op(205, 2, 7, 'DESOSSA DIANTEIRO - SEMANA QUE VEM B', 2, 80, 'A', 0::smallint, 'P', 3);

    -- Line 3: slaughter and offal ---------------------------------------------------------
    PERFORM pg_temp.op(301, 3, 0, 'ABATE DO DIA - MIÚDOS', 3, 65, 'A', 1::smallint);
    FOR o IN 22 .. 27 LOOP
        i := pg_temp.item(301, o, 999999999, 'P', 1, 10);
        PERFORM pg_temp.producao(i, 8, 10.1);
    END LOOP;
    PERFORM pg_temp.mp(301, 18, 65, 2, 4, NULL, 9);
    PERFORM pg_temp.periodo(301, 'A', 'E', 6, NULL);
    UPDATE vardo_pcp.tabela_pcp SET ativa_entrada = 1, ativa_saida = 1 WHERE id_tabela_pcp = 301;
    PERFORM pg_temp.op(302, 3, -1, 'ABATE DE ONTEM - MIÚDOS', 3, 90, 'C', 1::smallint);
    i := pg_temp.item(302, 22, 999999999, 'P', 1, 10);  PERFORM pg_temp.producao(i, 12, 10.2, -1);
    UPDATE vardo_pcp.tabela_pcp SET data_encerramento = current_date - 1 + time '16:00' WHERE id_tabela_pcp = 302;
    -- generic programmings: the first line a planner opens lists them in its default view
    PERFORM pg_temp.op(303, 3, NULL, 'MIÚDOS - PROGRAMAÇÃO CONTÍNUA', 3, 0, 'A');
    FOR o IN 22 .. 24 LOOP
        PERFORM pg_temp.item(303, o, 999999999, 'P', 1, 10);
    END LOOP;
    PERFORM pg_temp.op(304, 3, NULL, 'ABATE - REPROCESSO DE MIÚDOS', 3, 0, 'A', 0::smallint, 'R');
    PERFORM pg_temp.item(304, 25, 999999999, 'P', 1, 10);

    -- Line 4: carcass quartering ---------------------------------------------------------
    PERFORM pg_temp.op(401, 4, 0, 'QUARTEIO DO DIA', 4, 60, 'A', 1::smallint);
    i := pg_temp.item(401, 19, 999999999, 'P', 1, 13);  PERFORM pg_temp.producao(i, 30, 58);
    i := pg_temp.item(401, 20, 999999999, 'P', 1, 13);  PERFORM pg_temp.producao(i, 30, 61);
    PERFORM pg_temp.mp(401, 18, 60, 3, 1, NULL, 13);
    INSERT INTO vardo_pcp.quarteio (id_carcaca_pesagem, id_tabela_pcp, id_lote_entrada, data)
    SELECT cp.id_carcaca_pesagem, 401, NULL, localtimestamp(0) FROM vardo_pec.carcaca_pesagem cp WHERE cp.id_lote_abate = 1;
    PERFORM pg_temp.op(402, 4, 1, 'QUARTEIO DE AMANHÃ', 4, 70, 'A');
    PERFORM pg_temp.item(402, 19, 999999999); PERFORM pg_temp.item(402, 20, 999999999);

    -- Line 5: sausages ----------------------------------------------------------------------
    PERFORM pg_temp.op(501, 5, 0, 'LINGUIÇA TOSCANA - PEDIDO BOM PREÇO', 5, 0, 'A', 1::smallint);
    i := pg_temp.item(501, 28, 1000, 'P', 6, 11, NULL, 5004);  PERFORM pg_temp.producao(i, 40, 5);
    PERFORM pg_temp.mp(501, 41, 920, 1, NULL, 3, 11);
    PERFORM pg_temp.periodo(501, 'A', 'E', 3, NULL);
    UPDATE vardo_pcp.tabela_pcp SET ativa_entrada = 1, ativa_saida = 1, turno1 = 1, turno2 = 1 WHERE id_tabela_pcp = 501;
    PERFORM pg_temp.op(502, 5, 2, 'LINGUIÇA CALABRESA DEFUMADA', 5, 0, 'A');
    PERFORM pg_temp.item(502, 29, 800, 'P', 6, 12);
    PERFORM pg_temp.op(503, 5, NULL, 'PROGRAMAÇÃO GENÉRICA - EMBUTIDOS', 5, 0, 'A');
    PERFORM pg_temp.item(503, 30, 999999999, 'P', 6);

    -- Line 6: industrialised (hamburger), worked in the industrialised grid -----------------
    PERFORM pg_temp.op(601, 6, 0, 'HAMBÚRGUER 56G - PEDIDO BOM PREÇO', 6, 0, 'A', 1::smallint);
    UPDATE vardo_pcp.tabela_pcp SET turno1 = 1, turno2 = 1 WHERE id_tabela_pcp = 601;
    i := pg_temp.item(601, 32, 300, 'U', 6, 8, NULL, 5001);  PERFORM pg_temp.producao(i, 120, 3.36);
    i := pg_temp.item(601, 33, 100, 'U', 6, 8);              PERFORM pg_temp.producao(i, 30, 3.6);
    PERFORM pg_temp.mp(601, 15, 1200, 4, NULL, NULL, 4);
    PERFORM pg_temp.periodo(601, 'E', 'E', 5, 4);
    PERFORM pg_temp.periodo(601, 'A', 'S', 4, NULL);
    UPDATE vardo_pcp.tabela_pcp SET ativa_entrada = 1, ativa_saida = 1 WHERE id_tabela_pcp = 601;

    PERFORM pg_temp.op(602, 6, 0, 'HAMBÚRGUER 120G - ESTOQUE', 6, 0, 'A', 1::smallint, 'P', 2);
    i := pg_temp.item(602, 33, 200, 'U', 6, 8);  PERFORM pg_temp.producao(i, 15, 3.6);
    PERFORM pg_temp.periodo(602, 'E', 'E', 2, NULL);
    UPDATE vardo_pcp.tabela_pcp SET ativa_entrada = 1 WHERE id_tabela_pcp = 602;
    PERFORM pg_temp.op(608, 6, 0, 'HAMBÚRGUER 56G - ESTOQUE', 6, 0, 'A', 1::smallint, 'P', 2);
    PERFORM pg_temp.item(608, 32, 150, 'U', 6, 8);
    PERFORM pg_temp.op(603, 6, 1, 'HAMBÚRGUER 56G - AMANHÃ', 6, 0, 'A');
    PERFORM pg_temp.item(603, 32, 400, 'U', 6, 8);
    PERFORM pg_temp.op(604, 6, -1, 'HAMBÚRGUER 56G - ENCERRADA', 6, 0, 'C', 1::smallint);
    i := pg_temp.item(604, 32, 250, 'U', 6, 8);  PERFORM pg_temp.producao(i, 240, 3.36, -1);
    PERFORM pg_temp.periodo(604, 'P', 'E', 32, 24, 'Produção Finalizada');
    UPDATE vardo_pcp.tabela_pcp SET data_encerramento = current_date - 1 + time '15:00', usuario_encerramento = 'SUPERVISOR'
     WHERE id_tabela_pcp = 604;
    PERFORM pg_temp.op(605, 6, -2, 'HAMBÚRGUER 120G - FECHADA', 6, 0, 'C', 1::smallint);
    i := pg_temp.item(605, 33, 100, 'U', 6, 8);  PERFORM pg_temp.producao(i, 100, 3.6, -2);
    UPDATE vardo_pcp.tabela_pcp SET data_encerramento = current_date - 2 + time '15:00', usuario_encerramento = 'SUPERVISOR',
           data_fechamento = current_date - 1 + time '09:00', usuario_fechamento = 'SUPERVISOR'
     WHERE id_tabela_pcp = 605;
    PERFORM pg_temp.op(606, 6, -3, 'HAMBÚRGUER 56G - CONSUMO FINALIZADO', 6, 0, 'C', 1::smallint);
    i := pg_temp.item(606, 32, 200, 'U', 6, 8);  PERFORM pg_temp.producao(i, 200, 3.36, -3);
    UPDATE vardo_pcp.tabela_pcp SET data_encerramento = current_date - 3 + time '15:00', usuario_encerramento = 'SUPERVISOR',
           data_finalizacao_consumo = current_date - 2, usuario_finalizacao_consumo = 'SUPERVISOR'
     WHERE id_tabela_pcp = 606;
    PERFORM pg_temp.op(607, 6, 0, 'HAMBÚRGUER 120G - DESATIVADA (PARADA MANUTENÇÃO)', 6, 0, 'A', 1::smallint);
    PERFORM pg_temp.item(607, 33, 100, 'U', 6, 8);
    PERFORM pg_temp.periodo(607, 'A', 'E', 6, 2);
    PERFORM pg_temp.periodo(607, 'P', 'S', 2, NULL, 'Parada para Manutenção');

    -- Line 7: industrialised with partial closings -------------------------------------------
    PERFORM pg_temp.op(701, 7, -20, 'ALMÔNDEGA - PRODUÇÃO CONTÍNUA DO MÊS', 6, 0, 'A', 1::smallint);
    i := pg_temp.item(701, 34, 999999999, 'P', 6, 6);  PERFORM pg_temp.producao(i, 60, 10, -15);
    PERFORM pg_temp.producao(i, 30, 10, -2);
    INSERT INTO vardo_pcp.tabela_pcp_encerramento VALUES
     (nextval('vardo_pcp.sq_tabela_pcp_encerramento'), 701, 'E', date_trunc('month', current_date) - interval '1 day', 'SUPERVISOR',
      date_trunc('month', current_date) + interval '1 day', 'SUPERVISOR', date_trunc('month', current_date) + interval '2 days', 'SUPERVISOR');
    PERFORM pg_temp.op(702, 7, 0, 'CARNE MOÍDA 500G', 6, 0, 'A', 1::smallint);
    PERFORM pg_temp.item(702, 35, 600, 'P', 6, 6);
    PERFORM pg_temp.mp(702, 15, 620, 4, NULL, NULL, 4);

    -- Line 8: external processing (jerked beef at a third party) ----------------------------
    PERFORM pg_temp.op(801, 8, 0, 'CHARQUE - BENEFICIAMENTO SANTA RITA', 6, 0, 'A', 1::smallint);
    UPDATE vardo_pcp.tabela_pcp SET id_entidade_terceira = 7 WHERE id_tabela_pcp = 801;
    i := pg_temp.item(801, 36, 300, 'P', 6, 14);
    UPDATE vardo_pcp.item_tabela_pcp SET quantidade_produzida = 120 WHERE id_item_tabela_pcp = i;
    INSERT INTO vardo_pcp.tabela_pcp_rem_beneficiamento VALUES (nextval('vardo_pcp.sq_tabela_pcp_rem_benef'), 801, 88001, 'PLANEJADOR', current_date - 4);
    INSERT INTO vardo_pcp.tabela_pcp_ret_beneficiamento VALUES (nextval('vardo_pcp.sq_tabela_pcp_ret_benef'), 801, 77001, 'A', 'PLANEJADOR', current_date - 1);

    -- Line 11: joint production --------------------------------------------------------------
    PERFORM pg_temp.op(1101, 11, 0, 'KIBE - PRODUÇÃO CONJUNTA', 6, 0, 'A', 1::smallint);
    UPDATE vardo_pcp.tabela_pcp SET producao_conjunta = 1 WHERE id_tabela_pcp = 1101;
    PERFORM pg_temp.item(1101, 37, 400, 'P', 6, 6);

    -- Company 2 -----------------------------------------------------------------------------
    PERFORM pg_temp.op(901, 9, 0, 'DESOSSA TRASEIRO SUL', 8, 80, 'A', 1::smallint, 'P', NULL, 5);
    UPDATE vardo_pcp.item_tabela_pcp SET id_parametro_lote = 7 WHERE id_tabela_pcp = 901;
    i := pg_temp.item(901, 1, 700, 'P', 7, 2, 5);  PERFORM pg_temp.producao(i, 20, 1.5);
    PERFORM pg_temp.mp(901, 20, 80, 2, 7, 4, 2);
    PERFORM pg_temp.op(902, 9, 1, 'DESOSSA TRASEIRO SUL - AMANHÃ', 8, 80, 'A');
END
$$;

-- made-to-order item of a customer order already in production
UPDATE vardo_pcp.item_tabela_pcp SET sequencial_pedido = 5002 WHERE id_tabela_pcp = 112 AND sequencial_produto = 1;
UPDATE vardo_pcp.item_tabela_pcp SET quantidade_produzir = 300, tipo_unidade_medida = 'P'
 WHERE id_tabela_pcp = 112 AND sequencial_produto = 1;

-- Sheet-made inputs of every programming (real consumption for the ended ones),
-- then a few hand-made inputs.
SELECT pkg_tabela_pcp.calcula_insumos(t.id_tabela_pcp, CASE WHEN t.data_encerramento IS NOT NULL THEN 1 ELSE 0 END, NULL)
  FROM vardo_pcp.tabela_pcp t WHERE t.operacao <> 'C' ORDER BY t.id_tabela_pcp;
SELECT pkg_tabela_pcp.calcula_insumos(701, 1, e.id_tabela_pcp_encerramento)
  FROM vardo_pcp.tabela_pcp_encerramento e WHERE e.id_tabela_pcp = 701;
INSERT INTO vardo_pcp.item_tabela_pcp_insumo (id_item_tabela_pcp_insumo, id_tabela_pcp, sequencial_produto, codigo_material,
       codigo_unidade_medida, especie, consumo_previsto, consumo_teorico, consumo_real, codigo_almoxarifado, codigo_conta_contabil,
       codigo_objeto_custo, requisicao, permite_alteracao, origem, usuario) VALUES
 (nextval('vardo_pcp.sq_item_tabela_pcp_insumo'), 101, 1, 9003, 'KG', 'E', 2, 0, 0, '02', 41102, 101, 1, 1, 'M', 'PLANEJADOR'),
 (nextval('vardo_pcp.sq_item_tabela_pcp_insumo'), 601, 32, 9003, 'KG', 'E', 1.5, 0, 0, '02', 41101, 102, 1, 1, 'M', 'PLANEJADOR'),
 (nextval('vardo_pcp.sq_item_tabela_pcp_insumo'), 604, 32, 9012, 'KG', 'I', 0.2, 0, 0.18, '02', 41101, 102, 1, 1, 'M', 'SUPERVISOR');
UPDATE vardo_pcp.item_tabela_pcp_insumo SET insumo_rastreado = 1 WHERE id_tabela_pcp = 501 AND codigo_material = 9007;
INSERT INTO vardo_pcp.entrada_insumos_rastreados (id_item_tabela_pcp_insumo, quantidade, lote)
SELECT id_item_tabela_pcp_insumo, 120, 'TRIPA-2025-07' FROM vardo_pcp.item_tabela_pcp_insumo WHERE id_tabela_pcp = 501 AND codigo_material = 9007;

-- yield rows of the ended deboning, releases log, internal labels, gross requirement
INSERT INTO vardo_pcp.tabela_pcp_rendimento VALUES
 (nextval('vardo_pcp.sq_tabela_pcp_rendimento'), 103, 17, 0, 520.5), (nextval('vardo_pcp.sq_tabela_pcp_rendimento'), 103, 16, 0, 61.2);
INSERT INTO vardo_pcp.tabela_pcp_liberacao (id_tabela_pcp_liberacao, id_tabela_pcp, data, usuario, estacao_trabalho, liberado)
SELECT nextval('vardo_pcp.sq_tabela_pcp_liberacao'), t.id_tabela_pcp, t.data_liberado, 'SUPERVISOR', 'PCP-ESTACAO01', 1
  FROM vardo_pcp.tabela_pcp t WHERE t.liberado = 1 ORDER BY t.id_tabela_pcp;
INSERT INTO vardo_pcp.impressao_etiqueta_interna (id_item_tabela_pcp, quantidade, usuario)
SELECT id_item_tabela_pcp, 50, 'OPERADOR' FROM vardo_pcp.item_tabela_pcp WHERE id_tabela_pcp = 601 AND sequencial_produto = 32;
INSERT INTO vardo_pcp.necessidade_bruta (id_item_tabela_pcp, processado)
SELECT id_item_tabela_pcp, 1 FROM vardo_pcp.item_tabela_pcp WHERE id_tabela_pcp IN (101, 601);

-- pre-labels and a separation lot for the Hilton destination (sales order 3)
INSERT INTO vardo_pcp.lote_separacao VALUES (1, 1, 2, current_date, 'A', 200);
UPDATE vardo_pcp.tabela_pcp SET id_ordem_venda = 3 WHERE id_tabela_pcp = 112;
INSERT INTO vardo_pcp.pre_etiqueta (id_pre_etiqueta, id_lote_separacao, id_tabela_pcp, id_item_tabela_pcp, sequencial_produto,
       sequencia_etiqueta, peso_liquido, amostra, amostra_automatica, ultima_etiqueta_lote)
SELECT g, 1, 112, i.id_item_tabela_pcp, i.sequencial_produto, g, 24.5 + (g % 3) * 0.5, NULL, 0, 10
  FROM vardo_pcp.item_tabela_pcp i CROSS JOIN generate_series(1, 10) g
 WHERE i.id_tabela_pcp = 112 AND i.sequencial_produto = 9;

-- label print of an entry to a slaughter lot; stock movements of a reclassification
INSERT INTO vardo_pcp.lote_entrada_lote_abate
SELECT le.id_lote_entrada, 1 FROM vardo_pcp.lote_entrada le WHERE le.id_tabela_pcp = 101 ORDER BY le.id_lote_entrada LIMIT 20;
INSERT INTO vardo_mat.movimento_estoque (codigo_empresa, codigo_almoxarifado, codigo_material, sequencial_produto, data, tipo,
       quantidade, peso, id_tabela_pcp)
VALUES (1, '01', 1001, 1, current_date, 'R', 10, 14.2, 111), (1, '01', 6003, 40, current_date, 'R', 10, 14.2, 111);

-- requisition of general inputs for the running deboning
INSERT INTO vardo_mat.requisicao VALUES (1, 1, 101, 'M', current_date, 'A', '02', 'PLANEJADOR');
INSERT INTO vardo_mat.item_requisicao VALUES (1, 1, 9003, '02', 5, 4.5), (2, 1, 9004, '02', 500, 480);

-- a small audit trail
INSERT INTO vardo.log_vardo (usuario, data, form, action, observacao)
VALUES ('SUPERVISOR', current_date - 2 + time '10:00', 'F_ProgramacaoOrdemProducao', 'UPDATE', '(Fechamento) - Ordem de Produção: 104'),
       ('SUPERVISOR', current_date - 1 + time '09:00', 'F_ProgramacaoOrdemProducao', 'UPDATE', '(Fechamento) - Ordem de Produção: 605');

-- Sequences continue after the demo keys.
SELECT setval('vardo_pcp.sq_tabela_pcp', greatest((SELECT max(id_tabela_pcp) FROM vardo_pcp.tabela_pcp), 10000));
SELECT setval('vardo_pcp.sq_tabela_pcp_mae', (SELECT max(id_tabela_pcp_mae) FROM vardo_pcp.tabela_pcp_mae));
SELECT setval('vardo_pcp.sq_ordem_producao_lote', (SELECT max(id_ordem_producao_lote) FROM vardo_pcp.ordem_producao_lote));
SELECT setval('vardo_pcp.sq_ordem_producao_procedencia', (SELECT max(id_ordem_producao_procedencia) FROM vardo_pcp.ordem_producao_procedencia));
SELECT setval('vardo_pcp.sq_ordem_producao_terminal', (SELECT max(id_ordem_producao_terminal) FROM vardo_pcp.ordem_producao_terminal));
