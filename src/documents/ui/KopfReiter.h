// The tab switch of a header window with steps of its own, as a part of the
// window: the steps that run when the user or the window switches the tabs
// (what the tab left keeps, then what the tab shown loads, its help page and
// its focus), only once the window is loaded and, where the rules say so,
// not while it fills its controls itself (the window says which as the
// strip switches). A tab chosen that is already shown runs the steps all the
// same, as a click on it would.
#pragma once

#include <functional>

class QTabWidget;

class KopfReiter {
public:
    // A step for tab `tab` (1-based).
    using Schritt = std::function<void(int tab)>;
    struct Regeln {
        int anzahl = 0;  // the tabs the steps know (1..anzahl)
        Schritt vor{};   // the tab left (none: nothing to keep)
        Schritt nach{};  // the tab shown
        // While the window fills its controls a switch runs no steps.
        bool stumm = false;
        // The tab counted as shown before the first switch (0 none).
        int start = 0;
        // A tab chosen again leaves the strip's tab and does not count as
        // shown by the steps (else it leaves the one the steps showed last).
        bool wiederVomReiter = false;
    };

    // The steps on the tabs `reiter` (which outlive the part).
    void anlegen(QTabWidget& reiter, Regeln regeln);
    bool da() const { return reiter_ != nullptr; }
    // The strip switched to `index` (0-based; the window hands its
    // currentChanged on): the steps run where the window is `geladen` and,
    // by the rules, does not fill its controls (`zeigt`).
    void gewechselt(int index, bool geladen, bool zeigt);
    // Shows tab `tab` (1-based; another number does nothing) and runs the
    // steps (a switch of the strip through gewechselt()).
    void waehlen(int tab);
    // The tab the steps showed last (the start before the first).
    int gezeigt() const { return gezeigt_; }

private:
    QTabWidget* reiter_ = nullptr;
    Regeln regeln_;
    int gezeigt_ = 0;
};
