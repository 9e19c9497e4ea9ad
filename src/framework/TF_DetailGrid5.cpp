/*
 * Runs the editing of one row in a modal window over a dataset that the caller owns. An opener
 * stores the dataset in MainTable, and NovoRegistro and AlteraRegistro also put it in insert or
 * edit state and cancel an edit left open once the form closes. Saving and deleting share one
 * path: change the cached row, apply it and call OnCommit inside a transaction, commit, then
 * settle the cache with commitUpdates. When updates are denied, activation after AlteraRegistro
 * locks the controls and records their states, which the next NovoRegistro or AlteraRegistro puts
 * back.
 */
#include "framework/TF_DetailGrid5.h"

#include "db/Transaction.h"

#include "core/Dialogs.h"
#include "core/ModalLoop.h"
#include "db/DataSet.h"
#include "db/DataSetModel.h"
#include "db/Database.h"
#include "db/Transaction.h"
#include "framework/ActiveControl.h"
#include "framework/DataGrid.h"
#include "framework/EnterNavigation.h"
#include "framework/FormLayout.h"
#include "framework/Glyphs.h"
#include "framework/SessionPermissions.h"
#include "framework/SqlClauses.h"
#include "framework/TSpeedButton.h"
#include "framework/ToolBarPanel.h"
#include "framework/WaitCursor.h"
#include "session/CommonRoutines.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include "widgets/DBGrid.h"
#include <QVBoxLayout>

TF_DetailGrid5::TF_DetailGrid5(QWidget* parent) : FormBase<QWidget>(parent, Qt::Dialog)
{
    setWindowTitle(QStringLiteral("<Inserir um Título>"));
    const layout::Frame frame = layout::toolBarFrame(this);
    toolBar_ = frame.toolBar;
    toolBar_->publish(Panel_ToolBar, Panel_TopToolBar, ToolBar1, Bevel_Panel);
    client_ = layout::clientArea(frame, {10, 8, 10, 10});

    Template_Separator1 = toolBar_->addSeparator(QStringLiteral("Template_Separator1"));
    toolBar_->button(B_Novo, "B_Novo", Glyph::New);
    toolBar_->button(B_Grava, "B_Grava", Glyph::Save);
    Template_Separator2 = toolBar_->addSeparator(QStringLiteral("Template_Separator2"));
    toolBar_->button(B_Sair, "B_Sair", Glyph::Exit);
    layout::onClick(this, B_Novo, &TF_DetailGrid5::B_NovoClick);
    layout::onClick(this, B_Grava, &TF_DetailGrid5::B_GravaClick);
    layout::onClick(this, B_Sair, &TF_DetailGrid5::B_SairClick);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    layout::menuItem(PopupMenu1, Novo1, "Novo1", QKeySequence(Qt::Key_Insert), this);
    layout::menuItem(PopupMenu1, Grava1, "Grava1", QKeySequence(Qt::CTRL | Qt::Key_S), this);
    layout::menuSeparator(PopupMenu1, N1, "N1");
    layout::menuItem(PopupMenu1, Sair1, "Sair1", QKeySequence(Qt::Key_Escape), this);
    layout::onTrigger(this, Novo1, &TF_DetailGrid5::Novo1Click);
    layout::onTrigger(this, Grava1, &TF_DetailGrid5::Grava1Click);
    layout::onTrigger(this, Sair1, &TF_DetailGrid5::Sair1Click);
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { PopupMenu1->popup(mapToGlobal(at)); });

    // Both menus use Insert. The shortcuts of this one are bound to a grid by usePopupMenu.
    PopupMenu2 = new QMenu(this);
    PopupMenu2->setObjectName(QStringLiteral("PopupMenu2"));
    layout::menuItem(PopupMenu2, Adiciona1, "Adiciona1", QKeySequence(Qt::Key_Insert));
    layout::menuItem(PopupMenu2, Modifica1, "Modifica1", QKeySequence(Qt::Key_Return));
    layout::menuItem(PopupMenu2, Exclui1, "Exclui1", QKeySequence(Qt::CTRL | Qt::Key_Delete));

    // A callable that does nothing lets Grava and ExcluiRegistro call OnCommit without a test; an
    // empty std::function would throw std::bad_function_call.
    OnCommit = [](bool) {};
    setKeyPreview(true);
    retranslate();
}

QString TF_DetailGrid5::IDS_0() { return tr("Deseja excluir registro?"); }
QString TF_DetailGrid5::IDS_1() { return tr("Dados alterados. Deseja gravar o registro?"); }

void TF_DetailGrid5::usePopupMenu2(QWidget* grid) { usePopupMenu(grid, PopupMenu2); }

// Shows the menu on a context-menu request and adds its actions to the grid, which does not take
// ownership of them. The action list is read once, so the menu must be complete before the call. A
// second call for the same grid would connect a second popup handler.
void TF_DetailGrid5::usePopupMenu(QWidget* grid, QMenu* menu)
{
    grid->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(grid, &QWidget::customContextMenuRequested, this,
            [menu, grid](const QPoint& at) { menu->popup(grid->mapToGlobal(at)); });
    const QList<QAction*> items = menu->actions();
    for (QAction* a : items) {
        if (a->isSeparator() || a->shortcut().isEmpty())
            continue;
        // Limits the key to the grid and its children, so Insert elsewhere on the form does not
        // trigger this menu's action.
        a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        grid->addAction(a);
    }
}

void TF_DetailGrid5::readPermissions()
{
    const SessionPermissions p = SessionPermissions::read();
    NO_Insert = p.NO_Insert;
    NO_Update = p.NO_Update;
    NO_Delete = p.NO_Delete;
}

// Undoes switchToReadOnly from its list and then empties it, so a second call changes nothing.
// SavedClass tells which cast is valid and which of the two flags was recorded.
void TF_DetailGrid5::restoreSavedObjects()
{
    for (int i = 0; i < SavedObjectsCount && i < SavedObjects.size(); ++i) {
        const TSavedObject& s = SavedObjects[i];
        if (i == 0) {
            showHandlerAttached = s.OnShow;
            continue;
        }
        // The QPointer is null if the control was deleted after the switch.
        if (!s.SavedObject)
            continue;
        if (s.SavedClass == QLatin1String("TSpeedButton"))
            static_cast<QWidget*>(s.SavedObject.data())->setEnabled(s.Enabled);
        else if (s.SavedClass == QLatin1String("TMenuItem"))
            static_cast<QAction*>(s.SavedObject.data())->setEnabled(s.Enabled);
        else if (s.SavedClass == QLatin1String("TDBGrid"))
            DataGrid::setReadOnly(static_cast<QWidget*>(s.SavedObject.data()), s.ReadOnly);
    }
    SavedObjectsCount = 0;
    SavedObjects.clear();
}

// Remembers each state before changing it: a button that was already disabled is saved with
// Enabled false and stays disabled after restoreSavedObjects. Entry 0 stands for the form itself,
// so the controls start at index 1.
void TF_DetailGrid5::switchToReadOnly()
{
    SavedObjects.clear();
    TSavedObject form;
    form.OnShow = showHandlerAttached;
    SavedObjects << form;
    showHandlerAttached = false;
    // Exact classes only: a subclass of a speed button or a grid keeps its state.
    for (QObject* o : findChildren<QObject*>()) {
        TSavedObject s;
        s.SavedObject = o;
        if (o->metaObject() == &TSpeedButton::staticMetaObject) {
            // The exit button and, below, its menu item stay enabled so the user can still leave
            // the form.
            if (o == B_Sair)
                continue;
            auto* b = static_cast<QWidget*>(o);
            s.SavedClass = QStringLiteral("TSpeedButton");
            s.Enabled = b->isEnabled();
            b->setEnabled(false);
        } else if (o->metaObject() == &QAction::staticMetaObject && qobject_cast<QMenu*>(o->parent())) {
            if (o == Sair1)
                continue;
            auto* a = static_cast<QAction*>(o);
            s.SavedClass = QStringLiteral("TMenuItem");
            s.Enabled = a->isEnabled();
            a->setEnabled(false);
        } else if (DataGrid::isDataGrid(o)) {
            auto* g = static_cast<QWidget*>(o);
            s.SavedClass = QStringLiteral("TDBGrid");
            s.ReadOnly = DataGrid::readOnly(g);
            DataGrid::setReadOnly(g, true);
        } else {
            continue;
        }
        SavedObjects << s;
    }
    SavedObjectsCount = SavedObjects.size();
    // A later activation must not run the switch again: it would clear the list and record the
    // locked states as the original ones.
    SaveObjectsNow = false;
}

void TF_DetailGrid5::showModalForm()
{
    ensureCreated();
    showModal(this);
}

void TF_DetailGrid5::NovoRegistro(db::DataSet* MTable)
{
    ensureCreated();
    // Must be set before Novo, which appends to this dataset.
    MainTable = MTable;
    readPermissions();
    restoreSavedObjects();
    SaveObjectsNow = false;
    Novo();
    showModalForm();
    if (MainTable->isEditing())
        MainTable->cancel();
}

void TF_DetailGrid5::AlteraRegistro(db::DataSet* MTable)
{
    ensureCreated();
    MainTable = MTable;
    readPermissions();
    // Everything an earlier read-only opening changed comes back first, so a
    // second read-only opening remembers the real states.
    restoreSavedObjects();
    // Only requests the switch; FormActivate carries it out once the window is active. The row
    // enters edit state even then, and the cancel after the form closes takes it out again.
    SaveObjectsNow = NO_Update;
    Altera();
    showModalForm();
    if (MainTable->isEditing())
        MainTable->cancel();
}

void TF_DetailGrid5::ExcluiRegistro(db::DataSet* MTable, bool Pergunta)
{
    int retorno = mrYes;
    ExcluiRegistro(MTable, Pergunta, retorno);
}

void TF_DetailGrid5::ExcluiRegistro(db::DataSet* MTable, bool Pergunta, int& Retorno)
{
    // Retorno is input and output. Without the question the caller's value decides, which is why
    // the short overload passes mrYes; with it, the value becomes 6 for yes or 7 for any other
    // answer.
    if (Pergunta)
        Retorno = Dialogs::message({IDS_0(), Dialogs::Icon::Confirmation, Dialogs::Yes | Dialogs::No, Dialogs::Yes, {}}) ==
                          Dialogs::Yes
                      ? mrYes
                      : mrNo;
    if (Retorno != mrYes)
        return;
    MainTable = MTable;
    // OnCommit runs inside the transaction, so if it throws the commit is not reached. A failure
    // discards the cached delete through Cancela and goes on to the caller.
    try {
        db::Transaction transaction(*MainTable->database());
        MainTable->remove();
        MainTable->applyUpdates();
        OnCommit(true);
        transaction.commit();
    } catch (...) {
        Cancela();
        throw;
    }
    MainTable->commitUpdates();
}

void TF_DetailGrid5::ConsultaRegistro(db::DataSet* MTable)
{
    MainTable = MTable;
    const bool grava = Grava1->isEnabled();
    const bool novo = Novo1->isEnabled();
    for (QWidget* b : {static_cast<QWidget*>(B_Grava), static_cast<QWidget*>(B_Novo)})
        b->setEnabled(false);
    Grava1->setEnabled(false);
    Novo1->setEnabled(false);
    // Gives the states back on every way out, also when showModalForm throws. Each flag was read
    // from a menu item and goes to both that item and its button.
    struct Restore {
        TF_DetailGrid5* f;
        bool grava, novo;
        ~Restore()
        {
            f->B_Grava->setEnabled(grava);
            f->Grava1->setEnabled(grava);
            f->B_Novo->setEnabled(novo);
            f->Novo1->setEnabled(novo);
        }
    } restore{this, grava, novo};
    showModalForm();
}

void TF_DetailGrid5::Novo() { MainTable->append(); }

void TF_DetailGrid5::Altera() { MainTable->edit(); }

// Post, apply and OnCommit must all succeed before the commit. After a failure the exception goes
// on, so B_GravaClick does not reach close and B_NovoClick does not start a new row.
void TF_DetailGrid5::Grava()
{
    try {
        db::Transaction transaction(*MainTable->database());
        MainTable->post();
        MainTable->applyUpdates();
        OnCommit(false);
        transaction.commit();
    } catch (...) {
        Altera(); // back to edit state: the user corrects the typed values
        throw;
    }
    MainTable->commitUpdates();
}

void TF_DetailGrid5::Cancela() { MainTable->cancelUpdates(); }

void TF_DetailGrid5::ExecutaOnExit() { ActiveControl::runExitHandler(this); }

void TF_DetailGrid5::CliqueTitulo(widgets::DBGrid* grid, widgets::GridColumn* column)
{
    db::DataSet* query = grid ? grid->dataSet() : nullptr;
    if (!query || !column || column->fieldName.isEmpty())
        return;
    WaitCursor wait;
    query->close();
    SqlClauses::setOrderBy(query->sql, column->fieldName, SqlClauses::WhereMarker::AppendWhenNoOrderBy);
    query->open();
}

void TF_DetailGrid5::B_NovoClick()
{
    // The exit handler of the active control runs before the post, so what it changes in the row
    // is saved with it.
    ExecutaOnExit();
    Grava();
    Novo();
    FormShow(); // the subclass prepares the new record as on opening
}

void TF_DetailGrid5::B_GravaClick()
{
    ExecutaOnExit();
    Grava();
    close();
}

void TF_DetailGrid5::B_SairClick() { close(); }
void TF_DetailGrid5::Novo1Click() { B_Novo->click(); }
void TF_DetailGrid5::Grava1Click() { B_Grava->click(); }
void TF_DetailGrid5::Sair1Click() { B_Sair->click(); }

void TF_DetailGrid5::FormCreate()
{
    // Replaces a callback set earlier, so OnCommit has to be assigned after this has run.
    OnCommit = [](bool) {};
    // The widget holding the form's focus at creation becomes the field that FormShow returns to;
    // the form itself does not count.
    QWidget* designed = focusWidget();
    if (designed && designed != this)
        FirstTabField = designed;
}

void TF_DetailGrid5::FormShow()
{
    if (FirstTabField && FirstTabField->isEnabled() && FirstTabField->focusPolicy() != Qt::NoFocus)
        FirstTabField->setFocus(Qt::OtherFocusReason);
}

void TF_DetailGrid5::FormActivate()
{
    if (SaveObjectsNow)
        switchToReadOnly();
}

void TF_DetailGrid5::FormClose(bool& canClose)
{
    if (!MainTable || NO_Update)
        return;
    if (MainTable->isEditing())
        ExecutaOnExit();
    // Asks only if the dataset caches updates and either has some pending or holds a row that
    // RegistroAlterado reports as changed.
    if (!MainTable->cachedUpdates || !(MainTable->updatesPending() || RegistroAlterado(MainTable)))
        return;
    switch (Dialogs::yesNoCancel(IDS_1())) {
    case Dialogs::Yes:
        Grava();
        break;
    case Dialogs::No:
        Cancela();
        break;
    default:
        canClose = false;
        break;
    }
}

void TF_DetailGrid5::closeEvent(QCloseEvent* event)
{
    // Becomes true only after FormClose has returned normally, so a Grava that fails there does
    // not let the window close.
    bool canClose = false;
    guarded([&] {
        bool ok = true;
        FormClose(ok);
        canClose = ok;
    });
    if (canClose)
        event->accept();
    else
        event->ignore();
}

// Makes Enter go to the next field, except in a grid where moveGridColumn has acted and in a memo.
bool TF_DetailGrid5::FormKeyPress(QKeyEvent* key)
{
    if (!EnterNavigation::isEnter(key))
        return false;
    QWidget* focus = QApplication::focusWidget();
    if (EnterNavigation::moveGridColumn(focus))
        return false;
    if (EnterNavigation::isMemo(focus))
        return false;
    focusNextChild();
    return true;
}

void TF_DetailGrid5::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    // Qt sends ActivationChange both on gaining and on losing activation; only the gain matters
    // here.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        guarded([this] { FormActivate(); });
    FormBase<QWidget>::changeEvent(event);
}

void TF_DetailGrid5::retranslate()
{
    B_Novo->setCaption(tr("&Novo"), tr("Gravar e inserir um registro"));
    B_Grava->setCaption(tr("&Grava"), tr("Gravar e fechar a tela"));
    B_Sair->setCaption(tr("&Sair"), tr("Fechar a janela"));
    Novo1->setText(tr("&Novo"));
    Grava1->setText(tr("&Grava"));
    Sair1->setText(tr("&Sair"));
    Adiciona1->setText(tr("&Adiciona"));
    Modifica1->setText(tr("&Modifica"));
    Exclui1->setText(tr("&Exclui"));
}
