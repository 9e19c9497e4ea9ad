-- Tables of per-session work rows: each session sees and changes only the
-- rows it wrote (the suite's temporary tables). Superusers bypass this.

DO $$
DECLARE
    t text;
BEGIN
    FOREACH t IN ARRAY ARRAY['vardo.clausula_in', 'vardo.vardo_session',
                             'vardo_pcp.temp_item_consumo_sem_estoque',
                             'vardo_fis.inconsistencia_contabilizacao',
                             'vardo_fis.inconsistencia_contabil_pendente'] LOOP
        EXECUTE format('ALTER TABLE %s ENABLE ROW LEVEL SECURITY', t);
        EXECUTE format('CREATE POLICY sessao_propria ON %s USING (sessao = vardo.sessao_id()) '
                       'WITH CHECK (sessao = vardo.sessao_id())', t);
    END LOOP;
END
$$;
