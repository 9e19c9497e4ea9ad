#pragma once
#include "../framework/FormTestSupport.h"
#include "DemoKeys.h"

#include <QString>
#include <ostream>
#include <QVariant>

// Failure messages show texts as texts.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

class TF_ProgramacaoOrdemProducao;
namespace widgets { class DBGrid; }

// The scheduling screen shown as the launcher shows it, on the test's database.
class SchedulingTest : public FormTest {
protected:
    void TearDown() override;

    TF_ProgramacaoOrdemProducao* openScreen();
    // Locates a programming (or mother order) of the listing; fails the test when absent.
    void locate(qlonglong id, int tabelaMae = 0);
    QVariant listed(qlonglong id, const QString& field); // null when the row is absent
    QList<qlonglong> listedIds();
    // Clicks the cell of a record in a grid, as the user would.
    void clickCell(widgets::DBGrid* grid, int record, const QString& field);
    int recordOf(qlonglong id);
    // Chooses a line in the selector by its number, as the user would.
    void chooseLine(qlonglong idLinhaProducao);
    // The industrialised grid of a line (the hamburger line's), from `desde` days ago to tomorrow.
    void openIndustrial(int desde = 1, qlonglong linha = demo::linhaHamburguer);
    // Ticks (or unticks) a programming in the industrialised grid.
    void tick(qlonglong id);
    QString stored(qlonglong id, const QString& column); // the value in the database
    // Runs a statement on a second session (another planner or a shop-floor
    // terminal), committed at once; fails the test when it fails.
    void byOtherSession(const QString& sql);
    PGconn* otherSession();

    TF_ProgramacaoOrdemProducao* screen = nullptr;

private:
    PGconn* other_ = nullptr;
};
