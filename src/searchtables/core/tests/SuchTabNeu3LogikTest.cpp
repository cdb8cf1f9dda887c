// A new search-table entry: the proposed number, the entry written with its
// text and period, and the refusals.
#include "base/core/TextCatalogue.h"
#include "searchtables/core/SuchTabNeu3Logik.h"
#include "searchtables/core/tests/SuchTabFixture.h"

namespace SuchTabNeu3LogikTest {

using SuchTabTest::OffeneDatei;

class Neu : public SuchTabTest::Fixture {
protected:
    // Sets what the caller has to supply: kind, length of the number, path, channel and last
    // record. The channel is the one d opened, so d has to stay open while the result is used.
    SuchTabNeu3Logik logik(const OffeneDatei& d, const QString& art, qint16 laenge) {
        SuchTabNeu3Logik l;
        l.Art = art;
        l.LngNr = laenge;
        l.pSuchTabDatei = d.pfad;
        l.pPSTKan = d.kanal;
        l.pPSTInd = d.letzter;
        return l;
    }
};

TEST_F(Neu, TheProposal) {
    // T and R get an entry each, the other kinds stay empty; this decides whether a number is
    // advanced or started.
    eintrag(QStringLiteral("T0009"), QStringLiteral("neun"));
    eintrag(QStringLiteral("RAZ"), QStringLiteral("az"));
    OffeneDatei d(pst());
    struct Fall {
        const char* art;
        qint16 laenge;
        const char* preset;
        QString vorschlag;
    };
    // Without entries the proposal is 1, filled with zeros to the length: 0001 for 4, plain 1 for
    // 0. With entries the last number advances and the length does not matter. Letters carry as
    // digits do: in AZ the Z turns to A and the A to B. A preset number is used instead, 12 filled
    // to 0012, while AB is not numeric and stays.
    for (const Fall& f :
         {Fall{"C", 4, "", QStringLiteral("0001")}, Fall{"K", 10, "", QStringLiteral("0000000001")},
          Fall{"G", 0, "", QStringLiteral("1")},
          Fall{"T", 2, "", QStringLiteral("0010      ")},  // the whole field advances
          Fall{"R", 4, "", QStringLiteral("BA        ")}, Fall{"C", 4, "12", QStringLiteral("0012")},
          Fall{"C", 4, "AB", QStringLiteral("AB")}}) {
        SuchTabNeu3Logik l = logik(d, QString::fromLatin1(f.art), f.laenge);
        l.NewNr = QString::fromLatin1(f.preset);
        EXPECT_EQ(l.Vorschlag(), f.vorschlag) << f.art << " " << f.preset;
    }
}

TEST_F(Neu, CaptionAndMaskByKind) {
    OffeneDatei d(pst());
    struct Fall {
        const char* art;
        QString caption;
        const char* maske;
    };
    for (const Fall& f : {Fall{"A", zk::Txt(7765), "Z"}, Fall{"L", zk::Txt(7764), "Z"},
                          Fall{"O", zk::Txt(23250), "M"}, Fall{"J", QStringLiteral("Mitarbeiternummer"), "M"},
                          Fall{"M", zk::Txt(15270), "M"}, Fall{"Y", QString(), "M"}}) {
        // The length is 4 throughout, so caption and mask differ by kind alone. Y has no caption
        // and still gets a mask.
        SuchTabNeu3Logik l = logik(d, QString::fromLatin1(f.art), 4);
        EXPECT_EQ(l.ArtCaption(), f.caption) << f.art;
        EXPECT_EQ(l.NummerMaske(), QString::fromLatin1(f.maske)) << f.art;
    }
}

TEST_F(Neu, AnEntryIsCreatedWithoutBlanksAndItsTextCut) {
    OffeneDatei d(pst());
    SuchTabNeu3Logik l = logik(d, QStringLiteral("O"), 6);
    // Blanks inside the number go as well, not just those at its ends. The call changes the
    // variable, so the caller sees the number as it was stored.
    QString nr = QStringLiteral("  12 3  ");
    ASSERT_TRUE(l.EintragAnlegen(nr, QString(45, u'x'), QStringLiteral("202401")));
    EXPECT_TRUE(l.Ok);
    EXPECT_EQ(nr, QStringLiteral("123"));
    EXPECT_EQ(l.NewNr, QStringLiteral("123"));
    EXPECT_EQ(l.pPSTInd, 2);
    // The text cut at 40; no period outside kind L.
    EXPECT_EQ(satz(2), QByteArray("O123       ") + QByteArray(40, 'x') + QByteArray(77, '\0'));
}

TEST_F(Neu, KindLKeepsItsPeriod) {
    OffeneDatei d(pst());
    SuchTabNeu3Logik l = logik(d, QStringLiteral("L"), 3);
    // With no L entry and length 3 the proposal is 001, which makes the key L001 and seven blanks.
    QString nr = l.Vorschlag();
    ASSERT_TRUE(l.EintragAnlegen(nr, QStringLiteral("Jänner"), QStringLiteral("202401")));
    // The period lies at offset 93, behind letter, number and text, which take the first 51 bytes
    // (1 + 10 + 40).
    EXPECT_EQ(satz(2).mid(93, 6), QByteArray("202401"));
    EXPECT_EQ(satz(2).left(11), QByteArray("L001       "));
}

TEST_F(Neu, EmptyAndExistingNumbersCreateNothing) {
    eintrag(QStringLiteral("O0001"), QStringLiteral("Privat"));
    OffeneDatei d(pst());
    SuchTabNeu3Logik l = logik(d, QStringLiteral("O"), 4);
    // A refused call has to clear Ok, or the caller would take the earlier success for a new one.
    l.Ok = true;  // an earlier showing
    QString leer = QStringLiteral("   ");
    EXPECT_FALSE(l.EintragAnlegen(leer, QStringLiteral("x"), {}));
    EXPECT_FALSE(l.Ok);
    // Announced after the blank number was refused, so the message belongs to the duplicate.
    ui().expectMessage(QStringLiteral("0001"));
    QString da = QStringLiteral("0001");
    EXPECT_FALSE(l.EintragAnlegen(da, QStringLiteral("neu"), {}));
    EXPECT_FALSE(l.Ok);
    // The text starts at offset 11. It is still the first one, so the duplicate has not
    // overwritten it.
    EXPECT_EQ(satz(2).mid(11, 6), QByteArray("Privat"));
}

}  // namespace SuchTabNeu3LogikTest
