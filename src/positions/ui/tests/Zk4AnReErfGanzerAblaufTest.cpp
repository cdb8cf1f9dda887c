// A quote typed from start to end as a user does it, opened as the quote
// list opens it: row types, article number, quantity and price through the
// input box, a text module found with F2, a quantity and a price
// calculation with F9, a row cut and pasted back, an undone change, the
// intermediate save and closing. Afterwards the .Z5F and the header are
// read back from the disk: the position lines, the chains of the long text,
// the calculations and the variables, the chain starts and the lock, and the
// list window is shown again. The row then goes into the project's invoice.
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

#include "base/core/CurrentProject.h"
#include "base/core/FieldPacking.h"
#include "base/core/FolderSettings.h"
#include "base/storage/ChainTexts.h"
#include "formulas/core/Berechnungszeilen.h"
#include "formulas/core/FormelZustand.h"
#include "formulas/ui/FormelnAnmelden.h"
#include "formulas/ui/Rechenraster.h"
#include "formulas/ui/Tq4BerFrm.h"
#include "formulas/ui/Tq4BermGlVarsFrm.h"
#include "grid/ui/GridCellEditor.h"
#include "grid/ui/GridEditController.h"
#include "grid/ui/GridWidget.h"
#include "grid/ui/ToolbarBuilder.h"
#include "positions/core/PositionenEingabe.h"
#include "positions/core/PositionenSpalten.h"
#include "positions/core/tests/PositionenTestProjekt.h"
#include "positions/ui/PositionenAnmelden.h"
#include "positions/ui/Zk4AnReErfFenster.h"
#include "positions/ui/Zk4AnReErfFrm.h"
#include "positions/ui/tests/EditorFensterTest.h"
#include "pricelist/core/tests/PreislisteTestSupport.h"
#include "shell/core/tests/TestShell.h"
#include "texts/core/tests/TextbausteinTestSupport.h"
#include "ui/core/DialogRegistry.h"
#include "ui/dialogs/Tq4MsgBoxFrm.h"

namespace Zk4AnReErfGanzerAblaufTestDetail {

namespace S = PositionenSpalten;
namespace B = Berechnungszeilen;
using PositionenTest::Position;

// A calculation line as the chain holds it: the formula, its value, blanks to the line's width.
QByteArray Rechenzeile(const QByteArray& formel, double wert) {
    QByteArray z = formel.leftJustified(52, ' ') + zk::MKD(wert);
    return z + QByteArray(149 - z.size(), '\0');
}

class GanzerAblauf : public PositionenTest::EditorFensterTest {
protected:
    void SetUp() override {
        EditorFensterTest::SetUp();
        preislisteAnlegen({PlTest::Artikel(QStringLiteral("1000"), QStringLiteral("KUPFERROHR"), 10, 5, 1),
                           PlTest::Artikel(QStringLiteral("2000"), QStringLiteral("STAHLROHR"), 0, 100, 2,
                                           QStringLiteral("M"))},
                          {{1, 10.0}, {2, 5.0}});
        zk::currentProject().gPosZwischenablage.clear();
        zk::folderSettings().gTextbausteinPf = path(QStringLiteral("Textbausteine"));
        TextbausteinTest::Anlegen({{QStringLiteral("DANK"), QStringLiteral("Dank für die Anfrage"),
                                    QStringLiteral("XXXXXXX"), QStringLiteral("{\\rtf1 Wir danken.}")}});
        FormelnAnmelden(shell_);
    }
    void TearDown() override {
        zk::currentProject().gPosZwischenablage.clear();
        EditorFensterTest::TearDown();
    }
    // The box's text replaced by `text`, typed key by key.
    static void tippen(Zk4AnReErfFrm& frm, const QString& text) {
        QTest::keyClick(&frm.editor().editor(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(&frm.editor().editor(), text);
    }
    // The editor active again, as it is after a modal window closed: its menu shortcuts reach it.
    static void aktivieren(Zk4AnReErfFrm& frm) {
        frm.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&frm));
        frm.editor().editor().setFocus();
    }
    static QStringList artikel(Zk4AnReErfFrm& f, int bis) {
        QStringList out;
        for (int r = 1; r <= bis; ++r)
            out << f.model().text(S::Typ, r).trimmed() + "|" + f.model().text(S::ArtNr, r).trimmed();
        return out;
    }
    static GLTyp::PosSatz zeile(const QByteArray& bytes) {
        return GLTyp::PosSatz::fromBytes(bytes.left(GLTyp::PosSatz::kSize));
    }

    FreieFormel::FormelZustandScope formeln_;
};

TEST_F(GanzerAblauf, AQuoteTypedCalculatedCutPastedSavedAndClosedStandsSoOnTheDisk) {
    GLTyp::PosSatz vorhanden = Position({}, QStringLiteral("1000"), 2, 15);
    vorhanden.ArtBez = QStringLiteral("KUPFERROHR");
    vorhanden.Lo = 10;
    vorhanden.So = 5;
    const QByteArray variable = B::Packen(B::kGlobal, {QStringLiteral("L=2,5"), 2.5});
    const qint32 anbot = dokument(1, QStringLiteral("A-100"), {vorhanden}, {zk::FromAnsi(variable)});
    const qint32 rechnung =
        dokument(2, QStringLiteral("R-100"), {Position({}, QStringLiteral("1000"), 1, 15)});
    const qint32 globaleVorher = kopfZahl(1, anbot, "PtrGlob");
    ASSERT_GT(globaleVorher, 0);

    liste_.show();
    Zk4AnReErfFrm* frm = oeffnen(1, anbot);
    ASSERT_NE(frm, nullptr);
    EXPECT_FALSE(liste_.isVisible());
    EXPECT_EQ(kopfText(1, anbot, "Lock").trimmed(), "TST");
    zk::grid::GridCellEditor& box = frm->editor().editor();
    ASSERT_TRUE(box.isVisible());
    ASSERT_EQ(frm->model().col(), int(S::ArtNr));

    // Row 2: an article by its number, its quantity and a price of its own.
    QTest::keyClick(&box, Qt::Key_Down);
    ASSERT_EQ(frm->model().row(), 2);
    QTest::keyClicks(&box, QStringLiteral("2000"));
    QTest::keyClick(&box, Qt::Key_Return);
    EXPECT_EQ(frm->model().text(S::ArtBez, 2).trimmed(), "STAHLROHR");
    EXPECT_EQ(frm->model().text(S::EH, 2).trimmed(), "M");
    bisSpalte(*frm, S::Menge);
    tippen(*frm, QStringLiteral("3"));
    EXPECT_DOUBLE_EQ(zahl(*frm, S::Betrag, 2), 300);
    bisSpalte(*frm, S::Preis);
    tippen(*frm, QStringLiteral("90"));
    EXPECT_DOUBLE_EQ(zahl(*frm, S::Betrag, 2), 270);

    // Row 3: a text row, its module found with F2 in the text-module library.
    bisSpalte(*frm, S::ArtNr);
    ASSERT_EQ(frm->model().row(), 3);
    QTest::keyClick(&box, Qt::Key_Left, Qt::AltModifier);
    ASSERT_EQ(frm->model().col(), int(S::Typ));
    QTest::keyClicks(&box, QStringLiteral("T"));
    QTest::keyClick(&box, Qt::Key_Return);
    ASSERT_EQ(frm->model().col(), int(S::ArtNr));
    QString filter;
    zk::DialogRegistry::current().add(QStringLiteral("frmTBSuche"),
                                      [] { return std::make_unique<QObject>(); });
    ui().expectWindow(QStringLiteral("frmTBSuche"), [&filter](QObject& w) {
        filter = w.property("pFilter").toString();
        w.setProperty("pOk", -1);
        w.setProperty("pSaNr", QStringLiteral("2"));
        return 1;
    });
    QTest::keyClick(&box, Qt::Key_F2);
    EXPECT_EQ(filter, QStringLiteral("X      ")) << "the quotes' modules";
    EXPECT_EQ(frm->model().text(S::ArtNr, 3).trimmed(), "DANK");
    EXPECT_EQ(frm->model().text(S::ArtBez, 3).trimmed(), QStringLiteral("Dank für die Anfrage"));
    const qint32 langtext = qint32(zahl(*frm, S::PtrTx, 3));
    EXPECT_GT(langtext, 0);

    // Row 4: the grand total.
    QTest::keyClick(&box, Qt::Key_Down);
    QTest::keyClick(&box, Qt::Key_Left, Qt::AltModifier);
    ASSERT_EQ(frm->model().row(), 4);
    QTest::keyClicks(&box, QStringLiteral("SG"));
    EXPECT_EQ(frm->model().text(S::ArtBez, 4), "GESAMTSUMME");
    EXPECT_DOUBLE_EQ(zahl(*frm, S::Betrag, 4), 300) << "30 + 270";
    EXPECT_EQ(frm->Lf[1]->text().trimmed(), "300,00");

    // F9 in the quantity of row 2: the quantity calculation with the quote's variable.
    frm->editor().gehe(S::Menge, 2);
    ui().expectWindow(QStringLiteral("Tq4BermGlVarsFrm"), [](QObject& o) {
        auto& f = static_cast<Tq4BermGlVarsFrm&>(o);
        f.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&f));
        EXPECT_EQ(f.logik().globale().size(), 1u);
        zk::grid::GridCellEditor& e = f.raster().editor();
        QTest::keyClicks(&e, QStringLiteral("L*2"));
        QTest::keyClick(&e, Qt::Key_Return);
        QTest::mouseClick(&f.Cmd(0), Qt::LeftButton);
        return f.result();
    });
    QTest::keyClick(&box, Qt::Key_F9);
    EXPECT_DOUBLE_EQ(zahl(*frm, S::Menge, 2), 5);
    EXPECT_DOUBLE_EQ(zahl(*frm, S::Betrag, 2), 450);
    EXPECT_GT(zahl(*frm, S::PtrMg, 2), 0);

    // F9 in the price: the auxiliary sheet; the price is split as the row's parts were (no wage).
    aktivieren(*frm);
    frm->editor().gehe(S::Preis, 2);
    ui().expectWindow(QStringLiteral("Tq4BerFrm"), [](QObject& o) {
        auto& f = static_cast<Tq4BerFrm&>(o);
        f.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&f));
        QTest::keyClicks(&f.raster().editor(), QStringLiteral("40*2"));
        QTest::keyClick(&f.raster().editor(), Qt::Key_Return);
        QTest::mouseClick(&f.Cmd(0), Qt::LeftButton);
        return f.result();
    });
    QTest::keyClick(&box, Qt::Key_F9);
    EXPECT_DOUBLE_EQ(zahl(*frm, S::Preis, 2), 80);
    EXPECT_DOUBLE_EQ(zahl(*frm, S::Sonstiges, 2), 80);
    EXPECT_DOUBLE_EQ(zahl(*frm, S::Lohn, 2), 0);
    EXPECT_DOUBLE_EQ(zahl(*frm, S::Betrag, 2), 400);
    const qint32 menge = qint32(zahl(*frm, S::PtrMg, 2)), preis = qint32(zahl(*frm, S::PtrEp, 2));
    EXPECT_GT(preis, 0);

    // F6 marks row 2, Ctrl+X cuts it: the text row and the total move up.
    aktivieren(*frm);
    frm->editor().gehe(S::ArtNr, 2);
    QTest::keyClick(&box, Qt::Key_F6);
    EXPECT_FALSE(box.isVisible()) << "the grid marks rows";
    EXPECT_TRUE(frm->model().marked(2));
    QTest::keyClick(frm->SS, Qt::Key_X, Qt::ControlModifier);
    EXPECT_TRUE(box.isVisible()) << "a cut goes back to editing";
    EXPECT_EQ(artikel(*frm, 4), (QStringList{"|1000", "T|DANK", "SG|", "|"}));
    EXPECT_EQ(frm->Lf[1]->text().trimmed(), "30,00");

    // F7 in the total's row type: asked, the row is inserted before it, with chains of its own.
    frm->editor().gehe(S::Typ, 3);
    ASSERT_EQ(frm->model().row(), 3);
    QString frage;
    ui().expectWindow(QStringLiteral("Tq4MsgBoxFrm"), [&frage](QObject& w) {
        auto& f = static_cast<Tq4MsgBoxFrm&>(w);
        f.show();
        frage = f.windowTitle() + ": " + f.L1->text().trimmed();
        QTest::mouseClick(f.Cmd[0], Qt::LeftButton);
        return 0;
    });
    QTest::keyClick(&box, Qt::Key_F7);
    EXPECT_EQ(frage, "Achtung: Wollen Sie die Zeilen aus der Zwischenablage");
    EXPECT_EQ(artikel(*frm, 4), (QStringList{"|1000", "T|DANK", "|2000", "SG|"}));
    EXPECT_DOUBLE_EQ(zahl(*frm, S::Preis, 3), 80) << "the pasted row keeps its price";
    EXPECT_DOUBLE_EQ(zahl(*frm, S::Menge, 3), 5);
    EXPECT_DOUBLE_EQ(zahl(*frm, S::Betrag, 4), 430);
    const qint32 mengeKopie = qint32(zahl(*frm, S::PtrMg, 3)), preisKopie = qint32(zahl(*frm, S::PtrEp, 3));
    EXPECT_GT(mengeKopie, 0);
    EXPECT_NE(mengeKopie, menge);
    EXPECT_GT(preisKopie, 0);
    EXPECT_NE(preisKopie, preis);
    // Leaving the pasted row does not take its article over again from the price list.
    QTest::keyClick(&box, Qt::Key_Return);
    QTest::keyClick(&box, Qt::Key_Return);
    EXPECT_DOUBLE_EQ(zahl(*frm, S::Preis, 3), 80);
    EXPECT_DOUBLE_EQ(zahl(*frm, S::Menge, 3), 5);

    // A changed description, undone through the toolbar.
    aktivieren(*frm);
    frm->editor().gehe(S::ArtBez, 1);
    tippen(*frm, QStringLiteral("MUFFE"));
    QTest::keyClick(&box, Qt::Key_Return);
    EXPECT_EQ(frm->model().text(S::ArtBez, 1).trimmed(), "MUFFE");
    klick(*frm, "ID_UNDO");
    EXPECT_EQ(frm->model().text(S::ArtBez, 1).trimmed(), "KUPFERROHR");

    // The intermediate save keeps the lock and the window.
    frm->menBearbeiten[17]->trigger();
    EXPECT_TRUE(frm->isVisible());
    EXPECT_EQ(kopfText(1, anbot, "Lock").trimmed(), "TST");
    EXPECT_EQ(kette(QStringLiteral("A"), QStringLiteral("A-100"), kopfZahl(1, anbot, "PtrPos"), 139).size(),
              4);

    schliessen(*frm);
    EXPECT_EQ(Zk4AnReErfFenster::Offenes(), nullptr);
    EXPECT_TRUE(liste_.isVisible()) << "the quote list comes back";
    EXPECT_EQ(kopfText(1, anbot, "Lock").trimmed(), "") << "closing gives the lock back";

    // The positions chain, line by line.
    const QList<QByteArray> pos =
        kette(QStringLiteral("A"), QStringLiteral("A-100"), kopfZahl(1, anbot, "PtrPos"), 139);
    ASSERT_EQ(pos.size(), 4);
    for (const QByteArray& z : pos) {
        ASSERT_EQ(z.size(), 139);
        EXPECT_EQ(z.mid(GLTyp::PosSatz::kSize), QByteArray(6, '\0')) << "the chain payload's tail";
    }
    EXPECT_EQ(pos[0].left(15), "1000           ");
    EXPECT_EQ(pos[0].mid(131, 2), "  ");
    const GLTyp::PosSatz p1 = zeile(pos[0]);
    EXPECT_EQ(p1.ArtBez.trimmed(), "KUPFERROHR");
    EXPECT_DOUBLE_EQ(p1.Mg, 2);
    EXPECT_DOUBLE_EQ(p1.EP, 15);
    const GLTyp::PosSatz p2 = zeile(pos[1]);
    EXPECT_EQ(pos[1].mid(131, 2), "T ");
    EXPECT_EQ(p2.ArtNr.trimmed(), "DANK");
    EXPECT_EQ(p2.PtrTx, langtext);
    const GLTyp::PosSatz p3 = zeile(pos[2]);
    EXPECT_EQ(pos[2].left(15), "2000           ");
    EXPECT_EQ(p3.ArtBez.trimmed(), "STAHLROHR");
    EXPECT_EQ(p3.EH.trimmed(), "M");
    EXPECT_DOUBLE_EQ(p3.Mg, 5);
    EXPECT_DOUBLE_EQ(p3.EP, 80);
    EXPECT_DOUBLE_EQ(p3.So, 80);
    EXPECT_DOUBLE_EQ(p3.Lo, 0);
    EXPECT_EQ(p3.PtrMg, mengeKopie);
    EXPECT_EQ(p3.PtrEp, preisKopie);
    EXPECT_EQ(pos[3].mid(131, 2), "SG");
    EXPECT_EQ(zeile(pos[3]).ArtBez.trimmed(), "GESAMTSUMME");

    // The chains the rows point to: the module's long text, the two calculations, the variables.
    EXPECT_TRUE(PositionenTest::LangtextLesen(prefix() + QStringLiteral(".Z5F"), langtext)
                    .contains(QStringLiteral("Wir danken.")));
    QByteArray mErste = QByteArray("L*2").leftJustified(52, ' ') + zk::MKD(5);
    mErste += QByteArray(149 - mErste.size(), '\0');
    const QList<QByteArray> m = kette(QStringLiteral("m"), QString(), mengeKopie, 149);
    ASSERT_FALSE(m.isEmpty());
    EXPECT_EQ(m[0].left(60), mErste.left(60));
    EXPECT_EQ(kette(QStringLiteral("m"), QString(), menge, 149), m) << "the cut row's chain stays as it was";
    const QList<QByteArray> pr = kette(QStringLiteral("p"), QString(), preisKopie, 149);
    ASSERT_EQ(pr.size(), 1);
    EXPECT_EQ(pr[0], Rechenzeile("40*2", 80));
    const QList<QByteArray> g = kette(QStringLiteral("g"), QString(), kopfZahl(1, anbot, "PtrGlob"), 149);
    ASSERT_EQ(g.size(), 1);
    EXPECT_EQ(g[0].left(60), variable.left(60));

    // The copied row goes on into the invoice below its positions: no question, chains copied again.
    Zk4AnReErfFrm* re = oeffnen(2, rechnung);
    ASSERT_NE(re, nullptr);
    EXPECT_EQ(kopfText(2, rechnung, "Lock").trimmed(), "TST");
    re->editor().gehe(S::ArtNr, 2);
    QTest::keyClick(&re->editor().editor(), Qt::Key_F7);
    EXPECT_EQ(re->model().text(S::ArtNr, 2).trimmed(), "2000");
    const qint32 mengeRechnung = qint32(zahl(*re, S::PtrMg, 2));
    EXPECT_GT(mengeRechnung, 0);
    EXPECT_NE(mengeRechnung, mengeKopie);
    schliessen(*re);
    EXPECT_EQ(kopfText(2, rechnung, "Lock").trimmed(), "");
    const QList<QByteArray> rePos =
        kette(QStringLiteral("R"), QStringLiteral("R-100"), kopfZahl(2, rechnung, "PtrPos"), 139);
    ASSERT_EQ(rePos.size(), 2);
    EXPECT_EQ(zeile(rePos[1]).PtrMg, mengeRechnung);
    EXPECT_DOUBLE_EQ(zeile(rePos[1]).EP, 80);
    EXPECT_EQ(kette(QStringLiteral("m"), QString(), mengeRechnung, 149), m);
}

}  // namespace Zk4AnReErfGanzerAblaufTestDetail
