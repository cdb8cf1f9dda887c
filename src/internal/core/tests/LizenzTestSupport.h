// Customer-module files built for a test: STAMM___.LIV with the headers of
// the given customers (sorted by match code) and their module lines in
// STAMM___.LIF, a current price list with the given articles, addresses in
// the address folder, and invoices of a current project.
#pragma once

#include <algorithm>

#include <QList>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include "addresses/core/ADRV3Cls.h"
#include "base/core/AnsiCodec.h"
#include "base/core/CurrentProject.h"
#include "base/core/FolderSettings.h"
#include "base/core/QuickPak.h"
#include "base/core/TextUtil.h"
#include "base/records/CustomerModuleRecords.h"
#include "base/records/DocumentRecords.h"
#include "base/storage/Chains.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/KeyedFile.h"
#include "base/storage/RecordFileStore.h"
#include "documents/core/Positionen.h"
#include "pricelist/core/tests/PreislisteTestSupport.h"

namespace LizenzTest {

struct Kunde {
    QString match{};
    QList<GLTyp::LizZeileSatz> zeilen{};  // from line 1
    QString vPartner{};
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

// A module line built by a change of a maintained one.
template <class F>
GLTyp::LizZeileSatz Mit(GLTyp::LizZeileSatz z, F aendern) {
    aendern(z);
    return z;
}

// Writes the files into `ordner` (glAdrPf) and the price list `preisliste`
// with `artikel`.
inline void Anlegen(const QString& ordner, const QString& preisliste, const QList<Kunde>& kunden,
                    const QList<GLTyp::PLSatz>& artikel = {}) {
    zk::folderSettings().glAdrPf = ordner;
    zk::currentProject().gPreisliste = preisliste;
    zk::test::WriteFile(preisliste + QStringLiteral(".ZMP"), PlTest::ZmpBytes(artikel));
    QString liv = ordner + QStringLiteral("STAMM___.LIV");
    QString lif = ordner + QStringLiteral("STAMM___.LIF");
    qint16 kl = 0, kf = 0;
    qint32 hl = 0, hf = 0;
    bool ol = false, of = false;
    ASSERT_TRUE(BIBModul01::DB_Open(liv, 100, kl, hl, ol));
    ASSERT_TRUE(BIBModul01::DB_Open(lif, 200, kf, hf, of));
    QList<Kunde> sortiert = kunden;
    std::stable_sort(sortiert.begin(), sortiert.end(), [](const Kunde& a, const Kunde& b) {
        return a.match.leftJustified(10) < b.match.leftJustified(10);
    });
    qint32 satz = 1;
    for (const Kunde& kunde : sortiert) {
        GLTyp::LizKopfSatz kopf;
        kopf.Match = kunde.match.leftJustified(10);
        kopf.WSProz = 12;
        kopf.WDProz = 20;
        kopf.VPartner = kunde.vPartner;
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

// One address of the register.
struct Adresse {
    QString match{};
    QString nam1{};
    QString email{};
    QStringList branchen{};
};

// Creates the addresses in the address folder glAdrPf.
inline void Adressen(const QList<Adresse>& adressen) {
    ADRV3Cls a;
    ASSERT_TRUE(a.OpenADR(100));
    for (const Adresse& ad : adressen) {
        QString m = ad.match;
        qint32 n = a.NewADR(m);
        ASSERT_GT(n, 0);
        a.GetADR(n);
        a.Nam1(ad.nam1);
        a.Ort(QStringLiteral("Wien"));
        a.Email(ad.email);
        ASSERT_TRUE(a.PutADR());
        if (!ad.branchen.isEmpty()) {
            QStringList b{QString()};
            b << ad.branchen;
            ASSERT_TRUE(a.PutAdrBra(b));
            ASSERT_TRUE(a.PutADR());
        }
    }
    a.CloseADR();
}

// Changes the stored address `match`: `aendern` gets the store with the
// address read and writes its related data; the record is written after it.
template <class F>
void AdresseAendern(const QString& match, F aendern) {
    ADRV3Cls a;
    ASSERT_TRUE(a.OpenADR(100));
    QString m = match;
    qint32 n = a.SucheADR(m);
    ASSERT_GT(n, 0);
    a.GetADR(n);
    aendern(a);
    ASSERT_TRUE(a.PutADR());
    a.CloseADR();
}

// The branch numbers stored with address `match`, trimmed, in slot order.
inline QStringList Branchen(const QString& match) {
    ADRV3Cls a;
    EXPECT_TRUE(a.OpenADR(102));
    QString m = match;
    qint32 n = a.SucheADR(m);
    a.GetADR(n);
    QList<zk::adr::AdrBranche> bra(ADRV3Cls::kBranchenSlots + 1);
    qint16 k = 0;
    a.GetAdrBra(bra, k);
    a.CloseADR();
    QStringList b;
    for (const auto& e : bra)
        if (!zk::QPTrim(e.nr).isEmpty()) b << zk::QPTrim(e.nr);
    return b;
}

// One invoice of the current project gProjekt.
struct Rechnung {
    QString nr{};
    QString kdNr{};
    qint32 dat = 0;
    QStringList artikel{};  // one position each, quantity 1 + its index
    double rBet = 0, zBet = 0;
    qint16 manMa = 0;
    bool storniert = false;
};

// Writes the invoices into gProjekt + ".Z5R" and their positions into ".Z5F".
inline void Rechnungen(const QList<Rechnung>& rechnungen) {
    const QString projekt = zk::currentProject().gProjekt;
    QString z5r = projekt + QStringLiteral(".Z5R");
    QString z5f = projekt + QStringLiteral(".Z5F");
    qint16 kr = 0, kf = 0;
    qint32 lr = 0, hf = 0;
    bool orr = false, of = false;
    ASSERT_TRUE(BIBModul01::DB_Open(z5r, 100, kr, lr, orr));
    ASSERT_TRUE(BIBModul01::DB_Open(z5f, 200, kf, hf, of));
    for (const Rechnung& r : rechnungen) {
        QString key = r.nr;
        qint32 satz = 0;
        bool done = false;
        ASSERT_TRUE(BIBModul01::DB_InsertKey(z5r, key, 101, kr, lr, satz, done));
        QByteArray b;
        ASSERT_TRUE(zk::storage::GetRecord(kr, satz, b).ok());
        GLTyp::RechnungKopf kopf = GLTyp::RechnungKopf::fromBytes(b);
        kopf.KdNr = r.kdNr.leftJustified(10);
        kopf.Dat = r.dat;
        kopf.RBet = r.rBet;
        kopf.ZBet = r.zBet;
        kopf.ManMa = r.manMa;
        if (r.storniert) {
            zk::SetBit(kopf.Bit, 1, true);
        }
        if (!r.artikel.isEmpty()) {
            QList<GLTyp::PosSatz> pos(r.artikel.size() + 1);
            for (int i = 1; i <= r.artikel.size(); ++i) {
                modZk4_01::PositionLeeren(pos[i]);
                pos[i].ArtNr = r.artikel.at(i - 1);
                pos[i].Mg = i + 1;
            }
            QList<qint32> bloecke(pos.size() + 1, 0);
            qint16 n = qint16(r.artikel.size());
            ASSERT_TRUE(
                modZk4_01::PositionenLesenSchreiben(2, QStringLiteral("R"), kopf.Nr, kf, hf, pos, bloecke, n)
                    .ok);
            kopf.PtrPos = bloecke.at(1);
        }
        ASSERT_TRUE(zk::storage::PutRecord(kr, satz, kopf.toBytes()).ok());
    }
    BIBModul01::DB_Close(kf, of);
    BIBModul01::DB_Close(kr, orr);
}

// The header record `satz` of STAMM___.LIV in glAdrPf as bytes.
inline QByteArray KopfBytes(qint32 satz) {
    const QByteArray datei =
        zk::test::ReadFile(zk::folderSettings().glAdrPf + QStringLiteral("STAMM___.LIV"));
    return datei.mid((satz - 1) * 128, 128);
}

}  // namespace LizenzTest
