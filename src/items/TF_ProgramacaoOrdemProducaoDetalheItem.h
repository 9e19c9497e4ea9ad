#pragma once
#include "framework/TF_DetailGrid5.h"

#include <QHash>
#include <QString>

class ItemFormHost;
class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class QTabWidget;
class QTreeWidgetItem;
namespace db { class DataSet; class Params; }
namespace widgets {
class DBCheckBox;
class DBComboBox;
class DBDateEdit;
class DBEdit;
class DBGrid;
class DBLookupComboBox;
class DBMemo;
class DBRadioGroup;
class DBSpinEdit;
class DBText;
class TreeList;
} // namespace widgets

// "Itens Ordem de Produção": the record form of one product a programming is to
// produce. It has no data set of its own: its controls are bound to the order
// detail form's item query (ItemFormHost::Q_ItemTabelaPCP), which it edits in
// place; the programming and the selected line are the scheduling screen's.
class TF_ProgramacaoOrdemProducaoDetalheItem : public TF_DetailGrid5 {
    Q_OBJECT
public:
    TF_ProgramacaoOrdemProducaoDetalheItem(ItemFormHost& host, QWidget* parent = nullptr);
    ~TF_ProgramacaoOrdemProducaoDetalheItem() override;

    ItemFormHost& host;

    // Rows of the scheduling screen that opened the detail form.
    db::DataSet& programacao() const;     // the programming worked on (current row)
    db::DataSet& linhaSelecionada() const; // the selected line

    // Identification panels.
    QFrame* Panel4 = nullptr;          // product and sales order
    widgets::DBEdit* DBEdit4 = nullptr; // product code
    QPushButton* b_produto = nullptr;
    widgets::DBText* DBText4 = nullptr;
    QLabel* Label5 = nullptr;           // "Ordem Venda"
    widgets::DBEdit* DBEdit17 = nullptr; // sales order
    QPushButton* b_contrato = nullptr;
    widgets::DBText* DBText6 = nullptr;
    widgets::DBEdit* edtContraMarca = nullptr;
    QPushButton* btnContraMarca = nullptr;

    QFrame* Panel5 = nullptr;          // lot and situation
    widgets::DBEdit* DBEdit1 = nullptr; // lot number
    QPushButton* b_lote = nullptr;
    widgets::DBText* DBText1 = nullptr;
    widgets::DBRadioGroup* DBRadioSituacao = nullptr;

    QFrame* pnlProcesso = nullptr;
    widgets::DBEdit* edtProcesso = nullptr;
    QPushButton* btnProcesso = nullptr;
    widgets::DBText* txtProcesso = nullptr;

    QFrame* Panel7 = nullptr;          // priority, unit and quantity
    QLabel* lblPrioridadeProducao = nullptr;
    widgets::DBEdit* edtPrioridadeProducao = nullptr;
    widgets::DBRadioGroup* AdrockDBRadioGroup2 = nullptr; // unit: 'U' / 'P'
    widgets::DBEdit* DBEdit12 = nullptr;                  // quantity to produce
    QLabel* Label24 = nullptr;                            // tolerance caption
    widgets::DBEdit* DBEdit5 = nullptr;                   // tolerance

    QFrame* pnlPedido = nullptr;       // customer order
    widgets::DBEdit* edtPedido = nullptr;
    QPushButton* btnPedido = nullptr;
    widgets::DBText* txtPedido = nullptr;

    QTabWidget* PgControlDetalhes = nullptr;
    QWidget* tabGeral = nullptr;
    QWidget* tabParametrosAdicionais = nullptr;
    QWidget* tabEtiquetas = nullptr;
    QWidget* tabFichaTecnica = nullptr;

    // "Detalhes": dates, validity, traceability.
    widgets::DBDateEdit* AdrockDBDateTimeEdit1 = nullptr; // production date
    widgets::DBCheckBox* DBCheckBox2 = nullptr;           // print production date
    widgets::DBDateEdit* AdrockDBDateTimeEdit3 = nullptr; // label date
    widgets::DBComboBox* DBComboBox1 = nullptr;           // label date format
    widgets::DBCheckBox* DBCheckBox1 = nullptr;           // print expiry date
    QLabel* lblDiasValidade = nullptr;
    widgets::DBSpinEdit* spnDiasValidade = nullptr;
    QLabel* lbNomeDataValidade = nullptr;
    QLabel* lbDataValidade = nullptr;
    QFrame* pnlDataAbate = nullptr;
    widgets::DBDateEdit* AdrockDBDateTimeEdit4 = nullptr; // slaughter date
    widgets::DBEdit* DBEdit18 = nullptr;                  // traceability code
    widgets::DBCheckBox* cbIMPRIME_RASTREABILIDADE = nullptr;
    widgets::DBEdit* DBEdit20 = nullptr;                  // SIF
    widgets::DBEdit* DBEdit21 = nullptr;                  // label registration (read-only)
    QFrame* PnlImprimeDataAbate = nullptr;
    widgets::DBCheckBox* DBCheckDataAbateProducao = nullptr;

    // "Parâmetros Adicionais": limits, pieces, storage, pallet, tares, destination.
    QGroupBox* GroupBox1 = nullptr;    // "Limites"
    QFrame* pnlLimitePeso = nullptr;
    widgets::DBEdit* DBEdit9 = nullptr;  // minimum weight
    widgets::DBEdit* DBEdit10 = nullptr; // maximum weight
    widgets::DBEdit* DBEdit14 = nullptr; // minimum pieces
    widgets::DBEdit* DBEdit15 = nullptr; // maximum pieces
    widgets::DBSpinEdit* spnFatorRstDs = nullptr;
    widgets::DBEdit* DBEdit7 = nullptr;  // freezing days
    widgets::DBRadioGroup* AdrockDBRadioGroup3 = nullptr; // sex
    widgets::DBEdit* DBEdit22 = nullptr; // logistics code
    widgets::DBMemo* DBMemo1 = nullptr;  // observation
    widgets::DBEdit* DBEdit_Camara = nullptr;
    QPushButton* B_Camara = nullptr;
    widgets::DBText* DBText_Camara = nullptr;
    widgets::DBEdit* DBEdit_Endereco = nullptr;
    QPushButton* B_Endereco = nullptr;
    widgets::DBText* DBText_Endereco = nullptr;
    widgets::DBCheckBox* DBCheckEnderecar = nullptr;
    widgets::DBCheckBox* DBchkEtiquetaPallet = nullptr;
    QGroupBox* grpbxPallet = nullptr;
    widgets::DBRadioGroup* cxDBRdUnidadePallet = nullptr; // 'C' boxes / 'K' kilos
    widgets::DBEdit* DBEdt_QtdeProduzidaPallet = nullptr;
    widgets::DBCheckBox* chkPalletDistinto = nullptr;
    widgets::DBText* txtPrimaria = nullptr;
    widgets::DBText* txtSecundaria = nullptr;
    widgets::DBText* txtTerciaria = nullptr;
    QGroupBox* GroupBoxModificarTara = nullptr;
    QCheckBox* chkModificarTara = nullptr;
    widgets::DBEdit* DBEdit11 = nullptr; // primary tare override
    widgets::DBEdit* DBEdit13 = nullptr; // secondary tare override
    widgets::DBCheckBox* ckbGeraConsumoAutomaticoOutraOP = nullptr;
    widgets::DBLookupComboBox* cmbLinhaProducaoDestino = nullptr;
    widgets::DBLookupComboBox* cmbProcessoDestino = nullptr;

    // "Layout Etiquetas".
    QLabel* lbLayoutProducao = nullptr;
    widgets::DBEdit* DBEdit3 = nullptr;
    QPushButton* b_layoutP = nullptr;
    widgets::DBText* DBText3 = nullptr;
    QLabel* lbLayoutEtiquetaSecundaria = nullptr;
    widgets::DBEdit* edtLayoutEtiquetaSecundaria = nullptr;
    QPushButton* btnLayoutEtiquetaSecundaria = nullptr;
    widgets::DBText* DBText8 = nullptr;
    widgets::DBEdit* edtLayoutEtiquetaInterna = nullptr;
    QPushButton* btnLayoutEtiquetaInterna = nullptr;
    widgets::DBText* DBText7 = nullptr;
    widgets::DBEdit* EdtLayoutEtiquetaInternaSecundaria = nullptr;
    QPushButton* BtnEtiquetaInternaSecundaria = nullptr;
    widgets::DBText* TxtEtiquetaInternaSecundaria = nullptr;
    widgets::DBEdit* DBEdit2 = nullptr; // language
    QPushButton* b_idioma = nullptr;
    widgets::DBText* DBText2 = nullptr;
    QFrame* pnlEtiquetaReprocesso = nullptr;
    widgets::DBEdit* DBEdit19 = nullptr;
    QPushButton* b_layout_reprocesso = nullptr;
    widgets::DBText* DBText5 = nullptr;
    QFrame* pnlLayoutPallet = nullptr;
    widgets::DBEdit* edtLayoutEtiquetaPallet = nullptr;
    QPushButton* btnLayoutEtiquetaPallet = nullptr;
    widgets::DBText* txtLayoutEtiquetaPallet = nullptr;

    // "Ficha Técnica".
    widgets::DBText* txtFichaTecnica = nullptr;
    widgets::DBText* txtTipoFicha = nullptr;
    widgets::DBText* txtDescricaoFicha = nullptr;
    widgets::DBText* txtUnidadeMedida = nullptr;
    widgets::DBText* txtFatorFicha = nullptr;
    QTabWidget* PageControlFicha = nullptr;
    QWidget* TabItens = nullptr;
    QWidget* TabProcesso = nullptr;
    QWidget* TabConversao = nullptr;
    widgets::TreeList* TreeList1 = nullptr;
    widgets::DBGrid* grdProcesso = nullptr;
    widgets::DBGrid* grdConversao = nullptr;

    // Queries of the form.
    db::DataSet* Q_Produto = nullptr;
    db::DataSet* Q_Parametros = nullptr;
    db::DataSet* Q_Linha = nullptr;
    db::DataSet* Q_Layout_Exp_OV = nullptr;
    db::DataSet* Q_Valida_Produto = nullptr;
    db::DataSet* Q_Idioma = nullptr;
    db::DataSet* Q_Rastreabilidade = nullptr;
    db::DataSet* Q_DataAbateLote = nullptr;
    db::DataSet* qryFichaTecnica = nullptr;
    db::DataSet* Q_Item = nullptr;
    db::DataSet* Q_ItemComponente = nullptr;
    db::DataSet* Q_Processo = nullptr;
    db::DataSet* Q_Unidade = nullptr;
    db::DataSet* Q_LinhaProducaoDestino = nullptr;
    db::DataSet* Q_ProcessoDestino = nullptr;

    // Fields.
    double vOldProduto = 0;
    double vOldSequencialPedido = 0;
    bool vDesabilitaTodosCamposParaEdicao = false;
    bool vAtivaCadProdutoSuprimento = false;
    QTreeWidgetItem* CurrentNode = nullptr;

    // ---- Opening, defaults, enabling and saving of the item ----
    QGroupBox* taraPadrao = nullptr;          // "Tara Padrão"
    QHash<QWidget*, QLabel*> captions;        // caption label of a control

    void FormShow() override;
    void B_GravaClick() override;
    void B_NovoClick() override;
    // Events of the host's item query, installed by the constructor.
    void Q_ItemTabelaPCPBeforeInsert();
    void Q_ItemTabelaPCPAfterInsert();
    void Q_ItemTabelaPCPBeforeEdit();
    void AdrockDBRadioGroup2Click();
    // Unit of the quantity: free only without a sales order or a customer order.
    void aplicaRegraUnidade();
    void retranslateUi();
    void changeEvent(QEvent* event) override;
    void installItemEvents();
    QList<QWidget*> testeiras() const; // the six front-label controls a sales order may dictate

    // ---- Identification fields: lot, product, sales order, counter-mark, customer order, process ----
    double QuantidadeProduzirEncomenda(double SequencialPedido, double IdItemTabelaPcp, double SequencialProduto);
    void b_loteClick();
    void DBEdit1Exit();
    void DBEdit4Enter();
    void b_produtoClick();
    void DBEdit4Exit();
    void b_contratoClick();
    void DBEdit17Exit();
    void btnContraMarcaClick();
    void btnPedidoClick();
    void edtPedidoEnter();
    void edtPedidoExit();
    void btnProcessoClick();
    void edtProcessoExit();
    // Statement of the product search; restricted to one code when given.
    QString sqlPesquisaProduto(db::Params& values, const QString& codigoProduto = {});
    void validaOrigemProduto();
    double ordemVendaUnicaProduto(double sequencialProduto);
    // Steps of showing the form.
    void abreConsultasDoItem();
    void aplicaBloqueioProducao(bool produzido);
    void aplicaOrdemVendaDaProgramacao();
    void aplicaAbateERastreabilidade();
    void aplicaBloqueioGeral();
    void limpaCampo(const char* campo); // clears a field of the item in edit
    // Steps of a product's exit: what the registry gives the item.
    void copiaCadastroProduto();
    void padroesItemNovo();
    void ordemVendaDoProduto();
    bool testeiraDoProduto();
    void etiquetasDoProduto(bool ordemDitaTesteira);
    void prioridadeDoProduto(bool mudou);
    void habilitaContraMarca();
    void exibePedido();
    QString tipoLote() const; // "PR", "RP" or "RC" by the programming's operation
    QVariant filtroEmpresaOrdemVenda(); // the item's company when sales orders are filtered by line, else null
    bool eventFilter(QObject* watched, QEvent* event) override; // enter handlers
    void ligaIdentificacao();

    // ---- Label, storage, pallet, tare, destination and technical-sheet settings ----
    void ligaConfiguracoes(); // creates the settings' queries and binds their handlers
    void b_layoutPClick();
    void DBEdit3Exit();
    void btnLayoutEtiquetaSecundariaClick();
    void edtLayoutEtiquetaSecundariaExit();
    void btnLayoutEtiquetaInternaClick();
    void edtLayoutEtiquetaInternaExit();
    void BtnEtiquetaInternaSecundariaClick();
    void EdtLayoutEtiquetaInternaSecundariaExit();
    void b_layout_reprocessoClick();
    void DBEdit19Exit();
    void btnLayoutEtiquetaPalletClick();
    void edtLayoutEtiquetaPalletExit();
    void b_idiomaClick();
    void DBEdit2Exit();
    void AdrockDBDateTimeEdit3Exit();
    void AdrockDBDateTimeEdit4Exit();
    void spnDiasValidadeExit();
    void exibeDataValidade(); // shows or hides the expiry date labels
    void cbIMPRIME_RASTREABILIDADEClick();
    void DBCheckDataAbateProducaoClick();
    void B_CamaraClick();
    void DBEdit_CamaraExit();
    void B_EnderecoClick();
    void DBEdit_EnderecoExit();
    void DBchkEtiquetaPalletClick();
    void cxDBRdUnidadePalletClick();
    void chkModificarTaraClick();
    void ckbGeraConsumoAutomaticoOutraOPClick();
    void cmbLinhaProducaoDestinoCloseUp();
    void habilitaGeraConsumoAutomaticoOutraOP(bool status);
    void carregaDataAbateOP();
    void aplicaDataAbateOP();
    void atualizaRastreabilidade();
    QVariant calculaRastreabilidade(); // the code for the item's company, SIF, slaughter date and lot
    QString numeroLoteAbateOP(double idTabelaPcp);
    void bloqueiaCamposSuprimento();
    void bloqueiaLayoutsProduto();
    void habilitaPallet(bool flag);
    void calculaQuantidadePallet(bool force);
    void carregaFichaTecnica();
    void create_menu();
    void create_node(widgets::TreeList* tree, QTreeWidgetItem* parent, const QString& unidade, const QString& cor,
                     double consumoReal, double quantidade, double idFichaTecnica, const QString& tipo,
                     double idFichaComponente, const QString& descricao, double level, double idItem);
    void GeraSubComponentes();

    // ---- Save checks (BeforePost of the host's item query) ----
    void ligaVerificacoes(); // installs Q_ItemTabelaPCPBeforePost on the host's item query
    void Q_ItemTabelaPCPBeforePost();
    db::DataSet* Q_ValidaFormaPgtoOvDestino = nullptr;
    db::DataSet* Q_ValidaValorAdiantamento = nullptr;
    db::DataSet* Q_ValidaValorAdPago = nullptr;
};
