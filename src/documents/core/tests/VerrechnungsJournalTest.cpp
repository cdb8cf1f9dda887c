// The journal of a billing run: a journal whose run lives is left alone, one
// whose run ended is settled and removed (or kept while an entry is not
// settled), an entry cut short by a kill is passed over, and a journal made
// by a run that ended before it was named is removed.
#include <QDir>

#include <gtest/gtest.h>

#include "base/records/DocumentRecords.h"
#include "base/storage/KeyedFile.h"
#include "base/storage/KeyedRecordInsert.h"
#include "base/storage/RecordFileStore.h"
#include "documents/core/DokumentArten.h"
#include "documents/core/KopfDefaults.h"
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

// An entry whose invoice was to take the place of the list's empty first
// invoice: the empty one under its number is not the entry's invoice, also
// when the invoice has no positions; filled, it is.
TEST_F(VerrechnungsJournalTest, TheListsEmptyFirstInvoiceIsNotTheEntrysInvoice) {
    const struct Fall {
        const char* was;
        qint32 ptrDrOpt, ptrPos;  // the invoice 0001 in the file
        qint32 eintrag;           // the entry's positions chain
        modZk4_01::JournalRechnung soll;
    } faelle[] = {
        {"still empty, no positions", 0, 0, 0, modZk4_01::JournalRechnung::Fehlt},
        {"still empty", 0, 0, 9, modZk4_01::JournalRechnung::Fehlt},
        {"filled, no positions", 3, 0, 0, modZk4_01::JournalRechnung::Steht},
        {"filled", 3, 9, 9, modZk4_01::JournalRechnung::Steht},
    };
    int n = 0;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        QString datei = path(QStringLiteral("R%1.Z5R").arg(++n));
        qint16 kanal = 0;
        qint32 letzter = 0;
        bool offen = false;
        ASSERT_TRUE(BIBModul01::DB_Open(datei, 100, kanal, letzter, offen));
        GLTyp::RechnungKopf k = GLTyp::RechnungKopf::fromBytes(
            modZk4_01::NeuerDokumentKopf(*modZk4_01::DokumentArtVon(modZk4_01::DokumentArt::Rechnung),
                                         QStringLiteral("0001"))
                .bytes());
        k.PtrDrOpt = f.ptrDrOpt;
        k.PtrPos = f.ptrPos;
        QString key = QStringLiteral("0001");
        EXPECT_EQ(zk::storage::InsertKeyedRecord(kanal, 101, key, k.toBytes()).outcome,
                  zk::storage::KeyedInsert::Inserted);
        EXPECT_EQ(modZk4_01::JournalRechnungSuchen(kanal, {datei, QStringLiteral("0001"), f.eintrag, "x"}),
                  f.soll);
        BIBModul01::DB_Close(kanal, offen);
    }
}

}  // namespace VerrechnungsJournalTestDetail
