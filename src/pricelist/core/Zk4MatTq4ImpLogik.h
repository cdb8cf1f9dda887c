// The import of a material price list of the sibling tender program (.BMM
// with its texts in .BMF and its currency in the wage list .BML) into a new
// or existing price list: element n becomes article n, with one price into
// "other" from the chosen basis, its long text wrapped in RTF and its note
// copied. The currency is checked before anything is created; the work pair
// replaces the target only at the end (ImportZiel), keeping its header
// tables.
#pragma once

#include <QString>

#include "pricelist/core/PreislisteImport.h"

class Zk4MatTq4ImpLogik {
public:
    // The price bases of the window's options.
    enum Preisbasis { Listenpreis = 0, KostenAbLieferer = 1, KostenFreiBau = 2, Nullpreis = 3 };

    struct Auftrag {
        QString quelle;  // the chosen .BMM
        QString ziel;    // the chosen target .ZMP
        int basis = -1;  // the selected option; -1 none (price 0)
    };

    zk::pricelist::ImportErgebnis einlesen(const Auftrag& auftrag);

    // The price of list price `l`, discount and surcharge in hundredths of a
    // percent and the two additional costs, by `basis`.
    static double Preis(int basis, double l, qint16 rabatt, double k1, double k2, qint16 aufschlag);
    // The RTF frame of an element's long text.
    static QString Langtext(const QString& text);
};
