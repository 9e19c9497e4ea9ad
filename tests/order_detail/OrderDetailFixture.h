#pragma once
#include "../scheduling/SchedulingFixture.h"

#include <functional>

class TF_ProgramacaoOrdemProducaoDetalhe;
class QWidget;

// The order detail form opened from the scheduling screen, as a planner opens it.
class OrderDetailTest : public SchedulingTest {
protected:
    // Opens the screen on the programming's line (setup runs first: superuser
    // changes the screen must see when it opens), alters the programming and runs
    // fn while the detail form is shown; fn should leave it (by default it is
    // closed without saving).
    void alter(qlonglong idTabelaPcp, const std::function<void(TF_ProgramacaoOrdemProducaoDetalhe&)>& fn);
    // The same for a new programming on a line.
    void insertOn(qlonglong idLinhaProducao, const std::function<void(TF_ProgramacaoOrdemProducaoDetalhe&)>& fn);
    // Leaves the form without saving.
    void leave(TF_ProgramacaoOrdemProducaoDetalhe& form);
    void config(const QString& column, const QString& value); // suite configuration, as the superuser
    QString item(qlonglong idItem, const QString& column);      // stored value of an item column

    TF_ProgramacaoOrdemProducaoDetalhe* detalhe();
};
