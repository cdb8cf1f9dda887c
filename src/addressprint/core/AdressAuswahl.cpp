/*
 * Selects addresses by first narrowing the file to a range of record numbers and then testing each
 * record in it against the remaining criteria. Criteria are brought into their comparing form once
 * before the walk, fields as each address is loaded. The tests read the store's current address,
 * so GetADR must come before them, and the contact-person fields are read after GetAnspPers. A
 * failed test moves on to the next record; a passed one yields one row, or in mode 2 a row per
 * fitting contact person up to the limit.
 */
#include "addressprint/core/AdressAuswahl.h"

#include <algorithm>
#include <utility>

#include "addresses/core/ADRV3Cls.h"
#include "base/core/AnsiCodec.h"
#include "base/core/QuickPak.h"
#include "base/core/TextCatalogue.h"
#include "base/core/TextUtil.h"
#include "base/core/ValueUtil.h"
#include "base/platform/Progress.h"

namespace zk::adressdruck {

namespace {

// Upper-cased, trailing blanks removed: the form every criterion and every
// field is compared in.
QString Vorbereitet(const QString& text) { return QPRTrim(text.toUpper()); }

// Only the field is prepared here; the criterion must already be upper-cased and trimmed on the
// right. An empty criterion lets everything pass.
bool Enthaelt(const QString& feld, const QString& kriterium) {
    return kriterium.isEmpty() || Vorbereitet(feld).contains(kriterium);
}

// Compared as bytes in the ANSI code, with the case left as given.
QByteArray MatchSchluessel(const QString& match) { return ToAnsi(BIBModul01::PadRight(match, 10)); }

// An unreadable record gives an empty key, which sorts below every padded one. It therefore counts
// as lying before any lower bound.
QByteArray SchluesselVon(ADRV3Cls& adr, qint32 satzNr) {
    GLTyp::ADRSatz satz;
    if (!adr.ReadRecord(satzNr, satz)) return {};
    return MatchSchluessel(satz.Nr);
}

// T must suit the type code, since the cast narrows without a check: "I" goes with qint16, "L"
// with qint32. Text that is no number becomes 0 before the upper value is preset.
template <typename T>
void Bereich(QChar typ, QString von, QString bis, T& unten, T& oben) {
    unten = static_cast<T>(BIBModul01::FeldKompakt(typ, von).toLongLong());
    oben = static_cast<T>(BIBModul01::FeldKompakt(typ, bis).toLongLong());
    BIBModul01::BisWertVorbelegen(unten, oben);
}

// Tests c against one bracket list and moves pos past it. The caller makes sure that a "]"
// follows.
bool Zeichenliste(const QString& muster, int& pos, QChar c) {
    // pos stands on "["; on return after "]".
    int i = pos + 1;
    const bool nicht = i < muster.size() && muster.at(i) == QLatin1Char('!');
    if (nicht) ++i;
    bool drin = false;
    const int anfang = i;
    // A "]" directly at the start of the list is an ordinary character: "[]A]" takes "]" or "A".
    for (; i < muster.size() && (muster.at(i) != QLatin1Char(']') || i == anfang); ++i) {
        const QChar a = muster.at(i);
        // A "-" is a range sign only between two characters. "[A-C]" takes B, while in "[A-]" both
        // "A" and "-" stand for themselves.
        if (i + 2 < muster.size() && muster.at(i + 1) == QLatin1Char('-') &&
            muster.at(i + 2) != QLatin1Char(']')) {
            if (c >= a && c <= muster.at(i + 2)) drin = true;
            i += 2;
        } else if (c == a) {
            drin = true;
        }
    }
    pos = i + 1;
    // With "!" the result is turned round.
    return drin != nicht;
}

// Compares text from t with the pattern from m. Both must be used up together, so "12" does not
// match "123".
bool LikeAb(const QString& text, int t, const QString& muster, int m) {
    while (m < muster.size()) {
        const QChar p = muster.at(m);
        if (p == QLatin1Char('*')) {
            // The star tries every possible rest, including the empty one at k == text.size(). For
            // "10*" and "1023" the tries at 2 and 3 fail with text left over, and the one at 4
            // succeeds.
            for (int k = t; k <= text.size(); ++k)
                if (LikeAb(text, k, muster, m + 1)) return true;
            return false;
        }
        // Stands after the star test, because a star is the one sign that can still match when the
        // text has ended.
        if (t >= text.size()) return false;
        const QChar c = text.at(t);
        if (p == QLatin1Char('?')) {
            ++m;
        } else if (p == QLatin1Char('#')) {
            if (!c.isDigit()) return false;
            // A "[" with no "]" after it falls through to the plain comparison. Zeichenliste
            // itself moves m on.
            ++m;
        } else if (p == QLatin1Char('[') && muster.indexOf(QLatin1Char(']'), m + 1) > m) {
            if (!Zeichenliste(muster, m, c)) return false;
        } else {
            if (c != p) return false;
            ++m;
        }
        ++t;
    }
    return t == text.size();
}

// Joining leaves two blanks when the first name is empty; simplified() turns "Frau  Koch" into
// "Frau Koch".
QString AnspName(const ADRV3Cls& adr, int i) {
    return (adr.apAnr(i).trimmed() + QLatin1Char(' ') + adr.apNam1(i).trimmed() + QLatin1Char(' ') +
            adr.apNam2(i).trimmed())
        .simplified();
}

}  // namespace

bool Like(const QString& text, const QString& muster) { return LikeAb(text, 0, muster, 0); }

// Relies on the record numbers following the order of the match codes, since each search below
// stops at the first neighbour that fails. It reads records directly and does not use the current
// address.
SatzBereich MatchBereich(ADRV3Cls& adr, const QString& von, const QString& bis) {
    SatzBereich b;
    const qint32 ind = adr.Ind();
    if (ind < ADRV3Cls::FirstSatz()) return b;
    // A blank lower bound becomes ten blanks.
    QByteArray unten = MatchSchluessel(von.trimmed().isEmpty() ? QString() : von);
    const bool ohneOben = bis.trimmed().isEmpty();
    QByteArray oben = ohneOben ? QByteArray() : MatchSchluessel(bis);
    // Without an upper bound there is no exchange; the empty key would otherwise count as the
    // smaller one and become the lower bound.
    if (!ohneOben && oben < unten) std::swap(unten, oben);
    // The nearest-match lookup lands near the bound; the neighbours decide.
    QString m = zk::FromAnsi(unten);
    // With codes A, C, E and lower bound B, a landing on E steps back to C and stops, as A is
    // below. The second loop covers a landing too low and can end at ind + 1, which makes the
    // range empty.
    qint32 erster = std::clamp<qint32>(adr.AdrSatzNrvonMatchUngefähr(m), ADRV3Cls::FirstSatz(), ind);
    while (erster > ADRV3Cls::FirstSatz() && SchluesselVon(adr, erster - 1) >= unten) --erster;
    while (erster <= ind && SchluesselVon(adr, erster) < unten) ++erster;
    qint32 letzter = ind;
    // The mirror image: with upper bound D the search ends on C. When every code is above the
    // bound, letzter falls below the first record.
    if (!ohneOben) {
        m = zk::FromAnsi(oben);
        letzter = std::clamp<qint32>(adr.AdrSatzNrvonMatchUngefähr(m), ADRV3Cls::FirstSatz(), ind);
        while (letzter < ind && SchluesselVon(adr, letzter + 1) <= oben) ++letzter;
        while (letzter >= ADRV3Cls::FirstSatz() && SchluesselVon(adr, letzter) > oben) --letzter;
    }
    b.erster = erster;
    b.letzter = letzter;
    return b;
}

// The names are joined without a blank: "Anna" and "Koch" are searched as "ANNAKOCH". An empty
// criterion finds nothing here, unlike in Enthaelt, so the caller asks only when one was typed.
bool AnspPersNameTreffer(ADRV3Cls& adr, const QString& kriterium) {
    if (kriterium.isEmpty()) return false;
    qint16 anz = 0;
    adr.GetAnspPers(anz);
    for (int i = 1; i <= anz; ++i)
        if ((Vorbereitet(adr.apNam1(i)) + Vorbereitet(adr.apNam2(i))).contains(kriterium)) return true;
    return false;
}

namespace AdressAuswahlDetail {

// The items of a branch criterion, taken apart once for a whole run: the
// non-empty ones trimmed, in their order, each with whether it is a pattern.
struct BranchenMuster {
    struct Item {
        QString text;
        bool muster = false;
    };
    QList<Item> items;

    explicit BranchenMuster(const QString& kriterium) {
        for (const QString& roh : kriterium.split(QLatin1Char(','))) {
            QString item = roh.trimmed();
            if (item.isEmpty()) continue;
            // Decided before item is moved from. "12, 4*" gives "12" for an equal comparison and
            // "4*" as a pattern; "#" or "[" alone does not make an item a pattern.
            const bool muster = item.contains(QLatin1Char('*')) || item.contains(QLatin1Char('?'));
            items.append(Item{std::move(item), muster});
        }
    }
};

// BranchenTreffer with the criterion taken apart and the branch list of the
// address read into `bra` (kBranchenSlots + 1 entries, kept from address to
// address: every slot's number is set anew by each read).
bool BranchenTreffer(ADRV3Cls& adr, const BranchenMuster& kriterium, QList<zk::adr::AdrBranche>& bra) {
    // A criterion of commas alone has no items, so no address passes it.
    if (kriterium.items.isEmpty()) return false;
    qint16 anzahl = 0;
    adr.GetAdrBra(bra, anzahl);
    if (anzahl <= 0) return false;
    // Entry 0 is not used; the limit keeps j inside the list whatever count is reported.
    const int bis = std::min<int>(anzahl, static_cast<int>(bra.size()) - 1);
    QStringList nummern;
    nummern.reserve(bis);
    for (int j = 1; j <= bis; ++j) nummern.append(Vorbereitet(bra.at(j).nr));
    for (const BranchenMuster::Item& item : kriterium.items)
        for (const QString& nr : nummern)
            if (item.muster ? Like(nr, item.text) : nr == item.text) return true;
    return false;
}

}  // namespace AdressAuswahlDetail

// For a single test. The criterion must come upper-cased, because the branch numbers are.
bool BranchenTreffer(ADRV3Cls& adr, const QString& kriterium) {
    QList<zk::adr::AdrBranche> bra(ADRV3Cls::kBranchenSlots + 1);
    return AdressAuswahlDetail::BranchenTreffer(adr, AdressAuswahlDetail::BranchenMuster(kriterium), bra);
}

bool AnspPersZuordTreffer(ADRV3Cls& adr, int p, qint16& anzAnsP, int w) {
    // Read before the test of p, so that the count is set even when no assignment is asked for.
    adr.GetAnspPers(anzAnsP);
    if (p <= 0) return true;
    for (int i = 1; i <= anzAnsP; ++i)
        if (adr.apZuo(i, p) == w) return true;
    return false;
}

QList<AuswahlZeile> AdressenSelektieren(ADRV3Cls& adr, const AuswahlKriterien& k, int aktion) {
    QList<AuswahlZeile> zeilen;
    // Kept within 1 to 100: 0 becomes 1, 500 becomes 100.
    const int n = std::clamp(k.anzahlAnsp, 1, 100);
    const SatzBereich bereich = MatchBereich(adr, k.matchVon, k.matchBis);

    // Padded to 7 for presetting the upper value, then trimmed again to match the form of the
    // prepared field. Postcodes compare as text, so "10115" lies before "9".
    QString plzVon = BIBModul01::PadRight(k.plzVon.toUpper(), 7);
    QString plzBis = BIBModul01::PadRight(k.plzBis.toUpper(), 7);
    BIBModul01::BisWertVorbelegen(plzVon, plzBis);
    plzVon = QPRTrim(plzVon);
    plzBis = QPRTrim(plzBis);
    // Judged by what was typed, not by the preset bounds: with both boxes empty no postcode is
    // tested.
    const bool mitPlz = !k.plzVon.trimmed().isEmpty() || !k.plzBis.trimmed().isEmpty();

    const QString land = Vorbereitet(k.land), name = Vorbereitet(k.name), ansp = Vorbereitet(k.anspName),
                  ort = Vorbereitet(k.ort), tel = Vorbereitet(k.telefon), bra = Vorbereitet(k.branchen),
                  kuKa = Vorbereitet(k.kuKa), reMatch = Vorbereitet(k.reMatch);
    qint16 bonVon = 0, bonBis = 0, qVon = 0, qBis = 0;
    qint32 fgrVon = 0, fgrBis = 0;
    Bereich(QLatin1Char('I'), k.bonVon, k.bonBis, bonVon, bonBis);
    Bereich(QLatin1Char('L'), k.fgrVon, k.fgrBis, fgrVon, fgrBis);
    Bereich(QLatin1Char('I'), k.qkenVon, k.qkenBis, qVon, qBis);
    // Stored assignment values are one above the list index, so entry 0 is compared as 1. zw
    // already includes the 1; zv gets it at the comparison.
    const int zl = std::max(0, k.zuordAdrZeile), zv = k.zuordAdrWert;
    const int zp = k.zuordPerZeile, zw = k.zuordPerWert + 1;
    const bool serienbrief = aktion == 2;
    const AdressAuswahlDetail::BranchenMuster branchen(bra);
    QList<zk::adr::AdrBranche> braPuffer(ADRV3Cls::kBranchenSlots + 1);

    Progress& progress = Progress::current();
    progress.StatusBar_Handler(StatusAction::StartProgress, bereich.erster, bereich.letzter, Txt(85002));
    for (qint32 r = bereich.erster; r <= bereich.letzter; ++r) {
        if (r % 10 == 0) progress.StatusBar_Handler(StatusAction::Step, r, 0, QString());
        qint32 satzNr = r;
        adr.GetADR(satzNr);
        if (mitPlz) {
            const QString plz = Vorbereitet(adr.PLZ());
            if (plz < plzVon || plz > plzBis) continue;
        }
        if (!Enthaelt(adr.LndKen(), land) || !Enthaelt(adr.Nam1(), name) || !Enthaelt(adr.Ort(), ort))
            continue;
        // Rejected only when neither phone field contains the criterion.
        if (!tel.isEmpty() && !Enthaelt(adr.Tel2(), tel) && !Enthaelt(adr.Tel1(), tel)) continue;
        if (!ansp.isEmpty() && !AnspPersNameTreffer(adr, ansp)) continue;
        if (!bra.isEmpty() && !AdressAuswahlDetail::BranchenTreffer(adr, branchen, braPuffer)) continue;
        if (!Enthaelt(adr.KuKa(), kuKa) || !Enthaelt(adr.ReMatch(), reMatch)) continue;
        if (adr.Bon() < bonVon || adr.Bon() > bonBis || adr.FGr() < fgrVon || adr.FGr() > fgrBis) continue;
        if (adr.QKen() < qVon || adr.QKen() > qBis) continue;
        if (zl >= 1 && adr.Zuo(zl) != zv + 1) continue;
        qint16 anzAnsP = 0;
        if (serienbrief && zp > 0 && !AnspPersZuordTreffer(adr, zp, anzAnsP, zw)) continue;

        AuswahlZeile z;
        z.match = adr.Nr().trimmed();
        z.name1 = adr.Nam1().trimmed();
        const QString lk = adr.LndKen().trimmed();
        // "D" and "80331" give "D-80331".
        z.plz = lk.isEmpty() ? adr.PLZ().trimmed() : lk + QLatin1Char('-') + adr.PLZ().trimmed();
        z.ort = adr.Ort().trimmed();
        z.satzNr = satzNr;
        if (!serienbrief) {
            zeilen << z;
            continue;
        }
        // Needed again because the assignment test above, which also reads the count, is skipped
        // when zp is 0.
        adr.GetAnspPers(anzAnsP);
        int j = 0;
        // j counts rows given, i the persons looked at. With n = 2 and persons 1, 3 and 4 fitting,
        // rows come for 1 and 3.
        for (int i = 1; i <= anzAnsP && j < n; ++i) {
            if (zp >= 1 && adr.apZuo(i, zp) != zw) continue;
            // Further rows carry just the match code and record number of the address. The values
            // are given by position and depend on the member order of AuswahlZeile.
            AuswahlZeile a = j == 0 ? z : AuswahlZeile{true, z.match, {}, {}, {}, {}, 0, satzNr};
            a.ansp = AnspName(adr, i);
            a.anspNr = i;
            zeilen << a;
            ++j;
        }
        // Reached with j at 0 only for an address without contact persons, since the assignment
        // test has already dropped those where none fits.
        if (j == 0) zeilen << z;
    }
    progress.StatusBar_Handler(StatusAction::EndProgress, 0, 0, QString());
    return zeilen;
}

}  // namespace zk::adressdruck
