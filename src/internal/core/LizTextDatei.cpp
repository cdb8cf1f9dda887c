#include "internal/core/LizTextDatei.h"

#include <QSaveFile>

#include "base/core/AnsiCodec.h"
#include "base/diag/Trace.h"

namespace zk::intern {

bool TextDateiSchreiben(const QString& pfad, const QList<QStringList>& zeilen, QString* fehler) {
    QByteArray inhalt;
    for (const QStringList& zeile : zeilen) inhalt += zk::ToAnsi(zeile.join(u'\t')) + "\r\n";
    return DateiGanzSchreiben(pfad, inhalt, fehler);
}

bool DateiGanzSchreiben(const QString& pfad, const QByteArray& inhalt, QString* fehler) {
    QSaveFile datei(pfad);
    datei.setDirectWriteFallback(false);
    const bool ok =
        datei.open(QIODevice::WriteOnly) && datei.write(inhalt) == inhalt.size() && datei.commit();
    if (!ok) {
        if (fehler) *fehler = datei.errorString();
        BIBModul01::Trace1(QStringLiteral("LizTextDatei"), QStringLiteral("not written: {1}"),
                           pfad + QStringLiteral(": ") + datei.errorString(), 1);
    }
    return ok;
}

}  // namespace zk::intern
