// The two lists of the field-mapping dialog: filling them, pair lines, the
// button states and the restore of a remembered mapping.
#include <algorithm>
#include <cmath>

#include "base/core/AppHelper.h"
#include "base/core/TextCatalogue.h"
#include "base/core/TextUtil.h"
#include "office/core/AdrCsvLogik.h"
#include "office/core/AdrCsvText.h"

namespace zk::office {

namespace AdrCsvListenDetail {

// One rule of the fields an import leaves out: the caption equals the text,
// and the kind decides.
struct Auslassung {
    // Number in the text catalogue; the rule compares the caption with that text, so it follows
    // the language of the catalogue.
    int text;
    bool (*auslassen)(int art);
};

// The kind of transfer decides within a rule: 3205 is kept only for kind 200, and 6180 is left out
// for kinds 1 to 3. A caption without a rule is kept.
const Auslassung kAuslassungen[] = {
    {3205, [](int art) { return art != 200; }},
    {11200, [](int) { return false; }},
    {39905, [](int) { return false; }},
    {39915, [](int) { return false; }},
    {6180, [](int art) { return art == 1 || art == 2 || art == 3; }},
    {39980, [](int art) { return art == 500; }},
    {39985, [](int art) { return art == 500; }},
    {15165, [](int) { return true; }},
    {39885, [](int) { return true; }},
    {39870, [](int) { return true; }},
    {39880, [](int art) { return art == 5 || art == 6; }},
    {9675, [](int) { return true; }},
    {39830, [](int) { return true; }},
};

// Whether an import leaves the field of `caption` out (the first rule whose
// text equals the caption decides; no trimming).
bool Auslassen(const QString& caption, int art) {
    // Both sides are compared through Gross, so a difference in case alone does not matter.
    const QString gross = AdrCsvText::Gross(caption);
    for (const Auslassung& a : kAuslassungen)
        if (AdrCsvText::Gross(Txt(a.text)) == gross) return a.auslassen(art);
    return false;
}

}  // namespace AdrCsvListenDetail

// Appends to the list without emptying it first. Mode 0 takes the field captions, mode 1 splits
// the header line of the file into columns.
void AdrCsvLogik::ListeFuellen(int liste, int modus) {
    if (liste != kLinks && liste != kRechts) return;
    ListenZeilen& l = List1[static_cast<size_t>(liste)];
    if (modus == 0) {
        for (QString& caption : FeldNamen) {
            // The caption is blanked in FeldNamen instead of removed, so the other fields keep
            // their index there; the list itself skips it and closes up.
            if (Richtung != 1 && AdrCsvListenDetail::Auslassen(caption, ExImArt)) caption.clear();
            if (caption.isEmpty()) continue;
            l.push_back({caption, 0, false});
            // The longest caption sets the width to which mode 2 of ZuordnungBearbeiten pads the
            // fields, so the pair marks stand in one column.
            MaxFeldLaenge = std::max(MaxFeldLaenge, static_cast<int>(caption.size()));
        }
    } else if (modus == 1) {
        // A tab anywhere in the line wins; the semicolon separates only when there is no tab. A
        // line with neither becomes a single column.
        const QChar trenner = !KopfZeile.contains(QLatin1Char('\t')) && KopfZeile.contains(QLatin1Char(';'))
                                  ? QLatin1Char(';')
                                  : QLatin1Char('\t');
        qint32 nummer = 0;
        DateiSpalten.clear();
        for (;;) {
            // Cuts KopfZeile down piece by piece. "Name;;Ort" gives Name as 0 and Ort as 1:
            // columns without a name are skipped and not counted, so the number is not the place
            // in the file. The list keeps the name as read, DateiSpalten the trimmed one.
            const qsizetype at = KopfZeile.indexOf(trenner);
            if (at < 0) {
                if (!KopfZeile.isEmpty()) {
                    l.push_back({KopfZeile, nummer++, false});
                    DateiSpalten << KopfZeile.trimmed();
                }
                break;
            }
            const QString name = KopfZeile.left(at);
            if (!name.trimmed().isEmpty()) {
                l.push_back({name, nummer++, false});
                DateiSpalten << name.trimmed();
            }
            KopfZeile = KopfZeile.mid(at + 1);
        }
    }
}

// Works on the pair of field p. Mode 1 dissolves it and returns the column, mode 2 forms it with
// column q, mode 3 only reads the column. The pair is stored in the line's text itself, as field,
// mark and column. Without a pair, modes 1 and 3 return kSpaltenBreite blanks, so callers test the
// result through OhneEnde.
QString AdrCsvLogik::ZuordnungBearbeiten(int p, int q, int modus) {
    using AdrCsvText::OhneEnde;
    ListenZeilen& links = List1[kLinks];
    ListenZeilen& rechts = List1[kRechts];
    QString spalte(kSpaltenBreite, QLatin1Char(' '));
    if (p < 0 || p >= static_cast<int>(links.size())) return spalte;
    const QString marke = kPaar + QLatin1Char(' ');
    const QString& eintrag = links[static_cast<size_t>(p)].text;
    QString feld;
    bool paarbar = false;
    const qsizetype at = eintrag.indexOf(marke);
    if (at >= 0) {
        feld = eintrag.left(at);
        spalte = BIBModul01::PadRight(OhneEnde(eintrag.mid(at + marke.size())), kSpaltenBreite);
    } else if (modus != 1 && modus != 3) {
        // A caption may carry more after a tab; only the part before it goes into the pair.
        const qsizetype tab = eintrag.indexOf(QLatin1Char('\t'));
        feld = tab >= 0 ? eintrag.left(tab) : eintrag;
        if (q >= 0 && q < static_cast<int>(rechts.size()))
            spalte = BIBModul01::PadRight(OhneEnde(rechts[static_cast<size_t>(q)].text), kSpaltenBreite);
        paarbar = true;
    }
    switch (modus) {
        case 1:
            // The field keeps the blanks it was padded with, and `daten` keeps the column number,
            // which Rechts needs to give the column back.
            if (!OhneEnde(feld).isEmpty()) links[static_cast<size_t>(p)].text = feld;
            return spalte;
        case 2:
            // Refuses a field that already has a pair and a column that does not exist, so callers
            // may try without checking first.
            if (!paarbar || q < 0 || q >= static_cast<int>(rechts.size())) return {};
            // With a longest caption of 10, "Ort" is padded to 11 characters before the mark.
            links[static_cast<size_t>(p)].text =
                BIBModul01::PadRight(feld, MaxFeldLaenge + 1) + marke + spalte;
            // The number must be taken over before the column is erased in the next step.
            links[static_cast<size_t>(p)].daten = rechts[static_cast<size_t>(q)].daten;
            rechts.erase(rechts.begin() + q);
            return {};
        case 3: return spalte;
        default: return {};
    }
}

// Mode 3 changes nothing, so this may be asked at any time. A place outside the list gives blanks
// and therefore false.
bool AdrCsvLogik::Gepaart(int p) { return !AdrCsvText::OhneEnde(ZuordnungBearbeiten(p, 0, 3)).isEmpty(); }

// Has to run after every change of lists or selection, as DoppelKlick relies on the states set
// here. Entry 4 allows Links, entry 5 Rechts.
void AdrCsvLogik::SchalterSetzen() {
    const ListenZeilen& links = List1[kLinks];
    const ListenZeilen& rechts = List1[kRechts];
    const auto gewaehlt = [](const ListenZeilen& l) {
        return std::count_if(l.begin(), l.end(), [](const ListenZeile& z) { return z.gewaehlt; });
    };
    if (Richtung == 1) {
        Cmd1Aktiv[0] = !rechts.empty();
        Cmd1Aktiv[2] = !links.empty();
        Cmd1Aktiv[3] = !rechts.empty();
        Cmd1Aktiv[4] = gewaehlt(rechts) > 0;
        Cmd1Aktiv[5] = gewaehlt(links) > 0;
    } else if (Richtung == 0) {
        if (!links.empty()) {
            bool gepaart = false;
            for (int p = 0; p < static_cast<int>(links.size()) && !gepaart; ++p) gepaart = Gepaart(p);
            Cmd1Aktiv[0] = gepaart;
        }
        Cmd1Aktiv[2] = true;
        Cmd1Aktiv[3] = !rechts.empty();
        const auto n = gewaehlt(links);
        // Pairing goes one to one, so as many fields as columns must be selected, and at least one
        // of each.
        Cmd1Aktiv[4] = n != 0 && n == gewaehlt(rechts);
        bool aufheben = false;
        // One selected field with a pair is enough, since Rechts passes over the selected fields
        // without one.
        for (int p = 0; p < static_cast<int>(links.size()) && !aufheben; ++p)
            aufheben = links[static_cast<size_t>(p)].gewaehlt && Gepaart(p);
        Cmd1Aktiv[5] = aufheben;
    }
}

// Restores a mapping from numbers that each end with a tab. In direction 1 they are places in the
// left list, otherwise pairs of field and column number. The button states are not touched here.
void AdrCsvLogik::LetzteZuordnungLaden(const QString& wert, const QStringList& spalten) {
    std::vector<int> zahlen;
    QString rest = wert;
    for (qsizetype at = rest.indexOf(QLatin1Char('\t')); at >= 0; at = rest.indexOf(QLatin1Char('\t'))) {
        bool ok = false;
        const double d = rest.left(at).trimmed().toDouble(&ok);
        // An unreadable or huge number becomes 0 instead of being dropped, so the numbers behind
        // it keep their place in the pairs. The bound is tested before the conversion to int,
        // which could otherwise overflow. Text after the last tab is ignored.
        zahlen.push_back(ok && std::isfinite(d) && std::abs(d) < 1e9 ? static_cast<int>(std::lround(d)) : 0);
        rest = rest.mid(at + 1);
    }
    ListenZeilen& links = List1[kLinks];
    ListenZeilen& rechts = List1[kRechts];
    if (Richtung == 1) {
        // All lines are copied first and removed afterwards, because removing at once would shift
        // the places the later numbers mean. With A B C and the numbers 2 and 0, the right list
        // gets C, A and the left keeps B.
        for (int n : zahlen)
            if (n >= 0 && n < static_cast<int>(links.size()) && !links[static_cast<size_t>(n)].text.isEmpty())
                rechts.push_back(
                    {links[static_cast<size_t>(n)].text, links[static_cast<size_t>(n)].daten, false});
        for (const ListenZeile& r : rechts) {
            const auto it = std::find_if(links.begin(), links.end(),
                                         [&](const ListenZeile& l) { return l.text == r.text; });
            if (it != links.end()) links.erase(it);
        }
        return;
    }
    // Each stored pair is formed again, while the field and the column are
    // both there and free: the column of the name the mapping was made for,
    // or, for a mapping that knows only the number, the column of that number.
    ZuordnungHinweis.clear();
    const bool nachNamen = !spalten.isEmpty();
    bool gebildet = false;
    for (size_t i = 0; i + 1 < zahlen.size(); i += 2) {
        const int p = zahlen[i];
        const int spalte = zahlen[i + 1];
        if (p < 0 || p >= static_cast<int>(links.size()) || Gepaart(p)) continue;
        // value() gives an empty text for a number outside the stored names, so such a pair is
        // skipped when matching by name.
        const QString name = spalten.value(spalte).trimmed();
        if (nachNamen && name.isEmpty()) continue;
        const auto it = std::find_if(rechts.begin(), rechts.end(), [&](const ListenZeile& r) {
            // Compares with the number kept in the line, not with its place, because each pairing
            // shifts the places of the remaining columns.
            return nachNamen ? r.text.trimmed() == name : r.daten == spalte;
        });
        if (it == rechts.end()) continue;
        ZuordnungBearbeiten(p, static_cast<int>(it - rechts.begin()), 2);
        gebildet = true;
    }
    if (zahlen.size() < 2) return;
    QStringList gespeichert;
    for (const QString& s : spalten)
        if (!s.trimmed().isEmpty()) gespeichert << s.trimmed();
    // DateiSpalten holds trimmed names without blank ones, so the stored names are brought to the
    // same form first. The comparison includes the order: the same columns in another sequence
    // also give the hint.
    if (nachNamen && gespeichert != DateiSpalten)
        ZuordnungHinweis = AppHelper::FillPlaceholders(
            Txt(98060), {gespeichert.join(QStringLiteral(", ")), DateiSpalten.join(QStringLiteral(", "))});
    else if (!nachNamen && gebildet)
        ZuordnungHinweis = Txt(98061);
}

}  // namespace zk::office
