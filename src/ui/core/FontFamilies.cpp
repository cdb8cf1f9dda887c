#include "ui/core/FontFamilies.h"

#include <QSet>

namespace zk {

QString FamilieOhneHersteller(const QString& family) {
    const QString f = family.trimmed();
    if (!f.endsWith(u']')) return f;
    const qsizetype auf = f.lastIndexOf(QLatin1String(" ["));
    return auf > 0 ? f.left(auf).trimmed() : f;
}

QStringList FamilienOhneHersteller(const QStringList& families) {
    QStringList out;
    QSet<QString> gesehen;
    for (const QString& f : families) {
        const QString name = FamilieOhneHersteller(f);
        if (name.isEmpty() || gesehen.contains(name)) continue;
        gesehen.insert(name);
        out << name;
    }
    return out;
}

}  // namespace zk
