/*
 * Types into a NumericEdit with simulated keys in a real window, moves the focus away, and
 * compares the value, the null flag and the text shown. Refused input is followed through the
 * application's exception handler. The last test calls parseText directly, with the same decimal
 * comma and grouping point.
 */
#include "widgets/FieldText.h"
#include "widgets/NumericEdit.h"

#include "core/Errors.h"
#include "core/ExceptionHandler.h"

#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

using namespace widgets;

namespace {

// The second line edit exists to take the focus: typed text is checked only after the NumericEdit
// has lost it.
struct Window : QWidget {
    NumericEdit* edit = new NumericEdit(this);
    QLineEdit* other = new QLineEdit(this);
    Window()
    {
        other->move(0, 40);
        show();
        activateWindow();
        // Focus changes take effect only in an active window, so typing before this would prove
        // nothing.
        if (!QTest::qWaitForWindowActive(this))
            ADD_FAILURE() << "the window was not shown";
    }
    void type(const QString& text)
    {
        edit->setFocus();
        edit->selectAll();
        // Clicking the keys of an empty string sends no event and would leave the selected text in
        // place, so Delete empties the edit.
        if (text.isEmpty())
            QTest::keyClick(edit, Qt::Key_Delete);
        else
            QTest::keyClicks(edit, text);
        other->setFocus();
    }
};

} // namespace

TEST(NumericEditTest, ShowsItsFormatAndReadsWhatIsTyped)
{
    // Rounding applies to the value and not just to the text: with 3 decimals, 1234,5678 must read
    // back as 1234.568 and show as 1.234,568.
    struct Case {
        int decimals;
        bool thousands;
        QString typed;
        double value;
        bool null;
        QString shown;
    } cases[] = {
        {3, true, "1234,5678", 1234.568, false, "1.234,568"},
        {3, true, "1.234,5", 1234.5, false, "1.234,500"},
        {3, false, "1234,5", 1234.5, false, "1234,500"},
        {2, true, "12.5", 12.5, false, "12,50"},        // a point typed as decimal separator
        {0, true, "1500000", 1500000, false, "1.500.000"},
        {2, true, "-3,456", -3.46, false, "-3,46"},
        {5, true, "0,000015", 0.00002, false, "0,00002"},
        {3, true, "", 0, true, ""},                      // empty: no value, read as 0
    };
    for (const Case& c : cases) {
        Window w;
        w.edit->setDecimals(c.decimals);
        w.edit->setThousandSeparator(c.thousands);
        // A starting value that no case expects, so an entry that was ignored shows up as 99. The
        // empty case must replace it with null and 0.
        w.edit->setValue(99);
        w.type(c.typed);
        EXPECT_DOUBLE_EQ(w.edit->value(), c.value) << c.typed.toStdString();
        EXPECT_EQ(w.edit->isNull(), c.null) << c.typed.toStdString();
        EXPECT_EQ(w.edit->text(), c.shown) << c.typed.toStdString();
    }
}

TEST(NumericEditTest, TextNotANumberIsRefusedWithItsMessage)
{
    QStringList errors;
    ExceptionHandler::install([&](QObject*, std::exception_ptr e) { errors << ExceptionHandler::messageOf(e); });
    Window w;
    w.edit->setValue(5);
    // Digits and commas can be typed, so this text is refused only when the focus leaves. The edit
    // then gets the focus back and keeps its value of 5.
    w.type("1,2,3");
    // Removed before the assertion, which returns from the test on failure and would leave a
    // handler referring to a destroyed list.
    ExceptionHandler::install({});
    ASSERT_EQ(errors.size(), 1);
    EXPECT_EQ(errors[0], "'1,2,3' não é um valor válido.");
    EXPECT_TRUE(w.edit->hasFocus());
    EXPECT_DOUBLE_EQ(w.edit->value(), 5);
    // Letters never get in.
    w.edit->clear();
    QTest::keyClicks(w.edit, "abc");
    EXPECT_EQ(w.edit->text(), "");
}

TEST(NumericEditTest, FieldTextParsesEachColumnType)
{
    // For a whole-number column the point is a grouping mark, so 1.234 is 1234, while the edit
    // above reads 12.5 as twelve and a half.
    EXPECT_EQ(parseText("1.234", QMetaType::LongLong).toLongLong(), 1234);
    EXPECT_THROW(parseText("1,5", QMetaType::LongLong), AppError);
    EXPECT_DOUBLE_EQ(parseText("1.234,25", QMetaType::Double).toDouble(), 1234.25);
    EXPECT_EQ(parseText("31/01/2027", QMetaType::QDateTime).toDateTime(), QDateTime(QDate(2027, 1, 31), QTime(0, 0)));
    EXPECT_EQ(parseText("31/01/2027 14:30", QMetaType::QDateTime).toDateTime(), QDateTime(QDate(2027, 1, 31), QTime(14, 30)));
    EXPECT_THROW(parseText("31/02/2027", QMetaType::QDateTime), AppError);
    // Text of blanks alone becomes null, but blanks around other text are kept.
    EXPECT_TRUE(parseText("   ", QMetaType::QString).isNull());
    EXPECT_EQ(parseText(" a ", QMetaType::QString).toString(), " a ");
}
