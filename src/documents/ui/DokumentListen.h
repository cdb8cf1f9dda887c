// The openers of the six document lists of the current project.
//
// Each converts a project of the previous file generation, makes sure the
// kind's file holds a first document (asking for it when it holds none),
// then shows the kind's list window as a child window of the
// main window, once: a second call brings it forward. The list windows come
// from the dialog registry under their class names.
#pragma once

#include <QString>

namespace modZk4_01 {

// ErstesDokumentAnlegen after the project conversion, with the number asked
// in the program's input box (proposal "0001", 10 characters, mask "M").
qint16 ErstesDokumentAnlegen(qint16 art);

// Opens the list of kind `art` (DokumentArt) after its first-document check.
void DokumentListeOeffnen(qint16 art);

void AnboteOeffnen();
void AuftraegeOeffnen();
void RechnungenOeffnen();
void BestellungenOeffnen();
void LieferscheineOeffnen();
void TermineOeffnen();

}  // namespace modZk4_01
