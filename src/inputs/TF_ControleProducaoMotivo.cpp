/*
 * Shows a small dialog in which the user must pick a reason from a fixed, translated list.
 * Confirming with a reason sets Confirma and closes; leaving through B_Sair clears it, so the
 * opener can tell the two apart.
 */
#include "inputs/TF_ControleProducaoMotivo.h"

#include "core/Dialogs.h"
#include "core/Errors.h"
#include "framework/FormLayout.h"
#include "framework/Glyphs.h"
#include "framework/TSpeedButton.h"
#include "framework/ToolBarPanel.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

TF_ControleProducaoMotivo::TF_ControleProducaoMotivo(QWidget* parent) : TF_Single_Form5(parent)
{
    setObjectName(QStringLiteral("F_ControleProducaoMotivo"));
    toolBar()->button(B_Confirmar2, "B_Confirmar2", Glyph::Ok, TSpeedButton::defaultSize().width(), B_Sair);
    layout::onClick(this, B_Confirmar2, &TF_ControleProducaoMotivo::B_Confirmar2Click);

    const layout::Controls on(this);
    on.label(Label1, "Label1");
    on.make(ComboBox1, "ComboBox1", layout::atLeast(260))->setEditable(false);
    Label1->setBuddy(ComboBox1);
    clientLayout()->addLayout(layout::row({Label1, layout::stretching(ComboBox1)}));
    clientLayout()->addStretch(1);
    resize(380, 120);
    retranslate();
    // Starts with no reason selected, so the user has to choose one and cannot confirm a default
    // by accident.
    ComboBox1->setCurrentIndex(-1);
}

void TF_ControleProducaoMotivo::B_Confirmar2Click()
{
    // Nothing returns after the refusal, so Confirma stays false only because refuse does not come
    // back.
    if (ComboBox1->currentText().trimmed().isEmpty()) {
        Dialogs::refuse(Dialogs::Icon::Information, tr("O Motivo precisa ser informado!"));
    }
    Confirma = true;
    close();
}

void TF_ControleProducaoMotivo::B_SairClick()
{
    TF_Single_Form5::B_SairClick();
    Confirma = false;
}

void TF_ControleProducaoMotivo::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    TF_Single_Form5::changeEvent(event);
}

void TF_ControleProducaoMotivo::retranslate()
{
    setWindowTitle(tr("Controle Produção Motivo"));
    Label1->setText(tr("Motivo"));
    B_Confirmar2->setCaption(tr("&Confirmar"), tr("Fechar a tela"));
    // clear drops the selection, so the position is kept and restored: index 2 stays the third
    // reason in the new language, and -1 stays unselected.
    const int at = ComboBox1->currentIndex();
    ComboBox1->clear();
    ComboBox1->addItems({tr("Produção Finalizada"), tr("Parada para Intervalo (Almoço)"), tr("Parada para Manutenção"),
                         tr("Parada de Controle")});
    ComboBox1->setCurrentIndex(at);
}
