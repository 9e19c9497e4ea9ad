#pragma once
#include <QDialog>
#include <exception>
#include <functional>

class QLabel;
class QMenu;
class QPlainTextEdit;
class QToolButton;
class QAction;

// Shows every exception that escapes a handler: the user message comes from the
// suite's translation function; the technical text can be copied.
class TF_Erro : public QDialog {
    Q_OBJECT
public:
    explicit TF_Erro(QWidget* parent = nullptr);

    QString sMensagemTecnica;
    QLabel* Image1;
    QLabel* Image2;
    QPlainTextEdit* Memo1;
    QToolButton* SpeedButton1;
    QMenu* PopupMenu1;
    QAction* Copiarinformaestcnicas1;
    QAction* Fechar1;

    void Translate(QObject* sender, std::exception_ptr E);
    void SpeedButton1Click();
    void Copiarinformaestcnicas1Click();

    // Shows the accounting inconsistencies recorded for a failed on-line accounting.
    static std::function<void()> showAccountingInconsistencies;

    // Shows the dialog; tests replace it to look at the dialog without a nested loop.
    static std::function<void(TF_Erro&)> present;

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslate();
    void accountingPath();
};

extern TF_Erro* F_Erro;
