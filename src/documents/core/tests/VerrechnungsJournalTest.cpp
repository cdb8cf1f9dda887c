// The journal of a billing run: a journal whose run lives is left alone, one
// whose run ended is settled and removed (or kept while an entry is not
// settled), a journal made by a run that ended before its first entry is
// removed, and a damaged journal, or one whose invoice file is not there,
// is kept, not settled and named.
#include <QDir>

#include <gtest/gtest.h>

#include "base/records/DocumentRecords.h"
#include "base/storage/KeyedFile.h"
#include "base/storage/KeyedRecordInsert.h"
#include "base/storage/RecordFileStore.h"
#include "documents/core/DokumentArten.h"
#include "documents/core/KopfDefaults.h"
#include "documents/core/VerrechnungsJournal.h"
#include "testsupport/DamagedFiles.h"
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
        const modZk4_01::JournalNachtrag a =
            modZk4_01::JournaleNachtragen(stamm(), [&](const JournalEintrag& e) {
                gesehen << e;
                return erledigt;
            });
        if (alle) *alle = a.erledigt;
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

TEST_F(VerrechnungsJournalTest, AJournalWithoutEntriesOrFinishedIsGone) {
    {
        const auto j = modZk4_01::VerrechnungsJournal::Anlegen(stamm());
        ASSERT_TRUE(j);
        EXPECT_TRUE(j->Abschliessen());
        EXPECT_TRUE(journale().isEmpty());
    }
    {
        const auto j = modZk4_01::VerrechnungsJournal::Anlegen(stamm());
        ASSERT_TRUE(j);
        ASSERT_TRUE(j->Vormerken({QStringLiteral("/p/BAU.Z5R"), QStringLiteral("0001"), 5, "x"}));
        EXPECT_TRUE(j->Abschliessen());
        EXPECT_TRUE(journale().isEmpty());
    }
    {
        const auto j = modZk4_01::VerrechnungsJournal::Anlegen(stamm());
        ASSERT_TRUE(j);
        EXPECT_EQ(journale().size(), 1);
    }
    EXPECT_TRUE(journale().isEmpty()) << "a run that ends before its first entry leaves nothing";
    // Made by a run killed before its first entry: removed unread.
    zk::test::WriteFile(stamm() + QStringLiteral(".VJ~1f"), "ZKVJ 1\nE 2f 30 3 78\n");
    bool alle = false;
    EXPECT_TRUE(nachtragen(true, &alle).isEmpty());
    EXPECT_TRUE(alle);
    EXPECT_TRUE(journale().isEmpty());
}

// Bytes under a journal's name that are not its first line and whole
// entries come only from damage, and may hide an invoice that went in: the
// journal stays as it is, none of it is settled, and the message names it.
TEST_F(VerrechnungsJournalTest, ADamagedJournalIsKeptUnsettledAndNamed) {
    QByteArray heil;
    QString pfad;
    {
        const auto j = modZk4_01::VerrechnungsJournal::Anlegen(stamm());
        ASSERT_TRUE(j);
        ASSERT_TRUE(j->Vormerken({path(QStringLiteral("BAU.Z5R")), QStringLiteral("0001"), 5, "0002\n0003"}));
        pfad = j->Pfad();
        heil = zk::test::ReadFile(pfad);
    }
    for (const zk::test::Damaged::Fall& f : zk::test::Damaged::Journale(heil)) {
        SCOPED_TRACE(f.was);
        zk::test::WriteFile(pfad, f.bytes);
        int gesehen = 0;
        const modZk4_01::JournalNachtrag n =
            modZk4_01::JournaleNachtragen(stamm(), [&](const JournalEintrag&) {
                ++gesehen;
                return true;
            });
        EXPECT_EQ(gesehen, 0) << "nothing of it is settled";
        EXPECT_FALSE(n.erledigt);
        EXPECT_EQ(n.unlesbar, QStringList{pfad});
        EXPECT_EQ(zk::test::ReadFile(pfad), f.bytes) << "kept as it is";
        const QString m = n.Meldung(QStringLiteral("sonst"));
        EXPECT_TRUE(m.contains(QStringLiteral("´") + pfad + QStringLiteral("´"))) << m.toStdString();
        EXPECT_TRUE(m.contains(QStringLiteral("löschen"))) << "what to do: " << m.toStdString();
    }
    // The sound journal is settled and goes.
    zk::test::WriteFile(pfad, heil);
    bool alle = false;
    EXPECT_EQ(nachtragen(true, &alle).size(), 1);
    EXPECT_TRUE(alle);
    EXPECT_TRUE(journale().isEmpty());
}

TEST_F(VerrechnungsJournalTest, AJournalWhoseInvoiceFileIsNotThereIsKeptAndNamed) {
    const QString weg = path(QStringLiteral("ALT.Z5R"));
    {
        const auto j = modZk4_01::VerrechnungsJournal::Anlegen(stamm());
        ASSERT_TRUE(j);
        ASSERT_TRUE(j->Vormerken({weg, QStringLiteral("0001"), 5, "x"}));
        ASSERT_TRUE(j->Vormerken({path(QStringLiteral("BAU.Z5R")), QStringLiteral("0002"), 6, "y"}));
    }
    const auto nachtragen = [&] {
        return modZk4_01::JournaleNachtragen(stamm(), [&](const JournalEintrag& e) {
            return e.rechnungsDatei == weg ? modZk4_01::Nachtrag::ZielFehlt : modZk4_01::Nachtrag::Erledigt;
        });
    };
    for (int mal = 0; mal < 2; ++mal) {
        const modZk4_01::JournalNachtrag n = nachtragen();
        EXPECT_FALSE(n.erledigt);
        ASSERT_EQ(journale().size(), 1) << "never dropped";
        EXPECT_EQ(n.ohneZiel, QStringList{path(journale().at(0))});
        EXPECT_EQ(n.fehlendeZiele, QStringList{weg});
        const QString m = n.Meldung(QStringLiteral("sonst"));
        EXPECT_TRUE(m.contains(journale().at(0)) && m.contains(weg)) << m.toStdString();
    }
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
