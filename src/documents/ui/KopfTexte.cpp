// The text part of a header window.
#include "documents/ui/KopfTexte.h"

#include <QTabWidget>

#include "documents/ui/KopfFensterTeile.h"
#include "richtext/ui/RichTextControl.h"

void KopfTexte::aufnehmen(int k, zk::richtext::RichTextControl& t) {
    if (k < 0) return;
    if (size_t(k) >= texte_.size()) {
        texte_.resize(size_t(k) + 1, nullptr);
        geaendert_.resize(size_t(k) + 1, false);
    }
    texte_[size_t(k)] = &t;
    geaendert_[size_t(k)] = false;
}

int KopfTexte::index(const QObject* o) const {
    if (!o) return -1;
    for (size_t k = 0; k < texte_.size(); ++k)
        if (texte_[k] && (texte_[k] == o || texte_[k]->viewport() == o)) return int(k);
    return -1;
}

void KopfTexte::laden(int k, const QString& text, bool rich) {
    KopfFensterTeile::TextZeigen(*texte_[size_t(k)], text, rich);
    markieren(k, false);
}

QString KopfTexte::speichern(int k, bool rich) const {
    return KopfFensterTeile::TextNehmen(*texte_[size_t(k)], rich);
}

bool KopfTexte::geaendert(int k) const {
    return k >= 0 && size_t(k) < geaendert_.size() && geaendert_[size_t(k)];
}

void KopfTexte::markieren(int k, bool geaendert) {
    if (k >= 0 && size_t(k) < geaendert_.size()) geaendert_[size_t(k)] = geaendert;
}

void KopfTexte::unveraendert() { geaendert_.assign(geaendert_.size(), false); }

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
