// The closing tab of the order detail form: the yield rows computed from the
// input weight, the weighed output and the family's standard yields; the
// automatic list; the checks on typed production.
#include "OrderDetailFixture.h"
#include "TestCluster.h"

#include "db/DataSet.h"
#include "order_detail/TF_ProgramacaoOrdemProducaoDetalhe.h"
#include "widgets/DBGrid.h"

#include <QGroupBox>
#include <QTabWidget>

namespace {

constexpr qlonglong opRendimento = 901; // a copy of programming 101 (deboning, today) with its own family

// A deboning programming of family 9001: yield groups 'R' at 70 (product 9301)
// and 'D' at 0 (product 9302); raw material 9304 in the 'R' group, weighed
// 600 + 400 kg; 200 kg of product 9303 (no yield group) produced.
const char* kFamilia = R"(
    insert into vardo_pcp.familia (id_familia, codigo_familia, descricao, codigo_empresa) values (9001, 9001, 'RENDIMENTO', 1);
    insert into vardo_ven.produto (sequencial_produto, codigo_produto, descricao, codigo_unidade_medida, movimentacao_producao) values
      (9301, '9301', 'CORTES PADRAO', 'KG', 'A'), (9302, '9302', 'APARAS', 'KG', 'A'),
      (9303, '9303', 'FILE', 'KG', 'A'), (9304, '9304', 'TRASEIRO', 'KG', 'A');
    insert into vardo_pcp.grupo (id_grupo, id_familia, codigo_grupo, descricao, apuracao_rendimento, rendimento_padrao, sequencial_produto) values
      (9101, 9001, 1, 'PADRAO', 'R', 70, 9301), (9102, 9001, 2, 'COMPLEMENTO', 'D', 0, 9302);
    insert into vardo_pcp.grupo_materia_prima values (9101, 9304);
    insert into vardo_pcp.parametro_lote (id_parametro_lote, numero_lote, descricao, codigo_empresa, origem, sobra_producao, rendimento) values
      (9201, 9201, 'PRODUCAO', 1, 'P', 0, 1), (9202, 9202, 'SOBRA', 1, 'P', 1, 1);
    create temp table copia as select * from vardo_pcp.tabela_pcp where id_tabela_pcp = 101;
    update copia set id_tabela_pcp = 901, id_familia = 9001;
    insert into vardo_pcp.tabela_pcp select * from copia;
    insert into vardo_pcp.ordem_producao (id_ordem_producao, id_tabela_pcp, codigo_empresa, sequencial_produto, codigo_unidade_medida)
      values (9901, 901, 1, 9304, 'KG');
    insert into vardo_pec.pesagem_desossa (id_pesagem_desossa, id_ordem_producao, id_tabela_pcp, sequencial_produto, peso, data_movimento)
      values (99001, 9901, 901, 9304, 600, localtimestamp(0)), (99002, 9901, 901, 9304, 400, localtimestamp(0));
    insert into vardo_pcp.lote_entrada (id_lote_entrada, id_tabela_pcp, sequencial_produto, codigo_empresa, peso, quantidade,
                                        id_parametro_lote, especie_movimento, data)
      values (99101, 901, 9303, 1, 200, 10, 9201, 'PRD', localtimestamp(0));)";

} // namespace

class ClosingTabTest : public OrderDetailTest {
protected:
    void SetUp() override
    {
        OrderDetailTest::SetUp();
        TestCluster::superuserExec(dbName, QString::fromUtf8(kFamilia));
    }
    // The manual list's yield rows as "tipo product quantity standard".
    QStringList rendimentos(TF_ProgramacaoOrdemProducaoDetalhe& f)
    {
        QStringList l;
        db::DataSet* q = f.Q_FechamentoManual;
        for (int r = 0; r < q->recordCount(); ++r) {
            auto v = [&](const char* c) { return q->valueAt(r, q->fieldIndex(QString::fromLatin1(c))); };
            if (v("tipo").toString() == "M")
                continue;
            l << QStringLiteral("%1 %2 %3 %4")
                     .arg(v("tipo").toString(), v("codigo_produto").toString(),
                          v("quantidade_produzida").isNull() ? QStringLiteral("-") : QString::number(v("quantidade_produzida").toDouble(), 'f', 4),
                          QString::number(v("quantidade_produzida_padrao").toDouble(), 'f', 4));
        }
        return l;
    }
    QStringList abreFechamento(std::function<void(TF_ProgramacaoOrdemProducaoDetalhe&)> mais = {})
    {
        QStringList linhas;
        alter(opRendimento, [&](TF_ProgramacaoOrdemProducaoDetalhe& f) {
            f.PageControl1->setCurrentWidget(f.TabFechamento);
            settle();
            linhas = rendimentos(f);
            if (mais)
                mais(f);
        });
        return linhas;
    }
};

// One 'R' group at 70 and one 'D' at 0, 1000 kg in, 200 kg weighed out:
// 'R' 700, 'D' (1000 - 200 - 700) / 1 = 100.
TEST_F(ClosingTabTest, YieldRowsOfTheExample)
{
    EXPECT_EQ(abreFechamento([&](TF_ProgramacaoOrdemProducaoDetalhe& f) {
                  EXPECT_FALSE(f.gbManual->isHidden());
                  EXPECT_TRUE(f.gbAutomatico->isHidden()); // no item on the automatic list
                  savePicture(&f, QStringLiteral("fechamento_rendimentos"));
              }),
              (QStringList{"R 9301 700.0000 700.0000", "D 9302 100.0000 0.0000"}));
}

// Two 'R' groups: S is taken off the complementary yield once, not once per 'R' group;
// leftovers of the day count once, whatever the session's IN-list holds.
TEST_F(ClosingTabTest, SubtractionsCountOnce)
{
    TestCluster::superuserExec(dbName, R"(
        insert into vardo_ven.produto (sequencial_produto, codigo_produto, descricao, codigo_unidade_medida) values (9305, '9305', 'MUSCULO', 'KG');
        insert into vardo_pcp.grupo (id_grupo, id_familia, codigo_grupo, descricao, apuracao_rendimento, rendimento_padrao, sequencial_produto)
          values (9103, 9001, 3, 'PADRAO 2', 'R', 5, 9305);
        insert into vardo_pcp.lote_entrada (id_lote_entrada, id_tabela_pcp, sequencial_produto, codigo_empresa, peso, quantidade,
                                            id_parametro_lote, especie_movimento, data)
          values (99102, 901, 9303, 1, 30, 2, 9202, 'PRD', localtimestamp(0)))");
    exec("insert into vardo.clausula_in (chave, numero) select 77, g from generate_series(1, 3) g");
    // S = 700 + 50 + 0 = 750; weighed out 200 + 30; 'D' = 1000 - 230 - 750 = 20.
    EXPECT_EQ(abreFechamento(),
              (QStringList{"R 9301 700.0000 750.0000", "R 9305 50.0000 750.0000", "D 9302 20.0000 0.0000"}));
}

// No weighing yet: the yield rows are listed with empty quantities.
TEST_F(ClosingTabTest, NoWeighingLeavesTheQuantitiesEmpty)
{
    TestCluster::superuserExec(dbName, "delete from vardo_pec.pesagem_desossa where id_ordem_producao = 9901");
    EXPECT_EQ(abreFechamento(), (QStringList{"R 9301 - 0.0000", "D 9302 - 0.0000"}));
}
