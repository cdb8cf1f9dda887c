// The buttons, the automatic mapping, the moving buttons and the selection
// limits of the field-mapping dialog.
#include <algorithm>

#include <QFileInfo>
#include <QLocale>

#include "base/core/ModalParameters.h"
#include "base/core/TextCatalogue.h"
#include "office/core/AdrCsvLogik.h"
#include "office/core/AdrCsvText.h"
#include "ui/core/MessageBoxParams.h"

namespace zk::office {

namespace AdrCsvBefehleDetail {

// Packs the values as a QVariantList, the form in which they fit into one slot of the modal
// parameters; Werte is the way back.
QVariantList Liste(const std::vector<QVariant>& werte) { return {werte.begin(), werte.end()}; }

// Unpacks a list to at least n values, filling up with invalid QVariants: one value with n = 3
// gives that value and two empty ones. Longer lists keep their surplus, and a variant that holds
// no list gives n empty values, so callers may index up to n - 1.
std::vector<QVariant> Werte(const QVariant& v, size_t n) {
    const QVariantList l = v.toList();
    std::vector<QVariant> w(l.begin(), l.end());
    w.resize(std::max(n, w.size()));
    return w;
}

}  // namespace AdrCsvBefehleDetail

void AdrCsvLogik::AlleWaehlen(int liste) {
    // Checked before the number is used as an index into List1.
    if (liste != kLinks && liste != kRechts) return;
    for (ListenZeile& z : List1[static_cast<size_t>(liste)]) z.gewaehlt = true;
    SchalterSetzen();
}

// In direction 1 the selected lines move from the right list to the left. Otherwise nothing moves
// as such: selected columns on the right are paired with selected fields on the left, and a paired
// column leaves the right list.
void AdrCsvLogik::Links() {
    ListenZeilen& links = List1[kLinks];
    ListenZeilen& rechts = List1[kRechts];
    if (Richtung == 1) {
        for (size_t s = 0; s < rechts.size();) {
            if (!rechts[s].gewaehlt) {
                ++s;
                continue;
            }
            links.push_back({rechts[s].text, rechts[s].daten, false});
            // s is not advanced after the removal, because the next line has moved to this place.
            rechts.erase(rechts.begin() + static_cast<qsizetype>(s));
        }
    } else {
        // The selected columns from the top, one to one with the selected
        // fields not yet paired from the top.
        for (size_t s = 0; s < rechts.size(); ++s) {
            // Pairing removes column s, so the next column takes its place while t runs on. With
            // fields 0 and 2 and columns 1 and 2 selected, t = 0 takes column 1, the other column
            // slides to place 1, and t = 2 takes it. A paired field stays selected, but mode 2
            // refuses it on a later pass.
            if (!rechts[s].gewaehlt) continue;
            const int letzte = static_cast<int>(links.size()) - 1;
            for (int t = 0; t <= letzte; ++t) {
                // Tested again for every field, since each pairing shortens the right list and s
                // may then lie past its end.
                if (rechts.empty() || s >= rechts.size()) break;
                if (links[static_cast<size_t>(t)].gewaehlt && rechts[s].gewaehlt)
                    ZuordnungBearbeiten(t, static_cast<int>(s), 2);
            }
        }
    }
    SchalterSetzen();
}

// The way back of Links: in direction 1 it moves the selected lines to the right list, otherwise
// it dissolves the pairs of the selected fields and returns their columns.
void AdrCsvLogik::Rechts() {
    ListenZeilen& links = List1[kLinks];
    ListenZeilen& rechts = List1[kRechts];
    if (Richtung == 1) {
        for (size_t s = 0; s < links.size();) {
            if (!links[s].gewaehlt) {
                ++s;
                continue;
            }
            rechts.push_back({links[s].text, links[s].daten, false});
            links.erase(links.begin() + static_cast<qsizetype>(s));
        }
    } else {
        for (int t = 0; t < static_cast<int>(links.size()); ++t) {
            if (!links[static_cast<size_t>(t)].gewaehlt) continue;
            // Mode 1 dissolves the pair and gives back the column's name. For a field without a
            // pair it gives only blanks, which OhneEnde turns into an empty text, so nothing is
            // added. The column number still stands in the field's `daten` and goes back with the
            // name, to the end of the list.
            const QString spalte = AdrCsvText::OhneEnde(ZuordnungBearbeiten(t, 0, 1));
            if (!spalte.isEmpty()) rechts.push_back({spalte, links[static_cast<size_t>(t)].daten, false});
        }
    }
    SchalterSetzen();
}

// Pairs each field with the first column of the same name. If a name occurs twice on the right,
// the second column stays free for a later field of that name, because mode 2 refuses a field that
// already has a pair.
void AdrCsvLogik::Automatisch() {
    ListenZeilen& links = List1[kLinks];
    const int m = static_cast<int>(links.size());
    for (int i = 0; i < m; ++i) {
        const int k = static_cast<int>(List1[kRechts].size());
        for (int j = 0; j < k; ++j) {
            const ListenZeilen& rechts = List1[kRechts];
            // k was taken before the pairings of this round, and a pairing shortens the list.
            if (j >= static_cast<int>(rechts.size())) break;
            if (AdrCsvText::Gleich(links[static_cast<size_t>(i)].text, rechts[static_cast<size_t>(j)].text))
                ZuordnungBearbeiten(i, j, 2);
        }
    }
    SchalterSetzen();
}

// Pairs the fields of a price sheet by fixed rules from caption to column. The four price columns
// are found by their place relative to the unit price, the others by their name.
void AdrCsvLogik::PreisblattZuordnen() {
    using AdrCsvText::Gross;
    const auto gross = [](const QString& t) { return Gross(t.trimmed()); };
    const ListenZeilen& rechts = List1[kRechts];
    const QString einheitspreis = gross(Txt(3205));
    const auto ep = std::find_if(rechts.begin(), rechts.end(),
                                 [&](const ListenZeile& z) { return gross(z.text) == einheitspreis; });
    // The price columns are the columns at places 6 to 9, when they stand before the unit price.
    std::array<QString, 5> preis;
    if (ep != rechts.end()) {
        // With the unit price at place 7, only price 1 is set, from place 6; prices 2 to 4 stay
        // empty. All four need it at place 10 or later.
        const auto p = static_cast<size_t>(ep - rechts.begin());
        for (size_t k = 1; k <= 4; ++k)
            if (p > k + 5) preis[k] = gross(rechts[k + 5].text);
    }
    // The price columns are noted by name before the first pairing, because every pairing removes
    // a column and shifts the places behind it.
    const std::pair<QString, QString> regeln[] = {
        {gross(Txt(5370)), gross(Txt(98047))},
        {gross(Txt(6285) + QStringLiteral(" 1")), preis[1]},
        {gross(Txt(6285) + QStringLiteral(" 2")), preis[2]},
        {gross(Txt(6285) + QStringLiteral(" 3")), preis[3]},
        {gross(Txt(6285) + QStringLiteral(" 4")), preis[4]},
        {einheitspreis, einheitspreis},
        {gross(Txt(39940)), gross(Txt(11555))},
    };
    for (int t = 0; t < static_cast<int>(List1[kLinks].size()); ++t) {
        const QString feld = gross(List1[kLinks][static_cast<size_t>(t)].text);
        for (const auto& [regelFeld, spalte] : regeln) {
            if (feld != regelFeld) continue;
            const ListenZeilen& r = List1[kRechts];
            // A rule without a column name finds nothing; searching for the empty text could hit a
            // column whose caption is blank. The place is looked up anew for each field, since
            // earlier pairings have shifted the list.
            const auto q =
                spalte.isEmpty() ? r.end() : std::find_if(r.begin(), r.end(), [&](const ListenZeile& z) {
                    return gross(z.text) == spalte;
                });
            if (q != r.end()) ZuordnungBearbeiten(t, static_cast<int>(q - r.begin()), 2);
            break;
        }
    }
    SchalterSetzen();
}

// Moves the selected columns one place, index 0 up and index 1 down, then sets the buttons.
void AdrCsvLogik::SSC_Click(int index) {
    ListenZeilen& r = List1[kRechts];
    const int n = static_cast<int>(r.size());
    // Moves the selected line from b to a. Text and number travel together, as the number
    // identifies the column when a mapping is restored, and the selection goes along so that
    // repeated clicks move the same line.
    const auto tauschen = [&r](int a, int b) {
        std::swap(r[static_cast<size_t>(a)].text, r[static_cast<size_t>(b)].text);
        std::swap(r[static_cast<size_t>(a)].daten, r[static_cast<size_t>(b)].daten);
        r[static_cast<size_t>(a)].gewaehlt = true;
        r[static_cast<size_t>(b)].gewaehlt = false;
    };
    if (index == 0) {
        for (int i = 0; i < n; ++i)
            if (r[static_cast<size_t>(i)].gewaehlt && i > 0) tauschen(i - 1, i);
    } else if (index == 1) {
        for (int i = n - 1; i >= 0; --i)
            if (i < n - 1 && r[static_cast<size_t>(i)].gewaehlt) tauschen(i + 1, i);
    }
    SchalterSetzen();
}

bool AdrCsvLogik::DoppelKlick(int liste) {
    // The button states decide below whether the move is allowed, so they are first brought up to
    // date with the selection.
    SchalterSetzen();
    if (liste == kLinks && Cmd1Aktiv[5]) {
        Rechts();
        return true;
    }
    if (liste == kRechts && Cmd1Aktiv[4]) {
        Links();
        return true;
    }
    return false;
}

AdrCsvLogik::Pruefung AdrCsvLogik::ImportPruefen() {
    // For kind 3 the fields 5 and 25 exclude each other, as do 6 and 26. The numbers are places in
    // the left list; Gepaart answers false for a place that does not exist, so a short list
    // passes.
    if (ExImArt == 3 && ((Gepaart(5) && Gepaart(25)) || (Gepaart(6) && Gepaart(26))))
        return Pruefung::Ausschluss;
    if (!Gepaart(0)) return Pruefung::ErstesFeldFrei;
    return Pruefung::Ok;
}

QString AdrCsvLogik::OeffnenFilter(const QString& version) {
    QString filter;
    // Without a version text the Excel entry is left out. The ";;" separates the entries of a Qt
    // file filter.
    if (!version.isEmpty()) filter = QStringLiteral("Excel (*.XLS *.xls *.XLSX *.xlsx);;");
    return filter + QStringLiteral("CSV - ") + Txt(98010) + QStringLiteral(" (*.TXT *.txt *.CSV *.csv);;") +
           Txt(98011) + QStringLiteral(" (*)");
}

QString AdrCsvLogik::SpeichernFilter(const QString& version) {
    QString filter;
    if (!version.isEmpty()) {
        // The leading number of the version text ("16.0" is 16).
        QString zahl;
        // Stops at the first character that is neither digit nor dot. "16.0" gives 16 and offers
        // XLSX, "11.0" gives 11 and still offers XLS; a text without a leading number counts as 0
        // and also gets XLS.
        for (QChar c : version.trimmed()) {
            if (!c.isDigit() && c != QLatin1Char('.')) break;
            zahl += c;
        }
        filter = QLocale::c().toDouble(zahl) > 11 ? QStringLiteral("Excel (*.XLSX *.xlsx);;")
                                                  : QStringLiteral("Excel (*.XLS *.xls);;");
    }
    return filter + QStringLiteral("CSV (*.TXT *.txt);;") + Txt(98011) + QStringLiteral(" (*)");
}

// Adds the ending of the chosen file type when the name has none of that type's endings: "liste"
// with "Excel (*.XLSX *.xlsx)" becomes "liste.xlsx", while "Liste.XLSX" stays as it is.
QString AdrCsvLogik::ExportDatei(const QString& name, const QString& typ) {
    // The patterns between the brackets of the type: "*.XLSX *.xlsx".
    const qsizetype auf = typ.lastIndexOf(QLatin1Char('('));
    const qsizetype zu = typ.lastIndexOf(QLatin1Char(')'));
    if (auf < 0 || zu < auf) return name;
    const QStringList muster = typ.mid(auf + 1, zu - auf - 1).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    QStringList endungen;
    for (const QString& m : muster)
        if (m.startsWith(QStringLiteral("*.")) && m.size() > 2) endungen << m.mid(2).toLower();
    // "Alle Dateien (*)": the name's own ending decides.
    if (endungen.isEmpty()) return name;
    // Only the part after the last dot counts, so "liste.2024" becomes "liste.2024.xlsx".
    const QString endung = QFileInfo(name).suffix().toLower();
    if (endungen.contains(endung)) return name;
    return name + QLatin1Char('.') + endungen.front();
}

QString AdrCsvLogik::VorschlagName(const QString& projektName, const QString& exportOrdner) const {
    if (projektName.trimmed().isEmpty()) return {};
    // The folder is put directly before the name and must bring its own separator at the end.
    return exportOrdner + (ExImArt == 51 || ExImArt == 500 ? QStringLiteral("Adressen") : projektName);
}

// Fills the shared parameter slots for the limits dialog. GrenzenUebernehmen reads the answer from
// the same slots, but in another layout.
void AdrCsvLogik::GrenzenVorbereiten() const {
    auto& p = modalParameters().gParameter;
    p[1] = ExImArt;
    p[2] = FeldNamen;
    p[3] = AdrCsvBefehleDetail::Liste(VonWerte);
    p[4] = AdrCsvBefehleDetail::Liste(BisWerte);
    p[5] = FeldTypen;
    p[6] = AdrCsvBefehleDetail::Liste(ZusatzWerte);
    p[7] = QString();
}

void AdrCsvLogik::GrenzenUebernehmen() {
    const auto& p = modalParameters().gParameter;
    // On the way back slot 1 tells whether the entries were accepted; 0 leaves all limits as they
    // were. The field names are not returned, so values, types and extras lie one slot lower than
    // on the way in.
    if (p[1].toInt() != 0) {
        // The lists are brought to at least one entry per field, even if the dialog returned
        // fewer.
        const auto n = static_cast<size_t>(FeldNamen.size());
        VonWerte = AdrCsvBefehleDetail::Werte(p[2], n);
        BisWerte = AdrCsvBefehleDetail::Werte(p[3], n);
        FeldTypen = p[4].toStringList();
        ZusatzWerte = AdrCsvBefehleDetail::Werte(p[5], n);
        SortFeld = p[6].toString();
    }
    // Cleared after a refusal too, so that the next user of the shared slots finds no leftovers.
    BIBModul01::MsgBoxParamLoeschen();
}

}  // namespace zk::office
