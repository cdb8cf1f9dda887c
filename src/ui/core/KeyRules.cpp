/*
 * Maps a key-down to the key to pass on plus an action, without touching a box. TasteRunter
 * settles paste keys first, then Ctrl combinations, then the mode's rules; a return in one stage
 * skips the later ones. L_ShiftInsertPruefen reports only through the caller's flag.
 */
#include "ui/core/KeyRules.h"

namespace KeyRules {

TasteUnten TasteRunter(const QString& modus, const FeldZustand& feld, int keyCode, int shift) {
    TasteUnten r{keyCode, shift};
    // Shift, Ctrl or Alt pressed alone is swallowed.
    if (keyCode == 16 || keyCode == 17 || keyCode == 18) return {};
    if ((shift == 1 && keyCode == 45) || (shift == 2 && keyCode == 86)) {
        r.aktion = TastenAktion::EinfuegenPruefen;
        return r;
    }
    // Alt+Backspace is rewritten before the Ctrl block, which tests `r` and not the arguments, so
    // it takes the Ctrl+Z case.
    if (shift == 4 && keyCode == 8) r = {90, 2};
    if (r.shift == 2) {
        const QString& tag = feld.tag;
        switch (r.keyCode) {
            case 89:
                if (!feld.locked) r.aktion = TastenAktion::TextLeeren;
                return r;
            case 68: r.aktion = TastenAktion::BisEndeLoeschen; return r;
            case 75:
                if (tag.isEmpty() || tag.startsWith(u'a')) r.aktion = TastenAktion::Kleinschreibung;
                return r;
            case 71: r.aktion = TastenAktion::Grossschreibung; return r;
            case 82:
                if (feld.maxLength > 10 && (tag.isEmpty() || tag.startsWith(u'A') || tag.startsWith(u'a')))
                    r.aktion = TastenAktion::TextPruefung;
                return r;
            case 90: return {0, 0, feld.locked ? TastenAktion::Keine : TastenAktion::FokusTextZurueck};
            default: break;
        }
    }
    if (modus == u"M") {
        // The shift state isn't tested here, and the arrow's code stays in the result.
        if (r.keyCode == 40) r.aktion = TastenAktion::NaechstesFeld;
        if (r.keyCode == 38) r.aktion = TastenAktion::VorigesFeld;
    } else if (modus == u"T" && r.keyCode == 9 && r.shift == 1) {
        // Shift+Tab goes on as Alt+Left.
        r = {37, 4};
    }
    return r;
}

}  // namespace KeyRules

namespace BIBModul01 {

void L_ShiftInsertPruefen(const qint16& keyCode, const qint16& shift, qint16& flag) {
    if (flag != -1 && keyCode == 45 && shift == 1) flag = -1;
}

}  // namespace BIBModul01
