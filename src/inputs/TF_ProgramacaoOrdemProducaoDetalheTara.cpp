/*
 * Collects a new tare value or a request to clear it, and reports the outcome in ModalResult.
 * Ticking the box empties and locks the number, so the two choices exclude each other. Confirming
 * asks a second question before the result becomes mrOk, while leaving through the cancel button
 * sets mrCancel. Nothing is written to a database here.
 */
#include "inputs/TF_ProgramacaoOrdemProducaoDetalheTara.h"

#include "core/Dialogs.h"
#include "framework/FormLayout.h"
#include "framework/Glyphs.h"
#include "framework/TSpeedButton.h"
#include "framework/ToolBarPanel.h"
#include "widgets/NumericEdit.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

TF_ProgramacaoOrdemProducaoDetalheTara::TF_ProgramacaoOrdemProducaoDetalheTara(QWidget* parent) : TF_Single_Form5(parent)
{
    setObjectName(QStringLiteral("F_ProgramacaoOrdemProducaoDetalheTara"));
    toolBar()->button(B_Confirmar, "B_Confirmar", Glyph::Ok, TSpeedButton::defaultSize().width(), B_Sair);
    B_Sair->setIcon(glyph(Glyph::Cancel));
    layout::onClick(this, B_Confirmar, &TF_ProgramacaoOrdemProducaoDetalheTara::B_ConfirmarClick);

    const layout::Controls on(this);
    on.label(lblTara, "lblTara");
    on.make(edtTara, "edtTara");
    edtTara->setDecimals(3);
    edtTara->setThousandSeparator(true);
    edtTara->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblTara->setBuddy(edtTara);
    on.make(ckbLimparConteudo, "ckbLimparConteudo");
    // Listens to clicked, which setChecked does not emit, so resetting the box from code does not
    // run the handler.
    connect(ckbLimparConteudo, &QCheckBox::clicked, this, [this] { guarded([this] { ckbLimparConteudoClick(); }); });
    auto* grid = new QGridLayout;
    layout::gridRow(grid, 0, {lblTara, edtTara});
    layout::gridRow(grid, 1, {layout::skip(), ckbLimparConteudo});
    clientLayout()->addLayout(grid);
    clientLayout()->addStretch(1);
    resize(340, 140);
    // Comes last because it writes to the labels and buttons created above.
    retranslate();
}

void TF_ProgramacaoOrdemProducaoDetalheTara::FormShow()
{
    TF_Single_Form5::FormShow();
    // Stays mrNone until one of the two buttons finishes its work, so a result from an earlier
    // showing is not read again.
    ModalResult = mrNone;
    ckbLimparConteudo->setChecked(false);
    // Unticking the box above runs no handler, so the field is unlocked explicitly. The number
    // itself is not reset here.
    taraEditavel(true);
}

void TF_ProgramacaoOrdemProducaoDetalheTara::taraEditavel(bool editavel)
{
    edtTara->setReadOnly(!editavel);
    QPalette p = edtTara->palette();
    // The colour comes from the form's palette, not the edit's own, which an earlier call may
    // already have overwritten. A locked field takes the button colour.
    p.setColor(QPalette::Base, palette().color(editavel ? QPalette::Base : QPalette::Button));
    edtTara->setPalette(p);
}

void TF_ProgramacaoOrdemProducaoDetalheTara::ckbLimparConteudoClick()
{
    // Ticking discards the typed number; unticking only unlocks the field and does not bring the
    // number back.
    if (ckbLimparConteudo->isChecked())
        edtTara->setNull();
    taraEditavel(!ckbLimparConteudo->isChecked());
}

void TF_ProgramacaoOrdemProducaoDetalheTara::B_ConfirmarClick()
{
    const Dialogs::Button answer = Dialogs::message(
        {tr("Atenção! Esta operação irá alterar a tara da caixa de todos os registros selecionados! Deseja continuar?"),
         Dialogs::Icon::Confirmation, Dialogs::Ok | Dialogs::Cancel, Dialogs::Ok, {}});
    // Any answer but Ok keeps the form open with its input and ModalResult unchanged.
    if (answer != Dialogs::Ok)
        return;
    // Set before close() so that the result is already in place for whatever runs on closing.
    ModalResult = mrOk;
    close();
}

void TF_ProgramacaoOrdemProducaoDetalheTara::B_SairClick()
{
    TF_Single_Form5::B_SairClick();
    ModalResult = mrCancel;
}

void TF_ProgramacaoOrdemProducaoDetalheTara::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    TF_Single_Form5::changeEvent(event);
}

void TF_ProgramacaoOrdemProducaoDetalheTara::retranslate()
{
    setWindowTitle(tr("Detalhes Programação de Produção - Tara"));
    lblTara->setText(tr("Tara da Caixa"));
    ckbLimparConteudo->setText(tr("Limpar Conteúdo"));
    B_Confirmar->setCaption(tr("C&onfirmar"), tr("Confirmar Alteração Tara"));
    B_Sair->setCaption(tr("&Cancelar"), tr("Cancelar Alteração Tara"));
}
