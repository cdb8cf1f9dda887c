// What the quote list and the order list do alike over the frame of the
// document lists that runs the list commands (BefehlsListenRahmen): the
// quote list's commands over the list's files (zk::quotes::AnbotsBefehle),
// the edit menu's items, the print and data-exchange menus, the toolbar from
// the logic's table, the enabled state of the entries that open other
// windows, the write-protection items, the address editor and the blank
// walk.
//
// A list derives from it, names its windows and its write-protection items
// in the Teile, builds its own edit menu and keys, and calls Einrichten()
// once its menus and toolbar stand.
#pragma once

#include <QKeySequence>
#include <QString>

#include <array>
#include <memory>
#include <vector>

#include "crm/core/CrmVeroeffentlichung.h"
#include "documents/ui/BefehlsListenRahmen.h"
#include "quotes/core/AnbotsBefehle.h"
#include "quotes/core/ListenDruckAustausch.h"
#include "quotes/core/Zk4AnbotsListeLogik.h"

class QMenu;
class AnbotsListenMenuesHaken;

class AnbotsListenRahmen : public BefehlsListenRahmen {
    Q_OBJECT
public:
    // The registered windows the list opens and its write-protection items.
    struct Teile {
        QString kopfFenster;
        QString positionen;
        QString adressen;
        int schutzEin = 0;  // edit menu index of "Schreibschutz ein"
        int schutzAus = 0;  // edit menu index of "Schreibschutz aus"
        // The toolbar keys of the header window and the positions, and the
        // column whose match code the address editor starts on.
        const char* kopfKnopf = "ID_AK";
        const char* positionenKnopf = "ID_AL";
        int adressSpalte = Zk4AnbotsListeLogik::kSpalteKdNr;
        // The list's kind where it publishes its documents in the CRM.
        zk::crm::BelegListe crmListe = zk::crm::BelegListe::Angebote;
    };

    AnbotsListenRahmen(Einrichtung einrichtung, Teile teile, QWidget* parent);
    ~AnbotsListenRahmen() override;

    QAction* menBA[13] = {};
    QMenu* menDatAust = nullptr;
    QMenu* menDr = nullptr;

    // The commands as the window runs them (their files follow the window's).
    zk::quotes::AnbotsBefehle& befehle();

    // The marked open and sent quotes published at once (the data-exchange menu's item).
    void CrmMassenexport();

    // The address editor closed: the list takes input again.
    Q_SLOT void AdressenGeschlossen();

protected:
    // Loads the list, sets the entries' state and asks the headers once
    // after a marking of many rows.
    void Einrichten();
    // Opens the edit menu "&Bearbeiten" over menBA.
    void BearbeitenMenueBeginnen();
    // The data-exchange, table, print, window and help menus after the edit menu.
    void WeitereMenuesAufbauen(ListenDruckAustausch::Liste liste, QMenu* kontext);

    // Entries whose windows belong to later parts of the program wait for them.
    void FreigabenSetzen();
    // Write protection on while a marked document may take it, off while one has it.
    void SchutzFreigaben();
    // The marked rows' write protection set (`ein`) or taken away.
    void SchutzSchalten(bool ein);
    // Whether write protection on and off have a marked row to act on.
    virtual DokumentListeRegeln::Schutz SchutzDerZeilen() = 0;
    // The toolbar's print button: the print menu's first item.
    void DruckKlick();

    // The CRM items: on while the CRM support is on and a link is installed.
    bool CrmAn() const;
    // The active row's document published in the CRM (`status` -1: the
    // document's own), asking for its opportunity; true when published.
    bool CrmHochladen(int status);
    // The active row's opportunity shown in the information window.
    void CrmZeigen();

    // The address editor on the active row's customer, the list disabled meanwhile.
    void AdressenOeffnen();
    // The blank walk started at this list.
    void LueckenStarten();
    // The blank walk's step in this list's documents.
    virtual void LueckenSuchen(Zk4LueckenSerachCls& walk) = 0;

    // The quote list's commands over the list's files.
    std::unique_ptr<zk::DokumentListenBefehle> BefehleMachen(zk::ListenDateien& dateien,
                                                             const zk::BefehlsUmgebung& umgebung) override;
    void NachAktivierung() override;
    void Entladen() override;

    const Teile& teile() const { return teile_; }

private:
    Teile teile_;
    std::unique_ptr<QObject> adressen_;
    std::unique_ptr<AnbotsListenMenuesHaken> menues_;
    bool schutzAusstehend_ = false;
};
