/*
 * Turns values into display text and puts them into numbered placeholders in a single pass, with
 * German Boolean words and date order whatever the system locale.
 */
#include "base/core/AppHelper.h"

#include <QDate>
#include <QDateTime>

namespace zk {

QString AppHelper::ValueText(const QVariant& value) {
    switch (value.typeId()) {
        case QMetaType::UnknownType: return {};
        case QMetaType::Bool: return value.toBool() ? QStringLiteral("Wahr") : QStringLiteral("Falsch");
        case QMetaType::Double:
        // Fifteen significant digits hide binary rounding: 0.1 + 0.2 gives "0.3".
        case QMetaType::Float: return QString::number(value.toDouble(), 'g', 15);
        case QMetaType::QDate: return value.toDate().toString(QStringLiteral("dd.MM.yyyy"));
        case QMetaType::QDateTime: return value.toDateTime().toString(QStringLiteral("dd.MM.yyyy hh:mm:ss"));
        default: return value.toString();
    }
}

QString AppHelper::FillPlaceholders(const QString& format, const QVariantList& values) {
    QString out;
    out.reserve(format.size() + 32);
    for (qsizetype i = 0; i < format.size(); ++i) {
        const QChar c = format.at(i);
        // Needs two more characters after the brace. Other forms, such as "{0}", "{6}" or "{12}",
        // stay as they are.
        if (c == u'{' && i + 2 < format.size() && format.at(i + 2) == u'}') {
            const QChar d = format.at(i + 1);
            if (d >= u'1' && d <= u'5') {
                const int index = d.unicode() - u'1';
                if (index < values.size()) out += ValueText(values.at(index));
                // Skips the digit and closing brace. Inserted text is not scanned again, so a
                // value containing "{1}" stays literal.
                i += 2;
                continue;
            }
        }
        out += c;
    }
    return out;
}

QString AppHelper::Replace(const QString& text, const QString& what, const QString& with) {
    // With an empty search text QString::replace would insert `with` throughout.
    if (what.isEmpty()) return text;
    QString out = text;
    return out.replace(what, with);
}

}  // namespace zk
