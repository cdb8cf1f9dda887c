// The article import the kill and two-desk tests run: the text file `datei`
// with the columns Nr, Text, Lohn and Lang (number, text, wage share and
// long text), new articles taken in, run to its end on the current price list;
// and the file itself: `zeilen` new "7…" articles, each beside a stored "5…"
// one, every third with a long text.
#pragma once

#include <QByteArray>
#include <QString>

#include "office/core/ExImContrLogik.h"

namespace ArtikelImportLauf {

inline QString Nr(char vorne, int i) {
    return QLatin1Char(vorne) + QStringLiteral("%1").arg(i, 5, 10, QLatin1Char('0'));
}
inline QString Langtext(const QString& nr) { return QStringLiteral("Langtext von ") + nr; }

inline QByteArray Datei(int zeilen) {
    QByteArray datei = "Nr\tText\tLohn\tLang\r\n";
    for (int i = 0; i < zeilen; ++i)
        for (const char vorne : {'7', '5'}) {
            const QString nr = Nr(vorne, i);
            datei += (nr + QStringLiteral("\tNeu ") + nr + QStringLiteral("\t%1\t").arg(i + 1) +
                      (i % 3 == 0 ? Langtext(nr) : QString()) + QStringLiteral("\r\n"))
                         .toLatin1();
        }
    return datei;
}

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
