#pragma once
#include "framework/TF_DetailGrid5.h"

#include <QString>

class MateriaPrimaFormHost;
class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
namespace db { class DataSet; class Params; }
namespace widgets {
class DBCheckBox;
class DBDateEdit;
class DBEdit;
class DBGrid;
class DBMemo;
class DBText;
class NumericEdit;
} // namespace widgets

// "Detalhes Matéria-Prima": the record form of one raw material row (or one
// leftover row) of a programming. It has no data set of its own: its controls
// are bound to the order detail form's raw material query, which it edits in
// place; the programming and the selected line are the scheduling screen's.
class TF_ProgramacaoOrdemProducaoDetalheMateria : public TF_DetailGrid5 {
    Q_OBJECT
public:
    explicit TF_ProgramacaoOrdemProducaoDetalheMateria(MateriaPrimaFormHost& host, QWidget* parent = nullptr);
    ~TF_ProgramacaoOrdemProducaoDetalheMateria() override;

    MateriaPrimaFormHost& host;
    db::DataSet& materia() const;     // the row edited
    db::DataSet& programacao() const; // the scheduling screen's current programming
    db::DataSet& linhaSelecionada() const;

    // Set by the opener before each opening: the row is a leftover.
    bool vSobra = false;
    // The programming has production entries: the SIF stays locked.
    bool vProssuiProducao = false;

    QFrame* pnlContainer = nullptr;
    QLabel* Label9 = nullptr;
    widgets::DBEdit* edtProduto = nullptr;
    QPushButton* btnProduto = nullptr;
    widgets::DBText* txtProduto = nullptr;
    widgets::DBText* txtUnidadeMedida = nullptr;
    widgets::DBEdit* DBEdit1 = nullptr; // quantity
    widgets::DBEdit* edtLote = nullptr;
    QPushButton* b_lote = nullptr;
    widgets::DBText* txtLote = nullptr;
    QFrame* pnlProcesso = nullptr;
    widgets::DBEdit* edtProcesso = nullptr;
    QPushButton* btnProcesso = nullptr;
    widgets::DBText* txtProcesso = nullptr;
    widgets::DBEdit* DBEdit2 = nullptr; // origin
    QPushButton* b_procedencia = nullptr;
    widgets::DBText* DBText1 = nullptr;
    widgets::DBText* txt_DescritivoValorizacaoCusto = nullptr;
    widgets::DBDateEdit* AdrockDBDateTimeEdit4 = nullptr; // slaughter date
    QFrame* pnlLoteAbate = nullptr;
    widgets::DBEdit* DBEditLoteAbate = nullptr;
    QPushButton* b_loteAbate = nullptr;
    widgets::DBText* DBTextLoteAbate = nullptr;
    widgets::DBEdit* DBEditLinhaProducaoAbate = nullptr;
    QPushButton* b_linhaProducaoAbate = nullptr;
    widgets::DBText* DBTextLinhaProducaoAbate = nullptr;
    QFrame* pnlRecepcaoProduto = nullptr;
    widgets::DBEdit* DBEdit6 = nullptr; // reception
    QPushButton* b_pesquisarecepcao = nullptr;
    widgets::DBText* DBText2 = nullptr;
    widgets::DBText* DBTextPecuarista = nullptr;
    widgets::DBEdit* DBEdit3 = nullptr; // plate
    QLabel* lblTipoCertificado = nullptr;
    widgets::DBEdit* edtNumeroCertificado = nullptr;
    QLabel* lblSif = nullptr;
    widgets::DBEdit* edtSif = nullptr;
    widgets::DBEdit* edtRastreamento = nullptr;
    QPushButton* btnRastreamento = nullptr;
    QGroupBox* grbProdutoRastreado = nullptr;
    widgets::DBMemo* DBMemo1 = nullptr;
    QTabWidget* PGC_Procedencias = nullptr;
    QWidget* TBS_Excecoes = nullptr;
    QWidget* TBS_Procedencias = nullptr;
    QGroupBox* gpbExcecao = nullptr;
    widgets::DBCheckBox* cbxSobra = nullptr;
    widgets::DBCheckBox* cbxIgnorar = nullptr;
    widgets::DBCheckBox* chkLeituraEtiqueta = nullptr;
    widgets::DBGrid* grdProcedencias = nullptr;

    // Slaughter lots and deboning terminals of the row.
    QTabWidget* pgLoteAbate = nullptr;
    QWidget* tbsLoteAbate = nullptr;
    QWidget* tbsMaquinaTerminal = nullptr;
    QPushButton* btnAdicionarLoteAbate = nullptr;
    QPushButton* btnExcluiLoteAbate = nullptr;
    QLabel* lblLinhaAbate = nullptr; // the line filter's caption
    widgets::NumericEdit* edtLinhaAbate = nullptr; // line filter of the lot list
    QPushButton* btnLinhaAbate = nullptr;
    QLabel* txtLinhaAbate = nullptr; // the filter line's description
    widgets::DBGrid* grdLoteAbate = nullptr;
    QPushButton* btnAdicionarTerminal = nullptr;
    QPushButton* btnExcluirTerminal = nullptr;
    widgets::DBGrid* grdTerminal = nullptr;
    // Permitted origins: bulk ticking.
    QPushButton* B_SelecionarTodos = nullptr;
    QPushButton* B_DesmarcarTodos = nullptr;
    QPushButton* B_Inverter = nullptr;

    // Queries of the form.
    db::DataSet* Q_DescricaoValorizacaoCusto = nullptr;
    db::DataSet* Q_Procedencias = nullptr;
    db::DataSet* Q_LoteAbate = nullptr;
    db::DataSet* Q_Terminal = nullptr;
    db::DataSet* Q_DataAbateItem = nullptr; // distinct slaughter dates of the programming's items

    void FormShow() override;
    void B_NovoClick() override;

    // Events of the host's raw material query, installed by the constructor.
    void Q_MateriaPrimaBeforeInsert();
    void Q_MateriaPrimaAfterInsert();
    void Q_MateriaPrimaBeforePost();

    // Field rules.
    void DBEdit2Exit();       // origin
    void b_procedenciaClick();
    void DBEdit6Exit();       // reception
    void b_pesquisarecepcaoClick();
    void edtRastreamentoExit(); // traced item
    void btnRastreamentoClick();
    double SaldoRastreamento(double idRecepcaoItemRastreado);
    void edtProdutoExit();
    void btnProdutoClick();
    void edtLoteExit();
    void b_loteClick();
    void b_loteAbateClick();
    void DBEditLoteAbateExit();
    void DBEditLinhaProducaoAbateExit();
    void b_linhaProducaoAbateClick();
    void btnProcessoClick();
    void edtProcessoExit();
    void cbxSobraClick();

    // Side lists of the row, each change written at once.
    void btnLinhaAbateClick();
    void edtLinhaAbateExit();
    void btnAdicionarLoteAbateClick();
    void btnExcluiLoteAbateClick();
    void btnAdicionarTerminalClick();
    void btnExcluirTerminalClick();
    void ProcedenciaSelecionadoChange(int record); // the tick of one origin changed in the grid
    void B_SelecionarTodosClick();
    void B_DesmarcarTodosClick();
    void B_InverterClick();

    // Reception field enabled by the parameters; `travaCertificado` locks the certificate.
    void HabilitaRecepcao(bool travaCertificado);
    QString tipoLote() const; // "PR", "RP" or "RC" by the programming's operation

protected:
    void changeEvent(QEvent* event) override;

private:
    void build();
    void retranslateUi();
    void bloqueiaPesada(bool pesada); // a weighed row: only the quantity is editable
    void resetaDataAbate();
    void defineCampo(const char* campo, const QVariant& valor);
    QVariant campo(const char* campo) const;
    void limpaRastreado(bool limpaCertificado);
    bool editando() const;
    QString sqlPesquisaProduto(db::Params& valores, const QString& codigo) const;
    void buildListas();
    void retranslateListas();
    void reabreListas();
    void gravaAntesDaLista(bool comGrava);
    // Ticks every origin (1), none (0) or inverts each (-1), in one transaction.
    void marcaProcedencias(int alvo);
    bool certificadoDaRecepcao_ = false; // the certificate came from the reception
};
