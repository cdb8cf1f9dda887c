// The shared course of the simple header windows: keys, focus, closing.
#include "quotes/ui/KopfFensterRahmen.h"

#include <QApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <QResizeEvent>

#include "quotes/ui/KopfFensterTeile.h"
#include "shell/core/DialogRoutines.h"
#include "shell/hooks/MainWindowService.h"
#include "ui/widgets/FormAdaptation.h"
#include "ui/widgets/FormLayout.h"

KopfFensterRahmen::KopfFensterRahmen(QWidget* parent) : QWidget(parent) {}

KopfFensterRahmen::~KopfFensterRahmen() = default;

void KopfFensterRahmen::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    if (FormGeladen_ && !isMinimized()) BIBModul01::L_FormMindestGroesse(*this, 3000, 5000);
}

std::optional<bool> KopfFensterRahmen::grundTaste(QKeyEvent& k) {
    const Qt::KeyboardModifiers mod = KopfFensterTeile::Umschaltung(k);
    switch (k.key()) {
        case Qt::Key_Escape:
            if (mod != Qt::NoModifier || QApplication::focusWidget() == List) return false;
            BIBModul01::EscEntladen(*this);
            return true;
        case Qt::Key_F1: zk::MainWindowService::current().hilfe(objectName()); return true;
        default: return std::nullopt;
    }
}

void KopfFensterRahmen::fokusMerken(QObject* o, const QWidget* leiste) {
    auto* w = qobject_cast<QWidget*>(o);
    if (w && w != leiste && w->parentWidget() != leiste && w->window() == window()) LetzterFokus_ = w;
}

void KopfFensterRahmen::schliessen() { KopfFensterTeile::Schliessen(*this); }

void KopfFensterRahmen::adressverwaltungSchliessen(bool entladen) {
    if (entladen && adressverwaltung_ && adressverwaltung_->metaObject()->indexOfMethod("Form_Unload()") >= 0)
        QMetaObject::invokeMethod(adressverwaltung_.get(), "Form_Unload", Qt::DirectConnection);
    adressverwaltung_.reset();
}

void KopfFensterRahmen::abmelden() {
    BIBModul01::L_FormLayoutSpeichern(*this);
    KopfFensterTeile::Abgemeldet(pBackForm);
    emit OnFormUnload();
}

bool KopfFensterRahmen::eventFilter(QObject* watched, QEvent* e) {
    switch (e->type()) {
        case QEvent::FocusIn: fokusErhalten(watched); break;
        case QEvent::FocusOut:
            if (feldIndex(watched) >= 0) {
                // The box tidies and checks its text first (a wrong date is refused there).
                watched->event(e);
                fokusVerloren(watched);
                return true;
            }
            fokusVerloren(watched);
            break;
        case QEvent::KeyPress: {
            auto& k = *static_cast<QKeyEvent*>(e);
            if (watched == List) {
                if (k.key() == Qt::Key_Return || k.key() == Qt::Key_Enter) {
                    listeWaehlen(true);
                    return true;
                }
                if (k.key() == Qt::Key_Escape) {
                    listeWaehlen(false);
                    return true;
                }
            }
            if (vorTaste(watched, k)) return true;
            if (fensterTaste(k)) return true;
            break;
        }
        default: break;
    }
    return QWidget::eventFilter(watched, e);
}
