// Closing and reopening the ticked programmings of the industrialised grid: the
// checks on the locked row, the cost calendar, the stock check, the external
// ERP's procedure and the integration service, each failing at its own step,
// and other sessions working on the same programming.
#include "../order_detail/OrderDetailFixture.h"
#include "DemoKeys.h"
#include "TestCluster.h"
#include "support/IntegrationService.h"
#include "support/TestCertificates.h"

#include "db/DataSet.h"
#include "framework/TSpeedButton.h"
#include "inputs/TF_ProgramacaoOrdemProducaoInsumosSemEstoque.h"
#include "order_detail/TF_ProgramacaoOrdemProducaoDetalhe.h"
#include "scheduling/TF_ProgramacaoOrdemProducao.h"
#include "session/InstallationSettings.h"
#include "webhooks/HttpExchange.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>
#include <QTabWidget>
#include <QTcpServer>
#include <QTemporaryDir>
#include <libpq-fe.h>

namespace {

constexpr qlonglong opEncerrada = demo::opHamburguerEncerrada; // ended yesterday, open
constexpr qlonglong opFechada = 605;                            // ended, closed yesterday 09:00
constexpr qlonglong opAberta = 608;                             // not ended

QString hoje(int dias = 0) { return QDate::currentDate().addDays(dias).toString(QStringLiteral("dd/MM/yyyy")); }

} // namespace

class FechamentoTest : public OrderDetailTest {
protected:
    void SetUp() override
    {
        OrderDetailTest::SetUp();
        service = std::make_unique<IntegrationService>();
        ASSERT_TRUE(service->listenHttp());
        apontaServico(service->baseUrl() + u'/');
    }
    void TearDown() override
    {
        service.reset();
        InstallationSettings::useFile({});
        OrderDetailTest::TearDown();
    }

    // The webhook API of the registry at a URL (the stand-in's by default).
    void apontaServico(const QString& url)
    {
        TestCluster::superuserExec(dbName, QStringLiteral("update vardo_mat.integracao_api set url = '%1' "
                                                          "where upper(nome) = 'QUORVANEWEBHOOKS'")
                                               .arg(url));
    }
    // The external ERP registered; its slaughter resource (industrialised lines) calls `procedimento`.
    void protheus(const QString& procedimento)
    {
        TestCluster::superuserExec(dbName, QStringLiteral("update vardo_mat.integracao_api set url = 'http://erp' "
                                                          "where upper(nome) like '%PROTHEUS%';"
                                                          "update vardo_mat.integracao_recurso set stored_procedure = '%1' "
                                                          "where nome_recurso = 'ABATE'")
                                               .arg(procedimento));
    }
    // Ticks the programmings and presses the close button, answering Yes.
    void pressiona(std::initializer_list<qlonglong> ids)
    {
        for (qlonglong id : ids)
            tick(id);
        screen->b_fechar->click();
        settle();
    }
    void fecha(qlonglong id)
    {
        locate(id);
        screen->setarCaptionBotaoFechar(screen->b_fechar);
        pressiona({id});
    }

    // Closing date and user, "-" when open.
    QString fechamento(qlonglong id)
    {
        return stored(id, QStringLiteral("coalesce(to_char(data_fechamento, 'DD/MM/YYYY') || ' ' || usuario_fechamento, '-')"));
    }
    int auditoria(const QString& texto)
    {
        return scalar(QStringLiteral("select count(*) from vardo.log_vardo where observacao = '%1'").arg(texto)).toInt();
    }
    int linhasLogIntegracao() { return scalar(QStringLiteral("select count(*) from vardo_mat.integracao_log")).toInt(); }
    // The "operacao" of each posting the service received, in order.
    QStringList postagens()
    {
        QStringList l;
        for (const auto& r : service->received)
            l << QJsonDocument::fromJson(r.body).object().value(QStringLiteral("operacao")).toString();
        return l;
    }
    QString ultimoErro() { return errorsShown.isEmpty() ? QString() : errorsShown.last(); }
    // Another session can take the programming's lock at once.
    bool livre(qlonglong id)
    {
        PGresult* r = PQexec(otherSession(), QStringLiteral("select 1 from vardo_pcp.tabela_pcp where id_tabela_pcp = %1 "
                                                            "for update nowait")
                                                 .arg(id)
                                                 .toUtf8()
                                                 .constData());
        const bool ok = PQresultStatus(r) == PGRES_TUPLES_OK;
        PQclear(r);
        return ok;
    }
    void tempoLimite(int segundos)
    {
        settingsDir = std::make_unique<QTemporaryDir>();
        const QString file = settingsDir->filePath(QStringLiteral("programacao_producao.ini"));
        QSettings(file, QSettings::IniFormat).setValue(QStringLiteral("Integracao/TempoLimite"), segundos);
        InstallationSettings::useFile(file);
    }

    std::unique_ptr<IntegrationService> service;
    std::unique_ptr<QTemporaryDir> settingsDir;
};

TEST_F(FechamentoTest, ClosingAndReopeningPostTheOrderAndWriteTheAuditRows)
{
    openIndustrial(3);
    fecha(opEncerrada);

    EXPECT_TRUE(dialogs->texts().contains("Deseja Fechar a(s) Ordem(ns) de Produção selecionada(s) ?"));
    EXPECT_EQ(fechamento(opEncerrada), hoje() + " PLANEJADOR");
    EXPECT_EQ(auditoria("(Fechamento) - Ordem de Produção: 604"), 1);
    EXPECT_EQ(postagens(), QStringList{"insert"});
    ASSERT_EQ(service->received.size(), 1);
    EXPECT_TRUE(service->received[0].path.endsWith("webhooks/ordem-producao"));
    EXPECT_EQ(screen->MainTable->value("id_tabela_pcp").toLongLong(), opEncerrada); // back on the row it left
    EXPECT_EQ(screen->b_fechar->text(), "&Reabrir");

    pressiona({opEncerrada});
    EXPECT_TRUE(dialogs->texts().contains("Deseja Reabrir a(s) Ordem(ns) de Produção selecionada(s) ?"));
    EXPECT_EQ(fechamento(opEncerrada), "-");
    EXPECT_EQ(auditoria("(Reabertura) - Ordem de Produção: 604"), 1);
    EXPECT_EQ(postagens(), (QStringList{"insert", "delete"}));
    EXPECT_EQ(screen->b_fechar->text(), "&Fechar");
    EXPECT_TRUE(errorsShown.isEmpty()) << ultimoErro().toStdString();
}

// A refresh captions the closing button from the row it has just read: what
// another planner stored a moment before shows at once.
TEST_F(FechamentoTest, ARefreshCaptionsTheButtonFromTheRowJustRead)
{
    openIndustrial(3);
    ASSERT_FALSE(screen->linhaMae());
    const qlonglong primeira = screen->MainTable->value("id_tabela_pcp").toLongLong();
    for (const auto& [data, caption] : {std::pair{"localtimestamp(0)", "&Reabrir"}, std::pair{"null", "&Fechar"}}) {
        byOtherSession(QStringLiteral("update vardo_pcp.tabela_pcp set data_fechamento = %1 where id_tabela_pcp = %2")
                           .arg(QLatin1String(data))
                           .arg(primeira));
        screen->B_LocalizaClick();
        ASSERT_EQ(screen->MainTable->value("id_tabela_pcp").toLongLong(), primeira);
        EXPECT_EQ(screen->b_fechar->text(), caption) << data;
    }
}

TEST_F(FechamentoTest, TickedRowsAreCheckedBeforeAnything)
{
    openIndustrial(3);
    locate(opEncerrada);
    pressiona({opEncerrada, opAberta});
    ASSERT_FALSE(dialogs->shown.isEmpty());
    EXPECT_EQ(dialogs->shown.last().text,
              "Atenção! A(s) Ordem(ns) de Produção 608 não esta(ão) encerrada(s). Por favor, verifique!");
    EXPECT_EQ(fechamento(opEncerrada), "-");
    EXPECT_TRUE(service->received.isEmpty());

    tick(opAberta);
    tick(opFechada);
    locate(opEncerrada);
    screen->setarCaptionBotaoFechar(screen->b_fechar);
    screen->b_fechar->click();
    settle();
    EXPECT_EQ(dialogs->shown.last().text,
              "Atenção! A(s) Ordem(ns) de Produção 605 selecionadas já estão fechadas. Por favor, verifique!");

    tick(opEncerrada);
    tick(opFechada);
    screen->b_fechar->click();
    settle();
    EXPECT_EQ(dialogs->shown.last().text, "Atenção! É necessário selecionar ao menos uma O.P. para Fechar!");
    EXPECT_EQ(auditoria("(Fechamento) - Ordem de Produção: 604"), 0);
}

// A line without a reopening limit reopens only on the day of the closing.
TEST_F(FechamentoTest, ReopeningLimitOfTheLine)
{
    exec("update vardo_pcp.linha_producao set reabertura_producao = null where id_linha_producao = 6");
    openIndustrial(3);
    fecha(opFechada);
    EXPECT_EQ(dialogs->shown.last().text, "Não é possível Reativar a Produção, pois só é permitido reativar produções "
                                          "encerradas a menos de 0 dias! Verifique no cadastro de Linha de Produção!");
    EXPECT_EQ(dialogs->shown.last().icon, Dialogs::Icon::Error);
    EXPECT_EQ(fechamento(opFechada), hoje(-1) + " SUPERVISOR");

    exec("update vardo_pcp.tabela_pcp set data_fechamento = localtimestamp(0) where id_tabela_pcp = 605");
    fecha(opFechada);
    EXPECT_EQ(fechamento(opFechada), "-");
    EXPECT_EQ(auditoria("(Reabertura) - Ordem de Produção: 605"), 1);
}

// The cost day is the programming date ('P') or the closing date, from the
// calendar row in force; a closed cost day refuses both ways.
TEST_F(FechamentoTest, ClosedCostDayRefuses)
{
    struct Caso {
        const char* nome;
        const char* preparo;
        bool fechar;
        qlonglong op;
        const char* mensagem;
    };
    const Caso casos[] = {
        {"by programming date", "update vardo_pcp.tabela_pcp set data_programacao = current_date - 40 where id_tabela_pcp = 604",
         true, opEncerrada, "A Ordem de Produção não pode ser finalizada pois o custo do dia %1 foi fechado. Entre em contato com a área de custos!"},
        // An expired calendar row saying 'E' must not be taken for the one in force ('P').
        {"expired row ignored",
         "update vardo_cst.base_custo set criterio_data_op = 'E', data_final = current_date - 400 where id_unidade = 1;"
         "insert into vardo_cst.base_custo (id_unidade, id_unidade_abate, criterio_data_op, data_inicial) values (1, 1, 'P', current_date - 300);"
         "update vardo_pcp.tabela_pcp set data_programacao = current_date - 40 where id_tabela_pcp = 604",
         true, opEncerrada, "A Ordem de Produção não pode ser finalizada pois o custo do dia %1 foi fechado. Entre em contato com a área de custos!"},
        {"by closing date",
         "update vardo_cst.base_custo set criterio_data_op = 'E' where id_unidade = 1;"
         "update vardo_pcp.tabela_pcp set data_encerramento = current_date - 40 + time '10:00' where id_tabela_pcp = 605;"
         "update vardo_pcp.tabela_pcp set data_fechamento = localtimestamp(0) where id_tabela_pcp = 605",
         false, opFechada, "A Ordem de Produção não pode ser reaberta pois o custo do dia %1 foi fechado. Entre em contato com a área de custos!"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        TestCluster::superuserExec(dbName, QString::fromUtf8(c.preparo));
        delete screen;
        openIndustrial(45);
        const QString antes = fechamento(c.op);
        fecha(c.op);
        EXPECT_EQ(dialogs->shown.last().text, QString::fromUtf8(c.mensagem).arg(hoje(-40)));
        EXPECT_EQ(fechamento(c.op), antes);
        EXPECT_EQ(auditoria(QStringLiteral("(%1) - Ordem de Produção: %2").arg(c.fechar ? "Fechamento" : "Reabertura").arg(c.op)), 0);
        TestCluster::superuserExec(dbName, "delete from vardo_cst.base_custo where data_inicial = current_date - 300;"
                                           "update vardo_cst.base_custo set criterio_data_op = 'P', data_final = null where id_unidade = 1;"
                                           "update vardo_pcp.tabela_pcp set data_programacao = current_date - 1 where id_tabela_pcp = 604");
    }
    EXPECT_TRUE(service->received.isEmpty());
}

// Inputs consumed beyond the stock: the list is shown once nothing is locked,
// and neither the closing, its audit row nor a posting remains.
TEST_F(FechamentoTest, StockShortageShowsTheListAndClosesNothing)
{
    exec("update vardo.config_vardo set estoque_on_line = 1");
    TestCluster::superuserExec(dbName, R"(
        insert into vardo_pcp.item_tabela_pcp_insumo (id_item_tabela_pcp_insumo, id_tabela_pcp, codigo_material,
               codigo_unidade_medida, consumo_real, codigo_almoxarifado, requisicao)
        select 990001, 604, m.codigo_material, m.codigo_unidade_medida, 999999, '02', 1
          from vardo_mat.material m order by m.codigo_material limit 1)");
    openIndustrial(3);
    int listadas = -1;
    bool livreDuranteALista = false;
    whenModal([&](QWidget* w) {
        auto* lista = qobject_cast<TF_ProgramacaoOrdemProducaoInsumosSemEstoque*>(w);
        ASSERT_NE(lista, nullptr);
        listadas = lista->Q_InsumosSemEstoque->recordCount();
        livreDuranteALista = livre(opEncerrada);
        savePicture(lista, QStringLiteral("fechamento_insumos_sem_estoque"));
        lista->close();
    });
    fecha(opEncerrada);
    EXPECT_TRUE(dialogs->texts().contains("Não possui estoque disponível para alguns insumos consumidos! Por favor, verifique!"));
    EXPECT_GE(listadas, 1);
    EXPECT_TRUE(livreDuranteALista);
    EXPECT_EQ(fechamento(opEncerrada), "-");
    EXPECT_EQ(auditoria("(Fechamento) - Ordem de Produção: 604"), 0);
    EXPECT_TRUE(service->received.isEmpty());
    EXPECT_EQ(screen->b_fechar->text(), "&Fechar");
}

// However the integration service fails, the closing is rolled back, the user
// sees why, and the integration log keeps its row.
TEST_F(FechamentoTest, IntegrationServiceFailuresLeaveTheProgrammingOpen)
{
    QTcpServer mudo; // accepts and never answers
    ASSERT_TRUE(mudo.listen(QHostAddress::LocalHost));
    IntegrationService tls;
    const TestCertificates& certs = TestCertificates::get();
    HttpExchange::addTrustedCertificates({certs.authority});
    ASSERT_TRUE(tls.listenHttps(certs.otherHost, certs.otherHostKey));
    struct Caso {
        const char* nome;
        std::function<void()> prepara;
        const char* trecho; // part of the message shown after "Erro ao comunicar com o WebHooks \r"
    };
    const Caso casos[] = {
        {"answer not OK", [&] { service->enqueue({200, R"({"status":"ERRO","message":"Ordem recusada pelo ERP"})"}); },
         "Ordem recusada pelo ERP"},
        {"503", [&] { service->enqueue({503, R"({"status":"ERRO","message":"Servico indisponivel"})"}); }, "Servico indisponivel"},
        {"service down", [&] { apontaServico(QStringLiteral("http://127.0.0.1:%1/").arg(mudo.serverPort() + 1)); }, ""},
        {"slow beyond the timeout",
         [&] {
             tempoLimite(1);
             apontaServico(QStringLiteral("http://127.0.0.1:%1/").arg(mudo.serverPort()));
         },
         "Tempo de espera esgotado (1000 ms)"},
        {"wrong certificate", [&] { apontaServico(tls.baseUrl() + u'/'); }, ""},
    };
    openIndustrial(3);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        c.prepara();
        const int log = linhasLogIntegracao();
        errorsShown.clear();
        fecha(opEncerrada);
        ASSERT_EQ(errorsShown.size(), 1);
        EXPECT_TRUE(errorsShown[0].startsWith("Erro ao comunicar com o WebHooks")) << errorsShown[0].toStdString();
        EXPECT_TRUE(errorsShown[0].contains(QString::fromUtf8(c.trecho))) << errorsShown[0].toStdString();
        EXPECT_EQ(fechamento(opEncerrada), "-");
        EXPECT_EQ(auditoria("(Fechamento) - Ordem de Produção: 604"), 0);
        EXPECT_GT(linhasLogIntegracao(), log);
        EXPECT_TRUE(livre(opEncerrada));
        EXPECT_EQ(screen->b_fechar->text(), "&Fechar");
        apontaServico(service->baseUrl() + u'/');
        InstallationSettings::useFile({});
    }
}

// The external ERP's procedure runs inside the operation: its failure leaves the
// state as it was, after a closing as after a reopening, and nothing is posted.
TEST_F(FechamentoTest, ExternalProcedureInsideTheOperation)
{
    TestCluster::superuserExec(dbName, "delete from vardo_mat.integracao_protheus_chamada");
    protheus(QStringLiteral("vardo_mat.prc_integra_protheus"));
    exec("update vardo_pcp.tabela_pcp set data_fechamento = localtimestamp(0) where id_tabela_pcp = 605");
    openIndustrial(3);
    fecha(opEncerrada);
    EXPECT_EQ(fechamento(opEncerrada), hoje() + " PLANEJADOR");
    EXPECT_EQ(scalar("select string_agg(chave || '/' || operacao, ';' order by id_integracao_protheus_chamada) "
                     "from vardo_mat.integracao_protheus_chamada"),
              "604/I");

    protheus(QStringLiteral("vardo_mat.prc_integra_protheus_erro"));
    service->received.clear();
    const QString antes604 = fechamento(opEncerrada), antes605 = fechamento(opFechada);
    fecha(opEncerrada); // reopening fails
    EXPECT_EQ(dialogs->shown.last().icon, Dialogs::Icon::Information);
    EXPECT_EQ(fechamento(opEncerrada), antes604);
    fecha(opFechada); // reopening fails
    EXPECT_EQ(fechamento(opFechada), antes605);
    exec("update vardo_pcp.tabela_pcp set data_fechamento = null, usuario_fechamento = null where id_tabela_pcp = 604");
    fecha(opEncerrada); // closing fails
    EXPECT_EQ(fechamento(opEncerrada), "-");
    EXPECT_EQ(auditoria("(Reabertura) - Ordem de Produção: 605"), 0);
    EXPECT_TRUE(service->received.isEmpty());
    EXPECT_TRUE(errorsShown.isEmpty()) << ultimoErro().toStdString();
}

// The session dies after the service took the closing and before the commit:
// the user is told, the service gets the opposite action, nothing stays written.
TEST_F(FechamentoTest, CommitLostAfterThePostingIsUndoneAtTheService)
{
    openIndustrial(3);
    const int pid = PQbackendPID(conn);
    QObject::connect(service.get(), &IntegrationService::requestReceived, [&](const IntegrationService::Received&) {
        if (service->received.size() == 1)
            TestCluster::superuserExec(dbName, QStringLiteral("select pg_terminate_backend(%1)").arg(pid));
    });
    fecha(opEncerrada);
    ASSERT_EQ(errorsShown.size(), 1);
    EXPECT_TRUE(errorsShown[0].contains("A Ordem de Produção 604 não foi fechada: a gravação falhou depois do envio ao serviço de "
                                        "integração."))
        << errorsShown[0].toStdString();
    EXPECT_TRUE(errorsShown[0].contains("O envio foi desfeito no serviço de integração."));
    EXPECT_EQ(postagens(), (QStringList{"insert", "delete"}));
    EXPECT_EQ(fechamento(opEncerrada), "-");
    EXPECT_EQ(auditoria("(Fechamento) - Ordem de Produção: 604"), 0);
    EXPECT_GE(linhasLogIntegracao(), 2);
}

// Another planner closed the programming after this screen listed it: the
// locked row refuses, and nothing is written twice.
TEST_F(FechamentoTest, AnotherPlannerClosedItMeanwhile)
{
    openIndustrial(3);
    locate(opEncerrada);
    screen->setarCaptionBotaoFechar(screen->b_fechar);
    byOtherSession("update vardo_pcp.tabela_pcp set data_fechamento = localtimestamp(0), usuario_fechamento = 'SUPERVISOR' "
                   "where id_tabela_pcp = 604");
    pressiona({opEncerrada});
    EXPECT_EQ(dialogs->shown.last().text,
              "Operação não permitida! A Ordem de Produção >> 604 << ja está fechada. Por favor, verifique!");
    EXPECT_EQ(fechamento(opEncerrada), hoje() + " SUPERVISOR");
    EXPECT_EQ(auditoria("(Fechamento) - Ordem de Produção: 604"), 0);
    EXPECT_TRUE(service->received.isEmpty());
    EXPECT_EQ(screen->b_fechar->text(), "&Reabrir");
}

// A line that closes by partial closings: the caption and the operation follow
// the latest partial closing, whose month was closed ('E').
TEST_F(FechamentoTest, PartialClosingsOfALineInElaboration)
{
    openIndustrial(25, demo::linhaAlmondega);
    locate(demo::opAlmondegaDoMes);
    screen->setarCaptionBotaoFechar(screen->b_fechar);
    EXPECT_EQ(screen->b_fechar->text(), "&Reabrir Parcial");
    const QString parcial = QStringLiteral("select coalesce(to_char(data_fechamento, 'DD/MM/YYYY'), '-') from "
                                           "vardo_pcp.tabela_pcp_encerramento where id_tabela_pcp = 701");

    pressiona({demo::opAlmondegaDoMes});
    EXPECT_EQ(scalar(parcial), "-");
    EXPECT_EQ(screen->b_fechar->text(), "&Fechar Parcial");
    pressiona({demo::opAlmondegaDoMes});
    EXPECT_EQ(scalar(parcial), hoje());
    EXPECT_EQ(fechamento(demo::opAlmondegaDoMes), "-"); // the programming itself stays open
    EXPECT_EQ(auditoria("(Fechamento) - Ordem de Produção: 701"), 1);
    EXPECT_TRUE(errorsShown.isEmpty()) << ultimoErro().toStdString();

    locate(702); // no partial closing yet
    screen->setarCaptionBotaoFechar(screen->b_fechar);
    EXPECT_EQ(screen->b_fechar->text(), "&Fechar Parcial");
}

// The detail form's "&Fechar" settles the form's programming through the same
// operation, asks first, shows a refusal as "Erro: ", and brings the stamps into the
// form's record with nothing left to save.
TEST_F(FechamentoTest, SettlingAndReopeningFromTheDetailForm)
{
    alter(opEncerrada, [&](TF_ProgramacaoOrdemProducaoDetalhe& f) {
        f.PageControl1->setCurrentWidget(f.TabFechamento);
        settle();
        ASSERT_EQ(f.B_Fechar->text(), "&Fechar");

        service->enqueue({503, R"({"status":"ERRO","message":"Servico indisponivel"})"});
        f.B_Fechar->click();
        settle();
        EXPECT_TRUE(dialogs->texts().contains("Deseja Fechar a Ordem de Produção 604 ?"));
        const QString erro = dialogs->shown.last().text;
        EXPECT_TRUE(erro.startsWith("Erro: Erro ao comunicar com o WebHooks") && erro.contains("Servico indisponivel"))
            << erro.toStdString();
        EXPECT_EQ(fechamento(opEncerrada), "-");
        EXPECT_EQ(f.B_Fechar->text(), "&Fechar");

        f.B_Fechar->click();
        settle();
        EXPECT_EQ(fechamento(opEncerrada), hoje() + " PLANEJADOR");
        EXPECT_EQ(f.B_Fechar->text(), "&Reabrir");
        EXPECT_EQ(f.MainTable->asString("usuario_fechamento"), "PLANEJADOR");
        EXPECT_FALSE(f.MainTable->updatesPending());

        f.B_Fechar->click();
        settle();
        EXPECT_TRUE(dialogs->texts().contains("Deseja Reabrir a Ordem de Produção 604 ?"));
        EXPECT_EQ(fechamento(opEncerrada), "-");
        EXPECT_TRUE(f.MainTable->isNull("data_fechamento"));
        EXPECT_EQ(f.B_Fechar->text(), "&Fechar");
        EXPECT_EQ(postagens(), (QStringList{"insert", "insert", "delete"}));
    });
}
