// The input box and the dialog wrappers: arguments in, answers back, through
// registered windows; the print-target choice as a window of its own.
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include "base/core/FieldPacking.h"
#include "base/core/ModalParameters.h"
#include "base/core/TextCatalogue.h"
#include "base/storage/KeyedFile.h"
#include "base/storage/RecordFileStore.h"
#include "shell/hooks/MainWindowService.h"
#include "testsupport/Fixture.h"
#include "ui/core/DialogRegistry.h"
#include "ui/dialogs/Call02BasDialogs.h"
#include "ui/dialogs/DialogWindows.h"
#include "ui/dialogs/FreieFormelDialogs.h"
#include "ui/dialogs/PPAuswahlFrm.h"
#include "ui/dialogs/Tq4InputBoxFrm.h"
#include "ui/dialogs/frmPosCmDialog.h"
#include "ui/widgets/MaskedLineEdit.h"
#include "ui/widgets/QtInteraction.h"

namespace DialogWrappersTest {

// A test hands expectWindow a handler that plays the user, then calls the wrapper. The handler
// sees the window with the arguments in place, and the checks after the call see what came back.
class DialogWrappers : public zk::test::Fixture {
protected:
    // The print choice and the rich-text wrapper find their windows by name here; a test that adds
    // none gets the cancelled answer.
    zk::DialogRegistryScope registry_;

    // Run after a wrapper that used the shared parameter list: a place left filled would be seen
    // by the next dialog that reads the list.
    static void AllPlacesEmpty() {
        for (const QVariant& place : zk::modalParameters().gParameter) EXPECT_TRUE(place.isNull());
    }
    // Registers a window of `className` that is a bare object taking properties.
    void RegisterBare(const QString& className) {
        // A plain QObject is enough because setProperty on an undeclared name creates a dynamic
        // property. The wrapper can set its arguments and read the answers without the real window
        // class.
        registry_->add(className, [] { return std::make_unique<QObject>(); });
    }
};

TEST_F(DialogWrappers, InputBoxAnswersTheTrimmedTextOnOkAndNothingOnCancel) {
    const struct {
        const char* typed;  // nullptr: nothing typed
        int key;            // Qt::Key_Return, Qt::Key_Escape, or 0 for the OK button
        const char* answer;
        qint16 ok;
    } cases[] = {
        {nullptr, Qt::Key_Return, "0001", -1},
        {nullptr, Qt::Key_Escape, "", 0},
        {"  abc  ", 0, "abc", -1},
    };
    // The third case types "  abc  " and gets "abc", so the blanks at both ends are cut. The
    // second leaves by Escape and gets an empty text, although the preset 0001 was still in the
    // field.
    for (const auto& c : cases) {
        ui().expectWindow(QStringLiteral("Tq4InputBoxFrm"), [&c](QObject& w) {
            auto& frm = static_cast<Tq4InputBoxFrm&>(w);
            frm.show();
            EXPECT_EQ(frm.windowTitle(), QStringLiteral("Erstes Dokument"));
            EXPECT_EQ(frm.L->text(), QStringLiteral("Nummer:"));
            EXPECT_EQ(frm.Im->maxLength(), 10);
            if (c.typed) {
                // The field opens with the preset 0001; emptied first, it holds nothing but the
                // typed text when OK is pressed.
                frm.Im->clear();
                QTest::keyClicks(frm.Im, QString::fromLatin1(c.typed));
            }
            if (c.key)
                QTest::keyClick(frm.Im, Qt::Key(c.key));
            else
                QTest::mouseClick(frm.Cmd[0], Qt::LeftButton);
            // The key or click itself must have ended the box, before the handler returns.
            EXPECT_FALSE(frm.isVisible());
            // This return value does not carry the answer: the handler returns 0 in the OK cases
            // too, and they still report -1 through ok.
            return 0;
        });
        // Starts at 5, which is neither answer, so the check below also proves that the wrapper
        // writes ok on a cancel.
        qint16 ok = 5;
        // The case that types letters runs with mask "a"; the two that leave the digits of the
        // preset alone run with "M".
        const QString mask = c.typed ? QStringLiteral("a") : QStringLiteral("M");
        EXPECT_EQ(FreieFormel::InputBoxZeigen(QStringLiteral("Erstes Dokument"), QStringLiteral("Nummer:"),
                                              QStringLiteral("0001"), 10, mask, ok),
                  QString::fromLatin1(c.answer));
        EXPECT_EQ(ok, c.ok);
    }
}

// What the user types goes into the field at once: the field has the focus
// when the box opens, and a preset text is selected, so typing replaces it.
TEST_F(DialogWrappers, InputBoxTypingGoesIntoTheFieldAndReplacesThePreset) {
    const struct {
        const char* preset;
        const char* typed;
        const char* answer;
    } cases[] = {
        {"0001", "0002", "0002"},
        {"", "4711", "4711"},
    };
    for (const auto& c : cases) {
        ui().expectWindow(QStringLiteral("Tq4InputBoxFrm"), [&c](QObject& w) {
            auto& frm = static_cast<Tq4InputBoxFrm&>(w);
            frm.show();
            frm.activateWindow();
            // A widget gets the keyboard focus only in an active window, and activation may arrive
            // later through the event loop. Without the wait, focusWidget() could still be null.
            EXPECT_TRUE(QTest::qWaitForWindowActive(&frm));
            QWidget* fokus = QApplication::focusWidget();
            EXPECT_EQ(fokus, frm.Im);
            // With the preset 0001 selected, typing 0002 gives 0002 and not 00010002. For the
            // empty preset, the selection is empty as well.
            EXPECT_EQ(frm.Im->selectedText(), QString::fromLatin1(c.preset));
            // The keys go to whatever holds the focus, not to Im by name, so a box that opens with
            // the focus elsewhere also fails on its answer. The window itself is the target only
            // if nothing has the focus.
            QTest::keyClicks(fokus ? fokus : &frm, QString::fromLatin1(c.typed));
            QTest::keyClick(fokus ? fokus : &frm, Qt::Key_Return);
            return 0;
        });
        qint16 ok = 0;
        EXPECT_EQ(
            FreieFormel::InputBoxZeigen(QStringLiteral("Neues Anbot"), QStringLiteral("Anbotnummer eingeben"),
                                        QString::fromLatin1(c.preset), 10, QStringLiteral("M"), ok),
            QString::fromLatin1(c.answer));
        EXPECT_EQ(ok, -1);
    }
}

TEST_F(DialogWrappers, InputBoxPasswordAndMask) {
    ui().expectWindow(QStringLiteral("Tq4InputBoxFrm"), [](QObject& w) {
        auto& frm = static_cast<Tq4InputBoxFrm&>(w);
        // This text must not reach the field: after the seven characters of Geheim1 are typed, the
        // display is exactly seven stars.
        frm.setImText(4, QStringLiteral("ignoriert"));
        frm.show();
        EXPECT_EQ(frm.Im->echoMode(), QLineEdit::Password);
        EXPECT_EQ(frm.Im->tag(), QStringLiteral("a"));
        QTest::keyClicks(frm.Im, QStringLiteral("Geheim1"));
        // The stars are for display only; the answer below is the text as typed.
        EXPECT_EQ(frm.Im->displayText(), QStringLiteral("*******"));
        QTest::keyClick(frm.Im, Qt::Key_Return);
        return 0;
    });
    qint16 ok = 0;
    EXPECT_EQ(FreieFormel::InputBoxZeigen(QStringLiteral("Anmeldung"), QStringLiteral("Kennwort:"), QString(),
                                          30, QStringLiteral("a"), QStringLiteral("*"), ok),
              QStringLiteral("Geheim1"));
    EXPECT_EQ(ok, -1);
}

TEST_F(DialogWrappers, InputBoxRunsModallyOnTheRealInteraction) {
    zk::QtInteraction real;
    // Puts the real interaction in the slot for the rest of this test, so the wrapper opens a true
    // modal window and no handler is expected.
    const zk::InteractionSlot::Borrow use(real);
    // Must be set up before the call, because InputBoxZeigen does not return until the box ends.
    // The timer fires in the event loop that the modal box runs, when the box is already the
    // active modal widget.
    QTimer::singleShot(0, [] {
        auto* frm = qobject_cast<Tq4InputBoxFrm*>(QApplication::activeModalWidget());
        ASSERT_NE(frm, nullptr);
        // The focus is moved to the button that is not OK, so Enter would press that one if the
        // box did not handle the key itself. The answer must still be the preset with ok -1.
        frm->Cmd[1]->setFocus();
        QTest::keyClick(frm->Cmd[1], Qt::Key_Return);  // Enter anywhere is OK
    });
    qint16 ok = 0;
    EXPECT_EQ(FreieFormel::InputBoxZeigen(QString(), QStringLiteral("Nummer:"), QStringLiteral("0001"), 10,
                                          QStringLiteral("M"), ok),
              QStringLiteral("0001"));
    EXPECT_EQ(ok, -1);
}

// The window reports pOk -1 in all three cases, so the record number alone decides: "12" gives ok
// -1 and 12, while "0" and an empty value give ok 0 and record number 0.
TEST_F(DialogWrappers, TextModuleSearchTakesTheRecordNumberOnlyAboveZero) {
    RegisterBare(QStringLiteral("frmTBSuche"));
    const struct {
        QVariant saNr;
        qint16 ok;
        qint32 recNo;
    } cases[] = {
        {QStringLiteral("12"), -1, 12},
        {QStringLiteral("0"), 0, 0},
        {QString(), 0, 0},
    };
    for (const auto& c : cases) {
        ui().expectWindow(QStringLiteral("frmTBSuche"), [&c](QObject& w) {
            EXPECT_EQ(w.property("pTbNr").toString(), QStringLiteral("/tb/TEXTE"));
            EXPECT_EQ(w.property("pFilter").toString(), QStringLiteral("X......"));
            EXPECT_EQ(w.property("TopMost").toInt(), -1);
            w.setProperty("pOk", -1);
            // The number arrives as text, and the wrapper has to turn it into an integer.
            w.setProperty("pSaNr", c.saNr);
            return 1;
        });
        qint16 ok = 0;
        // Starts at -5 so that the expected 0 can come only from the wrapper, not from a value
        // left alone.
        qint32 recNo = -5;
        Call02Bas::TextbausteinSuchen(QStringLiteral("/tb/TEXTE"), QStringLiteral("X......"), ok, recNo, -1);
        EXPECT_EQ(ok, c.ok);
        EXPECT_EQ(recNo, c.recNo);
    }
}

TEST_F(DialogWrappers, TextWindowWorksThroughTheParameterList) {
    RegisterBare(QStringLiteral("TextFrm"));
    ui().expectWindow(QStringLiteral("TextFrm"), [](QObject&) {
        auto& p = zk::modalParameters().gParameter;
        EXPECT_EQ(p[1].toString(), QStringLiteral("Notiz"));
        EXPECT_EQ(p[2].toString(), QStringLiteral("alt"));
        EXPECT_EQ(p[3].toInt(), 0);
        EXPECT_EQ(p[4].toInt(), 500);
        // The places serve both ways: place 1 brings the title in and takes the new text out,
        // place 2 brings the old text in and takes the OK flag out. A window has to read them
        // before it writes its answer.
        p[1] = QStringLiteral("neu");
        p[2] = -1;
        return 1;
    });
    QString text = QStringLiteral("alt");
    qint16 ok = 0;
    FreieFormel::TextFensterZeigen(QStringLiteral("Notiz"), text, 0, 500, ok);
    EXPECT_EQ(text, QStringLiteral("neu"));
    EXPECT_EQ(ok, -1);
    // The wrapper clears the list after reading the answer, including places 3 and 4, which the
    // window did not touch.
    AllPlacesEmpty();
}

TEST_F(DialogWrappers, CalculationSheetResultThatIsNoNumberGivesZero) {
    QByteArrayList lines(4);
    lines[3] = "bleibt";
    RegisterBare(QStringLiteral("Tq4BerFrm"));
    ui().expectWindow(QStringLiteral("Tq4BerFrm"), [](QObject& w) {
        EXPECT_EQ(w.property("FrmCap").toString(), QStringLiteral("Pos. 1"));
        // Set as a bool, yet the caller gets -1 in ok, the same value the other wrappers use for
        // yes.
        w.setProperty("pOk", true);
        w.setProperty("pErg", QStringLiteral("abc"));
        return 1;
    });
    qint16 count = 2, ok = 0;
    // Starts at 9, so 0.0 shows that the unreadable result "abc" replaces the old value instead of
    // leaving it. The OK flag is not affected by this.
    double result = 9;
    FreieFormel::BerechnungZeigen(lines, count, result, ok, QStringLiteral("Pos. 1"));
    EXPECT_EQ(result, 0.0);
    EXPECT_EQ(ok, -1);
}

// Counts the quick-menu panel's moves.
class Hauptfenster : public zk::MainWindowService {
public:
    void QMggfWeg() override { ++weg; }
    void QMggfHer() override { ++her; }
    int weg = 0, her = 0;
};

TEST_F(DialogWrappers, PrintChoice) {
    // Stands in as the main window for the whole test, so its two counters add up over both calls
    // below.
    zk::MainWindowServiceSlot::Scope<Hauptfenster> haupt;
    // The real window is registered here, not a bare object, because the handler works its page
    // field, options and button.
    registry_->add(DialogWindows::kPrintChoiceWindow, [] { return std::make_unique<PPAuswahlFrm>(); });
    ui().expectWindow(QStringLiteral("PPAuswahlFrm"), [](QObject& w) {
        auto& frm = static_cast<PPAuswahlFrm&>(w);
        frm.show();
        EXPECT_EQ(frm.windowTitle(), zk::Txt(14640));
        EXPECT_EQ(frm.Seite->value(), 1);
        EXPECT_TRUE(frm.Seite->isVisible());
        EXPECT_FALSE(frm.Drucker->isVisible());
        EXPECT_TRUE(frm.Option1->isVisible());
        // An option with an empty caption is hidden: option2 goes in empty, option1 with a text.
        EXPECT_FALSE(frm.Option2->isVisible());
        frm.Seite->setValue(3);
        frm.Option1->setChecked(true);
        QTest::mouseClick(frm.Bildschirm, Qt::LeftButton);
        return 1;
    });
    qint16 preview = 0, first = 0;
    // The two variants change their meaning during the call: they go in as captions and come back
    // as the state of the option, here 1 for the checked one and 0 for the hidden one.
    QVariant option1 = QStringLiteral("Mit Preisen"), option2 = QString();
    EXPECT_EQ(FreieFormel::DruckAuswahlZeigen(preview, first, 1, option1, option2, true), -1);
    // The click on Bildschirm sets preview to -1; the return value -1 says that the choice was not
    // cancelled.
    EXPECT_EQ(preview, -1);
    EXPECT_EQ(first, 3);
    EXPECT_EQ(option1.toInt(), 1);
    EXPECT_EQ(option2.toInt(), 0);
    EXPECT_EQ(haupt->weg, 1) << "the panel goes while the choice shows";
    EXPECT_EQ(haupt->her, 1) << "and comes back as asked";

    ui().expectWindow(QStringLiteral("PPAuswahlFrm"), [](QObject& w) {
        auto& frm = static_cast<PPAuswahlFrm&>(w);
        frm.show();
        EXPECT_FALSE(frm.Seite->isVisible());
        QTest::keyClick(&frm, Qt::Key_Escape);
        return 0;
    });
    // Set to -1 before the cancelled run, so that the 3 from the first run cannot hide a change;
    // Escape has to leave it alone.
    first = -1;
    EXPECT_EQ(FreieFormel::DruckAuswahlZeigen(preview, first, 0, option1, option2, false), 0);
    EXPECT_EQ(first, -1);
    // The second call sends the panel away again, making 2, but passes false as its last argument,
    // so the count of returns stays at 1.
    EXPECT_EQ(haupt->weg, 2);
    EXPECT_EQ(haupt->her, 1) << "not asked to come back";
}

TEST_F(DialogWrappers, RichTextWindowHandsItsTextAndFlagBack) {
    RegisterBare(QStringLiteral("Tq4RTFTextFrm"));
    for (const bool confirm : {true, false}) {
        ui().expectWindow(QStringLiteral("Tq4RTFTextFrm"), [confirm](QObject& w) {
            EXPECT_EQ(w.property("pCapt").toString(), QStringLiteral("Langtext"));
            EXPECT_EQ(w.property("pRTFText").toString(), QStringLiteral("alt"));
            // The text changes only in the confirmed run; in the other one the window still holds
            // "alt", and that is what the caller must end up with.
            if (confirm) w.setProperty("pRTFText", QStringLiteral("geändert"));
            w.setProperty("pOk", confirm ? -1 : 0);
            return 0;
        });
        QString rtf = QStringLiteral("alt");
        // Starts at 3, so both -1 and 0 must have been written by the wrapper.
        qint16 ok = 3;
        FreieFormel::RTFTextZeigen(QStringLiteral("Langtext"), QStringLiteral("Arial"), 10, 0, 0, rtf, ok);
        EXPECT_EQ(ok, confirm ? -1 : 0);
        EXPECT_EQ(rtf, confirm ? QStringLiteral("geändert") : QStringLiteral("alt"));
    }
}

TEST_F(DialogWrappers, DataExchangeWindowGetsItsPlaces) {
    RegisterBare(QStringLiteral("ExImContrFrm"));
    ui().expectWindow(QStringLiteral("ExImContrFrm"), [](QObject&) {
        const auto& p = zk::modalParameters().gParameter;
        // The first two arguments of the call, 51 and 1, have to stand in places 1 and 2 by the
        // time the window runs.
        EXPECT_EQ(p[1].toInt(), 51);
        EXPECT_EQ(p[2].toInt(), 1);
        return 1;
    });
    Call02Bas::ExImContrAufrufen(51, 1, 0, 0, 0);
}

// Nothing is added to the registry and no handler is set. The print choice returns 0 and leaves
// the first page at 2, and the rich text stays "alt", so a caller can treat a window that is not
// there like a cancel.
TEST_F(DialogWrappers, WithoutARegisteredWindowAWrapperAnswersAsCancelled) {
    qint16 preview = 5, first = 2;
    QVariant option1, option2;
    EXPECT_EQ(FreieFormel::DruckAuswahlZeigen(preview, first, 0, option1, option2, false), 0);
    EXPECT_EQ(first, 2);
    QString rtf = QStringLiteral("alt");
    qint16 ok = 3;
    FreieFormel::RTFTextZeigen(QStringLiteral("Langtext"), QString(), 10, 0, 0, rtf, ok);
    EXPECT_EQ(rtf, QStringLiteral("alt"));
}

TEST_F(DialogWrappers, FileDialogHostCentresItselfFromMinusOne) {
    // 1024 x 768 pixels at 15 twips each, that is 15360 x 11520 twips. Centred: (15360 - 6400) / 2
    // = 4480 and (11520 - 4000) / 2 = 3760.
    const QSize screen(1024 * 15, 768 * 15);
    EXPECT_EQ(frmPosCmDialog::NachGroessenAenderung({-1, -1}, {6400, 4000}, screen), QPoint(4480, 3760));
    // Zero does not count as negative, so the place is kept whole, even with top at -1.
    EXPECT_EQ(frmPosCmDialog::NachGroessenAenderung({0, -1}, {6400, 4000}, screen), QPoint(0, -1));
    frmPosCmDialog host;
    // Move takes the screen from the current desktop, so this result needs one of 1024 x 768
    // pixels at 15 twips: (11520 - 4200) / 2 = 3660. position() gives the centred place, not the
    // -1 passed in.
    host.Move(-1, -1, 6400, 4200);
    EXPECT_EQ(host.position(), QPoint(4480, 3660));
}

}  // namespace DialogWrappersTest
