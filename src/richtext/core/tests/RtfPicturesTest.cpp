// Pictures in RTF: PNG and JPEG pictures and Windows metafiles are read as
// images at their size, also inside \shppict; a broken picture and the
// \nonshppict twin are stepped over.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextImageFormat>

#include "richtext/core/RichTextDrawing.h"
#include "richtext/core/RtfReader.h"
#include "richtext/core/tests/WmfMuster.h"

namespace RtfPicturesTestDetail {

QByteArray Hex(const char* format) {
    QImage bild(30, 10, QImage::Format_RGB32);
    bild.fill(Qt::blue);
    QByteArray roh;
    QBuffer puffer(&roh);
    puffer.open(QIODevice::WriteOnly);
    bild.save(&puffer, format);
    QByteArray hex = roh.toHex();
    for (qsizetype i = 64; i < hex.size(); i += 65) hex.insert(i, '\n');  // as editors wrap it
    return hex;
}

// The images of `doc` with their sizes in document units.
std::vector<QSizeF> Bilder(const QTextDocument& doc) {
    std::vector<QSizeF> bilder;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat f = it.fragment().charFormat();
            if (!f.isImageFormat()) continue;
            const QTextImageFormat i = f.toImageFormat();
            EXPECT_FALSE(doc.resource(QTextDocument::ImageResource, QUrl(i.name())).isNull());
            bilder.emplace_back(i.width(), i.height());
        }
    return bilder;
}

TEST(RtfPictures, PngAndJpegPicturesAreReadAtTheirSize) {
    const QByteArray rtf = "{\\rtf1\\ansi Logo {\\pict\\pngblip\\picw30\\pich10\\picwgoal1440\\pichgoal720 " +
                           Hex("PNG") + "} und {\\*\\shppict{\\pict\\jpegblip\\picscalex50\\picscaley50 " +
                           Hex("JPG") + "}}{\\nonshppict{\\pict\\wmetafile8 0100}} Ende\\par}";
    QTextDocument doc;
    const zk::rtf::RtfReadResult r = zk::rtf::Read(rtf, doc);
    ASSERT_TRUE(r.ok) << r.error.toStdString();
    const std::vector<QSizeF> bilder = Bilder(doc);
    ASSERT_EQ(bilder.size(), 2u);
    EXPECT_DOUBLE_EQ(bilder[0].width(), 96.0);  // an inch
    EXPECT_DOUBLE_EQ(bilder[0].height(), 48.0);
    EXPECT_DOUBLE_EQ(bilder[1].width(), 15.0);  // its pixels, at half scale
    EXPECT_TRUE(doc.toPlainText().startsWith(QStringLiteral("Logo ")));
    EXPECT_TRUE(doc.toPlainText().endsWith(QStringLiteral(" Ende")));
    // The picture takes its room in the layout.
    QTextDocument ohne;
    zk::rtf::Read("{\\rtf1\\ansi Logo und Ende\\par}", ohne);
    EXPECT_GT(zk::richtext::MeasureHeight(doc, 1700, 254), zk::richtext::MeasureHeight(ohne, 1700, 254) + 50);
}

TEST(RtfPictures, AMetafileIsDrawnAtItsGoalOrItsOwnSize) {
    const QByteArray hex = zk::test::WmfRechteck(1000, 500, 0x000000FF, false).toHex();
    QTextDocument doc;
    const zk::rtf::RtfReadResult r =
        zk::rtf::Read("{\\rtf1\\ansi A{\\pict\\wmetafile8\\picw2540\\pich1270\\picwgoal2880\\pichgoal1440 " +
                          hex + "}B{\\pict\\wmetafile8\\picw2540\\pich1270 " + hex + "}C\\par}",
                      doc);
    ASSERT_TRUE(r.ok);
    const std::vector<QSizeF> bilder = Bilder(doc);
    ASSERT_EQ(bilder.size(), 2u);
    EXPECT_DOUBLE_EQ(bilder[0].width(), 192.0);  // the goal: two inches
    EXPECT_DOUBLE_EQ(bilder[0].height(), 96.0);
    EXPECT_DOUBLE_EQ(bilder[1].width(), 96.0);  // its own size: 25.4 mm
    EXPECT_DOUBLE_EQ(bilder[1].height(), 48.0);
    EXPECT_EQ(doc.toPlainText().remove(QChar::ObjectReplacementCharacter), QStringLiteral("ABC"));
}

TEST(RtfPictures, ABrokenPictureIsSteppedOver) {
    QTextDocument doc;
    const zk::rtf::RtfReadResult r = zk::rtf::Read(
        "{\\rtf1\\ansi A{\\pict\\wmetafile8\\picw10 0100ff}B{\\pict\\pngblip 89504e47zz}C\\par}", doc);
    ASSERT_TRUE(r.ok);
    EXPECT_TRUE(Bilder(doc).empty());
    EXPECT_EQ(doc.toPlainText(), QStringLiteral("ABC"));
}

}  // namespace RtfPicturesTestDetail
