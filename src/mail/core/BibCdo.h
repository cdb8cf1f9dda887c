// The messaging layer behind the serial e-mail window's third engine. This
// platform has no calendar-and-contacts outbox: until a layer is installed
// (CdoLayerSlot), messaging and the outbox answer false and SendCdoMessage
// fails. BIB_CDO::CDO_IsMessagingAvailable (base/platform/CdoMessaging.h)
// is answered from here once the subsystem has registered.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>

#include "base/core/ProcessWide.h"

namespace zk::mail {

struct CdoLayer {
    std::function<bool(const QString& name)> messaging;
    std::function<bool()> outbox;
    std::function<bool(const QString& name, const QString& address, const QString& subject,
                       const QString& body, const QStringList& paths, const QStringList& names)>
        send;
};
using CdoLayerSlot = ProcessWide<CdoLayer>;

}  // namespace zk::mail

namespace BIB_CDO {

// Whether the installed layer offers an outbox (the engine needs one).
bool CDO_HasOutbox();
// Whether the layer answers for the messaging name.
bool CDO_LayerMessaging(const QString& name);
// Hands one mail to the layer's outbox; false without a layer or an outbox.
bool SendCdoMessage(const QString& name, const QString& address, const QString& subject, const QString& body,
                    const QStringList& paths, const QStringList& names);

}  // namespace BIB_CDO
