/*
 * Writes small quote files record by record, opens them as a project and compares what arrives in
 * the current project. Record 2 holds decimals, amount mode, currency and the switch of the
 * customer documents link, records 3 and 4 the link's structure file and target folder. All
 * results land in the shared `zk::currentProject()`, so the tests first set its fields to other
 * values where they must prove that opening changed them. The way back is covered too: header
 * values are written, then read again by opening.
 */
#include <QFile>

#include <gtest/gtest.h>

#include "base/core/CurrentProject.h"
#include "base/core/FieldPacking.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/RecordFileStore.h"
#include "documents/core/ProjektOeffnen.h"
#include "testsupport/Fixture.h"

namespace {

class ProjektOeffnen : public zk::test::Fixture {
protected:
    // A quote file with header records 2 to 4 as given (blank-padded to 512 by zero bytes).
    QString projekt(const QByteArray& satz2, const QByteArray& satz3 = {}, const QByteArray& satz4 = {}) {
        const QString prefix = path("Bau");
        QString datei = prefix + ".Z5A";
        qint16 kanal = 0;
        qint32 last = 0;
        bool offen = false;
        EXPECT_TRUE(BIBModul01::DB_Open(datei, 101, kanal, last, offen));
        const QByteArray saetze[] = {satz2, satz3, satz4};
        for (int i = 0; i < 3; ++i) {
            QByteArray rec = saetze[i];
            // Records are 512 bytes long, so each is filled up to that. An argument left out gives
            // a record of zero bytes, which reads as an empty path.
            rec.append(QByteArray(512 - rec.size(), '\0'));
            EXPECT_TRUE(zk::storage::PutRecord(kanal, 2 + i, rec).ok());
        }
        // Closed before the path is returned, since the code under test opens the file itself.
        BIBModul01::DB_Close(kanal, offen);
        return prefix;
    }
    // Nine bytes: two each for decimals and mode, three for the currency, two for the link switch.
    // The currency is filled with blanks or cut to its three places, so "US" is stored as "US ".
    static QByteArray satz2(qint16 nk, qint16 art, const QByteArray& waehrung, qint16 doku) {
        return zk::MKI(nk) + zk::MKI(art) + waehrung.leftJustified(3, ' ', true) + zk::MKI(doku);
    }
};

TEST_F(ProjektOeffnen, ReadsTheHeaderWithItsCorrections) {
    struct Case {
        const char* name;
        QByteArray satz2;
        qint16 nk;
        qint16 art;
        QString waehrung;
        QString fmt;
    };
    // Values that cannot be used fall back: 0 or negative decimals to 2, modes 0 and 7 to 1, a
    // blank or zero currency to EUR. A short currency such as "US" is kept, without its blank.
    const Case cases[] = {
        {"zero header", QByteArray(9, '\0'), 2, 1, "EUR", "#,0.00"},
        {"three decimals, mode 2, CHF", satz2(3, 2, "CHF", 0), 3, 2, "CHF", "#,0.000"},
        {"negative decimals, mode 0, blank currency", satz2(-1, 0, "   ", 0), 2, 1, "EUR", "#,0.00"},
        {"mode 7", satz2(2, 7, "US", 0), 2, 1, "US", "#,0.00"},
    };
    for (const Case& c : cases) {
        const QString prefix = projekt(c.satz2);
        // 9 is in none of the expected results, so a field that opening skipped shows up.
        zk::currentProject().gProjNk = 9;
        zk::currentProject().gRabBerArt = 9;
        modZk4_01::ProjektOeffnen(prefix);
        EXPECT_EQ(zk::currentProject().gProjekt, prefix) << c.name;
        EXPECT_EQ(zk::currentProject().gProjNk, c.nk) << c.name;
        EXPECT_EQ(zk::currentProject().gRabBerArt, c.art) << c.name;
        EXPECT_EQ(zk::currentProject().gProjWaehrung, c.waehrung) << c.name;
        EXPECT_EQ(zk::currentProject().gFmtBetrag, c.fmt) << c.name;
        EXPECT_EQ(zk::currentProject().gFmtBetragLeer, c.fmt + ";;\\ \\") << c.name;
        EXPECT_FALSE(zk::currentProject().gDokuSysAktiv) << c.name;
        EXPECT_TRUE(channels().openChannels().isEmpty()) << c.name;
    }
}

TEST_F(ProjektOeffnen, TakesTheCustomerDocumentsLinkOnlyWhenComplete) {
    const QString prefix = projekt(satz2(2, 1, "EUR", -1), "/daten/struktur.xml", "");
    // Switched on beforehand, so the false below must come from opening. Record 2 has the switch
    // on (-1) and record 3 the structure file, but record 4 is empty, and the link needs all
    // three.
    zk::currentProject().gDokuSysAktiv = true;
    modZk4_01::ProjektOeffnen(prefix);
    EXPECT_FALSE(zk::currentProject().gDokuSysAktiv) << "no target folder";
    EXPECT_EQ(zk::currentProject().gDokuSysStrukturDatei, "/daten/struktur.xml");

    ASSERT_TRUE(modZk4_01::ProjektKopfDokuSysSchreiben(prefix, true, "/daten/struktur.xml", "/kunden/"));
    modZk4_01::ProjektOeffnen(prefix);
    EXPECT_TRUE(zk::currentProject().gDokuSysAktiv);
    EXPECT_EQ(zk::currentProject().gDokuSysZielordner, "/kunden/");

    // Both paths are present this time, so the switch alone keeps the link off.
    ASSERT_TRUE(modZk4_01::ProjektKopfDokuSysSchreiben(prefix, false, "/daten/struktur.xml", "/kunden/"));
    modZk4_01::ProjektOeffnen(prefix);
    EXPECT_FALSE(zk::currentProject().gDokuSysAktiv) << "the link switched off";
}

TEST_F(ProjektOeffnen, WritesDecimalsModeAndCurrencyIntoRecordTwo) {
    const QString prefix = projekt(QByteArray(9, '\0'), "x");
    zk::currentProject().gProjNk = 3;
    zk::currentProject().gRabBerArt = 2;
    zk::currentProject().gProjWaehrung = "SWISS";
    ASSERT_TRUE(modZk4_01::ProjektKopfSchreiben(prefix));
    EXPECT_EQ(zk::currentProject().gProjekt, prefix);
    const QByteArray bytes = zk::test::ReadFile(prefix + ".Z5A");
    // Record 2 starts at byte 512, record 3 at 1024. The seven bytes are the two numbers and the
    // currency, "SWISS" cut to "SWI".
    EXPECT_EQ(bytes.mid(512, 7), zk::MKI(3) + zk::MKI(2) + "SWI");
    EXPECT_EQ(bytes.mid(1024, 1), "x") << "record 3 stays";
    // Changed in memory after the write, so the 3 expected below can only have come from the file.
    zk::currentProject().gProjNk = 2;
    modZk4_01::ProjektOeffnen(prefix);
    EXPECT_EQ(zk::currentProject().gProjNk, 3);
    EXPECT_EQ(zk::currentProject().gProjWaehrung, "SWI");
}

TEST_F(ProjektOeffnen, AnEmptyOrMissingProjectChangesOnlyTheCurrentProject) {
    zk::currentProject().gProjNk = 3;
    zk::currentProject().gProjWaehrung = "CHF";
    modZk4_01::ProjektOeffnen("");
    EXPECT_EQ(zk::currentProject().gProjekt, "");
    EXPECT_EQ(zk::currentProject().gProjNk, 3);

    errors().expect(0);  // the storage layer reports the missing file; cancel
    modZk4_01::ProjektOeffnen(path("Fehlt"));
    // The project's path is taken over even though its file is missing, while decimals and
    // currency keep the values they had before.
    EXPECT_EQ(zk::currentProject().gProjekt, path("Fehlt"));
    EXPECT_EQ(zk::currentProject().gProjNk, 3);
    EXPECT_EQ(zk::currentProject().gProjWaehrung, "CHF");
    EXPECT_FALSE(QFile::exists(path("Fehlt.Z5A"))) << "opening never creates the quote file";
}

}  // namespace
