// The measurement-sheet footer as recorded calls, and which pictures the
// legends may place.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include "base/core/PathSplit.h"
#include "legends/core/LegendPicture.h"
#include "legends/core/tests/LegendTestSupport.h"

namespace MessblattFussTest {

using zk::legends::AcceptedPicture;
using zk::legends::test::LegendTest;
using zk::legends::test::Null;

// Takes the footer out of the Leg_Ambl01 legend and checks its sheet caption, date line, lower
// part and logo boxes. Footer repaints the whole legend at each call, so a change to par, ctx or
// the page geometry shows in the next call. The logo test looks at the recorded box calls, which
// hold a path without needing the picture to exist. The last test stands apart from the fixture
// and asks AcceptedPicture about real files in temporary folders.
class MessblattFuss : public LegendTest {
protected:
    // The footer's lines: from its 10-pt font on.
    QStringList Footer() {
        // Legend is used here because ColumnLegend cuts off exactly this part. The font line stays
        // in the result as element 0.
        const QStringList l = Legend(QStringLiteral("Leg_Ambl01"));
        return l.mid(l.indexOf(QStringLiteral("SetFont \"Arial\" 10 0 0 0")));
    }
    QStringList FooterCaptions() { return Captions(Footer()); }
};

// The caption joins element 3, a point and element 2: 12 and 1 give "#1235 12.1". It needs
// something in element 3, where a number 0 or an empty text is not enough but a single blank is,
// and it is left out when element 2 is 0.
TEST_F(MessblattFuss, SheetCaptionByParameters) {
    struct Case {
        QVariant p3, p2;
        bool shown;
        const char* caption;
    } const cases[] = {
        {{}, 1, false, ""},
        {QStringLiteral(""), 1, false, ""},
        {QStringLiteral("12"), 1, true, "#1235 12.1"},
        {12, 1, true, "#1235 12.1"},
        {0, 1, false, ""},
        {QStringLiteral("12"), 0, false, ""},
        {12, 0, false, ""},
        {QStringLiteral(" "), 2, true, "#1235  .2"},
    };
    for (const Case& c : cases) {
        par[3] = c.p3;
        par[2] = c.p2;
        const QStringList f = Footer();
        // Element 0 is the font line, so the caption's SetY would be element 1 and its text
        // element 2. The size check comes first, as a footer of one line has no f[1].
        EXPECT_EQ(f.size() > 1 && f[1] == QStringLiteral("SetY 0 3"), c.shown)
            << c.p3.toString().toStdString();
        if (c.shown) {
            EXPECT_EQ(f[2], QStringLiteral("PrintText 950 \"%1\" 3 0").arg(QString::fromUtf8(c.caption)));
        }
    }
}

TEST_F(MessblattFuss, DateLine) {
    // day counts days from 01.01.1980: 16135 days later is 05.03.2024, and 16135.5 rounds to
    // 16136, the day after. 0 prints no date. 43830 would be 01.01.2100 and prints ten blanks,
    // without a trace; a text that is no number prints nothing and is traced.
    struct Case {
        QVariant day;
        const char* date;
        bool traced;
    } const cases[] = {
        {0, "", false},
        {16135, "05.03.2024", false},
        {31000, "15.11.2064", false},
        {43830, "          ", false},
        {QStringLiteral("x"), "", true},
        {16135.5, "06.03.2024", false},
    };
    for (const Case& c : cases) {
        par[9] = c.day;
        // PageEnd clears the recorded lines but not the traces, so without this the text case
        // would make the case after it look traced.
        traces.clear();
        const QStringList caps = FooterCaptions();
        EXPECT_EQ(caps[0], QStringLiteral("20 \"#715 %1\" 1 0").arg(QString::fromUtf8(c.date)))
            << c.day.toString().toStdString();
        EXPECT_EQ(!traces.isEmpty(), c.traced);
        EXPECT_EQ(caps.size(), 6);  // the footer goes on to its end
    }
}

TEST_F(MessblattFuss, LowerPartByStandFussAndProjectSetting) {
    ctx.progName = QStringLiteral("Prog");
    ctx.versionMajor = 7;
    ctx.versionMinor = 2;
    ctx.druckStempel = QStringLiteral("Stempel");
    ctx.projekt = QStringLiteral("/daten/projekte/kunden/zweitausendsechsundzwanzig/bauvorhaben/P123");
    ASSERT_EQ(ctx.projekt.size(), 66);
    pp.geometry.pageWidth = 1900;
    QStringList caps = FooterCaptions();
    // The minor version is printed with two digits: 7 and 2 become 7.02.
    EXPECT_EQ(caps.mid(4), zk::legends::test::L({"0 \"Stempel\" 1 0", "1900 \"#95 Prog #16345 7.02 \" 2 1"}));
    // The project setting adds one caption, which takes index 5 between the stamp and the program
    // line.
    ctx.drPrj = true;
    caps = FooterCaptions();
    ASSERT_EQ(caps.size(), 7);
    EXPECT_TRUE(caps[5].startsWith(QStringLiteral("275 \"#85: /daten/projekte/")));
    // Shortened, then cut to what fits into 650: printed, never opened.
    const QString shortened = QStringLiteral("#85: ") + BIBModul01::PfadKuerzen(ctx.projekt);
    // Takes the bare text out of the recorded caption: the five characters of 275, blank and quote
    // in front, and the five of quote, blank, 1, blank, 0 behind.
    const QString printed = caps[5].mid(5, caps[5].size() - 5 - 5);
    EXPECT_TRUE(shortened.startsWith(printed));
    EXPECT_LT(printed.size(), 5 + ctx.projekt.size());

    // This switch selects the other lower part, where the project path is printed at full length.
    // The sheet number counts on from the first page's: 5 for page 1 makes 7 for page 3.
    ctx.amblStandFuss = true;
    ctx.amblNrSeite1 = 5;
    pp.geometry.pageNumber = 3;
    const QStringList f = Footer();
    caps = Captions(f);
    EXPECT_EQ(caps[4], QStringLiteral("0 \"#10: %1\" 1 0").arg(ctx.projekt));
    EXPECT_EQ(caps[5], QStringLiteral("1900 \"#2280: 7\" 2 1"));
    EXPECT_TRUE(f.contains(QStringLiteral("DrawHLine 1 0 0 0 4")));
    EXPECT_EQ(caps.size(), 8);  // the project setting has no say here
}

TEST_F(MessblattFuss, LogosByNameAndParameter10) {
    ctx.exePf = QStringLiteral("/prog/");
    auto boxes = [&] {
        QStringList out;
        for (const QString& l : Footer())
            if (l.startsWith(QLatin1String("TextInBox"))) out.append(l);
        return out;
    };
    ctx.logoLinks = QStringLiteral("links.png");
    // A name of blanks counts as no logo, so one box remains.
    ctx.logoRechts = QStringLiteral("   ");
    QStringList b = boxes();
    ASSERT_EQ(b.size(), 1);
    EXPECT_TRUE(b[0].contains(QStringLiteral("\"/prog/links.png\" 3 11")));
    // "#2800" is what the fixture's ctx.text returns for number 2800. A logo name equal to that
    // text, apart from blanks around it, gives no box either.
    ctx.logoRechts = QStringLiteral(" #2800 ");
    EXPECT_EQ(boxes().size(), 1);
    ctx.logoRechts = QStringLiteral("../x.png");
    EXPECT_EQ(boxes().size(), 2);  // the canvas of the engine refuses it
    // The value 3 in element 10 removes both boxes, as a number and as a text.
    par[10] = 3;
    EXPECT_TRUE(boxes().isEmpty());
    par[10] = QStringLiteral("3");
    EXPECT_TRUE(boxes().isEmpty());
}

TEST(LegendPicture, OnlyPlainPicturesOfTheProgramFolder) {
    QTemporaryDir prog, outside;
    ASSERT_TRUE(prog.isValid() && outside.isValid());
    const QString pf = prog.path() + QLatin1Char('/');
    QImage img(8, 4, QImage::Format_RGB32);
    img.fill(Qt::red);
    ASSERT_TRUE(img.save(pf + QStringLiteral("logo.png")));
    ASSERT_TRUE(img.save(outside.path() + QStringLiteral("/fremd.png")));
    QDir(prog.path()).mkdir(QStringLiteral("sub"));
    ASSERT_TRUE(img.save(pf + QStringLiteral("sub/x.png")));
    // The link's own path lies in the program folder while its target lies outside, so a check of
    // the path alone would not tell it from logo.png.
    QFile::link(outside.path() + QStringLiteral("/fremd.png"), pf + QStringLiteral("link.png"));
    // A file that exists and bears a picture's ending but holds plain text.
    QFile text(pf + QStringLiteral(".png"));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("kein Bild");
    text.close();

    EXPECT_TRUE(AcceptedPicture(pf + QStringLiteral("logo.png"), pf));
    // Blanks around the file name do not matter.
    EXPECT_TRUE(AcceptedPicture(pf + QStringLiteral(" logo.png "), pf));
    // sub/x.png and fremd.png are readable pictures, refused for their place; the others are no
    // file name, climb out of the folder, do not exist or hold no picture.
    for (const QString& bad :
         {pf, pf + QStringLiteral("   "), pf + QStringLiteral("../x.png"), pf + QStringLiteral("sub/x.png"),
          outside.path() + QStringLiteral("/fremd.png"), pf + QStringLiteral("link.png"),
          pf + QStringLiteral(".png"), pf + QStringLiteral("fehlt.png"), pf + QStringLiteral(".."),
          pf + QString(65, QLatin1Char('a'))}) {
        // Declared inside the loop, so a reason left by the path before cannot pass for this
        // one's.
        QString why;
        EXPECT_FALSE(AcceptedPicture(bad, pf, &why)) << bad.toStdString();
        EXPECT_FALSE(why.isEmpty());
    }
    // The same picture was accepted above; without a program folder to compare with, it is
    // refused.
    EXPECT_FALSE(AcceptedPicture(pf + QStringLiteral("logo.png"), QString()));
}

}  // namespace MessblattFussTest
