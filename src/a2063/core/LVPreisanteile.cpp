// The check for positions with several price-component entries.
#include "a2063/core/LVPreisanteile.h"

#include <vector>

#include <QByteArray>
#include <QList>
#include <QStringList>

#include "a2063/core/MengenVersionen.h"
#include "a2063/core/ProjektLV.h"
#include "base/core/CurrentProject.h"
#include "base/diag/Trace.h"
#include "base/storage/Chains.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/RecordFileStore.h"

namespace BIBModul01 {

namespace LVPreisanteileDetail {

// A first entry with offer number 0 and a quantity of 10 counts; the same entry in second place
// does not.
bool Zaehlt(const GLTyp::ZahlenSatz& e, bool erster) {
    if (e.Angebot > 0) return true;
    return erster && (e.Menge != 0 || e.Anteil1 != 0 || e.Anteil2 != 0 || e.Anteil3 != 0 || e.Anteil4 != 0);
}

}  // namespace LVPreisanteileDetail

// The result starts as true and only a second counted entry turns it false, which also ends the
// loop. Positions passed over therefore never change the answer.
bool LVPreisanteilePruefen(qint16 kanal, qint32 letzterSatz, const zk::a2063::EngineSteps& schritte) {
    namespace D = LVPreisanteileDetail;
    const QString modul = QStringLiteral("LVPreisanteilePruefen");
    qint16 plt = 0;
    qint32 hoechster = 0;
    bool warOffen = false;
    bool pltOffen = false;
    bool ergebnis = true;
    for (qint32 nr = zk::a2063::kLVErsterPositionsSatz; nr <= letzterSatz && ergebnis; ++nr) {
        QByteArray roh(GLTyp::LVPosSatz::kSize, '\0');
        if (!zk::storage::GetRecord(kanal, nr, roh).ok()) {
            Trace1(modul, QStringLiteral("record {1} not read"), nr, 1);
            continue;
        }
        const GLTyp::LVPosSatz satz = GLTyp::LVPosSatz::fromBytes(roh);
        // Skipped before the ".PLT" is touched, so a bill in which no record has this field above
        // 0 never opens that file.
        if (satz.Feld349 <= 0) continue;
        // Opened once, at the first position that needs it; the channel and its highest block then
        // serve the later positions.
        if (!pltOffen) {
            QStringList zeilen;
            QList<qint32> bloecke(2, 0);
            qint16 anzahl = 0;
            // When the file cannot be opened the bill is taken as having no double entries.
            // Nothing needs closing here, because `pltOffen` is not yet set.
            if (!DB_Folgedaten(FolgedatenModus::Oeffnen,
                               zk::currentProject().gProjekt + QStringLiteral(".PLT"),
                               zk::a2063::kMengenZeile, QStringLiteral("q"), satz.PosNr, plt, hoechster,
                               zeilen, bloecke, anzahl, &warOffen) ||
                plt < 1) {
                Trace(modul, QStringLiteral(".PLT not opened"), 1);
                return true;
            }
            pltOffen = true;
        }
        std::vector<GLTyp::ZahlenSatz> eintraege;
        // A step that is not set is handled like a failed read: traced, then on to the next
        // position.
        if (!schritte.mengenVersionenLesen ||
            !schritte.mengenVersionenLesen(satz, plt, hoechster, eintraege)) {
            Trace1(modul, QStringLiteral("table of {1} not read"), satz.PosNr, 1);
            continue;
        }
        int gezaehlt = 0;
        // Counting stops at the second hit, as more would not change the result, and looks at no
        // more than the first 1000 entries.
        for (size_t i = 0; i < eintraege.size() && i < 1000 && gezaehlt < 2; ++i)
            if (D::Zaehlt(eintraege[i], i == 0)) ++gezaehlt;
        if (gezaehlt >= 2) ergebnis = false;
    }
    // Reached after a found double too, since the loop ends by its condition and not by a return.
    if (pltOffen) DB_Close(plt, warOffen);
    return ergebnis;
}

}  // namespace BIBModul01
