// The price-list print dialog as a user works it: F8 in the price-list
// editor, a layout chosen, the screen output with its recorded document;
// F2 with the search, and Esc and "&Abbrechen" closing both files.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include "base/core/CurrentProject.h"
#include "base/storage/FileClaim.h"
#include "grid/ui/GridCellEditor.h"
#include "grid/ui/GridEditController.h"
#include "pricelist/core/PreislisteDatei.h"
#include "pricelist/core/tests/PreislisteTestSupport.h"
#include "pricelist/ui/Zk4PrLiDruckenFrm.h"
#include "pricelist/ui/Zk4PreiseListeFrm.h"
#include "printengine/core/PrintOutput.h"
#include "ui/core/DialogRegistry.h"
#include "ui/widgets/MaskedLineEdit.h"

namespace {

// The viewer: keeps the text lines of every page shown.
class Bildschirm : public zk::print::PrintOutput {
public:
    // Takes the place of the screen viewer. Each call replaces the pages of the one before, so
    // seiten holds the last document shown; returning true reports success to the printing code.
    bool ShowViewer(const zk::print::PrintDocument& doc, const zk::print::ViewerRequest&, bool*) override {
        seiten.clear();
        for (const auto& p : doc.pages) seiten.push_back(p.textLines());
        return true;
    }
    // One list of text lines for each page; empty as long as nothing went to the viewer, which the
    // tests use as proof that nothing was printed.
    std::vector<QStringList> seiten;
};

// Sets up a list long enough for more than one page, makes it the current one and puts the
// recording viewer in place of the real one. Both scope members belong to the fixture, so the
// registered dialog and the viewer last for one test.
class DruckenFenster : public PlTest::ListeTest {
protected:
    void SetUp() override {
        PlTest::ListeTest::SetUp();
        QList<GLTyp::PLSatz> artikel = PlTest::StandardArtikel();
        // Adds X000 to X089 behind the standard articles; without them the list would not be sure
        // to fill the two pages that the layout test asks for.
        for (int i = 0; i < 90; ++i)
            artikel << PlTest::Artikel(QStringLiteral("X%1").arg(i, 3, 10, QLatin1Char('0')),
                                       QStringLiteral("Posten %1").arg(i), 10);
        zk::test::WriteFile(prefix() + QStringLiteral(".ZMP"), PlTest::ZmpBytes(artikel, 2));
        // Discount group 1 gives 10 percent: article 1000 at 15.00 is therefore printed at 13,50
        // net.
        PlTest::RabattGruppen(prefix(), {{1, 10.0}});
        zk::currentProject().gPreisliste = prefix();
        // The editor opens the print dialog by this name, so it has to be registered before F8 is
        // pressed.
        registry->add(QStringLiteral("Zk4PrLiDruckenFrm"),
                      [] { return std::make_unique<Zk4PrLiDruckenFrm>(); });
    }
    // True as soon as one of the two files is in use, so a false result means that both are
    // closed.
    bool offen() const {
        return zk::storage::FileInUse(prefix() + QStringLiteral(".ZMP")) ||
               zk::storage::FileInUse(prefix() + QStringLiteral(".ZMF"));
    }
    zk::DialogRegistryScope registry;
    zk::print::PrintOutputSlot::Scope<Bildschirm> ausgabe;
};

TEST_F(DruckenFenster, F8InTheEditorLayoutTwoOnTheScreen) {
    auto frm = std::make_unique<Zk4PreiseListeFrm>();
    QString pfad = prefix() + QStringLiteral(".ZMP");
    bool warOffen = false;
    // Here the test acts as the editor's caller: it opens the list and hands over channel, index
    // and the flag whether it was open before, all ahead of Form_Load.
    ASSERT_TRUE(modZk4_01::PreislisteOeffnen(pfad, 103, frm->pZMPKan, frm->pZMPInd, warOffen));
    frm->pZMPKanWasOpen = warOffen;
    ASSERT_TRUE(frm->Form_Load(prefix()));
    bool gezeigt = false;
    // Queued before the key is sent; the lambda runs while F8 is still being handled, so gezeigt
    // is set by the time keyClick returns.
    ui().expectWindow(QStringLiteral("Zk4PrLiDruckenFrm"), [&gezeigt](QObject& o) {
        auto& d = static_cast<Zk4PrLiDruckenFrm&>(o);
        gezeigt = d.dateienOffen();
        d.Cmb->setCurrentIndex(1);
        // setCurrentIndex does not emit activated, which Qt keeps for a choice by the user, so the
        // signal is sent by hand.
        emit d.Cmb->activated(1);
        // Choosing the second layout sets the options to match: Chk[3] is on, and the long texts
        // in Chk[0] cannot be chosen.
        EXPECT_TRUE(d.Chk[3]->isChecked());
        EXPECT_FALSE(d.Chk[0]->isEnabled());
        d.Cmd[1]->click();
        return 1;
    });
    QTest::keyClick(&frm->editor().editor(), Qt::Key_F8);
    EXPECT_TRUE(gezeigt);
    const auto& seiten = ausgabe->seiten;
    ASSERT_GE(seiten.size(), 2u);
    for (const QStringList& s : seiten) {
        // value(0) gives an empty string for a page without lines, so such a page fails the
        // comparison instead of breaking off the test.
        EXPECT_EQ(s.value(0), QStringLiteral("Nettopreisliste")) << s.join(u'|').toStdString();
        EXPECT_TRUE(s.contains(QStringLiteral("Art. Nr. Artikelbezeichnung EH Nettopreis Bruttopreis")));
    }
    EXPECT_TRUE(seiten[0].contains(QStringLiteral("1000 KUPFERROHR 1/2 ZOLL STK 13,50 16,20")));
    frm->close();
}

// A range that takes no article says so and keeps the window for another;
// nothing goes to the viewer.
TEST_F(DruckenFenster, ARangeWithoutArticlesSaysSoAndPrintsNothing) {
    Zk4PrLiDruckenFrm d;
    d.show();
    // The same text goes into both bounds. The fields turn it into capitals, which is why the
    // message quotes "ABC".
    for (zk::MaskedLineEdit* f : d.Im) QTest::keyClicks(f, QStringLiteral("abc"));
    ui().expectMessage(QStringLiteral("steht kein Artikel in der Preisliste: es wird nichts gedruckt."));
    d.Cmd[1]->click();
    ui().verifyAllUsed();
    ASSERT_EQ(ui().shownMessages().size(), 1u);
    EXPECT_TRUE(ui().shownMessages().back().text.startsWith(QStringLiteral("Von „ABC“ bis „ABC“")))
        << ui().shownMessages().back().text.toStdString();
    EXPECT_TRUE(d.isVisible());
    EXPECT_TRUE(ausgabe->seiten.empty());
    // Empty bounds do not limit the range, so the same window now prints.
    for (zk::MaskedLineEdit* f : d.Im) f->clear();
    d.Cmd[1]->click();
    EXPECT_FALSE(ausgabe->seiten.empty());
}

// The layout and options of one printout are there again at the next call.
TEST_F(DruckenFenster, TheNextCallKeepsTheLayoutAndTheOptionsOfTheLastPrintout) {
    {
        Zk4PrLiDruckenFrm d;
        d.show();
        EXPECT_FALSE(d.Chk[0]->isChecked());
        d.Chk[0]->click();  // "&Langtexte drucken"
        d.Chk[4]->click();  // the goods-group numbers off
        // Printing is the step that matters here: it is the layout and options of a printout that
        // the next dialog takes over.
        d.Cmd[1]->click();
    }
    // A new object, built after the first is gone, so what it shows cannot come from the old
    // window.
    Zk4PrLiDruckenFrm d;
    EXPECT_EQ(d.Cmb->currentIndex(), 0);
    EXPECT_TRUE(d.Chk[0]->isChecked());
    EXPECT_FALSE(d.Chk[4]->isChecked());
    EXPECT_TRUE(d.Chk[3]->isChecked());
}

TEST_F(DruckenFenster, F2CopiesTheLowerBoundAndTakesTheChosenArticle) {
    Zk4PrLiDruckenFrm d;
    QString gefragt;
    // Replaces the search dialog: the lambda notes the number it is asked for and answers through
    // ok and satz.
    d.artikelSuche = [&gefragt](int tab, const QString&, const QString& nr, bool& ok, qint32& satz) {
        EXPECT_EQ(tab, 1);
        gefragt = nr;
        ok = true;
        // A record number, not a row: record 1 is the header, 1000 is record 2, 1010 record 3 and
        // 1020 record 4.
        satz = 4;  // 1020
    };
    d.Im[0]->setText(QStringLiteral("10"));
    QTest::keyClick(d.Im[0], Qt::Key_F2);
    EXPECT_EQ(gefragt, QStringLiteral("10"));
    // The chosen number comes in its stored width: "1020" plus ten blanks, 14 characters.
    EXPECT_EQ(d.Im[0]->text(), QStringLiteral("1020          "));
    // The upper bound received the "10" as typed, not the chosen 1020, so the copy is taken before
    // the result comes in.
    EXPECT_EQ(d.Im[1]->text(), QStringLiteral("10"));
    d.artikelSuche = [](int, const QString&, const QString&, bool& ok, qint32&) { ok = false; };
    QTest::keyClick(d.Im[1], Qt::Key_F3);
    EXPECT_EQ(d.Im[1]->text(), QStringLiteral("10"));  // cancelled: nothing further
}

TEST_F(DruckenFenster, EnterAndTheArrowKeysMoveBetweenTheRangeFieldsWhichTakeMatchCodes) {
    Zk4PrLiDruckenFrm d;
    d.show();
    // hasFocus() is true only in the active window, so the dialog is made active before the focus
    // is moved.
    QApplication::setActiveWindow(&d);
    d.Im[0]->setFocus();
    QTest::keyClicks(d.Im[0], QStringLiteral("ab#1"));
    EXPECT_EQ(d.Im[0]->text(), QStringLiteral("AB1"));  // upper-cased, "#" refused
    QTest::keyClick(d.Im[0], Qt::Key_Return);
    QApplication::processEvents();  // the Tab it sends
    EXPECT_TRUE(d.Im[1]->hasFocus());
    QTest::keyClick(d.Im[1], Qt::Key_Up);
    QApplication::processEvents();
    EXPECT_TRUE(d.Im[0]->hasFocus());
    QTest::keyClick(d.Im[0], Qt::Key_Down);
    QApplication::processEvents();
    EXPECT_TRUE(d.Im[1]->hasFocus());
    EXPECT_EQ(d.result(), 0);  // Enter moved on, it printed nothing
    EXPECT_TRUE(ausgabe->seiten.empty());
}

TEST_F(DruckenFenster, EscapeAndCancelCloseBothFilesWithoutOutput) {
    {
        auto d = std::make_unique<Zk4PrLiDruckenFrm>();
        // The files are open as soon as the dialog is built; it has not been shown at this point.
        EXPECT_TRUE(offen());
        QTest::keyClick(d.get(), Qt::Key_Escape);
        EXPECT_EQ(d->result(), QDialog::Rejected);
    }
    // Checked after the block, when the dialog has been both closed and destroyed.
    EXPECT_FALSE(offen());
    {
        Zk4PrLiDruckenFrm d;
        d.Cmd[2]->click();
    }
    EXPECT_FALSE(offen());
    EXPECT_TRUE(ausgabe->seiten.empty());
}

}  // namespace
