// Taking documents over from another project: headers, chains, positions,
// the resets of the copy, take-all and the billing marks.
#include <QDir>

#include <gtest/gtest.h>

#include "base/core/CurrentProject.h"
#include "base/core/DateUtil.h"
#include "base/core/FolderSettings.h"
#include "base/core/ProgramIdentity.h"
#include "base/core/QuickPak.h"
#include "base/platform/Registry.h"
#include "base/storage/ChainTexts.h"
#include "base/storage/ChannelIo.h"
#include "documents/core/DokumentArten.h"
#include "documents/core/ErstesDokument.h"
#include "documents/core/Rechnungslegungsgesetz.h"
#include "documents/core/Zk4DatUebernLogik.h"
#include "documents/core/tests/UebernahmeTestSupport.h"
#include "internal/core/Liz2004Cls.h"
#include "internal/core/LizVerrechnung.h"
#include "internal/core/tests/LizenzTestSupport.h"
#include "testsupport/DamagedFiles.h"
#include "testsupport/Fixture.h"
#include "testsupport/MoveBetweenSearchAndRead.h"
#include "testsupport/OffeneDateien.h"

namespace Zk4DatUebernLogikTestDetail {

using UebernahmeTest::Art;
using UebernahmeTest::Projekt;

// Tests fill source and target through Projekt objects in a block of their own, which ends before
// the take-over, and open new ones afterwards to read what reached the files. Document headers
// start at record 6, so a `letzter` of 5 means a file without documents.
class Zk4DatUebern : public zk::test::Fixture {
protected:
    void SetUp() override {
        quelle = path(QStringLiteral("Quelle"));
        zk::currentProject().gProjekt = path(QStringLiteral("Ziel"));
        zk::folderSettings().glAdrPf = folder() + QStringLiteral("/");
    }
    // The logic for `art` with the source chosen and its list filled.
    std::unique_ptr<Zk4DatUebernLogik> logik(const Art& art, const QString& basis = {}) {
        auto l = std::make_unique<Zk4DatUebernLogik>(art.aktion);
        // An empty `basis` means the usual source; a test may name another project, even the
        // target itself.
        l->setQuellBasis(basis.isEmpty() ? quelle : basis);
        l->ListeFuellen();
        return l;
    }
    // Called by the billing test alone, as its first step, before the licence data and the logic
    // are set up.
    void intern() {
        BIBModul01::Reg_SetValue(BIBModul01::HKEY_LOCAL_MACHINE, zk::programIdentity().gProgramKey,
                                 QStringLiteral("VelmarLVW"), QStringLiteral("VLW-INTERN"));
    }
    QString quelle;
};

// Every field of the header as the source had it, but the number, the date,
// the chains, the CRM link and the lock field.
void GleichBisAufDieKopie(const Art& art, QByteArray quelle, QByteArray ziel) {
    // Names what may differ; the loop below goes through the whole field table, so a field added
    // to the layout is compared unless it is listed here.
    QStringList ausgenommen{"Nr", "Dat", "PtrPos", "PtrCRM", "Lock"};
    // Chain starts differ by nature, because the copy has blocks of its own.
    for (const auto& k : art.ketten) ausgenommen << QString::fromLatin1(k.feld);
    // Action 2 is the invoice, whose dunning, payment and date fields are reset in the copy.
    // AnInvoiceIsResetAndKeepsItsDateOnlyInATakeAll checks their new values.
    if (art.aktion == 2)
        ausgenommen << QStringList{"Dat2",  "ZBet",    "SKo",    "PDat",     "IDat",
                                   "ManMa", "ManStuf", "ManDat", "VersFlag", "Bit"};
    for (const GLTyp::FieldInfo& f : art.felder) {
        if (!ausgenommen.contains(QString::fromLatin1(f.name))) {
            EXPECT_EQ(ziel.mid(f.offset, f.width), quelle.mid(f.offset, f.width)) << f.name;
        }
    }
}

TEST_F(Zk4DatUebern, EachKindArrivesWithItsOwnCopiesOfEveryChain) {
    for (const Art& art : UebernahmeTest::Arten()) {
        SCOPED_TRACE(art.endung);
        {
            Projekt q(quelle, art);
            q.dokument(QStringLiteral("0001"));
        }
        // Both source files are kept byte for byte, so that the comparison after the take-over
        // also sees a change that leaves the size alone.
        const QByteArray quellKopf = zk::test::ReadFile(quelle + QString::fromLatin1(art.endung));
        const QByteArray quellFolge = zk::test::ReadFile(quelle + QStringLiteral(".Z5F"));
        auto l = logik(art);
        ASSERT_EQ(l->grid().maxRows(), 1);
        EXPECT_EQ(l->caption(), l->wort() + QStringLiteral(" übernehmen"));
        // The blanks around the number are deliberate: it has to arrive trimmed and then padded to
        // the ten characters of the key.
        EXPECT_EQ(l->BelegUebernehmen(1, QStringLiteral(" 0100 "), false, false),
                  Zk4DatUebernLogik::Ergebnis::Uebernommen);
        EXPECT_EQ(zk::test::ReadFile(quelle + QString::fromLatin1(art.endung)), quellKopf)
            << "source untouched";
        EXPECT_EQ(zk::test::ReadFile(quelle + QStringLiteral(".Z5F")), quellFolge) << "source untouched";

        Projekt q(quelle, art);
        Projekt z(zk::currentProject().gProjekt, art);
        const QByteArray a = q.satz(q.suchen(QStringLiteral("0001")));
        const qint32 zs = z.suchen(QStringLiteral("0100"));
        ASSERT_GT(zs, 5);
        const QByteArray b = z.satz(zs);
        GleichBisAufDieKopie(art, a, b);
        // Reads a four-byte field of a header record as a number, be it a date or the first block
        // of a chain.
        const auto feld = [&art](const QByteArray& s, const char* f) {
            return zk::CVL(s.mid(UebernahmeTest::Offset(art, f), 4));
        };
        EXPECT_EQ(b.left(10), QByteArray("0100      "));
        EXPECT_EQ(feld(b, "Dat"), zk::Date2Num());
        // GleichBisAufDieKopie leaves this field out, so its new value is checked here, except for
        // action 4.
        if (art.aktion != 4) {
            EXPECT_EQ(feld(b, "PtrCRM"), 0) << "the CRM link stays behind";
        }
        EXPECT_EQ(b.mid(UebernahmeTest::Offset(art, "Lock"), 6), QByteArray(6, ' '))
            << "nobody edits the copy";

        // Chains marked `nrSchluessel` are stored under the document number, padded to ten
        // characters. They must be read with the old key in the source and the new key in the
        // target; the others are read with an empty key.
        const QString k1 = QStringLiteral("0001      "), k2 = QStringLiteral("0100      ");
        for (const auto& k : art.ketten) {
            SCOPED_TRACE(k.feld);
            const QStringList alt =
                q.lesen(feld(a, k.feld), k.art, k.breite, k.nrSchluessel ? k1 : QString());
            // Two empty lists would compare equal and prove nothing.
            ASSERT_FALSE(alt.isEmpty());
            EXPECT_EQ(z.lesen(feld(b, k.feld), k.art, k.breite, k.nrSchluessel ? k2 : QString()), alt);
            // The copy's blocks carry the new owner key.
            const QByteArray datei =
                zk::test::ReadFile(zk::currentProject().gProjekt + QStringLiteral(".Z5F"));
            // Belongs directly after the z.lesen above: `z.blocks` stands for the chain just read,
            // and another read on `z` in between would put different blocks here.
            for (const qint32 blk : z.blocks) {
                // A block has 160 bytes. Byte 10 holds the letter of the chain's kind, bytes 11 to
                // 20 the document number of its owner.
                const QByteArray block = datei.mid(ChainFormat::BlockOffset(blk, 160), 160);
                EXPECT_EQ(block.at(10), k.art[0]);
                if (k.nrSchluessel) {
                    EXPECT_EQ(block.mid(11, 10), QByteArray("0100      "));
                }
            }
        }
        // The positions, each with its own long text and calculations.
        QList<GLTyp::PosSatz> pa(10), pb(10);
        qint16 na = 0, nb = 0;
        // Slot 1 takes the start of the position chain, slot 0 is unused. The positions themselves
        // are also counted from 1, hence the loop from 1 to 3 over lists of ten.
        QList<qint32> ba{0, feld(a, "PtrPos")}, bb{0, feld(b, "PtrPos")};
        ASSERT_TRUE(modZk4_01::PositionenLesenSchreiben(1, QString::fromLatin1(art.pos), k1, q.folge,
                                                        q.hoechster, pa, ba, na)
                        .ok);
        ASSERT_TRUE(modZk4_01::PositionenLesenSchreiben(1, QString::fromLatin1(art.pos), k2, z.folge,
                                                        z.hoechster, pb, bb, nb)
                        .ok);
        ASSERT_EQ(nb, 3);
        const QString t14(14, QLatin1Char(' '));
        for (int i = 1; i <= 3; ++i) {
            EXPECT_EQ(pb[i].ArtNr, pa[i].ArtNr);
            EXPECT_EQ(pb[i].Mg, pa[i].Mg);
            // Compares the texts, not the block numbers: the pointers lead into two different
            // chain files. Long texts are read with a key of 14 blanks, quantity and price
            // calculations with none.
            EXPECT_EQ(z.lesen(pb[i].PtrTx, "t", 135, t14), q.lesen(pa[i].PtrTx, "t", 135, t14));
            EXPECT_EQ(z.lesen(pb[i].PtrMg, "m", 149, {}), q.lesen(pa[i].PtrMg, "m", 149, {}));
            EXPECT_EQ(z.lesen(pb[i].PtrEp, "p", 149, {}), q.lesen(pa[i].PtrEp, "p", 149, {}));
        }
    }
}

TEST_F(Zk4DatUebern, AnInvoiceIsResetAndKeepsItsDateOnlyInATakeAll) {
    const Art& art = UebernahmeTest::Arten()[1];
    {
        Projekt q(quelle, art);
        q.dokument(QStringLiteral("R1"), 0, "******");
    }
    auto l = logik(art);
    // The last argument decides about the date: false gives the copy today's date, true keeps the
    // one of the source. Both copies come from the same row, so a difference between R7 and R8 can
    // come from this argument alone.
    EXPECT_EQ(l->BelegUebernehmen(1, QStringLiteral("R7"), false, false),
              Zk4DatUebernLogik::Ergebnis::Uebernommen);
    EXPECT_EQ(l->BelegUebernehmen(1, QStringLiteral("R8"), false, true),
              Zk4DatUebernLogik::Ergebnis::Uebernommen);
    Projekt q(quelle, art);
    Projekt z(zk::currentProject().gProjekt, art);
    // The source has one invoice, in record 6.
    const QByteArray a = q.satz(6);
    const auto off = [&art](const char* f) { return UebernahmeTest::Offset(art, f); };
    for (const char* nr : {"R7", "R8"}) {
        SCOPED_TRACE(nr);
        const QByteArray b = z.satz(z.suchen(QString::fromLatin1(nr)));
        for (const char* f :
             {"Dat2", "ZBet", "SKo", "PDat", "IDat", "ManMa", "ManStuf", "ManDat", "VersFlag"}) {
            const GLTyp::FieldInfo& fi = *GLTyp::FindField(art.felder, f);
            // Reset means zero bytes over the full field width, not blanks.
            EXPECT_EQ(b.mid(fi.offset, fi.width), QByteArray(fi.width, '\0')) << f;
        }
        QByteArray bits = a.mid(off("Bit"), 2);
        // Bit 1 has to be set in the source, otherwise its clearing could not be seen. The
        // expected value is built from the source's bits, so the other bits are compared as well.
        ASSERT_TRUE(zk::GetBit(bits, 1));
        zk::SetBit(bits, 1, false);
        EXPECT_EQ(b.mid(off("Bit"), 2), bits) << "bit 1 cleared, the others kept";
        // Six asterisks survive the copy, whereas the documents without them arrive with six
        // blanks in this field.
        EXPECT_EQ(b.mid(off("Lock"), 6), QByteArray("******")) << "write protection comes along";
        EXPECT_EQ(zk::CVL(b.mid(off("PtrPos"), 4)), 0) << "no positions";
    }
    EXPECT_EQ(zk::CVL(z.satz(z.suchen(QStringLiteral("R7"))).mid(off("Dat"), 4)), zk::Date2Num());
    EXPECT_EQ(zk::CVL(z.satz(z.suchen(QStringLiteral("R8"))).mid(off("Dat"), 4)), 15000);
}

// With the invoicing law on, an invoice taken over gets only the number due
// after the target's highest one: another number is refused before any chain
// is copied (the files stay as they were); the due number goes in.
TEST_F(Zk4DatUebern, UnderTheInvoicingLawOnlyTheDueNumberIsTakenOver) {
    const Art& art = UebernahmeTest::Arten()[1];
    {
        Projekt q(quelle, art);
        q.dokument(QStringLiteral("R1"), 1);
        Projekt z(zk::currentProject().gProjekt, art);
        z.dokument(QStringLiteral("0007"), 0);
        // The law is switched on in the target's header file; the highest number there is 0007, so
        // 0008 is due.
        ASSERT_TRUE(modZk4_01::RechnungslegungsgesetzSetzen(z.kopf, true));
    }
    auto l = logik(art);
    const QString ziel = zk::currentProject().gProjekt;
    // Taken after the Projekt objects are gone. A copied chain or an inserted header would make
    // one of the files longer.
    const qint64 folge = zk::FileSize(ziel + QStringLiteral(".Z5F")),
                 kopf = zk::FileSize(ziel + QStringLiteral(".Z5R"));
    // One number beyond the due one, one below it and one that is not numeric. The refusal has to
    // name 0008 in each case.
    for (const char* nr : {"0009", "0001", "R1"}) {
        SCOPED_TRACE(nr);
        ui().expectMessage(QStringLiteral("´0008´"));
        EXPECT_EQ(l->BelegUebernehmen(1, QString::fromLatin1(nr), false, false),
                  Zk4DatUebernLogik::Ergebnis::NichtFaellig);
    }
    EXPECT_EQ(zk::FileSize(ziel + QStringLiteral(".Z5F")), folge) << "no chain copied";
    EXPECT_EQ(zk::FileSize(ziel + QStringLiteral(".Z5R")), kopf) << "no header written";
    EXPECT_EQ(l->BelegUebernehmen(1, QStringLiteral("0008"), false, false),
              Zk4DatUebernLogik::Ergebnis::Uebernommen);
    Projekt z(ziel, art);
    EXPECT_GT(z.suchen(QStringLiteral("0008")), 5);
}

// The target's invoice list's gate made 0001 and nobody filled it: the
// invoice taken over is proposed that number and takes its record, with its
// chains; a 0001 with a customer is taken, and the proposal follows it.
TEST_F(Zk4DatUebern, AnInvoiceTakenOverTakesTheListsEmptyFirstInvoice) {
    const Art& art = UebernahmeTest::Arten()[1];
    for (const bool gefuellt : {false, true}) {
        SCOPED_TRACE(gefuellt ? "filled" : "still empty");
        // Each case gets projects of its own, so the second does not find the invoice of the
        // first.
        quelle = path(gefuellt ? QStringLiteral("QuelleG") : QStringLiteral("QuelleL"));
        zk::currentProject().gProjekt = path(gefuellt ? QStringLiteral("ZielG") : QStringLiteral("ZielL"));
        {
            Projekt q(quelle, art);
            q.dokument(QStringLiteral("R1"), 2, "");
        }
        // The gate asks because the target has no invoice yet. Answered with OK, it creates one
        // under the number that the callback supplies, and the -1 below is its result.
        ui().expectMessage(QStringLiteral("noch keine Rechnung,"), zk::MsgAnswer::vbOK);
        ASSERT_EQ(modZk4_01::ErstesDokumentAnlegen(modZk4_01::DokumentArt::Rechnung, {},
                                                   [](const QString&) { return QStringLiteral("0001"); }),
                  -1);
        if (gefuellt) {
            Projekt z(zk::currentProject().gProjekt, art);
            QByteArray b = z.satz(6);
            // A customer code is what makes the invoice count as filled; its title and chains stay
            // empty in both cases.
            b.replace(UebernahmeTest::Offset(art, "KdNr"), 3, "ALT");
            ASSERT_TRUE(zk::storage::PutRecord(z.kopf, 6, b).ok());
        }
        auto l = logik(art);
        // The empty 0001 is offered again. With a customer in it, the proposal moves on to 0002.
        EXPECT_EQ(l->NummerVorschlagen(), gefuellt ? QStringLiteral("0002") : QStringLiteral("0001"));
        if (gefuellt) ui().expectMessage(QStringLiteral("Nummer bereits vorhanden"));
        EXPECT_EQ(
            l->BelegUebernehmen(1, QStringLiteral("0001"), false, false),
            gefuellt ? Zk4DatUebernLogik::Ergebnis::Vorhanden : Zk4DatUebernLogik::Ergebnis::Uebernommen);
        ui().verifyAllUsed();
        Projekt z(zk::currentProject().gProjekt, art);
        // The count shows that the record was reused: a second 0001, or an insertion beside it,
        // would give 7.
        EXPECT_EQ(z.letzter, 6) << "one invoice";
        const QByteArray b = z.satz(6);
        EXPECT_EQ(b.left(4), QByteArray("0001"));
        // The title and the position chain come from the source, so both must be there when the
        // empty invoice was taken and both missing when the filled one was kept.
        EXPECT_EQ(b.mid(UebernahmeTest::Offset(art, "Tit"), 18) == QByteArray("Wohnhaus Gartenweg"),
                  !gefuellt);
        EXPECT_EQ(zk::CVL(b.mid(UebernahmeTest::Offset(art, "PtrPos"), 4)) > 0, !gefuellt);
    }
}

TEST_F(Zk4DatUebern, EmptyExistingAndLongNumbers) {
    const Art& art = UebernahmeTest::Arten()[0];
    {
        Projekt q(quelle, art);
        q.dokument(QStringLiteral("0001"), 1);
        Projekt z(zk::currentProject().gProjekt, art);
        z.dokument(QStringLiteral("0005"), 0);
    }
    auto l = logik(art);
    // The size of the chain file before the two refusals: a chain copied ahead of the number check
    // would show here.
    const qint64 vorher = zk::FileSize(zk::currentProject().gProjekt + QStringLiteral(".Z5F"));
    ui().expectMessage(QStringLiteral("Eine leere Nummer ist nicht möglich!"));
    EXPECT_EQ(l->BelegUebernehmen(1, QStringLiteral("   "), false, false),
              Zk4DatUebernLogik::Ergebnis::LeereNummer);
    ui().expectMessage(QStringLiteral("Nummer bereits vorhanden"));
    EXPECT_EQ(l->BelegUebernehmen(1, QStringLiteral("0005"), false, false),
              Zk4DatUebernLogik::Ergebnis::Vorhanden);
    EXPECT_EQ(ui().shownMessages().back().title, QStringLiteral("Achtung"));
    EXPECT_EQ(zk::FileSize(zk::currentProject().gProjekt + QStringLiteral(".Z5F")), vorher)
        << "nothing written";
    // Expected here, but due at the second call below. The first one shows no message, because
    // 0005ABCDEF is not there yet; 0005ABCDEFXY is then cut to the same ten characters and meets
    // it.
    ui().expectMessage(QStringLiteral("Nummer bereits vorhanden"));
    EXPECT_EQ(l->BelegUebernehmen(1, QStringLiteral("0005ABCDEFGH"), false, false),
              Zk4DatUebernLogik::Ergebnis::Uebernommen)
        << "cut to 10 characters, it is new";
    EXPECT_EQ(l->BelegUebernehmen(1, QStringLiteral("0005ABCDEFXY"), false, false),
              Zk4DatUebernLogik::Ergebnis::Vorhanden);
    Projekt z(zk::currentProject().gProjekt, art);
    EXPECT_GT(z.suchen(QStringLiteral("0005ABCDEF")), 5);
    // 0005ABCDEF is now the highest number, and the proposal advances its last character from F to
    // G.
    EXPECT_EQ(l->NummerVorschlagen(), QStringLiteral("0005ABCDEG"));
}

TEST_F(Zk4DatUebern, TakeAllGivesConsecutiveNumbersAndSkipsOnePresent) {
    const Art& art = UebernahmeTest::Arten()[3];
    {
        Projekt q(quelle, art);
        for (const char* nr : {"B1", "B2", "B3"}) q.dokument(QString::fromLatin1(nr), 1);
        Projekt z(zk::currentProject().gProjekt, art);
        z.dokument(QStringLiteral("0011"), 0);
    }
    auto l = logik(art);
    ui().expectMessage(QStringLiteral("Nummer bereits vorhanden"));
    // B1 becomes 0010. B2 would be 0011, which exists, so it is reported and left out, and B3
    // becomes 0012. The result is the number after the last one tried, 0013.
    EXPECT_EQ(l->AlleUebernehmen(QStringLiteral("0010")), QStringLiteral("0013"));
    Projekt z(zk::currentProject().gProjekt, art);
    // Three documents in records 6 to 8. Had B2 been tried again under the next number, there
    // would be four.
    EXPECT_EQ(z.letzter, 8);
    const int pos = UebernahmeTest::Offset(art, "PtrPos");
    EXPECT_EQ(z.satz(6).left(4), QByteArray("0010"));
    EXPECT_NE(zk::CVL(z.satz(6).mid(pos, 4)), 0) << "0010 from B1, with its position";
    EXPECT_EQ(z.satz(7).left(4), QByteArray("0011"));
    // The 0011 of the target was made without positions and the source documents have one each, so
    // a zero here shows that it was not overwritten.
    EXPECT_EQ(zk::CVL(z.satz(7).mid(pos, 4)), 0) << "0011 as it was";
    EXPECT_EQ(z.satz(8).left(4), QByteArray("0012"));
}

TEST_F(Zk4DatUebern, TheBillingMarkUsesTheSecondDateAndEndsAtATextRow) {
    intern();
    // The customer has two modules, ZK4 in row 1 and ADR in row 2, both with a `WVerBis` of 100,
    // which later serves as the sign for unmarked.
    LizenzTest::Anlegen(
        folder() + QStringLiteral("/"), path(QStringLiteral("PL")),
        {{QStringLiteral("HUBER"), {LizenzTest::Modul("ZK4", 1, 100), LizenzTest::Modul("ADR", 1, 100)}}});
    const Art& art = UebernahmeTest::Arten()[1];
    {
        Projekt q(quelle, art);
        for (const char* nr : {"R1", "R2"}) {
            const qint32 s = q.dokument(QString::fromLatin1(nr), 0);
            QByteArray b = q.satz(s);
            const QString k10 = BIBModul01::PadRight(QString::fromLatin1(nr), 10);
            QList<qint32> bl(3, 0);
            // Two dates stand in the text. The mark has to take the second, 31.12.2026, the end of
            // the period.
            QString text = QStringLiteral("Leistungszeitraum: 01.01.2026 - 31.12.2026");
            ASSERT_TRUE(BIBModul01::DB_TextLines(2, 139, QStringLiteral("l"), k10, q.folge, q.hoechster, bl,
                                                 text, 32));
            b.replace(UebernahmeTest::Offset(art, "PtrTxL"), 4, zk::MKL(bl.at(1)));
            // R2 goes to a customer that the licence data does not know, so it can be taken over
            // without leaving a mark.
            if (QByteArray(nr) == "R2") b.replace(UebernahmeTest::Offset(art, "KdNr"), 10, "NIEMAND   ");
            QList<GLTyp::PosSatz> pos(4);
            pos[1].ArtNr = QStringLiteral("ZK4");
            pos[1].Mg = 1;
            // The text row between the two modules ends the marking: ADR behind it stays unmarked
            // although the customer has it.
            pos[2].ArtNr = QStringLiteral("t");
            pos[3].ArtNr = QStringLiteral("ADR");
            pos[3].Mg = 1;
            QList<qint32> pb{0, 0};
            qint16 n = 3;
            ASSERT_TRUE(modZk4_01::PositionenLesenSchreiben(2, QStringLiteral("R"), k10, q.folge, q.hoechster,
                                                            pos, pb, n)
                            .ok);
            b.replace(UebernahmeTest::Offset(art, "PtrPos"), 4, zk::MKL(pb.at(1)));
            // Written after both chains, when the header holds their first blocks.
            ASSERT_TRUE(zk::storage::PutRecord(q.kopf, s, b).ok());
        }
    }
    auto l = logik(art);
    const Verrechnung liz = zk::intern::RechnungVerrechnen;
    // The third argument asks for billing and the last supplies the function that does it. Where
    // the third is false, the take-over bills nothing for its own invoice.
    EXPECT_EQ(l->BelegUebernehmen(1, QStringLiteral("0001"), true, true, liz),
              Zk4DatUebernLogik::Ergebnis::Uebernommen);
    EXPECT_EQ(l->BelegUebernehmen(2, QStringLiteral("0002"), true, true, liz),
              Zk4DatUebernLogik::Ergebnis::Uebernommen)
        << "a customer without customer-module record: taken over, nothing marked";
    ui().expectMessage(QStringLiteral("Nummer bereits vorhanden"));
    EXPECT_EQ(l->BelegUebernehmen(1, QStringLiteral("0001"), true, true, liz),
              Zk4DatUebernLogik::Ergebnis::Vorhanden);
    // The invoice that arrived marked its module; then back to the old date.
    {
        Liz2004Cls vorher;
        ASSERT_TRUE(vorher.OpenLizenz());
        qint32 n = vorher.LizSatzNrvonMatch(QStringLiteral("HUBER"));
        ASSERT_TRUE(vorher.GetLizenz(n));
        EXPECT_EQ(vorher.zeile(1).WVerBis, BIBModul01::DateToNum(QStringLiteral("31.12.2026")));
        EXPECT_EQ(vorher.zeile(2).WVerBis, 100) << "after the text row \"T\" nothing is marked";
        GLTyp::LizZeileSatz z = vorher.zeile(1);
        // Set back to 100, so that a mark made by the refused take-over below would be visible.
        // The next check relies on this value.
        z.WVerBis = 100;
        vorher.setZeile(1, z);
        ASSERT_TRUE(vorher.PutLizenz(n));
        vorher.CloseLizenz();
    }
    {
        // The number passes the check but the insertion refuses it: "a1" is
        // not there, its upper-cased form "A1" is.
        UebernahmeTest::Projekt z(zk::currentProject().gProjekt, art);
        z.dokument(QStringLiteral("A1"), 0);
    }
    ui().expectMessage(QStringLiteral("A1"));  // the storage layer's refusal
    EXPECT_EQ(l->BelegUebernehmen(1, QStringLiteral("a1"), true, true, liz),
              Zk4DatUebernLogik::Ergebnis::Abgelehnt);

    Liz2004Cls lesen;
    ASSERT_TRUE(lesen.OpenLizenz());
    qint32 nr = lesen.LizSatzNrvonMatch(QStringLiteral("HUBER"));
    ASSERT_TRUE(lesen.GetLizenz(nr));
    EXPECT_EQ(lesen.zeile(1).WVerBis, 100) << "the refused invoice marked nothing";
    lesen.CloseLizenz();

    // Marks that cannot be written are told; the invoice stays taken over.
    const Verrechnung scheitert = [](const QString&, QList<GLTyp::PosSatz>&, qint16, qint32) {
        return false;
    };
    ui().expectMessage(QStringLiteral(
        "Die Rechnung ´0005´ wurde übernommen, ihre Module konnten in der Lizenzverwaltung aber nicht"));
    EXPECT_EQ(l->BelegUebernehmen(1, QStringLiteral("0005"), true, true, scheitert),
              Zk4DatUebernLogik::Ergebnis::NichtVerrechnet);
    // A damaged journal may hide that: nothing comes over, the journal stays
    // as it is and is named.
    const QStringList j = QDir(folder()).entryList({QStringLiteral("*.VJ*")}, QDir::Files);
    // Exactly one journal is left, that of 0005; the earlier billed take-overs have left none
    // behind.
    ASSERT_EQ(j.size(), 1);
    const QString journal = path(j.front());
    // The undamaged journal, put back after the damaged variants so that its marks can still be
    // carried out.
    const QByteArray heil = zk::test::ReadFile(journal);
    for (const zk::test::Damaged::Fall& f : zk::test::Damaged::Journale(heil)) {
        SCOPED_TRACE(f.was);
        zk::test::WriteFile(journal, f.bytes);
        ui().expectMessage(QStringLiteral("Die Vormerkdatei ´") + journal +
                           QStringLiteral("´ eines früheren Laufs ist beschädigt"));
        // Even a take-over without billing of its own stops at the damaged journal. 0006 is not
        // created, so the same number can be used again in the next round and after the loop.
        EXPECT_EQ(l->BelegUebernehmen(2, QStringLiteral("0006"), false, true, liz),
                  Zk4DatUebernLogik::Ergebnis::Fehler);
        ui().verifyAllUsed();
        EXPECT_EQ(zk::test::ReadFile(journal), f.bytes);
    }
    // Taking over all rows says so once and takes none.
    ui().expectMessage(QStringLiteral("Sollen die übernommenen Rechnungen"), zk::MsgAnswer::vbYes);
    ui().expectMessage(QStringLiteral("Die Vormerkdatei ´") + journal + QStringLiteral("´"));
    // The source has two rows, but the journal is named once. The returned number equals the
    // starting one because no row used it up.
    EXPECT_EQ(l->AlleUebernehmen(QStringLiteral("0006"), liz), QStringLiteral("0006"));
    ui().verifyAllUsed();
    zk::test::WriteFile(journal, heil);
    // The next take-over writes them first.
    EXPECT_EQ(l->BelegUebernehmen(2, QStringLiteral("0006"), false, true, liz),
              Zk4DatUebernLogik::Ergebnis::Uebernommen);
    ASSERT_TRUE(lesen.OpenLizenz());
    nr = lesen.LizSatzNrvonMatch(QStringLiteral("HUBER"));
    ASSERT_TRUE(lesen.GetLizenz(nr));
    EXPECT_EQ(lesen.zeile(1).WVerBis, BIBModul01::DateToNum(QStringLiteral("31.12.2026")))
        << "the marks of 0005, written before 0006 came over";
    lesen.CloseLizenz();
    // Once its marks are written, the journal has to be gone, or they would be applied again.
    EXPECT_TRUE(QDir(folder()).entryList({QStringLiteral("*.VJ*")}, QDir::Files).isEmpty());
}

TEST_F(Zk4DatUebern, WithinTheCurrentProjectTheCopyHasItsOwnChains) {
    const Art& art = UebernahmeTest::Arten()[2];
    {
        Projekt z(zk::currentProject().gProjekt, art);
        z.dokument(QStringLiteral("0001"), 2);
    }
    // The target serves as its own source, so original and copy share one header file and one
    // chain file.
    auto l = logik(art, zk::currentProject().gProjekt);
    EXPECT_EQ(l->NummerVorschlagen(), QStringLiteral("0002"));
    EXPECT_EQ(l->BelegUebernehmen(1, l->NummerVorschlagen(), false, false),
              Zk4DatUebernLogik::Ergebnis::Uebernommen);
    Projekt z(zk::currentProject().gProjekt, art);
    const QByteArray a = z.satz(6), b = z.satz(7);
    EXPECT_EQ(b.left(10), QByteArray("0002      "));
    for (const auto& k : art.ketten) {
        const int o = UebernahmeTest::Offset(art, k.feld);
        // Within one chain file, equal starts would mean a shared chain, and a change to the copy
        // would also change the original.
        EXPECT_NE(zk::CVL(b.mid(o, 4)), zk::CVL(a.mid(o, 4))) << k.feld;
        // The same text must be found under two keys: the copy's blocks under 0002, the original's
        // under 0001.
        EXPECT_EQ(z.lesen(zk::CVL(b.mid(o, 4)), k.art, k.breite,
                          k.nrSchluessel ? QStringLiteral("0002      ") : QString()),
                  z.lesen(zk::CVL(a.mid(o, 4)), k.art, k.breite,
                          k.nrSchluessel ? QStringLiteral("0001      ") : QString()));
    }
}

// Another desk inserts a quote in front of the one taken over, or deletes
// it, in the source project between the take-over's search for its number
// and its read: the copy is of the quote chosen (its chains say whose), or
// the quote is named as gone and nothing is written.
TEST_F(Zk4DatUebern, ASourceMovedByAnotherDeskMeanwhileIsTakenOverAsItselfOrNamedAsGone) {
    const Art& art = UebernahmeTest::Arten()[0];
    // The three quotes lie in records 6, 7 and 8, so 0020 is in 7. Inserting 0015 moves it to 8
    // and leaves 0015 in 7; deleting it lets 0030 move up into 7. A read that trusts the record
    // number found before would take the wrong quote in both cases.
    constexpr qint32 kSatz0020 = 7;
    // One row for each thing the other desk may do. The target numbers differ because both rows
    // use the same target project, and the copy made by the first must not answer the search of
    // the second.
    struct Fall {
        const char* name;
        bool loeschen;
        const char* ziel;  // the copy's number
        Zk4DatUebernLogik::Ergebnis ergebnis;
    };
    const Fall faelle[] = {
        {"inserted in front", false, "0100", Zk4DatUebernLogik::Ergebnis::Uebernommen},
        {"deleted", true, "0200", Zk4DatUebernLogik::Ergebnis::QuelleFehlt},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const QString basis = path(QString::fromUtf8(f.name).remove(u' '));
        {
            Projekt q(basis, art);
            for (const char* nr : {"0010", "0020", "0030"}) q.dokument(QString::fromLatin1(nr), 1);
        }
        auto l = logik(art, basis);
        const QString datei = basis + QString::fromLatin1(art.endung);
        // Watches for the access to record 7 of the source file and runs the change at that
        // moment. It is created after the list is filled, so row 2 still stands for 0020.
        zk::test::MoveBetweenSearchAndRead anderer(datei, kSatz0020, art.laenge, [&] {
            if (f.loeschen) {
                qint32 weg = kSatz0020;
                return BIBModul01::DB_Delete(datei, weg);
            }
            // The other desk works through an opening of its own.
            const zk::test::OffeneDatei d(datei, 100);
            QString key = QStringLiteral("0015");
            qint32 letzter = d.letzter, satz = 0;
            bool done = false;
            return BIBModul01::DB_InsertKey(d.pfad, key, art.schluessel, d.kanal, letzter, satz, done) &&
                   done;
        });
        if (f.loeschen)
            ui().expectMessage(QStringLiteral("Der Beleg ´0020´ ist im Quellprojekt nicht mehr vorhanden"));
        const QString ziel = QString::fromLatin1(f.ziel);
        EXPECT_EQ(l->BelegUebernehmen(2, ziel, false, false), f.ergebnis);
        // Without this check the test could pass although the change never fell between search and
        // read.
        EXPECT_TRUE(anderer.moved()) << "the other desk moved the quote between the search and the read";
        ui().verifyAllUsed();
        Projekt z(zk::currentProject().gProjekt, art);
        const qint32 satz = z.suchen(ziel);
        if (f.loeschen) {
            EXPECT_EQ(satz, 0) << "nothing taken over";
            continue;
        }
        ASSERT_GT(satz, 0);
        const int o = UebernahmeTest::Offset(art, "PtrTxA");
        // The chain is looked up under the copy's number, although its text comes from the source.
        const QStringList text =
            z.lesen(zk::CVL(z.satz(satz).mid(o, 4)), "a", 139, BIBModul01::PadRight(ziel, 10));
        ASSERT_FALSE(text.isEmpty());
        // The text of the test documents starts with the field name and the number of the document
        // it was made for. It therefore still names 0020 in the copy, while a quote picked by
        // mistake would show another number or no text.
        EXPECT_TRUE(text.first().startsWith(QStringLiteral("PtrTxA0020"))) << text.first().toStdString();
    }
}

TEST_F(Zk4DatUebern, ADamagedSourceChainWritesNoDocument) {
    const Art& art = UebernahmeTest::Arten()[0];
    qint32 notiz = 0;
    {
        Projekt q(quelle, art);
        notiz = zk::CVL(
            q.satz(q.dokument(QStringLiteral("0001"), 1)).mid(UebernahmeTest::Offset(art, "PtrNotiz"), 4));
    }
    QByteArray f = zk::test::ReadFile(quelle + QStringLiteral(".Z5F"));
    // Changes a single byte, the kind letter in the first block of the note chain, so the block no
    // longer matches the chain that points to it. Header and other chains stay intact.
    f[int(ChainFormat::BlockOffset(notiz, 160)) + ChainFormat::kLetter] = 'X';
    zk::test::WriteFile(quelle + QStringLiteral(".Z5F"), f);
    auto l = logik(art);
    ui().expectMessage(QStringLiteral("F002"));
    EXPECT_EQ(l->BelegUebernehmen(1, QStringLiteral("0100"), false, false),
              Zk4DatUebernLogik::Ergebnis::Fehler);
    Projekt z(zk::currentProject().gProjekt, art);
    // Chains are copied before the header goes in, so an error in one of them must leave the
    // target at its 5 leading records.
    EXPECT_EQ(z.letzter, 5) << "no header for the damaged document";
}

TEST_F(Zk4DatUebern, TheListShowsTheSourceDocuments) {
    const Art& art = UebernahmeTest::Arten()[1];
    {
        Projekt q(quelle, art);
        const qint32 s1 = q.dokument(QStringLiteral("R1"), 0);
        const qint32 s2 = q.dokument(QStringLiteral("R2"), 0);
        QByteArray b = q.satz(s1);
        // Overwrites as many bytes as the value has, so the record keeps its length. Values are
        // padded by the caller; a shorter one would leave the rest of the old content standing.
        const auto put = [&art](QByteArray& s, const char* f, const QByteArray& v) {
            s.replace(UebernahmeTest::Offset(art, f), v.size(), v);
        };
        put(b, "RAdr1", QByteArray("Huber Bau").leftJustified(40));
        put(b, "RPlz", "9020   ");
        put(b, "RLndCode", "A ");
        put(b, "ROrt1", QByteArray("Klagenfurt").leftJustified(40));
        put(b, "RBet", zk::MKD(1234.5));
        put(b, "Dat", zk::MKL(BIBModul01::DateToNum(QStringLiteral("05.03.2023"))));
        ASSERT_TRUE(zk::storage::PutRecord(q.kopf, s1, b).ok());
        QByteArray c = q.satz(s2);
        // The second invoice has a date of zero and no country code, the counterpart to the filled
        // first one.
        put(c, "Dat", zk::MKL(0));
        put(c, "RPlz", "8010   ");
        ASSERT_TRUE(zk::storage::PutRecord(q.kopf, s2, c).ok());
    }
    auto l = logik(art);
    const auto& g = l->grid();
    ASSERT_EQ(g.maxRows(), 2);
    EXPECT_EQ(g.text(1, 1), QStringLiteral("R1"));
    EXPECT_EQ(g.text(2, 1), QStringLiteral("Wohnhaus Gartenweg"));
    EXPECT_EQ(g.text(3, 1), QStringLiteral("HUBER"));
    EXPECT_EQ(g.text(4, 1), QStringLiteral("Huber Bau"));
    // Country code and postcode are joined by a hyphen; without a code, as in row 2, the postcode
    // stands alone.
    EXPECT_EQ(g.text(5, 1), QStringLiteral("A-9020"));
    EXPECT_EQ(g.text(6, 1), QStringLiteral("Klagenfurt"));
    EXPECT_EQ(g.value(7, 1), 1234.5);
    // 05.03.2023 appears with the year first, a form that also sorts correctly as text.
    EXPECT_EQ(g.text(8, 1), QStringLiteral("2023.03.05"));
    EXPECT_EQ(g.text(5, 2), QStringLiteral("8010"));
    EXPECT_EQ(g.text(7, 2), QString());
    EXPECT_EQ(g.text(8, 2), QString());

    // Action 2 belongs to the invoices, the same kind as `art`. The Projekt in the braces creates
    // the files and is gone again before the list is filled.
    Zk4DatUebernLogik leer(2);
    leer.setQuellBasis(path(QStringLiteral("Nichts")));
    { Projekt n(path(QStringLiteral("Nichts")), art); }
    leer.ListeFuellen();
    EXPECT_EQ(leer.grid().maxRows(), 0) << "a file without documents";
}

TEST_F(Zk4DatUebern, TheSourceIsChosenWithTheChooser) {
    Zk4DatUebernLogik l(1);
    // No value stands for a cancelled chooser: the call gives false and the base path stays empty.
    ui().expectFile(std::nullopt);
    EXPECT_FALSE(l.ProjektAuswaehlen());
    EXPECT_EQ(l.quellBasis(), QString());
    ui().expectFile(path(QStringLiteral("Alt/Bau 2024.Z5A")));
    EXPECT_TRUE(l.ProjektAuswaehlen());
    // The chosen header file is reduced to the base path by taking off its extension; the blank in
    // the name stays.
    EXPECT_EQ(l.quellBasis(), path(QStringLiteral("Alt/Bau 2024")));
}

}  // namespace Zk4DatUebernLogikTestDetail
