// The legends' test fixture: a recording canvas, a context whose texts are
// "#n" and whose traces are kept, and the page end of a legend name.
#pragma once

#include <QStringList>
#include <QVariant>

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "base/core/Session.h"
#include "legends/core/LegendContext.h"
#include "legends/core/LegendFrame.h"
#include "legends/core/RecordingLegendCanvas.h"

namespace zk::legends::test {

// "x text align advance" as the recorded caption: W resolved, "_" a blank.
inline QString Expected(const char* pattern, double width) {
    QStringList p = QString::fromUtf8(pattern).split(QLatin1Char(' '));
    QString x = p[0];
    if (x.startsWith(QLatin1Char('W')))
        x = QString::number(static_cast<qint64>(width) - (x.size() > 1 ? x.mid(2).toLongLong() : 0));
    p[1].replace(QLatin1Char('_'), QLatin1Char(' '));
    return x + QStringLiteral(" \"") + p[1] + QStringLiteral("\" ") + p[2] + QLatin1Char(' ') + p[3];
}

// A legend name's first and last caption as patterns.
struct LegendEnds {
    const char *name, *first, *last;
};

class LegendTest : public ::testing::Test {
protected:
    LegendTest() {
        ctx.par = &par;
        ctx.pvSpaltenText = &pvTexts;
        ctx.text = [](int n) { return QStringLiteral("#") + QString::number(n); };
        ctx.trace = [this](const QString& line) { traces.append(line); };
        ctx.today = QDate(2026, 3, 9);
    }

    // The lines one page end of `name` records, the frame's included.
    QStringList PageEnd(const QString& name, const LegendFrameSteps& steps = {}) {
        ctx.name = name;
        pp.lines.clear();
        LegendPageEnd(pp, ctx, 0, steps);
        return pp.lines;
    }
    // The lines between the frame's first steps and its underline reset.
    QStringList Legend(const QString& name) {
        QStringList l = PageEnd(name);
        if (l.size() >= 3) {
            l.removeFirst();
            l.removeFirst();
            l.removeLast();
        }
        return l;
    }
    // The legend without the measurement-sheet footer, which begins with its
    // 10-pt font.
    QStringList ColumnLegend(const QString& name) {
        QStringList l = Legend(name);
        if (name.startsWith(QLatin1String("Leg_Ambl01"))) {
            const qsizetype footer = l.indexOf(QStringLiteral("SetFont \"Arial\" 10 0 0 0"));
            if (footer >= 0) l = l.mid(0, footer);
        }
        return l;
    }
    // Only the captions, as "x text align".
    static QStringList Captions(const QStringList& lines) {
        QStringList out;
        for (const QString& l : lines)
            if (l.startsWith(QLatin1String("PrintText "))) out.append(l.mid(10));
        return out;
    }

    // The captions of a legend name.
    QStringList Caps(const char* name) { return Captions(ColumnLegend(QString::fromUtf8(name))); }

    // Each name's first and last caption ("x text align advance" patterns,
    // see Expected) at each page width.
    void ExpectEnds(const std::vector<LegendEnds>& ends, std::initializer_list<double> widths) {
        for (double width : widths) {
            pp.geometry.pageWidth = width;
            for (const LegendEnds& e : ends) {
                SCOPED_TRACE(std::string(e.name) + " at " + std::to_string(static_cast<int>(width)));
                const QStringList caps = Captions(ColumnLegend(QString::fromUtf8(e.name)));
                ASSERT_FALSE(caps.isEmpty());
                EXPECT_EQ(caps.first(), Expected(e.first, width));
                EXPECT_EQ(caps.last(), Expected(e.last, width));
            }
        }
    }

    zk::SessionScope session;
    LegendContext::Parameters par;
    std::array<QString, 100> pvTexts;
    LegendContext ctx;
    RecordingLegendCanvas pp;
    QStringList traces;
};

inline QVariant Null() { return QVariant::fromValue(nullptr); }

inline QStringList L(std::initializer_list<const char*> items) {
    QStringList out;
    for (const char* i : items) out.append(QString::fromUtf8(i));
    return out;
}

}  // namespace zk::legends::test
