// The toolbar pictures the program draws itself.
#include <gtest/gtest.h>

#include <QImage>

#include "shell/ui/DrawnToolbarPictures.h"
#include "shell/ui/ToolbarPictures.h"
#include "testsupport/Fixture.h"

namespace DrawnToolbarPicturesTest {

class DrawnToolbarPictures : public zk::test::Fixture {};

// The share of a picture's pixels that are drawn (not transparent).
double Gedeckt(const QImage& bild) {
    int n = 0;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x) n += qAlpha(bild.pixel(x, y)) > 0 ? 1 : 0;
    return static_cast<double>(n) / (bild.width() * bild.height());
}

TEST_F(DrawnToolbarPictures, EachDrawnPictureIsDrawnAtEverySizeAndDiffersFromTheOthers) {
    std::vector<QImage> bilder;
    for (const int nummer : {6, 7, 14, 26, 29, 35}) {
        const QIcon icon = zk::ToolbarPicture(nummer);
        ASSERT_FALSE(icon.isNull()) << nummer;
        for (const int groesse : {16, 24, 32}) {
            const QImage bild = icon.pixmap(groesse, groesse).toImage();
            EXPECT_EQ(bild.size(), QSize(groesse, groesse)) << nummer;
            // Drawn, but not a filled square.
            EXPECT_GT(Gedeckt(bild), 0.3) << nummer << " at " << groesse;
            EXPECT_LT(Gedeckt(bild), 0.95) << nummer << " at " << groesse;
        }
        bilder.push_back(icon.pixmap(32, 32).toImage());
    }
    for (size_t i = 0; i < bilder.size(); ++i)
        for (size_t j = i + 1; j < bilder.size(); ++j) EXPECT_NE(bilder[i], bilder[j]) << i << " and " << j;
    EXPECT_TRUE(zk::DrawnToolbarPicture(30).isNull());  // the theme's picture stays the theme's
    EXPECT_TRUE(zk::ToolbarPicture(999).isNull());
}

}  // namespace DrawnToolbarPicturesTest
