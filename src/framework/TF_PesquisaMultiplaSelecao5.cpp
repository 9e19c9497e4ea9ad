/*
 * Runs the search dialog with a multiple selection and returns one column of the selected rows as
 * texts. The base class does the searching and sorting; this class adds the select-all button and
 * reads the grid's selection after OK, before the query is closed.
 */
#include "framework/TF_PesquisaMultiplaSelecao5.h"

#include "db/DataSet.h"
#include "db/PgValue.h"
#include "framework/FormLayout.h"
#include "framework/TSpeedButton.h"
#include "framework/ToolBarPanel.h"
#include "widgets/DBGrid.h"

TF_PesquisaMultiplaSelecao5::TF_PesquisaMultiplaSelecao5(QWidget* parent)
    : TF_PesquisaBase5(QStringLiteral("QueryConsulta"), parent)
{
    setObjectName(QStringLiteral("F_PesquisaMultiplaSelecao5"));
    QueryConsulta = query();
    DBGrid1->setMultiSelect(true);
    toolBar()->button(B_SelecionarTudo, "B_SelecionarTudo", Glyph::SelectAll, 100);
    layout::onClick(this, B_SelecionarTudo, &TF_PesquisaMultiplaSelecao5::B_SelecionarTudoClick);
    // The base constructor translated only its own controls, before this button existed.
    retranslate();
}

std::optional<QStringList> TF_PesquisaMultiplaSelecao5::Open(const QString& statement, int ResultField,
                                                             const QString& OrderField, pgStyleMultiplaSelecao Style,
                                                             int DefaultOperator, int DefaultField)
{
    return Open(statement, db::Params{}, ResultField, OrderField, Style, DefaultOperator, DefaultField);
}

std::optional<QStringList> TF_PesquisaMultiplaSelecao5::Open(const QString& statement, const db::Params& values,
                                                             int ResultField, const QString& OrderField,
                                                             pgStyleMultiplaSelecao Style, int DefaultOperator,
                                                             int DefaultField)
{
    // Closes the query on every return and on an exception, after the selected rows have been
    // read.
    struct CloseAfter {
        db::DataSet* q;
        ~CloseAfter() { q->close(); }
    } closeAfter{QueryConsulta};
    prepare(statement, OrderField, Style == pgWordSearchMultiplaSelecao, DefaultOperator, DefaultField, values);
    if (exec() != QDialog::Accepted)
        return std::nullopt;
    QStringList chosen;
    // Accepted without a usable column or an open query gives an empty list, which callers can
    // tell from the nullopt of a cancelled dialog.
    if (!QueryConsulta->active() || ResultField < 1 || ResultField > QueryConsulta->fields().size())
        return chosen;
    for (int record : DBGrid1->selectedRecords())
        chosen << db::valueText(QueryConsulta->valueAt(record, ResultField - 1));
    return chosen;
}

// Open() reads the selection and not the current row, so the row has to be selected before OK
// closes the dialog.
void TF_PesquisaMultiplaSelecao5::foundOneRow()
{
    // The one row found is the user's choice.
    DBGrid1->clearSelection();
    DBGrid1->selectAllRows();
    B_OKClick();
}

void TF_PesquisaMultiplaSelecao5::B_SelecionarTudoClick()
{
    QueryConsulta->first();
    DBGrid1->selectAllRows();
}

// Both classes have a private retranslate() of their own: this one updates the extra button, and
// the base handler then updates the shared controls.
void TF_PesquisaMultiplaSelecao5::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    TF_PesquisaBase5::changeEvent(event);
}

void TF_PesquisaMultiplaSelecao5::retranslate() { B_SelecionarTudo->setCaption(tr("Selecionar &Tudo")); }
