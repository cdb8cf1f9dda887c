#include "shell/ui/QtFontCatalogue.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>

namespace zk {

QString QtFontCatalogue::resolvedFamily(const QString& requested) const {
    return QFontInfo(QFont(requested)).family();
}

QStringList QtFontCatalogue::families() const { return QFontDatabase::families(); }

}  // namespace zk
