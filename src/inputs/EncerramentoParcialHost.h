#pragma once
#include <QDate>

class SchedulingContext;
namespace db { class DataSet; }

// What the closing dialog needs from the order detail form that opens it:
// the order's partial closings and the operations that change them.
class EncerramentoParcialHost {
public:
    virtual ~EncerramentoParcialHost() = default;
    virtual SchedulingContext& scheduling() = 0;           // the screen whose current programming is closed
    virtual db::DataSet* Q_Encerramento() = 0;           // partial closings of the order
    virtual void encerrarReabrirOP() = 0;                  // total close or reopen; asks and checks itself
    virtual void inserirEncerramentoParcial(const QString& tipo, const QDate& data) = 0;
    virtual void atualizaInsumos(int opcao) = 0;           // refresh the order's inputs
};
