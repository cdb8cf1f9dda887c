#include "documents/ui/ListenBefehlsTabelle.h"

namespace ListenBefehlsTabelleDetail {

// The shift state as the lists compare it: Shift, Ctrl and Alt.
constexpr Qt::KeyboardModifiers kUmschaltung = Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier;

bool Gleich(const QKeySequence& s, QKeyCombination taste, bool jedeUmschaltung) {
    if (s.isEmpty()) return false;
    const QKeyCombination k = s[0];
    if (k.key() != taste.key()) return false;
    return jedeUmschaltung ||
           (k.keyboardModifiers() & kUmschaltung) == (taste.keyboardModifiers() & kUmschaltung);
}

}  // namespace ListenBefehlsTabelleDetail

namespace zk {

const ListenBefehlsZeile* ZeileZurTaste(const ListenBefehlsTabelle& tabelle, QKeyCombination taste,
                                        TastenWeg& weg) {
    namespace D = ListenBefehlsTabelleDetail;
    for (const ListenBefehlsZeile& z : tabelle) {
        for (const QKeySequence& s : z.tasten) {
            if (D::Gleich(s, taste, z.jedeUmschaltung)) {
                weg = TastenWeg::Taste;
                return &z;
            }
        }
        // A menu shortcut is compared as the menu compares it: the whole combination.
        if (!z.kuerzel.isEmpty() && z.kuerzel == QKeySequence(taste)) {
            weg = TastenWeg::Kuerzel;
            return &z;
        }
    }
    return nullptr;
}

const ListenBefehlsZeile* ZeileVon(const ListenBefehlsTabelle& tabelle, ListenBefehl id) {
    for (const ListenBefehlsZeile& z : tabelle)
        if (z.id == id) return &z;
    return nullptr;
}

const ListenBefehlsZeile* ZeileZumPunkt(const ListenBefehlsTabelle& tabelle, int punkt) {
    if (punkt < 0) return nullptr;
    for (const ListenBefehlsZeile& z : tabelle)
        if (z.punkt == punkt) return &z;
    return nullptr;
}

}  // namespace zk
