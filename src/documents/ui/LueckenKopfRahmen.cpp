// The activation of the header windows in the blank walk.
#include "documents/ui/LueckenKopfRahmen.h"

#include <QKeyEvent>

#include "documents/ui/KopfFensterTeile.h"
#include "richtext/ui/RichTextControl.h"

LueckenKopfRahmen::LueckenKopfRahmen(Zk4LueckenArt art, int kopftextReiter, const QString& name,
                                     const QString& titel, QWidget* parent)
    : KopfFensterRahmen(parent), art_(art), kopftextReiter_(kopftextReiter) {
    setObjectName(name);
    setWindowTitle(titel);
}

LueckenKopfRahmen::~LueckenKopfRahmen() = default;

void LueckenKopfRahmen::Form_Activate() {
    if (!aktivierungBeginnen()) return;
    if (!kopfLesen()) return;
    aktiviert();
    // The walk through the blanks goes on (on the header as read): in the
    // step after the list opened this window it selects the head text and
    // its first blank.
    lueckenAnmelden(true);
}

bool LueckenKopfRahmen::textTaste(int k, QKeyEvent& taste) {
    zk::richtext::RichTextControl& t = *texte()[size_t(k)];
    if (KopfFensterTeile::TextTaste(t, taste)) return true;
    if (KopfFensterTeile::Umschaltung(taste) != Qt::ControlModifier) return false;
    if (taste.key() == Qt::Key_R) {
        (void)texte_.pruefen(k);
        return true;
    }
    if (taste.key() == Qt::Key_L) return lueckenSchritt(k, t);
    return false;
}

zk::richtext::RichTextControl* LueckenKopfRahmen::LueckenKopftext() {
    TabWaehlen(kopftextReiter_);
    const std::span<zk::richtext::RichTextControl* const> t = texte();
    return t.empty() ? nullptr : t[0];
}
