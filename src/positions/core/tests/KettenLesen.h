// What the line editors' tests read back from a project's chain file, as
// the program wrote it: the raw lines of a chain and a long text.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include "base/core/AnsiCodec.h"
#include "base/core/TextUtil.h"
#include "base/storage/ChainTexts.h"
#include "base/storage/Chains.h"
#include "base/storage/KeyedFile.h"
#include "base/storage/RecordFileStore.h"

namespace KettenLesen {

// The raw lines (Windows-1252 bytes) of the chain of letter `art` from `kopf` in chain file `datei`,
// `breite` bytes each; `nr` the document's number the chain carries (empty: none).
inline QList<QByteArray> Kette(QString datei, const QString& art, const QString& nr, qint32 kopf,
                               qint16 breite) {
    qint16 kk = 0;
    qint32 hoechster = 0;
    bool offen = false;
    EXPECT_TRUE(BIBModul01::DB_Open(datei, 202, kk, hoechster, offen));
    QStringList zeilen(1001);
    QList<qint32> bloecke(1002, 0);
    bloecke[1] = kopf;
    qint16 anzahl = 0;
    EXPECT_TRUE(BIBModul01::DB_Folgedaten(BIBModul01::FolgedatenModus::Lesen, QString(), breite, art,
                                          nr.isEmpty() ? QString() : BIBModul01::PadRight(nr, 10), kk,
                                          hoechster, zeilen, bloecke, anzahl));
    BIBModul01::DB_Close(kk, offen);
    QList<QByteArray> out;
    for (int i = 1; i <= anzahl; ++i) out << zk::ToAnsi(zeilen.at(i));
    return out;
}

// The long text whose chain starts at `kopf` in the chain file `datei`.
inline QString Langtext(QString datei, qint32 kopf) {
    qint16 kanal = 0;
    qint32 hoechster = 0;
    bool offen = false;
    EXPECT_TRUE(BIBModul01::DB_Open(datei, 202, kanal, hoechster, offen));
    QList<qint32> bloecke(40, 0);
    bloecke[1] = kopf;
    QString text;
    EXPECT_TRUE(BIBModul01::DB_TextLines(1, 135, QStringLiteral("t"), QString(14, QLatin1Char(' ')), kanal,
                                         hoechster, bloecke, text, 32));
    BIBModul01::DB_Close(kanal, offen);
    return text;
}

}  // namespace KettenLesen
