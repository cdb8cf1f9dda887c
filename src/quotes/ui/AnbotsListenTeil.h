// What the quote list and the order list share as a part beside the list
// frame: the quote list's commands over the list's files
// (zk::quotes::AnbotsBefehle, through ListenBefehlsTeil), the quotes'
// services of the menus (the CRM link, the take-over safeguard) and the CRM
// items, each list publishing in its own CRM list.
#pragma once

#include <vector>

#include "crm/core/CrmVeroeffentlichung.h"
#include "documents/core/ListenDruckAustausch.h"
#include "documents/ui/ListenBefehlsTeil.h"
#include "quotes/core/AnbotsBefehle.h"
#include "ui/core/BefehlsTabelle.h"

class DokumentListeRahmen;

class AnbotsListenTeil {
public:
    // `crmListe`: the list's kind where it publishes its documents in the CRM.
    AnbotsListenTeil(DokumentListeRahmen& liste, zk::crm::BelegListe crmListe);

    // The commands as the list runs them (their files follow the list's),
    // and the shared steps over them.
    zk::quotes::AnbotsBefehle& befehle();
    ListenBefehlsTeil& teil() { return teil_; }

    // The program's services of the menus with the quotes' own.
    static ListenDruckAustausch::Dienste MenueDienste();
    // The CRM items: on while the CRM support is on and a link is installed.
    static bool CrmAn();
    // The active row's document published in the CRM (`status` -1: the
    // document's own), asking for its opportunity; true when published.
    bool CrmHochladen(int status);
    // The active row's opportunity shown in the information window.
    void CrmZeigen();
    // The command rows of the CRM toolbar keys (ID_CRMUpload, ID_CRMInfo), on with CrmAn.
    std::vector<zk::BefehlsZeile> CrmZeilen();
    // The marked open and sent quotes published at once (the data-exchange
    // menu's item; the quote list only).
    void CrmMassenexport();

private:
    DokumentListeRahmen& liste_;
    zk::crm::BelegListe crmListe_;
    // The commands the part made, by their own type; the part owns them.
    zk::quotes::AnbotsBefehle* anbotsBefehle_ = nullptr;
    ListenBefehlsTeil teil_;
};
