/*
 * Types weighings into the manual weighing dialog of programming 202 and then checks what reached
 * the database. SetUp stores one raw-material order, pesa walks from the scheduling screen to the
 * dialog for that order, and the test body passed to it works the editors. Stored rows are read
 * back with pesagens once the forms have been left. The product code and the order key filled in
 * SetUp link these steps, so SetUp has to finish before pesa or pesagens is used.
 */
#include "OrderDetailFixture.h"

#include "db/DataSet.h"
#include "framework/TSpeedButton.h"
#include "inputs/TF_ProgramacaoOrdemProducaoDetalheMateriaPrimaManual.h"
#include "order_detail/TF_ProgramacaoOrdemProducaoDetalhe.h"
#include "widgets/DBEdit.h"

#include <QGroupBox>
#include <QTabWidget>
#include <QTest>

namespace {
using Form = TF_ProgramacaoOrdemProducaoDetalhe;
using Manual = TF_ProgramacaoOrdemProducaoDetalheMateriaPrimaManual;

// Only the start of the notice: the test appends the product code and a full stop to get the whole
// text.
const QString kTotal = QStringLiteral("ATENÇÃO!  Já foi informado a quantidade total de peças para a Matéria-Prima ");
} // namespace

class ManualWeighings : public OrderDetailTest {
protected:
    void SetUp() override
    {
        OrderDetailTest::SetUp();
        // The carcass product of the company's manual weighings, as raw material of 202 for three pieces.
        codigo = scalar("select min(codigo_produto) from vardo_ven.produto p join vardo_pcp.parametros pa "
                        "on pa.codigo_material = p.codigo_material where pa.codigo_empresa = 1");
        // The row is created and its new key returned by the same statement, so materia names
        // exactly this order. Its date is copied from programming 202, and its quantity of 3 is
        // the limit that the fourth weighing runs into.
        materia = scalar(QStringLiteral(
                             "insert into vardo_pcp.ordem_producao (id_ordem_producao, id_tabela_pcp, codigo_empresa, data, "
                             "sequencial_produto, quantidade, id_procedencia, situacao, sobra) "
                             "select nextval('vardo_pcp.sq_ordem_producao'), 202, 1, t.data_programacao, p.sequencial_produto, 3, 2, "
                             "'P', 0 from vardo_pcp.tabela_pcp t, vardo_ven.produto p "
                             "where t.id_tabela_pcp = 202 and p.codigo_produto = '%1' returning id_ordem_producao::text")
                             .arg(codigo))
                      .toLongLong();
    }
    // Joins one column of the order's manual weighings in the order of their numbers, so
    // "60,61,62" proves the sequence as well as the values. With no weighings string_agg yields
    // null, which coalesce turns into an empty text. The column name is spliced into the SQL as it
    // stands.
    QString pesagens(const char* coluna)
    {
        return scalar(QStringLiteral("select coalesce(string_agg(%1::text, ',' order by numero), '') from vardo_pec.pesagem_desossa "
                                     "where id_ordem_producao = %2 and forma_entrada = 'M'")
                          .arg(QLatin1String(coluna)).arg(materia));
    }
    // Opens the manual weighing form from the raw materials tab of 202 and runs fn while it is shown.
    void pesa(const std::function<void(Form&, Manual&)>& fn)
    {
        alter(202, [&](Form& f) {
            f.PageControl1->setCurrentWidget(f.TabMateriaPrima);
            settle();
            ASSERT_TRUE(f.grpMateriaPrimaManual->isVisible());
            // The raw materials cursor has to rest on the order made in SetUp before the button is
            // pressed.
            ASSERT_TRUE(f.Q_MateriaPrima()->locate(QStringLiteral("id_ordem_producao"), materia));
            Manual* m = f.F_ProgramacaoOrdemProducaoDetalheMateriaPrimaManual;
            // Expectations inside the callback are skipped silently if no dialog appears; this
            // flag turns that case into a failure.
            bool mostrado = false;
            whenModal([&, m](QWidget* w) {
                mostrado = true;
                ASSERT_EQ(w, m);
                fn(f, *m);
                // A test body may leave the dialog open. It is then closed here, with No queued
                // beforehand for a question asked while closing.
                if (m->isVisible()) {
                    dialogs->answers = {Dialogs::No};
                    m->close();
                }
            }, &f);
            f.btnAdicionaMateriaPrimaManual->click();
            settle();
            EXPECT_TRUE(mostrado);
            savePicture(&f, QStringLiteral("manual_weighings_list"));
        });
    }
    // Return is sent as a key press of its own after the text, because what that key does with the
    // weight is what the tests examine.
    void digitaPeso(Manual& m, const QString& peso)
    {
        typeInto(m.edtPeso, peso, false);
        QTest::keyClick(m.edtPeso, Qt::Key_Return);
        settle();
    }

    // Both are set in SetUp: the product code typed into the dialog, and the key of the order that
    // the weighings belong to.
    QString codigo;
    qlonglong materia = 0;
};

TEST_F(ManualWeighings, QuantityThreeTakesThreeNumberedWeighingsOfTheCompanysLotAndRefusesTheFourth)
{
    // The same lot number in another company, with a lower key.
    exec("insert into vardo_pcp.parametro_lote values (0, 1, 'LOTE DE OUTRA EMPRESA', 2, 'P', 'PR', 0, 1)");
    pesa([&](Form& f, Manual& m) {
        EXPECT_TRUE(m.edtNumero->isReadOnly());
        EXPECT_FALSE(m.edtLote->isReadOnly()) << "a new weighing chooses its lot";
        typeInto(m.edtLote, QStringLiteral("1"));
        EXPECT_EQ(f.Q_MateriaPrimaManual()->asString(QStringLiteral("descricao_lote")), QStringLiteral("PRODUÇÃO NORMAL"));
        typeInto(m.edtProduto, codigo);
        // The order is fresh from SetUp, so numbering starts at 1.
        EXPECT_EQ(f.Q_MateriaPrimaManual()->value(QStringLiteral("numero")).toInt(), 1);
        savePicture(&m, QStringLiteral("manual_weighing"));
        // Enter on the weight saves and starts the next weighing with the same lot and product.
        digitaPeso(m, QStringLiteral("60"));
        digitaPeso(m, QStringLiteral("61"));
        // After 60 and 61 the dialog already stands on weighing 3 with the product filled in,
        // although it was typed only once.
        EXPECT_EQ(f.Q_MateriaPrimaManual()->asString(QStringLiteral("codigo_produto")), codigo);
        EXPECT_EQ(f.Q_MateriaPrimaManual()->value(QStringLiteral("numero")).toInt(), 3);
        digitaPeso(m, QStringLiteral("62"));
        // Earlier notices are dropped so that the exact comparison sees just what the fourth
        // weight causes.
        dialogs->shown.clear();
        digitaPeso(m, QStringLiteral("63"));
        EXPECT_EQ(dialogs->texts(), QStringList{kTotal + codigo + QStringLiteral(".")});
    });
    EXPECT_EQ(pesagens("numero"), QStringLiteral("1,2,3"));
    EXPECT_EQ(pesagens("peso"), QStringLiteral("60,61,62"));
    // Lot number 1 exists in two companies, with keys 0 and 1. A lookup by number alone could pick
    // key 0; three times key 1 shows that the company counts too.
    EXPECT_EQ(pesagens("id_parametro_lote"), QStringLiteral("1,1,1")) << "the programming's company's lot 1";
    EXPECT_TRUE(errorsShown.isEmpty()) << errorsShown.join('\n').toStdString();
}

TEST_F(ManualWeighings, ALotThatIsNotANumberAndAProductThatIsNotRawMaterialAreRefused)
{
    pesa([&](Form&, Manual& m) {
        // The text begins with a valid lot number, so reading only its leading digits would
        // wrongly find lot 1.
        typeInto(m.edtLote, QStringLiteral("1A"));
        EXPECT_EQ(dialogs->texts().last(), QStringLiteral("Lote não Cadastrado!"));
        EXPECT_TRUE(m.edtLote->hasFocus());
        typeInto(m.edtLote, QStringLiteral("1"));
        typeInto(m.edtProduto, QStringLiteral("1001")); // a product to produce, not a raw material
        EXPECT_EQ(dialogs->texts().last(),
                  QStringLiteral("Este Produto não está cadastrado como Matéria-Prima para esta Ordem de Produção! Verifique!"));
        // Enter with weight 0 moves on instead of saving.
        typeInto(m.edtProduto, codigo);
        digitaPeso(m, QStringLiteral("0"));
        EXPECT_FALSE(m.edtPeso->hasFocus());
    });
    // In Qt a null QString equals an empty one, so this holds when no manual weighing was stored.
    EXPECT_EQ(pesagens("numero"), QString());
    EXPECT_TRUE(errorsShown.isEmpty()) << errorsShown.join('\n').toStdString();
}
