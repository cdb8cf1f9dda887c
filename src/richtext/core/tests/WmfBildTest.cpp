// Windows metafiles drawn through libwmf: the size from the header at a
// resolution or as asked, the drawing itself, the limit on the image, and
// data that is no metafile, broken or too large drawing nothing with a
// reason.
#include <gtest/gtest.h>

#include <QColor>
#include <QFile>
#include <QTemporaryDir>

#include "richtext/core/WmfBild.h"
#include "richtext/core/tests/WmfMuster.h"

namespace WmfBildTestDetail {

using zk::richtext::WmfZeichnen;

TEST(WmfBild, APlaceableMetafileIsDrawnAtItsSizeOrTheSizeAsked) {
    const QByteArray wmf = zk::test::WmfRechteck(1440, 720, 0x000000FF);  // an inch by half, red
    const auto beiDpi = WmfZeichnen(wmf, 96);
    ASSERT_FALSE(beiDpi.bild.isNull()) << beiDpi.fehler.toStdString();
    EXPECT_NEAR(beiDpi.bild.width(), 96, 2);
    EXPECT_NEAR(beiDpi.bild.height(), 48, 2);
    const QColor mitte = beiDpi.bild.pixelColor(48, 24);
    EXPECT_GT(mitte.red(), 200);
    EXPECT_LT(mitte.green(), 50);
    EXPECT_LT(mitte.blue(), 50);

    const auto gefragt = WmfZeichnen(wmf, 96, QSize(300, 150));
    ASSERT_FALSE(gefragt.bild.isNull());
    EXPECT_EQ(gefragt.bild.size(), QSize(300, 150));
    EXPECT_GT(gefragt.bild.pixelColor(150, 75).red(), 200);
    // A size beyond the limit is scaled into it, keeping its proportions.
    const auto riesig = WmfZeichnen(wmf, 96, QSize(40000, 200));
    ASSERT_FALSE(riesig.bild.isNull());
    EXPECT_EQ(riesig.bild.size(), QSize(zk::richtext::kWmfMaxPixel, 20));
}

TEST(WmfBild, AMetafileWithoutHeaderIsDrawnAtTheSizeAsked) {
    const auto r = WmfZeichnen(zk::test::WmfRechteck(1000, 1000, 0x00FF0000, false), 300, QSize(100, 100));
    ASSERT_FALSE(r.bild.isNull()) << r.fehler.toStdString();
    EXPECT_EQ(r.bild.size(), QSize(100, 100));
    EXPECT_GT(r.bild.pixelColor(50, 50).blue(), 200);
}

TEST(WmfBild, DataThatIsNoPlayableMetafileDrawsNothingAndSaysWhy) {
    const QByteArray gut = zk::test::WmfRechteck(1440, 720, 0x000000FF);
    QByteArray zuLangerSatz = gut;
    const int rechteck = gut.size() - 6 - 14;  // the rectangle's record, before the end record
    zuLangerSatz[rechteck + 2] = char(0xFF);   // claims far more words than the file has
    zuLangerSatz[rechteck + 3] = char(0x7F);
    const struct {
        const char* fall;
        QByteArray daten;
    } faelle[] = {
        {"leer", QByteArray()},
        {"kein Metafile", QByteArray("\x89PNG\r\n\x1a\n das ist kein Metafile", 30)},
        {"abgeschnitten", gut.left(30)},
        {"Satz länger als die Datei", zuLangerSatz},
        {"zu groß", QByteArray(int(zk::richtext::kWmfMaxBytes) + 1, '\0')},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        const auto r = WmfZeichnen(f.daten, 96);
        EXPECT_TRUE(r.bild.isNull());
        EXPECT_FALSE(r.fehler.isEmpty());
    }
}

TEST(WmfBild, AFileIsReadAndAMissingOneSaysSo) {
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(QStringLiteral("LOGO.WMF"));
    QFile datei(pfad);
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    datei.write(zk::test::WmfRechteck(720, 720, 0x0000FF00));
    datei.close();
    EXPECT_FALSE(zk::richtext::WmfDateiZeichnen(pfad, 96).bild.isNull());
    const auto fehlt = zk::richtext::WmfDateiZeichnen(ordner.filePath(QStringLiteral("FEHLT.WMF")), 96);
    EXPECT_TRUE(fehlt.bild.isNull());
    EXPECT_FALSE(fehlt.fehler.isEmpty());
}

}  // namespace WmfBildTestDetail
