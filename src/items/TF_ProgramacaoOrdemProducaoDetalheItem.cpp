/*
 * Builds the form that edits one item of a programming and keeps its controls in step with the
 * item's state. The constructor lays out controls bound to the host's item dataset, prepares the
 * look-up queries and hooks the dataset's events, which fill a new item and remember old values.
 * On show, the form works out one general lock and then runs a chain of steps in which later ones
 * close what earlier ones opened. Saving adds a check for export products before the base form's
 * save. The host carries the state shared with other code, such as who asked for an insertion.
 */
#include "items/TF_ProgramacaoOrdemProducaoDetalheItem.h"

#include "core/Dialogs.h"
#include "core/Errors.h"
#include "db/DataSet.h"
#include "framework/FormLayout.h"
#include "framework/FormParts.h"
#include "framework/TSpeedButton.h"
#include "items/ItemConfiguracoesApoio.h"
#include "items/ItemFormHost.h"
#include "screens_api/SchedulingContext.h"
#include "session/CommonRoutines.h"
#include "session/DataModuleLibrary.h"
#include "widgets/DBCheckBox.h"
#include "widgets/DBComboBox.h"
#include "widgets/DBDateEdit.h"
#include "widgets/DBEdit.h"
#include "widgets/DBGrid.h"
#include "widgets/DBLookupComboBox.h"
#include "widgets/DBMemo.h"
#include "widgets/DBRadioGroup.h"
#include "widgets/DBSpinEdit.h"
#include "widgets/DBText.h"
#include "widgets/FieldColour.h"
#include "widgets/HabilitaControles.h"
#include "widgets/TreeList.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QValidator>
#include <QVBoxLayout>

namespace {

// Counter-marks are kept in capitals, whatever the user types.
class UpperCaseValidator : public QValidator {
public:
    using QValidator::QValidator;
    // Rewrites the text instead of refusing it: "ab1" becomes "AB1" and is accepted at once, so
    // typing is not blocked. The cursor position is left alone.
    State validate(QString& input, int&) const override
    {
        input = input.toUpper();
        return Acceptable;
    }
};

} // namespace

// Keeps a reference to the host, and the controls are bound to the host's dataset, so the host
// must outlive the form. Controls come first, then queries, events and texts, because each later
// stage uses what the earlier ones created.
TF_ProgramacaoOrdemProducaoDetalheItem::TF_ProgramacaoOrdemProducaoDetalheItem(ItemFormHost& host, QWidget* parent)
    : TF_DetailGrid5(parent), host(host)
{
    setObjectName(QStringLiteral("F_ProgramacaoOrdemProducaoDetalheItem"));
    db::DataSet* item = host.Q_ItemTabelaPCP();

    using layout::gridRow;
    using layout::skip;
    using layout::spanning;
    const layout::Width code = layout::fixed(90);       // codes and numbers typed by the user
    const layout::Width description = layout::atLeast(160); // what a typed code stands for
    // Carries the item dataset along: groups derived from it with on() create their controls
    // inside a panel but bind them to this same dataset.
    const layout::Controls form(this, item);

    // Identification panels.
    form.panel(Panel4, "Panel4");
    {
        const layout::Controls on = form.on(Panel4);
        auto* g = new QGridLayout(Panel4);
        on.bound(DBEdit4, "DBEdit4", "codigo_produto", code);
        on.search(b_produto, "b_produto");
        on.bound(DBText4, "DBText4", "nome_produto", description);
        // Labels without a member of their own are kept in captions under the edit they describe.
        // They are created without text, so each row added here also needs its line in
        // retranslateUi.
        gridRow(g, 0, {captions[DBEdit4] = on.label(), DBEdit4, b_produto, DBText4});
        // Has a member of its own because the sales order step enables and disables it together
        // with the field.
        on.label(Label5, "Label5");
        on.bound(DBEdit17, "DBEdit17", "id_ordem_venda", code);
        on.search(b_contrato, "b_contrato");
        on.bound(DBText6, "DBText6", "descricao_ordem_venda", description);
        gridRow(g, 1, {Label5, DBEdit17, b_contrato, DBText6});
        on.bound(edtContraMarca, "edtContraMarca", "contra_marca", layout::fixed(200));
        // Owned by the edit, so it is deleted with it.
        edtContraMarca->setValidator(new UpperCaseValidator(edtContraMarca));
        on.search(btnContraMarca, "btnContraMarca");
        gridRow(g, 2, {captions[edtContraMarca] = on.label(), edtContraMarca, btnContraMarca});
        g->setColumnStretch(3, 1);
    }
    form.panel(Panel5, "Panel5");
    {
        const layout::Controls on = form.on(Panel5);
        // Created without a parent because it is nested in the row set on the panel below. A grid
        // that fills a panel by itself is given the panel instead.
        auto* g = new QGridLayout;
        on.bound(DBEdit1, "DBEdit1", "numero_lote", code);
        on.search(b_lote, "b_lote");
        on.bound(DBText1, "DBText1", "descricao_lote", description);
        gridRow(g, 0, {captions[DBEdit1] = on.label(), DBEdit1, b_lote, DBText1});
        // The three columns match the three situations, whose texts and stored codes are supplied
        // later by retranslateUi.
        on.make(DBRadioSituacao, "DBRadioSituacao")->setColumns(3);
        DBRadioSituacao->bind(item, QStringLiteral("situacao"));
        Panel5->setLayout(layout::row({layout::stretching(g), DBRadioSituacao}));
    }
    form.panel(pnlProcesso, "pnlProcesso");
    {
        const layout::Controls on = form.on(pnlProcesso);
        auto* g = new QGridLayout(pnlProcesso);
        on.bound(edtProcesso, "edtProcesso", "id_processo", code);
        on.search(btnProcesso, "btnProcesso");
        on.bound(txtProcesso, "txtProcesso", "descricao_processo", description);
        gridRow(g, 0, {captions[edtProcesso] = on.label(), edtProcesso, btnProcesso, txtProcesso});
        g->setColumnStretch(3, 1);
    }
    form.panel(Panel7, "Panel7");
    {
        const layout::Controls on = form.on(Panel7);
        on.label(lblPrioridadeProducao, "lblPrioridadeProducao");
        on.bound(edtPrioridadeProducao, "edtPrioridadeProducao", "prioridade_producao", layout::fixed(50));
        on.make(AdrockDBRadioGroup2, "AdrockDBRadioGroup2")->setColumns(2);
        AdrockDBRadioGroup2->bind(item, QStringLiteral("tipo_unidade_medida"));
        // bound creates the edit and returns it, which makes it the key of its own caption. The
        // label is also kept in a local variable because the row below needs it.
        QLabel* quantidade = captions[on.bound(DBEdit12, "DBEdit12", "quantidade_produzir", layout::fixed(110))] = on.label();
        on.label(Label24, "Label24");
        on.bound(DBEdit5, "DBEdit5", "tolerancia", layout::fixed(70));
        Panel7->setLayout(layout::row({lblPrioridadeProducao, edtPrioridadeProducao, AdrockDBRadioGroup2, quantidade,
                                       DBEdit12, Label24, DBEdit5, layout::stretch()}));
    }
    form.panel(pnlPedido, "pnlPedido");
    {
        const layout::Controls on = form.on(pnlPedido);
        auto* g = new QGridLayout(pnlPedido);
        on.bound(edtPedido, "edtPedido", "sequencial_pedido", code);
        on.search(btnPedido, "btnPedido");
        on.bound(txtPedido, "txtPedido", "razao_social_cliente", description);
        gridRow(g, 0, {captions[edtPedido] = on.label(), edtPedido, btnPedido, txtPedido});
        g->setColumnStretch(3, 1);
    }

    // The pages are added in the order of their indexes. retranslateUi names them by number, so a
    // page put in between shifts the titles there.
    form.make(PgControlDetalhes, "PgControlDetalhes");
    layout::Controls::page(PgControlDetalhes, tabGeral, "tabGeral");
    layout::Controls::page(PgControlDetalhes, tabParametrosAdicionais, "tabParametrosAdicionais");
    layout::Controls::page(PgControlDetalhes, tabEtiquetas, "tabEtiquetas");
    layout::Controls::page(PgControlDetalhes, tabFichaTecnica, "tabFichaTecnica");

    // "Detalhes".
    {
        const layout::Controls on = form.on(tabGeral);
        auto* g = new QGridLayout(tabGeral);
        on.bound(AdrockDBDateTimeEdit1, "AdrockDBDateTimeEdit1", "data_producao");
        gridRow(g, 0, {captions[AdrockDBDateTimeEdit1] = on.label(), AdrockDBDateTimeEdit1,
                       spanning(on.flag(DBCheckBox2, "DBCheckBox2", "imprime_data_producao"), 2)});
        on.bound(AdrockDBDateTimeEdit3, "AdrockDBDateTimeEdit3", "data_etiqueta");
        on.make(DBComboBox1, "DBComboBox1");
        // The chosen text itself is stored in the column. DD/MM/YYYY has to stay in the list
        // because new items start with it.
        DBComboBox1->setItems({QStringLiteral("DD/MM/YYYY"), QStringLiteral("DD/MM/YY"), QStringLiteral("MM/DD/YYYY"),
                               QStringLiteral("MM/YYYY"), QStringLiteral("YYYY/MM"), QStringLiteral("YYYY/MM/DD")});
        DBComboBox1->bind(item, QStringLiteral("formato_data_etiqueta"));
        gridRow(g, 1, {captions[AdrockDBDateTimeEdit3] = on.label(), AdrockDBDateTimeEdit3,
                       captions[DBComboBox1] = on.label(), DBComboBox1});
        gridRow(g, 2, {spanning(on.flag(DBCheckBox1, "DBCheckBox1", "imprime_validade"), 2)});
        on.label(lblDiasValidade, "lblDiasValidade");
        // The field is enabled only for lines that let the user set the days, which is decided
        // each time the form is shown.
        on.make(spnDiasValidade, "spnDiasValidade")->setRange(0, 99999);
        spnDiasValidade->bind(item, QStringLiteral("dias_validade"));
        gridRow(g, 3, {lblDiasValidade, spnDiasValidade, on.label(lbNomeDataValidade, "lbNomeDataValidade"),
                       on.label(lbDataValidade, "lbDataValidade")});

        on.make(pnlDataAbate, "pnlDataAbate");
        {
            const layout::Controls abate = on.on(pnlDataAbate);
            auto* a = layout::flush(new QGridLayout(pnlDataAbate));
            abate.bound(AdrockDBDateTimeEdit4, "AdrockDBDateTimeEdit4", "data_abate");
            abate.bound(DBEdit18, "DBEdit18", "rastreabilidade", layout::fixed(200));
            gridRow(a, 0, {captions[AdrockDBDateTimeEdit4] = abate.label(), AdrockDBDateTimeEdit4,
                           captions[DBEdit18] = abate.label(), DBEdit18});
        }
        gridRow(g, 4, {spanning(pnlDataAbate, 4)});
        gridRow(g, 5, {spanning(on.flag(cbIMPRIME_RASTREABILIDADE, "cbIMPRIME_RASTREABILIDADE", "imprime_rastreabilidade"), 2)});
        on.bound(DBEdit20, "DBEdit20", "sif", code);
        // Shown but not typed. abreConsultasDoItem sets this again after it has enabled the whole
        // form.
        on.bound(DBEdit21, "DBEdit21", "registro_rotulo", layout::fixed(200))->setReadOnly(true);
        gridRow(g, 6, {captions[DBEdit20] = on.label(), DBEdit20, captions[DBEdit21] = on.label(), DBEdit21});
        // The check box has a panel to itself, so the row can be shown or hidden as a whole for
        // reprocess programmings.
        on.make(PnlImprimeDataAbate, "PnlImprimeDataAbate");
        on.on(PnlImprimeDataAbate).flag(DBCheckDataAbateProducao, "DBCheckDataAbateProducao", "imprimir_data_abate_reprocesso");
        PnlImprimeDataAbate->setLayout(layout::flush(layout::row({DBCheckDataAbateProducao})));
        gridRow(g, 7, {spanning(PnlImprimeDataAbate, 4)});
        // An empty row after the last one takes the spare height and keeps the fields together at
        // the top.
        g->setRowStretch(8, 1);
        g->setColumnStretch(4, 1);
    }

    // "Parâmetros Adicionais".
    {
        const layout::Controls on = form.on(tabParametrosAdicionais);
        auto* v = new QGridLayout(tabParametrosAdicionais);
        on.make(GroupBox1, "GroupBox1");
        {
            const layout::Controls limites = on.on(GroupBox1);
            auto* lim = new QGridLayout(GroupBox1);
            // The weight limits sit on a nested panel with its own grid, so they can be handled
            // apart from the piece limits in the same group.
            limites.make(pnlLimitePeso, "pnlLimitePeso");
            const layout::Controls peso = limites.on(pnlLimitePeso);
            peso.bound(DBEdit9, "DBEdit9", "limite_minimo_peso", code);
            peso.bound(DBEdit10, "DBEdit10", "limite_maximo_peso", code);
            auto* pesos = layout::flush(new QGridLayout(pnlLimitePeso));
            gridRow(pesos, 0, {captions[DBEdit9] = peso.label(), DBEdit9, captions[DBEdit10] = peso.label(), DBEdit10});
            gridRow(lim, 0, {spanning(pnlLimitePeso, 4)});
            limites.bound(DBEdit14, "DBEdit14", "qtd_minima_pecas", code);
            limites.bound(DBEdit15, "DBEdit15", "qtd_maxima_pecas", code);
            gridRow(lim, 1, {captions[DBEdit14] = limites.label(), DBEdit14, captions[DBEdit15] = limites.label(), DBEdit15});
        }
        gridRow(v, 0, {spanning(GroupBox1, 2)});

        auto* outros = new QGridLayout;
        on.make(spnFatorRstDs, "spnFatorRstDs")->setRange(0, 99999);
        spnFatorRstDs->bind(item, QStringLiteral("fator_rastreabilidade_desossa"));
        gridRow(outros, 0, {captions[spnFatorRstDs] = on.label(), spnFatorRstDs});
        on.bound(DBEdit7, "DBEdit7", "dias_congelamento", code);
        gridRow(outros, 1, {captions[DBEdit7] = on.label(), DBEdit7});
        on.bound(DBEdit22, "DBEdit22", "codigo_logistica", layout::fixed(40));
        gridRow(outros, 2, {captions[DBEdit22] = on.label(), DBEdit22});
        // Accepts one digit, with an underscore as the placeholder while the field is empty.
        DBEdit22->setInputMask(QStringLiteral("9;_"));
        on.make(AdrockDBRadioGroup3, "AdrockDBRadioGroup3")->setColumns(2);
        AdrockDBRadioGroup3->bind(item, QStringLiteral("sexo"));
        gridRow(outros, 3, {spanning(AdrockDBRadioGroup3, 2)});
        v->addLayout(outros, 1, 0);

        on.bound(DBMemo1, "DBMemo1", "observacao")->setMaximumHeight(70);
        v->addLayout(layout::column({captions[DBMemo1] = on.label(), DBMemo1}), 1, 1);

        auto* armazenagem = new QGridLayout;
        on.bound(DBEdit_Camara, "DBEdit_Camara", "codigo_camara", code);
        on.search(B_Camara, "B_Camara");
        on.bound(DBText_Camara, "DBText_Camara", "descricao_camara", description);
        gridRow(armazenagem, 0, {captions[DBEdit_Camara] = on.label(), DBEdit_Camara, B_Camara, DBText_Camara});
        on.bound(DBEdit_Endereco, "DBEdit_Endereco", "codigo_endereco", code);
        on.search(B_Endereco, "B_Endereco");
        on.bound(DBText_Endereco, "DBText_Endereco", "descricao_endereco", description);
        gridRow(armazenagem, 1, {captions[DBEdit_Endereco] = on.label(), DBEdit_Endereco, B_Endereco, DBText_Endereco});
        gridRow(armazenagem, 2, {skip(), spanning(on.flag(DBCheckEnderecar, "DBCheckEnderecar", "enderecar_automaticamente"), 3)});
        v->addLayout(armazenagem, 2, 0, 1, 2);

        // Placed beside the pallet group and not inside it: a child of a disabled group box is
        // disabled too, and then this switch could not be used to turn the pallet label on.
        on.flag(DBchkEtiquetaPallet, "DBchkEtiquetaPallet", "imprime_etiqueta_pallet");
        on.make(grpbxPallet, "grpbxPallet");
        {
            const layout::Controls pallet = on.on(grpbxPallet);
            auto* gp = new QGridLayout(grpbxPallet);
            pallet.make(cxDBRdUnidadePallet, "cxDBRdUnidadePallet")->setColumns(2);
            cxDBRdUnidadePallet->bind(item, QStringLiteral("unidade_produzida_pallet"));
            gridRow(gp, 0, {spanning(cxDBRdUnidadePallet, 2)});
            pallet.bound(DBEdt_QtdeProduzidaPallet, "DBEdt_QtdeProduzidaPallet", "quantidade_produzida_pallet", code);
            gridRow(gp, 1, {captions[DBEdt_QtdeProduzidaPallet] = pallet.label(), DBEdt_QtdeProduzidaPallet});
            gridRow(gp, 2, {spanning(pallet.flag(chkPalletDistinto, "chkPalletDistinto", "pallet_distinto"), 2)});
        }
        v->addLayout(layout::column({DBchkEtiquetaPallet, grpbxPallet}), 3, 0);

        // The object name differs from the member's name, so a search by object name must use
        // GroupBoxTaraPadrao.
        on.make(taraPadrao, "GroupBoxTaraPadrao");
        {
            const layout::Controls padrao = on.on(taraPadrao);
            auto* tp = new QGridLayout(taraPadrao);
            const layout::Width tara = layout::atLeast(80);
            padrao.bound(txtPrimaria, "txtPrimaria", "tara_primaria", tara);
            gridRow(tp, 0, {captions[txtPrimaria] = padrao.label(), txtPrimaria});
            padrao.bound(txtSecundaria, "txtSecundaria", "tara_secundaria", tara);
            gridRow(tp, 1, {captions[txtSecundaria] = padrao.label(), txtSecundaria});
            padrao.bound(txtTerciaria, "txtTerciaria", "tara_terciaria", tara);
            gridRow(tp, 2, {captions[txtTerciaria] = padrao.label(), txtTerciaria});
        }
        on.make(GroupBoxModificarTara, "GroupBoxModificarTara");
        {
            const layout::Controls modificar = on.on(GroupBoxModificarTara);
            auto* mt = new QGridLayout(GroupBoxModificarTara);
            // Not bound to a column. Its tick is worked out from the two tares below whenever the
            // form is shown.
            gridRow(mt, 0, {spanning(modificar.make(chkModificarTara, "chkModificarTara"), 2)});
            modificar.bound(DBEdit11, "DBEdit11", "tara_embalagem", code);
            gridRow(mt, 1, {captions[DBEdit11] = modificar.label(), DBEdit11});
            modificar.bound(DBEdit13, "DBEdit13", "tara_ordem_producao", code);
            gridRow(mt, 2, {captions[DBEdit13] = modificar.label(), DBEdit13});
        }
        v->addLayout(layout::column({taraPadrao, GroupBoxModificarTara}), 3, 1);

        auto* destino = new QGridLayout;
        gridRow(destino, 0, {spanning(on.flag(ckbGeraConsumoAutomaticoOutraOP, "ckbGeraConsumoAutomaticoOutraOP",
                                              "gera_consumo_auto_op_destino"),
                                      2)});
        on.bound(cmbLinhaProducaoDestino, "cmbLinhaProducaoDestino", "id_linha_producao_destino");
        on.bound(cmbProcessoDestino, "cmbProcessoDestino", "id_processo_destino");
        gridRow(destino, 1, {captions[cmbLinhaProducaoDestino] = on.label(), cmbLinhaProducaoDestino});
        gridRow(destino, 2, {captions[cmbProcessoDestino] = on.label(), cmbProcessoDestino});
        destino->setColumnStretch(1, 1);
        v->addLayout(destino, 4, 0, 1, 2);
        v->setRowStretch(5, 1);
    }

    // "Layout Etiquetas": one row per label layout: caption, code, search button and
    // description; the reprocess and pallet layouts sit on panels of their own, shown
    // only for some lines.
    {
        const layout::Controls on = form.on(tabEtiquetas);
        auto* g = new QGridLayout(tabEtiquetas);
        on.make(pnlEtiquetaReprocesso, "pnlEtiquetaReprocesso");
        on.make(pnlLayoutPallet, "pnlLayoutPallet");
        auto* reprocesso = layout::flush(new QGridLayout(pnlEtiquetaReprocesso));
        auto* pallet = layout::flush(new QGridLayout(pnlLayoutPallet));
        // The control members are held by reference because the loop creates the controls and must
        // store them in the form. Plain pointers would be filled in the row and lost to the form.
        struct LayoutRow {
            QGridLayout* grid;
            int row;
            QLabel* caption;
            widgets::DBEdit*& edit;
            const char* editName;
            const char* field;
            QPushButton*& search;
            const char* searchName;
            widgets::DBText*& text;
            const char* textName;
            const char* descriptionField;
        };
        // Building the list already creates the captions, each on the page or panel where its row
        // belongs; the loop then adds the edit, button and description. A new layout needs one
        // more row here and, if its caption has no member, a text in retranslateUi.
        for (const LayoutRow& r :
             {LayoutRow{g, 0, on.label(lbLayoutProducao, "lbLayoutProducao"), DBEdit3, "DBEdit3", "id_layout_exp",
                        b_layoutP, "b_layoutP", DBText3, "DBText3", "descricao_layout"},
              LayoutRow{g, 1, on.label(lbLayoutEtiquetaSecundaria, "lbLayoutEtiquetaSecundaria"),
                        edtLayoutEtiquetaSecundaria, "edtLayoutEtiquetaSecundaria", "id_layout_exp_secundario",
                        btnLayoutEtiquetaSecundaria, "btnLayoutEtiquetaSecundaria", DBText8, "DBText8",
                        "descricao_layout_secundario"},
              LayoutRow{g, 2, on.label(), edtLayoutEtiquetaInterna, "edtLayoutEtiquetaInterna", "id_layout_etq_interna",
                        btnLayoutEtiquetaInterna, "btnLayoutEtiquetaInterna", DBText7, "DBText7",
                        "descricao_layout_interna"},
              LayoutRow{g, 3, on.label(), EdtLayoutEtiquetaInternaSecundaria, "EdtLayoutEtiquetaInternaSecundaria",
                        "id_layout_etq_interna_sec", BtnEtiquetaInternaSecundaria, "BtnEtiquetaInternaSecundaria",
                        TxtEtiquetaInternaSecundaria, "TxtEtiquetaInternaSecundaria", "desc_layout_etq_interna_sec"},
              LayoutRow{g, 4, on.label(), DBEdit2, "DBEdit2", "id_idioma", b_idioma, "b_idioma", DBText2, "DBText2",
                        "descricao_idioma"},
              LayoutRow{reprocesso, 0, on.on(pnlEtiquetaReprocesso).label(), DBEdit19, "DBEdit19",
                        "id_layout_exp_reprocesso", b_layout_reprocesso, "b_layout_reprocesso", DBText5, "DBText5",
                        "descricao_layout_reprocesso"},
              LayoutRow{pallet, 0, on.on(pnlLayoutPallet).label(), edtLayoutEtiquetaPallet, "edtLayoutEtiquetaPallet",
                        "id_layout_etiqueta_pallet", btnLayoutEtiquetaPallet, "btnLayoutEtiquetaPallet",
                        txtLayoutEtiquetaPallet, "txtLayoutEtiquetaPallet", "desc_layout_etq_pallet"}}) {
            // The grid's own parent tells where the controls go, so one loop serves the page and
            // both panels. This works because all three grids were created on their widgets.
            const layout::Controls at = on.on(r.grid->parentWidget());
            at.bound(r.edit, r.editName, r.field, code);
            at.search(r.search, r.searchName);
            at.bound(r.text, r.textName, r.descriptionField, description);
            // Filled after bound, since before that call the edit does not exist and could not
            // serve as the key.
            captions[r.edit] = r.caption;
            gridRow(r.grid, r.row, {r.caption, r.edit, r.search, r.text});
        }
        reprocesso->setColumnStretch(3, 1);
        pallet->setColumnStretch(3, 1);
        // Rows 0 to 4 are taken by the page's own layouts, so the two panels follow in rows 5 and
        // 6. Each spans the four columns and lines up its fields in a grid of its own.
        gridRow(g, 5, {spanning(pnlEtiquetaReprocesso, 4)});
        gridRow(g, 6, {spanning(pnlLayoutPallet, 4)});
        g->setColumnStretch(3, 1);
        g->setRowStretch(7, 1);
    }

    // "Ficha Técnica": bound to the technical-sheet queries by the settings' wiring.
    {
        // Created without the item dataset, unlike the other pages, so nothing here is tied to a
        // column of the item.
        const layout::Controls on(tabFichaTecnica);
        auto* cab = new QGridLayout;
        int column = 0;
        // Each entry pairs the address of a member with its object name, so make can fill the
        // member. Every pass builds one column, with the caption above its field.
        for (auto [member, name] : {std::pair{&txtFichaTecnica, "txtFichaTecnica"}, {&txtTipoFicha, "txtTipoFicha"},
                                    {&txtDescricaoFicha, "txtDescricaoFicha"}, {&txtUnidadeMedida, "txtUnidadeMedida"},
                                    {&txtFatorFicha, "txtFatorFicha"}}) {
            on.make(*member, name, layout::atLeast(60));
            cab->addWidget(captions[*member] = on.label(), 0, column);
            cab->addWidget(*member, 1, column++);
        }
        // Column 2 belongs to txtDescricaoFicha, the third entry of the list, which takes the
        // spare width.
        cab->setColumnStretch(2, 1);
        on.make(PageControlFicha, "PageControlFicha");
        layout::Controls::page(PageControlFicha, TabItens, "TabItens");
        layout::Controls::page(PageControlFicha, TabProcesso, "TabProcesso");
        layout::Controls::page(PageControlFicha, TabConversao, "TabConversao");
        layout::Controls(TabItens).make(TreeList1, "TreeList1");
        TreeList1->setColumnSeparator(QStringLiteral(";"));
        TreeList1->setRowHeight(16);
        TabItens->setLayout(layout::column({TreeList1}));
        layout::Controls(TabProcesso).make(grdProcesso, "grdProcesso")->setReadOnly(true);
        TabProcesso->setLayout(layout::column({grdProcesso}));
        layout::Controls(TabConversao).make(grdConversao, "grdConversao")->setReadOnly(true);
        TabConversao->setLayout(layout::column({grdConversao}));
        tabFichaTecnica->setLayout(layout::column({cab, layout::stretching(PageControlFicha)}));
    }

    // Descriptions show framed, as read-only fields.
    for (widgets::DBText* t : findChildren<widgets::DBText*>())
        t->setFrameShape(QFrame::StyledPanel);
    // Stacked from top to bottom in this order. The pages take the height that is left when the
    // panels above are shown or hidden.
    layout::append(clientLayout(), {Panel4, Panel5, pnlProcesso, Panel7, pnlPedido, layout::stretching(PgControlDetalhes)});

    // Queries of the item form.
    (Q_Produto = sessionQuery(this, "Q_Produto"))->setSql(QStringLiteral(
        "SELECT p.sequencial_produto, p.codigo_produto, p.descricao, p.dias_validade,\n"
        "       coalesce(p.embalagem_individual, 0) * coalesce(p.quantidade_embalagem, 0) + coalesce(p.embalagem_coletiva, 0) tara_embalagem,\n"
        "       m.id_layout_exp, le.descricao desc_layout, le.ativo, p.peso_bruto, p.quantidade_caixa_pallet,\n"
        "       p.sequencial_linha, l.codigo_linha, p.rendimento_padrao,\n"
        "       coalesce((SELECT r.registro_rotulo FROM vardo_ven.produto_registro_rotulo r\n"
        "                  WHERE r.sequencial_produto = p.sequencial_produto AND r.codigo_empresa = :codigo_empresa\n"
        "                  ORDER BY r.id_produto_registro_rotulo LIMIT 1), p.registro_rotulo) registro_rotulo,\n"
        "       p.fator_rastreabilidade_desossa, m.situacao, p.limite_peso_minimo, p.limite_peso_maximo,\n"
        "       p.quantidade_minima_pecas, p.quantidade_maxima_pecas, p.id_ficha_tecnica, p.forma_movimentacao,\n"
        "       p.enderecar_automaticamente, p.id_endereco_almoxarifado, p.id_camara, c.codigo_camara,\n"
        "       c.descricao descricao_camara, ea.busca codigo_endereco, ea.descricao descricao_endereco,\n"
        "       p.formato_padrao_data, p.id_layout_etq_interna, li.descricao descricao_layout_interna,\n"
        "       e.peso tara_caixa,\n"
        "       coalesce(p.tara_gancheira, 0) + coalesce(p.tara_carretilha, 0) + coalesce(p.tara_vara, 0) tara_terciaria,\n"
        "       p.id_idioma_etiqueta, p.id_layout_test_padrao, p.id_layout_test_secundario, p.id_layout_etq_interna_sec,\n"
        "       p.id_layout_etq_pallet, coalesce(p.calcula_validade_sobre, 'E') calcula_validade_sobre,\n"
        "       coalesce(p.permite_producao_encomenda, 0) permite_producao_encomenda\n"
        "  FROM vardo_ven.produto p\n"
        "  JOIN vardo_ven.linha l ON l.sequencial_linha = p.sequencial_linha\n"
        "  JOIN vardo_mat.material m ON m.codigo_material = p.codigo_material\n"
        "  LEFT JOIN vardo_ven.layout_exp le ON le.id_layout_exp = m.id_layout_exp\n"
        "  LEFT JOIN vardo_ven.layout_exp li ON li.id_layout_exp = p.id_layout_etq_interna\n"
        "  LEFT JOIN vardo_mat.camara c ON c.id_camara = p.id_camara\n"
        "  LEFT JOIN vardo_mat.endereco_almoxarifado ea ON ea.id_endereco_almoxarifado = p.id_endereco_almoxarifado\n"
        "  LEFT JOIN vardo_ven.embalagem e ON e.id_embalagem = p.id_embalagem\n"
        " WHERE p.codigo_produto = :codigo_produto"));
    (Q_Parametros = sessionQuery(this, "Q_Parametros"))->setSql(QStringLiteral(
        "SELECT lote_producao, percentual_variacao_peso, informar_layout_reprocesso, filtrar_ordem_venda_linha,\n"
        "       exibir_fator_ficha\n"
        "  FROM vardo_pcp.parametros\n"
        " WHERE codigo_empresa = :codigo_empresa"));
    (Q_Linha = sessionQuery(this, "Q_Linha"))->setSql(QStringLiteral(
        "SELECT codigo_empresa, informar_qtde_pecas, permite_informar_dias_validade\n"
        "  FROM vardo_pcp.linha_producao\n"
        " WHERE id_linha_producao = :id_linha_producao"));
    (Q_Layout_Exp_OV = sessionQuery(this, "Q_Layout_Exp_OV"))->setSql(QStringLiteral(
        "SELECT i.layout_testeira, l.descricao descricao_layout, l.ativo\n"
        "  FROM vardo_ven.ordem_venda_item i\n"
        "  JOIN vardo_ven.layout_exp l ON l.id_layout_exp = i.layout_testeira\n"
        " WHERE i.id_ordem_venda = :id_ordem_venda\n"
        "   AND i.sequencial_produto = :sequencial_produto"));
    (Q_Valida_Produto = sessionQuery(this, "Q_Valida_Produto"))->setSql(QStringLiteral(
        "SELECT l.produto_exportacao\n"
        "  FROM vardo_ven.produto p\n"
        "  JOIN vardo_ven.linha l ON l.sequencial_linha = p.sequencial_linha\n"
        " WHERE p.codigo_produto = :codigo_produto"));

    // Can be set only once the edit exists. The first focus of a new item may still differ;
    // abreConsultasDoItem decides it.
    FirstTabField = DBEdit1;
    ligaIdentificacao();
    installItemEvents();
    // Needs all the captions: it looks each one up by its edit and writes to it directly.
    retranslateUi();
    resize(820, 680);

    // Called once the controls, queries and texts are in place, so the wiring can refer to any of
    // them.
    ligaConfiguracoes();
    ligaVerificacoes();
}

TF_ProgramacaoOrdemProducaoDetalheItem::~TF_ProgramacaoOrdemProducaoDetalheItem() = default;

// Asked from the host on each call and not stored, so the form works with the dataset that the
// scheduling holds at that moment.
db::DataSet& TF_ProgramacaoOrdemProducaoDetalheItem::programacao() const { return host.scheduling().programacao(); }
// The line as selected in the scheduling. It is a different dataset from host.Q_Linha() and from
// this form's own Q_Linha, and flags are read from all three, so a column must be looked up in the
// right one.
db::DataSet& TF_ProgramacaoOrdemProducaoDetalheItem::linhaSelecionada() const { return host.scheduling().linha(); }

namespace {

using itemapoio::foca;
using itemapoio::numero;
using itemapoio::vazio;

// A null, closed or empty query gives 0, so a flag that cannot be read counts as off. It is also
// used for queries other than the line, such as the parameters and the product, which stays closed
// while an item has no product code.
double valorLinha(db::DataSet* linha, const char* campo)
{
    return linha && linha->active() && !linha->isEmpty() ? numero(linha->value(QLatin1String(campo))) : 0;
}

void habilita(QWidget* w, bool on) { w->setEnabled(on); }

} // namespace

void TF_ProgramacaoOrdemProducaoDetalheItem::installItemEvents()
{
    // The callbacks capture the form and ignore the dataset they receive, since the handlers reach
    // the same one through the host.
    db::DataSet* item = host.Q_ItemTabelaPCP();
    item->BeforeInsert = [this](db::DataSet&) { Q_ItemTabelaPCPBeforeInsert(); };
    item->AfterInsert = [this](db::DataSet&) { Q_ItemTabelaPCPAfterInsert(); };
    item->BeforeEdit = [this](db::DataSet&) { Q_ItemTabelaPCPBeforeEdit(); };
}

// Set before the row exists, so whatever runs during the insertion already sees it.
// Q_ItemTabelaPCPBeforeEdit sets it back for existing items.
void TF_ProgramacaoOrdemProducaoDetalheItem::Q_ItemTabelaPCPBeforeInsert() { host.inserindo = true; }

// Runs while the row still holds its stored values. Once editing has begun the user may overwrite
// the quantity and the label registration, and the former ones could no longer be read from the
// row.
void TF_ProgramacaoOrdemProducaoDetalheItem::Q_ItemTabelaPCPBeforeEdit()
{
    db::DataSet& item = *host.Q_ItemTabelaPCP();
    host.quantidade_anterior = numero(item.value(QStringLiteral("quantidade_produzir")));
    host.Registro_Rotulo_Anterior = item.asString(QStringLiteral("registro_rotulo"));
    host.inserindo = false;
}

// Fills a new item in layers: keys and fixed defaults, then what the newest item hands on, then
// values taken from the line, the raw material and the programming. Later layers use earlier ones;
// the priority, for instance, needs both the new key and the copied product.
void TF_ProgramacaoOrdemProducaoDetalheItem::Q_ItemTabelaPCPAfterInsert()
{
    db::DataSet& item = *host.Q_ItemTabelaPCP();
    // Only "Inclui Item" and this form's "Novo" may create items.
    if (host.sender_insert != QLatin1String("b_addItem")) {
        // The row is already open at this point, so it is cancelled before raising; otherwise the
        // dataset would stay in insertion.
        item.cancel();
        throw Abort{};
    }
    db::DataSet& pcp = programacao();
    auto set = [&](const char* campo, const QVariant& v) { item.setValue(QLatin1String(campo), v); };
    set("id_item_tabela_pcp", qlonglong(ProximoSequencial(QStringLiteral("VARDO_PCP.SQ_ITEM_TABELA_PCP"))));
    set("id_tabela_pcp", pcp.value(QStringLiteral("id_tabela_pcp")));
    set("codigo_empresa", pcp.value(QStringLiteral("codigo_empresa")));
    set("situacao", QStringLiteral("A"));
    set("limite_minimo_peso", 0.0);
    set("limite_maximo_peso", 0.0);
    set("percentual_variacao_embalagem", 0.0);
    set("pallet_distinto", 0);
    // Where the line asks for a piece count, the range is opened wide, from 0 to 999999999.
    // Otherwise both limits are 1, so each unit counts as exactly one piece.
    const bool informaPecas = valorLinha(host.Q_Linha(), "informar_qtde_pecas") != 0;
    set("qtd_minima_pecas", informaPecas ? 0.0 : 1.0);
    set("qtd_maxima_pecas", informaPecas ? 999999999.0 : 1.0);
    set("quantidade_produzir", 999999999.0);
    set("tipo_unidade_medida", QStringLiteral("P"));
    set("tolerancia", 0.0);
    set("imprime_etiqueta_pallet", 0);
    set("unidade_produzida_pallet", QStringLiteral("C"));
    set("enderecar_automaticamente", 0);

    // A new item starts as a copy of the newest item's lot, product, process, language and front label.
    db::DataSet& ultimo = *host.Q_Verifica_Item();
    // Closed and opened again so that the new parameter takes effect and items stored since the
    // last opening are included.
    ultimo.close();
    ultimo.setParam(QStringLiteral("id_tabela_pcp"), pcp.value(QStringLiteral("id_tabela_pcp")));
    ultimo.open();
    ultimo.first();
    // Gives null when the programming has no item yet. The first item then starts with an empty
    // lot, product and process.
    auto doUltimo = [&](const char* campo) { return ultimo.isEmpty() ? QVariant() : ultimo.value(QLatin1String(campo)); };
    // Descriptions are copied along with their keys so that the form shows them at once. The
    // deboning factor is copied apart because its column has another name in the source query.
    for (const char* campo : {"numero_lote", "id_parametro_lote", "id_idioma", "id_layout_exp", "codigo_produto",
                              "sequencial_produto", "id_processo", "descricao_processo", "descricao_lote",
                              "descricao_idioma", "nome_produto", "descricao_layout"})
        set(campo, doUltimo(campo));
    set("fator_rastreabilidade_desossa", doUltimo("fator_rastreab_desossa_produto"));

    set("formato_data_etiqueta", QStringLiteral("DD/MM/YYYY"));
    set("imprime_validade", 1);
    set("imprime_data_producao", 1);
    set("imprime_rastreabilidade", 1);
    set("percentual_desossa", 0.0);
    set("imprimir_data_abate_reprocesso", 0);
    set("gera_consumo_auto_op_destino", 0);
    // Copied only when filled. A missing or zero layout leaves the new item's column untouched
    // instead of writing a zero key.
    for (const char* campo : {"id_layout_etq_interna", "id_layout_exp_secundario", "id_layout_etiqueta_pallet"})
        if (numero(doUltimo(campo)) != 0)
            set(campo, doUltimo(campo));

    db::DataSet& linha = linhaSelecionada();
    // Null when no line is selected, which the choice below treats as having no sif.
    const QVariant sifLinha = linha.active() && !linha.isEmpty() ? linha.value(QStringLiteral("sif")) : QVariant();
    // With this flag the raw material's sif comes first and the line's is the fallback: 100 on the
    // material and 200 on the line give 100, and an empty material gives 200. Without the flag the
    // raw material is ignored, and an empty line leaves the column alone.
    if (host.habilitadoUE) {
        db::DataSet* mp = host.Q_MateriaPrima();
        const QVariant sifMateria = mp->active() && !mp->isEmpty() ? mp->value(QStringLiteral("sif")) : QVariant();
        set("sif", vazio(sifMateria) ? sifLinha : sifMateria);
    } else if (!vazio(sifLinha)) {
        set("sif", sifLinha);
    }

    // Zero when nothing was copied, as for the first item. The priority is worked out per product,
    // so it has to wait until there is one.
    const double produto = numero(item.value(QStringLiteral("sequencial_produto")));
    if (produto != 0)
        set("prioridade_producao", host.geraPrioridadeProducao(produto, numero(item.value(QStringLiteral("id_item_tabela_pcp"))),
                                                               numero(pcp.value(QStringLiteral("id_tabela_pcp")))));
    // When the programming fixes the date, it is copied here, and aplicaAbateERastreabilidade
    // closes the field so that the two stay equal.
    if (numero(pcp.value(QStringLiteral("data_producao_igual_program"))) == 1)
        set("data_producao", pcp.value(QStringLiteral("data_programacao")));
    // Normalised to 1 or 0: a null, or a value other than 1, on the programming becomes 0 on the
    // item.
    for (const char* turno : {"turno1", "turno2", "turno3", "turno4"})
        set(turno, numero(pcp.value(QLatin1String(turno))) == 1 ? 1 : 0);
}

// Decides who may choose the unit. It is called again whenever something has enabled the controls
// as a whole, since that would open the choice for items whose order fixes it.
void TF_ProgramacaoOrdemProducaoDetalheItem::aplicaRegraUnidade()
{
    db::DataSet& item = *host.Q_ItemTabelaPCP();
    // A customer order counts only if three things agree: the item has one, the line produces to
    // order and the product allows it. Order 15 on such a line with a product flag of 0 leaves
    // this false.
    const bool pedido = numero(item.value(QStringLiteral("sequencial_pedido"))) > 0
                        && valorLinha(&linhaSelecionada(), "utiliza_producao_encomenda") == 1
                        && numero(item.value(QStringLiteral("permite_producao_encomenda"))) == 1;
    // A sales order closes the choice by itself; the customer order closes it only under the
    // conditions above.
    habilita(AdrockDBRadioGroup2, numero(item.value(QStringLiteral("id_ordem_venda"))) <= 0 && !pedido);
}

void TF_ProgramacaoOrdemProducaoDetalheItem::AdrockDBRadioGroup2Click()
{
    db::DataSet& item = *host.Q_ItemTabelaPCP();
    const bool quilos = item.asString(QStringLiteral("tipo_unidade_medida")) == QLatin1String("P");
    // Tolerance applies to production by weight only, so its caption and field go away together
    // for units.
    Label24->setVisible(quilos);
    DBEdit5->setVisible(quilos);
    // A tolerance left from weight would otherwise be saved unseen. The test for zero avoids
    // writing to the item when there is nothing to change.
    if (!quilos && numero(item.value(QStringLiteral("tolerancia"))) != 0)
        item.setValue(QStringLiteral("tolerancia"), 0.0);
}

void TF_ProgramacaoOrdemProducaoDetalheItem::limpaCampo(const char* campo)
{
    db::DataSet& item = *host.Q_ItemTabelaPCP();
    // Writes only while the item is being edited and the column holds something, so showing an
    // item does not mark it as changed.
    if (item.isEditing() && !item.isNull(QLatin1String(campo)))
        item.setValue(QLatin1String(campo), QVariant());
}

// The base form prepares itself first. The order of the steps then matters: the first one enables
// the controls broadly, the middle ones apply their own limits and the last one can close
// everything.
void TF_ProgramacaoOrdemProducaoDetalheItem::FormShow()
{
    TF_DetailGrid5::FormShow();
    db::DataSet& item = *host.Q_ItemTabelaPCP();
    db::DataSet& pcp = programacao();
    auto valor = [&](const char* campo) { return item.value(QLatin1String(campo)); };
    auto pcpTexto = [&](const char* campo) { return pcp.asString(QLatin1String(campo)); };
    // Handed to the production step, which locks fewer controls than the general lock does.
    const bool produzido = numero(valor("quantidade_produzida")) > 0;
    // Known from the start, so that the sales order's exit below sees this item's lock.
    const bool bloqueado = pcpTexto("situacao") == QLatin1String("C") || numero(pcp.value(QStringLiteral("liberado"))) == 1
                           || (item.state() == db::DataSet::State::Edit
                               && (produzido || numero(valor("qtde_etiqueta_interna")) > 0));
    // A concluded or released programming locks even a new item. An existing item is also locked
    // by production or by printed internal labels: with nothing produced but 3 internal labels
    // this is true, although produzido is false.
    vDesabilitaTodosCamposParaEdicao = bloqueado;

    abreConsultasDoItem();
    aplicaBloqueioProducao(produzido);
    aplicaOrdemVendaDaProgramacao();
    aplicaAbateERastreabilidade();
    aplicaBloqueioGeral();
}

// The line, parameters, product and first focus of the item shown.
void TF_ProgramacaoOrdemProducaoDetalheItem::abreConsultasDoItem()
{
    db::DataSet& item = *host.Q_ItemTabelaPCP();
    db::DataSet& pcp = programacao();
    auto valor = [&](const char* campo) { return item.value(QLatin1String(campo)); };
    auto texto = [&](const char* campo) { return item.asString(QLatin1String(campo)); };
    auto pcpTexto = [&](const char* campo) { return pcp.asString(QLatin1String(campo)); };
    // Read once per showing. The sales order step uses it to decide whether it may touch the label
    // layouts.
    vAtivaCadProdutoSuprimento = numero(BuscaConfig(QStringLiteral("ativa_cad_produto_suprimento"))) == 1;
    // Opened here for each item and closed again in aplicaAbateERastreabilidade when the product
    // requires automatic addressing.
    habilita(DBCheckEnderecar, true);

    // This is the form's own line query, opened for the programming shown. It supplies the flag
    // for the days of validity tested further down.
    Q_Linha->close();
    Q_Linha->setParam(QStringLiteral("id_linha_producao"), pcp.value(QStringLiteral("id_linha_producao")));
    Q_Linha->open();

    if (pcpTexto("situacao") != QLatin1String("C")) {
        // Undoes the lock that a previously shown item may have left, since the same form serves
        // one item after another. A concluded programming skips this, as it would be locked again
        // anyway.
        HabilitaControles(this, true);
        // Repeated after the broad enabling so that the label registration remains display-only
        // whatever that call did to it.
        DBEdit21->setReadOnly(true);
        habilita(DBCheckBox2, true);
        habilita(DBCheckBox1, true);
        // Must follow the broad enabling, which would otherwise leave the unit open on items whose
        // order fixes it.
        aplicaRegraUnidade();
        habilita(DBComboBox1, true);
    }

    if (valorLinha(Q_Linha, "permite_informar_dias_validade") == 1) {
        // The days can be typed directly, so the item is put into edit if it is not there yet.
        // This fires Q_ItemTabelaPCPBeforeEdit, which takes the old quantity and registration, and
        // the production step then finds the item in the Edit state.
        if (!item.isEditing())
            item.edit();
        habilita(spnDiasValidade, true);
    } else {
        habilita(spnDiasValidade, false);
    }

    exibeDataValidade();

    Q_Parametros->close();
    Q_Parametros->setParam(QStringLiteral("codigo_empresa"), valor("codigo_empresa"));
    Q_Parametros->open();
    // Closed even when the item has no product, so that values of the product shown before cannot
    // be read. While it is closed, valorLinha gives 0 for its flags.
    Q_Produto->close();
    if (!vazio(valor("codigo_produto"))) {
        Q_Produto->setParam(QStringLiteral("codigo_empresa"), valor("codigo_empresa"));
        Q_Produto->setParam(QStringLiteral("codigo_produto"), texto("codigo_produto"));
        Q_Produto->open();
    }

    // The focus goes to what still has to be typed. With earlier items the lot was copied, so the
    // product comes first; on the first item it is the lot.
    if (item.state() == db::DataSet::State::Insert) {
        db::DataSet* itens = host.Q_Verifica_Item();
        foca(itens->active() && !itens->isEmpty() ? static_cast<QWidget*>(DBEdit4) : static_cast<QWidget*>(DBEdit1));
    }

    PgControlDetalhes->setCurrentIndex(0);
    // Repeats the visibility part of AdrockDBRadioGroup2Click without its write, because showing
    // an item must not change its tolerance.
    const bool quilos = texto("tipo_unidade_medida") == QLatin1String("P");
    Label24->setVisible(quilos);
    DBEdit5->setVisible(quilos);
}

// What was produced keeps its lot, product, unit and label date; reprocessing under the
// production workflow keeps its lot and product.
void TF_ProgramacaoOrdemProducaoDetalheItem::aplicaBloqueioProducao(bool produzido)
{
    db::DataSet& item = *host.Q_ItemTabelaPCP();
    db::DataSet& pcp = programacao();
    auto pcpTexto = [&](const char* campo) { return pcp.asString(QLatin1String(campo)); };
    // Production lock: what was produced keeps its lot, product, unit and label date.
    const bool bloqueioProducao = item.state() == db::DataSet::State::Edit && produzido;
    // Covers the label date with its format, the lot and the product. The unit is treated apart
    // below, since it depends on more than production.
    for (QWidget* w : {static_cast<QWidget*>(AdrockDBDateTimeEdit3), static_cast<QWidget*>(DBComboBox1),
                       static_cast<QWidget*>(DBEdit1), static_cast<QWidget*>(DBEdit4)})
        habilita(w, !bloqueioProducao);
    // Production closes the unit outright. Without it the choice still depends on the item's
    // orders, so it is not simply enabled.
    if (bloqueioProducao)
        habilita(AdrockDBRadioGroup2, false);
    else
        aplicaRegraUnidade();
    // The search buttons follow their fields; left enabled, they would offer another way to change
    // a locked lot or product.
    for (QWidget* w : {static_cast<QWidget*>(b_lote), static_cast<QWidget*>(b_produto), static_cast<QWidget*>(B_Novo)})
        habilita(w, !bloqueioProducao);

    // Reprocess under the production workflow keeps its lot and product.
    if (pcpTexto("operacao") == QLatin1String("R")
        && (pcpTexto("situacao") == QLatin1String("A") || pcpTexto("situacao") == QLatin1String("P"))
        && numero(BuscaConfig(QStringLiteral("UTILIZA_WF_PRODUCAO"))) == 1) {
        // Applies to reprocess programmings in situation A or P while the workflow is on, even if
        // nothing was produced. The creation of new items is closed as well.
        for (QWidget* w : {static_cast<QWidget*>(B_Novo), static_cast<QWidget*>(DBEdit1), static_cast<QWidget*>(b_lote),
                           static_cast<QWidget*>(b_produto), static_cast<QWidget*>(DBEdit4)})
            habilita(w, false);
    } else if (!produzido) {
        // Opens them again for items without production. A produced item does not come through
        // here and keeps what the loops above decided.
        for (QWidget* w : {static_cast<QWidget*>(B_Novo), static_cast<QWidget*>(DBEdit1), static_cast<QWidget*>(b_lote),
                           static_cast<QWidget*>(b_produto), static_cast<QWidget*>(DBEdit4)})
            habilita(w, true);
    }

    if (valorLinha(Q_Parametros, "informar_layout_reprocesso") != 0) {
        pnlEtiquetaReprocesso->show();
    } else {
        // Hiding the panel also clears its column, so a layout that can no longer be seen is not
        // saved with the item. limpaCampo does this only while the item is being edited.
        pnlEtiquetaReprocesso->hide();
        limpaCampo("id_layout_exp_reprocesso");
    }
}

// The programming's sales order, when it has one, holds for every item.
void TF_ProgramacaoOrdemProducaoDetalheItem::aplicaOrdemVendaDaProgramacao()
{
    db::DataSet& item = *host.Q_ItemTabelaPCP();
    db::DataSet& pcp = programacao();
    auto valor = [&](const char* campo) { return item.value(QLatin1String(campo)); };
    // A null or zero key means that the programming has no sales order, and each item may then
    // name its own.
    const bool pcpSemOrdemVenda = numero(pcp.value(QStringLiteral("id_ordem_venda"))) == 0;
    if (pcpSemOrdemVenda) {
        habilita(DBEdit17, true);
        DBEdit17->setReadOnly(false);
        // The field is enabled in both branches, so the colour and the read-only state are what
        // tell the user whether it can be typed in.
        widgets::setFieldColour(DBEdit17, widgets::FieldColour::Window);
        habilita(b_contrato, true);
        habilita(Label5, true);
        limpaCampo("descricao_ordem_venda");
        if (!vAtivaCadProdutoSuprimento) {
            habilita(edtLayoutEtiquetaInterna, true);
            habilita(btnLayoutEtiquetaInterna, true);
        }
    } else {
        // The programming's sales order holds for every item: shown (and copied) but not typed
        // over, since the allocation and the checks go by the programming's order.
        habilita(DBEdit17, true);
        // Read-only and not disabled, because aplicaAbateERastreabilidade calls the field's exit
        // only if it is enabled.
        DBEdit17->setReadOnly(true);
        widgets::setFieldColour(DBEdit17, widgets::FieldColour::Menu);
        habilita(b_contrato, false);
        habilita(Label5, false);
        if (!vAtivaCadProdutoSuprimento) {
            habilita(edtLayoutEtiquetaInterna, false);
            habilita(btnLayoutEtiquetaInterna, false);
            // The key and its description are cleared together so that the form does not show the
            // name of a layout the item no longer has.
            limpaCampo("id_layout_etq_interna");
            limpaCampo("descricao_layout_interna");
        }
    }

    if (!vAtivaCadProdutoSuprimento) {
        // Looks for the front label layout that the sales order sets for this product. The
        // programming's order is used if there is one, else the item's own.
        Q_Layout_Exp_OV->close();
        Q_Layout_Exp_OV->setParam(QStringLiteral("id_ordem_venda"),
                                  pcpSemOrdemVenda ? valor("id_ordem_venda") : pcp.value(QStringLiteral("id_ordem_venda")));
        Q_Layout_Exp_OV->setParam(QStringLiteral("sequencial_produto"), valor("sequencial_produto"));
        Q_Layout_Exp_OV->open();
        // A layout set by the sales order takes the choice away from the user. Without a matching
        // order item, or with an empty layout in it, the front label fields stay open.
        const bool ordemDitaTesteira = !Q_Layout_Exp_OV->isEmpty() && !vazio(Q_Layout_Exp_OV->value(QStringLiteral("layout_testeira")));
        for (QWidget* w : testeiras())
            habilita(w, !ordemDitaTesteira);
    }
}

// Slaughter date, traceability, printing of the slaughter date, the sales order's
// look-up, the technical sheet and the process panel.
void TF_ProgramacaoOrdemProducaoDetalheItem::aplicaAbateERastreabilidade()
{
    db::DataSet& item = *host.Q_ItemTabelaPCP();
    db::DataSet& pcp = programacao();
    auto valor = [&](const char* campo) { return item.value(QLatin1String(campo)); };
    auto texto = [&](const char* campo) { return item.asString(QLatin1String(campo)); };
    auto pcpTexto = [&](const char* campo) { return pcp.asString(QLatin1String(campo)); };
    // Loading has to come first: both the next call and the test below work on what the query
    // holds by then.
    carregaDataAbateOP();
    aplicaDataAbateOP();
    // True when the query is missing, closed or empty, or counts no date. A count of 1 is enough
    // to make it false, and then the date and the traceability code cannot be typed.
    const bool semDataAbateOP = !Q_DataAbateLote || !Q_DataAbateLote->active() || Q_DataAbateLote->isEmpty()
                                || numero(Q_DataAbateLote->value(QStringLiteral("quantidade_datas_diferentes"))) < 1;
    habilita(AdrockDBDateTimeEdit4, semDataAbateOP);
    habilita(DBEdit18, semDataAbateOP);

    // Taken again here because an item can be shown without passing through the edit event, as a
    // new one is.
    host.quantidade_anterior = numero(valor("quantidade_produzir"));
    host.Registro_Rotulo_Anterior = texto("registro_rotulo");

    db::DataSet* mp = host.Q_MateriaPrima();
    // The sif is ruled by the raw material only when the host's flag is on, the process type is T
    // or D and the raw material has one. If one of these fails, the field and the print option
    // stay open.
    const bool sifDaMateria = host.habilitadoUE
                              && (pcpTexto("tipo_processo") == QLatin1String("T") || pcpTexto("tipo_processo") == QLatin1String("D"))
                              && mp->active() && !mp->isEmpty() && !vazio(mp->value(QStringLiteral("sif")));
    habilita(cbIMPRIME_RASTREABILIDADE, !sifDaMateria);
    habilita(DBEdit20, !sifDaMateria);

    // Offered only for reprocess programmings, and only where the parameter allows the slaughter
    // date on labels.
    if (numero(BuscaConfig(QStringLiteral("PERMITE_DATA_ABATE_IMPRES_ETQ"))) == 1 && pcpTexto("operacao") == QLatin1String("R")) {
        PnlImprimeDataAbate->show();
        DBCheckDataAbateProducaoClick();
    } else {
        PnlImprimeDataAbate->hide();
    }

    // Runs the field's exit as if the user had left it, so that what depends on the sales order is
    // refreshed for the item shown.
    if (DBEdit17->isEnabled())
        DBEdit17Exit();

    carregaFichaTecnica();
    lblPrioridadeProducao->show();
    edtPrioridadeProducao->show();
    edtPrioridadeProducao->setFocusPolicy(Qt::StrongFocus);
    PgControlDetalhes->setCurrentIndex(0);

    // The counterpart of the copy made on insertion: if the production date follows the
    // programming, the user may not set it apart.
    habilita(AdrockDBDateTimeEdit1, numero(pcp.value(QStringLiteral("data_producao_igual_program"))) == 0);
    // Depends on the same line flag that the host holds for production stages; without stages
    // there is no process to pick.
    pnlProcesso->setVisible(valorLinha(host.Q_Linha(), "possui_etapas_producao") == 1);

    // Passes the stored choice, so the controls for the destination start out matching the item.
    habilitaGeraConsumoAutomaticoOutraOP(numero(valor("gera_consumo_auto_op_destino")) == 1);
    // The product decides, so the user cannot change it. Without a loaded product the flag reads 0
    // and the box stays open.
    if (valorLinha(Q_Produto, "enderecar_automaticamente") == 1)
        habilita(DBCheckEnderecar, false);

    // May not exist, hence the test. It is opened again for each item because it depends on the
    // product.
    if (Q_Idioma) {
        Q_Idioma->close();
        Q_Idioma->setParam(QStringLiteral("sequencial_produto"), valor("sequencial_produto"));
        Q_Idioma->open();
    }
}

// A locked programming or item shows everything read-only; the release and the item's
// situation close what they govern.
void TF_ProgramacaoOrdemProducaoDetalheItem::aplicaBloqueioGeral()
{
    db::DataSet& item = *host.Q_ItemTabelaPCP();
    db::DataSet& pcp = programacao();
    auto valor = [&](const char* campo) { return item.value(QLatin1String(campo)); };
    auto texto = [&](const char* campo) { return item.asString(QLatin1String(campo)); };
    if (vDesabilitaTodosCamposParaEdicao) {
        // The call below disables the save button with everything else. Its former state is put
        // back, so this lock alone does not decide whether saving is possible.
        const bool gravaHabilitado = B_Grava->isEnabled();
        HabilitaControles(this, false);
        // Without this the user could not leave a locked item through its own button.
        habilita(B_Sair, true);
        habilita(B_Grava, gravaHabilitado);
        // These are closed by name besides the general call, because earlier steps set several of
        // them one by one.
        for (QWidget* w : {static_cast<QWidget*>(DBCheckBox2), static_cast<QWidget*>(DBCheckBox1),
                           static_cast<QWidget*>(AdrockDBRadioGroup2), static_cast<QWidget*>(AdrockDBRadioGroup3),
                           static_cast<QWidget*>(AdrockDBDateTimeEdit1), static_cast<QWidget*>(spnFatorRstDs),
                           static_cast<QWidget*>(chkModificarTara)})
            habilita(w, false);
        HabilitaControles(tabEtiquetas, false);
    } else {
        bloqueiaCamposSuprimento();
    }

    // A concluded item keeps its limits, factor and date format; a locked one keeps everything.
    const bool itemAberto = texto("situacao") != QLatin1String("C");
    // Both conditions are needed: a concluded item keeps these closed even in an open programming,
    // and a locked item keeps them closed even while its situation is active.
    const bool editavel = itemAberto && !vDesabilitaTodosCamposParaEdicao;
    HabilitaControles(GroupBox1, editavel);
    habilita(spnFatorRstDs, editavel);
    habilita(DBComboBox1, editavel);

    // A tare above zero in either column ticks the box. The handler is called explicitly because
    // setChecked does not count as a click, and the tare fields would otherwise stay as they were
    // for the item shown before.
    chkModificarTara->setChecked(numero(valor("tara_embalagem")) > 0 || numero(valor("tara_ordem_producao")) > 0);
    chkModificarTaraClick();

    // Any value other than zero counts as released here. The controls below are set from the
    // release alone, after the general lock, so an item locked by its production still has its
    // situation and quantity open.
    const bool liberado = numero(pcp.value(QStringLiteral("liberado"))) != 0;
    habilita(DBRadioSituacao, !liberado);
    habilita(DBEdit12, !liberado);
    // Set in both directions, since the field may still be read-only from a released programming
    // shown before.
    DBEdit12->setReadOnly(liberado);
    habilita(DBchkEtiquetaPallet, !liberado);

    // Prepares the export flag for the product shown. B_GravaClick reads it again because the
    // product may change in the meantime.
    if (!vazio(valor("codigo_produto"))) {
        Q_Valida_Produto->close();
        Q_Valida_Produto->setParam(QStringLiteral("codigo_produto"), texto("codigo_produto"));
        Q_Valida_Produto->open();
    }

    // Starts the pallet controls from the stored option and not from the state left by another
    // item.
    habilitaPallet(numero(valor("imprime_etiqueta_pallet")) == 1);
    habilitaContraMarca();

    // Comes after the general lock so that it can open the switch again. A locked item that is not
    // concluded still gets it when the line's flag is 1; a locked and concluded one does not.
    habilita(chkModificarTara, !vDesabilitaTodosCamposParaEdicao
                                   || (itemAberto && valorLinha(host.Q_Linha(), "editar_modificar_tara") == 1));
    exibePedido();
}

// Fields, buttons and captions of the default and secondary front labels, handled as one group.
// The internal, pallet and reprocess layouts are left out because the sales order's front label
// does not govern them.
QList<QWidget*> TF_ProgramacaoOrdemProducaoDetalheItem::testeiras() const
{
    return {DBEdit3, b_layoutP, lbLayoutProducao, edtLayoutEtiquetaSecundaria, btnLayoutEtiquetaSecundaria,
            lbLayoutEtiquetaSecundaria};
}

// Runs the export check before the base save, so a refused item does not reach it.
void TF_ProgramacaoOrdemProducaoDetalheItem::B_GravaClick()
{
    db::DataSet& item = *host.Q_ItemTabelaPCP();
    // Asked again for the code now in the item, since it may differ from the one present when the
    // form was shown.
    if (!vazio(item.value(QStringLiteral("codigo_produto")))) {
        Q_Valida_Produto->close();
        Q_Valida_Produto->setParam(QStringLiteral("codigo_produto"), item.asString(QStringLiteral("codigo_produto")));
        Q_Valida_Produto->open();
    }
    // An export product without a sales order is refused. For other products, where the flag is 0,
    // the order may stay empty.
    if (valorLinha(Q_Valida_Produto, "produto_exportacao") == 1 && vazio(item.value(QStringLiteral("id_ordem_venda")))) {
        Dialogs::warning(tr("O Produto %1 pertence a uma linha de exportação, sendo obrigatório informar a Ordem de Venda para produção!")
                             .arg(item.asString(QStringLiteral("codigo_produto"))));
        // The field is focused before raising because nothing after the throw runs.
        foca(DBEdit17);
        throw Abort{};
    }
    TF_DetailGrid5::B_GravaClick();
}

void TF_ProgramacaoOrdemProducaoDetalheItem::B_NovoClick()
{
    // Must be set before the base call: the insertion it starts fires Q_ItemTabelaPCPAfterInsert,
    // which cancels the new row unless it finds this name.
    host.sender_insert = QStringLiteral("b_addItem");
    TF_DetailGrid5::B_NovoClick();
}

// Holds the visible texts in one place so that they can be set again when the language changes. It
// writes texts only and can be run any number of times.
void TF_ProgramacaoOrdemProducaoDetalheItem::retranslateUi()
{
    setWindowTitle(tr("Itens Ordem de Produção"));
    captions[DBEdit4]->setText(tr("Produto"));
    Label5->setText(tr("Ordem Venda"));
    captions[edtContraMarca]->setText(tr("Contra Marca"));
    btnContraMarca->setToolTip(tr("Adicionar Contra Marca"));
    captions[DBEdit1]->setText(tr("Lote"));
    DBRadioSituacao->setTitle(tr("Situação"));
    // The first list is translated and the second holds the stored codes in the same order. The
    // codes must not be translated: new items start with A, and C marks a concluded item in the
    // tests above.
    DBRadioSituacao->setItems({tr("Ativa"), tr("Concluída"), tr("Pausa")},
                              {QStringLiteral("A"), QStringLiteral("C"), QStringLiteral("P")});
    captions[edtProcesso]->setText(tr("Processo"));
    lblPrioridadeProducao->setText(tr("Prioridade Produção"));
    // P stands for weight here, unlike the P of the situation list. The tolerance field is shown
    // for this code.
    AdrockDBRadioGroup2->setItems({tr("Unidade"), tr("Quilos")}, {QStringLiteral("U"), QStringLiteral("P")});
    captions[DBEdit12]->setText(tr("Quantidade a Produzir"));
    Label24->setText(tr("Tolerância"));
    captions[edtPedido]->setText(tr("Pedido"));

    // The numbers follow the order in which the constructor added the pages.
    PgControlDetalhes->setTabText(0, tr("&Detalhes"));
    PgControlDetalhes->setTabText(1, tr("&Parâmetros Adicionais"));
    PgControlDetalhes->setTabText(2, tr("&Layout Etiquetas"));
    PgControlDetalhes->setTabText(3, tr("&Ficha Técnica"));

    captions[AdrockDBDateTimeEdit1]->setText(tr("Data de Produção"));
    DBCheckBox2->setText(tr("Imprime Data de Produção"));
    captions[AdrockDBDateTimeEdit3]->setText(tr("Data  Etiqueta"));
    captions[DBComboBox1]->setText(tr("Formato"));
    DBCheckBox1->setText(tr("Imprime Validade"));
    lblDiasValidade->setText(tr("Dias Validade"));
    lbNomeDataValidade->setText(tr("Data de Validade"));
    captions[AdrockDBDateTimeEdit4]->setText(tr("Data de Abate"));
    captions[DBEdit18]->setText(tr("Rastreabilidade"));
    cbIMPRIME_RASTREABILIDADE->setText(tr("Imprime Rastreabilidade"));
    captions[DBEdit20]->setText(tr("SIF"));
    captions[DBEdit21]->setText(tr("Registro Rótulo"));
    DBCheckDataAbateProducao->setText(tr("Imprime data abate na saída da produção para ordens de reprocesso"));

    GroupBox1->setTitle(tr("Limites"));
    captions[DBEdit9]->setText(tr("Peso Mínimo"));
    captions[DBEdit10]->setText(tr("Peso Máximo"));
    captions[DBEdit14]->setText(tr("Qtde. Mínima Peças"));
    captions[DBEdit15]->setText(tr("Qtde Máxima Peças"));
    captions[spnFatorRstDs]->setText(tr("Fator Rastreabilidade Desossa"));
    captions[DBEdit7]->setText(tr("Dias de Congelamento"));
    captions[DBEdit22]->setText(tr("Código Logística"));
    AdrockDBRadioGroup3->setTitle(tr("Sexo"));
    // As in the other lists, the texts may change with the language while the stored M and F stay
    // fixed.
    AdrockDBRadioGroup3->setItems({tr("Macho"), tr("Fêmea")}, {QStringLiteral("M"), QStringLiteral("F")});
    captions[DBMemo1]->setText(tr("Observação"));
    captions[DBEdit_Camara]->setText(tr("Câmara"));
    captions[DBEdit_Endereco]->setText(tr("Endereço"));
    DBCheckEnderecar->setText(tr("Endereçar Automaticamente"));
    DBchkEtiquetaPallet->setText(tr("Gerar etiqueta Pallet"));
    grpbxPallet->setTitle(tr("Pallet"));
    // New items start with C, the first choice, so this code has to remain in the list.
    cxDBRdUnidadePallet->setItems({tr("Caixas Produzidas"), tr("Quilos Produzidos")},
                                  {QStringLiteral("C"), QStringLiteral("K")});
    captions[DBEdt_QtdeProduzidaPallet]->setText(tr("A cada"));
    chkPalletDistinto->setText(tr("Gerar Pallet distinto nos casos de produção simultânea"));
    taraPadrao->setTitle(tr("Tara Padrão"));
    captions[txtPrimaria]->setText(tr("Primária"));
    captions[txtSecundaria]->setText(tr("Secundária"));
    captions[txtTerciaria]->setText(tr("Terciária"));
    GroupBoxModificarTara->setTitle(tr("Tara"));
    chkModificarTara->setText(tr("Modificar Tara"));
    captions[DBEdit11]->setText(tr("Primária"));
    captions[DBEdit13]->setText(tr("Secundária"));
    ckbGeraConsumoAutomaticoOutraOP->setText(tr("Gerar consumo automático em outra Ordem Produção"));
    captions[cmbLinhaProducaoDestino]->setText(tr("Linha Produção Destino"));
    captions[cmbProcessoDestino]->setText(tr("Processo Destino"));

    lbLayoutProducao->setText(tr("Layout Testeira Padrão"));
    lbLayoutEtiquetaSecundaria->setText(tr("Layout Testeira Secundário"));
    captions[edtLayoutEtiquetaInterna]->setText(tr("Layout Etiqueta Interna"));
    captions[EdtLayoutEtiquetaInternaSecundaria]->setText(tr("Layout Etiq. Interna Secundária"));
    captions[DBEdit2]->setText(tr("Idioma"));
    captions[DBEdit19]->setText(tr("Layout Reprocesso"));
    captions[edtLayoutEtiquetaPallet]->setText(tr("Layout Etiqueta Pallet"));

    captions[txtFichaTecnica]->setText(tr("Ficha Técnica"));
    captions[txtTipoFicha]->setText(tr("Tipo"));
    captions[txtDescricaoFicha]->setText(tr("Descrição"));
    captions[txtUnidadeMedida]->setText(tr("Unidade"));
    captions[txtFatorFicha]->setText(tr("Fator"));
    // These numbers follow the order in which the inner pages were added, apart from those of the
    // outer tabs.
    PageControlFicha->setTabText(0, tr("Itens"));
    PageControlFicha->setTabText(1, tr("Processos"));
    PageControlFicha->setTabText(2, tr("Conversão de Unidades"));
}

void TF_ProgramacaoOrdemProducaoDetalheItem::changeEvent(QEvent* event)
{
    // Qt sends this event when a translator is installed or removed, so an open form changes
    // language at once. The base class still receives every event, this one included.
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    TF_DetailGrid5::changeEvent(event);
}
