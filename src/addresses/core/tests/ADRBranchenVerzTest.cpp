// The branch directory written in one step: the bytes of record 2 and of the
// "B" chain, two stores changing the directory at once (compared, never
// overwritten unseen, also when the other writes between the chain and the
// switch-over), a damaged chain, and a read-only store.
#include <gtest/gtest.h>

#include "addresses/core/ADRV3Cls.h"
#include "addresses/core/tests/AdrTestSupport.h"
#include "base/core/FieldPacking.h"
#include "base/storage/Chains.h"
#include "base/storage/ChannelIo.h"
#include "testsupport/Fixture.h"

namespace ADRBranchenVerzTest {

using AdrTest::Add;
using AdrTest::Opened;
using zk::adr::BranchenEintrag;
using zk::adr::BranchenSchreiben;
using zk::adr::BranchenStand;

// Builds a directory in the form the store uses, with an unused element 0 and the entries from
// index 1. Verz({}) therefore has size 1 and means an empty directory.
QList<BranchenEintrag> Verz(std::initializer_list<BranchenEintrag> zeilen) {
    QList<BranchenEintrag> v{BranchenEintrag{}};
    for (const BranchenEintrag& e : zeilen) v.push_back(e);
    return v;
}

// Reads the raw bytes of the two files, so that the tests check what is on disk and not only what
// a store object reports.
class BranchenVerz : public AdrTest::AdrFixture {
protected:
    // Records count from 1, so record 2 begins one record length into the file.
    QByteArray satz2() const {
        const QByteArray adr = zk::test::ReadFile(path(QStringLiteral("STAMM___.ADR")));
        return adr.mid(ADRV3Cls::ADRSatzLen(), ADRV3Cls::ADRSatzLen());
    }
    QByteArray adf() const { return zk::test::ReadFile(path(QStringLiteral("STAMM___.ADF"))); }
};

// Writes two entries, checks record 2 and the entry line byte by byte, reads the directory back,
// and then empties it.
TEST_F(BranchenVerz, WritesTheChainAndSwitchesRecordTwoKeepingItsOtherBytes) {
    ADRV3Cls s;
    Opened o(s);
    ASSERT_TRUE(o.ok);
    Add(s, QStringLiteral("K1"));
    // Set so that the last check can show that reading and writing the directory leave the store's
    // current match code alone.
    s.EigenerMatch(QStringLiteral("K1"));
    BranchenStand stand;
    ASSERT_TRUE(s.LeseBRA(stand));
    EXPECT_EQ(stand.anzahl, 0);
    // The single element is the unused index 0; the count does not include it.
    EXPECT_EQ(stand.eintraege.size(), 1);
    const QByteArray vorher = satz2();

    // The blanks around "Hoch" are deliberate: the file keeps those in front, and reading back
    // cuts only those behind.
    const QList<BranchenEintrag> neu =
        Verz({{QStringLiteral("AB1"), QStringLiteral("Maurer"), QStringLiteral("  Hoch  ")},
              {QStringLiteral("AB2"), QStringLiteral("Tischler"), QString()}});
    BranchenStand gespeichert;
    ASSERT_EQ(s.SchreibeBRA(neu, stand, gespeichert), BranchenSchreiben::Geschrieben);
    const QByteArray nachher = satz2();
    // Bytes 5-6 count the entries, 1-4 name the head; the rest of record 2 stays.
    EXPECT_EQ(zk::CVI(nachher.mid(4, 2)), 2);
    const qint32 kopf = zk::CVL(nachher.mid(0, 4));
    EXPECT_GT(kopf, 1);
    EXPECT_EQ(nachher.mid(6), vorher.mid(6));
    EXPECT_EQ(gespeichert.kopf, kopf);
    EXPECT_EQ(s.GetBrBez(QStringLiteral("AB2")), QStringLiteral("Tischler"));

    // The line of an entry: number, name, note (each padded with blanks), 117 zero bytes.
    const QByteArray datei = adf();
    // The number takes six bytes, so "AB1" is followed by three blanks before the name. indexOf
    // gives -1 when the line is missing, which the next check catches.
    const qsizetype at = datei.indexOf("AB1   Maurer");
    ASSERT_GE(at, 0);
    const QByteArray zeile = datei.mid(at, GLTyp::BranchenSatz::kSize);
    EXPECT_EQ(zeile.mid(0, 6), QByteArray("AB1   "));
    EXPECT_EQ(zeile.mid(6, 50), QByteArray("Maurer").leftJustified(50, ' '));
    EXPECT_EQ(zeile.mid(56, 200), QByteArray("  Hoch  ").leftJustified(200, ' '));
    // The parts 6 + 50 + 200 + 117 add up to 373 bytes, so this also checks the length of the
    // line.
    EXPECT_EQ(zeile.mid(256), QByteArray(117, '\0'));

    // What was written reads back equal, so the next write compares against it.
    BranchenStand wieder;
    ASSERT_TRUE(s.LeseBRA(wieder));
    // SchreibeBRA must return the entries in the form a later read gives, trimmed on the right. If
    // they differed, the next write would take its own data for a foreign change.
    EXPECT_EQ(wieder.eintraege, gespeichert.eintraege);
    EXPECT_EQ(wieder.eintraege[1].anm, QStringLiteral("  Hoch"));

    // An empty directory: head and count 0.
    ASSERT_EQ(s.SchreibeBRA(Verz({}), wieder, gespeichert), BranchenSchreiben::Geschrieben);
    EXPECT_EQ(zk::CVL(satz2().mid(0, 4)), 0);
    EXPECT_EQ(zk::CVI(satz2().mid(4, 2)), 0);
    EXPECT_EQ(s.GetBrBez(QStringLiteral("AB1")), QString());
    EXPECT_EQ(s.EigenerMatch(), QStringLiteral("K1"));
}

// Both stores start from the same state. SchreibeBRA compares the state passed in with the one on
// disk and writes only when they agree.
TEST_F(BranchenVerz, TwoStoresChangingTheDirectoryAtOnceSeeEachOthersChange) {
    ADRV3Cls a, b;
    Opened oa(a), ob(b);
    ASSERT_TRUE(oa.ok && ob.ok);
    BranchenStand standA, standB, gespeichert;
    ASSERT_TRUE(a.LeseBRA(standA));
    ASSERT_TRUE(b.LeseBRA(standB));

    // B writes first; A, still holding what it read before, is told and writes nothing.
    ASSERT_EQ(b.SchreibeBRA(Verz({{QStringLiteral("B1"), QStringLiteral("von B"), {}}}), standB, gespeichert),
              BranchenSchreiben::Geschrieben);
    const QByteArray nachB = satz2();
    BranchenStand gesehen;
    EXPECT_EQ(a.SchreibeBRA(Verz({{QStringLiteral("A1"), QStringLiteral("von A"), {}}}), standA, gesehen),
              BranchenSchreiben::Geaendert);
    // Record 2 is unchanged, so the directory still leads to B's chain.
    EXPECT_EQ(satz2(), nachB);
    // With Geaendert the last argument receives the directory as it now stands on disk, here B's
    // one entry after the unused element. A can pass it as the new base.
    ASSERT_EQ(gesehen.eintraege.size(), 2);
    EXPECT_EQ(gesehen.eintraege[1].name, QStringLiteral("von B"));

    // A decides to write its own over what it now has seen.
    ASSERT_EQ(
        a.SchreibeBRA(Verz({{QStringLiteral("A1"), QStringLiteral("von A"), {}}}), gesehen, gespeichert),
        BranchenSchreiben::Geschrieben);
    BranchenStand ende;
    ASSERT_TRUE(b.LeseBRA(ende));
    // A's list replaced B's as a whole; the two are not merged, so only "A1" is left.
    ASSERT_EQ(ende.eintraege.size(), 2);
    EXPECT_EQ(ende.eintraege[1].nr, QStringLiteral("A1"));
}

// The state A passes is still current when its write begins and becomes outdated only in the
// middle of it. The comparison must therefore be repeated just before record 2 is switched over.
TEST_F(BranchenVerz, AWriteBetweenTheChainAndTheSwitchOverIsComparedAgain) {
    ADRV3Cls a, b;
    Opened oa(a), ob(b);
    ASSERT_TRUE(oa.ok && ob.ok);
    BranchenStand standA, standB, gespeichert;
    ASSERT_TRUE(a.LeseBRA(standA));
    ASSERT_TRUE(b.LeseBRA(standB));
    int laeufe = 0;
    // The hook runs within A's write, before the switch-over. Only its first call writes: standB
    // is outdated after that, and a second write with it would not return Geschrieben.
    a.braVorUmschalten = [&] {
        if (laeufe++ > 0) return;
        BranchenStand g;
        // A failure here leaves only the hook, not the test; the checks below still run.
        ASSERT_EQ(b.SchreibeBRA(Verz({{QStringLiteral("B1"), QStringLiteral("von B"), {}}}), standB, g),
                  BranchenSchreiben::Geschrieben);
    };
    BranchenStand gesehen;
    EXPECT_EQ(a.SchreibeBRA(Verz({{QStringLiteral("A1"), QStringLiteral("von A"), {}}}), standA, gesehen),
              BranchenSchreiben::Geaendert);
    ASSERT_EQ(gesehen.eintraege.size(), 2);
    EXPECT_EQ(gesehen.eintraege[1].nr, QStringLiteral("B1"));
    BranchenStand ende;
    ASSERT_TRUE(b.LeseBRA(ende));
    // Nothing of A's list can be reached: the directory on disk is exactly the one reported to A.
    EXPECT_EQ(ende.eintraege, gesehen.eintraege);
}

TEST_F(BranchenVerz, ADamagedChainIsRefusedAndNothingIsWritten) {
    ADRV3Cls s;
    Opened o(s);
    ASSERT_TRUE(o.ok);
    BranchenStand stand, gespeichert;
    ASSERT_TRUE(s.LeseBRA(stand));
    ASSERT_EQ(s.SchreibeBRA(Verz({{QStringLiteral("X1"), QStringLiteral("Eins"), {}},
                                  {QStringLiteral("X2"), QStringLiteral("Zwei"), {}}}),
                            stand, gespeichert),
              BranchenSchreiben::Geschrieben);
    // The second block of the chain carries another type letter.
    QByteArray datei = adf();
    // The block's type letter stands directly before its data. Checking for 'B' first makes sure
    // that the right byte is changed; the file keeps its length.
    const qsizetype zweite = datei.indexOf("X2    Zwei");
    ASSERT_GT(zweite, 0);
    ASSERT_EQ(datei.at(zweite - 1), 'B');
    datei[zweite - 1] = 'Q';
    zk::test::WriteFile(path(QStringLiteral("STAMM___.ADF")), datei);
    // Both files are saved after the damage was done, so the last checks compare against the
    // damaged state.
    const QByteArray vorher = zk::test::ReadFile(path(QStringLiteral("STAMM___.ADR")));
    const QByteArray adfVorher = adf();

    // Reading and writing each go through the chain and each show the message, so it is announced
    // before either call.
    ui().expectMessage(QStringLiteral("F00"));
    BranchenStand kaputt;
    EXPECT_FALSE(s.LeseBRA(kaputt));
    ui().expectMessage(QStringLiteral("F00"));
    // The state passed is older than the first write, yet the result is Fehler and not Geaendert:
    // a chain that cannot be read cannot be compared.
    EXPECT_EQ(s.SchreibeBRA(Verz({{QStringLiteral("Y1"), QString(), {}}}), stand, gespeichert),
              BranchenSchreiben::Fehler);
    EXPECT_EQ(zk::test::ReadFile(path(QStringLiteral("STAMM___.ADR"))), vorher);
    // The second file is compared too, since a new chain written without a switch-over would show
    // only there.
    EXPECT_EQ(adf(), adfVorher);
}

// An ordinary opening comes first and ends with its block, so the second store starts on existing
// files.
TEST_F(BranchenVerz, AReadOnlyStoreWritesNothing) {
    {
        ADRV3Cls s;
        Opened o(s);
        ASSERT_TRUE(o.ok);
    }
    ADRV3Cls s;
    Opened o(s, 102);
    ASSERT_TRUE(o.ok);
    BranchenStand stand, gespeichert;
    // Reading the directory works in this mode; only the write is refused.
    ASSERT_TRUE(s.LeseBRA(stand));
    EXPECT_EQ(s.SchreibeBRA(Verz({{QStringLiteral("Z1"), QString(), {}}}), stand, gespeichert),
              BranchenSchreiben::Fehler);
}

}  // namespace ADRBranchenVerzTest
