#pragma once
#include "DbTest.h"
#include "db/DataSet.h"
#include "db/Database.h"

#include <QStringList>
#include <memory>

// A test database with a scratch table of products (w_produto) whose rows the
// widgets show and edit through a DataSet that writes back at each post, and
// three families (901 to 903) as a look-up list. Errors that reach the application's
// handler are recorded instead of shown.
class WidgetTest : public DbTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // The products, ordered by id, with update statements.
    std::unique_ptr<db::DataSet> openProducts();
    std::unique_ptr<db::DataSet> openFamilies();
    // Saves a widget's picture under the test pictures folder.
    void savePicture(QWidget* w, const QString& name);

    db::Database database;
    db::UpdateSql productUpdate;
    QStringList errors; // messages that reached the application's handler
};
