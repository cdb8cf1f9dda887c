/*
 * Checks the built message as bytes: header encoding, attachment names, MIME structure, line ends,
 * date and the failure case. Header cuts one header value out of a message, still folded, and
 * DecodeWords turns such a value back into text, so tests can compare what a recipient would read
 * instead of one particular encoding. The address check is tested here too, since the headers and
 * the SMTP commands rely on it.
 */
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QTimeZone>

#include "base/mail/MailAddress.h"
#include "base/mail/MailMessage.h"
#include "testsupport/Fixture.h"

namespace zk::mail {
namespace {

// Decodes the encoded words of one header value (unfolded first).
QString DecodeWords(QByteArray value) {
    // Folding puts CR LF before a blank that belongs to the value, so taking out the CR LF alone
    // restores the line.
    value.replace("\r\n ", " ");
    static const QRegularExpression word(QStringLiteral("=\\?UTF-8\\?B\\?([A-Za-z0-9+/=]*)\\?="));
    QString text = QString::fromLatin1(value);
    QByteArray out;
    qsizetype last = 0;
    QString result;
    auto it = word.globalMatch(text);
    while (it.hasNext()) {
        const auto m = it.next();
        const QString between = text.mid(last, m.capturedStart() - last);
        // Blanks between two encoded words are not part of the text (RFC 2047) and are dropped.
        // Other text ends the run: the bytes gathered so far are decoded and the text is added as
        // it stands.
        if (!between.trimmed().isEmpty()) {
            result += QString::fromUtf8(out) + between;
            out.clear();
        }
        // The bytes of neighbouring words are gathered first and decoded as UTF-8 together.
        out += QByteArray::fromBase64(m.captured(1).toLatin1());
        last = m.capturedEnd();
    }
    // For a value without encoded words `last` is still 0, and the whole text comes back
    // unchanged.
    return result + QString::fromUtf8(out) + text.mid(last);
}

// Gives the value of the first header of that name, or nothing where there is none. The search
// runs through the whole message, so headers of the MIME parts are found as well.
QByteArray Header(const QByteArray& message, const QByteArray& name) {
    const int start = message.indexOf("\r\n" + name + ": ");
    // A header inside the message follows a CR LF, which the 2 skips; the very first one has none
    // before it and is looked for at the start.
    const int from = start < 0 ? (message.startsWith(name + ": ") ? 0 : -1) : start + 2;
    if (from < 0) return {};
    int end = from;
    // A line end followed by a blank is a fold, so the search goes on to the next one.
    do end = message.indexOf("\r\n", end + 2);
    while (end >= 0 && end + 2 < message.size() && message.at(end + 2) == ' ');
    return message.mid(from + name.size() + 2, end - from - name.size() - 2);
}

TEST(MailAddressCheck, AcceptsOnePlainAddressAndRefusesTheRest) {
    struct Case {
        const char* address;
        bool ok;
    } const cases[] = {
        {"anna@firma.at", true},
        {"a.b-c+tag@mail.firma.co.at", true},
        {"", false},
        {"anna", false},
        {"@firma.at", false},
        {"anna@", false},
        {"anna@@firma.at", false},
        {"an na@firma.at", false},
        {"anna@firma.at\r\nBcc: x@y.z", false},
        {"anna@firma.at\n", false},
        {"a@b.c,x@y.z", false},
        {"a@b.c;x@y.z", false},
        {"Anna <a@b.c>", false},
        {"a@b..c", false},
        {"a.@b.c", false},
        {"ännä@firma.at", false},
        {"a@b.c\t", false},
        {"\"a\"@b.c", false},
    };
    for (const Case& c : cases) EXPECT_EQ(IsPlainAddress(QString::fromUtf8(c.address)), c.ok) << c.address;
    // Stands apart from the table because a C string would end at the NUL and the check would see
    // a good address.
    EXPECT_FALSE(IsPlainAddress(QStringLiteral("a@b.c") + QChar(0)));
}

TEST(MailHeaders, LineBreaksAndNulNeverReachAHeader) {
    MailMessage m;
    m.senderName = QStringLiteral("Firma\r\nBcc: boese@x.y");
    m.senderAddress = QStringLiteral("office@firma.at");
    m.recipientName = QStringLiteral("Anna\nX-Evil: 1");
    m.recipientAddress = QStringLiteral("anna@kunde.at");
    m.subject = QStringLiteral("Angebot\r\nBcc: boese@x.y") + QChar(0) + QStringLiteral("Ende");
    m.body = QStringLiteral("Text");
    const QByteArray bytes = BuildMessage(m).bytes;
    const QByteArray head = bytes.left(bytes.indexOf("\r\n\r\n"));
    // The text "Bcc:" may well remain inside a value; what must not happen is that it begins a
    // line and so becomes a header.
    EXPECT_FALSE(head.contains("\r\nBcc:"));
    EXPECT_FALSE(head.contains("\r\nX-Evil:"));
    EXPECT_FALSE(head.contains('\0'));
    // CR, LF and NUL are taken out without a blank in their place, so "Angebot" and "Bcc" run
    // together.
    EXPECT_EQ(DecodeWords(Header(bytes, "Subject")), QStringLiteral("AngebotBcc: boese@x.yEnde"));
}

// One ASCII text counts as needing encoding: it contains what looks like an encoded word, and sent
// as it is a mail program would decode it.
TEST(MailHeaders, EncodedWordsForUmlautsFoldedAndWhole) {
    struct Case {
        QString text;
        bool encoded;
    } const cases[] = {
        {QStringLiteral("Angebot 2024"), false},
        {QStringLiteral("Rechnung für Müller & Söhne"), true},
        {QString(QStringLiteral("Größenänderung ")).repeated(12), true},
        {QStringLiteral("a =?UTF-8?B?eA==?= b"), true},
        {QString(QStringLiteral("Lange Betreffzeile ohne Umlaute ")).repeated(6).trimmed(), false},
    };
    for (const Case& c : cases) {
        // 9 is the length of "Subject: ", which stands on the first line before the value.
        const QByteArray v = EncodeHeaderText(c.text, 9);
        EXPECT_EQ(v.contains("=?UTF-8?B?"), c.encoded) << c.text.toStdString();
        // The 9 on both sides cancels out, so each line may have up to 78 characters, counting the
        // CR that splitting at LF leaves at its end.
        for (const QByteArray& line : v.split('\n')) EXPECT_LE(line.size() + 9, 78 + 9) << v.constData();
        // Where char is signed, a byte such as 0xC3 is negative and would pass the comparison
        // without the cast.
        for (const char ch : v) EXPECT_TRUE(uchar(ch) < 0x80) << v.constData();
        EXPECT_EQ(DecodeWords(v), c.text) << v.constData();
    }
}

TEST(MailHeaders, DisplayNamesQuotedOrEncoded) {
    EXPECT_EQ(MailboxHeader(QStringLiteral("Anna Berger"), QStringLiteral("a@b.at"), 4),
              QByteArray("\"Anna Berger\" <a@b.at>"));
    EXPECT_EQ(MailboxHeader({}, QStringLiteral("a@b.at"), 4), QByteArray("a@b.at"));
    // The quotation marks in the name need no escaping here, as they disappear inside the base64
    // text.
    const QByteArray enc = MailboxHeader(QStringLiteral("Jörg \"Chef\" Müller"), QStringLiteral("j@b.at"), 4);
    EXPECT_TRUE(enc.endsWith(" <j@b.at>"));
    EXPECT_EQ(DecodeWords(enc.left(enc.indexOf(" <"))), QStringLiteral("Jörg \"Chef\" Müller"));
}

TEST(MailHeaders, AttachmentNamesInRfc2231) {
    EXPECT_EQ(FileNameParameter("filename", QStringLiteral("Brief.pdf")),
              QByteArray("filename=\"Brief.pdf\""));
    const QByteArray p = FileNameParameter("filename", QStringLiteral("Übersicht Größe.pdf"));
    // The trailing * marks the value as percent-encoded. It begins with the character set and a
    // language, which is left empty between the two apostrophes.
    EXPECT_EQ(p, QByteArray("filename*0*=UTF-8''%C3%9Cbersicht%20Gr%C3%B6%C3%9Fe.pdf"));
    // Each "ä" becomes the six characters %C3%A4, so 40 of them make 240 and have to be spread
    // over numbered sections.
    const QByteArray longName = FileNameParameter("filename", QString(QStringLiteral("ä")).repeated(40));
    EXPECT_TRUE(longName.contains("filename*1*="));
    QByteArray joined;
    // Puts the sections together as a mail program does: the part up to '=' goes, the values are
    // joined in order, and the percent codes are decoded at the end.
    for (QByteArray part : longName.split(';')) {
        part = part.trimmed();
        joined += part.mid(part.indexOf('=') + 1);
    }
    joined.replace("UTF-8''", "");
    EXPECT_EQ(QString::fromUtf8(QByteArray::fromPercentEncoding(joined)),
              QString(QStringLiteral("ä")).repeated(40));
}

class MailBuild : public test::Fixture {};

TEST_F(MailBuild, BodyKindsPartsAndLineEnds) {
    test::WriteFile(path(QStringLiteral("a.pdf")), QByteArray("%PDF-1.4\n") + QByteArray(5000, 'x'));
    struct Case {
        bool html;
        bool attachment;
        QList<QByteArray> expected;
    } const cases[] = {
        {false, false, {"Content-Type: text/plain; charset=utf-8"}},
        {true, false, {"multipart/alternative", "text/plain; charset=utf-8", "text/html; charset=utf-8"}},
        {false, true, {"multipart/mixed", "text/plain", "application/pdf", "filename=\"Brief 1.pdf\""}},
        {true, true, {"multipart/mixed", "multipart/alternative", "text/html", "application/pdf"}},
    };
    for (const Case& c : cases) {
        MailMessage m;
        m.senderName = QStringLiteral("Büro");
        m.senderAddress = QStringLiteral("office@firma.at");
        m.recipientAddress = QStringLiteral("anna@kunde.at");
        m.subject = QStringLiteral("Test");
        m.html = c.html;
        // The plain body mixes LF and a lone CR, and both have to come out as CR LF.
        m.body = c.html ? QStringLiteral("<p>Grüße</p>") : QStringLiteral("Zeile 1\nZeile 2\rZeile 3");
        m.plainAlternative = QStringLiteral("Grüße");
        if (c.attachment)
            m.attachments.append({path(QStringLiteral("a.pdf")), QStringLiteral("Brief 1.pdf")});
        const BuiltMessage b = BuildMessage(m);
        ASSERT_TRUE(b.error.isEmpty());
        for (const QByteArray& e : c.expected) EXPECT_TRUE(b.bytes.contains(e)) << e.constData();
        // Looks at each CR and LF of the message, so boundaries, headers and base64 lines are
        // covered along with the body.
        for (qsizetype i = 0; i < b.bytes.size(); ++i) {
            if (b.bytes.at(i) == '\n') {
                ASSERT_EQ(b.bytes.at(i - 1), '\r') << "bare LF at " << i;
            }
            if (b.bytes.at(i) == '\r') {
                ASSERT_EQ(b.bytes.at(i + 1), '\n') << "bare CR at " << i;
            }
        }
        for (const char* h : {"From", "To", "Subject", "Date", "Message-ID", "MIME-Version"})
            EXPECT_FALSE(Header(b.bytes, h).isEmpty()) << h;
        if (!c.html) {
            // Finds the text part by its own headers, which works with and without a multipart
            // around it. Decoding skips the line breaks within the base64 text.
            const int start = b.bytes.indexOf("charset=utf-8\r\nContent-Transfer-Encoding: base64\r\n\r\n");
            const int from = b.bytes.indexOf("\r\n\r\n", start) + 4;
            const QByteArray text =
                QByteArray::fromBase64(b.bytes.mid(from, b.bytes.indexOf("\r\n\r\n", from) - from));
            EXPECT_EQ(text, QByteArray("Zeile 1\r\nZeile 2\r\nZeile 3"));
        }
    }
}

TEST_F(MailBuild, TheDateIsNowOrTheOneGivenInRfc2822Form) {
    MailMessage m;
    m.senderAddress = QStringLiteral("office@firma.at");
    m.recipientAddress = QStringLiteral("anna@kunde.at");
    // Two seconds back: the header has whole seconds, and the system's coarse
    // clock behind time() may stand a few milliseconds behind Qt's.
    const QDateTime before = QDateTime::currentDateTime().addSecs(-2);
    const QByteArray now = Header(BuildMessage(m).bytes, "Date");
    static const QRegularExpression form(QStringLiteral(
        "^(Mon|Tue|Wed|Thu|Fri|Sat|Sun), \\d\\d (Jan|Feb|Mar|Apr|May|Jun|Jul|Aug|Sep|Oct|Nov|Dec) "
        "\\d{4} \\d\\d:\\d\\d:\\d\\d [+-]\\d{4}$"));
    EXPECT_TRUE(form.match(QString::fromLatin1(now)).hasMatch()) << now.constData();
    const QDateTime parsed = QDateTime::fromString(QString::fromLatin1(now), Qt::RFC2822Date);
    ASSERT_TRUE(parsed.isValid()) << now.constData();
    EXPECT_GE(parsed, before);
    EXPECT_LE(parsed, QDateTime::currentDateTime().addSecs(1));
    // The header carries the local offset from UTC, not merely the right moment in another zone.
    EXPECT_EQ(parsed.offsetFromUtc(), before.offsetFromUtc());
    // A fixed offset of 3600 seconds makes the expected +0100 independent of the machine's time
    // zone. A given date is written without the weekday, which RFC 2822 leaves optional.
    m.date = QDateTime(QDate(2026, 3, 2), QTime(7, 5, 9), QTimeZone(3600));
    EXPECT_EQ(Header(BuildMessage(m).bytes, "Date"), "02 Mar 2026 07:05:09 +0100");
}

TEST_F(MailBuild, AnUnreadableAttachmentIsAnErrorNotAMail) {
    MailMessage m;
    m.senderAddress = QStringLiteral("office@firma.at");
    m.recipientAddress = QStringLiteral("anna@kunde.at");
    m.attachments.append({path(QStringLiteral("fehlt.pdf")), {}});
    const BuiltMessage b = BuildMessage(m);
    // A missing file must not lead to a mail without it: there are no bytes to send, and the error
    // names the file.
    EXPECT_TRUE(b.bytes.isEmpty());
    EXPECT_TRUE(b.error.contains(QStringLiteral("fehlt.pdf")));
}

}  // namespace
}  // namespace zk::mail
