#include "options/ui/QtOptionenSchriften.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontMetricsF>

namespace zk {

QStringList QtOptionenSchriften::installierte() const { return QFontDatabase::families(); }

double QtOptionenSchriften::breite(const QString& familie, bool fett, const QString& text) const {
    QFont font(familie, 10);
    font.setBold(fett);
    font.setHintingPreference(QFont::PreferNoHinting);
    return QFontMetricsF(font).horizontalAdvance(text);
}

}  // namespace zk
