#include "base/mail/MailMessage.h"

#include <QUuid>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "base/mail/AttachmentCache.h"
#include "base/mail/MailAddress.h"

namespace zk::mail {
namespace {

constexpr int kLine = 76;

bool plainAscii(const QString& s) {
    for (const QChar c : s)
        if (c.unicode() < 0x20 || c.unicode() >= 0x7F) return false;
    return !s.contains(QLatin1String("=?"));
}

// Every line end as CR LF.
QString crlf(const QString& text) {
    QString t = text;
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    t.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    return t;
}

QByteArray textPart(const QByteArray& type, const QString& text) {
    QByteArray p = "Content-Type: " + type + "; charset=utf-8\r\nContent-Transfer-Encoding: base64\r\n\r\n";
    AppendBase64Lines(p, crlf(text).toUtf8());
    return p;
}

QByteArray boundary() { return "=_zk_" + QUuid::createUuid().toString(QUuid::Id128).toLatin1(); }

// Appends a multipart of `kind` holding `parts`.
void appendMultipart(QByteArray& out, const QByteArray& kind, const QList<QByteArray>& parts) {
    const QByteArray b = boundary();
    qsizetype size = out.size() + 64 + 3 * b.size();
    for (const QByteArray& p : parts) size += p.size() + b.size() + 6;
    out.reserve(size);
    out += "Content-Type: multipart/" + kind + "; boundary=\"" + b + "\"\r\n\r\n";
    for (const QByteArray& p : parts) {
        out += "--";
        out += b;
        out += "\r\n";
        out += p;
        out += "\r\n";
    }
    out += "--" + b + "--\r\n";
}

// The Date header's value for now in the local time zone, as
// "Fri, 18 Dec 2026 06:05:09 +0100" (English names whatever the locale).
QByteArray dateNow() {
    static constexpr const char* kDays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static constexpr const char* kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                              "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const std::time_t t = std::time(nullptr);
    std::tm l{};
    if (!localtime_r(&t, &l)) return QDateTime::currentDateTime().toString(Qt::RFC2822Date).toLatin1();
    const long offset = std::labs(l.tm_gmtoff) / 60;
    char out[40];
    const int n = std::snprintf(out, sizeof out, "%s, %02d %s %d %02d:%02d:%02d %c%02ld%02ld",
                                kDays[l.tm_wday], l.tm_mday, kMonths[l.tm_mon], l.tm_year + 1900, l.tm_hour,
                                l.tm_min, l.tm_sec, l.tm_gmtoff < 0 ? '-' : '+', offset / 60, offset % 60);
    return QByteArray(out, std::clamp(n, 0, int(sizeof out) - 1));
}

QByteArray domainOf(const QString& address) {
    const int at = address.lastIndexOf(QLatin1Char('@'));
    const QByteArray d = at >= 0 ? address.mid(at + 1).toLatin1() : QByteArray();
    return d.isEmpty() ? QByteArrayLiteral("localhost") : d;
}

}  // namespace

QByteArray EncodeHeaderText(const QString& raw, int used) {
    const QString text = HeaderText(raw);
    if (plainAscii(text)) {
        // Folded at blanks where a line would grow beyond 76 characters.
        QByteArray out;
        int col = used;
        const QStringList words = text.split(QLatin1Char(' '));
        for (int i = 0; i < words.size(); ++i) {
            const QByteArray w = words.at(i).toLatin1();
            if (i > 0) {
                if (col + 1 + w.size() > kLine && col > 1) {
                    out += "\r\n ";
                    col = 1;
                } else {
                    out += ' ';
                    ++col;
                }
            }
            out += w;
            col += w.size();
        }
        return out;
    }
    // Encoded words of at most 75 characters; a character's UTF-8 bytes are
    // never split between two words.
    QByteArray out;
    QByteArray chunk;
    int room = std::max(12, 75 - used - 12);
    auto flush = [&] {
        if (chunk.isEmpty()) return;
        if (!out.isEmpty()) out += "\r\n ";
        out += "=?UTF-8?B?" + chunk.toBase64() + "?=";
        chunk.clear();
        room = 75 - 1 - 12;
    };
    for (int i = 0; i < text.size(); ++i) {
        int n = (i + 1 < text.size() && text.at(i).isHighSurrogate()) ? 2 : 1;
        const QByteArray c = text.mid(i, n).toUtf8();
        i += n - 1;
        if ((chunk.size() + c.size() + 2) / 3 * 4 > room) flush();
        chunk += c;
    }
    flush();
    return out;
}

QByteArray FileNameParameter(const QByteArray& parameter, const QString& raw) {
    const QString name = HeaderText(raw);
    bool simple = plainAscii(name) && name.size() <= 60;
    for (const QChar c : name)
        if (c == QLatin1Char('"') || c == QLatin1Char('\\')) simple = false;
    if (simple) return parameter + "=\"" + name.toLatin1() + "\"";
    // RFC 2231: UTF-8, percent-encoded, in continuations of at most 60 bytes.
    const QByteArray enc = name.toUtf8().toPercentEncoding("!#$&+-.^_`|~");
    QByteArray out;
    int part = 0;
    for (int i = 0; i < enc.size(); ++part) {
        int n = std::min<int>(60, enc.size() - i);
        while (n < enc.size() - i && n > 2 && (enc.at(i + n - 1) == '%' || enc.at(i + n - 2) == '%')) --n;
        if (part > 0) out += ";\r\n ";
        out += parameter + '*' + QByteArray::number(part) + "*=";
        if (part == 0) out += "UTF-8''";
        out += enc.mid(i, n);
        i += n;
    }
    return out;
}

QByteArray MailboxHeader(const QString& rawName, const QString& address, int used) {
    const QString name = HeaderText(rawName).trimmed();
    const QByteArray addr = HeaderText(address).toLatin1();
    if (name.isEmpty()) return addr;
    bool atoms = plainAscii(name);
    for (const QChar c : name)
        if (!c.isLetterOrNumber() && c != QLatin1Char(' ') &&
            !QStringLiteral("!#$%&'*+-/=?^_`{|}~.").contains(c))
            atoms = false;
    if (atoms) return '"' + name.toLatin1() + "\" <" + addr + '>';
    return EncodeHeaderText(name, used) + " <" + addr + '>';
}

BuiltMessage BuildMessage(const MailMessage& m, AttachmentCache* cache) {
    BuiltMessage built;
    AttachmentCache once;
    AttachmentCache& files = cache ? *cache : once;
    QList<QByteArray> attachmentParts;
    QStringList sent;
    for (const MailAttachment& a : m.attachments) {
        std::optional<QByteArray> part = files.Part(a.path, a.name, built.error);
        if (!part) return built;
        sent << a.path;
        attachmentParts.append(std::move(*part));
    }
    files.KeepOnly(sent);

    QByteArray body;
    if (m.html)
        appendMultipart(body, "alternative",
                        {textPart("text/plain", m.plainAlternative), textPart("text/html", m.body)});
    else
        body = textPart("text/plain", m.body);

    QByteArray h;
    h += "From: " + MailboxHeader(m.senderName, m.senderAddress, 6) + "\r\n";
    h += "To: " + MailboxHeader(m.recipientName, m.recipientAddress, 4) + "\r\n";
    h += "Subject: " + EncodeHeaderText(m.subject, 9) + "\r\n";
    h += "Date: " + (m.date.isValid() ? m.date.toString(Qt::RFC2822Date).toLatin1() : dateNow()) + "\r\n";
    h += "Message-ID: <" + QUuid::createUuid().toString(QUuid::WithoutBraces).toLatin1() + '@' +
         domainOf(m.senderAddress) + ">\r\n";
    h += "MIME-Version: 1.0\r\n";
    if (attachmentParts.isEmpty()) {
        h += body;
    } else {
        attachmentParts.prepend(body);
        appendMultipart(h, "mixed", attachmentParts);  // straight after the headers: no copy
    }
    built.bytes = std::move(h);
    return built;
}

}  // namespace zk::mail
