/*
 * Lays out the printed sheet of one programming as a tree of bands and reads its data at print
 * time. The group header and footer are built first, because the raw material sub-report hangs
 * from the header and the product sub-report from the footer. No rows are read while building: the
 * handlers set here close and reopen the three data sets as printing reaches them. The class sets
 * no query parameter and deletes no data set, so those passed in must be ready to be reopened and
 * must outlive the printing.
 */
#include "scheduling/RelatorioProgramacao.h"

#include "db/DataSet.h"
#include "session/CommonRoutines.h"

#include <tuple>

using namespace report;

namespace {

QFont texto() { return reportFont(QStringLiteral("Arial"), 7); }
QFont titulo() { return reportFont(QStringLiteral("Arial"), 9, true); }
QFont negrito() { return reportFont(QStringLiteral("Arial"), 7, true); }

// One column for colunas(). largura is the full step to the next column, of which the last 2 units
// stay empty as a gap; memo marks long text whose detail field gets stretch.
struct Coluna {
    const char* campo;
    QString titulo;
    double largura;
    bool memo = false;
};

// Column captions over a grey line and the matching fields of the detail, left to right.
void colunas(Band* cabecalho, Band* detalhe, const std::vector<Coluna>& lista, double esquerda = 0)
{
    cabecalho->color = QColor(0xE0, 0xE0, 0xE0);
    // Caption and field share the running x, so they stay aligned whatever the widths. With widths
    // 60 and 110 from 0, the first pair covers 0 to 58, the second 60 to 168, and a third would
    // start at 170.
    double x = esquerda;
    for (const Coluna& c : lista) {
        // The control names are built from the field name, and later code finds controls by them,
        // such as txt_quantidade to set its alignment.
        const QString nome = QString::fromLatin1(c.campo);
        Label* l = cabecalho->add<Label>(QStringLiteral("lbl_") + nome, QRectF(x, 2, c.largura - 2, 12));
        l->caption = c.titulo;
        l->font = negrito();
        DBText* t = detalhe->add<DBText>(QStringLiteral("txt_") + nome, QRectF(x, 1, c.largura - 2, 12));
        t->fieldName = nome;
        t->font = texto();
        t->stretch = c.memo;
        x += c.largura;
    }
}

// Names the label after its translated caption, so the name changes with the language. A label
// that must be found later has to come from colunas(), which names it after the field.
Label* rotulo(Band* b, const QString& caption, const QRectF& r, const QFont& font = titulo())
{
    Label* l = b->add<Label>(QStringLiteral("lbl_") + caption, r);
    l->caption = caption;
    l->font = font;
    return l;
}

DBText* campo(Band* b, const char* field, const QRectF& r, const QFont& font = titulo())
{
    DBText* t = b->add<DBText>(QStringLiteral("txt_") + QString::fromLatin1(field), r);
    t->fieldName = QString::fromLatin1(field);
    t->font = font;
    return t;
}

} // namespace

RelatorioProgramacao::RelatorioProgramacao(db::DataSet* relatorio, db::DataSet* desossa, db::DataSet* itemProducao)
    : Q_Relatorio(relatorio), Q_Desossa(desossa), Q_ItemProducao(itemProducao)
{
    // Title and orientation are set before montaCabecalho(), which copies the title into its label
    // and asks for the band width.
    title = tr("Programação Produção");
    orientation = QPageLayout::Landscape;
    dataSet = Q_Relatorio;
    montaCabecalho();
    montaMateriaPrima();
    montaItens();
}

void RelatorioProgramacao::montaCabecalho()
{
    // The inherited header and footer controls are fitted to this width: the centred ones are
    // placed from half of it, the page label 90 units before its right end.
    const double width = bandWidth();
    QRLabel1->caption = title;
    QRLabel1->rect.setWidth(width - QRLabel1->rect.left());
    QRShape2->rect.setWidth(width);
    ShapeRodape->rect.setWidth(width);
    QRLabel4->caption = tr("Vardo - Sistemas Corporativos");
    QRLabel5->rect.moveLeft(width / 2 - 120);
    QRSysData1->rect.moveLeft(width / 2 - 62);
    QRLabel6->caption = tr("Pag.:");
    QRLabel6->rect.moveLeft(width - 90);
    lblUsuario = QRBand4->add<Label>(QStringLiteral("lblUsuario"), QRectF(width / 2 + 110, 8, 200, 17));
    lblUsuario->font = QRLabel4->font;
    QRBand4->BeforePrint = [this](Band&) { lblUsuario->caption = UsuarioBanco(); };

    // The programming is read again for each printing.
    const auto logotipo = BeforePrint;
    // The handler found in BeforePrint was copied above and is called first; assigning without
    // that call would drop what it does.
    BeforePrint = [this, logotipo] {
        logotipo();
        Q_Relatorio->close();
        Q_Relatorio->open();
        Q_Relatorio->setDisplayFormat(QStringLiteral("data_programacao"), QStringLiteral("dd/mm/yyyy"));
    };

    ppGroupHeaderBand1 = addBand(QStringLiteral("ppGroupHeaderBand1"), Band::GroupHeader, 44);
    ppGroupHeaderBand1->groupField = QStringLiteral("origem");
    ppGroupHeaderBand1->newPage = true;
    rotulo(ppGroupHeaderBand1, tr("Linha Produção:"), QRectF(0, 4, 125, 16));
    campo(ppGroupHeaderBand1, "descricao", QRectF(128, 4, 360, 16));
    rotulo(ppGroupHeaderBand1, tr("Ordem Produção:"), QRectF(500, 4, 140, 16));
    campo(ppGroupHeaderBand1, "id_tabela_pcp", QRectF(644, 4, 120, 16));
    rotulo(ppGroupHeaderBand1, tr("Família:"), QRectF(0, 22, 125, 16));
    campo(ppGroupHeaderBand1, "descricao_familia", QRectF(128, 22, 360, 16));
    rotulo(ppGroupHeaderBand1, tr("Data Programação:"), QRectF(500, 22, 140, 16));
    campo(ppGroupHeaderBand1, "data_programacao", QRectF(644, 22, 120, 16));

    ppGroupFooterBand1 = addBand(QStringLiteral("ppGroupFooterBand1"), Band::GroupFooter, 4);
    ppGroupFooterBand1->groupField = QStringLiteral("origem");
}

void RelatorioProgramacao::montaMateriaPrima()
{
    PedidoDesossa = ppGroupHeaderBand1->addSubReport(QStringLiteral("PedidoDesossa"));
    PedidoDesossa->dataSet = Q_Desossa;
    PedidoDesossa->printIfEmpty = true;
    // Only deboning programmings print their raw material.
    ppGroupHeaderBand1->BeforePrint = [this](Band&) {
        // Decided from the current Q_Relatorio row before the header prints, hence before its
        // sub-report would start.
        PedidoDesossa->enabled = Q_Relatorio->asString(QStringLiteral("origem")) == QLatin1String("P");
    };
    PedidoDesossa->BeforePrint = [this] {
        Q_Desossa->close();
        Q_Desossa->open();
        Q_Desossa->setDisplayFormat(QStringLiteral("quantidade"), QStringLiteral("#,0;-#,0"));
        Q_Desossa->setDisplayFormat(QStringLiteral("data_abate"), QStringLiteral("dd/mm/yyyy"));
    };

    Band* topo = PedidoDesossa->addBand(QStringLiteral("ppTitleBand1"), Band::Title, 22);
    rotulo(topo, tr("Matéria-Prima"), QRectF(0, 4, 300, 16));
    Band* cabecalho = PedidoDesossa->addBand(QStringLiteral("ppHeaderBand1"), Band::ColumnHeader, 16);
    Band* detalhe = PedidoDesossa->addBand(QStringLiteral("ppDetailBand1"), Band::Detail, 14);
    colunas(cabecalho, detalhe,
            {{"quantidade", tr("Quantidade"), 60},
             {"descricao_procedencia", tr("Procedência"), 110},
             {"placa", tr("Placa"), 55},
             {"observacao", tr("Observação"), 110, true},
             {"descricao_produto", tr("Produto"), 140},
             {"data_abate", tr("Data Abate"), 60},
             {"numero_lote", tr("Lote Abate"), 55},
             {"sif", tr("SIF"), 40},
             {"numero_certificado", tr("Certificado"), 70},
             {"id_recepcao_produto", tr("Recepção"), 55},
             {"descricao_linha", tr("Linha Abate"), 95}});
    // Coluna carries no alignment, so figures are right aligned after the columns are made.
    detalhe->find(QStringLiteral("txt_quantidade"))->alignment = Qt::AlignRight;
    // The check boxes start where the last column ends. The widths before descricao_linha add up
    // to 755, so with its 95 the boxes begin at 850, 890 and 965. The 95 repeats that column's
    // width and has to change with it.
    double x = cabecalho->find(QStringLiteral("lbl_descricao_linha"))->rect.left() + 95;
    for (const auto& [field, caption, largura] :
         {std::tuple{"sobra", tr("Sobra"), 40.0}, std::tuple{"ignora_pesagem_conferencia", tr("Ignorar Pesagem"), 75.0},
          std::tuple{"ignora_leitura_etiqueta", tr("Ignorar Leitura"), 75.0}}) {
        rotulo(cabecalho, caption, QRectF(x, 2, largura - 2, 12), negrito());
        DBCheckBox* box = detalhe->add<DBCheckBox>(QStringLiteral("chk_") + QString::fromLatin1(field),
                                                   QRectF(x, 1, 12, 12));
        box->fieldName = QString::fromLatin1(field);
        x += largura;
    }

    Band* resumo = PedidoDesossa->addBand(QStringLiteral("ppSummaryBand1"), Band::Summary, 18);
    resumo->frameTop = true;
    // The sum is 58 wide and right aligned, like the Quantidade column at the left edge, so it
    // lines up under the figures it adds.
    DBCalc* total = resumo->add<DBCalc>(QStringLiteral("ppDBCalc1"), QRectF(0, 3, 58, 12));
    total->fieldName = QStringLiteral("quantidade");
    total->displayFormat = QStringLiteral("#,0;-#,0");
    total->alignment = Qt::AlignRight;
    total->font = titulo();
    rotulo(resumo, tr("Total"), QRectF(64, 3, 60, 12));
}

void RelatorioProgramacao::montaItens()
{
    ItensOrdemProducao = ppGroupFooterBand1->addSubReport(QStringLiteral("ItensOrdemProducao"));
    ItensOrdemProducao->dataSet = Q_ItemProducao;
    // The product rows are read when the footer is about to print, after the raw material in the
    // header.
    ppGroupFooterBand1->BeforePrint = [this](Band&) {
        Q_ItemProducao->close();
        Q_ItemProducao->open();
        Q_ItemProducao->setDisplayFormat(QStringLiteral("data_etiqueta"), QStringLiteral("dd/mm/yyyy"));
    };

    Band* topo = ItensOrdemProducao->addBand(QStringLiteral("ppTitleBand2"), Band::Title, 26);
    rotulo(topo, tr("Produtos a Produzir"), QRectF(0, 8, 300, 16));
    Band* cabecalho = ItensOrdemProducao->addBand(QStringLiteral("ppHeaderBand2"), Band::ColumnHeader, 28);
    Band* linha = ItensOrdemProducao->addBand(QStringLiteral("ppGroupHeaderBand2"), Band::GroupHeader, 18);
    // A new group starts when descricao_linha changes. The query orders by the line's padded code,
    // and this text begins with that code, so the products of one line arrive together.
    linha->groupField = QStringLiteral("descricao_linha");
    rotulo(linha, tr("Linha:"), QRectF(0, 3, 40, 14));
    campo(linha, "descricao_linha", QRectF(46, 3, 500, 14));
    Band* detalhe = ItensOrdemProducao->addBand(QStringLiteral("ppDetailBand2"), Band::Detail, 14);
    const std::vector<Coluna> antes{{"codigo_produto", tr("Produto"), 55},
                                    {"descricao_produto", tr("Descrição"), 145},
                                    {"quantidade_produzir", tr("Quantidade"), 75},
                                    {"tipo_unidade_medida", tr("Und."), 28},
                                    {"destino", tr("Destino"), 100},
                                    {"ordem_venda", tr("Ordem Venda"), 130},
                                    {"dias_validade", tr("Validade"), 50},
                                    {"observacao", tr("Observações"), 110, true},
                                    {"lote", tr("Lote"), 35},
                                    {"id_layout_exp", tr("Layout"), 40},
                                    {"data_etiqueta", tr("Data"), 60},
                                    {"estimativa", tr("Estimat. Cx"), 60},
                                    {"registro_rotulo", tr("Rotulo"), 65},
                                    {"rastreabilidade", tr("Rastreabilidade"), 90}};
    colunas(cabecalho, detalhe, antes);
    // The captions sit on the lower line; the label box spans its two columns above them.
    for (const auto& c : cabecalho->controls)
        c->rect.moveTop(14);
    detalhe->find(QStringLiteral("txt_quantidade_produzir"))->alignment = Qt::AlignRight;
    detalhe->find(QStringLiteral("txt_estimativa"))->alignment = Qt::AlignRight;
    // The frame covers Layout and Data, which start at 728 and take 40 + 60 units, hence its width
    // of 100 from 726 to 826. Label and frame are added after the loop above, which would
    // otherwise have moved them down to 14 as well.
    const double etiqueta = cabecalho->find(QStringLiteral("lbl_id_layout_exp"))->rect.left();
    Label* caixa = rotulo(cabecalho, tr("Etiqueta"), QRectF(etiqueta, 1, 98, 12), negrito());
    caixa->alignment = Qt::AlignHCenter;
    Shape* moldura = cabecalho->add<Shape>(QStringLiteral("ppShapeEtiqueta"), QRectF(etiqueta - 2, 0, 100, 27));
    moldura->kind = Shape::Rectangle;
}
