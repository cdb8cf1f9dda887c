// How the main window opens the project windows, and what the windows need
// of the main window.
//
// One function per window: the basic-settings window runs modally through
// the window runner; the project administration becomes a child window of
// the main window (at most one; a second call brings it to the front), or,
// without a main window, runs through the window runner; the conversion
// progress window is created for the conversion of generation-2 project
// files and shown without being modal. The quick-menu panel, the help page,
// the reaction to a changed project and the window area are the main
// window's (shell/hooks/MainWindowService.h); the price-list creation is the
// price-list command "modZk4_01.PreislisteAnlegen". Without a main window
// the windows skip those steps; without the command the price-list creation
// button stays disabled.
#pragma once

#include <memory>

#include <QString>

class Zk4V2toV3Anzeige;

namespace ProjekteFenster {

// What the windows ask of the main window.
void QuickMenueWeg();
void QuickMenueHer();
void HilfeZeigen(const QString& fenster);
// The current project changed or was closed in the project administration.
void ProjektGeaendert();
// modZk4_01.PreislisteAnlegen: asks for a new price list, creates it and
// makes it current (gPreisliste); a cancel changes nothing. Possible when
// the price-list commands are registered.
bool PreislisteAnlegenMoeglich();
void PreislisteAnlegen();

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
