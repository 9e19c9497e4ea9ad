-- Demo data, first file: registries of a small meat plant (two companies).
-- Dates are relative to the current date so the demo always looks current.

INSERT INTO vardo_fis.empresa (codigo_empresa, razao_social, nome_fantasia, cnpj, cidade, uf, sif, logotipo) VALUES
 (1, 'FRIGORÍFICO VARDO ALIMENTOS LTDA', 'VARDO ALIMENTOS', '12.345.678/0001-90', 'ANÁPOLIS', 'GO', 1234, decode('89504e470d0a1a0a0000000d4948445200000020000000200802000000fc18eda30000006e4944415478daedd63b0ac0201444d159894df60feed0a412f18f8e8341c5fa9e42f03db8c507db01d63c64e02bd6ef38d04cf730a0d42b0658f59201623d6b805b4f0dd0eb91210488f5d0b8c03600bdee8dfb064701ffffec14f34031d1143359b15528f622c56627da4d27cf0b6a900daeccddb53a0000000049454e44ae426082', 'hex')),
 (2, 'VARDO CARNES DO SUL LTDA', 'VARDO SUL', '12.345.678/0002-71', 'PASSO FUNDO', 'RS', 4321, NULL);
INSERT INTO vardo_fis.filial VALUES (2, 1);
INSERT INTO vardo_fis.pais VALUES (1058, 'BRASIL', 'BRA'), (1600, 'CHINA', 'CHN'), (2496, 'PAÍSES BAIXOS', 'NLD'), (2399, 'ARÁBIA SAUDITA', 'SAU');

INSERT INTO vardo.config_vardo (id_config_vardo, ativa_log_auditoria, estoque_on_line, gerar_consumo_teorico, utiliza_rendimento,
       utiliza_wf_producao, versao_controle_estoque, permite_data_abate_impres_etq, ativa_cad_produto_suprimento, pcp_centralizado)
VALUES (1, 0, 0, 1, 0, 0, 2, 1, 0, 0);

INSERT INTO vardo.usuario_empresa_padrao VALUES ('VARDO', 1), ('PLANEJADOR', 1), ('SUPERVISOR', 1), ('OPERADOR', 1), ('SEMLINHA', 1);
INSERT INTO vardo.permissao_usuario VALUES ('OPERADOR', 1, 1, 1);
INSERT INTO vardo.mensagem_erro (tipo, restricao, mensagem) VALUES
 ('C', 'tabela_pcp_pkey', 'Já existe uma Ordem de Produção com este número. Por favor, verifique!'),
 ('C', 'item_tabela_pcp_id_tabela_pcp_fkey', 'A Ordem de Produção do item não está cadastrada. Por favor, verifique!'),
 ('C', 'tabela_pcp_id_linha_producao_fkey', 'Linha de Produção não cadastrada. Por favor, verifique!'),
 ('C', 'tabela_pcp_id_familia_fkey', 'Família de rendimento não cadastrada. Por favor, verifique!'),
 ('C', 'ordem_producao_lote_id_ordem_producao_fkey', 'É Necessário excluir os Lotes Vinculados a Matéria-Prima'),
 ('C', 'ordem_producao_terminal_id_ordem_producao_fkey', 'É Necessário excluir os Terminais Vinculados a Matéria-Prima'),
 ('T', 'CTB_ONLINE', 'Inconsistência na contabilização on-line. Verifique o relatório de inconsistências contábeis.');

-- Materials, units, warehouses -------------------------------------------------

INSERT INTO vardo_mat.unidade_medida VALUES ('KG', 'QUILOGRAMA'), ('CX', 'CAIXA'), ('UN', 'UNIDADE'), ('PC', 'PEÇA'),
 ('M', 'METRO'), ('L', 'LITRO'), ('CB', 'CABEÇA');
INSERT INTO vardo_mat.almoxarifado VALUES
 ('01', 'PRODUÇÃO ANÁPOLIS', 1, 1), ('02', 'INSUMOS E EMBALAGENS ANÁPOLIS', 1, 1), ('03', 'CÂMARA DE ESTOCAGEM ANÁPOLIS', 1, 1),
 ('11', 'PRODUÇÃO PASSO FUNDO', 2, 1), ('12', 'INSUMOS PASSO FUNDO', 2, 1);
INSERT INTO vardo_mat.tipo_movimentacao VALUES (1, 'REQUISIÇÃO DE INSUMOS PARA PRODUÇÃO', 1), (2, 'REQUISIÇÃO SEM CONTABILIZAÇÃO', 0);
INSERT INTO vardo_mat.parametro_materiais VALUES (1, 0), (2, 0);
INSERT INTO vardo_mat.camara VALUES (1, 1, 'CÂMARA 01 - RESFRIADOS', '01', 1, 1), (2, 2, 'CÂMARA 02 - CONGELADOS', '02', 1, 1),
 (3, 3, 'TÚNEL DE CONGELAMENTO', '03', 1, 1);
INSERT INTO vardo_mat.endereco_almoxarifado VALUES
 (1, '01', 1, 'C01-R01-N1', 'CÂMARA 01 RUA 01 NÍVEL 1', 'A', 1), (2, '01', 1, 'C01-R01-N2', 'CÂMARA 01 RUA 01 NÍVEL 2', 'A', 1),
 (3, '01', 2, 'C02-R01-N1', 'CÂMARA 02 RUA 01 NÍVEL 1', 'A', 1), (4, '01', 2, 'C02-R02-N1', 'CÂMARA 02 RUA 02 NÍVEL 1', 'B', 1);
INSERT INTO vardo_mat.motivo_bloqueio_endereco VALUES (1, 'MANUTENÇÃO DA ESTRUTURA'), (2, 'INVENTÁRIO');
INSERT INTO vardo_mat.historico_bloqueio_endereco (id_endereco_almoxarifado, id_motivo_bloqueio_endereco, tipo, data, usuario)
VALUES (4, 1, 'B', current_date - 5, 'SUPERVISOR');

-- Accounts and cost objects
INSERT INTO vardo_fis.conta_contabil VALUES
 (4, 1, '4', 'CUSTOS', NULL, 1, 1, 1, 0),
 (41, 1, '4.1', 'CUSTOS DE PRODUÇÃO', 4, 2, 1, 1, 0),
 (41101, 1, '4.1.01', 'CONSUMO DE INSUMOS NA PRODUÇÃO', 41, 3, 1, 1, 1),
 (41102, 1, '4.1.02', 'CONSUMO DE EMBALAGENS', 41, 3, 1, 1, 1),
 (41103, 1, '4.1.03', 'CONSUMO DE MATÉRIA-PRIMA', 41, 3, 1, 1, 0);
INSERT INTO vardo_ger.objeto_custo VALUES (101, 'DESOSSA', 1, 1), (102, 'INDUSTRIALIZADOS', 1, 1), (103, 'EMBUTIDOS', 1, 1),
 (104, 'ABATE E MIÚDOS', 1, 1), (105, 'OBJETO INATIVO', 1, 0), (201, 'DESOSSA SUL', 2, 1);
INSERT INTO vardo_fis.conta_contabil_objeto_custo (codigo_conta_contabil, codigo_objeto_custo, codigo_empresa) VALUES
 (41101, 101, 1), (41101, 102, 1), (41101, 103, 1), (41102, 101, 1), (41102, 102, 1), (41101, 201, 2);
INSERT INTO vardo_ger.empenho (codigo_empresa, ano, conta, item_orcamento, descricao, valor)
VALUES (1, extract(year FROM current_date)::int, '4.1.01', '3.3.90.30', 'MATERIAL DE CONSUMO DA PRODUÇÃO', 500000);

INSERT INTO vardo_rh.funcionario VALUES
 (1, 'JOÃO BATISTA SUPERVISOR', 'SUPERVISOR', 1, 1, 1), (2, 'MARIA APARECIDA PLANEJADORA', 'PLANEJADOR', 1, 1, 0),
 (3, 'CARLOS OPERADOR', 'OPERADOR', 1, 1, 0), (4, 'ADMINISTRADOR VARDO', 'VARDO', 1, 1, 1);
INSERT INTO vardo_ger.objeto_custo_funcionario (codigo_objeto_custo, id_funcionario) VALUES
 (101, 1), (102, 1), (103, 1), (104, 1), (101, 2), (102, 2), (101, 4), (102, 4);

-- Entities, customers, suppliers -----------------------------------------------

INSERT INTO vardo_ven.entidade (id_entidade, codigo_entidade, nome, nome_fantasia, cnpj_cpf, cidade, uf, ativa) VALUES
 (1, 101, 'AGROPECUÁRIA BOA VISTA LTDA', 'BOA VISTA', '22.333.444/0001-55', 'RIO VERDE', 'GO', 1),
 (2, 102, 'JOSÉ CARLOS PEREIRA', NULL, '123.456.789-00', 'JATAÍ', 'GO', 1),
 (3, 103, 'ANTÔNIO SOUZA LIMA', NULL, '987.654.321-00', 'BARRA DO GARÇAS', 'MT', 1),
 (4, 104, 'SUPERMERCADOS BOM PREÇO LTDA', 'BOM PREÇO', '33.444.555/0001-66', 'GOIÂNIA', 'GO', 1),
 (5, 105, 'DISTRIBUIDORA CENTRO-OESTE DE ALIMENTOS LTDA', 'DCO ALIMENTOS', '44.555.666/0001-77', 'BRASÍLIA', 'DF', 1),
 (6, 106, 'EMBALAGENS GOIÁS INDÚSTRIA E COMÉRCIO LTDA', 'EMBALAGENS GOIÁS', '55.666.777/0001-88', 'APARECIDA DE GOIÂNIA', 'GO', 1),
 (7, 107, 'CHARQUEADA SANTA RITA LTDA', 'SANTA RITA', '66.777.888/0001-99', 'INHUMAS', 'GO', 1),
 (8, 108, 'FRIGORÍFICO PARCEIRO DO CERRADO LTDA', 'PARCEIRO', '77.888.999/0001-00', 'MINEIROS', 'GO', 1),
 (9, 109, 'ASIA MEAT TRADING CO. LTD', 'ASIA MEAT', NULL, 'XANGAI', NULL, 1),
 (10, 110, 'CHURRASCARIA FOGO DO CERRADO LTDA', 'FOGO DO CERRADO', '88.999.000/0001-11', 'GOIÂNIA', 'GO', 1),
 (11, 111, 'TRANSPORTADORA INATIVA LTDA', NULL, NULL, 'GOIÂNIA', 'GO', 0);
INSERT INTO vardo_fin.cliente (codigo_cliente, razao_social, nome_fantasia, cnpj_cpf, id_entidade, cidade, uf) VALUES
 (1001, 'SUPERMERCADOS BOM PREÇO LTDA', 'BOM PREÇO', '33.444.555/0001-66', 4, 'GOIÂNIA', 'GO'),
 (1002, 'DISTRIBUIDORA CENTRO-OESTE DE ALIMENTOS LTDA', 'DCO ALIMENTOS', '44.555.666/0001-77', 5, 'BRASÍLIA', 'DF'),
 (1003, 'CHARQUEADA SANTA RITA LTDA', 'SANTA RITA', '66.777.888/0001-99', 7, 'INHUMAS', 'GO'),
 (1004, 'ASIA MEAT TRADING CO. LTD', 'ASIA MEAT', NULL, 9, 'XANGAI', NULL),
 (1005, 'CHURRASCARIA FOGO DO CERRADO LTDA', 'FOGO DO CERRADO', '88.999.000/0001-11', 10, 'GOIÂNIA', 'GO');
INSERT INTO vardo_mat.fornecedor VALUES
 (2001, 1, 'AGROPECUÁRIA BOA VISTA LTDA', NULL, NULL, 1), (2002, 6, 'EMBALAGENS GOIÁS INDÚSTRIA E COMÉRCIO LTDA', NULL, NULL, 1),
 (2003, 7, 'CHARQUEADA SANTA RITA LTDA', 3210, 'SIF', 1), (2004, 8, 'FRIGORÍFICO PARCEIRO DO CERRADO LTDA', 2500, 'SIF', 1);

-- Products ------------------------------------------------------------------------

INSERT INTO vardo_ven.linha VALUES
 (1, '01', 'CORTES BOVINOS', 'P', 0), (2, '02', 'MIÚDOS BOVINOS', 'M', 0), (3, '03', 'EMBUTIDOS', 'E', 0),
 (4, '04', 'INDUSTRIALIZADOS', 'I', 0), (5, '05', 'CARCAÇAS E QUARTEIO', 'T', 0), (6, '06', 'CORTES EXPORTAÇÃO', 'P', 1),
 (7, '90', 'INSUMOS E EMBALAGENS', NULL, 0), (8, '91', 'SUBPRODUTOS', 'X', 0);
INSERT INTO vardo_ven.embalagem VALUES (1, 'CAIXA PAPELÃO 20 KG', 0.85), (2, 'CAIXA PAPELÃO 10 KG', 0.55), (3, 'CAIXA PLÁSTICA RETORNÁVEL', 1.9);
INSERT INTO vardo_pcp.idioma VALUES (1, 'PORTUGUÊS'), (2, 'INGLÊS'), (3, 'ESPANHOL'), (4, 'CHINÊS');
INSERT INTO vardo_pcp.cor VALUES (1, 'VERMELHO'), (2, 'AZUL'), (3, 'VERDE'), (4, 'AMARELO');

INSERT INTO vardo_ven.layout_exp (id_layout_exp, descricao, codigo_empresa, ativo, tipo, prefixo, extensao, sql) VALUES
 (1, 'TESTEIRA PADRÃO 100X150', 1, 1, 'ZPL', 'TST', 'txt',
  'select p.codigo_produto, p.descricao, p.peso_liquido, p.dias_validade, localtimestamp(0) data_emissao from vardo_ven.produto p where p.codigo_produto = :codigo_produto'),
 (2, 'ETIQUETA INTERNA 60X40', 1, 1, 'ZPL', 'INT', 'txt', NULL),
 (3, 'TESTEIRA EXPORTAÇÃO (BILÍNGUE)', 1, 1, 'ZPL', 'EXP', 'txt', NULL),
 (4, 'ETIQUETA PALLET', 1, 1, 'ZPL', 'PLT', 'txt', NULL),
 (5, 'TESTEIRA ANTIGA (DESATIVADA)', 1, 0, 'ZPL', 'OLD', 'txt', NULL),
 (6, 'IDENTIFICAÇÃO DE PRODUTO', 1, 1, 'TXT', 'IDT', 'txt',
  'select p.codigo_produto, p.descricao, p.peso_liquido, localtimestamp(0) data_emissao from vardo_ven.produto p where p.codigo_produto = :codigo_produto');
INSERT INTO vardo_ven.layout_exp_registro VALUES (1, 6, 1, 'CABEÇALHO'), (2, 6, 2, 'PESO E DATA');
INSERT INTO vardo_ven.layout_exp_campo VALUES
 (1, 1, 1, 'C', NULL, 4, 'PRD:', 'ROTULO'),
 (2, 1, 2, 'V', NULL, 8, 'CODIGO_PRODUTO', 'CODIGO'),
 (3, 1, 3, 'V', NULL, 40, 'DESCRICAO', 'DESCRICAO'),
 (4, 2, 1, 'C', NULL, 5, 'PESO:', 'ROTULO PESO'),
 (5, 2, 2, 'V', '9990D000', 10, 'PESO_LIQUIDO', 'PESO'),
 (6, 2, 3, 'V', 'DD/MM/YYYY', 10, 'DATA_EMISSAO', 'DATA');

INSERT INTO vardo_mat.material (codigo_material, nome, tipo_material, situacao, codigo_unidade_medida, codigo_almoxarifado, id_layout_exp, codigo_conta_contabil) VALUES
 (1001, 'PICANHA BOVINA RESFRIADA', 'P', 'A', 'KG', '01', 1, NULL), (1002, 'CONTRA FILÉ BOVINO RESFRIADO', 'P', 'A', 'KG', '01', 1, NULL),
 (1003, 'ALCATRA BOVINA RESFRIADA', 'P', 'A', 'KG', '01', 1, NULL), (1004, 'MAMINHA BOVINA RESFRIADA', 'P', 'A', 'KG', '01', 1, NULL),
 (1005, 'FRALDINHA BOVINA RESFRIADA', 'P', 'A', 'KG', '01', 1, NULL), (1006, 'COXÃO MOLE BOVINO RESFRIADO', 'P', 'A', 'KG', '01', 1, NULL),
 (1007, 'COXÃO DURO BOVINO RESFRIADO', 'P', 'A', 'KG', '01', 1, NULL), (1008, 'PATINHO BOVINO RESFRIADO', 'P', 'A', 'KG', '01', 1, NULL),
 (1009, 'FILÉ MIGNON BOVINO RESFRIADO', 'P', 'A', 'KG', '01', 1, NULL), (1010, 'CUPIM BOVINO RESFRIADO', 'P', 'A', 'KG', '01', 1, NULL),
 (1011, 'COSTELA BOVINA RESFRIADA', 'P', 'A', 'KG', '01', 1, NULL), (1012, 'ACÉM BOVINO CONGELADO', 'P', 'A', 'KG', '01', 1, NULL),
 (1013, 'MÚSCULO BOVINO CONGELADO', 'P', 'A', 'KG', '01', 1, NULL), (1014, 'PEITO BOVINO CONGELADO', 'P', 'A', 'KG', '01', 1, NULL),
 (1015, 'RETALHO BOVINO CONGELADO', 'P', 'A', 'KG', '01', 1, NULL), (1016, 'SEBO BOVINO', 'P', 'A', 'KG', '01', NULL, NULL),
 (1017, 'OSSO BOVINO', 'P', 'A', 'KG', '01', NULL, NULL),
 (2001, 'MEIA CARCAÇA BOVINA', 'P', 'A', 'KG', '01', NULL, NULL), (2002, 'QUARTO DIANTEIRO BOVINO', 'P', 'A', 'KG', '01', NULL, NULL),
 (2003, 'QUARTO TRASEIRO BOVINO', 'P', 'A', 'KG', '01', NULL, NULL), (2004, 'PONTA DE AGULHA BOVINA', 'P', 'A', 'KG', '01', NULL, NULL),
 (3001, 'FÍGADO BOVINO CONGELADO', 'P', 'A', 'KG', '01', 1, NULL), (3002, 'CORAÇÃO BOVINO CONGELADO', 'P', 'A', 'KG', '01', 1, NULL),
 (3003, 'LÍNGUA BOVINA CONGELADA', 'P', 'A', 'KG', '01', 1, NULL), (3004, 'BUCHO BOVINO CONGELADO', 'P', 'A', 'KG', '01', 1, NULL),
 (3005, 'RABO BOVINO CONGELADO', 'P', 'A', 'KG', '01', 1, NULL), (3006, 'RIM BOVINO CONGELADO', 'P', 'A', 'KG', '01', 1, NULL),
 (4001, 'LINGUIÇA TOSCANA 5KG', 'P', 'A', 'KG', '01', 1, NULL), (4002, 'LINGUIÇA CALABRESA DEFUMADA', 'P', 'A', 'KG', '01', 1, NULL),
 (4003, 'SALSICHA HOT DOG 3KG', 'P', 'A', 'KG', '01', 1, NULL), (4004, 'LINGUIÇA DE PERNIL SUÍNO', 'P', 'A', 'KG', '01', 1, NULL),
 (5001, 'HAMBÚRGUER BOVINO 56G', 'P', 'A', 'CX', '01', 1, NULL), (5002, 'HAMBÚRGUER BOVINO 120G', 'P', 'A', 'CX', '01', 1, NULL),
 (5003, 'ALMÔNDEGA BOVINA 1KG', 'P', 'A', 'KG', '01', 1, NULL), (5004, 'CARNE MOÍDA BOVINA CONGELADA 500G', 'P', 'A', 'KG', '01', 1, NULL),
 (5005, 'CHARQUE BOVINO 1KG', 'P', 'A', 'KG', '01', 1, NULL), (5006, 'KIBE BOVINO CONGELADO 1KG', 'P', 'A', 'KG', '01', 1, NULL),
 (6001, 'STRIPLOIN BOVINO CONGELADO EXPORTAÇÃO', 'P', 'A', 'KG', '01', 3, NULL), (6002, 'TOPSIDE BOVINO CONGELADO EXPORTAÇÃO', 'P', 'A', 'KG', '01', 3, NULL),
 (6003, 'PICANHA BOVINA CONGELADA EXPORTAÇÃO', 'P', 'A', 'KG', '01', 3, NULL), (7001, 'PERNIL SUÍNO RESFRIADO', 'P', 'A', 'KG', '01', NULL, NULL),
 (9001, 'CAIXA PAPELÃO 20 KG', 'E', 'A', 'UN', '02', NULL, 41102), (9002, 'SACO PLÁSTICO A VÁCUO', 'E', 'A', 'UN', '02', NULL, 41102),
 (9003, 'FILME STRETCH', 'E', 'A', 'KG', '02', NULL, 41102), (9004, 'ETIQUETA TÉRMICA 100X150', 'E', 'A', 'UN', '02', NULL, 41102),
 (9005, 'SAL REFINADO', 'I', 'A', 'KG', '02', NULL, 41101), (9006, 'TEMPERO PARA LINGUIÇA TOSCANA', 'I', 'A', 'KG', '02', NULL, 41101),
 (9007, 'TRIPA NATURAL SUÍNA', 'I', 'A', 'M', '02', NULL, 41101), (9008, 'PROTEÍNA TEXTURIZADA DE SOJA', 'I', 'A', 'KG', '02', NULL, 41101),
 (9009, 'FUMAÇA LÍQUIDA', 'I', 'A', 'L', '02', NULL, 41101), (9010, 'BANDEJA DE ISOPOR', 'E', 'A', 'UN', '02', NULL, 41102),
 (9011, 'CONDIMENTO PARA HAMBÚRGUER', 'I', 'A', 'KG', '02', NULL, 41101), (9012, 'CONSERVANTE NITRITO DE SÓDIO', 'I', 'A', 'KG', '02', NULL, 41101),
 (9013, 'GELO EM ESCAMAS', 'I', 'A', 'KG', '02', NULL, 41101), (9014, 'CAIXA PAPELÃO 10 KG', 'E', 'A', 'UN', '02', NULL, 41102),
 (9015, 'EMBALAGEM BLOQUEADA (LOTE RECOLHIDO)', 'E', 'A', 'UN', '02', NULL, 41102);
INSERT INTO vardo_mat.historico_bloqueio_material (codigo_material, tipo, data, usuario, observacao)
VALUES (9015, 'B', current_date - 10, 'SUPERVISOR', 'LOTE DO FORNECEDOR RECOLHIDO'),
       (1013, 'B', current_date - 30, 'SUPERVISOR', 'BLOQUEIO TEMPORÁRIO'), (1013, 'D', current_date - 20, 'SUPERVISOR', 'LIBERADO');
INSERT INTO vardo_mat.saldo_estoque SELECT 1, '02', codigo_material, 5000 FROM vardo_mat.material WHERE codigo_material >= 9001;

-- Families, groups, lot parameters, processes (needed by the products) ------------

INSERT INTO vardo_pcp.familia VALUES
 (1, 10, 'DESOSSA TRASEIRO BOVINO', 110, 72, 'D', 1, 1), (2, 20, 'DESOSSA DIANTEIRO BOVINO', 95, 68, 'D', 1, 1),
 (3, 30, 'MIÚDOS BOVINOS', 12, 95, 'M', 1, 1), (4, 40, 'TENDAL BOVINO', 240, 98, 'T', 1, 1),
 (5, 50, 'EMBUTIDOS', 5, 100, 'E', 1, 1), (6, 60, 'INDUSTRIALIZADOS', 10, 100, 'I', 1, 1),
 (7, 99, 'FAMÍLIA DESATIVADA', 100, 70, 'D', 1, 0), (8, 11, 'DESOSSA TRASEIRO SUL', 105, 71, 'D', 2, 1);
INSERT INTO vardo_pcp.familia_materia_prima VALUES (1, 2003), (1, 2001), (2, 2002), (2, 2001), (3, 2001), (4, 2001), (5, 7001), (5, 1015),
 (6, 1015), (6, 1012), (8, 2003);
INSERT INTO vardo_pcp.grupo VALUES
 (1, 1, 101, 'CORTES NOBRES TRASEIRO', 'P', 'P', NULL, NULL),
 (2, 1, 102, 'OSSO DO TRASEIRO', 'P', 'R', 18, 17),
 (3, 1, 103, 'SEBO E APARAS', 'P', 'D', 0, 16),
 (4, 2, 201, 'CORTES DIANTEIRO', 'P', 'P', NULL, NULL),
 (5, 2, 202, 'OSSO DO DIANTEIRO', 'P', 'R', 20, 17),
 (6, 3, 301, 'MIÚDOS', 'P', 'P', NULL, NULL),
 (7, 5, 501, 'EMBUTIDOS', 'P', 'P', NULL, NULL),
 (8, 6, 601, 'INDUSTRIALIZADOS', 'P', 'P', NULL, NULL),
 (9, 4, 401, 'QUARTOS', 'P', 'P', NULL, NULL),
 (10, 8, 801, 'CORTES TRASEIRO SUL', 'P', 'P', NULL, NULL);

INSERT INTO vardo_pcp.parametro_lote VALUES
 (1, 1, 'PRODUÇÃO NORMAL', 1, 'P', 'PR', 0, 1), (2, 2, 'PRODUÇÃO EXPORTAÇÃO', 1, 'P', 'PR', 0, 1),
 (3, 50, 'REPROCESSO', 1, 'P', 'RP', 0, 0), (4, 60, 'RECLASSIFICAÇÃO', 1, 'P', 'RC', 0, 0),
 (5, 90, 'SOBRA DE PRODUÇÃO', 1, 'P', 'PR', 1, 1), (6, 3, 'PRODUÇÃO INDUSTRIALIZADOS', 1, 'I', 'PR', 0, 0),
 (7, 1, 'PRODUÇÃO NORMAL SUL', 2, 'P', 'PR', 0, 1), (8, 90, 'SOBRA DE PRODUÇÃO SUL', 2, 'P', 'PR', 1, 1);
INSERT INTO vardo_pcp.familia_lote VALUES (1, 1), (1, 2), (1, 5), (2, 1), (2, 2), (2, 5), (3, 1), (4, 1), (5, 6), (6, 6), (8, 7), (8, 8);
INSERT INTO vardo_pcp.parametro_lote_usuario
SELECT pl.id_parametro_lote, u.u FROM vardo_pcp.parametro_lote pl
 CROSS JOIN (VALUES ('VARDO'), ('PLANEJADOR'), ('SUPERVISOR'), ('OPERADOR')) u(u);

INSERT INTO vardo_pcp.processo VALUES
 (1, 'RECEPÇÃO', 1, 1, 1), (2, 'DESOSSA', 1, 1, 1), (3, 'PORCIONAMENTO', 1, 1, 1), (4, 'MOAGEM', 1, 6, 3),
 (5, 'MISTURA', 1, 6, 3), (6, 'MODELAGEM', 1, 6, 3), (7, 'CONGELAMENTO', 1, 6, 3), (8, 'EMBALAGEM', 1, 1, 1),
 (9, 'ABATE', 1, 1, 1), (10, 'EVISCERAÇÃO', 1, 1, 1), (11, 'EMBUTIMENTO', 1, 6, 3), (12, 'DEFUMAÇÃO', 1, 6, 3),
 (13, 'QUARTEIO', 1, 1, 1), (14, 'BENEFICIAMENTO EXTERNO', 1, 1, 1);

INSERT INTO vardo_ven.produto (sequencial_produto, codigo_produto, descricao, codigo_material, codigo_unidade_medida, sequencial_linha,
       id_grupo, codigo_almoxarifado, peso, peso_liquido, peso_bruto, rendimento_padrao, movimentacao_producao, forma_movimentacao,
       dias_validade, embalagem_individual, quantidade_embalagem, embalagem_coletiva, id_embalagem, quantidade_caixa_pallet,
       registro_rotulo, fator_rastreabilidade_desossa, quantidade_minima_pecas, quantidade_maxima_pecas, formato_padrao_data,
       id_layout_test_padrao, id_layout_etq_interna, id_layout_etq_pallet, id_idioma_etiqueta, tara_gancheira, tara_carretilha,
       tara_vara, calcula_validade_sobre, permite_producao_encomenda, utiliza_pre_pesagem, id_camara, id_endereco_almoxarifado,
       enderecar_automaticamente, pertence_varias_familias)
SELECT v.seq, v.cod, m.nome, m.codigo_material, m.codigo_unidade_medida, v.linha, v.grupo, '01', v.peso, v.peso, v.peso + 0.85,
       v.rend, v.mov, 'C', v.validade, 0.02, 10, 0.85, 1, 48, 'SIF/DIPOA ' || lpad(v.seq::text, 4, '0') || '/' || v.cod,
       1, 1, 1, 'DD/MM/YYYY', CASE WHEN v.linha IN (1, 2, 3, 4, 6) THEN CASE WHEN v.linha = 6 THEN 3 ELSE 1 END END,
       CASE WHEN v.linha IN (3, 4) THEN 2 END, 4, CASE WHEN v.linha = 6 THEN 2 ELSE 1 END, 0.35, 0.25, 0.15, v.calc,
       v.encomenda, v.pre, v.camara, v.endereco, CASE WHEN v.endereco IS NULL THEN 0 ELSE 1 END, v.varias
  FROM (VALUES
   (1, '1001', 1, 1, 20::numeric, 14::numeric, 'A', 45, 'E', 1, 0, 1, 1, 0), (2, '1002', 1, 1, 20, 18, 'A', 45, 'E', 1, 0, 1, NULL, 0),
   (3, '1003', 1, 1, 20, 12, 'A', 45, 'E', 0, 0, 1, NULL, 0), (4, '1004', 1, 1, 20, 4, 'A', 45, 'E', 0, 0, 1, NULL, 0),
   (5, '1005', 1, 1, 20, 4, 'A', 45, 'E', 0, 0, 1, NULL, 0), (6, '1006', 1, 1, 20, 10, 'A', 45, 'E', 0, 0, 1, NULL, 0),
   (7, '1007', 1, 1, 20, 8, 'A', 45, 'E', 0, 0, 1, NULL, 0), (8, '1008', 1, 1, 20, 8, 'A', 45, 'E', 0, 0, 1, NULL, 0),
   (9, '1009', 1, 1, 20, 3, 'A', 45, 'E', 0, 1, 1, NULL, 0), (10, '1010', 1, 4, 20, 3, 'A', 45, 'E', 0, 0, 1, NULL, 0),
   (11, '1011', 1, 4, 20, 12, 'A', 45, 'E', 0, 0, 1, NULL, 0), (12, '1012', 1, 4, 20, 15, 'A', 365, 'E', 0, 0, 2, NULL, 1),
   (13, '1013', 1, 4, 20, 8, 'A', 365, 'E', 0, 0, 2, NULL, 0), (14, '1014', 1, 4, 20, 7, 'A', 365, 'E', 0, 0, 2, NULL, 0),
   (15, '1015', 1, 4, 20, 6, 'M', 365, 'E', 0, 0, 2, NULL, 1), (16, '1016', 8, 3, 25, 3, 'M', 180, 'E', 0, 0, NULL, NULL, 0),
   (17, '1017', 8, 2, 25, 18, 'M', 180, 'E', 0, 0, NULL, NULL, 0),
   (18, '2001', 5, 9, 120, 100, 'A', 7, 'A', 0, 0, NULL, NULL, 0), (19, '2002', 5, 9, 60, 100, 'A', 7, 'A', 0, 0, NULL, NULL, 0),
   (20, '2003', 5, 9, 60, 100, 'A', 7, 'A', 0, 0, NULL, NULL, 0), (21, '2004', 5, 9, 25, 100, 'A', 7, 'A', 0, 0, NULL, NULL, 0),
   (22, '3001', 2, 6, 10, 100, 'A', 365, 'A', 0, 0, 2, NULL, 0), (23, '3002', 2, 6, 10, 100, 'A', 365, 'A', 0, 0, 2, NULL, 0),
   (24, '3003', 2, 6, 10, 100, 'A', 365, 'A', 0, 0, 2, NULL, 0), (25, '3004', 2, 6, 10, 100, 'A', 365, 'A', 0, 0, 2, NULL, 0),
   (26, '3005', 2, 6, 10, 100, 'A', 365, 'A', 0, 0, 2, NULL, 0), (27, '3006', 2, 6, 10, 100, 'A', 365, 'A', 0, 0, 2, NULL, 0),
   (28, '4001', 3, 7, 5, 100, 'A', 60, 'E', 1, 0, 1, NULL, 0), (29, '4002', 3, 7, 5, 100, 'A', 90, 'E', 0, 0, 1, NULL, 0),
   (30, '4003', 3, 7, 3, 100, 'A', 60, 'E', 0, 0, 1, NULL, 0), (31, '4004', 3, 7, 5, 100, 'A', 60, 'E', 0, 0, 1, NULL, 0),
   (32, '5001', 4, 8, 3.36, 100, 'A', 365, 'E', 1, 0, 2, 3, 0), (33, '5002', 4, 8, 3.6, 100, 'A', 365, 'E', 1, 0, 2, NULL, 0),
   (34, '5003', 4, 8, 10, 100, 'A', 365, 'E', 1, 0, 2, NULL, 0), (35, '5004', 4, 8, 10, 100, 'A', 365, 'E', 0, 0, 2, NULL, 0),
   (36, '5005', 4, 8, 10, 100, 'M', 180, 'E', 0, 0, 1, NULL, 0), (37, '5006', 4, 8, 10, 100, 'A', 365, 'E', 0, 0, 2, NULL, 0),
   (38, '6001', 6, 1, 25, 9, 'A', 730, 'A', 0, 0, 2, NULL, 0), (39, '6002', 6, 1, 25, 9, 'A', 730, 'A', 0, 0, 2, NULL, 0),
   (40, '6003', 6, 1, 25, 6, 'A', 730, 'A', 0, 0, 2, NULL, 0), (41, '7001', 5, 7, 20, 100, 'A', 7, 'E', 0, 0, 1, NULL, 0)
  ) v(seq, cod, linha, grupo, peso, rend, mov, validade, calc, encomenda, pre, camara, endereco, varias)
  JOIN vardo_mat.material m ON m.codigo_material = v.cod::bigint;
UPDATE vardo_ven.produto SET id_idioma_etiqueta = 1 WHERE id_idioma_etiqueta IS NULL;
UPDATE vardo_ven.produto SET limite_peso_minimo = 19.5, limite_peso_maximo = 20.5 WHERE sequencial_produto = 2;
INSERT INTO vardo_ven.produto_pcp (sequencial_produto, codigo_empresa, id_idioma)
SELECT p.sequencial_produto, 1, i.id FROM vardo_ven.produto p CROSS JOIN (VALUES (1), (2)) i(id) WHERE p.sequencial_linha = 6;
INSERT INTO vardo_ven.produto_pcp (sequencial_produto, codigo_empresa, id_idioma) VALUES (38, 1, 4), (1, 1, 3);
INSERT INTO vardo_ven.produto_registro_rotulo (sequencial_produto, codigo_empresa, registro_rotulo) VALUES (1, 2, 'CISPOA 0321/1001');
INSERT INTO vardo_ven.composicao (sequencial_produto, sequencial_produto_filho, percentual) VALUES (40, 1, 100), (38, 2, 100);
INSERT INTO vardo_pcp.grupo_materia_prima VALUES (1, 20), (1, 18), (2, 20), (2, 18), (3, 20), (4, 19), (5, 19), (10, 20);

-- Technical sheets: sheet 1 (hamburger) uses component 4 (base mass), which
-- uses component 5 (seasoning mix): three levels.
INSERT INTO vardo_pcp.ficha_tecnica VALUES
 (1, 'HAMBÚRGUER BOVINO 56G - CAIXA 60 UN', 'P', 'CX', 1, 1, 32, 1, 1),
 (2, 'LINGUIÇA TOSCANA 5KG', 'P', 'KG', 100, 2, 28, 1, 1),
 (3, 'PICANHA BOVINA RESFRIADA', 'P', 'KG', 100, NULL, 1, 1, 1),
 (4, 'MASSA BASE DE HAMBÚRGUER', 'C', 'KG', 10, 1, NULL, 1, 1),
 (5, 'MIX DE TEMPEROS PARA HAMBÚRGUER', 'C', 'KG', 1, 4, NULL, 1, 1),
 (6, 'CONTRA FILÉ BOVINO RESFRIADO', 'P', 'KG', 100, NULL, 2, 1, 1),
 (7, 'ALMÔNDEGA BOVINA 1KG', 'P', 'KG', 100, 1, 34, 1, 1),
 (8, 'CARNE MOÍDA BOVINA 500G', 'P', 'KG', 100, 1, 35, 1, 1),
 (9, 'STRIPLOIN EXPORTAÇÃO (CONTRATO CHINA)', 'P', 'KG', 100, NULL, 38, 1, 1),
 (10, 'LINGUIÇA CALABRESA DEFUMADA', 'P', 'KG', 100, 3, 29, 1, 1);
INSERT INTO vardo_pcp.ficha_tecnica_item (id_ficha_tecnica_item, id_ficha_tecnica, id_ficha_tecnica_item_pai, especie, codigo_material,
       id_ficha_tecnica_componente, descricao, quantidade, codigo_unidade_medida, id_cor, id_processo, sequencia, requisicao, permite_alteracao) VALUES
 (1, 1, NULL, 'C', NULL, 4, NULL, 3.36, 'KG', 1, 6, 1, 0, 1),
 (2, 1, NULL, 'E', 9001, NULL, NULL, 1, 'UN', NULL, 8, 2, 1, 0),
 (3, 1, NULL, 'E', 9004, NULL, NULL, 1, 'UN', NULL, 8, 3, 1, 1),
 (4, 1, NULL, 'G', NULL, NULL, 'EMBALAGEM PRIMÁRIA', 0, NULL, NULL, 8, 4, 0, 1),
 (5, 1, 4, 'E', 9002, NULL, NULL, 6, 'UN', NULL, 8, 5, 1, 1),
 (6, 4, NULL, 'M', 1015, NULL, NULL, 8.2, 'KG', 2, 4, 1, 0, 1),
 (7, 4, NULL, 'I', 9008, NULL, NULL, 0.5, 'KG', NULL, 5, 2, 1, 1),
 (8, 4, NULL, 'I', 9013, NULL, NULL, 1.0, 'KG', NULL, 5, 3, 1, 1),
 (9, 4, NULL, 'C', NULL, 5, NULL, 0.3, 'KG', NULL, 5, 4, 0, 1),
 (10, 5, NULL, 'I', 9011, NULL, NULL, 0.8, 'KG', NULL, 5, 1, 1, 1),
 (11, 5, NULL, 'I', 9005, NULL, NULL, 0.2, 'KG', NULL, 5, 2, 1, 1),
 (12, 2, NULL, 'M', 7001, NULL, NULL, 92, 'KG', NULL, 11, 1, 0, 1),
 (13, 2, NULL, 'I', 9005, NULL, NULL, 1.8, 'KG', NULL, 5, 2, 1, 1),
 (14, 2, NULL, 'I', 9006, NULL, NULL, 1.2, 'KG', NULL, 5, 3, 1, 1),
 (15, 2, NULL, 'I', 9007, NULL, NULL, 45, 'M', NULL, 11, 4, 1, 0),
 (16, 2, NULL, 'E', 9001, NULL, NULL, 20, 'UN', NULL, 8, 5, 1, 1),
 (17, 3, NULL, 'E', 9002, NULL, NULL, 70, 'UN', NULL, 8, 1, 1, 1),
 (18, 3, NULL, 'E', 9001, NULL, NULL, 5, 'UN', NULL, 8, 2, 1, 1),
 (19, 3, NULL, 'E', 9004, NULL, NULL, 5, 'UN', NULL, 8, 3, 1, 1),
 (20, 6, NULL, 'E', 9002, NULL, NULL, 60, 'UN', NULL, 8, 1, 1, 1),
 (21, 6, NULL, 'E', 9001, NULL, NULL, 5, 'UN', NULL, 8, 2, 1, 1),
 (22, 7, NULL, 'C', NULL, 4, NULL, 90, 'KG', NULL, 6, 1, 0, 1),
 (23, 7, NULL, 'E', 9014, NULL, NULL, 10, 'UN', NULL, 8, 2, 1, 1),
 (24, 8, NULL, 'M', 1015, NULL, NULL, 100, 'KG', NULL, 4, 1, 0, 1),
 (25, 8, NULL, 'E', 9010, NULL, NULL, 200, 'UN', NULL, 8, 2, 1, 1),
 (26, 8, NULL, 'E', 9003, NULL, NULL, 0.5, 'KG', NULL, 8, 3, 1, 1),
 (27, 9, NULL, 'E', 9002, NULL, NULL, 40, 'UN', NULL, 8, 1, 1, 1),
 (28, 9, NULL, 'E', 9001, NULL, NULL, 4, 'UN', NULL, 8, 2, 1, 1),
 (29, 9, NULL, 'E', 9004, NULL, NULL, 8, 'UN', NULL, 8, 3, 1, 1),
 (30, 10, NULL, 'M', 7001, NULL, NULL, 85, 'KG', NULL, 11, 1, 0, 1),
 (31, 10, NULL, 'I', 9009, NULL, NULL, 0.4, 'L', NULL, 12, 2, 1, 1),
 (32, 10, NULL, 'I', 9012, NULL, NULL, 0.015, 'KG', NULL, 5, 3, 1, 0),
 (33, 10, NULL, 'E', 9001, NULL, NULL, 20, 'UN', NULL, 8, 4, 1, 1);
INSERT INTO vardo_pcp.ficha_tecnica_item_sub VALUES (1, 17, 9010, 1), (2, 5, 9010, 1);
INSERT INTO vardo_pcp.ficha_tecnica_processo VALUES (1, 1, 4, 1), (2, 1, 5, 2), (3, 1, 6, 3), (4, 1, 7, 4), (5, 1, 8, 5),
 (6, 2, 5, 1), (7, 2, 11, 2), (8, 2, 8, 3), (9, 4, 4, 1), (10, 4, 5, 2);
INSERT INTO vardo_pcp.ficha_tecnica_unidade VALUES (1, 1, 'CX', 1), (2, 1, 'KG', 3.36), (3, 1, 'UN', 60), (4, 2, 'KG', 1), (5, 2, 'CX', 5);
UPDATE vardo_ven.produto p SET id_ficha_tecnica = f.id_ficha_tecnica
  FROM vardo_pcp.ficha_tecnica f WHERE f.sequencial_produto = p.sequencial_produto AND f.tipo = 'P';

-- Slaughter and livestock -----------------------------------------------------------

INSERT INTO vardo_pec.parametros VALUES (1, 1, '06:00', 80), (2, 0, '07:00', 50);
INSERT INTO vardo_pec.pecuarista VALUES (1, 2, 'JOSÉ CARLOS PEREIRA'), (2, 3, 'ANTÔNIO SOUZA LIMA');
INSERT INTO vardo_pec.propriedade_rural VALUES (1, 1, 'FAZENDA SANTA LUZIA', 'JATAÍ', 'GO'), (2, 2, 'FAZENDA BOA ESPERANÇA', 'BARRA DO GARÇAS', 'MT');
INSERT INTO vardo_pec.especie_gado VALUES (1, 'BOI', 'M', 2001, 18), (2, 'VACA', 'F', 2001, 18), (3, 'NOVILHA', 'F', 2001, 18);
INSERT INTO vardo_pec.destino_abate (id_destino_abate, sigla, descricao, tipo_destino, ativo, prioridade, data_abate, utiliza_coleta_lote,
       coleta_primeira_caixa_lote, coleta_aleatoria_caixa_lote, coleta_ultima_caixa_lote, qtde_caixa_coleta_lote, controle_lote_por_op,
       qtde_maxima_kg_lote, exige_controle_contra_marca) VALUES
 (1, 'MI', 'MERCADO INTERNO', 'P', 1, 1, 0, 0, 0, 0, 0, 0, 0, NULL, 0),
 (2, 'UE', 'UNIÃO EUROPEIA - COTA HILTON', 'P', 1, 2, 1, 1, 1, 1, 1, 3, 1, 1000, 1),
 (3, 'CN', 'CHINA', 'P', 1, 3, 1, 0, 0, 0, 0, 0, 0, NULL, 0),
 (4, 'AS', 'ARÁBIA SAUDITA (HALAL)', 'P', 1, 4, 0, 0, 0, 0, 0, 0, 0, NULL, 0),
 (5, 'XX', 'DESTINO DESATIVADO', 'P', 0, 9, 0, 0, 0, 0, 0, 0, 0, NULL, 0);

-- Sales ----------------------------------------------------------------------------

INSERT INTO vardo_ven.forma_pagamento_exportacao VALUES (1, '30% ANTECIPADO, SALDO CONTRA DOCUMENTOS', 30), (2, 'CARTA DE CRÉDITO', 0);
INSERT INTO vardo_ven.parametro_exportacao VALUES (1, 0), (2, 0);
INSERT INTO vardo_ven.categoria_pedido VALUES (1, 'VENDA MERCADO INTERNO', 0, NULL), (2, 'REMESSA PARA BENEFICIAMENTO', 1, NULL),
 (3, 'EXPORTAÇÃO', 0, NULL);
INSERT INTO vardo_fis.modelo_documento_efd VALUES (1, '55', 'NOTA FISCAL ELETRÔNICA'), (2, '01', 'NOTA FISCAL MODELO 1');
UPDATE vardo_ven.categoria_pedido SET id_modelo_documento_efd = 1;

INSERT INTO vardo_ven.ordem_venda (id_ordem_venda, descricao, codigo_empresa, codigo_cliente, data_emissao, id_destino_abate, pre_pagamento,
       id_forma_pagamento_exportacao, situacao, situacao_conclusao_expedicao, pais_destino, referencia_cliente, referencia_planta) VALUES
 (1, 'OV 0001 - SUPERMERCADOS BOM PREÇO - CORTES', 1, 1001, current_date - 10, 1, 'F', NULL, 'A', 0, 1058, 'PED-BP-7781', 'ANP-001'),
 (2, 'OV 0002 - ASIA MEAT - CONTRATO CHINA 2025', 1, 1004, current_date - 20, 3, 'P', 1, 'A', 0, 1600, 'AMT-CN-0042', 'ANP-EXP-002'),
 (3, 'OV 0003 - COTA HILTON UNIÃO EUROPEIA', 1, 1004, current_date - 15, 2, 'F', 2, 'A', 0, 2496, 'HILTON-15', 'ANP-EXP-003'),
 (4, 'OV 0004 - DCO ALIMENTOS (EXPEDIDA)', 1, 1002, current_date - 60, 1, 'F', NULL, 'A', 1, 1058, 'DCO-552', 'ANP-004'),
 (5, 'OV 0005 - VARDO SUL - MERCADO INTERNO', 2, 1002, current_date - 5, 1, 'F', NULL, 'A', 0, 1058, 'DCO-600', 'PFU-001');
INSERT INTO vardo_ven.ordem_venda_item VALUES
 (1, 1, 1, 2000, 62.90, 'P', NULL, NULL, 1, 2), (2, 1, 2, 3000, 48.50, 'P', NULL, NULL, 1, 2), (3, 1, 9, 500, 89.90, 'P', NULL, NULL, NULL, NULL),
 (4, 2, 38, 20000, 9.80, 'P', NULL, 9, 3, NULL), (5, 2, 39, 15000, 7.20, 'P', NULL, NULL, 3, NULL), (6, 2, 40, 5000, 11.50, 'P', NULL, NULL, NULL, NULL),
 (7, 3, 38, 3000, 14.20, 'P', NULL, NULL, 3, NULL), (8, 4, 1, 800, 61.00, 'P', NULL, NULL, NULL, NULL), (9, 5, 1, 700, 60.00, 'P', NULL, NULL, NULL, NULL);
INSERT INTO vardo_ven.ordem_venda_contra_marca VALUES (1, 3, 'HILTON/EU/2025/15'), (2, 3, 'HILTON/EU/2025/16');
INSERT INTO vardo_ven.ordem_venda_contra_marca_item VALUES (1, 1, 7, 1500), (2, 2, 7, 1500);
INSERT INTO vardo_ven.invoice VALUES (1, 2, 'INV-2025-0042', current_date - 18);
INSERT INTO vardo_fin.ordem_pagamento VALUES (1, 1, current_date - 17, 58800, 'A');
INSERT INTO vardo_fin.ordem_pagamento_item VALUES (1, 1, 2, NULL, 'A', 58800), (2, 1, NULL, 1, 'A', 0);

INSERT INTO vardo_ven.pedido (sequencial_pedido, codigo_cliente, codigo_empresa, data_emissao, data_entrega, situacao, situacao_producao,
       sequencial_categoria_pedido, sequencial_romaneio, observacao) VALUES
 (5001, 1001, 1, current_date - 7, current_date + 5, 'A', 'PL', 1, NULL, 'ENTREGAR NO CD DE GOIÂNIA'),
 (5002, 1005, 1, current_date - 6, current_date + 2, 'A', 'PR', 1, NULL, 'PICANHA PARA CHURRASCARIA'),
 (5003, 1002, 1, current_date - 30, current_date - 20, 'A', 'FI', 1, 7001, NULL),
 (5004, 1001, 1, current_date - 3, current_date + 10, 'A', 'PL', 1, NULL, NULL),
 (5005, 1002, 1, current_date - 2, current_date + 12, 'C', 'PL', 1, NULL, 'PEDIDO CANCELADO');
INSERT INTO vardo_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade, tipo_unidade_medida,
       valor_unitario, produto_encomenda) VALUES
 (12, 5001, 32, 500, 'U', 95.00, 1), (13, 5001, 34, 200, 'P', 22.00, 1), (14, 5001, 2, 100, 'P', 49.00, 0),
 (21, 5002, 1, 300, 'P', 65.00, 1), (31, 5003, 1, 150, 'P', 61.00, 1),
 (112, 5004, 28, 1000, 'P', 18.90, 1), (113, 5004, 33, 120, 'U', 120.00, 1), (51, 5005, 28, 50, 'P', 18.90, 1);

-- Receptions and traced items
INSERT INTO vardo_ven.recepcao_produto VALUES
 (1, 1, 8, NULL, current_date - 2, 45871, '1', 45871, 'CSN', 'CSN-2025-000123', NULL, 0),
 (2, 1, 8, NULL, current_date - 1, 45902, '1', 45902, 'CSI', 'CSI-2025-000456', 'P', 1),
 (3, 1, 1, 1, current_date - 1, 1203, '2', NULL, 'GTA', 'GTA-GO-778899', NULL, 0),
 (4, 2, 8, NULL, current_date - 1, 991, '1', NULL, NULL, NULL, NULL, 0);
INSERT INTO vardo_pcp.recepcao_item_rastreado VALUES
 (1, 2, 20, 2500, 'CSI', 'CSI-2025-000456-A', current_date - 3, current_date + 30, 'L2501', 4800, 0),
 (2, 2, 20, 2500, 'CSI', NULL, current_date - 3, current_date + 30, 'L2502', 3000, 0),
 (3, 2, 19, 2500, 'CSI', 'CSI-2025-000456-C', current_date - 3, current_date + 30, 'L2503', 2000, 1);
INSERT INTO vardo_mat.nota_entrada VALUES
 (45871, 1, 'NFE', '1', 45871, 'F', 10, 2004, current_date - 3, current_date - 2, 96000),
 (45902, 1, 'NFE', '1', 45902, 'F', 10, 2004, current_date - 2, current_date - 1, 88000),
 (77001, 1, 'NFE', '1', 77001, 'F', 20, 2003, current_date - 1, current_date - 1, 3500);
INSERT INTO vardo_mat.item_nota_entrada VALUES (1, 45871, 20, 2003, '01', 200, 12000), (2, 45902, 20, 2003, '01', 180, 11000),
 (3, 77001, 36, 5005, '01', 300, 300);

-- Production-planning registries -------------------------------------------------------

INSERT INTO vardo_pcp.turno_producao VALUES (1, '1º TURNO (05H-13H)'), (2, '2º TURNO (13H-21H)'), (3, '3º TURNO (21H-05H)');
INSERT INTO vardo_pcp.procedencia VALUES (1, 'NOTA FISCAL DE COMPRA', 'NF'), (2, 'ABATE DO DIA', 'AB'), (3, 'ABATE DO DIA ANTERIOR', 'ANT'),
 (4, 'VALORIZAÇÃO MANUAL', 'MAN'), (5, 'CUSTO MÉDIO', 'CMP');
INSERT INTO vardo_pcp.mix_corte VALUES (1, 'MIX TRASEIRO COMPLETO', 1), (2, 'MIX CHURRASCO', 1), (3, 'MIX DIANTEIRO', 1);
INSERT INTO vardo_pcp.mix_corte_item (id_mix_corte, sequencial_produto, tipo, fator) VALUES
 (1, 1, 'P', 0.05), (1, 2, 'P', 0.12), (1, 3, 'P', 0.08), (1, 6, 'P', 0.10), (1, 20, 'M', 1),
 (2, 1, 'P', 0.10), (2, 4, 'P', 0.05), (2, 5, 'P', 0.05), (2, 20, 'M', 1),
 (3, 12, 'P', 0.15), (3, 13, 'P', 0.08), (3, 14, 'P', 0.07), (3, 19, 'M', 1);
INSERT INTO vardo_pcp.parametro_balanca VALUES (1, 'TERMINAL DESOSSA 01', 1, 1), (2, 'TERMINAL DESOSSA 02', 1, 1),
 (3, 'TERMINAL DESOSSA 03', 1, 1), (4, 'BALANÇA DE EXPEDIÇÃO', 0, 1);

INSERT INTO vardo_pcp.parametros (codigo_empresa, finaliza_ordem_automatico, usa_ordem_producao_generica, filtrar_ordem_venda_linha,
       localiza_materia_prima_desossa, dias_limite_prod_retroativa, utiliza_producao_encomenda, lote_producao, percentual_variacao_peso,
       informar_layout_reprocesso, exibir_fator_ficha, relaciona_recepcao_com_op, exige_produto_materia_prima_op,
       controla_producao_terminal, imprime_lote_abate_testeira, certificado_recepcao_etiqueta, id_layout_exp, codigo_material) VALUES
 (1, 0, 1, 0, 1, 3, 1, 1, 5, 1, 1, 1, 1, 1, 0, 1, 6, 2001),
 (2, 1, 0, 1, 0, 2, 0, 1, 3, 0, 0, 0, 0, 0, 0, 0, NULL, 2003);

INSERT INTO vardo_pcp.linha_producao (id_linha_producao, codigo_empresa, descricao, ativa, tipo_processo, codigo_almoxarifado_producao,
       codigo_almoxarifado_insumo, codigo_objeto_custo, codigo_conta_contabil_consumo, reabertura_producao, utiliza_turno_producao,
       possui_etapas_producao, permite_fechar_op_elaboracao, valida_data_encerramento_op, data_producao_igual_program, controlar_insumo,
       gera_requisicao_automatica, obriga_ordem_recebimento_op, utiliza_mix_corte, informar_qtde_pecas, editar_modificar_tara,
       lote_abate_etiqueta, lote_abate_etiqueta_op, lote_abate_etiqueta_op_default, gera_materia_prima_produto,
       utiliza_un_medida_insumo_cons, permite_informar_dias_validade, operacao_producao, operacao_reprocesso, operacao_reclassificacao,
       pesagem, forma_entrada_padrao, dias_limite_data_abate, dias_futuro_data_etiqueta, producao_conjunta,
       tipo_movimentacao_requisicao, ativar_validacao_procedencia) VALUES
 (1, 1, 'DESOSSA TRASEIRO', 1, 'D', '01', '02', 101, 41102, 5, 1, 1, 0, 'M', 1, 1, 1, 0, 0, 0, 1, 1, 1, 0, 1, 1, 1, 1, 1, 1, 1, 'A', 5, 3, 0, 1, 1),
 (2, 1, 'DESOSSA DIANTEIRO', 1, 'D', '01', '02', 101, 41102, 5, 0, 0, 0, 'M', 1, 1, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 1, 0, 0, 1, 'M', 5, 3, 0, 1, 0),
 (3, 1, 'ABATE E MIÚDOS', 1, 'M', '01', '02', 104, NULL, 2, 0, 0, 0, 'I', 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 'A', 2, 2, 0, 1, 0),
 (4, 1, 'TENDAL E QUARTEIO', 1, 'T', '01', '02', 101, NULL, 3, 0, 0, 0, 'M', 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 0, 1, 'A', 3, 1, 0, 1, 0),
 (5, 1, 'EMBUTIDOS', 1, 'E', '01', '02', 103, 41101, 3, 1, 0, 0, 'M', 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 0, 1, 'A', 0, 5, 0, 1, 0),
 (6, 1, 'INDUSTRIALIZADOS - HAMBÚRGUER', 1, 'I', '01', '02', 102, 41101, 3, 1, 1, 0, 'M', 0, 1, 1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 1, 1, 0, 0, 'A', 0, 5, 0, 1, 0),
 (7, 1, 'INDUSTRIALIZADOS - ALMÔNDEGA E MOÍDA', 1, 'I', '01', '02', 102, NULL, 10, 1, 1, 1, 'M', 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 'A', 0, 5, 0, 1, 0),
 (8, 1, 'BENEFICIAMENTO EXTERNO - CHARQUE', 1, 'B', '01', '02', 102, 41101, 5, 0, 0, 0, 'M', 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 'M', 0, 5, 0, 1, 0),
 (9, 2, 'DESOSSA PASSO FUNDO', 1, 'D', '11', '12', 201, 41101, 5, 0, 0, 0, 'I', 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 1, 'A', 5, 3, 0, 1, 0),
 (10, 1, 'DESOSSA ANTIGA (DESATIVADA)', 0, 'D', '01', '02', 101, NULL, 5, 0, 0, 0, 'M', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 1, 'A', 5, 3, 0, NULL, 0),
 (11, 1, 'INDUSTRIALIZADOS - KIBE (PRODUÇÃO CONJUNTA)', 1, 'I', '01', '02', 102, 41101, 3, 0, 0, 0, 'M', 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 'A', 0, 5, 1, 1, 0);
INSERT INTO vardo_pcp.linha_producao_processo VALUES
 (1, 1, 2, 1, 'A', 'A', 'M', '01', 0), (2, 1, 3, 2, 'A', 'M', 'M', '01', 1), (3, 1, 8, 3, 'A', 'M', 'A', '01', 1),
 (4, 1, 1, 0, 'B', 'M', 'M', '01', 0),
 (5, 2, 2, 1, 'A', 'A', 'A', '01', 1), (6, 3, 9, 1, 'A', 'A', 'A', '01', 1), (7, 3, 10, 2, 'A', 'M', 'A', '01', 1),
 (8, 4, 13, 1, 'A', 'A', 'A', '01', 1), (9, 5, 5, 1, 'A', 'M', 'M', '01', 0), (10, 5, 11, 2, 'A', 'M', 'M', '01', 0),
 (11, 5, 12, 3, 'A', 'M', 'A', '01', 1),
 (12, 6, 4, 1, 'A', 'M', 'A', '01', 0), (13, 6, 5, 2, 'A', 'M', 'M', '01', 0), (14, 6, 6, 3, 'A', 'M', 'M', '01', 0),
 (15, 6, 8, 4, 'A', 'A', 'A', '01', 1), (16, 6, 7, 5, 'B', 'M', 'M', '01', 0),
 (17, 7, 4, 1, 'A', 'M', 'A', '01', 0), (18, 7, 6, 2, 'A', 'A', 'M', '01', 0), (19, 7, 8, 3, 'A', 'M', 'A', '01', 1),
 (20, 8, 14, 1, 'A', 'M', 'M', '01', 0), (21, 9, 2, 1, 'A', 'A', 'A', '11', 1), (22, 11, 6, 1, 'A', 'M', 'A', '01', 1);

-- Users and lines: planner, supervisor and the suite owner see every line; the
-- operator two lines; "semlinha" none.
INSERT INTO vardo_pcp.usuario_linha_producao
SELECT l.id_linha_producao, u.u FROM vardo_pcp.linha_producao l CROSS JOIN (VALUES ('VARDO'), ('PLANEJADOR'), ('SUPERVISOR')) u(u);
INSERT INTO vardo_pcp.usuario_linha_producao VALUES (5, 'OPERADOR'), (6, 'OPERADOR');
INSERT INTO vardo_pcp.parametro_usuario_liberacao VALUES ('SUPERVISOR', 'A'), ('PLANEJADOR', 'L'), ('VARDO', 'A');

-- Costing: cost day by programming date; a closed cost day 40 days ago.
INSERT INTO vardo_cst.base_custo (id_unidade, id_unidade_abate, criterio_data_op, data_inicial, data_final) VALUES
 (1, 1, 'P', date_trunc('year', current_date) - interval '1 year', NULL), (2, 2, 'E', date_trunc('year', current_date) - interval '1 year', NULL);
INSERT INTO vardo_cst.industrial (id_unidade, data, data_fechamento, usuario_fechamento)
SELECT 1, d, d + interval '5 days', 'CUSTOS' FROM generate_series(current_date - 60, current_date - 31, interval '1 day') d;
INSERT INTO vardo_cst.abate (id_unidade, data, data_fechamento, usuario_fechamento)
SELECT 1, d, d + interval '5 days', 'CUSTOS' FROM generate_series(current_date - 60, current_date - 31, interval '1 day') d;

-- Cattle purchases and slaughter lots of yesterday and today (line 3 slaughters)
INSERT INTO vardo_pec.ordem_compra_gado VALUES
 (1, 7701, 1, 3, 2, NULL, 1, 1, current_date - 5, current_date - 1, 'LOTE PADRÃO EXPORTAÇÃO'),
 (2, 7702, 1, 3, 3, 1, 2, 2, current_date - 4, current_date - 1, NULL),
 (3, 7703, 1, 3, 2, NULL, 1, 1, current_date - 3, current_date, NULL),
 (4, 7704, 1, 3, NULL, 1, NULL, NULL, current_date - 2, current_date, 'COMPRA VIA ESCRITÓRIO'),
 (5, 7705, 2, 9, 3, NULL, 2, 2, current_date - 2, current_date, NULL);
INSERT INTO vardo_pec.item_ordem_compra_gado VALUES (1, 1, 1, 40, 40, 21600), (2, 2, 2, 25, 25, 11250), (3, 2, 1, 10, 10, 5400),
 (4, 3, 1, 36, 36, 19800), (5, 4, 3, 30, 29, 11600), (6, 5, 1, 20, 20, 10500);
INSERT INTO vardo_pec.lote_abate VALUES
 (1, 1, current_date - 1, 1, 1, 1, 1, 1, 1, 'F', 1, 40, NULL),
 (2, 2, current_date - 1, 2, 1, 2, 3, 2, 2, 'F', 0, 35, 'ANIMAIS COM HEMATOMAS NO CURRAL 12'),
 (3, 3, current_date - 1, 3, 1, 1, 2, 1, 1, 'F', 1, 15, NULL),
 (4, 1, current_date, 1, 1, 3, 1, 1, 1, 'A', 1, 36, NULL),
 (5, 2, current_date, 2, 1, 4, 1, NULL, NULL, 'A', 0, 29, NULL),
 (6, 123, current_date, 3, 1, 3, 3, 1, 1, 'A', 0, 0, 'LOTE 123 (TESTE DE RASTREABILIDADE)'),
 (7, 1, current_date, 1, 2, 5, 1, 2, 2, 'A', 0, 20, NULL);
INSERT INTO vardo_pec.lote_abate_curral VALUES
 (1, 1, '10', 40, NULL), (2, 2, '11', 20, NULL), (3, 2, '12', 15, 'HEMATOMAS'), (4, 3, '13', 15, NULL),
 (5, 4, '10', 20, NULL), (6, 4, '14', 16, NULL), (7, 5, '15', 29, NULL), (8, 7, '01', 20, NULL);
INSERT INTO vardo_pec.carcaca_pesagem
SELECT row_number() OVER (), l.id_lote_abate, 1, 18, g, CASE WHEN g % 2 = 0 THEN 'A' ELSE 'B' END,
       round((120 + (g * 7) % 30)::numeric, 1), round((118 + (g * 5) % 30)::numeric, 1), l.data + interval '8 hours', '01'
  FROM vardo_pec.lote_abate l CROSS JOIN generate_series(1, 10) g
 WHERE l.data = current_date - 1;

-- Integration registry: the webhook service of the plant and the Protheus ERP
-- (not configured: without URL the module does not call it; tests set one).
INSERT INTO vardo_mat.integracao_api VALUES
 (1, 'QuorvaneWebhooks', 'http://127.0.0.1:18080/', NULL, NULL),
 (2, 'PROTHEUS ERP', NULL, NULL, NULL);
INSERT INTO vardo_mat.integracao_recurso (id_integracao_recurso, id_integracao_api, nome_recurso, stored_procedure, frequencia,
       resolve_automatico, ultima_mensagem) VALUES
 (1, 1, 'OrdemProducao', 'webhooks/ordem-producao', 0, 1, NULL),
 (2, 1, 'Reclassificacao', 'webhooks/reclassificacao', 0, 1, NULL);
INSERT INTO vardo_mat.integracao_recurso (id_integracao_recurso, id_integracao_api, nome_recurso, stored_procedure)
SELECT 10 + n, 2, r, 'vardo_mat.prc_integra_protheus'
  FROM unnest(ARRAY['GRUPO', 'FAMILIA', 'PRODUTO', 'RECEBIMENTOANIMAIS', 'ACERTOPECUARISTA', 'ABATE', 'QUARTEIO', 'DESOSSA',
                    'RECLASSIFICACAO', 'REPROCESSO', 'INVENTARIO', 'ROMANEIOEXPEDICAO', 'DEVOLUCAOFISICA', 'RECEPCAOPRODUTO'])
       WITH ORDINALITY AS x(r, n);

-- External processing invoices
INSERT INTO vardo_mat.nota_saida VALUES
 (88001, 1, 'NFE', '1', 88001, 'I', 2, NULL, 1003, current_date - 4, current_date - 4, 5200),
 (88002, 1, 'NFE', '1', 88002, 'I', 2, NULL, 1003, current_date - 2, current_date - 2, 2600),
 (88003, 1, 'NFE', '1', 88003, 'C', 2, NULL, 1003, current_date - 2, current_date - 2, 100);
INSERT INTO vardo_nfe.nota_fiscal VALUES
 (1, 88001, NULL, 1, '1', '5225' || repeat('0', 40), 'I', current_date - 4),
 (2, 88002, NULL, 1, '1', '5225' || repeat('1', 40), 'I', current_date - 2),
 (3, NULL, 77001, 1, '2', '5225' || repeat('2', 40), 'I', current_date - 1);
INSERT INTO vardo_nfe.item_nota VALUES
 (1, 1, 88001, NULL, 1, 1015, 400, 'KG', '5901', 13, 5200, NULL),
 (2, 2, 88002, NULL, 1, 1015, 200, 'KG', '5901', 13, 2600, NULL),
 (3, 3, NULL, 77001, 1, 5005, 300, 'KG', '1902', 10, 3000, NULL),
 (4, 3, NULL, 77001, 2, 9005, 15, 'KG', '1902', 3, 45, 'IS');
-- A second return of the contractor, not linked yet: one item without a cost type, one with.
INSERT INTO vardo_mat.nota_entrada VALUES (77002, 1, 'NFE', '1', 77002, 'F', 20, 2003, current_date, current_date, 1900);
INSERT INTO vardo_nfe.nota_fiscal VALUES (4, NULL, 77002, 1, '1', '5225' || repeat('3', 40), 'I', current_date);
INSERT INTO vardo_nfe.item_nota VALUES
 (5, 4, NULL, 77002, 1, 5005, 150, 'KG', '1902', 12, 1800, NULL),
 (6, 4, NULL, 77002, 2, 9005, 10, 'KG', '1902', 10, 100, 'SV');
