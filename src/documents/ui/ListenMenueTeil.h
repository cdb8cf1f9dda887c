// The part of a document list with print and data-exchange menus (quotes,
// orders, purchase orders): the edit menu from the list's command table,
// the print and data-exchange menus (ListenDruckAustausch), the enabled
// state of the entries that open other windows, write protection, the
// address editor and the blank walk's step when the list is shown again.
//
// A list holds it beside its command table, takes the rows and rules it
// offers into the table (the header rule, print, addresses, write
// protection), builds its menus through it and calls Einrichten() once its
// menus and toolbar stand; it hands on its activation (NachAktivierung) and
// its closing (Entladen). What belongs to the kind comes in as Haken: the
// write protection of the marked rows, the menus' services of the kind
// (the CRM link, the quotes' take-over safeguard) and the CRM mass export.
#pragma once

#include <QString>

#include <functional>
#include <memory>
#include <vector>

#include "documents/core/DokumentListeRegeln.h"
#include "documents/core/ListenDruckAustausch.h"
#include "ui/core/BefehlsTabelle.h"

class DokumentListeRahmen;
class QAction;
class QMenu;
class QObject;

class ListenMenueTeil {
public:
    // The windows the list opens (its header window, the registered address
    // editor), and the column whose match code the address editor starts on.
    struct Teile {
        zk::DokumentFenster* kopf = nullptr;
        QString adressen{};
        int adressSpalte = 0;
    };
    // What the kind adds.
    struct Haken {
        // Which of write protection on and off the marked rows allow.
        std::function<DokumentListeRegeln::Schutz()> schutz{};
        // The marked rows' write protection set (`ein`) or taken away.
        std::function<void(bool ein)> schutzSchalten{};
        // The services the print and data-exchange menus start; empty: the program's (ProgrammDienste).
        std::function<ListenDruckAustausch::Dienste()> dienste{};
        // The data-exchange menu's CRM mass export; empty: nothing.
        std::function<void()> crmMassenexport{};
    };

    ListenMenueTeil(DokumentListeRahmen& liste, Teile teile, Haken haken);
    ~ListenMenueTeil();

    // The edit items by place, the data-exchange and print menus.
    QAction* menBA[13] = {};
    QMenu* menDatAust = nullptr;
    QMenu* menDr = nullptr;

    // Loads the list, sets the entries' state and asks the headers once
    // after a marking of many rows.
    void Einrichten();
    // The edit menu from the command table, then the data-exchange, table,
    // print, window and help menus of `liste` (`kontext`: its context menu).
    void MenuesAufbauen(ListenDruckAustausch::Liste liste, QMenu* kontext);

    // The rows and rules of the command tables: the header window is on
    // while registered; print (F8, ID_PRN) runs the print menu's first item
    // while it is enabled and shown; the address editor (ID_ADR) while
    // registered; write protection on and off in their own group, on while
    // the marked rows allow it (SchutzFreigaben).
    bool KopfFrei() const;
    zk::BefehlsZeile DruckZeile();
    zk::BefehlsZeile AdressenZeile();
    std::vector<zk::BefehlsZeile> SchutzZeilen();

    // The entries' states: the print menu first, then the table's rules and write protection.
    void FreigabenSetzen();
    // The list's activation: the states again and the blank walk's step.
    void NachAktivierung();
    // The list's closing: the address editor let go.
    void Entladen();

    const Teile& teile() const { return teile_; }

private:
    class MenueHaken;
    void SchutzFreigaben();
    void SchutzSchalten(bool ein);
    void DruckKlick();
    void AdressenOeffnen();

    DokumentListeRahmen& liste_;
    Teile teile_;
    Haken haken_;
    std::unique_ptr<QObject> adressen_;
    std::unique_ptr<MenueHaken> menues_;
    bool schutzAusstehend_ = false;
};
