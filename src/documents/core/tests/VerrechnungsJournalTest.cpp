// The journal of a billing run: a journal whose run lives is left alone, one
// whose run ended is settled and removed (or kept while an entry is not
// settled), an entry cut short by a kill is passed over, and a journal made
// by a run that ended before it was named is removed.
#include <QDir>

#include <gtest/gtest.h>

#include "documents/core/VerrechnungsJournal.h"
#include "testsupport/Fixture.h"

namespace VerrechnungsJournalTestDetail {

using modZk4_01::JournalEintrag;

class VerrechnungsJournalTest : public zk::test::Fixture {
protected:
    QString stamm() { return path(QStringLiteral("BAU.Z5L")); }
    QStringList journale() { return QDir(folder()).entryList({QStringLiteral("BAU.Z5L.VJ*")}, QDir::Files); }
    // The entries the settling saw; each answers `erledigt`.
    QList<JournalEintrag> nachtragen(bool erledigt, bool* alle = nullptr) {
        QList<JournalEintrag> gesehen;
        const bool a = modZk4_01::JournaleNachtragen(stamm(), [&](const JournalEintrag& e) {
            gesehen << e;
            return erledigt;
        });
        if (alle) *alle = a;
        return gesehen;
    }
};

TEST_F(VerrechnungsJournalTest, ALiveRunsJournalIsLeftAloneAndAnEndedOneSettled) {
    const JournalEintrag a{path(QStringLiteral("BAU.Z5R")), QStringLiteral("0007"), 4711,
                           QByteArray("0001\n0002 \xe4", 10)};
    const JournalEintrag b{path(QStringLiteral("BAU.Z5R")), QStringLiteral("R 8"), 12, {}};
    {
        const auto j = modZk4_01::VerrechnungsJournal::Anlegen(stamm());
        ASSERT_TRUE(j);
        ASSERT_TRUE(j->Vormerken(a));
        ASSERT_TRUE(j->Vormerken(b));
        ASSERT_EQ(journale().size(), 1);
        bool alle = false;
        EXPECT_TRUE(nachtragen(true, &alle).isEmpty()) << "its run goes on";
        EXPECT_TRUE(alle);
        EXPECT_EQ(journale().size(), 1);
    }
    // The run ended without finishing: its entries are settled.
    bool alle = true;
    QList<JournalEintrag> e = nachtragen(false, &alle);
    ASSERT_EQ(e.size(), 2);
    EXPECT_EQ(e[0].rechnungsDatei, a.rechnungsDatei);
    EXPECT_EQ(e[0].nummer, a.nummer);
    EXPECT_EQ(e[0].positionen, a.positionen);
    EXPECT_EQ(e[0].marken, a.marken);
    EXPECT_EQ(e[1].nummer, b.nummer);
    EXPECT_FALSE(alle);
    EXPECT_EQ(journale().size(), 1) << "an entry not settled keeps its journal";
    EXPECT_EQ(nachtragen(true, &alle).size(), 2);
    EXPECT_TRUE(alle);
    EXPECT_TRUE(journale().isEmpty());
}

TEST_F(VerrechnungsJournalTest, AnEntryCutShortIsPassedOverAndAFinishedJournalIsGone) {
    QString pfad;
    {
        const auto j = modZk4_01::VerrechnungsJournal::Anlegen(stamm());
        ASSERT_TRUE(j);
        ASSERT_TRUE(j->Vormerken({QStringLiteral("/p/BAU.Z5R"), QStringLiteral("0001"), 5, "x"}));
        pfad = j->Pfad();
    }
    // A kill inside the next write: the line has no end.
    QByteArray bytes = zk::test::ReadFile(pfad);
    zk::test::WriteFile(pfad, bytes + "E 2f 30 3");
    const QList<JournalEintrag> e = nachtragen(true);
    ASSERT_EQ(e.size(), 1);
    EXPECT_EQ(e[0].nummer, QStringLiteral("0001"));
    EXPECT_TRUE(journale().isEmpty());

    const auto j = modZk4_01::VerrechnungsJournal::Anlegen(stamm());
    ASSERT_TRUE(j);
    EXPECT_TRUE(j->Abschliessen());
    EXPECT_TRUE(journale().isEmpty());
    // Made by a run that ended before it was named: removed unread.
    zk::test::WriteFile(stamm() + QStringLiteral(".VJ~1f"), "ZKVJ 1\n");
    EXPECT_TRUE(nachtragen(true).isEmpty());
    EXPECT_TRUE(journale().isEmpty());
}

}  // namespace VerrechnungsJournalTestDetail
