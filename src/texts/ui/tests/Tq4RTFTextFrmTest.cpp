// The long-text editor as the position and delivery-note editors run it,
// through FreieFormel::RTFTextZeigen: defaults, the text handed back, the
// ways of closing, the keys in the text, a text module inserted by F2, the
// plain text of an RTF text and the spell check.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include "base/core/FolderSettings.h"
#include "base/core/InputSettings.h"
#include "base/core/PrintSettings.h"
#include "grid/ui/GridWidget.h"
#include "grid/ui/ToolbarBuilder.h"
#include "richtext/core/tests/SpellTestSupport.h"
#include "richtext/ui/RichTextButtonBar.h"
#include "richtext/ui/RichTextControl.h"
#include "richtext/ui/RichTextStatusBar.h"
#include "richtext/ui/SpellCheckFrm.h"
#include "testsupport/Fixture.h"
#include "texts/core/tests/TextbausteinTestSupport.h"
#include "texts/ui/Tq4RTFTextFrm.h"
#include "texts/ui/frmTBSuche.h"
#include "ui/core/DialogRegistry.h"
#include "ui/dialogs/FreieFormelDialogs.h"

namespace Tq4RTFTextFrmTestDetail {

using zk::richtext::RichTextControl;

// Most tests run the editor through bearbeiten. Two build the form directly, because they need its
// properties or its conversion and no open window.
class Langtext : public zk::test::Fixture {
protected:
    // The module folder lies in the fixture's own directory. The print font is set because an
    // empty font argument falls back to it, and the module search is registered beside the editor
    // because F2 opens it from there.
    void SetUp() override {
        zk::folderSettings().gTextbausteinPf = path(QStringLiteral("Textbausteine"));
        zk::printSettings().glPPLTxtFont = QStringLiteral("Times New Roman");
        registry_->add(QStringLiteral("Tq4RTFTextFrm"), [] { return std::make_unique<Tq4RTFTextFrm>(); });
        registry_->add(QStringLiteral("frmTBSuche"), [] { return std::make_unique<frmTBSuche>(); });
    }
    // Runs the editor as the position editor does; `fill` works it and
    // returns its result.
    std::pair<QString, qint16> bearbeiten(const QString& rtf, const std::function<void(Tq4RTFTextFrm&)>& fill,
                                          const QString& font = QStringLiteral("Times New Roman"),
                                          float size = 10) {
        // The handler must be waiting before RTFTextZeigen is called, and `fill` must have closed
        // the form by the time result() is read.
        ui().expectWindow(QStringLiteral("Tq4RTFTextFrm"), [&fill](QObject& w) {
            auto& frm = static_cast<Tq4RTFTextFrm&>(w);
            frm.show();
            fill(frm);
            return frm.result();
        });
        QString text = rtf;
        // A start value that no close gives: OK yields -1 and Cancel 0.
        qint16 ok = 5;
        FreieFormel::RTFTextZeigen(QStringLiteral("Langtext eingeben"), font, size, 3, 4.5f, text, ok);
        return {text, ok};
    }
    zk::DialogRegistryScope registry_;
};

TEST_F(Langtext, TypedTextWithABoldWordComesBackAsRtf) {
    const auto [rtf, ok] = bearbeiten(QString(), [](Tq4RTFTextFrm& frm) {
        EXPECT_EQ(frm.windowTitle(), QStringLiteral("Langtext eingeben"));
        EXPECT_EQ(frm.Txt1->fontName(), QStringLiteral("Times New Roman"));
        EXPECT_EQ(frm.Txt1->fontSize(), 10);
        // The indents go in as centimetres and are held as twips, 1440 to the inch of 2.54 cm: 3 *
        // 1440 / 2.54 is 1700.8, rounded to 1701, and 4.5 cm gives 2551.2, rounded to 2551.
        EXPECT_EQ(frm.Txt1->indentLeft(), 1701) << "3 cm";
        EXPECT_EQ(frm.Txt1->indentRight(), 2551) << "4.5 cm";
        EXPECT_EQ(frm.Txt1->maxLength(), 35000);
        EXPECT_EQ(frm.Txt1->pageWidth(), 11906);
        EXPECT_EQ(frm.Txt1->pageHeight(), 16837);
        frm.Txt1->setCurrentTab(1);
        EXPECT_EQ(frm.Txt1->tabPosition(), 0);
        QTest::keyClicks(frm.Txt1, QStringLiteral("Mauerwerk fertig"));
        // "Mauerwerk " takes up positions 0 to 9, so a start of 10 and a length of 6 select
        // exactly "fertig" before bold is switched on.
        frm.Txt1->setSelStart(10);
        frm.Txt1->setSelLength(6);
        frm.TxtBut1->Fett->trigger();
        QTest::mouseClick(frm.Cmd[0], Qt::LeftButton);
        EXPECT_FALSE(frm.isVisible());
    });
    EXPECT_EQ(ok, -1);
    // If the text is not RTF at all the test stops here, since the two checks after it look for
    // parts of RTF.
    ASSERT_TRUE(rtf.startsWith(QStringLiteral("{\\rtf")));
    EXPECT_TRUE(rtf.contains(QStringLiteral("\\b")));
    EXPECT_TRUE(rtf.contains(QStringLiteral("fertig")));
}

TEST_F(Langtext, OpensAtTheZoomWithItsStatusBarAndWithoutFormattingMarks) {
    // The factor is a setting read when the editor opens, so it has to be set before bearbeiten.
    // 1.2 becomes a zoom of 120 percent.
    zk::inputSettings().gZoomFaktor = 1.2;
    bearbeiten(QString(), [](Tq4RTFTextFrm& frm) {
        EXPECT_EQ(frm.Txt1->zoom(), 120);
        EXPECT_EQ(frm.TXStatBar1->Zoom->text(), QStringLiteral("120 %")) << "before any key";
        EXPECT_FALSE(frm.Txt1->controlChars());
        EXPECT_FALSE(frm.TxtBut1->Steuerzeichen->isChecked());
        // Triggering the button's action does what a click would: it goes from unchecked to
        // checked and the marks appear in the text.
        frm.TxtBut1->Steuerzeichen->trigger();
        EXPECT_TRUE(frm.Txt1->controlChars());
        frm.Cmd[1]->click();
    });
}

TEST_F(Langtext, FontDefaults) {
    // A size of exactly 1 is replaced by 10, while 1.5 stays, so the rule is no lower limit on the
    // size. The empty font takes the name that SetUp put into the print settings.
    struct Fall {
        const char* name;
        QString font;
        float size;
        QString expectedFont;
        double expectedSize;
    } const faelle[] = {
        {"size 1 is 10", QStringLiteral("Arial"), 1, QStringLiteral("Arial"), 10},
        {"1.5 is kept", QStringLiteral("Arial"), 1.5, QStringLiteral("Arial"), 1.5},
        {"empty font is the long-text font", QString(), 12, QStringLiteral("Times New Roman"), 12},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        bearbeiten(
            QString(),
            [&f](Tq4RTFTextFrm& frm) {
                EXPECT_EQ(frm.Txt1->fontName(), f.expectedFont);
                EXPECT_DOUBLE_EQ(frm.Txt1->fontSize(), f.expectedSize);
                frm.Cmd[0]->click();
            },
            f.font, f.size);
    }
}

TEST_F(Langtext, TheTextHandedBackAndReadTwice) {
    // The form is used without the dialog call, so the test sets the text and then calls Form_Load
    // itself, in that order, for the load to find the text.
    Tq4RTFTextFrm frm;
    frm.setPRTFText(QStringLiteral("\r\n"));
    frm.Form_Load();
    // The control really holds the line end. It is the reading of the result that turns a lone
    // line end into an empty string.
    EXPECT_EQ(frm.Txt1->text(), QStringLiteral("\r\n"));
    EXPECT_EQ(frm.pRTFText(), QString()) << "one line end is no text";

    frm.setPText(QStringLiteral("Zeile"));
    // Reading pRTFText uses the text up, so a caller has to keep the first result and must not ask
    // again.
    EXPECT_FALSE(frm.pRTFText().isEmpty());
    EXPECT_EQ(frm.pRTFText(), QString()) << "a second read is empty";
}

TEST_F(Langtext, EveryWayToCloseButCancelIsOk) {
    // The ok value is what tells the ways of closing apart: Esc and the close box count as OK, and
    // only the Cancel button gives 0.
    struct Fall {
        const char* name;
        std::function<void(Tq4RTFTextFrm&)> schliessen;
        qint16 ok;
    } const faelle[] = {
        {"OK", [](Tq4RTFTextFrm& f) { f.Cmd[0]->click(); }, -1},
        {"Esc", [](Tq4RTFTextFrm& f) { QTest::keyClick(f.Txt1, Qt::Key_Escape); }, -1},
        {"close box", [](Tq4RTFTextFrm& f) { f.close(); }, -1},
        {"Cancel", [](Tq4RTFTextFrm& f) { f.Cmd[1]->click(); }, 0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const auto [rtf, ok] = bearbeiten(QStringLiteral("Alt"), [&f](Tq4RTFTextFrm& frm) {
            // The caret is at the start when the editor opens, so the typed word comes before the
            // old text and gives "Neu Alt".
            QTest::keyClicks(frm.Txt1, QStringLiteral("Neu "));
            f.schliessen(frm);
            EXPECT_FALSE(frm.isVisible());
        });
        EXPECT_EQ(ok, f.ok);
        EXPECT_TRUE(rtf.contains(QStringLiteral("Neu Alt"))) << "the text comes back either way";
    }
}

TEST_F(Langtext, CtrlLGoesToTheNextBlankAndClosesAfterTheLast) {
    bearbeiten(QStringLiteral("Menge <$> m, Preis <$> EUR"), [](Tq4RTFTextFrm& frm) {
        // The search selects the blank it finds, so the next typing replaces it. "Menge " has six
        // characters, which puts the first blank at 6.
        QTest::keyClick(frm.Txt1, Qt::Key_L, Qt::ControlModifier);
        EXPECT_EQ(frm.Txt1->selStart(), 6);
        EXPECT_EQ(frm.Txt1->selText(), QStringLiteral("<$>"));
        QTest::keyClicks(frm.Txt1, QStringLiteral("12"));
        QTest::keyClick(frm.Txt1, Qt::Key_L, Qt::ControlModifier);
        // With "12" in place of the first blank the text reads "Menge 12 m, Preis <$> EUR", and
        // the second blank starts at 6 + 2 + 4 + 6 = 18.
        EXPECT_EQ(frm.Txt1->selStart(), 18);
        QTest::keyClicks(frm.Txt1, QStringLiteral("9"));
        EXPECT_TRUE(frm.isVisible());
        QTest::keyClick(frm.Txt1, Qt::Key_L, Qt::ControlModifier);
        EXPECT_FALSE(frm.isVisible()) << "no blank left: the window hides";
        // The window is hidden but the form still exists, so its text can be read after it closed.
        EXPECT_EQ(frm.Txt1->text(), QStringLiteral("Menge 12 m, Preis 9 EUR"));
    });
}

TEST_F(Langtext, APasteResetsTheIndentsAndOnlyTextIsPasted) {
    bearbeiten(QStringLiteral("Erster Absatz"), [](Tq4RTFTextFrm& frm) {
        // The whole paragraph gets an indent of 300, a value unlike the 1701 from the opening, so
        // that a reset can be told from no change.
        frm.Txt1->setSelStart(0);
        frm.Txt1->setSelLength(-1);
        frm.Txt1->setIndentLeft(300);
        frm.Txt1->setSelStart(6);
        // The clipboard takes ownership of the object, so it is not deleted here. It holds an
        // image and no text.
        auto* bild = new QMimeData;
        bild->setImageData(QImage(4, 4, QImage::Format_RGB32));
        QApplication::clipboard()->setMimeData(bild);
        QTest::keyClick(frm.Txt1, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(frm.Txt1->text(), QStringLiteral("Erster Absatz")) << "no text on the clipboard";
        // The reset of the indents belongs to a paste that took place. A refused one leaves 300
        // standing.
        EXPECT_EQ(frm.Txt1->indentLeft(), 300);

        QApplication::clipboard()->setText(QStringLiteral(" neuer"));
        // Shift+Insert pastes like Ctrl+V. The six characters of " neuer" go in at 6, so the caret
        // ends at 12 with nothing selected, although the reset has worked on the indents in
        // between.
        QTest::keyClick(frm.Txt1, Qt::Key_Insert, Qt::ShiftModifier);
        EXPECT_EQ(frm.Txt1->text(), QStringLiteral("Erster neuer Absatz"));
        EXPECT_EQ(frm.Txt1->indentLeft(), 1701) << "the left indent of pIndentL again";
        EXPECT_EQ(frm.Txt1->selStart(), 12) << "the caret back where it was";
        EXPECT_EQ(frm.Txt1->selLength(), 0);
        frm.Cmd[0]->click();
    });
}

TEST_F(Langtext, InsertTogglesOverwrite) {
    bearbeiten(QStringLiteral("abc"), [](Tq4RTFTextFrm& frm) {
        EXPECT_TRUE(frm.Txt1->insertMode());
        // The caret is at the start, so in overwrite mode the X takes the place of the a instead
        // of pushing it on.
        QTest::keyClick(frm.Txt1, Qt::Key_Insert);
        EXPECT_FALSE(frm.Txt1->insertMode());
        QTest::keyClicks(frm.Txt1, QStringLiteral("X"));
        EXPECT_EQ(frm.Txt1->text(), QStringLiteral("Xbc"));
        frm.Cmd[0]->click();
    });
}

TEST_F(Langtext, F2InsertsAnRtfModuleAtTheCaretAndAPlainOneReplacesAll) {
    using Modul = TextbausteinTest::Modul;
    // One module with RTF, one with plain text and one with no text, since F2 treats the three
    // differently. Their flags differ as well, to show that the editor's search filters none of
    // them out.
    TextbausteinTest::Anlegen({
        Modul(QStringLiteral("1"), QStringLiteral("Rtf"), QStringLiteral("XXXXXXX"),
              QStringLiteral("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 {\\b frei Baustelle}}")),
        Modul(QStringLiteral("2"), QStringLiteral("Plain"), QStringLiteral("       "),
              QStringLiteral("Nur Text")),
        Modul(QStringLiteral("3"), QStringLiteral("Leer")),
    });
    // Prepares the answer for one search and must be called before each F2. The typed number moves
    // the list to that module, then Return takes it or Escape gives the search up.
    const auto waehlen = [this](const char* nummer, bool ok) {
        ui().expectWindow(QStringLiteral("frmTBSuche"), [nummer, ok](QObject& w) {
            auto& such = static_cast<frmTBSuche&>(w);
            such.show();
            EXPECT_EQ(such.SS->grid().maxRows(), 3) << "all modules, whatever their flags";
            QTest::keyClicks(such.SS, QString::fromLatin1(nummer));
            QTest::keyClick(such.SS, ok ? Qt::Key_Return : Qt::Key_Escape);
            return such.result();
        });
    };
    bearbeiten(QStringLiteral("Lieferung "), [&waehlen](Tq4RTFTextFrm& frm) {
        // The property decides what F2 searches for; "TB" leads to the text modules.
        frm.setProperty("pSuchType", QStringLiteral("TB"));
        frm.Txt1->moveCursor(QTextCursor::End);
        waehlen("1", true);
        QTest::keyClick(frm.Txt1, Qt::Key_F2);
        EXPECT_EQ(frm.Txt1->text(), QStringLiteral("Lieferung frei Baustelle"));
        // "Lieferung " ends at 10, so 12 lies inside the inserted "frei". Bold there shows that
        // the module's formatting came in with its text.
        frm.Txt1->setSelStart(12);
        EXPECT_TRUE(frm.Txt1->bold());

        waehlen("3", true);  // no text: nothing inserted
        QTest::keyClick(frm.Txt1, Qt::Key_F2);
        waehlen("2", false);  // cancelled
        QTest::keyClick(frm.Txt1, Qt::Key_F2);
        EXPECT_EQ(frm.Txt1->text(), QStringLiteral("Lieferung frei Baustelle"));

        // A plain module is not put in at the caret: the old text, with the RTF module inserted
        // before, is gone afterwards.
        waehlen("2", true);
        QTest::keyClick(frm.Txt1, Qt::Key_F2);
        EXPECT_EQ(frm.Txt1->text(), QStringLiteral("Nur Text"));
        frm.Cmd[1]->click();
    });
}

TEST_F(Langtext, PrintingAndTheLvSearchLeaveTheTextAsItIs) {
    int gedruckt = 0;
    const QString datei = path(QStringLiteral("LV.Z5A"));
    zk::test::WriteFile(datei, QByteArray(128, '\0'));
    bearbeiten(QStringLiteral("Zeile eins"), [&](Tq4RTFTextFrm& frm) {
        // Printing goes through this replaceable function, so the test can count the calls without
        // a printer. F8 and the toolbar entry each call it once, which makes 2.
        frm.Drucken = [&gedruckt](RichTextControl& c) {
            ++gedruckt;
            EXPECT_EQ(c.text(), QStringLiteral("Zeile eins"));
        };
        QTest::keyClick(frm.Txt1, Qt::Key_F8);
        frm.ToBa->itemByKey(QStringLiteral("ID_PRINT"))->action->trigger();
        EXPECT_EQ(gedruckt, 2);
        frm.setProperty("pSuchType", QStringLiteral("LV"));
        frm.setProperty("pSuchProj", datei);
        // The caret is moved away from the start so that the jump to 0 by F2 can be seen. No
        // search window is expected in this test.
        frm.Txt1->setSelStart(6);
        QTest::keyClick(frm.Txt1, Qt::Key_F2);
        EXPECT_EQ(frm.Txt1->selStart(), 0) << "Home, and nothing more";
        EXPECT_EQ(frm.Txt1->text(), QStringLiteral("Zeile eins"));
        EXPECT_TRUE(frm.isVisible());
        frm.Cmd[0]->click();
    });
}

TEST_F(Langtext, Rtf2TextGivesThePlainText) {
    Tq4RTFTextFrm frm;
    // The group's bold is dropped and \par becomes a carriage return with a line feed. A text that
    // is not RTF, or is empty, comes back as it went in.
    EXPECT_EQ(frm.RTF2Text(QStringLiteral("{\\rtf1\\ansi {\\b fett} und normal\\par zweite}")),
              QStringLiteral("fett und normal\r\nzweite"));
    EXPECT_EQ(frm.RTF2Text(QStringLiteral("schon Text")), QStringLiteral("schon Text"));
    EXPECT_EQ(frm.RTF2Text(QString()), QString());
    EXPECT_FALSE(frm.isVisible());
}

TEST_F(Langtext, CtrlRChecksTheSpellingWithTheDictionary) {
    // The folder is declared before the service, so it is destroyed after it and the dictionary's
    // files are there as long as the service is.
    QTemporaryDir dir;
    const QString folder = dir.path();
    zk::richtext::SpellCheckServiceSlot::Scope<> service;
    // The service is given a small dictionary of the test's own, so the suggestions do not depend
    // on what is installed on the machine.
    service->open = [folder] { return SpellTest::SmallDictionary(folder); };
    const auto [rtf, ok] = bearbeiten(QStringLiteral("Lieferung frie Baustelle"), [this](Tq4RTFTextFrm& frm) {
        // Both the spell window and the closing message are prepared before Ctrl+R, because that
        // one key press runs the whole check.
        ui().expectWindow(QStringLiteral("SpellCheckFrm"), [](QObject& w) {
            auto& check = static_cast<zk::richtext::SpellCheckFrm&>(w);
            check.show();
            EXPECT_EQ(check.Wort->text(), QStringLiteral("frie"));
            // The first suggestion already stands in the replacement field, so Ersetzen can be
            // clicked without typing anything.
            EXPECT_EQ(check.Ersatz->text(), QStringLiteral("frei"));
            check.Ersetzen->click();
            return check.result();
        });
        ui().expectMessage(QStringLiteral("abgeschlossen"));
        QTest::keyClick(frm.Txt1, Qt::Key_R, Qt::ControlModifier);
        EXPECT_EQ(frm.Txt1->text(), QStringLiteral("Lieferung frei Baustelle"));
        frm.Cmd[0]->click();
    });
    // The corrected word is also in the RTF handed to the caller, not just in the control.
    EXPECT_TRUE(rtf.contains(QStringLiteral("frei Baustelle")));
}

}  // namespace Tq4RTFTextFrmTestDetail
