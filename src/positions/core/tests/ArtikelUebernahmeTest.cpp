// The take-over of articles and text modules into a position row, over a
// price list, a text-module library and a document's .Z5F in the test folder.
#include <gtest/gtest.h>

#include "base/core/FolderSettings.h"
#include "base/storage/ChainTexts.h"
#include "base/storage/RecordFileStore.h"
#include "positions/core/ArtikelUebernahme.h"
#include "positions/core/PositionSpalten.h"
#include "pricelist/core/OffenePreisliste.h"
#include "pricelist/core/tests/PreislisteTestSupport.h"
#include "texts/core/TextbausteinDateien.h"
#include "texts/core/tests/TextbausteinTestSupport.h"

namespace {

namespace P = zk::positions;
namespace S = zk::positions::Spalte;

// The text has 194 characters: 43 up to the run of x, 150 x and the closing brace. That is more
// than one chain block carries, so copying it has to follow the chain into a second block. The
// damaged-chain test relies on this and expects just the first 102 characters back.
const QString kLangtext =
    QStringLiteral("{\\rtf1 Kupferrohr hart, in Stangen zu 5 m, ") + QString(150, u'x') + QStringLiteral("}");
const QString kBausteinText = QStringLiteral("{\\rtf1 Wir danken für Ihre Anfrage.}");

// Holds a price list, a text-module library and an open .Z5F next to the grid that the take-over
// writes into. Tests type a number through `tippen`, then check the row and read copied texts back
// from the .Z5F with `langtext`.
class ArtikelUebernahmeTest : public zk::test::Fixture {
protected:
    void SetUp() override {
        const QString liste = path(QStringLiteral("Liste"));
        qint32 langtext = 0;
        {
            // The long text is written first because its chain start has to go into the article's
            // PtrTx before the article file is built. The inner scope ends the writer before the
            // list is opened further down.
            PlTest::Zmf zmf(liste);
            langtext = zmf.Text(QStringLiteral("T"), QStringLiteral("1000"), kLangtext);
        }
        // Wage part 10, other part 5, discount group 1. With the surcharges set below this gives
        // 10 + 10 % = 11 and 5 + 20 % = 6, so a price of 17, and group 1 takes 10 % off.
        GLTyp::PLSatz a = PlTest::Artikel(QStringLiteral("1000"), QStringLiteral("KUPFERROHR"), 10, 5, 1);
        a.PtrTx = langtext;
        a.EKPreis = 4;
        a.WGr = 7;
        a.KoA = 3;
        a.UstGr = 2;
        a.Art = QStringLiteral("U");
        // The counterpart without discount group, other part or long text: its price is 100 + 10 %
        // = 110.
        GLTyp::PLSatz b = PlTest::Artikel(QStringLiteral("2000"), QStringLiteral("STAHLROHR"), 100, 0, 0,
                                          QStringLiteral("M"));
        zk::test::WriteFile(liste + QStringLiteral(".ZMP"), PlTest::ZmpBytes({a, b}));
        PlTest::RabattGruppen(liste, {{1, 10.0}});

        // Set before the next steps, since neither the helper that creates the library nor the
        // TextbausteinDateien constructor is passed a folder.
        zk::folderSettings().gTextbausteinPf = path(QStringLiteral("Textbausteine"));
        TextbausteinTest::Anlegen({{QStringLiteral("DANK"), QStringLiteral("Dank für die Anfrage"),
                                    QStringLiteral("XXXXXXX"), kBausteinText},
                                   {QStringLiteral("LEER"), QStringLiteral("Ohne Text")}});

        // A failed ASSERT in SetUp makes GoogleTest skip the test body, but TearDown still runs.
        ASSERT_TRUE(preisliste_.oeffnen(liste));
        texte_ =
            std::make_unique<zk::texts::TextbausteinDateien>(zk::texts::TextbausteinDateien::Zugriff::Lesen);
        ASSERT_TRUE(texte_->offen());
        QString z5f = path(QStringLiteral("P.Z5F"));
        bool warOffen = false;
        ASSERT_TRUE(BIBModul01::DB_Open(z5f, 201, dateien_.z5fKanal, dateien_.z5fHoechster, warOffen));
        // `logik_` was constructed with `dateien_` before these fields had values and works with
        // what is filled in here. The channels belong to `preisliste_` and the library pointer to
        // `texte_`, so both must stay open for as long as a test takes anything over.
        dateien_.zmpKanal = preisliste_.zmpKanal();
        dateien_.zmfKanal = preisliste_.zmfKanal();
        dateien_.zmfHoechster = preisliste_.zmfLast();
        dateien_.rabattGruppen = preisliste_.rabatt();
        dateien_.textbausteine = texte_.get();

        grid_.setMaxCols(P::kSpalten);
        grid_.setMaxRows(P::kZeilen);
        P::Kalkulation k;
        k.zuLo = 10;
        k.zuSo = 20;
        k.rabJN = -1;
        k.rabShow = -1;
        logik_.setKalkulation(k);
        logik_.setAktion(P::Aktion::Anbot);
    }
    void TearDown() override {
        BIBModul01::DB_Close(dateien_.z5fKanal, false);
        texte_.reset();
        preisliste_.schliessen();
    }

    // Types `nr` into column 2 of `row` and closes the take-over bracket.
    P::Uebernahme tippen(int row, const QString& nr) {
        // Read before the cell is overwritten: the take-over compares this earlier text with the
        // new one and does nothing when they match. Typing the number a row already holds
        // therefore yields Keine.
        const QString vorher = grid_.text(S::ArtNr, row);
        grid_.setText(S::ArtNr, row, nr);
        return logik_.uebernehmen({S::ArtNr, row, vorher});
    }
    // The long text of the chain at `kopf` of the .Z5F.
    QString langtext(qint32 kopf) {
        // Element 1 carries the chain start; the other elements begin at 0.
        QList<qint32> bloecke(10002, 0);
        bloecke[1] = kopf;
        QString text;
        // EXPECT rather than ASSERT, because GoogleTest's fatal assertions need a function
        // returning void.
        EXPECT_TRUE(BIBModul01::DB_TextLines(1, 135, QStringLiteral("t"), QString(14, u' '),
                                             dateien_.z5fKanal, dateien_.z5fHoechster, bloecke, text, 32));
        return text;
    }
    QString t(int col, int row) const { return grid_.text(col, row); }

    zk::pricelist::OffenePreisliste preisliste_;
    std::unique_ptr<zk::texts::TextbausteinDateien> texte_;
    P::UebernahmeDateien dateien_;
    zk::grid::GridModel grid_;
    P::PositionSummen summen_{grid_};
    // Members are initialised in declaration order, so `logik_` has to stay below `grid_`,
    // `dateien_` and `summen_`, which it is built from.
    P::ArtikelUebernahme logik_{grid_, dateien_, summen_};
};

TEST_F(ArtikelUebernahmeTest, ArticleFillsTheRowAndCopiesItsLongText) {
    for (const int aktion : {int(P::Aktion::Anbot), int(P::Aktion::Rechnung)}) {
        SCOPED_TRACE(aktion);
        // The action number doubles as the row, quote in row 1 and invoice in row 2, so both
        // results remain in the grid for the comparison after the loop.
        const int r = aktion;
        logik_.setAktion(aktion);
        grid_.setText(S::Wp, r, QString());
        grid_.setText(S::Menge, r, QStringLiteral("2"));
        grid_.setText(S::PtrMg, r, QStringLiteral("55"));
        // 9 and W differ from the article's own 2 and U, which shows whether the take-over
        // replaced them. An invoice does; a quote keeps what the row had.
        grid_.setText(S::UstGr, r, QStringLiteral("9"));
        grid_.setText(S::Art, r, QStringLiteral("W"));
        ASSERT_EQ(tippen(r, QStringLiteral("1000")), P::Uebernahme::Artikel);
        EXPECT_EQ(t(S::ArtBez, r).trimmed(), QStringLiteral("KUPFERROHR"));
        EXPECT_EQ(t(S::EH, r).trimmed(), QStringLiteral("STK"));
        EXPECT_EQ(grid_.value(S::Lohn, r), 11);      // 10 + 10 %
        EXPECT_EQ(grid_.value(S::Sonstiges, r), 6);  // 5 + 20 %
        EXPECT_EQ(grid_.value(S::Preis, r), 17);
        EXPECT_EQ(grid_.value(S::Rabatt, r), 10);
        EXPECT_NEAR(grid_.value(S::Betrag, r), 30.6, 1e-9);   // 2 x 17 less 10 %
        EXPECT_NEAR(grid_.value(S::Deckung, r), 22.6, 1e-9);  // less 2 x 4
        EXPECT_EQ(grid_.value(S::EKPreis, r), 4);
        EXPECT_EQ(grid_.value(S::WGr, r), 7);
        EXPECT_EQ(grid_.value(S::KoA, r), 3);
        EXPECT_EQ(t(S::Menge, r), QStringLiteral("2"));
        EXPECT_EQ(t(S::PtrMg, r), QStringLiteral("55"));
        const bool rechnung = aktion == P::Aktion::Rechnung;
        EXPECT_EQ(t(S::UstGr, r), rechnung ? QStringLiteral("2") : QStringLiteral("9"));
        EXPECT_EQ(t(S::Art, r), rechnung ? QStringLiteral("U") : QStringLiteral("W"));
        const qint32 kopf = static_cast<qint32>(grid_.value(S::PtrTx, r));
        // Must hold before the chain is read, as 0 would mean that no text was copied.
        ASSERT_GT(kopf, 0);
        EXPECT_EQ(langtext(kopf), kLangtext);
    }
    // Each take-over writes a chain of its own.
    EXPECT_NE(t(S::PtrTx, 1), t(S::PtrTx, 2));
}

TEST_F(ArtikelUebernahmeTest, RowTypeDecidesWhetherAndWhatIsLookedUp) {
    struct Fall {
        const char* typ;
        P::Uebernahme ergebnis;
        const char* bezeichnung;
    };
    // An empty type and X look the number up among the articles. T searches the text modules,
    // which have no 1000, hence NichtGefunden. Z, *, U and S look up nothing, and " Z" shows that
    // a leading blank does not turn such a row into an article row.
    const Fall faelle[] = {
        {"", P::Uebernahme::Artikel, "KUPFERROHR"},
        {"Z", P::Uebernahme::Keine, ""},
        {"*", P::Uebernahme::Keine, ""},
        {"U", P::Uebernahme::Keine, ""},
        {"S", P::Uebernahme::Keine, ""},
        {" Z", P::Uebernahme::Keine, ""},
        {"X", P::Uebernahme::Artikel, "KUPFERROHR"},
        {"T", P::Uebernahme::NichtGefunden, ""},
    };
    int r = 0;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.typ);
        ++r;
        grid_.setText(S::Typ, r, QString::fromLatin1(f.typ));
        EXPECT_EQ(tippen(r, QStringLiteral("1000")), f.ergebnis);
        EXPECT_EQ(t(S::ArtBez, r).trimmed(), QString::fromLatin1(f.bezeichnung));
        EXPECT_EQ(t(S::ArtNr, r), QStringLiteral("1000"));  // a text row keeps a number it cannot find
    }
}

TEST_F(ArtikelUebernahmeTest, OnlyAChangedNumberInColumnTwoIsTakenOver) {
    // The blanks around the number do not count as a change against "1000".
    grid_.setText(S::ArtNr, 1, QStringLiteral(" 1000 "));
    EXPECT_EQ(logik_.uebernehmen({S::ArtNr, 1, QStringLiteral("1000")}), P::Uebernahme::Keine);
    EXPECT_EQ(logik_.uebernehmen({S::ArtBez, 1, QString()}), P::Uebernahme::Keine);
    EXPECT_EQ(logik_.uebernehmen({S::ArtNr, 1000, QString()}), P::Uebernahme::Keine);
    EXPECT_TRUE(t(S::ArtBez, 1).isEmpty());
    grid_.setText(S::ArtNr, 1, QStringLiteral("1000"));
    // The same cell text now counts as changed, because the comparison is with the remembered text
    // passed in and not with what the row contains.
    EXPECT_EQ(logik_.uebernehmen({S::ArtNr, 1, QStringLiteral("2000")}), P::Uebernahme::Artikel);
}

TEST_F(ArtikelUebernahmeTest, NumberNotFoundOrClearedLeavesTheRestOfTheRow) {
    for (const QString& nr : {QStringLiteral("9999"), QString()}) {
        SCOPED_TRACE(nr.toStdString());
        // Written straight into the grid, so no take-over runs here. Both 9999 and the empty text
        // then differ from the remembered 1000.
        grid_.setText(S::ArtNr, 1, QStringLiteral("1000"));
        grid_.setText(S::ArtBez, 1, QStringLiteral("alt"));
        grid_.setText(S::Preis, 1, QStringLiteral("5"));
        grid_.setText(S::PtrTx, 1, QStringLiteral("77"));
        EXPECT_EQ(tippen(1, nr), P::Uebernahme::NichtGefunden);
        // In an article row a number that is not found is removed, whereas a text row keeps it.
        EXPECT_TRUE(t(S::ArtNr, 1).isEmpty());
        EXPECT_EQ(t(S::ArtBez, 1), QStringLiteral("alt"));
        EXPECT_EQ(t(S::Preis, 1), QStringLiteral("5"));
        EXPECT_EQ(t(S::PtrTx, 1), QStringLiteral("77"));
    }
}

// The old pointer 77 must go, or the row would show a text that does not belong to the new
// article. The unchanged highest block shows that nothing was appended to the .Z5F.
TEST_F(ArtikelUebernahmeTest, ArticleWithoutLongTextClearsTheRowsPointer) {
    grid_.setText(S::PtrTx, 1, QStringLiteral("77"));
    const qint32 hoechster = dateien_.z5fHoechster;
    ASSERT_EQ(tippen(1, QStringLiteral("2000")), P::Uebernahme::Artikel);
    EXPECT_TRUE(t(S::PtrTx, 1).isEmpty());
    EXPECT_EQ(dateien_.z5fHoechster, hoechster);
}

// With rabShow at 0 the 10 % goes into the price itself: 17 becomes 15.3. The discount cell stays
// empty, so the amount for quantity 1 is 15.3 and the discount is not taken off twice.
TEST_F(ArtikelUebernahmeTest, DiscountTakenOffThePriceIsNotShown) {
    P::Kalkulation k = logik_.kalkulation();
    k.rabShow = 0;
    logik_.setKalkulation(k);
    grid_.setText(S::Menge, 1, QStringLiteral("1"));
    ASSERT_EQ(tippen(1, QStringLiteral("1000")), P::Uebernahme::Artikel);
    EXPECT_TRUE(t(S::Rabatt, 1).isEmpty());
    EXPECT_NEAR(grid_.value(S::Preis, 1), 15.3, 1e-9);
    // The wage (11) and other part (6) carry the discount as the price does.
    EXPECT_NEAR(grid_.value(S::Lohn, 1), 9.9, 1e-9);
    EXPECT_NEAR(grid_.value(S::Sonstiges, 1), 5.4, 1e-9);
    EXPECT_NEAR(grid_.value(S::Betrag, 1), 15.3, 1e-9);
}

TEST_F(ArtikelUebernahmeTest, AlternativePositionAndUnknownRoundingTakeOverWithoutAmount) {
    P::Kalkulation k = logik_.kalkulation();
    k.rund = 9;  // no header window offers it: priced as dynamic
    logik_.setKalkulation(k);
    // Marked as an alternative, the row gets its price of 17 but no amount or margin. Without the
    // mark, quantity 3 would give 51 less 10 %, which is 45.9.
    grid_.setText(S::Wp, 1, P::kAlternativ);
    grid_.setText(S::Menge, 1, QStringLiteral("3"));
    ASSERT_EQ(tippen(1, QStringLiteral("1000")), P::Uebernahme::Artikel);
    EXPECT_EQ(grid_.value(S::Preis, 1), 17);
    EXPECT_TRUE(t(S::Betrag, 1).isEmpty());
    EXPECT_TRUE(t(S::Deckung, 1).isEmpty());
    EXPECT_EQ(t(S::Wp, 1), P::kAlternativ);
}

TEST_F(ArtikelUebernahmeTest, TakeOverRecomputesTheSums) {
    grid_.setText(S::Menge, 1, QStringLiteral("1"));
    // The total row stands below the article row and is filled by the take-over itself; the test
    // makes no separate call to recompute.
    grid_.setText(S::Typ, 2, P::ZeilenTyp::Gesamtsumme);
    ASSERT_EQ(tippen(1, QStringLiteral("2000")), P::Uebernahme::Artikel);
    EXPECT_EQ(grid_.value(S::Betrag, 2), 110);
    EXPECT_EQ(summen_.dokumentSumme(), 110);
}

TEST_F(ArtikelUebernahmeTest, TextModuleTakesTitleAndText) {
    for (int r = 1; r <= 3; ++r) {
        grid_.setText(S::Typ, r, P::ZeilenTyp::Text);
        grid_.setText(S::PtrTx, r, QStringLiteral("77"));
        grid_.setText(S::Preis, r, QStringLiteral("5"));
    }
    // Typed in small letters, yet it finds the module stored as DANK.
    ASSERT_EQ(tippen(1, QStringLiteral("dank")), P::Uebernahme::Textbaustein);
    EXPECT_EQ(t(S::ArtBez, 1).trimmed(), QStringLiteral("Dank für die Anfrage"));
    EXPECT_NE(t(S::PtrTx, 1), QStringLiteral("77"));
    EXPECT_EQ(langtext(static_cast<qint32>(grid_.value(S::PtrTx, 1))), kBausteinText);
    // A text module brings title and text; the row's price is left as it was.
    EXPECT_EQ(t(S::Preis, 1), QStringLiteral("5"));

    // A module without text leaves the row's long text.
    ASSERT_EQ(tippen(2, QStringLiteral("LEER")), P::Uebernahme::Textbaustein);
    EXPECT_EQ(t(S::ArtBez, 2).trimmed(), QStringLiteral("Ohne Text"));
    EXPECT_EQ(t(S::PtrTx, 2), QStringLiteral("77"));

    // A number the library lacks changes nothing.
    ASSERT_EQ(tippen(3, QStringLiteral("FEHLT")), P::Uebernahme::NichtGefunden);
    EXPECT_EQ(t(S::ArtNr, 3), QStringLiteral("FEHLT"));
    EXPECT_TRUE(t(S::ArtBez, 3).isEmpty());
    EXPECT_EQ(t(S::PtrTx, 3), QStringLiteral("77"));
}

}  // namespace

namespace {

// A damaged long-text chain of the price list is reported by the storage
// layer; the row gets what could be read.
TEST_F(ArtikelUebernahmeTest, DamagedLongTextIsCopiedAsFarAsItWasRead) {
    const QString zmf = path(QStringLiteral("Liste.ZMF"));
    QByteArray kaputt = zk::test::ReadFile(zmf);
    // The byte changed next is at offset 266, inside the third block of 128 bytes, so the file
    // must hold at least three.
    ASSERT_GE(kaputt.size(), 3 * 128);
    kaputt.replace(2 * 128 + 10, 1, "X");  // the letter of the chain's second block
    zk::test::WriteFile(zmf, kaputt);
    // Announced before the take-over, which is what triggers the message.
    ui().expectMessage(QStringLiteral("F002"));
    ASSERT_EQ(tippen(1, QStringLiteral("1000")), P::Uebernahme::Artikel);
    const qint32 kopf = static_cast<qint32>(grid_.value(S::PtrTx, 1));
    ASSERT_GT(kopf, 0);
    // The first block's 102 characters survive and the remaining 92 are lost, but the shortened
    // text still gets a chain of its own.
    EXPECT_EQ(langtext(kopf), kLangtext.left(102));
    // Pricing uses the article record and not the text chain, so the damage does not affect it.
    EXPECT_EQ(grid_.value(S::Preis, 1), 17);
}

}  // namespace
