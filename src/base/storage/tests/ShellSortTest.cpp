/*
 * Checks the two list sorts, ShellSortStringMid by a key cut from each text and ShellSortString by
 * the whole text. Tables of small lists fix the exact results, and seeded random lists are held
 * against std::sort or against the order of their keys. The key sort takes its bounds by
 * reference, so the tests also check what it leaves in them. Its progress calls land in the
 * fixture's recorder, which one test compares call by call.
 */
#include <algorithm>
#include <random>

#include <gtest/gtest.h>

#include "base/core/TextCatalogue.h"
#include "base/storage/ShellSort.h"
#include "base/storage/tests/RecordingProgress.h"
#include "testsupport/Fixture.h"

namespace {

using BIBModul01::ShellSortString;
using BIBModul01::ShellSortStringMid;
using zk::test::ProgressCall;

class ShellSort : public zk::test::Fixture {
protected:
    // GoogleTest builds a new fixture object for each test, so no recorded calls carry over from
    // one test to the next.
    zk::test::RecordingProgressScope progress_;
};

struct KeySortCase {
    const char* name;
    QStringList input;
    // first and last are inclusive list indices from 0, but start counts characters from 1: start
    // 2 with length 1 takes "3" from "x3a".
    qint32 first, last, start, length;
    bool descending;
    // L, R and B trim the left, right or both ends; another code, such as a blank, leaves the key
    // as it is. The key is cut first and trimmed after: 7 characters of "  abc  1" are "  abc  ",
    // which B turns into "abc". Trimming first would let the "1" into the key.
    const char* trim;
    // Folds the key alone; the text keeps its case. With the flag U+00E4 compares as U+00C4 and
    // goes before U+00C5, without it after.
    bool upper;
    QStringList expected;
    // The bounds as the sort leaves them: -3 and 99 on four entries become 0 and 3, and an empty
    // list ends with last at -1.
    qint32 firstAfter, lastAfter;
};

TEST_F(ShellSort, KeySortCases) {
    // A tab (9) sorts below a blank (32), so the untrimmed key "a\t" goes before "a ". Trim R
    // shortens the second to "a", which then goes first as a prefix; the tab itself is not
    // trimmed.
    const QString tab = QStringLiteral("a\t1");
    const KeySortCase cases[] = {
        {"ascending", {"d", "b", "a", "c"}, 0, 3, 1, 10, false, "", false, {"a", "b", "c", "d"}, 0, 3},
        {"descending", {"d", "b", "a", "c"}, 0, 3, 1, 10, true, "", false, {"d", "c", "b", "a"}, 0, 3},
        {"key in the middle",
         {"x3a", "y1b", "z2c"},
         0,
         2,
         2,
         1,
         false,
         "",
         false,
         {"y1b", "z2c", "x3a"},
         0,
         2},
        {"key in the middle descending",
         {"x3a", "y1b", "z2c"},
         0,
         2,
         2,
         1,
         true,
         "",
         false,
         {"x3a", "z2c", "y1b"},
         0,
         2},
        {"short key ignores the rest",
         {"b9", "a1", "b1", "a9"},
         0,
         3,
         1,
         1,
         false,
         "",
         false,
         {"a1", "a9", "b9", "b1"},
         0,
         3},
        {"leading blanks count untrimmed",
         {"  b", "a", " c"},
         0,
         2,
         1,
         3,
         false,
         "",
         false,
         {"  b", " c", "a"},
         0,
         2},
        {"trim L", {"  b", "a", " c"}, 0, 2, 1, 3, false, "L", false, {"a", "  b", " c"}, 0, 2},
        {"trim R keeps leading", {"  b", "a", " c"}, 0, 2, 1, 3, false, "R", false, {"  b", " c", "a"}, 0, 2},
        {"trailing blank counts untrimmed", {"a 2", tab}, 0, 1, 1, 2, false, "", false, {tab, "a 2"}, 0, 1},
        {"trim R", {tab, "a 2"}, 0, 1, 1, 2, false, "R", false, {"a 2", tab}, 0, 1},
        {"trim L keeps trailing", {"a 2", tab}, 0, 1, 1, 2, false, "L", false, {tab, "a 2"}, 0, 1},
        {"other trim code", {tab, "a 2"}, 0, 1, 1, 2, false, " ", false, {tab, "a 2"}, 0, 1},
        {"B and upper: equal keys stay",
         {"ABC    2", "  abc  1"},
         0,
         1,
         1,
         7,
         false,
         "B",
         true,
         {"ABC    2", "  abc  1"},
         0,
         1},
        {"B and upper: equal keys stay descending",
         {"  abc  1", "ABC    2"},
         0,
         1,
         1,
         7,
         true,
         "B",
         true,
         {"  abc  1", "ABC    2"},
         0,
         1},
        {"B and upper sorts",
         {" abd", "ABC", "  abb"},
         0,
         2,
         1,
         5,
         false,
         "B",
         true,
         {"  abb", "ABC", " abd"},
         0,
         2},
        {"prefix first ascending", {"ABCD", "AB"}, 0, 1, 1, 4, false, "", false, {"AB", "ABCD"}, 0, 1},
        {"prefix last descending", {"AB", "ABCD"}, 0, 1, 1, 4, true, "", false, {"ABCD", "AB"}, 0, 1},
        {"case-sensitive", {"b", "C", "a"}, 0, 2, 1, 1, false, "", false, {"C", "a", "b"}, 0, 2},
        {"upper-case flag", {"b", "C", "a"}, 0, 2, 1, 1, false, "", true, {"a", "b", "C"}, 0, 2},
        {"umlaut upper-cased by table",
         {"\u00e4", "\u00c5", "B"},
         0,
         2,
         1,
         1,
         false,
         "",
         true,
         {"B", "\u00e4", "\u00c5"},
         0,
         2},
        {"umlaut without the flag",
         {"\u00e4", "\u00c5", "B"},
         0,
         2,
         1,
         1,
         false,
         "",
         false,
         {"B", "\u00c5", "\u00e4"},
         0,
         2},
        {"two entries from index 0", {"b", "a"}, 0, 1, 1, 1, false, "", false, {"a", "b"}, 0, 1},
        {"bounds clamped", {"d", "c", "b", "a"}, -3, 99, 1, 1, false, "", false, {"a", "b", "c", "d"}, 0, 3},
        {"range only",
         {"z", "d", "c", "b", "a", "0"},
         1,
         4,
         1,
         1,
         false,
         "",
         false,
         {"z", "a", "b", "c", "d", "0"},
         1,
         4},
        {"entry 0 unused", {"", "c", "a", "b"}, 1, 3, 1, 1, false, "", false, {"", "a", "b", "c"}, 1, 3},
        {"first beyond last", {"b", "a"}, 1, 1, 1, 1, false, "", false, {"b", "a"}, 1, 1},
        {"empty list", {}, 0, 5, 1, 1, false, "", false, {}, 0, -1},
        {"key start beyond the texts", {"b", "a"}, 0, 1, 5, 1, false, "", false, {"b", "a"}, 0, 1},
    };
    for (const KeySortCase& c : cases) {
        QStringList list = c.input;
        // Copies, because the call may change both bounds.
        qint32 first = c.first;
        qint32 last = c.last;
        ShellSortStringMid(list, first, last, c.start, c.length, c.descending, QString::fromLatin1(c.trim),
                           c.upper);
        EXPECT_EQ(list, c.expected) << c.name;
        EXPECT_EQ(first, c.firstAfter) << c.name;
        EXPECT_EQ(last, c.lastAfter) << c.name;
    }
}

TEST_F(ShellSort, KeySortOrdersEveryRandomListByItsKeys) {
    // The fixed seed draws the same lists in every run, so a round number in a failure can be
    // reproduced.
    std::mt19937 random(4711);
    // Blanks give the trim codes something to remove, and letters in both cases give equal keys
    // once upper is set.
    const QString alphabet = QStringLiteral(" aAbB\u00e4\u00c4z9");
    const char* trims[] = {"", "L", "R", "B"};
    for (int round = 0; round < 60; ++round) {
        const int count = int(random() % 70);
        QStringList list;
        for (int i = 0; i < count; ++i) {
            QString text;
            for (int n = int(random() % 7); n > 0; --n) text += alphabet.at(random() % alphabet.size());
            list << text;
        }
        // Texts have 0 to 6 characters and start is 1 to 3, so some keys begin past the end of
        // their text.
        const qint32 start = 1 + qint32(random() % 3);
        const qint32 length = qint32(random() % 5);
        const bool descending = random() % 2;
        const QString trim = QString::fromLatin1(trims[random() % 4]);
        const bool upper = random() % 2;
        // An empty list has no valid index, and the remainder by zero would be undefined.
        qint32 first = count > 0 ? qint32(random() % count) : 0;
        // Beyond the longest possible list of 69 entries, so the sort must clamp it to count - 1,
        // which is -1 for an empty list.
        qint32 last = 1000;
        QStringList sorted = list;
        ShellSortStringMid(sorted, first, last, start, length, descending, trim, upper);

        ASSERT_EQ(last, count - 1);
        // Sorting copies of both lists shows that no text was lost, doubled or changed, whatever
        // the key order.
        QStringList a = sorted;
        QStringList b = list;
        std::sort(a.begin(), a.end());
        std::sort(b.begin(), b.end());
        ASSERT_EQ(a, b) << "not a permutation in round " << round;
        for (int i = 0; i < first; ++i)
            ASSERT_EQ(sorted.at(i), list.at(i)) << "outside the range, round " << round;
        for (int i = first; i + 1 < count; ++i) {
            // The keys come from SortKey itself, so this loop checks the order only; how a key is
            // cut is fixed by the table in KeySortCases.
            const QString k1 = ShellSortDetail::SortKey(sorted.at(i), start, length, trim, upper);
            const QString k2 = ShellSortDetail::SortKey(sorted.at(i + 1), start, length, trim, upper);
            // Negating the strict comparison lets equal neighbours pass in both directions.
            ASSERT_TRUE(descending ? !(k1 < k2) : !(k2 < k1)) << "round " << round << " at " << i;
        }
    }
}

TEST_F(ShellSort, KeySortReportsItsPasses) {
    const QString caption = zk::Txt(15860);
    struct Case {
        int count;
        // The first call announces the expected passes as its third number. The step number stops
        // there: with 3 announced, 11 entries report 1, 2, 3 and 3 again.
        std::vector<ProgressCall> calls;
    } cases[] = {
        // last index 10: log2 3.32 gives 3; gaps 5, 2, 1.
        {11, {{1, 1, 3, caption}, {2, 1, 0, ""}, {2, 2, 0, ""}, {2, 3, 0, ""}, {2, 3, 0, ""}, {3, 0, 0, ""}}},
        // last index 6: log2 2.58 gives 3, but gaps 3 and 1 make two passes.
        {7, {{1, 1, 3, caption}, {2, 1, 0, ""}, {2, 2, 0, ""}, {2, 3, 0, ""}, {3, 0, 0, ""}}},
        // last index 1 (entries 0 and 1): one pass of gap 1, none expected.
        {2, {{1, 1, 0, caption}, {2, 1, 0, ""}, {3, 0, 0, ""}}},
        // last index 0 or -1: nothing to sort, the display still starts and ends.
        {1, {{1, 1, 0, caption}, {3, 0, 0, ""}}},
        {0, {{1, 1, 0, caption}, {3, 0, 0, ""}}},
    };
    for (const Case& c : cases) {
        // The cases share one recorder, so the calls of the case before must go first.
        progress_->calls.clear();
        QStringList list;
        for (int i = c.count; i > 0; --i) list << QString::number(i % 10);
        qint32 first = 0;
        qint32 last = c.count - 1;
        ShellSortStringMid(list, first, last, 1, 1, false, QString());
        EXPECT_EQ(progress_->calls, c.calls) << "count " << c.count;
    }
    // The logarithm is rounded to the nearest whole number: log2 of 100000 is about 16.6 and gives
    // 17. Zero, which has no logarithm, gives 0.
    EXPECT_EQ(ShellSortDetail::ExpectedPasses(100000), 17);
    EXPECT_EQ(ShellSortDetail::ExpectedPasses(1024), 10);
    EXPECT_EQ(ShellSortDetail::ExpectedPasses(0), 0);
}

TEST_F(ShellSort, WholeListSortCases) {
    const struct {
        // Whole texts compare by character code: the empty text first, "B" (66) before "a" (97),
        // and U+00C4 after both.
        QStringList input, expected;
    } cases[] = {
        {{"f", "e", "d", "c", "b", "a"}, {"a", "b", "c", "d", "e", "f"}},
        {{"b", "", "B", "a", "\u00c4", "ab"}, {"", "B", "a", "ab", "b", "\u00c4"}},
        {{"x"}, {"x"}},
        {{}, {}},
    };
    for (const auto& c : cases) {
        QStringList list = c.input;
        // An empty optional means the list was sorted; a refusal returns a message instead.
        EXPECT_FALSE(ShellSortString(list));
        EXPECT_EQ(list, c.expected);
    }
    std::mt19937 random(815);
    for (int count = 0; count < 50; ++count) {
        QStringList list;
        // Only 20 different values, so lists of more than 20 entries must contain duplicates.
        // Numbers compare as text here, "10" before "2", in both sorts.
        for (int i = 0; i < count; ++i) list << QString::number(random() % 20);
        QStringList expected = list;
        std::sort(expected.begin(), expected.end());
        ASSERT_FALSE(ShellSortString(list));
        ASSERT_EQ(list, expected) << count;
    }
}

TEST_F(ShellSort, WholeListAboveSixteenBitIndicesIsRefused) {
    QStringList fits;
    // 32768 entries end at index 32767, the largest signed 16-bit value. Padding to five digits
    // makes text order equal number order.
    for (int i = 0; i < 32768; ++i) fits << QStringLiteral("%1").arg(i, 5, 10, QLatin1Char('0'));
    // Puts the smallest and largest text at the wrong ends, so an unsorted list fails the checks
    // on both.
    fits.swapItemsAt(0, 32767);
    EXPECT_FALSE(ShellSortString(fits));
    EXPECT_EQ(fits.first(), QStringLiteral("00000"));
    EXPECT_EQ(fits.last(), QStringLiteral("32767"));

    QStringList tooLong = fits;
    // One entry more makes the last index 32768. Sorting would move this text up beside the other
    // "00000", so finding it still last shows that it was not moved.
    tooLong << QStringLiteral("00000");
    // The overflow comes back for the caller to show; the sort asks nothing.
    const std::optional<zk::MessageRequest> overflow = ShellSortString(tooLong);
    EXPECT_EQ(tooLong.last(), QStringLiteral("00000"));
    // Must stop the test when the optional is empty, since the lines below dereference it.
    ASSERT_TRUE(overflow);
    EXPECT_EQ(overflow->text, QStringLiteral("Error: 6. Overflow"));
    EXPECT_EQ(overflow->title, QStringLiteral("ShellSortString"));
    EXPECT_EQ(overflow->style, zk::MsgStyle::vbOKOnly);
}

}  // namespace
