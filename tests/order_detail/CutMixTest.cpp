/*
 * Tests how cut mixes are added to and removed from programming 202 and how its raw materials
 * follow. incluiMix drives the mix dialog from the form's tab; mixes and materias then read the
 * two tables back as short texts, the mix rows on one side and the raw materials generated from
 * them on the other. Both are compared after each action, because a change to the mixes is
 * complete only when the raw materials have been regenerated in step with it.
 */
#include "OrderDetailFixture.h"

#include "db/DataSet.h"
#include "framework/TSpeedButton.h"
#include "inputs/TF_ProgramacaoOrdemProducaoDetalheIncluirMixCorte.h"
#include "order_detail/TF_ProgramacaoOrdemProducaoDetalhe.h"
#include "widgets/DBEdit.h"

#include <QApplication>
#include <QTabWidget>

namespace {
using Form = TF_ProgramacaoOrdemProducaoDetalhe;
using Dialogo = TF_ProgramacaoOrdemProducaoDetalheIncluirMixCorte;
} // namespace

// Holds the steps the tests share: a starting mix written by SQL, the two readers and the run
// through the dialog.
class CutMix : public OrderDetailTest {
protected:
    // 202 programmed from mix 3 alone (5000 units of raw material 19).
    void mixDianteiro()
    {
        exec("insert into vardo_pcp.item_tabela_pcp_mix values (nextval('vardo_pcp.sq_item_tabela_pcp_mix'), 202, 3, 5000, 1, 2, "
             "current_date - 1)");
        // The insert above bypasses the dialog, so the raw materials have to be regenerated by
        // hand.
        scalar("select pkg_tabela_pcp.atualizar_produtos_mix(202)::text");
    }
    // "mix:quantity" of the programming's mix rows, by mix.
    QString mixes(qlonglong op)
    {
        // Without the coalesce, a programming with no mix rows would give null instead of an empty
        // text.
        return scalar(QStringLiteral("select coalesce(string_agg(id_mix_corte || ':' || quantidade_programada::numeric(12, 0), ',' "
                                     "order by id_mix_corte), '') from vardo_pcp.item_tabela_pcp_mix where id_tabela_pcp = %1")
                          .arg(op));
    }
    QString materias(qlonglong op)
    {
        // Leftover rows are filtered out, so only the raw materials to be consumed are compared.
        return scalar(QStringLiteral("select coalesce(string_agg(sequencial_produto || ':' || quantidade::numeric(12, 0), ',' "
                                     "order by sequencial_produto), '') from vardo_pcp.ordem_producao "
                                     "where id_tabela_pcp = %1 and coalesce(sobra, 0) = 0").arg(op));
    }
    // Opens the mix dialog of a programming and, in it, types lot and origin and
    // sets the quantities ({mix, quantity}) before pressing OK.
    void incluiMix(qlonglong op, const QList<QPair<int, double>>& quantidades, const QString& figura = {},
                   const std::function<void()>& antesDoOk = {})
    {
        alter(op, [&](Form& f) {
            ASSERT_TRUE(f.PageControl1->isTabVisible(f.PageControl1->indexOf(f.TabMixCorte)));
            f.PageControl1->setCurrentWidget(f.TabMixCorte);
            settle();
            // Registered before SpeedButton4 opens the dialog, whose modal loop holds that click
            // until OK is pressed.
            whenModal([&](QWidget* w) {
                auto* d = qobject_cast<Dialogo*>(w);
                ASSERT_NE(d, nullptr);
                typeInto(d->edtLote, QStringLiteral("1"));
                typeInto(d->DBEdit2, QStringLiteral("2"));
                db::DataSet& itens = *d->Q_MixCorteItens;
                for (const auto& [mix, quantidade] : quantidades) {
                    ASSERT_TRUE(itens.locate(QStringLiteral("id_mix_corte"), mix));
                    itens.edit();
                    itens.setValue(QStringLiteral("quantidade_programada"), quantidade);
                    itens.post();
                }
                if (!figura.isEmpty())
                    savePicture(d, figura);
                // Runs with the quantities posted in the dialog but not yet confirmed, the moment
                // when another session can interfere.
                if (antesDoOk)
                    antesDoOk();
                d->SpeedButton2->click();
            }, &f);
            f.SpeedButton4->click();
            settle();
            // The form may be modal itself; any other modal window means that the dialog did not
            // close.
            EXPECT_FALSE(QApplication::activeModalWidget() && QApplication::activeModalWidget() != &f);
        });
    }
};

TEST_F(CutMix, TheDialogWritesEveryMixWithAQuantityAndRegeneratesOnce)
{
    incluiMix(202, {{1, 100}, {3, 50}}, QStringLiteral("cut_mix_dialog"));
    EXPECT_EQ(mixes(202), QStringLiteral("1:100,3:50"));
    // One distinct pair, lot 1 and origin 2: what was typed once in the dialog went into both
    // rows.
    EXPECT_EQ(scalar("select count(distinct (id_parametro_lote, id_procedencia)) || ':' || min(id_parametro_lote) || ':' || "
                     "min(id_procedencia) from vardo_pcp.item_tabela_pcp_mix where id_tabela_pcp = 202"),
              QStringLiteral("1:1:2"));
    // Mix 1 consumes product 20 and mix 3 product 19, one unit per programmed unit.
    EXPECT_EQ(materias(202), QStringLiteral("19:50,20:100"));
    EXPECT_TRUE(errorsShown.isEmpty()) << errorsShown.join('\n').toStdString();
}

TEST_F(CutMix, AQuantitySetToZeroRemovesThatMix)
{
    mixDianteiro();
    // Mix 3 already has a row with 5000, which the zero deletes. Product 19 must go with it,
    // leaving only the 40 units of product 20 for mix 2.
    incluiMix(202, {{3, 0}, {2, 40}});
    EXPECT_EQ(mixes(202), QStringLiteral("2:40"));
    EXPECT_EQ(materias(202), QStringLiteral("20:40"));
    EXPECT_TRUE(errorsShown.isEmpty()) << errorsShown.join('\n').toStdString();
}

TEST_F(CutMix, AFailureOnTheThirdMixWritesNothing)
{
    // Another session stores a mix row under the key the third new row will take.
    incluiMix(202, {{1, 10}, {2, 20}, {3, 30}}, {}, [this] {
        // The three new rows draw last_value + 1, + 2 and + 3, so only the third collides. The
        // blocking row belongs to programming 201 and stays out of the texts read for 202.
        scalar("insert into vardo_pcp.item_tabela_pcp_mix (id_item_tabela_pcp_mix, id_tabela_pcp, id_mix_corte, "
               "quantidade_programada) select last_value + 3, 201, 1, 1 from vardo_pcp.sq_item_tabela_pcp_mix returning 1");
    });
    // The first two mixes were accepted before the collision, so an empty result shows that they
    // were rolled back with the third.
    EXPECT_EQ(mixes(202), QString());
    EXPECT_EQ(materias(202), QString());
    ASSERT_EQ(errorsShown.size(), 1);
    EXPECT_TRUE(errorsShown.first().contains(QStringLiteral("item_tabela_pcp_mix"))) << errorsShown.first().toStdString();
}

TEST_F(CutMix, DeletingTheLastMixRowRegenerates)
{
    mixDianteiro();
    ASSERT_EQ(mixes(202), QStringLiteral("3:5000"));
    ASSERT_EQ(materias(202), QStringLiteral("19:5000"));
    alter(202, [&](Form& f) {
        f.PageControl1->setCurrentWidget(f.TabMixCorte);
        settle();
        savePicture(&f, QStringLiteral("cut_mix_tab"));
        // Deletes the only mix row; with no mix left, the regeneration must still run and clear
        // product 19.
        f.SpeedButton6->click();
        settle();
        EXPECT_TRUE(f.Q_MixCorte->isEmpty());
    });
    EXPECT_EQ(mixes(202), QString());
    EXPECT_EQ(materias(202), QString());
    EXPECT_TRUE(errorsShown.isEmpty()) << errorsShown.join('\n').toStdString();
}
