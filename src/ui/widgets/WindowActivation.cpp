/*
 * Turns the events of one window and the state changes of its MDI frame into calls of melden_. The
 * event filter sees activation, deactivation and reparenting; the connection to the frame, renewed
 * when the parent changes, sees the turns within the area. Both ways share gemeldet_, so a child
 * window's turn that reaches them twice is told once.
 */
#include "ui/widgets/WindowActivation.h"

#include <QEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QWidget>

#include <utility>

#include "ui/widgets/MainWindowAccess.h"

namespace zk {

FensterAktivierung::FensterAktivierung(QWidget& fenster, std::function<bool()> melden)
    : fenster_(fenster), melden_(std::move(melden)) {
    fenster_.installEventFilter(this);
    // The window may sit in a frame already; no ParentChange would then come to make the
    // connection.
    rahmenVerbinden();
}

FensterAktivierung::~FensterAktivierung() {
    QObject::disconnect(verbindung_);
    fenster_.removeEventFilter(this);
}

bool FensterAktivierung::aktiv() const {
    if (QMdiSubWindow* rahmen = KindFensterRahmen(fenster_)) {
        const QMdiArea* flaeche = rahmen->mdiArea();
        return flaeche && flaeche->activeSubWindow() == rahmen;
    }
    return fenster_.isActiveWindow();
}

void FensterAktivierung::rahmenVerbinden() {
    auto* rahmen = qobject_cast<QMdiSubWindow*>(fenster_.parentWidget());
    if (rahmen == rahmen_) return;
    // Without this the former frame's state changes would still be taken for turns of the window.
    QObject::disconnect(verbindung_);
    rahmen_ = rahmen;
    if (!rahmen) return;
    verbindung_ = connect(rahmen, &QMdiSubWindow::windowStateChanged, this,
                          [this](Qt::WindowStates alt, Qt::WindowStates neu) {
                              const bool vorher = alt.testFlag(Qt::WindowActive);
                              const bool jetzt = neu.testFlag(Qt::WindowActive);
                              if (jetzt && !vorher) zugMelden();
                              if (!jetzt && vorher) gemeldet_ = false;
                          });
}

void FensterAktivierung::zugMelden() {
    if (gemeldet_) return;
    // A false answer leaves the flag clear, so the next activation asks again.
    gemeldet_ = melden_();
}

bool FensterAktivierung::eventFilter(QObject* watched, QEvent* e) {
    if (watched == &fenster_) {
        switch (e->type()) {
            case QEvent::ParentChange: rahmenVerbinden(); break;
            case QEvent::WindowActivate:
                // A top-level window: each activation is a turn of its own.
                if (!rahmen_) {
                    (void)melden_();
                } else if (aktiv()) {
                    zugMelden();
                }
                break;
            case QEvent::WindowDeactivate: gemeldet_ = false; break;
            default: break;
        }
    }
    // The base class returns false, so the window still receives the event.
    return QObject::eventFilter(watched, e);
}

}  // namespace zk
