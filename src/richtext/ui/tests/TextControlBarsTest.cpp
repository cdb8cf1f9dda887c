// What the rich-text control offers its windows besides its own interface:
// the ruler, the button bar and the status bar linked to a control, the
// list attributes and paragraph spacing of the selection, and the spell
// check dialog over the control.
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QToolButton>

#include <gtest/gtest.h>
#include <cmath>

#include "richtext/core/tests/SpellTestSupport.h"
#include "richtext/ui/RichTextButtonBar.h"
#include "richtext/ui/RichTextControl.h"
#include "richtext/ui/RichTextRuler.h"
#include "richtext/ui/RichTextStatusBar.h"
#include "richtext/ui/SpellCheckFrm.h"
#include "testsupport/Fixture.h"

namespace TextControlBarsTestDetail {

using zk::richtext::RichTextControl;

class Bars : public zk::test::Fixture {
protected:
    // The line ends count two characters each, so the paragraphs start at 0, 13 and 27; the tests
    // use 14 and 28 to reach the second and third. The margins are in twips: 1133.86 is 20 mm on
    // the left and 566.93 is 10 mm on the right.
    void SetUp() override {
        control.setText(QStringLiteral("Erste Zeile\r\nZweite Zeile\r\nDritte"));
        control.setPageMargins({1133.86, 0, 566.93, 0});
        control.resize(600, 300);
    }
    RichTextControl control;
};

// Positions go from twips to pixels through xOf and are cut to whole pixels by int(). One pixel is
// 15 twips at zoom 100, hence the tolerance of 15 on the values read back.
TEST_F(Bars, TheRulerSetsIndentsAndTabStopsOfTheSelection) {
    zk::richtext::RichTextRuler ruler;
    ruler.setControl(&control);
    ruler.resize(600, ruler.sizeHint().height());
    ruler.show();
    const int y = ruler.height() / 2;

    // A click on the scale: a left tab stop in the first cleared stop.
    QTest::mouseClick(&ruler, Qt::LeftButton, {}, QPoint(int(ruler.xOf(1500)), y));
    control.setCurrentTab(1);
    EXPECT_NEAR(control.tabPosition(), 1500, 15);
    EXPECT_EQ(control.tabType(), RichTextControl::kTabLeft);
    QTest::mouseClick(&ruler, Qt::LeftButton, {}, QPoint(int(ruler.xOf(3000)), y));
    control.setCurrentTab(2);
    EXPECT_NEAR(control.tabPosition(), 3000, 15);

    // Dragging the left indent mark; the second paragraph keeps its own.
    control.setSelStart(0);
    // The mark of an unindented paragraph stands at twip 0, so the press there must grab the mark
    // and not set a tab stop as the clicks above did. Press, move and release are sent singly
    // because the drag needs all three.
    QTest::mousePress(&ruler, Qt::LeftButton, {}, QPoint(int(ruler.xOf(0)), y));
    QTest::mouseMove(&ruler, QPoint(int(ruler.xOf(900)), y));
    QTest::mouseRelease(&ruler, Qt::LeftButton, {}, QPoint(int(ruler.xOf(900)), y));
    EXPECT_NEAR(control.indentLeft(), 900, 15);
    control.setSelStart(14);
    EXPECT_EQ(control.indentLeft(), 0);

    // At zoom 200 a twip takes twice the pixels.
    control.setZoom(200);
    // 1500 twips are 100 pixels at zoom 100 and so 200 at zoom 200. The ruler is not told of the
    // zoom here; it has to take it from the linked control.
    EXPECT_NEAR(ruler.xOf(1500) - ruler.xOf(0), 200, 1);
}

TEST_F(Bars, TheRulersNumbersStayWholeOnTheRuler) {
    control.setPageWidth(11906);
    zk::richtext::RichTextRuler ruler;
    ruler.setControl(&control);
    ruler.show();
    // Narrower than the scale, as wide as it, wider; at two zooms.
    for (const int zoom : {100, 120}) {
        control.setZoom(zoom);
        // The text width is 11906 - 1133.86 - 566.93 = 10205.21 twips, which is 18 cm. xOf depends
        // on the zoom, so the pixel width is worked out anew after each setZoom, and rounded up so
        // that a ruler of this width holds the whole scale.
        const int scale = int(std::ceil(ruler.xOf(11906 - 1133.86 - 566.93)));
        for (const int breite : {scale - 7, scale, scale + 3, scale + 100}) {
            ruler.resize(breite, ruler.sizeHint().height());
            const auto numbers = ruler.numbers();
            // An empty list would let the loop below pass without checking anything and would make
            // back() undefined, so the test stops here.
            ASSERT_FALSE(numbers.empty());
            for (const auto& n : numbers)
                EXPECT_TRUE(QRectF(ruler.rect()).contains(n.box))
                    << n.cm << " at zoom " << zoom << " on " << breite << " px";
            // On the ruler 7 pixels too narrow the last number may be left out; there only the
            // numbers that are shown must be whole.
            if (breite >= scale) {
                EXPECT_EQ(numbers.back().cm, 18) << "the 18 cm of the text width";
            }
        }
    }
}

TEST_F(Bars, TheStatusBarShowsTheCaretAndReportsZoomSteps) {
    zk::richtext::RichTextStatusBar bar;
    bar.setControl(&control);
    bar.setCaptions(QStringLiteral("Spalte"), QStringLiteral("Zeile"), QStringLiteral("Seite"));
    // The second paragraph starts at 13, so 16 is three characters in, and the column counts from
    // 1: 16 - 13 + 1 = 4.
    control.setSelStart(16);  // "Zweite" after "Zwe" (the line end counts 2)
    EXPECT_EQ(bar.Spalte->text(), QStringLiteral("Spalte 4"));
    EXPECT_EQ(bar.Zeile->text(), QStringLiteral("Zeile 2"));
    EXPECT_EQ(bar.Seite->text(), QStringLiteral("Seite 1"));
    control.setZoom(150);
    bar.refresh();
    EXPECT_EQ(bar.Zoom->text(), QStringLiteral("150 %"));
    // The signal's argument tells the direction, 1 for Groesser and 2 for Kleiner, and is no zoom
    // value.
    QSignalSpy steps(&bar, &zk::richtext::RichTextStatusBar::zoomStep);
    bar.Groesser->click();
    bar.Kleiner->click();
    // Stops the test when a signal is missing, since at(0) and at(1) below need both entries.
    ASSERT_EQ(steps.size(), 2);
    EXPECT_EQ(steps.at(0).at(0).toInt(), 1);
    EXPECT_EQ(steps.at(1).at(0).toInt(), 2);
}

TEST_F(Bars, TheButtonBarSetsAndShowsTheFormat) {
    zk::richtext::RichTextButtonBar bar;
    bar.setControl(&control);
    control.setSelStart(0);
    control.setSelLength(5);
    // The selection covers "Erste" only. Bold applies to those characters, while alignment and
    // numbering apply to the whole paragraph that holds them.
    bar.Fett->trigger();
    EXPECT_TRUE(control.bold());
    bar.Mitte->trigger();
    EXPECT_EQ(control.paragraphAlignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    bar.Nummern->trigger();
    EXPECT_EQ(control.listType(), RichTextControl::kListNumbers);
    // Moving the caret alone must update the buttons; the test calls no refresh. Position 14 is in
    // the untouched second paragraph, position 2 inside the bold "Erste" of the first.
    control.setSelStart(14);
    EXPECT_FALSE(bar.Fett->isChecked());
    EXPECT_FALSE(bar.Nummern->isChecked());
    control.setSelStart(2);
    EXPECT_TRUE(bar.Fett->isChecked());
    EXPECT_TRUE(bar.Mitte->isChecked());
    EXPECT_TRUE(bar.Nummern->isChecked());

    // The formatting marks: off until switched on, and back off.
    EXPECT_FALSE(bar.Steuerzeichen->isChecked());
    bar.Steuerzeichen->trigger();
    EXPECT_TRUE(control.controlChars());
    bar.Steuerzeichen->trigger();
    EXPECT_FALSE(control.controlChars());
}

TEST_F(Bars, ListAttributesAndSpacingOfTheSelection) {
    control.setSelStart(0);
    // The selection ends at 20, in the middle of the second paragraph, which starts at 13. A
    // partly selected paragraph still joins the list as a whole.
    control.setSelLength(20);  // the first two paragraphs
    const RichTextControl::ListAttributes nummern{
        RichTextControl::kListNumbers, -6, 3, 4, QStringLiteral("("), QStringLiteral(")")};
    control.setListAttributes(nummern);
    EXPECT_EQ(control.listAttributes(), nummern);
    control.setSelStart(14);
    EXPECT_EQ(control.listAttributes(), nummern) << "the second paragraph is in the same list";
    control.setSelStart(28);
    EXPECT_EQ(control.listAttributes().type, RichTextControl::kListNone);

    // A bullet style asked for numbers gives the first numbering style.
    control.setSelStart(28);
    // Style -2 is Qt's ListCircle, a bullet, so with kListNumbers it is replaced by ListDecimal
    // (-4). In the next call -3 is ListSquare, which suits kListBullets and is kept.
    control.setListAttributes({RichTextControl::kListNumbers, -2, 1, 1, {}, {}});
    EXPECT_EQ(control.listAttributes().style, int(QTextListFormat::ListDecimal));
    control.setListAttributes({RichTextControl::kListBullets, -3, 2, 1, {}, {}});
    EXPECT_EQ(control.listType(), RichTextControl::kListBullets);
    EXPECT_EQ(control.listAttributes().style, int(QTextListFormat::ListSquare));
    // Default attributes carry the type kListNone and take the paragraph out of its list.
    control.setListAttributes({});
    EXPECT_EQ(control.listType(), RichTextControl::kListNone);

    control.setSelStart(0);
    control.setSpaceBefore(120);
    control.setSpaceAfter(240);
    control.setLineSpacing(150);
    // A negative value is a hanging indent: the first line starts 283 twips, about 5 mm, left of
    // the others. The sign must survive the way through the control.
    control.setIndentFirstLine(-283);
    EXPECT_EQ(control.spaceBefore(), 120);
    EXPECT_EQ(control.spaceAfter(), 240);
    EXPECT_EQ(control.lineSpacing(), 150);
    EXPECT_EQ(control.indentFirstLine(), -283);
    control.setLineSpacing(100);
    EXPECT_EQ(control.lineSpacing(), 100);
    // Only the caret's paragraph was changed, so the second one still has no spacing.
    control.setSelStart(14);
    EXPECT_EQ(control.spaceAfter(), 0);
}

TEST_F(Bars, TheSpellCheckReplacesInTheWordsFormat) {
    QTemporaryDir dir;
    const QString folder = dir.path();
    zk::richtext::SpellCheckServiceSlot::Scope<> service;
    // The factory reads from the temporary folder whenever it is called. dir is declared before
    // service and is therefore destroyed after it, so the folder outlasts the scope that holds the
    // factory.
    service->open = [folder] { return SpellTest::SmallDictionary(folder); };
    control.setText(QStringLiteral("Haus mit Tuer und Dach"));
    control.setSelStart(9);
    control.setSelLength(4);
    control.setBold(true);
    // The handler plays the user and has to be registered before RechtschreibungPruefen opens the
    // form. The form stops at "Tuer", then at "und", and hides itself after that because no
    // further word is in doubt.
    ui().expectWindow(QStringLiteral("SpellCheckFrm"), [](QObject& w) {
        auto& frm = static_cast<zk::richtext::SpellCheckFrm&>(w);
        frm.show();
        EXPECT_EQ(frm.Wort->text(), QStringLiteral("Tuer"));
        frm.Ersatz->setText(QStringLiteral("Tür"));
        frm.Ersetzen->click();
        EXPECT_EQ(frm.Wort->text(), QStringLiteral("und"));
        frm.Ignorieren->click();
        EXPECT_FALSE(frm.isVisible());
        return frm.result();
    });
    ui().expectMessage(QStringLiteral("abgeschlossen"));
    zk::richtext::RechtschreibungPruefen(control, *control.document());
    EXPECT_EQ(control.text(), QStringLiteral("Haus mit Tür und Dach"));
    // "Tür" is one character shorter than "Tuer" and fills 9 to 11, so 10 lies inside the new
    // word, which must have taken over the bold type. Position 15 lies in "und", which must not
    // have become bold.
    control.setSelStart(10);
    EXPECT_TRUE(control.bold());
    control.setSelStart(15);
    EXPECT_FALSE(control.bold());

    // An empty pointer stands for a missing dictionary: a message is expected and no window.
    service->open = [] { return std::unique_ptr<zk::richtext::SpellChecker>(); };
    ui().expectMessage(QStringLiteral("kein Wörterbuch"));
    zk::richtext::RechtschreibungPruefen(control, *control.document());
}

}  // namespace TextControlBarsTestDetail

namespace TextControlBarsTestDetail {

// Counts how often a widget is shown or hidden.
class ShowCount : public QObject {
public:
    int count = 0;
    // Returns false so that the scroll bar still gets the event; the filter only counts.
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Show || e->type() == QEvent::Hide) ++count;
        return false;
    }
};

// Each scroll bar takes room from the view and can thereby make the other one necessary, so at
// some sizes the two could switch each other on and off without end. The long first line and the
// twelve short ones bring both bars into play across the sizes tried.
TEST(ZoomedView, ScrollBarsSettleWhenTheViewIsResized) {
    RichTextControl control;
    control.setText(QString(40, QLatin1Char('x')) + QStringLiteral("\r\n") +
                    QStringLiteral("Zeile\r\n").repeated(12));
    control.setZoom(120);
    control.show();
    ShowCount h, v;
    control.horizontalScrollBar()->installEventFilter(&h);
    control.verticalScrollBar()->installEventFilter(&v);
    for (int width = 300; width <= 900; width += 13) {
        for (int height : {150, 260, 400}) {
            // Cleared for each size, so the limit of 4 changes holds for a single resize and not
            // for the sum.
            h.count = v.count = 0;
            control.resize(width, height);
            // The time limit of 20 ms ends the call even if the bars keep producing new events.
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            EXPECT_LE(h.count + v.count, 4) << width << " x " << height;
        }
    }
    // Back at zoom 100 the policies must be Qt's default again, whatever the zoomed view had set.
    control.setZoom(100);
    EXPECT_EQ(control.horizontalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
    EXPECT_EQ(control.verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
}

}  // namespace TextControlBarsTestDetail
