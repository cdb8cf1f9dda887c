// Projects built by the tests of the goods-group and cost-type replacement:
// documents of any kind with their position lines in the project's .Z5F,
// and their headers with a chosen lock field.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include "base/core/TextUtil.h"
#include "base/records/DocumentRecords.h"
#include "base/storage/Chains.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/KeyedFile.h"
#include "base/storage/RecordFileStore.h"
#include "documents/core/DokumentArten.h"
#include "documents/core/DokumentKopf.h"
#include "documents/core/Positionen.h"

namespace ErsetzenTest {

// Writes document `nr` of kind `art` (DokumentArt) of project `projekt`: a
// position line per article number (goods group 1, cost type 2) and, for a
// kind with an edit lock, its header with lock field `sperre`. The block of
// each line, by line number from 1 (index 0 unused).
inline QList<qint32> Dokument(const QString& projekt, qint16 art, const QString& nr,
                              const QStringList& artikel, const QString& sperre = QString()) {
    const modZk4_01::DokumentArtInfo& info = *modZk4_01::DokumentArtVon(art);
    const QString k10 = BIBModul01::PadRight(nr, 10);
    QList<GLTyp::PosSatz> pos(artikel.size() + 1);
    for (int i = 1; i <= artikel.size(); ++i) {
        modZk4_01::PositionLeeren(pos[i]);
        pos[i].ArtNr = artikel.at(i - 1);
        pos[i].ArtBez = QStringLiteral("Zeile %1").arg(i);
        pos[i].WGr = 1;
        pos[i].KoA = 2;
        pos[i].Mg = i;
    }
    QList<qint32> bloecke(pos.size() + 1, 0);
    {
        QString f = projekt + QStringLiteral(".Z5F");
        qint16 kanal = 0;
        qint32 hoechster = 0;
        bool offen = false;
        EXPECT_TRUE(BIBModul01::DB_Open(f, 200, kanal, hoechster, offen));
        qint16 n = qint16(artikel.size());
        EXPECT_TRUE(modZk4_01::PositionenLesenSchreiben(2, QString::fromLatin1(info.kette), k10, kanal,
                                                        hoechster, pos, bloecke, n)
                        .ok);
        BIBModul01::DB_Close(kanal, offen);
    }
    if (*info.sperre) {
        QString datei = projekt + QString::fromLatin1(info.endung);
        qint16 kanal = 0;
        qint32 letzter = 0;
        bool offen = false;
        EXPECT_TRUE(BIBModul01::DB_Open(datei, 100, kanal, letzter, offen));
        QString key = nr;
        qint32 satz = 0;
        bool done = false;
        EXPECT_TRUE(BIBModul01::DB_InsertKey(datei, key, info.schluesselArt, kanal, letzter, satz, done));
        QByteArray b;
        EXPECT_TRUE(zk::storage::GetRecord(kanal, satz, b).ok());
        modZk4_01::DokumentKopf kopf(info, b);
        kopf.setText(modZk4_01::KopfRolle::Sperre, sperre);
        EXPECT_TRUE(zk::storage::PutRecord(kanal, satz, kopf.bytes()).ok());
        BIBModul01::DB_Close(kanal, offen);
    }
    return bloecke.mid(0, artikel.size() + 1);
}

}  // namespace ErsetzenTest
