// The input field as the user works it: typed keys, pastes, input-method
// commits, entering and leaving, key-down rules and the insert mode.
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QInputMethodEvent>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include "base/core/InputSettings.h"
#include "base/core/LanguageSettings.h"
#include "base/core/NumberSettings.h"
#include "base/core/TextCatalogue.h"
#include "base/storage/tests/RecordingProgress.h"
#include "testsupport/Fixture.h"
#include "ui/core/Desktop.h"
#include "ui/core/InsertIndicator.h"
#include "ui/widgets/ComboArrowKeys.h"
#include "ui/widgets/InputEvents.h"
#include "ui/widgets/MaskedLineEdit.h"

namespace MaskedLineEditTest {

using zk::MaskedLineEdit;

// Works zk::MaskedLineEdit with key, focus, mouse, clipboard and input-method events and checks
// text, caret, beeps and status-bar hints. A test gives the box a tag, which chooses the rules for
// its characters, and then types or pastes. Refused input shows in the counting desktop and, where
// a RecordingProgressScope is alive, in the recorded calls. Formatting, completing and checking of
// whole values happen when the box is left, so those tests send the focus events themselves.
// Settings, desktop and insert indicator are shared state that the box consults while it handles
// an event.
QString U(const char* utf8) { return QString::fromUtf8(utf8); }

// Replaces only the beep. The count runs on through a whole test, so loops that check single cases
// compare with the count taken before the case.
struct CountingDesktop : zk::Desktop {
    int beeps = 0;
    void beep() override { ++beeps; }
};

class MaskedLineEditTest : public zk::test::Fixture {
protected:
    // Set before a test body runs, since the tests count beeps.
    MaskedLineEditTest() { zk::inputSettings().glBeep = -1; }

    // Types `text`: ASCII characters as key clicks, others as keys that
    // carry only their character (as a keyboard layout sends them).
    static void Type(QWidget& w, const QString& text) {
        for (const QChar c : text) {
            if (c.unicode() < 128) {
                QTest::keyClick(&w, char(c.unicode()));
                continue;
            }
            // Key code 0 with only a text: the box has to judge the character and cannot go by the
            // key. A press is enough, because text is entered on the press and not on the release.
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QCoreApplication::sendEvent(&w, &press);
        }
    }
    // Sends the event straight to the widget, so its entering and leaving code runs without a
    // shown or active window. The application's real focus does not move.
    static void Focus(QWidget& w, QEvent::Type type) {
        QFocusEvent e(type, Qt::TabFocusReason);
        QCoreApplication::sendEvent(&w, &e);
    }

    zk::DesktopSlot::Scope<CountingDesktop> desktop_;
    // Starts without an indicator present; a test that needs one sets it up itself.
    zk::InsertIndicatorScope anzeige_;
};

TEST_F(MaskedLineEditTest, TypedKeysAreFilteredByTheMaskCode) {
    // Tag, typed keys and resulting text. In the number row the typed dot becomes the program's
    // decimal comma and the x is refused: 12.5x gives 12,5. A tag that starts with a backslash
    // lists its permitted characters, so fxt gives FT: the x is not in the list and the others
    // become capitals. The yes/no tag turns j into X.
    const struct {
        const char* tag;
        const char* typed;
        const char* text;
    } cases[] = {
        {"A", "ab1\xC3\xA9", "AB1"},       // é is no free-text character here
        {"", "ab\xC3\xBC", "ab\xC3\xBC"},  // empty tag: free text as typed
        {"a", "5 \xE2\x82\xAC", "5 "},     // the euro sign is no free-text character
        {"M", "m\xC3\xBC/.", "M/."},
        {"F", "a/b\\c", "abc"},
        {"Z", "1a 2", "1 2"},
        {"#,##0.00", "12.5x", "12,5"},
        {"D", "01.02", "01.02"},  // a date box without pattern keeps its dots
        {"\\FTRLDSG ", "fxt", "FT"},
        {"J", "j", "X"},
        {"L", "abc", ""},
        {"Q", "Q", ""},
    };
    // Has to exist before the first key, or the hints for the first rows would not be recorded.
    zk::test::RecordingProgressScope status;
    for (const auto& c : cases) {
        MaskedLineEdit box;
        box.setTag(U(c.tag));
        Type(box, U(c.typed));
        EXPECT_EQ(box.text(), U(c.text)) << c.tag;
    }
    // One per key in the field tagged "L", and one per key a character set
    // refused, which is told as well: é, €, ü, / and \ in a file name, a, x, x, Q.
    EXPECT_EQ(desktop_->beeps, 3 + 9);
    // Only comments are collected, so other status calls do not disturb the count. There are 12
    // beeps but 9 comments, as the three keys in the field tagged L are refused without a word.
    QStringList gesagt;
    for (const auto& call : status->calls)
        if (call.aktion == zk::StatusAction::Comment) gesagt << call.kommentar;
    EXPECT_EQ(gesagt.size(), 9) << gesagt.join(u'|').toStdString();
    // A character with a usual replacement is refused with a proposal, here EUR and below UE; é
    // has none and gets the short sentence.
    EXPECT_TRUE(gesagt.contains(U("Das Feld nimmt das Zeichen „€“ nicht: bitte „EUR“ tippen.")));
    EXPECT_TRUE(gesagt.contains(U("Das Feld nimmt das Zeichen „é“ nicht.")));
    EXPECT_TRUE(gesagt.contains(U("Das Feld nimmt nur eine Zahl, kein „x“.")));
    EXPECT_TRUE(
        gesagt.contains(U("Ein Matchcode nimmt kein „ü“ (nur A bis Z ohne Umlaute, Ziffern und + * - / . _ "
                          "und das Leerzeichen): bitte „UE“ tippen.")));
}

TEST_F(MaskedLineEditTest, CzechInterfaceKeepsSomeLettersLowerCase) {
    zk::languageSettings().gSpracheZeichen = QStringLiteral("Tschechien");
    // The letter must be among the permitted free-text characters first, otherwise it would be
    // refused like the é above and its case would never matter.
    zk::inputSettings().gZeichenText.append(U("\u010d"));
    MaskedLineEdit box;
    box.setTag(QStringLiteral("A"));
    Type(box, U("\u010dc"));
    EXPECT_EQ(box.text(), U("\u010dC"));
}

// The tiler's "3,5*2,40" typed into a number field: the first separator
// is never taken away; a second one is refused with a beep and the reason.
TEST_F(MaskedLineEditTest, NumberFieldKeepsItsDecimalSeparator) {
    zk::test::RecordingProgressScope status;
    MaskedLineEdit box;
    box.setTag(QStringLiteral("#,##0.00"));
    box.setText(QStringLiteral("12,5"));
    // The dot counts as the decimal separator, and 12,5 already has one. It is refused, and the
    // comma in the text stays where it is.
    QTest::keyClick(&box, Qt::Key_Period, Qt::NoModifier);
    EXPECT_EQ(box.text(), QStringLiteral("12,5"));
    EXPECT_EQ(desktop_->beeps, 1);
    ASSERT_EQ(status->calls.size(), 1u);
    EXPECT_EQ(status->calls[0].kommentar, QStringLiteral("Die Zahl hat schon ein Dezimalzeichen."));
    box.clear();
    // Key by key: 3,5 is taken, the star refused, 2 becomes the second decimal, the second comma
    // is refused, and 4 and 0 would be a third decimal.
    Type(box, QStringLiteral("3,5*2,40"));
    EXPECT_EQ(box.text(),
              QStringLiteral("3,52"));  // no formula here: the operator is refused, and the decimals past two
    box.clear();
    // As a formula the star is permitted and starts a new number, which may have a separator and
    // two decimals of its own.
    box.setFormel(true);
    Type(box, QStringLiteral("3,5*2,40"));
    EXPECT_EQ(box.text(), QStringLiteral("3,5*2,40"));
    box.setText(QStringLiteral("12,5"));
    // The caret stands right before the comma. Typing a comma there steps over the existing one,
    // so the text stays and the caret goes from 2 to 3.
    box.setCursorPosition(2);
    QTest::keyClicks(&box, QStringLiteral(","));
    EXPECT_EQ(box.text(), QStringLiteral("12,5"));
    EXPECT_EQ(box.cursorPosition(), 3);
}

TEST_F(MaskedLineEditTest, YesNoFieldTogglesWithTheBlank) {
    MaskedLineEdit box;
    box.setTag(QStringLiteral("J"));
    QTest::keyClick(&box, Qt::Key_Space);
    EXPECT_EQ(box.text(), QStringLiteral("X"));
    QTest::keyClick(&box, Qt::Key_Space);
    // Toggling off leaves a blank and not an empty text; only the n below empties the field.
    EXPECT_EQ(box.text(), QStringLiteral(" "));
    box.setText(QStringLiteral("X"));
    QTest::keyClicks(&box, QStringLiteral("n"));
    EXPECT_EQ(box.text(), QString());
}

TEST_F(MaskedLineEditTest, OverwriteModeReplacesTheCharacterAtTheCaret) {
    MaskedLineEdit box;
    box.setTag(QStringLiteral("a"));
    box.setText(QStringLiteral("abc"));
    box.setInsertMode(false);
    box.setCursorPosition(1);
    // From caret 1 the X replaces b and the Y replaces c. The Z finds nothing to replace at the
    // end and is appended, so abc grows to aXYZ.
    QTest::keyClicks(&box, QStringLiteral("XYZ"));
    EXPECT_EQ(box.text(), QStringLiteral("aXYZ"));
    // The Insert key switches the mode back, so the next character pushes the text on instead of
    // replacing the a.
    QTest::keyClick(&box, Qt::Key_Insert);
    EXPECT_TRUE(box.insertMode());
    box.setCursorPosition(0);
    QTest::keyClicks(&box, QStringLiteral("1"));
    EXPECT_EQ(box.text(), QStringLiteral("1aXYZ"));
}

TEST_F(MaskedLineEditTest, PasteIsCleanedAndCheckedAgainstTheTag) {
    MaskedLineEdit box;
    box.setTag(QStringLiteral("#,##0.00"));
    // Blanks and line breaks are taken out before the check, so the two lines become one number.
    // The cleaned text is also written back to the clipboard.
    QApplication::clipboard()->setText(QStringLiteral(" 12\r\n345 "));
    QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(box.text(), QStringLiteral("12345"));
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("12345"));

    // Has to be announced before the paste, because the message comes up while the key is being
    // handled.
    ui().expectMessage(zk::Txt(18970));
    QApplication::clipboard()->setText(QStringLiteral("abc"));
    QTest::keyClick(&box, Qt::Key_Insert, Qt::ShiftModifier);
    // A paste with a wrong character is refused as a whole, and what was in the field stays.
    EXPECT_EQ(box.text(), QStringLiteral("12345"));
    EXPECT_EQ(desktop_->beeps, 1);
    EXPECT_EQ(ui().shownMessages().back().title, zk::Txt(780));

    // The time field checks a paste against its tag's own characters.
    MaskedLineEdit zeit;
    zeit.setTag(QStringLiteral("T"));
    ui().expectMessage(zk::Txt(18970));
    QApplication::clipboard()->setText(QStringLiteral("12:30"));
    // The call a window can make itself; it runs the same check as the paste keys.
    zeit.pasteChecked();
    EXPECT_EQ(zeit.text(), QString());
}

// A full field that stops taking typed characters says so; a selection or
// the overwrite mode in a full field still takes them.
TEST_F(MaskedLineEditTest, TypingIntoAFullFieldIsToldAndStops) {
    zk::test::RecordingProgressScope status;
    MaskedLineEdit box;
    box.setTag(QStringLiteral("A"));
    box.setMaxLength(3);
    Type(box, QStringLiteral("Schweizer"));
    EXPECT_EQ(box.text(), QStringLiteral("SCH"));
    // Schweizer has 9 letters and 3 fit, so 6 keys are refused, with a beep and a hint for each.
    EXPECT_EQ(desktop_->beeps, 6);  // one per refused key
    ASSERT_EQ(status->calls.size(), 6u);
    EXPECT_EQ(status->calls[0].kommentar, QStringLiteral("Das Feld ist voll: es nimmt höchstens 3 Zeichen."));
    status->calls.clear();
    // The selected S makes room for the T, which gives TCH. Overwriting at caret 1 then turns the
    // C into X. Neither makes the text longer, so the limit of 3 does not apply.
    box.setSelection(0, 1);
    Type(box, QStringLiteral("t"));
    box.setInsertMode(false);
    box.setCursorPosition(1);
    Type(box, QStringLiteral("x"));
    EXPECT_EQ(box.text(), QStringLiteral("TXH"));
    EXPECT_TRUE(status->calls.empty());
}

// The hint a box gave in the status bar goes with the box's window, so it
// does not stand under the next window; the comment of another stays.
TEST_F(MaskedLineEditTest, TheHintInTheStatusBarGoesWithTheWindow) {
    zk::test::RecordingProgressScope status;
    QDialog fenster;
    auto* box = new MaskedLineEdit(&fenster);
    box->setTag(QStringLiteral("A"));
    box->setMaxLength(3);
    fenster.show();
    Type(*box, QStringLiteral("Bauvorhaben"));
    ASSERT_FALSE(status->calls.empty());
    // Kept word for word, because closing the window has to name this very text.
    const QString hinweis = status->calls.back().kommentar;
    EXPECT_TRUE(hinweis.startsWith(QStringLiteral("Das Feld ist voll")));
    status->calls.clear();
    fenster.close();
    ASSERT_EQ(status->calls.size(), 1u);
    // The call to clear carries the hint's text, which lets the receiver see whether that hint is
    // still the one shown.
    EXPECT_EQ(status->calls[0], (zk::test::ProgressCall{zk::StatusAction::ClearComment, 0, 0, hinweis}));
    status->calls.clear();
    // The box has no hint outstanding after the first close, so a second close must make no call.
    fenster.show();
    fenster.close();  // nothing to take back a second time
    EXPECT_TRUE(status->calls.empty());
}

// A percentage field keeps its value within 0 and 100 %: a key or a paste
// that would leave it is refused and told; the rest is taken.
TEST_F(MaskedLineEditTest, APercentageFieldRefusesValuesOutsideZeroToHundred) {
    zk::test::RecordingProgressScope status;
    // The check is on the value the key would produce. In 150,50 the first 0 would make 150 and is
    // refused, while the later keys complete 15,50. In 1000 only the last 0 goes too far, since
    // 100 itself is permitted. A text such as ,5 counts as a value below 1 and is taken.
    const struct {
        const char* typed;
        const char* text;
        int refused;
    } cases[] = {{"150,50", "15,50", 1}, {"-3,00", "3,00", 1}, {"100", "100", 0},
                 {"1000", "100", 1},     {",5", ",5", 0},      {"99,99", "99,99", 0}};
    for (const auto& c : cases) {
        MaskedLineEdit box;
        box.setTag(QStringLiteral("#,##0.00"));
        box.setProzent(true);
        status->calls.clear();
        // The counter is not reset between the cases, so the difference is what belongs to this
        // one.
        const int beepsVorher = desktop_->beeps;
        Type(box, U(c.typed));
        EXPECT_EQ(box.text(), U(c.text)) << c.typed;
        EXPECT_EQ(desktop_->beeps - beepsVorher, c.refused) << c.typed;
        ASSERT_EQ(int(status->calls.size()), c.refused) << c.typed;
        if (c.refused) {
            EXPECT_EQ(status->calls[0].kommentar,
                      QStringLiteral("Der Prozentsatz muss zwischen 0 und 100 % liegen."));
        }
    }
    // Where a minus makes a surcharge a discount, it stands before a percentage.
    MaskedLineEdit nachlass;
    nachlass.setTag(QStringLiteral("#,##0.00"));
    // The second argument permits the minus. The size of the value is still limited: -15 is taken,
    // and the 0 that would make -150 is refused.
    nachlass.setProzent(true, true);
    Type(nachlass, QStringLiteral("-150"));
    EXPECT_EQ(nachlass.text(), QStringLiteral("-15"));
    MaskedLineEdit box;
    box.setTag(QStringLiteral("#,##0.00"));
    box.setProzent(true);
    box.setText(QStringLiteral("3"));
    box.setCursorPosition(1);
    // At the caret behind the 3 this would give 350,5, so both ways of pasting are refused,
    // although 50,5 alone would be a valid percentage.
    QApplication::clipboard()->setText(QStringLiteral("50,5"));
    QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
    box.pasteChecked();
    EXPECT_EQ(box.text(), QStringLiteral("3"));
    // With everything selected the result is 50,5 and not 350,5, so the same clipboard text is now
    // taken.
    box.selectAll();
    box.pasteChecked();
    EXPECT_EQ(box.text(), QStringLiteral("50,5"));
}

TEST_F(MaskedLineEditTest, APasteLongerThanTheLimitIsCutWhereTheUserSeesIt) {
    zk::test::RecordingProgressScope status;
    MaskedLineEdit box;
    box.setTag(QStringLiteral("a"));
    box.setMaxLength(8);
    box.setText(QStringLiteral("Fa. "));
    box.setCursorPosition(4);
    // Set once for all three ways. Each round expects the hint to speak of 5 characters again, so
    // a cut paste must leave the whole word on the clipboard.
    QApplication::clipboard()->setText(QStringLiteral("Huber"));
    // Both key combinations and the direct call have to cut and report alike.
    const std::function<void()> einfuegen[] = {
        [&] { QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier); },
        [&] { QTest::keyClick(&box, Qt::Key_Insert, Qt::ShiftModifier); },
        [&] { box.pasteChecked(); },
    };
    for (std::size_t i = 0; i < std::size(einfuegen); ++i) {
        SCOPED_TRACE(i);
        box.setText(QStringLiteral("Fa. "));
        // The limit is 8 and 4 places are taken, so Hube goes in and the r is left out.
        box.setCursorPosition(4);
        const int beepsVorher = desktop_->beeps;
        status->calls.clear();
        einfuegen[i]();
        EXPECT_EQ(box.text(), QStringLiteral("Fa. Hube"));
        EXPECT_EQ(desktop_->beeps, beepsVorher + 1);
        ASSERT_EQ(status->calls.size(), 1u);
        EXPECT_EQ(status->calls[0].aktion, zk::StatusAction::Comment);
        EXPECT_TRUE(status->calls[0].kommentar.contains(QStringLiteral("4 von 5 Zeichen")))
            << status->calls[0].kommentar.toStdString();
    }
    // A paste that fits, also over a selection, says nothing.
    status->calls.clear();
    box.setText(QStringLiteral("Fa. Mayr"));
    // The selection fills all 8 places and is replaced, so the 5 new characters fit although the
    // field was full.
    box.setSelection(0, 8);
    QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(box.text(), QStringLiteral("Huber"));
    // 3 and 5 characters make exactly 8: reaching the limit is no cut and gives no hint.
    box.setText(QStringLiteral("Fa."));
    box.setCursorPosition(3);
    QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(box.text(), QStringLiteral("Fa.Huber"));
    EXPECT_TRUE(status->calls.empty());
}

TEST_F(MaskedLineEditTest, EditsOutsideTheKeysAreCheckedToo) {
    MaskedLineEdit box;
    box.setTag(QStringLiteral("Z"));
    box.setText(QStringLiteral("12"));
    // insert() does not pass through the key handling, so the refusal has to happen where the text
    // changes.
    box.insert(QStringLiteral("a"));  // as a drop or a middle-click paste inserts
    EXPECT_EQ(box.text(), QStringLiteral("12"));
    box.insert(QStringLiteral("3"));
    // The refused insertion must leave the caret behind the 2 as well, or the 3 would land
    // elsewhere.
    EXPECT_EQ(box.text(), QStringLiteral("123"));
    // Text the program put in stays editable even where it breaks the mask.
    box.setText(QStringLiteral("1\u00e9"));
    // The é would fail the check for this tag. If the whole text were judged, each further edit
    // would be refused and the user could not correct the field.
    box.insert(QStringLiteral("4"));
    EXPECT_EQ(box.text(), U("1\u00e94"));
}

TEST_F(MaskedLineEditTest, InputMethodCommitsCountAsTypedCharacters) {
    MaskedLineEdit box;
    box.setTag(QStringLiteral("M"));
    // Text still being composed is not input yet. The commit replaces it, so the result holds one
    // A and not two.
    QInputMethodEvent compose(QStringLiteral("a"), {});
    QCoreApplication::sendEvent(&box, &compose);
    QInputMethodEvent commit;
    // The characters of a commit are judged one by one: a and b become capitals, the ü is dropped
    // and the minus stays.
    commit.setCommitString(U("ab\u00fc-"));
    QCoreApplication::sendEvent(&box, &commit);
    EXPECT_EQ(box.text(), QStringLiteral("AB-"));
}

TEST_F(MaskedLineEditTest, LeavingANumberFieldFormatsWithTheProgramsSeparators) {
    MaskedLineEdit box;
    box.setTag(QStringLiteral("#,##0.00"));
    box.setText(QStringLiteral("1.234,5"));
    Focus(box, QEvent::FocusIn);
    // Entering takes out the thousands separators, so the user edits plain digits.
    EXPECT_EQ(box.text(), QStringLiteral("1234,5"));
    // The text as it stands after that step is remembered as the state on entering.
    EXPECT_EQ(zk::inputSettings().gFocusText, QStringLiteral("1234,5"));
    EXPECT_EQ(box.cursorPosition(), 0);
    // Blanks between the digits are dropped on leaving, before the number gets its separator and
    // its two decimals.
    box.setText(QStringLiteral("12 34,5"));
    Focus(box, QEvent::FocusOut);
    EXPECT_EQ(box.text(), QStringLiteral("1.234,50"));

    // The separators are read when the box is left, so a change takes effect on a box that already
    // exists.
    zk::numberSettings().gDezimalTrenner = QStringLiteral(".");
    zk::numberSettings().gTausenderTrenner = QStringLiteral(",");
    box.setText(QStringLiteral("1234.5"));
    Focus(box, QEvent::FocusOut);
    EXPECT_EQ(box.text(), QStringLiteral("1,234.50"));
    // Text that is no number is emptied on leaving; setText got it past the key check.
    box.setText(QStringLiteral("1x"));
    Focus(box, QEvent::FocusOut);
    EXPECT_EQ(box.text(), QString());
}

TEST_F(MaskedLineEditTest, DatesAndTimesAreCompletedAndCheckedOnLeaving) {
    MaskedLineEdit datum;
    datum.setTag(QStringLiteral("D"));
    // A percent sign marks a place to type in, and the dots are fixed. Typed digits skip the dots,
    // so six keys reach the eighth place.
    datum.setInputPattern(QStringLiteral("%%.%%.%%%%"));
    datum.setUseFillChar(true);
    Focus(datum, QEvent::FocusIn);
    QTest::keyClicks(&datum, QStringLiteral("010223"));
    // boxText gives what the user sees, with dots and fill characters; typedCharacters gives the
    // typed digits alone.
    EXPECT_EQ(datum.boxText(), QStringLiteral("01.02.23__"));
    EXPECT_EQ(datum.typedCharacters(), QStringLiteral("010223"));
    Focus(datum, QEvent::FocusOut);
    // Leaving completes the two-digit year 23 to 2023.
    EXPECT_EQ(datum.boxText(), QStringLiteral("01.02.2023"));

    // Month 13 does not exist: leaving shows the message, beeps and empties the field but keeps
    // the pattern.
    ui().expectMessage(zk::Txt(17020));
    datum.setBoxText(QStringLiteral("31.13.2023"));
    Focus(datum, QEvent::FocusOut);
    EXPECT_EQ(datum.typedCharacters(), QString());
    EXPECT_EQ(desktop_->beeps, 1);

    MaskedLineEdit zeit;
    zeit.setTag(QStringLiteral("T"));
    zeit.setInputPattern(QStringLiteral("%%:%%"));
    // 24:00 is accepted as a time and is not turned into 00:00.
    for (const auto& [typed, text] : {std::pair{"2400", "24:00"}, {"0930", "09:30"}}) {
        zeit.setBoxText(QString());
        // No focus event precedes the typing here, so the test puts the caret on the first place
        // itself.
        zeit.setCursorPosition(0);
        QTest::keyClicks(&zeit, QString::fromLatin1(typed));
        Focus(zeit, QEvent::FocusOut);
        EXPECT_EQ(zeit.boxText(), QString::fromLatin1(text)) << typed;
    }
}

TEST_F(MaskedLineEditTest, ControlKeysWorkOnTheText) {
    MaskedLineEdit box;
    box.setTag(QStringLiteral("a"));
    box.setMaxLength(50);
    box.setText(QStringLiteral("Alt"));
    // Entering remembers Alt as the text to go back to; the setText below does not change that.
    Focus(box, QEvent::FocusIn);
    box.setText(QStringLiteral("Neu Stra\u00dfe"));
    QTest::keyClick(&box, Qt::Key_G, Qt::ControlModifier);
    // The ß stays as it is. Written as SS it would make the text longer and could not be turned
    // back by the key for small letters.
    EXPECT_EQ(box.text(), U("NEU STRA\u00dfE"));
    QTest::keyClick(&box, Qt::Key_K, Qt::ControlModifier);
    EXPECT_EQ(box.text(), U("neu stra\u00dfe"));
    box.setCursorPosition(3);
    // Cuts everything from the caret to the end.
    QTest::keyClick(&box, Qt::Key_D, Qt::ControlModifier);
    EXPECT_EQ(box.text(), QStringLiteral("neu"));
    QTest::keyClick(&box, Qt::Key_Backspace, Qt::AltModifier);  // as Ctrl+Z
    // Back to the text on entering, not merely to the step before the last key.
    EXPECT_EQ(box.text(), QStringLiteral("Alt"));
    QTest::keyClick(&box, Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(box.text(), QString());

    // The lock holds off the user's keys, both the control key and the typed x, while the program
    // can still set the text.
    box.setLocked(true);
    box.setText(QStringLiteral("fest"));
    QTest::keyClick(&box, Qt::Key_Y, Qt::ControlModifier);
    QTest::keyClicks(&box, QStringLiteral("x"));
    EXPECT_EQ(box.text(), QStringLiteral("fest"));
}

TEST_F(MaskedLineEditTest, CtrlASelectsTheWholeText) {
    // Free text, number and date: the shortcut must work before the character rules see the A,
    // which two of these tags would refuse.
    for (const char* tag : {"a", "#", "D"}) {
        MaskedLineEdit box;
        box.setTag(QString::fromLatin1(tag));
        box.setText(QStringLiteral("12"));
        box.setCursorPosition(1);
        QTest::keyClick(&box, Qt::Key_A, Qt::ControlModifier);
        EXPECT_EQ(box.selectedText(), QStringLiteral("12")) << tag;
        EXPECT_EQ(box.text(), QStringLiteral("12")) << tag;
    }
}

TEST_F(MaskedLineEditTest, AClickBehindThePatternPutsTheCaretOnTheFirstFreePlace) {
    MaskedLineEdit datum;
    datum.setTag(QStringLiteral("D"));
    datum.setInputPattern(QStringLiteral("%%.%%.%%%%"));
    datum.setUseFillChar(true);
    datum.resize(200, 30);
    // Shown so that the click meets a laid-out text, since the caret place is found from the pixel
    // position.
    datum.show();
    const QPoint rechts(datum.width() - 4, datum.height() / 2);
    QTest::mouseClick(&datum, Qt::LeftButton, {}, rechts);
    EXPECT_EQ(datum.cursorPosition(), 0);
    QTest::keyClicks(&datum, QStringLiteral("0102"));
    EXPECT_EQ(datum.boxText(), QStringLiteral("01.02.____"));
    QTest::mouseClick(&datum, Qt::LeftButton, {}, rechts);
    // Places 0 to 5 hold 01.02. with both dots, so the first free place is 6, behind the second
    // dot.
    EXPECT_EQ(datum.cursorPosition(), 6);
    // A click into the typed part stays where it is.
    datum.setCursorPosition(8);
    QTest::mouseClick(&datum, Qt::LeftButton, {}, QPoint(3, datum.height() / 2));
    EXPECT_LE(datum.cursorPosition(), 1);
}

TEST_F(MaskedLineEditTest, GridEditorHandsShiftTabOnAsAltLeft) {
    struct Recorder : QWidget {
        QList<std::pair<int, Qt::KeyboardModifiers>> keys;
        void keyPressEvent(QKeyEvent* e) override { keys.append({e->key(), e->modifiers()}); }
    } grid;
    // The box is a child of the recorder, because a key the box does not take travels on to its
    // parent.
    auto* box = new MaskedLineEdit(&grid);
    box->setModus(QStringLiteral("T"));
    QTest::keyClick(box, Qt::Key_Backtab, Qt::ShiftModifier);
    // Exactly one key may arrive: the changed one, without the Shift+Tab it replaces.
    ASSERT_EQ(grid.keys.size(), 1);
    EXPECT_EQ(grid.keys[0].first, Qt::Key_Left);
    EXPECT_EQ(grid.keys[0].second, Qt::AltModifier);
}

TEST_F(MaskedLineEditTest, TheWindowsKeyHandlerGetsWhatTheRulesLeftAsQtKeysAndSwallowsWhatItTakes) {
    MaskedLineEdit box;
    box.setTag(QStringLiteral("a"));
    box.setMaxLength(20);
    std::vector<QKeyCombination> tasten;
    // Returning true takes the key away from the box. The b therefore never reaches the text,
    // while the a, answered with false, is entered.
    box.tasteHandler = [&tasten](QKeyCombination k) {
        tasten.push_back(k);
        return k.key() == Qt::Key_B;
    };
    Focus(box, QEvent::FocusIn);
    QTest::keyClicks(&box, QStringLiteral("ab"));
    EXPECT_EQ(box.text(), QStringLiteral("a"));
    QTest::keyClick(&box, Qt::Key_F2);
    QTest::keyClick(&box, Qt::Key_Return, Qt::ShiftModifier);
    // Reaches the handler as a plain Return without the keypad modifier, so a window needs to ask
    // for one key only.
    QTest::keyClick(&box, Qt::Key_Enter, Qt::KeypadModifier);
    // The rule empties the box on Ctrl+Y and leaves the key to the window.
    QTest::keyClick(&box, Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(box.text(), QString());
    const std::vector<QKeyCombination> erwartet{
        QKeyCombination(Qt::Key_A),      QKeyCombination(Qt::Key_B),
        QKeyCombination(Qt::Key_F2),     QKeyCombination(Qt::ShiftModifier, Qt::Key_Return),
        QKeyCombination(Qt::Key_Return), QKeyCombination(Qt::ControlModifier, Qt::Key_Y),
    };
    EXPECT_EQ(tasten, erwartet);
    // A key the rules swallow does not reach the window.
    box.keyDownHandler = [](qint16& keyCode, qint16& shift) { keyCode = shift = 0; };
    // Setting the key code to 0 in keyDownHandler ends the handling. It runs before tasteHandler,
    // so the count there stays.
    QTest::keyClick(&box, Qt::Key_F3);
    EXPECT_EQ(tasten.size(), erwartet.size());
}

TEST_F(MaskedLineEditTest, ArrowKeysMoveBetweenDialogFields) {
    QWidget dialog;
    auto* layout = new QVBoxLayout(&dialog);
    auto* erstes = new MaskedLineEdit;
    auto* zweites = new MaskedLineEdit;
    for (MaskedLineEdit* f : {erstes, zweites}) {
        f->setModus(QStringLiteral("M"));
        layout->addWidget(f);
    }
    dialog.show();
    // Keyboard focus exists only in the active window; without this focusWidget() would not report
    // the field.
    QApplication::setActiveWindow(&dialog);
    erstes->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), erstes);
    QTest::keyClick(erstes, Qt::Key_Down);
    // Pending events are run first, so a focus change that comes through the event loop has
    // happened before the check.
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), zweites);
    QTest::keyClick(zweites, Qt::Key_Up);
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), erstes);
}

TEST_F(MaskedLineEditTest, InsertModeFollowsTheIndicatorAndIsResetOnLeaving) {
    MaskedLineEdit box;
    // On beforehand, so that the change to overwrite must come from entering the box.
    box.setInsertMode(true);
    Focus(box, QEvent::FocusIn);
    EXPECT_FALSE(box.insertMode());  // no indicator: overwrite
    anzeige_->present = true;
    anzeige_->insertMode = true;
    Focus(box, QEvent::FocusIn);
    EXPECT_TRUE(box.insertMode());
    // The key switches the box and the indicator together, so both show the same mode.
    QTest::keyClick(&box, Qt::Key_Insert);
    EXPECT_FALSE(anzeige_->insertMode);
    zk::inputSettings().glInsert = -1;
    Focus(box, QEvent::FocusOut);
    // The setting decides the mode on leaving: insert is on again although the key had just
    // switched it off.
    EXPECT_TRUE(box.insertMode());
}

TEST_F(MaskedLineEditTest, ClosedComboBoxPassesTheArrowKeysOnAsFieldMoves) {
    QWidget dialog;
    auto* layout = new QVBoxLayout(&dialog);
    auto* combo = new QComboBox;
    combo->addItems({QStringLiteral("a"), QStringLiteral("b")});
    auto* feld = new MaskedLineEdit;
    layout->addWidget(combo);
    layout->addWidget(feld);
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    combo->setFocus();
    // The key code is passed by reference. A code that moves the focus comes back as 0, so the
    // caller does nothing more with it, and a code the function does not handle comes back
    // unchanged, as 37 does below.
    qint16 taste = 40;
    BIBModul01::ComboPfeilTaste(*combo, taste);
    EXPECT_EQ(taste, 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), feld);
    qint16 andere = 37;
    BIBModul01::ComboPfeilTaste(*combo, andere);
    EXPECT_EQ(andere, 37);
    // The same by Qt keys: Up goes back as Shift+Tab, another key is left alone.
    EXPECT_FALSE(zk::ComboPfeilTaste(*combo, Qt::Key_Left));
    // The focus is on the field at this point, so the step back leads to the combo box. The return
    // value says whether the key was used, in place of a zeroed code.
    EXPECT_TRUE(zk::ComboPfeilTaste(*combo, Qt::Key_Up));
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), combo);
    EXPECT_TRUE(zk::ComboPfeilTaste(*combo, Qt::Key_Down));
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), feld);
}

}  // namespace MaskedLineEditTest
