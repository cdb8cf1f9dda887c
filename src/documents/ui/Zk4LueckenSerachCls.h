// The blank walk: the guided walk through the unfilled blanks "<$>" of a
// document before it is printed, from its list over its header window to
// its positions.
//
// One walk object exists in the process. A list window makes a new one when
// it loads (replacing the former one) and releases it when it unloads. The
// walk drives the list of its document kind through the list's header and
// positions commands and the header window through
// its head-text control; both take part by registering with the walk.
//
// The steps of one walk (started by Ctrl+L in a list):
//   0  the list opens the header window of its active row (its header command);
//   1  the header window, on its activation, has its head-text tab selected
//      and the first "<$>" of a non-empty head text found;
//   2  the list, when it is shown again after its header window, opens the
//      positions (its positions command); the walk then ends, the position editor
//      walks on through its own blanks.
#pragma once

#include <QtGlobal>

#include <memory>

#include "base/core/ProcessWide.h"

namespace zk::richtext {
class RichTextControl;
}

// The kinds of walks (the quote, the order and the purchase-order list).
enum class Zk4LueckenArt { Anbot, Auftrag, Bestellung };

// What the walk asks of a document list.
class Zk4LueckenListe {
public:
    virtual ~Zk4LueckenListe() = default;
    // The list's header command (the header window of the active row) and
    // its positions command.
    virtual void LueckenKopfdaten() = 0;
    virtual void LueckenPositionen() = 0;
    // True while the list is shown (it hides itself while its header window
    // or the position editor is open); step 2 runs only then.
    virtual bool LueckenListeSichtbar() const = 0;
};

// What the walk asks of a header window.
class Zk4LueckenKopf {
public:
    // A header window leaves the walk (LueckenAbmelden) when it goes.
    virtual ~Zk4LueckenKopf();
    // Selects the head-text tab and gives its control (null when it has none).
    virtual zk::richtext::RichTextControl* LueckenKopftext() = 0;

protected:
    // Takes part in the process-wide walk, when one is loaded, as the header
    // window of kind `art`; with `schritt` the walk then takes its next step.
    void LueckenAnmelden(Zk4LueckenArt art, bool schritt);
    // Leaves the process-wide walk, when one is loaded.
    void LueckenAbmelden() const;
};

class Zk4LueckenSerachCls {
public:
    using Art = Zk4LueckenArt;

    // Marks a walk active, at step 0.
    void StartSearch();
    // Ends the walk: inactive, step 0.
    void EndSearch();
    // The next step of the walk for the quote list's active row (above);
    // nothing while no walk is active.
    void SearchInAnbot();
    // The same for the order list and the order header window.
    void SearchInAuftrag();
    // The same for the purchase-order list and its header window, whose
    // head text is the first text of its text tab.
    void SearchInBestellung();
    // The next step for the list and header window of kind `art`.
    void Suchen(Art art) { Schritt(art); }
    // The control's search for the next "<$>" from its caret: the position
    // found (selected), negative when there is none.
    static qint32 SearchInTextControl(zk::richtext::RichTextControl& control);

    bool aktiv() const { return aktiv_; }
    int schritt() const { return schritt_; }

    // The list and the header window of a kind take part while they live;
    // registering again replaces, deregistering a window that is not the
    // registered one does nothing.
    void ListeAnmelden(Art art, Zk4LueckenListe* liste);
    void ListeAbmelden(const Zk4LueckenListe* liste);
    void KopfAnmelden(Art art, Zk4LueckenKopf* kopf);
    void KopfAbmelden(const Zk4LueckenKopf* kopf);

    // The process-wide walk object, null when none is loaded.
    static Zk4LueckenSerachCls* Aktuell();
    // Makes a new walk object the process-wide one (a list's loading).
    static std::shared_ptr<Zk4LueckenSerachCls> Neu();
    // Releases the process-wide reference when it is still `walk`, the one
    // the unloading list made (another list's newer walk stays).
    static void Freigeben(const std::shared_ptr<Zk4LueckenSerachCls>& walk);

private:
    void Schritt(Art art);

    bool aktiv_ = false;
    int schritt_ = 0;
    Zk4LueckenListe* listen_[3] = {nullptr, nullptr, nullptr};
    Zk4LueckenKopf* koepfe_[3] = {nullptr, nullptr, nullptr};
};

// The process-wide reference to the walk object; tests install their own
// with Zk4LueckenSerachSlot::Scope.
struct Zk4LueckenSerachRef {
    std::shared_ptr<Zk4LueckenSerachCls> walk;
};
using Zk4LueckenSerachSlot = zk::ProcessWide<Zk4LueckenSerachRef>;
