/*
 * Turns rows of cells into one block of bytes and writes it as a whole file; both entry points end
 * in the same write, which reports and traces a failure.
 */
#include "internal/core/LizTextDatei.h"

#include "base/core/AnsiCodec.h"
#include "base/core/WholeFileWriter.h"
#include "base/diag/Trace.h"

namespace zk::intern {

bool TextDateiSchreiben(const QString& pfad, const QList<QStringList>& zeilen, QString* fehler) {
    QByteArray inhalt;
    // Cells are joined without quoting, so a tab or line break inside one would shift the columns
    // or rows.
    for (const QStringList& zeile : zeilen) inhalt += zk::ToAnsi(zeile.join(u'\t')) + "\r\n";
    return DateiGanzSchreiben(pfad, inhalt, fehler);
}

bool DateiGanzSchreiben(const QString& pfad, const QByteArray& inhalt, QString* fehler) {
    const std::optional<QString> warum = zk::WriteWholeFile(pfad, inhalt);
    if (warum) {
        // On success `fehler` is left untouched.
        if (fehler) *fehler = *warum;
        BIBModul01::Trace1(QStringLiteral("LizTextDatei"), QStringLiteral("not written: {1}"),
                           pfad + QStringLiteral(": ") + *warum, 1);
    }
    return !warum;
}

}  // namespace zk::intern
