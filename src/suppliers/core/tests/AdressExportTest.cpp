// The address export for the accounting product: the titles, the filters,
// the optional columns, the telephone number's parts, a second run and an
// empty register; the workbook read back by an independent reader. And the
// options of the XML address import.
#include <QJsonArray>
#include <QJsonObject>

#include "base/workbook/tests/OpenpyxlRead.h"
#include "shell/core/tests/RecordingPrograms.h"
#include "suppliers/core/ADRVoskFinExcelExportLogik.h"
#include "suppliers/core/ADRXMLImportLogik.h"
#include "suppliers/core/tests/LieferantenFixture.h"

namespace AdressExportTest {

using Logik = ADRVoskFinExcelExportLogik;

// Each case leaves out or misplaces another mark. Without brackets the area code is not
// recognised: "+49 30 123" keeps 30 in the main number.
TEST(Telefon, ThePartsOfANumber) {
    struct Fall {
        const char* text;
        const char* land;
        const char* vorwahl;
        const char* nummer;
        const char* durchwahl;
    };
    for (const Fall& f :
         {Fall{"+43 (1) 234567-89", "43", "1", "234567", "89"},
          Fall{"0664 1234567", "", "", "0664 1234567", ""}, Fall{"+49 30 123", "49", "", "30 123", ""},
          Fall{"+43 (0)1 234-5", "43", "0", "1 234", "5"},
          Fall{"+420 123 456", "420", "", "123 456", ""},       // a code of three digits
          Fall{"0662 )12( 34-5", "", "", "0662 )12( 34", "5"},  // ")" before "(": no area
          Fall{"", "", "", "", ""}}) {
        const Logik::Telefon t = Logik::TelefonZerlegen(QString::fromUtf8(f.text));
        EXPECT_EQ(t.land, QString::fromUtf8(f.land)) << f.text;
        EXPECT_EQ(t.vorwahl, QString::fromUtf8(f.vorwahl)) << f.text;
        EXPECT_EQ(t.nummer, QString::fromUtf8(f.nummer)) << f.text;
        EXPECT_EQ(t.durchwahl, QString::fromUtf8(f.durchwahl)) << f.text;
    }
}

class Export : public LieferantenTest::Fixture {
protected:
    // Stores one address. NewADR gives the record number, GetADR makes that record the current
    // one, the setters change it and PutADR writes it. VAT and member number are always filled, so
    // only the options decide whether they appear in the export. A failed ASSERT ends just this
    // helper, not the test that called it.
    void adresse(const QString& match, const QString& debitor, const QString& reMatch,
                 const QString& tel = {}) {
        QString m = match;
        const qint32 n = store->NewADR(m);
        ASSERT_GT(n, 0);
        qint32 s = n;
        store->GetADR(s);
        store->Nam1(QStringLiteral("Firma ") + match);
        store->DeBiKtn(debitor);
        store->ReMatch(reMatch);
        store->Tel1(tel);
        store->UIDNr(QStringLiteral("ATU1234"));
        store->MtgNr(QStringLiteral("M-") + match);
        ASSERT_TRUE(store->PutADR());
    }
    // The match codes (column 3) of the exported rows.
    static QStringList matches(const zk::workbook::Sheet& b) {
        QStringList m;
        // Starts at 1 to pass over the title row; cell index 2 is column 3.
        for (size_t r = 1; r < b.rows.size(); ++r) m << b.rows[r][2].toString();
        return m;
    }
};

// Three addresses, one with neither value, one with a debtor number only and one with an invoice
// match code only, so that each filter picks a different set.
TEST_F(Export, FiltersAndOptionalColumns) {
    adresse(QStringLiteral("ALLE"), QString(), QString(), QStringLiteral("+43 (662) 1234-5"));
    adresse(QStringLiteral("DEBI"), QStringLiteral(" 2001"), QString());
    adresse(QStringLiteral("REMA"), QString(), QStringLiteral("ALLE"));
    Logik l;
    l.pcADR = store.get();
    zk::workbook::Sheet b = l.Blatt();
    // The titles and the three addresses, as Alle is on by default.
    ASSERT_EQ(b.rows.size(), 4u);
    ASSERT_EQ(b.rows[0].size(), 40u);
    EXPECT_EQ(b.rows[0][17].toString(), QStringLiteral("Hauptanschlußnr."));
    EXPECT_EQ(b.rows[0][39].toString(), QStringLiteral("Ort Postfach"));
    // The stored address does have a VAT number and a member number; the cells are empty because
    // the options are off.
    EXPECT_EQ(b.rows[1][1].toString(), QString());  // no optional columns by default
    EXPECT_EQ(b.rows[1][26].toString(), QString());
    EXPECT_EQ(b.rows[1][15].toString(), QStringLiteral("43"));
    EXPECT_EQ(b.rows[1][16].toString(), QStringLiteral("662"));
    // Stored as " 2001": the debtor number is exported without its leading blank.
    EXPECT_EQ(b.rows[2][0].toString(), QStringLiteral("2001"));
    l.Alle = false;
    // With no filter chosen nothing matches, and only the titles are left.
    EXPECT_EQ(matches(l.Blatt()), QStringList());
    l.MitDebitor = true;
    EXPECT_EQ(matches(l.Blatt()), QStringList{QStringLiteral("DEBI")});
    l.MitReMatch = true;
    // The filters add up: neither address has both values, yet both are exported, in record order.
    EXPECT_EQ(matches(l.Blatt()), (QStringList{QStringLiteral("DEBI"), QStringLiteral("REMA")}));
    l.UidAlsName = l.MtgNrAlsGruppe = l.ReMatchAlsExtern = true;
    b = l.Blatt();
    // Row 2 is now REMA, because Alle is off and ALLE has dropped out: titles, DEBI, REMA. Cells
    // 1, 26 and 29 are the optional columns 2, 27 and 30.
    EXPECT_EQ(b.rows[2][1].toString(), QStringLiteral("ATU1234"));
    EXPECT_EQ(b.rows[2][26].toString(), QStringLiteral("M-REMA"));
    EXPECT_EQ(b.rows[2][29].toString(), QStringLiteral("ALLE"));
}

TEST_F(Export, TheWorkbookIsWrittenOpenedAndReadBack) {
    adresse(QStringLiteral("DEBI"), QStringLiteral("2001"), QString());
    adresse(QStringLiteral("OHNE"), QString(), QString());
    // Records what the export asks to open, so the test can compare the address with the path of
    // the file.
    zk::test::RecordingProgramsScope programme;
    Logik l;
    l.pcADR = store.get();
    l.Alle = false;
    l.MitDebitor = true;
    ASSERT_TRUE(l.AdressenExportieren());
    EXPECT_EQ(Logik::Datei(), path(QStringLiteral("AdrVoskFin.xlsx")));
    ASSERT_EQ(programme->opened.size(), 1u);
    EXPECT_EQ(programme->opened[0].toLocalFile(), Logik::Datei());
    QJsonArray blaetter;
    QString problem;
    ASSERT_TRUE(zk::test::ReadWithOpenpyxl(Logik::Datei(), blaetter, problem)) << problem.toStdString();
    const QJsonArray zeilen = blaetter[0].toObject()[QStringLiteral("rows")].toArray();
    // The titles and DEBI; OHNE has no debtor number and is filtered out.
    ASSERT_EQ(zeilen.size(), 2);
    EXPECT_EQ(zeilen[0].toArray()[0].toObject()[QStringLiteral("v")].toString(), QStringLiteral("Adressnr."));
    EXPECT_EQ(zeilen[1].toArray()[0].toObject()[QStringLiteral("v")].toString(), QStringLiteral("2001"));
    // A second run holds only its own addresses; an export folder that is
    // no folder gets the message and opens nothing.
    l.Alle = true;
    ASSERT_TRUE(l.AdressenExportieren());
    ASSERT_TRUE(zk::test::ReadWithOpenpyxl(Logik::Datei(), blaetter, problem));
    // The titles and both addresses. Three rows, and not five, show that the second run replaced
    // the first file instead of adding to it.
    EXPECT_EQ(blaetter[0].toObject()[QStringLiteral("rows")].toArray().size(), 3);
    // Datei reads the folder setting anew, so the same object now aims at a folder that does not
    // exist.
    zk::folderSettings().glExpPf = path(QStringLiteral("fehlt/nicht"));
    ui().expectMessage(QStringLiteral("Die Exceldatei konnte nicht erstellt werden."));
    EXPECT_FALSE(l.AdressenExportieren());
    // Still the two files opened by the successful runs.
    EXPECT_EQ(programme->opened.size(), 2u);
}

// No address is stored, so the loop over the records never runs.
TEST_F(Export, AnEmptyRegisterGivesTheTitlesAlone) {
    Logik l;
    l.pcADR = store.get();
    EXPECT_EQ(l.Blatt().rows.size(), 1u);
}

class XmlOptionen : public LieferantenTest::Fixture {};

// Covers the rule that one of the first two options is needed: the last case ticks only the
// branches and is refused. Each case starts with a new object, so no result carries over from the
// one before.
TEST_F(XmlOptionen, TheOptionsTable) {
    struct Fall {
        bool aktualisieren, anlegen, branchen;
        bool ok;
    };
    for (const Fall& f : {Fall{true, true, true, true}, Fall{true, false, false, true},
                          Fall{false, true, true, true}, Fall{false, false, true, false}}) {
        ADRXMLImportLogik l;
        ui().expectFile(path(QStringLiteral("a.xml")));
        ASSERT_TRUE(l.DateiWaehlen());
        ui().expectFile(std::nullopt);  // a second choice cancelled keeps the first
        EXPECT_FALSE(l.DateiWaehlen());
        EXPECT_TRUE(l.OkAktiv);
        l.Option[0] = f.aktualisieren;
        l.Option[1] = f.anlegen;
        l.Option[2] = f.branchen;
        // The message is expected only in the refused case; the accepted ones pass without one.
        if (!f.ok) ui().expectMessage(QStringLiteral("Adressoptionen"));
        EXPECT_EQ(l.Ok(QStringLiteral("Titel")), f.ok);
        // After a refusal the results still hold their initial values, an empty file name and
        // flags that are off.
        EXPECT_EQ(l.pXMLImportQuellDatei, f.ok ? path(QStringLiteral("a.xml")) : QString());
        EXPECT_EQ(l.pXMLImportFlag1, f.ok && f.aktualisieren);
        EXPECT_EQ(l.pXMLImportFlag3, f.ok && f.branchen);
        l.Abbrechen();
        EXPECT_EQ(l.pXMLImportQuellDatei, QString());
        // The third flag is left out here because Abbrechen does not change it; after an accepted
        // case with branches it is still on.
        EXPECT_FALSE(l.pXMLImportFlag1 || l.pXMLImportFlag2);
    }
}

}  // namespace AdressExportTest
