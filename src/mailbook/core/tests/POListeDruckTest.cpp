// The printout of the mail-book list: its heading per view and sort, the
// rules after every fifth row, the cut columns, the headings on every page
// and the count.
#include "base/core/PrintSettings.h"
#include "mailbook/core/POBearbeitenLogik.h"
#include "mailbook/core/POListeDruck.h"
#include "printengine/core/PrintEngine.h"
#include "testsupport/Fixture.h"

namespace POListeDruckTest {

// The 13 cells of a list row in the window's order: date, number, type, kind and its text, match
// code, addressee and so on. The heading takes its date or match code from such rows, so the
// positions matter.
QStringList Zeile(int i, const QString& adressat = QStringLiteral("Meier")) {
    return {QStringLiteral("2024.03.05"),
            QStringLiteral("%1").arg(i, 8, 10, QLatin1Char('0')),
            QStringLiteral("E"),
            QStringLiteral("1"),
            QStringLiteral("Brief"),
            QStringLiteral("MEIER"),
            adressat,
            QStringLiteral("Anna"),
            QStringLiteral("12345"),
            QStringLiteral("Angebot"),
            QStringLiteral("AB"),
            QStringLiteral("0"),
            QStringLiteral("0")};
}

class ListenDruck : public zk::test::Fixture {
protected:
    // n rows that differ only in their number, with the sort direction left at 1, ascending. The
    // view stays 0 unless a test sets it.
    POListeDruck::Liste liste(int n) {
        POListeDruck::Liste l;
        l.titel = QStringLiteral("Postbuch / Posteingang");
        l.sortKopf = QStringLiteral("Datum");
        for (int i = 1; i <= n; ++i) l.zeilen << Zeile(i);
        return l;
    }
    // Counts the drawn lines on all pages. The template's own rules are among them, so a result
    // means something only in comparison with an empty list.
    static int regeln(const zk::print::PrintDocument& d) {
        int n = 0;
        for (const auto& p : d.pages)
            for (const auto& item : p.items) n += item.kind == zk::print::ItemKind::Line;
        return n;
    }
};

TEST_F(ListenDruck, HeadingNamesTheViewAndTheSort) {
    POListeDruck::Liste l = liste(1);
    // Liste has no field for the chosen date or match code: 2024.03.05 and MEIER come from the
    // row. The query view names no values even though there is a row. Direction 1 gives
    // "aufsteigend", 2 "absteigend".
    const struct {
        int ansicht;
        const char* kopf;
        int richtung;
        const char* text;
    } faelle[] = {
        {POBearbeitenLogik::Heute, "Datum", 1,
         "Auswahl nach Datum: 2024.03.05  -   Sortierung nach Datum aufsteigend"},
        {POBearbeitenLogik::Datum, "Datum", 1,
         "Auswahl nach Datum: 2024.03.05  -   Sortierung nach Datum aufsteigend"},
        {POBearbeitenLogik::Alle, "Adressat", 2, "Alle Datensätze  -   Sortierung nach Adressat absteigend"},
        {POBearbeitenLogik::Match, "Datum", 1,
         "Auswahl nach Match: MEIER  -   Sortierung nach Datum aufsteigend"},
        {POBearbeitenLogik::Abfrage, "Datum", 1, "Auswahlkriterien:   -   Sortierung nach Datum aufsteigend"},
    };
    for (const auto& f : faelle) {
        l.ansicht = f.ansicht;
        l.sortKopf = QString::fromUtf8(f.kopf);
        l.sortRichtung = f.richtung;
        EXPECT_EQ(POListeDruck::Ueberschrift(l), QString::fromUtf8(f.text));
    }
    // Without rows there is no match code to name, so its place stays empty and the rest of the
    // heading is kept. Sort column and direction are still those of the last case.
    l.zeilen.clear();
    l.ansicht = POBearbeitenLogik::Match;
    EXPECT_EQ(POListeDruck::Ueberschrift(l),
              QStringLiteral("Auswahl nach Match:   -   Sortierung nach Datum aufsteigend"));
}

TEST_F(ListenDruck, RulesCountAndLandscape) {
    // An empty list has the rules of the template, under the heading and above the count.
    zk::print::PrintEngine leer;
    POListeDruck::ListeDrucken(leer, liste(0), 3);
    // The number of rules the template draws by itself, subtracted below so that only those
    // between the rows count.
    const int grund = regeln(leer.Document());
    // Four rows give no rule and five give one; twelve give two, because the last group of two is
    // not complete.
    for (const auto& [n, mehr] : {std::pair{0, 0}, std::pair{4, 0}, std::pair{5, 1}, std::pair{12, 2}}) {
        zk::print::PrintEngine pp;
        POListeDruck::ListeDrucken(pp, liste(n), 3);
        const zk::print::PrintDocument& d = pp.Document();
        ASSERT_FALSE(d.pages.empty());
        EXPECT_GT(d.pages.at(0).paper.width(), d.pages.at(0).paper.height());
        EXPECT_EQ(regeln(d) - grund, mehr) << n;  // after rows 5 and 10, not after 12
        // The count stands on the last page and is printed for an empty list too, as 0.
        EXPECT_TRUE(d.pages.back().textLines().contains(
            QStringLiteral("Anzahl der selektierten Poststücke: %1").arg(n)))
            << d.pages.back().textLines().join('|').toStdString();
    }
}

TEST_F(ListenDruck, LongAddresseesAreCutAndEveryPageHasTheHeadings) {
    POListeDruck::Liste l = liste(0);
    const QString lang = QStringLiteral("Sehr lange Firmenbezeichnung eines Adressaten GmbH & Co. KG");
    // 120 rows do not fit on one page, so the list has to break and repeat its column headings.
    for (int i = 1; i <= 120; ++i) l.zeilen << Zeile(i, lang);
    zk::print::PrintEngine pp;
    POListeDruck::ListeDrucken(pp, l, 3);
    const zk::print::PrintDocument& d = pp.Document();
    ASSERT_GT(d.pages.size(), 1u);
    int zeilen = 0;
    for (const auto& p : d.pages) {
        bool kopf = false;
        for (const auto& item : p.items) {
            if (item.kind != zk::print::ItemKind::Text) continue;
            // The heading is underlined, while the cells checked below are not: the underline must
            // be switched off again before the rows, on every page.
            if (item.text == u"Adressat") {
                kopf = true;
                EXPECT_TRUE(item.font.underline);
            }
            // A cut addressee keeps its beginning, so the prefix finds it. It must be shorter than
            // the full text and at most 550 wide in the engine's units.
            if (item.text.startsWith(QStringLiteral("Sehr lange"))) {
                ++zeilen;
                EXPECT_LT(item.text.size(), lang.size());
                EXPECT_LE(pp.TextWidth(item.text), 550.0);
            }
            if (item.text == u"Angebot") {
                EXPECT_FALSE(item.font.underline);
            }
        }
        EXPECT_TRUE(kopf) << "page " << p.number;
    }
    // Each row appears exactly once; a row lost or repeated at a page break would change the sum.
    EXPECT_EQ(zeilen, 120);
}

}  // namespace POListeDruckTest
