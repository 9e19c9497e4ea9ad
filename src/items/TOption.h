#pragma once
#include <QString>

// What a node of the technical-sheet tree stands for.
struct TOption {
    double idFichaTecnicaItem = 0;
    double level = 0;
    QString descricao;
    double idFichaComponente = 0; // the sheet a component node expands into
    QString tipo;                 // 'C' component, 'M' raw material, otherwise a group or packing
    double idFichaTecnica = 0;    // the sheet the item belongs to
    double quantidade = 0;        // planned consumption
    double consumoReal = 0;
    QString cor;
    QString unidade;
};
