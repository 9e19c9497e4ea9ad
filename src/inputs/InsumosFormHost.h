#pragma once
#include <QString>

class SchedulingContext;
namespace db { class DataSet; }

// What the input record form needs from the order detail form that owns it: the
// inputs query it edits in place and the routines of the inputs tab. The
// programming is the scheduling screen's current row, reached through its context.
class InsumosFormHost {
public:
    virtual ~InsumosFormHost() = default;

    virtual SchedulingContext& scheduling() = 0;
    virtual db::DataSet* insumos() = 0; // the programming's inputs (cached updates)

    // The programming (idFicha) has a product to produce with that sequential number.
    virtual bool verificaProdutoExisteFicha(const QString& sequencialProduto, double idFicha) = 0;
    // The programming already has an input row of that product (0: none) and material.
    virtual bool verificaMaterialExisteFicha(double sequencialProduto, double idFicha, double codigoMaterial) = 0;
    // Recomputes the programming's inputs from the technical sheets and reopens them.
    virtual void atualizaInsumos(int encerrando) = 0;
};
