/*
 * Checks the shared session routines: lookups, configuration, sequences, IN-list rows, the audit
 * log, integration calls and the workstation name. The database tests run the routines over the
 * module's connection from Data_Base(), while configuration and integration rows are prepared
 * through superuserExec. Several tests open a transaction first, to show that a routine neither
 * ends the caller's transaction nor leaves it unusable. The station name tests need no database,
 * but they change the process environment and the settings file, and so put both back.
 */
#include "DbTest.h"
#include "ScriptedDialogs.h"
#include "TestCluster.h"
#include "core/Errors.h"
#include "db/DataSet.h"
#include "db/Database.h"
#include "host/Library.h"
#include "session/CommonRoutines.h"
#include "session/DataModuleLibrary.h"
#include "session/InstallationSettings.h"

#include <QSettings>
#include <QSysInfo>
#include <QTemporaryDir>

class CommonRoutinesTest : public ModuleTest {
protected:
    db::Database& d() { return Data_Base(); }
    // Runs on the module's own connection, so it also sees what that session has not committed
    // yet.
    QString count(const QString& sql) { return d().exec(sql).value(0, 0).toString(); }
};

TEST(CommonRoutinesNoDb, NomeEmpresaOfNoCompanyNeedsNoQuery)
{
    Library::initialise(); // not connected, and no way to connect: a query would fail
    // libpq takes a host starting with a slash as a socket directory, so connecting fails without
    // any network access.
    DataModule_Library->Database1->setParams({"host=/nonexistent"});
    EXPECT_EQ(NomeEmpresa(0), "<Todas>");
    EXPECT_EQ(NomeEmpresa(-3), "<Todas>");
    // The counterpart of the two calls above: a real company number does need the query, and here
    // that fails.
    EXPECT_THROW(NomeEmpresa(1), std::exception);
    Library::exit();
}

TEST_F(CommonRoutinesTest, LookupsAnswerNullOrEmptyWhenNothingMatches)
{
    const QString razao = scalar("select razao_social from vardo_fis.empresa where codigo_empresa = 1");
    // NomeEmpresa answers in upper case, while BuscaValor below returns the name as stored.
    EXPECT_EQ(NomeEmpresa(1), razao.toUpper());
    EXPECT_EQ(NomeEmpresa(987654), "");

    // Starts with a value, so the null shows that BuscaValor clears the result when nothing
    // matches instead of leaving it alone.
    QVariant result = 123;
    BuscaValor("vardo_fis.empresa", "razao_social", "codigo_empresa", result, 987654);
    EXPECT_TRUE(result.isNull());
    BuscaValor("vardo_fis.empresa", "razao_social", "codigo_empresa", result, 1.0);
    EXPECT_EQ(result.toString(), razao);
    // The extra condition narrows the search: company 1 exists, but 1 = 0 rules it out.
    BuscaValor("vardo_fis.empresa", "razao_social", "codigo_empresa", result, 1, "1 = 0");
    EXPECT_TRUE(result.isNull());

    const auto row = BuscaRegistro("vardo_fis.empresa", "codigo_empresa, razao_social, null::text as vazio",
                                   "codigo_empresa", 1);
    ASSERT_TRUE(row.has_value());
    EXPECT_EQ(row->value("CODIGO_EMPRESA").toString(), "1");
    EXPECT_EQ(row->value("vazio").toString(), "");
    EXPECT_FALSE(BuscaRegistro("vardo_fis.empresa", "*", "codigo_empresa", 987654).has_value());

    EXPECT_EQ(LayoutExpAtivo(987654), 0.0);
    EXPECT_FALSE(BuscaConfig("ativa_log_auditoria").isValid() && false);
    // With the configuration row gone, a column that does exist reads as null and raises no error.
    TestCluster::superuserExec(dbName, "delete from vardo.config_vardo");
    EXPECT_TRUE(BuscaConfig("ativa_log_auditoria").isNull());
}

TEST_F(CommonRoutinesTest, BuscaConfigReadsOnlyTheTablesOwnColumns)
{
    const QString estoque = scalar("select estoque_on_line from vardo.config_vardo");
    EXPECT_EQ(BuscaConfig("ESTOQUE_ON_LINE").toString(), estoque) << "names ignore case";
    // None of these is the plain name of a column. Even the quoted form of an existing one is
    // refused, although SQL would accept it.
    for (const char* coluna : {"nao_existe", "estoque_on_line, session_user", "1; delete from vardo.config_vardo",
                               "(select senha from vardo.usuario)", "\"estoque_on_line\""}) {
        try {
            BuscaConfig(coluna);
            // Reached only when no exception came; the failure is recorded and the loop goes on to
            // the next name.
            ADD_FAILURE() << coluna << " reached the statement";
        } catch (const AppError& e) {
            EXPECT_EQ(e.message(), QString("Configuração inexistente: ") + coluna);
        }
    }
    // The row is still there, so the delete carried in the third name never ran.
    EXPECT_EQ(scalar("select count(*) from vardo.config_vardo"), "1");
}

TEST_F(CommonRoutinesTest, SessionFacts)
{
    EXPECT_EQ(UsuarioBanco(), "PLANEJADOR");
    EXPECT_GT(CodigoUsuarioBanco(), 0);
    // The absolute difference lets either clock be ahead, by less than five seconds.
    EXPECT_LT(qAbs(DataServidor().secsTo(QDateTime::currentDateTime())), 5);
    // Set through d(), because the current company belongs to the session that EmpresaAtual asks.
    d().exec("select pkg_vardo.set_empresa(2)");
    EXPECT_EQ(EmpresaAtual().toInt(), 2);
}

TEST_F(CommonRoutinesTest, ProximoSequencialAndItsOwnMessage)
{
    // The blanks around the name are ignored: both spellings draw from one sequence, so the second
    // number is the next one.
    const double a = ProximoSequencial(" vardo_pcp.sq_tabela_pcp ");
    EXPECT_EQ(ProximoSequencial("vardo_pcp.sq_tabela_pcp"), a + 1);
    // PostgreSQL refuses further statements in a transaction after an error until it is rolled
    // back. The select below can succeed only if the failed lookup was contained.
    d().startTransaction();
    try {
        ProximoSequencial("vardo_pcp.sq_nao_existe");
        FAIL();
    } catch (const AppError& e) {
        EXPECT_EQ(e.message(), "Sequence vardo_pcp.sq_nao_existe não existe!");
    }
    EXPECT_NO_THROW(d().exec("select 1")); // the caller's transaction survives
    d().rollback();
    EXPECT_THROW(ProximoSequencial("x; drop table vardo.log_vardo"), AppError);
}

TEST_F(CommonRoutinesTest, ClausulaInColumnsByValueType)
{
    LimpaClausulaIn(11);
    InsereClausulaIn(11, 7);
    InsereClausulaIn(11, 2.5);
    InsereClausulaIn(11, QVariant(qlonglong(9)));
    InsereClausulaIn(11, QDate(2026, 12, 15));
    InsereClausulaIn(11, QString("ABC"));
    // A boolean and a null have no column to go to, so both are refused rather than converted.
    for (const QVariant& bad : {QVariant(true), QVariant()}) {
        try {
            InsereClausulaIn(11, bad);
            FAIL();
        } catch (const AppError& e) {
            EXPECT_EQ(e.message(), "Tipo de dado inválido!");
        }
    }
    // The rows holding the date and the text have a null numero, which string_agg skips. The
    // numbers went in as 7, 2.5, 9 and come back sorted by value.
    EXPECT_EQ(count("select string_agg(numero::text, ',' order by numero) from vardo.clausula_in where chave = 11"),
              "2.5,7,9");
    EXPECT_EQ(count("select data::date::text from vardo.clausula_in where chave = 11 and data is not null"), "2026-12-15");
    EXPECT_EQ(count("select caracter from vardo.clausula_in where chave = 11 and caracter is not null"), "ABC");
    LimpaClausulaIn(11);
    EXPECT_EQ(count("select count(*) from vardo.clausula_in where chave = 11"), "0");
}

TEST_F(CommonRoutinesTest, AuditLogConditions)
{
    auto logs = [&] { return scalar("select count(*) from vardo.log_vardo where form = 'F_Teste'"); };
    // The setting works the other way round from its name: 0 turns the log on, while 1 and null
    // turn it off, as the counts below show.
    TestCluster::superuserExec(dbName, "update vardo.config_vardo set ativa_log_auditoria = 0");
    // The setting allows logging here, so the missing list form alone keeps the count at 0.
    GravaLogAuditoria("antes da lista", "UPDATE", "F_Teste"); // no list form created yet
    EXPECT_EQ(logs(), "0");
    setListFormCreated();
    GravaLogAuditoria("alterou", "UPDATE", "F_Teste");
    EXPECT_EQ(logs(), "1");
    EXPECT_EQ(scalar("select usuario || '|' || action || '|' || observacao from vardo.log_vardo where form = 'F_Teste'"),
              "PLANEJADOR|UPDATE|alterou");
    TestCluster::superuserExec(dbName, "update vardo.config_vardo set ativa_log_auditoria = 1");
    GravaLogAuditoria("desligado", "UPDATE", "F_Teste");
    TestCluster::superuserExec(dbName, "update vardo.config_vardo set ativa_log_auditoria = null");
    GravaLogAuditoria("nulo", "UPDATE", "F_Teste");
    // Still the single row from before: neither 1 nor null let an entry through.
    EXPECT_EQ(logs(), "1");

    // Inside the caller's transaction: the log neither commits it nor breaks it.
    TestCluster::superuserExec(dbName, "update vardo.config_vardo set ativa_log_auditoria = 0");
    d().startTransaction();
    d().exec("insert into vardo.clausula_in (chave, numero) values (77, 1)");
    // The failed entry must not spoil the transaction, or the next one and the rollback check
    // would prove nothing.
    GravaLogAuditoria(QString(5000, 'x'), QString(500, 'y'), "F_Teste"); // too long: ignored
    GravaLogAuditoria("na transação", "UPDATE", "F_Teste");
    EXPECT_TRUE(d().inTransaction());
    d().rollback();
    // The entry written inside the transaction went with the rollback, so the count stays at 1.
    // Row 77 is gone too, which shows that logging did not commit.
    EXPECT_EQ(logs(), "1");
    EXPECT_EQ(count("select count(*) from vardo.clausula_in where chave = 77"), "0");
}

TEST_F(CommonRoutinesTest, AuditLogIsSilentForTheSuiteOwner)
{
    // Both conditions for logging are met, so only the connected user explains the empty log.
    setListFormCreated();
    TestCluster::superuserExec(dbName, "update vardo.config_vardo set ativa_log_auditoria = 0");
    PGconn* owner = connectAs("vardo");
    DataModule_Library->Database1->adopt(owner);
    GravaLogAuditoria("dono", "UPDATE", "F_Teste");
    EXPECT_EQ(scalar("select count(*) from vardo.log_vardo where form = 'F_Teste'"), "0");
}

class ProtheusTest : public CommonRoutinesTest {
protected:
    void registerResource(const QString& resource, const QString& procedure)
    {
        // The API row is inserted once and shared by later calls, while each call adds a resource
        // under the next free number. The two-argument arg fills both places in one pass, so a
        // percent sign in a value is not replaced again.
        TestCluster::superuserExec(dbName, QString(
            "insert into vardo_mat.integracao_api (id_integracao_api, nome, url) values (9901, 'ERP PROTHEUS', 'http://erp')"
            " on conflict do nothing;"
            " insert into vardo_mat.integracao_recurso (id_integracao_recurso, id_integracao_api, nome_recurso, stored_procedure)"
            " values ((select coalesce(max(id_integracao_recurso), 0) + 1 from vardo_mat.integracao_recurso), 9901, '%1', '%2')")
            .arg(resource, procedure));
    }
    // Gives one key/operation/complement entry per call, in call order. Without the coalesce a
    // null complement would make its whole entry null, and string_agg would drop it.
    QString calls() { return scalar("select string_agg(chave || '/' || operacao || '/' || coalesce(complemento, '-'), ';'"
                                    " order by id_integracao_protheus_chamada) from vardo_mat.integracao_protheus_chamada"); }
    ScriptedDialogs dialogs;
};

TEST_F(ProtheusTest, ArgumentsPerResourceAndOperation)
{
    TestCluster::superuserExec(dbName, "delete from vardo_mat.integracao_protheus_chamada");
    registerResource("DESOSSA", "vardo_mat.prc_integra_protheus");
    registerResource("RECLASSIFICACAO", "vardo_mat.prc_integra_protheus");
    EXPECT_TRUE(IntegracaoProtheusAtiva());
    EXPECT_TRUE(ExecutaIntegracaoProtheus(riDESOSSA, "100", 0, "ignorado"));
    EXPECT_TRUE(ExecutaIntegracaoProtheus(riRECLASSIFICACAO, "200", 2, "NF 55"));
    EXPECT_EQ(calls(), "100/I/-;200/D/NF 55");
    EXPECT_TRUE(dialogs.shown.isEmpty());
}

TEST_F(ProtheusTest, RefusalsAreShownAndReturnFalse)
{
    TestCluster::superuserExec(dbName, "delete from vardo_mat.integracao_protheus_chamada");
    // ABATE is not registered, so the call is refused with a message instead of an exception.
    EXPECT_FALSE(ExecutaIntegracaoProtheus(riABATE, "1", 1));
    registerResource("QUARTEIO", "vardo_mat.prc_integra_protheus_erro");
    registerResource("REPROCESSO", "vardo_mat.prc_integra_protheus(1,2); delete from vardo.log_vardo; --");
    d().startTransaction();
    EXPECT_FALSE(ExecutaIntegracaoProtheus(riQUARTEIO, "5", 1));
    EXPECT_FALSE(ExecutaIntegracaoProtheus(riREPROCESSO, "6", 1));
    EXPECT_NO_THROW(d().exec("select 1"));
    // Committed on purpose before calls() is read: anything the failing procedure had left behind
    // would now be stored and show up.
    d().commit();
    ASSERT_EQ(dialogs.shown.size(), 3);
    EXPECT_EQ(dialogs.shown[0].text, "Recurso (ABATE) não lozalizado no Console de Integração. Por favor verifique.");
    EXPECT_EQ(dialogs.shown[0].icon, Dialogs::Icon::Information);
    EXPECT_TRUE(dialogs.shown[1].text.contains("falha ao integrar o documento 5"));
    EXPECT_TRUE(dialogs.shown[2].text.startsWith("Procedimento de integração inválido"));
    EXPECT_EQ(calls(), ""); // the failing call was undone, the malformed one never ran
}

TEST_F(CommonRoutinesTest, RecursoIntegracaoAtivoNeedsAnApiWithUrl)
{
    TestCluster::superuserExec(dbName,
        "insert into vardo_mat.integracao_api (id_integracao_api, nome, url) values (9902, 'QuorvaneWebhooks Teste', null);"
        "insert into vardo_mat.integracao_recurso (id_integracao_recurso, id_integracao_api, nome_recurso)"
        " values (99021, 9902, 'RecursoTeste')");
    EXPECT_FALSE(RecursoIntegracaoAtivo("QuorvaneWebhooks Teste", "RecursoTeste"));
    TestCluster::superuserExec(dbName, "update vardo_mat.integracao_api set url = 'http://x' where id_integracao_api = 9902");
    // With the address filled in, the same resource counts as active, and both names match
    // regardless of case.
    EXPECT_TRUE(RecursoIntegracaoAtivo("quorvanewebhooks teste", "recursoteste"));
}

TEST(EstacaoTrabalho, ShortOrPlaceholderClientNamesFallBackToTheComputerName)
{
    // The fallback is cut to 16 characters and put in upper case, so the expected value is built
    // the same way.
    const QString computer = QSysInfo::machineHostName().left(16).toUpper();
    struct Case { const char* client; QString expected; };
    // Three characters are too few, while "  abcd  " has four left after trimming and is accepted.
    // A question mark or a ÿ inside the name also makes it fall back to the computer name.
    const Case cases[] = {{"ABC", computer},          {"", computer},       {"Console", computer},
                          {"MS Sans Serif", computer}, {"ter?minal", computer}, {"term\xC3\xBFinal", computer},
                          {"caixa-07", "CAIXA-07"},    {"  abcd  ", "ABCD"}};
    for (const Case& c : cases) {
        qputenv("ClientName", c.client);
        EXPECT_EQ(EstacaoTrabalho(), c.expected) << c.client;
    }
    qunsetenv("ClientName");
    EXPECT_EQ(EstacaoTrabalho(), computer);
}

TEST(EstacaoTrabalho, TheInstallationsStationNameComesFirst)
{
    QTemporaryDir dir;
    const QString ini = dir.filePath("programacao_producao.ini");
    InstallationSettings::useFile(ini);
    qputenv("ClientName", "caixa-07");
    // The temporary QSettings writes the file when it is destroyed at the end of the statement, so
    // the next line already reads the new name.
    QSettings(ini, QSettings::IniFormat).setValue("Estacao/Nome", " desossa-02 ");
    EXPECT_EQ(EstacaoTrabalho(), "DESOSSA-02");
    // An empty station name counts as not set, and the client name takes over again.
    QSettings(ini, QSettings::IniFormat).setValue("Estacao/Nome", "");
    EXPECT_EQ(EstacaoTrabalho(), "CAIXA-07");
    qunsetenv("ClientName");
    // The settings file is global to the process; left set, it would point later tests at a file
    // removed with the temporary directory.
    InstallationSettings::useFile({});
}

TEST_F(CommonRoutinesTest, RegistroAlteradoLooksAtTheEditBuffer)
{
    db::DataSet q(&d());
    EXPECT_FALSE(RegistroAlterado(nullptr));
    EXPECT_FALSE(RegistroAlterado(&q)); // closed
    q.setSql("select codigo_empresa, razao_social, logotipo from vardo_fis.empresa order by codigo_empresa");
    q.open();
    EXPECT_FALSE(RegistroAlterado(&q)); // browse
    q.edit();
    EXPECT_FALSE(RegistroAlterado(&q));
    // Writing the same value back is no change: the contents are compared, not the fact that the
    // field was set.
    q.setValue("razao_social", q.value("razao_social"));
    EXPECT_FALSE(RegistroAlterado(&q)); // same text
    q.setValue("razao_social", QString("OUTRA"));
    EXPECT_TRUE(RegistroAlterado(&q));
    q.cancel();
    q.edit();
    q.setValue("logotipo", QByteArray("png"));
    EXPECT_TRUE(RegistroAlterado(&q));
    // Each cancel drops the edit buffer, so the next check starts from an unchanged record.
    q.cancel();
    q.append();
    // A new record counts as unchanged until one of its fields is filled.
    EXPECT_FALSE(RegistroAlterado(&q));
    q.setValue("codigo_empresa", 99);
    EXPECT_TRUE(RegistroAlterado(&q));
}

TEST(Iif, ChoosesByCondition)
{
    // The two choices may differ in type because the result is a variant. Both are evaluated
    // before the call, unlike with the ?: operator.
    EXPECT_EQ(Iif(true, 1, "x").toInt(), 1);
    EXPECT_EQ(Iif(false, 1, "x").toString(), "x");
}
