// The keys of a document list's grid (quotes, delivery notes, appointments):
// Enter the list's own window, Alt+Insert create, F4 copy, Alt+Delete
// delete, Esc unload, F1 help, Alt+End and Alt+Home the last and first row;
// Shift+Insert, Shift+Delete, Ctrl+F7 and Ctrl+F9 are swallowed, any other
// key is left to the grid. The shift state is compared whole:
// Ctrl+Alt+Insert (6) is no Alt+Insert.
//
// `Befehl` is the list's command enum with the members Keiner, Anlegen,
// Kopieren, Loeschen, Entladen, Hilfe, Schlucken, Ende and Anfang; `enter`
// is what Enter runs, whatever the shift state.
#pragma once

#include <QtGlobal>

namespace zk {

template <class Befehl>
constexpr Befehl ListenTaste(qint16 key, qint16 shift, Befehl enter) {
    switch (key) {
        case 13: return enter;
        case 45:
            if (shift == 4) return Befehl::Anlegen;
            if (shift == 1) return Befehl::Schlucken;
            return Befehl::Keiner;
        case 115: return shift == 0 ? Befehl::Kopieren : Befehl::Keiner;
        case 46:
            if (shift == 4) return Befehl::Loeschen;
            if (shift == 1) return Befehl::Schlucken;
            return Befehl::Keiner;
        case 27: return Befehl::Entladen;
        case 112: return Befehl::Hilfe;
        case 118:
        case 120: return shift == 2 ? Befehl::Schlucken : Befehl::Keiner;
        case 35: return shift == 4 ? Befehl::Ende : Befehl::Keiner;
        case 36: return shift == 4 ? Befehl::Anfang : Befehl::Keiner;
        default: return Befehl::Keiner;
    }
}

}  // namespace zk
