// The article import the kill and two-desk tests run: the text file `datei`
// with the columns Nr, Text, Lohn and Lang (number, text, wage share and
// long text), new articles taken in, run to its end on the current price list.
#pragma once

#include <QString>

#include "office/core/ExImContrLogik.h"

namespace ArtikelImportLauf {

inline void Ausfuehren(zk::office::ExImContrLogik& s, const QString& datei) {
    using zk::office::UebernahmeOptionen;
    s.Aufsetzen(500, 0);
    s.Titel = QStringLiteral("Artikel");
    s.DateiName = datei;
    s.FeldZuordnung = {s.FeldNamen.at(0) + QStringLiteral(" <==> Nr"),
                       s.FeldNamen.at(1) + QStringLiteral(" <==> Text"),
                       s.FeldNamen.at(3) + QStringLiteral(" <==> Lohn"),
                       s.FeldNamen.at(14) + QStringLiteral(" <==> Lang"), QString()};
    UebernahmeOptionen o;
    o.set(UebernahmeOptionen::kNeueImportieren, true);
    for (const int feld : {1, 3, 14}) o.setFeld(feld, true);
    s.RunExchange(o);
}

}  // namespace ArtikelImportLauf
