// The price-list files: header fields as the list reads them, the new article
// of the key kind, discount groups read from their chain, sales prices, and
// damaged or missing lists.
#include <gtest/gtest.h>

#include "base/core/CurrentProject.h"
#include "base/core/NumberSettings.h"
#include "base/core/ProgramIdentity.h"
#include "base/core/Session.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/KeyedFile.h"
#include "pricelist/core/PreislisteDatei.h"
#include "pricelist/core/RabattGruppen.h"
#include "pricelist/core/tests/PreislisteTestSupport.h"

namespace PreislisteDateiTest {

namespace P = zk::pricelist;
using BIBModul01::RabattGruppe;

// Each test writes price-list files byte by byte into its own directory, runs the production code
// on them and compares both the results and the bytes left on disk. A list is a pair of files
// under one prefix: the .ZMP holds a header record and the articles, the .ZMF holds chained blocks
// that pointers in that header lead to. The fixture opens the .ZMP, loads the discount groups
// through both files and closes the channels again. Tests that expect a refusal also check that
// the global price settings and the files stay as they were. The last test needs no files and
// checks the percent lookup and the sales price directly.
class PreislisteDatei : public zk::test::Fixture {
protected:
    QString prefix() const { return path(QStringLiteral("Liste")); }
    // Opens the .ZMP read-only through the price-list opener.
    qint16 oeffnen() {
        QString pfad = prefix() + QStringLiteral(".ZMP");
        // The channel starts at 0, so an opening that fails hands 0 back; the tests for missing
        // and refused lists rely on that value.
        qint16 kanal = 0;
        qint32 last = 0;
        bool warOffen = false;
        modZk4_01::PreislisteOeffnen(pfad, 102, kanal, last, warOffen);
        return kanal;
    }
    // Reads the group table as the program does: the .ZMP gives the pointer to the chain, the .ZMF
    // its blocks. Both channels must therefore be open while the loader runs, and hoechster, set
    // when the .ZMF is opened, tells it where that file ends.
    QList<RabattGruppe> gruppen() {
        qint16 zmp = oeffnen();
        QString zmfPfad = prefix() + QStringLiteral(".ZMF");
        qint16 zmf = 0;
        qint32 hoechster = 0;
        bool warOffen = false;
        BIBModul01::DB_Open(zmfPfad, 202, zmf, hoechster, warOffen);
        QList<RabattGruppe> t;
        BIBModul01::RabattGruppenLaden(t, zmp, zmf, hoechster);
        BIBModul01::DB_Close(zmf, warOffen);
        // oeffnen() does not pass on its warOffen flag, so the .ZMP is closed with a fixed false.
        BIBModul01::DB_Close(zmp, false);
        return t;
    }
};

TEST_F(PreislisteDatei, OpeningSetsDecimalsAndFormatsAndReadsTheCurrency) {
    struct Fall {
        qint16 nachkomma;
        QString waehrung;
        qint16 gelesen;
        QString fmt;
        QString code;
    };
    // Decimals 0 and 1 in the header both come out as 2, while 2 and 3 are kept. The currency
    // field is trimmed, so " GB" gives "GB", and a blank field gives "EUR".
    const Fall faelle[] = {
        {3, QStringLiteral("CHF"), 3, QStringLiteral("#,0.000"), QStringLiteral("CHF")},
        {2, QStringLiteral("USD"), 2, QStringLiteral("#,0.00"), QStringLiteral("USD")},
        {0, QStringLiteral("   "), 2, QStringLiteral("#,0.00"), QStringLiteral("EUR")},
        {1, QStringLiteral(" GB"), 2, QStringLiteral("#,0.00"), QStringLiteral("GB")},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.nachkomma);
        zk::test::WriteFile(prefix() + QStringLiteral(".ZMP"), PlTest::ZmpBytes({}, f.nachkomma, f.waehrung));
        // 7 is no expected result of any case, so a match below proves that the opening itself set
        // the value.
        zk::currentProject().gPrLiNk = 7;
        qint16 kanal = oeffnen();
        ASSERT_GT(kanal, 0);
        EXPECT_EQ(zk::currentProject().gPrLiNk, f.gelesen);
        EXPECT_EQ(zk::currentProject().gFmtPreis, f.fmt);
        // The format for empty prices is the price format plus two further sections; with three
        // decimals it begins "#,0.000;;".
        EXPECT_EQ(zk::currentProject().gFmtPreisLeer, f.fmt + QStringLiteral(";;\\ \\"));
        EXPECT_EQ(modZk4_01::PreislistenWaehrung(kanal), f.code);
        // Closed within the loop, because the next case writes the same .ZMP again.
        BIBModul01::DB_Close(kanal, false);
    }
}

TEST_F(PreislisteDatei, AMissingListOpensNothingAndSetsNothing) {
    zk::currentProject().gPrLiNk = 3;
    errors().expect(0);  // the storage layer reports the missing file
    EXPECT_EQ(oeffnen(), 0);
    EXPECT_EQ(zk::currentProject().gPrLiNk, 3);
    // A failed read-only opening must not leave an empty file behind, which a later opening would
    // find as an existing list.
    EXPECT_FALSE(QFile::exists(prefix() + QStringLiteral(".ZMP")));
}

TEST_F(PreislisteDatei, TheNewArticleOfTheKeyKindIsTheBlankArticleWithKeyDayAndUser) {
    zk::test::WriteFile(prefix() + QStringLiteral(".ZMP"),
                        PlTest::ZmpBytes({PlTest::Artikel(QStringLiteral("B1"), QStringLiteral("x"))}));
    zk::programIdentity().glUsr = QStringLiteral("ANNA");
    QString pfad = prefix() + QStringLiteral(".ZMP");
    // Lower case and an umlaut on purpose: the key is stored in capitals and padded with blanks to
    // 14 characters, so "aü-7" becomes "AÜ-7" and ten blanks.
    QString key = QStringLiteral("aü-7");
    qint32 last = 0;
    qint32 satzNr = 0;
    bool done = false;
    ASSERT_TRUE(BIBModul01::DB_InsertKey(pfad, key, P::kZmpKeyKind, 0, last, satzNr, done));
    // Record 1 is the header. "AÜ-7" sorts before "B1", so the new article takes record 2, "B1"
    // moves to 3, and 3 is the new last record.
    EXPECT_EQ(satzNr, 2);
    EXPECT_EQ(last, 3);
    // Record n starts at (n - 1) record lengths, so record 2 lies exactly one length into the
    // file.
    const QByteArray bytes = zk::test::ReadFile(pfad).mid(P::kZmpSatzLaenge, P::kZmpSatzLaenge);
    const GLTyp::PLSatz neu = GLTyp::PLSatz::fromBytes(bytes);
    GLTyp::PLSatz erwartet;
    GLTyp::ArtikelLLeeren(erwartet);
    erwartet.ArtNr = QStringLiteral("AÜ-7").leftJustified(14);
    // The day depends on when the test runs, so it is copied from the result to let the
    // whole-record comparison pass, and checked on its own below to be above 0.
    erwartet.Datum = neu.Datum;
    erwartet.Anleger = QStringLiteral("ANNA  ");
    EXPECT_EQ(neu, erwartet);
    EXPECT_GT(neu.Datum, 0);
    // Checked on the raw bytes, because the comparison above sees no more than what fromBytes
    // decodes. The second range, 174 + 46 = 220, reaches to the end of the record.
    EXPECT_EQ(bytes.mid(109, 6), QByteArray("\xff\xff\xff\xff\xff\xff", 6));
    EXPECT_EQ(bytes.mid(174, 46), QByteArray(46, '\0'));
}

TEST_F(PreislisteDatei, DiscountGroupsComeFromTheirChainInOrder) {
    PlTest::StandardListe(prefix());
    const QList<RabattGruppe> t = gruppen();
    EXPECT_EQ(t, (QList<RabattGruppe>{{1, 10.0}, {2, 20.0}, {5, -10.0}}));
    // The group lines stand in the file as full 117-character lines.
    const QByteArray zmf = zk::test::ReadFile(prefix() + QStringLiteral(".ZMF"));
    EXPECT_TRUE(zmf.contains(PlTest::GruppenZeile(5, QStringLiteral("Gruppe 5"), -10.0).toLatin1()));
}

TEST_F(PreislisteDatei, AListWithoutGroupsOrWithAChainFieldOfOneHasTheOneEmptyGroup) {
    // Both 0 and 1 in the header mean "no chain". The loader then returns one entry with group 0
    // and 0 percent, so callers never get an empty table from it.
    for (qint32 kopf : {0, 1}) {
        SCOPED_TRACE(kopf);
        zk::test::WriteFile(prefix() + QStringLiteral(".ZMP"), PlTest::ZmpBytes({}));
        PlTest::KopfZeiger(prefix(), 1, P::kKopfPtrRGr, kopf);
        { PlTest::Zmf zmf(prefix()); }
        EXPECT_EQ(gruppen(), (QList<RabattGruppe>{{0, 0.0}}));
    }
}

TEST_F(PreislisteDatei, ADamagedGroupChainIsReportedAndReadsAsNoGroups) {
    PlTest::StandardListe(prefix());
    // A head beyond the last block, then a chain whose block links back to itself.
    PlTest::KopfZeiger(prefix(), 1, P::kKopfPtrRGr, 4000);
    // Both files are kept for comparison: reading a damaged chain reports it but must neither
    // repair nor change anything.
    const QByteArray zmpVorher = zk::test::ReadFile(prefix() + QStringLiteral(".ZMP"));
    const QByteArray zmfVorher = zk::test::ReadFile(prefix() + QStringLiteral(".ZMF"));
    ui().expectMessage(QStringLiteral("F004"));
    EXPECT_EQ(gruppen(), (QList<RabattGruppe>{{0, 0.0}}));
    EXPECT_EQ(zk::test::ReadFile(prefix() + QStringLiteral(".ZMP")), zmpVorher);
    EXPECT_EQ(zk::test::ReadFile(prefix() + QStringLiteral(".ZMF")), zmfVorher);

    PlTest::StandardListe(prefix());
    // The chain has to run to a second block, as it is that block's link which is bent below. A
    // loader that followed links without a check would circle here for ever.
    PlTest::RabattGruppen(prefix(), {{1, 1.0}, {2, 2.0}, {3, 3.0}});
    QByteArray zmf = zk::test::ReadFile(prefix() + QStringLiteral(".ZMF"));
    GLTyp::PLKopf kopf = GLTyp::PLKopf::fromBytes(zk::test::ReadFile(prefix() + QStringLiteral(".ZMP")));
    // The second block's link to its successor points back to the head.
    const qint64 zweiter = qint64(kopf.PtrRGr) * P::kZmfSatzLaenge;
    zmf.replace(zweiter + 4, 4, zk::MKL(kopf.PtrRGr));
    zk::test::WriteFile(prefix() + QStringLiteral(".ZMF"), zmf);
    ui().expectMessage(QStringLiteral("F00"));
    EXPECT_EQ(gruppen(), (QList<RabattGruppe>{{0, 0.0}}));
}

TEST_F(PreislisteDatei, GroupAndCategoryTablesKeepTheirLinesWhole) {
    PlTest::StandardListe(prefix());
    QStringList kategorien;
    for (int i = 0; i < 410; ++i) {
        GLTyp::PLKategorie k;
        // True for 7, 107, 207, 307 and 407, which gives the five real categories counted at the
        // end; the other lines stay blank but still take their place in the chain.
        if (i % 100 == 7) {
            k.Nummer = QStringLiteral("K%1").arg(i);
            k.Bezeichnung = QStringLiteral("Kategorie %1").arg(i);
            k.Zuordnung = QStringLiteral("Zuordnung");
        }
        // Lines have a fixed length in the chain, so each one is padded to it; a shorter line
        // would also fail the comparison with what is read back.
        kategorien << zk::FromAnsi(k.toBytes()).leftJustified(P::kGruppenZeile, QLatin1Char(' '));
    }
    qint32 kopf = 0, waren = 0, ust = 0;
    {
        // The inner scope ends the writer before the header pointers are set and the .ZMF is
        // opened again for reading.
        PlTest::Zmf zmf(prefix());
        kopf = zmf.Kette(QStringLiteral("o"), QString(), P::kGruppenZeile, kategorien);
        waren = zmf.Kette(QStringLiteral("w"), QString(), P::kGruppenZeile,
                          {PlTest::GruppenZeile(1, QStringLiteral("Rohre"), 0),
                           PlTest::GruppenZeile(7, QStringLiteral("Armaturen"), 0)});
        ust = zmf.Kette(QStringLiteral("u"), QString(), P::kGruppenZeile,
                        {PlTest::GruppenZeile(1, QStringLiteral("Normal"), 20.0)});
    }
    PlTest::KopfZeiger(prefix(), 1, P::kKopfPtrKat, kopf);
    PlTest::KopfZeiger(prefix(), 1, P::kKopfPtrWGr, waren);
    PlTest::KopfZeiger(prefix(), 1, P::kKopfPtrUstGr, ust);
    const GLTyp::PLKopf k = GLTyp::PLKopf::fromBytes(zk::test::ReadFile(prefix() + QStringLiteral(".ZMP")));
    EXPECT_EQ(k.PtrKat, kopf);
    EXPECT_EQ(k.PtrWGr, waren);
    EXPECT_EQ(k.PtrUstGr, ust);
    EXPECT_EQ(k.Nachkomma, 3);  // the field writes left the other header fields alone
    EXPECT_EQ(k.Waehrung, QStringLiteral("CHF"));
    // Read back: all 410 lines, five of them categories; the group lines as written.
    QString zmfPfad = prefix() + QStringLiteral(".ZMF");
    qint16 kanal = 0;
    qint32 hoechster = 0;
    bool warOffen = false;
    BIBModul01::DB_Open(zmfPfad, 202, kanal, hoechster, warOffen);
    // Lines count from 1 and entry 0 stays unused, so 410 lines need 411 entries. The block list
    // has one entry more, and its entry 1 names the block where reading starts.
    QStringList zeilen(411);
    QList<qint32> bloecke(412, 0);
    bloecke[1] = k.PtrKat;
    qint16 anzahl = 0;
    ASSERT_TRUE(BIBModul01::DB_Folgedaten(1, QString(), P::kGruppenZeile, QStringLiteral("o"), QString(),
                                          kanal, hoechster, zeilen, bloecke, anzahl));
    EXPECT_EQ(anzahl, 410);
    int echte = 0;
    for (int i = 1; i <= anzahl; ++i) {
        EXPECT_EQ(zeilen.at(i), kategorien.at(i - 1));
        if (!GLTyp::PLKategorie::fromBytes(zk::ToAnsi(zeilen.at(i))).Nummer.trimmed().isEmpty()) ++echte;
    }
    EXPECT_EQ(echte, 5);
    QStringList ust1(2);
    // The same layout for a single line: two line entries, three block entries, and the chain's
    // head at index 1.
    QList<qint32> b2{0, k.PtrUstGr, 0};
    ASSERT_TRUE(BIBModul01::DB_Folgedaten(1, QString(), P::kGruppenZeile, QStringLiteral("u"), QString(),
                                          kanal, hoechster, ust1, b2, anzahl));
    const GLTyp::PLGruppe g = GLTyp::PLGruppe::fromBytes(zk::ToAnsi(ust1.at(1)));
    EXPECT_EQ(g.Nr, 1);
    EXPECT_EQ(g.Proz, 20.0);
    BIBModul01::DB_Close(kanal, warOffen);
}

TEST_F(PreislisteDatei, AHeaderWhoseRecordLengthDoesNotFitIsRefusedAndLeftAsItIs) {
    QByteArray bytes = PlTest::ZmpBytes({PlTest::Artikel(QStringLiteral("A"), QStringLiteral("x"))});
    // Only these two bytes differ from a valid list, so the refusal can come from nothing but the
    // record length.
    bytes.replace(10, 2, zk::MKI(128));  // the storage header's record length
    zk::test::WriteFile(prefix() + QStringLiteral(".ZMP"), bytes);
    ui().expectMessage(QStringLiteral("ist keine Preisliste (Satzlänge 128)"));
    zk::currentProject().gPrLiNk = 3;
    EXPECT_EQ(oeffnen(), 0);
    EXPECT_EQ(zk::currentProject().gPrLiNk, 3);
    EXPECT_EQ(zk::test::ReadFile(prefix() + QStringLiteral(".ZMP")), bytes);
}

TEST_F(PreislisteDatei, ANewListHoldsItsHeaderAloneAndNoListIsOverwritten) {
    struct Fall {
        const char* gewaehlt;
        const char* liste;
    };
    // The chosen name may carry either extension or none; the result is the bare prefix to which
    // both extensions are added.
    const Fall faelle[] = {{"Neu.ZMP", "Neu"}, {"Ohne", "Ohne"}, {"Zweite.zmf", "Zweite"}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.gewaehlt);
        const std::optional<QString> liste = P::ListeAnlegen(path(QString::fromLatin1(f.gewaehlt)));
        ASSERT_TRUE(liste.has_value());
        EXPECT_EQ(*liste, path(QString::fromLatin1(f.liste)));
        const QByteArray zmp = zk::test::ReadFile(*liste + QStringLiteral(".ZMP"));
        ASSERT_EQ(zmp.size(), 220);
        EXPECT_EQ(zmp.mid(103, 2), zk::MKI(4)) << "the currency number of a new list";
        // Together with the two bytes at 103 these ranges cover everything from 64 to the end: 64
        // + 39 = 103 and 105 + 115 = 220.
        EXPECT_EQ(zmp.mid(64, 39), QByteArray(39, '\0'));
        EXPECT_EQ(zmp.mid(105), QByteArray(115, '\0'));
        EXPECT_GT(QFileInfo(*liste + QStringLiteral(".ZMF")).size(), 0) << "its empty chains";
    }

    // An existing list is left as it is, whatever case its extension has.
    zk::test::WriteFile(path(QStringLiteral("Alt.zmp")), QByteArray("alt"));
    // All four choices lead to the prefix "Alt", and the file on disk has a lower-case extension,
    // so a check for "Alt.ZMP" alone would miss it where file names are case-sensitive.
    for (const char* gewaehlt : {"Alt", "Alt.ZMP", "Alt.zmp", "Alt.ZMF"}) {
        SCOPED_TRACE(gewaehlt);
        EXPECT_FALSE(P::ListeAnlegen(path(QString::fromLatin1(gewaehlt))).has_value());
    }
    EXPECT_EQ(zk::test::ReadFile(path(QStringLiteral("Alt.zmp"))), QByteArray("alt"));
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("Alt.ZMP"))));
}

TEST(RabattProzent, LookupAndSalesPrice) {
    zk::SessionScope session;
    const QList<RabattGruppe> t{{1, 10.0}, {2, 20.0}, {5, 12.5}};
    // Groups absent from the table give 0 percent: the gaps 3 and 4, 6 just past the last entry,
    // and 0, -1 and 600 well outside.
    for (auto [gruppe, proz] : std::initializer_list<std::pair<qint16, double>>{
             {1, 10.0}, {2, 20.0}, {5, 12.5}, {3, 0.0}, {0, 0.0}, {-1, 0.0}, {600, 0.0}, {4, 0.0}, {6, 0.0}})
        EXPECT_EQ(BIBModul01::RabattProzentSuchen(t, gruppe), proz) << gruppe;
    EXPECT_EQ(BIBModul01::RabattProzentSuchen({{0, 0.0}}, 0), 0.0);
    EXPECT_EQ(BIBModul01::RabattProzentSuchen({{0, 0.0}}, 1), 0.0);

    struct Fall {
        qint16 nk;
        bool negativRunden;
        double lo, so, proz, vk;
    };
    // The price is (lo + so) less proz percent, rounded to nk decimals: (100 + 50) x 0.9 = 135.00,
    // and a negative percent adds, 100 x 1.1 = 110.00. A half rounds upwards, so -0.125 gives
    // -0.12; with negativRunden it rounds away from zero and gives -0.13. Positive amounts are the
    // same either way.
    const Fall faelle[] = {
        {2, false, 100, 50, 10, 135.00}, {3, false, 10, 0, 100.0 / 3.0, 6.667},
        {2, false, 100, 0, -10, 110.00}, {2, false, 0.125, 0, 0, 0.13},
        {2, false, -0.125, 0, 0, -0.12}, {2, true, -0.125, 0, 0, -0.13},
        {2, true, 0.125, 0, 0, 0.13},    {3, false, 1.2345, 0, 0, 1.235},
        {2, false, 150, 0, 0, 150.00},   {2, false, 10, 5, 100, 0.0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.lo << " " << f.so << " " << f.proz << " nk " << f.nk);
        zk::currentProject().gPrLiNk = f.nk;
        // The setting is a number and not a bool; -1 stands for on.
        zk::numberSettings().gLVRundungNegativ = f.negativRunden ? -1 : 0;
        EXPECT_NEAR(BIBModul01::VKPreisBerechnen(f.lo, f.so, f.proz), f.vk, 1e-9);
    }
}

}  // namespace PreislisteDateiTest
