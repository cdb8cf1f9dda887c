// Windows-1252 and code page 850: every code both ways, known mappings, lost
// characters and the one-byte upper-casing.
#include <QSet>

#include <gtest/gtest.h>

#include "base/core/AnsiCodec.h"

namespace AnsiCodecTest {

struct CodePage {
    const char* name;
    QByteArray (*encode)(const QString&, int*);
    QString (*decode)(const QByteArray&);
    QChar (*toChar)(unsigned char);
    int (*toCode)(QChar);
};

const CodePage kAnsi{"1252", zk::ToAnsi, zk::FromAnsi, zk::AnsiToChar, zk::CharToAnsi};
const CodePage kOem{"850", zk::ToOem, zk::FromOem, zk::OemToChar, zk::CharToOem};

TEST(AnsiCodec, EveryCodeRoundTripsToItsOwnCharacter) {
    QByteArray all;
    for (int b = 0; b < 256; ++b) all += char(b);
    for (const CodePage& cp : {kAnsi, kOem}) {
        SCOPED_TRACE(cp.name);
        const QString text = cp.decode(all);
        ASSERT_EQ(text.size(), 256);
        EXPECT_EQ(QSet<QChar>(text.begin(), text.end()).size(), 256);  // no two codes share a character
        int lost = -1;
        EXPECT_EQ(cp.encode(text, &lost), all);
        EXPECT_EQ(lost, 0);
        for (int b = 0; b < 256; ++b) {
            EXPECT_EQ(cp.toChar(uchar(b)), text[b]) << b;
            EXPECT_EQ(cp.toCode(text[b]), b) << b;
        }
    }
}

TEST(AnsiCodec, KnownMappings) {
    struct Case {
        const CodePage& cp;
        int code;
        char16_t c;
    };
    const Case cases[] = {
        {kAnsi, 0x80, u'€'},   {kAnsi, 0xE4, u'ä'},   {kAnsi, 0xDF, u'ß'},   {kAnsi, 0x9F, u'Ÿ'},
        {kAnsi, 0x8A, u'Š'},   {kAnsi, 0x96, u'–'},   {kAnsi, 0xA0, 0x00A0}, {kAnsi, 0x81, 0x0081},
        {kAnsi, 0x8D, 0x008D}, {kAnsi, 0x8F, 0x008F}, {kAnsi, 0x90, 0x0090}, {kAnsi, 0x9D, 0x009D},
        {kAnsi, 0x41, u'A'},   {kOem, 0x84, u'ä'},    {kOem, 0xE1, u'ß'},    {kOem, 0x9B, u'ø'},
        {kOem, 0x9D, u'Ø'},    {kOem, 0x8E, u'Ä'},    {kOem, 0x9A, u'Ü'},    {kOem, 0x81, u'ü'},
        {kOem, 0xD5, u'ı'},    {kOem, 0xB0, u'░'},    {kOem, 0xC4, u'─'},    {kOem, 0xFF, 0x00A0},
        {kOem, 0xF0, 0x00AD},  {kOem, 0x0A, u'\n'},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.cp.name) + " code " + std::to_string(c.code));
        EXPECT_EQ(c.cp.decode(QByteArray(1, char(c.code))), QString(QChar(c.c)));
        EXPECT_EQ(c.cp.encode(QString(QChar(c.c)), nullptr), QByteArray(1, char(c.code)));
    }
}

TEST(AnsiCodec, CharactersWithoutCodeBecomeQuestionMarksAndAreCounted) {
    struct Case {
        const CodePage& cp;
        QString text;
        QByteArray bytes;
        int lost;
    };
    const Case cases[] = {
        {kAnsi, QStringLiteral("Straße 5 €"),
         "Stra\xDF"
         "e 5 \x80",
         0},
        {kAnsi, QStringLiteral("Łódź"),
         "?\xF3"
         "d?",
         2},
        {kAnsi, QString(QChar(0x0080)), "?", 1},            // a C1 control that has no code of its own
        {kAnsi, QStringLiteral("a\U0001F600b"), "a?b", 1},  // one character outside the BMP
        {kAnsi, QString(QChar(0xD800)) + u'x', "?x", 1},    // a lone surrogate
        {kOem, QStringLiteral("Größe €"),
         "Gr\x94\xE1"
         "e ?",
         1},
        {kOem, QStringLiteral("“x”"), "?x?", 2},
        {kAnsi, QString(), "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.cp.name) + " " + c.text.toStdString());
        int lost = -1;
        EXPECT_EQ(c.cp.encode(c.text, &lost), c.bytes);
        EXPECT_EQ(lost, c.lost);
    }
    EXPECT_EQ(zk::CharToAnsi(QChar(0x0141)), -1);
    EXPECT_EQ(zk::CharToOem(QChar(0x20AC)), -1);
}

// A field of fixed width: the same bytes as ToAnsi, cut at the width or
// filled up with blanks; characters without a code count also beyond it.
TEST(AnsiCodec, AFieldIsCutOrFilledAndCountsEveryLostCharacter) {
    const struct {
        QString text;
        int width;
        QByteArray bytes;
        int lost;
    } cases[] = {
        {QStringLiteral("ab"), 4, "ab  ", 0},
        {QString(), 2, "  ", 0},
        {QStringLiteral("abcd"), 4, "abcd", 0},
        {QStringLiteral("abcd😀"), 4, "abcd", 1},  // plain ASCII up to the width
        {QStringLiteral("abcdŁ€"), 4, "abcd", 1},
        {QStringLiteral("Ä€x"), 2, "\xC4\x80", 0},
        {QStringLiteral("😀😀xyz"), 4, "??xy", 2},
        {QStringLiteral("a😀"), 1, "a", 1},  // a pair beyond the width is one character
        {QString(QChar(0xDC00)) + QStringLiteral("b"), 3, "?b ", 1},
        {QString(QChar(0)) + QStringLiteral("ä"), 3, QByteArray("\0\xE4 ", 3), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        QByteArray field(c.width + 2, '#');
        EXPECT_EQ(zk::ToAnsiField(c.text, field.data() + 1, c.width), c.lost);
        EXPECT_EQ(field, '#' + c.bytes + '#');
        int lost = -1;
        EXPECT_EQ(zk::ToAnsi(c.text, &lost).leftJustified(c.width, ' ', true), c.bytes);
        EXPECT_EQ(lost, c.lost);
    }
}

TEST(AnsiCodec, UpperCasingKeepsOneByteForEveryCode) {
    const std::pair<char16_t, char16_t> cases[] = {
        {u'a', u'A'}, {u'z', u'Z'}, {u'ä', u'Ä'}, {u'ö', u'Ö'}, {u'ü', u'Ü'}, {u'þ', u'Þ'},
        {u'ÿ', u'Ÿ'}, {u'š', u'Š'}, {u'œ', u'Œ'}, {u'ž', u'Ž'}, {u'ß', u'ß'}, {u'µ', u'µ'},
        {u'÷', u'÷'}, {u'Ä', u'Ä'}, {u'1', u'1'}, {u'€', u'€'},
    };
    for (const auto& [lower, upper] : cases) {
        EXPECT_EQ(zk::AnsiUpper(uchar(zk::CharToAnsi(QChar(lower)))), zk::CharToAnsi(QChar(upper)))
            << QString(QChar(lower)).toStdString();
    }
    EXPECT_EQ(zk::FromAnsi(zk::AnsiUpper(zk::ToAnsi(QStringLiteral("Straße größer")))),
              QStringLiteral("STRAßE GRÖßER"));
}

// The eight-at-a-time path must give what the table gives, for every code,
// at every place in a chunk and for the bytes after the last whole chunk;
// also when copying onto itself.
TEST(AnsiCodec, FastUpperCasingMatchesTheTable) {
    QByteArray every(256, '\0');
    for (int c = 0; c < 256; ++c) every[c] = static_cast<char>(c);
    const QByteArray ascii = QByteArrayLiteral("abcdefghijklmnopqrstuvwxyz`{@[ 09 AZaz");
    for (const QByteArray& source : {every, ascii, ascii + every + ascii}) {
        for (qsizetype start = 0; start < 9; ++start) {
            for (qsizetype n : {qsizetype(0), qsizetype(1), qsizetype(7), qsizetype(8), qsizetype(9),
                                source.size() - start}) {
                if (start + n > source.size()) continue;
                const QByteArray part = source.mid(start, n);
                QByteArray copied(n, 'x');
                zk::AnsiUpperCopy(part.constData(), copied.data(), n);
                EXPECT_EQ(copied, zk::AnsiUpper(part)) << start << " " << n;
                QByteArray inPlace = part;
                zk::AnsiUpperInPlace(inPlace);
                EXPECT_EQ(inPlace, zk::AnsiUpper(part)) << start << " " << n;
            }
        }
    }
    for (int c = 0; c < 256; ++c) EXPECT_EQ(zk::AnsiUpperTable()[c], zk::AnsiUpper(uchar(c))) << c;
}

// Texts decoded many bytes at a time where they are plain ASCII: every code
// at every place of texts up to 40 bytes long gives its own character.
TEST(AnsiCodec, FastDecodingMatchesTheTable) {
    for (const CodePage& cp : {kAnsi, kOem}) {
        SCOPED_TRACE(cp.name);
        for (int n = 1; n <= 40; ++n) {
            for (int stelle = 0; stelle < n; ++stelle) {
                for (int code = 0; code < 256; code += (code < 0x7E ? 0x3F : 1)) {
                    QByteArray bytes(n, 'a');
                    bytes[stelle] = static_cast<char>(code);
                    const QString text = cp.decode(bytes);
                    ASSERT_EQ(text.size(), n);
                    for (int i = 0; i < n; ++i)
                        ASSERT_EQ(text[i], cp.toChar(uchar(bytes[i]))) << n << " " << stelle << " " << code;
                }
            }
        }
    }
    const QByteArray feld = QByteArrayLiteral("A00000042     ");  // a field under 16 bytes
    EXPECT_EQ(zk::FromAnsi(feld.constData(), feld.size()), QString::fromLatin1(feld));
}

}  // namespace AnsiCodecTest
