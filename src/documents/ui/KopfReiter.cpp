// The tab switch of a header window with steps of its own.
#include "documents/ui/KopfReiter.h"

#include <QTabWidget>

void KopfReiter::anlegen(QTabWidget& reiter, Regeln regeln) {
    reiter_ = &reiter;
    regeln_ = std::move(regeln);
    gezeigt_ = regeln_.start;
}

void KopfReiter::gewechselt(int index, bool geladen, bool zeigt) {
    if (!reiter_ || !geladen || (regeln_.stumm && zeigt)) return;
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
