/*
 * Joins two objects' names into a command's place; an unnamed object gives its full class name, a
 * null one an empty part.
 */
#include "ui/widgets/CommandConnect.h"

#include <QMetaObject>

namespace CommandConnectDetail {

QString Name(const QObject* o) {
    if (!o) return {};
    const QString name = o->objectName();
    return name.isEmpty() ? QString::fromLatin1(o->metaObject()->className()) : name;
}

}  // namespace CommandConnectDetail

namespace zk {

QString BefehlsOrt(const QObject* context, const QObject* sender) {
    return CommandConnectDetail::Name(context) + u'.' + CommandConnectDetail::Name(sender);
}

}  // namespace zk
