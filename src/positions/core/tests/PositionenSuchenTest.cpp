// The searches of the position editor over a project, a price list with
// discount and VAT groups and a text-module library in the test folder, the
// dialogs scripted: the search by column, the text-module search and its
// filter per kind, the base-quote take-over, one article's price replaced,
// and every article priced again from a chosen list.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>

#include "base/core/CurrentProject.h"
#include "base/core/FolderSettings.h"
#include "positions/core/PositionSpalten.h"
#include "positions/core/PositionenSuchen.h"
#include "positions/core/Preisfindung.h"
#include "positions/core/ZeilenTypen.h"
#include "positions/core/tests/PositionenTestProjekt.h"
#include "pricelist/core/tests/PreislisteTestSupport.h"
#include "testsupport/ScriptedInteraction.h"
#include "texts/core/tests/TextbausteinTestSupport.h"

namespace PositionenSuchenTestDetail {

namespace P = zk::positions;
namespace S = zk::positions::Spalte;
using PositionenTest::Position;

// The dialogs as the tests script them: each call is recorded, each answer set beforehand.
struct Skript {
    // Counts the calls of all six dialogs together and is not reset between searches. Tests
    // therefore compare it with 0 or with a value saved just before, which also proves that a
    // refused search opened no dialog.
    int aufrufe = 0;
    qint16 aktion = 0;
    QString caption;
    zk::grid::WerteFeld werte;
    // An empty optional plays the cancelled dialog. A value stays set after it has been handed
    // out, so a later search gets the same answer until the test changes or resets it.
    std::optional<int> listeWahl;

    int startTab = 0;
    QString preisliste, artNr;
    std::optional<qint32> artikelWahl;

    QString start, filter;
    std::optional<qint32> textbausteinWahl;

    P::BasisAnfrage anfrage;
    std::optional<P::BasisPosition> basis;

    QString pArtNr, pArtBez;
    double aktPreis = 0;
    std::optional<QString> neuerPreis;

    // This answer is a plain string, so a cancelled choice is the empty string here and not an
    // empty optional.
    QString gewaehlteListe;
};

// One editor: its grid, its box, its logic and its searches.
struct Sitzung {
    // The searches get references to the grid, the box and the logic of this same object, so they
    // work on exactly the state the tests read back.
    explicit Sitzung(Skript& s) : suchen(grid, box, logik, Fenster(s)) {}

    // The lambdas keep a reference to the script, so an answer set after the editor was opened
    // still counts. The script must outlive the editor for the same reason.
    static P::SuchFenster Fenster(Skript& s) {
        P::SuchFenster f;
        f.liste = [&s](qint16 aktion, const QString& caption, const zk::grid::WerteFeld& werte) {
            ++s.aufrufe, s.aktion = aktion, s.caption = caption, s.werte = werte;
            return s.listeWahl;
        };
        f.artikel = [&s](int tab, const QString& liste, const QString& nr) {
            ++s.aufrufe, s.startTab = tab, s.preisliste = liste, s.artNr = nr;
            return s.artikelWahl;
        };
        f.textbaustein = [&s](const QString& start, const QString& filter) {
            ++s.aufrufe, s.start = start, s.filter = filter;
            return s.textbausteinWahl;
        };
        f.basisanbot = [&s](const P::BasisAnfrage& a) {
            ++s.aufrufe, s.anfrage = a;
            return s.basis;
        };
        f.preis = [&s](const QString& nr, const QString& bez, double preis) {
            ++s.aufrufe, s.pArtNr = nr, s.pArtBez = bez, s.aktPreis = preis;
            return s.neuerPreis;
        };
        // The argument is ignored and not recorded; the test sees the call itself and the list it
        // hands back.
        f.preisliste = [&s](const QString&) {
            ++s.aufrufe;
            return s.gewaehlteListe;
        };
        return f;
    }

    // Members are constructed in the order of declaration. The logic needs the grid and the box,
    // and the searches need all three, so this order must stay.
    zk::grid::GridModel grid;
    PositionenTest::Editor box;
    Zk4AnReErfLogik logik{grid, box};
    P::PositionenSuchen suchen;
};

class PositionenSuchenTest : public PositionenTest::Projekt {
protected:
    void SetUp() override {
        Projekt::SetUp();
        liste_ = path(QStringLiteral("Liste"));
        // Labour 10 and other costs 5 give the price 15 that the tests expect, and the last
        // argument is the discount group. AB10 below comes to 100 + 50 = 150 in group 2.
        GLTyp::PLSatz a = PlTest::Artikel(QStringLiteral("1000"), QStringLiteral("KUPFERROHR"), 10, 5, 1);
        a.EKPreis = 4;
        GLTyp::PLSatz b = PlTest::Artikel(QStringLiteral("AB10"), QStringLiteral("ABDECKUNG"), 100, 50, 2);
        // The dialogs answer with record numbers, not with positions among the articles: 1000 is
        // chosen as 2 and AB10 as 3.
        zk::test::WriteFile(liste_ + QStringLiteral(".ZMP"),
                            PlTest::ZmpBytes({a, b}, 2, QStringLiteral("EUR")));
        // Group 1 gives 10 % and group 2 gives 20 %. The number and the percentage differ in both,
        // so a test can tell which of the two reached the grid.
        PlTest::RabattGruppen(liste_, {{1, 10.0}, {2, 20.0}});
        qint32 ust = 0;
        {
            PlTest::Zmf zmf(liste_);
            // The chain returns the record number of its start. That number has to be written into
            // the list's header below, because the groups are found through this pointer.
            ust = zmf.Kette(QStringLiteral("u"), QString(), zk::pricelist::kGruppenZeile,
                            {PlTest::GruppenZeile(1, QStringLiteral("Normal"), 20.0),
                             PlTest::GruppenZeile(2, QStringLiteral("Ermäßigt"), 10.0)});
        }
        PlTest::KopfZeiger(liste_, 1, zk::pricelist::kKopfPtrUstGr, ust);
        // These are global settings, so they have to be in place before a test opens an editor or
        // starts a search.
        zk::currentProject().gPreisliste = liste_;
        zk::currentProject().gProjWaehrung = QStringLiteral("EUR");
        zk::folderSettings().gTextbausteinPf = path(QStringLiteral("Textbausteine"));
        TextbausteinTest::Anlegen({{QStringLiteral("DANK"), QStringLiteral("Dank für die Anfrage"),
                                    QStringLiteral("XXXXXXX"), QStringLiteral("{\\rtf1 Wir danken.}")}});
    }
    void TearDown() override {
        // The editor is closed while the project still exists; only then does the base class take
        // the project down.
        zu();
        Projekt::TearDown();
    }
    // Opens document `nr` of kind `aktion` with `positionen` in a fresh editor.
    Sitzung& auf(qint16 aktion, const QList<GLTyp::PosSatz>& positionen,
                 const QString& nr = QStringLiteral("D-1")) {
        // An editor still open from an earlier call is closed first, so a test can call this in a
        // loop. The script is not renewed: its answers and its call count carry over.
        zu();
        const qint32 satz = dokument(aktion, nr, positionen);
        // Invoices get a base quote number in their header before the document is opened. The
        // base-quote search is expected to hand exactly this number to its dialog.
        if (aktion == P::Aktion::Rechnung) kopfFeldSetzen(aktion, satz, "BasAnb", QStringLiteral("A-7"));
        s_ = std::make_unique<Sitzung>(skript_);
        s_->logik.pAktion = aktion;
        s_->logik.pCurrSaNr = satz;
        EXPECT_TRUE(s_->logik.oeffnen());
        // The window lays the box over the active cell once the document is read.
        s_->logik.zellEingabe().bearbeitenBeginnen();
        return *s_;
    }
    void zu() {
        // Does nothing without an open editor, so TearDown can call it whether or not the test
        // opened one. The document is closed before the objects that hold it are destroyed.
        if (s_) (void)s_->logik.schliessen();
        s_.reset();
    }
    // Makes (col, row) the active cell, as a click does.
    void gehe(int col, int row) {
        s_->logik.zellEingabe().gehe(col, row);
        // A failed ASSERT leaves only this helper, not the calling test, which then goes on with
        // the wrong active cell. The first failure reported is the one to look at.
        ASSERT_EQ(s_->grid.col(), col);
        ASSERT_EQ(s_->grid.row(), row);
    }
    // The search takes its index by reference and may rewrite it. The parameter here is a copy, so
    // the new value is lost; a test that wants to see it must pass a variable of its own.
    P::Gesucht suchen(int index) { return s_->suchen.suchen(index); }
    QString t(int col, int row) const { return s_->grid.text(col, row).trimmed(); }
    double v(int col, int row) const { return s_->grid.value(col, row); }
    // Every cell of the grid's used rows, to show that nothing changed.
    QStringList zellen() const {
        QStringList out;
        // Reads the untrimmed text of twelve rows, more than the document of any test here fills.
        // A change further down would not show in this comparison.
        for (int r = 1; r <= 12; ++r)
            for (int c = 1; c <= P::kSpalten; ++c) out << s_->grid.text(c, r);
        return out;
    }

    QString liste_;
    Skript skript_;
    // Declared after the script, so it is destroyed first and the dialogs never refer to a script
    // that is gone.
    std::unique_ptr<Sitzung> s_;
};

TEST_F(PositionenSuchenTest, RowTypeListSetsTheChosenTypeAndItsRowText) {
    auf(P::Aktion::Anbot, {});
    struct Fall {
        // Serves both as the row picked in the list and as the grid row it is applied to, so the
        // cases do not overwrite one another: choice 4 puts U into row 4.
        int wahl;
        const char* typ;
        QString text;
    };
    const Fall faelle[] = {
        {1, "*", QString()},
        {2, "T", QString()},
        {3, "Z", QString()},
        {4, "U", P::UmbruchText()},
        {5, "SZ", QStringLiteral("ZWISCHENSUMME")},
        {6, "SG", QStringLiteral("GESAMTSUMME")},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.typ);
        gehe(S::Typ, f.wahl);
        skript_.listeWahl = f.wahl;
        EXPECT_EQ(suchen(P::SuchIndex::Nummer), P::Gesucht::Geaendert);
        EXPECT_EQ(skript_.aktion, 2);
        EXPECT_EQ(skript_.caption, QStringLiteral("Zeilentype"));
        EXPECT_EQ(s_->box.text(), QString::fromLatin1(f.typ)) << "the code goes into the box as typed";
        EXPECT_EQ(t(S::ArtBez, f.wahl), f.text);
    }
    // The list's rows: codes and names in order, the first padded to the column widths.
    ASSERT_EQ(skript_.werte.zeilen.size(), 6u);
    // The codes are padded to 5 characters and the names to 40. Just the first row carries the
    // padding, as the unpadded last row below shows.
    EXPECT_EQ(skript_.werte.text(1, 1), QStringLiteral("*    "));
    EXPECT_EQ(skript_.werte.text(1, 2), QStringLiteral("Gruppenüberschrift").leftJustified(40));
    EXPECT_EQ(skript_.werte.text(6, 1), QStringLiteral("SG"));
    EXPECT_EQ(skript_.werte.text(6, 2), QStringLiteral("Gesamtsumme"));

    // From a page break to a heading the page-break line stays; to a text row it goes.
    for (const auto& [wahl, bleibt] : {std::pair{1, true}, std::pair{2, false}}) {
        // Row 8 is not used by the cases above. Both passes first choose 4 again, so each starts
        // from a fresh page break whatever the pass before left behind.
        gehe(S::Typ, 8);
        skript_.listeWahl = 4;
        // In the type column the text search opens the same list as the number search, so either
        // index serves here.
        suchen(P::SuchIndex::Text);
        skript_.listeWahl = wahl;
        suchen(P::SuchIndex::Text);
        EXPECT_EQ(t(S::ArtBez, 8), bleibt ? P::UmbruchText() : QString()) << wahl;
    }

    // Cancelled: nothing changes.
    gehe(S::Typ, 9);
    skript_.listeWahl.reset();
    // Taken after the move to row 9, so nothing but the cancelled search lies between the two
    // snapshots.
    const QStringList vorher = zellen();
    EXPECT_EQ(suchen(P::SuchIndex::Nummer), P::Gesucht::Nichts);
    EXPECT_EQ(zellen(), vorher);
}

TEST_F(PositionenSuchenTest, ArticleSearchStartsFromTheBoxOrTheArticleChosenLast) {
    // The row has a quantity but no article. Once AB10 is taken over at 150, the amount must
    // become 2 x 150 = 300 without any further input.
    auf(P::Aktion::Anbot, {Position({}, QString(), 2)});
    gehe(S::ArtNr, 1);
    EXPECT_TRUE(s_->suchen.letzteArtikelNr().isEmpty());
    skript_.artikelWahl = 3;  // AB10
    EXPECT_EQ(suchen(P::SuchIndex::Nummer), P::Gesucht::Geaendert);
    EXPECT_EQ(skript_.startTab, 1);
    EXPECT_EQ(skript_.preisliste, liste_);
    EXPECT_EQ(skript_.artNr, QString()) << "the first search starts empty";
    EXPECT_EQ(t(S::ArtNr, 1), "AB10");
    EXPECT_EQ(t(S::ArtBez, 1), "ABDECKUNG") << "the article is taken over";
    EXPECT_EQ(v(S::Preis, 1), 150);
    EXPECT_EQ(v(S::Betrag, 1), 300) << "the amount follows with the row's quantity";
    EXPECT_EQ(s_->suchen.letzteArtikelNr(), "AB10");

    // An empty box starts from the article chosen last; F3 opens the text page. Cancelled: nothing.
    gehe(S::ArtNr, 2);
    skript_.artikelWahl.reset();
    EXPECT_EQ(suchen(P::SuchIndex::Text), P::Gesucht::Nichts);
    EXPECT_EQ(skript_.startTab, 2);
    EXPECT_EQ(skript_.artNr, "AB10");
    EXPECT_TRUE(t(S::ArtNr, 2).isEmpty());

    // A typed text is the start.
    s_->box.setText(QStringLiteral("10  "));
    skript_.artikelWahl = 2;  // 1000
    EXPECT_EQ(suchen(P::SuchIndex::Nummer), P::Gesucht::Geaendert);
    // The trailing blanks of the typed text are cut off before it reaches the dialog, and the
    // typed text wins over AB10, the article chosen last.
    EXPECT_EQ(skript_.artNr, "10");
    EXPECT_EQ(t(S::ArtNr, 2), "1000");
    EXPECT_EQ(t(S::ArtBez, 2), "KUPFERROHR");
    EXPECT_EQ(s_->box.text().trimmed(), "1000");
    EXPECT_EQ(s_->suchen.letzteArtikelNr(), "1000");
}

TEST_F(PositionenSuchenTest, DiscountGroupGivesItsPercentVatGroupItsNumber) {
    auf(P::Aktion::Rechnung, {Position({}, QStringLiteral("1000"), 2, 15)});
    gehe(S::Rabatt, 1);
    // The same choice, row 2, is used for both columns. Here it must give the percentage 20 from
    // the group's third column, in the VAT column the number 2 from its first.
    skript_.listeWahl = 2;
    EXPECT_EQ(suchen(P::SuchIndex::Nummer), P::Gesucht::Geaendert);
    EXPECT_EQ(skript_.aktion, 31);
    EXPECT_EQ(skript_.caption, "Rabattgruppen");
    ASSERT_EQ(skript_.werte.zeilen.size(), 2u);
    EXPECT_EQ(skript_.werte.wert(2, 1).toInt(), 2);
    EXPECT_EQ(skript_.werte.text(2, 2), "Gruppe 2");
    EXPECT_EQ(skript_.werte.wert(2, 3).toDouble(), 20.0);
    EXPECT_EQ(v(S::Rabatt, 1), 20);
    // 2 x 15 = 30 less 20 % gives 24.
    EXPECT_EQ(v(S::Betrag, 1), 24) << "the amount follows the discount";

    gehe(S::UstGr, 1);
    skript_.listeWahl = 2;
    EXPECT_EQ(suchen(P::SuchIndex::Nummer), P::Gesucht::Geaendert);
    EXPECT_EQ(skript_.caption, "Umsatzsteuergruppen");
    EXPECT_EQ(skript_.werte.text(2, 2), QStringLiteral("Ermäßigt"));
    EXPECT_EQ(v(S::UstGr, 1), 2) << "the group's number, not its rate";

    // Other columns search nothing.
    const int vorher = skript_.aufrufe;
    for (int col : {int(S::ArtBez), int(S::Menge), int(S::Preis)}) {
        gehe(col, 1);
        EXPECT_EQ(suchen(P::SuchIndex::Nummer), P::Gesucht::Nichts) << col;
    }
    // The two group lists above have already been counted, so the check is that the count did not
    // grow.
    EXPECT_EQ(skript_.aufrufe, vorher);
}

TEST_F(PositionenSuchenTest, AnEmptyGroupChainOffersNoChoice) {
    // A pointer of 0 in the list's header means that there is no chain of VAT groups. The discount
    // groups are left as they are.
    PlTest::KopfZeiger(liste_, 1, zk::pricelist::kKopfPtrUstGr, 0);
    auf(P::Aktion::Rechnung, {Position({}, QStringLiteral("1000"), 2, 15)});
    gehe(S::UstGr, 1);
    // An answer is ready on purpose: if the list were shown after all, the search would take a
    // group and the checks below would fail.
    skript_.listeWahl = 1;
    EXPECT_EQ(suchen(P::SuchIndex::Text), P::Gesucht::Nichts);
    EXPECT_EQ(skript_.aufrufe, 0);
    EXPECT_TRUE(t(S::UstGr, 1).isEmpty());
}

TEST_F(PositionenSuchenTest, TextModuleSearchOnTextRowsFiltersByKind) {
    // The filter is seven characters wide with an X at the place of the document's kind. Purchase
    // orders and orders share the third place, so four kinds give three different filters.
    const std::map<int, QString> filter = {
        {P::Aktion::Anbot, QStringLiteral("X      ")},
        {P::Aktion::Rechnung, QStringLiteral(" X     ")},
        {P::Aktion::Bestellung, QStringLiteral("  X    ")},
        {P::Aktion::Auftrag, QStringLiteral("  X    ")},
    };
    for (const auto& [aktion, erwartet] : filter) {
        SCOPED_TRACE(aktion);
        auf(qint16(aktion),
            {Position(QStringLiteral("T"), QString()), Position({}, QStringLiteral("1000"), 1, 5)});
        // Any search in any column of a text row is the text-module search.
        gehe(S::ArtBez, 1);
        skript_.textbausteinWahl = 2;
        // A variable of its own, because the search is expected to turn the index into that of the
        // text-module search; the fixture's helper would hide this.
        int index = P::SuchIndex::Nummer;
        EXPECT_EQ(s_->suchen.suchen(index), P::Gesucht::Geaendert);
        EXPECT_EQ(index, P::SuchIndex::Textbaustein);
        EXPECT_EQ(skript_.filter, erwartet);
        EXPECT_EQ(t(S::ArtNr, 1), "DANK");
        EXPECT_EQ(t(S::ArtBez, 1), QStringLiteral("Dank für die Anfrage"));
        // The link must point to some record, but which one depends on how the text was stored, so
        // no exact number is expected.
        EXPECT_GT(v(S::PtrTx, 1), 0) << "the module's text became the row's long text";
        // On an article row the text-module search does nothing.
        gehe(S::ArtNr, 2);
        const int vorher = skript_.aufrufe;
        EXPECT_EQ(suchen(P::SuchIndex::Textbaustein), P::Gesucht::Nichts);
        EXPECT_EQ(skript_.aufrufe, vorher);
    }
}

TEST_F(PositionenSuchenTest, TextModuleSearchStartsFromATypedNumberAndIgnoresRecordOne) {
    auf(P::Aktion::Anbot, {Position(QStringLiteral("T"), QString())});
    struct Fall {
        int col;
        const char* box;
        const char* start;
    };
    // In the article column the typed text counts only after a leading T, which is dropped
    // together with the trailing blanks: "TDA  " starts at DA, while "DA" starts empty. A nullptr
    // leaves the box as it is.
    const Fall faelle[] = {{S::Typ, nullptr, ""}, {S::ArtNr, "TDA  ", "DA"}, {S::ArtNr, "DA", ""}};
    skript_.textbausteinWahl = 1;  // the library's header: nothing to take
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.col);
        gehe(f.col, 1);
        if (f.box) s_->box.setText(QString::fromLatin1(f.box));
        EXPECT_EQ(suchen(P::SuchIndex::Textbaustein), P::Gesucht::Nichts);
        // The dialog does run and gets its start text, although its answer is then ignored.
        EXPECT_EQ(skript_.start, QString::fromLatin1(f.start));
        EXPECT_TRUE(t(S::ArtBez, 1).isEmpty());
    }
}

TEST_F(PositionenSuchenTest, BasePositionIsTakenIntoTheActiveRowKeepingItsQuantity) {
    auf(P::Aktion::Rechnung,
        {Position({}, QStringLiteral("1000"), 3, 5), Position({}, QStringLiteral("1000"), 2, 5)});
    // Written straight into the grid, because these are values the base quote does not supply and
    // the take-over must leave alone.
    s_->grid.setText(S::PtrTx, 1, QStringLiteral("5"));
    s_->grid.setText(S::UstGr, 1, QStringLiteral("2"));
    s_->grid.setText(S::Art, 1, QStringLiteral("K"));
    // Marks the second row as an alternative position. By price, quantity and discount its amount
    // would be 2 x 40 less 10 % = 72, but it must stay 0.
    s_->grid.setText(S::Wp, 2, QStringLiteral("W"));
    P::BasisPosition p;
    p.artNr = QStringLiteral("AB10");
    p.artBez = QStringLiteral("ABDECKUNG ALT");
    p.eh = QStringLiteral("M2");
    p.lo = 30, p.so = 10, p.pr = 40, p.rab = 10, p.ekp = 25;
    p.wGr = 4, p.koA = 6;
    skript_.basis = p;

    gehe(S::ArtNr, 1);
    EXPECT_EQ(suchen(P::SuchIndex::Basisanbot), P::Gesucht::Geaendert);
    EXPECT_EQ(skript_.anfrage.anbotNr.trimmed(), "A-7");
    EXPECT_EQ(skript_.anfrage.z5fKanal, s_->logik.kettenKanal().nr);
    // Rules out that the comparison above passes merely because both channel numbers are 0.
    EXPECT_GT(skript_.anfrage.z5fKanal, 0);
    EXPECT_EQ(t(S::ArtNr, 1), "AB10");
    EXPECT_EQ(t(S::ArtBez, 1), "ABDECKUNG ALT");
    EXPECT_EQ(t(S::EH, 1), "M2");
    EXPECT_EQ(v(S::Lohn, 1), 30);
    EXPECT_EQ(v(S::Sonstiges, 1), 10);
    EXPECT_EQ(v(S::Preis, 1), 40);
    EXPECT_EQ(v(S::Rabatt, 1), 10);
    EXPECT_EQ(v(S::WGr, 1), 4);
    EXPECT_EQ(v(S::KoA, 1), 6);
    EXPECT_EQ(v(S::EKPreis, 1), 25);
    EXPECT_EQ(v(S::Menge, 1), 3) << "the quantity stays";
    EXPECT_EQ(v(S::Betrag, 1), 108) << "3 x 40 less 10 %";
    EXPECT_EQ(v(S::Deckung, 1), 33) << "108 less 3 x 25";
    EXPECT_EQ(v(S::PtrTx, 1), 5) << "the long text link stays";
    EXPECT_EQ(t(S::UstGr, 1), "2");
    EXPECT_EQ(t(S::Art, 1), "K");

    // An alternative position keeps the amount 0.
    gehe(S::ArtNr, 2);
    EXPECT_EQ(suchen(P::SuchIndex::Basisanbot), P::Gesucht::Geaendert);
    EXPECT_EQ(v(S::Preis, 2), 40);
    EXPECT_EQ(v(S::Betrag, 2), 0);

    // Nothing taken: nothing changes.
    skript_.basis.reset();
    gehe(S::ArtNr, 3);
    const QStringList vorher = zellen();
    EXPECT_EQ(suchen(P::SuchIndex::Basisanbot), P::Gesucht::Nichts);
    EXPECT_EQ(zellen(), vorher);
}

TEST_F(PositionenSuchenTest, BaseQuoteSearchIsForInvoicesOnly) {
    auf(P::Aktion::Anbot, {Position({}, QStringLiteral("1000"), 3, 5)});
    // A position is ready to be taken, so the result depends on the document's kind alone and not
    // on a cancelled dialog.
    skript_.basis = P::BasisPosition{};
    gehe(S::ArtNr, 1);
    EXPECT_EQ(suchen(P::SuchIndex::Basisanbot), P::Gesucht::Nichts);
    EXPECT_EQ(skript_.aufrufe, 0);
}

TEST_F(PositionenSuchenTest, PriceReplaceChangesTheRowsOfExactlyTheSameNumber) {
    // Rows 1 and 2 must change, the second being an additional article. Row 4 differs in case, row
    // 5 has a longer number, row 6 is a heading and row 7 another article; row 3 only sums up.
    auf(P::Aktion::Anbot, {
                              Position({}, QStringLiteral("AB10"), 2, 150),
                              Position(QStringLiteral("Z"), QStringLiteral("AB10"), 1, 150),
                              Position(QStringLiteral("SZ"), QString()),
                              Position({}, QStringLiteral("ab10"), 1, 150),
                              Position({}, QStringLiteral("AB10X"), 1, 150),
                              Position(QStringLiteral("*"), QStringLiteral("AB10")),
                              Position({}, QStringLiteral("1000"), 1, 15),
                          });
    s_->grid.setText(S::ArtBez, 1, QStringLiteral("ABDECKUNG"));
    gehe(S::ArtNr, 1);
    // The dialog returns text with a decimal comma, which the search must read as 12.5. Row 1 then
    // comes to 2 x 12.5 = 25.
    skript_.neuerPreis = QStringLiteral("12,5");
    EXPECT_EQ(suchen(P::SuchIndex::PreiseErsetzen), P::Gesucht::Geaendert);
    EXPECT_EQ(skript_.pArtNr, "AB10");
    EXPECT_EQ(skript_.pArtBez, "ABDECKUNG");
    EXPECT_EQ(skript_.aktPreis, 150);
    const struct {
        int row;
        double preis, betrag;
    } faelle[] = {{1, 12.5, 25}, {2, 12.5, 12.5}, {4, 150, 150}, {5, 150, 150}, {7, 15, 15}};
    for (const auto& f : faelle) {
        EXPECT_EQ(v(S::Preis, f.row), f.preis) << f.row;
        EXPECT_EQ(v(S::Betrag, f.row), f.betrag) << f.row;
    }
    EXPECT_TRUE(t(S::Preis, 6).isEmpty()) << "a heading is no article row";
    // Rows 1 and 2 add up to 25 + 12.5 = 37.5.
    EXPECT_EQ(v(S::Betrag, 3), 37.5) << "the subtotal follows";

    // Cancelled: nothing changes.
    skript_.neuerPreis.reset();
    const QStringList vorher = zellen();
    EXPECT_EQ(suchen(P::SuchIndex::PreiseErsetzen), P::Gesucht::Nichts);
    EXPECT_EQ(zellen(), vorher);
}

TEST_F(PositionenSuchenTest, PriceReplaceRefusesRowsThatAreNoArticle) {
    auf(P::Aktion::Anbot, {Position(QStringLiteral("*"), QStringLiteral("AB10")),
                           Position({}, QString(), 1, 0), Position({}, QStringLiteral("AB10"), 1, 150)});
    skript_.neuerPreis = QStringLiteral("1");
    // A heading, and a row without a number (which would price every empty row).
    for (int row : {1, 2}) {
        SCOPED_TRACE(row);
        zk::test::ScriptedInteraction& dialoge = ui();
        // Announced anew in each pass and before the search, since both rows must bring up the
        // message.
        dialoge.expectMessage(QStringLiteral("Sie befinden sich auf keiner Positionszeile!"));
        gehe(S::ArtNr, row);
        const QStringList vorher = zellen();
        EXPECT_EQ(suchen(P::SuchIndex::PreiseErsetzen), P::Gesucht::KeinArtikel);
        EXPECT_EQ(dialoge.shownMessages().back().title, "Fehler");
        EXPECT_EQ(zellen(), vorher);
    }
    EXPECT_EQ(skript_.aufrufe, 0);
    // Covers the whole grid below the document. ASSERT stops at the first filled row, so a price
    // written everywhere does not report thousands of cells.
    for (int r = 4; r <= P::kZeilen; ++r) ASSERT_TRUE(t(S::Preis, r).isEmpty()) << r;
}

class PreiseAusListe : public PositionenSuchenTest {
protected:
    void SetUp() override {
        PositionenSuchenTest::SetUp();
        andere_ = path(QStringLiteral("Andere"));
        // The second list knows article 1000 but not AB10. Its price is 20 + 10 = 30, and text,
        // parts and purchase price all differ from the current list, so the source of a value can
        // be told.
        GLTyp::PLSatz a = PlTest::Artikel(QStringLiteral("1000"), QStringLiteral("ANDERER TEXT"), 20, 10, 1);
        a.EKPreis = 12;
        zk::test::WriteFile(andere_ + QStringLiteral(".ZMP"),
                            PlTest::ZmpBytes({a}, 2, QStringLiteral("EUR")));
        PlTest::RabattGruppen(andere_, {{1, 25.0}});  // the current list's group 1 has 10 %
        franken_ = path(QStringLiteral("Franken"));
        // Holds the same article as the other list and differs in its currency, so the currency
        // alone is the reason for the refusal.
        zk::test::WriteFile(franken_ + QStringLiteral(".ZMP"),
                            PlTest::ZmpBytes({a}, 2, QStringLiteral("CHF")));
    }
    void artikelZeilen() {
        auf(P::Aktion::Anbot,
            {Position({}, QStringLiteral("1000"), 2, 5),
             Position(QStringLiteral("Z"), QStringLiteral("1000"), 1, 7),
             Position({}, QStringLiteral("AB10"), 1, 150), Position({}, QStringLiteral("1000"), 4, 5)});
        // Row 4 is an alternative position: its prices are replaced like those of row 1, but its
        // amount stays 0.
        s_->grid.setText(S::Wp, 4, QStringLiteral("W"));
    }
    QString andere_, franken_;
};

TEST_F(PreiseAusListe, ArticleRowsArePricedFromTheChosenListWithItsDiscountGroups) {
    artikelZeilen();
    struct Fall {
        qint16 rabJN, rabShow;
        double zuLo, zuSo;
        double lohn, sonst, preis, rabatt;
    };
    // The list gives 20 + 10. Worked in, the 25 % leave 15 + 7.5 = 22.5 and an empty discount;
    // surcharges of 10 % and 20 % give 22 + 12 = 34.
    const Fall faelle[] = {
        {0, 0, 0, 0, 20, 10, 30, 0},
        {-1, -1, 0, 0, 20, 10, 30, 25},   // the chosen list's group 1, not the current list's 10 %
        {-1, 0, 0, 0, 15, 7.5, 22.5, 0},  // the discount worked into the price and its parts
        {0, 0, 10, 20, 22, 12, 34, 0},    // the header's surcharges
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.rabJN << " " << f.rabShow << " " << f.zuLo);
        // The cases run one after another in the same editor. This works because the prices come
        // from the list each time and not from what the case before left; the third must also
        // bring the discount of 25 back to 0.
        s_->logik.RabJN = f.rabJN, s_->logik.RabShow = f.rabShow;
        s_->logik.ZuLo = f.zuLo, s_->logik.ZuSo = f.zuSo;
        skript_.gewaehlteListe = andere_;
        EXPECT_EQ(suchen(P::SuchIndex::PreiseAusListe), P::Gesucht::Geaendert);
        for (int row : {1, 4}) {
            EXPECT_EQ(v(S::Lohn, row), f.lohn);
            EXPECT_EQ(v(S::Sonstiges, row), f.sonst);
            EXPECT_EQ(v(S::Preis, row), f.preis);
            EXPECT_EQ(v(S::Rabatt, row), f.rabatt);
            EXPECT_EQ(v(S::EKPreis, row), 12);
        }
        // With the discount shown separately, this is 2 x 30 x 0.75 = 45.
        EXPECT_DOUBLE_EQ(v(S::Betrag, 1), 2 * f.preis * (1 - f.rabatt / 100));
        EXPECT_EQ(v(S::Betrag, 4), 0) << "an alternative position";
        EXPECT_EQ(t(S::ArtBez, 1), QString()) << "the text is not taken over";
        EXPECT_EQ(v(S::Preis, 2), 7) << "additional articles keep their prices";
        EXPECT_EQ(v(S::Preis, 3), 150) << "an article the list lacks keeps its prices";
    }
}

TEST_F(PreiseAusListe, AListOfAnotherCurrencyIsRefusedAndNothingChanges) {
    artikelZeilen();
    const QStringList vorher = zellen();
    ui().expectMessage(QStringLiteral("´EUR´ ist ungleich der Währung der Preisliste ´CHF´"));
    skript_.gewaehlteListe = franken_;
    EXPECT_EQ(suchen(P::SuchIndex::PreiseAusListe), P::Gesucht::Waehrung);
    EXPECT_EQ(zellen(), vorher);
    // A cancelled choice changes nothing either.
    skript_.gewaehlteListe.clear();
    // The empty choice ends the search before any currency is compared, so no second message is
    // announced.
    EXPECT_EQ(suchen(P::SuchIndex::PreiseAusListe), P::Gesucht::Nichts);
    EXPECT_EQ(zellen(), vorher);
}

TEST_F(PreiseAusListe, OfferedForQuotesOnly) {
    auf(P::Aktion::Rechnung, {Position({}, QStringLiteral("1000"), 2, 5)});
    // A usable list in the right currency is ready, so what stops the search is the document being
    // an invoice.
    skript_.gewaehlteListe = andere_;
    gehe(S::ArtNr, 1);
    EXPECT_EQ(suchen(P::SuchIndex::PreiseAusListe), P::Gesucht::Nichts);
    EXPECT_EQ(skript_.aufrufe, 0);
    EXPECT_EQ(v(S::Preis, 1), 5);
}

}  // namespace PositionenSuchenTestDetail
