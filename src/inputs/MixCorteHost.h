#pragma once
#include <functional>

class SchedulingContext;
namespace db { class DataSet; }

// What the cut mix dialog needs from the order detail form that opens it.
class MixCorteHost {
public:
    virtual ~MixCorteHost() = default;

    virtual SchedulingContext& scheduling() = 0;
    virtual db::DataSet* mixCorte() = 0; // the programming's mix rows (cached updates, applied on post and delete)
    virtual db::DataSet* Q_Lote() = 0;   // lot parameter by number, company, type, leftover flag
    // Runs `escreve`, which posts and deletes mix rows, and regenerates the
    // programming's products and raw materials once at the end, all in one
    // transaction: a failure anywhere writes nothing and is raised again.
    virtual void gravaMixCorte(const std::function<void()>& escreve) = 0;
};
