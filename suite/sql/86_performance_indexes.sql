-- Indexes for the scheduling screen's listing.
--
-- The listing picks the programmings of one line in a date window and reads
-- only their keys and origin before joining the rest by primary key: with
-- those columns in the line/date index it reads the window of that line from
-- the index alone, instead of every line's rows of the window through the
-- date index.
DROP INDEX IF EXISTS vardo_pcp.tabela_pcp_linha_data_idx;
CREATE INDEX tabela_pcp_linha_data_idx ON vardo_pcp.tabela_pcp (id_linha_producao, data_programacao)
    INCLUDE (origem, id_tabela_pcp);
