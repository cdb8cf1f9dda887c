// What the quote, order and purchase-order lists do alike over the frame of
// the document lists that runs the list commands (BefehlsListenRahmen): the
// menus (the edit menu from the command table, the print and data-exchange
// menus from ListenDruckAustausch), the enabled state of the entries that
// open other windows, write protection, the address editor and the blank
// walk's step when the list is shown again.
//
// A list derives from it, names its windows in the Teile, declares its
// command table (with the rows and rules this frame offers: the header and
// positions rules, print, addresses, write protection), builds its menus
// from it and calls Einrichten() once its menus and toolbar stand. What
// belongs to a kind comes in through the virtual hooks: the menus' services
// of the kind (MenueDienste: the CRM link, the quotes' take-over safeguard),
// the CRM items and the CRM mass export; without them the CRM entries stay
// off.
#pragma once

#include <QString>

#include <array>
#include <memory>
#include <vector>

#include "documents/core/ListenDruckAustausch.h"
#include "documents/ui/BefehlsListenRahmen.h"
#include "grid/core/GridModel.h"

class QMenu;
class MenueListenHaken;

class MenueListenRahmen : public BefehlsListenRahmen {
    Q_OBJECT
public:
    // The registered windows the list opens, and the column whose match
    // code the address editor starts on.
    struct Teile {
        QString kopfFenster;
        QString positionen;
        QString adressen;
        int adressSpalte = 0;
    };

    MenueListenRahmen(Einrichtung einrichtung, Teile teile, QWidget* parent);
    ~MenueListenRahmen() override;

    QAction* menBA[13] = {};
    QMenu* menDatAust = nullptr;
    QMenu* menDr = nullptr;

    // The data-exchange menu's CRM mass export; nothing unless the kind has one.
    virtual void CrmMassenexport() {}

    // The address editor closed: the list takes input again.
    Q_SLOT void AdressenGeschlossen();

protected:
    // Loads the list, sets the entries' state and asks the headers once
    // after a marking of many rows.
    void Einrichten();
    // The edit menu from the command table, then the data-exchange, table,
    // print, window and help menus of `liste` (`kontext`: its context menu).
    void MenuesAufbauen(ListenDruckAustausch::Liste liste, QMenu* kontext);

    // The rows and rules of the command tables: the header window and the
    // positions are on while registered (the positions with a price list the
    // currency check can read); print (F8, ID_PRN) runs the print menu's
    // first item while it is enabled and shown; the address editor (ID_ADR)
    // while registered; write protection on and off,
    // on while the marked rows allow it (SchutzFreigaben), in their own group.
    bool KopfFrei() const;
    bool PositionenFrei() const;
    zk::BefehlsZeile DruckZeile();
    zk::BefehlsZeile AdressenZeile();
    std::vector<zk::BefehlsZeile> SchutzZeilen();

    // Row `row` filled with the texts `Logik` gives the header of type
    // `Kopf` at record `satzNr`.
    template <class Logik, class Kopf>
    void ZeileAusKopf(qint32 satzNr, int row) {
        Kopf kopf;
        Logik::KopfLesen(KopfKanal(), satzNr, kopf);
        typename Logik::Zeile z = Logik::ZeileVon(kopf, satzNr);
        // The row's texts in one write: one announcement for the row, not one a cell.
        SS().setRowTexts(1, row, z);
    }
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

    // The services the print and data-exchange menus start: the program's
    // (ProgrammDienste) unless a kind adds its own.
    virtual ListenDruckAustausch::Dienste MenueDienste() const;
    // The CRM toolbar items: off unless the kind publishes in the CRM.
    virtual bool CrmAn() const { return false; }

    // The address editor on the active row's customer, the list disabled meanwhile.
    void AdressenOeffnen();

    void NachAktivierung() override;
    void Entladen() override;

    const Teile& teile() const { return teile_; }

private:
    Teile teile_;
    std::unique_ptr<QObject> adressen_;
    std::unique_ptr<MenueListenHaken> menues_;
    bool schutzAusstehend_ = false;
};
