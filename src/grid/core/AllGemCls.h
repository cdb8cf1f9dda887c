// The undo and redo stack of grid cell changes (AllGemCls).
//
// Keeps the last 10 changes of a grid for undo and up to 10 undone changes
// for redo, and tells the window through the SSReDo event whether something
// can be redone (the window switches its "ID_REDO" button with it). One
// object exists while the position editor or the price-list editor is loaded
// (gAllGem, reached through AllGemSlot). A new change empties the redo
// stack, so a redo can never overwrite a newer edit, and a redone change goes
// back onto the undo stack, so it can be undone again.
#pragma once

#include <QObject>
#include <QString>
#include <QVariant>
#include <array>
#include <memory>

#include "base/core/ProcessWide.h"

class AllGemCls : public QObject {
    Q_OBJECT
public:
    static constexpr int kSlots = 10;

    AllGemCls();  // both stacks empty, SSReDo(false) raised

    // Pushes a change (kind "E" for a changed cell).
    void SetSSUnReDo(const QString& Art, qint32 Col, qint32 Row, const QVariant& UnDoWert,
                     const QVariant& ReDoWert);
    // Takes the most recent change back: the outputs name the cell and the
    // value to write into it. True when a change was undone.
    bool SSUnDo(QString& Art, qint32& Col, qint32& Row, QVariant& UnDoWert);
    // Repeats the most recently undone change. True when a change was redone.
    bool SSReDo(QString& Art, qint32& Col, qint32& Row, QVariant& ReDoWert);
    // Rows VonSSRow..BisSSRow were inserted (Fall 1) or deleted (Fall -1):
    // entries of deleted rows are dropped, entries below move with the rows.
    void SSReUnDoInsDelRow(qint32 VonSSRow, qint32 BisSSRow, qint16 Fall = 1);
    // Whether anything can be undone and redone.
    void SSReUnDoRowsInSteack(bool& UnDo, bool& ReDo) const;
    // Aktion 1 empties both stacks, 2 releases them; SSReDo(false) is raised.
    void SSReUnDoInitDelSteack(qint16 Aktion);

    int redoCount() const { return reDoAnz_; }

signals:
    // True when something can be redone.
    void ssReDo(bool EinAus);

private:
    struct Entry {
        QString art;  // "E"; blank for an empty slot
        qint32 col = 0;
        qint32 row = 0;
        QVariant unDoWert = QString();
        QVariant reDoWert = QString();
        bool filled() const;
    };
    using Stack = std::array<Entry, kSlots>;

    void pushUndo(const Entry& e);
    void raiseReDo(bool einAus);

    std::unique_ptr<Stack> unDo_;
    std::unique_ptr<Stack> reDo_;  // filled from slot 0 upward
    qint16 reDoAnz_ = 0;
};

namespace zk::grid {
// gAllGem: the one undo stack while one of the two editors is loaded; none otherwise.
struct AllGemRef {
    std::shared_ptr<AllGemCls> gAllGem;
};
using AllGemSlot = ProcessWide<AllGemRef>;
inline std::shared_ptr<AllGemCls>& gAllGem() { return AllGemSlot::get().gAllGem; }
}  // namespace zk::grid
