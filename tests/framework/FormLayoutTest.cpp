#include "FormTestSupport.h"

#include "core/Errors.h"
#include "db/DataSet.h"
#include "framework/FormLayout.h"
#include "framework/TF_Single_Form5.h"
#include "framework/ToolBarPanel.h"
#include "session/DataModuleLibrary.h"
#include "widgets/DBCheckBox.h"
#include "widgets/DBEdit.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace {

// A form laid out with the helper: a bound code with its search and description
// on one grid row, a flag spanning two columns after a skipped one, and a tool
// button before the exit button whose handler fails.
struct LaidOutForm : TF_Single_Form5 {
    db::DataSet rows{&Data_Base()};
    widgets::DBEdit* DBEdit1 = nullptr;
    QPushButton* b_familia = nullptr;
    widgets::DBEdit* DBEdit2 = nullptr;
    widgets::DBCheckBox* chkAtivo = nullptr;
    TSpeedButton* B_Falha = nullptr;

    LaidOutForm()
    {
        rows.setSql(QStringLiteral("select codigo_familia, descricao, 1 ativo from vardo_pcp.familia order by 1"));
        rows.open();
        const layout::Controls on(this, &rows);
        on.bound(DBEdit1, "DBEdit1", "codigo_familia", layout::fixed(90));
        on.search(b_familia, "b_familia");
        on.bound(DBEdit2, "DBEdit2", "descricao", layout::atLeast(200));
        auto* grid = new QGridLayout;
        layout::gridRow(grid, 0, {on.label("Label_Familia"), DBEdit1, b_familia, DBEdit2});
        layout::gridRow(grid, 1, {layout::skip(), layout::spanning(on.flag(chkAtivo, "chkAtivo", "ativo"), 2)});
        clientLayout()->addLayout(grid);
        toolBar()->button(B_Falha, "B_Falha", Glyph::Ok, 90, B_Sair);
        layout::onClick(this, B_Falha, &LaidOutForm::B_FalhaClick);
    }
    void B_FalhaClick() { throw AppError(QStringLiteral("falhou")); }
};

} // namespace

using FormLayout = FormTest;

TEST_F(FormLayout, BuildsNamedBoundControlsPlacesThemAndRunsHandlersThroughTheGuard)
{
    LaidOutForm form;
    form.show();
    QApplication::setActiveWindow(&form);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));

    // Named, stored and bound.
    EXPECT_EQ(form.findChild<widgets::DBEdit*>(QStringLiteral("DBEdit1")), form.DBEdit1);
    EXPECT_EQ(form.DBEdit1->text(), form.rows.asString(QStringLiteral("codigo_familia")));
    EXPECT_EQ(form.DBEdit2->text(), form.rows.asString(QStringLiteral("descricao")));
    EXPECT_TRUE(form.chkAtivo->isChecked());
    EXPECT_EQ(form.DBEdit1->width(), 90);
    EXPECT_GE(form.DBEdit2->width(), 200);

    // Grid cells: the skipped column is left empty, the span is kept.
    auto* grid = qobject_cast<QGridLayout*>(form.clientLayout()->itemAt(0)->layout());
    ASSERT_NE(grid, nullptr);
    int row = -1, column = -1, rowSpan = 0, columnSpan = 0;
    grid->getItemPosition(grid->indexOf(form.chkAtivo), &row, &column, &rowSpan, &columnSpan);
    EXPECT_EQ(row, 1);
    EXPECT_EQ(column, 1);
    EXPECT_EQ(columnSpan, 2);
    EXPECT_EQ(grid->itemAtPosition(1, 0), nullptr);

    // Tab order follows creation; the search button never takes the focus.
    form.DBEdit1->setFocus();
    ASSERT_TRUE(waitFor([&] { return form.DBEdit1->hasFocus(); }));
    QTest::keyClick(form.DBEdit1, Qt::Key_Tab);
    EXPECT_TRUE(waitFor([&] { return form.DBEdit2->hasFocus(); }));

    // The tool button sits before the exit button and its failure reaches the error dialog.
    EXPECT_LT(form.B_Falha->x(), form.B_Sair->x());
    form.B_Falha->click();
    ASSERT_EQ(errorsShown.size(), 1);
    EXPECT_TRUE(errorsShown.front().contains(QStringLiteral("falhou")));
}
