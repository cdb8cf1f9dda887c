// The logic of the print-target choice PPAuswahlFrm: what the window shows
// for the values the dialog wrapper gives it, and the values it answers with
// for the user's choice.
//
// In: the number of the first page (negative hides the page field), the
// hide value (1 hides the printer, 2 the screen button; with the printer
// hidden the screen is the default) and the captions of the two optional
// check boxes (an empty one hides its box). Out: Weiter and Vorschau (-1
// yes, 0 no); on going on also the first page (when its field shows) and
// the state of each option (1 ticked, 0 not).
#pragma once

#include <optional>

#include <QString>

class PPAuswahlLogik {
public:
    struct Eingabe {
        int nrErste = 0;
        int hideScreenButton = 0;
        QString option1, option2;
    };
    struct Anzeige {
        bool seite = true;  // the page-number field
        int seiteWert = 1;  // its value, 1 at least
        bool drucker = true, bildschirm = true;
        bool bildschirmStandard = false;  // the screen button is the default
        bool option1 = false, option2 = false;
    };
    static Anzeige Zeigen(const Eingabe& e);

    enum class Wahl { Drucker, Bildschirm, Abbrechen };
    struct Antwort {
        int weiter = 0, vorschau = 0;
        bool weiterGegangen = false;  // the values below count only then
        std::optional<int> nrErste;   // only when the page field shows
        int option1 = 0, option2 = 0;
    };
    static Antwort Waehlen(Wahl wahl, const Anzeige& anzeige, int seite, bool option1, bool option2);
};
