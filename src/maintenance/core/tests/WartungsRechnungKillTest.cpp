// The maintenance invoice run over all customers, killed: the run that
// bills AUER, BERG and DORN (CERNY is billed to the period's end already) is
// forked and killed just before each of its changes to the files in turn;
// then the same run is made again, as the user would after the program died.
// Afterwards each due customer has exactly one invoice, whole, and is marked
// as billed to the period's end; the numbers run 00001 .. 00003 without a
// gap; the run after the kill says only what a run says. Again on a project
// whose invoice list's gate left its invoice 00001 empty: the run's first
// invoice takes that record.
#include <iostream>
#include <map>
#include <sstream>

#include <gtest/gtest.h>

#include "base/core/CurrentProject.h"
#include "base/core/ProgramIdentity.h"
#include "base/platform/Interaction.h"
#include "base/records/DocumentRecords.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/OffenerKanal.h"
#include "documents/core/DokumentArten.h"
#include "documents/core/ErstesDokument.h"
#include "documents/core/Positionen.h"
#include "internal/core/Liz2004Cls.h"
#include "internal/core/tests/LizenzTestSupport.h"
#include "maintenance/core/WartungsGleitung.h"
#include "maintenance/core/WartungsRechnen.h"
#include "maintenance/core/WartungsRechnungLauf.h"
#include "testsupport/Fixture.h"
#include "testsupport/KilledRun.h"

namespace WartungsRechnungKillTestDetail {

qint32 T(const char* d) {
    return Wartung::DatumTag(QDate::fromString(QString::fromLatin1(d), QStringLiteral("dd.MM.yyyy")));
}

GLTyp::LizZeileSatz Basis(qint32 verBis) {
    return LizenzTest::Mit(LizenzTest::Modul("WS-BASIS", 1, verBis), [](auto& z) { z.WBetrag = 10; });
}

struct Befund {
    int doppelt = 0;    // a customer with two invoices
    int offen = 0;      // a due customer without an invoice or without its mark
    int halb = 0;       // an invoice without its positions
    int luecke = 0;     // the numbers do not run 00001 .. n
    int meldungen = 0;  // the run after the kill said something else
    bool faulty() const { return doppelt + offen + halb + luecke + meldungen > 0; }
};

class WartungsRechnungKill : public zk::test::Fixture {
protected:
    void SetUp() override {
        zk::programIdentity().glUsr = QStringLiteral("ANNA");
        zk::currentProject().gProjekt = folder() + QStringLiteral("/P");
        LizenzTest::Anlegen(folder() + QStringLiteral("/"), path(QStringLiteral("PL")),
                            {{QStringLiteral("AUER"), {Basis(T("31.12.2023"))}},
                             {QStringLiteral("BERG"), {Basis(T("31.12.2023"))}},
                             {QStringLiteral("CERNY"), {Basis(T("31.12.2024"))}},
                             {QStringLiteral("DORN"), {Basis(T("31.12.2023"))}}},
                            {PlTest::Artikel(QStringLiteral("WS-BASIS"), QStringLiteral("Basis"), 1200)});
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

    // The run on a record class of its own, as the editor opens it.
    Wartung::LaufStand laufen() {
        Liz2004Cls liz;
        if (!liz.OpenLizenz()) return Wartung::LaufStand::Abgelehnt;
        WartungsGleitung gleitung;
        const Wartung::LaufStand s = Wartung::WartungsRechnungenErzeugen(liz, gleitung, auftrag).stand;
        liz.CloseLizenz();
        return s;
    }

    Befund pruefen() {
        Befund b;
        std::map<QString, int> rechnungen;
        {
            zk::OffenerKanal z5r, z5f;
            const QString p = zk::currentProject().gProjekt;
            if (!z5r.oeffnen(p + QStringLiteral(".Z5R"), 102) ||
                !z5f.oeffnen(p + QStringLiteral(".Z5F"), 202)) {
                b.offen = 3;
                return b;
            }
            for (qint32 s = 6; s <= z5r.letzter; ++s) {
                QByteArray bytes(896, '\0');
                EXPECT_TRUE(zk::storage::GetRecord(z5r.nr, s, bytes).ok());
                const GLTyp::RechnungKopf k = GLTyp::RechnungKopf::fromBytes(bytes);
                if (k.Nr.trimmed() != QStringLiteral("%1").arg(s - 5, 5, 10, QLatin1Char('0'))) ++b.luecke;
                ++rechnungen[k.KdNr.trimmed()];
                QList<GLTyp::PosSatz> pos(50);
                QList<qint32> bloecke(52, 0);
                bloecke[1] = k.PtrPos;
                qint16 n = 0;
                const bool gelesen =
                    k.PtrPos > 0 && modZk4_01::PositionenLesenSchreiben(1, QStringLiteral("R"), k.Nr, z5f.nr,
                                                                        z5f.letzter, pos, bloecke, n)
                                        .ok;
                if (!gelesen || n < 3) ++b.halb;  // the module, the total, the bank text
            }
        }
        for (const auto& [kunde, n] : rechnungen) b.doppelt += n > 1 ? 1 : 0;
        Liz2004Cls l;
        EXPECT_TRUE(l.OpenLizenz());
        for (const char* m : {"AUER", "BERG", "DORN"}) {
            qint32 n = l.LizSatzNrvonMatch(QString::fromLatin1(m));
            const bool markiert = l.GetLizenz(n) && l.WVerBis(1) == T("31.12.2024");
            if (!rechnungen.count(QString::fromLatin1(m)) || !markiert) ++b.offen;
        }
        if (rechnungen.count(QStringLiteral("CERNY"))) ++b.doppelt;
        l.CloseLizenz();
        return b;
    }

    void killen(const char* stand);
    Wartung::LaufAuftrag auftrag;
};

void WartungsRechnungKill::killen(const char* stand) {
    const zk::test::FolderSnapshot vorher(folder());
    const zk::test::KilledRun ganz =
        zk::test::RunKilledAt(0, [this] { return laufen() == Wartung::LaufStand::Geschrieben ? 0 : 1; });
    ASSERT_TRUE(ganz.ended && ganz.code == 0) << "the run failed without a kill";
    ASSERT_GT(ganz.changes, 10);
    Befund summe;
    int kills = 0, faulty = 0;
    for (int k = 1; k <= ganz.changes; ++k) {
        vorher.restore();
        const zk::test::KilledRun lauf =
            zk::test::RunKilledAt(k, [this] { return laufen() == Wartung::LaufStand::Geschrieben ? 0 : 1; });
        ASSERT_TRUE(lauf.killed) << "change " << k << " of " << ganz.changes;
        ++kills;
        zk::test::RecordingInteraction nutzer;
        Wartung::LaufStand stand;
        {
            const zk::InteractionSlot::Borrow mit(nutzer);
            stand = laufen();
        }
        Befund b = pruefen();
        for (const QString& t : nutzer.texts)
            if (!t.contains(QStringLiteral("in das aktuelle Projekt")) &&
                !t.contains(QStringLiteral("Wartungsrechnung")))
                ++b.meldungen;
        if (stand != Wartung::LaufStand::Geschrieben && stand != Wartung::LaufStand::Nichts) ++b.meldungen;
        summe.doppelt += b.doppelt > 0;
        summe.offen += b.offen > 0;
        summe.halb += b.halb > 0;
        summe.luecke += b.luecke > 0;
        summe.meldungen += b.meldungen > 0;
        if (b.faulty() && ++faulty <= 3)
            ADD_FAILURE() << "killed before change " << k << " of " << ganz.changes << ": billed twice "
                          << b.doppelt << ", not billed or not marked " << b.offen << ", half invoices "
                          << b.halb << ", numbers out of order " << b.luecke << ", other messages "
                          << b.meldungen << " " << nutzer.texts.join(u'|').toStdString();
    }
    vorher.restore();
    std::ostringstream s;
    s << "maintenance invoices" << stand << ": " << kills << " killed runs, " << faulty
      << " faulty (a customer billed twice " << summe.doppelt << ", left unbilled or unmarked " << summe.offen
      << ", half invoice " << summe.halb << ", numbering gap " << summe.luecke << ", other messages "
      << summe.meldungen << ")";
    std::cout << "[ kill     ] " << s.str() << std::endl;
    EXPECT_EQ(faulty, 0) << s.str();
}

TEST_F(WartungsRechnungKill, EveryCustomerIsBilledOnceAfterAKillAtAnyStep) { killen(""); }

TEST_F(WartungsRechnungKill, TheListsEmptyFirstInvoiceIsTakenOnceAfterAKillAtAnyStep) {
    ui().expectMessage(QStringLiteral("noch keine Rechnung,"), zk::MsgAnswer::vbOK);
    ASSERT_EQ(modZk4_01::ErstesDokumentAnlegen(modZk4_01::DokumentArt::Rechnung, {},
                                               [](const QString&) { return QStringLiteral("00001"); }),
              -1);
    ui().verifyAllUsed();
    killen(", the list's empty 00001");
}

}  // namespace WartungsRechnungKillTestDetail
