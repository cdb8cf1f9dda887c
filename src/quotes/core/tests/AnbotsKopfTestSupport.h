// A project with three quotes, an address register with a country table, and
// the quote header logic over them, for the tests of the quote header.
#pragma once

#include <QFile>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

#include <gtest/gtest.h>

#include "addresses/core/ADRV3Cls.h"
#include "addresses/core/ADRV3ClsIntern.h"
#include "base/core/AnsiCodec.h"
#include "base/core/CurrentProject.h"
#include "base/core/FolderSettings.h"
#include "base/core/ProgramIdentity.h"
#include "base/core/QuickPak.h"
#include "base/core/TextUtil.h"
#include "base/platform/Registry.h"
#include "base/records/DocumentRecords.h"
#include "base/storage/ChainTexts.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/KeyedFile.h"
#include "base/storage/RecordFileStore.h"
#include "quotes/core/AnbotsKopfLogik.h"
#include "testsupport/Fixture.h"
#include "testsupport/OtherProgram.h"

namespace AnbotsKopfTest {

// The quotes of the project: "0010" at record 6, "0020" at 7, "0030" at 8.
inline constexpr qint32 kSatz0020 = 7;
inline constexpr qint32 kSatz0030 = 8;

class Projekt : public zk::test::Fixture {
protected:
    void SetUp() override {
        zk::programIdentity().glUsr = QStringLiteral("TST");
        zk::currentProject().gProjekt = path(QStringLiteral("Bau"));
        zk::currentProject().gProjWaehrung = QStringLiteral("EUR");
        zk::folderSettings().glAdrPf = folder() + QStringLiteral("/");
        zk::folderSettings().glExePf = folder() + QStringLiteral("/");
        zk::test::WriteFile(path(QStringLiteral("ADR_Laendercodes.csv")),
                            zk::ToAnsi(QStringLiteral("Code;Austria;Deutschland;ISO 3166 ALPHA-3\r\n"
                                                      "AT;Österreich;Österreich;AUT\r\n"
                                                      "DE;Deutschland;Deutschland;DEU\r\n")));
        {
            // The address register, empty.
            ADRV3Cls a;
            EXPECT_TRUE(a.OpenADR(100));
            a.CloseADR();
        }
        z5a = zk::currentProject().gProjekt + QStringLiteral(".Z5A");
        z5f = zk::currentProject().gProjekt + QStringLiteral(".Z5F");
        mitKanal([&](qint16 k, qint16) {
            for (const char* nr : {"0010", "0020", "0030"}) einfuegen(QString::fromLatin1(nr), k);
        });
    }

    // Runs `tun` with channels of its own on the quote file and the continuation file.
    void mitKanal(const std::function<void(qint16 z5aKanal, qint16 z5fKanal)>& tun) {
        qint16 a = 0, f = 0;
        qint32 la = 0, lf = 0;
        bool oa = false, of = false;
        QString pa = z5a, pf = z5f;
        ASSERT_TRUE(BIBModul01::DB_Open(pa, 100, a, la, oa));
        ASSERT_TRUE(BIBModul01::DB_Open(pf, 200, f, lf, of));
        tun(a, f);
        BIBModul01::DB_Close(f, of);
        BIBModul01::DB_Close(a, oa);
    }
    // The same as another copy of the program: its own channel table and locks.
    void andererPlatz(const std::function<void(qint16 z5aKanal, qint16 z5fKanal)>& tun) {
        zk::test::OtherProgram andere;
        mitKanal(tun);
    }
    qint32 einfuegen(const QString& nr, qint16 kanal) {
        QString key = nr;
        qint32 satz = 0, letzter = 0;
        bool done = false;
        EXPECT_TRUE(BIBModul01::DB_InsertKey(z5a, key, 100, kanal, letzter, satz, done));
        return satz;
    }
    GLTyp::AnbotKopf satz(qint32 nr) {
        GLTyp::AnbotKopf k;
        mitKanal([&](qint16 a, qint16) {
            QByteArray b;
            EXPECT_TRUE(zk::storage::GetRecord(a, nr, b).ok());
            k = GLTyp::AnbotKopf::fromBytes(b);
        });
        return k;
    }
    void schreiben(qint32 nr, const GLTyp::AnbotKopf& k) {
        mitKanal([&](qint16 a, qint16) { EXPECT_TRUE(zk::storage::PutRecord(a, nr, k.toBytes()).ok()); });
    }
    void sperreSetzen(qint32 nr, const QString& wert) {
        GLTyp::AnbotKopf k = satz(nr);
        k.Lock = BIBModul01::PadRight(wert, 6);
        schreiben(nr, k);
    }
    // Chain `art` ("a", "n") of quote `nr` starting at `kopf`, as stored.
    QString kette(const QString& art, const QString& nr, qint32 kopf) {
        QString text;
        mitKanal([&](qint16, qint16 f) {
            qint32 hoechster = 0;
            EXPECT_TRUE(BIBModul01::DB_GetIndex(hoechster, f));
            QList<qint32> bloecke(1002, 0);
            bloecke[1] = kopf;
            EXPECT_TRUE(BIBModul01::DB_TextLines(1, 139, art, BIBModul01::PadRight(nr, 10), f, hoechster,
                                                 bloecke, text, 32));
        });
        return text;
    }
    // Writes chain `art` of quote `nr`; its first block.
    qint32 ketteSchreiben(const QString& art, const QString& nr, const QString& text) {
        qint32 kopf = 0;
        mitKanal([&](qint16, qint16 f) {
            qint32 hoechster = 0;
            EXPECT_TRUE(BIBModul01::DB_GetIndex(hoechster, f));
            QList<qint32> bloecke(1002, 0);
            QString t = text;
            EXPECT_TRUE(BIBModul01::DB_TextLines(2, 139, art, BIBModul01::PadRight(nr, 10), f, hoechster,
                                                 bloecke, t, 32));
            kopf = bloecke[1];
        });
        return kopf;
    }
    // Addresses of the register: match code, name line 1, country; their record numbers.
    qint32 adresse(const QString& match, const QString& nam1, const QString& land = {}) {
        ADRV3Cls a;
        EXPECT_TRUE(a.OpenADR(100));
        QString m = match;
        qint32 n = a.NewADR(m);
        EXPECT_GT(n, 0);
        a.GetADR(n);
        a.Nam1(nam1);
        a.Nam2(nam1 + QStringLiteral(" 2"));
        a.Nam3(nam1 + QStringLiteral(" 3"));
        a.Str(QStringLiteral("Hauptstraße 1"));
        a.PLZ(QStringLiteral("1010"));
        a.Ort(QStringLiteral("Wien"));
        a.LndKen(land);
        EXPECT_TRUE(a.PutADR());
        a.CloseADR();
        return n;
    }
    void internerModus() {
        BIBModul01::Reg_SetValue(BIBModul01::HKEY_LOCAL_MACHINE, zk::programIdentity().gProgramKey,
                                 QStringLiteral("VelmarLVW"),
                                 QString::fromLatin1(ADRV3ClsIntern::kInternWort));
    }

    QString z5a, z5f;
};

// The logic opened on record `satzNr`, closed at the end of the test.
struct Fenster {
    explicit Fenster(qint32 satzNr) {
        logik.pCurrSaNr = satzNr;
        EXPECT_TRUE(logik.oeffnen());
    }
    ~Fenster() { logik.schliessen(); }
    AnbotsKopfLogik::Geladen laden() { return logik.aktivieren(werte); }
    AnbotsKopfLogik::Gespeichert ok() {
        logik.SpeichernJN = true;
        return logik.KopfSchreiben(werte, AnbotsKopfLogik::Anlass::Schliessen);
    }
    AnbotsKopfLogik::Gespeichert abbrechen() {
        logik.SpeichernJN = false;
        return logik.KopfSchreiben(werte, AnbotsKopfLogik::Anlass::Schliessen);
    }
    AnbotsKopfLogik::Gespeichert zwischendurch() {
        return logik.KopfSchreiben(werte, AnbotsKopfLogik::Anlass::Zwischendurch);
    }
    AnbotsKopfLogik logik;
    AnbotsKopfWerte werte;
};

}  // namespace AnbotsKopfTest
