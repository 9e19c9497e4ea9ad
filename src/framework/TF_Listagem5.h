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

    // How the grid shows its records: a plain data grid, a table view or a
    // banded table view.
    enum class GridKind { DataGrid, TableView, BandedView };

    // Builds the columns from the grid. A banded view lists only its visible
    // columns; the others list every column. Numbers are right-justified, and
    // in the two views text and dates too. A column that does not fit turns
    // the page to landscape (once); one too wide even then is left out.
    void CriaRelatorio(widgets::DBGrid* grid, GridKind kind);

    // Distance the footer's right-hand controls move when the page turns.
    static constexpr double landscapeShift = 328;
};
