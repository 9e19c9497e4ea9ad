#pragma once
#include "framework/TF_PesquisaBase5.h"

#include <QStringList>
#include <optional>

enum pgStyleMultiplaSelecao { pgSingleMultiplaSelecao, pgWordSearchMultiplaSelecao };

// The search dialog with a grid where several rows can be selected; returns
// the result column of every selected row. Created by its caller for one use.
class TF_PesquisaMultiplaSelecao5 : public TF_PesquisaBase5 {
    Q_OBJECT
public:
    explicit TF_PesquisaMultiplaSelecao5(QWidget* parent = nullptr);

    db::DataSet* QueryConsulta;
    TSpeedButton* B_SelecionarTudo;

    // The result column (1-based) of the selected rows as texts, or nothing
    // when the user cancelled.
    std::optional<QStringList> Open(const QString& statement, int ResultField, const QString& OrderField = {},
                                    pgStyleMultiplaSelecao Style = pgWordSearchMultiplaSelecao,
                                    int DefaultOperator = 1, int DefaultField = 1);
    // The same with the statement's :name parameters bound to `values`.
    std::optional<QStringList> Open(const QString& statement, const db::Params& values, int ResultField,
                                    const QString& OrderField = {},
                                    pgStyleMultiplaSelecao Style = pgWordSearchMultiplaSelecao,
                                    int DefaultOperator = 1, int DefaultField = 1);

    virtual void B_SelecionarTudoClick();

protected:
    bool hidesRowId() const override { return false; }
    void foundOneRow() override;
    void changeEvent(QEvent* event) override;

private:
    void retranslate();
};
