#pragma once
#include "framework/TCF_Login.h"

// Asks a user's name and password for a release and checks them with a login
// of its own. The opener reads Conectou and the user in Edit1 (upper case).
class TF_ProgramacaoOrdemProducaoDetalhePermissaoLiberacao : public TCF_Login {
    Q_OBJECT
public:
    explicit TF_ProgramacaoOrdemProducaoDetalhePermissaoLiberacao(QWidget* parent = nullptr);

    bool Conectou = false;

    void FormShow() override;
    void SpeedButton2Click() override;
    void SpeedButton1Click() override;
    virtual void Edit1Exit();
    virtual void Edit2Exit();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void retranslate();
};
