-- Suite services: company and permissions of the session, error messages,
-- session formats, time helpers.

CREATE FUNCTION vardo.set_nls_parameters() RETURNS void
    LANGUAGE plpgsql AS $$
BEGIN
    PERFORM set_config('datestyle', 'ISO, DMY', false);
    PERFORM set_config('lc_numeric', 'C', false);
    PERFORM set_config('client_encoding', 'UTF8', false);
END $$;

-- Current company -------------------------------------------------------------

CREATE FUNCTION pkg_vardo.set_empresa(p_codigo_empresa numeric) RETURNS void
    LANGUAGE plpgsql AS $$
BEGIN
    PERFORM set_config('vardo.empresa', coalesce(p_codigo_empresa::text, ''), false);
END $$;

CREATE FUNCTION pkg_vardo.get_empresa() RETURNS bigint
    LANGUAGE plpgsql STABLE AS $$
DECLARE
    v text := current_setting('vardo.empresa', true);
    r bigint;
BEGIN
    IF v IS NOT NULL AND v <> '' THEN
        RETURN trunc(v::numeric)::bigint;
    END IF;
    SELECT codigo_empresa INTO r FROM vardo.usuario_empresa_padrao WHERE usuario = vardo.usuario();
    RETURN coalesce(r, 1);
END $$;

-- Permission flags: 1 = denied; NULL or 2 = allowed ---------------------------

CREATE FUNCTION pkg_vardo.set_permissoes(p_no_insert numeric, p_no_update numeric, p_no_delete numeric)
    RETURNS void
    LANGUAGE plpgsql AS $$
BEGIN
    PERFORM set_config('vardo.no_insert', coalesce(p_no_insert::text, 'null'), false);
    PERFORM set_config('vardo.no_update', coalesce(p_no_update::text, 'null'), false);
    PERFORM set_config('vardo.no_delete', coalesce(p_no_delete::text, 'null'), false);
END $$;

-- Back to the user's stored flags.
CREATE FUNCTION pkg_vardo.limpa_permissoes() RETURNS void
    LANGUAGE plpgsql AS $$
BEGIN
    PERFORM set_config('vardo.no_insert', '', false);
    PERFORM set_config('vardo.no_update', '', false);
    PERFORM set_config('vardo.no_delete', '', false);
END $$;

CREATE FUNCTION pkg_vardo.permissao(p_acao text) RETURNS smallint
    LANGUAGE plpgsql STABLE AS $$
DECLARE
    v text := current_setting('vardo.no_' || p_acao, true);
    r smallint;
BEGIN
    IF v IS NOT NULL AND v <> '' THEN
        IF v = 'null' THEN
            RETURN NULL;
        END IF;
        RETURN trunc(v::numeric)::smallint;
    END IF;
    EXECUTE format('SELECT no_%s FROM vardo.permissao_usuario WHERE usuario = $1', p_acao)
       INTO r USING vardo.usuario();
    RETURN r;
END $$;

CREATE FUNCTION pkg_vardo.get_no_insert() RETURNS smallint
    LANGUAGE sql STABLE AS $$ SELECT pkg_vardo.permissao('insert') $$;
CREATE FUNCTION pkg_vardo.get_no_update() RETURNS smallint
    LANGUAGE sql STABLE AS $$ SELECT pkg_vardo.permissao('update') $$;
CREATE FUNCTION pkg_vardo.get_no_delete() RETURNS smallint
    LANGUAGE sql STABLE AS $$ SELECT pkg_vardo.permissao('delete') $$;

-- Error messages ----------------------------------------------------------------

-- Turns the text of a database (or any) error into the message shown to the
-- user: technical prefixes and detail lines are removed, constraint
-- violations become Portuguese sentences (vardo.mensagem_erro first, then the
-- defaults below).
CREATE FUNCTION pkg_erro.mensagem_erro(p_erro text) RETURNS text
    LANGUAGE plpgsql STABLE AS $$
DECLARE
    v_linhas   text[];
    v_linha    text;
    v_saida    text[] := '{}';
    v_primeira text;
    v_restricao text;
    v_coluna   text;
    v_tabela   text;
    v_msg      text;
BEGIN
    IF p_erro IS NULL OR btrim(p_erro) = '' THEN
        RETURN '';
    END IF;

    v_linhas := regexp_split_to_array(replace(p_erro, E'\r\n', E'\n'), E'[\n\r]');
    FOREACH v_linha IN ARRAY v_linhas LOOP
        -- technical lines of the server and of the client library
        CONTINUE WHEN v_linha ~* '^\s*(DETAIL|DETALHE|HINT|DICA|CONTEXT|CONTEXTO|QUERY|CONSULTA|STATEMENT|COMANDO|LINE|LINHA|LOCATION|LOCAL|SQL state|SQLSTATE|PL/pgSQL function|função PL/pgSQL|SQL function|função SQL)\M';
        CONTINUE WHEN v_linha ~ '^\s*\^\s*$';
        v_linha := regexp_replace(v_linha, '^\s*(ERROR|ERRO|FATAL|PANIC|PÂNICO|WARNING|AVISO|NOTICE|NOTA):\s*', '');
        v_linha := regexp_replace(v_linha, '^\s*\[?SQLSTATE\s*[0-9A-Z]{5}\]?\s*:?\s*', '');
        LOOP
            v_msg := regexp_replace(v_linha, '^\s*(ORA|PLS|ERRO)-[0-9]{3,5}:\s*', '');
            EXIT WHEN v_msg = v_linha;
            v_linha := v_msg;
        END LOOP;
        v_linha := regexp_replace(v_linha, '^\s*[0-9A-Z]{5}:\s+', '');
        CONTINUE WHEN btrim(v_linha) = '';
        v_saida := v_saida || btrim(v_linha);
    END LOOP;

    IF cardinality(v_saida) = 0 THEN
        RETURN btrim(p_erro);
    END IF;
    v_primeira := v_saida[1];

    -- texts registered for a fragment of the message
    SELECT m.mensagem INTO v_msg
      FROM vardo.mensagem_erro m
     WHERE m.tipo = 'T' AND position(upper(m.restricao) IN upper(p_erro)) > 0
     ORDER BY length(m.restricao) DESC
     LIMIT 1;
    IF v_msg IS NOT NULL THEN
        RETURN v_msg;
    END IF;

    v_restricao := coalesce(substring(v_primeira FROM '(?:constraint|restrição)\s+"([^"]+)"'),
                            substring(p_erro FROM 'constraint(?: name)?:?\s+"?([A-Za-z0-9_.]+)'));
    IF v_restricao IS NOT NULL THEN
        SELECT m.mensagem INTO v_msg
          FROM vardo.mensagem_erro m
         WHERE m.tipo = 'C' AND lower(m.restricao) = lower(v_restricao);
        IF v_msg IS NOT NULL THEN
            RETURN v_msg;
        END IF;
    END IF;

    IF v_primeira ~* '(duplicate key value violates unique constraint|viola a restrição de unicidade|llave duplicada)' THEN
        RETURN 'Registro já cadastrado. Já existe um registro com estas informações'
               || coalesce(' (' || v_restricao || ')', '') || '. Por favor, verifique!';
    END IF;
    IF v_primeira ~* '(violates foreign key constraint|viola restrição de chave estrangeira)' THEN
        v_tabela := coalesce(substring(p_erro FROM '(?:referenced from table|referenciada pela tabela)\s+"([^"]+)"'),
                             substring(p_erro FROM '(?:is not present in table|não está presente na tabela)\s+"([^"]+)"'));
        IF p_erro ~* '(still referenced|ainda é referenciad|update or delete on table|atualização ou exclusão em tabela)' THEN
            RETURN 'Não é possível excluir ou alterar o registro: existem registros dependentes'
                   || coalesce(' em "' || v_tabela || '"', '') || '. Por favor, verifique!';
        END IF;
        RETURN 'O registro informado não está cadastrado'
               || coalesce(' em "' || v_tabela || '"', '') || '. Por favor, verifique!';
    END IF;
    IF v_primeira ~* '(null value in column|valor nulo na coluna)' THEN
        v_coluna := substring(v_primeira FROM '(?:column|coluna)\s+"([^"]+)"');
        RETURN 'É obrigatório informar o campo ' || upper(coalesce(v_coluna, '?')) || '. Por favor, verifique!';
    END IF;
    IF v_primeira ~* '(violates check constraint|viola a restrição de verificação)' THEN
        RETURN 'Valor inválido: a regra "' || coalesce(v_restricao, '?') || '" não foi atendida. Por favor, verifique!';
    END IF;
    IF v_primeira ~* '(value too long for type|valor é muito longo para tipo)' THEN
        RETURN 'O valor informado é maior que o tamanho permitido para o campo. Por favor, verifique!';
    END IF;
    IF v_primeira ~* '(could not serialize|deadlock detected|impasse detectado|lock not available|could not obtain lock)' THEN
        RETURN 'O registro está sendo alterado por outro usuário. Tente novamente em instantes.';
    END IF;

    RETURN array_to_string(v_saida, E'\n');
END $$;

-- Time helpers used by the displays -----------------------------------------

-- Decimal hours to 'HH:MI' (1.5 -> '01:30').
CREATE FUNCTION vardo.transforma_numero_hora(p_horas numeric) RETURNS varchar
    LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE
    v_min bigint;
BEGIN
    IF p_horas IS NULL THEN
        RETURN NULL;
    END IF;
    v_min := round(abs(p_horas) * 60);
    RETURN (CASE WHEN p_horas < 0 THEN '-' ELSE '' END)
           || lpad((v_min / 60)::text, 2, '0') || ':' || lpad((v_min % 60)::text, 2, '0');
END $$;

-- 'HH:MI' or 'HH:MI:SS' (hours may exceed 24) to seconds.
CREATE FUNCTION vardo.transforma_hora_segundos(p_hora varchar) RETURNS numeric
    LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE
    p text[];
    s numeric;
BEGIN
    IF p_hora IS NULL OR btrim(p_hora) = '' THEN
        RETURN NULL;
    END IF;
    p := string_to_array(ltrim(btrim(p_hora), '-'), ':');
    s := coalesce(p[1], '0')::numeric * 3600 + coalesce(p[2], '0')::numeric * 60 + coalesce(p[3], '0')::numeric;
    RETURN CASE WHEN btrim(p_hora) LIKE '-%' THEN -s ELSE s END;
END $$;

-- Seconds to 'HH:MI' (5400 -> '01:30').
CREATE FUNCTION vardo.transforma_hora_minuto(p_segundos numeric) RETURNS varchar
    LANGUAGE sql IMMUTABLE AS $$ SELECT vardo.transforma_numero_hora(p_segundos / 3600) $$;

-- Elapsed time between two instants as 'HH:MI:SS' (hours may exceed 24).
CREATE FUNCTION vardo.diferenca_data_hora(p_fim timestamp, p_inicio timestamp) RETURNS varchar
    LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE
    s bigint;
BEGIN
    IF p_fim IS NULL OR p_inicio IS NULL THEN
        RETURN NULL;
    END IF;
    s := round(extract(epoch FROM (p_fim - p_inicio)));
    RETURN (CASE WHEN s < 0 THEN '-' ELSE '' END)
           || lpad((abs(s) / 3600)::text, 2, '0') || ':' || lpad(((abs(s) % 3600) / 60)::text, 2, '0')
           || ':' || lpad((abs(s) % 60)::text, 2, '0');
END $$;

-- 'HH:MI[:SS]' to decimal hours ('01:30:00' -> 1.5).
CREATE FUNCTION vardo.horas(p_hora varchar) RETURNS numeric
    LANGUAGE sql IMMUTABLE AS $$ SELECT round(vardo.transforma_hora_segundos(p_hora) / 3600, 6) $$;

CREATE FUNCTION vardo.horas(p_intervalo interval) RETURNS numeric
    LANGUAGE sql IMMUTABLE AS $$ SELECT round(extract(epoch FROM p_intervalo) / 3600, 6) $$;

CREATE FUNCTION vardo_nfe.descricao_forma_emissao(p_forma_emissao varchar) RETURNS varchar
    LANGUAGE sql IMMUTABLE AS $$
    SELECT CASE btrim(p_forma_emissao)
               WHEN '1' THEN 'Normal'
               WHEN '2' THEN 'Contingência FS'
               WHEN '3' THEN 'Contingência SCAN'
               WHEN '4' THEN 'Contingência DPEC'
               WHEN '5' THEN 'Contingência FS-DA'
               WHEN '6' THEN 'Contingência SVC-AN'
               WHEN '7' THEN 'Contingência SVC-RS'
               WHEN '9' THEN 'Contingência off-line NFC-e'
               ELSE NULL
           END::varchar
$$;
