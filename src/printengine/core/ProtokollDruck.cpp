/*
 * Collects protocol lines in a process-wide store and prints them as a grouped list.
 * ProtokollDrucken is driven by its action number: 1 empties the store, 2 appends a line of fixed
 * width, and the ending actions take the lines out, sort them if asked and pass them to Zeilen.
 * Zeilen relies on the fixed columns that Fit produced, because it finds the code again by
 * position.
 */
#include "printengine/core/ProtokollDruck.h"

#include <algorithm>

#include "base/core/AnsiCodec.h"
#include "base/core/PrintSettings.h"
#include "base/core/QuickPak.h"
#include "base/core/TextCatalogue.h"
#include "printengine/core/PageHeaderFooter.h"
#include "printengine/core/PrintEngine.h"
#include "printengine/core/PrintSettingsApply.h"

namespace ProtokollDruckDetail {

constexpr int kCodeBreite = 6;
constexpr int kTextBreite = 122;
constexpr int kUeberschriftCode = 4;  // codes up to this length head a group
const QString kSchrift = QStringLiteral("Courier New");

QString Fit(const QString& text, int breite) {
    return text.left(breite).leftJustified(breite, QLatin1Char(' '));
}

// Splits a stored line at column 6 and judges it by its code without the padding: "0101" has 4
// characters and heads a group, "010101" has 6 and is an ordinary line. An empty code counts as a
// heading too. Headings print without their code, ordinary lines with it.
void Zeilen(zk::print::PrintEngine& pp, const QStringList& zeilen) {
    const QString listenSchrift = zk::printSettings().glPPFont;
    pp.SetFont(kSchrift, 9, false, false, false);
    bool erste = true;
    for (const QString& zeile : zeilen) {
        const QString code = zk::QPRTrim(zeile.left(kCodeBreite));
        if (code.size() <= kUeberschriftCode) {
            // Room of 20 mm is asked for before the blank line and the heading are set, so that a
            // heading does not start at the very bottom of a page.
            pp.NeedSpace(200);
            if (!erste) pp.NewLine(1);
            pp.SetFont(listenSchrift, 11, true, false, false);
            pp.PrintText(0, zeile.mid(kCodeBreite));
            pp.MoveDown(20);
            pp.SetFont(kSchrift, 9, false, false, false);
        } else {
            pp.PrintText(0, zeile);
        }
        pp.NewLine(1);
        erste = false;
    }
}

}  // namespace ProtokollDruckDetail

namespace BIBModul01 {

void ProtokollDrucken(qint16 aktion, const QString& code, const QString& text, const QString& text2,
                      const QString& unbenutzt, bool sortieren, qint16 sortLaenge, zk::print::PrintEngine* pp,
                      bool vorschau) {
    namespace D = ProtokollDruckDetail;
    (void)unbenutzt;
    zk::print::ProtokollZeilen& speicher = zk::print::ProtokollZeilen::current();
    if (aktion == 1) {
        speicher.zeilen.clear();
        speicher.begonnen = true;
        return;
    }
    if (aktion == 2) {
        speicher.zeilen << D::Fit(code, D::kCodeBreite) + D::Fit(text, D::kTextBreite);
        return;
    }
    if (aktion != 3 && aktion != 4 && aktion != 31 && aktion != 32) return;
    // The store is emptied before anything is printed, so the protocol has ended even when a later
    // step returns early.
    QStringList zeilen = std::move(speicher.zeilen);
    speicher.zeilen.clear();
    speicher.begonnen = false;
    if (zeilen.isEmpty()) return;
    if (sortieren) {
        // The code always takes part in the key: a `sortLaenge` of 10 compares 16 characters, 0 or
        // a negative one just the 6 of the code.
        const int laenge = D::kCodeBreite + std::max<int>(0, sortLaenge);
        // Compares the ANSI bytes, not the language's alphabet. The padding blank is lower than a
        // digit, so heading "0101" comes before its line "010101". Lines with equal keys keep the
        // order in which they were added.
        std::stable_sort(zeilen.begin(), zeilen.end(), [laenge](const QString& a, const QString& b) {
            return zk::ToAnsi(a.left(laenge)) < zk::ToAnsi(b.left(laenge));
        });
    }
    if (aktion == 4) return;
    if (aktion == 3) {
        zk::print::PrintEngine eigenes;
        // The -1 switches the watermark flag on.
        BIBModul01::PPDruckEinstellungen(eigenes, -1, QString());
        const QString titel = text.isEmpty() ? zk::Txt(2355) : text;
        // "<Bez>" takes the second text; a blank keeps the project's description out.
        QString vorlage = QStringLiteral("Standard_02"), firma, kopfText, projBez2;
        QString bez = text2.isEmpty() ? QStringLiteral(" ") : text2;
        BIBModul01::DruckKopfVorlage(eigenes, titel, QString(), vorlage, firma, kopfText, bez, projBez2, 1);
        if (!eigenes.StartDoc(vorschau ? -1 : 0, 1, titel, QStringLiteral("H"), 0)) return;
        D::Zeilen(eigenes, zeilen);
        eigenes.EndDoc();
        eigenes.Quit();
        return;
    }
    if (!pp) return;
    if (aktion == 31) {
        pp->PageBreak();
        zk::printSettings().gLegende.clear();
    }
    D::Zeilen(*pp, zeilen);
}

}  // namespace BIBModul01
