// The undo and redo stack of grid changes.
#include <gtest/gtest.h>

#include "grid/core/AllGemCls.h"

namespace UndoStackTestDetail {

// The -7 defaults are marks: a failed call that leaves its output arguments alone leaves them
// readable as -7, which ReleasedStacksRegisterNothing checks.
struct Taken {
    bool ok = false;
    QString art;
    qint32 col = -7, row = -7;
    QString wert;
};

Taken Undo(AllGemCls& a) {
    Taken t;
    QVariant v;
    t.ok = a.SSUnDo(t.art, t.col, t.row, v);
    t.wert = v.toString();
    return t;
}

Taken Redo(AllGemCls& a) {
    Taken t;
    // The value starts out filled so that a test can tell a failed redo, which leaves it alone,
    // from one that hands back an empty value.
    QVariant v = QStringLiteral("unverändert");
    t.ok = a.SSReDo(t.art, t.col, t.row, v);
    t.wert = v.toString();
    return t;
}

// The SSReDo events a stack raised, in order.
struct Events {
    // The lambda holds the address of this object and has no context object, so an Events must not
    // be copied or moved, and the stack must raise nothing after it is gone.
    explicit Events(AllGemCls& a) {
        QObject::connect(&a, &AllGemCls::ssReDo, [this](bool on) { seen.push_back(on); });
    }
    int count() const { return static_cast<int>(seen.size()); }
    // The list must not be empty here, which is why the tests assert the count before they call
    // this.
    bool takeFirst() {
        const bool b = seen.front();
        seen.erase(seen.begin());
        return b;
    }
    void clear() { seen.clear(); }
    std::vector<bool> seen;
};

// Kind and column are the same for each change, so a test tells its entries apart by row and
// texts.
void Change(AllGemCls& a, int row, const QString& before, const QString& after) {
    a.SetSSUnReDo(QStringLiteral("E"), 2, row, before, after);
}

TEST(UndoStackTest, KeepsTheTenMostRecentChanges) {
    AllGemCls a;
    // Eleven changes are one more than the stack keeps: row 1 with "v1" drops out, and the undos
    // below give rows 11 down to 2.
    for (int i = 1; i <= 11; ++i) Change(a, i, QStringLiteral("v%1").arg(i), QStringLiteral("n%1").arg(i));
    for (int i = 11; i >= 2; --i) {
        const Taken t = Undo(a);
        ASSERT_TRUE(t.ok) << i;
        EXPECT_EQ(t.row, i);
        EXPECT_EQ(t.wert, QStringLiteral("v%1").arg(i));
        EXPECT_EQ(t.art, QStringLiteral("E"));
    }
    EXPECT_FALSE(Undo(a).ok);
    // Each of the ten successful undos put its change on the redo side; the failed eleventh added
    // nothing.
    EXPECT_EQ(a.redoCount(), 10);
}

TEST(UndoStackTest, EventsTellWhetherSomethingCanBeRedone) {
    AllGemCls a;
    Events spy(a);
    EXPECT_FALSE(Undo(a).ok);  // empty: no event
    EXPECT_EQ(spy.count(), 0);
    EXPECT_FALSE(Redo(a).ok);
    // Unlike the failed undo, a redo on an empty stack does raise an event, and it carries false.
    ASSERT_EQ(spy.count(), 1);
    EXPECT_FALSE(spy.takeFirst());
    Change(a, 1, "a", "b");
    Change(a, 2, "c", "d");
    EXPECT_TRUE(Undo(a).ok);
    EXPECT_TRUE(Undo(a).ok);
    // Each undo raises its own event, even though the first one already made a redo possible.
    ASSERT_EQ(spy.count(), 2);
    EXPECT_TRUE(spy.takeFirst());
    spy.clear();
    const Taken first = Redo(a);  // the change of row 2 was undone last... row 1 first
    EXPECT_TRUE(first.ok);
    EXPECT_EQ(first.row, 1);
    EXPECT_EQ(first.wert, QStringLiteral("b"));
    EXPECT_EQ(spy.count(), 0);  // more remains
    const Taken second = Redo(a);
    EXPECT_EQ(second.row, 2);
    EXPECT_EQ(second.wert, QStringLiteral("d"));
    ASSERT_EQ(spy.count(), 1);  // the last one
    EXPECT_FALSE(spy.takeFirst());
}

TEST(UndoStackTest, ANewChangeEndsTheRedoOfOlderOnes) {
    AllGemCls a;
    Events spy(a);
    Change(a, 1, "alt", "neu");
    Change(a, 2, "x", "y");
    Undo(a);
    Undo(a);
    spy.clear();
    Change(a, 1, "alt", "neuer");
    // The new change drops both undone entries, and the single false event reports that nothing is
    // left to redo.
    ASSERT_EQ(spy.count(), 1);
    EXPECT_FALSE(spy.takeFirst());
    const Taken r = Redo(a);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.wert, QStringLiteral("unverändert"));
    // Both flags start opposite to the expected result, so the checks fail if the call does not
    // write them.
    bool undo = false, redo = true;
    a.SSReUnDoRowsInSteack(undo, redo);
    EXPECT_TRUE(undo);
    EXPECT_FALSE(redo);
}

TEST(UndoStackTest, ARedoneChangeCanBeUndoneAgain) {
    AllGemCls a;
    Change(a, 4, "vorher", "nachher");
    Undo(a);
    EXPECT_TRUE(Redo(a).ok);
    const Taken t = Undo(a);
    ASSERT_TRUE(t.ok);
    EXPECT_EQ(t.row, 4);
    EXPECT_EQ(t.wert, QStringLiteral("vorher"));
    EXPECT_EQ(Redo(a).wert, QStringLiteral("nachher"));
}

TEST(UndoStackTest, InsertedAndDeletedRowsMoveTheEntries) {
    AllGemCls a;
    for (int row : {3, 5, 6, 8}) Change(a, row, "a", "b");
    // Two rows come in at 5, so the entries at 5, 6 and 8 move to 7, 8 and 10 while row 3 stays;
    // undo then returns them newest first.
    a.SSReUnDoInsDelRow(5, 6);  // inserted
    std::vector<int> rows;
    for (Taken t = Undo(a); t.ok; t = Undo(a)) rows.push_back(t.row);
    EXPECT_EQ(rows, (std::vector<int>{10, 8, 7, 3}));

    AllGemCls b;
    for (int row : {3, 5, 6, 8}) Change(b, row, "a", "b");
    Undo(b);                        // row 8 to redo
    Undo(b);                        // row 6 to redo
    // Both sides are adjusted: row 5 drops out of the undo entries and row 6 out of the redo
    // entries, while row 8 becomes 8 - 2 = 6.
    b.SSReUnDoInsDelRow(5, 6, -1);  // deleted
    EXPECT_EQ(b.redoCount(), 1);
    EXPECT_EQ(Redo(b).row, 6);  // the former row 8 moved up two
    // The redone change went back to the undo side with its moved row, so it comes out again
    // before row 3.
    EXPECT_EQ(Undo(b).row, 6);
    EXPECT_EQ(Undo(b).row, 3);
    EXPECT_FALSE(Undo(b).ok);
}

TEST(UndoStackTest, ReleasedStacksRegisterNothing) {
    AllGemCls a;
    Change(a, 1, "a", "b");
    Events spy(a);
    a.SSReUnDoInitDelSteack(2);
    EXPECT_EQ(spy.count(), 1);
    spy.clear();
    Change(a, 2, "a", "b");
    const Taken t = Undo(a);
    EXPECT_FALSE(t.ok);
    EXPECT_EQ(t.col, -7);
    EXPECT_FALSE(Redo(a).ok);
    // Once released, even the failed redo stays silent, whereas an empty stack in use answers it
    // with false.
    EXPECT_EQ(spy.count(), 0);
    bool u = true, r = true;
    a.SSReUnDoRowsInSteack(u, r);
    EXPECT_FALSE(u);
    EXPECT_FALSE(r);
    // The argument 1 puts the stacks back into use, after which changes are registered again.
    a.SSReUnDoInitDelSteack(1);
    Change(a, 2, "a", "b");
    EXPECT_TRUE(Undo(a).ok);
}

}  // namespace UndoStackTestDetail
