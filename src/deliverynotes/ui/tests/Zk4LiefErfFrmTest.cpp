// The line editor as a user works it, opened through the dialog registry as
// the list and the header window open it: an article number typed and taken
// over, a quantity, a text line with a module number, F9 in the text column
// and a long text through the window runner, a line cut with F6 and Ctrl+X
// and pasted back with F7, then closing. Afterwards the note's lines chain
// and the long texts are read back from the disk, and the window that
// opened the editor is shown again.
#include <QApplication>
#include <QTest>

#include <span>
#include <vector>

#include <gtest/gtest.h>

#include "base/core/FieldPacking.h"
#include "base/storage/RecordFileStore.h"
#include "deliverynotes/core/LiefZeilen.h"
#include "deliverynotes/core/tests/LiefZeilenTestProjekt.h"
#include "deliverynotes/ui/LieferscheineAnmelden.h"
#include "deliverynotes/ui/Zk4LiefErfFenster.h"
#include "deliverynotes/ui/Zk4LiefErfFrm.h"
#include "deliverynotes/ui/tests/DruckAttrappe.h"
#include "documents/ui/DokumentFenster.h"
#include "formulas/core/Berechnungszeilen.h"
#include "grid/ui/GridCellEditor.h"
#include "grid/ui/GridEditController.h"
#include "grid/ui/GridWidget.h"
#include "shell/core/tests/TestShell.h"
#include "ui/core/DialogRegistry.h"
#include "ui/core/WindowGallery.h"

namespace Zk4LiefErfFrmTestDetail {

namespace S = LiefSpalten;

class Zk4LiefErfFrmTest : public LiefZeilenTest::Projekt {
protected:
    void SetUp() override {
        Projekt::SetUp();
        LieferscheineAnmelden(shell_);
        shell_.dialogs().add(QStringLiteral("Tq4RTFTextFrm"), [] { return std::make_unique<QObject>(); });
    }
    void TearDown() override {
        zk::currentProject().gPosZwischenablage.clear();
        Projekt::TearDown();
    }
    Zk4LiefErfFrm* oeffnenWieDieListe(qint32 satz) {
        zk::DokumentFenster& zeilen = zk::DokumentFensterVon<zk::fenster::LieferZeilen>::current();
        EXPECT_TRUE(zeilen.da());
        (void)zeilen.oeffnen({satz, {}, &liste_});
        return Zk4LiefErfFenster::Offenes();
    }
    static void aktivieren(Zk4LiefErfFrm& frm) {
        frm.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&frm));
        frm.editor().editor().setFocus();
    }
    static void tippen(Zk4LiefErfFrm& frm, const QString& text) {
        QTest::keyClick(&frm.editor().editor(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(&frm.editor().editor(), text);
    }

    zk::ShellCommandsScope befehle_;
    zk::DialogRegistryScope registry_;
    zk::WindowGalleryScope galerie_;
    zk::test::TestShell shell_;
    QWidget liste_;
};

TEST_F(Zk4LiefErfFrmTest, LinesTypedCutAndPastedAreOnTheDiskAfterClosing) {
    const qint32 satz = notiz(QStringLiteral("0002"));
    liste_.show();
    Zk4LiefErfFrm* frm = oeffnenWieDieListe(satz);
    ASSERT_TRUE(frm);
    EXPECT_FALSE(liste_.isVisible()) << "the opener hides while the editor is open";
    EXPECT_EQ(frm->windowTitle(), QStringLiteral("Lieferschein erfassen"));
    frm->show();
    aktivieren(*frm);
    zk::grid::GridCellEditor& box = frm->editor().editor();
    zk::grid::GridModel& g = frm->model();
    ASSERT_EQ(g.col(), S::ArtNr);
    ASSERT_EQ(g.row(), 1);

    // An article number and Enter: the article is taken over; then a quantity.
    tippen(*frm, QStringLiteral("1000"));
    QTest::keyClick(&box, Qt::Key_Return);
    EXPECT_EQ(g.col(), S::ArtBez);
    EXPECT_EQ(g.text(S::ArtBez, 1).trimmed(), QStringLiteral("KUPFERROHR"));
    const qint32 artikelText = LiefZeilen::Kette(g, S::PtrTx, 1);
    EXPECT_GT(artikelText, 1);
    QTest::keyClick(&box, Qt::Key_Return);
    ASSERT_EQ(g.col(), S::Menge);
    tippen(*frm, QStringLiteral("3"));
    QTest::keyClick(&box, Qt::Key_Return);
    EXPECT_DOUBLE_EQ(LiefZeilen::Zahl(g, S::Menge, 1), 3);

    // A text line with a module number.
    frm->editor().gehe(S::Typ, 2);
    tippen(*frm, QStringLiteral("T"));
    QTest::keyClick(&box, Qt::Key_Return);
    ASSERT_EQ(g.col(), S::ArtNr);
    tippen(*frm, QStringLiteral("DANK"));
    QTest::keyClick(&box, Qt::Key_Return);
    EXPECT_EQ(g.text(S::ArtBez, 2).trimmed(), QStringLiteral("Geliefert"));

    // F9 in column 3: the long-text editor, its text confirmed.
    ASSERT_EQ(g.col(), S::ArtBez);
    QString gezeigt;
    ui().expectWindow(QStringLiteral("Tq4RTFTextFrm"), [&gezeigt](QObject& o) {
        gezeigt = o.property("pRTFText").toString();
        EXPECT_EQ(o.property("pCapt").toString(), QStringLiteral("Langtext eingeben"));
        o.setProperty("pRTFText", QStringLiteral("{\\rtf1 Eigener Langtext}"));
        o.setProperty("pOk", -1);
        return 1;
    });
    aktivieren(*frm);
    QTest::keyClick(&box, Qt::Key_F9);
    EXPECT_EQ(gezeigt, LiefZeilenTest::kBausteinText) << "the module's text, copied into the line";
    const qint32 eigenerText = LiefZeilen::Kette(g, S::PtrTx, 2);
    EXPECT_GT(eigenerText, 1);

    // F6 marks the article line, Ctrl+X cuts it; F7 below the lines pastes it without a question.
    frm->editor().gehe(S::ArtNr, 1);
    QTest::keyClick(&box, Qt::Key_F6);
    EXPECT_FALSE(box.isVisible()) << "the grid marks rows";
    EXPECT_TRUE(g.marked(1));
    QTest::keyClick(frm->SS, Qt::Key_X, Qt::ControlModifier);
    EXPECT_TRUE(box.isVisible());
    EXPECT_EQ(g.text(S::Typ, 1).trimmed(), QStringLiteral("T"));
    frm->editor().gehe(S::ArtNr, 2);
    aktivieren(*frm);
    QTest::keyClick(&box, Qt::Key_F7);
    EXPECT_EQ(g.text(S::ArtNr, 2).trimmed(), QStringLiteral("1000"));
    const qint32 kopie = LiefZeilen::Kette(g, S::PtrTx, 2);
    EXPECT_GT(kopie, 1);
    EXPECT_NE(kopie, artikelText) << "the pasted line has a chain of its own";

    frm->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(liste_.isVisible()) << "the opener is shown again";
    EXPECT_TRUE(zk::currentProject().gPosZwischenablage.isEmpty()) << "closing empties the row clipboard";

    const QList<QByteArray> zeilen = kette(QStringLiteral("L"), QStringLiteral("0002"), ptrPos(satz), 139);
    ASSERT_EQ(zeilen.size(), 2);
    EXPECT_EQ(zeilen.at(0).mid(131, 2), QByteArray("T "));
    EXPECT_EQ(zeilen.at(0).left(15), QByteArray("DANK").leftJustified(15, ' '));
    EXPECT_EQ(zk::CVL(zeilen.at(0).mid(105, 4)), eigenerText);
    EXPECT_EQ(zeilen.at(1).left(15), QByteArray("1000").leftJustified(15, ' '));
    EXPECT_EQ(zk::CVD(zeilen.at(1).mid(59, 8)), 3.0);
    EXPECT_EQ(zeilen.at(1).mid(67, 4), QByteArray("M   "));
    EXPECT_EQ(zk::CVL(zeilen.at(1).mid(105, 4)), kopie);
    EXPECT_EQ(zeilen.at(1).at(130), '\0');
    EXPECT_EQ(langtext(eigenerText), QStringLiteral("{\\rtf1 Eigener Langtext}"));
    EXPECT_EQ(langtext(kopie), LiefZeilenTest::kArtikelText);
}

}  // namespace Zk4LiefErfFrmTestDetail

namespace Zk4LiefErfFrmTestDetail {

// A quantity typed over the one a line's quantity calculation gave: the
// editor asks. Yes: the typed quantity stays and the line has no
// calculation left; No: the calculated quantity comes back with its calculation.
TEST_F(Zk4LiefErfFrmTest, AQuantityTypedOverACalculatedOneReplacesItOnceAsked) {
    for (const int antwort : {zk::MsgAnswer::vbYes, zk::MsgAnswer::vbNo}) {
        SCOPED_TRACE(antwort);
        qint32 berechnung = 0;
        {
            QString ketten = kettenDatei();
            qint16 kanal = 0;
            qint32 hoechster = 0;
            bool offen = false;
            ASSERT_TRUE(BIBModul01::DB_Open(ketten, 201, kanal, hoechster, offen));
            Berechnungszeilen::Kette k;
            k.zeilen = Berechnungszeilen::Schreibzeilen(Berechnungszeilen::kMenge,
                                                        {{QStringLiteral("2*1,2*2+3,5*2"), 11.8}});
            ASSERT_TRUE(Berechnungszeilen::KetteSchreiben(kanal, Berechnungszeilen::kMenge, k, berechnung));
            BIBModul01::DB_Close(kanal, offen);
        }
        GLTyp::PosSatz z =
            LiefZeilenTest::Zeile(QString(), QStringLiteral("1000"), QStringLiteral("FLIESEN"), 11.8);
        z.PtrMg = berechnung;
        const QString nr = QStringLiteral("00%1").arg(10 + antwort);
        const qint32 satz = notiz(nr, {z});
        Zk4LiefErfFrm* frm = oeffnenWieDieListe(satz);
        ASSERT_TRUE(frm);
        frm->show();
        aktivieren(*frm);
        zk::grid::GridCellEditor& box = frm->editor().editor();
        zk::grid::GridModel& g = frm->model();
        frm->editor().gehe(S::Menge, 1);
        tippen(*frm, QStringLiteral("13,2"));
        ui().expectMessage(QStringLiteral("Soll die getippte Menge 13,20 sie ersetzen?"), antwort);
        QTest::keyClick(&box, Qt::Key_Return);
        const bool ersetzt = antwort == zk::MsgAnswer::vbYes;
        EXPECT_DOUBLE_EQ(LiefZeilen::Zahl(g, S::Menge, 1), ersetzt ? 13.2 : 11.8);
        EXPECT_EQ(LiefZeilen::Kette(g, S::PtrMg, 1) > 0, !ersetzt);
        frm->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const QList<QByteArray> zeilen = kette(QStringLiteral("L"), nr, ptrPos(satz), 139);
        ASSERT_EQ(zeilen.size(), 1);
        const GLTyp::PosSatz p = GLTyp::PosSatz::fromBytes(zeilen.at(0).left(GLTyp::PosSatz::kSize));
        EXPECT_DOUBLE_EQ(p.Mg, ersetzt ? 13.2 : 11.8);
        EXPECT_EQ(p.PtrMg > 0, !ersetzt);
    }
}

TEST_F(Zk4LiefErfFrmTest, PrintingFromTheCustomerOverviewMarksOnlyThisNotesRow) {
    notiz(QStringLiteral("0001"));
    const qint32 satz = notiz(QStringLiteral("0003"));
    notiz(QStringLiteral("0002"));
    // The overview is open; the list is not.
    QWidget uebersicht;
    uebersicht.setObjectName(QStringLiteral("Zk4CRMFrm"));
    uebersicht.show();
    LiefZeilenTest::DruckProtokoll protokoll;
    shell_.dialogs().add(QStringLiteral("Zk4AnReDruckenFrm"),
                         [&protokoll] { return std::make_unique<LiefZeilenTest::DruckAttrappe>(protokoll); });
    Zk4LiefErfFrm* frm = oeffnenWieDieListe(satz + 1);  // "0003" moved one record down
    ASSERT_TRUE(frm);
    frm->show();
    EXPECT_FALSE(frm->ToBa1->itemByKey(QStringLiteral("ID_ADR"))->action->isVisible())
        << "the overview keeps the address window";
    frm->SymbolGeklickt(QStringLiteral("ID_PRN"));
    EXPECT_EQ(protokoll.aufrufe, 1);
    EXPECT_EQ(protokoll.aktion, 4);
    EXPECT_EQ(protokoll.markiert, QStringList{QStringLiteral("0003")});
    EXPECT_EQ(protokoll.gereicht, QStringList{QStringLiteral("0003")}) << "the dialog is handed that list";
    EXPECT_FALSE(protokoll.listeSichtbar);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    bool listeOffen = false;
    for (QWidget* w : QApplication::allWidgets())
        listeOffen = listeOffen || qobject_cast<Zk4LiefListeFrm*>(w);
    EXPECT_FALSE(listeOffen) << "the list opened for the printout goes again";
    frm->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The items of the menus "&Bearbeiten" and "&Suchen": their names, the
// separators, and each key at its item, where it works anywhere in the window.
TEST_F(Zk4LiefErfFrmTest, MenuItemsCarryTheirNamesAndKeys) {
    Zk4LiefErfFrm* frm = oeffnenWieDieListe(notiz(QStringLiteral("0002")));
    ASSERT_TRUE(frm);
    struct Menue {
        const char* name;
        std::span<QAction* const> punkte;
        std::vector<const char*> tasten;  // "-": a separator
    };
    const Menue menues[] = {
        {"menBearbeiten",
         frm->menBearbeiten,
         {"Ctrl+X", "Ctrl+C", "F7", "-", "", "", "-", "F4", "-", "F9", "-", "", "-", ""}},
        {"menSuchen", frm->menSuchen, {"F2", "F3", ""}},
    };
    for (const Menue& m : menues) {
        ASSERT_EQ(m.punkte.size(), m.tasten.size());
        for (size_t i = 0; i < m.punkte.size(); ++i) {
            SCOPED_TRACE(QStringLiteral("%1 %2").arg(QString::fromLatin1(m.name)).arg(i).toStdString());
            const QAction* a = m.punkte[i];
            ASSERT_TRUE(a);
            const QString taste = QString::fromLatin1(m.tasten[i]);
            EXPECT_EQ(a->objectName(), QString::fromLatin1(m.name) + QString::number(i));
            EXPECT_EQ(a->isSeparator(), taste == u"-");
            EXPECT_EQ(a->shortcut(), QKeySequence(taste == u"-" ? QString() : taste));
            EXPECT_EQ(frm->actions().contains(a), !a->shortcut().isEmpty());
        }
    }
    frm->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Tab after an article number takes the article and moves on as Enter does,
// so the quantity typed next lands in the quantity, not over the
// description; Shift+Tab goes back a cell.
TEST_F(Zk4LiefErfFrmTest, TabTakesTheArticleAndMovesOn) {
    const qint32 satz = notiz(QStringLiteral("0003"));
    Zk4LiefErfFrm* frm = oeffnenWieDieListe(satz);
    ASSERT_TRUE(frm);
    frm->show();
    aktivieren(*frm);
    zk::grid::GridCellEditor& box = frm->editor().editor();
    zk::grid::GridModel& g = frm->model();
    ASSERT_EQ(g.col(), S::ArtNr);

    tippen(*frm, QStringLiteral("1000"));
    QTest::keyClick(&box, Qt::Key_Tab);
    EXPECT_TRUE(box.hasFocus());
    EXPECT_EQ(g.col(), S::ArtBez);
    EXPECT_EQ(g.text(S::ArtBez, 1).trimmed(), QStringLiteral("KUPFERROHR"));
    QTest::keyClick(&box, Qt::Key_Tab);
    ASSERT_EQ(g.col(), S::Menge);
    tippen(*frm, QStringLiteral("4"));
    QTest::keyClick(&box, Qt::Key_Tab);
    EXPECT_DOUBLE_EQ(LiefZeilen::Zahl(g, S::Menge, 1), 4);
    EXPECT_EQ(g.text(S::ArtBez, 1).trimmed(), QStringLiteral("KUPFERROHR"));

    QTest::keyClick(&box, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(g.col(), S::Menge);
    EXPECT_TRUE(box.hasFocus());
    frm->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace Zk4LiefErfFrmTestDetail
