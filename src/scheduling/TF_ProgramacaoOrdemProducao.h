#pragma once
#include <QWidget>

// The production scheduling screen.
class TF_ProgramacaoOrdemProducao : public QWidget {
    Q_OBJECT
public:
    explicit TF_ProgramacaoOrdemProducao(QWidget* parent = nullptr);

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslate();
};

// The most recently opened scheduling screen.
extern TF_ProgramacaoOrdemProducao* F_ProgramacaoOrdemProducao;
