-- Production planning and control (vardo_pcp).

-- Registries ------------------------------------------------------------------

CREATE TABLE vardo_pcp.parametros (
    codigo_empresa                 bigint PRIMARY KEY,
    finaliza_ordem_automatico      smallint DEFAULT 0,
    usa_ordem_producao_generica    smallint DEFAULT 0,
    filtrar_ordem_venda_linha      smallint DEFAULT 0,
    localiza_materia_prima_desossa smallint DEFAULT 0,
    dias_limite_prod_retroativa    numeric DEFAULT 0,
    utiliza_producao_encomenda     smallint DEFAULT 0,
    lote_producao                  bigint,
    percentual_variacao_peso       numeric DEFAULT 0,
    informar_layout_reprocesso     smallint DEFAULT 0,
    exibir_fator_ficha             smallint DEFAULT 0,
    relaciona_recepcao_com_op      smallint DEFAULT 0,
    exige_produto_materia_prima_op smallint DEFAULT 0,
    controla_producao_terminal     smallint DEFAULT 0,
    imprime_lote_abate_testeira    smallint DEFAULT 0,
    certificado_recepcao_etiqueta  smallint DEFAULT 0,
    id_layout_exp                  bigint,      -- identification label layout
    codigo_material                bigint       -- carcass material of the manual weighings
);

CREATE TABLE vardo_pcp.turno_producao (
    id_turno_producao bigint PRIMARY KEY,
    descricao         varchar(100)
);

CREATE TABLE vardo_pcp.idioma (
    id_idioma bigint PRIMARY KEY,
    descricao varchar(100)
);

CREATE TABLE vardo_pcp.cor (
    id_cor    bigint PRIMARY KEY,
    descricao varchar(100)
);

CREATE TABLE vardo_pcp.procedencia (
    id_procedencia  bigint PRIMARY KEY,
    descricao       varchar(200),
    metodo_custo_mp varchar(3)     -- 'NF', 'AB', 'ANT', 'MAN', 'CMP'
);

CREATE TABLE vardo_pcp.parametro_lote (
    id_parametro_lote bigint PRIMARY KEY,
    numero_lote       bigint NOT NULL,
    descricao         varchar(200),
    codigo_empresa    bigint,
    origem            varchar(2),
    operacao          varchar(2),        -- 'PR', 'RP', 'RC'
    sobra_producao    smallint DEFAULT 0,
    rendimento        smallint DEFAULT 1
);
CREATE INDEX parametro_lote_numero_idx ON vardo_pcp.parametro_lote (codigo_empresa, numero_lote);

CREATE TABLE vardo_pcp.parametro_lote_usuario (
    id_parametro_lote bigint NOT NULL REFERENCES vardo_pcp.parametro_lote ON DELETE CASCADE,
    usuario           varchar(60) NOT NULL,
    PRIMARY KEY (id_parametro_lote, usuario)
);

CREATE TABLE vardo_pcp.processo (
    id_processo       bigint PRIMARY KEY,
    descricao         varchar(200),
    codigo_empresa    bigint,
    id_parametro_lote bigint,
    numero_lote       bigint
);

CREATE TABLE vardo_pcp.linha_producao (
    id_linha_producao              bigint PRIMARY KEY,
    codigo_empresa                 bigint NOT NULL,
    descricao                      varchar(200) NOT NULL,
    ativa                          smallint DEFAULT 1,
    tipo_processo                  varchar(1) NOT NULL,   -- 'D', 'M', 'T', 'E', 'I', 'B'
    codigo_almoxarifado_producao   varchar(20),
    codigo_almoxarifado_insumo     varchar(20),
    codigo_objeto_custo            bigint,
    codigo_conta_contabil_consumo  bigint,
    reabertura_producao            numeric,
    utiliza_turno_producao         smallint DEFAULT 0,
    possui_etapas_producao         smallint DEFAULT 0,
    permite_fechar_op_elaboracao   smallint DEFAULT 0,
    valida_data_encerramento_op    varchar(1) DEFAULT 'M',  -- 'M' not before, 'I' equal to the last production
    data_producao_igual_program    smallint DEFAULT 0,
    controlar_insumo               smallint DEFAULT 0,
    gera_requisicao_automatica     smallint DEFAULT 0,
    obriga_ordem_recebimento_op    smallint DEFAULT 0,
    utiliza_mix_corte              smallint DEFAULT 0,
    informar_qtde_pecas            smallint DEFAULT 0,
    editar_modificar_tara          smallint DEFAULT 0,
    lote_abate_etiqueta            smallint DEFAULT 0,
    lote_abate_etiqueta_op         smallint DEFAULT 0,
    lote_abate_etiqueta_op_default smallint DEFAULT 0,
    gera_materia_prima_produto     smallint DEFAULT 0,
    utiliza_un_medida_insumo_cons  smallint DEFAULT 0,
    permite_informar_dias_validade smallint DEFAULT 0,
    operacao_producao              smallint DEFAULT 1,
    operacao_reprocesso            smallint DEFAULT 0,
    operacao_reclassificacao       smallint DEFAULT 0,
    pesagem                        smallint DEFAULT 0,
    forma_entrada_padrao           varchar(1),            -- 'M' manual entry
    dias_limite_data_abate         numeric DEFAULT 0,
    dias_futuro_data_etiqueta      numeric DEFAULT 0,
    producao_conjunta              smallint DEFAULT 0,
    tipo_movimentacao_requisicao   bigint,
    ativar_validacao_procedencia   smallint DEFAULT 0
);
CREATE INDEX linha_producao_empresa_idx ON vardo_pcp.linha_producao (codigo_empresa, ativa);

CREATE TABLE vardo_pcp.linha_producao_processo (
    id_linha_producao_processo bigint PRIMARY KEY,
    id_linha_producao  bigint NOT NULL REFERENCES vardo_pcp.linha_producao ON DELETE CASCADE,
    id_processo        bigint NOT NULL REFERENCES vardo_pcp.processo,
    sequencia          integer,
    agrupar            varchar(20),
    pesagem_entrada    varchar(1),     -- 'A' automatic
    pesagem_saida      varchar(1),
    codigo_almoxarifado varchar(20),
    imprimir_etiqueta  smallint DEFAULT 0
);
CREATE INDEX linha_producao_processo_linha_idx ON vardo_pcp.linha_producao_processo (id_linha_producao, id_processo);
CREATE INDEX linha_producao_processo_processo_idx ON vardo_pcp.linha_producao_processo (id_processo);

CREATE TABLE vardo_pcp.usuario_linha_producao (
    id_linha_producao bigint NOT NULL REFERENCES vardo_pcp.linha_producao ON DELETE CASCADE,
    usuario           varchar(60) NOT NULL,
    PRIMARY KEY (id_linha_producao, usuario)
);
CREATE INDEX usuario_linha_producao_usuario_idx ON vardo_pcp.usuario_linha_producao (usuario);

CREATE TABLE vardo_pcp.familia (
    id_familia       bigint PRIMARY KEY,
    codigo_familia   bigint NOT NULL,
    descricao        varchar(200),
    peso_medio       numeric DEFAULT 0,
    rendimento_total numeric DEFAULT 0,
    tipo_processo    varchar(1),
    codigo_empresa   bigint,
    ativo            smallint DEFAULT 1
);
CREATE INDEX familia_codigo_idx ON vardo_pcp.familia (codigo_familia);

CREATE TABLE vardo_pcp.familia_materia_prima (
    id_familia      bigint NOT NULL REFERENCES vardo_pcp.familia ON DELETE CASCADE,
    codigo_material bigint NOT NULL,
    PRIMARY KEY (id_familia, codigo_material)
);

CREATE TABLE vardo_pcp.familia_lote (
    id_familia        bigint NOT NULL REFERENCES vardo_pcp.familia ON DELETE CASCADE,
    id_parametro_lote bigint NOT NULL,
    PRIMARY KEY (id_familia, id_parametro_lote)
);

CREATE TABLE vardo_pcp.grupo (
    id_grupo            bigint PRIMARY KEY,
    id_familia          bigint REFERENCES vardo_pcp.familia,
    codigo_grupo        bigint,
    descricao           varchar(200),
    tipo_grupo          varchar(1) DEFAULT 'P',    -- 'P' product
    apuracao_rendimento varchar(1),                 -- 'P' weighed output, 'R' standard, 'D' complementary
    rendimento_padrao   numeric,
    sequencial_produto  bigint                      -- the product a yield group stands for
);
CREATE INDEX grupo_familia_idx ON vardo_pcp.grupo (id_familia);

CREATE TABLE vardo_pcp.grupo_materia_prima (
    id_grupo           bigint NOT NULL REFERENCES vardo_pcp.grupo ON DELETE CASCADE,
    sequencial_produto bigint NOT NULL,
    PRIMARY KEY (id_grupo, sequencial_produto)
);
CREATE INDEX grupo_materia_prima_produto_idx ON vardo_pcp.grupo_materia_prima (sequencial_produto);

CREATE TABLE vardo_pcp.mix_corte (
    id_mix_corte bigint PRIMARY KEY,
    descricao    varchar(200),
    ativo        smallint DEFAULT 1
);

-- Composition of a cut mix: the products ('P') it yields and the raw
-- materials ('M') it consumes, per unit of programmed mix quantity.
CREATE TABLE vardo_pcp.mix_corte_item (
    id_mix_corte_item  bigint GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY,
    id_mix_corte       bigint NOT NULL REFERENCES vardo_pcp.mix_corte ON DELETE CASCADE,
    sequencial_produto bigint NOT NULL,
    tipo               varchar(1) NOT NULL DEFAULT 'P' CHECK (tipo IN ('P', 'M')),
    fator              numeric NOT NULL DEFAULT 1
);
CREATE INDEX mix_corte_item_mix_idx ON vardo_pcp.mix_corte_item (id_mix_corte);

CREATE TABLE vardo_pcp.parametro_balanca (
    id_parametro_balanca     bigint PRIMARY KEY,
    nome_alias               varchar(100),
    utiliza_terminal_desossa smallint DEFAULT 0,
    codigo_empresa           bigint
);

-- Technical sheets ---------------------------------------------------------

CREATE TABLE vardo_pcp.ficha_tecnica (
    id_ficha_tecnica      bigint PRIMARY KEY,
    descricao             varchar(200),
    tipo                  varchar(1) DEFAULT 'P',   -- 'P' finished product, 'C' component
    codigo_unidade_medida varchar(10),
    fator                 numeric DEFAULT 1,        -- quantity of product the sheet is written for
    id_cor                bigint,
    sequencial_produto    bigint,
    codigo_empresa        bigint,
    ativo                 smallint DEFAULT 1
);

CREATE TABLE vardo_pcp.ficha_tecnica_item (
    id_ficha_tecnica_item       bigint PRIMARY KEY,
    id_ficha_tecnica            bigint NOT NULL REFERENCES vardo_pcp.ficha_tecnica ON DELETE CASCADE,
    id_ficha_tecnica_item_pai   bigint,
    -- 'C' component (another sheet), 'M' raw material, 'E' packaging,
    -- 'I' input, 'G' group of items
    especie                     varchar(1) NOT NULL,
    codigo_material             bigint,
    id_ficha_tecnica_componente bigint,
    descricao                   varchar(200),
    quantidade                  numeric DEFAULT 0,   -- planned consumption per sheet factor
    consumo_real                numeric,
    codigo_unidade_medida       varchar(10),
    id_cor                      bigint,
    id_processo                 bigint,
    sequencia                   integer,
    requisicao                  smallint DEFAULT 1,
    permite_alteracao           smallint DEFAULT 1,
    descartar                   smallint DEFAULT 0,
    insumo_rastreado            smallint DEFAULT 0
);
CREATE INDEX ficha_tecnica_item_ficha_idx ON vardo_pcp.ficha_tecnica_item (id_ficha_tecnica);
CREATE INDEX ficha_tecnica_item_pai_idx ON vardo_pcp.ficha_tecnica_item (id_ficha_tecnica_item_pai);
CREATE INDEX ficha_tecnica_item_material_idx ON vardo_pcp.ficha_tecnica_item (codigo_material);

CREATE TABLE vardo_pcp.ficha_tecnica_item_sub (
    id_ficha_tecnica_item_sub bigint PRIMARY KEY,
    id_ficha_tecnica_item     bigint NOT NULL REFERENCES vardo_pcp.ficha_tecnica_item ON DELETE CASCADE,
    codigo_material           bigint NOT NULL,
    fator                     numeric DEFAULT 1
);
CREATE INDEX ficha_tecnica_item_sub_item_idx ON vardo_pcp.ficha_tecnica_item_sub (id_ficha_tecnica_item);

CREATE TABLE vardo_pcp.ficha_tecnica_processo (
    id_ficha_tecnica_processo bigint PRIMARY KEY,
    id_ficha_tecnica          bigint NOT NULL REFERENCES vardo_pcp.ficha_tecnica ON DELETE CASCADE,
    id_processo               bigint,
    ordem                     integer
);
CREATE INDEX ficha_tecnica_processo_ficha_idx ON vardo_pcp.ficha_tecnica_processo (id_ficha_tecnica);

CREATE TABLE vardo_pcp.ficha_tecnica_unidade (
    id_ficha_tecnica_unidade bigint PRIMARY KEY,
    id_ficha_tecnica         bigint NOT NULL REFERENCES vardo_pcp.ficha_tecnica ON DELETE CASCADE,
    codigo_unidade_medida    varchar(10),
    fator                    numeric
);
CREATE INDEX ficha_tecnica_unidade_ficha_idx ON vardo_pcp.ficha_tecnica_unidade (id_ficha_tecnica);

-- Programmings ----------------------------------------------------------------

CREATE TABLE vardo_pcp.tabela_pcp_mae (
    id_tabela_pcp_mae bigint PRIMARY KEY,
    codigo_empresa    bigint,
    descricao         varchar(200),
    id_linha_producao bigint REFERENCES vardo_pcp.linha_producao,
    data_programacao  timestamp(0),
    id_familia        bigint,
    data_criacao      timestamp(0) DEFAULT localtimestamp(0),
    usuario_criacao   varchar(60) DEFAULT vardo.usuario()
);
CREATE INDEX tabela_pcp_mae_linha_data_idx ON vardo_pcp.tabela_pcp_mae (id_linha_producao, data_programacao);

CREATE TABLE vardo_pcp.tabela_pcp (
    id_tabela_pcp               bigint PRIMARY KEY,
    codigo_empresa              bigint,
    id_linha_producao           bigint REFERENCES vardo_pcp.linha_producao,
    data_programacao            timestamp(0),
    data_abertura               timestamp(0) DEFAULT localtimestamp(0),
    descricao                   varchar(500),
    prioridade                  numeric,
    id_familia                  bigint REFERENCES vardo_pcp.familia,
    quantidade                  numeric DEFAULT 0,
    situacao                    varchar(1) DEFAULT 'A',   -- 'A', 'C', 'P', 'W', 'X'
    origem                      varchar(1) DEFAULT 'P',   -- 'P', 'M', 'T', 'E', 'I', 'B'
    operacao                    varchar(1) DEFAULT 'P',   -- 'P', 'R', 'C'
    justificativa_reprocesso    varchar(4000),
    finaliza_ordem_automatico   smallint DEFAULT 0,
    lote_abate_etiqueta         smallint DEFAULT 0,
    turno1                      smallint DEFAULT 0,
    turno2                      smallint DEFAULT 0,
    turno3                      smallint DEFAULT 0,
    turno4                      smallint DEFAULT 0,
    ativa_entrada               smallint DEFAULT 0,
    ativa_saida                 smallint DEFAULT 0,
    liberado                    smallint DEFAULT 0,
    data_liberado               timestamp(0),
    usuario_liberado            varchar(60),
    id_entidade_terceira        bigint,
    id_recepcao_produto         bigint,
    producao_conjunta           smallint DEFAULT 0,
    id_ordem_venda              bigint,
    id_tabela_pcp_mae           bigint REFERENCES vardo_pcp.tabela_pcp_mae ON DELETE SET NULL,
    data_encerramento           timestamp(0),
    usuario_encerramento        varchar(60),
    data_fechamento             timestamp(0),
    usuario_fechamento          varchar(60),
    data_finalizacao_consumo    timestamp(0),
    usuario_finalizacao_consumo varchar(60),
    usuario_criacao             varchar(60) DEFAULT vardo.usuario()
);
CREATE INDEX tabela_pcp_linha_data_idx ON vardo_pcp.tabela_pcp (id_linha_producao, data_programacao);
CREATE INDEX tabela_pcp_linha_situacao_idx ON vardo_pcp.tabela_pcp (id_linha_producao, situacao) WHERE data_programacao IS NULL;
CREATE INDEX tabela_pcp_empresa_data_idx ON vardo_pcp.tabela_pcp (codigo_empresa, data_programacao, situacao);
CREATE INDEX tabela_pcp_data_idx ON vardo_pcp.tabela_pcp (data_programacao);
CREATE INDEX tabela_pcp_mae_idx ON vardo_pcp.tabela_pcp (id_tabela_pcp_mae);
CREATE INDEX tabela_pcp_familia_idx ON vardo_pcp.tabela_pcp (id_familia);
CREATE INDEX tabela_pcp_ordem_venda_idx ON vardo_pcp.tabela_pcp (id_ordem_venda);
CREATE INDEX tabela_pcp_recepcao_idx ON vardo_pcp.tabela_pcp (id_recepcao_produto);
CREATE INDEX tabela_pcp_encerramento_idx ON vardo_pcp.tabela_pcp (data_encerramento);

CREATE TABLE vardo_pcp.item_tabela_pcp (
    id_item_tabela_pcp            bigint PRIMARY KEY,
    id_tabela_pcp                 bigint NOT NULL REFERENCES vardo_pcp.tabela_pcp ON DELETE CASCADE,
    codigo_empresa                bigint,
    sequencial_produto            bigint,
    id_parametro_lote             bigint,
    id_processo                   bigint,
    situacao                      varchar(1) DEFAULT 'A',   -- 'A', 'C', 'P'
    prioridade_producao           numeric,
    tipo_unidade_medida           varchar(1) DEFAULT 'P',   -- 'U' boxes, 'P' kilograms
    quantidade_produzir           numeric DEFAULT 999999999,
    quantidade_produzida          numeric,
    pecas_produzidas              numeric,
    id_turno_producao             bigint,
    tolerancia                    numeric DEFAULT 0,
    id_ordem_venda                bigint,
    sequencial_pedido             bigint,
    contra_marca                  varchar(200),
    id_ov_contra_marca_item       bigint,
    data_producao                 timestamp(0),
    data_etiqueta                 timestamp(0),
    data_abate                    timestamp(0),
    sif                           bigint,
    rastreabilidade               varchar(100),
    id_linha_producao_destino     bigint,
    id_processo_destino           bigint,
    gera_consumo_auto_op_destino  smallint DEFAULT 0,
    id_ordem_producao_processo    bigint,
    turno1                        smallint DEFAULT 0,
    turno2                        smallint DEFAULT 0,
    turno3                        smallint DEFAULT 0,
    turno4                        smallint DEFAULT 0,
    limite_minimo_peso            numeric DEFAULT 0,
    limite_maximo_peso            numeric DEFAULT 0,
    percentual_variacao_embalagem numeric DEFAULT 0,
    qtd_minima_pecas              numeric,
    qtd_maxima_pecas              numeric,
    fator_rastreabilidade_desossa numeric,
    dias_validade                 integer,
    formato_data_etiqueta         varchar(20),
    calcula_validade_sobre        varchar(1),
    registro_rotulo               varchar(100),
    id_idioma                     bigint,
    id_layout_exp                 bigint,
    id_layout_exp_secundario      bigint,
    id_layout_etq_interna         bigint,
    id_layout_etq_interna_sec     bigint,
    id_layout_exp_reprocesso      bigint,
    id_layout_etiqueta_pallet     bigint,
    pallet_distinto               smallint DEFAULT 0,
    imprime_etiqueta_pallet       smallint DEFAULT 0,
    unidade_produzida_pallet      varchar(1) DEFAULT 'C',
    quantidade_produzida_pallet   numeric,
    enderecar_automaticamente     smallint DEFAULT 0,
    id_endereco_almoxarifado      bigint,
    codigo_camara                 bigint,
    imprime_validade              smallint DEFAULT 1,
    imprime_data_producao         smallint DEFAULT 1,
    imprime_rastreabilidade       smallint DEFAULT 1,
    percentual_desossa            numeric DEFAULT 0,
    imprimir_data_abate_reprocesso smallint DEFAULT 0,
    tara_embalagem                numeric,
    tara_ordem_producao           numeric,
    quantidade_caixas_pa          numeric,
    valor_unitario_dolar          numeric,
    especificacao_produto         varchar(2000),
    inicio_producao               timestamp(0),
    dias_congelamento             integer,
    sexo                          varchar(1),
    codigo_logistica              integer,
    observacao                    varchar(4000),
    id_item_tabela_pcp_mix        bigint,
    data_criacao                  timestamp(0) DEFAULT localtimestamp(0),
    usuario                       varchar(60) DEFAULT vardo.usuario(),
    -- 1: concluded by the ending of its programming (reactivating reopens it);
    -- null: active, or concluded before the programming was ended
    concluido_no_encerramento     smallint
);
CREATE INDEX item_tabela_pcp_pcp_idx ON vardo_pcp.item_tabela_pcp (id_tabela_pcp, sequencial_produto);
CREATE INDEX item_tabela_pcp_produto_idx ON vardo_pcp.item_tabela_pcp (sequencial_produto);
CREATE INDEX item_tabela_pcp_pedido_idx ON vardo_pcp.item_tabela_pcp (sequencial_pedido, sequencial_produto);
CREATE INDEX item_tabela_pcp_ordem_venda_idx ON vardo_pcp.item_tabela_pcp (id_ordem_venda, sequencial_produto);
CREATE INDEX item_tabela_pcp_processo_idx ON vardo_pcp.item_tabela_pcp (id_processo);
CREATE INDEX item_tabela_pcp_contra_marca_idx ON vardo_pcp.item_tabela_pcp (id_ov_contra_marca_item);

CREATE TABLE vardo_pcp.tabela_pcp_encerramento (
    id_tabela_pcp_encerramento  bigint PRIMARY KEY,
    id_tabela_pcp               bigint NOT NULL REFERENCES vardo_pcp.tabela_pcp ON DELETE CASCADE,
    tipo_encerramento           varchar(1) NOT NULL,   -- 'E' in elaboration, 'F' finished
    data_encerramento           timestamp(0),
    usuario_encerramento        varchar(60) DEFAULT vardo.usuario(),
    data_finalizacao_consumo    timestamp(0),
    usuario_finalizacao_consumo varchar(60),
    data_fechamento             timestamp(0),
    usuario_fechamento          varchar(60)
);
CREATE INDEX tabela_pcp_encerramento_pcp_idx ON vardo_pcp.tabela_pcp_encerramento (id_tabela_pcp);

CREATE TABLE vardo_pcp.item_tabela_pcp_insumo (
    id_item_tabela_pcp_insumo    bigint PRIMARY KEY,
    id_tabela_pcp                bigint NOT NULL REFERENCES vardo_pcp.tabela_pcp ON DELETE CASCADE,
    sequencial_produto           bigint,
    codigo_material              bigint,
    codigo_unidade_medida        varchar(10),
    especie                      varchar(1) DEFAULT 'I',   -- 'E' packaging, 'I' input, 'M' raw material
    consumo_previsto             numeric DEFAULT 0,
    consumo_teorico              numeric DEFAULT 0,
    consumo_real                 numeric DEFAULT 0,
    codigo_almoxarifado          varchar(20),
    codigo_conta_contabil        bigint,
    codigo_objeto_custo          bigint,
    codigo_almoxarifado_anterior varchar(20),
    codigo_objeto_custo_anterior bigint,
    descartar                    smallint DEFAULT 0,
    insumo_rastreado             smallint DEFAULT 0,
    requisicao                   smallint DEFAULT 0,
    permite_alteracao            smallint DEFAULT 1,
    origem                       varchar(1) DEFAULT 'M',   -- 'M' by hand, 'A' from the technical sheets
    id_tabela_pcp_encerramento   bigint,
    usuario                      varchar(60) DEFAULT vardo.usuario(),
    data_criacao                 timestamp(0) DEFAULT localtimestamp(0)
);
CREATE INDEX item_tabela_pcp_insumo_pcp_idx ON vardo_pcp.item_tabela_pcp_insumo (id_tabela_pcp, sequencial_produto, codigo_material);
CREATE INDEX item_tabela_pcp_insumo_material_idx ON vardo_pcp.item_tabela_pcp_insumo (codigo_material);
CREATE INDEX item_tabela_pcp_insumo_enc_idx ON vardo_pcp.item_tabela_pcp_insumo (id_tabela_pcp_encerramento);

CREATE TABLE vardo_pcp.entrada_insumos_rastreados (
    id_entrada_insumos_rastreados bigint GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY,
    id_item_tabela_pcp_insumo     bigint NOT NULL REFERENCES vardo_pcp.item_tabela_pcp_insumo ON DELETE CASCADE,
    quantidade                    numeric,
    lote                          varchar(100),
    data                          timestamp(0) DEFAULT localtimestamp(0),
    usuario                       varchar(60) DEFAULT vardo.usuario()
);
CREATE INDEX entrada_insumos_rastreados_insumo_idx ON vardo_pcp.entrada_insumos_rastreados (id_item_tabela_pcp_insumo);

CREATE TABLE vardo_pcp.item_tabela_pcp_mix (
    id_item_tabela_pcp_mix bigint PRIMARY KEY,
    id_tabela_pcp          bigint NOT NULL REFERENCES vardo_pcp.tabela_pcp ON DELETE CASCADE,
    id_mix_corte           bigint REFERENCES vardo_pcp.mix_corte,
    quantidade_programada  numeric,
    id_parametro_lote      bigint,
    id_procedencia         bigint,
    data_abate             timestamp(0)
);
CREATE INDEX item_tabela_pcp_mix_pcp_idx ON vardo_pcp.item_tabela_pcp_mix (id_tabela_pcp);

CREATE TABLE vardo_pcp.ordem_producao (
    id_ordem_producao          bigint PRIMARY KEY,
    id_tabela_pcp              bigint NOT NULL REFERENCES vardo_pcp.tabela_pcp ON DELETE CASCADE,
    codigo_empresa             bigint,
    data                       timestamp(0),
    situacao                   varchar(1) DEFAULT 'P',
    usuario                    varchar(60) DEFAULT vardo.usuario(),
    sequencial_produto         bigint,
    codigo_unidade_medida      varchar(10),
    quantidade                 numeric,
    id_parametro_lote          bigint,
    id_processo                bigint,
    id_procedencia             bigint,
    data_abate                 timestamp(0),
    id_lote_abate              bigint,
    id_linha_producao_abate    bigint,
    id_ordem_compra_gado       bigint,
    id_recepcao_produto        bigint,
    id_recepcao_item_rastreado bigint,
    placa                      varchar(10),
    numero_certificado         varchar(100),
    sif                        bigint,
    observacao                 varchar(4000),
    sobra                      smallint DEFAULT 0,
    ignora_pesagem_conferencia smallint DEFAULT 0,
    ignora_leitura_etiqueta    smallint DEFAULT 0,
    turno1                     smallint DEFAULT 0,
    turno2                     smallint DEFAULT 0,
    turno3                     smallint DEFAULT 0,
    turno4                     smallint DEFAULT 0,
    id_item_tabela_pcp_mix     bigint
);
CREATE INDEX ordem_producao_pcp_idx ON vardo_pcp.ordem_producao (id_tabela_pcp, sequencial_produto);
CREATE INDEX ordem_producao_produto_data_idx ON vardo_pcp.ordem_producao (sequencial_produto, data);
CREATE INDEX ordem_producao_lote_abate_idx ON vardo_pcp.ordem_producao (id_lote_abate);
CREATE INDEX ordem_producao_recepcao_idx ON vardo_pcp.ordem_producao (id_recepcao_produto);

CREATE TABLE vardo_pcp.ordem_producao_lote (
    id_ordem_producao_lote  bigint PRIMARY KEY,
    id_ordem_producao       bigint NOT NULL REFERENCES vardo_pcp.ordem_producao,
    id_linha_producao_abate bigint,
    id_lote_abate           bigint
);
CREATE INDEX ordem_producao_lote_op_idx ON vardo_pcp.ordem_producao_lote (id_ordem_producao);
CREATE INDEX ordem_producao_lote_lote_idx ON vardo_pcp.ordem_producao_lote (id_lote_abate);

CREATE TABLE vardo_pcp.ordem_producao_procedencia (
    id_ordem_producao_procedencia bigint PRIMARY KEY,
    id_ordem_producao             bigint NOT NULL REFERENCES vardo_pcp.ordem_producao ON DELETE CASCADE,
    id_destino_abate              bigint
);
CREATE INDEX ordem_producao_procedencia_op_idx ON vardo_pcp.ordem_producao_procedencia (id_ordem_producao);

CREATE TABLE vardo_pcp.ordem_producao_terminal (
    id_ordem_producao_terminal bigint PRIMARY KEY,
    id_ordem_producao          bigint NOT NULL REFERENCES vardo_pcp.ordem_producao,
    id_parametro_balanca       bigint
);
CREATE INDEX ordem_producao_terminal_op_idx ON vardo_pcp.ordem_producao_terminal (id_ordem_producao);

CREATE TABLE vardo_pcp.historico_horas_tabela_pcp (
    id_historico_horas_tabela_pcp bigint PRIMARY KEY,
    id_tabela_pcp              bigint NOT NULL REFERENCES vardo_pcp.tabela_pcp ON DELETE CASCADE,
    -- state of the period: 'A' both sides active, 'E' input only, 'S' output
    -- only, 'P' stopped
    situacao                   varchar(1),
    tipo                       varchar(1),     -- side switched when the period began: 'E' or 'S'
    data_inicio                timestamp(0),
    data_fim                   timestamp(0),
    data                       timestamp(0) DEFAULT localtimestamp(0),
    usuario                    varchar(60) DEFAULT vardo.usuario(),
    usuario_fim                varchar(60),
    observacao                 varchar(4000),
    id_endereco_almoxarifado   bigint,
    id_motivo_bloqueio_endereco bigint,
    codigo_material            bigint
);
CREATE INDEX historico_horas_pcp_idx ON vardo_pcp.historico_horas_tabela_pcp (id_tabela_pcp, data_fim);

CREATE TABLE vardo_pcp.tabela_pcp_liberacao (
    id_tabela_pcp_liberacao bigint PRIMARY KEY,
    id_tabela_pcp           bigint NOT NULL REFERENCES vardo_pcp.tabela_pcp ON DELETE CASCADE,
    data                    timestamp(0) DEFAULT localtimestamp(0),
    usuario                 varchar(60) DEFAULT vardo.usuario(),
    estacao_trabalho        varchar(100),
    liberado                smallint
);
CREATE INDEX tabela_pcp_liberacao_pcp_idx ON vardo_pcp.tabela_pcp_liberacao (id_tabela_pcp);

CREATE TABLE vardo_pcp.parametro_usuario_liberacao (
    usuario         varchar(60) NOT NULL,
    tipo_permissao  varchar(1) NOT NULL,   -- 'L' release, 'D' undo, 'A' both
    PRIMARY KEY (usuario, tipo_permissao)
);

CREATE TABLE vardo_pcp.tabela_pcp_rendimento (
    id_tabela_pcp_rendimento bigint PRIMARY KEY,
    id_tabela_pcp            bigint NOT NULL REFERENCES vardo_pcp.tabela_pcp ON DELETE CASCADE,
    sequencial_produto       bigint,
    quantidade               numeric,
    peso                     numeric
);
CREATE INDEX tabela_pcp_rendimento_pcp_idx ON vardo_pcp.tabela_pcp_rendimento (id_tabela_pcp);

CREATE TABLE vardo_pcp.tabela_pcp_rem_beneficiamento (
    id_tabela_pcp_rem_benefi bigint PRIMARY KEY,
    id_tabela_pcp            bigint NOT NULL REFERENCES vardo_pcp.tabela_pcp ON DELETE CASCADE,
    sequencial_nota_saida    bigint,
    usuario                  varchar(60) DEFAULT vardo.usuario(),
    data_criacao             timestamp(0) DEFAULT localtimestamp(0)
);
CREATE INDEX tabela_pcp_rem_benef_pcp_idx ON vardo_pcp.tabela_pcp_rem_beneficiamento (id_tabela_pcp);

CREATE TABLE vardo_pcp.tabela_pcp_ret_beneficiamento (
    id_tabela_pcp_ret_benefi bigint PRIMARY KEY,
    id_tabela_pcp            bigint NOT NULL REFERENCES vardo_pcp.tabela_pcp ON DELETE CASCADE,
    sequencial_nota_entrada  bigint,
    tipo_retorno             varchar(1),    -- 'A' applied, 'I' not applied
    usuario                  varchar(60) DEFAULT vardo.usuario(),
    data_criacao             timestamp(0) DEFAULT localtimestamp(0)
);
CREATE INDEX tabela_pcp_ret_benef_pcp_idx ON vardo_pcp.tabela_pcp_ret_beneficiamento (id_tabela_pcp);
CREATE INDEX tabela_pcp_ret_benef_nota_idx ON vardo_pcp.tabela_pcp_ret_beneficiamento (sequencial_nota_entrada);

-- Inputs consumed beyond the stock, filled by the closing of a programming
-- for the session that closes it.
CREATE TABLE vardo_pcp.temp_item_consumo_sem_estoque (
    sessao                varchar(40) NOT NULL DEFAULT vardo.sessao_id(),
    id_tabela_pcp         bigint,
    codigo_material       bigint,
    descricao             varchar(200),
    codigo_almoxarifado   varchar(20),
    codigo_unidade_medida varchar(10),
    qtde                  numeric,
    qtde_estoque          numeric
);
CREATE INDEX temp_item_consumo_sem_estoque_sessao_idx ON vardo_pcp.temp_item_consumo_sem_estoque (sessao);

CREATE TABLE vardo_pcp.necessidade_bruta (
    id_necessidade_bruta bigint GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY,
    id_item_tabela_pcp   bigint NOT NULL,
    processado           smallint DEFAULT 0,
    data                 timestamp(0) DEFAULT localtimestamp(0)
);
CREATE INDEX necessidade_bruta_item_idx ON vardo_pcp.necessidade_bruta (id_item_tabela_pcp);

CREATE TABLE vardo_pcp.recepcao_item_rastreado (
    id_recepcao_item_rastreado bigint PRIMARY KEY,
    id_recepcao_produto        bigint NOT NULL,
    sequencial_produto         bigint,
    sif                        bigint,
    tipo                       varchar(40),
    documento                  varchar(100),
    data_producao              timestamp(0),
    data_validade              timestamp(0),
    lote                       varchar(100),
    peso                       numeric,
    ignorar_recepcao           smallint DEFAULT 0
);
CREATE INDEX recepcao_item_rastreado_recepcao_idx ON vardo_pcp.recepcao_item_rastreado (id_recepcao_produto);

-- Production entries, written by the shop floor (no foreign keys).
CREATE TABLE vardo_pcp.lote_entrada (
    id_lote_entrada          bigint PRIMARY KEY,
    id_tabela_pcp            bigint,
    id_item_tabela_pcp       bigint,
    sequencial_produto       bigint,
    codigo_empresa           bigint,
    peso                     numeric,
    quantidade               numeric,
    producao                 smallint DEFAULT 1,
    cancelado                smallint DEFAULT 0,
    data                     timestamp(0),
    data_producao            timestamp(0),
    data_validade            timestamp(0),
    codigo_almoxarifado      varchar(20),
    id_parametro_lote        bigint,
    id_lote_abate            bigint,
    id_ordem_compra_gado     bigint,
    especie_movimento        varchar(3),      -- 'PRD' production
    id_item_recepcao_produto bigint,
    id_item_lote_devolucao   bigint,
    id_rastreio_origem       bigint,
    sequencial_pedido        bigint,
    id_endereco_almoxarifado bigint,
    usuario                  varchar(60)
);
CREATE SEQUENCE vardo_pcp.sq_lote_entrada;
CREATE INDEX lote_entrada_pcp_idx ON vardo_pcp.lote_entrada (id_tabela_pcp, sequencial_produto);
CREATE INDEX lote_entrada_item_idx ON vardo_pcp.lote_entrada (id_item_tabela_pcp);
CREATE INDEX lote_entrada_rastreio_idx ON vardo_pcp.lote_entrada (id_rastreio_origem);
CREATE INDEX lote_entrada_pedido_idx ON vardo_pcp.lote_entrada (sequencial_pedido);

CREATE TABLE vardo_pcp.lote_entrada_lote_abate (
    id_lote_entrada bigint NOT NULL,
    id_lote_abate   bigint NOT NULL,
    PRIMARY KEY (id_lote_entrada, id_lote_abate)
);
CREATE INDEX lote_entrada_lote_abate_lote_idx ON vardo_pcp.lote_entrada_lote_abate (id_lote_abate);

CREATE TABLE vardo_pcp.quarteio (
    id_quarteio        bigint GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY,
    id_carcaca_pesagem bigint NOT NULL,
    id_tabela_pcp      bigint,
    id_lote_entrada    bigint,
    data               timestamp(0) DEFAULT localtimestamp(0),
    data_estorno       timestamp(0)
);
CREATE INDEX quarteio_pcp_idx ON vardo_pcp.quarteio (id_tabela_pcp);
CREATE INDEX quarteio_lote_entrada_idx ON vardo_pcp.quarteio (id_lote_entrada);

CREATE TABLE vardo_pcp.impressao_etiqueta_interna (
    id_impressao_etiqueta_interna bigint GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY,
    id_item_tabela_pcp bigint NOT NULL,
    quantidade         numeric DEFAULT 1,
    data               timestamp(0) DEFAULT localtimestamp(0),
    usuario            varchar(60) DEFAULT vardo.usuario()
);
CREATE INDEX impressao_etiqueta_interna_item_idx ON vardo_pcp.impressao_etiqueta_interna (id_item_tabela_pcp);

CREATE TABLE vardo_pcp.lote_separacao (
    id_lote_separacao bigint PRIMARY KEY,
    codigo_empresa    bigint,
    id_destino_abate  bigint,
    data              timestamp(0),
    situacao          varchar(1) DEFAULT 'A',   -- 'A' open, 'I' samples pending, 'F' finished
    peso_limite_lote  numeric
);

CREATE TABLE vardo_pcp.pre_etiqueta (
    id_pre_etiqueta        bigint PRIMARY KEY,
    id_lote_separacao      bigint,
    id_tabela_pcp          bigint,
    id_item_tabela_pcp     bigint,
    sequencial_produto     bigint,
    sequencia_etiqueta     integer,
    peso_liquido           numeric,
    amostra                varchar(1),      -- 'S' sample box
    amostra_automatica     smallint DEFAULT 0,
    data_coleta_amostra    timestamp(0),
    data_separacao_amostra timestamp(0),
    user_separacao_amostra varchar(60),
    ultima_etiqueta_lote   integer,
    amostra_setada_enc_op  smallint DEFAULT 0
);
CREATE INDEX pre_etiqueta_lote_idx ON vardo_pcp.pre_etiqueta (id_lote_separacao, sequencia_etiqueta);
CREATE INDEX pre_etiqueta_item_idx ON vardo_pcp.pre_etiqueta (id_item_tabela_pcp);
CREATE INDEX pre_etiqueta_pcp_idx ON vardo_pcp.pre_etiqueta (id_tabela_pcp);

-- Sequences -----------------------------------------------------------------

CREATE SEQUENCE vardo_pcp.sq_tabela_pcp;
CREATE SEQUENCE vardo_pcp.sq_item_tabela_pcp;
CREATE SEQUENCE vardo_pcp.sq_item_tabela_pcp_insumo;
CREATE SEQUENCE vardo_pcp.sq_item_tabela_pcp_mix;
CREATE SEQUENCE vardo_pcp.sq_ordem_producao;
CREATE SEQUENCE vardo_pcp.sq_ordem_producao_lote;
CREATE SEQUENCE vardo_pcp.sq_ordem_producao_procedencia;
CREATE SEQUENCE vardo_pcp.sq_ordem_producao_terminal;
CREATE SEQUENCE vardo_pcp.sq_tabela_pcp_mae;
CREATE SEQUENCE vardo_pcp.sq_tabela_pcp_encerramento;
CREATE SEQUENCE vardo_pcp.sq_tabela_pcp_liberacao;
CREATE SEQUENCE vardo_pcp.sq_tabela_pcp_rendimento;
CREATE SEQUENCE vardo_pcp.sq_tabela_pcp_rem_benef;
CREATE SEQUENCE vardo_pcp.sq_tabela_pcp_ret_benef;
CREATE SEQUENCE vardo_pcp.sq_historico_horas_tabela_pcp;
