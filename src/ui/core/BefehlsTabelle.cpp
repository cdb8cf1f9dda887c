/*
 * Keeps a window's command rows and their states in two parallel vectors and turns keys, toolbar
 * keys and ids into handler calls. setzen fills both vectors together, so one index from stelle
 * serves either. Later state changes go through setzenBei, which stores the state before it tells
 * the watchers; setzen itself tells nobody. taste weighs a row's state before running it, while
 * ausfuehren and knopf do not.
 */
#include "ui/core/BefehlsTabelle.h"

namespace BefehlsTabelleDetail {

// The shift state as the windows compare it: Shift, Ctrl and Alt.
constexpr Qt::KeyboardModifiers kUmschaltung = Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier;

// Runs a copy of the handler: it may replace the table it stands in.
void Laufen(const zk::BefehlsZeile& z) {
    const std::function<void()> tun = z.tun;
    tun();
}

}  // namespace BefehlsTabelleDetail

namespace zk {

bool TasteTrifft(const BefehlsTaste& k, QKeyCombination taste) {
    namespace D = BefehlsTabelleDetail;
    if (k.kombination.key() != taste.key()) return false;
    return k.jedeUmschaltung || (k.kombination.keyboardModifiers() & D::kUmschaltung) ==
                                    (taste.keyboardModifiers() & D::kUmschaltung);
}

BefehlsTabelle::BefehlsTabelle(std::vector<BefehlsZeile> zeilen) { setzen(std::move(zeilen)); }

void BefehlsTabelle::setzen(std::vector<BefehlsZeile> zeilen) {
    zeilen_ = std::move(zeilen);
    zustaende_.clear();
    for (const BefehlsZeile& z : zeilen_) zustaende_.push_back({.frei = true, .sichtbar = z.sichtbar});
}

int BefehlsTabelle::stelle(BefehlsId id) const {
    for (size_t i = 0; i < zeilen_.size(); ++i)
        if (zeilen_[i].id == id) return int(i);
    return -1;
}

// The pointer leads into zeilen_ and is valid only until setzen replaces the rows.
const BefehlsZeile* BefehlsTabelle::zeile(BefehlsId id) const {
    const int i = stelle(id);
    return i < 0 ? nullptr : &zeilen_[size_t(i)];
}

const BefehlsZeile* BefehlsTabelle::zeileZumKnopf(QStringView key) const {
    for (const BefehlsZeile& z : zeilen_)
        if (z.knopf && key == QLatin1StringView(z.knopf)) return &z;
    return nullptr;
}

// Looks at the keys alone: a disabled row is found too, although taste might pass over it.
const BefehlsZeile* BefehlsTabelle::zeileZurTaste(QKeyCombination taste, const BefehlsTaste** welche) const {
    for (const BefehlsZeile& z : zeilen_) {
        for (const BefehlsTaste& k : z.tasten) {
            if (!TasteTrifft(k, taste)) continue;
            if (welche) *welche = &k;
            return &z;
        }
    }
    return nullptr;
}

bool BefehlsTabelle::frei(BefehlsId id) const {
    const int i = stelle(id);
    if (i < 0) return false;
    const BefehlsZeile& z = zeilen_[size_t(i)];
    const Zustand& s = zustaende_[size_t(i)];
    // The rule is deliberately not asked here. If it was true at the last regelnAnwenden and would
    // be false now, the row still counts as enabled, in step with what its menu item shows.
    if (!z.ort.menue.isEmpty()) return s.frei && s.sichtbar;
    return z.frei ? z.frei() : s.frei;
}

bool BefehlsTabelle::freiGesetzt(BefehlsId id) const {
    const int i = stelle(id);
    return i >= 0 && zustaende_[size_t(i)].frei;
}

bool BefehlsTabelle::sichtbar(BefehlsId id) const {
    const int i = stelle(id);
    return i >= 0 && zustaende_[size_t(i)].sichtbar;
}

void BefehlsTabelle::setzenBei(int i, Zustand z) {
    zustaende_[size_t(i)] = z;
    // A copy: a watcher may add another.
    const std::vector<Beobachter> beobachter = beobachter_;
    // Watchers are told even when the state is the same as before.
    for (const Beobachter& b : beobachter) b(zeilen_[size_t(i)], z.frei, z.sichtbar);
}

void BefehlsTabelle::freiSetzen(BefehlsId id, bool an) {
    const int i = stelle(id);
    if (i < 0) return;
    // Starts from the stored state so that the other half, shown or hidden, is kept.
    Zustand z = zustaende_[size_t(i)];
    z.frei = an;
    setzenBei(i, z);
}

void BefehlsTabelle::sichtbarSetzen(BefehlsId id, bool an) {
    const int i = stelle(id);
    if (i < 0) return;
    Zustand z = zustaende_[size_t(i)];
    z.sichtbar = an;
    setzenBei(i, z);
}

void BefehlsTabelle::zustandSetzen(BefehlsId id, bool frei, bool sichtbar) {
    if (const int i = stelle(id); i >= 0) setzenBei(i, {.frei = frei, .sichtbar = sichtbar});
}

void BefehlsTabelle::regelnAnwenden() {
    for (size_t i = 0; i < zeilen_.size(); ++i) {
        // Rows without a rule keep the state the window gave them, and their watchers hear
        // nothing.
        if (!zeilen_[i].frei) continue;
        Zustand z = zustaende_[i];
        z.frei = zeilen_[i].frei();
        setzenBei(int(i), z);
    }
}

void BefehlsTabelle::beobachten(Beobachter b) { beobachter_.push_back(std::move(b)); }

BefehlsTabelle::Ergebnis BefehlsTabelle::taste(QKeyCombination taste) {
    for (const BefehlsZeile& z : zeilen_) {
        for (const BefehlsTaste& k : z.tasten) {
            if (!TasteTrifft(k, taste)) continue;
            if (k.gesperrt != WennGesperrt::Laufen && !frei(z.id)) {
                if (k.gesperrt == WennGesperrt::Schlucken) return Ergebnis::Geschluckt;
                // Leaves only the loop over this row's keys, so a further matching key of the same
                // row is not tried. With two rows on one key, the first disabled with Weiter and
                // the second enabled, the second one runs.
                break;  // the rows after it are asked
            }
            if (!z.tun) return Ergebnis::Geschluckt;
            BefehlsTabelleDetail::Laufen(z);
            return Ergebnis::Gelaufen;
        }
    }
    return Ergebnis::Frei;
}

bool BefehlsTabelle::ausfuehren(BefehlsId id) {
    const BefehlsZeile* z = zeile(id);
    if (!z || !z->tun) return false;
    BefehlsTabelleDetail::Laufen(*z);
    return true;
}

bool BefehlsTabelle::knopf(QStringView key) {
    const BefehlsZeile* z = zeileZumKnopf(key);
    if (!z || !z->tun) return false;
    BefehlsTabelleDetail::Laufen(*z);
    return true;
}

}  // namespace zk
