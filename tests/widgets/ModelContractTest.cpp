/*
 * Puts one scripted series of row changes through a data set twice, first with a plain grid and
 * then with the grid grouped, while Qt's model tester watches a DataSetModel and the grid's own
 * model. In Warning mode the tester only logs, so a message handler gathers its failures through a
 * file-wide pointer, and the test expects the list to be empty at the end.
 */
#include "WidgetTest.h"

#include "db/DataSetModel.h"
#include "widgets/DBGrid.h"
#include "widgets/GridModel.h"

#include <QAbstractItemModelTester>

namespace {

// The tester reports a broken contract as a warning starting with "FAIL!"; collect them.
QStringList* failures = nullptr;
void collect(QtMsgType type, const QMessageLogContext&, const QString& text)
{
    // Nothing is passed on to the previous handler, so other messages are dropped while this one
    // is installed.
    if (failures && type == QtWarningMsg && text.contains(QLatin1String("FAIL")))
        *failures << text;
}

struct ContractWatch {
    QStringList found;
    QtMessageHandler previous;
    ContractWatch() { failures = &found; previous = qInstallMessageHandler(collect); }
    // The old handler goes back before the pointer is cleared, and the pointer is cleared before
    // the list it points to is destroyed.
    ~ContractWatch() { qInstallMessageHandler(previous); failures = nullptr; }
};

// Every kind of change a data set makes to its rows, one after the other.
void changeRowsEveryWay(db::DataSet& ds)
{
    ds.append();
    ds.setValue("descricao", "NOVO");
    ds.post();
    ds.insert();
    ds.cancel();
    ds.first();
    ds.edit();
    ds.setValue("descricao", "ALTERADO");
    ds.cancel();
    ds.last();
    ds.remove();
    ds.disableControls();
    ds.append();
    ds.setValue("descricao", "EM LOTE");
    ds.post();
    ds.first();
    ds.remove();
    ds.enableControls();
    ds.refresh();
    ds.close();
    ds.open();
}

} // namespace

class ModelContractTest : public WidgetTest {};

TEST_F(ModelContractTest, DataSetModelAndGridModelKeepQtsModelContract)
{
    auto products = openProducts();
    products->cachedUpdates = true;
    // Must come before the testers, which already run checks in their constructors.
    ContractWatch watch;
    db::DataSetModel model(products.get());
    QAbstractItemModelTester modelTester(&model, QAbstractItemModelTester::FailureReportingMode::Warning);
    widgets::DBGrid grid;
    grid.setDataSet(products.get());
    QAbstractItemModelTester gridTester(grid.gridModel(), QAbstractItemModelTester::FailureReportingMode::Warning);

    changeRowsEveryWay(*products);
    products->cancelUpdates();
    grid.groupBy({"processo"});
    changeRowsEveryWay(*products);
    products->cancelUpdates();

    EXPECT_TRUE(watch.found.isEmpty()) << watch.found.join('\n').toStdString();
    EXPECT_EQ(model.rowCount(), products->recordCount());
}
