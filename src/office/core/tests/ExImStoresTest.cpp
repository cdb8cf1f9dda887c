// The stores of the exchange kinds: opening, the range, the labels, the
// address choice file and closing.
#include <cerrno>

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include "addresses/core/tests/AdrTestSupport.h"
#include "base/core/CurrentProject.h"
#include "base/core/FolderSettings.h"
#include "base/core/TextCatalogue.h"
#include "base/records/BillOfQuantitiesRecords.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/FieldAccess.h"
#include "base/storage/RecordFileStore.h"
#include "office/core/ExImContrLogik.h"
#include "pricelist/core/tests/PreislisteTestSupport.h"
#include "testsupport/FaultyFileIo.h"

namespace ExImStoresTestDetail {

using zk::office::ExImContrLogik;

// Adds a temporary folder to the address fixture, because the address choice is handed over as a
// file there. Each test then opens a kind with PrepareExchange, looks at the range VonSatz to
// BisSatz and closes it with FinishExchange.
class ExImStoresTest : public AdrTest::AdrFixture {
protected:
    void SetUp() override {
        // The base set-up runs first, since the path below builds on the fixture's folder. The
        // folder has to exist before a test puts a choice file into it.
        AdrTest::AdrFixture::SetUp();
        zk::folderSettings().glTmpPf = folder() + QStringLiteral("/tmp/");
        QDir().mkpath(zk::folderSettings().glTmpPf);
    }
    // Must name the same file as the export does; the choice callback compares the two.
    QString auswahlDatei() const { return zk::folderSettings().glTmpPf + QStringLiteral("Adressexport.tmp"); }
    // The three addresses become records 3 to 5, the numbers the export test expects. The store is
    // closed again on return, so the exchange can open the register itself.
    void register3() {
        ADRV3Cls store;
        AdrTest::Opened o(store);
        ASSERT_TRUE(o.ok);
        AdrTest::Add(store, QStringLiteral("A1"), QStringLiteral("Erste"));
        AdrTest::Add(store, QStringLiteral("B2"), QStringLiteral("Zweite"));
        AdrTest::Add(store, QStringLiteral("C3"), QStringLiteral("Dritte"));
    }
};

TEST_F(ExImStoresTest, AddressExportTakesTheChosenCodes) {
    register3();
    struct Fall {
        QByteArray datei;  // what the choice writes; empty: cancelled
        QString auswahl;
        bool bereich;
    };
    // Lines may end in CRLF or LF. A code of 14 letters is cut to 10, and it stays in the choice
    // although no such address exists, so codes are not checked against the register. Of five
    // lines, three are taken, as there are three addresses.
    const Fall faelle[] = {
        {{}, {}, false},
        {"A1\r\nB2\r\n", QStringLiteral("|A1|B2|"), true},
        {"ABCDEFGHIJKLMN\nB2", QStringLiteral("|ABCDEFGHIJ|B2|"), true},
        {"A1\nB2\nC3\nD4\nE5\n", QStringLiteral("|A1|B2|C3|"), true},  // no more lines than addresses
    };
    for (const Fall& f : faelle) {
        zk::test::WriteFile(auswahlDatei(), "ALT\r\n");  // left over from an earlier export
        ExImContrLogik s;
        s.Aufsetzen(51, 1);
        // Starts as true, so that the check after PrepareExchange also fails if the choice was
        // never called.
        bool altGesehen = true;
        // Stands in for the user's choice and runs inside PrepareExchange, with the store already
        // open. Writing no file is how it reports a cancelled choice.
        s.AdressenWaehlen = [&](ADRV3Cls& store, const QString& datei) {
            EXPECT_EQ(datei, auswahlDatei());
            altGesehen = QFile::exists(datei);
            EXPECT_GT(store.Ind(), 0);
            if (!f.datei.isEmpty()) zk::test::WriteFile(datei, f.datei);
        };
        ASSERT_TRUE(s.PrepareExchange());
        EXPECT_FALSE(altGesehen) << "a left-over file is deleted first";
        EXPECT_FALSE(QFile::exists(auswahlDatei()));
        EXPECT_EQ(s.AdrAuswahl, f.auswahl);
        // A cancelled choice is no failure: PrepareExchange still returns true, and the range of
        // -1 to -1 tells the caller that there is nothing to export.
        if (!f.bereich) {
            EXPECT_EQ(s.VonSatz, -1);
            EXPECT_EQ(s.BisSatz, -1);
            continue;  // the store is closed again: the fixture finds no open channel
        }
        // The range spans the whole register whatever was chosen. The choice lies in AdrAuswahl
        // alone, where bars around each code keep a short code from matching part of a longer one.
        EXPECT_EQ(s.VonSatz, 3);
        EXPECT_EQ(s.BisSatz, 5);
        qint32 n = 4;
        ASSERT_TRUE(s.LoadCurrentRecord(n));
        EXPECT_EQ(s.AktSchluessel, QStringLiteral("B2"));
        EXPECT_EQ(s.Label1[0], QStringLiteral("B2"));
        EXPECT_EQ(s.Label1[1], QStringLiteral("Zweite"));
        s.FinishExchange();
    }
    EXPECT_TRUE(ui().shownMessages().empty());
}

TEST_F(ExImStoresTest, AddressImportRefusesARegisterItCannotWrite) {
    register3();
    ExImContrLogik s;
    s.Aufsetzen(51, 0);
    // The same register opens for import while writing works, so the refusal below can come only
    // from the failing writes. This first exchange must be finished before the second one opens
    // the files.
    ASSERT_TRUE(s.PrepareExchange());
    s.FinishExchange();

    // The register lies where it cannot be written.
    zk::test::FaultyFileIoScope io;
    // The refusal has to come from PrepareExchange, before any line is taken, and not from the
    // first save.
    io->failFrom(zk::test::FaultyFileIo::Op::Write, 1, EROFS);
    ExImContrLogik nurLesen;
    nurLesen.Aufsetzen(51, 0);
    ui().expectMessage(zk::Txt(6141));
    EXPECT_FALSE(nurLesen.PrepareExchange());
    EXPECT_EQ(nurLesen.VonSatz, -1);
}

TEST_F(ExImStoresTest, ArticleExportWalksTheUsedRecords) {
    const QString liste = path(QStringLiteral("Liste"));
    zk::test::WriteFile(liste + QStringLiteral(".ZMP"),
                        PlTest::ZmpBytes({PlTest::Artikel(QStringLiteral("A1"), QStringLiteral("Erstes")),
                                          PlTest::Artikel(QStringLiteral("A2"), QStringLiteral("Zweites")),
                                          PlTest::Artikel(QStringLiteral("A3"), QStringLiteral("Drittes")),
                                          PlTest::Artikel(QStringLiteral("A4"), QStringLiteral("Viertes"))}));
    // The two discount groups are stored beside the list, so they must be there before
    // PrepareExchange reads them into RabattGruppen.
    PlTest::RabattGruppen(liste, {{1, 10.0}, {5, -2.5}});
    zk::currentProject().gPreisliste = liste;
    ExImContrLogik s;
    s.Aufsetzen(500, 1);
    ASSERT_TRUE(s.PrepareExchange());
    // Articles begin at record 2, so four of them end at record 5, and loading record 5 gives A4.
    // Key and text keep their padding to 14 and 40 characters.
    EXPECT_EQ(s.VonSatz, 2);
    EXPECT_EQ(s.BisSatz, 5);
    EXPECT_EQ(s.RabattGruppen.size(), 2);
    qint32 n = 5;
    ASSERT_TRUE(s.LoadCurrentRecord(n));
    EXPECT_EQ(s.AktSchluessel, QStringLiteral("A4").leftJustified(14));
    EXPECT_EQ(s.Label1[1], QStringLiteral("Viertes").leftJustified(40));
    s.FinishExchange();
}

TEST_F(ExImStoresTest, KindsWithoutReachableStores) {
    struct Fall {
        int art;
        qint32 von, bis;
    };
    // A range of 2 to 0 is empty, since its end lies before its start, so a loop over it runs no
    // round. Kind 300 reports -1 for both ends instead. Preparing and finishing must work for all
    // of them.
    const Fall faelle[] = {{1, 2, 0}, {2, 2, 0}, {3, 2, 0}, {41, 2, 0}, {300, -1, -1}};
    for (const Fall& f : faelle) {
        ExImContrLogik s;
        s.Aufsetzen(static_cast<qint16>(f.art), 1);
        ASSERT_TRUE(s.PrepareExchange());
        EXPECT_EQ(s.VonSatz, f.von) << f.art;
        EXPECT_EQ(s.BisSatz, f.bis) << f.art;
        s.FinishExchange();
    }
}

TEST_F(ExImStoresTest, BillOfQuantitiesPositionsAndTheKeyTable) {
    zk::currentProject().gProjekt = path(QStringLiteral("BAU"));
    {
        QString plv = path(QStringLiteral("BAU.PLV"));
        qint16 kanal = 0;
        qint32 letzter = 0;
        bool offen = false;
        ASSERT_TRUE(BIBModul01::DB_Open(plv, 100, kanal, letzter, offen));
        GLTyp::LVPosSatz pos;
        pos.PosNr = QStringLiteral("01.02.0030");
        pos.Kurztext = QStringLiteral("Mauerwerk");
        // Positions begin at record 41, so this single one makes both ends of the range 41.
        ASSERT_TRUE(zk::storage::PutRecord(kanal, 41, pos.toBytes()).ok());
        ASSERT_TRUE(BIBModul01::DB_PutIndex(41, kanal));
        const auto* sortiert = GLTyp::FindField(GLTyp::LVKopfSatz::kFields, "Sortiert");
        // The field's offset counts from 0 and the write position from 1, hence the + 1. The -1
        // written here is what Lv.sortiert must show after opening.
        ASSERT_TRUE(BIBModul01::DB_WriteByte(kanal, 2, 384, static_cast<qint16>(sortiert->offset + 1), 2,
                                             QVariant::fromValue(qint16(-1))));
        BIBModul01::DB_Close(kanal, offen);
    }
    for (const qint16 art : {qint16(100), qint16(200)}) {
        ExImContrLogik s;
        s.Aufsetzen(art, 1);
        ASSERT_TRUE(s.PrepareExchange());
        EXPECT_EQ(s.ProjektPfad, path(QStringLiteral("BAU")));
        EXPECT_EQ(s.VonSatz, 41);
        EXPECT_EQ(s.BisSatz, 41);
        EXPECT_EQ(s.Lv.sortiert, -1);
        qint32 n = 41;
        // Filled beforehand, so that kind 200 leaving the labels alone can be told from kind 200
        // clearing them. Kind 100 replaces them with the position's key and short text.
        s.Label1 = {QStringLiteral("bleibt"), QStringLiteral("auch")};
        ASSERT_TRUE(s.LoadCurrentRecord(n));
        if (art == 100) {
            EXPECT_EQ(s.AktSchluessel, QStringLiteral("01.02.0030").leftJustified(14));
            EXPECT_EQ(s.Label1[1], QStringLiteral("Mauerwerk").leftJustified(43));
        } else {
            EXPECT_EQ(s.Label1[0], QStringLiteral("bleibt")) << "kind 200 never changes the labels";
            EXPECT_GT(s.Lv.pvf, 0);
        }
        s.FinishExchange();
    }

    ExImContrLogik t;
    t.Aufsetzen(400, 0);
    ASSERT_TRUE(t.PrepareExchange());
    // Index 0 is unused, so 51 elements hold the entries 1 to 50.
    EXPECT_EQ(t.Tabelle400.size(), 51u);
    t.Tabelle400[1] =
        QByteArray("K1").leftJustified(16, ' ') + QByteArray("Erster Text").leftJustified(172, ' ');
    // The labels show the entry before the current count: with 1 there is none yet, with 2 it is
    // Tabelle400[1]. The record number n stays 0 throughout and plays no part in it.
    t.Anzahl400 = 1;
    qint32 n = 0;
    ASSERT_TRUE(t.LoadCurrentRecord(n));
    EXPECT_EQ(t.Label1[0], QString()) << "nothing shown before the second entry";
    t.Anzahl400 = 2;
    ASSERT_TRUE(t.LoadCurrentRecord(n));
    EXPECT_EQ(t.Label1[0], QStringLiteral("K1").leftJustified(14));
    EXPECT_EQ(t.Label1[1], QStringLiteral("Erster Text").leftJustified(52));
    t.FinishExchange();
    EXPECT_TRUE(t.Tabelle400.empty());
}

}  // namespace ExImStoresTestDetail
