#pragma once

class SchedulingContext;
namespace db { class DataSet; }

// What the manual weighing form needs from the order detail form that owns it:
// the weighings query it edits in place and the raw materials it weighs.
class MateriaPrimaManualHost {
public:
    virtual ~MateriaPrimaManualHost() = default;

    virtual SchedulingContext& scheduling() = 0;
    virtual db::DataSet* Q_MateriaPrimaManual() = 0; // manual weighings of the programming (cached updates)
    virtual db::DataSet* Q_MateriaPrima() = 0;       // raw material rows of the programming
};
