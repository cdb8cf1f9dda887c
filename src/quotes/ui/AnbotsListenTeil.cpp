#include "quotes/ui/AnbotsListenTeil.h"

#include "crm/ui/CrmVeroeffentlichen.h"
#include "documents/ui/DokumentListeRahmen.h"
#include "documents/ui/ListenBefehlsTabelle.h"
#include "documents/ui/ListenDienste.h"
#include "quotes/core/AnbotsMenueDienste.h"

AnbotsListenTeil::AnbotsListenTeil(DokumentListeRahmen& liste, zk::crm::BelegListe crmListe)
    : liste_(liste),
      crmListe_(crmListe),
      teil_(liste, [this](zk::ListenDateien& dateien, const zk::BefehlsUmgebung& umgebung) {
          auto befehle = std::make_unique<zk::quotes::AnbotsBefehle>(dateien, umgebung);
          anbotsBefehle_ = befehle.get();
          return std::unique_ptr<zk::DokumentListenBefehle>(std::move(befehle));
      }) {}

zk::quotes::AnbotsBefehle& AnbotsListenTeil::befehle() {
    (void)teil_.befehle();  // makes them on first use and hands them the files
    return *anbotsBefehle_;
}

ListenDruckAustausch::Dienste AnbotsListenTeil::MenueDienste() {
    return zk::quotes::MitAnbotsDiensten(ProgrammDienste());
}

bool AnbotsListenTeil::CrmAn() { return zk::crm::CrmAn(); }

bool AnbotsListenTeil::CrmHochladen(int status) { return zk::crm::ListeHochladen(crmListe_, liste_, status); }

void AnbotsListenTeil::CrmZeigen() { zk::crm::ListeChanceZeigen(crmListe_, liste_); }

std::vector<zk::BefehlsZeile> AnbotsListenTeil::CrmZeilen() {
    const auto an = [] { return CrmAn(); };
    return {{.id = zk::liste::kCrmHochladen,
             .knopf = "ID_CRMUpload",
             .frei = an,
             .tun = [this] { (void)CrmHochladen(-1); }},
            {.id = zk::liste::kCrmInfo, .knopf = "ID_CRMInfo", .frei = an, .tun = [this] { CrmZeigen(); }}};
}

void AnbotsListenTeil::CrmMassenexport() {
    if (crmListe_ == zk::crm::BelegListe::Angebote) zk::crm::ListeMassenexport(liste_);
}
