// The invoice list's commands: creating under the numbering, the copy with
// its resets and chains of its own, and deleting with the invoicing law off
// and on.
#include <set>

#include <QFile>

#include <gtest/gtest.h>

#include "base/core/CurrentProject.h"
#include "base/core/DateUtil.h"
#include "base/core/QuickPak.h"
#include "base/storage/ChannelIo.h"
#include "documents/core/DokumentArten.h"
#include "documents/core/ErstesDokument.h"
#include "documents/core/tests/KopieKettenTestSupport.h"
#include "invoices/core/RechnungenBefehle.h"
#include "invoices/core/tests/RechnungenTestSupport.h"

namespace RechnungenBefehleTestDetail {

using RechnungenTest::Liste;
using zk::invoices::RechnungenBefehle;

// The tests share one course: fill the invoice file through the fixture's helpers, open a `Liste`,
// run a command built on `l.d` and `umgebung()`, then read the file again through separate
// handles. `umgebung()` hands the command the fixture's question box and clock, so the prompts and
// messages it should raise are queued before the call and `verifyAllUsed()` afterwards shows that
// none was left over.
class RechnungenBefehleTest : public RechnungenTest::Projekt {
protected:
    // Takes the day from the same clock that `umgebung()` gives the commands, so the expected date
    // does not depend on the day the test runs.
    qint32 heute() { return zk::Date2Num(clock().now().date()); }
};

// The first invoice of an empty file is proposed as "0001" and gets the
// defaults and print options 5 and 30 as 0; under the law only the due
// number goes in, and a refusal leaves the file as it was.
TEST_F(RechnungenBefehleTest, CreateProposesAndInsertsByTheNumbering) {
    {
        Liste l(projekt);
        RechnungenBefehle b(l.d, umgebung());
        // The second argument is the answer typed in. It equals the proposal, so the proposal
        // itself has to be checked through `defaultText` further down.
        ui().expectInput(QStringLiteral("Neue Rechnungsnummer eingeben"), QStringLiteral("0001"));
        const zk::AnlegenErgebnis e = b.RechnungAnlegen();
        ui().verifyAllUsed();
        ASSERT_TRUE(e.angelegt());
        EXPECT_EQ(ui().askedInputs().back().defaultText, QStringLiteral("0001"));
        EXPECT_EQ(ui().askedInputs().back().title, QStringLiteral("Rechnung anlegen"));
        // Invoices start at record 6, where `rechnungsNummern()` also starts reading, so the first
        // one makes 6 the last record.
        EXPECT_EQ(l.d.letzter, 6);
    }
    const GLTyp::RechnungKopf k = rechnungKopf(QStringLiteral("0001"));
    EXPECT_EQ(k.Dat, heute());
    EXPECT_EQ(zk::QPRTrim(k.Zei), QStringLiteral("Ing.ICH"));
    EXPECT_EQ(zk::QPRTrim(k.LZv), QStringLiteral("0"));
    ASSERT_GT(k.PtrDrOpt, 0);
    // The list has one slot more than there are options, so an option's number is its index and
    // slot 0 is spare.
    const QList<QVariant> o = druckOptionen(k.PtrDrOpt);
    EXPECT_EQ(o.at(5).toInt(), 0);
    EXPECT_EQ(o.at(30).toInt(), 0);

    gesetz(true);
    // Taken after the law is switched on, because the switch is stored in this same file and would
    // otherwise count as a change.
    const QByteArray vorher = datei(z5r());
    {
        Liste l(projekt);
        RechnungenBefehle b(l.d, umgebung());
        EXPECT_TRUE(b.GesetzEin());
        // Only "0001" exists, so "0002" is due. "0005" would leave a gap, and the refusal names
        // the number that is due.
        ui().expectInput(QStringLiteral("Neue Rechnungsnummer"), QStringLiteral("0005"));
        ui().expectMessage(QStringLiteral("´0002´"));
        EXPECT_FALSE(b.RechnungAnlegen().angelegt());
        // Here the prompt gets no answer. The result then carries an empty number, which tells a
        // cancelled prompt from a created invoice.
        ui().expectInput(QStringLiteral("Neue Rechnungsnummer"), std::nullopt);
        EXPECT_TRUE(b.RechnungAnlegen().nummer.isEmpty());
        ui().verifyAllUsed();
    }
    EXPECT_EQ(datei(z5r()), vorher);
}

// The invoice list's gate made "0001" and nobody filled it: an invoice
// given that number, new or made with a filling (from a quote, an order, a
// copy), takes its place and "0001" is proposed meanwhile; once
// it holds a customer it is an invoice like any other, and one held open by
// a window stays as it is.
TEST_F(RechnungenBefehleTest, TheGatesEmptyFirstInvoiceIsTakenByTheNextInvoiceMade) {
    struct Fall {
        const char* was;
        std::function<void(GLTyp::RechnungKopf&)> aendern;
        const char* vorschlag;
        // True where the new invoice replaces the empty one in its record, false where the number
        // is refused with a message.
        bool anDerenStelle;
        bool gefuellt = false;  // made with a filling (from a quote, an order, a copy)
    };
    const auto kunde = [](GLTyp::RechnungKopf& k) { k.KdNr = QStringLiteral("KUNDE1"); };
    const Fall faelle[] = {
        {"still empty", {}, "0001", true},
        {"still empty, made with a filling", {}, "0001", true, true},
        {"a customer entered", kunde, "0002", false},
        {"a customer entered, made with a filling", kunde, "0002", false, true},
        {"held open by a window", [](GLTyp::RechnungKopf& k) { k.Lock = QStringLiteral("ANDER "); }, "0001",
         false},
    };
    int n = 0;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        // A new project per case (Erste1, Erste2 and so on) starts without an invoice. The gate is
        // passed no path, so `gProjekt` has to point to the new project before the call.
        projekt = path(QStringLiteral("Erste%1").arg(++n));
        zk::currentProject().gProjekt = projekt;
        ui().expectMessage(QStringLiteral("noch keine Rechnung,"), zk::MsgAnswer::vbOK);
        // The callback ignores its argument and returns "0001". -1 is the result for a first
        // invoice that was made.
        ASSERT_EQ(modZk4_01::ErstesDokumentAnlegen(modZk4_01::DokumentArt::Rechnung, {},
                                                   [](const QString&) { return QStringLiteral("0001"); }),
                  -1);
        // Changes the gate's invoice on disk, in record 6, before the list is opened, so the
        // commands meet it as another window would have left it. The handle `k` closes at the end
        // of the block.
        if (f.aendern) {
            DialogeTest::Offen k(z5r(), 100);
            QByteArray b;
            ASSERT_TRUE(zk::storage::GetRecord(k.kanal, 6, b).ok());
            GLTyp::RechnungKopf kopf = GLTyp::RechnungKopf::fromBytes(b);
            f.aendern(kopf);
            ASSERT_TRUE(zk::storage::PutRecord(k.kanal, 6, kopf.toBytes()).ok());
        }
        Liste l(projekt);
        RechnungenBefehle b(l.d, umgebung());
        // The held invoice is still empty, so "0001" stays the proposal although taking it is
        // refused below. With a customer entered the number is used up and "0002" follows.
        EXPECT_EQ(b.NummerVorschlag(), QString::fromLatin1(f.vorschlag));
        if (!f.anDerenStelle) ui().expectMessage(QStringLiteral("0001"));
        // A filling gets the header as raw bytes, changes them in place and returns true to let
        // the creation go on. The address line it sets shows later whether its result reached the
        // file.
        const zk::KopfFuellen fuellung = [](QByteArray& kopf) {
            GLTyp::RechnungKopf k = GLTyp::RechnungKopf::fromBytes(kopf);
            k.RAdr1 = QStringLiteral("Aus dem Auftrag");
            kopf = k.toBytes();
            return true;
        };
        // Both ways of creating must treat the empty first invoice alike: the one that takes a
        // number with a filling, and the one that inserts a ready header.
        const zk::AnlegenErgebnis e = f.gefuellt
                                          ? b.NummerAnlegen(QStringLiteral("0001"), fuellung)
                                          : b.KopfEinfuegen(QStringLiteral("0001"), b.NeuerKopf("0001"));
        ui().verifyAllUsed();
        EXPECT_EQ(e.angelegt(), f.anDerenStelle);
        // One invoice is left in either outcome: a replacement does not add a second "0001", and a
        // refusal adds nothing.
        EXPECT_EQ(rechnungsNummern(), QStringList{QStringLiteral("0001")});
        // The print options tell the two headers apart. The gate's invoice has no chain for them,
        // the one made by the commands has.
        EXPECT_EQ(rechnungKopf(QStringLiteral("0001")).PtrDrOpt > 0, f.anDerenStelle);
        if (f.anDerenStelle) {
            EXPECT_EQ(e.satzNr, 6);
        }
        // The address is there in the second case only. In the fourth a filling is passed too, but
        // the number is refused and the customer's invoice keeps its own address.
        EXPECT_EQ(zk::QPTrim(rechnungKopf(QStringLiteral("0001")).RAdr1) == QLatin1String("Aus dem Auftrag"),
                  f.anDerenStelle && f.gefuellt);
    }
}

// A copy: every chain and position of its own with the source's lines, and
// the fields of a new invoice reset.
TEST_F(RechnungenBefehleTest, CopyResetsTheNewInvoiceAndOwnsItsChains) {
    // The sources carry the lock "ICH", so the empty lock expected in the copy shows that it is
    // not taken over.
    rechnungen({QStringLiteral("0001"), QStringLiteral("0002")}, "ICH");
    const QByteArray quelle = satz(z5r(), suchen(z5r(), 101, QStringLiteral("0001")));
    // Moves the clock on by one day (86,400,000 ms), so the copy's date has to come from the
    // moment of copying and not from the day the sources were made.
    clock().advanceMs(86400000);
    {
        Liste l(projekt);
        RechnungenBefehle b(l.d, umgebung());
        ui().expectInput(QStringLiteral("Neue Rechnungsnummer"), QStringLiteral("0003"));
        // The first invoice is copied although "0002" exists. The proposal is therefore "0003",
        // the number after the last invoice and not the one after the source.
        const zk::KopieErgebnis e = b.RechnungKopieren(zeile(QStringLiteral("0001")));
        ui().verifyAllUsed();
        ASSERT_TRUE(e.kopiert);
        EXPECT_EQ(ui().askedInputs().back().title, QStringLiteral("Rechnung ´0001´ kopieren"));
        EXPECT_EQ(ui().askedInputs().back().defaultText, QStringLiteral("0003"));
    }
    const GLTyp::RechnungKopf a = GLTyp::RechnungKopf::fromBytes(quelle);
    const GLTyp::RechnungKopf k = rechnungKopf(QStringLiteral("0003"));
    EXPECT_EQ(k.Tit, a.Tit);
    EXPECT_EQ(k.KdNr, a.KdNr);
    EXPECT_EQ(k.Dat, heute());
    EXPECT_EQ(zk::QPRTrim(k.Zei), QStringLiteral("Ing.ICH"));
    EXPECT_EQ(zk::QPRTrim(k.Lock), QString());
    // The source was sent, part-paid, dunned, with a second date and bits 1, 5 and 9.
    ASSERT_NE(a.VersFlag, 0);
    ASSERT_NE(a.ZBet, 0);
    // The values are turned into doubles so that one loop can check integer and floating fields
    // alike. The name is printed on a failure, since the value alone would not tell which field
    // was kept.
    for (const auto& [name, wert] : {std::pair{"Dat2", double(k.Dat2)},
                                     {"ZBet", k.ZBet},
                                     {"SKo", k.SKo},
                                     {"PDat", double(k.PDat)},
                                     {"IDat", double(k.IDat)},
                                     {"ManMa", double(k.ManMa)},
                                     {"ManStuf", double(k.ManStuf)},
                                     {"ManDat", double(k.ManDat)},
                                     {"VersFlag", double(k.VersFlag)},
                                     {"PtrCRM", double(k.PtrCRM)}})
        EXPECT_EQ(wert, 0.0) << name;
    // The flag bits are not cleared as a whole: bit 1 is dropped for the new invoice, while 5 and
    // 9 come over from the source.
    EXPECT_FALSE(zk::GetBit(k.Bit, 1));
    EXPECT_TRUE(zk::GetBit(k.Bit, 5));
    EXPECT_TRUE(zk::GetBit(k.Bit, 9));

    const QByteArray kopie = satz(z5r(), suchen(z5r(), 101, QStringLiteral("0003")));
    UebernahmeTest::Projekt p(projekt, RechnungenTest::Rechnungen());
    // Rows name the header's pointer field and the key its chain is filed under. The text chains
    // use f, l, v and r, the other three a blank.
    const KopieKettenTest::Kette ketten[] = {{"PtrTxF", "f", 139, true},    {"PtrTxL", "l", 139, true},
                                             {"PtrTxV", "v", 139, true},    {"PtrTxR", "r", 139, true},
                                             {"PtrKd", " ", 149, false},    {"PtrDrOpt", " ", 149, false},
                                             {"PtrDrForm", " ", 149, false}};
    // Gather the blocks met while following the chains and positions of source and copy, for the
    // comparison at the end.
    std::set<qint32> quellBloecke, kopieBloecke;
    KopieKettenTest::KettenGleichUndEigen<GLTyp::RechnungKopf>(
        p, ketten, quelle, kopie, BIBModul01::PadRight(QStringLiteral("0001"), 10),
        BIBModul01::PadRight(QStringLiteral("0003"), 10), quellBloecke, kopieBloecke);
    const QList<GLTyp::PosSatz> pa = positionen("R", QStringLiteral("0001"), a.PtrPos);
    const QList<GLTyp::PosSatz> pb = positionen("R", QStringLiteral("0003"), k.PtrPos);
    ASSERT_EQ(pb.size(), 3);
    // An empty record is put in front of both lists, so the three positions stand at 1 to 3 and
    // index 0 is unused.
    KopieKettenTest::PositionenGleichUndEigen(p, QList<GLTyp::PosSatz>{GLTyp::PosSatz{}} + pa,
                                              QList<GLTyp::PosSatz>{GLTyp::PosSatz{}} + pb, quellBloecke,
                                              kopieBloecke);
    // Equal contents are not enough. If a block belonged to both invoices, changing or deleting
    // one would damage the other, so the two sets may not overlap.
    for (const qint32 blk : kopieBloecke) EXPECT_EQ(quellBloecke.count(blk), 0u) << blk;
}

// Deletes with the law off and on: the last unsent invoice, the last sent
// one, a middle one and several marked rows.
TEST_F(RechnungenBefehleTest, DeleteUnderTheInvoicingLaw) {
    const struct Fall {
        const char* name;
        bool gesetz;
        QStringList zeilen;  // one: the active row; more: the marked rows
        // Marks "0003" as sent. The other two are unsent in every case.
        bool letzteVersandt;
        const char* meldung;  // the law's message, empty: the question is asked and answered Yes
        QStringList danach;
        const char* sperre = "";        // the lock field of 0003
        const char* sperrMeldung = "";  // the lock's message, after the question
    } faelle[] = {
        {"off, a middle one", false, {"0002"}, false, "", {"0001", "0003"}},
        {"off, several", false, {"0001", "0003"}, true, "", {"0002"}},
        {"on, the last unsent", true, {"0003"}, false, "", {"0001", "0002"}},
        {"on, the last sent", true, {"0003"}, true, "nur die letzte Rechnung", {"0001", "0002", "0003"}},
        {"on, a middle one", true, {"0002"}, false, "nur die letzte Rechnung", {"0001", "0002", "0003"}},
        {"on, several marked",
         true,
         {"0002", "0003"},
         false,
         "nur eine einzelne Rechnung",
         {"0001", "0002", "0003"}},
        {"off, held by another user",
         false,
         {"0003"},
         false,
         "",
         {"0001", "0002", "0003"},
         "MAX",
         "Satz wird momentan von ´MAX´ bearbeitet"},
        {"off, several, one write-protected",
         false,
         {"0002", "0003"},
         false,
         "",
         {"0001", "0003"},
         "******",
         "Satz ist schreibgeschützt!"},
        {"on, the last unsent but held: the law lets it go, its lock keeps it",
         true,
         {"0003"},
         false,
         "",
         {"0001", "0002", "0003"},
         "MAX",
         "Satz wird momentan von ´MAX´ bearbeitet"},
        {"on, the last sent and held: the law refuses first",
         true,
         {"0003"},
         true,
         "nur die letzte Rechnung",
         {"0001", "0002", "0003"},
         "MAX"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // GoogleTest runs `SetUp()` once per test and not per case, so the file is removed and set
        // up again here. Invoices left from the case before would change the numbers and the
        // record count.
        QFile::remove(z5r());
        SetUp();
        for (const char* n : {"0001", "0002", "0003"}) {
            const QString nr = QString::fromLatin1(n);
            rechnung(nr, [&](GLTyp::RechnungKopf& r) {
                r.VersFlag = nr == QStringLiteral("0003") && f.letzteVersandt ? -1 : 0;
                if (nr == QStringLiteral("0003")) r.Lock = QString::fromLatin1(f.sperre);
            });
        }
        gesetz(f.gesetz);
        Liste l(projekt);
        RechnungenBefehle b(l.d, umgebung());
        std::vector<zk::ListenZeile> markiert;
        for (const QString& n : f.zeilen) markiert.push_back(zeile(n));
        const bool mehrere = markiert.size() > 1;
        // With the law on, several marked rows are refused before any question. The other refusals
        // under the law come after the question was answered Yes, as in the case of the middle
        // invoice.
        const bool vorab = f.gesetz && mehrere;
        if (!vorab)
            ui().expectMessage(mehrere
                                   ? QStringLiteral("markierten Rechnungen wirklich löschen")
                                   : QStringLiteral("Rechnung ´") + f.zeilen.first() + QStringLiteral("´"),
                               zk::MsgAnswer::vbYes);
        // The messages are queued in the order they must appear: the question, then the law's
        // refusal or the lock's message. For the sent and held invoice only the law's message is
        // queued, because the lock is not reached.
        if (*f.meldung) ui().expectMessage(QString::fromUtf8(f.meldung));
        if (*f.sperrMeldung) ui().expectMessage(QString::fromUtf8(f.sperrMeldung));
        // A single row goes in as the active row with an empty list of marked ones. With several,
        // the marked list decides what is deleted.
        const zk::invoices::RechnungenLoeschErgebnis e =
            b.RechnungenLoeschen(markiert.front(), mehrere ? markiert : std::vector<zk::ListenZeile>{});
        ui().verifyAllUsed();
        // The flag stands for a refusal by the law only. An invoice kept by its lock leaves it
        // false, although nothing was deleted.
        EXPECT_EQ(e.gesetz, *f.meldung != '\0');
        // One locked invoice does not stop the others: with "0002" and "0003" marked and "0003"
        // write-protected, "0002" still goes.
        EXPECT_EQ(rechnungsNummern(), f.danach);
        // The list's own last record must follow the deletion. Two invoices left of three give 5 +
        // 2 = 7, so no gap stays behind in the file.
        EXPECT_EQ(l.d.letzter, qint32(5 + f.danach.size()));
    }
}

// The law's switch as the list writes and reads it.
TEST_F(RechnungenBefehleTest, TheLawSwitch) {
    Liste l(projekt);
    RechnungenBefehle b(l.d, umgebung());
    // A new invoice file counts as one with the law off.
    EXPECT_FALSE(b.GesetzEin());
    ASSERT_TRUE(b.GesetzSchalten(true));
    EXPECT_TRUE(b.GesetzEin());
    QByteArray s2;
    ASSERT_TRUE(zk::storage::GetRecord(l.d.kopfKanal, 2, s2).ok());
    // The switch is the first two bytes of record 2. On is written as the 16-bit value -1, which
    // is FF FF on disk.
    EXPECT_EQ(s2.left(2), QByteArray("\xFF\xFF", 2));
    ASSERT_TRUE(b.GesetzSchalten(false));
    EXPECT_FALSE(b.GesetzEin());
}

}  // namespace RechnungenBefehleTestDetail
