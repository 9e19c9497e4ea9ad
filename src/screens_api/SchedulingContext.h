#pragma once

#include <functional>

class QDate;
class QString;
class TSpeedButton;
namespace db { class DataSet; }
namespace schema { class ProgramacaoTravada; }

// What the forms opened from a scheduling screen read of it: the programming
// they work on, the line it belongs to and the planning parameters. The screen
// passes itself down to every child form and dialog, so two open screens never
// read each other's rows.
class SchedulingContext {
public:
    virtual ~SchedulingContext() = default;

    virtual db::DataSet& programacao() = 0;           // programmings listed; current row = the one worked on
    virtual db::DataSet& linha() = 0;                 // the selected line (company, process type, flags)
    virtual db::DataSet& parametrosPlanejamento() = 0; // the company's planning parameters
    virtual bool estoqueOnLine() const = 0;           // stock is checked on line when producing
    // The screen's query of the latest partial closing of a programming (:id_tabela_pcp).
    virtual db::DataSet& statusEncerramentoParcial() = 0;

    // The screen's button that releases its ticked programmings: a release it
    // starts was confirmed and permitted there.
    virtual const QObject* botaoLiberarOP() const = 0;

    // Caption of a close button for the selected line's closing mode.
    virtual void setarCaptionBotaoFechar(TSpeedButton* pFechar) = 0;
    // Closes ("F") or reopens ("R") the current programming; false when refused.
    virtual bool FecharReabrirOP(const QString& operacao, TSpeedButton* btnFechar) = 0;

    // What a form adds to a state operation on the current programming: checks
    // on the locked row and writes, both inside the operation's transaction.
    struct Etapas {
        std::function<void(const schema::ProgramacaoTravada&)> verifica;
        std::function<void(schema::ProgramacaoTravada&)> grava;
    };
    // "E" ends the current programming at the date (the server's day when null),
    // any other value reactivates it; btnFechar's caption follows. A refusal is shown and aborts.
    virtual void encerrarReatiavarOP(const QString& operacao, TSpeedButton* btnFechar, const QDate& data, const Etapas& etapas) = 0;
};
