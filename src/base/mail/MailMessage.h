// One mail as it goes to the server: its headers and MIME parts.
//
// Header texts beyond ASCII are written as RFC 2047 encoded words (UTF-8,
// base64, folded), attachment names as RFC 2231 parameters; every line ends in
// CR LF. The body is plain text (text/plain; charset=utf-8) or HTML with a
// plain-text alternative (multipart/alternative); attachments follow in a
// multipart/mixed, base64, each under its own name. CR, LF and NUL never reach
// a header from the subject or the names (MailAddress.h).
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

namespace zk::mail {

struct MailAttachment {
    QString path;  // the file sent
    QString name;  // the name the recipient sees; empty: the file's own name
};

struct MailMessage {
    QString senderName, senderAddress;
    QString recipientName, recipientAddress;
    QString subject;
    QString body;  // plain text, or HTML when `html`
    bool html = false;
    QString plainAlternative;  // HTML only: the text part beside it
    QList<MailAttachment> attachments;
    QDateTime date;  // empty: now
};

struct BuiltMessage {
    QByteArray bytes;  // empty when `error` is set
    QString error;     // e.g. an attachment that could not be read
};

// The encoded word form of `text` for a header (ASCII text stays as it is,
// long texts are folded); `used` is the length of the header line before it.
QByteArray EncodeHeaderText(const QString& text, int used);
// The parameter `filename` (or `name`) of `fileName` in RFC 2231 form where
// it needs it, else quoted: `filename="a.pdf"`.
QByteArray FileNameParameter(const QByteArray& parameter, const QString& fileName);
// "Name <address>" with the name encoded where needed; the address alone
// without a name.
QByteArray MailboxHeader(const QString& name, const QString& address, int used);

class AttachmentCache;

// Builds the whole message; the attachments are read here, or taken from
// `cache` where it holds them as they are (AttachmentCache.h).
BuiltMessage BuildMessage(const MailMessage& message, AttachmentCache* cache = nullptr);

}  // namespace zk::mail
