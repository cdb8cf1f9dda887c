// The quantity as a tiler types it into the position editor: kept, shown,
// summed and stored with the project's decimals; a plain quantity typed over
// a calculated one replaces the calculation once the editor asked; a formula
// that ends in an operator or a separator, or does not fit the box, is no
// quantity and the user is told.
#include <QApplication>
#include <QClipboard>
#include <QTest>

#include <algorithm>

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
// row's amount and the total, on disk and after reopening; a decimal more
// than the project has is refused with a word rather than rounded away.
TEST_F(Mengen, ATypedQuantityIsKeptShownSummedAndStoredWithTheProjectsDecimals) {
    const struct {
        qint16 nk;
        const char* getippt;
        const char* zelle;
        double menge;
    } faelle[] = {
        {3, "12,375", "12,375", 12.375},
        {3, "10,005", "10,005", 10.005},
        {2, "12,38", "12,38", 12.38},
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
        // One decimal more would be rounded away: refused with a word, the box stays on it.
        ui().expectMessage(QStringLiteral("Das Feld nimmt höchstens %1 Nachkommastellen.").arg(f.nk));
        mengeTippen(*frm, 1, QString::fromLatin1(f.getippt) + u'5');
        EXPECT_EQ(frm->model().col(), int(S::Menge));
        EXPECT_EQ(frm->model().text(S::Menge, 1), QString::fromLatin1(f.zelle));
        zk::grid::GridCellEditor& box = frm->editor().editor();
        box.selectAll();
        QTest::keyClicks(&box, QString::fromLatin1(f.getippt));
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

// A tiler computes 11,80 m² with "2*1,2*2+3,5*2" and then types the measured
// 13,2 over it: the editor asks. Yes: 13,2 is the quantity and the row has
// no calculation left, so no print shows one beside it. No: the
// calculation stays with its 11,80.
TEST_F(Mengen, APlainQuantityTypedOverACalculatedOneReplacesItOnceAsked) {
    for (const int antwort : {zk::MsgAnswer::vbYes, zk::MsgAnswer::vbNo}) {
        SCOPED_TRACE(antwort);
        const QString nr = QStringLiteral("A-6%1").arg(antwort);
        const qint32 satz = dokument(1, nr, {Position({}, QStringLiteral("2000"), 1, 100)});
        Zk4AnReErfFrm* frm = oeffnen(1, satz);
        ASSERT_NE(frm, nullptr);
        mengeTippen(*frm, 1, QStringLiteral("2*1,2*2+3,5*2"));
        ASSERT_DOUBLE_EQ(zahl(*frm, S::Menge, 1), 11.8);
        ASSERT_GT(zahl(*frm, S::PtrMg, 1), 0);
        ui().expectMessage(QStringLiteral("Soll die getippte Menge 13,20 sie ersetzen?"), antwort);
        mengeTippen(*frm, 1, QStringLiteral("13,2"));
        const bool ersetzt = antwort == zk::MsgAnswer::vbYes;
        EXPECT_DOUBLE_EQ(zahl(*frm, S::Menge, 1), ersetzt ? 13.2 : 11.8);
        EXPECT_DOUBLE_EQ(zahl(*frm, S::Betrag, 1), ersetzt ? 1320 : 1180);
        EXPECT_EQ(zahl(*frm, S::PtrMg, 1) > 0, !ersetzt);
        // The same quantity typed again is no change and asks nothing.
        mengeTippen(*frm, 1, ersetzt ? QStringLiteral("13,20") : QStringLiteral("11,8"));
        schliessen(*frm);
        const QList<GLTyp::PosSatz> positionen = gespeichert(satz, nr);
        ASSERT_EQ(positionen.size(), 1);
        EXPECT_DOUBLE_EQ(positionen[0].Mg, ersetzt ? 13.2 : 11.8);
        EXPECT_EQ(positionen[0].PtrMg > 0, !ersetzt);
    }
}

// The quantity box takes 14 characters: a formula longer than that is
// refused whole as the box is left (each key past the fourteenth was refused
// as the box is full), and the quantity stays as it was. A formula ending in
// an operator or a separator is no quantity: the editor says so and the box
// stays on it.
TEST_F(Mengen, AFormulaTooLongForTheBoxOrEndingInAnOperatorOrSeparatorIsNoQuantity) {
    const struct {
        const char* getippt;
        const char* meldung;
        const char* danach;  // what the box holds after Enter; null: the cell's quantity
    } faelle[] = {
        {"2*1,2*2+3,5*2,40",
         "Das Feld ist voll: es nimmt höchstens 14 Zeichen. Die Formel wird nicht übernommen", nullptr},
        {"2*1,25*2+3,5*2+1,5", "Das Feld ist voll: es nimmt höchstens 14 Zeichen.", nullptr},
        {"3,5*2,", "endet mit „,“ und ergibt so keine Menge", "3,5*2,"},
        {"3,5*2+", "endet mit „+“ und ergibt so keine Menge", "3,5*2+"},
        {"3,5*", "endet mit „*“ und ergibt so keine Menge", "3,5*"},
    };
    int n = 0;
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.getippt);
        const qint32 satz =
            dokument(1, QStringLiteral("A-7%1").arg(++n), {Position({}, QStringLiteral("2000"), 2, 100)});
        Zk4AnReErfFrm* frm = oeffnen(1, satz);
        ASSERT_NE(frm, nullptr);
        zk::grid::GridCellEditor& box = frm->editor().editor();
        frm->editor().gehe(S::Menge, 1);
        box.selectAll();
        zk::test::RecordingProgressScope status;
        const QString getippt = QString::fromLatin1(f.getippt);
        QTest::keyClicks(&box, getippt);
        EXPECT_EQ(box.text(), getippt.left(14));
        EXPECT_EQ(status->calls.size(), size_t(std::max<qsizetype>(getippt.size() - 14, 0)))
            << "each key past the fourteenth is told";
        ui().expectMessage(QString::fromUtf8(f.meldung));
        QTest::keyClick(&box, Qt::Key_Return);
        EXPECT_EQ(frm->model().col(), int(S::Menge)) << "the box stays on the quantity";
        // A refused formula leaves the box with the quantity its cell shows.
        EXPECT_EQ(box.text(), f.danach ? QString::fromLatin1(f.danach) : frm->model().text(S::Menge, 1));
        EXPECT_DOUBLE_EQ(zahl(*frm, S::Menge, 1), 2);
        EXPECT_DOUBLE_EQ(zahl(*frm, S::Betrag, 1), 200);
        EXPECT_EQ(zahl(*frm, S::PtrMg, 1), 0);
        box.selectAll();
        QTest::keyClicks(&box, QStringLiteral("2"));
        schliessen(*frm);
    }
    // A paste into the quantity that does not fit is refused whole, not cut.
    const qint32 satz = dokument(1, QStringLiteral("A-79"), {Position({}, QStringLiteral("2000"), 2, 100)});
    Zk4AnReErfFrm* frm = oeffnen(1, satz);
    ASSERT_NE(frm, nullptr);
    zk::grid::GridCellEditor& box = frm->editor().editor();
    frm->editor().gehe(S::Menge, 1);
    box.selectAll();
    zk::test::RecordingProgressScope status;
    QApplication::clipboard()->setText(QStringLiteral("1234567890123456"));
    QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(zk::positions::EingabeZahl(box.text()), 2) << box.text().toStdString();
    ASSERT_EQ(status->calls.size(), 1u);
    EXPECT_EQ(status->calls[0].kommentar,
              QStringLiteral("Das Feld ist voll: es nimmt höchstens 14 Zeichen."));
    schliessen(*frm);
}

}  // namespace Zk4AnReErfMengenTestDetail
