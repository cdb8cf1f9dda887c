// The text part of a header window.
#include "documents/ui/KopfTexte.h"

#include <QTabWidget>

#include "documents/ui/KopfFensterTeile.h"
#include "richtext/ui/RichTextControl.h"

void KopfTexte::anlegen(std::span<zk::richtext::RichTextControl* const> texte, std::span<bool> geaendert,
                        QTabWidget* const* reiter, Regeln regeln) {
    texte_ = texte;
    geaendert_ = geaendert;
    reiter_ = reiter;
    regeln_ = regeln;
}

int KopfTexte::index(const QObject* o) const {
    if (!o) return -1;
    for (size_t k = 0; k < texte_.size(); ++k)
        if (texte_[k] && (texte_[k] == o || texte_[k]->viewport() == o)) return int(k);
    return -1;
}

void KopfTexte::laden(int k, const QString& text, bool rich) {
    KopfFensterTeile::TextZeigen(*texte_[size_t(k)], text, rich);
    if (size_t(k) < geaendert_.size()) geaendert_[size_t(k)] = false;
}

QString KopfTexte::speichern(int k, bool rich) const {
    return KopfFensterTeile::TextNehmen(*texte_[size_t(k)], rich);
}

bool KopfTexte::geaendert(int k) const { return size_t(k) < geaendert_.size() && geaendert_[size_t(k)]; }

bool KopfTexte::geaendert() const {
    for (bool g : geaendert_)
        if (g) return true;
    return false;
}

void KopfTexte::markieren(int k) {
    if (size_t(k) < geaendert_.size()) geaendert_[size_t(k)] = true;
}

void KopfTexte::unveraendert() {
    for (bool& g : geaendert_) g = false;
}

bool KopfTexte::pruefen(int k) {
    if (k < 0 || size_t(k) >= texte_.size()) return false;
    const bool geprueft = KopfFensterTeile::Rechtschreibung(*texte_[size_t(k)]);
    if (geprueft && regeln_.pruefung != Pruefung::Erster) markieren(k);
    return geprueft;
}

int KopfTexte::werkzeugText(const QObject* zuletzt) const {
    if (texte_.empty()) return -1;
    switch (regeln_.pruefung) {
        case Pruefung::Reiter: {
            const int k = reiter() - 2;
            return k >= 0 && size_t(k) < texte_.size() ? k : -1;
        }
        case Pruefung::Zuletzt: {
            const int k = index(zuletzt);
            return k >= 0 ? k : 0;
        }
        case Pruefung::Erster: return 0;
    }
    return -1;
}

int KopfTexte::reiter() const { return tabs() ? tabs()->currentIndex() + 1 : 0; }

void KopfTexte::reiterZeigen(int tab) const {
    if (QTabWidget* t = tabs(); t && tab >= 1 && tab <= t->count()) t->setCurrentIndex(tab - 1);
}

bool KopfTexte::escZurueck() const {
    const int t = reiter();
    return t > 0 && t < 32 && (regeln_.escZurueck & (1u << unsigned(t))) != 0;
}
