// An order made from a quote, killed: the order G1 from quote 0005 is forked
// and killed just before each of its changes to the project's files in turn;
// then the user makes the order G2 from quote 0006. Afterwards the quote 0005
// shows status 1 exactly when its order stands complete, no blank or half
// order G1 is left, and 0006 and G2 are as after any run.
#include <iostream>
#include <sstream>

#include <gtest/gtest.h>

#include "base/platform/Interaction.h"
#include "documents/core/tests/DialogeTestSupport.h"
#include "quotes/core/AuftragAusAnbot.h"
#include "quotes/core/tests/AuftragsListeTestSupport.h"
#include "testsupport/KilledRun.h"

namespace AuftragAusAnbotKillTestDetail {

using DialogeTest::Pos;
using zk::quotes::AnbotsAuswahl;
using Stand = zk::quotes::AuftragAusAnbotStand;

class AuftragAusAnbotKill : public DialogeTest::Projekt {
protected:
    Stand auftragAus(const QString& anbot, const QString& nummer, zk::Interaction& fragen) {
        DialogeTest::AuftragsListe liste(projekt);
        const AnbotsAuswahl wahl{suchen(z5a(), 100, anbot), anbot, nummer, true, true};
        return zk::quotes::AuftragAusAnbot(
                   liste.d, wahl,
                   [&](const QString& n, const zk::quotes::KopfFuellen& f) {
                       return zk::quotes::AuftragEinfuegen(liste.d, n, &fragen, f);
                   },
                   &fragen)
            .stand;
    }
    // The order `nr` stands with the quote's two positions.
    bool ganz(const QString& nr) {
        if (suchen(z5g(), 106, nr) <= 5) return false;
        const GLTyp::AuftragKopf k = auftragKopf(nr);
        return k.PtrPos > 0 && positionen("G", nr, k.PtrPos).size() == 2;
    }
};

TEST_F(AuftragAusAnbotKill, TheQuoteShowsItsOrderExactlyWhenTheOrderStandsComplete) {
    for (const char* nr : {"0005", "0006"})
        anbot(QString::fromLatin1(nr), {Pos{{}, QStringLiteral("A1"), 4}, Pos{{}, QStringLiteral("A2"), 2}});
    const zk::test::FolderSnapshot vorher(folder());
    const auto kind = [this] {
        return auftragAus(QStringLiteral("0005"), QStringLiteral("G1"), zk::Interaction::current()) ==
                       Stand::Angelegt
                   ? 0
                   : 1;
    };
    const zk::test::KilledRun ganzerLauf = zk::test::RunKilledAt(0, kind);
    ASSERT_TRUE(ganzerLauf.ended && ganzerLauf.code == 0) << "the run failed without a kill";
    int kills = 0, faulty = 0, leer = 0;
    for (int k = 1; k <= ganzerLauf.changes; ++k) {
        vorher.restore();
        ASSERT_TRUE(zk::test::RunKilledAt(k, kind).killed) << "change " << k;
        ++kills;
        zk::test::RecordingInteraction nutzer;
        const Stand s = auftragAus(QStringLiteral("0006"), QStringLiteral("G2"), nutzer);
        const bool g1 = ganz(QStringLiteral("G1"));
        leer += !g1 && suchen(z5g(), 106, QStringLiteral("G1")) > 5;
        const bool falsch = (anbotKopf(QStringLiteral("0005")).Stat == 1) != g1 ||
                            (!g1 && suchen(z5g(), 106, QStringLiteral("G1")) > 5);
        const bool zweiter = s != Stand::Angelegt || !ganz(QStringLiteral("G2")) ||
                             anbotKopf(QStringLiteral("0006")).Stat != 1 || !nutzer.texts.isEmpty();
        if ((falsch || zweiter) && ++faulty <= 3)
            ADD_FAILURE() << "killed before change " << k << " of " << ganzerLauf.changes << ": G1 complete "
                          << g1 << ", 0005 status " << anbotKopf(QStringLiteral("0005")).Stat
                          << ", the next order " << (zweiter ? "wrong" : "right") << " "
                          << nutzer.texts.join(u'|').toStdString();
    }
    vorher.restore();
    std::ostringstream out;
    out << "orders from quotes: " << kills << " killed runs, " << faulty
        << " faulty (the quote's status not its order's, or a half order); a half order left " << leer;
    std::cout << "[ kill     ] " << out.str() << std::endl;
    EXPECT_EQ(faulty, 0) << out.str();
}

}  // namespace AuftragAusAnbotKillTestDetail
