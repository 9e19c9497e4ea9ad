/*
 * Lets the user build a list of criteria and turns it into the WHERE part of a query. The criteria
 * are rows of the in-memory dataset Q_Criterio; eight fixed panels show a window of those rows,
 * and scroll position plus panel number gives the row. User input goes through edited() into the
 * dataset, whose signals call refreshPanels() to draw the panels again, with refreshing_ stopping
 * the loop between the two. Filtro() must load the column names and save the parameter values
 * before the dialog runs, since aplicaFiltro() uses the saved values to build, test and open the
 * new statement.
 */
#include "framework/TF_FiltroGlobal2.h"

#include "core/Dialogs.h"
#include "db/Database.h"
#include "db/DisplayFormat.h"
#include "framework/FormLayout.h"
#include "framework/Glyphs.h"
#include "framework/SqlClauses.h"
#include "framework/TSpeedButton.h"
#include "session/DataModuleLibrary.h"
#include "widgets/DBNavigator.h"

#include <QComboBox>
#include <QDateTime>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHash>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {
// These names must equal the column aliases of the select in the constructor, because fields are
// looked up by them.
const QString conectorField = QStringLiteral("conector");
const QString campoField = QStringLiteral("campo");
const QString operadorField = QStringLiteral("operador");
const QString valor1Field = QStringLiteral("valor1");
const QString valor2Field = QStringLiteral("valor2");
// Names of the parameters the criteria add to the main query.
const QString paramPrefix = QStringLiteral("filtro_criterio_");

// Empty tags thrown from the middle of a criterion; aplicaFiltro() picks the error message by
// which of the two it catches.
struct InvalidDate {};
struct InvalidCriterion {};

// The value as the column's type: text, a DD/MM/AAAA date, or a number.
QVariant typedValue(const db::Field& field, const QString& text)
{
    switch (field.type) {
    case QMetaType::QString:
        return text;
    case QMetaType::QDate:
    case QMetaType::QDateTime: {
        // An empty text gives an invalid date as well, so a date criterion without a value is
        // refused rather than bound as null.
        const QDate date = QDate::fromString(text, QStringLiteral("dd/MM/yyyy"));
        if (!date.isValid())
            throw InvalidDate{};
        return field.type == QMetaType::QDate ? QVariant(date) : QVariant(date.startOfDay());
    }
    // Types other than text and dates are read as numbers. The C locale is tried only when
    // numberLocale() rejects the text, so 12.5 with a decimal point still parses; if both fail, as
    // for an empty text, the criterion is invalid.
    default: {
        bool ok = false;
        double number = db::numberLocale().toDouble(text, &ok);
        if (!ok)
            number = QLocale::c().toDouble(text, &ok);
        if (!ok)
            throw InvalidCriterion{};
        return number;
    }
    }
}

// An unknown word gives an empty string, which aplicaFiltro() treats as an invalid criterion.
// INICIADO, FINALIZADO and CONTENDO share LIKE and differ only in where aplicaFiltro() puts the
// percent signs.
QString sqlOperator(const QString& operador)
{
    static const QHash<QString, QString> table = {
        {QStringLiteral("IGUAL"), QStringLiteral("=")},        {QStringLiteral("DIFERENTE"), QStringLiteral("<>")},
        {QStringLiteral("MAIOR"), QStringLiteral(">")},        {QStringLiteral("MAIOR IGUAL"), QStringLiteral(">=")},
        {QStringLiteral("MENOR"), QStringLiteral("<")},        {QStringLiteral("MENOR IGUAL"), QStringLiteral("<=")},
        {QStringLiteral("INICIADO"), QStringLiteral("LIKE")},  {QStringLiteral("FINALIZADO"), QStringLiteral("LIKE")},
        {QStringLiteral("CONTENDO"), QStringLiteral("LIKE")},  {QStringLiteral("ENTRE"), QStringLiteral("BETWEEN")},
        {QStringLiteral("DENTRO"), QStringLiteral("IN")},      {QStringLiteral("NULO"), QStringLiteral("IS NULL")}};
    return table.value(operador);
}
} // namespace

// Each entry needs a key in the table of sqlOperator(), otherwise a criterion that uses it is
// rejected when the filter is applied.
const QStringList TF_FiltroGlobal2::operadores = {
    QStringLiteral("CONTENDO"), QStringLiteral("DENTRO"),      QStringLiteral("DIFERENTE"),  QStringLiteral("ENTRE"),
    QStringLiteral("FINALIZADO"), QStringLiteral("IGUAL"),     QStringLiteral("INICIADO"),   QStringLiteral("MAIOR"),
    QStringLiteral("MAIOR IGUAL"), QStringLiteral("MENOR"),    QStringLiteral("MENOR IGUAL"), QStringLiteral("NULO")};

TF_FiltroGlobal2::TF_FiltroGlobal2(QWidget* parent) : FormBase<QDialog>(parent)
{
    setObjectName(QStringLiteral("F_FiltroGlobal2"));
    // Criteria live only in this query's cache.
    Q_Criterio = new db::DataSet(&Data_Base(), this);
    Q_Criterio->setObjectName(QStringLiteral("Q_Criterio"));
    // The condition is false, so opening yields no rows and only defines five text columns with
    // their widths. The 40 characters of valor1 and valor2 match the length limit of the two edits
    // below.
    Q_Criterio->setSql(QStringLiteral(
        "select rpad(' ',2)::varchar(2) conector,\n rpad(' ',30)::varchar(30) campo,\n"
        " rpad(' ',15)::varchar(15) operador,\n rpad(' ',40)::varchar(40) valor1,\n"
        " rpad(' ',40)::varchar(40) valor2\nwhere 1 = 0"));
    Q_Criterio->cachedUpdates = true;
    // Each statement is just an SQL comment, so the update object has one for every kind of change
    // and none of them can alter a table.
    Upd_Criterio.insertSql = {QStringLiteral("/* inserido para permitir inserir */")};
    Upd_Criterio.modifySql = {QStringLiteral("/* inserido para permitir alterar */")};
    Upd_Criterio.deleteSql = {QStringLiteral("/* inserido para permitir excluir */")};
    Q_Criterio->updateObject = &Upd_Criterio;
    // The lambda calls a virtual method, so a subclass can supply other defaults for a new
    // criterion.
    Q_Criterio->AfterInsert = [this](db::DataSet&) { Q_CriterioAfterInsert(); };
    Q_Criterio->open();

    const layout::Controls on(this);
    on.button(B_OK, "B_OK", Glyph::Ok);
    on.button(B_Cancela, "B_Cancela", Glyph::Cancel);
    auto* column = new QVBoxLayout(this);
    column->addLayout(layout::row({B_OK, B_Cancela, layout::stretch()}));

    labels_[0] = on.label();
    QFont bold = labels_[0]->font();
    bold.setBold(true);
    labels_[0]->setFont(bold);
    on.make(DBNavigator1, "DBNavigator1");
    DBNavigator1->setVisibleButtons({widgets::DBNavigator::Insert, widgets::DBNavigator::Delete});
    DBNavigator1->confirmDelete = false;
    DBNavigator1->setDataSet(Q_Criterio);
    column->addLayout(layout::row({labels_[0], layout::stretch(), DBNavigator1}));
    auto* body = new QHBoxLayout;
    on.make(DBCtrlGrid1, "DBCtrlGrid1");
    auto* grid = layout::flush(new QGridLayout(DBCtrlGrid1));
    grid->setVerticalSpacing(2);
    for (int i = 1; i < 4; ++i) {
        labels_[i] = layout::Controls(DBCtrlGrid1).label();
        // The third heading spans two grid columns because it stands over both value edits.
        grid->addWidget(labels_[i], 0, i, 1, i == 3 ? 2 : 1);
    }
    for (int i = 0; i < visibleRows; ++i) {
        Painel p;
        const QByteArray frameName = QStringLiteral("Painel%1").arg(i).toLatin1();
        layout::Controls(DBCtrlGrid1).make(p.frame, frameName.constData());
        const layout::Controls row(p.frame);
        row.make(p.DBComboBox3, "DBComboBox3", layout::fixed(55))->addItems({QStringLiteral("E"), QStringLiteral("OU")});
        row.make(p.DBComboBox1, "DBComboBox1", layout::fixed(180));
        row.make(p.DBComboBox2, "DBComboBox2", layout::fixed(120))->addItems(operadores);
        row.make(p.DBEdit1, "DBEdit1")->setMaxLength(40);
        row.make(p.DBEdit2, "DBEdit2")->setMaxLength(40);
        // The filter sees focus and key events before the controls do, which lets a panel select
        // or delete its criterion.
        for (QWidget* w : std::initializer_list<QWidget*>{p.DBComboBox3, p.DBComboBox1, p.DBComboBox2, p.DBEdit1, p.DBEdit2})
            w->installEventFilter(this);
        QHBoxLayout* line = layout::row({p.DBComboBox3, p.DBComboBox1, p.DBComboBox2, p.DBEdit1, p.DBEdit2});
        line->setContentsMargins(2, 1, 2, 1);
        p.frame->setLayout(line);
        grid->addWidget(p.frame, i + 1, 0, 1, 5);
        const auto onCombo = [this, i](QComboBox* c, const QString& field) {
            connect(c, &QComboBox::currentIndexChanged, this, [this, i, c, field] {
                // Filling a panel also changes the index, so a change made while refreshing_ is
                // set is not an edit. Index -1 means no choice and must not overwrite the stored
                // text with an empty one.
                if (!refreshing_ && c->currentIndex() >= 0)
                    guarded([&] { edited(i, field, c->currentText()); });
            });
        };
        onCombo(p.DBComboBox3, conectorField);
        onCombo(p.DBComboBox1, campoField);
        onCombo(p.DBComboBox2, operadorField);
        // editingFinished comes on Enter or loss of focus, so the row is not posted at every
        // keystroke.
        connect(p.DBEdit1, &QLineEdit::editingFinished, this,
                [this, i, e = p.DBEdit1] { guarded([&] { edited(i, valor1Field, e->text()); }); });
        connect(p.DBEdit2, &QLineEdit::editingFinished, this,
                [this, i, e = p.DBEdit2] { guarded([&] { edited(i, valor2Field, e->text()); }); });
        paineis << p;
    }
    body->addWidget(DBCtrlGrid1, 1);
    on.make(ScrollCriterios, "ScrollCriterios")->setOrientation(Qt::Vertical);
    // Scrolling carries the current criterion along, as in any data grid.
    connect(ScrollCriterios, &QScrollBar::valueChanged, this, [this](int top) {
        // Without this move refreshPanels() would scroll straight back to the current row. With
        // top 3 the panels show rows 3 to 10: current row 1 becomes 3, and current row 12 becomes
        // 10.
        guarded([&] {
            const int current = Q_Criterio->recNo();
            if (current >= 0 && current < top)
                Q_Criterio->moveTo(top);
            else if (current >= top + visibleRows)
                Q_Criterio->moveTo(top + visibleRows - 1);
        });
        refreshPanels();
    });
    // Connected only after paineis has its eight entries, because refreshPanels() indexes all of
    // them without checking.
    for (auto signal : {&db::DataSet::rowInserted, &db::DataSet::rowRemoved, &db::DataSet::rowChanged,
                        &db::DataSet::currentChanged})
        connect(Q_Criterio, signal, this, [this] { refreshPanels(); });
    for (auto signal : {&db::DataSet::reset, &db::DataSet::stateChanged})
        connect(Q_Criterio, signal, this, [this] { refreshPanels(); });
    body->addWidget(ScrollCriterios);
    column->addLayout(body, 1);

    connect(B_OK, &QToolButton::clicked, this, [this] {
        // A value still being typed counts.
        if (auto* e = qobject_cast<QLineEdit*>(focusWidget()))
            emit e->editingFinished();
        guarded([this] {
            Q_Criterio->checkBrowseMode(); // a criterion just inserted counts as it stands
            accept();
        });
    });
    connect(B_Cancela, &QToolButton::clicked, this, [this] { reject(); });
    retranslate();
    refreshPanels();
}

// Gives a new row a connector, an operator and a column. A column already present is kept;
// otherwise it is the first one Filtro() found in the query.
void TF_FiltroGlobal2::Q_CriterioAfterInsert()
{
    Q_Criterio->setValue(conectorField, QStringLiteral("E"));
    Q_Criterio->setValue(operadorField, QStringLiteral("IGUAL"));
    if (Q_Criterio->asString(campoField).trimmed().isEmpty())
        Q_Criterio->setValue(campoField, CampoDefault);
}

// Clears the values the new operator does not use: NULO drops both, ENTRE keeps both, and the
// others keep just the first. It writes to the current row, so the caller must have put that row
// in edit state.
void TF_FiltroGlobal2::DBComboBox2Change(int row)
{
    Q_UNUSED(row);
    const QString operador = Q_Criterio->asString(operadorField).trimmed();
    if (operador == QLatin1String("NULO"))
        Q_Criterio->setValue(valor1Field, QString());
    if (operador != QLatin1String("ENTRE"))
        Q_Criterio->setValue(valor2Field, QString());
}

// Stores one control's value in its criterion. An unchanged value returns early, so leaving an
// edit untouched, or a second editingFinished for the same text, changes nothing. Panels beyond
// the last row are ignored.
void TF_FiltroGlobal2::edited(int panel, const QString& field, const QString& value)
{
    const int record = ScrollCriterios->value() + panel;
    if (record >= Q_Criterio->recordCount()
        || Q_Criterio->valueAt(record, Q_Criterio->fieldIndex(field)).toString() == value)
        return;
    // edit() and setValue() work on the current row, so the dataset has to be moved first.
    if (Q_Criterio->recNo() != record)
        Q_Criterio->moveTo(record);
    Q_Criterio->edit();
    Q_Criterio->setValue(field, value);
    // Done before post(), so the new operator and the cleared values go in as one change.
    if (field == operadorField)
        DBComboBox2Change(panel);
    Q_Criterio->post();
}

// Relies on each control being a direct child of its panel's frame; a control nested deeper would
// not be found.
int TF_FiltroGlobal2::panelOf(QObject* control) const
{
    for (int i = 0; i < visibleRows; ++i)
        if (control->parent() == paineis[i].frame)
            return i;
    return -1;
}

// Draws the panels from the dataset. refreshing_ makes nested calls return at once and tells the
// combo handlers that the changes are not the user's; the scroll bar is muted below so that its
// handler does not move the current row.
void TF_FiltroGlobal2::refreshPanels()
{
    if (refreshing_)
        return;
    refreshing_ = true;
    // A closed query counts as having no rows, which leaves the panels blank and disabled.
    const int count = Q_Criterio->active() ? Q_Criterio->recordCount() : 0;
    const int current = Q_Criterio->active() ? Q_Criterio->recNo() : -1;
    {
        // The current criterion is always in view.
        const QSignalBlocker quiet(ScrollCriterios);
        // With 12 rows the range is 0 to 4. If the position is 0 and row 9 is current, it becomes
        // 9 - 8 + 1 = 2, so rows 2 to 9 are shown with the current one last.
        ScrollCriterios->setRange(0, std::max(0, count - visibleRows));
        if (current >= 0 && current < ScrollCriterios->value())
            ScrollCriterios->setValue(current);
        else if (current >= ScrollCriterios->value() + visibleRows)
            ScrollCriterios->setValue(current - visibleRows + 1);
    }
    const int offset = ScrollCriterios->value();
    const auto valueOf = [this](int record, const QString& field) {
        return Q_Criterio->valueAt(record, Q_Criterio->fieldIndex(field)).toString().trimmed();
    };
    for (int i = 0; i < visibleRows; ++i) {
        const Painel& p = paineis[i];
        const int record = offset + i;
        const bool has = record < count;
        p.frame->setEnabled(has);
        p.frame->setFrameShape(has && record == current ? QFrame::Box : QFrame::NoFrame);
        const QString operador = has ? valueOf(record, operadorField) : QString();
        // findText gives -1 for a text that is not in the list, so the combo goes blank while the
        // stored value stays as it is.
        p.DBComboBox3->setCurrentIndex(has ? p.DBComboBox3->findText(valueOf(record, conectorField)) : -1);
        p.DBComboBox1->setCurrentIndex(has ? p.DBComboBox1->findText(valueOf(record, campoField)) : -1);
        p.DBComboBox2->setCurrentIndex(has ? p.DBComboBox2->findText(operador) : -1);
        p.DBEdit1->setText(has ? valueOf(record, valor1Field) : QString());
        p.DBEdit2->setText(has ? valueOf(record, valor2Field) : QString());
        // The second value only serves ENTRE; NULO takes no value at all.
        p.DBEdit1->setReadOnly(operador == QLatin1String("NULO"));
        p.DBEdit2->setReadOnly(operador != QLatin1String("ENTRE"));
        p.DBEdit1->setCursor(p.DBEdit1->isReadOnly() ? Qt::ForbiddenCursor : Qt::IBeamCursor);
        p.DBEdit2->setCursor(p.DBEdit2->isReadOnly() ? Qt::ForbiddenCursor : Qt::IBeamCursor);
    }
    refreshing_ = false;
}

bool TF_FiltroGlobal2::eventFilter(QObject* watched, QEvent* event)
{
    // Other events, and objects outside the panels, get -1 and go straight to the base class.
    const int panel = event->type() == QEvent::FocusIn || event->type() == QEvent::KeyPress ? panelOf(watched) : -1;
    const int record = ScrollCriterios->value() + panel;
    if (panel >= 0 && record < Q_Criterio->recordCount()) {
        // Entering a panel makes its criterion the current one; Ctrl+Delete removes it.
        if (event->type() == QEvent::FocusIn && Q_Criterio->recNo() != record)
            guarded([&] { Q_Criterio->moveTo(record); });
        auto* key = static_cast<QKeyEvent*>(event);
        // The type is tested before the key is read, since the cast is valid only for a key press.
        // Returning true afterwards keeps the edit from also applying its own Ctrl+Delete.
        if (event->type() == QEvent::KeyPress && key->key() == Qt::Key_Delete && key->modifiers() == Qt::ControlModifier) {
            guarded([&] {
                Q_Criterio->moveTo(record);
                Q_Criterio->remove();
            });
            return true;
        }
    }
    return FormBase<QDialog>::eventFilter(watched, event);
}

// Columns are paired by position, not by name, and surplus columns on either side are skipped. The
// source is left at its end.
void TF_FiltroGlobal2::CopiaCriterios(db::DataSet& from, db::DataSet& to)
{
    to.close();
    to.open();
    from.first();
    while (!from.eof()) {
        to.append();
        for (int i = 0; i < from.fields().size() && i < to.fields().size(); ++i)
            to.setValue(to.fields()[i].name, from.value(from.fields()[i].name));
        // The source may advance before post() because its values are already in the target's new
        // row.
        from.next();
        to.post();
    }
}

void TF_FiltroGlobal2::Filtro(db::DataSet*& query)
{
    campos_.clear();
    // Calculated fields are not columns of the statement, so a condition on them could not run.
    for (const db::Field& f : query->fields())
        if (!f.calculated)
            campos_ << f.name;
    CampoDefault = campos_.value(0);
    for (Painel& p : paineis) {
        // Filling an empty combo selects its first item; unblocked, that would be stored as the
        // column of the criterion shown there. refreshPanels() restores the right choice
        // afterwards.
        const QSignalBlocker quiet(p.DBComboBox1);
        p.DBComboBox1->clear();
        p.DBComboBox1->addItems(campos_);
    }
    // Values are kept by their position in the parameter list, and aplicaFiltro() matches them to
    // the names by the same index.
    ParametersValues.clear();
    for (const db::Params::Param& p : query->params.items())
        ParametersValues << p.value;

    // Nothing empties Q_Criterio here, so criteria from an earlier run of this dialog appear
    // again, starting from the first.
    Q_Criterio->first();
    ScrollCriterios->setValue(0);
    refreshPanels();
    // Stays false on cancel and when aplicaFiltro() reports an error; true means the query is open
    // with the new statement.
    OK = false;
    if (exec() == QDialog::Accepted)
        OK = aplicaFiltro(*query);
    ParametersValues.clear();
}

// Works on copies until the test statement has passed, so an invalid criterion or a rejected
// statement leaves the query open as it was.
bool TF_FiltroGlobal2::aplicaFiltro(db::DataSet& query)
{
    QStringList lines = query.sql;
    QStringList orderBy;
    // The ORDER BY tail must be set aside first, because the next cut drops everything from the
    // WHERE marker to the end.
    if (const int at = SqlClauses::lastMarkerLine(lines, SqlClauses::orderByMarker); at >= 0) {
        orderBy = lines.mid(at);
        lines = lines.mid(0, at);
    }
    if (const int at = SqlClauses::lastMarkerLine(lines, SqlClauses::whereMarker); at >= 0)
        lines = lines.mid(0, at);

    // The saved values, less those of an earlier filter run.
    db::Params params;
    const auto& saved = query.params.items();
    // The index also counts the skipped parameters, since ParametersValues holds a value for each
    // one.
    for (int i = 0; i < saved.size(); ++i)
        if (!saved[i].name.startsWith(paramPrefix, Qt::CaseInsensitive))
            params[saved[i].name] = ParametersValues.value(i);

    int criteria = 0;
    try {
        int bound = 0;
        // Adds one typed parameter and returns its placeholder. Numbering runs on across criteria:
        // a first row with ENTRE takes :filtro_criterio_1 and :filtro_criterio_2, and the next row
        // starts at 3.
        auto bind = [&](const db::Field& field, const QString& text) {
            const QString name = paramPrefix + QString::number(++bound);
            params[name] = typedValue(field, text);
            return QLatin1Char(':') + name;
        };
        for (int row = 0; row < Q_Criterio->recordCount(); ++row) {
            const auto valueOf = [&](const QString& f) { return Q_Criterio->valueAt(row, Q_Criterio->fieldIndex(f)).toString().trimmed(); };
            // Only the main query's own columns may enter the statement.
            const db::Field* field = query.findField(valueOf(campoField));
            const QString operador = valueOf(operadorField).toUpper();
            const QString op = sqlOperator(operador);
            // One bad row refuses the whole filter; it is not skipped, as the result would then be
            // wider or narrower than asked.
            if (!field || field->calculated || op.isEmpty())
                throw InvalidCriterion{};
            const QString v = valueOf(valor1Field), w = valueOf(valor2Field);
            QString value;
            // The percent signs become part of the bound value, so ab turns into ab% here. On a
            // number or date column the added sign makes typedValue() throw, which limits the
            // three LIKE operators to text.
            if (operador == QLatin1String("INICIADO"))
                value = bind(*field, v + QLatin1Char('%'));
            else if (operador == QLatin1String("FINALIZADO"))
                value = bind(*field, QLatin1Char('%') + v);
            else if (operador == QLatin1String("CONTENDO"))
                value = bind(*field, QLatin1Char('%') + v + QLatin1Char('%'));
            else if (operador == QLatin1String("ENTRE"))
                value = bind(*field, v) + QStringLiteral(" AND ") + bind(*field, w);
            else if (operador == QLatin1String("DENTRO")) {
                // The text 1, 2,3 becomes three trimmed parameters and the SQL
                // (:filtro_criterio_1, :filtro_criterio_2, :filtro_criterio_3). A comma therefore
                // cannot be part of a member.
                QStringList members;
                for (const QString& member : v.split(QLatin1Char(',')))
                    members << bind(*field, member.trimmed());
                value = QLatin1Char('(') + members.join(QStringLiteral(", ")) + QLatin1Char(')');
            } else if (operador != QLatin1String("NULO"))
                value = bind(*field, v);
            // The marker and WHERE are written with the first criterion only. With no criteria the
            // old WHERE part is already cut off, so accepting an empty list removes the filter.
            if (criteria++ == 0)
                lines << SqlClauses::whereMarker << QStringLiteral("WHERE ");
            // The first row's connector is ignored because nothing precedes it. Later rows give OR
            // for OU and AND for anything else; no parentheses are added, so AND binds tighter
            // than OR.
            const QString conector = row == 0 ? QString()
                                     : valueOf(conectorField) == QLatin1String("OU") ? QStringLiteral("OR")
                                                                                  : QStringLiteral("AND");
            lines << conector + QStringLiteral("  ") + SqlClauses::quoted(field->name) + QLatin1Char(' ') + op
                         + (value.isEmpty() ? QString() : QLatin1Char(' ') + value);
        }
    } catch (const InvalidDate&) {
        Dialogs::error(tr("Data Inválida!\nFormato válido : DD/MM/AAAA"));
        return false;
    } catch (const InvalidCriterion&) {
        Dialogs::error(tr("Erro no Critério de Seleção!"));
        return false;
    }

    // The new statement must be accepted by the database before it replaces the old one.
    try {
        // The trial uses its own dataset and leaves out ORDER BY, so the extra condition can
        // follow the WHERE part directly. With criteria it continues them with AND; without, it
        // has to open a WHERE of its own. The savepoint confines a failed statement, so the
        // surrounding transaction stays usable.
        db::DataSet QryTeste(query.database());
        QryTeste.sql = lines;
        QryTeste.sql << (criteria ? QStringLiteral("AND 1 = 0") : QStringLiteral("WHERE 1 = 0"));
        QryTeste.params = params;
        query.database()->withSavepoint([&] {
            QryTeste.open();
            QryTeste.close();
        });
    } catch (const std::exception&) {
        Dialogs::error(tr("Erro no Critério de Seleção!"));
        return false;
    }

    const QStringList previousSql = query.sql;
    const db::Params previousParams = query.params;
    query.close();
    query.sql = lines + orderBy;
    query.params = params;
    // Opening can still fail after the trial, for instance in the ORDER BY part that was not
    // tested. The old statement and parameters are then put back and reopened before the error
    // goes on to the caller.
    try {
        query.open();
    } catch (...) {
        query.close();
        query.sql = previousSql;
        query.params = previousParams;
        query.open();
        throw;
    }
    return true;
}

void TF_FiltroGlobal2::changeEvent(QEvent* event)
{
    // Qt sends this event when a translator is installed or removed, so the captions change while
    // the dialog exists.
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    FormBase<QDialog>::changeEvent(event);
}

void TF_FiltroGlobal2::retranslate()
{
    setWindowTitle(tr("Filtro"));
    labels_[0]->setText(tr("Critério de Seleção"));
    labels_[1]->setText(tr("Campo"));
    labels_[2]->setText(tr("Operador"));
    labels_[3]->setText(tr("Valor"));
    B_OK->setCaption(tr("&OK"));
    B_Cancela->setCaption(tr("&Cancela"));
}
