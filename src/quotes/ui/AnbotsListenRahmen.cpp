#include "quotes/ui/AnbotsListenRahmen.h"

#include "crm/ui/CrmVeroeffentlichen.h"
#include "quotes/core/AnbotsMenueDienste.h"

AnbotsListenRahmen::AnbotsListenRahmen(Einrichtung einrichtung, Teile teile, zk::crm::BelegListe crmListe,
                                       QWidget* parent)
    : MenueListenRahmen(std::move(einrichtung), std::move(teile), parent), crmListe_(crmListe) {}

AnbotsListenRahmen::~AnbotsListenRahmen() = default;

zk::quotes::AnbotsBefehle& AnbotsListenRahmen::befehle() {
    (void)BefehlsListenRahmen::befehle();  // makes them on first use and hands them the files
    return *anbotsBefehle_;
}

std::unique_ptr<zk::DokumentListenBefehle> AnbotsListenRahmen::BefehleMachen(
    zk::ListenDateien& dateien, const zk::BefehlsUmgebung& umgebung) {
    auto befehle = std::make_unique<zk::quotes::AnbotsBefehle>(dateien, umgebung);
    anbotsBefehle_ = befehle.get();
    return befehle;
}

ListenDruckAustausch::Dienste AnbotsListenRahmen::MenueDienste() const {
    return zk::quotes::MitAnbotsDiensten(MenueListenRahmen::MenueDienste());
}

bool AnbotsListenRahmen::CrmAn() const { return zk::crm::CrmAn(); }

bool AnbotsListenRahmen::CrmHochladen(int status) {
    return zk::crm::ListeHochladen(crmListe_, *this, status);
}

void AnbotsListenRahmen::CrmZeigen() { zk::crm::ListeChanceZeigen(crmListe_, *this); }

std::vector<zk::BefehlsZeile> AnbotsListenRahmen::CrmZeilen() {
    const auto an = [this] { return CrmAn(); };
    return {{.id = zk::liste::kCrmHochladen,
             .knopf = "ID_CRMUpload",
             .frei = an,
             .tun = [this] { (void)CrmHochladen(-1); }},
            {.id = zk::liste::kCrmInfo, .knopf = "ID_CRMInfo", .frei = an, .tun = [this] { CrmZeigen(); }}};
}

void AnbotsListenRahmen::CrmMassenexport() {
    if (crmListe_ == zk::crm::BelegListe::Angebote) zk::crm::ListeMassenexport(*this);
}
