// Writing tab-separated text files.
#include "grid/core/TabText.h"

#include <cmath>

#include "base/core/AnsiCodec.h"
#include "base/core/NumberSettings.h"
#include "base/core/WholeFileWriter.h"
#include "grid/core/GridModel.h"

namespace zk::grid {

// A row without cells still gives an empty line, and the last line ends in CR LF as well.
QByteArray TabTextBytes(const QList<QStringList>& zeilen) {
    QByteArray out;
    for (const QStringList& zeile : zeilen) {
        for (int c = 0; c < zeile.size(); ++c) {
            if (c > 0) out += '\t';
            QString zelle = zeile.at(c);
            // A tab or line break left in a cell would shift the columns or split the row. Each
            // character is replaced singly, so a CR LF becomes two blanks.
            for (QChar& ch : zelle)
                if (ch == u'\t' || ch == u'\r' || ch == u'\n') ch = u' ';
            out += zk::ToAnsi(zelle);
        }
        out += "\r\n";
    }
    return out;
}

TabTextErgebnis TabTextSchreiben(const QString& pfad, const QList<QStringList>& zeilen) {
    // The writer returns a text only when it failed, and that text becomes the reason.
    if (const std::optional<QString> f = zk::WriteWholeFile(pfad, TabTextBytes(zeilen))) return {false, *f};
    return {true, QString()};
}

QList<QStringList> TabTextZeilen(const GridModel& grid) {
    QList<QStringList> zeilen;
    for (int r = 1; r <= grid.maxRows(); ++r) {
        QStringList z;
        for (int c = 1; c <= grid.maxCols(); ++c) z << grid.text(c, r);
        zeilen << z;
    }
    return zeilen;
}

QString TabTextZahl(double betrag) {
    // Rounding comes before the sign test, so -0.004 is written as 0.00 without a minus.
    const double gerundet = std::round(betrag * 100.0) / 100.0;
    QString t = QString::number(std::fabs(gerundet), 'f', 2);
    t.replace(u'.', zk::numberSettings().gDezimalTrenner);
    return gerundet < 0 ? QStringLiteral("-") + t : t;
}

}  // namespace zk::grid
