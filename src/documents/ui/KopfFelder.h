// The field table of a header window: the input boxes of its header page by
// their index, as a part of the window. The frame finds a control's box
// index here (the focus, the keys and the searches ask for it); a load
// shows the values in the boxes, a save takes what the boxes hold (the
// window's logic finds what changed since its read). It also keeps what each
// box held when it got the focus last: leaving a match-code box takes an
// address over only when the user typed another code there.
#pragma once

#include <QString>

#include <span>
#include <vector>

class QObject;

namespace zk {
class MaskedLineEdit;
}

class KopfFelder {
public:
    // The boxes by their index, as the window made them (the boxes outlive the part).
    void anlegen(std::span<zk::MaskedLineEdit* const> boxen);

    // The index of box `o`, -1 for another control (or none).
    int index(const QObject* o) const;

    // Shows `werte` in the boxes (the first as many as both have).
    void laden(std::span<const QString> werte);
    // What the boxes hold into `werte` (the first as many as both have).
    void speichern(std::span<QString> werte) const;
    // What box `i` holds now (empty for no such box).
    QString text(int i) const;
    // Every box read-only (`aus`) or editable.
    void sperren(bool aus) const;

    // Control `o` got the focus: a box's text counts as its text at entry.
    void betreten(const QObject* o);
    // What box `i` held when it got the focus last (empty before).
    QString beimEintritt(int i) const;
    // Box `i` counts as entered with `text` (a take-over put it there).
    void eintrittSetzen(int i, const QString& text);

private:
    std::vector<zk::MaskedLineEdit*> boxen_;
    std::vector<QString> eintritt_;
};
