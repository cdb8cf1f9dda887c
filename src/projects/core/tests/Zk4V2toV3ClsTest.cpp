// The conversion of a generation-2 project: a small project is built from the
// old layouts, converted, and the new headers are compared field by field.
#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

#include "base/core/AnsiCodec.h"
#include "base/core/FieldPacking.h"
#include "base/records/DocumentRecords.h"
#include "base/storage/ChannelTable.h"
#include "base/storage/DbKopfsatz.h"
#include "projects/core/Zk4V2toV3Cls.h"
#include "testsupport/FaultyFileIo.h"
#include "testsupport/Fixture.h"

namespace Zk4V2toV3ClsTestDetail {

// What the progress window was told.
struct Protokoll {
    QString projekt;
    QStringList zeilen;
    QList<QPair<qint32, qint32>> bereiche;
    QList<qint32> werte;
    std::function<void(const QString&)> beiZeile;
    std::function<void(qint32)> beiWert;
};

class ProtokollAnzeige : public Zk4V2toV3Anzeige {
public:
    explicit ProtokollAnzeige(Protokoll& p) : p_(p) {}
    void ShowProj(const QString& text) override { p_.projekt = text; }
    void InitProgBar(qint32 a, qint32 b) override { p_.bereiche.append({a, b}); }
    void SetProgBarValue(qint32 v) override {
        p_.werte.append(v);
        if (p_.beiWert) p_.beiWert(v);
    }
    void AddText(const QString& t) override {
        p_.zeilen.append(t);
        if (p_.beiZeile) p_.beiZeile(t);
    }

private:
    Protokoll& p_;
};

// One old record, written field by field at its old offsets.
class AltSatz {
public:
    explicit AltSatz(int laenge) : bytes_(laenge, '\0') {}
    AltSatz& text(int offset, int breite, const QString& wert) {
        bytes_.replace(offset, breite, zk::ToAnsi(wert).leftJustified(breite, ' ', true));
        return *this;
    }
    AltSatz& bytes(int offset, const QByteArray& wert) {
        bytes_.replace(offset, wert.size(), wert);
        return *this;
    }
    const QByteArray& data() const { return bytes_; }

private:
    QByteArray bytes_;
};

QString Pad(const QString& s, int n) { return s.leftJustified(n, QLatin1Char(' '), true); }

class Zk4V2toV3ClsTest : public zk::test::Fixture {
protected:
    QString basis() const { return path(QStringLiteral("Haus")); }

    // An old header file: header record, records 2..5 reserved, then `saetze`.
    void altDatei(const QString& endung, int laenge, const QList<QByteArray>& saetze, int letzter = -1) {
        QByteArray file(5 * laenge, '\0');
        BIBModul01::DB_Kopfsatz kopf;
        kopf.lastRecord = letzter >= 0 ? letzter : 5 + static_cast<int>(saetze.size());
        kopf.firstRecord = 6;
        kopf.formatNumber = 710;
        kopf.recordLength = static_cast<qint16>(laenge);
        file.replace(0, 64, kopf.toBytes());
        file.replace(laenge, 4, QByteArray("ALT2"));  // reserved record 2 of the old file
        for (const QByteArray& s : saetze) file += s;
        zk::test::WriteFile(basis() + endung, file);
    }

    void konvertieren(Protokoll& p) {
        Zk4V2toV3Cls c([&p] { return std::make_unique<ProtokollAnzeige>(p); });
        c.KonvertProjekt(basis());
        c.KonvertV2toV3();
    }

    QByteArray satz(const QString& endung, int nr, int laenge) const {
        return zk::test::ReadFile(basis() + endung).mid((nr - 1) * laenge, laenge);
    }

    qint32 letzter(const QString& endung) const {
        return BIBModul01::DB_Kopfsatz::fromBytes(zk::test::ReadFile(basis() + endung))->lastRecord;
    }

    QStringList dateien() const { return QDir(folder()).entryList(QDir::Files | QDir::Hidden, QDir::Name); }
};

TEST_F(Zk4V2toV3ClsTest, QuotesArriveFieldByFieldWithChainsAndFreeLocks) {
    const QString adr1 = QStringLiteral("Baumeister Österreicher GmbH 3");  // 30 characters
    ASSERT_EQ(adr1.size(), 30);
    AltSatz a(512);
    a.text(0, 10, QStringLiteral("A0001"))
        .text(10, 40, QStringLiteral("Dachsanierung Südseite"))
        .text(50, 10, QStringLiteral("MAIER"))
        .text(60, 30, adr1)
        .text(90, 30, QStringLiteral("z.H. Frau Maier"))
        .text(120, 30, QStringLiteral("Abt. Bau"))
        .text(150, 30, QStringLiteral("Hauptstraße 1"))
        .text(180, 7, QStringLiteral("A-4020"))
        .text(187, 30, QStringLiteral("Linz"))
        .text(217, 30, QStringLiteral("Oberösterreich"))
        .text(247, 10, QStringLiteral("HM/ab"))
        .bytes(257, zk::MKL(40123))
        .text(261, 15, QStringLiteral("Wels"))
        .bytes(276, zk::MKD(12.5) + zk::MKD(7.25) + zk::MKD(20.0) + zk::MKI(1) + zk::MKI(2) + zk::MKI(3) +
                        zk::MKI(-1) + zk::MKD(1234.56) + zk::MKL(11) + zk::MKL(12) + zk::MKL(13) +
                        zk::MKI(4) + zk::MKI(-1))
        .text(332, 10, QStringLiteral("BV-77"))
        .bytes(342, zk::MKL(40200) + zk::MKL(14))
        .bytes(350, QByteArray("\x01\x02\x03\x04", 4))
        .bytes(354, zk::MKL(15))
        .text(358, 154, QStringLiteral("Reserve, die wegfällt"));
    altDatei(QStringLiteral(".ZFA"), 512, {a.data(), QByteArray(512, '\0')});
    const QByteArray ketten = QByteArray("KETTE") + QByteArray(155, 'k') + QByteArray(160, 'x');
    zk::test::WriteFile(basis() + QStringLiteral(".ZFF"), ketten);

    Protokoll p;
    konvertieren(p);

    EXPECT_EQ(p.projekt, basis());
    EXPECT_EQ(p.zeilen, (QStringList{QStringLiteral("Konvertiere ANBOTE..."),
                                     QStringLiteral("Kopiere Folgedaten...")}));
    EXPECT_EQ(p.bereiche, (QList<QPair<qint32, qint32>>{{6, 7}}));
    EXPECT_EQ(p.werte, (QList<qint32>{6, 7}));
    EXPECT_EQ(letzter(QStringLiteral(".Z3A")), 7);
    EXPECT_EQ(zk::test::ReadFile(basis() + QStringLiteral(".Z3F")), ketten);
    EXPECT_EQ(satz(QStringLiteral(".Z3A"), 2, 512), QByteArray(512, '\0'));  // old records 2..5 are not taken

    const auto k = GLTyp::AnbotKopf::fromBytes(satz(QStringLiteral(".Z3A"), 6, 512));
    EXPECT_EQ(k.Nr, Pad(QStringLiteral("A0001"), 10));
    EXPECT_EQ(k.Tit, Pad(QStringLiteral("Dachsanierung Südseite"), 40));
    EXPECT_EQ(k.KdNr, Pad(QStringLiteral("MAIER"), 10));
    EXPECT_EQ(k.Adr1, adr1 + QString(10, QLatin1Char(' ')));
    EXPECT_EQ(k.Adr2, Pad(QStringLiteral("z.H. Frau Maier"), 40));
    EXPECT_EQ(k.Adr3, Pad(QStringLiteral("Abt. Bau"), 40));
    EXPECT_EQ(k.Str, Pad(QStringLiteral("Hauptstraße 1"), 40));
    EXPECT_EQ(k.Plz, Pad(QStringLiteral("A-4020"), 7));
    EXPECT_EQ(k.Ort1, Pad(QStringLiteral("Linz"), 40));
    EXPECT_EQ(k.Ort2, Pad(QStringLiteral("Oberösterreich"), 40));
    EXPECT_EQ(k.Zei, Pad(QStringLiteral("HM/ab"), 10));
    EXPECT_EQ(k.Dat, 40123);
    EXPECT_EQ(k.AOrt, Pad(QStringLiteral("Wels"), 15));
    EXPECT_EQ(k.ZuLo, 12.5);
    EXPECT_EQ(k.ZuSo, 7.25);
    EXPECT_EQ(k.Mwst, 20.0);
    EXPECT_EQ(k.Waeh, 1);
    EXPECT_EQ(k.pa, 2);
    EXPECT_EQ(k.Rund, 3);
    EXPECT_EQ(k.RabJN, -1);
    EXPECT_EQ(k.Bet, 1234.56);
    EXPECT_EQ(k.PtrTxA, 11);
    EXPECT_EQ(k.PtrPos, 12);
    EXPECT_EQ(k.PtrDrOpt, 13);
    EXPECT_EQ(k.Stat, 4);
    EXPECT_EQ(k.RabShow, -1);
    EXPECT_EQ(k.BauVorh, Pad(QStringLiteral("BV-77"), 10));
    EXPECT_EQ(k.EriDat, 40200);
    EXPECT_EQ(k.PtrNotiz, 14);
    EXPECT_EQ(k.Bit, QByteArray("\x01\x02\x03\x04", 4));
    EXPECT_EQ(k.PtrGlob, 15);
    // Fields the old generation lacks have the blank form: a free lock.
    EXPECT_EQ(k.Lock, QString(6, QLatin1Char(' ')));
    EXPECT_EQ(k.Adr4, QString(40, QLatin1Char(' ')));
    EXPECT_EQ(k.LandID, QStringLiteral("  "));
    EXPECT_EQ(k.FWaeh, QStringLiteral("   "));
    EXPECT_EQ(k.ZusNr, QString(10, QLatin1Char(' ')));
    EXPECT_EQ(k.PtrDrForm, 0);
    EXPECT_EQ(k.PtrCRM, 0);
    EXPECT_EQ(k.FWaehF, 0.0);
    EXPECT_EQ(k.ZusDat, 0);
    EXPECT_EQ(k.Reserve, QByteArray(13, '\0'));
    EXPECT_FALSE(QFileInfo::exists(basis() + QStringLiteral(".Z3R")));
}

TEST_F(Zk4V2toV3ClsTest, InvoicesPurchaseOrdersDeliveryNotesAndAppointmentsMoveTheirFields) {
    AltSatz r(640);
    r.text(0, 10, QStringLiteral("R0007"))
        .text(60, 12, QStringLiteral("ATU12345678"))
        .text(72, 30, QStringLiteral("Rechnungsname"))
        .text(259, 10, QStringLiteral("LIEFER"))
        .text(426, 30, QStringLiteral("Lieferort 2"))
        .bytes(466, zk::MKL(41000) + zk::MKL(41010))
        .text(521, 10, QStringLiteral("Post"))
        .bytes(531, zk::MKD(99.5))
        .bytes(565, zk::MKL(21) + zk::MKL(22) + zk::MKL(23) + zk::MKL(24) + zk::MKL(25))
        .text(611, 2, QStringLiteral("1 "))
        .text(615, 20, QStringLiteral("KST-4711"))
        .bytes(635, zk::MKL(26))
        .text(639, 1, QStringLiteral("Z"));
    altDatei(QStringLiteral(".ZFR"), 640, {r.data()});
    AltSatz b(800);
    b.text(0, 10, QStringLiteral("B0001"))
        .text(257, 12, QStringLiteral("UID-LIEF"))
        .text(478, 30, QStringLiteral("Dritte Adresse"))
        .text(635, 30, QStringLiteral("Ort drei"))
        .text(745, 10, QStringLiteral("REF-1"))
        .bytes(755, zk::MKD(555.25) + zk::MKL(31) + zk::MKL(32) + zk::MKL(33) + zk::MKL(34));
    altDatei(QStringLiteral(".ZFB"), 800, {b.data()});
    AltSatz l(768);
    l.text(0, 10, QStringLiteral("L0001"))
        .text(217, 30, QStringLiteral("Empfänger"))
        .text(571, 30, QStringLiteral("Rechnungsort 2"))
        .bytes(601, zk::MKL(42000))
        .bytes(625, zk::MKL(41) + zk::MKL(42))
        .text(653, 4, QStringLiteral("1010"));
    altDatei(QStringLiteral(".ZFL"), 768, {l.data()});
    AltSatz t(768);
    t.text(0, 10, QStringLiteral("T0001"))
        .text(20, 30, QStringLiteral("Name eins"))
        .text(50, 30, QStringLiteral("Name zwei"))
        .text(80, 30, QStringLiteral("zu Handen"))
        .text(147, 30, QStringLiteral("Ort eins"))
        .text(177, 30, QStringLiteral("0732 1234"))
        .bytes(237, zk::MKI(2) + zk::MKI(3))
        .text(249, 20, QStringLiteral("Zeichen"))
        .text(337, 30, QStringLiteral("Treffpunkt Baustelle"))
        .bytes(367, zk::MKL(51));
    altDatei(QStringLiteral(".ZFT"), 768, {t.data()});

    Protokoll p;
    konvertieren(p);
    EXPECT_EQ(p.zeilen,
              (QStringList{
                  QStringLiteral("Konvertiere RECHNUNGEN..."), QStringLiteral("Konvertiere BESTELLUNGEN..."),
                  QStringLiteral("Konvertiere LIEFERSCHEINE..."), QStringLiteral("Konvertiere TERMINE...")}));

    const auto rk = GLTyp::RechnungKopf::fromBytes(satz(QStringLiteral(".Z3R"), 6, 896));
    EXPECT_EQ(rk.Nr, Pad(QStringLiteral("R0007"), 10));
    EXPECT_EQ(rk.UIDNr, QStringLiteral("ATU12345678 "));
    EXPECT_EQ(rk.RAdr1, Pad(QStringLiteral("Rechnungsname"), 40));
    EXPECT_EQ(rk.LKdNr, Pad(QStringLiteral("LIEFER"), 10));
    EXPECT_EQ(rk.LOrt2, Pad(QStringLiteral("Lieferort 2"), 40));
    EXPECT_EQ(rk.Dat, 41000);
    EXPECT_EQ(rk.Dat2, 41010);
    EXPECT_EQ(rk.Versa, Pad(QStringLiteral("Post"), 10));
    EXPECT_EQ(rk.RBet, 99.5);
    EXPECT_EQ(rk.PtrTxF, 21);
    EXPECT_EQ(rk.PtrTxR, 24);
    EXPECT_EQ(rk.PtrPos, 25);
    EXPECT_EQ(rk.LZv, QStringLiteral("1 "));
    EXPECT_EQ(rk.KstNr, Pad(QStringLiteral("KST-4711"), 20));
    EXPECT_EQ(rk.PtrKd, 26);
    EXPECT_EQ(rk.Lock, QString(6, QLatin1Char(' ')));
    EXPECT_EQ(rk.RAdr4, QString(40, QLatin1Char(' ')));
    EXPECT_EQ(rk.Feld854, QString(6, QLatin1Char(' ')));
    EXPECT_EQ(zk::MKD(rk.Stunden), QByteArray(8, '\0'));
    EXPECT_EQ(rk.Reserve, QByteArray(28, '\0'));

    const auto bk = GLTyp::BestellungKopf::fromBytes(satz(QStringLiteral(".Z3B"), 6, 1024));
    EXPECT_EQ(bk.LUIDNr, Pad(QStringLiteral("UID-LIEF"), 12));
    EXPECT_EQ(bk.WAdr1, Pad(QStringLiteral("Dritte Adresse"), 40));
    EXPECT_EQ(bk.WOrt2, Pad(QStringLiteral("Ort drei"), 40));
    EXPECT_EQ(bk.Ref, Pad(QStringLiteral("REF-1"), 10));
    EXPECT_EQ(bk.Bet, 555.25);
    EXPECT_EQ(bk.PtrTxI, 31);
    EXPECT_EQ(bk.PtrTxB, 32);
    EXPECT_EQ(bk.PtrTxO, 33);
    EXPECT_EQ(bk.PtrPos, 34);
    EXPECT_EQ(bk.Lock, QString(6, QLatin1Char(' ')));
    EXPECT_EQ(bk.LandID, QStringLiteral("  "));

    const auto lk = GLTyp::LieferscheinKopf::fromBytes(satz(QStringLiteral(".Z3L"), 6, 1024));
    EXPECT_EQ(lk.EAdr1, Pad(QStringLiteral("Empfänger"), 40));
    EXPECT_EQ(lk.ROrt2, Pad(QStringLiteral("Rechnungsort 2"), 40));
    EXPECT_EQ(lk.Dat, 42000);
    EXPECT_EQ(lk.PtrPos, 41);
    EXPECT_EQ(lk.PtrDrOpt, 42);
    EXPECT_EQ(lk.Bit, QByteArray("1010"));
    EXPECT_EQ(lk.ALandID, QStringLiteral("  "));
    EXPECT_EQ(lk.ELandID, QStringLiteral("  "));
    EXPECT_EQ(lk.PtrDrForm, 0);

    const auto tk = GLTyp::TerminKopf::fromBytes(satz(QStringLiteral(".Z3T"), 6, 768));
    EXPECT_EQ(tk.Name1, Pad(QStringLiteral("Name eins"), 40));
    EXPECT_EQ(tk.Name2, Pad(QStringLiteral("Name zwei"), 40));
    EXPECT_EQ(tk.Name3, QString(40, QLatin1Char(' ')));  // blank: no source
    EXPECT_EQ(tk.ZHd, Pad(QStringLiteral("zu Handen"), 40));
    EXPECT_EQ(tk.Ort1, Pad(QStringLiteral("Ort eins"), 40));
    EXPECT_EQ(tk.Ort2, QString(40, QLatin1Char(' ')));  // blank: no source
    EXPECT_EQ(tk.Tel, Pad(QStringLiteral("0732 1234"), 40));
    EXPECT_EQ(tk.BStatus, 2);
    EXPECT_EQ(tk.VStatus, 3);
    EXPECT_EQ(tk.Zei, Pad(QStringLiteral("Zeichen"), 20));
    EXPECT_EQ(tk.TTref, QStringLiteral("Treffpunkt Baustelle") + QString(30, QLatin1Char(' ')));
    EXPECT_EQ(tk.PtrTxU, 51);
    EXPECT_EQ(tk.LandID, QStringLiteral("  "));
    EXPECT_EQ(tk.Reserve, QByteArray(225, '\0'));
}

TEST_F(Zk4V2toV3ClsTest, OnlyTheKindsThatExistAreConverted) {
    altDatei(QStringLiteral(".ZFR"), 640, {AltSatz(640).text(0, 10, QStringLiteral("R1")).data()});
    zk::test::WriteFile(basis() + QStringLiteral(".ZFF"), QByteArray(320, 'f'));
    Protokoll p;
    konvertieren(p);
    EXPECT_EQ(p.zeilen, (QStringList{QStringLiteral("Konvertiere RECHNUNGEN..."),
                                     QStringLiteral("Kopiere Folgedaten...")}));
    EXPECT_EQ(dateien(), (QStringList{QStringLiteral("Haus.Z3F"), QStringLiteral("Haus.Z3R"),
                                      QStringLiteral("Haus.ZFF"), QStringLiteral("Haus.ZFR")}));
}

TEST_F(Zk4V2toV3ClsTest, AHeaderOfFiveGivesAFileWithoutDocuments) {
    altDatei(QStringLiteral(".ZFT"), 768, {});
    Protokoll p;
    konvertieren(p);
    EXPECT_EQ(letzter(QStringLiteral(".Z3T")), 5);
    EXPECT_EQ(QFileInfo(basis() + QStringLiteral(".Z3T")).size(), 5 * 768);
}

TEST_F(Zk4V2toV3ClsTest, AHeaderClaimingMoreRecordsThanTheFileHoldsEndsAtTheLastWholeRecord) {
    altDatei(QStringLiteral(".ZFA"), 512, {AltSatz(512).text(0, 10, QStringLiteral("A1")).data()}, 900000);
    Protokoll p;
    konvertieren(p);
    EXPECT_EQ(letzter(QStringLiteral(".Z3A")), 6);
}

TEST_F(Zk4V2toV3ClsTest, WithoutOldHeaderFilesNothingHappens) {
    zk::test::WriteFile(basis() + QStringLiteral(".ZFF"), QByteArray(160, 'f'));
    bool gezeigt = false;
    Zk4V2toV3Cls c([&] {
        gezeigt = true;
        return std::unique_ptr<Zk4V2toV3Anzeige>();
    });
    c.KonvertProjekt(basis());
    EXPECT_FALSE(c.ExistV2Projekt());
    c.KonvertV2toV3();
    EXPECT_FALSE(gezeigt);
    EXPECT_FALSE(QFileInfo::exists(basis() + QStringLiteral(".Z3F")));
}

TEST_F(Zk4V2toV3ClsTest, AQuoteFileWithoutQuotesIsRebuiltKeepingItsProjectRecords) {
    altDatei(QStringLiteral(".ZFA"), 512, {AltSatz(512).text(0, 10, QStringLiteral("A0001")).data()});
    QByteArray klein(5 * 512, '\0');
    for (int r = 2; r <= 5; ++r) klein.replace((r - 1) * 512, 512, QByteArray(512, char('0' + r)));
    zk::test::WriteFile(basis() + QStringLiteral(".Z3A"), klein);
    Zk4V2toV3Cls abfrage;
    abfrage.KonvertProjekt(basis());
    EXPECT_TRUE(abfrage.ExistV3Projekt());

    Protokoll p;
    konvertieren(p);
    EXPECT_EQ(letzter(QStringLiteral(".Z3A")), 6);
    for (int r = 2; r <= 5; ++r)
        EXPECT_EQ(satz(QStringLiteral(".Z3A"), r, 512), QByteArray(512, char('0' + r)));
    EXPECT_EQ(GLTyp::AnbotKopf::fromBytes(satz(QStringLiteral(".Z3A"), 6, 512)).Nr,
              Pad(QStringLiteral("A0001"), 10));
}

TEST_F(Zk4V2toV3ClsTest, ExistingFilesWithDocumentsAreNeverTouched) {
    altDatei(QStringLiteral(".ZFA"), 512, {AltSatz(512).text(0, 10, QStringLiteral("A0001")).data()});
    altDatei(QStringLiteral(".ZFR"), 640, {AltSatz(640).text(0, 10, QStringLiteral("R0001")).data()});
    const QByteArray anbote(6 * 512, 'q');
    const QByteArray rechnungen(10, 'r');
    zk::test::WriteFile(basis() + QStringLiteral(".Z3A"), anbote);
    zk::test::WriteFile(basis() + QStringLiteral(".Z3R"), rechnungen);
    Protokoll p;
    konvertieren(p);
    EXPECT_TRUE(p.zeilen.isEmpty());
    EXPECT_EQ(zk::test::ReadFile(basis() + QStringLiteral(".Z3A")), anbote);
    EXPECT_EQ(zk::test::ReadFile(basis() + QStringLiteral(".Z3R")), rechnungen);
}

TEST_F(Zk4V2toV3ClsTest, AFailedWriteLeavesNoFileAndTheNextRunConvertsTheKind) {
    altDatei(QStringLiteral(".ZFA"), 512,
             {AltSatz(512).text(0, 10, QStringLiteral("A1")).data(),
              AltSatz(512).text(0, 10, QStringLiteral("A2")).data()});
    {
        zk::ProcessWide<zk::storage::FileIo>::Scope<zk::test::FaultyFileIo> io;
        io->failFrom(zk::test::FaultyFileIo::Op::Write, 3, ENOSPC);
        errors().expect(zk::ErrAnswer::Cancel);
        Protokoll p;
        konvertieren(p);
        ASSERT_EQ(p.zeilen.size(), 2);
        EXPECT_TRUE(p.zeilen[1].contains(basis() + QStringLiteral(".Z3A")));
        EXPECT_EQ(dateien(), (QStringList{QStringLiteral("Haus.ZFA")}));
    }
    Protokoll p;
    konvertieren(p);
    EXPECT_EQ(letzter(QStringLiteral(".Z3A")), 7);
    EXPECT_EQ(GLTyp::AnbotKopf::fromBytes(satz(QStringLiteral(".Z3A"), 7, 512)).Nr,
              Pad(QStringLiteral("A2"), 10));
}

TEST_F(Zk4V2toV3ClsTest, TheOldFileIsHeldAgainstWritersWhileItIsConverted) {
    altDatei(QStringLiteral(".ZFB"), 800, {AltSatz(800).data()});
    Protokoll p;
    int versuche = 0;
    p.beiWert = [&](qint32) {
        ++versuche;
        qint16 ch = 0;
        const auto s = channels().open({basis() + QStringLiteral(".ZFB"), 100, 800, 6, 0, false, false}, ch);
        EXPECT_FALSE(s.ok());
        if (s.ok()) channels().close(ch);
    };
    konvertieren(p);
    EXPECT_EQ(versuche, 1);
    qint16 ch = 0;
    ASSERT_TRUE(channels().open({basis() + QStringLiteral(".ZFB"), 100, 800, 6, 0, false, false}, ch).ok());
    channels().close(ch);
}

TEST_F(Zk4V2toV3ClsTest, AFileMadeMeanwhileByAnotherWorkstationIsKept) {
    altDatei(QStringLiteral(".ZFL"), 768, {AltSatz(768).data()});
    Protokoll p;
    p.beiZeile = [&](const QString& zeile) {
        if (zeile == u"Konvertiere LIEFERSCHEINE...")
            zk::test::WriteFile(basis() + QStringLiteral(".Z3L"), QByteArray("fremd"));
    };
    konvertieren(p);
    EXPECT_EQ(zk::test::ReadFile(basis() + QStringLiteral(".Z3L")), QByteArray("fremd"));
    ASSERT_EQ(p.zeilen.size(), 2);
    EXPECT_TRUE(p.zeilen[1].contains(QStringLiteral("anderen Arbeitsplatz")));
    EXPECT_EQ(dateien(), (QStringList{QStringLiteral("Haus.Z3L"), QStringLiteral("Haus.ZFL")}));
}

}  // namespace Zk4V2toV3ClsTestDetail
