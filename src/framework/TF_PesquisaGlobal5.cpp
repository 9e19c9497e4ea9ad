/*
 * Runs the search dialog modally and hands back one value of the chosen row, with the query open
 * only during the call.
 */
#include "framework/TF_PesquisaGlobal5.h"

#include "db/DataSet.h"

TF_PesquisaGlobal5* F_PesquisaGlobal5 = nullptr;

TF_PesquisaGlobal5::TF_PesquisaGlobal5(QWidget* parent) : TF_PesquisaBase5(QStringLiteral("Query"), parent)
{
    setObjectName(QStringLiteral("F_PesquisaGlobal5"));
    Query = query();
}

void TF_PesquisaGlobal5::Open(const QString& statement, int ResultField, QVariant& result, const QString& OrderField,
                              pgStyle Style, int DefaultOperator, int DefaultField)
{
    Open(statement, db::Params{}, ResultField, result, OrderField, Style, DefaultOperator, DefaultField);
}

void TF_PesquisaGlobal5::Open(const QString& statement, const db::Params& values, int ResultField, QVariant& result,
                              const QString& OrderField, pgStyle Style, int DefaultOperator, int DefaultField)
{
    result = QVariant();
    // Declared before prepare() so that the query is closed on every way out, including an
    // exception, but only after the result has been read.
    struct CloseAfter {
        db::DataSet* q;
        ~CloseAfter() { q->close(); }
    } closeAfter{Query};
    prepare(statement, OrderField, Style == pgWordSearch, DefaultOperator, DefaultField, values);
    // ResultField 1 reads field 0. An empty grid or a number out of range leaves the null set
    // above.
    if (exec() == QDialog::Accepted && Query->active() && !Query->isEmpty() && ResultField >= 1 &&
        ResultField <= Query->fields().size())
        result = Query->valueAt(Query->recNo(), ResultField - 1);
}
