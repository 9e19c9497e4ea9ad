// The product's technical sheet, read-only: header, items as a tree with the
// component sheets expanded in place, processes and unit conversions.
#include "items/TF_ProgramacaoOrdemProducaoDetalheItem.h"

#include "db/DataSet.h"
#include "db/DisplayFormat.h"
#include "items/ItemConfiguracoesApoio.h"
#include "items/ItemFormHost.h"
#include "items/TOption.h"
#include "widgets/TreeList.h"

#include <QHash>
#include <QSet>
#include <QTabWidget>

using itemapoio::numero;

namespace {

// General format with a zero shown blank.
QString numeroNo(double v) { return v == 0 ? QString() : db::numberLocale().toString(v, 'g', 15); }

// The letters are those of especie in sqlItensFicha. That query describes any letter other than C
// and M as Grupo, but here only G gets the group image and an unknown letter gives -1.
int imagemDoTipo(const QString& tipo)
{
    if (tipo == QLatin1String("C"))
        return 0;
    if (tipo == QLatin1String("G"))
        return 1;
    if (tipo == QLatin1String("M"))
        return 2;
    return -1;
}

} // namespace

// DBEdit4Exit calls this once Q_Produto holds the product. The tab shows only when
// exibir_fator_ficha is 1 and the product has a sheet; otherwise the method leaves early and the
// queries and tree keep their earlier content behind the hidden tab.
void TF_ProgramacaoOrdemProducaoDetalheItem::carregaFichaTecnica()
{
    // Zero stands for no sheet, which is also the result when the product query is closed or
    // empty.
    const double ficha = Q_Produto && Q_Produto->active() && !Q_Produto->isEmpty()
                             ? numero(Q_Produto->value(QStringLiteral("id_ficha_tecnica")))
                             : 0;
    const bool exibe = Q_Parametros && Q_Parametros->active() && !Q_Parametros->isEmpty() &&
                       numero(Q_Parametros->value(QStringLiteral("exibir_fator_ficha"))) == 1 && ficha != 0;
    if (PgControlDetalhes && tabFichaTecnica)
        PgControlDetalhes->setTabVisible(PgControlDetalhes->indexOf(tabFichaTecnica), exibe);
    if (!exibe)
        return;
    if (PageControlFicha && TabItens)
        PageControlFicha->setCurrentWidget(TabItens);
    // Each query is closed before its parameter changes, so that opening fetches the new sheet.
    // Q_ItemComponente is left out because GeraSubComponentes opens it once per component.
    for (db::DataSet* q : {qryFichaTecnica, Q_Item, Q_Processo, Q_Unidade}) {
        q->close();
        q->setParam(QStringLiteral("id_ficha_tecnica"), ficha);
        q->open();
    }
    TreeList1->clear();
    // CurrentNode may still point at a node of the tree just cleared.
    CurrentNode = nullptr;
    create_menu();
}

// A null parent makes a top node. The new node is handed back through CurrentNode, which
// GeraSubComponentes reads right after the call.
void TF_ProgramacaoOrdemProducaoDetalheItem::create_node(widgets::TreeList* tree, QTreeWidgetItem* parent,
                                                         const QString& unidade, const QString& cor,
                                                         double consumoReal, double quantidade, double idFichaTecnica,
                                                         const QString& tipo, double idFichaComponente,
                                                         const QString& descricao, double level, double idItem)
{
    // Fields follow the column order set in ligaConfiguracoes. A zero becomes an empty field but
    // keeps its separator: Sal with quantity 2, consumption 0, unit KG and no colour gives
    // "Sal;2;;KG;".
    const QString texto = descricao + u';' + numeroNo(quantidade) + u';' + numeroNo(consumoReal) + u';' + unidade +
                          u';' + cor;
    widgets::TreeNode* no = tree->addNode(static_cast<widgets::TreeNode*>(parent), texto);
    // The values are matched to the TOption fields by position, so both orders must change
    // together. The expansion later relies on the stored type, component sheet and level.
    no->data = TOption{idItem, level, descricao, idFichaComponente, tipo, idFichaTecnica, quantidade, consumoReal, cor,
                       unidade};
    const int imagem = imagemDoTipo(tipo);
    tree->setNodeImage(no, imagem, imagem);
    CurrentNode = no;
}

namespace {

// Returns the first match, which is enough while the tree holds only the sheet's own items. Once
// components are expanded, the same item id can occur several times.
widgets::TreeNode* noDoItem(const QList<widgets::TreeNode*>& nos, double idItem)
{
    for (widgets::TreeNode* n : nos)
        if (const TOption* o = n->dataAs<TOption>(); o && o->idFichaTecnicaItem == idItem)
            return n;
    return nullptr;
}

} // namespace

// Relies on Q_Item being ordered by level, so that a parent's node exists before its children are
// read. An item whose parent has no node is left out of the tree.
void TF_ProgramacaoOrdemProducaoDetalheItem::create_menu()
{
    for (Q_Item->first(); !Q_Item->eof(); Q_Item->next()) {
        const double pai = numero(Q_Item->value(QStringLiteral("id_ficha_tecnica_item_pai")));
        widgets::TreeNode* noPai = nullptr;
        if (pai != 0) {
            noPai = noDoItem(TreeList1->nodes(), pai);
            if (!noPai)
                continue;
        }
        create_node(TreeList1, noPai, Q_Item->asString(QStringLiteral("codigo_unidade_medida")),
                    Q_Item->asString(QStringLiteral("descricao_cor")), numero(Q_Item->value(QStringLiteral("consumo_real"))),
                    numero(Q_Item->value(QStringLiteral("quantidade"))),
                    numero(Q_Item->value(QStringLiteral("id_ficha_tecnica"))), Q_Item->asString(QStringLiteral("tipo")),
                    numero(Q_Item->value(QStringLiteral("id_ficha_tecnica_componente"))),
                    Q_Item->asString(QStringLiteral("descricao_item")), numero(Q_Item->value(QStringLiteral("level"))),
                    numero(Q_Item->value(QStringLiteral("id_ficha_tecnica_item"))));
    }
    // Runs after the loop because only components without children are expanded, and that is known
    // once the sheet's own items are all in place.
    GeraSubComponentes();
}

// Scans the nodes repeatedly: each pass expands one component and starts over, because the
// expansion adds nodes that may be components themselves. A pass that adds nothing ends the work.
void TF_ProgramacaoOrdemProducaoDetalheItem::GeraSubComponentes()
{
    // A component is expanded once, and never inside itself: a sheet that
    // contains itself, directly or through other components, stops there.
    QSet<widgets::TreeNode*> vistos;
    const double fichaRaiz = qryFichaTecnica->active() ? numero(qryFichaTecnica->value(QStringLiteral("id_ficha_tecnica"))) : 0;
    for (;;) {
        bool incluiu = false;
        for (widgets::TreeNode* no : TreeList1->nodes()) {
            const TOption* opcao = no->dataAs<TOption>();
            if (!opcao || opcao->tipo != QLatin1String("C") || no->childCount() > 0 || vistos.contains(no))
                continue;
            // Marked before the checks below, so that a refused or empty component is not queried
            // again on later passes.
            vistos.insert(no);
            // Collects the sheets open above this node, starting with the root. With sheet 1
            // holding component 2, and 2 holding 3, a reference to 2 below 3 meets the path {1, 2,
            // 3} and stops. Component 2 used twice side by side is expanded both times.
            QSet<double> caminho{fichaRaiz};
            for (widgets::TreeNode* acima = no->parentNode(); acima; acima = acima->parentNode())
                if (const TOption* o = acima->dataAs<TOption>(); o && o->tipo == QLatin1String("C"))
                    caminho.insert(o->idFichaComponente);
            if (opcao->idFichaComponente == 0 || caminho.contains(opcao->idFichaComponente))
                continue;

            Q_ItemComponente->close();
            Q_ItemComponente->setParam(QStringLiteral("id_ficha_tecnica"), opcao->idFichaComponente);
            Q_ItemComponente->setParam(QStringLiteral("parametro_level"), opcao->level);
            Q_ItemComponente->open();
            if (Q_ItemComponente->isEmpty())
                continue;
            // Parents are looked for among this expansion's own nodes, so that a
            // component used twice in the sheet keeps each copy's items apart.
            QHash<double, widgets::TreeNode*> incluidos;
            for (Q_ItemComponente->first(); !Q_ItemComponente->eof(); Q_ItemComponente->next()) {
                const double pai = numero(Q_ItemComponente->value(QStringLiteral("id_ficha_tecnica_item_pai")));
                // An item without parent, or whose parent is not among this expansion's nodes,
                // hangs directly under the component.
                widgets::TreeNode* noPai = incluidos.value(pai, no);
                const double idItem = numero(Q_ItemComponente->value(QStringLiteral("id_ficha_tecnica_item")));
                create_node(TreeList1, noPai, Q_ItemComponente->asString(QStringLiteral("codigo_unidade_medida")),
                            Q_ItemComponente->asString(QStringLiteral("descricao_cor")),
                            numero(Q_ItemComponente->value(QStringLiteral("consumo_real"))),
                            numero(Q_ItemComponente->value(QStringLiteral("quantidade"))),
                            numero(Q_ItemComponente->value(QStringLiteral("id_ficha_tecnica"))),
                            Q_ItemComponente->asString(QStringLiteral("tipo")),
                            numero(Q_ItemComponente->value(QStringLiteral("id_ficha_tecnica_componente"))),
                            Q_ItemComponente->asString(QStringLiteral("descricao_item")),
                            numero(Q_ItemComponente->value(QStringLiteral("level#2"))), idItem);
                incluidos.insert(idItem, static_cast<widgets::TreeNode*>(CurrentNode));
            }
            Q_ItemComponente->close();
            incluiu = true;
            // Leaves the scan because the list of nodes being walked predates the ones just added.
            break;
        }
        if (!incluiu)
            break;
    }
}
