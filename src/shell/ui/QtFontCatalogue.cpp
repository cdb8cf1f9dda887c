#include "shell/ui/QtFontCatalogue.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>

#include "ui/core/FontFamilies.h"

namespace zk {

// Families by the names the user knows, without the foundries the font system adds.
QString QtFontCatalogue::resolvedFamily(const QString& requested) const {
    return FamilieOhneHersteller(QFontInfo(QFont(requested)).family());
}

QStringList QtFontCatalogue::families() const { return FamilienOhneHersteller(QFontDatabase::families()); }

}  // namespace zk
