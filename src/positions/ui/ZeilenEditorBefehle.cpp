/*
 * Builds the command table rows that both line editors share. Small builders make one row each
 * from an id, a handler and its keys or button; the group functions combine them into vectors,
 * which an editor joins with its own rows and may then extend with more keys by id. The handlers
 * are copied into the rows, so the Handler struct need not outlive the call.
 */
#include "positions/ui/ZeilenEditorBefehle.h"

#include <utility>

namespace ZeilenEditorBefehle {

zk::BefehlsTaste Taste(QKeyCombination k, zk::WennGesperrt gesperrt) {
    zk::BefehlsTaste t;
    t.kombination = k;
    t.gesperrt = gesperrt;
    return t;
}

// Builds on Taste and then drops the modifier check, so Return also matches while Shift is held.
zk::BefehlsTaste JedeTaste(QKeyCombination k, zk::WennGesperrt gesperrt) {
    zk::BefehlsTaste t = Taste(k, gesperrt);
    t.jedeUmschaltung = true;
    return t;
}

zk::BefehlsZeile Punkt(zk::BefehlsId id, const QString& menue, const char* gruppe, const char* text,
                       std::function<void()> tun, std::initializer_list<zk::BefehlsTaste> tasten) {
    zk::BefehlsZeile z;
    z.id = id;
    z.ort.menue = menue;
    z.ort.gruppe = QString::fromLatin1(gruppe);
    z.text = QString::fromUtf8(text);
    z.tasten = tasten;
    // Only a row with keys shows a shortcut. "Zeile einfügen" has none here, so its caption spells
    // out Alt+Einfg itself.
    z.tasteZeigen = tasten.size() > 0;
    z.tun = std::move(tun);
    return z;
}

zk::BefehlsZeile Knopf(zk::BefehlsId id, const char* knopf, std::function<void()> tun) {
    zk::BefehlsZeile z;
    z.id = id;
    z.knopf = knopf;
    z.tun = std::move(tun);
    return z;
}

zk::BefehlsZeile Tasten(zk::BefehlsId id, std::initializer_list<zk::BefehlsTaste> tasten,
                        std::function<void()> tun) {
    zk::BefehlsZeile z;
    z.id = id;
    z.tasten = tasten;
    z.tun = std::move(tun);
    return z;
}

std::vector<zk::BefehlsZeile> BearbeitenZeilen(const Handler& h) {
    using zk::WennGesperrt;
    const QString& b = kBearbeiten;
    // Cut and copy keys are marked Laufen and so run even while their row is disabled; F7, F4 and
    // Esc keep the default Weiter. Return and Enter are listed separately because Qt reports the
    // keypad's key as Key_Enter.
    std::vector<zk::BefehlsZeile> z{
        Punkt(kBlockAusschneiden, b, "Block", "Block &ausschneiden", h.ausschneiden,
              {Taste(Qt::CTRL | Qt::Key_X, WennGesperrt::Laufen)}),
        Punkt(
            kBlockKopieren, b, "Block", "Block &kopieren", h.kopieren,
            {Taste(Qt::CTRL | Qt::Key_C, WennGesperrt::Laufen),
             JedeTaste(Qt::Key_Return, WennGesperrt::Laufen), JedeTaste(Qt::Key_Enter, WennGesperrt::Laufen),
             Taste(Qt::CTRL | Qt::Key_Insert, WennGesperrt::Laufen)}),
        Punkt(kBlockEinfuegen, b, "Block", "Block &einfügen", h.einfuegen, {Taste(Qt::Key_F7)}),
        Punkt(kZeileEinfuegen, b, "Zeilen", "Zeile einfü&gen   Alt+Einfg", h.zeileEinfuegen),
        Punkt(kZeileLoeschen, b, "Zeilen", "Zeile &löschen    Alt+Entf", h.zeileLoeschen),
        Punkt(kFeldDarueber, b, "Feld", "&Darüberliegendes Feld kopieren", h.feldDarueber,
              {Taste(Qt::Key_F4)}),
        Tasten(kZurueck, {JedeTaste(Qt::Key_Escape)}, h.zurueck),
    };
    // The buttons go by position in the list above: a row inserted there shifts these indices and
    // would give buttons to the wrong commands. The last two rows get none.
    z[0].knopf = "ID_CUT";
    z[1].knopf = "ID_COPY";
    z[2].knopf = "ID_PASTE";
    z[3].knopf = "ID_INSERT";
    z[4].knopf = "ID_DEL";
    return z;
}

std::vector<zk::BefehlsZeile> SuchZeilen(const Handler& h) {
    const QString& s = kSuchen;
    std::vector<zk::BefehlsZeile> z{
        Punkt(kNummerSuchen, s, "Suchen", "nach &Nummern suchen", h.nummerSuchen, {Taste(Qt::Key_F2)}),
        Punkt(kTextSuchen, s, "Suchen", "nach &Text suchen", h.textSuchen, {Taste(Qt::Key_F3)}),
        Punkt(kTextbausteinSuchen, s, "Suchen", "Textbaustein &suchen", h.textbausteinSuchen),
    };
    // Again by position; the third row, the text-module search, stays without a button.
    z[0].knopf = "ID_F2";
    z[1].knopf = "ID_F3";
    return z;
}

std::vector<zk::BefehlsZeile> BewegungsZeilen(const Handler& h) {
    return {Knopf(kAnfang, "ID_HOME", h.anfang), Knopf(kSeiteHoch, "ID_PGUP", h.seiteHoch),
            Knopf(kSeiteRunter, "ID_PGDN", h.seiteRunter), Knopf(kEnde, "ID_END", h.ende)};
}

// `weitere` is taken by value, so its rows can be moved out without touching a vector the caller
// still holds. Their order is kept.
void Anhaengen(std::vector<zk::BefehlsZeile>& zeilen, std::vector<zk::BefehlsZeile> weitere) {
    for (zk::BefehlsZeile& z : weitere) zeilen.push_back(std::move(z));
}

void TastenDazu(std::vector<zk::BefehlsZeile>& zeilen, zk::BefehlsId id,
                std::initializer_list<zk::BefehlsTaste> tasten) {
    // Keys go behind the existing ones, in each row with this id; an unknown id changes nothing.
    // `tasteZeigen` stays as built, so keys added to a row made without any do not appear in its
    // menu item.
    for (zk::BefehlsZeile& z : zeilen)
        if (z.id == id) z.tasten.insert(z.tasten.end(), tasten);
}

}  // namespace ZeilenEditorBefehle
