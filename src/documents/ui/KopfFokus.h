// The focus rules of a header window as a part of the window: what happens
// when one of its controls gains or loses the focus. Gaining it, a box of
// the field table, a text (where the rules say so) or another control the
// kind names sets the commands' enabled states; a text's own step runs
// first where the kind has one. Leaving a box runs that box's rule (a typed
// match code taken over, a project's name looked up), but not, where the
// rules say so, while the window fills its boxes itself nor before the
// record was read (the window says which, as the focus goes); then the
// states follow where the rules say so.
#pragma once

#include <functional>
#include <map>
#include <vector>

class QObject;

class KopfFokus {
public:
    // The commands' enabled states; `o` the control that gained or lost the focus.
    using Befehle = std::function<void(QObject* o)>;
    // What leaving box `feld` (or entering text `feld`) does.
    using Schritt = std::function<void(int feld)>;

    struct Regeln {
        Befehle befehle{};
        bool texte = true;        // a text gaining the focus sets the states
        bool verlassen = true;    // a box losing the focus sets them (after its rule)
        bool nurGeladen = false;  // the boxes' rules only once the record was read
        bool stumm = false;       // while the window fills its boxes the boxes' rules do nothing
    };

    void anlegen(Regeln regeln);
    // Control `o` gaining the focus sets the states too.
    void auch(const QObject* o) { auch_.push_back(o); }
    // What leaving box `feld` does (one rule a box).
    void verlassen(int feld, Schritt tun) { verlassen_[feld] = std::move(tun); }
    // What a text gaining the focus does before the states (its index).
    void textBetreten(Schritt tun) { textBetreten_ = std::move(tun); }

    // Control `o` (box `feld`, text `text`, -1 where it is none) gained the focus.
    void erhalten(QObject* o, int feld, int text) const;
    // Control `o` (box `feld`, -1 for another control) lost the focus;
    // `geladen` whether the record was read, `zeigt` whether the window fills its boxes now.
    void verloren(QObject* o, int feld, bool geladen, bool zeigt) const;
    // The commands' states anew (after an activation), for no control in particular.
    void befehle() const {
        if (regeln_.befehle) regeln_.befehle(nullptr);
    }

private:
    Regeln regeln_;
    std::vector<const QObject*> auch_;
    std::map<int, Schritt> verlassen_;
    Schritt textBetreten_;
};
