/*
 * Converts between day numbers and date texts through the QuickPak routines and adds the program's
 * own date range and the meaning of 0 as no date.
 */
#include "base/core/DateUtil.h"

#include "base/core/Clock.h"
#include "base/core/QuickPak.h"
#include "base/core/TextCatalogue.h"

namespace BIBModul01 {

QString NumToDate(int tag) {
    if (tag == 0) return {};
    if (tag < kErsterTag || tag > kLetzterTag) return QString(10, u' ');
    return zk::ENum2Date(tag);
}

int DateToNum(const QString& datum, bool* ok) {
    if (ok) *ok = true;
    if (datum.trimmed().isEmpty()) return 0;
    const int tag = zk::EDate2Num(datum);
    // A failed text and a blank one both return 0, so a caller that must tell them apart has to
    // pass `ok`.
    if (tag == zk::kNotADate || tag < kErsterTag || tag > kLetzterTag) {
        if (ok) *ok = false;
        return 0;
    }
    return tag;
}

bool TagesnummerPasstIn16Bit(int tag) { return tag >= -32768 && tag <= 32767; }

QString HeuteText() { return zk::Clock::current().now().date().toString(QStringLiteral("dd-MM-yyyy")); }

bool DatumstextLeer(const QString& text) {
    // An empty text runs through without a mismatch and counts as empty.
    for (const QChar c : text)
        if (c != u'.' && c != u'_' && c != u' ') return false;
    return true;
}

QString WochentagText(const QString& datum) {
    const int tag = zk::EDate2Num(datum);
    if (tag == zk::kNotADate) return {};
    // Qt numbers Monday 1 to Sunday 7, while the texts begin with Sunday, so day 7 takes the
    // lowest text number. The range kErsterTag..kLetzterTag is not checked here.
    switch (zk::DayToDate(tag).dayOfWeek()) {
        case 1: return zk::Txt(21165);
        case 2: return zk::Txt(21170);
        case 3: return zk::Txt(21175);
        case 4: return zk::Txt(21180);
        case 5: return zk::Txt(21185);
        case 6: return zk::Txt(21190);
        case 7: return zk::Txt(21160);
        default: return {};
    }
}

}  // namespace BIBModul01
