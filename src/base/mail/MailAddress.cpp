#include "base/mail/MailAddress.h"

#include <QStringList>

namespace zk::mail {

bool IsPlainAddress(const QString& address) {
    static const QString forbidden = QStringLiteral(",;<>\"()[]\\:");
    int at = -1;
    for (int i = 0; i < address.size(); ++i) {
        const QChar c = address.at(i);
        if (c.unicode() <= 0x20 || c.unicode() >= 0x7F || forbidden.contains(c)) return false;
        if (c == QLatin1Char('@')) {
            if (at >= 0) return false;
            at = i;
        }
    }
    if (at <= 0 || at == address.size() - 1) return false;
    const QString local = address.left(at);
    if (local.startsWith(QLatin1Char('.')) || local.endsWith(QLatin1Char('.')) ||
        local.contains(QLatin1String("..")))
        return false;
    const QStringList labels = address.mid(at + 1).split(QLatin1Char('.'));
    for (const QString& l : labels)
        if (l.isEmpty() || l.startsWith(QLatin1Char('-')) || l.endsWith(QLatin1Char('-'))) return false;
    return true;
}

QString HeaderText(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (const QChar c : text)
        if (c != QLatin1Char('\r') && c != QLatin1Char('\n') && c.unicode() != 0) out.append(c);
    return out;
}

}  // namespace zk::mail
