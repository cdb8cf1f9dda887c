#include "crm/core/CrmVerbindung.h"

#include "base/diag/Trace.h"

namespace zk::crm {

std::unique_ptr<CrmVerbindung> CrmAnbindung::NeueSitzung() const {
    if (fabrik_) {
        if (auto sitzung = fabrik_()) return sitzung;
    }
    return std::make_unique<KeineVerbindung>();
}

}  // namespace zk::crm

namespace modZk4_01 {

std::unique_ptr<zk::crm::CrmVerbindung> CRMLogin(bool& angemeldet) {
    auto sitzung = zk::crm::CrmAnbindung::current().NeueSitzung();
    angemeldet = sitzung->Anmelden();
    if (!angemeldet)
        BIBModul01::TraceWrite(QStringLiteral("modZk4_01.CRMLogin"),
                               QStringLiteral("Anmeldung nicht möglich"));
    return sitzung;
}

}  // namespace modZk4_01
