#include "options/ui/QtOptionenSchriften.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontMetricsF>

#include "ui/core/FontFamilies.h"

namespace zk {

// By the names the user knows, without the foundries the font system adds.
QStringList QtOptionenSchriften::installierte() const {
    return FamilienOhneHersteller(QFontDatabase::families());
}

double QtOptionenSchriften::breite(const QString& familie, bool fett, const QString& text) const {
    QFont font(familie, 10);
    font.setBold(fett);
    font.setHintingPreference(QFont::PreferNoHinting);
    return QFontMetricsF(font).horizontalAdvance(text);
}

}  // namespace zk
