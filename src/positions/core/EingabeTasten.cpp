/*
 * Turns a key press into an editor command and decides which popup items a cell offers, without
 * keeping any state. A key is first reduced to a comparable form, then tested in a fixed order:
 * Esc and F1, the Shift+Down rewrite, the read-only lock, and last the table, where the whole
 * combination must match. The same reduced form decides whether a key marks the input as changed.
 */
#include "positions/core/EingabeTasten.h"

#include "positions/core/PositionSpalten.h"

namespace EingabeTastenDetail {

using zk::positions::TastenBefehl;

// The modifiers the map compares.
constexpr Qt::KeyboardModifiers kUmschaltung = Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier;

// `taste` as the map compares it: the keypad's Enter as Enter, only Shift, Ctrl and Alt.
QKeyCombination Vergleichbar(QKeyCombination taste) {
    const Qt::Key key = taste.key() == Qt::Key_Enter ? Qt::Key_Return : taste.key();
    // Qt flags keypad keys with a modifier of their own; left in, it would make the exact
    // comparison with the table fail.
    return QKeyCombination(taste.keyboardModifiers() & kUmschaltung, key);
}

struct Belegung {
    QKeyCombination taste;
    TastenBefehl befehl;
};
constexpr Belegung kBelegung[] = {
    {Qt::Key_Return, TastenBefehl::Weiter},
    {Qt::Key_Tab, TastenBefehl::WeiterTab},
    {Qt::Key_Down, TastenBefehl::Runter},
    {Qt::Key_Up, TastenBefehl::Hoch},
    {Qt::Key_PageDown, TastenBefehl::SeiteRunter},
    {Qt::Key_PageUp, TastenBefehl::SeiteHoch},
    {Qt::Key_F2, TastenBefehl::TextSuche},
    {Qt::Key_F6, TastenBefehl::Markieren},
    {Qt::Key_F7, TastenBefehl::BlockEinfuegen},
    {Qt::Key_F10, TastenBefehl::Popup},
    {Qt::SHIFT | Qt::Key_F2, TastenBefehl::TextSuche},
    {Qt::ALT | Qt::Key_Right, TastenBefehl::WeiterTab},
    {Qt::ALT | Qt::Key_Left, TastenBefehl::Links},
    {Qt::ALT | Qt::Key_Home, TastenBefehl::Anfang},
    {Qt::ALT | Qt::Key_End, TastenBefehl::Ende},
    {Qt::ALT | Qt::Key_Insert, TastenBefehl::ZeileEinfuegen},
    {Qt::ALT | Qt::Key_Delete, TastenBefehl::ZeileLoeschen},
    {Qt::CTRL | Qt::Key_Y, TastenBefehl::Leeren},
    {Qt::CTRL | Qt::Key_Z, TastenBefehl::Zurueck},
    {Qt::CTRL | Qt::Key_L, TastenBefehl::Leerlauf},
};

}  // namespace EingabeTastenDetail

namespace zk::positions {

TastenBefehl TasteAbbilden(QKeyCombination taste, bool gesperrt) {
    using enum TastenBefehl;
    namespace D = EingabeTastenDetail;
    QKeyCombination t = D::Vergleichbar(taste);
    if (t.key() == Qt::Key_Escape) return Schliessen;
    if (t.key() == Qt::Key_F1) return Hilfe;
    // Shift+Down is F6 without Shift.
    if (t == (Qt::SHIFT | Qt::Key_Down)) t = Qt::Key_F6;
    // Read after the rewrite, so Shift+Down counts as F6 here and is swallowed in read-only mode.
    const Qt::Key key = t.key();
    // The lock looks at the key without its modifiers: Alt+Up passes it, finds no table entry and
    // comes out as Keiner, not Gesperrt.
    if (gesperrt && key != Qt::Key_Up && key != Qt::Key_Down && key != Qt::Key_Return) return Gesperrt;
    for (const D::Belegung& b : D::kBelegung)
        if (b.taste == t) return b.befehl;
    return Keiner;
}

bool TasteSetztMarke(QKeyCombination taste) {
    const QKeyCombination t = EingabeTastenDetail::Vergleichbar(taste);
    return t == QKeyCombination(Qt::Key_Delete) || t == (Qt::SHIFT | Qt::Key_Insert) ||
           t == (Qt::CTRL | Qt::Key_V);
}

bool KlammerBleibtOffen(TastenBefehl befehl) {
    return befehl == TastenBefehl::ZeileLoeschen || befehl == TastenBefehl::BlockEinfuegen;
}

// Starts with all eleven items shown and hides some: column Typ keeps 4 to 10 whatever the row
// type, an empty type in ArtNr keeps 0 and 1, a text row there keeps item 2 alone.
std::optional<PopupPunkte> PopupSichtbar(int col, const QString& typ) {
    const QString t = typ.trimmed();
    PopupPunkte p;
    p.fill(true);
    if (col == Spalte::Typ) {
        for (int i = 0; i <= 3; ++i) p[size_t(i)] = false;
        return p;
    }
    if (col != Spalte::ArtNr) return std::nullopt;
    if (t.isEmpty()) {
        for (int i = 2; i <= 10; ++i) p[size_t(i)] = false;
        return p;
    }
    if (t == ZeilenTyp::Text) {
        p.fill(false);
        p[2] = true;
        return p;
    }
    return std::nullopt;
}

}  // namespace zk::positions
