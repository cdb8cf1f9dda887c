// The frame of the header windows that take part in the blank walk (the
// quote, order and purchase-order header windows): the course of their
// activation and their part in the walk.
//
// An activation starts as the frame's (aktivierungBeginnen()), reads the
// record (kopfLesen(), the window's own read with its values), takes the
// record's number from the logic, lets a window with a step of its own take
// it (aktiviert()), sets the commands' states (the focus rules') and ends
// with the walk's next step. The
// walk's head text is the first of the window's texts, shown on its tab
// `kopftextReiter` (TabWaehlen()). The pick list's button comes back only
// while the header may be edited. In a text, the keys of texts are taken
// whatever the texts' rules, Ctrl+R checks its spelling and Ctrl+L (a row
// of the command table) is the user's step in the walk. Whether the
// header is read-only the window's lock-and-save course tells (gang_).
#pragma once

#include "documents/ui/KopfFensterRahmen.h"
#include "documents/ui/Zk4LueckenSerachCls.h"

class LueckenKopfRahmen : public KopfFensterRahmen, public Zk4LueckenKopf {
    Q_OBJECT
public:
    // How Ctrl+L, the user's step in the walk, goes through the texts.
    enum class LueckenGang {
        Kopftext,         // in the head text: its next blank, else Ok; the other texts leave the key
        KopftextNotizen,  // the same, but the other texts take the key and do nothing
        AlleTexte,        // in every text: its next blank, else the next text, after the last Ok
    };
    // A header window of the walk's kind `art`, its head text on tab
    // `kopftextReiter`, Ctrl+L by `gang`, with object name `name` and title `titel`.
    LueckenKopfRahmen(Zk4LueckenArt art, int kopftextReiter, LueckenGang gang, const QString& name,
                      const QString& titel, QWidget* parent = nullptr);
    ~LueckenKopfRahmen() override;

    // The window's turn: the record is read (kopfLesen()); where there is
    // something to edit the window takes the record's number, its own step
    // (aktiviert()), the commands' states and the blank walk its next step.
    void Form_Activate() final;
    // The blank walk: the head-text tab selected, its control.
    zk::richtext::RichTextControl* LueckenKopftext() final;
    // True when the lock was refused and the window shows the header read-only.
    bool nurLesen() const { return gang_.nurLesen(); }
    // The contact button comes back after the pick list only while the header may be edited.
    bool listenKnopfFrei() const final { return !nurLesen(); }

protected:
    // The activation's read of the record into the controls: false when
    // there is nothing to edit (the window goes without saving, the user
    // was told why).
    virtual bool kopfLesen() = 0;
    // The kind's own step of every activation once the record was read (or
    // left as it was), before the commands' states: none by default.
    virtual void aktiviert() {}
    // Takes part in the walk as the window of its kind; with `schritt` the walk takes its next step.
    void lueckenAnmelden(bool schritt) { LueckenAnmelden(art_, schritt); }

private:
    // Ctrl+L in text `k`: the user's step in the blank walk by the window's
    // LueckenGang ("&Ok" after the last blank); the other texts of
    // KopftextNotizen take the key and do nothing.
    void lueckenSchritt(int k);

    const Zk4LueckenArt art_;
    const int kopftextReiter_;
    const LueckenGang lueckenGang_;
};
