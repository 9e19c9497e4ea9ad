#pragma once
#include <QList>
#include <QVariant>

// Sample boxes of the separation lots of a programming that is being ended:
// which pre-labels become samples, and which lots still wait for a sample to
// be collected. Decided on the labels alone; the caller writes the outcome.
namespace AmostrasLote {

struct Etiqueta {
    qlonglong idPreEtiqueta = 0;
    qlonglong idLoteSeparacao = 0;
    int sequencia = 0;
    double pesoLiquido = 0;
    bool amostra = false;       // already a sample box
    bool coletada = false;      // its sample was collected
    QVariant ultimaEtiquetaLote; // sequence of the lot's last label, or null
    QVariant pesoLimiteLote;     // weight limit of the lot, or null (no limit)
    // Collection settings of the destination.
    bool coletaPrimeira = false;
    bool coletaAleatoria = false;
    bool coletaUltima = false;
    double qtdeCaixaColeta = 0;
};

struct Decisao {
    QList<qlonglong> marcar;          // pre-labels that become samples
    QList<qlonglong> ultimaEtiqueta;  // pre-labels whose last-label mark becomes 1
    QList<qlonglong> lotes;           // every lot of the labels, in order
    QList<qlonglong> lotesPendentes;  // lots with a sample not yet collected
    bool pendente() const { return !lotesPendentes.isEmpty(); }
};

// Labels in lot and sequence order.
Decisao decide(const QList<Etiqueta>& etiquetas);

} // namespace AmostrasLote
