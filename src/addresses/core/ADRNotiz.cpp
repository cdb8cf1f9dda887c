/*
 * Cuts the first "{...}" part out of a note and splits it into caption and message, working on a
 * copy with uniform line ends. Both results are assigned on every path, so old contents of the
 * output strings never survive.
 */
#include "addresses/core/ADRNotiz.h"

#include "base/core/QuickPak.h"

namespace ADRNotiz {

void WarnungAusNotiz(const QString& stored, QString& capt, QString& msg, bool crLFWeg) {
    // Notes written by older address files end their lines with CR LF, some with
    // a lone CR: every line end counts as one LF.
    QString note = stored;
    // Must come before the lone CR is replaced, or each CR LF would count as two line ends.
    note.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    note.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QString caption, message;
    const qsizetype open = note.indexOf(QLatin1Char('{'));
    const qsizetype close = open >= 0 ? note.indexOf(QLatin1Char('}'), open) : -1;
    if (open >= 0 && close >= 0) {
        const QString w = note.mid(open, close - open + 1);
        const qsizetype lb = w.indexOf(QLatin1Char('['));
        const qsizetype rb = lb >= 0 ? w.indexOf(QLatin1Char(']'), lb) : -1;
        // A "[" that is never closed gives no caption, and the whole part including its braces
        // becomes the message.
        if (lb >= 0 && rb < 0) {
            message = w;
        } else {
            qsizetype start = 1;
            if (lb >= 0) {
                caption = w.mid(lb + 1, rb - lb - 1);
                // Text between "{" and "[" is dropped. For "{[Achtung] Nur gegen Vorkasse}", lb is
                // 1 and rb is 9: the caption is the 7 characters from 2, the message starts at 10.
                start = rb + 1;
            }
            message = w.mid(start);
            message.remove(QLatin1Char('}'));
            if (message.startsWith(QLatin1Char('\n'))) message.remove(0, 1);
            if (message.endsWith(QLatin1Char('\n'))) message.chop(1);
        }
    }
    if (crLFWeg) message.replace(QLatin1Char('\n'), QLatin1Char(' '));
    capt = zk::QPTrim(caption);
    msg = zk::QPTrim(message);
}

}  // namespace ADRNotiz
