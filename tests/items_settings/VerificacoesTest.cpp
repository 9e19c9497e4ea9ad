// The checks made when an item is saved, driven through the item form's save button.
#include "ProgramacaoDoDia.h"

#include "db/DataSet.h"
#include "framework/TSpeedButton.h"
#include "items/ItemConfiguracoesApoio.h"
#include "items/RegrasSalvarItem.h"
#include "items/TF_ProgramacaoOrdemProducaoDetalheItem.h"
#include "scheduling/TF_ProgramacaoOrdemProducao.h"

namespace {

// Presses the form's save button on stored items and checks the message shown, whether the form
// closed and what the table holds afterwards. The tests that save go through grava(), which opens
// the item, applies the change, saves and leaves its outcome in `salvou` and `titulo`. Their items
// start from kItemValido, so that the one value under test decides the result. Rows inserted after
// novoItem() need host->abre() before the save if the open data must reflect them. Rounding and
// the run of single rules by name are tested without the button.
constexpr qlonglong kLinhaSemEtapas = 2; // deboning, company 1, label date up to 3 days ahead
constexpr qlonglong kLinhaComEtapas = 1; // deboning with production stages
// An item of product 1001 that passes every check.
const QString kItemValido = QStringLiteral(
    "limite_minimo_peso = 1, limite_maximo_peso = 30, id_idioma = 1, id_layout_exp = 1");

class ItemSaveChecks : public ItemSettingsTest {
protected:
    // Opens the item, lets `muda` change it and presses "Grava"; returns the messages shown.
    QStringList grava(qlonglong idItem, const std::function<void()>& muda = {})
    {
        // Declared outside the lambda so that the texts outlive the form.
        QStringList textos;
        alteraItem(idItem, [&] {
            // Messages shown while the form was opening are dropped, so the result holds only
            // those of the change and the save.
            dialogs->shown.clear();
            // The record must be in edit state before `muda` sets values; edit() is skipped if
            // opening the form already did it.
            if (!host->item->isEditing())
                host->item->edit();
            if (muda)
                muda();
            form->B_Grava->click();
            settle();
            // A refused save leaves the form open, so visibility tells the outcome. It has to be
            // read here, while alteraItem() is still running.
            salvou = !form->isVisible();
            textos = dialogs->texts();
            titulo = dialogs->shown.isEmpty() ? QString() : dialogs->shown.first().title;
        });
        return textos;
    }

    // Reads the stored row, not the open record, so it shows what really reached the table. The
    // cast to text lets one helper serve numbers and texts alike: 40 is compared as "40".
    QString armazenado(qlonglong idItem, const char* coluna)
    {
        return scalar(QStringLiteral("select %1::text from vardo_pcp.item_tabela_pcp where id_item_tabela_pcp = %2")
                          .arg(QLatin1String(coluna))
                          .arg(idItem));
    }

    // Overwritten by each grava() call, so check it before saving the next item.
    bool salvou = false;
    QString titulo; // of the first message of the last save
};

} // namespace

TEST(ItemSaveRounding, ThreeDecimalsHalfToEven)
{
    using itemapoio::arredonda3;
    EXPECT_EQ(arredonda3(10.0004), 10.0);
    EXPECT_EQ(arredonda3(10.0001), 10.0);
    EXPECT_EQ(arredonda3(9.999), 9.999);
    // 0.0125 is 12.5 thousandths and goes down to the even 12, while 0.0135 is 13.5 and goes up to
    // the even 14. Rounding halves upwards would give 0.013 for the first.
    EXPECT_EQ(arredonda3(0.0125), 0.012) << "half goes to the even neighbour";
    EXPECT_EQ(arredonda3(0.0135), 0.014);
}

TEST_F(ItemSaveChecks, ValidItemIsSavedAndEachZeroLimitRefusesTheSave)
{
    programacao(kLinhaSemEtapas);
    const qlonglong valido = novoItem(1, kItemValido);
    // An empty list means that the save asked and reported nothing.
    EXPECT_TRUE(grava(valido, [&] { host->item->setValue("observacao", "CONFERIDO"); }).isEmpty());
    EXPECT_TRUE(salvou);
    EXPECT_EQ(armazenado(valido, "observacao"), "CONFERIDO");

    struct Caso {
        const char* coluna;
        QString mensagem;
    };
    // Texts are compared whole, down to the final full stop that only the two weight messages
    // have.
    const Caso casos[] = {
        {"qtd_minima_pecas", "Atenção! Quantidade mínima peças não informada na Aba Parâmetros Adicionais"},
        {"qtd_maxima_pecas", "Atenção! Quantidade máxima peças não informada na Aba Parâmetros Adicionais"},
        {"limite_minimo_peso", "Atenção! Limite Peso Mínimo não informado na Aba Parâmetros Adicionais."},
        {"limite_maximo_peso", "Atenção! Limite Peso Máximo não informado na Aba Parâmetros Adicionais."},
    };
    // Every pass adds another item of the same product to one programming, so each needs its own
    // priority or the uniqueness rule could refuse it.
    int prioridade = 2;
    for (const Caso& caso : casos) {
        const qlonglong id =
            novoItem(1, kItemValido + QStringLiteral(", prioridade_producao = %1").arg(prioridade++));
        const QStringList textos = grava(id, [&] { host->item->setValue(caso.coluna, 0); });
        // Exactly one message: a refusal ends the save instead of collecting further complaints.
        ASSERT_EQ(textos.size(), 1) << caso.coluna;
        EXPECT_EQ(textos.first(), caso.mensagem);
        EXPECT_FALSE(salvou);
        EXPECT_EQ(titulo, "Atenção");
        EXPECT_NE(armazenado(id, caso.coluna), "0") << "nothing stored";
    }
}

TEST_F(ItemSaveChecks, EachRuleRunsAloneByName)
{
    // Finds a rule's function in the list that regrasSalvarItem() returns. Names are compared as
    // text, since comparing the char pointers would compare addresses. The cast on the last return
    // gives both returns the same type, which the lambda's deduced result needs.
    const auto regra = [](const char* nome) {
        for (const verificacoes::RegraSalvarItem& r : verificacoes::regrasSalvarItem())
            if (QLatin1String(r.nome) == QLatin1String(nome))
                return r.verifica;
        ADD_FAILURE() << "no rule " << nome;
        return static_cast<void (*)(verificacoes::SalvamentoItem&)>(nullptr);
    };
    programacao(kLinhaSemEtapas);
    // Two broken rules: the counter-mark (first in the order) and the minimum pieces.
    const qlonglong id = novoItem(1, kItemValido + QStringLiteral(", qtd_minima_pecas = 0"));
    alteraItem(id, [&] {
        if (!host->item->isEditing())
            host->item->edit();
        host->item->setValue("exige_controle_contra_marca", 1);
        dialogs->shown.clear();
        verificacoes::SalvamentoItem salvamento(*form);
        // Passes although the counter-mark is broken, so running one rule does not pull in the
        // others.
        EXPECT_NO_THROW(regra("datasAposAbate")(salvamento));
        // A rule refuses by showing its message and then throwing; one that is satisfied simply
        // returns.
        EXPECT_ANY_THROW(regra("limitesPecasEPeso")(salvamento));
        EXPECT_EQ(dialogs->texts(),
                  QStringList{"Atenção! Quantidade mínima peças não informada na Aba Parâmetros Adicionais"});
        // Drops the counter-mark change, as the rules were run without saving the item.
        host->item->cancel();
    });
}

TEST_F(ItemSaveChecks, LabelDateUpToTheLineDaysAfterProductionOrProgrammingDate)
{
    struct Caso {
        int dias;
        bool comProducao;
        bool passa;
    };
    // The label date is three days ahead of today, so a limit of 3 just passes and 2 refuses.
    // Without a production date the programming date is the base, which gives the same result
    // because both are today.
    const Caso casos[] = {{3, true, true}, {3, false, true}, {2, true, false}, {2, false, false}};
    // Dated today, because the cases without a production date count from the programming's date.
    programacao(kLinhaSemEtapas, true);
    for (const Caso& caso : casos) {
        dados(QStringLiteral("update vardo_pcp.linha_producao set dias_futuro_data_etiqueta = %1 "
                             "where id_linha_producao = %2").arg(caso.dias).arg(kLinhaSemEtapas));
        // The limit was changed behind the screen's back, so its query is read again before the
        // item is opened.
        screen->Q_Empresa->refresh();
        // Days times ten plus the flag gives priorities 31, 30, 21 and 20, so the four items of
        // one product never clash.
        const qlonglong id = novoItem(1,
            kItemValido + QStringLiteral(", prioridade_producao = %1, data_etiqueta = current_date + 3, data_producao = %2")
                              .arg(caso.dias * 10 + caso.comProducao)
                              .arg(caso.comProducao ? QStringLiteral("current_date") : QStringLiteral("null")));
        const QStringList textos = grava(id);
        EXPECT_EQ(salvou, caso.passa) << caso.dias << caso.comProducao << textos.join('|').toStdString();
        if (!caso.passa) {
            // Both refused cases have a limit of 2, so one text serves them. It speaks of the
            // production date even when the programming date was the base.
            EXPECT_EQ(textos.value(0), QStringLiteral("Data Etiqueta não pode ser maior que ( 2) dias da Data Produção, "
                                                      "conforme parametrizado na Linha de Produção. Verifique! "));
        }
    }
}

TEST_F(ItemSaveChecks, PriorityIsUniquePerProductOnly)
{
    programacao(kLinhaSemEtapas);
    novoItem(1, kItemValido + QStringLiteral(", prioridade_producao = 1"));
    const qlonglong mesmoProduto = novoItem(1, kItemValido + QStringLiteral(", prioridade_producao = 2"));
    // The clash is made in the form: the row is stored with the free priority 2 and then changed
    // to the one in use.
    const QStringList textos = grava(mesmoProduto, [&] { host->item->setValue("prioridade_producao", 1); });
    EXPECT_FALSE(salvou);
    // The message names the product by its code, 1001, not by the sequential number 1 used to
    // create the item.
    EXPECT_EQ(textos.value(0), QStringLiteral("ATENÇÃO! Já existe um produto \"1001\" com a prioridade \"1\" cadastrado para está ordem "
                               "de produção. Por favor verifique."));

    dados(QStringLiteral("update vardo_ven.produto set id_idioma_etiqueta = 1 where sequencial_produto = 2"));
    const qlonglong outroProduto = novoItem(2, kItemValido + QStringLiteral(", prioridade_producao = 2"));
    // Priority 1 is taken in this programming, but by product 1, so product 2 may use it too.
    EXPECT_TRUE(grava(outroProduto, [&] { host->item->setValue("prioridade_producao", 1); }).isEmpty());
    EXPECT_TRUE(salvou);
    EXPECT_EQ(armazenado(outroProduto, "prioridade_producao"), "1");
}

TEST_F(ItemSaveChecks, QuantityToProduceComparedWithProducedAtThreeDecimals)
{
    programacao(kLinhaSemEtapas);
    struct Caso {
        double produzido, aProduzir;
        bool passa;
    };
    int prioridade = 1;
    // At three decimals 10.0001 and 10.0004 are both 10.000, and an equal quantity is enough.
    // 9.999 stays below 10.000 and is refused.
    for (const Caso& caso : {Caso{10.0001, 10.0004, true}, Caso{10.0, 9.999, false}}) {
        const qlonglong id = novoItem(1, kItemValido + QStringLiteral(", prioridade_producao = %1").arg(prioridade++));
        // The produced weight comes from an entry lot tied to the item. It is written with four
        // decimals, so that 10.0001 reaches the table uncut.
        dados(QStringLiteral("insert into vardo_pcp.lote_entrada (id_lote_entrada, id_tabela_pcp, id_item_tabela_pcp, "
                             "sequencial_produto, codigo_empresa, peso, quantidade, producao) "
                             "values (900000 + %1, %2, %1, 1, 1, %3, 1, 1)")
                  .arg(id).arg(idTabelaPcp).arg(caso.produzido, 0, 'f', 4));
        // novoItem() opened the data before the lot existed, so it is opened again.
        host->abre(idTabelaPcp, idLinha);
        const QStringList textos = grava(id, [&] { host->item->setValue("quantidade_produzir", caso.aProduzir); });
        EXPECT_EQ(salvou, caso.passa) << caso.aProduzir << textos.join('|').toStdString();
        if (!caso.passa) {
            EXPECT_EQ(textos.value(0), QStringLiteral(" Atenção: Quantidade à produzir menor que Quantidade produzida! "));
        }
    }
}

TEST_F(ItemSaveChecks, ProcessGroupOfTheProgrammingNamesTheGroupInUse)
{
    programacao(kLinhaComEtapas);
    // Process 2 is of group "A" on the line, process 1 of group "B".
    const qlonglong outro = novoItem(2, QStringLiteral("id_processo = 2"));
    const qlonglong item = novoItem(1, kItemValido + QStringLiteral(", id_processo = 2"));
    // Moves the item from group "A" to "B" while the other item still holds the programming to
    // "A".
    QStringList textos = grava(item, [&] { host->item->setValue("id_processo", 1); });
    EXPECT_FALSE(salvou);
    EXPECT_EQ(textos.value(0), QStringLiteral("OPERAÇÃO NÃO PERMITIDA! Já foi(ram) incluído(s) iten(s) a produzir para o Grupo de Processo "
                               "\"A\", somente é permitido incluír processos pertencentes a este grupo. Por favor verifique."));

    // With the other item gone, a raw material row of process 2 takes its place in fixing the
    // group, and the message changes from items to raw materials.
    dados(QStringLiteral("delete from vardo_pcp.item_tabela_pcp where id_item_tabela_pcp = %1").arg(outro));
    dados(QStringLiteral("insert into vardo_pcp.ordem_producao (id_ordem_producao, id_tabela_pcp, codigo_empresa, id_processo) "
                         "values (nextval('vardo_pcp.sq_ordem_producao'), %1, 1, 2)").arg(idTabelaPcp));
    host->abre(idTabelaPcp, idLinha);
    textos = grava(item, [&] { host->item->setValue("id_processo", 1); });
    EXPECT_FALSE(salvou);
    EXPECT_EQ(textos.value(0), QStringLiteral("OPERAÇÃO NÃO PERMITIDA! Já foi(ram) incluído(s) matéria(s)-prima(s) para o Grupo de "
                               "Processo \"A\", somente é permitido incluír processos pertencentes a este grupo. Por "
                               "favor verifique."));
    // Process 3 differs from the stored 2 but shares its group, so groups are compared and not
    // processes.
    EXPECT_TRUE(grava(item, [&] { host->item->setValue("id_processo", 3); }).isEmpty()) << "same group passes";
    EXPECT_TRUE(salvou);
}

TEST_F(ItemSaveChecks, CustomerOrderRemainingQuantity)
{
    programacao(kLinhaSemEtapas);
    dados(QStringLiteral("insert into vardo_ven.pedido (sequencial_pedido, codigo_cliente, codigo_empresa, situacao) "
                         "values (9901, 1001, 1, 'A')"));
    // 100 ordered less the 60 of the first item leaves 40: 40.5 is refused and exactly 40 passes.
    dados(QStringLiteral("insert into vardo_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, "
                         "quantidade) values (99011, 9901, 1, 100)"));
    // This item is only stored, never saved through the form, so it can do without the values of
    // kItemValido.
    novoItem(1, QStringLiteral("sequencial_pedido = 9901, quantidade_produzir = 60"));
    const qlonglong item =
        novoItem(1, kItemValido + QStringLiteral(", prioridade_producao = 2, sequencial_pedido = 9901"));
    QStringList textos = grava(item, [&] { host->item->setValue("quantidade_produzir", 40.5); });
    EXPECT_FALSE(salvou);
    EXPECT_EQ(textos.value(0), QStringLiteral("ATENÇÃO! A quantidade a produzir não pode ser maior que a quantidade encomenda do pedido "
                               "(40.000). Por favor verifique."));
    EXPECT_TRUE(grava(item, [&] { host->item->setValue("quantidade_produzir", 40); }).isEmpty());
    EXPECT_TRUE(salvou);
    EXPECT_EQ(armazenado(item, "quantidade_produzir"), "40");
}

TEST_F(ItemSaveChecks, ProductChangeResetsTheStoredProductionEvenWhenALaterRuleRefuses)
{
    programacao(kLinhaSemEtapas);
    const qlonglong item = novoItem(1, kItemValido + QStringLiteral(", quantidade_produzida = 5"));
    const QStringList textos = grava(item, [&] {
        // The product is held in two columns, number and code, and both are changed to describe
        // the same product.
        host->item->setValue("sequencial_produto", 2);
        host->item->setValue("codigo_produto", "1002");
        host->item->setValue("gera_consumo_auto_op_destino", 1); // no destination line: refused later
    });
    EXPECT_FALSE(salvou);
    EXPECT_EQ(textos.value(0), QStringLiteral("Operação não permitida! É obrigatório informar a Linha Produção Destino. Por favor verifique."));
    // The reset of the produced quantity reaches the table on its own, ahead of the later rule, so
    // the refusal does not take it back. The row ends with its old product and no produced
    // quantity; moving the reset after the rules would change this.
    EXPECT_EQ(armazenado(item, "quantidade_produzida"), "") << "the reset stays";
    EXPECT_EQ(armazenado(item, "sequencial_produto"), "1") << "the rest of the save was undone";
}
