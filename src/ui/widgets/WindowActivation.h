// Tells a window each time it becomes the active window of the program.
//
// A top-level window hears of it by its window activation. A child window
// of the main window hears of it from its frame becoming the active one of
// the main window's area: the main window stays the active window while its
// child windows take turns, so no window activation reaches them then. The
// main window's own activation (the user coming back to the program) counts
// for its active child window alone. A child window's turn is told once,
// until the window is left (another window or child window becomes the
// active one); a top-level window hears of each of its activations.
#pragma once

#include <QMetaObject>
#include <QObject>
#include <QPointer>

#include <functional>

class QEvent;
class QMdiSubWindow;
class QWidget;

namespace zk {

class FensterAktivierung : public QObject {
public:
    // `melden` runs at each turn of `fenster` and says whether the window
    // took it; a window not ready for it (not loaded yet, closing) hears of
    // the next activation again. The watcher is meant as a member of the
    // window (it goes before the window does).
    FensterAktivierung(QWidget& fenster, std::function<bool()> melden);
    ~FensterAktivierung() override;

    FensterAktivierung(const FensterAktivierung&) = delete;
    FensterAktivierung& operator=(const FensterAktivierung&) = delete;

    // Whether the window is the active one now: the active child window of
    // its area, or else the active top-level window.
    bool aktiv() const;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void rahmenVerbinden();
    void zugMelden();

    QWidget& fenster_;
    std::function<bool()> melden_;
    QPointer<QMdiSubWindow> rahmen_;
    QMetaObject::Connection verbindung_;
    bool gemeldet_ = false;
};

}  // namespace zk
