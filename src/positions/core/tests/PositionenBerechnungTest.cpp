// The position editor's F9 and what follows it: which window each column
// and kind opens, the quantity calculation of a quote (reserve, rounding,
// the editor's default rounding, the chain written also after a cancel),
// the auxiliary sheet for quantities and prices, the price split, the long
// text (kept, emptied, refused as too long), the global variables with
// every quantity calculated again, the blank walk and removing a long text.
// The windows are scripted through the functions the editor is given; the
// chains land in a real .Z5F.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "base/core/AnsiCodec.h"
#include "base/core/FieldPacking.h"
#include "base/storage/ChainTexts.h"
#include "formulas/core/Berechnungszeilen.h"
#include "formulas/core/FormelZustand.h"
#include "formulas/core/Tq4BermGlVarsLogik.h"
#include "positions/core/PositionSpalten.h"
#include "positions/core/PositionenBerechnung.h"
#include "positions/core/PositionenEingabe.h"
#include "positions/core/PositionenSpalten.h"
#include "positions/core/tests/PositionenTestProjekt.h"

namespace PositionenBerechnungTestDetail {

namespace S = PositionenSpalten;
namespace B = Berechnungszeilen;
namespace P = zk::positions;
using PositionenTest::Position;

// A box that remembers where its caret was put.
class Box : public PositionenTest::Editor {
public:
    // Only records the position, so the blank walk can be checked without a widget.
    void setCursorPosition(int p) override { caret = p; }
    // -1 until a caret position is set, which no real position can be.
    int caret = -1;
};

// The auxiliary sheet's line as it gives it back: 52 characters, then the value.
QByteArray BlattZeile(const QString& formel, double wert) {
    // The formula is padded or cut to 52 bytes so that the value always starts at byte 52. With
    // the 8 bytes of the double a line has 60 bytes.
    return zk::ToAnsi(formel).leftJustified(52, ' ', true) + zk::MKD(wert);
}

// Entry 0 stays empty because the windows count their lines from 1. Each line is wrapped in a
// QVariant of its own: appending the list directly would add its cells one by one instead of one
// line.
QVariantList Tabelle(std::initializer_list<QVariantList> zeilen) {
    QVariantList out{QVariant()};
    for (const QVariantList& z : zeilen) out.append(QVariant(z));
    return out;
}

// Opens real documents from a test project and replaces only the windows. A test writes the chains
// first, opens the document, moves the box to a cell and scripts the window before it calls the
// calculation.
class Berechnung : public PositionenTest::Projekt {
protected:
    void SetUp() override {
        Projekt::SetUp();
        zustand_->still = false;
    }
    // The calculation object was built on *logik_ and goes first. The editor is closed before the
    // base class takes the project down.
    void TearDown() override {
        rechnen_.reset();
        if (logik_) logik_->schliessen();
        Projekt::TearDown();
    }

    // Opens kind `aktion` at record `satz`, the input box over row 1.
    Zk4AnReErfLogik& oeffnen(qint16 aktion, qint32 satz) {
        // The same order as in TearDown, as tests open several documents in a row: first the
        // calculation object, then the old editor.
        rechnen_.reset();
        if (logik_) logik_->schliessen();
        // The grid is reused for the next document. It is emptied only after schliessen(), which
        // may still save its rows.
        grid.setMaxRows(0);
        logik_ = std::make_unique<Zk4AnReErfLogik>(grid, box);
        logik_->pAktion = aktion;
        logik_->pCurrSaNr = satz;
        EXPECT_TRUE(logik_->oeffnen());
        logik_->zellEingabe().bearbeitenBeginnen();
        // Created last, on the opened editor; a test that reopens gets a new one for the new
        // *logik_.
        rechnen_ = std::make_unique<P::PositionenBerechnung>(grid, box, *logik_, fensterAufruf());
        return *logik_;
    }
    // The functions look up the member scripts when a window is called, not when they are created,
    // so a test can set or change a script after oeffnen(). Without a script, the long text and
    // the auxiliary sheet return false, and the other two windows leave their data untouched,
    // which counts as cancelled.
    P::BerechnungsFenster fensterAufruf() {
        P::BerechnungsFenster f;
        f.langtext = [this](P::LangtextFenster& w) {
            ++aufrufe.langtext;
            return langtext ? langtext(w) : false;
        };
        f.menge = [this](P::MengenFenster& w) {
            ++aufrufe.menge;
            if (menge) menge(w);
        };
        // The auxiliary sheet gets the lines, their number and the result by reference and reports
        // OK or cancel through its return value, unlike the quantity window with its abbruch
        // field.
        f.hilfsblatt = [this](QByteArrayList& z, qint16& n, double& e) {
            ++aufrufe.blatt;
            return blatt ? blatt(z, n, e) : false;
        };
        f.variablen = [this](P::VariablenFenster& w) {
            ++aufrufe.variablen;
            if (variablen) variablen(w);
        };
        return f;
    }
    // The box moves to (col, row) as a click would move it.
    void gehe(int col, int row) { logik_->zellEingabe().gehe(col, row); }
    double zahl(int col, int row) const { return P::EingabeZahl(grid.text(col, row)); }
    // The chain columns hold the number of a chain's first block; 0 stands for no chain.
    qint32 zeiger(int col, int row) const { return qint32(zahl(col, row)); }

    // The chain file, opened for one write or read outside the editor.
    struct Ketten {
        // Mode 201 is used here for writing and 202 for reading. The file stays open as long as
        // the object lives.
        explicit Ketten(QString pfad, qint16 modus) {
            BIBModul01::DB_Open(pfad, modus, nr, hoechster, offen);
        }
        // Closes the file when the helper returns, so it is no longer open here when the editor
        // works with it.
        ~Ketten() { BIBModul01::DB_Close(nr, offen); }
        qint16 nr = 0;
        qint32 hoechster = 0;
        bool offen = false;
    };
    QString z5f() const { return prefix() + QStringLiteral(".Z5F"); }

    // Writes a long text as a position's chain and returns its first block for PtrTx. The first
    // argument 2 means writing, 1 in textLesen() means reading.
    qint32 textKette(QString text) {
        Ketten k(z5f(), 201);
        // Block numbers count from 1. The size leaves room for entry 0, the 10000 lines a long
        // text may have and one more.
        QList<qint32> bloecke(10002, 0);
        EXPECT_TRUE(BIBModul01::DB_TextLines(2, 135, QStringLiteral("t"), QString(14, u' '), k.nr,
                                             k.hoechster, bloecke, text, 32));
        // The start of a newly written chain is found in entry 1, the same entry in which
        // textLesen() hands the start over.
        return bloecke.at(1);
    }
    QString textLesen(qint32 start) {
        Ketten k(z5f(), 202);
        QList<qint32> bloecke(10002, 0);
        bloecke[1] = start;
        QString text;
        EXPECT_TRUE(BIBModul01::DB_TextLines(1, 135, QStringLiteral("t"), QString(14, u' '), k.nr,
                                             k.hoechster, bloecke, text, 32));
        return text;
    }
    // A calculation chain of kind `art` with `zeilen`, line 1 with `kopf`.
    qint32 rechenKette(const B::Art& art, const std::vector<B::Zeile>& zeilen,
                       const std::optional<B::Kopf>& kopf = std::nullopt) {
        // Opened for this one chain. The line length of 149 must be the same here and in
        // rechenZeilen(), or the lines read back would be cut at the wrong places.
        Ketten k(z5f(), 201);
        // An empty entry 0 again, so that the calculation lines start at index 1.
        QStringList z{QString()};
        for (const QByteArray& b : B::Schreibzeilen(art, zeilen, kopf)) z << zk::FromAnsi(b);
        QList<qint32> bloecke(z.size() + 1, 0);
        // Entry 0 is not a line: two formulas give z.size() = 3, n = 2 and four block entries.
        qint16 n = qint16(z.size() - 1);
        EXPECT_TRUE(BIBModul01::DB_Folgedaten(2, QString(), 149, QString(art.buchstabe), QString(), k.nr,
                                              k.hoechster, z, bloecke, n));
        return bloecke.at(1);
    }
    // Reads from the file and not from the editor, so it shows what was really written.
    QList<QByteArray> rechenZeilen(const B::Art& art, qint32 start) const {
        return kette(QString(art.buchstabe), QString(), start, 149);
    }

    // Grid and box come before logik_, and logik_ before rechnen_, since each is built on the ones
    // above it.
    zk::grid::GridModel grid;
    Box box;
    std::unique_ptr<Zk4AnReErfLogik> logik_;
    std::unique_ptr<P::PositionenBerechnung> rechnen_;
    FreieFormel::FormelZustandScope zustand_;
    // The scripted windows and how often each was shown.
    std::function<bool(P::LangtextFenster&)> langtext;
    // Left empty, the window changes nothing in the data it is given.
    std::function<void(P::MengenFenster&)> menge;
    std::function<bool(QByteArrayList&, qint16&, double&)> blatt;
    std::function<void(P::VariablenFenster&)> variablen;
    // Counts calls even when no script is set; a test can clear it with aufrufe = {} after opening
    // a document.
    struct {
        int langtext = 0, menge = 0, blatt = 0, variablen = 0;
    } aufrufe;
};

// Only a quote, kind 1, opens the quantity window with variables; the other kinds use the
// auxiliary sheet for quantities. The description opens the long text and the price the auxiliary
// sheet in every kind tested.
TEST_F(Berechnung, F9OpensTheWindowOfTheActiveColumnAndKind) {
    struct Fall {
        qint16 aktion;
        int col;
        P::F9 erwartet;
    };
    const Fall faelle[] = {
        {1, S::ArtBez, P::F9::Langtext},
        {2, S::ArtBez, P::F9::Langtext},
        {3, S::ArtBez, P::F9::Langtext},
        {6, S::ArtBez, P::F9::Langtext},
        {1, S::Menge, P::F9::MengeMitVariablen},
        {2, S::Menge, P::F9::Hilfsblatt},
        {3, S::Menge, P::F9::Hilfsblatt},
        {6, S::Menge, P::F9::Hilfsblatt},
        {1, S::Preis, P::F9::Hilfsblatt},
        {2, S::Preis, P::F9::Hilfsblatt},
        {3, S::Preis, P::F9::Hilfsblatt},
        {6, S::Preis, P::F9::Hilfsblatt},
        {1, S::ArtNr, P::F9::Nichts},
        {2, S::Wp, P::F9::Nichts},
        {1, S::Rabatt, P::F9::Nichts},
        {6, S::EH, P::F9::Nichts},
    };
    int nr = 0;
    for (const Fall& f : faelle) {
        // A new document per case, D1, D2 and so on, with quantity 2 and price 10 to recognise a
        // change.
        const qint32 satz =
            dokument(f.aktion, QStringLiteral("D%1").arg(++nr), {Position({}, QStringLiteral("A1"), 2, 10)});
        oeffnen(f.aktion, satz);
        gehe(f.col, 1);
        // Cleared after opening and moving, so only windows opened by f9() are counted.
        aufrufe = {};
        EXPECT_EQ(rechnen_->f9(), f.erwartet) << f.aktion << " " << f.col;
        // Exactly one window may open, and none for the columns without a calculation.
        const int fenster = aufrufe.langtext + aufrufe.menge + aufrufe.blatt;
        EXPECT_EQ(fenster, f.erwartet == P::F9::Nichts ? 0 : 1) << f.aktion << " " << f.col;
        EXPECT_EQ(aufrufe.langtext, f.erwartet == P::F9::Langtext ? 1 : 0);
        EXPECT_EQ(aufrufe.menge, f.erwartet == P::F9::MengeMitVariablen ? 1 : 0);
        // Every cancelled window leaves the quantity and the price as they were.
        EXPECT_EQ(zahl(S::Menge, 1), 2);
        EXPECT_EQ(zahl(S::Preis, 1), 10);
    }
}

// The window's total is taken over as the quantity: 4 + 3 + 1.5 = 8.5, plus a reserve of 20 %
// gives 10.2, and at price 10 the amount is 102.
TEST_F(Berechnung, AQuotesQuantityCalculationTakesItsLinesReserveAndRoundingAndWritesTheTotal) {
    const qint32 m =
        rechenKette(B::kMenge, {{QStringLiteral("L*2"), 4}, {QStringLiteral("3"), 3}}, B::Kopf{10, 1});
    // The stored quantity 7 differs from the window's result, so the new value cannot be confused
    // with the old one.
    GLTyp::PosSatz p = Position({}, QStringLiteral("A1"), 7, 10);
    // Links the position to the chain written above. Without this pointer the window would start
    // without lines.
    p.PtrMg = m;
    const qint32 satz = dokument(1, QStringLiteral("AN1"), {p, Position(QStringLiteral("SG"), QString())},
                                 {zk::FromAnsi(B::Packen(B::kGlobal, {QStringLiteral("L=2"), 2}))});
    oeffnen(1, satz);
    gehe(S::Menge, 1);
    menge = [](P::MengenFenster& w) {
        EXPECT_EQ(w.spalte1Breite, 52);
        EXPECT_EQ(w.spalte2Breite, 0);
        EXPECT_EQ(w.zeilen, 50);
        EXPECT_TRUE(w.rundungsZeile);
        EXPECT_EQ(w.reserve, 10);
        EXPECT_EQ(w.rundung, 1);
        // Entry 0 plus the two stored lines. A failing ASSERT leaves only this script function,
        // and the window data then stays as it was handed in.
        ASSERT_EQ(w.tabelle.size(), 3);
        EXPECT_EQ(w.tabelle[1].toList().value(0).toString().trimmed(), QStringLiteral("L*2"));
        EXPECT_EQ(w.tabelle[2].toList().value(2).toDouble(), 3);
        EXPECT_EQ(w.globVars[1].toList().value(0).toString().trimmed(), QStringLiteral("L=2"));
        // The user adds a line and changes the reserve; the window's values are shown texts.
        w.tabelle = Tabelle({{QStringLiteral("L*2"), QString(), QStringLiteral("4,00")},
                             {QStringLiteral("3"), QString(), QStringLiteral("3,00")},
                             {QStringLiteral("1,5"), QString(), QStringLiteral("1,50")},
                             {QString(), QString(), QString()}});
        w.reserve = 20;
        // abbruch has to be set to false explicitly; left alone, the window counts as cancelled.
        w.abbruch = false;
        w.gesamt = 10.2;
    };
    EXPECT_EQ(rechnen_->f9(), P::F9::MengeMitVariablen);
    EXPECT_EQ(aufrufe.menge, 1);
    EXPECT_DOUBLE_EQ(zahl(S::Menge, 1), 10.2);
    // The quantity was processed as typed: the amount follows.
    EXPECT_DOUBLE_EQ(zahl(S::Betrag, 1), 102);
    EXPECT_DOUBLE_EQ(logik_->summen().dokumentSumme(), 102);
    // The quantity is already processed, so leaving the cell must not store it a second time.
    EXPECT_FALSE(logik_->zellEingabe().eingabeGeaendert());
    EXPECT_EQ(grid.col(), int(S::Menge));
    // The chain holds the three lines; the blocks were reused.
    EXPECT_EQ(zeiger(S::PtrMg, 1), m);
    const QList<QByteArray> zeilen = rechenZeilen(B::kMenge, m);
    // The fourth line of the window is blank and is not written.
    ASSERT_EQ(zeilen.size(), 3);
    // The expected line byte by byte: 52 for the formula, 8 for the value, zeros up to 149, then
    // the reserve as a double at 138 and the rounding as a 16-bit number at 146.
    QByteArray erste = QByteArray("L*2").leftJustified(52, ' ') + zk::MKD(4);
    erste += QByteArray(149 - erste.size(), '\0');
    erste.replace(138, 8, zk::MKD(20));
    erste.replace(146, 2, zk::MKI(1));
    EXPECT_EQ(zeilen[0], erste);
    EXPECT_EQ(B::Lesen(B::kMenge, zeilen[2]).wert, 1.5);
    EXPECT_EQ(B::KopfLesen(zeilen[2]).reserve, 0) << "only line 1 carries the reserve";
}

// Cancelling protects only the quantity and the amount, 5 * 2 = 10. The lines as they stood in the
// window are written all the same, so the new formula 6 is in the chain although its total of 11
// is not taken.
TEST_F(Berechnung, ACancelledQuantityCalculationKeepsTheQuantityButWritesItsLines) {
    const qint32 m = rechenKette(B::kMenge, {{QStringLiteral("5"), 5}}, B::Kopf{0, 0});
    GLTyp::PosSatz p = Position({}, QStringLiteral("A1"), 5, 2);
    p.PtrMg = m;
    oeffnen(1, dokument(1, QStringLiteral("AN2"), {p}));
    gehe(S::Menge, 1);
    menge = [](P::MengenFenster& w) {
        w.tabelle = Tabelle({{QStringLiteral("5"), QString(), QStringLiteral("5,00")},
                             {QStringLiteral("6"), QString(), QStringLiteral("6,00")}});
        w.abbruch = true;
        w.gesamt = 11;
    };
    rechnen_->f9();
    EXPECT_EQ(zahl(S::Menge, 1), 5);
    EXPECT_EQ(zahl(S::Betrag, 1), 10);
    const QList<QByteArray> zeilen = rechenZeilen(B::kMenge, zeiger(S::PtrMg, 1));
    ASSERT_EQ(zeilen.size(), 2);
    EXPECT_EQ(B::Lesen(B::kMenge, zeilen[1]).formel.trimmed(), QStringLiteral("6"));
}

// A tiler's quantity 3,5 × 2,40 keeps its decimals under the default rounding:
// the window's own total is taken with the rounding the editor hands in.
TEST_F(Berechnung, ANewQuantityCalculationKeepsTwoDecimalsByDefault) {
    oeffnen(1, dokument(1, QStringLiteral("AN4"), {Position({}, QStringLiteral("A1"), 1, 10)}));
    gehe(S::Menge, 1);
    menge = [&](P::MengenFenster& w) {
        Tq4BermGlVarsLogik fenster(w.zeilen, [](double x) { return x; });
        fenster.HlfBerTab({{}, {QStringLiteral("3,5*2,40"), QString(), 0}});
        w.tabelle = Tabelle({{QStringLiteral("3,5*2,40"), QString(), fenster.zeilen().summe()}});
        w.abbruch = false;
        // Uses the reserve and rounding exactly as the editor handed them in. Rounding to whole
        // numbers would turn 8.4 into 8 and the amount into 80.
        w.gesamt = fenster.gesamt(w.reserve, w.rundung, w.rundungsZeile);
    };
    rechnen_->f9();
    // 3.5 * 2.4 = 8.4, and at price 10 the amount is 84.
    EXPECT_DOUBLE_EQ(zahl(S::Menge, 1), 8.4);
    EXPECT_DOUBLE_EQ(zahl(S::Betrag, 1), 84);
}

// The rounding is remembered in the open editor: choice 3 from row 1 is offered for the new
// calculation in row 2. A calculation whose formulas are all deleted loses its chain pointer.
TEST_F(Berechnung, ANewCalculationStartsWithTheRoundingChosenLastAndEmptyingItRemovesIt) {
    oeffnen(1,
            dokument(1, QStringLiteral("AN3"),
                     {Position({}, QStringLiteral("A1"), 1, 10), Position({}, QStringLiteral("A2"), 1, 10)}));
    gehe(S::Menge, 1);
    // Starts at a value that is no rounding choice, so a window that never opened would be
    // noticed.
    int gegeben = -1;
    menge = [&](P::MengenFenster& w) {
        gegeben = w.rundung;
        EXPECT_EQ(w.tabelle.size(), 1) << "no lines yet";
        EXPECT_EQ(w.reserve, 0);
        w.tabelle = Tabelle({{QStringLiteral("2,5"), QString(), QStringLiteral("2,50")}});
        w.rundung = 3;  // "D - Dynamisch"
        w.abbruch = false;
        w.gesamt = 2.5;
    };
    rechnen_->f9();
    EXPECT_EQ(gegeben, 0) << "the editor's default when it opens: two decimals";
    // The position had no chain before, so a pointer above 0 shows that one was created.
    EXPECT_GT(zeiger(S::PtrMg, 1), 0);
    EXPECT_EQ(zahl(S::Menge, 1), 2.5);
    gehe(S::Menge, 2);
    // The same script runs again for row 2, which has no lines yet either.
    rechnen_->f9();
    EXPECT_EQ(gegeben, 3) << "the choice made in the row before";

    // Every formula deleted and confirmed: the position has no calculation any more.
    gehe(S::Menge, 1);
    menge = [&](P::MengenFenster& w) {
        EXPECT_EQ(w.rundung, 3);
        // A formula of blanks counts as empty. Since no line is left, the pointer becomes 0 and
        // the confirmed total 0 becomes the quantity.
        w.tabelle = Tabelle({{QStringLiteral("   "), QString(), QString()}});
        w.abbruch = false;
        w.gesamt = 0;
    };
    rechnen_->f9();
    EXPECT_EQ(grid.text(S::PtrMg, 1), QStringLiteral("0"));
    EXPECT_EQ(zahl(S::Menge, 1), 0);
}

// OK decides about the cell, not about the chain: the sheet's lines are written after a cancel
// too. Quantity and price share this path and differ in the kind of chain and the pointer column.
TEST_F(Berechnung, TheAuxiliarySheetSetsTheQuantityOrPriceOnlyAfterOkAndAlwaysWritesItsLines) {
    struct Fall {
        qint16 aktion;
        int col;
        bool ok;
    };
    const Fall faelle[] = {{2, S::Menge, true}, {2, S::Menge, false}, {3, S::Menge, true},
                           {6, S::Preis, true}, {1, S::Preis, false}, {2, S::Preis, true}};
    int nr = 0;
    for (const Fall& f : faelle) {
        const bool preis = f.col == S::Preis;
        const B::Art& art = preis ? B::kPreis : B::kMenge;
        const qint32 start = rechenKette(art, {{QStringLiteral("2*3"), 6}});
        GLTyp::PosSatz p = Position({}, QStringLiteral("A1"), 4, 5);
        (preis ? p.PtrEp : p.PtrMg) = start;
        oeffnen(f.aktion, dokument(f.aktion, QStringLiteral("B%1").arg(++nr), {p}));
        gehe(f.col, 1);
        blatt = [&](QByteArrayList& zeilen, qint16& n, double& e) {
            // The sheet receives the complete 149-byte lines and gives back short ones of 60
            // bytes.
            EXPECT_EQ(n, 1);
            EXPECT_EQ(zeilen.value(1).size(), 149);
            EXPECT_EQ(B::Lesen(art, zeilen.value(1)).formel.trimmed(), QStringLiteral("2*3"));
            zeilen = {QByteArray(), BlattZeile(QStringLiteral("2*3"), 6),
                      BlattZeile(QStringLiteral("1,5"), 1.5)};
            // The count has to match the list without its empty entry 0; 7.5 is the sum of 6 and
            // 1.5.
            n = 2;
            e = 7.5;
            return f.ok;
        };
        EXPECT_EQ(rechnen_->f9(), P::F9::Hilfsblatt);
        // With quantity 4 and price 5, OK on the quantity gives 7.5 * 5 = 37.5, OK on the price 4
        // * 7.5 = 30, and a cancel leaves 20.
        const double menge = f.ok && !preis ? 7.5 : 4;
        const double ep = f.ok && preis ? 7.5 : 5;
        EXPECT_DOUBLE_EQ(zahl(S::Menge, 1), menge) << nr;
        EXPECT_DOUBLE_EQ(zahl(S::Preis, 1), ep) << nr;
        EXPECT_DOUBLE_EQ(zahl(S::Betrag, 1), menge * ep) << nr;
        const int zeigerSpalte = preis ? S::PtrEp : S::PtrMg;
        EXPECT_EQ(zeiger(zeigerSpalte, 1), start) << "the chain's blocks are reused";
        const QList<QByteArray> zeilen = rechenZeilen(art, start);
        ASSERT_EQ(zeilen.size(), 2) << nr;
        // The expected line is filled with zero bytes to 149, because the editor has to bring the
        // sheet's short lines to the length of the chain.
        QByteArray zweite = BlattZeile(QStringLiteral("1,5"), 1.5);
        zweite += QByteArray(149 - zweite.size(), '\0');
        EXPECT_EQ(zeilen[1], zweite) << nr;
    }
}

// The old shares decide the split: 30 and 10 make 40, so of a new price of 100 the wage gets 75
// and the other costs 25.
TEST_F(Berechnung, ACalculatedPriceIsSplitIntoWageAndOtherCostsWhenThePriceKindSplitsIt) {
    struct Fall {
        double lohn, sonst, preis;
        double neuLohn, neuSonst;
    };
    // The third case shows the rounding: 10 * 2 / 3 becomes 6.67 for the other costs and the wage
    // gets the remaining 3.33. Without old shares, as in the second case, the whole price goes to
    // the wage.
    const Fall faelle[] = {{30, 10, 100, 75, 25},
                           {0, 0, 100, 100, 0},
                           {1, 2, 10, 3.33, 6.67},
                           {0, 4, 9, 0, 9},
                           {5, 0, 12.5, 12.5, 0}};
    int nr = 0;
    for (const Fall& f : faelle) {
        // The old price is the sum of both shares, so the position is consistent before the
        // calculation.
        GLTyp::PosSatz p = Position({}, QStringLiteral("A1"), 2, f.lohn + f.sonst);
        p.Lo = f.lohn;
        p.So = f.sonst;
        const qint32 satz = dokument(1, QStringLiteral("P%1").arg(++nr), {p});
        // The header field is changed in the stored record, so this has to happen before the
        // document is opened.
        kopfFeldSetzen(1, satz, "pa", qint16(1));
        oeffnen(1, satz);
        gehe(S::Preis, 1);
        blatt = [&](QByteArrayList& zeilen, qint16& n, double& e) {
            zeilen = {QByteArray(), BlattZeile(QStringLiteral("x"), f.preis)};
            n = 1;
            e = f.preis;
            return true;
        };
        rechnen_->f9();
        EXPECT_NEAR(zahl(S::Lohn, 1), f.neuLohn, 1e-9) << nr;
        EXPECT_NEAR(zahl(S::Sonstiges, 1), f.neuSonst, 1e-9) << nr;
        // Both parts must add up to the price, which separate rounding of the two could miss by a
        // cent.
        EXPECT_DOUBLE_EQ(zahl(S::Lohn, 1) + zahl(S::Sonstiges, 1), f.preis)
            << "the wage takes the difference";
        EXPECT_DOUBLE_EQ(zahl(S::Preis, 1), f.preis);
        EXPECT_DOUBLE_EQ(zahl(S::Betrag, 1), 2 * f.preis);
    }
}

// One position goes through cancel, replacement and removal, a second one gets its first text. The
// pointer in the grid and the chain in the file are checked separately.
TEST_F(Berechnung, TheLongTextIsWrittenAfterOkOnlyReusesItsBlocksAndAnEmptyTextRemovesIt) {
    const qint32 alt = textKette(QStringLiteral("{\\rtf1 Erste Fassung}"));
    GLTyp::PosSatz p = Position({}, QStringLiteral("A1"), 1, 1);
    p.PtrTx = alt;
    oeffnen(2, dokument(2, QStringLiteral("R1"), {p, Position({}, QStringLiteral("A2"), 1, 1)}));
    gehe(S::ArtBez, 1);

    // Cancelled: nothing written.
    langtext = [](P::LangtextFenster& w) {
        EXPECT_EQ(w.titel, QStringLiteral("Langtext eingeben"));
        EXPECT_EQ(w.schrift, QStringLiteral("Arial"));
        EXPECT_EQ(w.groesse, 10.0f);
        EXPECT_EQ(w.einzugLinks, 3.0f);
        EXPECT_EQ(w.einzugRechts, 4.5f);
        EXPECT_EQ(w.text, QStringLiteral("{\\rtf1 Erste Fassung}"));
        w.text = QStringLiteral("verworfen");
        return false;
    };
    // Taken after opening and moving, so that a difference could come only from f9().
    const QByteArray vorher = zk::test::ReadFile(z5f());
    EXPECT_EQ(rechnen_->f9(), P::F9::Langtext);
    EXPECT_EQ(zeiger(S::PtrTx, 1), alt);
    EXPECT_EQ(zk::test::ReadFile(z5f()), vorher);

    // OK: the chain is rewritten in its own blocks.
    const QString lang = QStringLiteral("{\\rtf1 ") + QString(300, u'x') + QStringLiteral("}");
    // The text has 308 characters and needs three lines of 135, while the first version fitted
    // into one. The chain therefore has to grow and still keep its start block.
    langtext = [&](P::LangtextFenster& w) {
        w.text = lang;
        return true;
    };
    rechnen_->f9();
    EXPECT_EQ(zeiger(S::PtrTx, 1), alt);
    EXPECT_EQ(textLesen(alt), lang);

    // A row without a long text gets a new chain.
    gehe(S::ArtBez, 2);
    langtext = [](P::LangtextFenster& w) {
        EXPECT_TRUE(w.text.isEmpty());
        w.text = QStringLiteral("{\\rtf1 Neu}");
        return true;
    };
    rechnen_->f9();
    EXPECT_GT(zeiger(S::PtrTx, 2), 0);
    // The new chain must not reuse the start block of row 1, or both positions would share one
    // text.
    EXPECT_NE(zeiger(S::PtrTx, 2), alt);
    EXPECT_EQ(textLesen(zeiger(S::PtrTx, 2)), QStringLiteral("{\\rtf1 Neu}"));

    // Emptied and confirmed: no long text.
    gehe(S::ArtBez, 1);
    langtext = [](P::LangtextFenster& w) {
        w.text.clear();
        return true;
    };
    rechnen_->f9();
    // An empty text is not stored as an empty chain; the pointer is set to 0 instead.
    EXPECT_EQ(grid.text(S::PtrTx, 1), QStringLiteral("0"));
}

// The limit is 10000 lines of 135 characters, 1350000 in all. One character more is refused with a
// message, and neither the pointer nor the old chain may change.
TEST_F(Berechnung, ALongTextTheWriterRefusesKeepsThePreviousText) {
    const qint32 alt = textKette(QStringLiteral("{\\rtf1 bleibt}"));
    GLTyp::PosSatz p = Position({}, QStringLiteral("A1"), 1, 1);
    p.PtrTx = alt;
    oeffnen(1, dokument(1, QStringLiteral("AN9"), {p}));
    gehe(S::ArtBez, 1);
    langtext = [](P::LangtextFenster& w) {
        w.text = QString(135 * 10000 + 1, u'y');  // one character beyond 10000 lines
        return true;
    };
    ui().expectMessage(QStringLiteral("zu lang"));
    rechnen_->f9();
    EXPECT_EQ(zeiger(S::PtrTx, 1), alt);
    EXPECT_EQ(textLesen(alt), QStringLiteral("{\\rtf1 bleibt}"));
    // The longest text that fits is taken.
    langtext = [](P::LangtextFenster& w) {
        w.text = QString(135 * 10000, u'z');
        return true;
    };
    // Exactly at the limit the text is written, again into the blocks of the old chain.
    rechnen_->f9();
    EXPECT_EQ(zeiger(S::PtrTx, 1), alt);
    EXPECT_EQ(textLesen(alt).size(), 135 * 10000);
}

// A chain the reader refuses (reported there) is not written over: the
// position keeps its pointer and the file stays as it was; a confirmed
// quantity is still taken.
TEST_F(Berechnung, AChainThatCouldNotBeReadIsNotWrittenOver) {
    // The three columns use three different chains, PtrTx, PtrMg and PtrEp, and the rule has to
    // hold for each of them.
    for (int col : {int(S::ArtBez), int(S::Menge), int(S::Preis)}) {
        GLTyp::PosSatz p = Position({}, QStringLiteral("A1"), 1, 1);
        p.PtrTx = p.PtrMg = p.PtrEp = 9999;  // beyond the file
        oeffnen(1, dokument(1, QStringLiteral("K%1").arg(col), {p}));
        gehe(col, 1);
        // All scripts confirm new contents, so a cancel cannot be the reason why nothing is
        // written.
        langtext = [](P::LangtextFenster& w) {
            w.text = QStringLiteral("neu");
            return true;
        };
        menge = [](P::MengenFenster& w) {
            w.tabelle = Tabelle({{QStringLiteral("3"), QString(), QStringLiteral("3,00")}});
            w.abbruch = false;
            w.gesamt = 3;
        };
        blatt = [](QByteArrayList& zeilen, qint16& n, double& e) {
            zeilen = {QByteArray(), BlattZeile(QStringLiteral("3"), 3)};
            n = 1;
            e = 3;
            return true;
        };
        const QByteArray vorher = zk::test::ReadFile(z5f());
        ui().expectMessage(QString());
        rechnen_->f9();
        EXPECT_EQ(zk::test::ReadFile(z5f()), vorher) << col;
        EXPECT_EQ(zeiger(S::PtrTx, 1), 9999);
        EXPECT_EQ(zeiger(S::PtrMg, 1), 9999);
        EXPECT_EQ(zeiger(S::PtrEp, 1), 9999);
        // The confirmed value goes into the cell although its lines were not saved.
        if (col == S::Menge) {
            EXPECT_EQ(zahl(S::Menge, 1), 3);
        }
        if (col == S::Preis) {
            EXPECT_EQ(zahl(S::Preis, 1), 3);
        }
    }
}

// Adds a quote whose stored quantities already fit its formulas, so that a changed quantity comes
// from the new variables.
class GlobaleVariablen : public Berechnung {
protected:
    // A quote whose rows 1, 2 and 4 have quantity calculations over L, row 3 none.
    qint32 anbot() {
        // Row 1: L * 2 = 4 with L = 2, without a reserve.
        m1 = rechenKette(B::kMenge, {{QStringLiteral("L*2"), 4}}, B::Kopf{0, 0});
        // Row 2: 2 + 1 = 3, with rounding to whole numbers.
        m2 = rechenKette(B::kMenge, {{QStringLiteral("L"), 2}, {QStringLiteral("1"), 1}}, B::Kopf{0, 2});
        // Row 4: 2.34 + 10 = 12.34, with 10 % reserve 13.574, and to one decimal 13.6.
        m4 = rechenKette(B::kMenge, {{QStringLiteral("L+0,34"), 2.34}, {QStringLiteral("10"), 10}},
                         B::Kopf{10, 1});
        QList<GLTyp::PosSatz> p;
        // Quantity 3 is the starting value; rows 1 and 4 get their calculated quantities below,
        // and row 3 keeps the 3 because it has no chain.
        for (int i = 1; i <= 4; ++i) p << Position({}, QStringLiteral("A%1").arg(i), 3, 10);
        p[0].PtrMg = m1;
        p[0].Mg = 4;
        p[1].PtrMg = m2;
        p[1].Mg = 3;
        p[3].PtrMg = m4;
        p[3].Mg = 13.6;
        p << Position(QStringLiteral("SG"), QString());  // the document total
        return dokument(1, QStringLiteral("GV1"), p,
                        {zk::FromAnsi(B::Packen(B::kGlobal, {QStringLiteral("L=2"), 2}))});
    }
    // Start blocks of the chains, kept so that tests can read the lines back and check that the
    // pointers did not move.
    qint32 m1 = 0, m2 = 0, m4 = 0;
};

// Changing L from 2 to 3 must reach rows the cursor never visited. With price 10 the total goes
// from 236 to 60 + 40 + 30 + 147 = 277.
TEST_F(GlobaleVariablen, AChangedVariableRecalculatesEveryQuantityCalculationAndTheSums) {
    const qint32 satz = anbot();
    oeffnen(1, satz);
    gehe(S::ArtNr, 1);
    EXPECT_DOUBLE_EQ(logik_->summen().dokumentSumme(), 40 + 30 + 30 + 136);
    variablen = [](P::VariablenFenster& w) {
        EXPECT_EQ(w.spalte1Breite, 40);
        EXPECT_EQ(w.zeilen, 30);
        EXPECT_EQ(w.tabelle[1].toList().value(0).toString().trimmed(), QStringLiteral("L=2"));
        // A definition line holds its value right after the text, in column 1, whereas the
        // quantity window has it in column 2.
        w.tabelle = Tabelle({{QStringLiteral("L=3"), 3.0}});
        w.abbruch = false;
    };
    EXPECT_TRUE(rechnen_->globaleVariablenDefinieren());
    EXPECT_DOUBLE_EQ(zahl(S::Menge, 1), 6);
    EXPECT_DOUBLE_EQ(zahl(S::Menge, 2), 4) << "rounding choice 2: no decimals";
    EXPECT_DOUBLE_EQ(zahl(S::Menge, 3), 3) << "a row without a calculation keeps its quantity";
    // 3.34 + 10 = 13.34, with 10 % reserve 14.674, one decimal (choice 1).
    EXPECT_DOUBLE_EQ(zahl(S::Menge, 4), 14.7);
    EXPECT_DOUBLE_EQ(zahl(S::Betrag, 1), 60);
    EXPECT_DOUBLE_EQ(zahl(S::Betrag, 4), 147);
    EXPECT_DOUBLE_EQ(logik_->summen().dokumentSumme(), 60 + 40 + 30 + 147);
    EXPECT_FALSE(logik_->zellEingabe().eingabeGeaendert()) << "the cells are written directly";
    // The lines carry their new values, the chains kept their blocks.
    const QList<QByteArray> z4 = rechenZeilen(B::kMenge, m4);
    ASSERT_EQ(z4.size(), 2);
    EXPECT_DOUBLE_EQ(B::Lesen(B::kMenge, z4[0]).wert, 3.34);
    EXPECT_EQ(B::KopfLesen(z4[0]).reserve, 10);
    EXPECT_EQ(B::KopfLesen(z4[0]).rundung, 1);
    EXPECT_EQ(B::Lesen(B::kMenge, rechenZeilen(B::kMenge, m1)[0]).wert, 6);
    EXPECT_EQ(zeiger(S::PtrMg, 1), m1);
    // The definitions go to the chain "g" with the save.
    EXPECT_EQ(logik_->speichern(Zk4AnReErfLogik::Anlass::Zwischendurch), Zk4AnReErfLogik::Gespeichert::Ja);
    const QList<QByteArray> g = kette(QStringLiteral("g"), QString(), kopfZahl(1, satz, "PtrGlob"), 149);
    ASSERT_EQ(g.size(), 1);
    EXPECT_EQ(g[0].left(3), QByteArray("L=3"));
}

TEST_F(GlobaleVariablen, TheReserveAndEachRoundingChoiceGiveTheRowsTotal) {
    struct Fall {
        qint16 rundung;
        double menge;
    };
    // Lines summing to 12.34 with a reserve of 10: 13.574.
    for (const Fall f : {Fall{0, 13.57}, Fall{1, 13.6}, Fall{2, 14}}) {
        // Both lines are stored with the value 0, so the result must come from evaluating the
        // formulas again: 2 * 6 = 12, plus 0.34.
        const qint32 m = rechenKette(B::kMenge, {{QStringLiteral("X*6"), 0}, {QStringLiteral("0,34"), 0}},
                                     B::Kopf{10, f.rundung});
        GLTyp::PosSatz p = Position({}, QStringLiteral("A1"), 1, 1);
        p.PtrMg = m;
        oeffnen(1, dokument(1, QStringLiteral("GR%1").arg(f.rundung), {p}));
        gehe(S::ArtNr, 1);
        variablen = [](P::VariablenFenster& w) {
            w.tabelle = Tabelle({{QStringLiteral("X=2"), 2.0}});
            w.abbruch = false;
        };
        EXPECT_TRUE(rechnen_->globaleVariablenDefinieren());
        EXPECT_DOUBLE_EQ(zahl(S::Menge, 1), f.menge) << f.rundung;
    }
}

// A name no longer defined: its lines are worth 0, and the formula service
// says so once for the whole recalculation.
TEST_F(GlobaleVariablen, FormulaErrorsOfTheRecalculationAreToldOnceAndValuedZero) {
    // Defining K instead of L leaves three formulas without their variable, yet one message is
    // expected. The line L+0,34 is worth 0 as a whole, not 0.34, so row 4 has only the 10 plus its
    // reserve.
    oeffnen(1, anbot());
    gehe(S::ArtNr, 1);
    variablen = [](P::VariablenFenster& w) {
        w.tabelle = Tabelle({{QStringLiteral("K=3"), 3.0}});
        w.abbruch = false;
    };
    ui().expectMessage(QStringLiteral("L"));
    EXPECT_TRUE(rechnen_->globaleVariablenDefinieren());
    EXPECT_EQ(zahl(S::Menge, 1), 0);
    EXPECT_EQ(zahl(S::Menge, 2), 1);
    EXPECT_DOUBLE_EQ(zahl(S::Menge, 4), 11);  // 10 with 10 %
}

// With L = 100 row 1 would become 200. After the cancel the quantities, the definitions in the
// editor and the chain file are the same as before.
TEST_F(GlobaleVariablen, CancellingTheDefinitionChangesAndEvaluatesNothing) {
    const qint32 satz = anbot();
    oeffnen(1, satz);
    gehe(S::ArtNr, 1);
    const QByteArray vorher = zk::test::ReadFile(z5f());
    variablen = [](P::VariablenFenster& w) {
        w.tabelle = Tabelle({{QStringLiteral("L=100"), 100.0}});
        w.abbruch = true;
    };
    EXPECT_FALSE(rechnen_->globaleVariablenDefinieren());
    EXPECT_EQ(aufrufe.variablen, 1);
    EXPECT_EQ(zahl(S::Menge, 1), 4);
    EXPECT_EQ(zahl(S::Menge, 4), 13.6);
    EXPECT_EQ(logik_->globVars[1].definition.trimmed(), QStringLiteral("L=2"));
    EXPECT_EQ(zk::test::ReadFile(z5f()), vorher);
}

// For kind 2 the call returns false before any window is opened.
TEST_F(GlobaleVariablen, OnlyAQuoteHasGlobalVariables) {
    oeffnen(2, dokument(2, QStringLiteral("R5"), {Position({}, QStringLiteral("A1"), 1, 1)}));
    EXPECT_FALSE(rechnen_->globaleVariablenDefinieren());
    EXPECT_EQ(aufrufe.variablen, 0);
}

// The walk looks at the active row only: first at the description, then at the long text, and
// without a blank <$> it goes one row down. Four calls from row 2 on show each of these outcomes.
TEST_F(Berechnung, TheBlankWalkStopsAtABlankOrOpensTheLongTextThatHoldsOneOrMovesOn) {
    // Rows 1 to 4 are a blank in the description, neither blank nor long text, a blank in the long
    // text, and a long text without one.
    GLTyp::PosSatz mitBlank = Position({}, QStringLiteral("A1"), 1, 1);
    mitBlank.ArtBez = QStringLiteral("Fliesen <$> verlegen");
    GLTyp::PosSatz imText = Position({}, QStringLiteral("A3"), 1, 1);
    imText.PtrTx = textKette(QStringLiteral("{\\rtf1 Farbe: <$>}"));
    GLTyp::PosSatz ohneBlank = Position({}, QStringLiteral("A4"), 1, 1);
    ohneBlank.PtrTx = textKette(QStringLiteral("{\\rtf1 fertig}"));
    oeffnen(1, dokument(1, QStringLiteral("LW1"),
                        {mitBlank, Position({}, QStringLiteral("A2"), 1, 1), imText, ohneBlank}));
    gehe(S::Menge, 1);
    // Fills the blank and confirms. The check inside makes sure that the window receives the
    // stored text.
    langtext = [](P::LangtextFenster& w) {
        EXPECT_TRUE(w.text.contains(QStringLiteral("<$>")));
        w.text.replace(QStringLiteral("<$>"), QStringLiteral("weiß"));
        return true;
    };

    EXPECT_EQ(rechnen_->leerstelleSuchen(), P::Leerstelle::InBezeichnung);
    EXPECT_EQ(grid.row(), 1);
    EXPECT_EQ(grid.col(), int(S::ArtBez));
    // The caret goes in front of the blank: "Fliesen " has 8 characters, so <$> starts at position
    // 8.
    EXPECT_EQ(box.caret, 8);
    EXPECT_EQ(box.text(), QStringLiteral("Fliesen <$> verlegen"));
    // Pressed again on the same row: it stays until the blank is typed over.
    EXPECT_EQ(rechnen_->leerstelleSuchen(), P::Leerstelle::InBezeichnung);
    EXPECT_EQ(grid.row(), 1);

    // Moved on by hand, because the walk does not leave row 1 while its blank is there.
    gehe(S::ArtBez, 2);
    EXPECT_EQ(rechnen_->leerstelleSuchen(), P::Leerstelle::Weiter);
    EXPECT_EQ(grid.row(), 3);
    EXPECT_EQ(aufrufe.langtext, 0);
    EXPECT_EQ(rechnen_->leerstelleSuchen(), P::Leerstelle::InLangtext);
    EXPECT_EQ(aufrufe.langtext, 1);
    // The text is saved by the same path as after F9, and the walk then goes on to row 4 by
    // itself.
    EXPECT_EQ(textLesen(zeiger(S::PtrTx, 3)), QStringLiteral("{\\rtf1 Farbe: weiß}"));
    EXPECT_EQ(grid.row(), 4);
    EXPECT_EQ(rechnen_->leerstelleSuchen(), P::Leerstelle::Weiter);
    EXPECT_EQ(aufrufe.langtext, 1) << "a long text without a blank is not opened";
    // Row 5 lies below the last position; the walk moves there without checking for an end.
    EXPECT_EQ(grid.row(), 5);
    EXPECT_EQ(grid.col(), int(S::ArtBez));
}

// Only the pointer in the row is set to 0. The file stays byte for byte the same, so the text's
// blocks remain in it. A row whose pointer is already 0 gives false.
TEST_F(Berechnung, RemovingTheLongTextLeavesItsChainAndNeedsOne) {
    GLTyp::PosSatz p = Position({}, QStringLiteral("A1"), 1, 1);
    p.PtrTx = textKette(QStringLiteral("{\\rtf1 weg}"));
    oeffnen(1, dokument(1, QStringLiteral("LE1"), {p, Position({}, QStringLiteral("A2"), 1, 1)}));
    gehe(S::ArtNr, 2);
    EXPECT_FALSE(rechnen_->langtextEntfernen());
    EXPECT_EQ(grid.text(S::PtrTx, 2), QStringLiteral("0"));
    gehe(S::ArtNr, 1);
    const QByteArray vorher = zk::test::ReadFile(z5f());
    EXPECT_TRUE(rechnen_->langtextEntfernen());
    EXPECT_EQ(grid.text(S::PtrTx, 1), QStringLiteral("0"));
    EXPECT_EQ(zk::test::ReadFile(z5f()), vorher);
}

// The document has a long text with a blank, so each command would have something to do if it were
// allowed to.
TEST_F(Berechnung, AReadOnlyEditorCalculatesNothing) {
    GLTyp::PosSatz p = Position({}, QStringLiteral("A1"), 1, 1);
    p.PtrTx = textKette(QStringLiteral("{\\rtf1 <$>}"));
    const qint32 satz = dokument(1, QStringLiteral("RO1"), {p});
    // A name in the Lock field of the stored header makes the editor open read-only; it has to be
    // written before oeffnen().
    kopfFeldSetzen(1, satz, "Lock", QStringLiteral("XYZ"));
    oeffnen(1, satz);
    ASSERT_TRUE(logik_->nurLesen());
    for (int col : {int(S::ArtBez), int(S::Menge), int(S::Preis)}) {
        // The grid's cell is set directly, without going through the input processing.
        grid.setCurrentCell(col, 1);
        EXPECT_EQ(rechnen_->f9(), P::F9::Nichts);
    }
    EXPECT_EQ(rechnen_->leerstelleSuchen(), P::Leerstelle::Nichts);
    EXPECT_FALSE(rechnen_->langtextEntfernen());
    EXPECT_FALSE(rechnen_->globaleVariablenDefinieren());
    // No window of any kind was shown, so the refusals come before the windows and not from a
    // cancel.
    EXPECT_EQ(aufrufe.langtext + aufrufe.menge + aufrufe.blatt + aufrufe.variablen, 0);
}

}  // namespace PositionenBerechnungTestDetail
