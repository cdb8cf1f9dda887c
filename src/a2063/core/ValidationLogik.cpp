/*
 * Turns validation results and a phase's carrier into display texts, with no state kept between
 * calls. Zeilen takes its severity word from SchwereWort, while DatentraegerAngaben builds on
 * DatumMitWochentag and LVArtText. Rows carry the location as it stands; StellenNummer shortens it
 * separately.
 */
#include "a2063/core/ValidationLogik.h"

#include <QLocale>

#include "base/core/TextCatalogue.h"

namespace ValidationLogik {

using zk::a2063::AbfComMeldung;

std::vector<Zeile> Zeilen(const zk::a2063::AbfComValidationResults* ergebnisse) {
    std::vector<Zeile> zeilen;
    if (!ergebnisse) return zeilen;
    auto liste = [&zeilen](const zk::a2063::AbfComList<AbfComMeldung>& l, const QString& name) {
        // Null entries are skipped, so there can be fewer rows than list entries.
        for (const auto& m : l)
            if (m) zeilen.push_back({name, SchwereWort(m->Schwere), m->Text, m->Bezug, m->Zusatz, m->Stelle});
    };
    liste(ergebnisse->Meldungen, zk::Txt(89258));
    liste(ergebnisse->XsdMeldungen, zk::Txt(89259));
    return zeilen;
}

std::optional<Datentraeger> DatentraegerAngaben(const zk::a2063::AbfComPhase* ph) {
    if (!ph || !ph->Datentraeger) return std::nullopt;
    const zk::a2063::AbfComDatentraeger& d = *ph->Datentraeger;
    // The LV kind comes from the phase, the other values from its carrier.
    return Datentraeger{d.Dateiname, DatumMitWochentag(d.Datum),
                        d.Programm + QStringLiteral(", ") + d.Programmversion, LVArtText(ph->PhasenArt)};
}

QString StellenNummer(const QString& stelle) {
    // Tested before the brackets, so "[1].svb.[2]" gives "SVB" and not "1.2".
    if (stelle.toUpper().contains(u".SVB.")) return QStringLiteral("SVB");
    QString nummer;
    bool offen = false;
    for (const QChar c : stelle) {
        if (c == u'[') {
            offen = true;
        } else if (c == u']') {
            // Each closing bracket leaves a dot: "[1]/[02]" grows to "1." and then "1.02.", the
            // "/" being dropped outside the brackets.
            nummer += u'.';
            offen = false;
        } else if (offen) {
            nummer += c;
        }
    }
    // Removes the dot left by the last bracket; an unclosed "[1]/[02" ends without one and stays
    // "1.02".
    if (nummer.endsWith(u'.')) nummer.chop(1);
    return nummer;
}

QString SchwereWort(qint32 schwere) {
    if (schwere == 0) return QStringLiteral("Fehler");
    if (schwere == 1) return QStringLiteral("Warnung");
    return {};
}

// Kinds 1 and 10 have texts of their own: the catalogue's numbers for them
// already name the keys Alt+Einf and Alt+Entf of the menus.
QString LVArtText(qint32 art) {
    switch (art) {
        case 0: return zk::Txt(9865);
        case 1: return zk::Txt(89260);
        case 2: return zk::Txt(9855);
        case 3: return zk::Txt(9860);
        case 4: return zk::Txt(9850);
        case 5: return zk::Txt(9845);
        case 6: return zk::Txt(9840);
        case 7: return zk::Txt(9830);
        case 8: return zk::Txt(9870);
        case 9: return zk::Txt(9835);
        case 10: return zk::Txt(89261);
        default: return {};
    }
}

QString DatumMitWochentag(const QDate& datum) {
    if (!datum.isValid()) return {};
    // The fixed German locale keeps the weekday name independent of the system's language.
    return QLocale(QLocale::German).toString(datum, QStringLiteral("dddd, dd.MM.yyyy"));
}

}  // namespace ValidationLogik
