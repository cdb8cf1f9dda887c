/*
 * Builds the name under which a document is filed and passes the current project's folder settings
 * to the filing client.
 */
#include "documents/core/KundenDokumente.h"

#include <QStringList>

#include "base/core/Clock.h"
#include "base/core/CurrentProject.h"
#include "base/core/DateUtil.h"
#include "base/core/InputSettings.h"
#include "documents/core/DokuSysClient.h"

namespace modZk4_01 {

QString NurDateiZeichen(const QString& text) {
    const QString& erlaubt = zk::inputSettings().gZeichenDatei;
    QString out = text;
    for (QChar& c : out)
        if (!erlaubt.contains(c)) c = u'_';
    return out;
}

// The leading year comes from today's clock, not from `datum`. Number 4711 with dunning level 2
// gives year, "4711", "M2" and date; level -1 drops the "M" part.
QString DokuSysDateiName(qint16 /*art*/, const QString& nummer, qint32 datum, qint16 mahnstufe) {
    const QString jahr = QString::number(zk::Clock::current().now().date().year()).right(2);
    const QString d = BIBModul01::NumToDate(datum).trimmed();  // "dd.mm.yyyy"
    // Without a date this is empty, and the name ends in "_".
    const QString tag = d.right(4) + d.mid(3, 2) + d.left(2);
    QStringList teile{jahr, nummer.trimmed()};
    if (mahnstufe >= 0) teile << QStringLiteral("M") + QString::number(mahnstufe);
    teile << tag;
    return NurDateiZeichen(teile.join(u'_'));
}

void KundenOrdnerInit(zk::DokuSysClient& client) {
    client.setZielordner(zk::currentProject().gDokuSysZielordner);
    client.setStrukturDefinition(zk::currentProject().gDokuSysStrukturDatei);
}

}  // namespace modZk4_01
