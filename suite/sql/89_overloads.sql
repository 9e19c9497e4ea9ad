-- Companions of the suite routines for double precision arguments.
--
-- Callers may bind numbers as double precision, which PostgreSQL does not
-- convert to numeric implicitly. For every routine of the suite with numeric
-- parameters, a routine of the same name taking double precision in their
-- place calls it. (Integer, numeric and untyped arguments still resolve.)
DO $$
DECLARE
    f        record;
    v_args   text[];
    v_call   text[];
    i        integer;
    v_tipo   oid;
BEGIN
    FOR f IN
        SELECT p.oid, n.nspname, p.proname, p.proargtypes::oid[] AS tipos, p.proargnames, p.prorettype,
               p.provolatile, p.proretset
          FROM pg_proc p JOIN pg_namespace n ON n.oid = p.pronamespace
         WHERE n.nspname IN ('vardo', 'vardo_pcp', 'vardo_ven', 'vardo_mat', 'vardo_pec', 'vardo_fis',
                             'vardo_fin', 'vardo_nfe', 'vardo_cst', 'vardo_ger', 'vardo_rh',
                             'pkg_vardo', 'pkg_erro', 'pkg_inconsistencia_contabil', 'pkg_conta_contabil',
                             'pkg_tabela_pcp', 'pkg_historico_horas_tabela_pcp', 'pkg_ficha_tecnica',
                             'pkg_parametros', 'pkg_ordem_venda', 'pkg_lote_abate', 'pkg_especie_gado')
           AND p.prokind = 'f'
           AND 'numeric'::regtype::oid = ANY (p.proargtypes::oid[])
           AND NOT p.proretset
           AND p.pronargdefaults = 0
    LOOP
        v_args := '{}';
        v_call := '{}';
        FOR i IN array_lower(f.tipos, 1) .. array_upper(f.tipos, 1) LOOP
            v_tipo := f.tipos[i];
            IF v_tipo = 'numeric'::regtype THEN
                v_args := v_args || format('p%s double precision', i + 1);
                v_call := v_call || format('p%s::numeric', i + 1);
            ELSE
                v_args := v_args || format('p%s %s', i + 1, format_type(v_tipo, NULL));
                v_call := v_call || format('p%s', i + 1);
            END IF;
        END LOOP;
        EXECUTE format('CREATE FUNCTION %I.%I(%s) RETURNS %s LANGUAGE sql %s AS %L',
                       f.nspname, f.proname, array_to_string(v_args, ', '), format_type(f.prorettype, NULL),
                       CASE f.provolatile WHEN 'i' THEN 'IMMUTABLE' WHEN 's' THEN 'STABLE' ELSE 'VOLATILE' END,
                       format('SELECT %I.%I(%s)', f.nspname, f.proname, array_to_string(v_call, ', ')));
    END LOOP;
END
$$;
