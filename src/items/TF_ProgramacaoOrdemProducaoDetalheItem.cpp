#include "items/TF_ProgramacaoOrdemProducaoDetalheItem.h"

#include "core/Dialogs.h"
#include "core/Errors.h"
#include "db/DataSet.h"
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

template <class T>
T* named(T* widget, const char* name)
{
    widget->setObjectName(QLatin1String(name));
    return widget;
}

// Counter-marks are kept in capitals, whatever the user types.
class UpperCaseValidator : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int&) const override
    {
        input = input.toUpper();
        return Acceptable;
    }
};

QFrame* panel(QWidget* parent, const char* name)
{
    auto* p = named(new QFrame(parent), name);
    p->setFrameShape(QFrame::StyledPanel);
    return p;
}

} // namespace

TF_ProgramacaoOrdemProducaoDetalheItem::TF_ProgramacaoOrdemProducaoDetalheItem(ItemFormHost& host, QWidget* parent)
    : TF_DetailGrid5(parent), host(host)
{
    setObjectName(QStringLiteral("F_ProgramacaoOrdemProducaoDetalheItem"));
    db::DataSet* item = host.Q_ItemTabelaPCP();
    db::Database* base = &Data_Base();

    auto edit = [&](widgets::DBEdit*& member, const char* name, QWidget* parent, const char* field, int width = 90) {
        member = named(new widgets::DBEdit(parent), name);
        member->bind(item, QLatin1String(field));
        if (width > 0)
            member->setFixedWidth(width);
        return member;
    };
    auto text = [&](widgets::DBText*& member, const char* name, QWidget* parent, db::DataSet* ds, const char* field) {
        member = named(new widgets::DBText(parent), name);
        if (ds)
            member->bind(ds, QLatin1String(field));
        member->setMinimumWidth(160);
        member->setFrameShape(QFrame::StyledPanel);
        return member;
    };
    auto label = [&](QWidget* parent, const char* name = nullptr) {
        auto* l = new QLabel(parent);
        if (name)
            l->setObjectName(QLatin1String(name));
        return l;
    };
    auto check = [&](widgets::DBCheckBox*& member, const char* name, QWidget* parent, const char* field) {
        member = named(new widgets::DBCheckBox(parent), name);
        member->setValues(1, 0);
        member->bind(item, QLatin1String(field));
        return member;
    };
    auto date = [&](widgets::DBDateEdit*& member, const char* name, QWidget* parent, const char* field) {
        member = named(new widgets::DBDateEdit(parent), name);
        member->bind(item, QLatin1String(field));
        return member;
    };
    // One look-up row: caption, edit, search button, description.
    auto lookup = [&](QGridLayout* grid, int row, QLabel* caption, widgets::DBEdit* e, QPushButton* b,
                      widgets::DBText* t) {
        grid->addWidget(caption, row, 0);
        grid->addWidget(e, row, 1);
        grid->addWidget(b, row, 2);
        if (t)
            grid->addWidget(t, row, 3);
    };

    // Identification panels.
    Panel4 = panel(this, "Panel4");
    {
        auto* g = new QGridLayout(Panel4);
        edit(DBEdit4, "DBEdit4", Panel4, "codigo_produto");
        b_produto = searchButton(Panel4, "b_produto");
        text(DBText4, "DBText4", Panel4, item, "nome_produto");
        lookup(g, 0, captions[DBEdit4] = label(Panel4), DBEdit4, b_produto, DBText4);
        Label5 = label(Panel4, "Label5");
        edit(DBEdit17, "DBEdit17", Panel4, "id_ordem_venda");
        b_contrato = searchButton(Panel4, "b_contrato");
        text(DBText6, "DBText6", Panel4, item, "descricao_ordem_venda");
        lookup(g, 1, Label5, DBEdit17, b_contrato, DBText6);
        edit(edtContraMarca, "edtContraMarca", Panel4, "contra_marca", 200);
        edtContraMarca->setValidator(new UpperCaseValidator(edtContraMarca));
        btnContraMarca = searchButton(Panel4, "btnContraMarca");
        g->addWidget(captions[edtContraMarca] = label(Panel4), 2, 0);
        g->addWidget(edtContraMarca, 2, 1, 1, 1);
        g->addWidget(btnContraMarca, 2, 2);
        g->setColumnStretch(3, 1);
    }
    Panel5 = panel(this, "Panel5");
    {
        auto* h = new QHBoxLayout(Panel5);
        auto* g = new QGridLayout;
        edit(DBEdit1, "DBEdit1", Panel5, "numero_lote");
        b_lote = searchButton(Panel5, "b_lote");
        text(DBText1, "DBText1", Panel5, item, "descricao_lote");
        lookup(g, 0, captions[DBEdit1] = label(Panel5), DBEdit1, b_lote, DBText1);
        h->addLayout(g, 1);
        DBRadioSituacao = named(new widgets::DBRadioGroup(Panel5), "DBRadioSituacao");
        DBRadioSituacao->setColumns(3);
        DBRadioSituacao->bind(item, QStringLiteral("situacao"));
        h->addWidget(DBRadioSituacao);
    }
    pnlProcesso = panel(this, "pnlProcesso");
    {
        auto* g = new QGridLayout(pnlProcesso);
        edit(edtProcesso, "edtProcesso", pnlProcesso, "id_processo");
        btnProcesso = searchButton(pnlProcesso, "btnProcesso");
        text(txtProcesso, "txtProcesso", pnlProcesso, item, "descricao_processo");
        lookup(g, 0, captions[edtProcesso] = label(pnlProcesso), edtProcesso, btnProcesso, txtProcesso);
        g->setColumnStretch(3, 1);
    }
    Panel7 = panel(this, "Panel7");
    {
        auto* h = new QHBoxLayout(Panel7);
        lblPrioridadeProducao = label(Panel7, "lblPrioridadeProducao");
        h->addWidget(lblPrioridadeProducao);
        h->addWidget(edit(edtPrioridadeProducao, "edtPrioridadeProducao", Panel7, "prioridade_producao", 50));
        AdrockDBRadioGroup2 = named(new widgets::DBRadioGroup(Panel7), "AdrockDBRadioGroup2");
        AdrockDBRadioGroup2->setColumns(2);
        AdrockDBRadioGroup2->bind(item, QStringLiteral("tipo_unidade_medida"));
        h->addWidget(AdrockDBRadioGroup2);
        QLabel* quantidade = label(Panel7);
        h->addWidget(quantidade);
        h->addWidget(edit(DBEdit12, "DBEdit12", Panel7, "quantidade_produzir", 110));
        captions[DBEdit12] = quantidade;
        Label24 = label(Panel7, "Label24");
        h->addWidget(Label24);
        h->addWidget(edit(DBEdit5, "DBEdit5", Panel7, "tolerancia", 70));
        h->addStretch(1);
    }
    pnlPedido = panel(this, "pnlPedido");
    {
        auto* g = new QGridLayout(pnlPedido);
        edit(edtPedido, "edtPedido", pnlPedido, "sequencial_pedido");
        btnPedido = searchButton(pnlPedido, "btnPedido");
        text(txtPedido, "txtPedido", pnlPedido, item, "razao_social_cliente");
        lookup(g, 0, captions[edtPedido] = label(pnlPedido), edtPedido, btnPedido, txtPedido);
        g->setColumnStretch(3, 1);
    }

    PgControlDetalhes = named(new QTabWidget(this), "PgControlDetalhes");
    tabGeral = named(new QWidget, "tabGeral");
    tabParametrosAdicionais = named(new QWidget, "tabParametrosAdicionais");
    tabEtiquetas = named(new QWidget, "tabEtiquetas");
    tabFichaTecnica = named(new QWidget, "tabFichaTecnica");
    PgControlDetalhes->addTab(tabGeral, QString());
    PgControlDetalhes->addTab(tabParametrosAdicionais, QString());
    PgControlDetalhes->addTab(tabEtiquetas, QString());
    PgControlDetalhes->addTab(tabFichaTecnica, QString());

    // "Detalhes".
    {
        auto* g = new QGridLayout(tabGeral);
        g->addWidget(captions[date(AdrockDBDateTimeEdit1, "AdrockDBDateTimeEdit1", tabGeral, "data_producao")] =
                         label(tabGeral), 0, 0);
        g->addWidget(AdrockDBDateTimeEdit1, 0, 1);
        g->addWidget(check(DBCheckBox2, "DBCheckBox2", tabGeral, "imprime_data_producao"), 0, 2, 1, 2);
        g->addWidget(captions[date(AdrockDBDateTimeEdit3, "AdrockDBDateTimeEdit3", tabGeral, "data_etiqueta")] =
                         label(tabGeral), 1, 0);
        g->addWidget(AdrockDBDateTimeEdit3, 1, 1);
        DBComboBox1 = named(new widgets::DBComboBox(tabGeral), "DBComboBox1");
        DBComboBox1->setItems({QStringLiteral("DD/MM/YYYY"), QStringLiteral("DD/MM/YY"), QStringLiteral("MM/DD/YYYY"),
                               QStringLiteral("MM/YYYY"), QStringLiteral("YYYY/MM"), QStringLiteral("YYYY/MM/DD")});
        DBComboBox1->bind(item, QStringLiteral("formato_data_etiqueta"));
        g->addWidget(captions[DBComboBox1] = label(tabGeral), 1, 2);
        g->addWidget(DBComboBox1, 1, 3);
        g->addWidget(check(DBCheckBox1, "DBCheckBox1", tabGeral, "imprime_validade"), 2, 0, 1, 2);
        lblDiasValidade = label(tabGeral, "lblDiasValidade");
        spnDiasValidade = named(new widgets::DBSpinEdit(tabGeral), "spnDiasValidade");
        spnDiasValidade->setRange(0, 99999);
        spnDiasValidade->bind(item, QStringLiteral("dias_validade"));
        g->addWidget(lblDiasValidade, 3, 0);
        g->addWidget(spnDiasValidade, 3, 1);
        lbNomeDataValidade = label(tabGeral, "lbNomeDataValidade");
        lbDataValidade = label(tabGeral, "lbDataValidade");
        g->addWidget(lbNomeDataValidade, 3, 2);
        g->addWidget(lbDataValidade, 3, 3);

        pnlDataAbate = named(new QFrame(tabGeral), "pnlDataAbate");
        auto* a = new QGridLayout(pnlDataAbate);
        a->setContentsMargins(0, 0, 0, 0);
        a->addWidget(captions[date(AdrockDBDateTimeEdit4, "AdrockDBDateTimeEdit4", pnlDataAbate, "data_abate")] =
                         label(pnlDataAbate), 0, 0);
        a->addWidget(AdrockDBDateTimeEdit4, 0, 1);
        a->addWidget(captions[edit(DBEdit18, "DBEdit18", pnlDataAbate, "rastreabilidade", 200)] = label(pnlDataAbate), 0, 2);
        a->addWidget(DBEdit18, 0, 3);
        g->addWidget(pnlDataAbate, 4, 0, 1, 4);
        g->addWidget(check(cbIMPRIME_RASTREABILIDADE, "cbIMPRIME_RASTREABILIDADE", tabGeral, "imprime_rastreabilidade"),
                     5, 0, 1, 2);
        g->addWidget(captions[edit(DBEdit20, "DBEdit20", tabGeral, "sif")] = label(tabGeral), 6, 0);
        g->addWidget(DBEdit20, 6, 1);
        edit(DBEdit21, "DBEdit21", tabGeral, "registro_rotulo", 200);
        DBEdit21->setReadOnly(true);
        g->addWidget(captions[DBEdit21] = label(tabGeral), 6, 2);
        g->addWidget(DBEdit21, 6, 3);
        PnlImprimeDataAbate = named(new QFrame(tabGeral), "PnlImprimeDataAbate");
        auto* p = new QHBoxLayout(PnlImprimeDataAbate);
        p->setContentsMargins(0, 0, 0, 0);
        p->addWidget(check(DBCheckDataAbateProducao, "DBCheckDataAbateProducao", PnlImprimeDataAbate,
                           "imprimir_data_abate_reprocesso"));
        g->addWidget(PnlImprimeDataAbate, 7, 0, 1, 4);
        g->setRowStretch(8, 1);
        g->setColumnStretch(4, 1);
    }

    // "Parâmetros Adicionais".
    {
        auto* v = new QGridLayout(tabParametrosAdicionais);
        GroupBox1 = named(new QGroupBox(tabParametrosAdicionais), "GroupBox1");
        auto* lim = new QGridLayout(GroupBox1);
        pnlLimitePeso = named(new QFrame(GroupBox1), "pnlLimitePeso");
        auto* peso = new QGridLayout(pnlLimitePeso);
        peso->setContentsMargins(0, 0, 0, 0);
        peso->addWidget(captions[edit(DBEdit9, "DBEdit9", pnlLimitePeso, "limite_minimo_peso")] = label(pnlLimitePeso), 0, 0);
        peso->addWidget(DBEdit9, 0, 1);
        peso->addWidget(captions[edit(DBEdit10, "DBEdit10", pnlLimitePeso, "limite_maximo_peso")] = label(pnlLimitePeso), 0, 2);
        peso->addWidget(DBEdit10, 0, 3);
        lim->addWidget(pnlLimitePeso, 0, 0, 1, 4);
        lim->addWidget(captions[edit(DBEdit14, "DBEdit14", GroupBox1, "qtd_minima_pecas")] = label(GroupBox1), 1, 0);
        lim->addWidget(DBEdit14, 1, 1);
        lim->addWidget(captions[edit(DBEdit15, "DBEdit15", GroupBox1, "qtd_maxima_pecas")] = label(GroupBox1), 1, 2);
        lim->addWidget(DBEdit15, 1, 3);
        v->addWidget(GroupBox1, 0, 0, 1, 2);

        auto* outros = new QGridLayout;
        spnFatorRstDs = named(new widgets::DBSpinEdit(tabParametrosAdicionais), "spnFatorRstDs");
        spnFatorRstDs->setRange(0, 99999);
        spnFatorRstDs->bind(item, QStringLiteral("fator_rastreabilidade_desossa"));
        outros->addWidget(captions[spnFatorRstDs] = label(tabParametrosAdicionais), 0, 0);
        outros->addWidget(spnFatorRstDs, 0, 1);
        outros->addWidget(captions[edit(DBEdit7, "DBEdit7", tabParametrosAdicionais, "dias_congelamento")] =
                              label(tabParametrosAdicionais), 1, 0);
        outros->addWidget(DBEdit7, 1, 1);
        outros->addWidget(captions[edit(DBEdit22, "DBEdit22", tabParametrosAdicionais, "codigo_logistica", 40)] =
                              label(tabParametrosAdicionais), 2, 0);
        outros->addWidget(DBEdit22, 2, 1);
        DBEdit22->setInputMask(QStringLiteral("9;_"));
        AdrockDBRadioGroup3 = named(new widgets::DBRadioGroup(tabParametrosAdicionais), "AdrockDBRadioGroup3");
        AdrockDBRadioGroup3->setColumns(2);
        AdrockDBRadioGroup3->bind(item, QStringLiteral("sexo"));
        outros->addWidget(AdrockDBRadioGroup3, 3, 0, 1, 2);
        v->addLayout(outros, 1, 0);

        DBMemo1 = named(new widgets::DBMemo(tabParametrosAdicionais), "DBMemo1");
        DBMemo1->bind(item, QStringLiteral("observacao"));
        DBMemo1->setMaximumHeight(70);
        auto* obs = new QVBoxLayout;
        obs->addWidget(captions[DBMemo1] = label(tabParametrosAdicionais));
        obs->addWidget(DBMemo1);
        v->addLayout(obs, 1, 1);

        auto* armazenagem = new QGridLayout;
        edit(DBEdit_Camara, "DBEdit_Camara", tabParametrosAdicionais, "codigo_camara");
        B_Camara = searchButton(tabParametrosAdicionais, "B_Camara");
        text(DBText_Camara, "DBText_Camara", tabParametrosAdicionais, item, "descricao_camara");
        lookup(armazenagem, 0, captions[DBEdit_Camara] = label(tabParametrosAdicionais), DBEdit_Camara, B_Camara,
               DBText_Camara);
        edit(DBEdit_Endereco, "DBEdit_Endereco", tabParametrosAdicionais, "codigo_endereco");
        B_Endereco = searchButton(tabParametrosAdicionais, "B_Endereco");
        text(DBText_Endereco, "DBText_Endereco", tabParametrosAdicionais, item, "descricao_endereco");
        lookup(armazenagem, 1, captions[DBEdit_Endereco] = label(tabParametrosAdicionais), DBEdit_Endereco, B_Endereco,
               DBText_Endereco);
        armazenagem->addWidget(check(DBCheckEnderecar, "DBCheckEnderecar", tabParametrosAdicionais,
                                     "enderecar_automaticamente"), 2, 1, 1, 3);
        v->addLayout(armazenagem, 2, 0, 1, 2);

        auto* pallet = new QVBoxLayout;
        pallet->addWidget(check(DBchkEtiquetaPallet, "DBchkEtiquetaPallet", tabParametrosAdicionais,
                                "imprime_etiqueta_pallet"));
        grpbxPallet = named(new QGroupBox(tabParametrosAdicionais), "grpbxPallet");
        auto* gp = new QGridLayout(grpbxPallet);
        cxDBRdUnidadePallet = named(new widgets::DBRadioGroup(grpbxPallet), "cxDBRdUnidadePallet");
        cxDBRdUnidadePallet->setColumns(2);
        cxDBRdUnidadePallet->bind(item, QStringLiteral("unidade_produzida_pallet"));
        gp->addWidget(cxDBRdUnidadePallet, 0, 0, 1, 2);
        gp->addWidget(captions[edit(DBEdt_QtdeProduzidaPallet, "DBEdt_QtdeProduzidaPallet", grpbxPallet,
                                    "quantidade_produzida_pallet")] = label(grpbxPallet), 1, 0);
        gp->addWidget(DBEdt_QtdeProduzidaPallet, 1, 1);
        gp->addWidget(check(chkPalletDistinto, "chkPalletDistinto", grpbxPallet, "pallet_distinto"), 2, 0, 1, 2);
        pallet->addWidget(grpbxPallet);
        v->addLayout(pallet, 3, 0);

        auto* taras = new QVBoxLayout;
        taraPadrao = named(new QGroupBox(tabParametrosAdicionais), "GroupBoxTaraPadrao");
        auto* tp = new QGridLayout(taraPadrao);
        tp->addWidget(captions[text(txtPrimaria, "txtPrimaria", taraPadrao, item, "tara_primaria")] = label(taraPadrao), 0, 0);
        tp->addWidget(txtPrimaria, 0, 1);
        tp->addWidget(captions[text(txtSecundaria, "txtSecundaria", taraPadrao, item, "tara_secundaria")] =
                          label(taraPadrao), 1, 0);
        tp->addWidget(txtSecundaria, 1, 1);
        tp->addWidget(captions[text(txtTerciaria, "txtTerciaria", taraPadrao, item, "tara_terciaria")] =
                          label(taraPadrao), 2, 0);
        tp->addWidget(txtTerciaria, 2, 1);
        for (widgets::DBText* t : {txtPrimaria, txtSecundaria, txtTerciaria})
            t->setMinimumWidth(80);
        taras->addWidget(taraPadrao);
        GroupBoxModificarTara = named(new QGroupBox(tabParametrosAdicionais), "GroupBoxModificarTara");
        auto* mt = new QGridLayout(GroupBoxModificarTara);
        chkModificarTara = named(new QCheckBox(GroupBoxModificarTara), "chkModificarTara");
        mt->addWidget(chkModificarTara, 0, 0, 1, 2);
        mt->addWidget(captions[edit(DBEdit11, "DBEdit11", GroupBoxModificarTara, "tara_embalagem")] =
                          label(GroupBoxModificarTara), 1, 0);
        mt->addWidget(DBEdit11, 1, 1);
        mt->addWidget(captions[edit(DBEdit13, "DBEdit13", GroupBoxModificarTara, "tara_ordem_producao")] =
                          label(GroupBoxModificarTara), 2, 0);
        mt->addWidget(DBEdit13, 2, 1);
        taras->addWidget(GroupBoxModificarTara);
        v->addLayout(taras, 3, 1);

        auto* destino = new QGridLayout;
        destino->addWidget(check(ckbGeraConsumoAutomaticoOutraOP, "ckbGeraConsumoAutomaticoOutraOP",
                                 tabParametrosAdicionais, "gera_consumo_auto_op_destino"), 0, 0, 1, 2);
        cmbLinhaProducaoDestino = named(new widgets::DBLookupComboBox(tabParametrosAdicionais), "cmbLinhaProducaoDestino");
        cmbLinhaProducaoDestino->bind(item, QStringLiteral("id_linha_producao_destino"));
        cmbProcessoDestino = named(new widgets::DBLookupComboBox(tabParametrosAdicionais), "cmbProcessoDestino");
        cmbProcessoDestino->bind(item, QStringLiteral("id_processo_destino"));
        destino->addWidget(captions[cmbLinhaProducaoDestino] = label(tabParametrosAdicionais), 1, 0);
        destino->addWidget(cmbLinhaProducaoDestino, 1, 1);
        destino->addWidget(captions[cmbProcessoDestino] = label(tabParametrosAdicionais), 2, 0);
        destino->addWidget(cmbProcessoDestino, 2, 1);
        destino->setColumnStretch(1, 1);
        v->addLayout(destino, 4, 0, 1, 2);
        v->setRowStretch(5, 1);
    }

    // "Layout Etiquetas".
    {
        auto* g = new QGridLayout(tabEtiquetas);
        int row = 0;
        auto layoutRow = [&](QGridLayout* grid, QWidget* parent, QLabel* caption, widgets::DBEdit*& e, const char* en,
                             const char* field, QPushButton*& b, const char* bn, widgets::DBText*& t, const char* tn,
                             const char* descricao) {
            edit(e, en, parent, field);
            b = searchButton(parent, bn);
            text(t, tn, parent, item, descricao);
            captions[e] = caption;
            grid->addWidget(caption, row, 0);
            grid->addWidget(e, row, 1);
            grid->addWidget(b, row, 2);
            grid->addWidget(t, row, 3);
            ++row;
        };
        lbLayoutProducao = label(tabEtiquetas, "lbLayoutProducao");
        layoutRow(g, tabEtiquetas, lbLayoutProducao, DBEdit3, "DBEdit3", "id_layout_exp", b_layoutP, "b_layoutP",
                  DBText3, "DBText3", "descricao_layout");
        lbLayoutEtiquetaSecundaria = label(tabEtiquetas, "lbLayoutEtiquetaSecundaria");
        layoutRow(g, tabEtiquetas, lbLayoutEtiquetaSecundaria, edtLayoutEtiquetaSecundaria, "edtLayoutEtiquetaSecundaria",
                  "id_layout_exp_secundario", btnLayoutEtiquetaSecundaria, "btnLayoutEtiquetaSecundaria", DBText8,
                  "DBText8", "descricao_layout_secundario");
        layoutRow(g, tabEtiquetas, label(tabEtiquetas), edtLayoutEtiquetaInterna, "edtLayoutEtiquetaInterna",
                  "id_layout_etq_interna", btnLayoutEtiquetaInterna, "btnLayoutEtiquetaInterna", DBText7, "DBText7",
                  "descricao_layout_interna");
        layoutRow(g, tabEtiquetas, label(tabEtiquetas), EdtLayoutEtiquetaInternaSecundaria,
                  "EdtLayoutEtiquetaInternaSecundaria", "id_layout_etq_interna_sec", BtnEtiquetaInternaSecundaria,
                  "BtnEtiquetaInternaSecundaria", TxtEtiquetaInternaSecundaria, "TxtEtiquetaInternaSecundaria",
                  "desc_layout_etq_interna_sec");
        layoutRow(g, tabEtiquetas, label(tabEtiquetas), DBEdit2, "DBEdit2", "id_idioma", b_idioma, "b_idioma", DBText2,
                  "DBText2", "descricao_idioma");
        pnlEtiquetaReprocesso = named(new QFrame(tabEtiquetas), "pnlEtiquetaReprocesso");
        auto* r = new QGridLayout(pnlEtiquetaReprocesso);
        r->setContentsMargins(0, 0, 0, 0);
        {
            const int saved = row;
            row = 0;
            layoutRow(r, pnlEtiquetaReprocesso, label(pnlEtiquetaReprocesso), DBEdit19, "DBEdit19",
                      "id_layout_exp_reprocesso", b_layout_reprocesso, "b_layout_reprocesso", DBText5, "DBText5",
                      "descricao_layout_reprocesso");
            row = saved;
        }
        r->setColumnStretch(3, 1);
        g->addWidget(pnlEtiquetaReprocesso, row++, 0, 1, 4);
        pnlLayoutPallet = named(new QFrame(tabEtiquetas), "pnlLayoutPallet");
        auto* p = new QGridLayout(pnlLayoutPallet);
        p->setContentsMargins(0, 0, 0, 0);
        {
            const int saved = row;
            row = 0;
            layoutRow(p, pnlLayoutPallet, label(pnlLayoutPallet), edtLayoutEtiquetaPallet, "edtLayoutEtiquetaPallet",
                      "id_layout_etiqueta_pallet", btnLayoutEtiquetaPallet, "btnLayoutEtiquetaPallet",
                      txtLayoutEtiquetaPallet, "txtLayoutEtiquetaPallet", "desc_layout_etq_pallet");
            row = saved;
        }
        p->setColumnStretch(3, 1);
        g->addWidget(pnlLayoutPallet, row++, 0, 1, 4);
        g->setColumnStretch(3, 1);
        g->setRowStretch(row, 1);
    }

    // "Ficha Técnica": bound to the technical-sheet queries by the settings' wiring.
    {
        auto* v = new QVBoxLayout(tabFichaTecnica);
        auto* cab = new QGridLayout;
        int column = 0;
        for (auto [member, name] : {std::pair{&txtFichaTecnica, "txtFichaTecnica"}, {&txtTipoFicha, "txtTipoFicha"},
                                    {&txtDescricaoFicha, "txtDescricaoFicha"}, {&txtUnidadeMedida, "txtUnidadeMedida"},
                                    {&txtFatorFicha, "txtFatorFicha"}}) {
            text(*member, name, tabFichaTecnica, nullptr, nullptr);
            (*member)->setMinimumWidth(60);
            cab->addWidget(captions[*member] = label(tabFichaTecnica), 0, column);
            cab->addWidget(*member, 1, column++);
        }
        cab->setColumnStretch(2, 1);
        v->addLayout(cab);
        PageControlFicha = named(new QTabWidget(tabFichaTecnica), "PageControlFicha");
        TabItens = named(new QWidget, "TabItens");
        TabProcesso = named(new QWidget, "TabProcesso");
        TabConversao = named(new QWidget, "TabConversao");
        TreeList1 = named(new widgets::TreeList(TabItens), "TreeList1");
        TreeList1->setColumnSeparator(QStringLiteral(";"));
        TreeList1->setRowHeight(16);
        (new QVBoxLayout(TabItens))->addWidget(TreeList1);
        grdProcesso = named(new widgets::DBGrid(TabProcesso), "grdProcesso");
        grdProcesso->setReadOnly(true);
        (new QVBoxLayout(TabProcesso))->addWidget(grdProcesso);
        grdConversao = named(new widgets::DBGrid(TabConversao), "grdConversao");
        grdConversao->setReadOnly(true);
        (new QVBoxLayout(TabConversao))->addWidget(grdConversao);
        PageControlFicha->addTab(TabItens, QString());
        PageControlFicha->addTab(TabProcesso, QString());
        PageControlFicha->addTab(TabConversao, QString());
        v->addWidget(PageControlFicha, 1);
    }

    for (QWidget* w : {static_cast<QWidget*>(Panel4), static_cast<QWidget*>(Panel5), static_cast<QWidget*>(pnlProcesso),
                       static_cast<QWidget*>(Panel7), static_cast<QWidget*>(pnlPedido),
                       static_cast<QWidget*>(PgControlDetalhes)})
        clientLayout()->addWidget(w);
    clientLayout()->setStretchFactor(PgControlDetalhes, 1);

    // Queries of the item form.
    auto query = [&](db::DataSet*& member, const char* name, const QString& sql) {
        member = new db::DataSet(base, this);
        member->setObjectName(QLatin1String(name));
        member->setSql(sql);
    };
    query(Q_Produto, "Q_Produto", QStringLiteral(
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
    query(Q_Parametros, "Q_Parametros", QStringLiteral(
        "SELECT lote_producao, percentual_variacao_peso, informar_layout_reprocesso, filtrar_ordem_venda_linha,\n"
        "       exibir_fator_ficha\n"
        "  FROM vardo_pcp.parametros\n"
        " WHERE codigo_empresa = :codigo_empresa"));
    query(Q_Linha, "Q_Linha", QStringLiteral(
        "SELECT codigo_empresa, informar_qtde_pecas, permite_informar_dias_validade\n"
        "  FROM vardo_pcp.linha_producao\n"
        " WHERE id_linha_producao = :id_linha_producao"));
    query(Q_Layout_Exp_OV, "Q_Layout_Exp_OV", QStringLiteral(
        "SELECT i.layout_testeira, l.descricao descricao_layout, l.ativo\n"
        "  FROM vardo_ven.ordem_venda_item i\n"
        "  JOIN vardo_ven.layout_exp l ON l.id_layout_exp = i.layout_testeira\n"
        " WHERE i.id_ordem_venda = :id_ordem_venda\n"
        "   AND i.sequencial_produto = :sequencial_produto"));
    query(Q_Valida_Produto, "Q_Valida_Produto", QStringLiteral(
        "SELECT l.produto_exportacao\n"
        "  FROM vardo_ven.produto p\n"
        "  JOIN vardo_ven.linha l ON l.sequencial_linha = p.sequencial_linha\n"
        " WHERE p.codigo_produto = :codigo_produto"));

    FirstTabField = DBEdit1;
    ligaIdentificacao();
    installItemEvents();
    retranslateUi();
    resize(820, 680);

    ligaConfiguracoes();
    ligaVerificacoes();
}

TF_ProgramacaoOrdemProducaoDetalheItem::~TF_ProgramacaoOrdemProducaoDetalheItem() = default;

db::DataSet& TF_ProgramacaoOrdemProducaoDetalheItem::programacao() const { return host.scheduling().programacao(); }
db::DataSet& TF_ProgramacaoOrdemProducaoDetalheItem::linhaSelecionada() const { return host.scheduling().linha(); }

namespace {

using itemapoio::foca;
using itemapoio::numero;
using itemapoio::vazio;

double valorLinha(db::DataSet* linha, const char* campo)
{
    return linha && linha->active() && !linha->isEmpty() ? numero(linha->value(QLatin1String(campo))) : 0;
}

void habilita(QWidget* w, bool on) { w->setEnabled(on); }

} // namespace

void TF_ProgramacaoOrdemProducaoDetalheItem::installItemEvents()
{
    db::DataSet* item = host.Q_ItemTabelaPCP();
    item->BeforeInsert = [this](db::DataSet&) { Q_ItemTabelaPCPBeforeInsert(); };
    item->AfterInsert = [this](db::DataSet&) { Q_ItemTabelaPCPAfterInsert(); };
    item->BeforeEdit = [this](db::DataSet&) { Q_ItemTabelaPCPBeforeEdit(); };
}

void TF_ProgramacaoOrdemProducaoDetalheItem::Q_ItemTabelaPCPBeforeInsert() { host.inserindo = true; }

void TF_ProgramacaoOrdemProducaoDetalheItem::Q_ItemTabelaPCPBeforeEdit()
{
    db::DataSet& item = *host.Q_ItemTabelaPCP();
    host.quantidade_anterior = numero(item.value(QStringLiteral("quantidade_produzir")));
    host.Registro_Rotulo_Anterior = item.asString(QStringLiteral("registro_rotulo"));
    host.inserindo = false;
}

void TF_ProgramacaoOrdemProducaoDetalheItem::Q_ItemTabelaPCPAfterInsert()
{
    db::DataSet& item = *host.Q_ItemTabelaPCP();
    // Only "Inclui Item" and this form's "Novo" may create items.
    if (host.sender_insert != QLatin1String("b_addItem")) {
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
    ultimo.close();
    ultimo.setParam(QStringLiteral("id_tabela_pcp"), pcp.value(QStringLiteral("id_tabela_pcp")));
    ultimo.open();
    ultimo.first();
    auto doUltimo = [&](const char* campo) { return ultimo.isEmpty() ? QVariant() : ultimo.value(QLatin1String(campo)); };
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
    for (const char* campo : {"id_layout_etq_interna", "id_layout_exp_secundario", "id_layout_etiqueta_pallet"})
        if (numero(doUltimo(campo)) != 0)
            set(campo, doUltimo(campo));

    db::DataSet& linha = linhaSelecionada();
    const QVariant sifLinha = linha.active() && !linha.isEmpty() ? linha.value(QStringLiteral("sif")) : QVariant();
    if (host.habilitadoUE) {
        db::DataSet* mp = host.Q_MateriaPrima();
        const QVariant sifMateria = mp->active() && !mp->isEmpty() ? mp->value(QStringLiteral("sif")) : QVariant();
        set("sif", vazio(sifMateria) ? sifLinha : sifMateria);
    } else if (!vazio(sifLinha)) {
        set("sif", sifLinha);
    }

    const double produto = numero(item.value(QStringLiteral("sequencial_produto")));
    if (produto != 0)
        set("prioridade_producao", host.geraPrioridadeProducao(produto, numero(item.value(QStringLiteral("id_item_tabela_pcp"))),
                                                               numero(pcp.value(QStringLiteral("id_tabela_pcp")))));
    if (numero(pcp.value(QStringLiteral("data_producao_igual_program"))) == 1)
        set("data_producao", pcp.value(QStringLiteral("data_programacao")));
    for (const char* turno : {"turno1", "turno2", "turno3", "turno4"})
        set(turno, numero(pcp.value(QLatin1String(turno))) == 1 ? 1 : 0);
}

void TF_ProgramacaoOrdemProducaoDetalheItem::aplicaRegraUnidade()
{
    db::DataSet& item = *host.Q_ItemTabelaPCP();
    const bool pedido = numero(item.value(QStringLiteral("sequencial_pedido"))) > 0
                        && valorLinha(&linhaSelecionada(), "utiliza_producao_encomenda") == 1
                        && numero(item.value(QStringLiteral("permite_producao_encomenda"))) == 1;
    habilita(AdrockDBRadioGroup2, numero(item.value(QStringLiteral("id_ordem_venda"))) <= 0 && !pedido);
}

void TF_ProgramacaoOrdemProducaoDetalheItem::AdrockDBRadioGroup2Click()
{
    db::DataSet& item = *host.Q_ItemTabelaPCP();
    const bool quilos = item.asString(QStringLiteral("tipo_unidade_medida")) == QLatin1String("P");
    Label24->setVisible(quilos);
    DBEdit5->setVisible(quilos);
    if (!quilos && numero(item.value(QStringLiteral("tolerancia"))) != 0)
        item.setValue(QStringLiteral("tolerancia"), 0.0);
}

void TF_ProgramacaoOrdemProducaoDetalheItem::limpaCampo(const char* campo)
{
    db::DataSet& item = *host.Q_ItemTabelaPCP();
    if (item.isEditing() && !item.isNull(QLatin1String(campo)))
        item.setValue(QLatin1String(campo), QVariant());
}

void TF_ProgramacaoOrdemProducaoDetalheItem::FormShow()
{
    TF_DetailGrid5::FormShow();
    db::DataSet& item = *host.Q_ItemTabelaPCP();
    db::DataSet& pcp = programacao();
    auto valor = [&](const char* campo) { return item.value(QLatin1String(campo)); };
    auto pcpTexto = [&](const char* campo) { return pcp.asString(QLatin1String(campo)); };
    const bool produzido = numero(valor("quantidade_produzida")) > 0;
    // Known from the start, so that the sales order's exit below sees this item's lock.
    const bool bloqueado = pcpTexto("situacao") == QLatin1String("C") || numero(pcp.value(QStringLiteral("liberado"))) == 1
                           || (item.state() == db::DataSet::State::Edit
                               && (produzido || numero(valor("qtde_etiqueta_interna")) > 0));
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
    vAtivaCadProdutoSuprimento = numero(BuscaConfig(QStringLiteral("ativa_cad_produto_suprimento"))) == 1;
    habilita(DBCheckEnderecar, true);

    Q_Linha->close();
    Q_Linha->setParam(QStringLiteral("id_linha_producao"), pcp.value(QStringLiteral("id_linha_producao")));
    Q_Linha->open();

    if (pcpTexto("situacao") != QLatin1String("C")) {
        HabilitaControles(this, true);
        DBEdit21->setReadOnly(true);
        habilita(DBCheckBox2, true);
        habilita(DBCheckBox1, true);
        aplicaRegraUnidade();
        habilita(DBComboBox1, true);
    }

    if (valorLinha(Q_Linha, "permite_informar_dias_validade") == 1) {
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
    Q_Produto->close();
    if (!vazio(valor("codigo_produto"))) {
        Q_Produto->setParam(QStringLiteral("codigo_empresa"), valor("codigo_empresa"));
        Q_Produto->setParam(QStringLiteral("codigo_produto"), texto("codigo_produto"));
        Q_Produto->open();
    }

    if (item.state() == db::DataSet::State::Insert) {
        db::DataSet* itens = host.Q_Verifica_Item();
        foca(itens->active() && !itens->isEmpty() ? static_cast<QWidget*>(DBEdit4) : static_cast<QWidget*>(DBEdit1));
    }

    PgControlDetalhes->setCurrentIndex(0);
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
    for (QWidget* w : {static_cast<QWidget*>(AdrockDBDateTimeEdit3), static_cast<QWidget*>(DBComboBox1),
                       static_cast<QWidget*>(DBEdit1), static_cast<QWidget*>(DBEdit4)})
        habilita(w, !bloqueioProducao);
    if (bloqueioProducao)
        habilita(AdrockDBRadioGroup2, false);
    else
        aplicaRegraUnidade();
    for (QWidget* w : {static_cast<QWidget*>(b_lote), static_cast<QWidget*>(b_produto), static_cast<QWidget*>(B_Novo)})
        habilita(w, !bloqueioProducao);

    // Reprocess under the production workflow keeps its lot and product.
    if (pcpTexto("operacao") == QLatin1String("R")
        && (pcpTexto("situacao") == QLatin1String("A") || pcpTexto("situacao") == QLatin1String("P"))
        && numero(BuscaConfig(QStringLiteral("UTILIZA_WF_PRODUCAO"))) == 1) {
        for (QWidget* w : {static_cast<QWidget*>(B_Novo), static_cast<QWidget*>(DBEdit1), static_cast<QWidget*>(b_lote),
                           static_cast<QWidget*>(b_produto), static_cast<QWidget*>(DBEdit4)})
            habilita(w, false);
    } else if (!produzido) {
        for (QWidget* w : {static_cast<QWidget*>(B_Novo), static_cast<QWidget*>(DBEdit1), static_cast<QWidget*>(b_lote),
                           static_cast<QWidget*>(b_produto), static_cast<QWidget*>(DBEdit4)})
            habilita(w, true);
    }

    if (valorLinha(Q_Parametros, "informar_layout_reprocesso") != 0) {
        pnlEtiquetaReprocesso->show();
    } else {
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
    const bool pcpSemOrdemVenda = numero(pcp.value(QStringLiteral("id_ordem_venda"))) == 0;
    if (pcpSemOrdemVenda) {
        habilita(DBEdit17, true);
        DBEdit17->setReadOnly(false);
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
        DBEdit17->setReadOnly(true);
        widgets::setFieldColour(DBEdit17, widgets::FieldColour::Menu);
        habilita(b_contrato, false);
        habilita(Label5, false);
        if (!vAtivaCadProdutoSuprimento) {
            habilita(edtLayoutEtiquetaInterna, false);
            habilita(btnLayoutEtiquetaInterna, false);
            limpaCampo("id_layout_etq_interna");
            limpaCampo("descricao_layout_interna");
        }
    }

    if (!vAtivaCadProdutoSuprimento) {
        Q_Layout_Exp_OV->close();
        Q_Layout_Exp_OV->setParam(QStringLiteral("id_ordem_venda"),
                                  pcpSemOrdemVenda ? valor("id_ordem_venda") : pcp.value(QStringLiteral("id_ordem_venda")));
        Q_Layout_Exp_OV->setParam(QStringLiteral("sequencial_produto"), valor("sequencial_produto"));
        Q_Layout_Exp_OV->open();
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
    carregaDataAbateOP();
    aplicaDataAbateOP();
    const bool semDataAbateOP = !Q_DataAbateLote || !Q_DataAbateLote->active() || Q_DataAbateLote->isEmpty()
                                || numero(Q_DataAbateLote->value(QStringLiteral("quantidade_datas_diferentes"))) < 1;
    habilita(AdrockDBDateTimeEdit4, semDataAbateOP);
    habilita(DBEdit18, semDataAbateOP);

    host.quantidade_anterior = numero(valor("quantidade_produzir"));
    host.Registro_Rotulo_Anterior = texto("registro_rotulo");

    db::DataSet* mp = host.Q_MateriaPrima();
    const bool sifDaMateria = host.habilitadoUE
                              && (pcpTexto("tipo_processo") == QLatin1String("T") || pcpTexto("tipo_processo") == QLatin1String("D"))
                              && mp->active() && !mp->isEmpty() && !vazio(mp->value(QStringLiteral("sif")));
    habilita(cbIMPRIME_RASTREABILIDADE, !sifDaMateria);
    habilita(DBEdit20, !sifDaMateria);

    if (numero(BuscaConfig(QStringLiteral("PERMITE_DATA_ABATE_IMPRES_ETQ"))) == 1 && pcpTexto("operacao") == QLatin1String("R")) {
        PnlImprimeDataAbate->show();
        DBCheckDataAbateProducaoClick();
    } else {
        PnlImprimeDataAbate->hide();
    }

    if (DBEdit17->isEnabled())
        DBEdit17Exit();

    carregaFichaTecnica();
    lblPrioridadeProducao->show();
    edtPrioridadeProducao->show();
    edtPrioridadeProducao->setFocusPolicy(Qt::StrongFocus);
    PgControlDetalhes->setCurrentIndex(0);

    habilita(AdrockDBDateTimeEdit1, numero(pcp.value(QStringLiteral("data_producao_igual_program"))) == 0);
    pnlProcesso->setVisible(valorLinha(host.Q_Linha(), "possui_etapas_producao") == 1);

    habilitaGeraConsumoAutomaticoOutraOP(numero(valor("gera_consumo_auto_op_destino")) == 1);
    if (valorLinha(Q_Produto, "enderecar_automaticamente") == 1)
        habilita(DBCheckEnderecar, false);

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
        const bool gravaHabilitado = B_Grava->isEnabled();
        HabilitaControles(this, false);
        habilita(B_Sair, true);
        habilita(B_Grava, gravaHabilitado);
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
    const bool editavel = itemAberto && !vDesabilitaTodosCamposParaEdicao;
    HabilitaControles(GroupBox1, editavel);
    habilita(spnFatorRstDs, editavel);
    habilita(DBComboBox1, editavel);

    chkModificarTara->setChecked(numero(valor("tara_embalagem")) > 0 || numero(valor("tara_ordem_producao")) > 0);
    chkModificarTaraClick();

    const bool liberado = numero(pcp.value(QStringLiteral("liberado"))) != 0;
    habilita(DBRadioSituacao, !liberado);
    habilita(DBEdit12, !liberado);
    DBEdit12->setReadOnly(liberado);
    habilita(DBchkEtiquetaPallet, !liberado);

    if (!vazio(valor("codigo_produto"))) {
        Q_Valida_Produto->close();
        Q_Valida_Produto->setParam(QStringLiteral("codigo_produto"), texto("codigo_produto"));
        Q_Valida_Produto->open();
    }

    habilitaPallet(numero(valor("imprime_etiqueta_pallet")) == 1);
    habilitaContraMarca();

    habilita(chkModificarTara, !vDesabilitaTodosCamposParaEdicao
                                   || (itemAberto && valorLinha(host.Q_Linha(), "editar_modificar_tara") == 1));
    exibePedido();
}

QList<QWidget*> TF_ProgramacaoOrdemProducaoDetalheItem::testeiras() const
{
    return {DBEdit3, b_layoutP, lbLayoutProducao, edtLayoutEtiquetaSecundaria, btnLayoutEtiquetaSecundaria,
            lbLayoutEtiquetaSecundaria};
}

void TF_ProgramacaoOrdemProducaoDetalheItem::B_GravaClick()
{
    db::DataSet& item = *host.Q_ItemTabelaPCP();
    if (!vazio(item.value(QStringLiteral("codigo_produto")))) {
        Q_Valida_Produto->close();
        Q_Valida_Produto->setParam(QStringLiteral("codigo_produto"), item.asString(QStringLiteral("codigo_produto")));
        Q_Valida_Produto->open();
    }
    if (valorLinha(Q_Valida_Produto, "produto_exportacao") == 1 && vazio(item.value(QStringLiteral("id_ordem_venda")))) {
        Dialogs::warning(tr("O Produto %1 pertence a uma linha de exportação, sendo obrigatório informar a Ordem de Venda para produção!")
                             .arg(item.asString(QStringLiteral("codigo_produto"))));
        foca(DBEdit17);
        throw Abort{};
    }
    TF_DetailGrid5::B_GravaClick();
}

void TF_ProgramacaoOrdemProducaoDetalheItem::B_NovoClick()
{
    host.sender_insert = QStringLiteral("b_addItem");
    TF_DetailGrid5::B_NovoClick();
}

void TF_ProgramacaoOrdemProducaoDetalheItem::retranslateUi()
{
    setWindowTitle(tr("Itens Ordem de Produção"));
    captions[DBEdit4]->setText(tr("Produto"));
    Label5->setText(tr("Ordem Venda"));
    captions[edtContraMarca]->setText(tr("Contra Marca"));
    btnContraMarca->setToolTip(tr("Adicionar Contra Marca"));
    captions[DBEdit1]->setText(tr("Lote"));
    DBRadioSituacao->setTitle(tr("Situação"));
    DBRadioSituacao->setItems({tr("Ativa"), tr("Concluída"), tr("Pausa")},
                              {QStringLiteral("A"), QStringLiteral("C"), QStringLiteral("P")});
    captions[edtProcesso]->setText(tr("Processo"));
    lblPrioridadeProducao->setText(tr("Prioridade Produção"));
    AdrockDBRadioGroup2->setItems({tr("Unidade"), tr("Quilos")}, {QStringLiteral("U"), QStringLiteral("P")});
    captions[DBEdit12]->setText(tr("Quantidade a Produzir"));
    Label24->setText(tr("Tolerância"));
    captions[edtPedido]->setText(tr("Pedido"));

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
    AdrockDBRadioGroup3->setItems({tr("Macho"), tr("Fêmea")}, {QStringLiteral("M"), QStringLiteral("F")});
    captions[DBMemo1]->setText(tr("Observação"));
    captions[DBEdit_Camara]->setText(tr("Câmara"));
    captions[DBEdit_Endereco]->setText(tr("Endereço"));
    DBCheckEnderecar->setText(tr("Endereçar Automaticamente"));
    DBchkEtiquetaPallet->setText(tr("Gerar etiqueta Pallet"));
    grpbxPallet->setTitle(tr("Pallet"));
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
    PageControlFicha->setTabText(0, tr("Itens"));
    PageControlFicha->setTabText(1, tr("Processos"));
    PageControlFicha->setTabText(2, tr("Conversão de Unidades"));
}

void TF_ProgramacaoOrdemProducaoDetalheItem::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    TF_DetailGrid5::changeEvent(event);
}
