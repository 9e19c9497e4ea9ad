-- Schemas and the few helpers every other script relies on.

CREATE SCHEMA vardo;
CREATE SCHEMA vardo_pcp;
CREATE SCHEMA vardo_ven;
CREATE SCHEMA vardo_mat;
CREATE SCHEMA vardo_pec;
CREATE SCHEMA vardo_fis;
CREATE SCHEMA vardo_fin;
CREATE SCHEMA vardo_nfe;
CREATE SCHEMA vardo_cst;
CREATE SCHEMA vardo_ger;
CREATE SCHEMA vardo_rh;

-- Package schemas: routine R of package P lives in schema p.
CREATE SCHEMA pkg_vardo;
CREATE SCHEMA pkg_erro;
CREATE SCHEMA pkg_inconsistencia_contabil;
CREATE SCHEMA pkg_conta_contabil;
CREATE SCHEMA pkg_tabela_pcp;
CREATE SCHEMA pkg_historico_horas_tabela_pcp;
CREATE SCHEMA pkg_ficha_tecnica;
CREATE SCHEMA pkg_parametros;
CREATE SCHEMA pkg_ordem_venda;
CREATE SCHEMA pkg_lote_abate;
CREATE SCHEMA pkg_especie_gado;

-- The database user of the session in upper case: every USUARIO-like column
-- holds user names this way.
CREATE FUNCTION vardo.usuario() RETURNS varchar
    LANGUAGE sql STABLE
    AS $$ SELECT upper(session_user::text)::varchar $$;

-- An identifier of the current database session that stays unique over the
-- life of the cluster (the process id alone is reused). Tables that hold
-- per-session work rows (IN-clause keys, session parameters, inputs without
-- stock, accounting inconsistencies) carry it and are filtered by it.
CREATE FUNCTION vardo.sessao_id() RETURNS varchar
    LANGUAGE sql STABLE
    AS $$
        SELECT (pg_backend_pid()::text || ':' ||
                coalesce((SELECT floor(extract(epoch FROM a.backend_start) * 1000000)::bigint::text
                            FROM pg_stat_activity a
                           WHERE a.pid = pg_backend_pid()), '0'))::varchar
    $$;
