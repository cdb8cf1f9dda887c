// The activation of the header windows in the blank walk.
#include "documents/ui/LueckenKopfRahmen.h"

#include <QKeyEvent>
#include <QPushButton>

#include "documents/ui/KopfFensterTeile.h"
#include "richtext/ui/RichTextControl.h"
#include "ui/widgets/ControlHelpers.h"

LueckenKopfRahmen::LueckenKopfRahmen(Zk4LueckenArt art, int kopftextReiter, LueckenGang gang,
                                     const QString& name, const QString& titel, QWidget* parent)
    : KopfFensterRahmen(parent), art_(art), kopftextReiter_(kopftextReiter), lueckenGang_(gang) {
    setObjectName(name);
    setWindowTitle(titel);
}

LueckenKopfRahmen::~LueckenKopfRahmen() = default;

void LueckenKopfRahmen::Form_Activate() {
    if (!aktivierungBeginnen()) return;
    if (!kopfLesen()) return;
    if (gang_.da()) pCurrSaNr = gang_.satzNr();
    aktiviert();
    fokus_.befehle();
    // The walk through the blanks goes on (on the header as read): in the
    // step after the list opened this window it selects the head text and
    // its first blank.
    lueckenAnmelden(true);
}

bool LueckenKopfRahmen::textTaste(int k, QKeyEvent& taste) {
    if (textGrundTaste(k, taste)) return true;
    if (taste.key() != Qt::Key_L || KopfFensterTeile::Umschaltung(taste) != Qt::ControlModifier) return false;
    return lueckenSchritt(k, *texte()[size_t(k)]);
}

bool LueckenKopfRahmen::lueckenSchritt(int k, zk::richtext::RichTextControl& text) {
    const auto ok = [this] {
        if (Cmd[0]) Cmd[0]->click();
    };
    switch (lueckenGang_) {
        case LueckenGang::Kopftext:
        case LueckenGang::KopftextNotizen:
            if (k != 0) return lueckenGang_ == LueckenGang::KopftextNotizen;
            if (Zk4LueckenSerachCls::SearchInTextControl(text) < 0) ok();
            return true;
        case LueckenGang::AlleTexte: {
            if (Zk4LueckenSerachCls::SearchInTextControl(text) >= 0) return true;
            const std::span<zk::richtext::RichTextControl* const> t = texte();
            if (size_t(k + 1) < t.size())
                BIBModul01::SetFocusSafe(t[size_t(k + 1)]);
            else
                ok();
            return true;
        }
    }
    return false;
}

zk::richtext::RichTextControl* LueckenKopfRahmen::LueckenKopftext() {
    TabWaehlen(kopftextReiter_);
    const std::span<zk::richtext::RichTextControl* const> t = texte();
    return t.empty() ? nullptr : t[0];
}
