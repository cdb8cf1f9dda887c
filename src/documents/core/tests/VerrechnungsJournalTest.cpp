// The journal of a billing run: a journal whose run lives is left alone, one
// whose run ended is settled and removed (or kept while an entry is not
// settled), a journal made by a run that ended before its first entry is
// removed, a last entry a kill cut is no entry, and a damaged journal, or
// one whose invoice file is not there, is kept, not settled and named.
#include <iostream>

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
#include "testsupport/KilledRun.h"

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

// A run killed while its last entry goes in: the kill stops the write
// between two pages, so an entry crossing a page is left cut at any byte
// of it. It was announced before its invoice, so no invoice went in under
// it: the entries before it are settled and the journal goes. Bytes a kill
// cannot leave (a line broken before the last, garbage at the end) are
// still kept as damage.
TEST_F(VerrechnungsJournalTest, AnEntryAKillCutIsNoEntryAndOtherDamageIsKept) {
    const JournalEintrag a{path(QStringLiteral("BAU.Z5R")), QStringLiteral("0001"), 5, "0002\n0003"};
    QByteArray viele;  // the marks of an invoice of many sources, a few KiB
    for (int i = 1; i <= 600; ++i) viele += QByteArray::number(10000 + i) + '\n';
    const JournalEintrag b{path(QStringLiteral("BAU.Z5R")), QStringLiteral("0002"), -77, viele};
    QByteArray heil;
    QString pfad;
    qsizetype ersterEintrag = 0;
    {
        const auto j = modZk4_01::VerrechnungsJournal::Anlegen(stamm());
        ASSERT_TRUE(j);
        ASSERT_TRUE(j->Vormerken(a));
        ersterEintrag = zk::test::ReadFile(j->Pfad()).size();
        ASSERT_TRUE(j->Vormerken(b));
        pfad = j->Pfad();
        heil = zk::test::ReadFile(pfad);
    }
    ASSERT_LT(ersterEintrag, 4096);
    ASSERT_GT(heil.size(), 4096 + 1024) << "the last entry crosses pages";
    // Cut at every byte of the last entry, up to its LF.
    int abgelehnt = 0, falsch = 0;
    for (qsizetype schnitt = ersterEintrag; schnitt < heil.size(); ++schnitt) {
        zk::test::WriteFile(pfad, heil.left(schnitt));
        QList<JournalEintrag> gesehen;
        const modZk4_01::JournalNachtrag n =
            modZk4_01::JournaleNachtragen(stamm(), [&](const JournalEintrag& e) {
                gesehen << e;
                return true;
            });
        abgelehnt += !n.unlesbar.isEmpty();
        const bool gut = n.erledigt && gesehen.size() == 1 && gesehen[0].nummer == a.nummer &&
                         gesehen[0].marken == a.marken && journale().isEmpty();
        if (!gut && ++falsch <= 3) ADD_FAILURE() << "cut after byte " << schnitt << " of " << heil.size();
    }
    std::cout << "[ cut      ] " << heil.size() - ersterEintrag << " journals cut inside their last entry, "
              << abgelehnt << " kept as damaged" << std::endl;
    EXPECT_EQ(abgelehnt, 0);
    EXPECT_EQ(falsch, 0);

    const qsizetype mitte = ersterEintrag / 2 + 4;  // inside the first entry
    QByteArray gebrochen = heil;
    gebrochen[mitte] = 'x';
    QByteArray ohneLf = heil;
    ohneLf.remove(ersterEintrag - 1, 1);  // the first entry runs into the second
    const struct Fall {
        const char* was;
        QByteArray bytes;
    } faelle[] = {
        {"a byte of the first entry broken", gebrochen},
        {"a byte of the first entry broken, the last cut", gebrochen.left(5000)},
        {"the first entry without its LF", ohneLf},
        {"the first entry cut, the second after it", heil.left(mitte) + heil.mid(ersterEintrag)},
        {"garbage after the last entry", heil + "Zq"},
        {"garbage after a cut", heil.left(5000) + "Zq"},
        {"a field too many in the cut", heil.left(ersterEintrag) + "E 61 62 3 64 "},
        {"upper-case hex in the cut", heil.left(ersterEintrag + 4) + "A"},
        {"letters in the cut chain block",
         heil.left(heil.indexOf(' ', heil.indexOf(' ', ersterEintrag + 2) + 1) + 1) + "1a"},
        {"only the first line and a cut entry", heil.left(7) + heil.mid(ersterEintrag, 300)},
        {"zeros after the last entry", heil + QByteArray(3000, '\0')},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        zk::test::WriteFile(pfad, f.bytes);
        int gesehen = 0;
        const modZk4_01::JournalNachtrag n =
            modZk4_01::JournaleNachtragen(stamm(), [&](const JournalEintrag&) {
                ++gesehen;
                return true;
            });
        EXPECT_EQ(gesehen, 0);
        EXPECT_EQ(n.unlesbar, QStringList{pfad});
        EXPECT_EQ(zk::test::ReadFile(pfad), f.bytes) << "kept as it is";
    }
}

// The same by a kill: a run notes a small entry and then one of a few KiB,
// killed at each of its writes, the last one stopped where it crosses a
// page; the first entry is sized so that the page ends at another field of
// the second each time. The next settling never keeps the journal as
// damaged and sees the first entry once its write returned, never the cut
// one.
TEST_F(VerrechnungsJournalTest, AJournalAKilledRunLeftIsAlwaysSettled) {
    const QString datei = path(QStringLiteral("BAU.Z5R"));
    QByteArray viele;
    for (int i = 1; i <= 500; ++i) viele += QByteArray::number(10000 + i) + '\n';
    const JournalEintrag b{datei, QStringLiteral("0002"), 123456, viele};
    const QByteArray zeileB = QByteArrayLiteral("E ") + datei.toUtf8().toHex() + " 30303032 123456 ";
    const qsizetype leerA = 7 + (QByteArrayLiteral("E ") + datei.toUtf8().toHex() + " 30303031 5  \n").size();
    const qsizetype ziele[] = {0,
                               1,
                               2,
                               3,
                               zeileB.size() - 17,
                               zeileB.size() - 16,
                               zeileB.size() - 12,
                               zeileB.size() - 7,
                               zeileB.size() - 1,
                               zeileB.size(),
                               zeileB.size() + 1,
                               500};
    int abgelehnt = 0, versuche = 0;
    for (const qsizetype ziel : ziele) {
        // The page ends `ziel` bytes into the second entry.
        const qsizetype marken = (4096 - ziel - leerA + 1) / 2;
        const JournalEintrag a{datei, QStringLiteral("0001"), 5, QByteArray(marken, 'm')};
        const auto lauf = [&] {
            const auto j = modZk4_01::VerrechnungsJournal::Anlegen(stamm());
            return j && j->Vormerken(a) && j->Vormerken(b) ? 0 : 1;
        };
        const zk::test::KilledRun ganz = zk::test::RunKilledAt(0, lauf);
        ASSERT_TRUE(ganz.ended && ganz.code == 0);
        ASSERT_EQ(nachtragen(true).size(), 2);
        for (int k = 1; k <= ganz.changes; ++k) {
            SCOPED_TRACE(testing::Message() << "the page ends " << ziel << " bytes into it, kill at " << k);
            ++versuche;
            ASSERT_TRUE(zk::test::RunKilledAt(k, lauf, true).killed);
            const modZk4_01::JournalNachtrag n =
                modZk4_01::JournaleNachtragen(stamm(), [&](const JournalEintrag& e) {
                    EXPECT_EQ(e.nummer, a.nummer) << "only the entry written whole";
                    return true;
                });
            abgelehnt += !n.unlesbar.isEmpty();
            EXPECT_TRUE(n.erledigt);
            EXPECT_TRUE(journale().isEmpty());
            for (const QString& j : journale()) QFile::remove(path(j));
        }
    }
    std::cout << "[ kill     ] " << versuche << " killed runs, " << abgelehnt << " journals kept as damaged"
              << std::endl;
    EXPECT_EQ(abgelehnt, 0);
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
