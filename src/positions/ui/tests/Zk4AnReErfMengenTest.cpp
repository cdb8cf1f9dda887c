// The quantity as a tiler types it into the position editor: kept, shown,
// summed and stored with the project's decimals; a plain quantity typed over
// a calculated one replaces the calculation once the editor asked; a formula
// that ends in an operator or a separator, or does not fit the box, is no
// quantity and the user is told.
#include <QApplication>
#include <QClipboard>
#include <QTest>

#include <gtest/gtest.h>

#include "base/core/CurrentProject.h"
#include "base/core/NumberFormats.h"
#include "base/storage/tests/RecordingProgress.h"
#include "formulas/core/FormelZustand.h"
#include "formulas/ui/FormelnAnmelden.h"
#include "grid/ui/GridCellEditor.h"
#include "grid/ui/GridEditController.h"
#include "positions/core/PositionenEingabe.h"
#include "positions/core/PositionenSpalten.h"
#include "positions/ui/Zk4AnReErfFrm.h"
#include "positions/ui/tests/EditorFensterTest.h"

namespace Zk4AnReErfMengenTestDetail {

namespace S = PositionenSpalten;
using PositionenTest::Position;

// The project's decimals for one test, its number formats with them.
struct ProjektStellen {
    explicit ProjektStellen(qint16 nk) : vorher(zk::currentProject().gProjNk) {
        zk::currentProject().gProjNk = nk;
        BIBModul01::G_InitZahlenFormate();
    }
    ~ProjektStellen() {
        zk::currentProject().gProjNk = vorher;
        BIBModul01::G_InitZahlenFormate();
    }
    qint16 vorher;
};

class Mengen : public PositionenTest::EditorFensterTest {
protected:
    void SetUp() override {
        EditorFensterTest::SetUp();
        FormelnAnmelden(shell_);
    }
    // Types `text` over the quantity of `row` and leaves the cell with Enter.
    static void mengeTippen(Zk4AnReErfFrm& frm, int row, const QString& text) {
        zk::grid::GridCellEditor& box = frm.editor().editor();
        frm.editor().gehe(S::Menge, row);
        box.selectAll();
        QTest::keyClicks(&box, text);
        QTest::keyClick(&box, Qt::Key_Return);
    }
    // The stored positions of quote `nr` (record `satz`).
    QList<GLTyp::PosSatz> gespeichert(qint32 satz, const QString& nr) {
        QList<GLTyp::PosSatz> out;
        for (const QByteArray& z : kette(QStringLiteral("A"), nr, kopfZahl(1, satz, "PtrPos"), 139))
            out << GLTyp::PosSatz::fromBytes(z.left(GLTyp::PosSatz::kSize));
        return out;
    }

    FreieFormel::FormelZustandScope formeln_;
    PositionenTest::GrueneKnopfbilder bilder_;
};

// 12,375 in a project of three decimals stays 12,375 in its cell, in the
// row's amount and the total, on disk and after reopening; in a project of
// two the cell rounds it, and the amount is that of the rounded quantity.
TEST_F(Mengen, ATypedQuantityIsKeptShownSummedAndStoredWithTheProjectsDecimals) {
    const struct {
        qint16 nk;
        const char* getippt;
        const char* zelle;
        double menge;
    } faelle[] = {
        {3, "12,375", "12,375", 12.375},
        {3, "10,005", "10,005", 10.005},
        {2, "12,375", "12,38", 12.38},
    };
    int n = 0;
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.getippt);
        ProjektStellen stellen(f.nk);
        const QString nr = QStringLiteral("A-5%1").arg(++n);
        const qint32 satz = dokument(
            1, nr, {Position({}, QStringLiteral("2000"), 1, 100), Position(QStringLiteral("SG"), QString())});
        Zk4AnReErfFrm* frm = oeffnen(1, satz);
        ASSERT_NE(frm, nullptr);
        mengeTippen(*frm, 1, QString::fromLatin1(f.getippt));
        EXPECT_EQ(frm->model().text(S::Menge, 1), QString::fromLatin1(f.zelle));
        EXPECT_DOUBLE_EQ(zahl(*frm, S::Betrag, 1), f.menge * 100);
        EXPECT_DOUBLE_EQ(zahl(*frm, S::Betrag, 2), f.menge * 100) << "the grand total";
        schliessen(*frm);
        const QList<GLTyp::PosSatz> positionen = gespeichert(satz, nr);
        ASSERT_EQ(positionen.size(), 2);
        EXPECT_DOUBLE_EQ(positionen[0].Mg, f.menge);

        frm = oeffnen(1, satz);
        ASSERT_NE(frm, nullptr);
        EXPECT_DOUBLE_EQ(zahl(*frm, S::Menge, 1), f.menge);
        EXPECT_DOUBLE_EQ(zahl(*frm, S::Betrag, 2), f.menge * 100) << "the grand total after reopening";
        schliessen(*frm);
    }
}

}  // namespace Zk4AnReErfMengenTestDetail
