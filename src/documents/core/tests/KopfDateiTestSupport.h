// What the header tests of every document kind set up alike: the address
// register with its country table that the header windows take addresses
// and country names from, one address in it, the project with its quotes,
// the kind's header file in it (blank headers inserted by number, records
// read and written, the lock field set) and the header logic opened on one
// record.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>

#include <array>
#include <cstddef>
#include <functional>
#include <initializer_list>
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
#include "documents/core/DokumentArten.h"
#include "testsupport/Fixture.h"
#include "testsupport/OtherProgram.h"

namespace KopfDateiTest {

// An empty address register and the country table (AT, DE) in `ordner`,
// which becomes the address and the program folder.
inline void AdressRegisterAnlegen(const QString& ordner) {
    zk::folderSettings().glAdrPf = ordner + QStringLiteral("/");
    zk::folderSettings().glExePf = ordner + QStringLiteral("/");
    zk::test::WriteFile(ordner + QStringLiteral("/ADR_Laendercodes.csv"),
                        zk::ToAnsi(QStringLiteral("Code;Austria;Deutschland;ISO 3166 ALPHA-3\r\n"
                                                  "AT;Österreich;Österreich;AUT\r\n"
                                                  "DE;Deutschland;Deutschland;DEU\r\n")));
    ADRV3Cls a;
    EXPECT_TRUE(a.OpenADR(100));
    a.CloseADR();
}

// Adds an address to the register: match code, name line 1 and country;
// name lines 2 and 3 are line 1 with " 2" and " 3" (line 3 left empty
// unless `name3`), the street "Hauptstraße 1", telephone and fax only when
// given. Its record number.
inline qint32 AdresseAnlegen(const QString& match, const QString& nam1, const QString& land,
                             const QString& plz = QStringLiteral("1010"),
                             const QString& ort = QStringLiteral("Wien"), bool name3 = true,
                             const QString& tel1 = {}, const QString& fax = {}) {
    ADRV3Cls a;
    EXPECT_TRUE(a.OpenADR(100));
    QString m = match;
    qint32 n = a.NewADR(m);
    EXPECT_GT(n, 0);
    a.GetADR(n);
    a.Nam1(nam1);
    a.Nam2(nam1 + QStringLiteral(" 2"));
    if (name3) a.Nam3(nam1 + QStringLiteral(" 3"));
    a.Str(QStringLiteral("Hauptstraße 1"));
    a.PLZ(plz);
    a.Ort(ort);
    if (!tel1.isEmpty()) a.Tel1(tel1);
    if (!fax.isEmpty()) a.Fax(fax);
    a.LndKen(land);
    EXPECT_TRUE(a.PutADR());
    a.CloseADR();
    return n;
}

// Gives address record `satz` of the register the VAT number `uid`.
inline void UidSetzen(qint32 satz, const QString& uid) {
    ADRV3Cls a;
    ASSERT_TRUE(a.OpenADR(100));
    qint32 n = satz;
    a.GetADR(n);
    a.UIDNr(uid);
    ASSERT_TRUE(a.PutADR());
    a.CloseADR();
}

// The header file of kind `art` of the current project.
class KopfDatei {
public:
    explicit KopfDatei(qint16 art = modZk4_01::DokumentArt::Anbot) : art_(*modZk4_01::DokumentArtVon(art)) {}

    QString pfad() const { return zk::currentProject().gProjekt + QString::fromLatin1(art_.endung); }

    // Runs `tun` with a channel of its own on the file.
    void mit(const std::function<void(qint16 kanal)>& tun) const {
        qint16 k = 0;
        qint32 l = 0;
        bool o = false;
        QString p = pfad();
        ASSERT_TRUE(BIBModul01::DB_Open(p, 100, k, l, o));
        tun(k);
        BIBModul01::DB_Close(k, o);
    }
    // A new header as the list creates it: its number, the rest blank; its record number.
    qint32 einfuegen(const QString& nr, qint16 kanal) const {
        QString key = nr, p = pfad();
        qint32 satz = 0, letzter = 0;
        bool done = false;
        EXPECT_TRUE(BIBModul01::DB_InsertKey(p, key, art_.schluesselArt, kanal, letzter, satz, done));
        QByteArray b = art_.leer();
        const GLTyp::FieldInfo* feld = art_.rolle(modZk4_01::KopfRolle::Nr);
        b.replace(feld->offset, feld->width, zk::ToAnsi(BIBModul01::PadRight(nr, feld->width)));
        EXPECT_TRUE(zk::storage::PutRecord(kanal, satz, b).ok());
        return satz;
    }
    void einfuegen(std::initializer_list<const char*> nummern) const {
        mit([&](qint16 k) {
            for (const char* nr : nummern) einfuegen(QString::fromLatin1(nr), k);
        });
    }
    QByteArray roh(qint32 satz) const {
        QByteArray b;
        mit([&](qint16 k) { EXPECT_TRUE(zk::storage::GetRecord(k, satz, b).ok()); });
        return b;
    }
    void rohSchreiben(qint32 satz, const QByteArray& b) const {
        mit([&](qint16 k) { EXPECT_TRUE(zk::storage::PutRecord(k, satz, b).ok()); });
    }
    // The lock field of record `satz` set to `wert`.
    void sperren(qint32 satz, const QString& wert) const {
        QByteArray b = roh(satz);
        const GLTyp::FieldInfo* feld = art_.rolle(modZk4_01::KopfRolle::Sperre);
        b.replace(feld->offset, feld->width, zk::ToAnsi(BIBModul01::PadRight(wert, feld->width)));
        rohSchreiben(satz, b);
    }

private:
    const modZk4_01::DokumentArtInfo& art_;
};

// The records of the project's quotes "0020" and "0030" ("0010" is at 6).
inline constexpr qint32 kAnbotSatz0020 = 7;
inline constexpr qint32 kAnbotSatz0030 = 8;

// A project with three quotes ("0010" at record 6, "0020" at 7, "0030" at
// 8), its continuation file, an address register with a country table, the
// user "TST" and the project currency "EUR": the project of the header tests
// of every kind, each adding its own header file.
class Projekt : public zk::test::Fixture {
protected:
    void SetUp() override {
        zk::programIdentity().glUsr = QStringLiteral("TST");
        zk::currentProject().gProjekt = path(QStringLiteral("Bau"));
        zk::currentProject().gProjWaehrung = QStringLiteral("EUR");
        KopfDateiTest::AdressRegisterAnlegen(folder());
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
        return KopfDateiTest::AdresseAnlegen(match, nam1, land);
    }
    void internerModus() {
        BIBModul01::Reg_SetValue(BIBModul01::HKEY_LOCAL_MACHINE, zk::programIdentity().gProgramKey,
                                 QStringLiteral("VelmarLVW"),
                                 QString::fromLatin1(ADRV3ClsIntern::kInternWort));
    }

    QString z5a, z5f;
};

// The header logic `L` with the window's values `W`, opened on record
// `satzNr` and closed at the end of the test.
template <class L, class W>
struct OffeneLogik {
    explicit OffeneLogik(qint32 satzNr) {
        logik.pCurrSaNr = satzNr;
        EXPECT_TRUE(logik.oeffnen());
    }
    ~OffeneLogik() { logik.schliessen(); }
    OffeneLogik(const OffeneLogik&) = delete;
    OffeneLogik& operator=(const OffeneLogik&) = delete;

    typename L::Geladen laden() { return logik.aktivieren(werte); }

    L logik;
    W werte;
};

// The same for a logic whose save takes the texts changed (`geaendert`,
// `N` texts) and closes by SpeichernJN: Ok, Cancel and a save that leaves
// the window open.
template <class Logik, class W, std::size_t N>
struct OffeneLogikMitTexten : OffeneLogik<Logik, W> {
    using L = Logik;
    using OffeneLogik<Logik, W>::OffeneLogik;
    typename L::Gespeichert ok() { return schliessen(true); }
    typename L::Gespeichert abbrechen() { return schliessen(false); }
    typename L::Gespeichert zwischendurch() {
        return this->logik.KopfSchreiben(this->werte, geaendert, L::Anlass::Zwischendurch);
    }
    std::array<bool, N> geaendert{};

private:
    typename L::Gespeichert schliessen(bool speichern) {
        this->logik.SpeichernJN = speichern;
        return this->logik.KopfSchreiben(this->werte, geaendert, L::Anlass::Schliessen);
    }
};

}  // namespace KopfDateiTest
