#include "WebhookTest.h"

#include "TestCluster.h"
#include "webhooks/TOrdem_Producao.h"
#include "webhooks/TReclassificacao.h"

#include <QDir>
#include <cmath>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// Keys of a JSON object in the order they were written (QJsonObject sorts them).
QStringList keysInOrder(const QByteArray& objectText, const QStringList& expected)
{
    // Finds the first place where each expected key stands and sorts by that position. Missing
    // keys are left out and unexpected ones go unnoticed. Because the first place counts, callers
    // pass a slice when a key occurs further out too: "operacao" is in the envelope and again
    // inside "dados".
    QList<QPair<int, QString>> found;
    for (const QString& k : expected) {
        const int at = objectText.indexOf('"' + k.toUtf8() + "\":");
        if (at >= 0)
            found << qMakePair(at, k);
    }
    std::sort(found.begin(), found.end());
    QStringList out;
    for (const auto& f : found)
        out << f.second;
    return out;
}

// Keeps a received document in a folder beside the test pictures, replacing that of an earlier
// run. The assertions end this helper only, so a caller carries on after a failure here.
void save(const QString& name, const QByteArray& body)
{
    const QString dir = QFileInfo(QStringLiteral(PCP_TEST_PICTURES)).absolutePath() + QStringLiteral("/webhook-documents");
    QDir().mkpath(dir);
    QFile f(dir + u'/' + name);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(body); // exactly as the service received it
}

// Each call builds a new poster, so nothing held in a poster carries over from one post to the
// next.
class PostersTest : public WebhookTest {
protected:
    QString postOrdem(const QString& id, const QString& operacao = QStringLiteral("I"))
    {
        TOrdem_Producao poster;
        return poster.Post_Ordem_Producao(id, operacao, QStringLiteral("N"));
    }
    QString postReclassificacao(const QString& id, const QString& tipo, const QString& operacao = QStringLiteral("I"))
    {
        TReclassificacao poster;
        return poster.Post_Reclassificacao(id, operacao, tipo, QStringLiteral("N"));
    }
    QJsonObject lastDocument()
    {
        // With nothing received, or a body that isn't a JSON object, this gives an empty object,
        // so the value checks fail instead of the test crashing.
        return service->received.isEmpty() ? QJsonObject()
                                           : QJsonDocument::fromJson(service->received.last().body).object();
    }
    void su(const QString& sql) { TestCluster::superuserExec(dbName, sql); }
};

// In the order in which the document must write them. Tests that compare with QJsonObject::keys()
// need a sorted copy.
const QStringList orderPairs = {"codigo_empresa", "id_linha_producao", "numero_op", "data_programacao",
                                "data_producao", "origem", "operacao"};

// Follows order 103 from the raw text down to the weights: envelope, key order, the shape of each
// section, the mass balance between input and products, and finally the log row.
TEST_F(PostersTest, DemoOrderDocumentHasTheOrderStructure)
{
    ASSERT_EQ(postOrdem(QStringLiteral("103")), QStringLiteral("OK"));
    ASSERT_EQ(service->received.size(), 1);
    const auto& got = service->received.first();
    save(QStringLiteral("ordem_producao_103.json"), got.body);
    EXPECT_EQ(got.method, "POST");
    EXPECT_EQ(got.path, "/" + servicePath(QStringLiteral("OrdemProducao")).toUtf8());

    EXPECT_EQ(keysInOrder(got.body, {"documento", "operacao", "id_integracao", "dados"}),
              QStringList({"documento", "operacao", "id_integracao", "dados"}));
    // Searched in the raw text to show that the key is written as a number, without quotes.
    EXPECT_TRUE(got.body.contains("\"id_integracao\":103,"));
    const QJsonObject env = lastDocument();
    EXPECT_EQ(env.value("documento").toString(), QStringLiteral("OP"));
    EXPECT_EQ(env.value("operacao").toString(), QStringLiteral("insert"));

    const QJsonObject dados = env.value("dados").toObject();
    const QByteArray dadosText = got.body.mid(got.body.indexOf("\"dados\":"));
    // The sections may be absent, so the expected order is the fixed pairs followed by whichever
    // sections the parsed document has.
    const QStringList sections = {"materia_prima", "insumos_gerais", "produtos", "consumo_consolidado"};
    QStringList present;
    for (const QString& s : sections)
        if (dados.contains(s))
            present << s;
    EXPECT_EQ(keysInOrder(dadosText, orderPairs + sections), orderPairs + present);
    EXPECT_TRUE(present.contains("produtos"));
    EXPECT_FALSE(dados.contains("tipo_processo"));
    EXPECT_EQ(dados.value("numero_op").toInt(), 103);
    EXPECT_EQ(dados.value("origem").toString(), QStringLiteral("D"));
    EXPECT_EQ(dados.value("codigo_empresa").toInt(), 1);
    // A date with time, separated by a space, such as 2025-03-10 00:00:00, not the ISO form with a
    // T.
    EXPECT_TRUE(dados.value("data_programacao").toString().contains(QRegularExpression("^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d$")));

    const auto elementKeys = [](const QJsonValue& section) {
        // Collects the distinct key lists of a section. Comparing with a set of one list proves
        // that all elements have the same keys and that the section isn't empty, since an empty
        // one would give an empty set.
        QSet<QStringList> out;
        for (const QJsonValue& e : section.toArray()) {
            QStringList k = e.toObject().keys();
            // Left out of the comparison because a product carries it only when it has inputs.
            k.removeAll("insumos_produto");
            out << k;
        }
        return out;
    };
    // QJsonObject returns its keys sorted, so the expected lists are sorted as well.
    const auto sorted = [](QStringList l) { l.sort(); return l; };
    EXPECT_EQ(elementKeys(dados.value("materia_prima")),
              QSet<QStringList>({sorted({"codigo", "quantidade", "peso", "almoxarifado", "tipo", "id_processo"})}));
    EXPECT_EQ(elementKeys(dados.value("produtos")),
              QSet<QStringList>({sorted({"produto", "quantidade", "peso", "almoxarifado", "id_processo"})}));
    EXPECT_EQ(elementKeys(dados.value("consumo_consolidado")),
              QSet<QStringList>({sorted({"codigo", "quantidade", "peso", "almoxarifado", "tipo", "id_processo"})}));
    for (const QJsonValue& e : dados.value("materia_prima").toArray())
        EXPECT_EQ(e.toObject().value("tipo").toString(), QStringLiteral("M"));

    // The weighed raw material is what the weighings of the order add up to.
    double peso = 0;
    for (const QJsonValue& e : dados.value("materia_prima").toArray())
        peso += e.toObject().value("peso").toDouble();
    // The expected weight is read from the weighings themselves, skipping those of zero or less;
    // coalesce turns a sum over no rows into 0.
    EXPECT_NEAR(peso, scalar("select coalesce(sum(pd.peso), 0) from vardo_pec.pesagem_desossa pd "
                             "join vardo_pcp.ordem_producao o using (id_ordem_producao) "
                             "where o.id_tabela_pcp = 103 and pd.peso > 0").toDouble(), 1e-6);
    // Yield products of the family (no process step): the standard one gets its share of
    // the weighed input, the complementary one the rest of what the lots did not account for.
    const auto material = [&](int produto) {
        // The document names products by material code, while the test knows them by their
        // sequence number, so the code is looked up.
        return scalar(QStringLiteral("select codigo_material from vardo_ven.produto where sequencial_produto = %1")
                          .arg(produto)).toInt();
    };
    // Sorts the weights into three sums: product 17 is the standard one, product 16 the
    // complementary one, and the rest is taken as coming from the lots.
    double padrao = 0, complementar = 0, lotes = 0;
    for (const QJsonValue& e : dados.value("produtos").toArray()) {
        const QJsonObject o = e.toObject();
        if (o.value("produto").toInt() == material(17))
            padrao += o.value("peso").toDouble();
        else if (o.value("produto").toInt() == material(16))
            complementar += o.value("peso").toDouble();
        else
            lotes += o.value("peso").toDouble();
    }
    // The share is rounded to four decimals: an input of 123.457 gives 22.22226, which becomes
    // 22.2223.
    EXPECT_NEAR(padrao, std::round(peso * 18 / 100 * 10000) / 10000, 1e-9); // group 'R' of family 1: 18 %
    // The products together must weigh what went in, so the rounding of the standard share has to
    // be made up by the complementary one.
    EXPECT_NEAR(padrao + complementar + lotes, peso, 1e-6);
    // Consumption is listed by type, descending.
    QStringList tipos;
    for (const QJsonValue& e : dados.value("consumo_consolidado").toArray())
        tipos << e.toObject().value("tipo").toString();
    // Comparing with a sorted copy allows types to repeat; "M" has to come before "I".
    QStringList desc = tipos;
    std::sort(desc.begin(), desc.end(), std::greater<QString>());
    EXPECT_EQ(tipos, desc);

    const auto rows = logRows();
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].identificador, QStringLiteral("INCLUSÃO"));
    EXPECT_EQ(rows[0].chave, QStringLiteral("103"));
    // The log must hold the document byte for byte as it was sent.
    EXPECT_EQ(rows[0].jsonEnvio.toUtf8(), got.body);
}

// Order 101 has two general inputs, and their quantities must appear both in their own section and
// in the consolidated consumption.
TEST_F(PostersTest, GeneralInputsComeFromTheOrdersMaterialRequisitions)
{
    ASSERT_EQ(postOrdem(QStringLiteral("101")), QStringLiteral("OK"));
    const QJsonObject dados = lastDocument().value("dados").toObject();
    QMap<int, double> gerais;
    for (const QJsonValue& e : dados.value("insumos_gerais").toArray()) {
        const QJsonObject o = e.toObject();
        EXPECT_EQ(o.value("tipo").toString(), QStringLiteral("I"));
        EXPECT_EQ(o.value("almoxarifado").toString(), QStringLiteral("02"));
        // Added up by material code, since a material may be listed more than once; a new code
        // starts at 0.
        gerais[o.value("codigo").toInt()] += o.value("quantidade").toDouble();
    }
    // Comparing whole maps also rules out further materials. Exact comparison works because 4.5
    // and 480 have exact binary forms.
    EXPECT_EQ(gerais, (QMap<int, double>{{9003, 4.5}, {9004, 480}}));
    double consolidado9004 = 0;
    for (const QJsonValue& e : dados.value("consumo_consolidado").toArray())
        if (e.toObject().value("tipo").toString() == "I" && e.toObject().value("codigo").toInt() == 9004)
            consolidado9004 += e.toObject().value("quantidade").toDouble();
    EXPECT_DOUBLE_EQ(consolidado9004, 480);
}

// An order with two lots of one product, but no weighings or requisitions, must leave out the
// three input sections entirely instead of sending them empty.
TEST_F(PostersTest, OrderWithOnlyProductionSendsItsPairsAndProductsWithoutInputs)
{
    su("insert into vardo_pcp.tabela_pcp (id_tabela_pcp, codigo_empresa, id_linha_producao, data_programacao, operacao)\n"
       "values (99001, 1, 1, date '2025-03-10', 'P');\n"
       "insert into vardo_pcp.lote_entrada (id_lote_entrada, id_tabela_pcp, sequencial_produto, codigo_empresa, peso,\n"
       "       quantidade, codigo_almoxarifado)\n"
       "values (99001, 99001, 1, 1, 20.5, 1, '01'), (99002, 99001, 1, 1, 19.5, 1, '01')");
    ASSERT_EQ(postOrdem(QStringLiteral("99001")), QStringLiteral("OK"));
    const QJsonObject dados = lastDocument().value("dados").toObject();
    QStringList expected = orderPairs;
    expected << "produtos";
    // Sorted to match keys(), so this checks which keys are there, not their order.
    expected.sort();
    QStringList got = dados.keys();
    EXPECT_EQ(got, expected);
    // The key is still written when the order has no production date, with null as its value.
    EXPECT_TRUE(dados.value("data_producao").isNull());
    const QJsonArray produtos = dados.value("produtos").toArray();
    ASSERT_EQ(produtos.size(), 1);
    const QJsonObject produto = produtos.first().toObject();
    EXPECT_FALSE(produto.contains("insumos_produto"));
    EXPECT_FALSE(produto.contains("sequencial_produto"));
    // The two lots are merged into one product: 1 + 1 gives 2 pieces, and 20.5 + 19.5 gives a
    // weight of 40.
    EXPECT_EQ(produto.value("quantidade").toInt(), 2);
    EXPECT_DOUBLE_EQ(produto.value("peso").toDouble(), 40);
    EXPECT_EQ(produto.value("produto").toInteger(),
              scalar("select codigo_material from vardo_ven.produto where sequencial_produto = 1").toLongLong());
}

// Four ids must give the same answer: an order on a line of process type 'E', a reclassification
// order, a number without an order, and a text that is no number.
TEST_F(PostersTest, OrdersTheOrderPosterDoesNotPostAreNotFound)
{
    const QString linhaEmbutidos =
        scalar("select min(t.id_tabela_pcp) from vardo_pcp.tabela_pcp t join vardo_pcp.linha_producao l "
               "using (id_linha_producao) where l.tipo_processo = 'E'");
    const QString reclassificacao = scalar("select min(id_tabela_pcp) from vardo_pcp.tabela_pcp where operacao = 'C'");
    // min() over no rows gives null, which scalar returns as an empty text. Without this check the
    // loop would quietly try an empty id instead of a real order.
    ASSERT_FALSE(linhaEmbutidos.isEmpty());
    ASSERT_FALSE(reclassificacao.isEmpty());
    for (const QString& id : {linhaEmbutidos, reclassificacao, QStringLiteral("987654"), QStringLiteral("abc")})
        EXPECT_EQ(postOrdem(id), QStringLiteral("Não foi localizado a Ordem de Produção ") + id);
    EXPECT_TRUE(service->received.isEmpty());
    EXPECT_TRUE(logRows().isEmpty());
}

// Covers two ways of being switched off, an empty service address and missing resource rows. To
// the caller both look like success.
TEST_F(PostersTest, ResourceNotEnabledAnswersOkWithoutSending)
{
    setApiUrl({});
    EXPECT_EQ(postOrdem(QStringLiteral("103")), QStringLiteral("OK"));
    EXPECT_EQ(postReclassificacao(QStringLiteral("111"), QStringLiteral("OP")), QStringLiteral("OK"));
    // The address is put back first, so that what follows depends on the deleted rows alone.
    setApiUrl(service->baseUrl());
    su("delete from vardo_mat.integracao_recurso where upper(nome_recurso) in ('ORDEMPRODUCAO', 'RECLASSIFICACAO')");
    EXPECT_EQ(postOrdem(QStringLiteral("103")), QStringLiteral("OK"));
    EXPECT_EQ(postReclassificacao(QStringLiteral("111"), QStringLiteral("OP")), QStringLiteral("OK"));
    EXPECT_TRUE(service->received.isEmpty());
    EXPECT_TRUE(logRows().isEmpty());
}

// A deletion differs from an insertion in the envelope and the log, not in the HTTP method: "D"
// becomes "delete" and "EXCLUSÃO", where "I" gives "insert" and "INCLUSÃO".
TEST_F(PostersTest, DeleteStillPostsAndTheEnvelopeAndLogSayDelete)
{
    ASSERT_EQ(postOrdem(QStringLiteral("103"), QStringLiteral("D")), QStringLiteral("OK"));
    ASSERT_EQ(service->received.size(), 1);
    EXPECT_EQ(service->received.first().method, "POST");
    EXPECT_EQ(lastDocument().value("operacao").toString(), QStringLiteral("delete"));
    EXPECT_EQ(logRows().last().identificador, QStringLiteral("EXCLUSÃO"));
}

TEST_F(PostersTest, ServiceRefusalAndUnreachableServiceBecomeTheResultText)
{
    // The refusal comes with HTTP status 200, so the poster has to read the status in the body,
    // and the service's message becomes its result.
    service->enqueue({200, R"({"status":"ERRO","message":"Almoxarifado 01 bloqueado"})"});
    EXPECT_EQ(postOrdem(QStringLiteral("103")), QStringLiteral("Almoxarifado 01 bloqueado"));
    service->close();
    const QString unreachable = postReclassificacao(QStringLiteral("111"), QStringLiteral("OP"));
    EXPECT_FALSE(unreachable.isEmpty());
    // The wording for the caller is left open as long as it can't be taken for success; the text
    // in the log is fixed.
    EXPECT_NE(unreachable, QStringLiteral("OK"));
    EXPECT_EQ(logRows().last().situacao, QStringLiteral("Conexão Recusada (Servidor não está online)"));
}

// Order 111 is sent as a reclassification, with "OP" and its number as the document name. The
// items must each move weight from one product to another.
TEST_F(PostersTest, DemoReclassificationDocumentHasTheReclassificationStructure)
{
    ASSERT_EQ(postReclassificacao(QStringLiteral("111"), QStringLiteral("OP")), QStringLiteral("OK"));
    ASSERT_EQ(service->received.size(), 1);
    const auto& got = service->received.first();
    save(QStringLiteral("reclassificacao_op_111.json"), got.body);
    EXPECT_EQ(got.path, "/" + servicePath(QStringLiteral("Reclassificacao")).toUtf8());
    EXPECT_EQ(keysInOrder(got.body, {"documento", "operacao", "id_integracao", "dados"}),
              QStringList({"documento", "operacao", "id_integracao", "dados"}));
    const QJsonObject env = lastDocument();
    EXPECT_EQ(env.value("documento").toString(), QStringLiteral("Reclassificacao"));
    EXPECT_EQ(env.value("operacao").toString(), QStringLiteral("insert"));
    EXPECT_EQ(env.value("id_integracao").toInt(), 111);
    const QJsonObject dados = env.value("dados").toObject();
    // Starts at "dados" because "documento" is in the envelope too, and its first occurrence would
    // be the wrong one.
    const QByteArray dadosText = got.body.mid(got.body.indexOf("\"dados\":"));
    EXPECT_EQ(keysInOrder(dadosText, {"codigo_empresa", "data", "documento", "itens"}),
              QStringList({"codigo_empresa", "data", "documento", "itens"}));
    EXPECT_EQ(dados.value("documento").toString(), QStringLiteral("OP111"));
    const QJsonArray itens = dados.value("itens").toArray();
    ASSERT_FALSE(itens.isEmpty());
    const QStringList itemKeys = {"codigo_produto_origem", "codigo_almoxarifado_origem", "id_endereco_origem",
                                  "codigo_produto_destino", "codigo_almoxarifado_destino", "id_endereco_destino",
                                  "quantidade", "peso"};
    const QByteArray firstItem = got.body.mid(got.body.indexOf("\"itens\":"));
    // The items are flat objects, so the first closing brace ends the first item and the later
    // ones can't influence the order found.
    EXPECT_EQ(keysInOrder(firstItem.left(firstItem.indexOf('}')), itemKeys), itemKeys);
    for (const QJsonValue& v : itens) {
        const QJsonObject item = v.toObject();
        // An address that isn't given is sent as a single space, not as an empty text or null.
        EXPECT_EQ(item.value("id_endereco_origem").toString(), QStringLiteral(" "));
        EXPECT_EQ(item.value("id_endereco_destino").toString(), QStringLiteral(" "));
        // The product changes while the warehouse stays the same.
        EXPECT_EQ(item.value("codigo_almoxarifado_origem"), item.value("codigo_almoxarifado_destino"));
        EXPECT_NE(item.value("codigo_produto_origem"), item.value("codigo_produto_destino"));
        EXPECT_GT(item.value("peso").toDouble(), 0);
    }
}

// Two cases with nothing to send end differently: a missing note counts as success, while an order
// without items returns a message with its id.
TEST_F(PostersTest, ReclassificationWithoutDocumentOrItems)
{
    // A missing inbound note: nothing to reclassify.
    EXPECT_EQ(postReclassificacao(QStringLiteral("424242"), QStringLiteral("NF")), QStringLiteral("OK"));
    // A reclassification order that made nothing yet.
    su("insert into vardo_pcp.tabela_pcp (id_tabela_pcp, codigo_empresa, id_linha_producao, data_programacao, operacao)\n"
       "values (99002, 1, 1, date '2025-03-10', 'C')");
    EXPECT_EQ(postReclassificacao(QStringLiteral("99002"), QStringLiteral("OP")),
              QStringLiteral("Não foi encontrado o item para a Reclassificacao informada: 99002"));
    EXPECT_TRUE(service->received.isEmpty());
    EXPECT_TRUE(logRows().isEmpty());
}

TEST_F(PostersTest, InboundNoteOfCompositionComponentsIsReclassified)
{
    // The note receives product 1, a component of composition 40.
    su("insert into vardo_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, data_entrada)\n"
       "values (99003, 1, 5501, date '2025-03-10');\n"
       "insert into vardo_mat.item_nota_entrada (id_item_nota_entrada, sequencial_nota_entrada, sequencial_produto,\n"
       "       codigo_almoxarifado, quantidade, peso)\n"
       "values (99003, 99003, 1, '01', 3, 61.5), (99004, 99003, 1, '01', 2, 40)");
    // The note's key is 99003, but the document is named after its number, 5501.
    ASSERT_EQ(postReclassificacao(QStringLiteral("99003"), QStringLiteral("NF")), QStringLiteral("OK"));
    const QJsonObject dados = lastDocument().value("dados").toObject();
    EXPECT_EQ(dados.value("documento").toString(), QStringLiteral("NE5501"));
    const QJsonArray itens = dados.value("itens").toArray();
    // Both note lines hold product 1 in warehouse 01, so they become one item with the sums 3 + 2
    // = 5 and 61.5 + 40 = 101.5.
    ASSERT_EQ(itens.size(), 1);
    const QJsonObject item = itens.first().toObject();
    // The composition is the origin and the component received is the destination.
    EXPECT_EQ(item.value("codigo_produto_origem").toInteger(),
              scalar("select codigo_material from vardo_ven.produto where sequencial_produto = 40").toLongLong());
    EXPECT_EQ(item.value("codigo_produto_destino").toInteger(),
              scalar("select codigo_material from vardo_ven.produto where sequencial_produto = 1").toLongLong());
    EXPECT_DOUBLE_EQ(item.value("quantidade").toDouble(), 5);
    EXPECT_DOUBLE_EQ(item.value("peso").toDouble(), 101.5);
}

} // namespace
