// The pick list of a header window's address block.
#include "documents/ui/KopfAuswahlListe.h"

#include <QKeyEvent>
#include <QListWidget>
#include <QToolButton>

#include "ui/widgets/ControlHelpers.h"
#include "ui/widgets/MaskedLineEdit.h"

void KopfAuswahlListe::anlegen(QListWidget& liste, QToolButton& knopf, zk::MaskedLineEdit& ziel) {
    liste_ = &liste;
    knopf_ = &knopf;
    ziel_ = &ziel;
}

void KopfAuswahlListe::waehlen(bool nehmen) const {
    if (!liste_ || !ziel_) return;
    if (nehmen && liste_->currentItem()) ziel_->setBoxText(liste_->currentItem()->text());
    BIBModul01::SetFocusSafe(ziel_);
}

bool KopfAuswahlListe::taste(const QObject* watched, const QKeyEvent& k) const {
    if (!liste_ || watched != liste_) return false;
    if (k.key() == Qt::Key_Return || k.key() == Qt::Key_Enter) {
        waehlen(true);
        return true;
    }
    if (k.key() == Qt::Key_Escape) {
        waehlen(false);
        return true;
    }
    return false;
}

void KopfAuswahlListe::fokusErhalten() const {
    if (knopf_) knopf_->setEnabled(false);
}

void KopfAuswahlListe::fokusVerloren(bool knopfFrei) const {
    if (!liste_) return;
    liste_->setVisible(false);
    if (liste_->count() > 0 && knopfFrei && knopf_) knopf_->setEnabled(true);
}
