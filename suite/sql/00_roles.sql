-- Roles of the suite database. Roles are cluster-wide, so this script is
-- idempotent: every role is created only when it is missing. No role gets a
-- password here; the cluster helper (suite/pgcluster) sets generated ones.
--
--   vardo_user  group role (NOLOGIN) that holds every grant of the suite
--   vardo       the suite owner account
--   planejador  planner, all production lines
--   supervisor  may release / undo releases and end production orders
--   operador    two lines only, insert/update/delete denied by the permission flags
--   semlinha    no production line assigned

DO $$
DECLARE
    r text;
BEGIN
    IF NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = 'vardo_user') THEN
        CREATE ROLE vardo_user NOLOGIN;
    END IF;
    FOREACH r IN ARRAY ARRAY['vardo', 'planejador', 'supervisor', 'operador', 'semlinha'] LOOP
        IF NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = r) THEN
            EXECUTE format('CREATE ROLE %I LOGIN INHERIT', r);
        END IF;
        IF NOT pg_has_role(r, 'vardo_user', 'MEMBER') THEN
            EXECUTE format('GRANT vardo_user TO %I', r);
        END IF;
    END LOOP;
END
$$;
