// The import of a bill of quantities of the sibling tender program (.PLV
// with its long texts in .PLT) into a new price list: every position becomes
// an article with its number, short text, unit and the four unit-price
// components, every service-group row a text row (unit "--"); the other
// hierarchy rows are dropped. With long texts wanted, a position's long text
// becomes the article's.
//
// The list is built anew in a work pair and replaces the target only at the
// end (ImportZiel). A position number that occurs again is taken once, at its
// first occurrence; the later ones are named in the closing note.
#pragma once

#include <functional>

#include <QString>

#include "base/records/PriceListRecords.h"
#include "pricelist/core/PreislisteImport.h"

class LVtoZk4PrLiLogik {
public:
    struct Auftrag {
        QString quelle;  // the chosen .PLV
        QString ziel;    // the chosen target .ZMP
        bool langtexte = false;
    };

    // Called for every article written (the window shows number, text and unit).
    std::function<void(const GLTyp::PLSatz&)> geschrieben;

    zk::pricelist::ImportErgebnis einlesen(const Auftrag& auftrag);
};
