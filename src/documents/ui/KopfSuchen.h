// The searches of F2 and F3 of a header window as a part of the window:
// which search a control opens (the kind's rules choose it by the focused
// box or text and the key) and what each search does. The frame asks it
// for the control focused, else the one focused last; where the rules do
// not let the window search now (a read-only header), nothing opens.
#pragma once

#include <functional>
#include <map>

class KopfSuchen {
public:
    // The key that searches: F2 (by number) or F3 (by text).
    enum class Taste { F2, F3 };
    // The search for box `feld` or text `text` (-1 where it is none), F3
    // when `f3`: a number of the kind's own (0 none).
    using Wahl = std::function<int(int feld, int text, bool f3)>;
    // What search `art` does for `taste`, the box and text as above.
    using Suche = std::function<void(Taste taste, int feld, int text)>;

    // `frei`: whether the window may search now at all (none: always).
    void anlegen(Wahl wahl, std::function<bool()> frei = {});
    template <class Art>
    void suche(Art art, Suche tun) {
        suchen_[int(art)] = std::move(tun);
    }

    bool frei() const { return !frei_ || frei_(); }
    // The search of `taste` for box `feld` or text `text`: true when one ran.
    bool suchen(Taste taste, int feld, int text) const;

private:
    Wahl wahl_;
    std::function<bool()> frei_;
    std::map<int, Suche> suchen_;
};
