// The invoice run: its refusals (period fields, bank data, data checks, the
// question answered No), numbering after the project's highest invoice over
// all customers, a customer another user holds, and one customer alone.
#include <memory>

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>

#include "addresses/core/ADRV3Cls.h"
#include "base/core/CurrentProject.h"
#include "base/core/FolderSettings.h"
#include "base/core/ProgramIdentity.h"
#include "base/platform/Interaction.h"
#include "base/platform/Progress.h"
#include "base/records/DocumentRecords.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/KeyedFile.h"
#include "base/storage/OffenerKanal.h"
#include "documents/core/DokumentArten.h"
#include "documents/core/ErstesDokument.h"
#include "documents/core/Positionen.h"
#include "internal/core/Liz2004Cls.h"
#include "internal/core/tests/LizenzTestSupport.h"
#include "maintenance/core/WartungsGleitung.h"
#include "maintenance/core/WartungsRechnen.h"
#include "maintenance/core/WartungsRechnungLauf.h"
#include "testsupport/FaultyFileIo.h"
#include "testsupport/Fixture.h"
#include "testsupport/KilledRun.h"

namespace WartungsRechnungLaufTestDetail {

using LizenzTest::Mit;
using LizenzTest::Modul;

qint32 T(const char* d) {
    return Wartung::DatumTag(QDate::fromString(QString::fromLatin1(d), QStringLiteral("dd.MM.yyyy")));
}

GLTyp::LizZeileSatz Basis(qint32 verBis, double mg = 1) {
    return Mit(Modul("WS-BASIS", mg, verBis), [](auto& z) { z.WBetrag = 10; });
}

class Lauf : public zk::test::Fixture {
protected:
    void SetUp() override {
        zk::programIdentity().glUsr = QStringLiteral("ANNA");
        zk::currentProject().gProjekt = folder() + QStringLiteral("/P");
        kunden({Basis(T("31.12.2023"))});
        LizenzTest::Adressen({{QStringLiteral("AUER"), QStringLiteral("Auer"), {}, {}},
                              {QStringLiteral("BERG"), QStringLiteral("Berg"), {}, {}},
                              {QStringLiteral("CERNY"), QStringLiteral("Cerny"), {}, {}},
                              {QStringLiteral("DORN"), QStringLiteral("Dorn"), {}, {}}});
        zk::test::WriteFile(folder() + QStringLiteral("/Wartungsdaten.ini"),
                            "[Bank]\r\nName=Bank\r\nIBAN=AT1\r\nBIC=B\r\n");
        auftrag.datum = QStringLiteral("15.01.2024");
        auftrag.fuer = QStringLiteral("Wartung");
        auftrag.von = QStringLiteral("01.01.2024");
        auftrag.bis = QStringLiteral("31.12.2024");
        auftrag.markieren = true;
        auftrag.alle = true;
    }
    // AUER, BERG and DORN due; CERNY billed to the period's end already.
    void kunden(const QList<GLTyp::LizZeileSatz>& auer) {
        const QList<LizenzTest::Kunde> k{{QStringLiteral("AUER"), auer},
                                         {QStringLiteral("BERG"), {Basis(T("31.12.2023"))}},
                                         {QStringLiteral("CERNY"), {Basis(T("31.12.2024"))}},
                                         {QStringLiteral("DORN"), {Basis(T("31.12.2023"))}}};
        LizenzTest::Anlegen(folder() + QStringLiteral("/"), path(QStringLiteral("PL")), k,
                            {PlTest::Artikel(QStringLiteral("WS-BASIS"), QStringLiteral("Basis"), 1200)});
        liz = std::make_unique<Liz2004Cls>();
        ASSERT_TRUE(liz->OpenLizenz());
    }
    Wartung::LaufErgebnis lauf() { return Wartung::WartungsRechnungenErzeugen(*liz, gleitung, auftrag); }
    QStringList nummernImProjekt() {
        zk::OffenerKanal z5r;
        if (!QFileInfo::exists(zk::currentProject().gProjekt + QStringLiteral(".Z5R"))) return {};
        EXPECT_TRUE(z5r.oeffnen(zk::currentProject().gProjekt + QStringLiteral(".Z5R"), 102));
        QStringList n;
        for (qint32 s = 6; s <= z5r.letzter; ++s) {
            QByteArray b(896, '\0');
            EXPECT_TRUE(zk::storage::GetRecord(z5r.nr, s, b).ok());
            const GLTyp::RechnungKopf k = GLTyp::RechnungKopf::fromBytes(b);
            n << k.Nr.trimmed() + u'/' + k.KdNr.trimmed();
        }
        return n;
    }
    WartungsGleitung gleitung;
    std::unique_ptr<Liz2004Cls> liz;
    Wartung::LaufAuftrag auftrag;
};

TEST_F(Lauf, FieldsAndInstallationDataThatDoNotDo) {
    struct Fall {
        const char *von, *bis, *meldung;
    } const faelle[] = {
        {"", "31.12.2024", "Bitte die Felder \"von\" und \"bis\" ausfüllen."},
        {"__.__.____", "31.12.2024", "Bitte die Felder"},
        {"01.01.2024", "31.13.2024", "Das Feld \"bis\" enthält kein gültiges Datum: 31.13.2024"},
    };
    for (const Fall& f : faelle) {
        auftrag.von = QString::fromLatin1(f.von);
        auftrag.bis = QString::fromLatin1(f.bis);
        ui().expectMessage(QString::fromUtf8(f.meldung));
        EXPECT_EQ(lauf().stand, Wartung::LaufStand::Abgelehnt) << f.von;
    }
    auftrag.von = QStringLiteral("01.01.2024");
    auftrag.bis = QStringLiteral("31.12.2024");
    zk::test::WriteFile(folder() + QStringLiteral("/Wartungsdaten.ini"), "[Bank]\r\nName=Bank\r\nBIC=B\r\n");
    ui().expectMessage(QStringLiteral("Wartungsdaten.ini: Schlüssel [Bank] IBAN"));
    EXPECT_EQ(lauf().stand, Wartung::LaufStand::Abgelehnt);
    auftrag.alle = false;
    ui().expectMessage(QStringLiteral("Eine Rechnungsnummer ist nötig"));
    EXPECT_EQ(lauf().stand, Wartung::LaufStand::Abgelehnt);
    EXPECT_TRUE(nummernImProjekt().isEmpty());
}

TEST_F(Lauf, DataFaultsListedAndTheQuestionAnsweredNoWriteNothing) {
    kunden({Basis(T("31.12.2023"), 0)});
    const auto e = lauf();
    EXPECT_EQ(e.stand, Wartung::LaufStand::Datenfehler);
    EXPECT_TRUE(e.datenLog.startsWith(QStringLiteral("AUER"))) << qPrintable(e.datenLog);
    kunden({Basis(T("31.12.2023"))});
    ui().expectMessage(QStringLiteral("in das aktuelle Projekt"), zk::MsgAnswer::vbNo);
    EXPECT_EQ(lauf().stand, Wartung::LaufStand::Abgebrochen);
    EXPECT_TRUE(nummernImProjekt().isEmpty());
}

TEST_F(Lauf, AllCustomersNumberedAfterTheProjectsHighestAndAHeldCustomerNamed) {
    LizenzTest::Rechnungen({{QStringLiteral("00004"), QStringLiteral("ALT")}});
    {
        Liz2004Cls andere;  // BERT holds BERG
        zk::programIdentity().glUsr = QStringLiteral("BERT");
        ASSERT_TRUE(andere.OpenLizenz());
        qint32 n = andere.LizSatzNrvonMatch(QStringLiteral("BERG"));
        ASSERT_TRUE(andere.GetLizenz(n));
        ASSERT_TRUE(andere.TableLock(QStringLiteral("BERT")));
        zk::programIdentity().glUsr = QStringLiteral("ANNA");
    }
    ui().expectMessage(QStringLiteral("in das aktuelle Projekt"), zk::MsgAnswer::vbYes);
    ui().expectMessage(QStringLiteral("Es wurden 2 Wartungsrechnungen erzeugt."));
    const auto e = lauf();
    EXPECT_EQ(e.stand, Wartung::LaufStand::Geschrieben);
    EXPECT_EQ(e.nummern, (QStringList{QStringLiteral("00005"), QStringLiteral("00006")}));
    EXPECT_EQ(
        e.hinweise,
        QStringList{QStringLiteral("BERG: von einem anderen Benutzer bearbeitet, keine Rechnung erzeugt.")});
    EXPECT_EQ(nummernImProjekt(), (QStringList{QStringLiteral("00004/ALT"), QStringLiteral("00005/AUER"),
                                               QStringLiteral("00006/DORN")}));
    // A second run finds nobody due and says so.
    ui().expectMessage(QStringLiteral("in das aktuelle Projekt"), zk::MsgAnswer::vbYes);
    ui().expectMessage(QStringLiteral("Es wurde keine Wartungsrechnung erzeugt."));
    EXPECT_EQ(lauf().stand, Wartung::LaufStand::Nichts);
}

// Over all customers each header carries its own customer's address (and
// the invoice address where one is named), never the one read before it.
TEST_F(Lauf, AllCustomersEachWithItsOwnAddress) {
    liz->CloseLizenz();
    LizenzTest::AdresseAendern(QStringLiteral("BERG"),
                               [](ADRV3Cls& a) { a.ReMatch(QStringLiteral("CERNY")); });
    ASSERT_TRUE(liz->OpenLizenz());
    // Changed while the customers are open: the invoice shows the change.
    LizenzTest::AdresseAendern(QStringLiteral("DORN"),
                               [](ADRV3Cls& a) { a.Nam1(QStringLiteral("Dornbach")); });
    ui().expectMessage(QStringLiteral("in das aktuelle Projekt"), zk::MsgAnswer::vbYes);
    ui().expectMessage(QStringLiteral("Es wurden 3 Wartungsrechnungen erzeugt."));
    ASSERT_EQ(lauf().stand, Wartung::LaufStand::Geschrieben);
    zk::OffenerKanal z5r;
    ASSERT_TRUE(z5r.oeffnen(zk::currentProject().gProjekt + QStringLiteral(".Z5R"), 102));
    QStringList adressen;
    for (qint32 s = 6; s <= z5r.letzter; ++s) {
        QByteArray b(896, '\0');
        ASSERT_TRUE(zk::storage::GetRecord(z5r.nr, s, b).ok());
        const GLTyp::RechnungKopf k = GLTyp::RechnungKopf::fromBytes(b);
        adressen << QStringList{k.KdNr, k.RAdr1, k.LKdNr, k.lADR1}
                        .replaceInStrings(QStringLiteral(" "), QString())
                        .join(u'/');
    }
    EXPECT_EQ(adressen,
              (QStringList{QStringLiteral("AUER/Auer/AUER/"), QStringLiteral("CERNY/Cerny/BERG/Berg"),
                           QStringLiteral("DORN/Dornbach/DORN/")}))
        << qPrintable(adressen.join(u','));
}

TEST_F(Lauf, OneCustomerWithTheNumberTypedAndTheProposal) {
    EXPECT_EQ(Wartung::NextInvoiceNumber(), QStringLiteral("00001     "));
    auftrag.alle = false;
    auftrag.nummer = QStringLiteral(" 00001 ");
    qint32 n = liz->LizSatzNrvonMatch(QStringLiteral("DORN"));
    ASSERT_TRUE(liz->GetLizenz(n));
    const auto e = lauf();
    EXPECT_EQ(e.stand, Wartung::LaufStand::Geschrieben);
    EXPECT_EQ(nummernImProjekt(), QStringList{QStringLiteral("00001/DORN")});
    EXPECT_EQ(Wartung::NextInvoiceNumber(), QStringLiteral("00002     "));
}

// The invoice list's gate made 0001 and nobody filled it: the run's first
// invoice takes that record, the others follow from 0002, and no empty
// invoice stays; a 0001 with a customer stays and the run goes on after it.
TEST_F(Lauf, TheFirstInvoiceTakesTheListsEmptyFirstInvoice) {
    struct Fall {
        const char* was;
        const char* kundeIn0001;  // empty: still as the gate made it
        QStringList nummern;
        QStringList imProjekt;
    };
    const Fall faelle[] = {
        {"still empty", "", {"0001", "0002", "0003"}, {"0001/AUER", "0002/BERG", "0003/DORN"}},
        {"filled", "ALT", {"0002", "0003", "0004"}, {"0001/ALT", "0002/AUER", "0003/BERG", "0004/DORN"}},
    };
    int n = 0;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        zk::currentProject().gProjekt = folder() + QStringLiteral("/E%1").arg(++n);
        kunden({Basis(T("31.12.2023"))});
        ui().expectMessage(QStringLiteral("noch keine Rechnung,"), zk::MsgAnswer::vbOK);
        ASSERT_EQ(modZk4_01::ErstesDokumentAnlegen(modZk4_01::DokumentArt::Rechnung, {},
                                                   [](const QString&) { return QStringLiteral("0001"); }),
                  -1);
        if (*f.kundeIn0001) {
            zk::OffenerKanal z5r;
            ASSERT_TRUE(z5r.oeffnen(zk::currentProject().gProjekt + QStringLiteral(".Z5R"), 100));
            QByteArray b;
            ASSERT_TRUE(zk::storage::GetRecord(z5r.nr, modZk4_01::kErsterDokumentSatz, b).ok());
            GLTyp::RechnungKopf k = GLTyp::RechnungKopf::fromBytes(b);
            k.KdNr = QString::fromLatin1(f.kundeIn0001);
            ASSERT_TRUE(zk::storage::PutRecord(z5r.nr, modZk4_01::kErsterDokumentSatz, k.toBytes()).ok());
        }
        EXPECT_EQ(Wartung::NextInvoiceNumber().trimmed(), f.nummern.first());
        ui().expectMessage(QStringLiteral("in das aktuelle Projekt"), zk::MsgAnswer::vbYes);
        ui().expectMessage(QStringLiteral("Es wurden 3 Wartungsrechnungen erzeugt."));
        const auto e = lauf();
        ui().verifyAllUsed();
        EXPECT_EQ(e.stand, Wartung::LaufStand::Geschrieben);
        EXPECT_EQ(e.nummern, f.nummern);
        EXPECT_EQ(nummernImProjekt(), f.imProjekt);
    }
}

// The invoice goes in but the customer's billing marks cannot be written:
// the user is told, the run counts as failed, and the next run writes the
// marks before it bills, so the customer is not billed again.
TEST_F(Lauf, BillingMarksThatCannotBeWrittenAreToldAndWrittenByTheNextRun) {
    auftrag.alle = false;
    auftrag.nummer = QStringLiteral("00001");
    const zk::test::FolderSnapshot vorher(folder());
    const auto laden = [this] {
        liz = std::make_unique<Liz2004Cls>();
        ASSERT_TRUE(liz->OpenLizenz());
        qint32 n = liz->LizSatzNrvonMatch(QStringLiteral("DORN"));
        ASSERT_TRUE(liz->GetLizenz(n));
    };
    int alle = 0;  // the writes of the run, the customer's header the last of them
    {
        laden();
        zk::test::FaultyFileIoScope zaehler;
        ASSERT_EQ(lauf().stand, Wartung::LaufStand::Geschrieben);
        alle = zaehler->count(zk::test::FaultyFileIo::Op::Write);
    }
    liz.reset();
    vorher.restore();
    laden();
    {
        zk::test::FaultyFileIoScope fehler;
        fehler->failFrom(zk::test::FaultyFileIo::Op::Write, alle, EIO);
        ui().expectMessage(QStringLiteral(
            "Die Wartungsrechnung 00001 wurde geschrieben, die Verrechnungsmarken des Kunden DORN konnten"));
        const auto e = lauf();
        ui().verifyAllUsed();
        EXPECT_EQ(e.stand, Wartung::LaufStand::Fehler);
        EXPECT_EQ(e.nummern, QStringList{QStringLiteral("00001")});
    }
    const QStringList journal{QStringLiteral("STAMM___.LIV.VJ*")};
    EXPECT_EQ(QDir(folder()).entryList(journal, QDir::Files).size(), 1) << "the marks wait in the journal";
    liz.reset();
    laden();
    auftrag.nummer = QStringLiteral("00002");
    EXPECT_EQ(lauf().stand, Wartung::LaufStand::Nichts) << "marked first, then not due";
    EXPECT_EQ(nummernImProjekt(), QStringList{QStringLiteral("00001/DORN")});
    EXPECT_EQ(liz->WVerBis(1), T("31.12.2024"));
    EXPECT_TRUE(QDir(folder()).entryList(journal, QDir::Files).isEmpty());
}

// Another program deletes the run's first invoice while the run goes on:
// the later invoices take the numbers after the file's highest at their
// insertion, each stands whole with its positions, and only the customers
// whose invoices the run wrote carry the billing mark.
class Loescher : public zk::Progress {
public:
    explicit Loescher(QString pfad) : pfad_(std::move(pfad)) {}
    void StatusBar_Handler(int aktion, int satz, int, const QString&) override {
        if (aktion != zk::StatusAction::Step || satz != 5) return;  // before DORN
        qint32 erste = 6;
        geloescht = BIBModul01::DB_Delete(pfad_, erste);
    }
    bool geloescht = false;

private:
    QString pfad_;
};

TEST_F(Lauf, AnInvoiceDeletedByAnotherProgramMeanwhile) {
    zk::ProcessWide<zk::Progress>::Scope<Loescher> loescher(zk::currentProject().gProjekt +
                                                            QStringLiteral(".Z5R"));
    ui().expectMessage(QStringLiteral("in das aktuelle Projekt"), zk::MsgAnswer::vbYes);
    ui().expectMessage(QStringLiteral("Es wurden 3 Wartungsrechnungen erzeugt."));
    const auto e = lauf();
    EXPECT_TRUE(loescher->geloescht);
    EXPECT_EQ(e.nummern, (QStringList{"00001", "00002", "00003"}));
    EXPECT_EQ(nummernImProjekt(), (QStringList{QStringLiteral("00002/BERG"), QStringLiteral("00003/DORN")}));
    zk::OffenerKanal z5r, z5f;
    ASSERT_TRUE(z5r.oeffnen(zk::currentProject().gProjekt + QStringLiteral(".Z5R"), 102));
    ASSERT_TRUE(z5f.oeffnen(zk::currentProject().gProjekt + QStringLiteral(".Z5F"), 202));
    for (qint32 s = 6; s <= z5r.letzter; ++s) {
        QByteArray b(896, '\0');
        ASSERT_TRUE(zk::storage::GetRecord(z5r.nr, s, b).ok());
        const GLTyp::RechnungKopf k = GLTyp::RechnungKopf::fromBytes(b);
        QList<GLTyp::PosSatz> pos(50);
        QList<qint32> bloecke(52, 0);
        bloecke[1] = k.PtrPos;
        qint16 n = 0;
        EXPECT_TRUE(modZk4_01::PositionenLesenSchreiben(1, QStringLiteral("R"), k.Nr, z5f.nr, z5f.letzter,
                                                        pos, bloecke, n)
                        .ok);
        EXPECT_GE(n, 3) << qPrintable(k.Nr);  // the module, the total, the bank text
    }
    for (const char* m : {"AUER", "BERG", "DORN"}) {
        Liz2004Cls l;
        ASSERT_TRUE(l.OpenLizenz());
        qint32 n = l.LizSatzNrvonMatch(QString::fromLatin1(m));
        ASSERT_TRUE(l.GetLizenz(n));
        EXPECT_EQ(l.WVerBis(1), T("31.12.2024")) << m;
    }
}

}  // namespace WartungsRechnungLaufTestDetail
