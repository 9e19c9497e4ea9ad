/*
 * Drives the data-bound controls in real windows and checks both directions: the current record
 * showing in the controls, and keys, clicks and focus changes writing fields and, after post(),
 * the table. Tests that need the full set of controls build a Panel over a products and a families
 * data set; the others use single controls or plain widgets. Text edits write their field on
 * losing focus, so a test moves the focus to the unbound plain edit to cause the write. Expected
 * texts use a decimal comma and dd/mm/yyyy dates.
 */
#include "WidgetTest.h"

#include "widgets/DBCheckBox.h"
#include "widgets/DBComboBox.h"
#include "widgets/DBDateEdit.h"
#include "widgets/DBEdit.h"
#include "widgets/DBLookupComboBox.h"
#include "widgets/DBMemo.h"
#include "widgets/DBNumericEdit.h"
#include "widgets/DBRadioGroup.h"
#include "widgets/DBSpinEdit.h"
#include "widgets/DBText.h"
#include "widgets/FieldLink.h"
#include "widgets/HabilitaControles.h"
#include "widgets/TeclaPesquisa.h"
#include "widgets/ToolBarLayout.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QSpinBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace widgets;

namespace {

// A record panel as the record forms lay it out: one control per field.
struct Panel : QWidget {
    // The panel is the Qt parent of its controls and deletes them; the data sets are not owned and
    // are declared before the panel in each test, so they outlive it.
    DBEdit* descricao = new DBEdit(this);
    DBNumericEdit* peso = new DBNumericEdit(this);
    DBSpinEdit* pecas = new DBSpinEdit(this);
    DBDateEdit* validade = new DBDateEdit(this);
    DBLookupComboBox* familia = new DBLookupComboBox(this);
    DBRadioGroup* unidade = new DBRadioGroup(QStringLiteral("Unidade"), this);
    DBCheckBox* ativo = new DBCheckBox(QStringLiteral("Ativo"), this);
    DBCheckBox* marcado = new DBCheckBox(QStringLiteral("Marcado"), this);
    DBComboBox* processo = new DBComboBox(this);
    DBMemo* observacao = new DBMemo(this);
    // Bound to no field; it is where tests send the focus to make another control lose it.
    QLineEdit* plain = new QLineEdit(this);
    // Shares the field of the numeric edit above, so the same number can be checked in two
    // presentations.
    DBText* pesoTexto = new DBText(this);

    Panel(db::DataSet* products, db::DataSet* families)
    {
        auto* form = new QFormLayout(this);
        form->addRow(QStringLiteral("Descrição"), descricao);
        form->addRow(QStringLiteral("Peso"), peso);
        form->addRow(QStringLiteral("Peças"), pecas);
        form->addRow(QStringLiteral("Validade"), validade);
        form->addRow(QStringLiteral("Família"), familia);
        form->addRow(QString(), unidade);
        form->addRow(QString(), ativo);
        form->addRow(QString(), marcado);
        form->addRow(QStringLiteral("Processo"), processo);
        form->addRow(QStringLiteral("Observação"), observacao);
        form->addRow(QStringLiteral("Outro"), plain);
        form->addRow(QStringLiteral("Peso (texto)"), pesoTexto);
        descricao->bind(products, "descricao");
        // Three places in the display: 1234.5678 shows as 1.234,568.
        peso->setDecimals(3);
        peso->bind(products, "peso");
        pecas->bind(products, "pecas");
        validade->bind(products, "data_validade");
        // The list comes from families, shows descricao and yields id_familia; the chosen key goes
        // into the products field bound next.
        familia->setListSource(families, "id_familia", "descricao");
        familia->bind(products, "id_familia");
        // Items and stored values pair up by position, so a field holding "P" selects item 1,
        // "Quilos".
        unidade->setItems({QStringLiteral("Unidade"), QStringLiteral("Quilos")}, {"U", "P"});
        unidade->setColumns(2);
        unidade->bind(products, "tipo_unidade");
        ativo->bind(products, "ativo");
        // This text field needs its own pair of values; ativo, a smallint, works with 1 and 0
        // without being told.
        marcado->setValues("S", "N");
        marcado->bind(products, "marcado");
        processo->setItems({"DESOSSA", "EMBUTIDO", "ABATE"});
        processo->bind(products, "processo");
        observacao->bind(products, "observacao");
        pesoTexto->bind(products, "peso");
        resize(420, 520);
        show();
        activateWindow();
        // Focus changes only reach controls in an active window, and most tests on this panel
        // depend on them. ADD_FAILURE is used because the fatal ASSERT macros return and cannot be
        // used in a constructor.
        if (!QTest::qWaitForWindowActive(this))
            ADD_FAILURE() << "the window was not shown";
    }
};

} // namespace

class ControlsTest : public WidgetTest {};

// Follows one panel through the first record, the next one, a located one and a closed data set,
// without touching the controls themselves.
TEST_F(ControlsTest, ControlsShowTheCurrentRecordAndFollowScrolling)
{
    auto products = openProducts();
    auto families = openFamilies();
    Panel panel(products.get(), families.get());

    EXPECT_EQ(panel.descricao->text(), "PICANHA");
    // The numeric edit rounds to three places and groups thousands; the text control below shows
    // the same field unrounded.
    EXPECT_EQ(panel.peso->text(), "1.234,568");
    EXPECT_EQ(panel.pesoTexto->text(), "1234,5678"); // no display format on the field
    EXPECT_EQ(panel.pecas->value(), 10);
    EXPECT_EQ(panel.validade->text(), "15/12/2026");
    EXPECT_EQ(panel.familia->currentText(), "BOVINOS");
    EXPECT_EQ(panel.unidade->itemIndex(), 1);
    EXPECT_TRUE(panel.ativo->isChecked());
    EXPECT_TRUE(panel.marcado->isChecked());
    EXPECT_EQ(panel.processo->currentText(), "DESOSSA");
    savePicture(&panel, "controls_panel.png");

    products->next();
    EXPECT_EQ(panel.descricao->text(), "ALCATRA");
    EXPECT_EQ(panel.peso->text(), "250,250");
    EXPECT_EQ(panel.pesoTexto->text(), "250,25");
    // This record has no date, so the date of the previous one must not stay on screen.
    EXPECT_TRUE(panel.validade->isNull());
    EXPECT_FALSE(panel.ativo->isChecked());
    EXPECT_FALSE(panel.marcado->isChecked());
    EXPECT_EQ(panel.unidade->itemIndex(), 0);
    EXPECT_EQ(panel.observacao->toPlainText(), "linha 1");

    products->locate("id", 4);
    EXPECT_EQ(panel.familia->currentText(), "EMBUTIDOS");
    products->close();
    EXPECT_EQ(panel.descricao->text(), "");
    EXPECT_EQ(panel.pesoTexto->text(), "");
    // Closing leaves no current record: edits are empty and the look-up has no selection, which is
    // index -1.
    EXPECT_EQ(panel.familia->currentIndex(), -1);
    EXPECT_TRUE(errors.isEmpty()) << errors.join("\n").toStdString();
}

// A date put in again shows again over what was typed or cleared meanwhile.
TEST_F(ControlsTest, ADateEditShowsItsValueAgainOverOtherText)
{
    DateEdit edit;
    const QDate day(2026, 12, 15);
    edit.setDate(day);
    EXPECT_EQ(edit.text(), "15/12/2026");
    // With the whole text selected, eight digits replace it and the slashes are filled in around
    // them: 01012027 becomes 01/01/2027.
    edit.selectAll();
    QTest::keyClicks(&edit, "01012027");
    EXPECT_EQ(edit.text(), "01/01/2027");
    // The day is the same one set before typing, so a setter that skipped equal values would fail
    // here if it compared with the last value set.
    edit.setDate(day);
    EXPECT_EQ(edit.text(), "15/12/2026");
    edit.clear();
    edit.setDate(day);
    EXPECT_EQ(edit.text(), "15/12/2026");
    edit.setNull();
    // Slashes and blanks are taken out before the check, since an empty date may still show its
    // separators.
    EXPECT_TRUE(QString(edit.text()).remove(u'/').trimmed().isEmpty());
    edit.setWithTime(true);
    edit.setDateTime(QDateTime(day, QTime(7, 30)));
    EXPECT_EQ(edit.text(), "15/12/2026 07:30");
}

// The row under the cursor may change while its position stays: a deleted row
// gives way to the next, a cancelled new row to the one it was put before.
TEST_F(ControlsTest, ControlsFollowTheRowThatTakesTheCurrentPlace)
{
    auto products = openProducts();
    auto families = openFamilies();
    products->cachedUpdates = true;
    Panel panel(products.get(), families.get());
    // Positions count from 0, so this is the second row.
    products->moveTo(1);
    EXPECT_EQ(panel.descricao->text(), "ALCATRA");
    // LOMBO moves up into position 1, so a control that watched only the position would keep
    // showing ALCATRA.
    products->remove();
    EXPECT_EQ(panel.descricao->text(), "LOMBO");
    products->insert();
    EXPECT_EQ(panel.descricao->text(), "");
    EXPECT_TRUE(panel.validade->isNull());
    // Dropping the new row brings LOMBO back, including its date, which the empty row had shown as
    // null.
    products->cancel();
    EXPECT_EQ(panel.descricao->text(), "LOMBO");
    EXPECT_EQ(panel.validade->text(), "31/01/2027");
    {
        // The guard lasts to the end of the block, so closing, reopening and moving happen with
        // the controls disabled. Afterwards they must show the row reached last, LINGUICA at
        // position 3.
        const db::ControlsDisabled quiet(*products);
        products->close();
        products->open();
        products->moveTo(3);
    }
    EXPECT_EQ(panel.descricao->text(), "LINGUICA");
    EXPECT_TRUE(errors.isEmpty()) << errors.join("\n").toStdString();
}

// A form kept hidden between uses on a data set that keeps moving fills its held
// controls when it is shown, before its own show handling reads them; while it
// shows, they follow at once.
TEST_F(ControlsTest, HeldControlsOfAHiddenWindowCatchUpWhenItShows)
{
    auto products = openProducts();
    struct Window : QWidget {
        DBEdit* descricao = new DBEdit(this);
        QString seenOnShow;
        // Reads the edit before calling the base class, recording what a form's own show handling
        // would find there.
        void showEvent(QShowEvent* e) override
        {
            seenOnShow = descricao->text();
            QWidget::showEvent(e);
        }
    } window;
    window.descricao->bind(products.get(), "descricao");
    // The link is a child object of the control. Holding starts after bind(), so the first record
    // has already been shown.
    window.descricao->findChild<FieldLink*>()->holdWhileWindowHidden();
    EXPECT_EQ(window.descricao->text(), "PICANHA");

    products->moveTo(2);
    EXPECT_EQ(window.descricao->text(), "PICANHA");
    window.show();
    // The text was taken inside showEvent(), so the catch-up has to happen before that handler
    // runs, not after show() returns.
    EXPECT_EQ(window.seenOnShow, "LOMBO");
    products->moveTo(3);
    EXPECT_EQ(window.descricao->text(), "LINGUICA");

    window.hide();
    // Changes a value without moving the row: a field change made while hidden has to be caught up
    // too.
    products->edit();
    products->setValue("descricao", "COPA");
    window.show();
    EXPECT_EQ(window.seenOnShow, "COPA");
    // The window is showing now, so the restored LINGUICA appears without another show.
    products->cancel();
    EXPECT_EQ(window.descricao->text(), "LINGUICA");
    EXPECT_TRUE(errors.isEmpty()) << errors.join("\n").toStdString();
}

// Checks the order of a text edit's life: the first key starts editing, leaving writes the field,
// the exit handler runs after that, and post() saves the record.
TEST_F(ControlsTest, TypingInAnEditWritesTheFieldWhenFocusLeavesAndPostReachesTheTable)
{
    auto products = openProducts();
    auto families = openFamilies();
    Panel panel(products.get(), families.get());

    panel.descricao->setFocus();
    EXPECT_EQ(panel.descricao->text(), "PICANHA");
    panel.descricao->selectAll();
    QTest::keyClicks(panel.descricao, "MAMINHA");
    // The first key put the record into edit state; the field waits for the exit.
    EXPECT_EQ(products->state(), db::DataSet::State::Edit);
    EXPECT_EQ(products->asString("descricao"), "PICANHA");
    int exits = 0;
    panel.descricao->OnExit = [&](QObject* sender) {
        ++exits;
        EXPECT_EQ(sender, panel.descricao);
        EXPECT_EQ(products->asString("descricao"), "MAMINHA"); // written before the exit handler runs
    };
    // Moving the focus runs the exit path before setFocus() returns, so the results can be checked
    // on the next lines.
    panel.plain->setFocus();
    EXPECT_EQ(exits, 1);
    EXPECT_EQ(products->asString("descricao"), "MAMINHA");

    // A memo keeps Enter as a line break and writes on leaving too.
    panel.observacao->setFocus();
    QTest::keyClicks(panel.observacao, "primeira");
    QTest::keyClick(panel.observacao, Qt::Key_Return);
    QTest::keyClicks(panel.observacao, "segunda");
    panel.plain->setFocus();
    EXPECT_EQ(products->asString("observacao"), "primeira\nsegunda");

    products->post();
    // Reads the row with SQL instead of asking the data set, so the check covers what was saved.
    EXPECT_EQ(scalar("select descricao || '|' || observacao from public.w_produto where id = 1"),
              "MAMINHA|primeira\nsegunda");
    EXPECT_TRUE(errors.isEmpty()) << errors.join("\n").toStdString();
}

// A refused value must lose nothing: the error is reported, the typed text and the focus stay for
// correction, and the field keeps its old number.
TEST_F(ControlsTest, InvalidTextKeepsTheFocusAndTheField)
{
    auto products = openProducts();
    auto families = openFamilies();
    Panel panel(products.get(), families.get());
    // An edit over a whole-number field gets a value that is not one.
    auto* pecas = new DBEdit(&panel);
    // A second control on the field of the panel's spin edit; being a text edit, it lets "12,5" be
    // typed at all.
    pecas->bind(products.get(), "pecas");
    pecas->show();
    pecas->setFocus();
    pecas->selectAll();
    QTest::keyClicks(pecas, "12,5");
    panel.plain->setFocus();
    // A fatal check, because errors[0] is read next and must exist.
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors[0].contains("12,5"));
    // The attempt to leave was undone; the focus is back on the edit instead of on plain.
    EXPECT_TRUE(pecas->hasFocus());
    EXPECT_EQ(pecas->text(), "12,5");
    EXPECT_EQ(products->asInteger("pecas"), 10);

    // Corrected, it goes in.
    pecas->selectAll();
    QTest::keyClicks(pecas, "12");
    panel.plain->setFocus();
    EXPECT_EQ(products->asInteger("pecas"), 12);
    // Still one: the corrected value was taken without a new message.
    EXPECT_EQ(errors.size(), 1);
}

TEST_F(ControlsTest, ReadOnlyFieldOrClosedDataSetTakesNoTyping)
{
    auto products = openProducts();
    auto families = openFamilies();
    Panel panel(products.get(), families.get());
    // Set after the panel was bound, so the edit has to respect a flag that changes later.
    products->field("descricao").readOnly = true;
    panel.descricao->setFocus();
    QTest::keyClicks(panel.descricao, "X");
    EXPECT_EQ(panel.descricao->text(), "PICANHA");
    // A refused key must not put the record into edit state either.
    EXPECT_EQ(products->state(), db::DataSet::State::Browse);

    products->close();
    // The description edit still has the focus, so setting it again would do nothing; going
    // through another control gives it a fresh focus-in on the closed data set.
    panel.pecas->setFocus();
    panel.descricao->setFocus();
    QTest::keyClicks(panel.descricao, "X");
    EXPECT_EQ(panel.descricao->text(), "");
    // The point is near the left edge, over the box. The default is the widget's centre, which can
    // lie outside box and label when the layout stretches the control.
    QTest::mouseClick(panel.ativo, Qt::LeftButton, {}, {6, panel.ativo->height() / 2});
    EXPECT_FALSE(panel.ativo->isChecked());
    EXPECT_TRUE(errors.isEmpty()) << errors.join("\n").toStdString();
}

// A check box writes on the click itself, with no focus change needed, unlike the text edits.
TEST_F(ControlsTest, CheckBoxesStoreTheirCheckedAndUncheckedValues)
{
    auto products = openProducts();
    auto families = openFamilies();
    Panel panel(products.get(), families.get());
    int clicks = 0;
    panel.ativo->OnClick = [&](QObject*) { ++clicks; };

    QTest::mouseClick(panel.ativo, Qt::LeftButton, {}, {6, panel.ativo->height() / 2});
    EXPECT_EQ(products->state(), db::DataSet::State::Edit);
    EXPECT_EQ(products->value("ativo").toLongLong(), 0); // smallint field: 1 / 0
    EXPECT_FALSE(panel.ativo->isChecked());
    QTest::mouseClick(panel.ativo, Qt::LeftButton, {}, {6, panel.ativo->height() / 2});
    EXPECT_EQ(products->value("ativo").toLongLong(), 1);
    // One call for each click, whether it ticked or unticked the box.
    EXPECT_EQ(clicks, 2);

    QTest::mouseClick(panel.marcado, Qt::LeftButton, {}, {6, panel.marcado->height() / 2});
    EXPECT_EQ(products->asString("marcado"), "N"); // text field with S / N
    products->post();
    // Two clicks brought ativo back to 1 and one click took marcado from S to N, which gives "1N".
    EXPECT_EQ(scalar("select ativo || marcado from public.w_produto where id = 1"), "1N");

    // Null shows unticked; ticking writes the checked value.
    products->edit();
    products->setValue("marcado", QVariant());
    EXPECT_FALSE(panel.marcado->isChecked());
    QTest::mouseClick(panel.marcado, Qt::LeftButton, {}, {6, panel.marcado->height() / 2});
    EXPECT_EQ(products->asString("marcado"), "S");
}

// Goes through the controls that offer a choice or a step, then posts once and compares the
// changed fields together.
TEST_F(ControlsTest, LookupRadioComboDateAndSpinWriteWhatTheUserChose)
{
    auto products = openProducts();
    auto families = openFamilies();
    Panel panel(products.get(), families.get());

    // Look-up: the user sees descriptions, the field gets the key.
    int closeUps = 0;
    panel.familia->OnCloseUp = [&](QObject*) { ++closeUps; };
    const int embutidos = panel.familia->findText("EMBUTIDOS");
    // findText() gives -1 for a missing text, and that must not be sent on as a choice.
    ASSERT_GE(embutidos, 0);
    // Qt emits activated only when the user picks an item, not on setCurrentIndex(), so emitting
    // it plays the user's part without opening the list.
    emit panel.familia->activated(embutidos);
    EXPECT_EQ(products->value("id_familia").toLongLong(), 903);
    EXPECT_EQ(closeUps, 1);
    // The list follows its data set.
    families->close();
    // Leaves out the chosen family. The field keeps 903, as the saved row shows at the end, but
    // the control has nothing to select for it.
    families->setSql("select id_familia, descricao from vardo_pcp.familia where id_familia in (901, 902)");
    families->open();
    EXPECT_EQ(panel.familia->count(), 2);
    EXPECT_EQ(panel.familia->currentIndex(), -1); // key 903 is no longer in the list

    // Radio group: item -> value.
    QTest::mouseClick(panel.unidade->button(0), Qt::LeftButton, {}, {6, panel.unidade->button(0)->height() / 2});
    EXPECT_EQ(products->asString("tipo_unidade"), "U");
    // "X" is neither "U" nor "P", so no button is marked; the value itself stays in the field and
    // is posted.
    products->setValue("tipo_unidade", "X");
    EXPECT_EQ(panel.unidade->itemIndex(), -1);

    // Fixed drop-down.
    emit panel.processo->activated(panel.processo->findText("ABATE"));
    EXPECT_EQ(products->asString("processo"), "ABATE");

    // Date typed as digits into dd/mm/yyyy.
    panel.validade->setFocus();
    panel.validade->selectAll();
    // The digits stand for 01/02/2027, day first, so the field must hold 1 February at midnight.
    QTest::keyClicks(panel.validade, "01022027");
    panel.plain->setFocus();
    EXPECT_EQ(products->value("data_validade").toDateTime(), QDateTime(QDate(2027, 2, 1), QTime(0, 0)));
    // Emptied: null.
    panel.validade->setFocus();
    panel.validade->selectAll();
    // With everything selected, Delete empties the edit; the field becomes null when the focus
    // leaves.
    QTest::keyClick(panel.validade, Qt::Key_Delete);
    panel.plain->setFocus();
    EXPECT_TRUE(products->isNull("data_validade"));

    // Spin edit: each step is written.
    panel.pecas->setFocus();
    QTest::keyClick(panel.pecas, Qt::Key_Up);
    // Checked with the focus still on the control: a step goes to the field at once, from 10 to
    // 11.
    EXPECT_EQ(products->asInteger("pecas"), 11);

    products->post();
    // coalesce is needed because joining a null date would make the whole text null. The parts are
    // 903, X, ABATE, - and 11.
    EXPECT_EQ(scalar("select id_familia || tipo_unidade || processo || coalesce(data_validade::text, '-') || pecas "
                     "from public.w_produto where id = 1"),
              "903XABATE-11");
    EXPECT_TRUE(errors.isEmpty()) << errors.join("\n").toStdString();
}

// The numeric edit has two presentations: grouped while it rests, and without thousands separators
// while it has the focus.
TEST_F(ControlsTest, NumericEditWritesTheTypedNumberOnExit)
{
    auto products = openProducts();
    auto families = openFamilies();
    Panel panel(products.get(), families.get());
    panel.peso->setFocus();
    EXPECT_EQ(panel.peso->text(), "1234,568"); // plain number while typing
    panel.peso->selectAll();
    // The dot groups thousands and the comma marks the decimals, so this is 2500.75, shown as
    // 2.500,750 after leaving.
    QTest::keyClicks(panel.peso, "2.500,75");
    EXPECT_TRUE(products->isEditing());
    panel.plain->setFocus();
    EXPECT_DOUBLE_EQ(products->asFloat("peso"), 2500.75);
    EXPECT_EQ(panel.peso->text(), "2.500,750");
    panel.peso->setFocus();
    panel.peso->selectAll();
    QTest::keyClick(panel.peso, Qt::Key_Delete);
    panel.plain->setFocus();
    // An emptied number is stored as null, not as 0.
    EXPECT_TRUE(products->isNull("peso"));
}

// A plant's desktop uses a decimal comma; the suite also runs under pt_BR.UTF-8.
TEST_F(ControlsTest, FractionsAndDatesSurviveReadShowEditAndSaveUnderEveryLocale)
{
    // Runs before the data set is opened, so the new weight is what it reads. 812.5 has an exact
    // binary form, which lets the saved text be compared literally.
    exec("update public.w_produto set peso = 812.5 where id = 1");
    auto products = openProducts();
    auto families = openFamilies();
    // With a display format on the field, the text control shows 812,500; without one it would
    // show the plain number, as in the first test.
    products->setDisplayFormat("peso", ",0.000");
    Panel panel(products.get(), families.get());
    EXPECT_DOUBLE_EQ(products->asFloat("peso"), 812.5);
    EXPECT_EQ(panel.peso->text(), "812,500");
    EXPECT_EQ(panel.pesoTexto->text(), "812,500");
    EXPECT_EQ(panel.validade->text(), "15/12/2026");

    // Saving after changing another field writes the fraction back untouched.
    panel.descricao->setFocus();
    panel.descricao->selectAll();
    QTest::keyClicks(panel.descricao, "MAMINHA");
    panel.plain->setFocus();
    products->post();
    // The server writes numbers as text with a point whatever the client's locale, so a comma
    // mixed up on the way would show here.
    EXPECT_EQ(scalar("select peso::text || '|' || descricao from public.w_produto where id = 1"), "812.5|MAMINHA");

    panel.peso->setFocus();
    panel.peso->selectAll();
    QTest::keyClicks(panel.peso, "1.812,75");
    panel.plain->setFocus();
    products->post();
    // Typed as 1.812,75, the number must arrive as 1812.75, neither cut at the dot nor multiplied
    // by losing the comma. The date, which was not edited, must come back unchanged.
    EXPECT_EQ(scalar("select peso::text || '|' || to_char(data_validade, 'DD/MM/YYYY') from public.w_produto where id = 1"),
              "1812.75|15/12/2026");
    EXPECT_EQ(panel.peso->text(), "1.812,750");
    EXPECT_TRUE(errors.isEmpty()) << errors.join("\n").toStdString();
}

// Locking treats kinds differently: text edits become read-only but stay enabled, several other
// kinds are disabled, and labels, plain drop-downs and plain spin boxes are left as they are.
TEST_F(ControlsTest, HabilitaControlesLocksEditsAndDisablesTheOtherKinds)
{
    auto products = openProducts();
    auto families = openFamilies();
    Panel panel(products.get(), families.get());
    auto* label = new QLabel("rótulo", &panel);
    auto* button = new QPushButton("ok", &panel);
    auto* box = new QGroupBox(&panel); // a container: its controls too
    auto* inner = new QLineEdit(box);
    auto* spin = new QSpinBox(&panel);  // a plain spin box, with an edit inside: left alone
    HabilitaControles(&panel, false);
    EXPECT_TRUE(panel.descricao->isReadOnly());
    EXPECT_TRUE(panel.descricao->isEnabled());
    EXPECT_TRUE(panel.plain->isReadOnly());
    for (QWidget* w : std::initializer_list<QWidget*>{panel.peso, panel.pecas, panel.validade, panel.familia,
                                                      panel.unidade, panel.ativo, panel.observacao, button})
        EXPECT_FALSE(w->isEnabled()) << w->metaObject()->className();
    EXPECT_TRUE(panel.processo->isEnabled()); // a plain drop-down is not one of the kinds
    EXPECT_TRUE(label->isEnabled());
    // The edit sits inside the group box, so the search for controls has to go below the panel's
    // direct children.
    EXPECT_TRUE(inner->isReadOnly());
    EXPECT_TRUE(spin->isEnabled());
    // A spin box contains a QLineEdit of its own, which a search through nested widgets also meets
    // and must pass over.
    EXPECT_FALSE(spin->findChild<QLineEdit*>()->isReadOnly());
    HabilitaControles(&panel, true);
    EXPECT_FALSE(panel.descricao->isReadOnly());
    EXPECT_TRUE(panel.peso->isEnabled());
    EXPECT_TRUE(button->isEnabled());
}

TEST_F(ControlsTest, OrdenaBotoesToolBarLinesUpTaggedButtons)
{
    // Bar without a layout: positions from the left, hidden ones take no room.
    QWidget bar;
    // Created in an order that differs from the tags, so lining up by creation order would fail
    // the checks.
    auto* sair = new QPushButton("Sair", &bar);
    auto* novo = new QPushButton("Novo", &bar);
    auto* oculto = new QPushButton("Oculto", &bar);
    auto* altera = new QPushButton("Altera", &bar);
    auto* livre = new QPushButton("Livre", &bar);
    // A fixed width of 70 makes the expected places 0, 70 and 140.
    for (QPushButton* b : {sair, novo, oculto, altera, livre})
        b->setFixedSize(70, 26);
    livre->move(500, 0);
    setTag(novo, 0);
    setTag(oculto, 1);
    setTag(altera, 2);
    setTag(sair, 3);
    // The bar is never shown, so isVisible() is false for its other buttons as well; what sets
    // this one apart is the explicit hide(). Its tag lies between novo and altera, yet altera must
    // land at 70, not 140.
    oculto->hide();
    OrdenaBotoesToolBar(&bar);
    EXPECT_EQ(novo->x(), 0);
    EXPECT_EQ(altera->x(), 70);
    EXPECT_EQ(sair->x(), 140);
    // It has no tag, so it keeps the place it was given.
    EXPECT_EQ(livre->x(), 500);

    // Bar with a row layout: the tagged ones first, in tag order.
    QWidget row;
    auto* layout = new QHBoxLayout(&row);
    auto* a = new QPushButton("a", &row);
    auto* b = new QPushButton("b", &row);
    auto* c = new QPushButton("c", &row);
    for (QPushButton* w : {a, b, c})
        layout->addWidget(w);
    setTag(c, 0);
    setTag(a, 1);
    // The buttons start as a, b, c; tags 0 on c and 1 on a give c, a, b, with the untagged one
    // last.
    OrdenaBotoesToolBar(&row);
    EXPECT_EQ(layout->indexOf(c), 0);
    EXPECT_EQ(layout->indexOf(a), 1);
    EXPECT_EQ(layout->indexOf(b), 2);
}

// Counts the button's clicks: plain F3 in the edit adds one, while Shift+F3 or a disabled button
// leaves the count at 1.
TEST_F(ControlsTest, F3InALookUpEditClicksItsSearchButtonOnlyWhenEnabled)
{
    QWidget panel;
    auto* edit = new QLineEdit(&panel);
    auto* button = new QPushButton("...", &panel);
    int clicks = 0;
    QObject::connect(button, &QPushButton::clicked, [&] { ++clicks; });
    ligaTeclaPesquisa(edit, button);

    QTest::keyClick(edit, Qt::Key_F3);
    EXPECT_EQ(clicks, 1);
    QTest::keyClick(edit, Qt::Key_F3, Qt::ShiftModifier);
    EXPECT_EQ(clicks, 1);
    button->setEnabled(false);
    QTest::keyClick(edit, Qt::Key_F3);
    EXPECT_EQ(clicks, 1);
}
