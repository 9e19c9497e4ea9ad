/*
 * Asks for a closing date and reports through vConfirma whether the user accepted it. The
 * inherited B_Sair button acts as Ok here, while b_cancelar is the way out without a date. The
 * opener must read vConfirma before it uses the date.
 */
#include "inputs/TF_ProgramacaoOrdemProducaoDetalheEncerramento.h"

#include "core/Dialogs.h"
#include "core/Errors.h"
#include "framework/FormLayout.h"
#include "framework/Glyphs.h"
#include "framework/ToolBarPanel.h"
#include "inputs/CampoDataEncerramento.h"
#include "widgets/DateEdit.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

TF_ProgramacaoOrdemProducaoDetalheEncerramento::TF_ProgramacaoOrdemProducaoDetalheEncerramento(QWidget* parent)
    : TF_Single_Form5(parent)
{
    setObjectName(QStringLiteral("F_ProgramacaoOrdemProducaoDetalheEncerramento"));
    B_Sair->setIcon(glyph(Glyph::Ok));
    toolBar()->button(b_cancelar, "b_cancelar", Glyph::Cancel);
    layout::onClick(this, b_cancelar, &TF_ProgramacaoOrdemProducaoDetalheEncerramento::b_cancelarClick);

    QGridLayout* grid = campoDataEncerramento(layout::Controls(this), Label1, edtDataEncerramento, Label2);
    QFont bold = Label2->font();
    bold.setBold(true);
    Label2->setFont(bold);
    layout::gridRow(grid, 1, {layout::spanning(Label2, 2)});
    clientLayout()->addLayout(grid);
    clientLayout()->addStretch(1);
    resize(380, 150);
    retranslate();
}

// Clears an answer left from an earlier showing, so closing the window by other means than Ok
// counts as not confirmed.
void TF_ProgramacaoOrdemProducaoDetalheEncerramento::FormShow()
{
    TF_Single_Form5::FormShow();
    vConfirma = false;
}

// Does not call the inherited handler: the window closes only when a date is accepted, otherwise
// it stays open with a warning.
void TF_ProgramacaoOrdemProducaoDetalheEncerramento::B_SairClick()
{
    // A date typed but not yet read counts as typed.
    if (edtDataEncerramento->hasFocus())
        edtDataEncerramento->readTyped();
    // 1899-12-30 is treated as no date, just like a null value or blank text.
    if (!edtDataEncerramento->isNull() && edtDataEncerramento->date() != QDate(1899, 12, 30)
        && !edtDataEncerramento->text().trimmed().isEmpty()) {
        vConfirma = true;
        close();
        return;
    }
    Dialogs::refuse(Dialogs::Icon::Warning, tr("É Necessário Informar uma Data de Encerramento para a Ordem de Produção!"));
}

void TF_ProgramacaoOrdemProducaoDetalheEncerramento::b_cancelarClick()
{
    // Takes back an earlier confirmation before closing, so the date in the field is not taken as
    // accepted.
    vConfirma = false;
    close();
}

void TF_ProgramacaoOrdemProducaoDetalheEncerramento::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    TF_Single_Form5::changeEvent(event);
}

void TF_ProgramacaoOrdemProducaoDetalheEncerramento::retranslate()
{
    setWindowTitle(tr("Ordem Produção Data Encerramento"));
    Label1->setText(tr("Data Encerramento"));
    Label2->setText(tr("* Data última movimentação de produção desta O.P."));
    B_Sair->setCaption(tr("&Ok"), tr("Ok"));
    b_cancelar->setCaption(tr("&Cancelar"), tr("Cancelar"));
}
