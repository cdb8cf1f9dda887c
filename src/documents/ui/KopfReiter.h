// The tab switch of a header window with steps of its own, as a part of the
// window: the steps that run when the user or the window switches the tabs
// (what the tab left keeps, then what the tab shown loads, its help page and
// its focus), only once the window is loaded and not while it fills its
// controls itself. A tab chosen that is already shown runs the steps all the
// same, as a click on it would.
#pragma once

#include <QMetaObject>

#include <functional>

class QObject;
class QTabWidget;

class KopfReiter {
public:
    // A step for tab `tab` (1-based).
    using Schritt = std::function<void(int tab)>;
    struct Regeln {
        int anzahl = 0;  // the tabs the steps know (1..anzahl)
        Schritt vor{};   // the tab left (none: nothing to keep)
        Schritt nach{};  // the tab shown
        // While *stumm (the window fills its controls) a switch runs no steps.
        const bool* stumm = nullptr;
        // The tab counted as shown before the first switch (0 none).
        int start = 0;
        // A tab chosen again leaves the strip's tab and does not count as
        // shown by the steps (else it leaves the one the steps showed last).
        bool wiederVomReiter = false;
    };

    KopfReiter() = default;
    KopfReiter(const KopfReiter&) = delete;
    KopfReiter& operator=(const KopfReiter&) = delete;
    ~KopfReiter();

    // The steps on the tabs `reiter` of window `fenster`, run once *geladen.
    void anlegen(QTabWidget& reiter, QObject& fenster, const bool& geladen, Regeln regeln);
    bool da() const { return reiter_ != nullptr; }
    // Shows tab `tab` (1-based; another number does nothing) and runs the steps.
    void waehlen(int tab);
    // The tab the steps showed last (the start before the first).
    int gezeigt() const { return gezeigt_; }

private:
    void gewechselt(int index);

    QTabWidget* reiter_ = nullptr;
    const bool* geladen_ = nullptr;
    Regeln regeln_;
    int gezeigt_ = 0;
    QMetaObject::Connection verbindung_;
};
