/*
 * Checks that base64 lines and cached attachment parts equal what the data gives when encoded
 * afresh. Expected is the yardstick for all three tests and relies on Qt's toBase64 alone. The two
 * cache tests change files, or the set of files, between calls on one AttachmentCache and look at
 * what goes out next.
 */
#include <gtest/gtest.h>

#include <QFile>

#include <functional>

#include "base/mail/AttachmentCache.h"
#include "base/mail/MailMessage.h"
#include "testsupport/Fixture.h"

namespace zk::mail {
namespace {

// The lines as a plain base64 text cut every 76 characters gives them.
QByteArray Expected(const QByteArray& data) {
    const QByteArray b = data.toBase64();
    QByteArray out;
    // The last line gets its CR LF too, and empty data gives no line at all. 58 bytes make 80
    // characters: one line of 76 and one of 4.
    for (qsizetype i = 0; i < b.size(); i += 76) out += b.mid(i, 76) + "\r\n";
    return out;
}

TEST(MailBase64, LinesOf76CharactersForEveryRemainder) {
    QByteArray all;
    // 37 is odd, so the low byte runs through all 256 values before it repeats.
    for (int i = 0; i < 400; ++i) all += char(i * 37 + 11);
    // 57 bytes fill exactly one line of 76 characters, so 57, 114 and 171 end on a full line, and
    // their neighbours leave one or two bytes over or a line just short.
    for (const int n : {0, 1, 2, 3, 4, 55, 56, 57, 58, 59, 113, 114, 115, 171, 400}) {
        const QByteArray data = all.left(n);
        EXPECT_EQ(Base64Lines(data), Expected(data)) << n;
        QByteArray appended("head\r\n");
        AppendBase64Lines(appended, data);
        EXPECT_EQ(appended, "head\r\n" + Expected(data)) << n;
    }
}

class AttachmentCacheTest : public test::Fixture {};

// The steps build on each other: each finds the file as the one before left it, so their order
// matters.
TEST_F(AttachmentCacheTest, AFileChangedReplacedOrGoneBetweenTwoMailsGoesOutAsItIsThen) {
    const QString file = path(QStringLiteral("Anlage.pdf"));
    AttachmentCache cache;
    QString error;
    struct Step {
        const char* what;
        std::function<void()> change;
        QByteArray expected;  // empty: an error
    } const steps[] = {
        {"first", [&] { test::WriteFile(file, QByteArray(5000, 'a')); }, QByteArray(5000, 'a')},
        {"unchanged", [] {}, QByteArray(5000, 'a')},
        {"rewritten, same size", [&] { test::WriteFile(file, QByteArray(5000, 'b')); },
         QByteArray(5000, 'b')},
        {"replaced",
         [&] {
             // The path gets a different file here, by way of a rename, rather than new content in
             // the old one.
             test::WriteFile(file + QStringLiteral(".neu"), "neu");
             QFile::remove(file);
             QFile::rename(file + QStringLiteral(".neu"), file);
         },
         "neu"},
        {"emptied", [&] { test::WriteFile(file, {}); }, ""},
        {"gone", [&] { QFile::remove(file); }, {}},
        {"back", [&] { test::WriteFile(file, "x"); }, "x"},
    };
    for (const Step& s : steps) {
        s.change();
        error.clear();
        const std::optional<QByteArray> part = cache.Part(file, QStringLiteral("Anlage.pdf"), error);
        // Null and empty differ: "emptied" expects "", which is empty but not null and must give a
        // part without lines. Only "gone" has a null value.
        if (s.expected.isNull()) {
            EXPECT_FALSE(part) << s.what;
            EXPECT_TRUE(error.contains(file)) << s.what;
        } else {
            ASSERT_TRUE(part) << s.what;
            EXPECT_TRUE(part->startsWith("Content-Type: application/pdf;")) << s.what;
            // The 4 skips the blank line between the part's headers and its base64 lines.
            EXPECT_EQ(part->mid(part->indexOf("\r\n\r\n") + 4), Expected(s.expected)) << s.what;
            EXPECT_TRUE(error.isEmpty()) << s.what;
        }
    }
    // The same file under another name.
    const std::optional<QByteArray> renamed = cache.Part(file, QStringLiteral("Preise.txt"), error);
    ASSERT_TRUE(renamed);
    EXPECT_TRUE(renamed->startsWith("Content-Type: text/plain;"));
    EXPECT_TRUE(renamed->contains("filename=\"Preise.txt\""));
}

TEST_F(AttachmentCacheTest, EachMessageKeepsOnlyTheFilesItSent) {
    test::WriteFile(path(QStringLiteral("immer.pdf")), QByteArray(3000, 'i'));
    MailMessage m;
    m.senderAddress = QStringLiteral("office@firma.at");
    m.recipientAddress = QStringLiteral("anna@kunde.at");
    AttachmentCache cache;
    for (int i = 1; i <= 3; ++i) {
        const QString letter = path(QStringLiteral("Brief%1.txt").arg(i));
        test::WriteFile(letter, "Brief " + QByteArray::number(i));
        // The letter has a new path for each mail but the same visible name, so the cache cannot
        // tell the letters apart by name.
        m.attachments = {{path(QStringLiteral("immer.pdf")), {}}, {letter, QStringLiteral("Brief.txt")}};
        const BuiltMessage b = BuildMessage(m, &cache);
        ASSERT_TRUE(b.error.isEmpty());
        EXPECT_TRUE(b.bytes.contains(Expected("Brief " + QByteArray::number(i)))) << i;
        EXPECT_TRUE(b.bytes.contains(Expected(QByteArray(3000, 'i')))) << i;
        // Without forgetting, the third mail would find 4 files here: the constant one and three
        // letters.
        EXPECT_EQ(cache.size(), 2) << i;  // the previous letter is forgotten
    }
}

}  // namespace
}  // namespace zk::mail
