// Customer-module files built for a test: STAMM___.LIV with the headers of
// the given customers (sorted by match code) and their module lines in
// STAMM___.LIF, and an empty current price list.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include "base/core/AnsiCodec.h"
#include "base/core/CurrentProject.h"
#include "base/core/FolderSettings.h"
#include "base/records/CustomerModuleRecords.h"
#include "base/storage/Chains.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/RecordFileStore.h"

namespace LizenzTest {

struct Kunde {
    QString match;
    QList<GLTyp::LizZeileSatz> zeilen;  // from line 1
};

// A maintained module line.
inline GLTyp::LizZeileSatz Modul(const char* nr, double mg, qint32 verBis, const char* pakZuo = "",
                                 const char* wartTyp = "W") {
    GLTyp::LizZeileSatz z;
    z.ModulNr = QString::fromLatin1(nr).leftJustified(14);
    z.Mg = mg;
    z.WartTyp = QString::fromLatin1(wartTyp).leftJustified(1);
    z.PakZuo = QString::fromLatin1(pakZuo).leftJustified(2);
    z.WVerBis = verBis;
    return z;
}

// Writes the files into `ordner` (glAdrPf) and an empty price list `preisliste`.
inline void Anlegen(const QString& ordner, const QString& preisliste, const QList<Kunde>& kunden) {
    zk::folderSettings().glAdrPf = ordner;
    zk::currentProject().gPreisliste = preisliste;
    qint16 k = 0;
    qint32 last = 0;
    bool offen = false;
    QString zmp = preisliste + QStringLiteral(".ZMP");
    ASSERT_TRUE(BIBModul01::DB_Open(zmp, 100, k, last, offen));
    BIBModul01::DB_Close(k, offen);
    QString liv = ordner + QStringLiteral("STAMM___.LIV");
    QString lif = ordner + QStringLiteral("STAMM___.LIF");
    qint16 kl = 0, kf = 0;
    qint32 hl = 0, hf = 0;
    bool ol = false, of = false;
    ASSERT_TRUE(BIBModul01::DB_Open(liv, 100, kl, hl, ol));
    ASSERT_TRUE(BIBModul01::DB_Open(lif, 200, kf, hf, of));
    qint32 satz = 1;
    for (const Kunde& kunde : kunden) {
        GLTyp::LizKopfSatz kopf;
        kopf.Match = kunde.match.leftJustified(10);
        kopf.WSProz = 12;
        kopf.WDProz = 20;
        if (!kunde.zeilen.isEmpty()) {
            QStringList texte{QString()};
            for (const GLTyp::LizZeileSatz& z : kunde.zeilen) texte << zk::FromAnsi(z.toBytes());
            QList<qint32> bloecke(texte.size() + 1, 0);
            qint16 n = qint16(kunde.zeilen.size());
            ASSERT_TRUE(BIBModul01::DB_Folgedaten(2, QString(), 235, QStringLiteral("L"), kopf.Match, kf, hf,
                                                  texte, bloecke, n));
            kopf.zLiz = bloecke.at(1);
        }
        ASSERT_TRUE(zk::storage::PutRecord(kl, ++satz, kopf.toBytes()).ok());
    }
    ASSERT_TRUE(BIBModul01::DB_PutIndex(satz, kl));
    BIBModul01::DB_Close(kf, of);
    BIBModul01::DB_Close(kl, ol);
}

}  // namespace LizenzTest
