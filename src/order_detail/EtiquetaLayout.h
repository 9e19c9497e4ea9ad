#pragma once
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace db { class Database; }

// The identification label of one product as its company's export layout
// describes it: the layout's statement read for the product, one line per
// layout record, each field at its fixed width.
namespace EtiquetaLayout {

struct Campo {
    int registro = 0;    // order of the field's record: one record, one line
    bool valor = false;  // a column of the layout's statement; otherwise constant text
    QString formato;     // number or date mask
    QVariant tamanho;    // width
    QString conteudo;    // column name or the constant
};

// Why a layout cannot make the label.
struct Falha {
    enum Tipo { Parametros, Formato } tipo;
};

constexpr int kTamanhoMaximo = 1000;

// Runs the layout's statement for the product read-only (a sub-select in a read-only
// transaction with a statement timeout, on a session with no other transaction
// open) and returns the label's lines; no line when the statement finds no row.
// Only the first row counts. Raises Falha for a faulty layout.
QStringList linhas(db::Database& db, const QString& sqlLayout, const QList<Campo>& campos, const QString& codigoProduto);

} // namespace EtiquetaLayout
