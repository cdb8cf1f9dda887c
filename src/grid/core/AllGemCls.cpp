/*
 * Records grid changes in two fixed-size stacks so that they can be undone and redone. The newest
 * undo entry sits in slot 0, while redo entries fill upwards with reDoAnz_ as their count. Undo
 * and redo move an entry from one stack to the other and hand its cell and value to the caller,
 * who has to apply them. The ssReDo signal reports whether there is anything to redo.
 */
#include "grid/core/AllGemCls.h"

#include <algorithm>

// A slot counts as empty when its kind holds nothing but blanks and null characters.
bool AllGemCls::Entry::filled() const {
    QString k = art;
    k.remove(u' ');
    k.remove(QChar(u'\0'));
    return !k.isEmpty();
}

AllGemCls::AllGemCls() { SSReUnDoInitDelSteack(1); }

void AllGemCls::raiseReDo(bool einAus) { emit ssReDo(einAus); }

void AllGemCls::pushUndo(const Entry& e) {
    Stack& u = *unDo_;
    // Moves everything one slot back, last slot first because the ranges overlap; once the stack
    // is full, the oldest entry drops out.
    std::move_backward(u.begin(), u.end() - 1, u.end());
    u[0] = e;
}

void AllGemCls::SetSSUnReDo(const QString& Art, qint32 Col, qint32 Row, const QVariant& UnDoWert,
                            const QVariant& ReDoWert) {
    if (!unDo_ || !reDo_) return;
    pushUndo(Entry{Art, Col, Row, UnDoWert, ReDoWert});
    // A new change makes the undone ones obsolete: redoing one of them would
    // overwrite this change.
    if (reDoAnz_ > 0) {
        reDo_->fill(Entry{});
        reDoAnz_ = 0;
        raiseReDo(false);
    }
}

bool AllGemCls::SSUnDo(QString& Art, qint32& Col, qint32& Row, QVariant& UnDoWert) {
    if (!unDo_ || !reDo_) return false;
    const Entry top = (*unDo_)[0];
    Art = top.art.trimmed();
    Col = top.col;
    Row = top.row;
    UnDoWert = top.unDoWert;
    if (!top.filled()) return false;
    // With no room left for redo, the entry stays on the undo stack.
    if (reDoAnz_ >= kSlots) {
        raiseReDo(true);
        return false;
    }
    (*reDo_)[static_cast<size_t>(reDoAnz_)] = top;
    ++reDoAnz_;
    Stack& u = *unDo_;
    std::move(u.begin() + 1, u.end(), u.begin());
    u[kSlots - 1] = Entry{};
    raiseReDo(true);
    return Col > 0 && Row > 0;
}

bool AllGemCls::SSReDo(QString& Art, qint32& Col, qint32& Row, QVariant& ReDoWert) {
    if (!unDo_ || !reDo_) return false;
    int found = -1;
    for (int i = kSlots - 1; i >= 0; --i) {
        if ((*reDo_)[static_cast<size_t>(i)].filled()) {
            found = i;
            break;
        }
    }
    if (found < 0) {
        raiseReDo(false);
        return false;
    }
    const Entry e = (*reDo_)[static_cast<size_t>(found)];
    (*reDo_)[static_cast<size_t>(found)] = Entry{};
    reDoAnz_ = static_cast<qint16>(std::max(0, reDoAnz_ - 1));
    Art = e.art;
    Col = e.col;
    Row = e.row;
    ReDoWert = e.reDoWert;
    // Pushed directly, because SetSSUnReDo would discard the redo entries that are still waiting.
    pushUndo(e);  // a redone change can be undone again
    if (found == 0) raiseReDo(false);
    return Col > 0 && Row > 0;
}

void AllGemCls::SSReUnDoInsDelRow(qint32 VonSSRow, qint32 BisSSRow, qint16 Fall) {
    if (!unDo_ || !reDo_) return;
    // Deleting rows 3 to 5 gives -3, so an entry for row 8 moves to row 5; inserting them gives
    // +3.
    const qint32 shift = (BisSSRow - VonSSRow + 1) * Fall;
    for (Stack* s : {unDo_.get(), reDo_.get()}) {
        if (Fall == -1) {
            Stack kept{};
            size_t n = 0;
            for (const Entry& e : *s) {
                if (!e.filled()) continue;
                if (e.row >= VonSSRow && e.row <= BisSSRow) continue;
                // Entries are packed together without gaps, so that the redo count still points to
                // the next free slot.
                kept[n++] = e;
            }
            *s = kept;
            if (s == reDo_.get()) reDoAnz_ = static_cast<qint16>(n);
        }
        for (Entry& e : *s)
            if (e.row != 0 && e.row >= VonSSRow) e.row += shift;
    }
}

void AllGemCls::SSReUnDoRowsInSteack(bool& UnDo, bool& ReDo) const {
    UnDo = false;
    ReDo = false;
    if (!unDo_ || !reDo_) return;
    UnDo = std::any_of(unDo_->begin(), unDo_->end(), [](const Entry& e) { return e.filled(); });
    ReDo = std::any_of(reDo_->begin(), reDo_->end(), [](const Entry& e) { return e.filled(); });
}

void AllGemCls::SSReUnDoInitDelSteack(qint16 Aktion) {
    if (Aktion == 1) {
        unDo_ = std::make_unique<Stack>();
        reDo_ = std::make_unique<Stack>();
    } else if (Aktion == 2) {
        unDo_.reset();
        reDo_.reset();
    }
    reDoAnz_ = 0;
    raiseReDo(false);
}
