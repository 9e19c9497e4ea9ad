/*
 * Runs a caller's SELECT in a dialog and lets the user narrow it by one column and sort it by
 * clicking a title. prepare() wraps the statement as a subquery and leaves two marker lines in the
 * SQL text. B_LocalizaClick() and DBGrid1TitleClick() later replace just the lines belonging to
 * their own marker, so a sort keeps the search and a search keeps the sort. All three finish
 * through openQuery(), which opens the data set and refits the grid. Because one dialog can serve
 * several callers, prepare() has to run before each showing.
 */
#include "framework/TF_PesquisaBase5.h"

#include "core/Dialogs.h"
#include "core/Errors.h"
#include "db/DataSet.h"
#include "framework/DataGrid.h"
#include "framework/FormLayout.h"
#include "framework/Glyphs.h"
#include "framework/SqlClauses.h"
#include "framework/TSpeedButton.h"
#include "framework/ToolBarPanel.h"
#include "framework/WaitCursor.h"
#include "session/DataModuleLibrary.h"
#include "widgets/DBGrid.h"
#include "widgets/FieldText.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QTableView>
#include <QVBoxLayout>

namespace {
// Shares one parameter set with the caller's values, so a caller's statement must not use this
// name itself: a search would overwrite its value.
const QString searchParam = QStringLiteral("pesquisa_valor");

bool isRowId(const QString& name) { return name.compare(QLatin1String("rowid"), Qt::CaseInsensitive) == 0; }
} // namespace

TF_PesquisaBase5::TF_PesquisaBase5(const QString& queryName, QWidget* parent) : FormBase<QDialog>(parent)
{
    const layout::Frame frame = layout::toolBarFrame(this);
    QVBoxLayout* column = frame.column;
    toolBar_ = frame.toolBar;
    toolBar_->button(B_OK, "B_OK", Glyph::Ok);
    toolBar_->button(B_Cancela, "B_Cancela", Glyph::Cancel);
    // Disabled because the search text starts empty; the textChanged connection below switches it
    // with the text. Enter and F3 do not look at the button, so they can search with an empty
    // text: "Iniciado" then compares with "%", which matches every value that is not null.
    toolBar_->button(B_Localiza, "B_Localiza", Glyph::Find)->setEnabled(false);
    layout::onClick(this, B_OK, &TF_PesquisaBase5::B_OKClick);
    layout::onClick(this, B_Cancela, &TF_PesquisaBase5::B_CancelaClick);
    layout::onClick(this, B_Localiza, &TF_PesquisaBase5::B_LocalizaClick);

    const layout::Controls panel(layout::Controls(this).make(Panel1, "Panel1"));
    panel.make(Word_Search, "Word_Search");
    panel.make(ComboBox1, "ComboBox1", layout::atLeast(130));
    panel.make(ComboBox2, "ComboBox2")->addItems(operators());
    panel.make(RadioMaiuscula, "RadioMaiuscula")->setChecked(true);
    panel.make(RadioMinuscula, "RadioMinuscula");
    panel.make(RadioIdentico, "RadioIdentico");
    QHBoxLayout* row = layout::row(
        {ComboBox1, ComboBox2, layout::stretching(Word_Search), RadioMaiuscula, RadioMinuscula, RadioIdentico});
    row->setContentsMargins(8, 6, 8, 2);
    Panel1->setLayout(row);
    column->addWidget(Panel1);
    connect(Word_Search, &QLineEdit::textChanged, this,
            [this](const QString& text) { B_Localiza->setEnabled(!text.isEmpty()); });

    // Made before the shared session exists (module start): bound to it on first use.
    query_ = new db::DataSet(nullptr, this);
    query_->setObjectName(queryName);
    layout::Controls(this).make(DBGrid1, "DBGrid1")->setReadOnly(true);
    DBGrid1->setDataSet(query_);
    DBGrid1->OnTitleClick = [this](widgets::DBGrid&, widgets::GridColumn& c) { DBGrid1TitleClick(&c); };
    DBGrid1->OnDblClick = [this](widgets::DBGrid&) { B_OKClick(); };
    layout::clientArea(frame, {8, 6, 8, 8})->addWidget(DBGrid1);

    // Short cuts are handled in FormKeyPress: Enter means "search" in the
    // search text and "OK" elsewhere.
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    Pesquisar1 = PopupMenu1->addAction(QString(), this, [this] { guarded([this] { B_LocalizaClick(); }); });
    Pesquisar1->setObjectName(QStringLiteral("Pesquisar1"));
    Pesquisar1->setShortcut(QKeySequence(Qt::Key_F3));
    PopupMenu1->addSeparator();
    OK1 = PopupMenu1->addAction(QString(), this, [this] { guarded([this] { B_OKClick(); }); });
    OK1->setObjectName(QStringLiteral("OK1"));
    OK1->setShortcut(QKeySequence(Qt::Key_Return));
    Cancela1 = PopupMenu1->addAction(QString(), this, [this] { guarded([this] { B_CancelaClick(); }); });
    Cancela1->setObjectName(QStringLiteral("Cancela1"));
    Cancela1->setShortcut(QKeySequence(Qt::Key_Escape));
    PopupMenu2 = new QMenu(this);
    PopupMenu2->setObjectName(QStringLiteral("PopupMenu2"));
    Localizar1 = PopupMenu2->addAction(QString(), this, [this] { guarded([this] { B_LocalizaClick(); }); });
    Localizar1->setObjectName(QStringLiteral("Localizar1"));
    Localizar1->setShortcut(QKeySequence(Qt::Key_Return));
    for (QWidget* w : {static_cast<QWidget*>(this), static_cast<QWidget*>(DBGrid1->view())}) {
        w->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(w, &QWidget::customContextMenuRequested, this,
                [this, w](const QPoint& at) { PopupMenu1->popup(w->mapToGlobal(at)); });
    }
    // The custom policy replaces the line edit's standard cut, copy and paste menu with
    // PopupMenu2.
    Word_Search->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(Word_Search, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { PopupMenu2->popup(Word_Search->mapToGlobal(at)); });

    setKeyPreview(true);
    resize(680, 440);
    retranslate();
}

// The name is looked up at run time, so Qt's tools cannot collect these texts from this call. A
// name without a translation comes back unchanged and still serves as a title.
QString TF_PesquisaBase5::columnCaption(const QString& name)
{
    return QCoreApplication::translate("ColunasPesquisa", name.toUtf8().constData());
}

// The order is part of the logic: B_LocalizaClick() takes index 0 to 2 as the LIKE forms and
// compares their texts literally, so they must be neither moved nor translated. The other six go
// into the SQL as they stand. Callers count from 1, so a default operator of 3 selects "Contendo".
QStringList TF_PesquisaBase5::operators()
{
    return {QStringLiteral("Iniciado"), QStringLiteral("Finalizado"), QStringLiteral("Contendo"), QStringLiteral("="),
            QStringLiteral("<"), QStringLiteral("<="), QStringLiteral(">"), QStringLiteral(">="), QStringLiteral("<>")};
}

// Wrapping the statement means its own joins, grouping and conditions need no parsing: a later
// WHERE or ORDER BY is simply added outside the parentheses. orderField may be blank, which leaves
// the marker with no ORDER BY after it.
void TF_PesquisaBase5::prepare(const QString& statement, const QString& orderField, bool wordSearch,
                               int defaultOperator, int defaultField, const db::Params& values)
{
    ensureCreated();
    query_->close();
    if (query_->database() != &Data_Base())
        query_->setDatabase(&Data_Base());
    // Replacing the whole set also drops the search value left by an earlier use of the dialog.
    query_->params = values;
    query_->sql = QStringList{QStringLiteral("SELECT * FROM ("), statement, QStringLiteral(") pesquisa"),
                              SqlClauses::whereMarker, SqlClauses::orderByMarker};
    if (!orderField.trimmed().isEmpty())
        query_->sql << QStringLiteral("ORDER BY ") + SqlClauses::quoted(orderField.trimmed());
    openQuery();
    // Keys are lower-cased because B_LocalizaClick() looks them up that way.
    columnTypes_.clear();
    for (const db::Field& f : query_->fields())
        columnTypes_.insert(f.name.toLower(), f.type);

    B_Localiza->setVisible(wordSearch);
    Panel1->setVisible(wordSearch);
    // FormKeyPress() tests this action, so disabling it also turns off F3.
    Pesquisar1->setEnabled(wordSearch);
    if (wordSearch) {
        ComboBox1->clear();
        for (const db::Field& f : query_->fields())
            ComboBox1->addItem(columnCaption(f.name), f.name);
        // defaultField counts the statement's columns from 1, so it is applied while the list
        // still holds all of them; removing rowid first would shift it. With rowid, code and name,
        // field 3 selects name at index 2, and name stays selected at index 1 once rowid is gone.
        // If field 1 is rowid itself, the selection passes to code.
        ComboBox1->setCurrentIndex(defaultField - 1);
        const int rowId = [this] {
            for (int i = 0; i < ComboBox1->count(); ++i)
                if (isRowId(ComboBox1->itemData(i).toString()))
                    return i;
            return -1;
        }();
        if (rowId >= 0)
            ComboBox1->removeItem(rowId);
        ComboBox2->setCurrentIndex(defaultOperator - 1);
    }
    // FormShow() reads this to choose where the focus goes, so it must be set before the dialog is
    // shown.
    Tag = wordSearch ? 1 : 0;
}

void TF_PesquisaBase5::openQuery()
{
    query_->open();
    afterOpen();
}

void TF_PesquisaBase5::afterOpen()
{
    // Titles are the caller's column names in the user's language; widths follow the texts shown.
    const QFontMetrics metrics(DBGrid1->view()->font());
    // Measuring at most the first 200 rows bounds the cost on large results; a longer text further
    // down may be cut in its cell.
    const int sampled = qMin(query_->recordCount(), 200);
    for (int i = 0; i < DBGrid1->columnCount(); ++i) {
        widgets::GridColumn* c = DBGrid1->column(i);
        c->caption = columnCaption(c->fieldName);
        // A caption 60 pixels wide asks for 84 and a cell text of 100 asks for 116, so the column
        // gets 116. A text of 400 is held at 320.
        int width = metrics.horizontalAdvance(c->caption) + 24;
        for (int row = 0; row < sampled; ++row)
            width = qMax(width, metrics.horizontalAdvance(DBGrid1->displayText(row, c)) + 16);
        c->width = qMin(width, 320);
        // Hidden in the grid only: the field stays in the data set, so its value can still be read
        // as a result column.
        if (hidesRowId() && isRowId(c->fieldName))
            c->visible = false;
    }
    DBGrid1->refreshColumns();
}

// The text of the last search is kept between showings and selected here, so typing replaces it
// and Enter repeats it.
void TF_PesquisaBase5::FormShow()
{
    if (Tag == 1) {
        Word_Search->setFocus(Qt::OtherFocusReason);
        Word_Search->selectAll();
    } else {
        DBGrid1->view()->setFocus(Qt::OtherFocusReason);
    }
}

// Builds one condition, puts it in place of the previous search and reopens the query; searches do
// not add up. The typed text travels as a parameter and is not written into the SQL. For a text
// column nome, "Contendo", the upper-case rule and "ana", the condition is Upper on nome, LIKE
// :pesquisa_valor, with the value %ANA%.
void TF_PesquisaBase5::B_LocalizaClick()
{
    WaitCursor wait;
    const QString column = ComboBox1->currentData().toString();
    // A column without a recorded type is treated as text, so it gets no conversion.
    const QMetaType::Type type = columnTypes_.value(column.toLower(), QMetaType::QString);
    const QString op = ComboBox2->currentText();
    const bool like = ComboBox2->currentIndex() <= 2;
    const QString text = Word_Search->text().trimmed();
    const bool isText = type == QMetaType::QString;

    // The column as text (for LIKE and for text columns), with the case rule.
    QString expression = SqlClauses::quoted(column);
    QVariant value;
    if (like || isText) {
        // Dates are turned into day/month/year text so that a fragment can match: "Contendo" with
        // 03/2024 finds 15/03/2024. Other types that are not text take the plain cast.
        if (type == QMetaType::QDateTime)
            expression = QStringLiteral("to_char(%1, 'DD/MM/YYYY HH24:MI:SS')").arg(expression);
        else if (type == QMetaType::QDate)
            expression = QStringLiteral("to_char(%1, 'DD/MM/YYYY')").arg(expression);
        else if (!isText)
            expression += QStringLiteral("::text");
        QString cased = text;
        // The case rule must change both sides alike, or upper-case text would be compared with
        // mixed-case data. It applies to "=" and "<" on text columns as well as to LIKE. With
        // RadioIdentico both sides stay as they are.
        if (RadioMaiuscula->isChecked()) {
            expression = QStringLiteral("Upper(%1)").arg(expression);
            cased = text.toUpper();
        } else if (RadioMinuscula->isChecked()) {
            expression = QStringLiteral("Lower(%1)").arg(expression);
            cased = text.toLower();
        }
        if (op == QLatin1String("Contendo"))
            value = u'%' + cased + u'%';
        else if (op == QLatin1String("Iniciado"))
            value = cased + u'%';
        else if (op == QLatin1String("Finalizado"))
            value = u'%' + cased;
        else
            value = cased;
    } else {
        // A number or a date compared as such: a text that is not one is refused here.
        try {
            value = widgets::parseText(text, type);
        } catch (const AppError& e) {
            Dialogs::refuse(Dialogs::Icon::Warning, e.message());
        }
        // In SQL a comparison with null matches no row, so a missing value gets a message rather
        // than a search.
        if (value.isNull()) {
            Dialogs::refuse(Dialogs::Icon::Warning, tr("Informe um valor para pesquisar."));
        }
    }
    const QString predicate = (like ? QStringLiteral("LIKE") : op) + QStringLiteral(" :") + searchParam;

    QStringList& sql = query_->sql;
    // After prepare() the entries are 0 to 2 for the wrapped statement, 3 for the WHERE marker and
    // 4 for the ORDER BY marker. The first search puts its condition at 4 and pushes the ORDER BY
    // marker to 5; the next one erases 3 and 4 and inserts both again at 3. The sort lines after
    // the second marker are not touched.
    const int whereAt = SqlClauses::lastMarkerLine(sql, SqlClauses::whereMarker);
    const int orderAt = SqlClauses::lastMarkerLine(sql, SqlClauses::orderByMarker);
    if (whereAt >= 0 && orderAt > whereAt)
        sql.erase(sql.begin() + whereAt, sql.begin() + orderAt);
    // orderAt is out of date after the erase, but it is used only when there was no WHERE marker
    // and so nothing was erased.
    const int at = whereAt >= 0 ? whereAt : (orderAt >= 0 ? orderAt : sql.size());
    sql.insert(at, SqlClauses::whereMarker);
    sql.insert(at + 1, QStringLiteral("WHERE ") + expression + u' ' + predicate);
    query_->close();
    query_->params[searchParam] = value;
    openQuery();
    // A single hit counts as the user's choice and closes the dialog. With no hit it stays open on
    // an empty grid, ready for another text.
    if (query_->recordCount() == 1)
        foundOneRow();
    else if (query_->recordCount() > 1)
        query_->first();
}

// Erases from the ORDER BY marker to the end, so the sort must remain the last section of the SQL.
// The search condition and its parameter stay in force. Each click replaces the former sort
// column, and clicking the same title again gives the same ascending order.
void TF_PesquisaBase5::DBGrid1TitleClick(widgets::GridColumn* column)
{
    if (!column)
        return;
    WaitCursor wait;
    QStringList& sql = query_->sql;
    const int orderAt = SqlClauses::lastMarkerLine(sql, SqlClauses::orderByMarker);
    if (orderAt >= 0)
        sql.erase(sql.begin() + orderAt, sql.end());
    sql << SqlClauses::orderByMarker << QStringLiteral("ORDER BY ") + SqlClauses::quoted(column->fieldName);
    query_->close();
    openQuery();
}

void TF_PesquisaBase5::B_OKClick() { done(QDialog::Accepted); }

void TF_PesquisaBase5::B_CancelaClick() { done(QDialog::Rejected); }

// Returns true for a key it has used up. F3 counts as used even when searching is off, but only
// without modifiers; Escape cancels with or without them.
bool TF_PesquisaBase5::FormKeyPress(QKeyEvent* key)
{
    QWidget* focus = QApplication::focusWidget();
    if (key->key() == Qt::Key_F3 && key->modifiers() == Qt::NoModifier) {
        if (Pesquisar1->isEnabled())
            B_LocalizaClick();
        return true;
    }
    if (key->key() == Qt::Key_Escape) {
        B_CancelaClick();
        return true;
    }
    if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
        return false;
    if (focus == Word_Search) {
        B_LocalizaClick();
        if (isVisible()) // no single row closed the dialog
            DBGrid1->view()->setFocus(Qt::OtherFocusReason);
        return true;
    }
    if (DataGrid::gridOf(focus) == DBGrid1) {
        B_OKClick();
        return true;
    }
    // Enter in another control, such as a combo box, is left unhandled here.
    return false;
}

void TF_PesquisaBase5::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    FormBase<QDialog>::changeEvent(event);
}

// Column names are not covered: the grid titles are translated at the next opening of the query,
// and the list in ComboBox1 at the next prepare() with a search row.
void TF_PesquisaBase5::retranslate()
{
    setWindowTitle(tr("Pesquisa "));
    B_OK->setCaption(tr("&OK"));
    B_Cancela->setCaption(tr("&Cancela"));
    B_Localiza->setCaption(tr("&Localizar"), tr("Localiza um registro"));
    RadioMaiuscula->setText(tr("&Maiúsculas"));
    RadioMinuscula->setText(tr("Mi&núsculas"));
    RadioIdentico->setText(tr("&Idêntico"));
    Pesquisar1->setText(tr("&Localizar"));
    OK1->setText(tr("OK"));
    Cancela1->setText(tr("Cancela"));
    Localizar1->setText(tr("Localizar"));
}
