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
    textTastenImmer_ = true;
    // Ctrl+L in a text; in the head text only where the walk goes through it alone.
    rahmenBefehle_.push_back({.id = KopfBefehle::kLueckenSchritt,
                              .tasten = {{QKeyCombination(Qt::ControlModifier, Qt::Key_L)}},
                              .frei =
                                  [this] {
                                      const int k = tastenText();
                                      return k == 0 || (k > 0 && lueckenGang_ != LueckenGang::Kopftext);
                                  },
                              .tun = [this] { lueckenSchritt(tastenText()); }});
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

void LueckenKopfRahmen::lueckenSchritt(int k) {
    const std::span<zk::richtext::RichTextControl* const> t = texte();
    if (k < 0 || size_t(k) >= t.size()) return;
    const auto ok = [this] {
        if (Cmd[0]) Cmd[0]->click();
    };
    switch (lueckenGang_) {
        case LueckenGang::Kopftext:
        case LueckenGang::KopftextNotizen:
            if (k == 0 && Zk4LueckenSerachCls::SearchInTextControl(*t[0]) < 0) ok();
            return;
        case LueckenGang::AlleTexte:
            if (Zk4LueckenSerachCls::SearchInTextControl(*t[size_t(k)]) >= 0) return;
            if (size_t(k + 1) < t.size())
                BIBModul01::SetFocusSafe(t[size_t(k + 1)]);
            else
                ok();
            return;
    }
}

zk::richtext::RichTextControl* LueckenKopfRahmen::LueckenKopftext() {
    TabWaehlen(kopftextReiter_);
    const std::span<zk::richtext::RichTextControl* const> t = texte();
    return t.empty() ? nullptr : t[0];
}
