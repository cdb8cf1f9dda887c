// Invoices from delivery notes, killed: the run over seven notes of three
// customers is forked and killed just before each of its changes to the
// project's files in turn; then the same run is made again, as the user
// would after the program died. Afterwards every note is in exactly one
// invoice, the invoice of its customer, and names it; no invoice stands
// without its positions and closing row; the numbers run 0001, 0002, 0003
// without a gap. Both variants, detailed and with group sums; and both again
// on a project whose invoice list's gate left its invoice 0001 empty, whose
// record the run's first invoice takes; and the kills inside each write
// that crosses a page, on a project whose path makes every journal entry
// cross one.
#include <iostream>
#include <map>
#include <sstream>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include "base/platform/Interaction.h"
#include "deliverynotes/core/Zk4LiefToRechLogik.h"
#include "deliverynotes/core/tests/LiefToRechTestSupport.h"
#include "pricelist/core/clsZk4PreisGrLa.h"
#include "testsupport/KilledRun.h"

namespace LiefToRechKillTestDetail {

namespace L = zk::deliverynotes;

// The notes and their customers.
const std::map<QString, QString> kNotes{{"0001", "AUER"}, {"0002", "AUER"}, {"0003", "BERG"},
                                        {"0004", "BERG"}, {"0005", "BERG"}, {"0006", "BERG"},
                                        {"0007", "CERNY"}};

struct Befund {
    int doppelt = 0;    // a note in two invoices, or a customer with two
    int offen = 0;      // a note without the number of its invoice
    int halb = 0;       // an invoice without its positions or closing row
    int luecke = 0;     // the numbers do not run 0001 .. n
    int meldungen = 0;  // the re-run said something
    bool faulty() const { return doppelt + offen + halb + luecke + meldungen > 0; }
};

class LiefToRechKill : public LiefToRechHilfe::Fixture, public testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        LiefToRechHilfe::Fixture::SetUp();
        for (const char* k : {"AUER", "BERG", "CERNY"})
            adresse({QString::fromLatin1(k), QStringLiteral("Firma ") + QString::fromLatin1(k)});
        preisAnbot({{QStringLiteral("A1"), 10}, {QStringLiteral("A2"), 7}});
        for (const auto& [nr, kunde] : kNotes)
            note(nr, kunde, 15000, {zeile({}, QStringLiteral("A1"), 2), zeile({}, QStringLiteral("A2"), 1)});
        QStringList alle;
        for (const auto& n : kNotes) alle << n.first;
        markieren(alle);
    }

    int laufen(zk::Interaction& fragen) {
        Zk4LiefToRechLogik logik;
        if (!logik.Oeffnen()) return 2;
        logik.Preise().pAnbotNr = QStringLiteral("PREIS");
        L::UebernahmeOptionen o;
        o.detail = GetParam();
        return logik.Ausfuehren(grid, o, QStringLiteral("0001"), fragen).fehler ? 1 : 0;
    }

    // What the files say after the run again.
    Befund pruefen() {
        Befund b;
        const QList<Rechnung> r = rechnungen();
        std::map<QString, QString> rechnungVon;  // customer -> invoice
        for (int i = 0; i < r.size(); ++i) {
            const QString nr = r[i].kopf.Nr.trimmed();
            if (nr != QStringLiteral("%1").arg(i + 1, 4, 10, QLatin1Char('0'))) ++b.luecke;
            const QList<GLTyp::PosSatz>& p = r[i].positionen;
            if (p.isEmpty() || p.last().ZTyp.trimmed() != QLatin1String("SG")) ++b.halb;
            const QString kunde = r[i].kopf.KdNr.trimmed();
            if (rechnungVon.count(kunde)) ++b.doppelt;
            rechnungVon[kunde] = nr;
        }
        for (const auto& [note, kunde] : kNotes)
            if (!rechnungVon.count(kunde) || reNr(note) != rechnungVon[kunde]) ++b.offen;
        return b;
    }
    void killen(const char* stand, bool schnitt = false);
    // The project moved into a folder whose path is longer than a page, so
    // that every entry of the run's journal (it names the invoice file)
    // crosses a page.
    void langerPfad() {
        QString ordner = folder();
        for (int i = 0; i < 9; ++i) ordner += QLatin1Char('/') + QString(230, QLatin1Char('a' + i));
        ASSERT_TRUE(QDir().mkpath(ordner));
        const QString neu = ordner + QStringLiteral("/Bau");
        ASSERT_GT(neu.size(), 2100);
        for (const char* e : {".Z5L", ".Z5F", ".Z5A", ".Z5R"})
            ASSERT_TRUE(QFile::rename(projekt + QLatin1String(e), neu + QLatin1String(e)));
        projekt = neu;
        zk::currentProject().gProjekt = neu;
    }
};

void LiefToRechKill::killen(const char* stand, bool schnitt) {
    const zk::test::FolderSnapshot vorher(QFileInfo(projekt).path());
    // The changes of a run that is not killed.
    const zk::test::KilledRun ganz =
        zk::test::RunKilledAt(0, [this] { return laufen(zk::Interaction::current()); });
    ASSERT_TRUE(ganz.ended && ganz.code == 0) << "the run failed without a kill";
    ASSERT_GT(ganz.changes, 10);
    Befund summe;
    int kills = 0, faulty = 0;
    for (int k = 1; k <= ganz.changes; ++k) {
        vorher.restore();
        const zk::test::KilledRun lauf = zk::test::RunKilledAt(
            k, [this] { return laufen(zk::Interaction::current()); }, schnitt);
        ASSERT_TRUE(lauf.killed) << "change " << k << " of " << ganz.changes;
        ++kills;
        zk::test::RecordingInteraction nutzer;
        EXPECT_EQ(laufen(nutzer), 0) << "the run after the kill at change " << k;
        Befund b = pruefen();
        b.meldungen = int(nutzer.texts.size());
        summe.doppelt += b.doppelt > 0;
        summe.offen += b.offen > 0;
        summe.halb += b.halb > 0;
        summe.luecke += b.luecke > 0;
        summe.meldungen += b.meldungen > 0;
        if (b.faulty() && ++faulty <= 3)
            ADD_FAILURE() << "killed before change " << k << " of " << ganz.changes << ": billed twice "
                          << b.doppelt << ", notes not marked " << b.offen << ", half invoices " << b.halb
                          << ", numbers out of order " << b.luecke << ", messages " << b.meldungen;
    }
    vorher.restore();
    std::ostringstream s;
    s << (GetParam() ? "detailed" : "group sums") << stand << ": " << kills << " killed runs, " << faulty
      << " faulty (billed twice " << summe.doppelt << ", notes left open " << summe.offen << ", half invoice "
      << summe.halb << ", numbering gap " << summe.luecke << ", the re-run spoke " << summe.meldungen << ")";
    std::cout << "[ kill     ] " << s.str() << std::endl;
    EXPECT_EQ(faulty, 0) << s.str();
}

TEST_P(LiefToRechKill, EveryNoteIsInvoicedOnceAfterAKillAtAnyStep) { killen(""); }

TEST_P(LiefToRechKill, TheListsEmptyFirstInvoiceIsTakenOnceAfterAKillAtAnyStep) {
    ersteRechnungDerListe();
    killen(", the list's empty 0001");
}

// Each change killed inside where it writes across a page, as the kernel
// stops a killed write: the journal's entries are cut at any of their
// fields. The next run settles the journal and bills every note once.
TEST_P(LiefToRechKill, EveryNoteIsInvoicedOnceAfterAKillCutsAWriteBetweenPages) {
    langerPfad();
    killen(", writes cut between pages", true);
}

INSTANTIATE_TEST_SUITE_P(Varianten, LiefToRechKill, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& i) {
                             return i.param ? std::string("Detailliert") : std::string("Gruppensummen");
                         });

}  // namespace LiefToRechKillTestDetail
