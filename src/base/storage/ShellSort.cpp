/*
 * Two gap sorts that exchange entries of the list in place until no pair at the current gap is out
 * of order, then go on with a smaller gap down to 1. ShellSortStringMid compares keys that SortKey
 * cuts afresh from the texts for each comparison, and shows its progress; ShellSortString compares
 * whole texts and shows none. Both leave an empty list or a single entry as it is, because the
 * first gap is then 0.
 */
#include "base/storage/ShellSort.h"

#include <cmath>
#include <utility>

#include "base/core/QuickPak.h"
#include "base/core/TextCatalogue.h"
#include "base/platform/Progress.h"

namespace ShellSortDetail {

// Only the blank U+0020 is cut, so tabs stay. For a text of blanks alone the first loop stops at
// the end and the second at `von`, which gives an empty text.
QString TrimBlanks(const QString& text, bool vorne, bool hinten) {
    qsizetype von = 0;
    qsizetype bis = text.size();
    if (vorne) {
        while (von < bis && text.at(von) == u' ') ++von;
    }
    if (hinten) {
        while (bis > von && text.at(bis - 1) == u' ') --bis;
    }
    return text.mid(von, bis - von);
}

// A key start below 1 counts as 1 and a negative length as 0 (an empty key):
// the callers always pass a start of 1 or more and a length of 0 or more.
QString SortKey(const QString& text, qint32 start, qint32 laenge, const QString& trimmen,
                bool grossSchreiben) {
    const qsizetype von = start < 1 ? 0 : qsizetype(start) - 1;
    // The cut comes before the trimming, so blanks inside the cut count towards `laenge`: "AB  cd"
    // with start 3 and length 3 gives "  c", upper-cased "  C", and with "L" the key "C". A start
    // beyond the text gives an empty key.
    QString key = text.mid(von, laenge < 0 ? 0 : laenge);
    if (grossSchreiben) key = zk::UpperTbl(key);
    if (trimmen == u"L") return TrimBlanks(key, true, false);
    if (trimmen == u"R") return TrimBlanks(key, false, true);
    if (trimmen == u"B") return TrimBlanks(key, true, true);
    return key;
}

qint32 ExpectedPasses(qint64 letzterIndex) {
    if (letzterIndex <= 1) return 0;
    return qint32(std::nearbyint(std::log(double(letzterIndex)) / std::log(2.0)));
}

}  // namespace ShellSortDetail

namespace BIBModul01 {

void ShellSortStringMid(QStringList& liste, qint32& ersterIndex, qint32& letzterIndex, qint32 start,
                        qint32 laenge, bool absteigend, const QString& trimmen, bool grossSchreiben) {
    if (ersterIndex < 0) ersterIndex = 0;
    if (letzterIndex > liste.size() - 1) letzterIndex = qint32(liste.size() - 1);
    const qint32 erster = ersterIndex;
    const qint32 letzter = letzterIndex;

    const auto key = [&](qint32 i) {
        return ShellSortDetail::SortKey(liste.at(i), start, laenge, trimmen, grossSchreiben);
    };
    const auto outOfOrder = [&](qint32 i, qint32 j) {
        const QString a = key(i);
        const QString b = key(j);
        // Equal keys count as in order in both directions and are not exchanged. Gaps above 1 can
        // still change their order among each other.
        return absteigend ? a < b : b < a;
    };

    zk::Progress& progress = zk::Progress::current();
    const qint32 passes = ShellSortDetail::ExpectedPasses(letzter);
    progress.StatusBar_Handler(zk::StatusAction::StartProgress, 1, passes, zk::Txt(15860));

    // The gaps halve from half the last index. A range of the two entries 0
    // and 1 would start at gap 0 and stay unsorted; it gets the gap 1.
    qint32 startGap = letzter / 2;
    if (startGap == 0 && erster < letzter) startGap = 1;

    qint32 pass = 0;
    for (qint32 gap = startGap; gap > 0; gap /= 2) {
        progress.StatusBar_Handler(zk::StatusAction::Step, ++pass, 0, QString());
        qint32 limit = letzter - gap;
        bool exchanged = false;
        do {
            exchanged = false;
            qint32 lastExchange = 0;
            for (qint32 row = erster; row <= limit; ++row) {
                if (outOfOrder(row, row + gap)) {
                    liste.swapItemsAt(row, row + gap);
                    exchanged = true;
                    lastExchange = row;
                }
            }
            // After the last exchange at `row` every pair further up was in order, so the next
            // pass can end one gap below it: with gap 2 and the last exchange at row 5 it ends at
            // row 3.
            limit = lastExchange - gap;
        } while (exchanged);
    }

    // The expected number can exceed the number of gaps: a last index of 100 gives 7, but the gaps
    // 50, 25, 12, 6, 3, 1 are six. This step brings the display to its end.
    if (passes > 0) progress.StatusBar_Handler(zk::StatusAction::Step, passes, 0, QString());
    progress.StatusBar_Handler(zk::StatusAction::EndProgress, 0, 0, QString());
}

std::optional<zk::MessageRequest> ShellSortString(QStringList& liste) {
    // The list's indices are 16-bit whole numbers, as everywhere the list is built.
    if (liste.size() - 1 > 32767)
        return zk::MessageRequest{QStringLiteral("Error: 6. Overflow"), QStringLiteral("ShellSortString"),
                                  zk::MsgStyle::vbOKOnly};
    const qint32 unten = 0;
    const qint32 oben = qint32(liste.size()) - 1;
    for (qint32 gap = (oben - unten + 1) / 2; gap > 0; gap /= 2) {
        bool exchanged = false;
        do {
            exchanged = false;
            for (qint32 i = unten; i <= oben - gap; ++i) {
                // The comparison must stay strict: two equal texts would otherwise be exchanged in
                // each pass and the loop would never end.
                if (liste.at(i + gap) < liste.at(i)) {
                    liste.swapItemsAt(i, i + gap);
                    exchanged = true;
                }
            }
            // The way down carries a small text from the end to the front in one pass, where the
            // way up moves it by one gap only.
            for (qint32 i = oben - gap; i >= unten; --i) {
                if (liste.at(i + gap) < liste.at(i)) {
                    liste.swapItemsAt(i, i + gap);
                    exchanged = true;
                }
            }
        } while (exchanged);
    }
    return std::nullopt;
}

}  // namespace BIBModul01
