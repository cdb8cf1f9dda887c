// The construction-diary legends as recorded calls: the column captions and
// the page frame with its page counter, continuation note and pictures.
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include "base/core/PathSplit.h"
#include "legends/core/tests/LegendTestSupport.h"

namespace BautagebuchLegendsTest {

using zk::legends::test::L;
using zk::legends::test::LegendTest;
using zk::legends::test::Null;

class Bautagebuch : public LegendTest {
protected:
    // These values feed the frame: the firm is printed when there is no header picture, the folder
    // precedes the picture names, and version 7 and 2 appear as "7.02" in the last line.
    Bautagebuch() {
        ctx.exePf = QStringLiteral("/prog/");
        ctx.firma = QStringLiteral("Muster Bau");
        ctx.progName = QStringLiteral("Prog");
        ctx.versionMajor = 7;
        ctx.versionMinor = 2;
    }
    // Each call paints a whole page and raises the page counter in element 4. Lines() and
    // Counter() go through here too, so calling one of them counts as another page.
    QStringList Frame() { return Legend(QStringLiteral("BTB")); }
    QStringList Lines(const QString& prefix) {
        QStringList out;
        for (const QString& l : Frame())
            if (l.startsWith(prefix)) out.append(l);
        return out;
    }
    // The page counter caption of one page.
    QString Counter() {
        for (const QString& c : Captions(Frame()))
            if (c.contains(QLatin1String("#90 : "))) return c;
        // A missing counter caption gives an empty string, so the comparison in the test fails
        // with a readable message.
        return QString();
    }
};

TEST_F(Bautagebuch, CaptionLayouts) {
    ExpectEnds({{"Leg_BT01", "0 #45 1 0", "W #65 2 0"},
                {"Leg_BT02", "0 #1950 1 0", "1250 #475 1 0"},
                {"Leg_BT03", "0 #1965 1 0", "1200 #4110 3 0"},
                {"Leg_BT04", "0 #1965 1 0", "W #65 2 0"},
                {"Leg_BT05a", "0 #1965 1 0", "W #65 2 0"},
                {"Leg_BT05b", "0 #1350 1 0", "W #500 2 0"},
                {"Leg_BT05c", "0 #1975 1 0", "W #500 2 0"}},
               {1500.0, 2700.0});
    pp.geometry.pageWidth = 1900;
    EXPECT_EQ(Caps("Leg_BT01"), L({"0 \"#45\" 1 0", "270 \"#50\" 1 0", "270 \"#1585\" 1 0",
                                   "1800 \"#60\" 2 0", "1900 \"#65\" 2 0"}));
    // Leg_BT04 has the captions that Leg_BT01 starts with, moved to the right: from 0 to 150 and
    // from 270 to 450. The caption at index 0 comes in front of them.
    EXPECT_EQ(Caps("Leg_BT04").mid(1, 3), L({"150 \"#45\" 1 0", "450 \"#50\" 1 0", "450 \"#1585\" 1 0"}));
    EXPECT_EQ(Caps("Leg_BT05a").size(), 8);
    // One line or two: the caption layouts feed a line only between their lines.
    EXPECT_EQ(ColumnLegend(QStringLiteral("Leg_BT01")).filter(QStringLiteral("NewLine")).size(), 1);
    EXPECT_TRUE(ColumnLegend(QStringLiteral("Leg_BT02")).filter(QStringLiteral("NewLine")).isEmpty());
    // Each of these differs from a known name by case, a missing letter, a number or a trailing
    // blank, and none may print a caption.
    for (const char* name : {"leg_bt01", "Leg_BT05", "Leg_BT06", "btb", "BTB "})
        EXPECT_TRUE(Legend(QString::fromUtf8(name)).filter(QStringLiteral("PrintText")).isEmpty()) << name;
}

TEST_F(Bautagebuch, FrameGeometry) {
    const QStringList f = Frame();
    ASSERT_GE(f.size(), 10);
    // The order counts as much as the values: pen and fill must be set before the box they apply
    // to, and the first fill value is set again before the box around the whole page.
    EXPECT_EQ(f.mid(0, 5), L({"SetPen 0 5 0", "SetFill - 13684944 -", "DrawBox 950 0 1900 300 1",
                              "SetFill 0 - -", "SetPen 1 0 5"}));
    // 300 + 200 + 2 x 20 + 2500 + 300 - 50
    EXPECT_EQ(f[5], QStringLiteral("DrawBox 0 0 1900 3290 1"));
    EXPECT_EQ(Lines(QStringLiteral("DrawLine")), L({"DrawLine 0 300 1900 300 1", "DrawLine 0 0 1900 0 3",
                                                    "DrawLine 950 0 950 300 1", "DrawLine 950 0 950 250 3"}));
    pp.geometry.pageWidth = 1901;  // halves round to the even neighbour
    EXPECT_TRUE(Frame().contains(QStringLiteral("DrawBox 950 0 1901 300 1")));
    const QStringList caps = Captions(Frame());
    // A quarter of 1901 is 475.25 and three quarters are 1425.75, so the two captions centred in
    // the halves land on 475 and 1426.
    EXPECT_TRUE(caps.contains(QStringLiteral("475 \"#750\" 3 0")));
    EXPECT_TRUE(caps.contains(QStringLiteral("1426 \"#755\" 3 0")));  // 5703 / 4
}

TEST_F(Bautagebuch, TitleAndPageCounter) {
    par[1] = QStringLiteral("Bautagebuch");
    par[2] = 2026;
    par[3] = QStringLiteral("Baustelle Nord");
    const QStringList caps = Captions(Frame());
    EXPECT_TRUE(caps.contains(QStringLiteral("970 \"Bautagebuch\" 1 0")));
    EXPECT_TRUE(caps.contains(QStringLiteral("1880 \"2026\" 2 1")));
    EXPECT_TRUE(caps.contains(QStringLiteral("970 \"Baustelle Nord\" 1 0")));
    EXPECT_TRUE(Frame().contains(QStringLiteral("SetFont - 12 1 - -")));

    // Element 4 holds the number of the previous page: painting adds one, shows the result and
    // stores it back. 41 gives 42, and the text "9" counts as a number and gives 10. A text that
    // is no number, or a Null, starts again at 1 and leaves a trace; an unset value also starts at
    // 1 but leaves none.
    struct Case {
        QVariant start;
        const char* shown;
        qint64 after;
        bool traced;
    } const cases[] = {
        {{}, "1", 1, false},
        {0, "1", 1, false},
        {41, "42", 42, false},
        {QStringLiteral("9"), "10", 10, false},
        {-1, "", 0, false},  // "####" shows nothing for 0
        {QStringLiteral("abc"), "1", 1, true},
        {Null(), "1", 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.start.toString().toStdString());
        par[4] = c.start;
        traces.clear();
        EXPECT_EQ(Counter(), QStringLiteral("1880 \"#90 : %1\" 2 1").arg(QString::fromUtf8(c.shown)));
        EXPECT_EQ(par[4].toLongLong(), c.after);
        EXPECT_EQ(!traces.isEmpty(), c.traced);
    }
    par[4] = QVariant();
    QStringList shown;
    // Element 4 is not touched between the pages, so the run 1, 2, 3 shows that the counter
    // carries over through the stored value.
    for (int page = 0; page < 3; ++page) shown.append(Counter());
    EXPECT_EQ(shown, L({"1880 \"#90 : 1\" 2 1", "1880 \"#90 : 2\" 2 1", "1880 \"#90 : 3\" 2 1"}));
}

TEST_F(Bautagebuch, ContinuationNoteOnlyForTrue) {
    // The note needs a value equal to True, not just a nonzero one: -1 passes, while 1 and the
    // text "True" do not.
    struct Case {
        QVariant p5;
        bool note;
    } const cases[] = {
        {true, true}, {-1, true}, {false, false}, {1, false}, {QStringLiteral("True"), false}, {{}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.p5.toString().toStdString());
        // Set anew in each pass because painting raises it. From 4 this page becomes 5, and the
        // note names the page after it, 6.
        par[4] = 4;
        par[5] = c.p5;
        const QStringList f = Frame();
        const qsizetype at = f.indexOf(QStringLiteral("PrintText 1890 \"#1230 6\" 2 0"));
        EXPECT_EQ(at >= 0, c.note);
        // Looks at the line before the note, so the note must not be at index 0. The expected -45
        // is 4.5 x 10, the height of a 10-point line on this canvas.
        if (at > 0) {
            EXPECT_EQ(f[at - 1], QStringLiteral("SetY -45 3"));
        }  // one 10-pt line above the footer
    }
}

TEST_F(Bautagebuch, HeaderPictureOrFirm) {
    QTemporaryDir prog;
    ASSERT_TRUE(prog.isValid());
    // The closing slash is needed because picture names are appended to the folder as they are.
    ctx.exePf = prog.path() + QLatin1Char('/');
    QImage img(8, 4, QImage::Format_RGB32);
    img.fill(Qt::blue);
    ASSERT_TRUE(img.save(ctx.exePf + QStringLiteral("kopf.png")));
    // This file exists but holds no bytes, so a check for existence alone would take it for a
    // picture.
    QFile empty(ctx.exePf + QStringLiteral("leer.png"));
    ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
    empty.close();

    const QStringList firm = L({"20 \"#740\" 1 1", "20 \"Muster Bau\" 1 0"});
    // No name, a missing file, an empty file and a name that leads out of the folder must each
    // fall back to the printed firm.
    for (const char* name : {"", "fehlt.png", "leer.png", "../kopf.png"}) {
        SCOPED_TRACE(name);
        ctx.btLogoKopf = QString::fromUtf8(name);
        EXPECT_EQ(Captions(Frame()).mid(0, 2), firm);
        // Header pictures end in " 1 11" and footer pictures in " 3 11", so this filter leaves the
        // footer boxes out of the count.
        EXPECT_EQ(Lines(QStringLiteral("TextInBox")).filter(QStringLiteral(" 1 11")).size(), 0);
    }
    ctx.btLogoKopf = QStringLiteral("kopf.png");
    EXPECT_NE(Captions(Frame()).mid(0, 2), firm);
    EXPECT_EQ(Lines(QStringLiteral("TextInBox")).first(),
              QStringLiteral("TextInBox 10 10 940 290 \"%1kopf.png\" 1 11").arg(ctx.exePf));
}

TEST_F(Bautagebuch, FooterPicturesAndLastLine) {
    // Empty picture names still reach the canvas, with the program folder alone.
    EXPECT_EQ(Lines(QStringLiteral("TextInBox")),
              L({"TextInBox 100 50 850 240 \"/prog/\" 3 11", "TextInBox 1050 50 1800 240 \"/prog/\" 3 11"}));
    ctx.btLogoFussLinks = QStringLiteral("links.png");
    ctx.btLogoFussRechts = QStringLiteral("rechts.png");
    EXPECT_TRUE(
        Lines(QStringLiteral("TextInBox")).last().contains(QStringLiteral("\"/prog/rechts.png\" 3 11")));

    // Long enough that the path has to be shortened and may still need cutting to fit.
    ctx.projekt =
        QStringLiteral("/daten/projekte/kunden/2026/bauvorhaben-nordstadt/abschnitt-3/bautagebuch/");
    ctx.titelZusatz = QStringLiteral("Plus");
    const QStringList f = Frame();
    // The switch to the 6-point font marks where the last line begins; everything checked below is
    // read from this index on.
    const qsizetype font = f.indexOf(QStringLiteral("SetFont \"Arial\" 6 0 0 0"));
    ASSERT_GT(font, 0);
    EXPECT_EQ(f[font + 1], QStringLiteral("SetY 273 3"));  // 300 - 27
    const QStringList last = Captions(f.mid(font));
    ASSERT_EQ(last.size(), 2);
    const QString shortened = QStringLiteral("#85: ") + BIBModul01::PfadKuerzen(ctx.projekt);
    // Takes the bare text out of the recorded caption by dropping the four characters in front of
    // it (10, a blank and the quote) and the five after it (the quote, then alignment and
    // advance).
    const QString printed = last[0].mid(4, last[0].size() - 4 - 5);
    EXPECT_TRUE(last[0].startsWith(QStringLiteral("10 \"")));
    // The text may have been cut at the end to fit its width, so just a common beginning can be
    // expected. At 12 per character, 880 leaves room for 73 characters (876).
    EXPECT_TRUE(shortened.startsWith(printed));
    EXPECT_LE(printed.size() * 12, 880);  // 6 pt: 12 per character on this canvas
    EXPECT_EQ(last[1], QStringLiteral("1900 \"#95 Prog Vers. 7.02 Plus\" 2 0"));
}

}  // namespace BautagebuchLegendsTest
