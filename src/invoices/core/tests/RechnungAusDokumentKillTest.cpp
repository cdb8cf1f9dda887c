// An invoice made from a quote, killed: the copy of quote 0005 into invoice
// 0001 is forked and killed just before each of its changes to the project's
// files in turn; then the user makes the next invoice, from quote 0006.
// Afterwards the quote 0005 is marked as billed exactly when an invoice was
// made from it, and only one was; every invoice stands whole with its two
// positions; the numbers run from 0001 without a gap.
#include <iostream>
#include <sstream>

#include <gtest/gtest.h>

#include <QDir>

#include "base/core/QuickPak.h"
#include "base/platform/Interaction.h"
#include "invoices/core/RechnungAusDokument.h"
#include "invoices/core/tests/RechnungenTestSupport.h"
#include "testsupport/DamagedFiles.h"
#include "testsupport/KilledRun.h"

namespace RechnungAusDokumentKillTestDetail {

using DialogeTest::Pos;
using RechnungenTest::Liste;
using Stand = zk::invoices::RechnungAusDokumentStand;

class RechnungAusDokumentKill : public RechnungenTest::Projekt {
protected:
    // The invoice from quote `anbot` under the number proposed.
    Stand rechnungAus(const QString& anbot, zk::Interaction& fragen) {
        Liste l(projekt);
        zk::BefehlsUmgebung u;
        u.fragen = &fragen;
        u.uhr = &clock();
        zk::invoices::RechnungenBefehle b(l.d, u);
        const qint32 satz = suchen(z5a(), 100, anbot);
        return zk::invoices::RechnungAusDokument(b, {1, satz, anbot, b.NummerVorschlag(), true, true, 1},
                                                 &fragen)
            .stand;
    }
};

TEST_F(RechnungAusDokumentKill, TheQuoteIsMarkedExactlyWhenItsInvoiceStands) {
    for (const char* nr : {"0005", "0006"})
        anbot(QString::fromLatin1(nr), {Pos{{}, QStringLiteral("A1"), 4}, Pos{{}, QStringLiteral("A2"), 2}});
    const zk::test::FolderSnapshot vorher(folder());
    const auto kind = [this] {
        return rechnungAus(QStringLiteral("0005"), zk::Interaction::current()) == Stand::Angelegt ? 0 : 1;
    };
    const zk::test::KilledRun ganz = zk::test::RunKilledAt(0, kind);
    ASSERT_TRUE(ganz.ended && ganz.code == 0) << "the run failed without a kill";
    int kills = 0, faulty = 0, unmarkiert = 0, doppelt = 0, halb = 0, luecke = 0, meldungen = 0;
    for (int k = 1; k <= ganz.changes; ++k) {
        vorher.restore();
        ASSERT_TRUE(zk::test::RunKilledAt(k, kind).killed) << "change " << k << " of " << ganz.changes;
        ++kills;
        zk::test::RecordingInteraction nutzer;
        const Stand s = rechnungAus(QStringLiteral("0006"), nutzer);
        int ausFuenf = 0, ausSechs = 0, ganzeFehlen = 0, nummernFalsch = 0;
        const QStringList nummern = rechnungsNummern();
        for (int i = 0; i < nummern.size(); ++i) {
            if (nummern[i] != QStringLiteral("%1").arg(i + 1, 4, 10, QLatin1Char('0'))) ++nummernFalsch;
            const GLTyp::RechnungKopf r = rechnungKopf(nummern[i]);
            ausFuenf += zk::QPTrim(r.BasAnb) == QLatin1String("0005");
            ausSechs += zk::QPTrim(r.BasAnb) == QLatin1String("0006");
            if (positionen("R", nummern[i], r.PtrPos).size() != 2) ++ganzeFehlen;
        }
        const bool fuenfMarkiert = anbotKopf(QStringLiteral("0005")).Stat == 1;
        const bool falsch = fuenfMarkiert != (ausFuenf == 1);
        const bool zweimal = ausFuenf > 1 || ausSechs != 1 || anbotKopf(QStringLiteral("0006")).Stat != 1;
        const bool gesagt = s != Stand::Angelegt || !nutzer.texts.isEmpty();
        unmarkiert += falsch;
        doppelt += zweimal;
        halb += ganzeFehlen > 0;
        luecke += nummernFalsch > 0;
        meldungen += gesagt;
        if ((falsch || zweimal || ganzeFehlen || nummernFalsch || gesagt) && ++faulty <= 3)
            ADD_FAILURE() << "killed before change " << k << " of " << ganz.changes << ": invoices from 0005 "
                          << ausFuenf << ", 0005 marked " << fuenfMarkiert << ", from 0006 " << ausSechs
                          << ", half invoices " << ganzeFehlen << ", numbers out of order " << nummernFalsch
                          << ", messages " << nutzer.texts.join(u'|').toStdString();
    }
    vorher.restore();
    std::ostringstream out;
    out << "invoices from quotes: " << kills << " killed runs, " << faulty << " faulty (source mark wrong "
        << unmarkiert << ", billed twice " << doppelt << ", half invoice " << halb << ", numbering gap "
        << luecke << ", messages " << meldungen << ")";
    std::cout << "[ kill     ] " << out.str() << std::endl;
    EXPECT_EQ(faulty, 0) << out.str();
}

// Killed before its last change the run leaves invoice 0001 from quote
// 0005 standing and the quote's mark to its journal; then the journal is
// damaged. The next invoice is refused with one message naming the
// journal, and nothing is written; with the sound journal back the quote
// gets its mark and the next invoice goes in.
TEST_F(RechnungAusDokumentKill, ADamagedJournalIsKeptAndNothingIsMadeOverIt) {
    for (const char* nr : {"0005", "0006"})
        anbot(QString::fromLatin1(nr), {Pos{{}, QStringLiteral("A1"), 4}, Pos{{}, QStringLiteral("A2"), 2}});
    const auto kind = [this] {
        return rechnungAus(QStringLiteral("0005"), zk::Interaction::current()) == Stand::Angelegt ? 0 : 1;
    };
    const zk::test::FolderSnapshot vorher(folder());
    const zk::test::KilledRun ganz = zk::test::RunKilledAt(0, kind);
    ASSERT_TRUE(ganz.ended && ganz.code == 0);
    vorher.restore();
    ASSERT_TRUE(zk::test::RunKilledAt(ganz.changes, kind).killed);
    ASSERT_EQ(rechnungsNummern(), QStringList{"0001"});
    ASSERT_EQ(anbotKopf(QStringLiteral("0005")).Stat, 0);
    const QStringList j = QDir(folder()).entryList({QStringLiteral("*.VJ*")}, QDir::Files);
    ASSERT_EQ(j.size(), 1);
    const QString journal = path(j.front());
    const QByteArray heil = zk::test::ReadFile(journal);
    for (const zk::test::Damaged::Fall& f : zk::test::Damaged::Journale(heil)) {
        SCOPED_TRACE(f.was);
        zk::test::WriteFile(journal, f.bytes);
        zk::test::RecordingInteraction nutzer;
        EXPECT_EQ(rechnungAus(QStringLiteral("0006"), nutzer), Stand::Fehler);
        ASSERT_EQ(nutzer.texts.size(), 1) << nutzer.texts.join(u'|').toStdString();
        EXPECT_TRUE(nutzer.texts[0].startsWith(QStringLiteral("Die Vormerkdatei ´") + journal + u'´'))
            << nutzer.texts[0].toStdString();
        EXPECT_EQ(rechnungsNummern(), QStringList{"0001"});
        EXPECT_EQ(zk::test::ReadFile(journal), f.bytes);
    }
    zk::test::WriteFile(journal, heil);
    zk::test::RecordingInteraction nutzer;
    EXPECT_EQ(rechnungAus(QStringLiteral("0006"), nutzer), Stand::Angelegt);
    EXPECT_EQ(anbotKopf(QStringLiteral("0005")).Stat, 1);
    EXPECT_EQ(rechnungsNummern(), (QStringList{"0001", "0002"}));
    EXPECT_TRUE(QDir(folder()).entryList({QStringLiteral("*.VJ*")}, QDir::Files).isEmpty());
}

}  // namespace RechnungAusDokumentKillTestDetail
