#include "quotes/ui/AnbotsListenRahmen.h"

#include "crm/ui/CrmVeroeffentlichen.h"
#include "quotes/core/AnbotsMenueDienste.h"

AnbotsListenRahmen::AnbotsListenRahmen(Einrichtung einrichtung, Teile teile, zk::crm::BelegListe crmListe,
                                       QWidget* parent)
    : MenueListenRahmen(std::move(einrichtung), std::move(teile), parent), crmListe_(crmListe) {}

AnbotsListenRahmen::~AnbotsListenRahmen() = default;

zk::quotes::AnbotsBefehle& AnbotsListenRahmen::befehle() {
    return static_cast<zk::quotes::AnbotsBefehle&>(BefehlsListenRahmen::befehle());
}

std::unique_ptr<zk::DokumentListenBefehle> AnbotsListenRahmen::BefehleMachen(
    zk::ListenDateien& dateien, const zk::BefehlsUmgebung& umgebung) {
    return std::make_unique<zk::quotes::AnbotsBefehle>(dateien, umgebung);
}

ListenDruckAustausch::Dienste AnbotsListenRahmen::MenueDienste() const {
    return zk::quotes::MitAnbotsDiensten(MenueListenRahmen::MenueDienste());
}

bool AnbotsListenRahmen::CrmAn() const { return zk::crm::CrmAn(); }

bool AnbotsListenRahmen::CrmHochladen(int status) {
    return zk::crm::ListeHochladen(crmListe_, *this, status);
}

void AnbotsListenRahmen::CrmZeigen() { zk::crm::ListeChanceZeigen(crmListe_, *this); }

void AnbotsListenRahmen::CrmMassenexport() {
    if (crmListe_ == zk::crm::BelegListe::Angebote) zk::crm::ListeMassenexport(*this);
}
