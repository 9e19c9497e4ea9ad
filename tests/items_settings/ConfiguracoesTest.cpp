// Label, traceability, pallet, tare and technical-sheet settings of an item, driven on the item form.
#include "ProgramacaoDoDia.h"

#include "db/DataSet.h"
#include "items/TF_ProgramacaoOrdemProducaoDetalheItem.h"
#include "items/TOption.h"
#include "widgets/DBCheckBox.h"
#include "widgets/DBDateEdit.h"
#include "widgets/DBEdit.h"
#include "widgets/DBRadioGroup.h"
#include "widgets/DBSpinEdit.h"
#include "widgets/TreeList.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QTabWidget>
#include <QTest>

namespace {

// Opens stored items in the item form and checks what the form shows, locks or writes into the
// open record when a date, check box or radio button changes. programacao() comes first, because
// novoItem() and the raw material helper attach their rows to the programming in idTabelaPcp. Rows
// are written straight to the database before alteraItem() opens the form, and the checks on the
// form run inside the lambda given to it. Dialog answers are queued in `dialogs` before the action
// that asks the question.
constexpr qlonglong kLinha = 2; // deboning, company 1

class ItemSettings : public ItemSettingsTest {
protected:
    // Types a date (empty: clears it) into a date edit and leaves it with Tab: its exit handler runs.
    void digitaData(widgets::DBDateEdit* edit, const QString& texto)
    {
        // Focus has to arrive before anything is selected or typed, so the events are settled
        // first.
        edit->setFocus(Qt::TabFocusReason);
        settle();
        // Selecting everything and deleting it makes the typed text replace the old date instead
        // of joining it.
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        if (!texto.isEmpty())
            QTest::keyClicks(edit, texto);
        // Tab goes to whichever widget holds the focus now, which need not be `edit` itself.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        settle();
    }

    // A slaughter lot of the given number, used by a raw material row of the programming on the given date.
    void materiaPrimaComLote(qlonglong numeroLote, const QString& data)
    {
        // The lot's id is derived from its number, 7 giving 990007, so the next insert can name
        // the lot without reading an id back. Using the same number twice in one database would
        // repeat the id.
        dados(QStringLiteral("insert into vardo_pec.lote_abate (id_lote_abate, numero_lote, data, codigo_empresa) "
                             "values (990000 + %1, %1, date '%2', 1)").arg(numeroLote).arg(data));
        dados(QStringLiteral("insert into vardo_pcp.ordem_producao (id_ordem_producao, id_tabela_pcp, codigo_empresa, "
                             "data_abate, id_lote_abate) values (nextval('vardo_pcp.sq_ordem_producao'), %1, 1, "
                             "date '%2', 990000 + %3)").arg(idTabelaPcp).arg(data).arg(numeroLote));
    }

    // Texts of the direct children, used to explain a failed count. The loop condition tests `no`,
    // so a null node gives an empty list.
    QStringList filhos(widgets::TreeNode* no)
    {
        QStringList r;
        for (int i = 0; no && i < no->childCount(); ++i)
            r << no->child(i)->text(0);
        return r;
    }

    // Searches the nodes of every level for the one made from this row of a technical sheet. The
    // id is that of the sheet's row, not of the component it names. It gives null when nothing
    // matches, and nodes without a TOption are skipped.
    widgets::TreeNode* noDoItem(double idItem)
    {
        for (widgets::TreeNode* n : form->TreeList1->nodes())
            if (const TOption* o = n->dataAs<TOption>(); o && o->idFichaTecnicaItem == idItem)
                return n;
        return nullptr;
    }
};

} // namespace

TEST_F(ItemSettings, ExpiryDateFromTheLabelDateAndHiddenWhenTheDateIsCleared)
{
    programacao(kLinha);
    const int ano = QDate::currentDate().year();
    // 10 March plus 30 days is 9 April in any year, since a leap day falls before the start date.
    const qlonglong id = novoItem(1,
                                     QStringLiteral("data_etiqueta = date '%1-03-10', dias_validade = 30, "
                                                    "calcula_validade_sobre = 'E'").arg(ano));
    alteraItem(id, [&] {
        EXPECT_TRUE(form->lbDataValidade->isVisible());
        EXPECT_EQ(form->lbDataValidade->text(), QStringLiteral("09/04/%1").arg(ano));
        // The four widgets are checked only after the edit has lost the focus, as the change takes
        // effect on exit.
        digitaData(form->AdrockDBDateTimeEdit3, QString());
        // The casts give the list one element type, which the loop over a braced list needs.
        for (QWidget* w : {static_cast<QWidget*>(form->lbNomeDataValidade), static_cast<QWidget*>(form->lbDataValidade),
                           static_cast<QWidget*>(form->lblDiasValidade), static_cast<QWidget*>(form->spnDiasValidade)})
            EXPECT_FALSE(w->isVisible()) << w->objectName().toStdString();
    });
}

TEST_F(ItemSettings, TraceabilityCodeTypedByTheUserIsReplacedOnlyOnYes)
{
    programacao(kLinha);
    const qlonglong id = novoItem(1, QStringLiteral("data_abate = date '2025-03-10', sif = 1234, "
                                                                    "rastreabilidade = 'MEU-CODIGO'"));
    alteraItem(id, [&] {
        ASSERT_TRUE(form->AdrockDBDateTimeEdit4->isEnabled());
        ASSERT_TRUE(form->DBEdit18->isEnabled());
        // The question is raised while digitaData() leaves the edit, so the answer must already be
        // waiting.
        dialogs->answers = {Dialogs::No};
        digitaData(form->AdrockDBDateTimeEdit4, QStringLiteral("11032025"));
        EXPECT_EQ(dialogs->texts().value(0), QStringLiteral("Deseja atualizar o campo Rastreabilidade?"));
        // No protects only the code: the new slaughter date is kept in the record all the same.
        EXPECT_EQ(host->item->value("data_abate").toDate(), QDate(2025, 3, 11));
        EXPECT_EQ(valor("rastreabilidade"), "MEU-CODIGO");
        dialogs->answers = {Dialogs::Yes};
        digitaData(form->AdrockDBDateTimeEdit4, QStringLiteral("12032025"));
        // 1234, then 120325, then 00 in the two places of the lot.
        EXPECT_EQ(valor("rastreabilidade"), "123412032500") << "SIF, DDMMYY and no slaughter lot";
    });
}

TEST_F(ItemSettings, SlaughterDateOfTheRawMaterialsFillsTheItemAndLocksIt)
{
    struct Caso {
        qlonglong lote;
        QString codigo;
    };
    // The lot takes the last two places: 7 is padded to 07 and 123 is cut to 12, after 1234 and
    // 050325.
    for (const Caso& caso : {Caso{7, "123405032507"}, Caso{123, "123405032512"}}) {
        programacao(kLinha);
        materiaPrimaComLote(caso.lote, QStringLiteral("2025-03-05"));
        // The item stores no slaughter date of its own, so the date expected below can come only
        // from the raw material row.
        const qlonglong id = novoItem(1, QStringLiteral("sif = 1234, imprime_rastreabilidade = 1"));
        alteraItem(id, [&] {
            EXPECT_EQ(host->item->value("data_abate").toDate(), QDate(2025, 3, 5));
            EXPECT_EQ(valor("rastreabilidade"), caso.codigo) << "lot " << caso.lote;
            EXPECT_FALSE(form->AdrockDBDateTimeEdit4->isEnabled());
            EXPECT_FALSE(form->DBEdit18->isEnabled());
            EXPECT_FALSE(dialogs->texts().contains(QStringLiteral("Deseja atualizar o campo Rastreabilidade?")))
                << "a code the user cannot edit is replaced without asking";
        });
        // Must run before the next programacao() call, while idTabelaPcp still names this pass's
        // programming.
        dados(QStringLiteral("delete from vardo_pcp.ordem_producao where id_tabela_pcp = %1").arg(idTabelaPcp));
    }
}

TEST_F(ItemSettings, NumeroLoteAbateHasTwoCharacters)
{
    programacao(kLinha);
    // Without a lot the result is empty, not 00, although a traceability code without a lot ends
    // in 00.
    EXPECT_EQ(form->numeroLoteAbateOP(idTabelaPcp), "") << "no slaughter lot";
    materiaPrimaComLote(123, QStringLiteral("2025-03-05"));
    // A longer number keeps its first two digits, not its last two.
    EXPECT_EQ(form->numeroLoteAbateOP(idTabelaPcp), "12");
}

TEST_F(ItemSettings, PalletSizeByKilosAndByBoxes)
{
    // 48 boxes of 20 kg make the 960 expected in kilos; in boxes the pallet size is the 48 itself.
    dados(QStringLiteral("update vardo_ven.produto set peso_bruto = 20, quantidade_caixa_pallet = 48 "
                         "where sequencial_produto = 1"));
    programacao(kLinha);
    const qlonglong id = novoItem(1, QStringLiteral("unidade_produzida_pallet = 'K'"));
    alteraItem(id, [&] {
        ASSERT_TRUE(form->DBchkEtiquetaPallet->isEnabled());
        EXPECT_FALSE(form->cxDBRdUnidadePallet->isEnabled()) << "pallet settings locked while no pallet label";
        // One click both unlocks the unit and fills in the quantity for the stored unit, kilos.
        form->DBchkEtiquetaPallet->click();
        EXPECT_TRUE(form->cxDBRdUnidadePallet->isEnabled());
        EXPECT_EQ(valor("quantidade_produzida_pallet"), "960");
        form->cxDBRdUnidadePallet->button(0)->click(); // boxes
        EXPECT_EQ(valor("unidade_produzida_pallet"), "C");
        EXPECT_EQ(valor("quantidade_produzida_pallet"), "48");
        // Going back to kilos must give 960 again, so switching units back and forth loses
        // nothing.
        form->cxDBRdUnidadePallet->button(1)->click(); // kilos
        EXPECT_EQ(valor("quantidade_produzida_pallet"), "960");
    });
}

TEST_F(ItemSettings, UncheckingModifyTareClearsTheOverridesOnly)
{
    programacao(kLinha);
    // Only the two tares are stored, yet the box is expected to be checked when the form opens.
    const qlonglong id = novoItem(1, QStringLiteral("tara_embalagem = 0.5, tara_ordem_producao = 1.2"));
    alteraItem(id, [&] {
        ASSERT_TRUE(form->chkModificarTara->isChecked());
        EXPECT_FALSE(form->DBEdit11->isReadOnly());
        // Read before the click for the comparison below; the last check makes sure that it was
        // not merely blank against blank.
        const QString primaria = valor("tara_primaria");
        form->chkModificarTara->click();
        EXPECT_EQ(valor("tara_embalagem"), "");
        EXPECT_EQ(valor("tara_ordem_producao"), "");
        EXPECT_TRUE(form->DBEdit11->isReadOnly());
        EXPECT_TRUE(form->DBEdit13->isReadOnly());
        EXPECT_EQ(valor("tara_primaria"), primaria);
        EXPECT_FALSE(primaria.isEmpty());
    });
}

TEST_F(ItemSettings, TechnicalSheetExpandsComponentsOfComponents)
{
    programacao(kLinha);
    const qlonglong id = novoItem(32); // burger box, sheet 1: component 4 holds component 5
    alteraItem(id, [&] {
        // The page is looked up by its widget, so moving tabs around does not break the test.
        const int aba = form->PgControlDetalhes->indexOf(form->tabFichaTecnica);
        ASSERT_TRUE(form->PgControlDetalhes->isTabVisible(aba));
        widgets::TreeNode* massa = noDoItem(1);
        ASSERT_NE(massa, nullptr);
        EXPECT_EQ(massa->level(), 0);
        EXPECT_EQ(massa->text(0), "MASSA BASE DE HAMBÚRGUER");
        // Counts direct children only; the rows of the nested sheet hang one level deeper.
        EXPECT_EQ(massa->childCount(), 4) << filhos(massa).join('|').toStdString();
        widgets::TreeNode* temperos = noDoItem(9);
        ASSERT_NE(temperos, nullptr);
        EXPECT_EQ(temperos->parentNode(), massa);
        EXPECT_EQ(temperos->childCount(), 2);
        EXPECT_EQ(temperos->child(0)->level(), 2);
        // Level 0 is a row of sheet 1, level 1 a row of sheet 4 and level 2 a row of sheet 5.
        EXPECT_EQ(temperos->child(0)->dataAs<TOption>()->idFichaTecnica, 5);
        EXPECT_EQ(noDoItem(5)->parentNode(), noDoItem(4)) << "an item under its group";
        EXPECT_EQ(massa->text(1), "3,36");
        // The page is brought to the front and the tree opened before the picture is taken, so
        // that it shows all levels.
        form->PgControlDetalhes->setCurrentIndex(aba);
        form->TreeList1->expandAll();
        QDir().mkpath(QStringLiteral(PCP_TEST_PICTURES));
        savePicture(form, QStringLiteral("item_ficha_tecnica"));
    });
}

TEST_F(ItemSettings, SheetThatContainsItselfStopsExpanding)
{
    // Sheet 5 names sheet 4, which already holds 5; sheet 1 names itself.
    dados(QStringLiteral("insert into vardo_pcp.ficha_tecnica_item (id_ficha_tecnica_item, id_ficha_tecnica, especie, "
                         "id_ficha_tecnica_componente, quantidade, sequencia) values (9001, 5, 'C', 4, 1, 9), "
                         "(9002, 1, 'C', 1, 1, 9)"));
    programacao(kLinha);
    const qlonglong id = novoItem(32);
    alteraItem(id, [&] {
        widgets::TreeNode* voltaParaMassa = nullptr;
        // Row 9001 belongs to sheet 5, so it is reached along 1, 4, 5 and sits at level 2. It
        // names sheet 4 again, which is already on that path: the row is still shown, but as a
        // leaf.
        for (widgets::TreeNode* n : form->TreeList1->nodes())
            if (const TOption* o = n->dataAs<TOption>(); o && o->idFichaTecnicaItem == 9001)
                voltaParaMassa = n;
        ASSERT_NE(voltaParaMassa, nullptr);
        EXPECT_EQ(voltaParaMassa->childCount(), 0);
        EXPECT_EQ(voltaParaMassa->level(), 2);
        widgets::TreeNode* propria = noDoItem(9002);
        ASSERT_NE(propria, nullptr);
        EXPECT_EQ(propria->childCount(), 0);
        // A bound rather than an exact count: it catches a tree that keeps repeating sheets
        // without depending on the number of demo rows.
        EXPECT_LT(form->TreeList1->nodes().size(), 40);
    });
}
