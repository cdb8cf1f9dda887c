// How the main window opens the project windows, and what the windows need
// of the main window.
//
// One function per window: the basic-settings window runs modally through
// the window runner; the project administration becomes a child window of
// the main window (at most one; a second call brings it to the front), or,
// without a main window, runs through the window runner; the conversion
// progress window is created for the conversion of generation-2 project
// files and shown without being modal. At start-up the registration of the
// project windows (ProjekteAnmelden.h) installs the main window's quick-menu
// panel, its help page and the price-list creation of the price-list
// commands as Verbindungen; without them the windows skip those steps (the
// price-list creation button stays disabled).
#pragma once

#include <functional>
#include <memory>

#include <QString>

#include "base/core/ProcessWide.h"

class Zk4V2toV3Anzeige;

namespace ProjekteFenster {

struct Verbindungen {
    std::function<void()> QMggfWeg;                     // hides the quick-menu panel
    std::function<void()> QMggfHer;                     // shows it again if appropriate
    std::function<void(const QString& fenster)> hilfe;  // the help topic of a window (its class name)
    // modZk4_01.PreislisteAnlegen: asks for a new price list, creates it and
    // makes it current (gPreisliste); a cancel changes nothing.
    std::function<void()> PreislisteAnlegen;
    // The current project changed or was closed in the project administration
    // (the main window applies its menu rules and rebuilds its quick menu).
    std::function<void()> projektGeaendert;
};
using VerbindungenSlot = zk::ProcessWide<Verbindungen>;

// The hooks, each only when it is installed.
void QuickMenueWeg();
void QuickMenueHer();
void HilfeZeigen(const QString& fenster);
bool PreislisteAnlegenMoeglich();
void PreislisteAnlegen();
void ProjektGeaendert();

// "Projekt &anlegen / auswählen": the modal window Zk4AnlegenFrm. Afterwards
// the caller shows gProjekt, applies its menu rules and rebuilds the quick menu.
void AnlegenZeigen();

// "&Projektverwaltung" and the status-bar panel "PROJ": the window Zk4ProjVerwFrm.
void VerwaltungZeigen();

// The progress window of the generation-2 conversion (Zk4V2toV3Frm), shown;
// the conversion drives it and releases it when done. Fits the conversion's
// window factory.
std::unique_ptr<Zk4V2toV3Anzeige> KonvertierungsAnzeige();

// "Konvertierung Ferrox V2 --> V3": converts the current project (gProjekt)
// with the progress window.
void V2toV3Konvertieren();

}  // namespace ProjekteFenster
