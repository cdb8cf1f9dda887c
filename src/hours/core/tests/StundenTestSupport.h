// Fixtures of the hour-report and personnel tests: a personnel file, a
// project's BAS list (.PLV header and .PK7 chain), daily report records
// (.PBT) and raw hour and BAS chains in the report file (.PBF), written with
// the storage layer as other parts of the program write them.
#pragma once

#include <utility>
#include <vector>

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include "base/core/AnsiCodec.h"
#include "base/core/CurrentProject.h"
#include "base/core/FieldPacking.h"
#include "base/core/FolderSettings.h"
#include "base/records/PersonnelRecords.h"
#include "base/storage/Chains.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/KeyedFile.h"
#include "base/storage/RecordFileStore.h"
#include "testsupport/Fixture.h"

namespace StundenTest {

struct Person {
    const char* nr;
    const char* betr;
    const char* name;
    const char* qual;
    double lo;
    double mlo;
};

// The bytes of one hour line on disk.
inline QByteArray StundenZeile(const QByteArray& nr, const QByteArray& partie, double stunden, qint32 bas,
                               qint32 loa) {
    QByteArray b = QByteArray(22, ' ') + QByteArray(89, '\0');
    b.replace(0, qMin<qsizetype>(nr.size(), 18), nr.left(18));
    b.replace(18, qMin<qsizetype>(partie.size(), 4), partie.left(4));
    b.replace(22, 8, zk::MKD(stunden));
    b.replace(30, 4, zk::MKL(bas));
    b.replace(34, 4, zk::MKL(loa));
    return b;
}

// The bytes of one BAS line on disk.
inline QByteArray BASZeile(const QByteArray& nr, double stunden) {
    QByteArray b = QByteArray(4, ' ') + QByteArray(107, '\0');
    b.replace(0, qMin<qsizetype>(nr.size(), 4), nr.left(4));
    b.replace(4, 8, zk::MKD(stunden));
    return b;
}

class StundenFixture : public zk::test::Fixture {
protected:
    // Before the members of a test: an SECls takes its file names when made.
    StundenFixture() {
        zk::folderSettings().glStmPf = folder() + QLatin1Char('/');
        zk::currentProject().gProjekt = folder() + QStringLiteral("/BAU1");
    }

    QString projekt(const char* ext) const {
        return zk::currentProject().gProjekt + QString::fromLatin1(ext);
    }

    // The personnel file with `personen`, inserted as the storage layer inserts them.
    void personen(const std::vector<Person>& personen) {
        QString pfad = folder() + QStringLiteral("/Personalstamm.PPS");
        qint16 kanal = 0;
        qint32 letzter = 0;
        bool warOffen = false;
        ASSERT_TRUE(BIBModul01::DB_Open(pfad, 100, kanal, letzter, warOffen));
        for (const Person& p : personen) {
            QString key = QString::fromLatin1(p.nr);
            qint32 nr = 0;
            bool done = false;
            ASSERT_TRUE(BIBModul01::DB_InsertKey(pfad, key, 210, kanal, letzter, nr, done));
            QByteArray satz(192, '\0');
            ASSERT_TRUE(zk::storage::GetRecord(kanal, nr, satz).ok());
            GLTyp::PersonalstammSatz s = GLTyp::PersonalstammSatz::fromBytes(satz);
            s.Betr = QString::fromLatin1(p.betr).leftJustified(4);
            s.Name = QString::fromUtf8(p.name).leftJustified(40);
            s.Qual = QString::fromLatin1(p.qual).leftJustified(8);
            s.KVLo = p.lo;
            s.KVMLo = p.mlo;
            ASSERT_TRUE(zk::storage::PutRecord(kanal, nr, s.toBytes()).ok());
        }
        BIBModul01::DB_Close(kanal, warOffen);
    }

    // Writes `zeilen` as a new chain of `art` under `besitzer` into the
    // chain file `pfad` (lines of `breite` bytes); its first block.
    qint32 kette(const QString& pfad, const QString& art, const QString& besitzer, qint16 breite,
                 const std::vector<QByteArray>& zeilen) {
        QString p = pfad;
        qint16 kanal = 0;
        qint32 hoechster = 0;
        bool warOffen = false;
        EXPECT_TRUE(BIBModul01::DB_Open(p, 200, kanal, hoechster, warOffen));
        QStringList liste{QString()};
        for (const QByteArray& z : zeilen) liste << zk::FromAnsi(z);
        QList<qint32> bloecke(qsizetype(zeilen.size()) + 2, 0);
        qint16 anzahl = static_cast<qint16>(zeilen.size());
        EXPECT_TRUE(
            BIBModul01::DB_Folgedaten(2, p, breite, art, besitzer, kanal, hoechster, liste, bloecke, anzahl));
        BIBModul01::DB_Close(kanal, warOffen);
        return zeilen.empty() ? 0 : bloecke[1];
    }

    // The BAS list: the .PK7 chain "B" and its first block in the .PLV header.
    void basListe(const std::vector<std::pair<qint16, const char*>>& eintraege) {
        std::vector<QByteArray> zeilen;
        for (const auto& [nr, name] : eintraege) {
            QByteArray z(117, '\0');
            z.replace(0, 2, zk::MKI(nr));
            z.replace(6, 40, zk::ToAnsi(QString::fromUtf8(name)).leftJustified(40, ' '));
            zeilen.push_back(z);
        }
        const qint32 kopf = kette(projekt(".PK7"), QStringLiteral("B"), QString(), 117, zeilen);
        QString plv = projekt(".PLV");
        qint16 kanal = 0;
        qint32 letzter = 0;
        bool warOffen = false;
        ASSERT_TRUE(BIBModul01::DB_Open(plv, 100, kanal, letzter, warOffen));
        QByteArray satz(384, '\0');
        ASSERT_TRUE(zk::storage::GetRecord(kanal, 4, satz).ok());
        satz.replace(148, 4, zk::MKL(kopf));
        ASSERT_TRUE(zk::storage::PutRecord(kanal, 4, satz).ok());
        BIBModul01::DB_Close(kanal, warOffen);
    }

    // Hour lines of report `nr` in the .PBF file: its chain start.
    qint32 stunden(const QString& nr, const std::vector<QByteArray>& zeilen) {
        return kette(projekt(".PBF"), QStringLiteral("S"), nr.leftJustified(6), 111, zeilen);
    }
    qint32 bas(const QString& besitzer, const std::vector<QByteArray>& zeilen) {
        return kette(projekt(".PBF"), QStringLiteral("b"), besitzer.leftJustified(6), 111, zeilen);
    }

    // Daily reports in the .PBT file from record 11 on, in the order given:
    // their numbers and hour-line chain starts.
    void berichte(const std::vector<std::pair<QString, qint32>>& liste) {
        QString pbt = projekt(".PBT");
        qint16 kanal = 0;
        qint32 letzter = 0;
        bool warOffen = false;
        ASSERT_TRUE(BIBModul01::DB_Open(pbt, 100, kanal, letzter, warOffen));
        qint32 n = letzter;
        for (const auto& [nr, ptr] : liste) {
            GLTyp::PBTSatz s;
            GLTyp::PBTSatzLeeren(s);
            s.Nr = nr.leftJustified(6);
            s.Feld460 = ptr;
            ++n;
            ASSERT_TRUE(zk::storage::PutRecord(kanal, n, s.toBytes()).ok());
        }
        ASSERT_TRUE(BIBModul01::DB_PutIndex(n, kanal));
        BIBModul01::DB_Close(kanal, warOffen);
    }

    // The chain at `kopf` of the .PBF file as stored, line by line.
    std::vector<QByteArray> lesen(const QString& art, qint32 kopf) {
        QString p = projekt(".PBF");
        qint16 kanal = 0;
        qint32 hoechster = 0;
        bool warOffen = false;
        EXPECT_TRUE(BIBModul01::DB_Open(p, 202, kanal, hoechster, warOffen));
        QStringList liste;
        liste.resize(400);
        QList<qint32> bloecke(402, 0);
        bloecke[1] = kopf;
        qint16 anzahl = 0;
        EXPECT_TRUE(BIBModul01::DB_Folgedaten(1, p, 111, art, QString(6, QLatin1Char(' ')), kanal, hoechster,
                                              liste, bloecke, anzahl));
        BIBModul01::DB_Close(kanal, warOffen);
        std::vector<QByteArray> zeilen;
        for (qint16 i = 1; i <= anzahl; ++i) zeilen.push_back(zk::ToAnsi(liste.at(i)));
        return zeilen;
    }
};

}  // namespace StundenTest
