-- Every suite user works through the group role vardo_user.

DO $$
DECLARE
    s text;
BEGIN
    FOREACH s IN ARRAY ARRAY['vardo', 'vardo_pcp', 'vardo_ven', 'vardo_mat', 'vardo_pec', 'vardo_fis',
                             'vardo_fin', 'vardo_nfe', 'vardo_cst', 'vardo_ger', 'vardo_rh',
                             'pkg_vardo', 'pkg_erro', 'pkg_inconsistencia_contabil', 'pkg_conta_contabil',
                             'pkg_tabela_pcp', 'pkg_historico_horas_tabela_pcp', 'pkg_ficha_tecnica',
                             'pkg_parametros', 'pkg_ordem_venda', 'pkg_lote_abate', 'pkg_especie_gado'] LOOP
        EXECUTE format('GRANT USAGE ON SCHEMA %I TO vardo_user', s);
        EXECUTE format('GRANT SELECT, INSERT, UPDATE, DELETE ON ALL TABLES IN SCHEMA %I TO vardo_user', s);
        EXECUTE format('GRANT USAGE, SELECT, UPDATE ON ALL SEQUENCES IN SCHEMA %I TO vardo_user', s);
        EXECUTE format('GRANT EXECUTE ON ALL FUNCTIONS IN SCHEMA %I TO vardo_user', s);
        EXECUTE format('ALTER DEFAULT PRIVILEGES IN SCHEMA %I GRANT SELECT, INSERT, UPDATE, DELETE ON TABLES TO vardo_user', s);
        EXECUTE format('ALTER DEFAULT PRIVILEGES IN SCHEMA %I GRANT USAGE, SELECT, UPDATE ON SEQUENCES TO vardo_user', s);
        EXECUTE format('ALTER DEFAULT PRIVILEGES IN SCHEMA %I GRANT EXECUTE ON FUNCTIONS TO vardo_user', s);
    END LOOP;
END
$$;

-- Export layouts hold statements that the module runs: the module only reads them.
REVOKE INSERT, UPDATE, DELETE ON vardo_ven.layout_exp, vardo_ven.layout_exp_registro, vardo_ven.layout_exp_campo
    FROM vardo_user;
