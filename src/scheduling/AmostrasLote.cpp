#include "scheduling/AmostrasLote.h"

#include <cmath>
#include <optional>

namespace AmostrasLote {

namespace {

// Whole kilograms, halves to the even neighbour.
double arredonda(double v) { return std::nearbyint(v); }

bool ehUltima(const Etiqueta& e)
{
    return !e.ultimaEtiquetaLote.isNull() && e.ultimaEtiquetaLote.toLongLong() == e.sequencia;
}

// Weight after which the next random box is taken; none without a positive limit.
// With neither first nor last box and a single random box the divisor is 0: the
// whole limit is the step.
std::optional<double> passo(const Etiqueta& e)
{
    if (e.pesoLimiteLote.isNull() || e.pesoLimiteLote.toDouble() <= 0)
        return std::nullopt;
    const double caixas = (e.coletaUltima ? 1 : 0) + (e.coletaPrimeira ? 1 : 0) + e.qtdeCaixaColeta - 1;
    const double limite = e.pesoLimiteLote.toDouble();
    return arredonda(caixas > 0 ? limite / caixas : limite);
}

} // namespace

Decisao decide(const QList<Etiqueta>& etiquetas)
{
    Decisao d;
    qlonglong lote = 0;
    bool primeiroLote = true;
    double soma = 0;
    int amostras = 0;
    for (const Etiqueta& e : etiquetas) {
        if (primeiroLote || e.idLoteSeparacao != lote) {
            lote = e.idLoteSeparacao;
            primeiroLote = false;
            soma = 0;
            amostras = 0;
            d.lotes << lote;
        }
        soma += arredonda(e.pesoLiquido);
        int conta = amostras + 1;
        bool amostra = e.amostra;
        if (!amostra) {
            if (e.coletaPrimeira && e.sequencia == 1) {
                amostra = true;
            } else if (e.coletaUltima && ehUltima(e)) {
                amostra = true;
            } else if (e.coletaAleatoria) {
                const std::optional<double> p = passo(e);
                const int k = amostras - (e.coletaPrimeira ? 1 : 0) + 1;
                if (p && soma >= (k > 1 ? k * *p : *p))
                    amostra = true;
                else
                    conta = amostras;
            } else {
                conta = amostras;
            }
            if (amostra)
                d.marcar << e.idPreEtiqueta;
        }
        if (ehUltima(e) && e.sequencia != 1)
            d.ultimaEtiqueta << e.idPreEtiqueta;
        amostras = conta;
        if (amostra && !e.coletada && !d.lotesPendentes.contains(lote))
            d.lotesPendentes << lote;
    }
    return d;
}

} // namespace AmostrasLote
