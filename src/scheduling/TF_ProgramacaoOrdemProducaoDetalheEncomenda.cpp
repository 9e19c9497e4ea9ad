/*
 * Shows a read-only grid of the production rows found for one customer order. The constructor
 * builds the query, the columns and the layout but leaves the query closed. FormShow then passes
 * the order key and opens it, so rows are read afresh at each show. Captions are kept apart in
 * retranslate, which runs at the end of construction and again whenever the language changes.
 */
#include "scheduling/TF_ProgramacaoOrdemProducaoDetalheEncomenda.h"

#include "db/DataSet.h"
#include "framework/FormLayout.h"
#include "framework/FormParts.h"
#include "framework/WaitCursor.h"
#include "scheduling/EncomendaSql.h"
#include "widgets/DBGrid.h"

#include <QVBoxLayout>

TF_ProgramacaoOrdemProducaoDetalheEncomenda::TF_ProgramacaoOrdemProducaoDetalheEncomenda(QWidget* owner, double ASequencialPedido)
    : TF_Single_Form5(owner), FSequencialPedido(ASequencialPedido)
{
    setObjectName(QStringLiteral("F_ProgramacaoOrdemProducaoDetalheEncomenda"));
    setWindowFlag(Qt::Window);
    Q_ProducaoEncomenda = sessionQuery(this, "Q_ProducaoEncomenda", EncomendaSql::producaoEncomenda());
    Q_ProducaoEncomenda->cachedUpdates = true;
    // Hooked to the open rather than run once here, because the query is still closed during
    // construction and FormShow reopens it.
    Q_ProducaoEncomenda->AfterOpen = [](db::DataSet& q) {
        for (const char* f : {"quantidade_produzir", "quantidade_produzida", "percentual_produzido"})
            q.setDisplayFormat(QString::fromLatin1(f), QStringLiteral(",0.00"));
    };

    const layout::Controls on(this);
    widgets::DBGrid* g = on.make(cxGridProducaoEncomendaDBTV, "cxGridProducaoEncomendaDBTV");
    g->addColumn(QStringLiteral("id_tabela_pcp"), QString(), 60);
    g->addColumn(QStringLiteral("codigo_produto"), QString(), 70);
    g->addColumn(QStringLiteral("descricao_produto"), QString(), 260);
    g->addColumn(QStringLiteral("data_programacao"), QString(), 120)->displayFormat = QStringLiteral("dd/mm/yyyy");
    g->addColumn(QStringLiteral("quantidade_produzir"), QString(), 90);
    g->addColumn(QStringLiteral("quantidade_produzida"), QString(), 90);
    g->addColumn(QStringLiteral("percentual_produzido"), QString(), 60);
    g->setReadOnly(true);
    g->setColumnsFillWidth(true);
    g->setGroupPanelVisible(false);
    g->setDataSet(Q_ProducaoEncomenda);
    clientLayout()->addWidget(g, 1);
    resize(820, 380);
    // Has to follow the addColumn calls: retranslate looks each column up by field name and
    // dereferences the result.
    retranslate();
}

void TF_ProgramacaoOrdemProducaoDetalheEncomenda::FormShow()
{
    TF_Single_Form5::FormShow();
    WaitCursor wait;
    // Closed first so that a second show runs the query again with the key bound below.
    Q_ProducaoEncomenda->close();
    // The key is held as a double; the cast binds it as a whole number, and a double is exact for
    // integers up to 2^53.
    Q_ProducaoEncomenda->setParam(QStringLiteral("sequencial_pedido"), qlonglong(FSequencialPedido));
    Q_ProducaoEncomenda->open();
}

void TF_ProgramacaoOrdemProducaoDetalheEncomenda::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    TF_Single_Form5::changeEvent(event);
}

void TF_ProgramacaoOrdemProducaoDetalheEncomenda::retranslate()
{
    setWindowTitle(tr("Detalhes Produção Encomenda"));
    widgets::DBGrid* g = cxGridProducaoEncomendaDBTV;
    g->columnByField(QStringLiteral("id_tabela_pcp"))->caption = tr("OP");
    g->columnByField(QStringLiteral("codigo_produto"))->caption = tr("Produto");
    g->columnByField(QStringLiteral("descricao_produto"))->caption = tr("Descrição");
    g->columnByField(QStringLiteral("data_programacao"))->caption = tr("Data Programação");
    g->columnByField(QStringLiteral("quantidade_produzir"))->caption = tr("Programado");
    g->columnByField(QStringLiteral("quantidade_produzida"))->caption = tr("Produzido");
    g->columnByField(QStringLiteral("percentual_produzido"))->caption = tr("%");
    g->refreshColumns();
}
