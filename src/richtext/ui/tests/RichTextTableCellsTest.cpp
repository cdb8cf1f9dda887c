// Tables in the rich-text control: the cells' frame lines are drawn and the
// control gives the cells back as it got them.
#include <QImage>

#include <gtest/gtest.h>

#include "richtext/ui/RichTextControl.h"

namespace RichTextTableCellsTestDetail {

// Two cells of 3 cm with a 2-pixel rule below, a paragraph after the table.
const QByteArray kRtf =
    "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}"
    "\\trowd\\trgaph70\\clbrdrb\\brdrs\\brdrw30\\cellx1701\\clbrdrb\\brdrs\\brdrw30\\cellx3402\r\n"
    "\\pard\\intbl Summe\\cell\\pard\\intbl\\qr 12,00\\cell\\row\r\n"
    "\\pard Danach\\par}";

// The rows of `image` in which at least `share` of the pixels between x0
// and x1 are dark.
std::vector<int> DarkRows(const QImage& image, int x0, int x1, double share) {
    std::vector<int> rows;
    for (int y = 0; y < image.height(); ++y) {
        int dark = 0;
        for (int x = x0; x < x1; ++x) dark += qGray(image.pixel(x, y)) < 96 ? 1 : 0;
        if (dark >= share * (x1 - x0)) rows.push_back(y);
    }
    return rows;
}

TEST(RichTextTableCells, TheRuleBelowIsDrawnAndKept) {
    zk::richtext::RichTextControl control;
    control.resize(400, 160);
    ASSERT_TRUE(control.setRtf(kRtf));
    const QByteArray back = control.rtf();
    EXPECT_TRUE(back.contains("\\clbrdrb\\brdrs\\brdrw30\\cellx1701\\clbrdrb\\brdrs\\brdrw30\\cellx3402"));

    const QImage picture = control.viewport()->grab().toImage();
    // 3402 twips are 226 pixels: a line over most of that width, none beyond it.
    const std::vector<int> rule = DarkRows(picture, 10, 220, 0.9);
    ASSERT_FALSE(rule.empty());
    EXPECT_LE(rule.size(), 3u);
    EXPECT_TRUE(DarkRows(picture, 240, 390, 0.5).empty());
}

}  // namespace RichTextTableCellsTestDetail
