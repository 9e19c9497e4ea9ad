#pragma once
#include "db/UpdateSql.h"
#include "framework/TF_DetailGrid5.h"
#include "items/ItemFormHost.h"
#include "inputs/EncerramentoParcialHost.h"
#include "items/MateriaPrimaFormHost.h"
#include "inputs/MateriaPrimaManualHost.h"
#include "inputs/MixCorteHost.h"
#include "screens_api/SchedulingContext.h"
#include "inputs/InsumosFormHost.h"

#include <QString>
#include <QVariant>

class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class QSplitter;
class QTabWidget;
class TSpeedButton;
class TF_ProgramacaoOrdemProducaoDetalheItem;
class TF_ProgramacaoOrdemProducaoDetalheMateria;
class TF_ProgramacaoOrdemProducaoDetalheMateriaPrimaManual;
class TF_ProgramacaoOrdemProducaoDetalheEncerrar;
class TF_ProgramacaoOrdemProducaoDetalheInsumos;
namespace widgets {
class DBCheckBox;
class DBDateEdit;
class DBEdit;
class DBGrid;
class DBLookupComboBox;
class DBMemo;
class DBRadioGroup;
class DBText;
struct GridCell;
struct GridColumn;
struct CellStyle;
} // namespace widgets

// "Detalhes Programação de Produção": the record form of one programming. It has
// no query for the programming itself: the header is bound to the scheduling
// screen's current row (MainTable while open); the tabs show the programming's
// products, raw materials, inputs and closings from queries of its own.
class TF_ProgramacaoOrdemProducaoDetalhe : public TF_DetailGrid5,
                                           public ItemFormHost,
                                           public MateriaPrimaFormHost,
                                           public MateriaPrimaManualHost,
                                           public MixCorteHost,
                                           public EncerramentoParcialHost,
                                           public InsumosFormHost {
    Q_OBJECT
public:
    // scheduling: the screen that opens the form; the header is bound to its programming query.
    explicit TF_ProgramacaoOrdemProducaoDetalhe(SchedulingContext& scheduling, QWidget* parent = nullptr);
    ~TF_ProgramacaoOrdemProducaoDetalhe() override;

    // ItemFormHost.
    SchedulingContext& scheduling() override { return scheduling_; }
    db::DataSet* Q_ItemTabelaPCP() override { return qItemTabelaPCP; }
    db::DataSet* Q_Lote() override { return qLote; }
    db::DataSet* Q_Verifica_Item() override { return qVerificaItem; }
    db::DataSet* Q_Linha() override { return qLinha; }
    db::DataSet* Q_MateriaPrima() override { return qMateriaPrima; }
    int geraPrioridadeProducao(double sequencialProduto, double idItemTabelaPcp, double idTabelaPcp) override;
    void validaDestinoOP(double pIdOrdemVenda) override;
    void AtualizaValoresItem() override;

    // MateriaPrimaFormHost.
    db::DataSet* parametrosProducao() override { return Q_Parametros; }
    bool existePesagemDesossa(qlonglong idOrdemProducao) override;
    bool PossuiLoteOrdemProducao(double idOrdemProducao) override;
    bool ativaNoControleProducao(double idTabelaPcp) override;

    // InsumosFormHost.
    db::DataSet* insumos() override { return Q_Insumos; }
    bool verificaProdutoExisteFicha(const QString& sequencialProduto, double idFicha) override;
    bool verificaMaterialExisteFicha(double sequencialProduto, double idFicha, double codigoMaterial) override;
    void atualizaInsumos(int encerrando) override;

    // Inputs tabs ("&Outros Insumos", and the joint-production one).
    db::UpdateSql upd_Insumos;
    db::DataSet* Q_TabelaPcpEncerramento; // the programming's partial closings, after "<Todos>" (key 0)
    db::DataSet* Q_EspecieEmbalagem;      // 'E' packaging, 'I' input
    TF_ProgramacaoOrdemProducaoDetalheInsumos* F_ProgramacaoOrdemProducaoDetalheInsumos = nullptr;
    widgets::DBGrid* cxGridDBTableView1;
    QMenu* ppMenuInsumos;
    QGroupBox* gbLegenda;
    QFrame* pnlMensagemInsumo;
    QLabel* lblMensagem;
    QFrame* pnlInsumos;                     // add and delete of the first tab
    QFrame* pnlInsumosProdConjunta;         // add and delete of the joint-production tab
    QFrame* pnlMensagemInsumoProdConjunta;
    QLabel* lblMensagemProdConjunta;
    widgets::DBLookupComboBox* cmbSituacaoParcial;
    widgets::DBLookupComboBox* cmbEncerramentoProdConjunta;
    virtual void b_AtualizaInsumosClick();
    virtual void b_adicionarInsumoClick();
    virtual void b_excluirInsumoClick();
    void cxGridDBColumn4PropertiesEditValueChanged();           // "Descartar"
    void cxGridDBTableView1Column5PropertiesEditValueChanged(); // "Espécie"
    void cxGridDBTableView1CustomDrawCell(const widgets::GridCell& cell, widgets::CellStyle& style);
    void cmbSituacaoParcialCloseUp(widgets::DBLookupComboBox* combo);
    void cmbSituacaoParcialExit(widgets::DBLookupComboBox* combo);

    // Queries.
    db::DataSet* qItemTabelaPCP;
    db::UpdateSql Upd_ItemTabelaPCP;
    db::DataSet* qLote;
    db::DataSet* qVerificaItem;
    db::DataSet* qLinha;
    db::DataSet* qMateriaPrima;
    db::UpdateSql Upd_MateriaPrima;
    db::DataSet* Q_Parametros;
    db::DataSet* Q_ParametroMateriais;
    db::DataSet* Q_Status;
    db::DataSet* Q_EscalaAbate;
    db::DataSet* Q_Insumos;
    db::DataSet* Q_MixCorte;
    db::DataSet* Q_PermissaoUsuario; // release permissions of a user: USUARIO, TIPO_PERMISSAO
    db::DataSet* Q_Layout;   // the company's identification label layout and whether it is active
    db::DataSet* Q_Arquivos; // the active layout: its description and statement
    db::DataSet* Q_Campos;   // the layout's fields, by record and field order
    // External processing: shipments to the contractor, returns from it, and their invoice items.
    db::DataSet* Q_Remessa;
    db::UpdateSql Upd_Remessa;
    db::DataSet* Q_RemessaItens;
    db::DataSet* Q_Retorno;
    db::UpdateSql Upd_Retorno;
    db::DataSet* Q_RetornoItens;
    db::UpdateSql Upd_RetornoItens;
    db::DataSet* Q_TipoRetorno; // 'A' applied, 'I' not applied
    db::DataSet* Q_TipoCusto;   // cost types of a returned item: 'MP', 'SV', 'IS', 'EB'

    TF_ProgramacaoOrdemProducaoDetalheItem* F_ProgramacaoOrdemProducaoDetalheItem = nullptr;
    TF_ProgramacaoOrdemProducaoDetalheMateria* F_ProgramacaoOrdemProducaoDetalheMateria = nullptr;

    // Tool bar.
    TSpeedButton* B_LiberarProgramacao;
    TSpeedButton* B_Fechar;
    TSpeedButton* b_encerrarOpTendal;
    TSpeedButton* B_Pausar;

    // Header.
    QFrame* Panel1;
    widgets::DBText* DBText4;  // programming number
    widgets::DBText* DBText6;  // opening date
    widgets::DBDateEdit* AdrockDBDateTimeEdit1;
    widgets::DBEdit* DBEdit4;  // description
    QLabel* lblPrioridade;
    widgets::DBEdit* DBEdit5;  // priority
    QLabel* lblFamilia;
    widgets::DBEdit* DBEdit1;  // family code
    QPushButton* b_familia;
    widgets::DBText* DBText1;
    widgets::DBEdit* DBEdit2;  // quantity
    widgets::DBText* DBTextPesoTotal;
    widgets::DBText* DBTextPesoLiquido;
    widgets::DBEdit* DBEdit6;  // line
    QPushButton* b_linha;
    widgets::DBText* DBText8;
    widgets::DBRadioGroup* cxDBRadioGroup1;
    QLabel* lblJustificativa;
    widgets::DBMemo* DBMemo1;
    QLabel* lblCor;
    widgets::DBText* DBText7;
    widgets::DBText* dbtEncerramento;
    widgets::DBText* dbtFechamento;
    widgets::DBText* dbtUserFechamento;
    QFrame* pnlTurno;
    widgets::DBCheckBox* chkTurno1;
    widgets::DBCheckBox* chkTurno2;
    widgets::DBCheckBox* chkTurno3;
    widgets::DBCheckBox* chkTurno4;
    QFrame* pnlLoteAbate;
    widgets::DBCheckBox* DBCheckBoxObrigatorioLoteAbate;
    QFrame* pnlRecepcao;
    widgets::DBEdit* DBEditRecepcaoProdiuto;
    QPushButton* b_pesquisarecepcao;
    widgets::DBText* DBTextRecepcaoProdutos;

    // Tabs.
    QTabWidget* PageControl1;
    QWidget* TabEscalaAbate;
    QWidget* TabMateriaPrima;
    QWidget* TabSobras;
    QWidget* TabItens;
    QWidget* TabInsumos;
    QWidget* TabInsumosConjunta;
    QWidget* TabFechamento;
    QWidget* TabBeneficiamento;
    QWidget* TabMixCorte;

    // Products tab.
    widgets::DBGrid* cxGrid1DBBandedTableView1;
    TSpeedButton* b_addItem;
    TSpeedButton* b_modificaItem;
    TSpeedButton* b_excluiItem;
    TSpeedButton* b_imprime_etiqueta;
    TSpeedButton* btnAlterarTara;
    TSpeedButton* b_SelecionarTodos;
    TSpeedButton* b_DesmarcarTodos;
    TSpeedButton* b_InverterSelecao;
    QMenu* PopupMenu5; // the grid's menu: Adiciona1, Modifica1, Exclui1 and these two
    QAction* Imprimir1;
    QAction* ConsultaItens1;
    int bandaTurno = -1;

    // Raw materials and leftovers tabs.
    virtual void b_addMateriaClick();
    virtual void b_modificaMateriaClick();
    virtual void b_excluiMateriaClick();
    virtual void btnAdicionaSobraClick();
    virtual void btnAlteraSobraClick();
    virtual void btnExcluiSobraClick();
    virtual void grdSobrasDblClick();
    virtual void B_AtualizaMateriaPrimaClick();
    void atualizaMateriaPrima();

    // Other tabs (their work comes with later versions; the lists are read-only).
    widgets::DBGrid* cxGrid3DBTableView1;     // raw materials
    widgets::DBGrid* grdSobras;
    widgets::DBGrid* cxGridEscalaAbate;
    widgets::DBGrid* grdOutrosInsumosProdConjunto;
    widgets::DBGrid* cxGridMixCorte;
    TSpeedButton* b_addMateria;
    TSpeedButton* b_modificaMateria;
    TSpeedButton* b_excluiMateria;
    QFrame* pnlAtualizaMateriaPrima;
    TSpeedButton* B_AtualizaMateriaPrima;
    QGroupBox* grpMateriaPrimaManual;
    TSpeedButton* btnAdicionaMateriaPrimaManual;
    TSpeedButton* btnExcluiMateriaPrimaManual;
    TSpeedButton* btnAdicionaSobra;
    TSpeedButton* btnAlteraSobra;
    TSpeedButton* btnExcluiSobra;
    TSpeedButton* b_adicionarInsumo;
    TSpeedButton* b_AtualizaInsumos;
    TSpeedButton* b_excluirInsumo;
    QFrame* pnlEncerramentoInsumos;
    TSpeedButton* btnAddInsumosProdConjunta;
    TSpeedButton* btnAtualizarInsumosProdConjunta;
    TSpeedButton* btnExcluirInsumosProdConjunta;
    QFrame* pnlEncerramentoInsumosConjunta;
    TSpeedButton* b_EncerrarFechamento;
    TSpeedButton* SpeedButton1;
    TSpeedButton* SpeedButton3;
    TSpeedButton* SpeedButton5;
    TSpeedButton* SpeedButton7;
    QGroupBox* grpRemessa;
    QGroupBox* grpRetorno;
    QLabel* lblEntidadeTerceira;
    widgets::DBEdit* edtEntidadeTerceira;
    QPushButton* btnEntidadeTerceira;
    widgets::DBText* txtEntidadeTerceira;
    widgets::DBGrid* cxGridDBTableView2;        // shipments
    widgets::DBGrid* cxGridDBTableView2Itens;   // the current shipment's items
    widgets::DBGrid* cxGrid5DBTableView1;       // returns
    widgets::DBGrid* cxGrid5DBTableView1Itens;  // the current return's items
    TSpeedButton* SpeedButton4;
    TSpeedButton* SpeedButton6;

    // Fields.
    double v_versao_controle_estoque = 0;
    QVariant vFormaEntradaPadrao;
    double vid_linha_producao = 0;
    QString situacao_anterior;
    QString situacao_atual; // situation of the record when it was last posted
    bool alterou_Item = false;
    QStringList sql_item_pcp;

    // Handlers.
    void FormCreate() override;
    void FormShow() override;
    void FormClose(bool& canClose) override;
    void B_NovoClick() override;
    bool FormKeyPress(QKeyEvent* key) override;
    virtual void DBEdit1Exit();
    virtual void b_familiaClick();
    virtual void DBEdit6Exit();
    virtual void AdrockDBDateTimeEdit1Exit();
    virtual void cxDBRadioGroup1Exit();
    virtual void DBEditRecepcaoProdiutoExit();
    virtual void b_pesquisarecepcaoClick();
    virtual void chkTurnoClick(int turno);
    virtual void PageControl1Change();

    // Routines.
    void verifica_habilitado_ue();
    void HabilitaBotoes();
    void HabilitaTabMateriaPrima();
    void HabilitaTabEscala();
    void VerificaSituacao();
    void VerificaReprocesso();
    void ExibeOperacao();
    void ExibeTurnoProducao();
    void AjustaQntdTurnos();
    // Writes a shift flag to every product and raw material of a programming at
    // once; coluna is one of TURNO1..TURNO4.
    void AtualizaTurnoItens(const QString& coluna, int valor, qlonglong idTabelaPcp);
    void AtualizaTotalPeso();

    // Release for production (caption "&Liberar OP") or its undo. The scheduling
    // screen runs it for each ticked programming with its own release button as
    // the sender: it has asked and checked the permission once for all of them.
    virtual void B_LiberarProgramacaoClick(QObject* sender);
    void ValidaOrdemVendaExportacao(double idTabelaPcp);
    void RegistraLiberacao();
    bool ExigeDataAbate(double idTabelaPcp) override;
    bool ValidaDataAbateMaterial(double idTabelaPcp);
    // Asks a user's login; refuses with `recusa` unless that user holds the
    // release permission `tipo` ('L' release, 'D' undo; 'A' holds both).
    void VerificaPermissaoLiberacao(const QString& tipo, const QString& recusa);
    // The release button's caption and hint for a released or a typed programming.
    void MostraLiberacao(bool liberado);

    // Products tab.
    virtual void b_addItemClick();
    virtual void b_modificaItemClick();
    virtual void b_excluiItemClick();
    virtual void btnAlterarTaraClick();
    bool VerifcaProducaoItem();
    void DS_ItemTabelaPCPStateChange();

    // External processing tab.
    void B_GravaClick() override;
    virtual void btnEntidadeTerceiraClick();
    virtual void edtEntidadeTerceiraExit();
    virtual void SpeedButton1Click();
    virtual void SpeedButton3Click();
    virtual void SpeedButton5Click();
    virtual void SpeedButton7Click();
    virtual void cxGridDBTableView2DocumentoPropertiesButtonClick();
    virtual void cxGrid5DBTableView1DocumentoPropertiesButtonClick();
    void AbreBeneficiamento();

    // Closing tab: programmed against produced, the products moved by hand with the
    // family's yield rows, the consumed raw material. Its lists are reopened, never refreshed.
    db::DataSet* Q_FechamentoAutomatico;
    db::DataSet* Q_FechamentoManual;
    db::UpdateSql Upd_FechamentoManual;
    db::DataSet* Q_PesadaSaidaDesossa; // weighed output; its peso_saida feeds the complementary yield
    db::DataSet* Q_MPConsumida;
    db::DataSet* Q_TurnoProducao;
    QTabWidget* pgcFechamento;
    QWidget* tsItensProduzidos;
    QWidget* tsMPConsumida;
    QSplitter* splFechamento;
    QGroupBox* gbManual;
    QGroupBox* gbAutomatico;
    widgets::DBGrid* cxGridFechamentoManual;
    widgets::DBGrid* cxTableViewFechamentoAutomatico;
    widgets::DBGrid* cxTableViewMPConsumida;
    TSpeedButton* SpeedButton2; // "Consumo Insumos"
    void AbreConsultasFechamento();
    // Closing ("&Fechar...") or reopening ("&Reabrir...") by the button's caption.
    virtual void B_FecharClick();
    // The consumption of the inputs of the ended programming (or of its latest partial closing).
    virtual void SpeedButton2Click();

    // Ending and reactivating production, partial closings (EncerramentoParcialHost).
    db::DataSet* qEncerramento; // partial closings, newest first
    db::UpdateSql Upd_Encerramento;
    db::DataSet* Q_Encerramento() override { return qEncerramento; }
    virtual void b_EncerrarFechamentoClick();
    void VerificaTipoConsumoRetorno();
    void VerificaSaldoReclassificacao(qlonglong idTabelaPcp);
    virtual void b_encerrarOpTendalClick();
    // Ends production (at a date asked, or the closing dialog's) with its yield
    // rows, or reactivates it, by the closing button's caption.
    void encerrarReabrirOP() override;
    // Records a partial closing ('E' in elaboration, 'F' final) at the date.
    void inserirEncerramentoParcial(const QString& tipo, const QDate& data) override;

    // Identification labels: one per selected product, in selection order.
    virtual void b_imprime_etiquetaClick();
    void ImprimeEtiqueta(const QString& codigoProduto);

    // Manual weighings and cut mix (raw materials and "Mix Corte " tabs).
    db::DataSet* Q_MateriaPrimaManual() override { return qMateriaPrimaManual; }
    db::DataSet* mixCorte() override { return Q_MixCorte; }
    void gravaMixCorte(const std::function<void()>& escreve) override;
    db::DataSet* qMateriaPrimaManual = nullptr;
    db::UpdateSql Upd_MateriaPrimaManual;
    db::UpdateSql UpdateSQLMixCorte;
    widgets::DBGrid* cxGridMaterialPrimaManualDBTV = nullptr;
    QMenu* PopupMenu6 = nullptr; // the manual weighings grid's menu: "Adiciona" and "Exclui"
    TF_ProgramacaoOrdemProducaoDetalheMateriaPrimaManual* F_ProgramacaoOrdemProducaoDetalheMateriaPrimaManual = nullptr;
    virtual void btnAdicionaMateriaPrimaManualClick();
    virtual void btnExcluiMateriaPrimaManualClick();
    virtual void SpeedButton4Click();
    virtual void SpeedButton6Click();

protected:
    void changeEvent(QEvent* event) override;

private:
    void buildPesagemManual();
    void buildMixCorte();
    void Q_MateriaPrimaManualAfterOpen();
    void Q_MateriaPrimaManualAfterInsert();
    void Q_MateriaPrimaManualBeforePost();
    void Q_MixCorteAfterInsert();
    void gravaAlteracaoMix(); // after a post or delete of a mix row
    void regeneraMix();
    void reabreMixCorte();
    // The header is stored first, and a closed programming takes no weighing.
    void preparaPesagemManual();
    void abrePesagemManual();
    bool gravandoMix_ = false; // inside gravaMixCorte: one regeneration at the end
    SchedulingContext& scheduling_;
    void buildHeader();
    void buildToolBar();
    void buildTabs();
    void buildItens();
    void retranslate();
    void HabilitaTabInsumos();
    void OrdenaAbas();
    void HabilitaLoteAbateEtiqueta();
    void ExibeRecepcaoProdutos();
    void ReabreMantendoPosicao(db::DataSet* query);
    void expandeGrupos(); // grouped grids show every row
    // Inputs tabs.
    void buildInsumos();
    void retranslateInsumos();
    void abreInsumos(); // at show: the closing filter, the list, its columns
    void Q_InsumosAfterOpen();
    void Q_InsumosAfterInsert();
    void Q_InsumosBeforePost();
    void Q_InsumosAfterPost();
    bool abaInsumosVisivel() const;
    void exibeInsumos(const QString& mensagem); // empty: the lists; otherwise the message instead
    void alteracaoProtegida(); // "Descartar" and "Espécie" of a row the sheet protects
    void CorStatus();
    void abreMateriaPrima(int sobra);
    void abreItens();
    void liberaProgramacao(bool pelaTela);
    void desfazLiberacao(bool pelaTela);
    bool editandoRegistro() const;
    bool linhaFlag(const char* column) const;
    QString tipoProcessoLinha() const;
    void moveTab(QWidget* tab, int position);
    void setTabShown(QWidget* tab, bool shown);
    bool tabShown(QWidget* tab) const;

    // Products tab.
    void Q_ItemTabelaPCPAfterOpen();
    void Q_ItemTabelaPCPAfterPost();
    void Q_ItemTabelaPCPAfterDelete();
    bool VerificaLoteAbateMateriaPrima();
    bool ExisteEtiquetaInternaImpressa();
    void prepararFormItem();

    // Raw materials tab.
    void buildMateriaPrima();  // grid columns and the buttons' handlers
    void Q_MateriaPrimaAfterOpen();
    void Q_MateriaPrimaBeforeDelete();
    // Opens the raw material form on a new row or on the current one; `sobra` for a leftover.
    void abreFormMateria(bool novo, bool sobra);
    void excluiMateria();
    // Refuses while the programming runs in production control (deboning programmings of companies that locate raw materials).
    void recusaAtivaNoControleProducao();
    void pintaItem(const widgets::GridCell& cell, widgets::CellStyle& style);
    void ordemVendaButtonClick(int record);
    void ordemVendaValidate(QVariant& value);
    void turnoEditValueChanged(const QString& column, int record);
    void criaConsultasEtiqueta();
    void criaConsultasBeneficiamento();
    void buildBeneficiamento();
    void retranslateBeneficiamento();
    void Q_RemessaAfterOpen();
    void Q_RemessaAfterInsert();
    void Q_RemessaBeforePost();
    void Q_RemessaAfterPost();
    void Q_RetornoAfterOpen();
    void Q_RetornoAfterInsert();
    void Q_RetornoBeforePost();
    void Q_RetornoAfterPost();
    void Q_RetornoItensAfterPost();
    void TravaEntidadeTerceira();
    void AbreItensRemessa();
    void AbreItensRetorno();
    void GravaRemessa();
    void GravaRetorno();
    void GravaRegistroBeneficiamento();

    bool abrindo_ = false;

    // Closing tab.
    void criaConsultasFechamento();
    void buildFechamento();
    void retranslateFechamento();
    bool manualEditavel(int record, const widgets::GridColumn& column) const;
    void cxTableViewFechamentoManualCustomDrawCell(const widgets::GridCell& cell, widgets::CellStyle& style);
    void Q_FechamentoManualBeforePost();
    void releCarimbos(const QStringList& colunas);
    // Ending and partial closings.
    SchedulingContext::Etapas etapasReativacao();
    QDate dataEncerramento();
    void reabreEncerramentos();
    void verificaEncerramentoParcial(const schema::ProgramacaoTravada& p, const QString& tipo, const QDate& data);
    void gravaEncerramentoParcial(schema::ProgramacaoTravada& p, const QString& tipo, const QDate& data);
    void Q_EncerramentoBeforeDelete();
    TF_ProgramacaoOrdemProducaoDetalheEncerrar* dlgEncerrar_ = nullptr; // open while it closes production
};
