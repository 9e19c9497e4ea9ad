#pragma once
#include "framework/TF_Relatorio_Default5.h"

namespace widgets { class DBGrid; }

// Listing of what a grid shows: one column per grid column, one line per record.
class TF_Listagem5 : public TF_Relatorio_Default5 {
    Q_DECLARE_TR_FUNCTIONS(TF_Listagem5)
public:
    TF_Listagem5();

    report::Band* ColumnHeaderBand1;
    report::Band* DetailBand1;

    // Builds the columns from the grid. A grid with bands lists only its
    // visible columns; otherwise every column is listed. A column that does not
    // fit turns the page to landscape (once); one too wide even then is left out.
    void CriaRelatorio(widgets::DBGrid* grid);

    // Distance the footer's right-hand controls move when the page turns.
    static constexpr double landscapeShift = 328;
};
