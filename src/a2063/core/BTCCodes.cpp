// Replacing row codes by the A 2063 numbers of their BTC entries.
#include "a2063/core/BTCCodes.h"

#include <functional>

#include "base/diag/Trace.h"
#include "base/storage/KeyedFile.h"
#include "base/storage/RecordFileStore.h"
#include "searchtables/core/BTCZusFelderCls.h"
#include "searchtables/core/SuchTabDatei.h"

namespace zk::a2063 {

namespace BTCCodesDetail {

// Swaps the row codes of a phase for A 2063 numbers, in place. Both public methods hand Ersetzen a
// function that walks their lists of lines; Ersetzen opens the two project files, looks up each
// code in the ".PST", follows the entry to its additional fields in the ".PLT" and overwrites the
// code with the number found there.
const QString kModul = QStringLiteral("ABFComCls");
constexpr qint16 kGeteilt = 101;

using Zeilenliste = AbfComList<AbfComBerechnungszeile>;

// Every list of lines `listen` gives, their codes replaced.
bool Ersetzen(const QString& projektPfad, const AbfComPhase& phase,
              const std::function<void(const std::function<void(const Zeilenliste&)>&)>& listen) {
    if (!phase.Header || phase.Header->BTCListe.Count() <= 0) return true;
    QString pst = projektPfad + QStringLiteral(".PST");
    qint16 kanal = 0;
    qint32 letzter = 0;
    bool offen = false;
    if (!BIBModul01::DB_Open(pst, kGeteilt, kanal, letzter, offen)) return false;
    SuchTabDatei::Zusatzdatei plt;
    if (!plt.Oeffnen(projektPfad + QStringLiteral(".PLT"))) {
        // The ".PST" is already open here and has to be closed on this way out too.
        BIBModul01::DB_Close(kanal, offen);
        return false;
    }
    BTCZusFelderCls felder;
    listen([&](const Zeilenliste& zeilen) {
        for (const auto& z : zeilen) {
            if (!z || z->Kennzeichen().isEmpty()) continue;
            // The key is "C" and at most the first ten characters of the code, so longer codes
            // that agree in those ten find the same entry.
            QString key = (QStringLiteral("C") + z->Kennzeichen()).left(11);
            qint32 l = letzter, nr = 0;
            bool gefunden = false;
            GLTyp::PSTSatz e;
            // A failed search, no hit or an unreadable entry skips this row only and does not
            // change the result of the run.
            if (!BIBModul01::DB_Seek(key, l, SuchTabDatei::kSchluesselArt, kanal, nr, gefunden) ||
                !gefunden || !SuchTabDatei::Lesen(kanal, nr, e))
                continue;
            qint32 ptr = e.ZusFelderBlock;
            if (!felder.ReadBTCZuatzFelder(ptr, e.Nr.leftJustified(SuchTabDatei::kZusatzSchluessel),
                                           plt.kanal, plt.letzter))
                continue;
            const QString nummer = felder.A2063_Nummer().trimmed();
            // Kennzeichen() gives access to the line's own field, so the project's code is gone
            // afterwards; a second run would look up the new number as if it were a code.
            if (!nummer.isEmpty()) z->Kennzeichen() = nummer;
        }
    });
    BIBModul01::DB_Close(kanal, offen);
    return true;
}

}  // namespace BTCCodesDetail

bool BTCCodesDerAufmassblaetter(const QString& projektPfad, AbfComPhase& phase) {
    namespace D = BTCCodesDetail;
    BIBModul01::Trace(D::kModul, QStringLiteral("FillAKZfromBTC: start"), 1);
    const bool ok = D::Ersetzen(projektPfad, phase, [&phase](const auto& jede) {
        for (const auto& blatt : phase.Aufmassblaetter)
            if (blatt) jede(blatt->Zeilen);
    });
    BIBModul01::Trace(D::kModul, QStringLiteral("FillAKZfromBTC: end"), 1);
    return ok;
}

bool BTCCodesDerMengenberechnungen(const QString& projektPfad, AbfComPhase& phase) {
    return BTCCodesDetail::Ersetzen(projektPfad, phase, [&phase](const auto& jede) {
        // Null positions and those without lines are passed over.
        for (const auto& pos : phase.PositionsListe)
            if (pos && !pos->Berechnungszeilen.isEmpty()) jede(pos->Berechnungszeilen);
    });
}

}  // namespace zk::a2063
