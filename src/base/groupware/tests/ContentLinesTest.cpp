// Escapes, folding and the bounded reader of the content lines.
#include <gtest/gtest.h>

#include "base/groupware/ContentLines.h"
#include "testsupport/DamagedFiles.h"

namespace G = zk::groupware;

TEST(ContentLines, EscapesEverySpecialCharacterAndReadsItBack) {
    struct Fall {
        const char* text;
        const char* escaped;
    };
    const Fall faelle[] = {
        {"plain", "plain"},
        {"a;b,c\\d", "a\\;b\\,c\\\\d"},
        {"Zeile 1\r\nZeile 2\nZeile 3\rEnde", "Zeile 1\\nZeile 2\\nZeile 3\\nEnde"},
        {"ÄÖÜ äöü ß", "ÄÖÜ äöü ß"},
        {"", ""},
    };
    for (const Fall& f : faelle) {
        const QString text = QString::fromUtf8(f.text);
        EXPECT_EQ(G::EscapeText(text), QString::fromUtf8(f.escaped)) << f.text;
        // All three kinds of line break come back as a single LF, so the round trip is compared
        // with normalized text. CR LF has to be replaced first, or it would count as two breaks.
        QString back = text;
        back.replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
            .replace(QLatin1Char('\r'), QLatin1Char('\n'));
        EXPECT_EQ(G::UnescapeText(G::EscapeText(text)), back) << f.text;
    }
    // The escaped semicolon stays inside its part, and the empty third part is kept, because the
    // parts of a structured value are known by position.
    EXPECT_EQ(G::SplitStructured(QStringLiteral("a\\;b;c;;d")), (QStringList{"a;b", "c", "", "d"}));
    EXPECT_EQ(G::JoinStructured({"a;b", "c"}), QStringLiteral("a\\;b;c"));
}

TEST(ContentLines, FoldsAt75OctetsWithoutSplittingACharacter) {
    const QByteArray ascii(200, 'x');
    const QByteArray folded = G::FoldLine(ascii);
    const QList<QByteArray> lines = folded.split('\n');
    // Splitting at LF leaves the CR on each piece, hence 76. The blank that leads a continuation
    // counts towards the 75 octets.
    for (const QByteArray& l : lines) EXPECT_LE(l.size(), 76) << "75 octets and the CR";
    EXPECT_TRUE(folded.endsWith("\r\n"));
    // Umlauts are two octets each: a cut never falls between them.
    const QByteArray umlauts = QStringLiteral("NOTE:%1").arg(QString(100, QChar(0xE4))).toUtf8();
    const QByteArray f2 = G::FoldLine(umlauts);
    for (const QByteArray& l : f2.split('\n')) {
        const QByteArray piece = l.startsWith(' ') ? l.mid(1) : l;
        // Each piece is decoded alone, without its blank and CR; half a UTF-8 sequence would show
        // up as U+FFFD.
        EXPECT_EQ(QString::fromUtf8(piece.chopped(piece.endsWith('\r') ? 1 : 0)).contains(QChar(0xFFFD)),
                  false);
        EXPECT_LE(l.size(), 76);
    }
    // Unfolding gives the line back.
    const G::ReadResult r = G::Parse("BEGIN:VCARD\r\n" + f2 + "END:VCARD\r\n", QStringLiteral("VCARD"));
    ASSERT_TRUE(r.ok()) << r.detail.toStdString();
    EXPECT_EQ(r.component.text(QStringLiteral("NOTE")), QString(100, QChar(0xE4)));
}

TEST(ContentLines, NoValueCanStartAPropertyOfItsOwn) {
    G::Component c{QStringLiteral("VCARD"), {}, {}};
    c.setText(QStringLiteral("NOTE"), QStringLiteral("harmlos\r\nEND:VCARD\r\nBEGIN:VCARD\nFN:Eindringling"));
    // Also a raw value handed over unescaped, and a parameter with a break.
    c.properties.append({QString(),
                         QStringLiteral("X-RAW"),
                         {QStringLiteral("A=1\r\nFN:x")},
                         QStringLiteral("eins\nFN:zwei")});
    const QByteArray bytes = G::Serialize(c);
    // Continuations start with a blank and are not counted. That leaves BEGIN, NOTE, X-RAW and
    // END; a break that got through would make a fifth line.
    int lines = 0;
    for (const QByteArray& l : bytes.split('\n'))
        if (!l.isEmpty() && !l.startsWith(' ')) ++lines;
    EXPECT_EQ(lines, 4) << bytes.toStdString();
    const G::ReadResult r = G::Parse(bytes, QStringLiteral("VCARD"));
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r.component.properties.size(), 2);
    EXPECT_EQ(r.component.find(QStringLiteral("FN")), nullptr);
    EXPECT_EQ(r.component.text(QStringLiteral("NOTE")),
              QStringLiteral("harmlos\nEND:VCARD\nBEGIN:VCARD\nFN:Eindringling"));
}

TEST(ContentLines, TheReaderIsBounded) {
    G::ReadLimits limits;
    limits.maxBytes = 4096;
    limits.maxLineBytes = 200;
    limits.maxProperties = 10;
    // A, B and C may nest, so the BEGIN of D is one level too many.
    limits.maxDepth = 3;
    struct Fall {
        QByteArray bytes;
        G::ReadError error;
    };
    QByteArray many = "BEGIN:VCARD\r\n";
    for (int i = 0; i < 11; ++i) many += "X-A:" + QByteArray::number(i) + "\r\n";
    many += "END:VCARD\r\n";
    // The two physical lines have 155 and 101 bytes, each under the limit of 200; only the
    // unfolded line with its 255 exceeds it.
    const QByteArray longLine =
        "BEGIN:VCARD\r\nNOTE:" + QByteArray(150, 'a') + "\r\n " + QByteArray(100, 'b') + "\r\nEND:VCARD\r\n";
    // Each input breaks one rule. Among the malformed ones are a line without a colon, a missing
    // END, an END of another name and a lead byte \xC3 with no continuation byte after it.
    const Fall faelle[] = {
        {QByteArray(5000, 'x'), G::ReadError::TooLarge},
        {longLine, G::ReadError::LineTooLong},
        {many, G::ReadError::TooManyProperties},
        {"BEGIN:A\r\nBEGIN:B\r\nBEGIN:C\r\nBEGIN:D\r\n", G::ReadError::TooDeep},
        {"BEGIN:VCARD\r\nFN Kein Doppelpunkt\r\nEND:VCARD\r\n", G::ReadError::Malformed},
        {"BEGIN:VCARD\r\nFN:x\r\n", G::ReadError::Malformed},
        {"BEGIN:VCARD\r\nEND:VEVENT\r\n", G::ReadError::Malformed},
        {"BEGIN:VCARD\r\nF\xC3N:x\r\nEND:VCARD\r\n", G::ReadError::Malformed},
        {"", G::ReadError::NotFound},
        {"BEGIN:VCALENDAR\r\nEND:VCALENDAR\r\n", G::ReadError::NotFound},
    };
    for (const Fall& f : faelle) {
        const G::ReadResult r = G::Parse(f.bytes, QStringLiteral("VCARD"), limits);
        EXPECT_EQ(int(r.error), int(f.error)) << f.bytes.left(60).toStdString();
        EXPECT_FALSE(r.detail.isEmpty());
    }
}

// Damaged contacts and calendars from outside, each refused with what is
// wrong: cut before its end, written in a one-byte code page or in UTF-16
// while it claims nothing else, a huge line, more properties than a file
// holds.
TEST(ContentLines, DamagedFilesFromOutsideAreRefused) {
    namespace X = zk::test::Damaged;
    for (const char* art : {"VCARD", "VCALENDAR"}) {
        SCOPED_TRACE(art);
        const QByteArray a(art);
        // The literal is cut before the "e", which is a hexadecimal digit and would otherwise be
        // read as part of the \x9F escape.
        const QByteArray heil = "BEGIN:" + a +
                                "\r\nVERSION:4.0\r\nFN:M\xC3\xBCller\r\nNOTE:Gr\xC3\xBC\xC3\x9F" +
                                "e\r\nEND:" + a + "\r\n";
        // The intact file must be accepted under the default limits, or the refusals below would
        // prove nothing.
        ASSERT_TRUE(G::Parse(heil, QString::fromLatin1(a)).ok());
        QByteArray latin1 = heil;
        // A lone \xFC or \xDF is not valid UTF-8 here, so the file cannot be read as what it
        // claims to be.
        latin1.replace("\xC3\xBC", "\xFC").replace("\xC3\x9F", "\xDF");
        QByteArray viele = "BEGIN:" + a + "\r\n";
        // One more than the default limit of 2,000 properties.
        for (int i = 0; i < 2001; ++i) viele += "X-A:" + QByteArray::number(i) + "\r\n";
        viele += "END:" + a + "\r\n";
        // 71,680 bytes are over the 65,536 allowed for a line but far below 1 MiB, so the file
        // size is not what gets it refused.
        const QByteArray riesig =
            "BEGIN:" + a + "\r\nNOTE:" + QByteArray(70 * 1024, 'x') + "\r\nEND:" + a + "\r\n";
        const struct {
            const char* name;
            QByteArray bytes;
        } faelle[] = {
            {"cut", X::Abgeschnitten(heil)},
            {"one-byte code page", latin1},
            {"UTF-16", X::Utf16(QString::fromUtf8(heil))},
            {"huge line", riesig},
            {"too many properties", viele},
        };
        for (const auto& f : faelle) {
            SCOPED_TRACE(f.name);
            const G::ReadResult r = G::Parse(f.bytes, QString::fromLatin1(a));
            // Only the refusal and a message are asked for here, not a certain error code.
            EXPECT_FALSE(r.ok());
            EXPECT_FALSE(r.detail.isEmpty());
        }
    }
}
