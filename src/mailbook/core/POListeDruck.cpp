/*
 * Prints a list of mail entries as a table with a selection line on top and a total at the end.
 * One column table drives both the headings, drawn by a page callback, and the cells of each row,
 * so the two stay aligned. The callback must be registered before the document starts and is
 * removed after it ends.
 */
#include "mailbook/core/POListeDruck.h"

#include <array>

#include "base/core/PrintSettings.h"
#include "mailbook/core/POBearbeitenLogik.h"
#include "printengine/core/PageHeaderFooter.h"
#include "printengine/core/PrintEngine.h"
#include "printengine/core/PrintSettingsApply.h"

namespace POListeDruckDetail {

// A printed column: heading, x, the cell (from 0) of the row, the width it is cut to.
struct Spalte {
    const char* kopf;
    double x;
    int zelle;
    // 0 prints the text uncut.
    double breite;
};
// Cells 2 and 3 of a row are not printed. The two cut widths leave a gap of 20 before the next
// column: 830 + 550 ends at 1380, and "Person" starts at 1400. Moving a column means checking the
// width of the one before it.
constexpr std::array<Spalte, 8> kSpalten{{{"Datum", 0, 0, 0},
                                          {"Nummer", 175, 1, 0},
                                          {"Art", 320, 4, 0},
                                          {"Match", 600, 5, 0},
                                          {"Adressat", 830, 6, 550},
                                          {"Person", 1400, 7, 480},
                                          {"PLZ", 1900, 8, 0},
                                          {"Inhalt", 2020, 9, 0}}};
constexpr int kZeichenZelle = 10;  // printed right-aligned at the body's right edge

// A row with too few cells gives an empty text instead of an access beyond its end.
QString Zelle(const QStringList& z, int i) { return i < z.size() ? z.at(i) : QString(); }

}  // namespace POListeDruckDetail

namespace POListeDruck {

QString Ueberschrift(const Liste& liste) {
    namespace D = POListeDruckDetail;
    // The selected date or match is not passed separately but taken from the first row; for an
    // empty list the line just ends after its label.
    const QStringList erste = liste.zeilen.isEmpty() ? QStringList() : liste.zeilen.first();
    QString auswahl;
    switch (liste.ansicht) {
        case POBearbeitenLogik::Heute:
        case POBearbeitenLogik::Datum:
            auswahl = QStringLiteral("Auswahl nach Datum: ") + D::Zelle(erste, 0);
            break;
        case POBearbeitenLogik::Alle: auswahl = QStringLiteral("Alle Datensätze"); break;
        case POBearbeitenLogik::Match:
            auswahl = QStringLiteral("Auswahl nach Match: ") + D::Zelle(erste, 5);
            break;
        default: auswahl = QStringLiteral("Auswahlkriterien: "); break;
    }
    return auswahl + QStringLiteral("  -   Sortierung nach ") + liste.sortKopf +
           (liste.sortRichtung == 1 ? QStringLiteral(" aufsteigend") : QStringLiteral(" absteigend"));
}

void ListeDrucken(zk::print::PrintEngine& pp, const Liste& liste, int modus) {
    namespace D = POListeDruckDetail;
    const QString schrift = zk::printSettings().glPPFont;
    // `pp` is captured by reference and the font by value, so the engine has to outlive the
    // registration. The callback sets its own font, as it runs between the rows.
    pp.OnEndPage([&pp, schrift](int) {
        pp.SetFont(schrift, 8, false, false, true);
        pp.SetY(10, 2);
        for (const D::Spalte& s : D::kSpalten) pp.PrintText(s.x, QString::fromUtf8(s.kopf), 1, false, -1, 0);
        pp.PrintText(pp.GetPageWidth(), QStringLiteral("Zeichen"), 2, false, -1, 0);
        pp.NewLine(1.0);
    });
    pp.LeftMargin(50);
    pp.BodyWidth(2550);
    BIBModul01::PPDruckEinstellungen(pp, -1, QString());
    QString vorlage = QStringLiteral("Standard_02a"), firma, kopfText = QStringLiteral(" "), projBez1,
            projBez2;
    BIBModul01::DruckKopfVorlage(pp, liste.titel, QString(), vorlage, firma, kopfText, projBez1, projBez2, 1);
    pp.StartDoc(modus, 1, liste.titel, QStringLiteral("Q"), 0);
    pp.SetFont(schrift, 8, false, false, false);
    pp.MoveDown(15);
    pp.PrintText(0, Ueberschrift(liste), 1, true, -1, 0);
    pp.MoveDown(15);
    pp.DrawHLine(1, 0, 0, 0, 4);
    // Counts from 1 so that the rule falls after full groups of five: 12 rows get one after row 5
    // and one after row 10. Hence the `i - 1` on access.
    for (int i = 1; i <= liste.zeilen.size(); ++i) {
        const QStringList& z = liste.zeilen.at(i - 1);
        for (const D::Spalte& s : D::kSpalten) {
            const QString text = D::Zelle(z, s.zelle);
            pp.PrintText(s.x, s.breite > 0 ? pp.FitText(text, s.breite) : text, 1, false, -1, 0);
        }
        // Placed by the same right edge as its heading in the callback, not by the column table,
        // so it follows a changed body width.
        pp.PrintText(pp.GetPageWidth(), D::Zelle(z, D::kZeichenZelle), 2, false, -1, 0);
        pp.NewLine(1.0);
        if (i % 5 == 0) {
            pp.MoveDown(2);
            pp.DrawHLine(1, 0, 0, 0, 4);
            pp.MoveDown(2);
        } else {
            pp.MoveDown(5);
        }
    }
    pp.MoveDown(10);
    pp.DrawHLine(1, 0, 0, 0, 4);
    pp.MoveDown(5);
    pp.PrintText(
        0, QStringLiteral("Anzahl der selektierten Poststücke: ") + QString::number(liste.zeilen.size()), 1,
        false, -1, 0);
    pp.EndDoc();
    // Clears the callback, so that a later document on the same engine does not receive these
    // column headings.
    pp.OnEndPage({});
}

}  // namespace POListeDruck
