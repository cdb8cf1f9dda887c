// A document's positions copied into another document: every position's
// chains copied into blocks of their own, the two take-over options, the
// change of each position on the way, a document without positions and a
// chain of more positions than a first read takes.
#include <set>

#include <gtest/gtest.h>

#include "base/core/CurrentProject.h"
#include "base/core/TextUtil.h"
#include "documents/core/PositionenKopie.h"
#include "documents/core/tests/UebernahmeTestSupport.h"
#include "testsupport/Fixture.h"

namespace PositionenKopieTestDetail {

// The first kind in the list. Both tests read this kind's documents with the chain letter "A".
const UebernahmeTest::Art& Anbote() { return UebernahmeTest::Arten().front(); }

class PositionenKopieTest : public zk::test::Fixture {
protected:
    void SetUp() override { projekt = path(QStringLiteral("Bau")); }

    // The positions of `nr` (chain letter `art`) from `start`.
    QList<GLTyp::PosSatz> lesen(UebernahmeTest::Projekt& p, const char* art, const QString& nr,
                                qint32 start) {
        // Index 0 holds no position, so there is room for 1999, well above the 1001 of the longest
        // chain here. The head goes into `b` at index 1 for the same reason.
        QList<GLTyp::PosSatz> pos(2000);
        QList<qint32> b{0, start};
        qint16 n = 0;
        // Mode 1 reads. The check is an EXPECT because a fatal ASSERT cannot stand in a function
        // that returns a value.
        EXPECT_TRUE(modZk4_01::PositionenLesenSchreiben(1, QString::fromLatin1(art),
                                                        BIBModul01::PadRight(nr, 10), p.folge, p.hoechster,
                                                        pos, b, n)
                        .ok);
        return pos.mid(1, n);
    }
    // The header record `satz` names the first block of its positions in PtrPos, which is the
    // start a copy or a read needs.
    qint32 ptrPos(UebernahmeTest::Projekt& p, qint32 satz) {
        return GLTyp::AnbotKopf::fromBytes(p.satz(satz)).PtrPos;
    }

    QString projekt;
};

TEST_F(PositionenKopieTest, EveryChainIsCopiedIntoBlocksOfItsOwnUnderTheOptions) {
    UebernahmeTest::Projekt p(projekt, Anbote());
    const qint32 satz = p.dokument(QStringLiteral("0001"), 3, "");
    const qint32 start = ptrPos(p, satz);
    const QList<GLTyp::PosSatz> quelle = lesen(p, "A", QStringLiteral("0001"), start);
    const QString t14(14, QLatin1Char(' '));
    // Both options on, then both off. `mengen` decides whether Mg is taken or becomes 0, and
    // `mengenBer` whether the chain behind PtrMg is copied or the pointer becomes 0.
    const struct { bool mengen, mengenBer; } faelle[] = {{true, true}, {false, false}};
    int n = 0;
    for (const auto& f : faelle) {
        SCOPED_TRACE(n);
        // The trace shows the number before it is raised: round 0 copies to B-1, round 1 to B-2,
        // so the second copy does not meet the first one's document.
        const QString ziel = QStringLiteral("B-%1").arg(++n);
        PositionenKopie::Regeln regeln;
        regeln.mengen = f.mengen;
        regeln.mengenBer = f.mengenBer;
        // Called on the way for each position. The "X" must show up in the copy but not in the
        // source, which is read again at the end.
        regeln.anpassen = [](GLTyp::PosSatz& pos) { pos.Wp = QStringLiteral("X"); };
        qint32 neu = -1;
        ASSERT_TRUE(PositionenKopie::Kopieren(
            {QStringLiteral("A"), BIBModul01::PadRight(QStringLiteral("0001"), 10), start},
            QStringLiteral("B"), BIBModul01::PadRight(ziel, 10), p.folge, p.hoechster, regeln, neu));
        ASSERT_GT(neu, 0);
        const QList<GLTyp::PosSatz> kopie = lesen(p, "B", ziel, neu);
        ASSERT_EQ(kopie.size(), 3);
        // Collects the text and price blocks of all three positions. A block met twice would mean
        // that two copied positions share a chain. PtrMg stays out because it is 0 in every
        // position when `mengenBer` is off.
        std::set<qint32> bloecke;
        for (int i = 0; i < 3; ++i) {
            const GLTyp::PosSatz &q = quelle.at(i), &k = kopie.at(i);
            EXPECT_EQ(k.ArtNr, q.ArtNr);
            EXPECT_EQ(k.Wp, QStringLiteral("X"));
            EXPECT_EQ(k.Mg, f.mengen ? q.Mg : 0.0);
            // The pair of checks belongs together: a different block number with equal content
            // shows a real copy, where equal numbers would leave both documents pointing at one
            // chain.
            EXPECT_NE(k.PtrTx, q.PtrTx);
            EXPECT_EQ(p.lesen(k.PtrTx, "t", 135, t14), p.lesen(q.PtrTx, "t", 135, t14));
            EXPECT_NE(k.PtrEp, q.PtrEp);
            EXPECT_EQ(p.lesen(k.PtrEp, "p", 149, {}), p.lesen(q.PtrEp, "p", 149, {}));
            if (f.mengenBer) {
                EXPECT_NE(k.PtrMg, q.PtrMg);
                EXPECT_EQ(p.lesen(k.PtrMg, "m", 149, {}), p.lesen(q.PtrMg, "m", 149, {}));
            } else {
                EXPECT_EQ(k.PtrMg, 0);
            }
            for (qint32 b : {k.PtrTx, k.PtrEp}) EXPECT_TRUE(bloecke.insert(b).second) << b;
        }
    }
    // Read from the file once more, since `quelle` was filled before the copies and could not show
    // a change.
    EXPECT_EQ(lesen(p, "A", QStringLiteral("0001"), start).at(0).Wp, quelle.at(0).Wp) << "the source stays";
}

TEST_F(PositionenKopieTest, NoPositionsCopyNothingAndALongChainIsTakenWhole) {
    UebernahmeTest::Projekt p(projekt, Anbote());
    // Starts at -1, so the 0 expected below must have been set by the copy. A start block of 0
    // counts as success with nothing to copy.
    qint32 neu = -1;
    EXPECT_TRUE(PositionenKopie::Kopieren(
        {QStringLiteral("A"), BIBModul01::PadRight(QStringLiteral("0001"), 10), 0}, QStringLiteral("B"),
        BIBModul01::PadRight(QStringLiteral("B-1"), 10), p.folge, p.hoechster, {}, neu));
    EXPECT_EQ(neu, 0);

    // The article number of the last position shows that the chain was neither cut nor reordered
    // at its end. It is trimmed because texts come back filled with blanks.
    const qint32 satz = p.dokument(QStringLiteral("0002"), 1001, "", 1);
    ASSERT_TRUE(PositionenKopie::Kopieren(
        {QStringLiteral("A"), BIBModul01::PadRight(QStringLiteral("0002"), 10), ptrPos(p, satz)},
        QStringLiteral("B"), BIBModul01::PadRight(QStringLiteral("B-2"), 10), p.folge, p.hoechster, {}, neu));
    const QList<GLTyp::PosSatz> kopie = lesen(p, "B", QStringLiteral("B-2"), neu);
    ASSERT_EQ(kopie.size(), 1001);
    EXPECT_EQ(kopie.last().ArtNr.trimmed(), QStringLiteral("ART1001"));
}

}  // namespace PositionenKopieTestDetail
