// What the print, data-exchange and context menus of the document lists need
// of their list window beyond the document list's own interface (the project
// of its files, their open flags, the reload, the positions and CRM export
// commands, the dialog registry and the answerer), and the routines of other
// units their entries start (the bill of quantities, the customer documents,
// the serial print, the currency check, and the CRM link and the quotes'
// take-over safeguard their kinds pass in).
#pragma once

#include <QString>
#include <QVariant>

#include <functional>
#include <initializer_list>
#include <utility>

#include "documents/core/DokumentListenFenster.h"

namespace zk {
class DialogRegistry;
class Interaction;
}  // namespace zk
namespace zk::grid {
class GridModel;
}

namespace ListenMenues {

class ListenMenueFenster : public zk::DokumentListenFenster {
public:
    // The project prefix the list opened its files for.
    virtual QString Projekt() const = 0;
    // The already-open flags DB_Open gave back for the header file and the
    // project's `.Z5F`; the take-over safeguard closes and reopens both.
    virtual bool& KopfWarOffen() = 0;
    virtual bool& FolgeWarOffen() = 0;
    // Sets the grid's row count to KopfLetzter() - 5 and loads every row again.
    virtual void ListeLaden() = 0;
    // The positions command of the edit menu (F9): the active row's document
    // in the position editor.
    virtual void PositionenOeffnen() = 0;
    // The CRM mass export of the marked quotes.
    virtual void CRMMassExport() = 0;
    // Where the entries find the windows of later units, and who answers.
    virtual zk::DialogRegistry& Dialoge();
    virtual zk::Interaction& Antworten();
};

// The routines of other units the entries start. An empty one leaves its
// entry doing nothing.
struct Dienste {
    std::function<bool(zk::DokumentListenFenster&)> lvImport;           // LVInDokument
    std::function<bool(zk::DokumentListenFenster&)> lvExport;           // DokumentAlsLV
    std::function<bool(zk::DokumentListenFenster&)> b2063Import;        // B2063Einlesen: true when read in
    std::function<bool(zk::grid::GridModel&, qint16)> kundenDokumente;  // SaveAlltoDokuSys(grid, kind)
    std::function<bool(qint16, zk::grid::GridModel&)> serienDruck;      // MarkierteDruckenSchacht(kind, grid)
    std::function<bool()> waehrungPruefen;                              // WaehrungPruefen
    // The services of the kinds the lists belong to: whether a CRM link is
    // installed, and the quotes' take-over from another project run as
    // `uebernehmen` (the take-over window) under the safeguard of their
    // header file, `aktiv` while the safeguard works; false when the
    // safeguard kept the take-over from running.
    std::function<bool()> crmAngebunden;
    std::function<bool(ListenMenueFenster& fenster, bool aktiv, const std::function<void()>& uebernehmen)>
        anbotUebernahme;
};

// What the entries of every list's menus do alike.
// A fresh window of `klasse` from the list's registry, with `werte` set as
// its properties, shown modally through the list's answerer. False when
// nothing is registered under the name.
bool Zeigen(ListenMenueFenster& fenster, const QString& klasse,
            std::initializer_list<std::pair<const char*, QVariant>> werte);
// The row count from the header file as it stands now, every row loaded again.
void NeuLaden(ListenMenueFenster& fenster);
// After a take-over: the last row current and marked.
void LetzteZeileMarkieren(zk::grid::GridModel& ss);

// The take-over mark of the list set for the life of the guard, cleared
// whatever the import did.
class MarkeGesetzt {
public:
    explicit MarkeGesetzt(zk::DokumentListenFenster& liste) : liste_(liste) {
        liste_.UebernahmeMarkeSetzen(true);
    }
    ~MarkeGesetzt() { liste_.UebernahmeMarkeSetzen(false); }
    MarkeGesetzt(const MarkeGesetzt&) = delete;
    MarkeGesetzt& operator=(const MarkeGesetzt&) = delete;

private:
    zk::DokumentListenFenster& liste_;
};

}  // namespace ListenMenues
