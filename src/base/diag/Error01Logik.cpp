// The widget-free part of the storage error dialog: values, texts, answer and protocol.
#include "base/diag/Error01Logik.h"

#include <algorithm>

#include "base/core/TextCatalogue.h"
#include "base/core/TextUtil.h"
#include "base/diag/ErrorReport.h"
#include "base/diag/Trace.h"

namespace Error01LogikDetail {

// The module name for the trace lines, built once at the first call and handed out by reference.
const QString& Modul() {
    static const QString name = QStringLiteral("Error01Frm");
    return name;
}

// The text without its trailing blanks.
QString WithoutTrailingBlanks(const QString& text) {
    // Only blanks at the end are dropped, not tabs; a text of nothing but blanks becomes empty.
    qsizetype end = text.size();
    while (end > 0 && text.at(end - 1) == u' ') --end;
    return text.left(end);
}

// The lines of a label's text; a CR LF or a lone CR counts as one break.
QStringList LinesOf(const QString& text) {
    // CR LF must be replaced before the lone CR: in the other order "a\r\nb" would become "a\n\nb"
    // and gain an empty line.
    QString unified = text;
    unified.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    unified.replace(u'\r', u'\n');
    // Splitting an empty text still gives one empty entry, so callers may take the first line
    // without a check.
    return unified.split(u'\n');
}

}  // namespace Error01LogikDetail

void Error01Logik::setErrObj(qint32 number, const QString& description) {
    // From here on the caption and the labels show this number and description instead of the
    // internal ones, whichever was set first or last; none of the setters takes the flag back.
    hasErrObj_ = true;
    errNumber_ = number;
    errDescription_ = description;
    BIBModul01::Trace1(Error01LogikDetail::Modul(), QStringLiteral("Error Number: {1}"), number, 2);
    BIBModul01::Trace1(Error01LogikDetail::Modul(), QStringLiteral("Error Description: {1}"), description, 2);
}

// The trace line keeps the caller's "|" separators: a line break inside a
// trace line would split the log's one-line-per-entry format.
void Error01Logik::setErrInProc(const QString& text) {
    errInProc_ = text;
    errInProc_.replace(u'|', u'\n');
    BIBModul01::Trace1(Error01LogikDetail::Modul(), QStringLiteral("Error in Procedure: {1}"), text, 2);
}

void Error01Logik::setIntErrMld(const QString& text) {
    intErrMld_ = text;
    BIBModul01::Trace1(Error01LogikDetail::Modul(), QStringLiteral("Interne Error Meldung: {1}"), text, 2);
}

void Error01Logik::setIntErrNr(qint16 number) {
    intErrNr_ = number;
    BIBModul01::Trace1(Error01LogikDetail::Modul(), QStringLiteral("Interne Error Number: {1}"),
                       static_cast<int>(number), 2);
}

void Error01Logik::setErrInModul(const QString& text) {
    errInModul_ = text;
    BIBModul01::Trace1(Error01LogikDetail::Modul(), QStringLiteral("Error in Module: {1}"), text, 2);
}

// Brings the mask to exactly one character per button, so that buttonEnabled can index it. A short
// mask is filled with blanks, which count as disabled, and a long one is cut.
void Error01Logik::setButtons(const QString& mask) { buttons_ = BIBModul01::PadRight(mask, ButtonCount); }

QString Error01Logik::windowCaption() const {
    // A number set through setErrObj is shown even when it is 0, whereas an internal number counts
    // only from 1 up; without either, the caption is the bare text.
    if (hasErrObj_) return zk::Txt(1110) + u' ' + QString::number(errNumber_);
    if (intErrNr_ >= 1) return zk::Txt(1110) + u' ' + QString::number(intErrNr_);
    return zk::Txt(1110);
}

std::array<QString, Error01Logik::LabelCount> Error01Logik::labelTexts() const {
    // The order is fixed: entries 0 to 3 are captions and 4 to 7 their values, and protocolLines
    // pairs entry n with n + 4. The value of the third pair is empty.
    return {zk::Txt(1110),
            zk::Txt(16775),
            zk::Txt(19050),
            zk::Txt(19055),
            hasErrObj_ ? errDescription_ : intErrMld_,
            errInModul_,
            QString(),
            errInProc_};
}

std::array<QString, Error01Logik::ButtonCount> Error01Logik::buttonTexts() {
    return {zk::Txt(815), zk::Txt(2370), zk::Txt(4895), zk::Txt(280)};
}

bool Error01Logik::buttonEnabled(int index) const {
    // The range is tested first, because `at` must not be called with an index outside the mask.
    // Only "1" enables a button.
    return index >= 0 && index < ButtonCount && buttons_.at(index) == u'1';
}

void Error01Logik::logLoad() const { BIBModul01::LogEvent(705, QStringLiteral("Form_Load"), QString()); }

bool Error01Logik::click(int index) {
    // Every click is logged, also one that gives no answer.
    BIBModul01::LogEvent(706, QStringLiteral("Cmd1_Click ") + QString::number(index), QString());
    switch (index) {
        case Cancel:
        case Retry:
        // The button's index itself is stored as the answer, and true tells the caller that one
        // was given. Other buttons return false and leave an earlier answer unchanged.
        case Ignore: errAntw_ = static_cast<qint16>(index); return true;
        default: return false;
    }
}

// A value of several lines prints its first line behind the caption and
// each further line as a line of its own from the left edge.
std::vector<zk::Error01ProtocolLine> Error01Logik::protocolLines(
    const std::vector<zk::Error01Channel>& channels) const {
    std::vector<zk::Error01ProtocolLine> out;
    // The title is the only line with the flag set to true.
    out.push_back({QStringLiteral("Fehlerprotokoll"), true});
    out.push_back({zk::Txt(17200) + QStringLiteral(" \t") + windowCaption(), false});

    const std::array<QString, LabelCount> labels = labelTexts();
    // Blanks between caption and tabs, one count for each of the four rows; a further row would
    // need its own entry.
    constexpr std::array<int, 4> blanks{7, 9, 6, 1};
    for (int row = 0; row < 4; ++row) {
        // For example, a procedure text "A|B" is stored by setErrInProc with a line break, so the
        // last row prints its caption with "A" and then "B" on a line of its own.
        const QStringList valueLines = Error01LogikDetail::LinesOf(labels[row + 4]);
        out.push_back(
            {labels[row] + QString(blanks[row], u' ') + QStringLiteral("\t\t") + valueLines.first(), false});
        for (qsizetype i = 1; i < valueLines.size(); ++i) out.push_back({valueLines[i], false});
    }
    out.push_back({QString(), false});

    // Channels with access mode 0 are left out. Working on a copy leaves the caller's list in its
    // order.
    std::vector<zk::Error01Channel> inUse;
    std::copy_if(channels.begin(), channels.end(), std::back_inserter(inUse),
                 [](const zk::Error01Channel& c) { return c.accessMode != 0; });
    // Sorted by channel number; the stable sort keeps entries with the same number in the order
    // they were given.
    std::stable_sort(
        inUse.begin(), inUse.end(),
        [](const zk::Error01Channel& a, const zk::Error01Channel& b) { return a.kanal < b.kanal; });
    const QString bar = QStringLiteral("  |  ");
    // A file "A.DAT  " on channel 3 with access mode 2, record length 128, first record 1 and size
    // 4096 prints as "A.DAT  |  3  |  2  |  128  |  1  |  4096".
    for (const zk::Error01Channel& c : inUse)
        out.push_back({Error01LogikDetail::WithoutTrailingBlanks(c.fileName) + bar +
                           QString::number(c.kanal) + bar + QString::number(c.accessMode) + bar +
                           QString::number(c.recordLength) + bar + QString::number(c.firstRecord) + bar +
                           QString::number(c.fileSize),
                       false});
    return out;
}
