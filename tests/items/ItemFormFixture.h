#pragma once
#include "../scheduling/SchedulingFixture.h"

#include "items/ItemFormHost.h"

#include <QString>
#include <functional>

class TF_ProgramacaoOrdemProducaoDetalheItem;
namespace db { class DataSet; }
namespace widgets { class DBEdit; }

// Plays the order detail form's part for the item form: the programming's item
// query (the same statement and writing statements as the detail form's), the
// look-ups the item form reads and the routines of the products tab.
class TestItemHost : public ItemFormHost {
public:
    TestItemHost();
    ~TestItemHost() override;

    SchedulingContext& scheduling() override { return *screen; }
    db::DataSet* Q_ItemTabelaPCP() override { return item; }
    db::DataSet* Q_Lote() override { return lote; }
    db::DataSet* Q_Verifica_Item() override { return verificaItem; }
    db::DataSet* Q_Linha() override { return linha; }
    db::DataSet* Q_MateriaPrima() override { return materiaPrima; }
    // Highest priority among the programming's other items of the product, plus one.
    int geraPrioridadeProducao(double sequencialProduto, double idItemTabelaPcp, double idTabelaPcp) override;
    void validaDestinoOP(double) override {}
    void AtualizaValoresItem() override {}

    // Opens the programming's queries as the detail form does.
    void abre(qlonglong idTabelaPcp, qlonglong idLinhaProducao);

    SchedulingContext* screen = nullptr; // the scheduling screen the test opened
    db::DataSet* item;
    db::DataSet* lote;
    db::DataSet* verificaItem;
    db::DataSet* linha;
    db::DataSet* materiaPrima;
};

// A programming of the demo plant created for the test, shown on the scheduling
// screen and current there, with the item form over its items.
class ItemFormTest : public SchedulingTest {
protected:
    void TearDown() override;

    // Creates an active, unreleased, not yet dated (generic) production programming of a line
    // (`colunas` = extra "column = value" assignments applied after the insert)
    // and makes it the screen's current row. Returns its key.
    qlonglong novaProgramacao(qlonglong idLinhaProducao, const QString& colunas = {});
    // An item of the programming written straight into the database; returns its key.
    qlonglong itemGravado(qlonglong idTabelaPcp, qlonglong sequencialProduto, const QString& colunas = {});

    // Opens the item form for a new item (as "Inclui Item" does) or on an item
    // (as "Altera Item" does) and runs `noForm` while it is shown; the form is
    // closed afterwards when the test left it open (answering No to saving).
    void incluiItem(const std::function<void()>& noForm);
    void alteraItem(qlonglong idItemTabelaPcp, const std::function<void()>& noForm);

    // Leaves the form without saving (answers No to the question), when it is still open.
    void fecha();
    // Types into an edit as a user would and leaves it with Tab (its exit handler runs).
    void digita(widgets::DBEdit* edit, const QString& texto);
    // Answers the next search dialog by choosing the row whose first column is `valor`
    // (cancels it when no row has it); `abre` opens the dialog.
    void escolheNaPesquisa(const QVariant& valor, const std::function<void()>& abre);
    // A statement run as the superuser (test data of any schema).
    void admin(const QString& sql);
    QString valor(const char* campo); // the item row's value as text

    TestItemHost* host = nullptr;
    TF_ProgramacaoOrdemProducaoDetalheItem* form = nullptr;
    qlonglong idTabelaPcp = 0;
    qlonglong idLinha = 0;
};
