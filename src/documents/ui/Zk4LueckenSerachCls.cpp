/*
 * Advances the blank walk by one step per call, with schritt_ deciding what the next call does and
 * the registered pointers of the kind deciding which window it acts on. Header windows register
 * through LueckenAnmelden, which can also trigger the step. The pointers are not owned, so a
 * window has to deregister before it is destroyed. The walk object itself is held in a
 * process-wide slot.
 */
#include "documents/ui/Zk4LueckenSerachCls.h"

#include <QCoreApplication>

#include "richtext/ui/RichTextControl.h"

namespace Zk4LueckenSerachClsDetail {

const QString kLuecke = QStringLiteral("<$>");

// Slot of a kind in listen_ and koepfe_. Both arrays have three entries, so a new kind needs a
// larger array as well as a case here.
constexpr int Index(Zk4LueckenSerachCls::Art art) {
    switch (art) {
        case Zk4LueckenSerachCls::Art::Anbot: return 0;
        case Zk4LueckenSerachCls::Art::Auftrag: return 1;
        case Zk4LueckenSerachCls::Art::Bestellung: return 2;
    }
    return 0;
}

}  // namespace Zk4LueckenSerachClsDetail

namespace LueckenD = Zk4LueckenSerachClsDetail;

void Zk4LueckenSerachCls::StartSearch() {
    aktiv_ = true;
    schritt_ = 0;
}

void Zk4LueckenSerachCls::EndSearch() {
    aktiv_ = false;
    schritt_ = 0;
}

void Zk4LueckenSerachCls::SearchInAnbot() { Schritt(Art::Anbot); }

void Zk4LueckenSerachCls::SearchInAuftrag() { Schritt(Art::Auftrag); }

void Zk4LueckenSerachCls::SearchInBestellung() { Schritt(Art::Bestellung); }

void Zk4LueckenSerachCls::Schritt(Art art) {
    if (!aktiv_) return;
    const int i = LueckenD::Index(art);
    switch (schritt_) {
        case 0: {
            Zk4LueckenListe* liste = listen_[i];
            if (!liste) {
                EndSearch();
                return;
            }
            // Advanced before the call, because a header window opening inside it can re-enter
            // Schritt through LueckenAnmelden; still at 0, that would run the header command
            // again.
            schritt_ = 1;
            liste->LueckenKopfdaten();
            QCoreApplication::processEvents();
            return;
        }
        case 1: {
            // Set before anything is looked up, so a missing header window, an empty text or a
            // text without blanks does not hold up the walk.
            schritt_ = 2;
            if (Zk4LueckenKopf* kopf = koepfe_[i]) {
                if (zk::richtext::RichTextControl* text = kopf->LueckenKopftext()) {
                    if (!text->text().isEmpty()) {
                        // The search runs from the caret, so it is moved to the start to find the
                        // first blank.
                        text->setSelStart(0);
                        SearchInTextControl(*text);
                    }
                }
            }
            return;
        }
        default: {
            // Only the list, shown again after its header window, goes on to the positions;
            // a header window activated once more leaves the walk where it is.
            Zk4LueckenListe* liste = listen_[i];
            if (!liste || !liste->LueckenListeSichtbar()) return;
            // Ended first, so that a step triggered while the positions open finds the walk
            // inactive and returns.
            EndSearch();
            liste->LueckenPositionen();
            return;
        }
    }
}

qint32 Zk4LueckenSerachCls::SearchInTextControl(zk::richtext::RichTextControl& control) {
    return control.find(LueckenD::kLuecke);
}

void Zk4LueckenSerachCls::ListeAnmelden(Art art, Zk4LueckenListe* liste) {
    listen_[LueckenD::Index(art)] = liste;
}

void Zk4LueckenSerachCls::ListeAbmelden(const Zk4LueckenListe* liste) {
    for (Zk4LueckenListe*& l : listen_)
        if (l == liste) l = nullptr;
}

void Zk4LueckenSerachCls::KopfAnmelden(Art art, Zk4LueckenKopf* kopf) {
    koepfe_[LueckenD::Index(art)] = kopf;
}

Zk4LueckenKopf::~Zk4LueckenKopf() { LueckenAbmelden(); }

void Zk4LueckenKopf::LueckenAnmelden(Zk4LueckenArt art, bool schritt) {
    Zk4LueckenSerachCls* walk = Zk4LueckenSerachCls::Aktuell();
    if (!walk) return;
    // Registration precedes the step, since step 1 looks this window up in koepfe_.
    walk->KopfAnmelden(art, this);
    if (!schritt) return;
    switch (art) {
        case Zk4LueckenArt::Anbot: walk->SearchInAnbot(); break;
        case Zk4LueckenArt::Auftrag: walk->SearchInAuftrag(); break;
        case Zk4LueckenArt::Bestellung: walk->SearchInBestellung(); break;
    }
}

void Zk4LueckenKopf::LueckenAbmelden() const {
    if (Zk4LueckenSerachCls* walk = Zk4LueckenSerachCls::Aktuell()) walk->KopfAbmelden(this);
}

void Zk4LueckenSerachCls::KopfAbmelden(const Zk4LueckenKopf* kopf) {
    for (Zk4LueckenKopf*& k : koepfe_)
        if (k == kopf) k = nullptr;
}

Zk4LueckenSerachCls* Zk4LueckenSerachCls::Aktuell() { return Zk4LueckenSerachSlot::get().walk.get(); }

// Registrations of the former walk do not move to the new one. The former object lives on only
// while someone still holds a shared pointer to it.
std::shared_ptr<Zk4LueckenSerachCls> Zk4LueckenSerachCls::Neu() {
    auto walk = std::make_shared<Zk4LueckenSerachCls>();
    Zk4LueckenSerachSlot::get().walk = walk;
    return walk;
}

void Zk4LueckenSerachCls::Freigeben(const std::shared_ptr<Zk4LueckenSerachCls>& walk) {
    Zk4LueckenSerachRef& ref = Zk4LueckenSerachSlot::get();
    if (walk && ref.walk == walk) ref.walk.reset();
}
