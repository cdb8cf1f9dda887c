// Content checks of a phase.
#include "a2063/library/PhaseChecks.h"

#include <algorithm>

#include <QSet>

namespace zk::a2063 {

bool HatLeereLuecke(const QString& langtext) {
    // One pass over the text for "<al" and "<bl", then the three forms of an
    // empty element: "/>", " />" and "></al>" (or "></bl>").
    const QStringView t(langtext);
    const QChar* const anfang = t.data();
    const QChar* const ende = anfang + t.size();
    // A plain scan for the next "<": the texts hold many short tags, for
    // which a library search costs more to start than to run.
    const auto naechstes = [&](const QChar* ab) -> qsizetype {
        const QChar* p = std::find(ab, ende, QChar(u'<'));
        return p == ende ? -1 : p - anfang;
    };
    for (qsizetype i = naechstes(anfang); i >= 0 && i + 3 < t.size(); i = naechstes(anfang + i + 1)) {
        const QChar art = t[i + 1];
        if ((art != u'a' && art != u'b') || t[i + 2] != u'l') continue;
        const QStringView rest = t.mid(i + 3);
        if (rest.startsWith(u"/>") || rest.startsWith(u" />")) return true;
        if (rest.startsWith(u"></") && rest.size() >= 6 && rest[3] == art && rest[4] == u'l' &&
            rest[5] == u'>')
            return true;
    }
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
    phase.DoppeltePositionsnummern = InhaltBefund(phase, ergebnis);
}

bool InhaltBefund(const AbfComPhase& phase, AbfComValidationResults& ergebnis) {
    QSet<QString> gesehen;
    gesehen.reserve(phase.PositionsListe.Count());
    QSet<QString> gemeldet;
    bool doppelt = false;
    int index = 0;
    for (const auto& pos : phase.PositionsListe) {
        if (!pos) continue;  // not written, not read
        ++index;
        const QString nr = pos->PosNr.trimmed();
        // One lookup: the set grows unless the number was there.
        const qsizetype vorher = gesehen.size();
        gesehen.insert(nr);
        const bool schonDa = gesehen.size() == vorher;
        if (nr.isEmpty()) {
            ergebnis.add(ergebnis.Meldungen, 0,
                         QStringLiteral("Der Eintrag %1 hat keine Positionsnummer.").arg(index),
                         QStringLiteral("PosNr"));
        } else if (schonDa) {
            doppelt = true;
            if (!gemeldet.contains(nr))
                ergebnis.add(ergebnis.Meldungen, 0,
                             QStringLiteral("Die Positionsnummer '%1' kommt mehrfach vor.").arg(nr),
                             QStringLiteral("PosNr"), nr);
            gemeldet.insert(nr);
        }
        if (pos->TextDaten && HatLeereLuecke(pos->TextDaten->Langtext))
            ergebnis.add(ergebnis.Meldungen, 1,
                         QStringLiteral("Position '%1' enthält eine leere Lücke.").arg(nr),
                         QStringLiteral("Langtext"), nr, QString::fromLatin1(kLeereLuecke));
    }
    return doppelt;
}

}  // namespace zk::a2063
