// What the quote list and the order list add to the frame of the lists with
// print and data-exchange menus (MenueListenRahmen): the quote list's
// commands over the list's files (zk::quotes::AnbotsBefehle), the quotes'
// services of the menus (the CRM link, the take-over safeguard) and the CRM
// items, each list publishing in its own CRM list.
#pragma once

#include <memory>

#include "crm/core/CrmVeroeffentlichung.h"
#include "documents/ui/MenueListenRahmen.h"
#include "quotes/core/AnbotsBefehle.h"

class AnbotsListenRahmen : public MenueListenRahmen {
    Q_OBJECT
public:
    // `crmListe`: the list's kind where it publishes its documents in the CRM.
    AnbotsListenRahmen(Einrichtung einrichtung, Teile teile, zk::crm::BelegListe crmListe, QWidget* parent);
    ~AnbotsListenRahmen() override;

    // The commands as the window runs them (their files follow the window's).
    zk::quotes::AnbotsBefehle& befehle();

    // The marked open and sent quotes published at once (the data-exchange menu's item).
    void CrmMassenexport() override;

protected:
    // The program's services with the quotes' own.
    ListenDruckAustausch::Dienste MenueDienste() const override;
    // The CRM items: on while the CRM support is on and a link is installed.
    bool CrmAn() const override;
    // The active row's document published in the CRM (`status` -1: the
    // document's own), asking for its opportunity; true when published.
    bool CrmHochladen(int status);
    // The active row's opportunity shown in the information window.
    void CrmZeigen();
    // The command rows of the CRM toolbar keys (ID_CRMUpload, ID_CRMInfo), on with CrmAn.
    std::vector<zk::BefehlsZeile> CrmZeilen();

    // The quote list's commands over the list's files.
    std::unique_ptr<zk::DokumentListenBefehle> BefehleMachen(zk::ListenDateien& dateien,
                                                             const zk::BefehlsUmgebung& umgebung) override;

private:
    zk::crm::BelegListe crmListe_;
    // The commands BefehleMachen made, by their own type; the frame owns them.
    zk::quotes::AnbotsBefehle* anbotsBefehle_ = nullptr;
};
