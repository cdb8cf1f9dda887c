// The statistics workbook, read back: headings by kind, amounts as numbers,
// dates as dates, texts as texts, and a folder that cannot be written.
#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include "base/core/DateUtil.h"
#include "statistics/core/StatistikBlatt.h"
#include "testsupport/Fixture.h"

namespace {

using namespace zk::statistics;

// Builds statistics sheets, saves them and reads them back from the file. The constructor already
// writes the heading row, chosen by mode, action and, for cost types, by which group comes first;
// rows are then added below it. Saving takes only a folder: file name and message follow from the
// kind of statistics. The tests compare heads and cells by column index, so a moved column shows
// up at once.
class Blatt : public zk::test::Fixture {
protected:
    // Dates are asked for as dates, since a date cell would otherwise not be sure to compare as a
    // QDate. The empty sheet after a failed read avoids front() on an empty list.
    zk::workbook::Sheet lesen(const QString& datei) {
        zk::workbook::Workbook b;
        const auto r = zk::workbook::ReadWorkbook(datei, b, zk::workbook::DateCells::AsDates);
        EXPECT_TRUE(r.ok()) << r.message.toStdString();
        return b.sheets.empty() ? zk::workbook::Sheet{} : b.sheets.front();
    }
};

TEST_F(Blatt, ArticleSheetOfInvoicesReadBack) {
    StatistikBlatt s(StatistikModus::Artikel, QStringLiteral("R"));
    ArtikelFelder f;
    // The trailing blanks must be gone in the sheet, while the leading zeros stay.
    f.artikel = QStringLiteral("0042          ");
    f.text = QStringLiteral("Fliese");
    f.eh = QStringLiteral("m2");
    f.ep = 1234.5;
    f.nr = QStringLiteral("R7");
    f.dat = 0;
    f.kdNr = QStringLiteral("HUBER");
    f.zweiter = QStringLiteral("MAIER");
    f.mg = 2;
    // Fits the other values, 2 x 1234.5 = 2469, and differs from both, so a mixed-up column is
    // noticed.
    f.netto = 2469;
    s.artikelZeile(f);
    const BlattErgebnis e = s.speichern(folder());
    ASSERT_TRUE(e.ok) << e.meldung.toStdString();
    EXPECT_EQ(QFileInfo(e.datei).fileName(), QStringLiteral("Zk4_Rechnungsstatistik.xlsx"));
    EXPECT_EQ(e.meldung, QStringLiteral("Rechnungsstatistik '") + QDir::toNativeSeparators(e.datei) +
                             QStringLiteral("' wurde erstellt."));
    const zk::workbook::Sheet b = lesen(e.datei);
    EXPECT_EQ(b.name, QStringLiteral("Rechnungsstatistik"));
    EXPECT_EQ(b.cell(0, 4).toString(), QStringLiteral("Rech.Nr."));
    EXPECT_EQ(b.cell(0, 7).toString(), QStringLiteral("Liefermatch"));
    // Every column of the row, in the order of the heads.
    EXPECT_EQ(b.cell(1, 0).toString(), QStringLiteral("0042"));  // leading zeros kept
    // toString() would turn a number into text as well; only the type shows that the cell itself
    // holds text.
    EXPECT_EQ(b.cell(1, 0).typeId(), QMetaType::QString);
    EXPECT_EQ(b.cell(1, 1).toString(), QStringLiteral("Fliese"));
    EXPECT_EQ(b.cell(1, 2).toString(), QStringLiteral("m2"));
    EXPECT_DOUBLE_EQ(b.cell(1, 3).toDouble(), 1234.5);
    EXPECT_EQ(b.cell(1, 4).toString(), QStringLiteral("R7"));
    EXPECT_FALSE(b.cell(1, 5).isValid());  // day 0: empty
    EXPECT_EQ(b.cell(0, 6).toString(), QStringLiteral("Rechnungsmatch"));
    EXPECT_EQ(b.cell(1, 6).toString(), QStringLiteral("HUBER"));  // the customer
    EXPECT_EQ(b.cell(1, 7).toString(), QStringLiteral("MAIER"));
    EXPECT_EQ(b.cell(0, 8).toString(), QStringLiteral("Menge"));
    EXPECT_DOUBLE_EQ(b.cell(1, 8).toDouble(), 2);
    EXPECT_EQ(b.cell(0, 9).toString(), QStringLiteral("Betrag"));
    EXPECT_DOUBLE_EQ(b.cell(1, 9).toDouble(), 2469);
}

TEST_F(Blatt, HeadingsByKindAndDates) {
    struct Fall {
        const char* aktion;
        const char* nr;
        const char* datum;
        const char* match;
        const char* liefer;
        const char* titel;
    };
    // Of these three kinds only the order "B1" has a head for the second match. The others carry a
    // single blank there, not an empty text.
    const Fall faelle[] = {
        {"A", "AnbotsNr", "Anbots Datum", "Anbotmatch", " ", "Anbotsstatistik"},
        {"B1", "BestelNr", "Bestel. Datum", "Bestellungsmatch", "Liefermatch", "Bestellungsstatistik"},
        {"G1", "AuftrNr", "Auftr. Datum", "Auftragsmatch", " ", "Auftragsstatistik"},
    };
    for (const Fall& c : faelle) {
        StatistikBlatt s(StatistikModus::Artikel, QString::fromLatin1(c.aktion));
        // The heads are there before any row has been added, so no file is needed to check them.
        const auto& k = s.blatt().rows.at(0);
        EXPECT_EQ(k.at(4).toString(), QString::fromLatin1(c.nr));
        EXPECT_EQ(k.at(5).toString(), QString::fromLatin1(c.datum));
        EXPECT_EQ(k.at(6).toString(), QString::fromLatin1(c.match));
        EXPECT_EQ(k.at(7).toString(), QString::fromLatin1(c.liefer));
        EXPECT_EQ(s.blatt().name, QString::fromLatin1(c.titel));
    }
    StatistikBlatt s(StatistikModus::Artikel, QStringLiteral("A"));
    ArtikelFelder f;
    f.dat = 17000;  // a day number: 18.07.2026
    s.artikelZeile(f);
    const BlattErgebnis e = s.speichern(folder());
    ASSERT_TRUE(e.ok);
    // The expected date is worked out from the same day number by NumToDate, so the test does not
    // depend on a date written by hand.
    EXPECT_EQ(lesen(e.datei).cell(1, 5).toDate(),
              QDate::fromString(BIBModul01::NumToDate(17000), QStringLiteral("dd.MM.yyyy")));
    // Two invalid dates compare equal, so the check above would also pass if neither side were a
    // date. This one rules that out.
    EXPECT_TRUE(lesen(e.datei).cell(1, 5).toDate().isValid());
}

TEST_F(Blatt, GroupSheetUnderItsHeadsAndAFailedWriteGivesTheReason) {
    // The flag matters for cost types: with the customers first, the first head changes from
    // "Kostenart" to "Kunde".
    const struct {
        StatistikModus modus;
        bool kundenZuerst;
        const char* erste;
    } faelle[] = {{StatistikModus::Warengruppen, false, "Warengruppe"},
                  {StatistikModus::Kostenarten, false, "Kostenart"},
                  {StatistikModus::Kostenarten, true, "Kunde"}};
    for (const auto& f : faelle) {
        StatistikBlatt k(f.modus, QStringLiteral("A"), f.kundenZuerst);
        ASSERT_EQ(k.blatt().rows.size(), 1u);
        EXPECT_EQ(k.blatt().rows.at(0).at(0).toString(), QString::fromUtf8(f.erste));
    }
    StatistikBlatt s(StatistikModus::Warengruppen, QStringLiteral("A"));
    // The values are selling amount, purchase amount and their difference, 100 - 60 = 40. The
    // caller hands the difference in as the last value.
    s.gruppenZeile(QStringLiteral("7"), QStringLiteral("Fliesen"), 100, 60, 40);
    const BlattErgebnis e = s.speichern(folder());
    ASSERT_TRUE(e.ok);
    const zk::workbook::Sheet b = lesen(e.datei);
    const QStringList koepfe{"Warengruppe", "Bezeichnung", "VK-Betrag", "EK-Betrag", "Delta VK-EK"};
    // The heads are compared in order, so a swapped pair fails even though all five texts are
    // present.
    for (int c = 0; c < 5; ++c) EXPECT_EQ(b.cell(0, c).toString(), koepfe.at(c));
    EXPECT_EQ(b.cell(1, 0).toString(), QStringLiteral("7"));
    EXPECT_DOUBLE_EQ(b.cell(1, 4).toDouble(), 40);

    // The same sheet is saved a second time, now into a folder that does not exist. The call has
    // to fail with a message.
    const BlattErgebnis f = s.speichern(folder() + QStringLiteral("/fehlt"));
    EXPECT_FALSE(f.ok);
    EXPECT_FALSE(f.meldung.isEmpty());
    // Saving must not create the missing folder on its own.
    EXPECT_FALSE(QDir(folder() + QStringLiteral("/fehlt")).exists());
}

}  // namespace
