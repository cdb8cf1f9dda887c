// What the address management window opens on its contacts and branches:
// the contact query (Abfragen, "&Kontakte": a child window of the main
// window beside the editor, which follows its rows), the branch directory
// editor (Bearbeiten, "&Branchen": modal, on the editor's store), and the
// user's work on the contacts tab (the fields of the selected contact back
// into the list, the caption sort, Alt+Insert and Alt+Delete, F2 and F4 in
// the fields).
#pragma once

class ADRBearbeitenFrm;
class ADRKontAbfraFrm;

namespace ADRBearbeitenAbfragen {

// Connects the window's actions "menAbfr(0)" and "menB(8)" and the contacts
// tab; the window calls it once when it is built.
void Verbinden(ADRBearbeitenFrm& frm);

// Opens the contact query for the window (or brings the open one to the
// front); nullptr when there is no register to read.
ADRKontAbfraFrm* KontaktAbfrage(ADRBearbeitenFrm& frm);
// Shows the branch directory editor modally on the window's store.
void Branchen(ADRBearbeitenFrm& frm);

}  // namespace ADRBearbeitenAbfragen
