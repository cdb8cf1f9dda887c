// The invoice run: its refusals (period fields, bank data, data checks, the
// question answered No), numbering after the project's highest invoice over
// all customers, a customer another user holds, and one customer alone.
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <iostream>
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
#include "testsupport/DamagedFiles.h"
#include "testsupport/FaultyFileIo.h"
#include "testsupport/Fixture.h"
#include "testsupport/KilledRun.h"
#include "testsupport/OtherProgram.h"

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
    ui().expectMessage(
        QStringLiteral("Es wurden 2 Wartungsrechnungen erzeugt.\n\nDiese Kunden wurden nicht "
                       "verrechnet und bleiben für den nächsten Lauf:\nBERG: von einem anderen "
                       "Benutzer bearbeitet, keine Rechnung erzeugt."));
    const auto e = lauf();
    EXPECT_EQ(zk::MsgStyle::IconOf(ui().shownMessages().back().style), zk::MsgStyle::vbExclamation)
        << "no plain success";
    EXPECT_EQ(e.stand, Wartung::LaufStand::Geschrieben);
    EXPECT_EQ(e.nummern, (QStringList{QStringLiteral("00005"), QStringLiteral("00006")}));
    EXPECT_EQ(
        e.zurueckgestellt,
        QStringList{QStringLiteral("BERG: von einem anderen Benutzer bearbeitet, keine Rechnung erzeugt.")});
    EXPECT_TRUE(e.hinweise.isEmpty());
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

// The state a run leaves that wrote DORN's invoice 00001 but not its marks:
// the journal stays with the one entry.
class Gebrochen : public Lauf {
protected:
    void SetUp() override {
        Lauf::SetUp();
        auftrag.alle = false;
        auftrag.nummer = QStringLiteral("00001");
        const zk::test::FolderSnapshot vorher(folder());
        int alle = 0;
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
            ui().expectMessage(QStringLiteral("Die Wartungsrechnung 00001 wurde geschrieben"));
            ASSERT_EQ(lauf().stand, Wartung::LaufStand::Fehler);
            ui().verifyAllUsed();
        }
        const QStringList j = QDir(folder()).entryList({QStringLiteral("STAMM___.LIV.VJ*")}, QDir::Files);
        ASSERT_EQ(j.size(), 1);
        journal = path(j.front());
        liz.reset();
        laden();
        auftrag.nummer = QStringLiteral("00002");
    }
    void laden() {
        liz = std::make_unique<Liz2004Cls>();
        ASSERT_TRUE(liz->OpenLizenz());
        qint32 n = liz->LizSatzNrvonMatch(QStringLiteral("DORN"));
        ASSERT_TRUE(liz->GetLizenz(n));
    }
    QString journal;
};

// A damaged journal may hide DORN's invoice: the next run bills nothing,
// keeps the journal as it is and names it once, with what to do.
TEST_F(Gebrochen, ADamagedJournalIsKeptAndNothingIsBilledOverIt) {
    const QByteArray heil = zk::test::ReadFile(journal);
    for (const zk::test::Damaged::Fall& f : zk::test::Damaged::Journale(heil)) {
        SCOPED_TRACE(f.was);
        zk::test::WriteFile(journal, f.bytes);
        for (const bool alle : {false, true}) {
            auftrag.alle = alle;
            if (alle) ui().expectMessage(QStringLiteral("in das aktuelle Projekt"), zk::MsgAnswer::vbYes);
            ui().expectMessage(QStringLiteral("Die Vormerkdatei ´") + journal +
                               QStringLiteral("´ eines früheren Laufs ist beschädigt"));
            const auto e = lauf();
            ui().verifyAllUsed();
            EXPECT_EQ(e.stand, Wartung::LaufStand::Fehler);
            EXPECT_TRUE(e.nummern.isEmpty());
            EXPECT_EQ(zk::test::ReadFile(journal), f.bytes);
        }
        EXPECT_EQ(nummernImProjekt(), QStringList{QStringLiteral("00001/DORN")}) << "DORN billed once";
    }
}

// The project's files were renamed: the journal's invoice file is not
// there, so it cannot tell whether DORN was billed; the journal stays and
// is named with the file, and nothing is billed until it is settled.
TEST_F(Gebrochen, AJournalWhoseProjectWasRenamedIsKeptAndNamed) {
    const QString alt = zk::currentProject().gProjekt;
    for (const char* e : {".Z5R", ".Z5F"})
        ASSERT_TRUE(
            QFile::rename(alt + QLatin1String(e), folder() + QStringLiteral("/Q") + QLatin1String(e)));
    zk::currentProject().gProjekt = folder() + QStringLiteral("/Q");
    ui().expectMessage(QStringLiteral("Die Vormerkdatei ´") + journal +
                       QStringLiteral("´ eines früheren Laufs nennt die Rechnungsdatei ´") + alt +
                       QStringLiteral(".Z5R´"));
    const auto e = lauf();
    ui().verifyAllUsed();
    EXPECT_EQ(e.stand, Wartung::LaufStand::Fehler);
    EXPECT_TRUE(QFileInfo::exists(journal));
    EXPECT_EQ(nummernImProjekt(), QStringList{QStringLiteral("00001/DORN")}) << "DORN billed once";
    // Back under its name the journal is settled and DORN is not due.
    zk::currentProject().gProjekt = alt;
    for (const char* e : {".Z5R", ".Z5F"})
        ASSERT_TRUE(
            QFile::rename(folder() + QStringLiteral("/Q") + QLatin1String(e), alt + QLatin1String(e)));
    EXPECT_EQ(lauf().stand, Wartung::LaufStand::Nichts);
    EXPECT_FALSE(QFileInfo::exists(journal));
    EXPECT_EQ(nummernImProjekt(), QStringList{QStringLiteral("00001/DORN")});
}

// Two desks over all customers at once.
namespace ZweiPlaetze {

const QChar kTrenner(0x1E);

// The messages a desk was shown, with their icons; questions get their default.
class Gezeigt : public zk::NoUserInteraction {
public:
    int messageBox(const zk::MessageRequest& r) override {
        texte << r.text;
        icons << zk::MsgStyle::IconOf(r.style);
        return zk::NoUserInteraction::messageBox(r);
    }
    QStringList texte;
    QList<int> icons;
};

// Calls `davor` once, before the run's first journal entry goes in: the
// chains of the first due customer stand, its header is still to insert.
class VorDemErstenEintrag : public zk::storage::FileIo {
public:
    explicit VorDemErstenEintrag(std::function<void()> davor) : davor_(std::move(davor)) {}
    ssize_t pwrite(int fd, const void* b, size_t n, off_t offset) override {
        if (davor_ && offset > 0 &&
            QFileInfo(QStringLiteral("/proc/self/fd/%1").arg(fd)).symLinkTarget().contains(u".VJ")) {
            const std::function<void()> d = std::move(davor_);
            davor_ = nullptr;
            d();
        }
        return zk::storage::FileIo::pwrite(fd, b, n, offset);
    }

private:
    std::function<void()> davor_;
};

void Warten(int fd) {
    struct pollfd p {
        fd, POLLIN, 0
    };
    (void)::poll(&p, 1, -1);
}

struct Bericht {
    QStringList nummern, texte;
    QList<int> icons;
};

}  // namespace ZweiPlaetze

class LaufZweiPlaetze : public Lauf {
protected:
    // The other desk as `benutzer`: waits until `los` is readable, runs over
    // all customers, and leaves its invoices and messages in `bericht`.
    [[noreturn]] void andererPlatz(const QString& benutzer, int los, int started, const QString& bericht) {
        int code = 0;
        {
            const zk::test::OtherProgram anderes;
            zk::programIdentity().glUsr = benutzer;
            Liz2004Cls eigene;
            if (!eigene.OpenLizenz()) code = 2;
            if (::write(started, "o", 1) != 1) code = 3;
            ZweiPlaetze::Warten(los);
            ZweiPlaetze::Gezeigt nutzer;
            const zk::InteractionSlot::Borrow useNutzer{nutzer};
            const Wartung::LaufErgebnis e = Wartung::WartungsRechnungenErzeugen(eigene, gleitung, auftrag);
            QStringList icons;
            for (const int i : nutzer.icons) icons << QString::number(i);
            zk::test::WriteFile(bericht, QStringList{e.nummern.join(u','), icons.join(u','),
                                                     nutzer.texte.join(ZweiPlaetze::kTrenner)}
                                             .join(ZweiPlaetze::kTrenner)
                                             .toUtf8());
            eigene.CloseLizenz();
        }
        ::_exit(code);
    }
    static ZweiPlaetze::Bericht lesen(const QString& pfad) {
        const QStringList z = QString::fromUtf8(zk::test::ReadFile(pfad)).split(ZweiPlaetze::kTrenner);
        ZweiPlaetze::Bericht b;
        if (!z.value(0).isEmpty()) b.nummern = z.value(0).split(u',');
        if (!z.value(1).isEmpty())
            for (const QString& i : z.value(1).split(u',')) b.icons << i.toInt();
        b.texte = z.mid(2);
        return b;
    }
    struct Zaehlung {
        int doppelt = 0;     // customers with two invoices
        int ungenannt = 0;   // due customers billed by neither desk and named by neither
        int erfolg = 0;      // runs that left a customer and ended with the plain success message
        int mittendrin = 0;  // storage messages a desk was shown in the middle of its run
    };
    // Both desks, ANNA and MAX, start at one moment over all customers, `n` times from the same files.
    Zaehlung gleichzeitig(int n) {
        const zk::test::FolderSnapshot vorher(folder());
        liz->CloseLizenz();
        Zaehlung z;
        const QString a = path(QStringLiteral("platz-a.txt")), b = path(QStringLiteral("platz-b.txt"));
        for (int i = 0; i < n; ++i) {
            vorher.restore();
            int los[2];
            if (::pipe(los) != 0) {
                ADD_FAILURE() << "no pipe";
                break;
            }
            const auto platz = [&](const QString& wer, const QString& bericht) {
                return [this, &los, wer, bericht](int, int started) {
                    ::close(los[1]);
                    andererPlatz(wer, los[0], started, bericht);
                };
            };
            int sa = -1, sb = -1;
            bool bereit = false;
            {
                zk::test::ForkedDesk pa(platz(QStringLiteral("ANNA"), a));
                zk::test::ForkedDesk pb(platz(QStringLiteral("MAX"), b));
                bereit = pa.started() && pb.started();
                ::close(los[1]);  // both go
                sa = pa.stop();
                sb = pb.stop();
                ::close(los[0]);
            }
            if (!bereit) {
                ADD_FAILURE() << "a desk did not start";
                break;
            }
            EXPECT_TRUE(WIFEXITED(sa) && WEXITSTATUS(sa) == 0 && WIFEXITED(sb) && WEXITSTATUS(sb) == 0);
            const ZweiPlaetze::Bericht ra = lesen(a), rb = lesen(b);
            z.doppelt += doppelt();
            const QStringList imProjekt = nummernImProjekt();
            const QString gesagt = ra.texte.join(u'\n') + u'\n' + rb.texte.join(u'\n');
            for (const char* k : {"AUER", "BERG", "DORN"}) {
                const QString kunde = QString::fromLatin1(k);
                bool billed = false;
                for (const QString& r : imProjekt) billed = billed || r.endsWith(u'/' + kunde);
                z.ungenannt += !billed && !gesagt.contains(kunde + u':');
            }
            for (const ZweiPlaetze::Bericht* r : {&ra, &rb})
                for (const QString& t : r->texte)
                    z.mittendrin += t.contains(QStringLiteral("bereits vorhanden"));
            for (const ZweiPlaetze::Bericht* r : {&ra, &rb})
                z.erfolg += !r->texte.isEmpty() && r->texte.back().contains(u':') &&
                            r->icons.value(r->icons.size() - 1) == zk::MsgStyle::vbInformation;
        }
        vorher.restore();
        EXPECT_TRUE(liz->OpenLizenz());
        return z;
    }

    // Customers with more than one invoice in the project.
    int doppelt() {
        std::map<QString, int> je;
        for (const QString& n : nummernImProjekt()) ++je[n.section(u'/', 1)];
        int d = 0;
        for (const auto& [k, n] : je) d += n > 1;
        return d;
    }
};

// The other desk runs while this desk has written AUER's chains and not
// yet its header: it finds AUER held by ANNA and bills BERG and DORN under
// 00001 and 00002; this desk's AUER then finds 00001 taken. Each desk names
// AUER with its reason and ends with a warning; nobody is billed twice, and
// the next run bills AUER.
TEST_F(LaufZweiPlaetze, ACustomerHeldOrWhoseNumberWasTakenIsNamedForTheNextRun) {
    const QString bericht = path(QStringLiteral("platz-b.txt"));
    zk::test::ForkedDesk platz(
        [&](int stop, int started) { andererPlatz(QStringLiteral("MAX"), stop, started, bericht); });
    ASSERT_TRUE(platz.started()) << "the other desk did not start";
    int status = -1;
    ZweiPlaetze::VorDemErstenEintrag mitten([&] { status = platz.stop(); });
    {
        const zk::ProcessWide<zk::storage::FileIo>::Borrow useMitten{mitten};
        ui().expectMessage(QStringLiteral("in das aktuelle Projekt"), zk::MsgAnswer::vbYes);
        ui().expectMessage(
            QStringLiteral("Es wurde keine Wartungsrechnung erzeugt.\n\nDiese Kunden wurden nicht "
                           "verrechnet und bleiben für den nächsten Lauf:\nAUER: die "
                           "Rechnungsnummer ´00001´ hat inzwischen ein anderer Arbeitsplatz "
                           "vergeben, keine Rechnung erzeugt."));
        const auto e = lauf();
        ui().verifyAllUsed();
        EXPECT_EQ(zk::MsgStyle::IconOf(ui().shownMessages().back().style), zk::MsgStyle::vbExclamation);
        EXPECT_TRUE(e.nummern.isEmpty());
    }
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    const ZweiPlaetze::Bericht b = lesen(bericht);
    EXPECT_EQ(b.nummern, (QStringList{"00001", "00002"}));
    ASSERT_FALSE(b.texte.isEmpty());
    EXPECT_TRUE(
        b.texte.back().contains(QStringLiteral("bleiben für den nächsten Lauf:\nAUER: von einem anderen "
                                               "Benutzer bearbeitet, keine Rechnung erzeugt.")))
        << b.texte.back().toStdString();
    EXPECT_EQ(b.icons.value(b.icons.size() - 1), zk::MsgStyle::vbExclamation);
    EXPECT_EQ(nummernImProjekt(), (QStringList{QStringLiteral("00001/BERG"), QStringLiteral("00002/DORN")}));

    ui().expectMessage(QStringLiteral("in das aktuelle Projekt"), zk::MsgAnswer::vbYes);
    ui().expectMessage(QStringLiteral("Es wurden 1 Wartungsrechnungen erzeugt."));
    EXPECT_EQ(lauf().nummern, QStringList{QStringLiteral("00003")});
    EXPECT_EQ(doppelt(), 0);
}

TEST_F(LaufZweiPlaetze, TwoDesksStartingTogetherBillEachCustomerOnce) {
    const Zaehlung z = gleichzeitig(1);
    EXPECT_EQ(z.doppelt, 0);
    EXPECT_EQ(z.ungenannt, 0);
    EXPECT_EQ(z.erfolg, 0);
    EXPECT_EQ(z.mittendrin, 0);
}

// The same many times, for a count by hand (not in the suite's runs).
TEST_F(LaufZweiPlaetze, DISABLED_TwoDesksStartingTogetherManyTimes) {
    const int n = 100;
    const Zaehlung z = gleichzeitig(n);
    std::cout << "[ desks    ] maintenance: " << n << " trials, customers billed twice " << z.doppelt
              << ", customers left unnamed " << z.ungenannt << ", runs leaving a customer as a plain success "
              << z.erfolg << ", storage messages mid-run " << z.mittendrin << std::endl;
    EXPECT_EQ(z.doppelt + z.ungenannt + z.erfolg + z.mittendrin, 0);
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
