#include "inputs/TF_ProgramacaoOrdemProducaoDetalheEncerramento.h"

#include "core/Dialogs.h"
#include "core/Errors.h"
#include "framework/Glyphs.h"
#include "framework/TSpeedButton.h"
#include "framework/ToolBarPanel.h"
#include "widgets/DateEdit.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

TF_ProgramacaoOrdemProducaoDetalheEncerramento::TF_ProgramacaoOrdemProducaoDetalheEncerramento(QWidget* parent)
    : TF_Single_Form5(parent)
{
    setObjectName(QStringLiteral("F_ProgramacaoOrdemProducaoDetalheEncerramento"));
    B_Sair->setIcon(glyph(Glyph::Ok));
    b_cancelar = new TSpeedButton(QStringLiteral("b_cancelar"), this);
    b_cancelar->setIcon(glyph(Glyph::Cancel));
    toolBar()->addButton(b_cancelar);
    connect(b_cancelar, &QToolButton::clicked, this, [this] { guarded([this] { b_cancelarClick(); }); });

    auto* grid = new QGridLayout;
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    edtDataEncerramento = new widgets::DateEdit(this);
    edtDataEncerramento->setObjectName(QStringLiteral("edtDataEncerramento"));
    Label1->setBuddy(edtDataEncerramento);
    Label2 = new QLabel(this);
    Label2->setObjectName(QStringLiteral("Label2"));
    QFont bold = Label2->font();
    bold.setBold(true);
    Label2->setFont(bold);
    grid->addWidget(Label1, 0, 0);
    grid->addWidget(edtDataEncerramento, 0, 1);
    grid->addWidget(Label2, 1, 0, 1, 2);
    clientLayout()->addLayout(grid);
    clientLayout()->addStretch(1);
    resize(380, 150);
    retranslate();
}

void TF_ProgramacaoOrdemProducaoDetalheEncerramento::FormShow()
{
    TF_Single_Form5::FormShow();
    vConfirma = false;
}

void TF_ProgramacaoOrdemProducaoDetalheEncerramento::B_SairClick()
{
    // A date typed but not yet read counts as typed.
    if (edtDataEncerramento->hasFocus())
        edtDataEncerramento->readTyped();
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
