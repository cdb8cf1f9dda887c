/*
 * Takes the message box's values out of the shared parameter list and keeps them as its own
 * copies. laden must run before the getters have anything to show, and it also resets the answer.
 */
#include "ui/core/Tq4MsgBoxLogik.h"

#include <algorithm>

#include "base/core/ModalParameters.h"
#include "base/diag/Trace.h"
#include "ui/core/MessageBoxParams.h"

QString Tq4MsgBoxLogik::MeldungAnzeigen(const QString& message) {
    qsizetype begin = 0;
    qsizetype end = message.size();
    while (begin < end && message.at(begin) == u' ') ++begin;
    while (end > begin && message.at(end - 1) == u' ') --end;
    QString shown = message.mid(begin, end - begin);
    // An empty message becomes just the line break.
    if (!shown.endsWith(QStringLiteral("\r\n"))) shown += QStringLiteral("\r\n");
    return shown;
}

void Tq4MsgBoxLogik::laden() {
    pressed_ = -1;
    // A reference to the shared list, not a copy: each place must be read before
    // MsgBoxParamLoeschen empties it. The trace afterwards uses the members.
    const auto& p = zk::modalParameters().gParameter;
    caption_ = p[1].toString();
    message_ = MeldungAnzeigen(p[2].toString());
    for (int i = 0; i < ButtonCount; ++i) buttons_[i] = p[3 + i].toString();
    fontName_ = p[6].toString();
    // Values above 2 centre the message; the label knows no value below 0, so those align left.
    alignment_ = std::clamp(p[7].toInt(), 0, 2);
    BIBModul01::MsgBoxParamLoeschen();
    BIBModul01::Trace2(QStringLiteral("Tq4MsgBoxFrm"), QStringLiteral("Caption = {1}; Message = {2}"),
                       caption_, message_, 4);
}

int Tq4MsgBoxLogik::visibleCount() const {
    // Counts by the same test as buttonVisible; gaps are possible, such as buttons 0 and 2 giving
    // 2.
    return static_cast<int>(
        std::count_if(buttons_.begin(), buttons_.end(), [](const QString& c) { return !c.isEmpty(); }));
}
