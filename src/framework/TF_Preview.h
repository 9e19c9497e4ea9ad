#pragma once
#include "framework/FormBase.h"

#include <QDialog>
#include <functional>

class QAction;
class QComboBox;
class QLabel;
class QMenu;
class QPrinter;
class QPrintPreviewWidget;
class QScrollBar;
class QToolButton;
class TSpeedButton;
namespace report { class Report; }
namespace widgets { class NumericEdit; }

// Modal preview of a report: pages, zoom, printing.
class TF_Preview : public FormBase<QDialog> {
    Q_OBJECT
public:
    explicit TF_Preview(QWidget* parent = nullptr);
    ~TF_Preview() override;

    QPrintPreviewWidget* ppViewer1;
    QLabel* L_Status;
    TSpeedButton* B_Sair;
    TSpeedButton* B_Imprime;
    TSpeedButton* B_Salva; // saves the report as a PDF file
    QToolButton* SpeedButton3; // first page
    QToolButton* SpeedButton4; // previous page
    QToolButton* SpeedButton5; // next page
    QToolButton* SpeedButton6; // last page
    QLabel* Label2;
    widgets::NumericEdit* NumEdit1;
    QLabel* Label3;
    QComboBox* AdrockComboBox1;
    QMenu* PopupMenu1;
    QAction* Imprime1;
    QAction* IrParaPagina1;
    QAction* Zoom1;
    QAction* Sair1;

    bool Executed = false; // every page rendered since the window was shown

    // Shows the report; returns when the window is closed.
    void Execute(report::Report& Report);
    report::Report* report() const { return report_; }
    int renderCount() const { return renders_; }
    int currentPage() const;
    int pageCount() const;

    // Chooses the printer for B_Imprime; false = cancelled. Tests put their own here.
    static std::function<bool(QPrinter& printer, QWidget* parent)> askPrinter;
    // Chooses the file B_Salva writes (PDF, the only save type); empty = cancelled.
    static std::function<QString(QWidget* parent)> askSaveFile;

    void FormShow() override;
    virtual void B_ImprimeClick();
    virtual void B_SalvaClick();
    virtual void B_SairClick();
    virtual void AdrockComboBox1Change();
    virtual void NumEdit1Enter();
    virtual void NumEdit1Exit();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void render(QPrinter* printer);
    void goToPage(int page, bool fromBottom = false);
    bool pageKey(int key, Qt::KeyboardModifiers modifiers);
    QScrollBar* vertical() const;
    QScrollBar* horizontal() const;
    double pageSpan() const; // scroll-bar units one page takes
    void showPosition();
    void retranslate();

    report::Report* report_ = nullptr;
    QPrinter* printer_;
    int renders_ = 0;
};
