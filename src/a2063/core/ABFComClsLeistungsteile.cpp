// The work-section table of an imported phase into the project's store.
#include "a2063/core/ABFComCls.h"
#include "a2063/core/Leistungsteile.h"
#include "base/core/AnsiCodec.h"
#include "base/core/FieldPacking.h"
#include "base/core/QuickPak.h"
#include "base/core/TextCatalogue.h"
#include "base/diag/Trace.h"

namespace zk::a2063 {

namespace ABFComClsLeistungsteileDetail {

// Turns the section numbers of an imported phase into table entries with placeholder names.
// ImportLeistungsteiltabelle collects the numbers, and LeistungsteileUebernehmen reads the stored
// tables through the callback, merges into them or rebuilds the section table, trims unused places
// at the end and writes both tables back.
const QString kModul = QStringLiteral("ABFComCls");
constexpr int kDetail = 4;

QString Fest(const QString& wert, int laenge) { return wert.left(laenge).leftJustified(laenge, u' '); }

// The last used place of `t` (from 1), 0 when none is.
size_t LetzteBenutzte(const std::vector<Leistungsteil>& t) {
    // Counts down with i one above the index, so the unsigned counter ends at 0 without wrapping.
    for (size_t i = t.size(); i > 0; --i)
        if (t[i - 1].benutzt()) return i;
    return 0;
}

}  // namespace ABFComClsLeistungsteileDetail

bool Leistungsteil::benutzt() const {
    // An empty Nr is padded to two zero bytes, which CVI reads as 0; a number such as "01" is
    // non-zero and marks the place as used even without a name.
    return !QPTrim(Name).trimmed().isEmpty() || zk::CVI(zk::ToAnsi(Nr).leftJustified(2, '\0')) != 0;
}

QString LeistungsteilPlatzhalter() { return QStringLiteral("*** ") + Txt(49285) + QStringLiteral(" ***"); }

bool LeistungsteileUebernehmen(const std::vector<qint32>& nummern, bool abgleich,
                               const LeistungsteilSpeicher& speicher) {
    using namespace ABFComClsLeistungsteileDetail;
    // Without numbers the store is neither read nor written.
    if (nummern.empty()) return true;
    LeistungsteilTabellen t;
    t.leistungsteile.resize(kLeistungsteileMax);
    t.umrechnungen.resize(kUmrechnungenMax);
    // The stored tables are read in both cases: the conversion table goes
    // back as it was read, never emptied.
    if (speicher) speicher(1, t);
    // The callback may have changed the length; the full size gives the merge free places to fill.
    if (abgleich)
        t.leistungsteile.resize(kLeistungsteileMax);
    else
        t.leistungsteile.assign(kLeistungsteileMax, Leistungsteil{});
    const QString platzhalter = Fest(LeistungsteilPlatzhalter(), 40);
    for (size_t k = 0; k < nummern.size(); ++k) {
        // Two characters with a leading zero, so 7 becomes "07" and can match the stored Nr.
        const QString n = Fest(QStringLiteral("%1").arg(nummern[k], 2, 10, QChar(u'0')), 2);
        if (!abgleich) {
            // More numbers than places ends the rebuild before the write, so the stored tables
            // stay as they are.
            if (k >= t.leistungsteile.size()) return false;
            t.leistungsteile[k] = {n, platzhalter};
            continue;
        }
        bool gefunden = false;
        for (Leistungsteil& e : t.leistungsteile)
            if (e.Nr == n) {
                // A name already stored is kept; the placeholder goes in where it is blank.
                if (e.Name.trimmed().isEmpty() || QPTrim(e.Name).isEmpty()) e.Name = platzhalter;
                gefunden = true;
                break;
            }
        if (gefunden) continue;
        for (Leistungsteil& e : t.leistungsteile)
            if (QPTrim(e.Nr).isEmpty()) {
                e = {n, platzhalter};
                break;
            }
    }
    if (const size_t l = LetzteBenutzte(t.leistungsteile)) t.leistungsteile.resize(l);
    const size_t u = LetzteBenutzte(t.umrechnungen);
    // The conversion table keeps at least one entry, even when none is used.
    t.umrechnungen.resize(u > 0 ? u : 1);
    if (speicher) speicher(2, t);
    return true;
}

void ABFComCls::ImportLeistungsteiltabelle(const AbfComPhase& phase, bool Abgleich) {
    using namespace ABFComClsLeistungsteileDetail;
    BIBModul01::Trace1(kModul, QStringLiteral("ImportLeistungsteiltabelle, Abgleich = {1}"),
                       Abgleich ? QStringLiteral("Wahr") : QStringLiteral("Falsch"), kDetail);
    std::vector<qint32> nummern;
    // A missing header, a missing table or a null entry simply yields fewer numbers.
    if (phase.Header && phase.Header->Leistungsteiltabelle)
        for (const auto& e : phase.Header->Leistungsteiltabelle->Eintraege)
            if (e) nummern.push_back(e->Nummer);
    (void)LeistungsteileUebernehmen(nummern, Abgleich, leistungsteilSpeicher);
    BIBModul01::Trace(kModul, QStringLiteral("~ImportLeistungsteiltabelle"), kDetail);
}

}  // namespace zk::a2063
