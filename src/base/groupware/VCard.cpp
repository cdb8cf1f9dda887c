/*
 * Creates, reads and writes contacts as VCARD components on top of the shared content line
 * functions.
 */
#include "base/groupware/VCard.h"

namespace zk::groupware {

Component NewVCard(const QString& uid) {
    Component c{QStringLiteral("VCARD"), {}, {}};
    c.set(Property{QString(), QStringLiteral("VERSION"), {}, QStringLiteral("4.0")});
    c.setText(QStringLiteral("UID"), uid);
    return c;
}

ReadResult ReadVCard(const QByteArray& bytes, const ReadLimits& limits) {
    return Parse(bytes, QStringLiteral("VCARD"), limits);
}

QByteArray WriteVCard(const Component& card) {
    Component out = card;
    out.name = QStringLiteral("VCARD");
    // A card read as 2.1 or 3.0 brings its own VERSION; the copy drops it, and 4.0 goes first as
    // RFC 6350 demands.
    out.removeAll(QStringLiteral("VERSION"));
    out.properties.prepend(Property{QString(), QStringLiteral("VERSION"), {}, QStringLiteral("4.0")});
    return Serialize(out);
}

}  // namespace zk::groupware
