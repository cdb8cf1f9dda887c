// Content checks of a phase.
#include "a2063/library/PhaseChecks.h"

#include <QSet>

namespace zk::a2063 {

bool HatLeereLuecke(const QString& langtext) {
    static const char* const kMarken[] = {"<al/>", "<al></al>", "<al />", "<bl/>", "<bl></bl>", "<bl />"};
    for (const char* marke : kMarken)
        if (langtext.contains(QLatin1String(marke))) return true;
    return false;
}

bool HatDoppeltePositionsnummern(const AbfComPhase& phase) {
    QSet<QString> gesehen;
    for (const auto& pos : phase.PositionsListe) {
        if (!pos) continue;
        const QString nr = pos->PosNr.trimmed();
        if (nr.isEmpty()) continue;
        if (gesehen.contains(nr)) return true;
        gesehen.insert(nr);
    }
    return false;
}

void InhaltPruefen(AbfComPhase& phase, AbfComValidationResults& ergebnis) {
    QSet<QString> gesehen;
    QSet<QString> gemeldet;
    phase.DoppeltePositionsnummern = false;
    int index = 0;
    for (const auto& pos : phase.PositionsListe) {
        ++index;
        if (!pos) continue;
        const QString nr = pos->PosNr.trimmed();
        if (nr.isEmpty()) {
            ergebnis.add(ergebnis.Meldungen, 0,
                         QStringLiteral("Der Eintrag %1 hat keine Positionsnummer.").arg(index),
                         QStringLiteral("PosNr"));
        } else if (gesehen.contains(nr)) {
            phase.DoppeltePositionsnummern = true;
            if (!gemeldet.contains(nr))
                ergebnis.add(ergebnis.Meldungen, 0,
                             QStringLiteral("Die Positionsnummer '%1' kommt mehrfach vor.").arg(nr),
                             QStringLiteral("PosNr"), nr);
            gemeldet.insert(nr);
        }
        gesehen.insert(nr);
        if (pos->TextDaten && HatLeereLuecke(pos->TextDaten->Langtext))
            ergebnis.add(ergebnis.Meldungen, 1,
                         QStringLiteral("Position '%1' enthält eine leere Lücke.").arg(nr),
                         QStringLiteral("Langtext"), nr, QString::fromLatin1(kLeereLuecke));
    }
}

}  // namespace zk::a2063
