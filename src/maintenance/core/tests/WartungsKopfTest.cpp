// One maintenance invoice: the header from the address and the invoice
// address, the VAT rule, partner and booking codes, the payment tiers in the
// print options, the billing marks on disk, and a number taken meanwhile,
// a missing address, faulty lines and a customer another user holds.
#include <memory>

#include <gtest/gtest.h>

#include "addresses/core/ADRV3Cls.h"
#include "base/core/CurrentProject.h"
#include "base/core/FolderSettings.h"
#include "base/core/ProgramIdentity.h"
#include "base/records/DocumentRecords.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/OffenerKanal.h"
#include "documents/core/DruckOptionen.h"
#include "internal/core/Liz2004Cls.h"
#include "internal/core/tests/LizenzTestSupport.h"
#include "maintenance/core/WartungsDaten.h"
#include "maintenance/core/WartungsGleitung.h"
#include "maintenance/core/WartungsKopf.h"
#include "maintenance/core/WartungsRechnen.h"
#include "testsupport/Fixture.h"
#include "testsupport/OtherProgram.h"

namespace WartungsKopfTestDetail {

using LizenzTest::Mit;
using LizenzTest::Modul;

qint32 T(const char* d) {
    return Wartung::DatumTag(QDate::fromString(QString::fromLatin1(d), QStringLiteral("dd.MM.yyyy")));
}

class Kopf : public zk::test::Fixture {
protected:
    void SetUp() override {
        zk::programIdentity().glUsr = QStringLiteral("ANNA");
        zk::currentProject().gProjekt = folder() + QStringLiteral("/P");
        kundenlauf();
        LizenzTest::Adressen({{QStringLiteral("HUBER"), QStringLiteral("Huber GmbH"), {}, {}},
                              {QStringLiteral("ZENTRALE"), QStringLiteral("Huber Holding"), {}, {}}});
        LizenzTest::AdresseAendern(QStringLiteral("HUBER"), [](ADRV3Cls& a) {
            a.Nam2(QStringLiteral("Bau"));
            a.Nam3(QStringLiteral("Abteilung 3"));
            a.PLZ(QStringLiteral("80331"));
            a.LndKen(QStringLiteral("DE"));
            a.MtgNr(QStringLiteral("4711"));
            a.KoStNrWart(QStringLiteral("K100"));
            a.UIDNr(QStringLiteral("DE12345678901X"));
            a.ReMatch(QStringLiteral("ZENTRALE"));
            a.s1t(10);
            a.s1p(3);
            a.s2t(30);
            a.s3t(60);
        });
        LizenzTest::AdresseAendern(QStringLiteral("ZENTRALE"),
                                   [](ADRV3Cls& a) { a.UIDNr(QStringLiteral("DE99999999999")); });
        zk::test::WriteFile(folder() + QStringLiteral("/Wartungsdaten.ini"),
                            "[Bank]\r\nName=Bank\r\nIBAN=AT1\r\nBIC=B\r\n[Buchungscode]\r\nK100=WA\r\n"
                            "[Vertriebspartner]\r\nStandard=VL\r\n");
        ASSERT_TRUE(z5r.oeffnen(folder() + QStringLiteral("/P.Z5R"), 100));
        ASSERT_TRUE(z5f.oeffnen(folder() + QStringLiteral("/P.Z5F"), 200));
        laden();
        auftrag.nummer = QStringLiteral("00001");
        auftrag.datum = QStringLiteral("15.01.2024");
        auftrag.fuer = QStringLiteral("Wartung 2024");
        auftrag.vonText = QStringLiteral("01.01.2024");
        auftrag.bisText = QStringLiteral("31.12.2024");
        auftrag.positionen.von = QDate(2024, 1, 1);
        auftrag.positionen.bis = QDate(2024, 12, 31);
        auftrag.positionen.markieren = true;
    }
    // The customer run: the licence of "HUBER" with the module "WS-BASIS" up
    // to 31.12.2023 and the price list with its article, laid anew.
    void kundenlauf() {
        const LizenzTest::Kunde huber{
            QStringLiteral("HUBER"),
            {Mit(Modul("WS-BASIS", 1, T("31.12.2023")), [](auto& z) { z.WBetrag = 10; })}};
        LizenzTest::Anlegen(folder() + QStringLiteral("/"), path(QStringLiteral("PL")), {huber},
                            {PlTest::Artikel(QStringLiteral("WS-BASIS"), QStringLiteral("Basis"), 1200)});
    }
    void laden() {
        liz = std::make_unique<Liz2004Cls>();
        ASSERT_TRUE(liz->OpenLizenz());
        qint32 n = liz->LizSatzNrvonMatch(QStringLiteral("HUBER"));
        ASSERT_TRUE(liz->GetLizenz(n));
    }
    Wartung::KopfErgebnis erzeugen() {
        return Wartung::GenerateInvoiceHeader(*liz, gleitung, Wartung::WartungsDaten::Lesen(), auftrag,
                                              z5r.nr, z5f.nr, z5f.letzter);
    }
    GLTyp::RechnungKopf kopfAuf(qint32 satz) {
        QByteArray b(896, '\0');
        EXPECT_TRUE(zk::storage::GetRecord(z5r.nr, satz, b).ok());
        return GLTyp::RechnungKopf::fromBytes(b);
    }
    qint32 letzter() {
        qint32 l = 0;
        EXPECT_TRUE(BIBModul01::DB_GetIndex(l, z5r.nr));
        return l;
    }
    // The shown customer saved as it is now, as the editor saves it under its lock.
    void speichern() {
        ASSERT_TRUE(liz->TableLock(QStringLiteral("ANNA")));
        qint32 n = liz->CurSaNr();
        ASSERT_TRUE(liz->PutLizenzFreigeben(n));
    }
    qint32 verBisAufPlatte() {
        Liz2004Cls l;
        EXPECT_TRUE(l.OpenLizenz());
        qint32 n = l.LizSatzNrvonMatch(QStringLiteral("HUBER"));
        EXPECT_TRUE(l.GetLizenz(n));
        return l.WVerBis(1);
    }
    WartungsGleitung gleitung;
    std::unique_ptr<Liz2004Cls> liz;
    zk::OffenerKanal z5r, z5f;
    Wartung::KopfAuftrag auftrag;
};

TEST_F(Kopf, TheHeaderFromInvoiceAddressAndOwnAddress) {
    const auto e = erzeugen();
    ASSERT_EQ(e.stand, Wartung::KopfStand::Geschrieben);
    EXPECT_EQ(e.nummer, QStringLiteral("00001"));
    const GLTyp::RechnungKopf k = kopfAuf(e.satzNr);
    EXPECT_EQ(e.satzNr, letzter());
    EXPECT_EQ(k.Nr.trimmed(), QStringLiteral("00001"));
    EXPECT_EQ(k.KdNr.trimmed(), QStringLiteral("ZENTRALE"));
    EXPECT_EQ(k.RAdr1.trimmed(), QStringLiteral("Huber Holding"));
    EXPECT_EQ(k.UIDNr + k.UIDNr2.trimmed(), QStringLiteral("DE9999999999") + QStringLiteral("9"));
    EXPECT_EQ(k.LKdNr.trimmed(), QStringLiteral("HUBER"));
    EXPECT_EQ(k.lADR1.trimmed(), QStringLiteral("Huber GmbH"));
    EXPECT_EQ(k.lADR2.trimmed(), QStringLiteral("Bau"));
    EXPECT_EQ(k.LOrt2.trimmed(), QStringLiteral("Mitglied Nr: 4711"));
    EXPECT_EQ(k.LLndCode, QStringLiteral("DE"));
    EXPECT_EQ(k.Dat, T("15.01.2024"));
    EXPECT_EQ(k.KstNr.trimmed(), QStringLiteral("K100"));
    EXPECT_EQ(k.Feld854.trimmed(), QString());  // not the maker-internal mode: no partner code
    EXPECT_EQ(k.Mwst, 0);                       // foreign VAT id, postcode outside Austria
    EXPECT_EQ(k.BauVorh.trimmed(), QStringLiteral("WA"));
    EXPECT_GT(k.PtrPos, 0);
    EXPECT_GT(k.PtrTxF, 0);
    EXPECT_GT(k.PtrTxL, 0);
    QList<QVariant> opt(31);
    qint32 start = k.PtrDrOpt;
    ASSERT_TRUE(modZk4_01::DruckOptionenLesenSchreiben(1, start, z5f.nr, z5f.letzter, opt));
    EXPECT_EQ(opt[18].toInt(), 10);
    EXPECT_EQ(opt[19].toDouble(), 3);
    EXPECT_EQ(opt[20].toInt(), 30);
    EXPECT_EQ(opt[22].toInt(), 60);
    EXPECT_EQ(opt[5].toInt(), 0);
    EXPECT_EQ(verBisAufPlatte(), T("31.12.2024"));
}

TEST_F(Kopf, ATakenNumberLeavesNoHeaderAndNoBillingMark) {
    ASSERT_EQ(erzeugen().stand, Wartung::KopfStand::Geschrieben);
    const qint32 vorher = letzter();
    // Another customer run meanwhile: the same number again, the marks reset.
    kundenlauf();
    laden();
    ui().expectMessage(QString());
    EXPECT_EQ(erzeugen().stand, Wartung::KopfStand::Abgelehnt);
    EXPECT_EQ(letzter(), vorher);
    EXPECT_EQ(verBisAufPlatte(), T("31.12.2023"));
    EXPECT_EQ(liz->WVerBis(1), T("31.12.2023"));
}

TEST_F(Kopf, FaultyLinesAMissingInvoiceAddressAndALockedCustomer) {
    liz->Mg(1, 0);
    speichern();
    QStringList liste;
    auftrag.fehlerliste = &liste;
    EXPECT_EQ(erzeugen().stand, Wartung::KopfStand::Datenfehler);
    EXPECT_EQ(liste, QStringList{QStringLiteral("HUBER: Es müssen Mengen angegeben sein!")});
    liz->Mg(1, 1);
    speichern();
    LizenzTest::AdresseAendern(QStringLiteral("HUBER"),
                               [](ADRV3Cls& a) { a.ReMatch(QStringLiteral("WEG")); });
    laden();
    EXPECT_EQ(erzeugen().stand, Wartung::KopfStand::AdresseFehlt);
    LizenzTest::AdresseAendern(QStringLiteral("HUBER"), [](ADRV3Cls& a) { a.ReMatch(QString()); });
    laden();
    const qint32 leer = letzter();
    zk::programIdentity().glUsr = QStringLiteral("BERT");
    ASSERT_TRUE(liz->TableLock(QStringLiteral("BERT")));
    zk::programIdentity().glUsr = QStringLiteral("ANNA");
    EXPECT_EQ(erzeugen().stand, Wartung::KopfStand::Gesperrt);
    EXPECT_EQ(letzter(), leer);  // no header in the file
    EXPECT_EQ(verBisAufPlatte(), T("31.12.2023"));
}

// Another desk saves the customer between this run's read of it and its lock: once
// with a header change, once billing the year itself. The run goes by the customer
// as it stands under the lock: it keeps the other desk's change, and bills no year twice.
TEST_F(Kopf, ACustomerSavedByAnotherDeskSinceItWasReadIsBilledAsItStandsUnderTheLock) {
    const auto andererPlatz = [](bool abrechnen) {
        zk::test::ForkedDesk platz([abrechnen](int, int) {
            bool ok = false;
            {
                const zk::test::OtherProgram andere;
                zk::programIdentity().glUsr = QStringLiteral("MAX");
                Liz2004Cls l;
                if (l.OpenLizenz()) {
                    qint32 n = l.LizSatzNrvonMatch(QStringLiteral("HUBER"));
                    if (l.GetLizenz(n) && l.TableLock(QStringLiteral("MAX")) && l.NachSperreLesen()) {
                        l.WSProz(33);
                        if (abrechnen) l.WVerBis(1, T("31.12.2024"));
                        n = l.CurSaNr();
                        ok = l.PutLizenzFreigeben(n);
                    }
                }
                l.CloseLizenz();
            }
            ::_exit(ok ? 0 : 1);
        });
        const int status = platz.stop();
        return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    };
    const auto aufPlatte = [] {
        Liz2004Cls l;
        EXPECT_TRUE(l.OpenLizenz());
        qint32 n = l.LizSatzNrvonMatch(QStringLiteral("HUBER"));
        EXPECT_TRUE(l.GetLizenz(n));
        return std::make_pair(l.WSProz(), l.TableLock().trimmed());
    };

    ASSERT_TRUE(andererPlatz(false));
    ASSERT_EQ(erzeugen().stand, Wartung::KopfStand::Geschrieben);
    EXPECT_EQ(aufPlatte(), std::make_pair(33.0, QString()));
    EXPECT_EQ(verBisAufPlatte(), T("31.12.2024"));

    // The same year billed by the other desk meanwhile: no second invoice.
    kundenlauf();
    laden();
    const qint32 vorher = letzter();
    ASSERT_TRUE(andererPlatz(true));
    auftrag.nummer = QStringLiteral("00002");
    EXPECT_EQ(erzeugen().stand, Wartung::KopfStand::NichtFaellig);
    EXPECT_EQ(letzter(), vorher);
    EXPECT_EQ(aufPlatte(), std::make_pair(33.0, QString()));
}

}  // namespace WartungsKopfTestDetail
