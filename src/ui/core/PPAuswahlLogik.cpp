/*
 * Translates between the dialog's raw numbers and what the window shows, in both directions and
 * without state. Waehlen needs the Anzeige that Zeigen returned, because it decides whether a page
 * number is answered.
 */
#include "ui/core/PPAuswahlLogik.h"

#include <algorithm>

PPAuswahlLogik::Anzeige PPAuswahlLogik::Zeigen(const Eingabe& e) {
    Anzeige a;
    a.seite = e.nrErste >= 0;
    a.seiteWert = std::max(1, e.nrErste);
    // The hide value is read as bits, so 3 hides both buttons.
    a.drucker = (e.hideScreenButton & 1) == 0;
    a.bildschirm = (e.hideScreenButton & 2) == 0;
    a.bildschirmStandard = !a.drucker;
    a.option1 = !e.option1.isEmpty();
    a.option2 = !e.option2.isEmpty();
    return a;
}

PPAuswahlLogik::Antwort PPAuswahlLogik::Waehlen(Wahl wahl, const Anzeige& anzeige, int seite, bool option1,
                                                bool option2) {
    Antwort a;
    a.weiterGegangen = wahl != Wahl::Abbrechen;
    a.weiter = a.weiterGegangen ? -1 : 0;
    a.vorschau = wahl == Wahl::Bildschirm ? -1 : 0;
    // After cancelling, the page stays unset and both options 0.
    if (!a.weiterGegangen) return a;
    if (anzeige.seite) a.nrErste = seite;
    a.option1 = option1 ? 1 : 0;
    a.option2 = option2 ? 1 : 0;
    return a;
}
