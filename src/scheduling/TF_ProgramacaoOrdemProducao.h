#pragma once
#include "db/UpdateSql.h"
#include "framework/TF_EntryGrid5.h"
#include "screens_api/SchedulingContext.h"

#include <QDate>
#include <QList>
#include <QStringList>
#include <functional>
#include <memory>

class QAction;
class QLabel;
class QRadioButton;
class QTabWidget;
class TF_ProgramacaoOrdemProducaoDetalhe;
class TF_ProgramacaoOrdemProducaoDetalheMae;
class TF_ProgramacaoOrdemProducaoInsumosSemEstoque;
class RelatorioProgramacao;
struct ChamadaProtheus;
namespace widgets {
class DateEdit;
class DBGrid;
class DBLookupComboBox;
class WeekPlanner;
struct GridCell;
struct CellStyle;
struct PlannerItemStyle;
} // namespace widgets

// "Programação de Produção": the programmings and mother orders of one line,
// in a week planner, or, for industrialised lines, in a banded grid worked by
// ticking rows. Child forms reach it through the SchedulingContext it passes down.
class TF_ProgramacaoOrdemProducao : public TF_EntryGrid5, public SchedulingContext {
    Q_OBJECT
public:
    explicit TF_ProgramacaoOrdemProducao(QWidget* parent = nullptr);
    ~TF_ProgramacaoOrdemProducao() override;

    // Queries.
    db::DataSet* Q_Empresa;
    db::DataSet* Q_Parametros;
    db::DataSet* Q_Funcionario;
    db::DataSet* Q_TabelaMae;
    db::DataSet* Q_StatusEncerramentoParcial;
    db::UpdateSql updTabelaMae;

    // Record forms (created with the screen).
    TF_ProgramacaoOrdemProducaoDetalhe* F_ProgramacaoOrdemProducaoDetalhe = nullptr;
    TF_ProgramacaoOrdemProducaoDetalheMae* F_ProgramacaoOrdemProducaoDetalheMae = nullptr;

    // Fields.
    bool vAbrindoQuery = false;
    bool alterou_tabela = false;
    bool v_estoque_on_line = false;
    bool AceitaMotivo = false;
    // Ticked programmings of the industrialised grid, in ticking order, and the
    // caption the release button needs for each.
    QList<qlonglong> OPsSelecionadas;
    QStringList LegendasLiberacao;

    // Tool bar.
    TSpeedButton* b_copiar;
    TSpeedButton* btnOPMae;
    TSpeedButton* B_Encerrar;
    TSpeedButton* B_Insumos;
    TSpeedButton* b_fechar;
    TSpeedButton* SpeedButton1;
    TSpeedButton* btnLiberarOP;
    QAction* Localiza1;

    // Line selector and tabs.
    QLabel* Label_Linha;
    widgets::DBLookupComboBox* DBLookupComboBox1;
    QTabWidget* PageControl1;
    QWidget* TabGenerica;
    QWidget* TabProgramada;
    QWidget* TabIndustrializados;
    QWidget* TabProducaoEncomenda;
    QRadioButton* RadioButton1;
    QRadioButton* RadioButton2;
    QRadioButton* RadioButton3;
    widgets::DBGrid* cxGrid1DBTableView1;
    widgets::DateEdit* cxDatePeriodo;
    widgets::WeekPlanner* DBPlanner2;
    widgets::DateEdit* edtDataInicio;
    widgets::DateEdit* edtDataFinal;
    widgets::DBGrid* cxGrid2DBBandedTableView1;
    TSpeedButton* b_SelecionarTodos;
    TSpeedButton* b_DesmarcarTodos;

    // Production for customer orders.
    db::DataSet* Q_PEAProgramar;
    db::DataSet* Q_PEEmProducao;
    db::DataSet* Q_PELiberarExpedicao;
    QTabWidget* PageControlEncomenda;
    QWidget* TabPEAProgramar;
    QWidget* TabPEEmProducao;
    QWidget* TabPELiberarExpedicao;
    widgets::DBGrid* cxGridPEAProgramarDBTV;
    widgets::DBGrid* cxGridPEEmProducaoDBTV;
    widgets::DBGrid* cxGridPELiberarExpedicaoDBTV;
    TSpeedButton* btnProgramarEncomenda;
    TSpeedButton* btnLiberarExpedicao;
    TSpeedButton* btnPELiberarExpedicaoMarcarTodos;
    TSpeedButton* btnPELiberarExpedicaoDesmarcarTodos;
    TSpeedButton* btnPELiberarExpedicaoInverterMarcacao;

    // Handlers.
    void FormCreate() override;
    void FormShow() override;
    void B_LocalizaClick() override;
    void B_NovoClick() override;
    void B_AlteraClick() override;
    void B_ExcluiClick() override;
    void B_PrintClick() override;
    void MainTableAfterOpen() override;
    void MainTableAfterPost() override;
    virtual void MainTableAfterScroll();
    virtual void MainTableAfterInsert();
    virtual void MainTableBeforePost();
    virtual void DS_MainTableStateChange();
    virtual void btnOPMaeClick();
    virtual void B_EncerrarClick();
    virtual void B_InsumosClick();
    virtual void btnLiberarOPClick();
    virtual void b_copiarClick();
    virtual void btnProgramarEncomendaClick();
    virtual void btnLiberarExpedicaoClick();
    virtual void SpeedButton1Click();

    // The programming printout (ppReport1) and its queries.
    db::DataSet* Q_Relatorio;
    db::DataSet* Q_Desossa;
    db::DataSet* Q_ItemProducao;
    std::unique_ptr<RelatorioProgramacao> ppReport1;
    // Creates, in one transaction, the programming's items for the listed order
    // items (numbers separated by commas); a failure leaves none of them.
    void GerarItensEncomenda(const QString& itens, double idTabelaPcp);

    // Input and output of the industrialised programmings.
    // True when the stored programming is ended; false when absent or on any error.
    bool OPEncerrada(double vIdTabelaPCP);
    // Brings one side of a programming to vValor (1 active, 0 inactive) under its lock.
    void AtivaDesativaEntrada(qlonglong idTabelaPcp, double vValor, const QString& vMotivo);
    void AtivaDesativaSaida(qlonglong idTabelaPcp, double vValor, const QString& vMotivo);
    void ReposicionarCalendario();

    // SchedulingContext.
    db::DataSet& programacao() override { return *MainTable; }
    db::DataSet& linha() override { return *Q_Empresa; }
    db::DataSet& parametrosPlanejamento() override { return *Q_Parametros; }
    db::DataSet& statusEncerramentoParcial() override { return *Q_StatusEncerramentoParcial; }
    bool estoqueOnLine() const override { return v_estoque_on_line; }
    void setarCaptionBotaoFechar(TSpeedButton* pFechar) override;
    const QObject* botaoLiberarOP() const override;

    // Ending and reactivating production.
    // Ends one programming at the date; a refusal raises schema::OperacaoRecusada
    // (RecusaEncerramento with its message) and leaves nothing of it written.
    void EncerrarReabrirOP(qlonglong vId_Tabela_PCP, const QDate& vDataEncerramentoOP);
    // "E" ends the current programming (at the date, or the server's day), any other
    // value reactivates it; btnFechar's caption follows. A refusal is shown and aborts.
    void encerrarReatiavarOP(const QString& operacao, TSpeedButton* btnFechar, const QDate& dataEncerramento = {},
                             const Etapas& etapas = {}) override;

    // Closing and reopening.
    virtual void b_fecharClick();
    // "F" closes, "R" reopens the current programming (and posts it to the external
    // ERP when that integration is active); btnFechar's caption follows. False when refused.
    bool FecharReabrirOP(const QString& operacao, TSpeedButton* btnFechar) override;
    bool FecharReabrirOPOriginal(const QString& operacao, TSpeedButton* btnFechar, const ChamadaProtheus* protheus = nullptr);
    // Posts the programming (op) to the integration service with the action ("I"
    // closed, "D" reopened); a refusal raises "Erro ao comunicar com o WebHooks ".
    // Returns what posts the opposite action.
    std::function<void()> NotificarWebhooks(const QString& op, const QString& acao, const QString& operacao);
    bool PossuiPesagemReclassificacao(qlonglong idTabelaPcp);
    // The selected line closes programmings still in elaboration, by partial closings.
    bool fechaEmElaboracao() const;

    // Industrialised grid.
    void SelecionarOP(int vSituacao);
    void AjustaQntdTurnos();
    int bandaTurno() const { return bandaTurno_; }

    // The selected line (current row of Q_Empresa); 0 when the user has none.
    qlonglong linhaSelecionada() const;
    QString tipoProcessoLinha() const;
    bool industrializado() const { return tipoProcessoLinha() == QLatin1String("I"); }
    bool linhaMae() const; // the current MainTable row is a mother order
    // Chooses a line as the user would in the selector, then refreshes.
    void selecionaLinha(qlonglong idLinhaProducao);

protected:
    void changeEvent(QEvent* event) override;

private:
    void buildToolBar();
    void buildGenerica();
    void buildProgramada();
    void buildIndustrializados();
    void buildProducaoEncomenda();
    void retranslateProducaoEncomenda();
    void abreProducaoEncomenda(bool primeira);
    void reabreEncomenda(db::DataSet* q, widgets::DBGrid* grid);
    void marcaLiberarExpedicao(int modo); // 1 tick all, 0 none, -1 invert
    void detalheEncomenda(db::DataSet* q, int record);
    // Releases one order for shipping under the lock of its row; false when it is no longer in production.
    bool liberaPedido(qlonglong sequencialPedido);
    void retranslate();
    void habilitaBotoesLinha();
    void expandeIndustrializados();
    void reabreMainTable();
    // The listing read anew for the screen's filters; `enquantoLe` runs while the
    // server reads it.
    void abreListagem(bool generica, const std::function<void()>& enquantoLe = {});
    void mostraPaginasDoTipo(bool generica); // pages and buttons of the line's process type
    QString captionFechar(bool listagemRecemLida);

    // Planner.
    void DBWeekSource1FieldsToItem(int record, widgets::PlannerItemStyle& style);
    void DBPlanner2ItemMoved(int record, const QDate& day);
    void DBPlanner2ItemSelect(int record);
    void moveTabelaMae(const QDate& day);

    // Industrialised grid.
    // Records of the ticked programmings, each programming once, mother orders left out.
    QList<int> programacoesMarcadas() const;
    void selecaoChanged(int record);
    void turnoChanged(const QString& column, int record);
    void ativaEntradaChanged(int record);
    void ativaSaidaChanged(int record);
    void ativaLadoChanged(bool entrada, int record);
    void ativaDesativa(qlonglong id, int alvo, const QString& motivo, bool entrada);
    // Checks common to both boxes; the ticked programmings not ended, or a refusal.
    QList<qlonglong> preparaAtivacao(const QString& coluna, int v, int record);
    [[noreturn]] void recusaAtivacao(const QString& texto);
    QString opAtivaMesmaMateriaPrima(qlonglong id);
    QStringList falhasProximoProcesso(qlonglong id);
    bool gravaTurno(const QString& column, int value);
    void pintaCelula(const widgets::GridCell& cell, widgets::CellStyle& style);
    bool celulaEditavel(int record, const QString& field) const;

    // Mother orders.
    void Q_TabelaMaeAfterInsert();
    void Q_TabelaMaeBeforeDelete();
    void abreTabelaMae(const QVariant& id);

    // Printout.
    void criaRelatorio();

    // The inputs-without-stock list of closing, made once: closing many programmings
    // reads it for each of them.
    TF_ProgramacaoOrdemProducaoInsumosSemEstoque* insumosSemEstoque();
    TF_ProgramacaoOrdemProducaoInsumosSemEstoque* insumosSemEstoque_ = nullptr;

    int bandaTurno_ = -1;
    int tabAnterior_ = -1;
    // Set while a caller writes the posted row itself, under the programming's lock.
    bool gravacaoPeloChamador_ = false;
};

// The most recently opened scheduling screen, for the host's contract only.
extern TF_ProgramacaoOrdemProducao* F_ProgramacaoOrdemProducao;
