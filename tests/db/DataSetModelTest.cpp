/*
 * Drives a table model against a data set opened on three literal columns, going both ways: cursor
 * moves reach the model's signal, and edits through the model reach the data set's cursor and
 * state. The model is attached before the open, so it has to pick up the rows by itself.
 */
#include "DbTest.h"
#include "db/DataSet.h"
#include "db/DataSetModel.h"
#include "db/Database.h"

#include <QSignalSpy>

class DataSetModelTest : public DbTest {};

TEST_F(DataSetModelTest, ShowsFormattedValuesAndFollowsTheCursor)
{
    db::Database database;
    database.adopt(conn);
    db::DataSet ds(&database);
    ds.setSql("select * from (values (1, 1234.5::numeric, timestamp '2026-12-15 00:00:00'),"
              " (2, 0.25, null)) v(id, peso, dia)");
    ds.setDisplayFormat("peso", ",0.000");
    ds.setDisplayFormat("dia", "dd/mm/yyyy");
    db::DataSetModel model(&ds);
    ds.open();
    ASSERT_EQ(model.rowCount(), 2);
    EXPECT_EQ(model.data(model.index(0, 1)).toString(), "1.234,500");
    EXPECT_EQ(model.data(model.index(0, 2)).toString(), "15/12/2026");
    EXPECT_EQ(model.data(model.index(1, 2)).toString(), "");
    // RawValueRole bypasses the display format, which would give "0,250".
    EXPECT_EQ(model.data(model.index(1, 1), db::DataSetModel::RawValueRole).toDouble(), 0.25);

    QSignalSpy moved(&model, &db::DataSetModel::currentRowChanged);
    ds.next();
    ASSERT_EQ(moved.count(), 1);
    EXPECT_EQ(moved.takeFirst().at(0).toInt(), 1);
    model.setCurrentRow(0);
    EXPECT_EQ(ds.recNo(), 0);

    // Editing row 1 while the cursor is on row 0 moves the cursor there as well.
    EXPECT_TRUE(model.setData(model.index(1, 1), 2.5));
    EXPECT_EQ(ds.recNo(), 1);
    EXPECT_EQ(ds.state(), db::DataSet::State::Edit);
    EXPECT_EQ(model.data(model.index(1, 1)).toString(), "2,500");

    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    ds.post();
    ds.append();
    EXPECT_EQ(inserted.count(), 1);
    EXPECT_EQ(model.rowCount(), 3);
    ds.cancel();
    EXPECT_EQ(model.rowCount(), 2);
}
