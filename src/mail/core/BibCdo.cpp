#include "mail/core/BibCdo.h"

namespace BIB_CDO {

bool CDO_LayerMessaging(const QString& name) {
    const auto& f = zk::mail::CdoLayerSlot::get().messaging;
    return f ? f(name) : false;
}

bool CDO_HasOutbox() {
    const auto& f = zk::mail::CdoLayerSlot::get().outbox;
    return f ? f() : false;
}

bool SendCdoMessage(const QString& name, const QString& address, const QString& subject, const QString& body,
                    const QStringList& paths, const QStringList& names) {
    const zk::mail::CdoLayer& l = zk::mail::CdoLayerSlot::get();
    if (!l.send || !CDO_HasOutbox()) return false;
    return l.send(name, address, subject, body, paths, names);
}

}  // namespace BIB_CDO
