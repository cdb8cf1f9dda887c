// The invoice-list workbooks read back: which rows, numbers, dates and
// leading zeros; the internal workbook from the invoice file with customer
// data; a failed write keeps the old file and gives the reason.
#include <QDir>

#include <gtest/gtest.h>

#include "base/core/DateUtil.h"
#include "base/core/QuickPak.h"
#include "documents/core/RechnungKundenDaten.h"
#include "documents/core/tests/DialogeTestSupport.h"
#include "grid/core/GridModel.h"
#include "statistics/core/RechnungslisteBlatt.h"

namespace {

using namespace zk::statistics;

// Builds invoice lists as sheets from two sources and checks the cells by value and by type. The
// list on screen is a grid that the tests fill row by row; it goes through a workbook file and is
// read back, so the checks see what a reader of the file would get. The internal list comes
// straight from invoice records and their customer data, and is checked in memory. A write into a
// missing folder covers the failure path.
class Rechnungsliste : public DialogeTest::Projekt {
protected:
    // Adds one row at the end. The list counts cells from 0 and the grid from 1, hence c + 1. Only
    // the row count grows here, so a test sets the column count first.
    void zeile(const QStringList& zellen, bool markiert = false) {
        const int r = liste.maxRows() + 1;
        liste.setMaxRows(r);
        for (int c = 0; c < zellen.size(); ++c) liste.setText(c + 1, r, zellen.at(c));
        liste.setMarked(r, markiert);
    }
    // Uses EXPECT because ASSERT cannot stand in a function that returns a value. After a failed
    // read the empty sheet avoids calling front() on an empty list.
    zk::workbook::Sheet lesen(const QString& datei) {
        zk::workbook::Workbook b;
        EXPECT_TRUE(zk::workbook::ReadWorkbook(datei, b, zk::workbook::DateCells::AsDates).ok());
        return b.sheets.empty() ? zk::workbook::Sheet{} : b.sheets.front();
    }
    zk::grid::GridModel liste;
};

TEST_F(Rechnungsliste, OneMarkedRowExportsAllTwoExportOnlyTheMarked) {
    liste.setMaxCols(23);
    // The cells cover the forms the export has to tell apart: numbers with leading zeros, amounts
    // as text, dates with the year first or the day first, a date without digits, and the record
    // number in the last column.
    zeile({"0042", "Bad",        "007",        "Huber",  "AT-5020", "Salzburg", "",  "1.234,50",
           "",     "1.234,50",   "2026.03.15", "storno", "..",      "",         "",  "",
           "",     "15.01.2020", "",           "",       "",        "",         "99"},
          true);
    zeile({"0043", "Dach"});
    // Row 2 is neither marked nor visible, and yet it has to come out: a single mark does not
    // narrow the export, and hiding does not either.
    liste.setRowHidden(2, true);
    {
        const zk::workbook::Sheet s = RechnungslisteBlatt(liste);
        ASSERT_EQ(s.rows.size(), 3u);  // heading and both rows, the hidden one too
        const BlattErgebnis e =
            RechnungslisteSchreiben(s, folder(), QStringLiteral("Zk4Rechnungsliste.xlsx"));
        ASSERT_TRUE(e.ok) << e.meldung.toStdString();
        EXPECT_EQ(e.meldung, QStringLiteral("Die Rechnungsliste wurde nach\n") +
                                 QDir::toNativeSeparators(e.datei) + QStringLiteral("\nexportiert!"));
        const zk::workbook::Sheet b = lesen(e.datei);
        EXPECT_EQ(b.cell(0, 0).toString(), QStringLiteral("Rech.Nr."));
        EXPECT_EQ(b.cell(1, 0).toString(), QStringLiteral("0042"));
        EXPECT_EQ(b.cell(1, 2).toString(), QStringLiteral("007"));
        // The list text "1.234,50" becomes the number 1234.5: the point groups thousands, the
        // comma is the decimal sign.
        EXPECT_DOUBLE_EQ(b.cell(1, 7).toDouble(), 1234.5);
        // An empty amount stays an empty cell and does not turn into 0.
        EXPECT_FALSE(b.cell(1, 8).isValid());
        EXPECT_EQ(b.cell(1, 10).toDate(), QDate(2026, 3, 15));
        EXPECT_EQ(b.cell(1, 11).toString(), QStringLiteral("storno"));
        EXPECT_FALSE(b.cell(1, 12).isValid()) << "a list date without a date stays empty, not \"..\"";
        EXPECT_EQ(b.cell(1, 17).toDate(), QDate(2020, 1, 15));
        EXPECT_FALSE(b.cell(1, 22).isValid());  // the record number stays out
        EXPECT_EQ(b.cell(2, 0).toString(), QStringLiteral("0043"));
    }
    // This makes two marked rows, 1 and 3, so from here on only marked rows are exported.
    zeile({"0044", "Keller"}, true);
    const zk::workbook::Sheet s = RechnungslisteBlatt(liste);
    ASSERT_EQ(s.rows.size(), 3u);
    // The sheet again has three rows, as before, so the count alone proves little. That "0044"
    // follows directly on "0042" shows that "0043" was left out.
    EXPECT_EQ(s.rows.at(2).at(0).toString(), QStringLiteral("0044"));
}

TEST_F(Rechnungsliste, FailedWriteKeepsTheOldFileAndSaysWhy) {
    liste.setMaxCols(23);
    const QString alt = folder() + QStringLiteral("/Zk4Rechnungsliste.xlsx");
    zk::test::WriteFile(alt, "alt");
    // Without the write right on the parent, an ordinary user cannot create the missing subfolder
    // "fehlt" either.
    QFile::setPermissions(folder(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    const BlattErgebnis e =
        RechnungslisteSchreiben(RechnungslisteBlatt(liste), folder() + QStringLiteral("/fehlt"),
                                QStringLiteral("Zk4Rechnungsliste.xlsx"));
    // The rights come back before the checks, so the folder is usable again whatever they find.
    QFile::setPermissions(folder(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_FALSE(e.ok);
    EXPECT_FALSE(e.meldung.isEmpty());
    EXPECT_EQ(zk::test::ReadFile(alt), QByteArray("alt"));
}

TEST_F(Rechnungsliste, InternalWorkbookListsEveryInvoiceWithItsCustomerData) {
    QString z5r = projekt + QStringLiteral(".Z5R");
    { DialogeTest::Offen neu(z5r, 999); }
    DialogeTest::Offen k(z5r, 100);
    DialogeTest::Offen f(z5f(), 200);
    qint32 hoechster = f.letzter;
    // Each invoice is inserted, read back, changed by the function passed in and written again.
    // Fields that function does not set keep what the inserted record held.
    const auto rechnung = [&](const char* nr, const std::function<void(GLTyp::RechnungKopf&)>& fuellen) {
        QString key = QString::fromLatin1(nr), datei = z5r;
        qint32 satz = 0;
        bool done = false;
        ASSERT_TRUE(BIBModul01::DB_InsertKey(datei, key, 101, k.kanal, k.letzter, satz, done));
        QByteArray b;
        ASSERT_TRUE(zk::storage::GetRecord(k.kanal, satz, b).ok());
        GLTyp::RechnungKopf r = GLTyp::RechnungKopf::fromBytes(b);
        fuellen(r);
        ASSERT_TRUE(zk::storage::PutRecord(k.kanal, satz, r.toBytes()).ok());
    };
    rechnung("0001", [&](GLTyp::RechnungKopf& r) {
        r.RBet = 100;
        r.ZBet = 40;
        r.RLndCode = QStringLiteral("AT");
        r.RPlz = QStringLiteral("5020");
        r.Dat = 17000;
        modZk4_01::KundenDatenWerte w{QVariant(qint16(7)), QStringLiteral("GK"),
                                      QStringLiteral("15.01.2020")};
        // The call puts the place of the customer data into start, so PtrKd can be set only after
        // it. A failed ASSERT here leaves just the inner function, and the record is still
        // written.
        qint32 start = 0;
        QList<qint32> bl{0, 0};
        ASSERT_TRUE(modZk4_01::RechnungKundenDaten(2, start, f.kanal, hoechster, bl, w));
        r.PtrKd = start;
    });
    rechnung("0002", [](GLTyp::RechnungKopf& r) {
        r.RBet = 50;
        r.ZBet = 10;
        r.SKo = 1;  // written off: nothing open
        r.Dat = 0;
        r.RPlz = QStringLiteral("1010");
    });
    const zk::workbook::Sheet s = RechnungslisteInternBlatt(k.kanal, k.letzter, f.kanal, hoechster);
    ASSERT_EQ(s.rows.size(), 3u);
    const auto& a = s.rows.at(1);
    EXPECT_EQ(a.at(0).toString(), QStringLiteral("0001"));
    // Country code and postcode are joined by a hyphen; the second invoice has no code and shows
    // the bare "1010".
    EXPECT_EQ(a.at(4).toString(), QStringLiteral("AT-5020"));
    // The open amount is the invoice amount less what was paid: 100 - 40 = 60.
    EXPECT_DOUBLE_EQ(a.at(9).toDouble(), 60);
    EXPECT_EQ(a.at(11).toString(), QStringLiteral("7"));
    EXPECT_EQ(a.at(12).toString().trimmed(), QStringLiteral("GK"));
    EXPECT_EQ(a.at(13).toDate(), QDate(2020, 1, 15));
    const auto& b = s.rows.at(2);
    EXPECT_EQ(b.at(4).toString(), QStringLiteral("1010"));
    // By the amounts alone 50 - 10 = 40 would be open. SKo = 1 overrides that, and the cell is
    // empty, not 0.
    EXPECT_FALSE(b.at(9).isValid());
    EXPECT_FALSE(b.at(10).isValid());  // day 0
    EXPECT_FALSE(b.at(11).isValid());  // no customer data after one with
    EXPECT_TRUE(b.at(12).toString().isEmpty());
}

}  // namespace
