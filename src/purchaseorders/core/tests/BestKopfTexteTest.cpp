// The three header texts of a purchase order: read when the text tab opens,
// written when it is left through their block lists; an empty text, a lone
// line end, no change, a second saving run, a refused long text and a
// damaged chain.
#include <gtest/gtest.h>

#include "base/storage/ChainFormat.h"
#include "purchaseorders/core/tests/BestKopfTestSupport.h"

namespace BestKopfTexteTestDetail {

using BestKopfTest::Fenster;
using BestKopfTest::kSatzB002;
using L = Zk4BestKopfLogik;

// Adds stored header texts to the project's order "B-002". The tests then follow a text along two
// separate paths: its chain is written when the text tab is left, its chain start reaches the
// stored header only when the header is saved.
class BestKopfTexteTest : public BestKopfTest::Projekt {
protected:
    // "B-002" with the three texts stored; their chain starts.
    std::array<qint32, 3> mitTexten() {
        // The chains are written first, because the header needs their start blocks. The starts
        // come back in the order i, b, o, which is also the index order of TexteLesen and
        // TexteSchreiben.
        GLTyp::BestellungKopf k = bestellung(kSatzB002);
        k.PtrTxI =
            ketteSchreiben(QStringLiteral("i"), QStringLiteral("B-002"), QStringLiteral("{\\rtf1 KW 14}"));
        k.PtrTxB = ketteSchreiben(QStringLiteral("b"), QStringLiteral("B-002"), QStringLiteral("Grundlage"));
        k.PtrTxO = ketteSchreiben(QStringLiteral("o"), QStringLiteral("B-002"), QStringLiteral("Ort"));
        bestellungSchreiben(kSatzB002, k);
        return {k.PtrTxI, k.PtrTxB, k.PtrTxO};
    }
};

TEST_F(BestKopfTexteTest, TheTextsAreReadByTheirLettersAndWrittenThroughTheirBlocks) {
    const std::array<qint32, 3> starts = mitTexten();
    Fenster f(kSatzB002);
    ASSERT_EQ(f.laden(), L::Geladen::Ja);
    const auto texte = f.logik.TexteLesen();
    EXPECT_EQ(texte[0], QStringLiteral("{\\rtf1 KW 14}"));
    EXPECT_EQ(texte[1], QStringLiteral("Grundlage"));
    EXPECT_EQ(texte[2], QStringLiteral("Ort"));

    // All three texts are handed over but only the first is marked. The mark decides, not a
    // comparison of contents, so the other two must come back Unveraendert.
    const auto e = f.texteVerlassen(
        {QStringLiteral("KW 15"), QStringLiteral("Grundlage"), QStringLiteral("Ort")}, {true, false, false});
    EXPECT_EQ(e[0], L::Text::Geschrieben);
    EXPECT_EQ(e[1], L::Text::Unveraendert);
    EXPECT_EQ(e[2], L::Text::Unveraendert);
    // TexteLesen filled the block list from the old chain and the save writes through that list,
    // so the shorter text lands in the same first block.
    EXPECT_EQ(f.logik.kopf()->i32(f.logik.kopf()->feld("PtrTxI")), starts[0]) << "the block reused";
    EXPECT_EQ(kette(QStringLiteral("i"), QStringLiteral("B-002"), starts[0]), QStringLiteral("KW 15"));
    // The stored header gets the starts only with the header.
    ASSERT_EQ(f.ok(), L::Gespeichert::Ja);
    const GLTyp::BestellungKopf k = bestellung(kSatzB002);
    EXPECT_EQ(k.PtrTxI, starts[0]);
    EXPECT_EQ(k.PtrTxB, starts[1]);
    EXPECT_EQ(k.PtrTxO, starts[2]);
}

// Emptying a text only sets its chain start to 0 in the loaded header; the blocks in the text file
// are left alone.
TEST_F(BestKopfTexteTest, EmptyTextsAndALoneLineEndEndTheirChainsWithoutWriting) {
    const std::array<qint32, 3> starts = mitTexten();
    Fenster f(kSatzB002);
    ASSERT_EQ(f.laden(), L::Geladen::Ja);
    (void)f.logik.TexteLesen();
    const QByteArray fdatei = zk::test::ReadFile(z5f);
    // The third text is blank but unmarked and still becomes Leer: the blank test comes before the
    // change test, and only a damaged chain is spared.
    const auto e =
        f.texteVerlassen({QString(), QStringLiteral("\n"), QStringLiteral("   ")}, {true, true, false});
    for (const L::Text t : e) EXPECT_EQ(t, L::Text::Leer);
    EXPECT_EQ(zk::test::ReadFile(z5f), fdatei) << "nothing written";
    ASSERT_EQ(f.ok(), L::Gespeichert::Ja);
    const GLTyp::BestellungKopf k = bestellung(kSatzB002);
    EXPECT_EQ(k.PtrTxI, 0);
    EXPECT_EQ(k.PtrTxB, 0);
    EXPECT_EQ(k.PtrTxO, 0);
    (void)starts;
}

TEST_F(BestKopfTexteTest, NoChangeWritesNothingAndASecondRunWritesNothingMore) {
    const std::array<qint32, 3> starts = mitTexten();
    Fenster f(kSatzB002);
    ASSERT_EQ(f.laden(), L::Geladen::Ja);
    const auto texte = f.logik.TexteLesen();
    const QByteArray fdatei = zk::test::ReadFile(z5f);
    // The texts go back exactly as read and without marks, so neither the text file nor a chain
    // start may change.
    auto e = f.texteVerlassen(texte, {false, false, false});
    for (const L::Text t : e) EXPECT_EQ(t, L::Text::Unveraendert);
    EXPECT_EQ(zk::test::ReadFile(z5f), fdatei);

    // A new text: one run writes it, the run that follows (F9 then tab 1) finds the marks cleared.
    e = f.texteVerlassen({QStringLiteral("Neu"), texte[1], texte[2]}, {true, false, false});
    EXPECT_EQ(e[0], L::Text::Geschrieben);
    const QByteArray danach = zk::test::ReadFile(z5f);
    const qint32 neu = f.logik.kopf()->i32(f.logik.kopf()->feld("PtrTxI"));
    // With imFenster false the texts are passed over before the blank test. Without that, the
    // three lone line ends would count as empty and set every chain start to 0.
    e = f.texteVerlassen({QStringLiteral("\n"), QStringLiteral("\n"), QStringLiteral("\n")},
                         {false, false, false}, false);
    for (const L::Text t : e) EXPECT_EQ(t, L::Text::Unveraendert);
    EXPECT_EQ(zk::test::ReadFile(z5f), danach);
    ASSERT_EQ(f.ok(), L::Gespeichert::Ja);
    const GLTyp::BestellungKopf k = bestellung(kSatzB002);
    EXPECT_EQ(k.PtrTxI, neu);
    EXPECT_EQ(k.PtrTxB, starts[1]) << "the reset controls keep the chain starts";
    EXPECT_EQ(k.PtrTxO, starts[2]);
}

// A refusal concerns the one text only: the header save that follows must still succeed, with the
// old start and the old text intact.
TEST_F(BestKopfTexteTest, ARefusedLongTextKeepsTheOldChainStart) {
    const std::array<qint32, 3> starts = mitTexten();
    Fenster f(kSatzB002);
    ASSERT_EQ(f.laden(), L::Geladen::Ja);
    (void)f.logik.TexteLesen();
    // 1001 * 139 = 139139 characters, which fill 1001 text lines of 139 characters each.
    const QString lang(1001 * 139, QLatin1Char('n'));
    ui().expectMessage(QStringLiteral("ist zu lang und wurde nicht gespeichert"));
    const auto e =
        f.texteVerlassen({lang, QStringLiteral("Grundlage"), QStringLiteral("Ort")}, {true, false, false});
    EXPECT_EQ(e[0], L::Text::Abgelehnt);
    EXPECT_EQ(f.logik.kopf()->i32(f.logik.kopf()->feld("PtrTxI")), starts[0]);
    ASSERT_EQ(f.ok(), L::Gespeichert::Ja);
    EXPECT_EQ(bestellung(kSatzB002).PtrTxI, starts[0]);
    EXPECT_EQ(kette(QStringLiteral("i"), QStringLiteral("B-002"), starts[0]),
              QStringLiteral("{\\rtf1 KW 14}"));
}

TEST_F(BestKopfTexteTest, ADamagedChainIsShownAsReadAndNotWrittenOver) {
    GLTyp::BestellungKopf k = bestellung(kSatzB002);
    // 139 * 3 = 417 characters need more than one block, so there is a second block to damage
    // while the first stays readable.
    const QString lang = QString(139 * 3, QLatin1Char('x'));
    k.PtrTxB = ketteSchreiben(QStringLiteral("b"), QStringLiteral("B-002"), lang);
    bestellungSchreiben(kSatzB002, k);
    // The chain's second block carries another letter.
    QByteArray bytes = zk::test::ReadFile(z5f);
    qint32 zweiter = 0;
    {
        QList<qint32> bloecke(1002, 0);
        // Index 1 takes the chain start and index 0 stays unused; after the read, index 2 holds
        // the number of the second block.
        bloecke[1] = k.PtrTxB;
        QString t;
        mitKanal([&](qint16, qint16 fk) {
            qint32 h = 0;
            ASSERT_TRUE(BIBModul01::DB_GetIndex(h, fk));
            ASSERT_TRUE(BIBModul01::DB_TextLines(1, 139, QStringLiteral("b"), QStringLiteral("B-002     "),
                                                 fk, h, bloecke, t, 32));
        });
        zweiter = bloecke[2];
    }
    // A failed ASSERT inside the lambda leaves only the lambda. This check stops the test then,
    // since zweiter would still be 0 and the patch below would hit the wrong place.
    ASSERT_GT(zweiter, 0);
    // The second block's letter changes from 'b' to 'x', which none of the three header texts
    // uses, so the read meets a block that is not part of its chain.
    bytes[int(ChainFormat::BlockOffset(zweiter, 160)) + ChainFormat::kLetter] = 'x';
    zk::test::WriteFile(z5f, bytes);

    Fenster f(kSatzB002);
    ASSERT_EQ(f.laden(), L::Geladen::Ja);
    // Both messages must be announced before TexteLesen, which triggers them.
    ui().expectMessage(QStringLiteral("F002")).expectMessage(QStringLiteral("F005"));
    const auto texte = f.logik.TexteLesen();
    EXPECT_TRUE(lang.startsWith(texte[1].left(139))) << "what could be read is shown";
    const QByteArray fdatei = zk::test::ReadFile(z5f);
    // The second text goes back unmarked. Blank or not, it ends as Unveraendert: a blank one is
    // spared by the damage flag that TexteLesen set, any other by its missing change mark.
    const auto e = f.texteVerlassen({QString(), texte[1].isEmpty() ? QString() : texte[1], QString()},
                                    {false, false, false});
    EXPECT_NE(e[1], L::Text::Geschrieben);
    EXPECT_EQ(zk::test::ReadFile(z5f), fdatei);
    ASSERT_EQ(f.ok(), L::Gespeichert::Ja);
    EXPECT_EQ(bestellung(kSatzB002).PtrTxB, k.PtrTxB) << "the damaged chain keeps its start";
}

}  // namespace BestKopfTexteTestDetail
