// Checks made before an item of a programming is stored, and the columns they
// complete. The first broken rule shows its message and stops the save.
#include "items/TF_ProgramacaoOrdemProducaoDetalheItem.h"

#include "core/Errors.h"
#include "db/DataSet.h"
#include "db/Database.h"
#include "framework/FormParts.h"
#include "items/ComandoImediato.h"
#include "items/ItemConfiguracoesApoio.h"
#include "items/ItemFormHost.h"
#include "items/VerificacoesItem.h"
#include "screens_api/SchedulingContext.h"
#include "session/CommonRoutines.h"
#include "session/DataModuleLibrary.h"
#include "widgets/DBEdit.h"

using itemapoio::arredonda3;
using itemapoio::numero;
using itemapoio::recusa;
using itemapoio::textoNumero;
using itemapoio::vazio;
using Icon = Dialogs::Icon;

namespace {

const QString atencao = QStringLiteral("Atenção");

db::Result consulta(const QString& sql, const db::Params& params) { return Data_Base().exec(sql, params); }

// The line's flags as stored.
struct Linha {
    double loteAbateEtiqueta = 0;
    double possuiEtapasProducao = 0;
};

Linha linhaDaProgramacao(const QVariant& idLinha)
{
    const db::Result r = consulta(QStringLiteral("select coalesce(lote_abate_etiqueta, 0), coalesce(possui_etapas_producao, 0)\n"
                                                 "  from vardo_pcp.linha_producao where id_linha_producao = :id"),
                                  {{QStringLiteral("id"), idLinha}});
    if (!r.rowCount())
        return {};
    return {r.value(0, 0).toDouble(), r.value(0, 1).toDouble()};
}

QString tipoLoteDaOperacao(const QString& operacao)
{
    if (operacao == QLatin1String("P"))
        return QStringLiteral("PR");
    if (operacao == QLatin1String("R"))
        return QStringLiteral("RP");
    return QStringLiteral("RC");
}

} // namespace

void TF_ProgramacaoOrdemProducaoDetalheItem::ligaVerificacoes()
{
    const auto consulta = [this](const char* nome) { return sessionQuery(this, nome); };
    Q_ValidaFormaPgtoOvDestino = consulta("Q_ValidaFormaPgtoOvDestino");
    Q_ValidaValorAdiantamento = consulta("Q_ValidaValorAdiantamento");
    Q_ValidaValorAdPago = consulta("Q_ValidaValorAdPago");
    verificacoes::preparaConsultasPrePagamento(*Q_ValidaFormaPgtoOvDestino, *Q_ValidaValorAdiantamento,
                                               *Q_ValidaValorAdPago);
    host.Q_ItemTabelaPCP()->BeforePost = [this](db::DataSet&) { Q_ItemTabelaPCPBeforePost(); };
}

void TF_ProgramacaoOrdemProducaoDetalheItem::Q_ItemTabelaPCPBeforePost()
{
    db::DataSet& item = *host.Q_ItemTabelaPCP();
    db::DataSet& programacao = this->programacao();
    const bool editando = item.state() == db::DataSet::State::Edit;
    const bool formularioVisivel = isVisible();
    const auto v = [&](const char* campo) { return item.value(QString::fromLatin1(campo)); };
    const auto n = [&](const char* campo) { return numero(item.value(QString::fromLatin1(campo))); };
    const auto s = [&](const char* campo) { return item.asString(QString::fromLatin1(campo)); };
    const auto alterou = [&](const char* campo) { return editando && item.fieldModified(QString::fromLatin1(campo)); };
    const QVariant idTabelaPcp = programacao.value(QStringLiteral("id_tabela_pcp"));
    const QVariant idLinha = programacao.value(QStringLiteral("id_linha_producao"));

    // 1. Counter-mark control demanded by the slaughter destination.
    if (n("exige_controle_contra_marca") == 1 && n("id_ov_contra_marca_item") == 0)
        recusa(Icon::Warning, tr("ATENÇÃO!  É necessário informar a Contra Marca. Por favor verifique."));

    // 2. Priority, unique per product in the programming.
    const double prioridade = n("prioridade_producao");
    if (prioridade == 0 && formularioVisivel)
        recusa(Icon::Warning, tr("ATENÇÃO!  É necessário informar a prioridade de produção. Por favor verifique."));
    if (prioridade != 0) {
        const db::Result r = consulta(
            QStringLiteral("select p.codigo_produto\n"
                           "  from vardo_pcp.item_tabela_pcp i\n"
                           "  left join vardo_ven.produto p on p.sequencial_produto = i.sequencial_produto\n"
                           " where i.id_tabela_pcp = :id_tabela_pcp and i.sequencial_produto = :sequencial_produto\n"
                           "   and i.id_item_tabela_pcp <> :id_item_tabela_pcp and i.prioridade_producao = :prioridade"),
            {{QStringLiteral("id_tabela_pcp"), v("id_tabela_pcp")},
             {QStringLiteral("sequencial_produto"), v("sequencial_produto")},
             {QStringLiteral("id_item_tabela_pcp"), v("id_item_tabela_pcp")},
             {QStringLiteral("prioridade"), prioridade}});
        if (r.rowCount())
            recusa(Icon::Error, tr("ATENÇÃO! Já existe um produto \"%1\" com a prioridade \"%2\" cadastrado para está "
                                   "ordem de produção. Por favor verifique.")
                                    .arg(r.value(0, 0).toString(), textoNumero(prioridade)));
    }

    // 3. Pieces and weight limits.
    if (n("qtd_minima_pecas") == 0)
        recusa(Icon::Warning, tr("Atenção! Quantidade mínima peças não informada na Aba Parâmetros Adicionais"), atencao);
    if (n("qtd_maxima_pecas") == 0)
        recusa(Icon::Warning, tr("Atenção! Quantidade máxima peças não informada na Aba Parâmetros Adicionais"), atencao);
    if (n("limite_minimo_peso") == 0)
        recusa(Icon::Warning, tr("Atenção! Limite Peso Mínimo não informado na Aba Parâmetros Adicionais."), atencao);
    if (n("limite_maximo_peso") == 0)
        recusa(Icon::Warning, tr("Atenção! Limite Peso Máximo não informado na Aba Parâmetros Adicionais."), atencao);

    // 4. Label and production dates not before the slaughter.
    const QDateTime dataAbate = v("data_abate").toDateTime();
    const QDateTime dataEtiqueta = v("data_etiqueta").toDateTime();
    const QDateTime dataProducao = v("data_producao").toDateTime();
    if (dataAbate.isValid()) {
        if (dataEtiqueta.isValid() && dataEtiqueta < dataAbate)
            recusa(Icon::Warning,
                   tr("Atenção! Data Etiqueta inválida! A Data deve ser igual ou maior que a Data de Abate."), atencao);
        if (dataProducao.isValid() && dataProducao < dataAbate)
            recusa(Icon::Warning,
                   tr("Atenção! Data de Produção inválida! A Data deve ser igual ou maior que a Data de Abate."), atencao);
    }

    // 5. Pallet label.
    const Linha linha = linhaDaProgramacao(idLinha);
    if (n("imprime_etiqueta_pallet") == 1) {
        if (linha.loteAbateEtiqueta == 1)
            recusa(Icon::Warning,
                   tr("Atenção! Não é possível utilizar impressão de etiqueta Pallet em uma Linha de Produção com o "
                      "Controle de Lote Abate ativo!"),
                   atencao);
        if (n("quantidade_produzida_pallet") == 0)
            recusa(Icon::Warning,
                   tr("Atenção! Foi marcado para gerar Etiqueta Pallet porém não foi informado a quantidade de produção!"),
                   atencao);
    }

    // 6. Automatic addressing and its address go together.
    const bool temEndereco = !vazio(v("id_endereco_almoxarifado"));
    if (n("enderecar_automaticamente") == 1 && !temEndereco)
        recusa(Icon::Warning, tr("Atenção! Foi marcado para Endereçar Automaticamente porém não foi informado o Endereço!"),
               atencao);
    if (n("enderecar_automaticamente") == 0 && temEndereco)
        recusa(Icon::Warning, tr("Atenção! Foi informado o Endereço porém não foi marcado para Endereçar Automaticamente!"),
               atencao);

    // 7. A blocked address cannot take production.
    if (temEndereco) {
        const db::Result r = consulta(
            QStringLiteral("select m.descricao\n"
                           "  from vardo_mat.historico_bloqueio_endereco h\n"
                           "  join vardo_mat.endereco_almoxarifado e on e.id_endereco_almoxarifado = h.id_endereco_almoxarifado\n"
                           "  left join vardo_mat.motivo_bloqueio_endereco m\n"
                           "         on m.id_motivo_bloqueio_endereco = h.id_motivo_bloqueio_endereco\n"
                           " where h.id_endereco_almoxarifado = :id and h.tipo = 'B' and e.situacao = 'B'\n"
                           " order by h.data desc, h.id_historico_bloqueio_endereco desc\n"
                           " limit 1"),
            {{QStringLiteral("id"), v("id_endereco_almoxarifado")}});
        if (r.rowCount())
            recusa(Icon::Warning,
                   tr("ATENÇÃO!  Endereço não pode ser utilizado porque ele está bloqueado pelo Motivo: \"%1\" !")
                       .arg(r.value(0, 0).toString()));
    }

    // 8. Label date at most the line's days after the production (or programming) date.
    if (dataEtiqueta.isValid()) {
        const QDate referencia =
            dataProducao.isValid() ? dataProducao.date()
                                   : programacao.value(QStringLiteral("data_programacao")).toDateTime().date();
        const double dias = numero(linhaSelecionada().value(QStringLiteral("dias_futuro_data_etiqueta")));
        if (dataEtiqueta.date() > referencia.addDays(static_cast<qint64>(dias)))
            recusa(Icon::Warning,
                   tr("Data Etiqueta não pode ser maior que ( %1) dias da Data Produção, conforme parametrizado na "
                      "Linha de Produção. Verifique! ")
                       .arg(textoNumero(dias)),
                   atencao);
    }

    // 9. The sales order that governs the item.
    const double ordemProgramacao = numero(programacao.value(QStringLiteral("id_ordem_venda")));
    host.vIdOrdemVenda = ordemProgramacao != 0 ? ordemProgramacao : n("id_ordem_venda");

    // 10. Label language, one of the product's.
    if (n("id_idioma") == 0)
        recusa(Icon::Warning, tr("Atenção! Informe o Idioma na aba \"Layout Etiquetas\""));
    {
        const db::Result r = consulta(
            QStringLiteral("select 1 from vardo_ven.produto_pcp\n"
                           " where sequencial_produto = :sequencial_produto and id_idioma = :id_idioma\n"
                           "union all\n"
                           "select 1 from vardo_ven.produto\n"
                           " where sequencial_produto = :sequencial_produto and id_idioma_etiqueta = :id_idioma"),
            {{QStringLiteral("sequencial_produto"), v("sequencial_produto")}, {QStringLiteral("id_idioma"), v("id_idioma")}});
        if (!r.rowCount()) {
            const QString idioma = s("descricao_idioma").isEmpty() ? s("id_idioma") : s("descricao_idioma");
            recusa(Icon::Warning,
                   tr(" Operação não permitida!\rÉ necessário cadastrar o idioma %1 no cadastro de produtos.").arg(idioma),
                   QStringLiteral(".:: Advertência ::."));
        }
    }

    // 11. Rules of the governing sales order.
    if (host.vIdOrdemVenda != 0)
        verificacoes::regrasOrdemVenda(*this);
    else
        host.distribuiProducaoOrdemVenda = 0;

    // 12. Allocation of the sales order.
    host.AtualizaValoresItem();
    if (numero(host.distribuiProducaoOrdemVenda) == 1 && n("saldo_contrato") < 0)
        recusa(Icon::Information,
               tr("A quantidade a produzir ultrapassou a quantidade programada para esta Ordem de Venda!\rProgramado: %1 "
                  "A Programar: %2")
                   .arg(textoNumero(n("total_alocado")), textoNumero(n("quantidade_produzir") + n("saldo_contrato"))));

    // 13. The sales order of an item with production stays.
    if (alterou("id_ordem_venda") && n("quantidade_produzida") > 0)
        throw AppError(tr("Não é possível alterar a \"Ordem de Venda\", pois já existem itens Produzidos !!!"));

    // 14. The product exists and is not blocked.
    Q_Produto->close();
    Q_Produto->setParam(QStringLiteral("CODIGO_EMPRESA"), programacao.value(QStringLiteral("codigo_empresa")));
    Q_Produto->setParam(QStringLiteral("CODIGO_PRODUTO"), s("codigo_produto"));
    Q_Produto->open();
    if (Q_Produto->isEmpty())
        recusa(Icon::Error, tr("Produto não cadastrado. Informe um produto para inclusão da ordem de produção."), DBEdit4);
    {
        const db::Result r = consulta(
            QStringLiteral("select h.tipo\n"
                           "  from vardo_mat.historico_bloqueio_material h\n"
                           " where h.codigo_material = (select p.codigo_material from vardo_ven.produto p\n"
                           "                             where p.codigo_produto = :codigo_produto)\n"
                           " order by h.data desc, h.id_historico_bloqueio_material desc\n"
                           " limit 1"),
            {{QStringLiteral("codigo_produto"), s("codigo_produto")}});
        if (r.rowCount() && r.value(0, 0).toString() == QLatin1String("B"))
            recusa(Icon::Error, tr("Operação não permitida. Este produto esta bloqueado: \r\nVerifique o cadastro de produtos."));
    }

    // 15. Not less to produce than already produced (compared at three decimals).
    if (editando && arredonda3(n("quantidade_produzida")) > arredonda3(n("quantidade_produzir")))
        recusa(Icon::Information, tr(" Atenção: Quantidade à produzir menor que Quantidade produzida! "), DBEdit12);

    // 16. The item's sales order has the product and is not expedited.
    if (n("id_ordem_venda") > 0) {
        const db::Result r = consulta(
            QStringLiteral("select ov.situacao_conclusao_expedicao,\n"
                           "       exists (select 1 from vardo_ven.ordem_venda_item ovi\n"
                           "                where ovi.id_ordem_venda = ov.id_ordem_venda\n"
                           "                  and ovi.sequencial_produto = :sequencial_produto) tem_produto\n"
                           "  from vardo_ven.ordem_venda ov where ov.id_ordem_venda = :id_ordem_venda"),
            {{QStringLiteral("id_ordem_venda"), v("id_ordem_venda")},
             {QStringLiteral("sequencial_produto"), v("sequencial_produto")}});
        if (!r.rowCount() || !r.value(0, 1).toBool())
            recusa(Icon::Error, tr("Produto inexistente nesta ordem de venda !"));
        if (numero(r.value(0, 0)) == 1 && alterou("id_ordem_venda")) {
            Dialogs::warning(tr("Operação não Permitida!\r\nOrdem de Venda Expedida."));
            item.cancel();
            if (!programacao.isEditing())
                programacao.edit();
            throw Abort{};
        }
    }

    // 17. Deboning share of the programming's weight.
    if (n("percentual_desossa") != 0 && n("rendimento_produto") != 0)
        item.setValue(QStringLiteral("quantidade_produzir"), numero(programacao.value(QStringLiteral("peso_total"))) *
                                                                 n("rendimento_produto") / 100 *
                                                                 n("percentual_desossa") / 100);

    // 18. Traceability code.
    if (!dataAbate.isValid())
        item.setValue(QStringLiteral("rastreabilidade"), QVariant());
    else if (s("rastreabilidade").trimmed().isEmpty())
        item.setValue(QStringLiteral("rastreabilidade"), calculaRastreabilidade());

    // 19. Checks of the form's own fields.
    if (formularioVisivel) {
        const QString operacao = programacao.asString(QStringLiteral("operacao"));
        db::DataSet& lote = *host.Q_Lote();
        lote.close();
        lote.setParam(QStringLiteral("codigo_empresa"), programacao.value(QStringLiteral("codigo_empresa_linha")));
        lote.setParam(QStringLiteral("numero_lote"), v("numero_lote"));
        lote.setParam(QStringLiteral("operacao"), tipoLoteDaOperacao(operacao));
        lote.setParam(QStringLiteral("sobra"), 0);
        lote.open();
        const QString tipoLote = lote.isEmpty() ? QString() : lote.asString(QStringLiteral("operacao"));
        if (operacao == QLatin1String("R") && tipoLote != QLatin1String("RP"))
            recusa(Icon::Warning, tr("Lote não permitido! Utilize lotes que sejam do tipo \"Reprocesso\"."), DBEdit1);
        if (operacao == QLatin1String("C") && tipoLote != QLatin1String("RC"))
            recusa(Icon::Warning, tr("Lote não permitido! Utilize lotes que sejam do tipo \"Reclassificação\"."), DBEdit1);
        if (operacao == QLatin1String("P") && tipoLote != QLatin1String("PR"))
            recusa(Icon::Warning, tr("Lote não permitido! Utilize lotes que sejam do tipo \"Produção\"."), DBEdit1);

        const double logistica = n("codigo_logistica");
        if (logistica < 0 || logistica > 9)
            recusa(Icon::Information, tr("O valor do Campo Código Logística só pode assumir os valores de 0 à 9! "));

        host.AtualizaValoresItem();

        if (n("quantidade_produzida") > 0 && item.fieldModified(QStringLiteral("imprimir_data_abate_reprocesso")))
            recusa(Icon::Warning, tr("Não é permitido alterar o parâmetro \"Imprime data abate na saída da produção para "
                                     "ordens de reprocesso\" , pois existem  %1 peças produzidas.")
                                      .arg(textoNumero(n("quantidade_produzida"))));

        if (host.scheduling().estoqueOnLine() && dataProducao.isValid()) {
            const double dias =
                numero(host.scheduling().parametrosPlanejamento().value(QStringLiteral("dias_limite_prod_retroativa")));
            const QDate limite = programacao.value(QStringLiteral("data_programacao"))
                                     .toDateTime()
                                     .date()
                                     .addDays(-static_cast<qint64>(dias));
            if (dataProducao.date() < limite && (s("situacao") == QLatin1String("A") || alterou("data_producao")))
                recusa(Icon::Warning, tr("Operação não permitida!\r\nInforme uma data de produção maior ou igual a %1 "
                                         "(data de programação menos %2 dias)")
                                          .arg(limite.toString(QStringLiteral("dd/MM/yyyy")), textoNumero(dias)));
        }

        // Another product: what was produced belonged to the old one. The reset
        // stays even when a later rule stops this save.
        if (alterou("sequencial_produto"))
            executaComandoImediato(QStringLiteral("update vardo_pcp.item_tabela_pcp set quantidade_produzida = null\n"
                                                  " where id_item_tabela_pcp = :id_item_tabela_pcp"),
                                   {{QStringLiteral("id_item_tabela_pcp"), v("id_item_tabela_pcp")}});

        if (s("forma_movimentacao") == QLatin1String("C") && s("movimentacao_producao") == QLatin1String("A") &&
            vazio(v("id_layout_exp")))
            recusa(Icon::Error, tr("Atenção! Layout Etiqueta Testeita Padrão não informado! "));
        struct Layout {
            const char* campo;
            QWidget* edit;
            bool palete;
        };
        for (const Layout& l : {Layout{"id_layout_exp", DBEdit3, false}, Layout{"id_layout_exp_reprocesso", DBEdit19, false},
                                Layout{"id_layout_etiqueta_pallet", edtLayoutEtiquetaPallet, true}}) {
            const QVariant id = v(l.campo);
            if (vazio(id) || LayoutExpAtivo(numero(id)) != 0)
                continue;
            recusa(Icon::Error,
                   l.palete ? tr("O Layout Etiqueta Pallet (%1) encontra-se inativo! Por favor, verifique! ").arg(textoNumero(numero(id)))
                            : tr("O Layout (%1) encontra-se inativo! Por favor, verifique! ").arg(textoNumero(numero(id))),
                   l.edit);
        }

        if (Q_Produto->asString(QStringLiteral("forma_movimentacao")) == QLatin1String("L") &&
            n("imprime_etiqueta_pallet") == 0)
            recusa(Icon::Warning, tr("Atenção! Este produto está configurado para gerar movimentação \"Agrupada por Lote\". "
                                     "Obrigatório marcar para gerar etiqueta pallet nos parametros adicionais. Verifique!"));
    }

    // 20. Secondary front label.
    if (!vazio(v("id_layout_exp_secundario"))) {
        const double secundario = n("id_layout_exp_secundario");
        if (LayoutExpAtivo(secundario) == 0)
            recusa(Icon::Error, tr("O Layout (%1) encontra-se inativo! Por favor, verifique! ").arg(textoNumero(secundario)),
                   edtLayoutEtiquetaSecundaria);
        if (vazio(v("id_layout_exp")))
            recusa(Icon::Error, tr("Não é permitido informar o Layout Testeira Secundário sem informar o Layout Testeira "
                                   "Padrão! Por favor, verifique! "));
        if (secundario == n("id_layout_exp"))
            recusa(Icon::Error, tr("Não é permitido informar o Layout Testeira Secundário igual ao Layout Testeira Padrão! "
                                   "Por favor, verifique! "));
    }

    // 21. Process: one group of processes per programming.
    if (linha.possuiEtapasProducao != 1) {
        if (!item.isNull(QStringLiteral("id_processo")))
            item.setValue(QStringLiteral("id_processo"), QVariant());
    } else
        verificacoes::regrasProcesso(*this, idTabelaPcp, idLinha);

    // 22. Automatic consumption by an order of another line.
    if (n("gera_consumo_auto_op_destino") != 1) {
        item.setValue(QStringLiteral("id_processo_destino"), QVariant());
        item.setValue(QStringLiteral("id_linha_producao_destino"), QVariant());
    } else {
        if (vazio(v("id_linha_producao_destino")))
            recusa(Icon::Warning,
                   tr("Operação não permitida! É obrigatório informar a Linha Produção Destino. Por favor verifique."));
        if (vazio(v("id_processo_destino")))
            recusa(Icon::Warning, tr("Operação não permitida! É obrigatório informar o Processo Destino. Por favor verifique."));
        if (!Q_ProcessoDestino->active() ||
            numero(Q_ProcessoDestino->param(QStringLiteral("id_linha_producao"))) != n("id_linha_producao_destino")) {
            Q_ProcessoDestino->close();
            Q_ProcessoDestino->setParam(QStringLiteral("id_linha_producao"), v("id_linha_producao_destino"));
            Q_ProcessoDestino->open();
        }
        if (!Q_ProcessoDestino->locate(QStringLiteral("id_processo"), v("id_processo_destino")) ||
            Q_ProcessoDestino->asString(QStringLiteral("pesagem_entrada")) != QLatin1String("A"))
            recusa(Icon::Warning, tr("Operação não permitida! O Processo Destino informado não está configurado como "
                                     "Entrada Automática. Por favor verifique."));
    }

    // 23. A programming running in production control keeps its product and process.
    if (alterou("sequencial_produto") || alterou("gera_consumo_auto_op_destino") || alterou("id_processo")) {
        const db::Result r = consulta(
            QStringLiteral("select 1\n"
                           "  from vardo_pcp.historico_horas_tabela_pcp h\n"
                           "  join vardo_pcp.tabela_pcp t on t.id_tabela_pcp = h.id_tabela_pcp\n"
                           "  join vardo_pcp.linha_producao l on l.id_linha_producao = t.id_linha_producao\n"
                           "  join vardo_pcp.parametros p on p.codigo_empresa = l.codigo_empresa\n"
                           " where h.id_tabela_pcp = :id_tabela_pcp and h.situacao = 'A'\n"
                           "   and h.data_inicio is not null and h.data_fim is null"),
            {{QStringLiteral("id_tabela_pcp"), idTabelaPcp}});
        if (r.rowCount())
            recusa(Icon::Error, tr("Operação não Permitida! Esta O.P. esta Ativa no Controle de Produção."));
    }

    // 24. Products of an export line need a sales order.
    if (Q_Valida_Produto && Q_Valida_Produto->active() && !Q_Valida_Produto->isEmpty() &&
        numero(Q_Valida_Produto->value(QStringLiteral("produto_exportacao"))) == 1 && vazio(v("id_ordem_venda")))
        recusa(Icon::Warning,
               tr("O Produto %1 pertence a uma linha de exportação, sendo obrigatório informar a Ordem de Venda para "
                  "produção!")
                   .arg(s("codigo_produto")),
               DBEdit17);

    // 25. Destination of the sales order.
    if (n("id_ordem_venda") > 0)
        host.validaDestinoOP(n("id_ordem_venda"));

    // 26. Customer order: no more than its remaining quantity.
    if (n("sequencial_pedido") > 0)
        verificacoes::regrasPedido(*this);
}
