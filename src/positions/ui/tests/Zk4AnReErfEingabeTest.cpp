// Typing a document into the position editor as a user does: keys into the
// input box over the grid, the article taken from the price list, the
// amount following each key, a grand-total row, a row type that empties an
// article row's cells and the undo that brings them back, and what closing
// writes.
#include <QApplication>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

#include "base/core/CurrentProject.h"
#include "base/core/FieldPacking.h"
#include "base/core/TextCatalogue.h"
#include "base/storage/tests/RecordingProgress.h"
#include "grid/ui/GridCellEditor.h"
#include "grid/ui/GridEditController.h"
#include "grid/ui/GridWidget.h"
#include "positions/core/PositionenEingabe.h"
#include "positions/core/PositionenSpalten.h"
#include "positions/core/tests/PositionenTestProjekt.h"
#include "positions/ui/PositionenAnmelden.h"
#include "positions/ui/Zk4AnReErfFenster.h"
#include "positions/ui/Zk4AnReErfFrm.h"
#include "positions/ui/tests/EditorFensterTest.h"
#include "pricelist/core/tests/PreislisteTestSupport.h"
#include "shell/core/tests/TestShell.h"
#include "ui/core/DialogRegistry.h"

namespace Zk4AnReErfEingabeTestDetail {

namespace S = PositionenSpalten;

class Eingabe : public PositionenTest::EditorFensterTest {
protected:
    void SetUp() override {
        EditorFensterTest::SetUp();
        preislisteAnlegen({PlTest::Artikel(QStringLiteral("2000"), QStringLiteral("STAHLROHR"), 0, 100, 0,
                                           QStringLiteral("M"))},
                          {{1, 10.0}});
    }
};

TEST_F(Eingabe, ArticleQuantityPriceAndGrandTotalTypedThroughTheBox) {
    const qint32 satz = dokument(1, QStringLiteral("A-20"));
    liste_.show();
    Zk4AnReErfFrm* frm = oeffnen(1, satz);
    ASSERT_NE(frm, nullptr);
    zk::grid::GridCellEditor& box = frm->editor().editor();
    ASSERT_TRUE(box.isVisible());
    ASSERT_EQ(frm->model().col(), S::ArtNr);

    // The article number taken over from the price list when the cell is left.
    QTest::keyClicks(&box, QStringLiteral("2000"));
    QTest::keyClick(&box, Qt::Key_Return);
    EXPECT_EQ(frm->model().text(S::ArtBez, 1).trimmed(), "STAHLROHR");
    EXPECT_EQ(zahl(*frm, S::Preis, 1), 100);

    // The amount follows each key of the quantity.
    bisSpalte(*frm, S::Menge);
    QTest::keyClick(&box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(&box, QStringLiteral("1"));
    EXPECT_EQ(zahl(*frm, S::Betrag, 1), 100);
    QTest::keyClicks(&box, QStringLiteral("2"));
    EXPECT_EQ(zahl(*frm, S::Betrag, 1), 1200);

    // A new price: the other costs take it (no wage), the amount follows.
    bisSpalte(*frm, S::Preis);
    QTest::keyClick(&box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(&box, QStringLiteral("80"));
    EXPECT_EQ(zahl(*frm, S::Betrag, 1), 960);
    EXPECT_EQ(zahl(*frm, S::Sonstiges, 1), 80);

    // Enter at the row's end lands in column 2 of the next row; Alt+Left to the row type.
    bisSpalte(*frm, S::ArtNr);
    EXPECT_EQ(frm->model().row(), 2);
    QTest::keyClick(&box, Qt::Key_Left, Qt::AltModifier);
    ASSERT_EQ(frm->model().col(), S::Typ);
    QTest::keyClicks(&box, QStringLiteral("SG"));
    EXPECT_EQ(frm->model().text(S::ArtBez, 2), "GESAMTSUMME");
    EXPECT_EQ(zahl(*frm, S::Betrag, 2), 960);
    EXPECT_EQ(frm->Lf[1]->text().trimmed(), "960,00");

    schliessen(*frm);
    EXPECT_TRUE(liste_.isVisible());
    const QList<QByteArray> zeilen =
        kette(QStringLiteral("A"), QStringLiteral("A-20"), kopfZahl(1, satz, "PtrPos"), 139);
    ASSERT_EQ(zeilen.size(), 2);
    const GLTyp::PosSatz artikel = GLTyp::PosSatz::fromBytes(zeilen[0].left(GLTyp::PosSatz::kSize));
    EXPECT_EQ(artikel.ArtNr.trimmed(), "2000");
    EXPECT_EQ(artikel.ArtBez.trimmed(), "STAHLROHR");
    EXPECT_EQ(artikel.Mg, 12);
    EXPECT_EQ(artikel.EP, 80);
    EXPECT_EQ(artikel.So, 80);
    EXPECT_EQ(artikel.ZTyp.trimmed(), "");
    const GLTyp::PosSatz summe = GLTyp::PosSatz::fromBytes(zeilen[1].left(GLTyp::PosSatz::kSize));
    EXPECT_EQ(summe.ZTyp, "SG");
    EXPECT_EQ(summe.ArtBez.trimmed(), "GESAMTSUMME");
}

TEST_F(Eingabe, AReadOnlyEditorMovesButTypesNothing) {
    const qint32 satz =
        dokument(1, QStringLiteral("A-21"), {PositionenTest::Position({}, QStringLiteral("1"), 2, 5)});
    kopfFeldSetzen(1, satz, "Lock", QStringLiteral("XY"));
    Zk4AnReErfFrm* frm = oeffnen(1, satz);
    ASSERT_NE(frm, nullptr);
    ASSERT_TRUE(frm->logik().nurLesen());
    zk::grid::GridCellEditor& box = frm->editor().editor();
    QTest::keyClicks(&box, QStringLiteral("99"));
    EXPECT_EQ(frm->model().text(S::ArtNr, 1).trimmed(), "1");
    EXPECT_EQ(zahl(*frm, S::Betrag, 1), 10);
    QTest::keyClick(&box, Qt::Key_Down);
    EXPECT_EQ(frm->model().row(), 2);
    schliessen(*frm);
}

// "T" typed into an article row's type cell empties its quantity and prices
// (a text row has none); Ctrl+Z in the box, and after the cell was left the
// toolbar's undo, bring the row back whole, amount included.
TEST_F(Eingabe, ATypeTypedOverAnArticleRowIsTakenBackWithItsValues) {
    const qint32 satz =
        dokument(1, QStringLiteral("A-22"), {PositionenTest::Position({}, QStringLiteral("2000"), 3, 40)});
    Zk4AnReErfFrm* frm = oeffnen(1, satz);
    ASSERT_NE(frm, nullptr);
    zk::grid::GridCellEditor& box = frm->editor().editor();
    ASSERT_EQ(zahl(*frm, S::Betrag, 1), 120);
    const auto wieGeladen = [&] {
        EXPECT_EQ(frm->model().text(S::Typ, 1).trimmed(), "");
        EXPECT_EQ(frm->model().text(S::ArtNr, 1).trimmed(), "2000");
        EXPECT_EQ(zahl(*frm, S::Menge, 1), 3);
        EXPECT_EQ(zahl(*frm, S::Preis, 1), 40);
        EXPECT_EQ(zahl(*frm, S::Betrag, 1), 120);
    };

    QTest::keyClick(&box, Qt::Key_Left, Qt::AltModifier);
    ASSERT_EQ(frm->model().col(), S::Typ);
    QTest::keyClicks(&box, QStringLiteral("T"));
    EXPECT_EQ(frm->model().text(S::Menge, 1).trimmed(), "");
    EXPECT_EQ(frm->model().text(S::Preis, 1).trimmed(), "");
    QTest::keyClick(&box, Qt::Key_Z, Qt::ControlModifier);
    wieGeladen();

    // typed again and the cell left: the toolbar's undo, then its redo
    QTest::keyClicks(&box, QStringLiteral("T"));
    QTest::keyClick(&box, Qt::Key_Return);
    ASSERT_EQ(frm->model().text(S::Typ, 1).trimmed(), "T");
    ASSERT_EQ(frm->model().text(S::Menge, 1).trimmed(), "");
    klick(*frm, "ID_UNDO");
    wieGeladen();
    klick(*frm, "ID_REDO");
    EXPECT_EQ(frm->model().text(S::Typ, 1).trimmed(), "T");
    EXPECT_EQ(frm->model().text(S::Menge, 1).trimmed(), "");
    klick(*frm, "ID_UNDO");
    wieGeladen();
    schliessen(*frm);
}

// A window narrower than the columns up to the amount (a small screen, the
// quick menu beside it): the description and the wider columns give way, so
// that price, discount and amount are seen without scrolling sideways, with
// a unit price and with wage and other costs.
TEST_F(Eingabe, PriceDiscountAndAmountFitTheWindow) {
    for (qint16 pa : {0, 1}) {
        SCOPED_TRACE(pa);
        const qint32 satz = dokument(1, QStringLiteral("A-3%1").arg(pa),
                                     {PositionenTest::Position({}, QStringLiteral("2000"), 3, 40)});
        kopfFeldSetzen(1, satz, "pa", pa);
        Zk4AnReErfFrm* frm = oeffnen(1, satz);
        ASSERT_NE(frm, nullptr);
        frm->resize(760, 560);
        frm->show();
        QApplication::processEvents();
        const auto rechts = [frm](int c) {
            return frm->SS->columnViewportPosition(c - 1) + frm->SS->columnWidth(c - 1);
        };
        EXPECT_LE(rechts(S::Betrag), frm->SS->viewport()->width());
        EXPECT_GE(frm->SS->columnViewportPosition(S::Preis - 1), 0);
        EXPECT_GE(frm->model().colWidth(S::ArtBez), 15) << "the description keeps a readable width";
        EXPECT_EQ(zahl(*frm, S::Betrag, 1), 120);
        schliessen(*frm);
    }
}

// A row typed without row type and article number shows its amount, and
// what the editor says it saved is saved: the save in between, or closing
// with the close box after a free last row. Opened again, the row shows the
// same amount.
TEST_F(Eingabe, ARowWithoutTypeAndArticleIsSavedAsTyped) {
    const struct Fall {
        const char* was;
        QList<GLTyp::PosSatz> vorher;
        bool zwischendurch;
        QString text, menge, einheit, preis;
        double betrag;
    } faelle[] = {
        {"saved in between",
         {},
         true,
         QStringLiteral("Fugenmasse"),
         QStringLiteral("3"),
         QStringLiteral("kg"),
         QStringLiteral("5"),
         15},
        {"a free last row, closed with the close box",
         {PositionenTest::Position(QStringLiteral("N"), QStringLiteral("2000"), 2, 10)},
         false,
         QStringLiteral("Fugenreinigung"),
         QStringLiteral("1"),
         QStringLiteral("psch"),
         QStringLiteral("45"),
         45},
    };
    int n = 0;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        const qint32 satz = dokument(1, QStringLiteral("F-%1").arg(++n), f.vorher);
        const int zeile = int(f.vorher.size()) + 1;
        {
            Zk4AnReErfFrm* frm = oeffnen(1, satz);
            ASSERT_NE(frm, nullptr);
            zk::grid::GridCellEditor& box = frm->editor().editor();
            frm->editor().gehe(S::ArtNr, zeile);
            ASSERT_EQ(frm->model().row(), zeile);
            const auto tippen = [&](int spalte, const QString& text) {
                bisSpalte(*frm, spalte);
                QTest::keyClick(&box, Qt::Key_A, Qt::ControlModifier);
                QTest::keyClicks(&box, text);
            };
            tippen(S::ArtBez, f.text);
            tippen(S::Menge, f.menge);
            tippen(S::EH, f.einheit);
            tippen(S::Preis, f.preis);
            QTest::keyClick(&box, Qt::Key_Return);
            EXPECT_EQ(zahl(*frm, S::Betrag, zeile), f.betrag) << "the amount shown";
            if (f.zwischendurch) {
                zk::test::RecordingProgressScope fortschritt;
                frm->menBearbeiten[17]->trigger();
                bool gesagt = false;
                for (const auto& c : fortschritt->calls) gesagt = gesagt || c.kommentar == zk::Txt(28205);
                EXPECT_TRUE(gesagt);
            }
            schliessen(*frm);
        }
        Zk4AnReErfFrm* frm = oeffnen(1, satz);
        ASSERT_NE(frm, nullptr);
        EXPECT_EQ(frm->model().text(S::ArtBez, zeile), f.text);
        EXPECT_EQ(frm->model().text(S::EH, zeile), f.einheit);
        EXPECT_EQ(zahl(*frm, S::Betrag, zeile), f.betrag) << "the same amount after opening again";
        schliessen(*frm);
    }
}

// "&Zwischendurch speichern" says in the status bar that the positions were
// saved, for every kind the editor opens, the invoice among them.
TEST_F(Eingabe, TheSaveInBetweenSaysSoForEveryKind) {
    for (const qint16 art : {modZk4_01::DokumentArt::Anbot, modZk4_01::DokumentArt::Rechnung,
                             modZk4_01::DokumentArt::Bestellung, modZk4_01::DokumentArt::Auftrag}) {
        SCOPED_TRACE(art);
        const qint32 satz =
            dokument(art, QStringLiteral("0001"),
                     {PositionenTest::Position(QStringLiteral("N"), QStringLiteral("2000"), 2, 10)});
        Zk4AnReErfFrm* frm = oeffnen(art, satz);
        ASSERT_NE(frm, nullptr);
        zk::test::RecordingProgressScope fortschritt;
        frm->menBearbeiten[17]->trigger();
        bool gesagt = false;
        for (const auto& c : fortschritt->calls) gesagt = gesagt || c.kommentar == zk::Txt(28205);
        EXPECT_TRUE(gesagt);
        schliessen(*frm);
    }
}

}  // namespace Zk4AnReErfEingabeTestDetail
