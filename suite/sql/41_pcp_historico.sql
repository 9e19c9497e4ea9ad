-- Working-hour history of a programming: state derived from the history rows.
--
-- A history row is one period of the programming's shop-floor state:
-- SITUACAO 'A' both sides active, 'E' input only, 'S' output only, 'P'
-- stopped; DATA_FIM is empty while the period runs.

-- Current sides (entrada, saida) of a programming, from its open history
-- period, or from the flags of TABELA_PCP when it has no history at all.
CREATE FUNCTION pkg_historico_horas_tabela_pcp.lados_ativos(p_id_tabela_pcp bigint,
        OUT entrada smallint, OUT saida smallint)
    LANGUAGE plpgsql STABLE AS $$
DECLARE
    v_sit varchar;
BEGIN
    IF EXISTS (SELECT 1 FROM vardo_pcp.historico_horas_tabela_pcp h WHERE h.id_tabela_pcp = p_id_tabela_pcp) THEN
        SELECT h.situacao INTO v_sit
          FROM vardo_pcp.historico_horas_tabela_pcp h
         WHERE h.id_tabela_pcp = p_id_tabela_pcp AND h.data_fim IS NULL
         ORDER BY h.id_historico_horas_tabela_pcp DESC
         LIMIT 1;
        entrada := CASE WHEN v_sit IN ('A', 'E') THEN 1 ELSE 0 END;
        saida   := CASE WHEN v_sit IN ('A', 'S') THEN 1 ELSE 0 END;
    ELSE
        SELECT coalesce(t.ativa_entrada, 0), coalesce(t.ativa_saida, 0) INTO entrada, saida
          FROM vardo_pcp.tabela_pcp t WHERE t.id_tabela_pcp = p_id_tabela_pcp;
    END IF;
END $$;

-- 'A' both sides active, 'E' input only, 'S' output only, 'P' stopped after
-- having run, NULL never started.
-- PL/pgSQL, like the state text below: listings call both once per row, and a
-- PL/pgSQL body keeps its plans for the session where a SQL body is planned
-- again on every call.
CREATE FUNCTION pkg_historico_horas_tabela_pcp.situacao_historico(p_id_tabela_pcp numeric) RETURNS varchar
    LANGUAGE plpgsql STABLE AS $$
BEGIN
    RETURN coalesce(
             (SELECT h.situacao FROM vardo_pcp.historico_horas_tabela_pcp h
               WHERE h.id_tabela_pcp = p_id_tabela_pcp::bigint AND h.data_fim IS NULL
               ORDER BY h.id_historico_horas_tabela_pcp DESC LIMIT 1),
             (SELECT 'P' FROM vardo_pcp.historico_horas_tabela_pcp h
               WHERE h.id_tabela_pcp = p_id_tabela_pcp::bigint LIMIT 1))::varchar;
END $$;

-- Working state text (at most 30 characters).
CREATE FUNCTION pkg_historico_horas_tabela_pcp.situacao_tabela_pcp(p_id_tabela_pcp numeric) RETURNS varchar
    LANGUAGE plpgsql STABLE AS $$
BEGIN
    RETURN (SELECT (CASE
              WHEN t.situacao = 'X' THEN 'Cancelada'
              WHEN t.situacao = 'W' THEN 'Aguardando Aprovação'
              WHEN t.data_fechamento IS NOT NULL THEN 'Fechada'
              WHEN t.data_encerramento IS NOT NULL OR t.situacao = 'C' THEN 'Encerrada'
              WHEN h.situacao IN ('A', 'E', 'S') THEN 'Iniciada'
              WHEN t.situacao = 'P' THEN 'Pausada'
              WHEN h.situacao = 'P' THEN 'Finalizada'
              ELSE 'Programada'
            END)::varchar
      FROM vardo_pcp.tabela_pcp t
      LEFT JOIN LATERAL (SELECT pkg_historico_horas_tabela_pcp.situacao_historico(t.id_tabela_pcp) AS situacao) h ON true
     WHERE t.id_tabela_pcp = p_id_tabela_pcp::bigint);
END $$;

-- End of production: the end of the last period when nothing runs any more,
-- or the ending date of the programming; NULL while it runs or never ran.
CREATE FUNCTION pkg_historico_horas_tabela_pcp.termino_producao(p_id_tabela_pcp numeric) RETURNS timestamp(0)
    LANGUAGE sql STABLE AS $$
    SELECT CASE
             WHEN EXISTS (SELECT 1 FROM vardo_pcp.historico_horas_tabela_pcp h
                           WHERE h.id_tabela_pcp = t.id_tabela_pcp AND h.data_fim IS NULL
                             AND h.situacao IN ('A', 'E', 'S'))
               THEN NULL
             ELSE coalesce((SELECT max(h.data_fim) FROM vardo_pcp.historico_horas_tabela_pcp h
                             WHERE h.id_tabela_pcp = t.id_tabela_pcp),
                           t.data_encerramento)
           END::timestamp(0)
      FROM vardo_pcp.tabela_pcp t
     WHERE t.id_tabela_pcp = p_id_tabela_pcp::bigint
$$;

-- Switches one side ('E' input, 'S' output) of a programming on or off: the
-- running period ends, a new one begins with the new state (a stop period
-- 'P' carries the reason), and the flags of TABELA_PCP follow.
CREATE FUNCTION pkg_historico_horas_tabela_pcp.ativa_desativa(p_id_tabela_pcp numeric, p_motivo varchar, p_tipo varchar)
    RETURNS void
    LANGUAGE plpgsql AS $$
DECLARE
    v_id    bigint := p_id_tabela_pcp::bigint;
    v_tipo  varchar := upper(btrim(p_tipo));
    v_ent   smallint;
    v_sai   smallint;
    v_novo  varchar;
    v_agora timestamp(0) := localtimestamp(0);
BEGIN
    IF v_tipo IS NULL OR v_tipo NOT IN ('E', 'S') THEN
        RAISE EXCEPTION 'Tipo de ativação inválido: "%". Informe E (Entrada) ou S (Saída).', coalesce(p_tipo, '');
    END IF;
    PERFORM 1 FROM vardo_pcp.tabela_pcp WHERE id_tabela_pcp = v_id FOR UPDATE;
    IF NOT FOUND THEN
        RAISE EXCEPTION 'Ordem de Produção % não encontrada.', v_id;
    END IF;

    SELECT l.entrada, l.saida INTO v_ent, v_sai FROM pkg_historico_horas_tabela_pcp.lados_ativos(v_id) l;
    IF v_tipo = 'E' THEN
        v_ent := 1 - v_ent;
    ELSE
        v_sai := 1 - v_sai;
    END IF;
    v_novo := CASE WHEN v_ent = 1 AND v_sai = 1 THEN 'A'
                   WHEN v_ent = 1 THEN 'E'
                   WHEN v_sai = 1 THEN 'S'
                   ELSE 'P' END;

    UPDATE vardo_pcp.historico_horas_tabela_pcp
       SET data_fim = v_agora, usuario_fim = vardo.usuario()
     WHERE id_tabela_pcp = v_id AND data_fim IS NULL;

    INSERT INTO vardo_pcp.historico_horas_tabela_pcp
           (id_historico_horas_tabela_pcp, id_tabela_pcp, situacao, tipo, data_inicio, data, usuario, observacao)
    VALUES (nextval('vardo_pcp.sq_historico_horas_tabela_pcp'), v_id, v_novo, v_tipo, v_agora, v_agora,
            vardo.usuario(), CASE WHEN v_novo = 'P' OR (v_tipo = 'E' AND v_ent = 0) OR (v_tipo = 'S' AND v_sai = 0)
                                  THEN p_motivo END);

    UPDATE vardo_pcp.tabela_pcp SET ativa_entrada = v_ent, ativa_saida = v_sai WHERE id_tabela_pcp = v_id;
END $$;
