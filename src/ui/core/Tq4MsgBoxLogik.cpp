#include "ui/core/Tq4MsgBoxLogik.h"

#include <algorithm>
#include <cmath>

#include "base/core/ModalParameters.h"
#include "base/diag/Trace.h"
#include "ui/core/MessageBoxParams.h"

QString Tq4MsgBoxLogik::MeldungAnzeigen(const QString& message) {
    qsizetype begin = 0;
    qsizetype end = message.size();
    while (begin < end && message.at(begin) == u' ') ++begin;
    while (end > begin && message.at(end - 1) == u' ') --end;
    QString shown = message.mid(begin, end - begin);
    if (!shown.endsWith(QStringLiteral("\r\n"))) shown += QStringLiteral("\r\n");
    return shown;
}

void Tq4MsgBoxLogik::laden() {
    pressed_ = -1;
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
    return static_cast<int>(
        std::count_if(buttons_.begin(), buttons_.end(), [](const QString& c) { return !c.isEmpty(); }));
}

Tq4MsgBoxLogik::Layout Tq4MsgBoxLogik::anordnen(const zk::DialogFrameMetrics& m, int labelWidth,
                                                int labelHeight) const {
    const int g = m.frameWidth, v = m.frameHeight, c = m.captionHeight;
    const int w0 = ButtonWidth[0], w1 = ButtonWidth[1], h = ButtonHeight;
    const int n = visibleCount();

    Layout out;
    const int need = static_cast<int>(std::lround(n * w0 + (n + 1) * g));
    out.formWidth = std::max(labelWidth, need) + 4 * g;
    out.formHeight = labelHeight + 2 * h + 2 * v + c;
    out.innerWidth = out.formWidth - 2 * g;
    out.innerHeight = out.formHeight - c - 2 * v;
    out.label = QRect((out.innerWidth - labelWidth) / 2, v, labelWidth, labelHeight);
    const int top = out.innerHeight - h - 2 * v;
    const int x = out.label.left() + labelWidth / 2;

    std::array<int, ButtonCount> left{};
    if (n == 1) {
        for (int i = 0; i < ButtonCount; ++i)
            if (buttonVisible(i)) left[i] = x - ButtonWidth[i] / 2;
    } else if (n == 2) {
        int first = -1;
        for (int i = 0; i < ButtonCount; ++i) {
            if (!buttonVisible(i)) continue;
            if (first < 0) {
                first = i;
                left[i] = x - w0 - g / 2;
            } else {
                left[i] = left[first] + ButtonWidth[first] + g;
            }
        }
    } else if (n == 3) {
        left[1] = x - w1 / 2;
        left[0] = x - w1 / 2 - g - w1;
        left[2] = x - w1 / 2 + g + w1;
    }
    for (int i = 0; i < ButtonCount; ++i)
        if (buttonVisible(i)) out.buttons[i] = QRect(left[i], top, ButtonWidth[i], h);
    out.separatorTop = top - 2 * v;
    return out;
}
