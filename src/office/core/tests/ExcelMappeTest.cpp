// The workbook helpers: range addresses, cell texts, cell access modes,
// opening files and the price workbook check.
#include <cmath>
#include <cstring>
#include <memory>
#include <random>
#include <vector>

#include <QDate>
#include <QDateTime>
#include <QFile>
#include <QLocale>
#include <QVariant>

#include <gtest/gtest.h>

#include "base/core/TextCatalogue.h"
#include "base/workbook/Workbook.h"
#include "office/core/ExcelMappe.h"
#include "testsupport/Fixture.h"

namespace ExcelMappeTestDetail {

using modExpImp::ExcelMappe;

class ExcelMappeTest : public zk::test::Fixture {};

TEST_F(ExcelMappeTest, RangeAddresses) {
    struct Fall {
        int row, col;
        const char* adresse;
    };
    // Column letters count in 26s without a zero: 26 is Z, 27 is AA, 52 is AZ, 53 is BA, and 702 =
    // 26 * 26 + 26 is ZZ, the last with two letters. Row -1 leaves the row out and addresses the
    // whole column.
    const Fall faelle[] = {{1, 1, "A1:A1"},     {7, 26, "Z7:Z7"},           {3, 27, "AA3:AA3"},
                           {-1, 52, "AZ:AZ"},   {2, 53, "BA2:BA2"},         {1, 256, "IV1:IV1"},
                           {1, 702, "ZZ1:ZZ1"}, {15999, 3, "C15999:C15999"}};
    for (const Fall& f : faelle)
        EXPECT_EQ(modExpImp::ExcelRange(f.row, f.col), QString::fromLatin1(f.adresse))
            << f.row << "/" << f.col;
}

TEST_F(ExcelMappeTest, CellTextRule) {
    struct Fall {
        QVariant wert;
        const char* text;
    };
    // Text keeps its blanks here; trimming happens in ExcelGetValue. Numbers take a decimal comma,
    // no thousands separator and no exponent, negative zero loses its sign, and 0.1 + 0.2 keeps
    // all 17 digits it needs to be told from 0.3.
    const Fall faelle[] = {
        {QVariant(), ""},
        {QVariant(QStringLiteral("  abc ")), "  abc "},
        {QVariant(12.5), "12,5"},
        {QVariant(0.1 + 0.2), "0,30000000000000004"},
        {QVariant(1234567.0), "1234567"},
        {QVariant(-0.0), "0"},
        {QVariant(1e20), "100000000000000000000"},
        {QVariant(42), "42"},
        {QVariant(QDate(2024, 3, 5)), "05.03.2024"},
        {QVariant(true), "WAHR"},
    };
    for (const Fall& f : faelle) EXPECT_EQ(modExpImp::ZellText(f.wert), QString::fromUtf8(f.text)) << f.text;
}

// A number of any size reads as Qt writes its shortest digits without an
// exponent: prices, whole numbers about 2^53, the smallest and largest
// magnitudes, and random digits.
TEST_F(ExcelMappeTest, NumberCellsReadAsTheirShortestDigits) {
    std::vector<double> zahlen;
    for (int k = -20000; k <= 20000; ++k)
        zahlen.insert(zahlen.end(), {k / 100.0, k / 10.0, k / 3.0, k * 1e-7});
    // 9007199254740992 is 2^53. Below it doubles lie 1 apart or closer, above it 2 apart, so an
    // odd n on the upper side rounds to an even neighbour. Both signs are tried.
    for (qint64 n = -8; n <= 64; ++n) {
        const double z = 9007199254740992.0 + static_cast<double>(n);
        zahlen.insert(zahlen.end(), {z, -z});
    }
    // From 1e-320, which is below the smallest normal double, up to 1.5e308, which is still
    // finite.
    for (int e = -320; e <= 308; ++e)
        zahlen.insert(zahlen.end(), {std::pow(10.0, e), 1.5 * std::pow(10.0, e)});
    // Random digits at magnitudes from 2^-64 to 2^64, where prices and
    // quantities lie, and beyond.
    std::mt19937_64 zufall(13);
    // The exponents of two for the random numbers. The generator's seed is fixed, so a failing
    // number turns up again on the next run.
    std::uniform_int_distribution<int> hoch(-64, 64);
    // Shifting by 11 leaves 53 random bits, as many as a double holds, so the division by 2^53
    // gives an exact value from 0 up to but not including 1; ldexp then moves it to its magnitude.
    for (int i = 0; i < 100000; ++i)
        zahlen.push_back(std::ldexp(static_cast<double>(zufall() >> 11) / 9007199254740992.0, hoch(zufall)));
    int anders = 0;
    for (const double z : zahlen) {
        // Qt's own shortest form is the yardstick; only the sign of zero and the decimal comma are
        // adapted to the cell rule.
        QString erwartet = QString::number(z, 'f', QLocale::FloatingPointShortest);
        if (erwartet == QStringLiteral("-0")) erwartet = QStringLiteral("0");
        erwartet.replace(QLatin1Char('.'), QLatin1Char(','));
        const QString text = modExpImp::ZellText(QVariant(z));
        // Every difference is counted but only the first five are printed, as a broken rule could
        // fail for many thousands of numbers. The hexadecimal form shows the exact double.
        if (text != erwartet && ++anders <= 5)
            ADD_FAILURE() << std::hexfloat << z << ": " << text.toStdString() << " "
                          << erwartet.toStdString();
    }
    EXPECT_EQ(anders, 0);
}

// Modes 1 and 2 write and read a cell. Modes 0 and 3 write nothing, and mode 0 reads as empty
// text, all without a message.
TEST_F(ExcelMappeTest, CellsByModeAndTheirLimits) {
    ExcelMappe m;
    modExpImp::ExcelSetValue(m, 2, 3, QStringLiteral("  abc  "), 2);
    modExpImp::ExcelSetValue(m, 1, 1, 7.25, 1);
    modExpImp::ExcelSetValue(m, 1, 2, QStringLiteral("nicht"), 3);
    modExpImp::ExcelSetValue(m, 1, 2, QStringLiteral("nicht"), 0);
    EXPECT_EQ(modExpImp::ExcelGetValue(m, 2, 3, 2), QStringLiteral("abc"));
    EXPECT_EQ(modExpImp::ExcelGetValue(m, 2, 3, 1), QStringLiteral("abc"));
    EXPECT_EQ(modExpImp::ExcelGetValue(m, 2, 3, 0), QString());
    EXPECT_EQ(modExpImp::ExcelGetValue(m, 1, 1, 2), QStringLiteral("7,25"));
    // The sheet's cell() counts from 0, the helpers from 1: cell(0, 0) is what was set as row 1,
    // column 1.
    EXPECT_EQ(m.aktiv().cell(0, 0).typeId(), QMetaType::Double) << "a number stays a number";
    EXPECT_FALSE(m.aktiv().cell(0, 1).isValid());
    EXPECT_TRUE(ui().shownMessages().empty());

    // Each expected message is announced before the call that shows it. Column 703 is one past ZZ,
    // the last column the helpers address.
    ui().expectMessage(zk::Txt(2285));
    EXPECT_EQ(modExpImp::ExcelGetValue(m, 1, 703, 2), QString());
    ui().expectMessage(zk::Txt(1110));
    modExpImp::ExcelSetValue(m, 0, 1, 1, 2);
    ui().expectMessage(zk::Txt(1110));
    // One character over the limit is refused with a message and the cell stays unset; a text of
    // exactly the limit is stored whole.
    modExpImp::ExcelSetValue(m, 1, 4, QString(zk::workbook::kMaxTextLength + 1, QLatin1Char('x')), 2);
    EXPECT_FALSE(m.aktiv().cell(0, 3).isValid());
    modExpImp::ExcelSetValue(m, 1, 4, QString(zk::workbook::kMaxTextLength, QLatin1Char('x')), 2);
    EXPECT_EQ(modExpImp::ExcelGetValue(m, 1, 4, 2).size(), zk::workbook::kMaxTextLength);
}

TEST_F(ExcelMappeTest, OpeningNewAndWrittenWorkbooks) {
    std::shared_ptr<modExpImp::ExcelAnwendung> xl;
    std::shared_ptr<ExcelMappe> a, b;
    // Without a file name each open adds a new workbook to the application, which is created on
    // the first call only.
    ASSERT_TRUE(modExpImp::ExcelOpen(xl, a));
    const auto* erste = xl.get();
    ASSERT_TRUE(modExpImp::ExcelOpen(xl, b));
    EXPECT_EQ(xl.get(), erste) << "the application given is used again";
    EXPECT_NE(a.get(), b.get());
    EXPECT_EQ(xl->mappen.size(), 2u);

    zk::workbook::Workbook buch;
    // Two rows of unequal length: the second has one cell. Reading outside the filled cells, as at
    // row 9, column 9, gives empty text and no message.
    buch.sheets.push_back(
        {QStringLiteral("Daten"), {{QStringLiteral("Nr"), 3.5}, {QStringLiteral(" x ")}}, {}, true});
    const QString datei = path(QStringLiteral("daten.xlsx"));
    ASSERT_TRUE(zk::workbook::WriteWorkbook(datei, buch));
    std::shared_ptr<ExcelMappe> c;
    ASSERT_TRUE(modExpImp::ExcelOpen(xl, c, datei));
    EXPECT_EQ(modExpImp::ExcelGetValue(*c, 1, 1, 2), QStringLiteral("Nr"));
    EXPECT_EQ(modExpImp::ExcelGetValue(*c, 1, 2, 2), QStringLiteral("3,5"));
    EXPECT_EQ(modExpImp::ExcelGetValue(*c, 2, 1, 2), QStringLiteral("x"));
    EXPECT_EQ(modExpImp::ExcelGetValue(*c, 9, 9, 2), QString());

    // Both pointers are passed in and come back empty.
    modExpImp::ExcelQuit(xl, c);
    EXPECT_FALSE(xl);
    EXPECT_FALSE(c);
}

// The workbook the field mapping read for its captions: the run's open of
// the same file takes it while the file stands as it stood; a file changed
// since (its time, or another file name) is read again, and so is one the
// reading could not keep.
TEST_F(ExcelMappeTest, AWorkbookReadBeforeIsTakenWhileItsFileStandsSo) {
    const QString datei = path(QStringLiteral("mappe.xlsx"));
    // The modification time is set by hand after writing, so whether the file counts as changed
    // does not hang on the clock or on how finely the file system keeps times.
    const auto schreiben = [&](const QString& wert, const QDateTime& zeit) {
        zk::workbook::Workbook buch;
        buch.sheets.push_back({QStringLiteral("Daten"), {{wert}}, {}, true});
        ASSERT_TRUE(zk::workbook::WriteWorkbook(datei, buch));
        QFile f(datei);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite) && f.setFileTime(zeit, QFileDevice::FileModificationTime));
    };
    const QDateTime damals(QDate(2025, 3, 1), QTime(10, 0), Qt::UTC);
    const struct {
        const char* fall;
        bool aendern;      // the file written anew after the read, a minute later
        bool andererName;  // the run opens another name for the same file
        bool genommen;     // the workbook read before is taken
    } faelle[] = {
        {"unchanged", false, false, true},
        {"changed since", true, false, false},
        {"another name", false, true, false},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        schreiben(QStringLiteral("alt"), damals);
        modExpImp::VorgeleseneMappe vorgelesen;
        // The state is taken before the reading: a change to the file in between would leave the
        // state older than the file, and the workbook would not be taken.
        vorgelesen.stand = modExpImp::DateiStand::Von(datei);
        vorgelesen.mappe = std::make_shared<ExcelMappe>();
        ASSERT_TRUE(
            zk::workbook::ReadWorkbook(datei, vorgelesen.mappe->buch, zk::workbook::DateCells::AsDates));
        vorgelesen.mappe->datei = datei;
        // Held here so that a dropped workbook's address cannot come back
        // for the one read anew.
        const std::shared_ptr<const ExcelMappe> gelesenHalt = vorgelesen.mappe;
        const ExcelMappe* gelesen = gelesenHalt.get();
        if (f.aendern) schreiben(QStringLiteral("neu"), damals.addSecs(60));
        std::shared_ptr<modExpImp::ExcelAnwendung> xl;
        std::shared_ptr<ExcelMappe> m;
        // "./mappe.xlsx" reaches the same file, but the name differs as text.
        const QString name = f.andererName ? path(QStringLiteral("./mappe.xlsx")) : datei;
        ASSERT_TRUE(modExpImp::ExcelOpen(xl, m, name, vorgelesen));
        // Under the other name the file still holds "alt", so the content cannot tell a workbook
        // taken from one read anew; only the address can.
        EXPECT_EQ(m.get() == gelesen, f.genommen);
        EXPECT_EQ(modExpImp::ExcelGetValue(*m, 1, 1, 2), QString::fromLatin1(f.aendern ? "neu" : "alt"));
        // Taken or read anew, the workbook is entered in the application once.
        EXPECT_EQ(xl->mappen.size(), 1u);
        EXPECT_FALSE(vorgelesen.mappe);  // taken or dropped: never a second time
    }
    // Without a state of the file (it was not there when read) nothing is taken.
    modExpImp::VorgeleseneMappe ohneStand{std::make_shared<ExcelMappe>(), {}};
    // The name is set and matches, so only the missing state can rule this workbook out. It has no
    // sheets, so the "alt" read below must come from the file.
    ohneStand.mappe->datei = datei;
    std::shared_ptr<modExpImp::ExcelAnwendung> xl;
    std::shared_ptr<ExcelMappe> m;
    ASSERT_TRUE(modExpImp::ExcelOpen(xl, m, datei, ohneStand));
    EXPECT_EQ(modExpImp::ExcelGetValue(*m, 1, 1, 2), QStringLiteral("alt"));
}

TEST_F(ExcelMappeTest, DamagedOrMissingWorkbookIsRefusedWithAMessage) {
    const QString kaputt = path(QStringLiteral("kaputt.xlsx"));
    zk::test::WriteFile(kaputt, QByteArrayLiteral("PK\x03\x04 nothing of a package"));
    const QString fremd = path(QStringLiteral("text.xlsx"));
    zk::test::WriteFile(fremd, "Matchcode;Name\r\n");
    // Three ways to fail: a file that begins like a zip archive but is none, a plain text file
    // under the workbook extension, and a file that is not there. Each gives the same message and
    // leaves the workbook pointer empty.
    for (const QString& datei : {kaputt, fremd, path(QStringLiteral("fehlt.xlsx"))}) {
        std::shared_ptr<modExpImp::ExcelAnwendung> xl;
        std::shared_ptr<ExcelMappe> m;
        ui().expectMessage(zk::Txt(42520));
        EXPECT_FALSE(modExpImp::ExcelOpen(xl, m, datei)) << datei.toStdString();
        EXPECT_FALSE(m);
    }
}

TEST_F(ExcelMappeTest, PriceWorkbookCheck) {
    struct Fall {
        std::vector<const char*> namen;
        bool preisblatt;
    };
    // The first sheet must be the price sheet and the second the summary, compared without regard
    // to case or outer blanks. Further sheets do no harm; the reverse order or a lone price sheet
    // does not pass.
    const Fall faelle[] = {
        {{"Angebotspreise"}, false},
        {{" angebotspreise ", "Zusammenstellung"}, true},
        {{"ANGEBOTSPREISE", "ZUSAMMENSTELLUNG", "Drittes"}, true},
        {{"Zusammenstellung", "Angebotspreise"}, false},
        {{"Preise", "Zusammenstellung"}, false},
        {{}, false},
    };
    for (const Fall& f : faelle) {
        ExcelMappe m;
        for (const char* n : f.namen) m.buch.sheets.push_back({QString::fromUtf8(n), {}, {}, false});
        EXPECT_EQ(BIBModul01::ExcelPreisblattPruefen(m), f.preisblatt) << f.namen.size();
    }
    // The price sheet's name comes from the text catalogue. With the text replaced, "preise"
    // passes, although "Preise" failed in the table above; the change therefore has to come after
    // that loop.
    zk::TextCatalogue::current().set(30320, QStringLiteral("Preise"));
    ExcelMappe m;
    m.buch.sheets.push_back({QStringLiteral("preise"), {}, {}, false});
    m.buch.sheets.push_back({QStringLiteral("zusammenstellung"), {}, {}, false});
    EXPECT_TRUE(BIBModul01::ExcelPreisblattPruefen(m));
}

TEST_F(ExcelMappeTest, VersionOffersTheNewerFileType) {
    EXPECT_EQ(modExpImp::ExcelGetVersion(), 2);
    // Only the part before the first point is compared, as a number; 11 itself would not do.
    EXPECT_GT(modExpImp::ExcelGetVersionExact().section(QLatin1Char('.'), 0, 0).toInt(), 11);
}

}  // namespace ExcelMappeTestDetail
