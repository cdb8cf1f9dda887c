// The rules of the address print wizard without widgets: its modes with
// their captions and buttons, the layouts with the option boxes they enable,
// the step navigation over its three pages and the marks of the result rows.
#pragma once

#include <array>

#include <QList>
#include <QString>
#include <QStringList>

#include "addressprint/core/AdressAuswahl.h"

namespace ADRDruckenLogik {

// Modes (p_Aktion).
enum Aktion : int {
    kListen = 0,       // address sheets and lists
    kEtiketten = 1,    // labels
    kSerienbrief = 2,  // recipients of a serial letter
    kDruckFlag = 3,    // print flags of the selected addresses
    kXmlExport = 4,    // XML export
    kOffice = 5,       // address choice of the Office export
    kKontakte = 6,     // export into a contacts folder
};

// Layouts of the layout list.
enum Layout : int { kStammblatt = 0, kListe1 = 1, kListe2 = 2, kFreieListe = 3, kReport = 4 };
inline constexpr int kLayouts = 5;
inline constexpr int kBoxen = 6;
using Boxen = std::array<bool, kBoxen>;

// Pages.
enum Schritt : int { kLayoutSeite = 0, kKriterienSeite = 1, kErgebnisSeite = 2 };

// The mode as a valid value (anything else counts as 0).
int Modus(int aktion);
// Window caption, output button caption and whether the printer button shows.
QString Fenstertitel(int aktion);
QString AusgabeText(int aktion);
bool DruckerSichtbar(int aktion);
// The first page of a mode.
int ErsteSeite(int aktion);

// The items of the layout list.
QStringList LayoutTexte();
// The boxes a layout enables.
Boxen Aktiviert(int layout);
// The boxes' values after choosing `layout`: a box not enabled is unchecked,
// except boxes 0 and 1 under layout 4, which keep their value.
Boxen NachLayoutwahl(int layout, const Boxen& werte);
// The boxes as the window loads them.
Boxen Vorgabe();

// The step buttons of a page.
struct Schritte {
    bool zurueck = false;
    bool weiter = false;
    bool bildschirmUndDrucker = true;  // false under layout 4 on the result page
    bool report = false;               // "&Report" shown
};
Schritte SchrittKnoepfe(int aktion, int schritt, int layout, bool vorlageGewaehlt);

// The marks: 0 none, 1 all, 2 inverted.
void Markieren(QList<zk::adressdruck::AuswahlZeile>& zeilen, int art);
// The marked rows, in grid order.
QList<zk::adressdruck::AuswahlZeile> Markierte(const QList<zk::adressdruck::AuswahlZeile>& zeilen);

}  // namespace ADRDruckenLogik
