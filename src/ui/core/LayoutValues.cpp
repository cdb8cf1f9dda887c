/*
 * Builds the names a layout is stored under and converts column widths to text and back.
 * Spaltenliste writes the session's decimal separator. Zahl accepts point or comma, so
 * SpaltenLeser can read a list stored with either.
 */
#include "ui/core/LayoutValues.h"

#include <QRegularExpression>

#include "base/core/NumberSettings.h"
#include "base/core/ProgramIdentity.h"

namespace LayoutValues {

QString Schluessel(const QString& fensterName, const QString& tag) {
    return zk::programIdentity().gFormsKey + u'\\' + fensterName + tag;
}

QString Wertname(const QString& name, int index) { return index >= 0 ? name + QString::number(index) : name; }

QString Spaltenliste(const QList<double>& breiten) {
    QString out;
    for (const double b : breiten) {
        if (b == -1) {
            out += QStringLiteral("-1|");
            continue;
        }
        // With a comma as separator 30.5 goes from "30.50" over "30.5" to "30,5". Trimming stops
        // once the point is gone, so 100 keeps its zeros.
        QString zahl = QString::number(b, 'f', 2);
        while (zahl.contains(u'.') && (zahl.endsWith(u'0') || zahl.endsWith(u'.'))) zahl.chop(1);
        zahl.replace(u'.', zk::numberSettings().gDezimalTrenner);
        out += zahl.trimmed() + u'|';
    }
    return out;
}

std::optional<double> Zahl(const QString& text) {
    // A digit must precede the separator and grouping isn't accepted: ",5" and "1.234,5" give
    // nothing.
    static const QRegularExpression muster(QStringLiteral("^\\s*([-+]?\\d+)(?:[.,](\\d+))?\\s*$"));
    const QRegularExpressionMatch m = muster.match(text);
    if (!m.hasMatch()) return std::nullopt;
    QString t = m.captured(1);
    if (m.hasCaptured(2)) t += u'.' + m.captured(2);
    return t.toDouble();
}

// "30,5|x|20|" gives 30.5, 30.5, 20, then 20 again; text without a closing "|" is not read.
double SpaltenLeser::naechster() {
    const qsizetype p = rest_.indexOf(u'|');
    if (p < 0) return letzter_;
    const std::optional<double> wert = Zahl(rest_.left(p));
    rest_ = rest_.mid(p + 1);
    if (wert) letzter_ = *wert;
    return letzter_;
}

}  // namespace LayoutValues
