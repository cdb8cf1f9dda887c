// Converting the formula values of measurement rows.
#include "a2063/core/ONFormelZeilenwerte.h"

#include <cmath>

#include "base/diag/Trace.h"
#include "base/records/BillOfQuantitiesRecords.h"
#include "formulas/core/FormelAuswertung.h"

namespace zk::a2063 {

namespace ONFormelZeilenwerteDetail {

// Converts stored measurement rows back into formula objects. ONStandardformel unpacks the value
// block into a working table, unmarks zero values that the formula does not need, and hands the
// cells still marked to the formula. ONFormelUeber900 handles the special numbers, which are
// rebuilt as formula 10, 11 or 120 or reduced to a plain value line, and adds the lines to the
// caller's list. The working table's mask joins the steps: a value reaches the formula only while
// its bit is set.
const QString kModul = QStringLiteral("ABFComCls");

bool Bereich(int zeile) { return zeile >= 1 && zeile <= kONFormelZeilen; }

// A whole row number from a value.
int Zeile(double wert) {
    // The bound keeps the cast within the range of int. The -1 for other values fails the test in
    // Bereich, so callers need no separate check.
    const double r = std::nearbyint(wert);
    return std::isfinite(r) && std::fabs(r) < 1e6 ? static_cast<int>(r) : -1;
}

// Returns false every time, so that a caller can report and leave in one statement.
bool Fehler(const char* was, qint32 nummer) {
    BIBModul01::Trace2(kModul, QStringLiteral("GetBerechnungszeile: {1} of formula {2} outside the table"),
                       QString::fromLatin1(was), nummer, 2);
    return false;
}

// A new line of the row with its content.
std::shared_ptr<AbfComBerechnungszeile> NeueZeile(const ONFormelZeile& z) {
    auto l = std::make_shared<AbfComBerechnungszeile>();
    l->Inhalt = std::make_shared<AbfComFormel>();
    l->Kennzeichen() = z.kennzeichen;
    return l;
}

}  // namespace ONFormelZeilenwerteDetail

void ONFormelArbeit::fallenLassen(int zeile, int spalte) {
    // Row 1, column 1 is bit 1 and row 2, column 3 is bit 8; bit 0 is unused. A value of 0.01
    // keeps its mark, one of 0.00005 loses it.
    if (std::fabs(wert(zeile, spalte)) < 0.0001) maske.reset(size_t((zeile - 1) * 5 + spalte));
}

bool ONFormelWerteLesen(const QByteArray& block, ONFormelArbeit& w) {
    w.v = {};
    w.n = 0;
    using Kopf = GLTyp::FormelWerteKopf;
    using Zeile = GLTyp::FormelWerteZeile;
    // A missing block or a count of 0 or below is no error: the table stays zero and `n` is 0. The
    // mask is not touched here.
    if (block.size() < Kopf::kSize) return true;
    const qint16 c = Kopf::fromBytes(block).Zeilen;
    if (c <= 0) return true;
    if (c > kONFormelZeilen) return ONFormelZeilenwerteDetail::Fehler("value block", c);
    // Rows the block lacks at its end read as 0 (`fromBytes` fills up).
    for (int r = 1; r <= c; ++r)
        w.v[size_t(r)] = GLTyp::FormelWerte(
            Zeile::fromBytes(block.mid(Kopf::kSize + Zeile::kSize * (r - 1), Zeile::kSize)));
    w.n = c;
    return true;
}

// Clears marks only, never values. `weg` still checks each cell, so a listed column with a real
// value is kept.
bool ONFormelWerteFallenLassen(qint32 nummer, ONFormelArbeit& w) {
    auto weg = [&w](int zeile, std::initializer_list<int> spalten) {
        for (int s : spalten) w.fallenLassen(zeile, s);
    };
    auto null = [&w](int zeile, int spalte) { return w.wert(zeile, spalte) == 0.0; };
    switch (nummer) {
        case 1: weg(1, {2, 3, 4}); break;
        case 2: weg(1, {3, 4}); break;
        case 3:
        case 4: weg(1, {2, 4}); break;
        case 6: weg(1, {2, 3}); break;
        case 13: weg(2, {2, 3}); break;
        case 23: weg(2, {2, 3, 4}); break;
        case 33: weg(2, {2, 3, 4, 5}); break;
        case 43:
        case 63:
        case 73:
            // The test for exactly 0 is stricter than the one in `weg`: 0.00005 keeps its mark
            // here.
            for (int s : {2, 3})
                if (null(2, s)) weg(2, {s});
            break;
        case 53: {
            const int nullen = int(null(2, 2)) + int(null(2, 3)) + int(null(2, 4));
            // A single zero is kept as a value. Of 5, 0, 0 the last two are dropped, while 5, 3, 0
            // stays whole.
            if (nullen >= 2)
                for (int s : {2, 3, 4})
                    if (null(2, s)) weg(2, {s});
            break;
        }
        case 141:
        case 142:
        case 143:
        case 144: weg(2, {2, 3}); break;
        case 146: weg(2, {3}); break;
        case 200:
        case 201: {
            // The value in row 1, column 3 plus 1 is the last row by the count rule of these
            // formulas; 4 leads to row 5. It comes from the file, so the range is checked before
            // it serves as an index.
            const int r = ONFormelZeilenwerteDetail::Zeile(w.wert(1, 3) + 1);
            if (!ONFormelZeilenwerteDetail::Bereich(r))
                return ONFormelZeilenwerteDetail::Fehler("row", nummer);
            weg(r, {3});
            break;
        }
        case 230:
        case 231:
        case 246: weg(1, {2}); break;
        case 300:
        case 301:
        case 310:
        case 311: weg(1, {4}); break;
        case 401:
        case 402:
        case 403:
        case 404:
        case 405:
            weg(1, {5});
            if (nummer != 404)
                for (int s : {2, 3})
                    if (null(1, s)) weg(1, {s});
            break;
        case 412:
        case 413: weg(1, {1, 3}); break;
        case 511: weg(1, {3, 4, 5}); break;
        case 530:
        case 531:
        case 532:
        case 533:
        case 536: weg(1, {2}); break;
        case 572: {
            // Mixed cases not listed, such as only column 3 being zero, keep all three values.
            const bool z2 = null(1, 2), z3 = null(1, 3), z4 = null(1, 4);
            if (z2 && z3 && z4)
                weg(1, {2, 3, 4});
            else if (!z2 && z3 && z4)
                weg(1, {3, 4});
            else if (z2 && !z3 && !z4)
                weg(1, {2});
            break;
        }
        default: break;
    }
    return true;
}

void ONFormelWerteAusgeben(qint32 nummer, int von, int bis, ONFormelArbeit& w, AbfComONFormel& f) {
    for (int r = von; r <= bis; ++r) {
        if (w.markiert(r, 1)) f.SetWert(r, 1, w.wert(r, 1));
        // The last row of formula 126 gives its columns 3 to 5 even when their marks were cleared.
        if (nummer == 126 && r == w.n)
            for (int s : {3, 4, 5}) w.markieren(r, s);
        for (int s = 2; s <= 5; ++s)
            if (w.markiert(r, s)) f.SetWert(r, s, w.wert(r, s));
    }
}

bool ONStandardformel(const ONFormelZeile& z, AbfComONFormel& f) {
    // The comment keeps its semicolon: "a;b" gives ";b". A semicolon at the very start gives no
    // comment.
    const qsizetype p = z.text.indexOf(QLatin1Char(';'));
    f.Kommentar = p > 0 ? z.text.mid(p).trimmed() : QString();
    ONFormelArbeit w;
    if (!ONFormelWerteLesen(z.werte, w)) return false;
    if (!ONFormelWerteFallenLassen(z.nummer, w)) return false;
    ONFormelWerteAusgeben(z.nummer, 1, w.n, w, f);
    return true;
}

QString ONFormelZahlText(double wert) {
    return FreieFormel::ZahlAlsText(wert).replace(QLatin1Char('.'), QLatin1Char(','));
}

namespace ONFormelZeilenwerteDetail {

void Wertzeile(const ONFormelZeile& z, AbfComList<AbfComBerechnungszeile>& zeilen) {
    auto l = NeueZeile(z);
    l->Inhalt->FreieFormel = ONFormelZahlText(z.ergebnis);
    l->Inhalt->Ergebnis = z.ergebnis;
    zeilen.Add(l);
}

// 904 (formula 10) and 905 (formula 11): one line for each row from 2.
bool Formel10Oder11(const ONFormelZeile& z, AbfComList<AbfComBerechnungszeile>& zeilen) {
    // These rows add no line and still count as converted.
    if (z.posNr == QLatin1String("#") || z.werte.isEmpty()) return true;
    ONFormelArbeit w;
    if (!ONFormelWerteLesen(z.werte, w)) return false;
    // Read once before the loop, which uses row 1 as its working row. Values near 0 count as 1.
    double g = w.wert(1, 5);
    if (std::fabs(g) < 0.001) g = 1.0;
    const qint32 nummer = z.nummer == 905 ? 11 : 10;
    // Each pass copies one row into row 1 and gives out only that row; the source rows from 2 on
    // stay intact. For 905 the columns 2, 3, 4 go to columns 2, 1, 3.
    for (int i = 2; i <= w.n; ++i) {
        auto l = NeueZeile(z);
        auto f = std::make_shared<AbfComONFormel>();
        f->Nummer = nummer;
        if (nummer == 11) {
            w.wert(1, 1) = w.wert(i, 3);
            w.markieren(1, 1);
            w.wert(1, 3) = w.wert(i, 4);
        } else {
            w.wert(1, 3) = w.wert(i, 3);
        }
        w.markieren(1, 3);
        w.wert(1, 2) = w.wert(i, 2);
        w.markieren(1, 2);
        w.wert(1, 5) = g;
        w.markieren(1, 5);
        l->Inhalt->Ergebnis = z.ergebnis;
        ONFormelWerteAusgeben(nummer, 1, 1, w, *f);
        l->Inhalt->ONFormel = f;
        zeilen.Add(l);
    }
    return true;
}

// 903: formula 120 with running totals, or a value line from 98 on.
bool Formel120(const ONFormelZeile& z, AbfComList<AbfComBerechnungszeile>& zeilen) {
    ONFormelArbeit w;
    if (!ONFormelWerteLesen(z.werte, w)) return false;
    if (w.wert(1, 3) > 97) {
        Wertzeile(z, zeilen);
        return true;
    }
    const double k = w.wert(1, 3);
    // Column 3 of row 1 counts the rows that follow, so this is the last of them. It has to be
    // read before that cell is cleared below.
    const int r = Zeile(k + 1);
    if (!Bereich(r)) return Fehler("row", z.nummer);
    // Formula 120 takes its number of extra rows from this cell. It therefore grows by 1 for each
    // row appended below: 3 rows with values other than 0 in column 3 at both ends give 5.
    w.wert(1, 2) = k;
    if (w.wert(2, 3) != 0.0) w.wert(1, 2) += 1;
    if (w.wert(r, 3) != 0.0) w.wert(1, 2) += 1;
    w.markieren(1, 2);
    w.wert(1, 3) = 0.0;
    w.maske.reset(3);
    // The old column 2 is kept aside because the loop below overwrites it in place.
    std::array<double, kONFormelZeilen + 1> gemerkt{};
    for (int i = 2; i <= w.n; ++i) gemerkt[size_t(i)] = w.wert(i, 2);
    w.wert(2, 2) = 0.0;
    w.markieren(2, 2);
    for (int i = 3; i <= w.n; ++i) {
        // Old values 5, 3, 4 in rows 2 to 4 become the totals 0, 5, 8.
        w.wert(i, 2) = gemerkt[size_t(i - 1)] + w.wert(i - 1, 2);
        w.markieren(i, 2);
        w.markieren(i, 3);
    }
    auto anhaengen = [&w](double spalte2) {
        // Checked before `n` grows, since the table ends at row 201.
        if (w.n + 1 > kONFormelZeilen) return false;
        ++w.n;
        w.wert(w.n, 2) = spalte2;
        w.wert(w.n, 3) = 0.0;
        w.markieren(w.n, 2);
        w.markieren(w.n, 3);
        return true;
    };
    // The row for the end comes first and repeats the last total, then the one for the start with
    // total 0. Swapped, the first call would no longer find the last total in row `n`. After
    // totals 0, 5, 8 the rows added are 8 and 0.
    if (w.wert(r, 3) != 0.0 && !anhaengen(w.n >= 1 ? w.wert(w.n, 2) : 0.0)) return Fehler("row", z.nummer);
    if (w.wert(2, 3) != 0.0 && !anhaengen(w.wert(2, 2))) return Fehler("row", z.nummer);
    auto l = NeueZeile(z);
    auto f = std::make_shared<AbfComONFormel>();
    f->Nummer = 120;
    if (std::fabs(w.wert(1, 5)) < 0.0001) w.wert(1, 5) = 1.0;
    l->Inhalt->Ergebnis = 0.0;
    ONFormelWerteAusgeben(120, 1, w.n, w, *f);
    l->Inhalt->ONFormel = f;
    // Added last, so that a failure above leaves the caller's list unchanged.
    zeilen.Add(l);
    return true;
}

}  // namespace ONFormelZeilenwerteDetail

bool ONFormelUeber900(const ONFormelZeile& z, AbfComList<AbfComBerechnungszeile>& zeilen) {
    namespace D = ONFormelZeilenwerteDetail;
    switch (z.nummer) {
        case 903: return D::Formel120(z, zeilen);
        case 904:
        case 905: return D::Formel10Oder11(z, zeilen);
        // Any other number is reduced to its result, and the value block is not read.
        default: D::Wertzeile(z, zeilen); return true;
    }
}

}  // namespace zk::a2063
