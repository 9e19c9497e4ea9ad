#pragma once
#include <QtGlobal>

// Keys of the demo plant (suite/demo) that tests name.
namespace demo {

// Production lines.
constexpr qlonglong linhaDesossaTraseiro = 1;  // deboning, works in shifts
constexpr qlonglong linhaDesossaDianteiro = 2; // deboning, no shifts
constexpr qlonglong linhaAbate = 3;            // slaughter and offal
constexpr qlonglong linhaQuarteio = 4;         // quartering
constexpr qlonglong linhaEmbutidos = 5;        // sausages
constexpr qlonglong linhaHamburguer = 6;       // industrialised
constexpr qlonglong linhaAlmondega = 7;        // industrialised, closes orders still in preparation

// Programmings.
constexpr qlonglong opTraseiroDeHoje = 101;     // line 1, today, released
constexpr qlonglong opTraseiroChina = 102;      // line 1, tomorrow, two products
constexpr qlonglong opDianteiroDeAmanha = 202;  // line 2, tomorrow
constexpr qlonglong opAbateDoDia = 301;         // line 3, today
constexpr qlonglong opQuarteioDeAmanha = 402;   // line 4, tomorrow
constexpr qlonglong opEmbutidosCalabresa = 502; // line 5, in two days, one product
constexpr qlonglong opHamburguerEncerrada = 604;  // line 6, ended yesterday, consumption pending
constexpr qlonglong opHamburguerConsumoFinalizado = 606; // line 6, ended, consumption finalised, not closed
constexpr qlonglong opAlmondegaDoMes = 701;     // line 7, continuous production of the month
constexpr qlonglong opCharqueExterno = 801;     // line 8, external processing

} // namespace demo
