// The tab switch of a header window with steps of its own.
#include "documents/ui/KopfReiter.h"

#include <QTabWidget>

KopfReiter::~KopfReiter() { QObject::disconnect(verbindung_); }

void KopfReiter::anlegen(QTabWidget& reiter, QObject& fenster, const bool& geladen, Regeln regeln) {
    reiter_ = &reiter;
    geladen_ = &geladen;
    regeln_ = std::move(regeln);
    gezeigt_ = regeln_.start;
    QObject::disconnect(verbindung_);
    verbindung_ = QObject::connect(&reiter, &QTabWidget::currentChanged, &fenster,
                                   [this](int index) { gewechselt(index); });
}

void KopfReiter::gewechselt(int index) {
    if (!*geladen_ || (regeln_.stumm && *regeln_.stumm)) return;
    if (regeln_.vor) regeln_.vor(gezeigt_);
    gezeigt_ = index + 1;
    if (regeln_.nach) regeln_.nach(index + 1);
}

void KopfReiter::waehlen(int tab) {
    if (!reiter_ || tab < 1 || tab > regeln_.anzahl) return;
    if (reiter_->currentIndex() != tab - 1) {
        reiter_->setCurrentIndex(tab - 1);  // currentChanged runs the steps
        return;
    }
    if (regeln_.vor) regeln_.vor(regeln_.wiederVomReiter ? tab : gezeigt_);
    if (!regeln_.wiederVomReiter) gezeigt_ = tab;
    if (regeln_.nach) regeln_.nach(tab);
}
