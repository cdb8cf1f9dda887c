// Saving in the position editor: the position lines and the lines of the
// chain "g" as they land in the chain file, the header re-found by its
// number, a deleted header, read-only editors, the edit lock after each kind
// of save, and two programs opening one document at once.
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "base/core/AnsiCodec.h"
#include "base/core/Clock.h"
#include "base/core/FieldPacking.h"
#include "base/core/ProgramIdentity.h"
#include "base/core/TextUtil.h"
#include "base/platform/Interaction.h"
#include "base/platform/StorageErrorHandler.h"
#include "base/storage/ChannelTable.h"
#include "base/storage/KeyedFile.h"
#include "base/storage/RecordFileStore.h"
#include "base/storage/StorageFailure.h"
#include "base/storage/tests/StoreTestSupport.h"
#include "documents/core/Positionen.h"
#include "positions/core/PositionenEingabe.h"
#include "positions/core/PositionenSpalten.h"
#include "positions/core/PositionenZeilen.h"
#include "positions/core/Preisfindung.h"
#include "positions/core/tests/PositionenTestProjekt.h"
#include "testsupport/ChangeBeforeLock.h"
#include "testsupport/FaultyFileIo.h"

namespace Zk4AnReErfLogikSpeichernTestDetail {

namespace S = PositionenSpalten;
using PositionenTest::Position;
using Anlass = Zk4AnReErfLogik::Anlass;
using Gespeichert = Zk4AnReErfLogik::Gespeichert;

class Speichern : public PositionenTest::Projekt {
protected:
    // Opens kind `aktion` at record `satz` in the fixture's grid.
    Zk4AnReErfLogik& oeffnen(qint16 aktion, qint32 satz) {
        logik_ = std::make_unique<Zk4AnReErfLogik>(grid, editor);
        logik_->pAktion = aktion;
        logik_->pCurrSaNr = satz;
        EXPECT_TRUE(logik_->oeffnen());
        return *logik_;
    }
    void TearDown() override {
        if (logik_) logik_->schliessen();
    }
    QList<QByteArray> positionen(qint16 aktion, qint32 satz, const QString& nr) {
        const auto* art = modZk4_01::DokumentArtVon(aktion);
        return kette(QString::fromLatin1(art->kette), nr, kopfZahl(aktion, satz, "PtrPos"), 139);
    }
    zk::grid::GridModel grid;
    PositionenTest::Editor editor;
    std::unique_ptr<Zk4AnReErfLogik> logik_;
};

// The line a position becomes in its chain: the 133 bytes of the record, 6 bytes of code 0.
QByteArray Zeile(const GLTyp::PosSatz& p) { return p.toBytes() + QByteArray(6, '\0'); }

TEST_F(Speichern, WritesEachRowAsItsPositionLine) {
    const qint32 satz = dokument(2, QStringLiteral("R7"));
    Zk4AnReErfLogik& l = oeffnen(2, satz);
    grid.setText(S::Typ, 1, QStringLiteral("G"));
    grid.setText(S::ArtBez, 1, QStringLiteral("Heizung"));
    grid.setText(S::ArtNr, 2, QStringLiteral("A-100"));
    grid.setText(S::ArtBez, 2, QStringLiteral("Kupferrohr 1/2 Zoll mit einer sehr langen Bezeichnung"));
    grid.setText(S::Menge, 2, PositionenZeilen::ZahlText(2.5));
    grid.setText(S::EH, 2, QStringLiteral("Meter"));
    grid.setText(S::Lohn, 2, PositionenZeilen::ZahlText(3.333333));
    grid.setText(S::Sonstiges, 2, PositionenZeilen::ZahlText(6.666667));
    grid.setText(S::Preis, 2, PositionenZeilen::ZahlText(10));
    grid.setText(S::Rabatt, 2, QStringLiteral("kein"));  // not a number: 0
    grid.setText(S::Betrag, 2, PositionenZeilen::ZahlText(25));
    grid.setText(S::PtrTx, 2, QStringLiteral("44"));
    grid.setText(S::WGr, 2, QStringLiteral("3"));
    grid.setText(S::EKPreis, 2, PositionenZeilen::ZahlText(7.5));
    grid.setText(S::UstGr, 2, QStringLiteral("2"));
    grid.setText(S::Art, 2, QStringLiteral("UW"));
    grid.setText(S::ArtBez, 3, QStringLiteral("nur Text: zwischen zwei Zeilen gespeichert"));
    grid.setText(S::ArtNr, 4, QStringLiteral("B"));
    grid.setText(S::ArtBez, 5, QStringLiteral("nur Text am Ende: gespeichert"));
    grid.setText(S::Menge, 6, QStringLiteral("5"));  // a value alone: a position too
    EXPECT_EQ(l.speichern(Anlass::Zwischendurch), Gespeichert::Ja);

    GLTyp::PosSatz gruppe = Position(QStringLiteral("G"), {});
    gruppe.ArtBez = QStringLiteral("Heizung");
    GLTyp::PosSatz artikel = Position({}, QStringLiteral("A-100"), 2.5, 10);
    artikel.ArtBez = QStringLiteral("Kupferrohr 1/2 Zoll mit einer sehr langen B");  // cut to 43
    artikel.EH = QStringLiteral("Mete");
    artikel.Lo = 3.333333;
    artikel.So = 6.666667;
    artikel.PtrTx = 44;
    artikel.WGr = 3;
    artikel.EKPreis = 7.5;
    artikel.UstGr = 2;
    artikel.Art = QStringLiteral("U");
    GLTyp::PosSatz text = Position({}, {});
    text.ArtBez = QStringLiteral("nur Text: zwischen zwei Zeilen gespeichert");
    for (GLTyp::PosSatz* p : {&gruppe, &artikel, &text}) p->VerArt = QString(QChar(0));
    GLTyp::PosSatz nurB = Position({}, QStringLiteral("B"));
    GLTyp::PosSatz textAmEnde = Position({}, {});
    textAmEnde.ArtBez = QStringLiteral("nur Text am Ende: gespeichert");
    GLTyp::PosSatz menge = Position({}, {}, 5, 0);
    for (GLTyp::PosSatz* p : {&nurB, &textAmEnde, &menge}) p->VerArt = QString(QChar(0));
    const QList<QByteArray> zeilen = positionen(2, satz, QStringLiteral("R7"));
    ASSERT_EQ(zeilen.size(), 6);
    EXPECT_EQ(zeilen[0], Zeile(gruppe));
    EXPECT_EQ(zeilen[1], Zeile(artikel));
    EXPECT_EQ(zeilen[2], Zeile(text));
    EXPECT_EQ(zeilen[3], Zeile(nurB));
    EXPECT_EQ(zeilen[4], Zeile(textAmEnde));
    EXPECT_EQ(zeilen[5], Zeile(menge));
    EXPECT_EQ(zeilen[1].mid(119, 1), QByteArray(1, '\0')) << "VerArt";
}

// A row without row type and article number is a position when it holds a
// value: the editor shows its amount, and the save in between or the close
// keeps it, as the last row too. Opened again, it shows the same amount.
TEST_F(Speichern, ARowWithoutTypeAndArticleIsSavedAndShownAgain) {
    struct Zelle {
        int spalte;
        QString text;
    };
    const struct Fall {
        const char* was;
        QList<GLTyp::PosSatz> vorher;  // the document's positions
        int zeile;                     // the row typed into
        QList<Zelle> getippt;
        Anlass anlass;
        double betrag;
    } faelle[] = {
        {"a priced row alone, saved in between",
         {},
         1,
         {{S::ArtBez, QStringLiteral("Fugenmasse")},
          {S::Menge, QStringLiteral("3")},
          {S::EH, QStringLiteral("kg")},
          {S::Preis, QStringLiteral("5")}},
         Anlass::Zwischendurch,
         15},
        {"a free last row after an article, closed",
         {Position(QStringLiteral("N"), QStringLiteral("2000"), 2, 10)},
         2,
         {{S::ArtBez, QStringLiteral("Fugenreinigung")},
          {S::Menge, QStringLiteral("1")},
          {S::EH, QStringLiteral("psch")},
          {S::Lohn, QStringLiteral("40")},
          {S::Sonstiges, QStringLiteral("5")},
          {S::Preis, QStringLiteral("45")}},
         Anlass::Schliessen,
         45},
        {"a text row alone, closed",
         {},
         1,
         {{S::ArtBez, QStringLiteral("Nur ein Hinweis")}},
         Anlass::Schliessen,
         0},
    };
    // The grid as a new window has it (loading clears no cells).
    const auto leeren = [this] {
        for (int r = 1; r <= 3; ++r)
            for (int c = 1; c <= S::kSpalten; ++c) grid.setText(c, r, QString());
    };
    int n = 0;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        const QString nr = QStringLiteral("F%1").arg(++n);
        const qint32 satz = dokument(1, nr, f.vorher);
        leeren();
        {
            Zk4AnReErfLogik& l = oeffnen(1, satz);
            for (const Zelle& z : f.getippt) grid.setText(z.spalte, f.zeile, z.text);
            zk::positions::ZeilenBetrag(grid, f.zeile);
            EXPECT_EQ(grid.value(S::Betrag, f.zeile), f.betrag) << "the amount shown";
            if (f.anlass == Anlass::Zwischendurch) {
                EXPECT_EQ(l.speichern(f.anlass), Gespeichert::Ja);
            }
            EXPECT_EQ(l.schliessen(), Gespeichert::Ja);
            logik_.reset();
        }
        EXPECT_EQ(positionen(1, satz, nr).size(), f.zeile) << "every row up to the typed one is stored";
        leeren();
        oeffnen(1, satz);
        for (const Zelle& z : f.getippt) {
            if (z.spalte == S::ArtBez || z.spalte == S::EH)
                EXPECT_EQ(grid.text(z.spalte, f.zeile), z.text) << z.spalte;
            else
                EXPECT_EQ(grid.value(z.spalte, f.zeile), zk::positions::EingabeZahl(z.text)) << z.spalte;
        }
        EXPECT_EQ(grid.value(S::Betrag, f.zeile), f.betrag) << "the same amount after opening again";
        logik_->schliessen();
        logik_.reset();
    }
}

TEST_F(Speichern, AnEmptyGridGivesChainStartZero) {
    const qint32 satz = dokument(6, QStringLiteral("G1"), {Position({}, QStringLiteral("1"))});
    ASSERT_GT(kopfZahl(6, satz, "PtrPos"), 0);
    Zk4AnReErfLogik& l = oeffnen(6, satz);
    grid.setText(S::ArtNr, 1, QString());
    grid.setText(S::Menge, 3, QStringLiteral("0"));  // a quantity of 0 alone is no value
    EXPECT_EQ(l.schliessen(), Gespeichert::Ja);
    EXPECT_EQ(kopfZahl(6, satz, "PtrPos"), 0);
}

TEST_F(Speichern, WritesTheGlobalVariablesUpToTheLastDefinition) {
    const qint32 satz = dokument(1, QStringLiteral("A1"));
    Zk4AnReErfLogik& l = oeffnen(1, satz);
    l.globVars[1] = {QStringLiteral("L=2"), 2.0};
    l.globVars[5] = {QStringLiteral("B=L*3 und eine Definition über vierzig Zeichen"), 6.0};
    l.globVars[3].wert = 9;  // a value without a definition
    ASSERT_EQ(l.speichern(Anlass::Zwischendurch), Gespeichert::Ja);
    const QList<QByteArray> zeilen = kette(QStringLiteral("g"), {}, kopfZahl(1, satz, "PtrGlob"), 149);
    ASSERT_EQ(zeilen.size(), 5);
    const QByteArray rest(101, '\0');
    EXPECT_EQ(zeilen[0], QByteArray("L=2").leftJustified(40, ' ') + zk::MKD(2.0) + rest);
    EXPECT_EQ(zeilen[1], QByteArray(40, ' ') + zk::MKD(0.0) + rest);
    EXPECT_EQ(zeilen[2], QByteArray(40, ' ') + zk::MKD(9.0) + rest);
    EXPECT_EQ(zeilen[4],
              zk::ToAnsi(QStringLiteral("B=L*3 und eine Definition über vierzig Z")) + zk::MKD(6.0) + rest);

    for (int i = 1; i <= 30; ++i) l.globVars[i] = {};
    ASSERT_EQ(l.speichern(Anlass::Zwischendurch), Gespeichert::Ja);
    EXPECT_EQ(kopfZahl(1, satz, "PtrGlob"), 0) << "no definitions: no chain";
}

// Another copy inserts a document before this one: the header has moved one
// record up and is written there, found by its number.
TEST_F(Speichern, FindsAHeaderMovedByAnotherCopyByItsNumber) {
    dokument(1, QStringLiteral("A1"));
    const qint32 satz = dokument(1, QStringLiteral("A5"), {Position({}, QStringLiteral("alt"))});
    Zk4AnReErfLogik& l = oeffnen(1, satz);
    const qint32 davor = dokument(1, QStringLiteral("A3"));
    ASSERT_EQ(davor, satz);
    const QByteArray fremd = kopf(1, satz);
    grid.setText(S::ArtNr, 1, QStringLiteral("neu"));
    ASSERT_EQ(l.speichern(Anlass::Zwischendurch), Gespeichert::Ja);
    EXPECT_EQ(l.pCurrSaNr, satz + 1);
    EXPECT_EQ(kopf(1, satz), fremd) << "the other document's header is untouched";
    EXPECT_EQ(kopfText(1, satz + 1, "Nr").trimmed(), "A5");
    const QList<QByteArray> zeilen = positionen(1, satz + 1, QStringLiteral("A5"));
    ASSERT_EQ(zeilen.size(), 1);
    EXPECT_EQ(zeilen[0].left(3), "neu");
    EXPECT_EQ(kopfText(1, satz + 1, "Lock").trimmed(), "TST");
}

// After printing the header is read again: at the record that holds its number now.
TEST_F(Speichern, TheHeaderIsReadAgainByItsNumber) {
    dokument(2, QStringLiteral("R1"));
    const qint32 satz = dokument(2, QStringLiteral("R5"));
    Zk4AnReErfLogik& l = oeffnen(2, satz);
    ASSERT_EQ(dokument(2, QStringLiteral("R3")), satz);  // another copy's insertion moves R5 up
    kopfFeldSetzen(2, satz + 1, "VersFlag", qint16(-1));
    ASSERT_TRUE(l.kopfNeuLesen());
    EXPECT_EQ(l.pCurrSaNr, satz + 1);
    EXPECT_EQ(l.kopf().i16(l.kopf().feld("VersFlag")), -1);
    EXPECT_EQ(l.nummer().trimmed(), "R5");
    qint32 weg = satz + 1;
    ASSERT_TRUE(BIBModul01::DB_Delete(kopfDatei(2), weg));
    EXPECT_FALSE(l.kopfNeuLesen());
    EXPECT_EQ(l.nummer().trimmed(), "R5") << "the copy stays";
    ui().expectMessage(QStringLiteral("Die Rechnung mit der Nummer ´R5´"));
}

TEST_F(Speichern, ADeletedHeaderIsReportedAndTheHeaderFileStaysAsItIs) {
    struct Fall {
        qint16 aktion;
        const char* text;
    };
    const Fall faelle[] = {{1, "Das Anbot mit der Nummer ´X9´ ist nicht mehr vorhanden !"},
                           {2, "Die Rechnung mit der Nummer ´X9´"},
                           {3, "Die Bestellung mit der Nummer ´X9´"},
                           {6, "Der Auftrag mit der Nummer ´X9´"}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.aktion);
        dokument(f.aktion, QStringLiteral("X1"));
        qint32 satz = dokument(f.aktion, QStringLiteral("X9"));
        zk::grid::GridModel g;
        Zk4AnReErfLogik l(g, editor);
        l.pAktion = f.aktion;
        l.pCurrSaNr = satz;
        ASSERT_TRUE(l.oeffnen());
        qint32 weg = satz;
        ASSERT_TRUE(BIBModul01::DB_Delete(kopfDatei(f.aktion), weg));
        const QByteArray vorher = zk::test::ReadFile(kopfDatei(f.aktion));
        g.setText(S::ArtNr, 1, QStringLiteral("1"));
        ui().expectMessage(QString::fromUtf8(f.text));
        EXPECT_EQ(l.speichern(Anlass::Zwischendurch), Gespeichert::KopfFehlt);
        ui().expectMessage(QString::fromUtf8(f.text));  // again by the save at closing
        l.schliessen();
        EXPECT_EQ(zk::test::ReadFile(kopfDatei(f.aktion)), vorher);
    }
}

TEST_F(Speichern, AReadOnlyEditorWritesNothing) {
    const qint32 satz = dokument(1, QStringLiteral("A1"), {Position({}, QStringLiteral("1"))});
    kopfFeldSetzen(1, satz, "Lock", QStringLiteral("XY"));
    const QByteArray kopfVorher = zk::test::ReadFile(kopfDatei(1));
    const QByteArray kettenVorher = zk::test::ReadFile(prefix() + QStringLiteral(".Z5F"));
    Zk4AnReErfLogik& l = oeffnen(1, satz);
    ASSERT_TRUE(l.nurLesen());
    grid.setText(S::ArtNr, 2, QStringLiteral("2"));
    l.globVars[1].definition = QStringLiteral("X=1");
    for (Anlass a : {Anlass::Zwischendurch, Anlass::VorDruck, Anlass::Schliessen})
        EXPECT_EQ(l.speichern(a), Gespeichert::NurLesen);
    l.schliessen();
    EXPECT_EQ(zk::test::ReadFile(kopfDatei(1)), kopfVorher);
    EXPECT_EQ(zk::test::ReadFile(prefix() + QStringLiteral(".Z5F")), kettenVorher);
}

// The saves that leave the window open keep the lock, so a second user still
// opens the document read-only; only closing gives it back.
TEST_F(Speichern, TheLockStaysUntilTheWindowCloses) {
    const qint32 satz = dokument(1, QStringLiteral("A1"));
    Zk4AnReErfLogik& l = oeffnen(1, satz);
    for (Anlass a : {Anlass::Zwischendurch, Anlass::VorDruck}) {
        grid.setText(S::ArtNr, 1, QStringLiteral("1"));
        ASSERT_EQ(l.speichern(a), Gespeichert::Ja);
        EXPECT_EQ(kopfText(1, satz, "Lock").trimmed(), "TST");
        zk::programIdentity().glUsr = QStringLiteral("ZWEI");
        zk::grid::GridModel g;
        Zk4AnReErfLogik zweiter(g, editor);
        zweiter.pAktion = 1;
        zweiter.pCurrSaNr = satz;
        ASSERT_TRUE(zweiter.oeffnen());
        EXPECT_TRUE(zweiter.nurLesen());
        zweiter.schliessen();
        zk::programIdentity().glUsr = QStringLiteral("TST");
    }
    l.schliessen();
    EXPECT_EQ(kopfText(1, satz, "Lock").trimmed(), "");
}

// An editor that became read-only while it held its lock (an invoice the
// print dialog marked as sent) gives the lock back at closing, and writes
// nothing else.
TEST_F(Speichern, AWindowThatBecameReadOnlyGivesItsLockBackOnly) {
    const qint32 satz = dokument(2, QStringLiteral("R1"), {Position({}, QStringLiteral("1"))});
    Zk4AnReErfLogik& l = oeffnen(2, satz);
    ASSERT_EQ(kopfText(2, satz, "Lock").trimmed(), "TST");
    kopfFeldSetzen(2, satz, "VersFlag", qint16(-1));  // the print dialog's mark
    const QByteArray kettenVorher = zk::test::ReadFile(prefix() + QStringLiteral(".Z5F"));
    l.nurLesenSetzen(Zk4AnReErfLogik::NurLesen::NachDruck);
    grid.setText(S::ArtNr, 2, QStringLiteral("2"));
    QByteArray erwartet = kopf(2, satz);
    erwartet.replace(GLTyp::FindField(GLTyp::RechnungKopf::kFields, "Lock")->offset, 6, QByteArray(6, ' '));
    l.schliessen();
    EXPECT_EQ(kopf(2, satz), erwartet);
    EXPECT_EQ(zk::test::ReadFile(prefix() + QStringLiteral(".Z5F")), kettenVorher);
}

// The header write changes only the chain starts and the lock: what another
// window wrote into the header meanwhile (a title) is kept.
TEST_F(Speichern, TheHeaderKeepsFieldsWrittenMeanwhile) {
    const qint32 satz = dokument(6, QStringLiteral("G1"));
    Zk4AnReErfLogik& l = oeffnen(6, satz);
    kopfFeldSetzen(6, satz, "Tit", QStringLiteral("Neuer Titel"));
    grid.setText(S::ArtNr, 1, QStringLiteral("1"));
    ASSERT_EQ(l.schliessen(), Gespeichert::Ja);
    EXPECT_EQ(kopfText(6, satz, "Tit").trimmed(), "Neuer Titel");
    EXPECT_GT(kopfZahl(6, satz, "PtrPos"), 0);
}

// A save writes the positions, the calculation variables and the header
// through the documents layer, which hands a failure back as a value: a
// write that fails at any step of the save comes back as a failed save, told
// to the user no more than once (a chain's write by the storage layer; the
// header's write only as the result), the header as it was (no chain start
// of a chain half written); the next save writes it all.
TEST_F(Speichern, AWriteFailingAtAnyStepComesBackAsAFailedSave) {
    int schritte = 0, gemeldet = 0;
    for (int k = 1; k < 60 && schritte == 0; ++k) {
        SCOPED_TRACE(k);
        const QString nr = QStringLiteral("F%1").arg(k);
        const qint32 satz = dokument(1, nr);
        Zk4AnReErfLogik& l = oeffnen(1, satz);
        for (int zeile = 1; zeile <= 3; ++zeile) grid.setText(S::ArtNr, zeile, QString::number(zeile));
        l.globVars[1] = {QStringLiteral("L=2"), 2.0};
        const QByteArray vorher = kopf(1, satz);
        StoreTest::CountingHandler handler;
        Gespeichert ergebnis = Gespeichert::Ja;
        int fehler = 0;
        {
            const zk::StorageErrorHandlerSlot::Borrow useHandler(handler);
            zk::test::FaultyFileIoScope io;
            io->failAt(zk::test::FaultyFileIo::Op::Write, k, EIO);
            ergebnis = l.speichern(Anlass::Zwischendurch);
            fehler = io->failures();
        }
        if (fehler == 0) {
            EXPECT_EQ(ergebnis, Gespeichert::Ja);
            EXPECT_EQ(handler.count, 0);
            schritte = k - 1;
        } else {
            EXPECT_EQ(ergebnis, Gespeichert::Fehler);
            EXPECT_LE(handler.count, 1) << "told once at most";
            gemeldet += handler.count;
            EXPECT_EQ(kopf(1, satz), vorher);
            ASSERT_EQ(l.speichern(Anlass::Zwischendurch), Gespeichert::Ja);
        }
        EXPECT_EQ(positionen(1, satz, nr).size(), 3);
        EXPECT_EQ(kette(QStringLiteral("g"), {}, kopfZahl(1, satz, "PtrGlob"), 149).size(), 1);
        ASSERT_EQ(l.schliessen(), Gespeichert::Ja);
    }
    EXPECT_GE(schritte, 3) << "a failure was walked through the positions, the variables and the header";
    EXPECT_GE(gemeldet, 2) << "the chains' failures were told";
}

// Two programs open the same document at the same moment: one edits, the other reads.
TEST_F(Speichern, TwoProgramsOpeningOneDocumentGetOneEditor) {
    const qint32 satz = dokument(1, QStringLiteral("A1"));
    constexpr int kProgramme = 2;
    int los[2];
    ASSERT_EQ(::pipe(los), 0);
    std::vector<pid_t> kinder;
    for (int p = 0; p < kProgramme; ++p) {
        const pid_t pid = ::fork();
        if (pid == 0) {
            ::close(los[1]);
            int code = 99;
            {
                zk::storage::ChannelTable table;
                const zk::ProcessWide<zk::storage::ChannelTable>::Borrow useTable(table);
                zk::Clock clock;
                const zk::ProcessWide<zk::Clock>::Borrow useClock(clock);
                zk::CancellingErrorHandler cancel;
                const zk::StorageErrorHandlerSlot::Borrow useHandler(cancel);
                zk::NoUserInteraction nobody;
                const zk::InteractionSlot::Borrow useNobody(nobody);
                zk::programIdentity().glUsr = QStringLiteral("U%1").arg(p);
                char c = 0;
                (void)::read(los[0], &c, 1);  // start together
                zk::grid::GridModel g;
                PositionenTest::Editor e;
                Zk4AnReErfLogik l(g, e);
                l.pAktion = 1;
                l.pCurrSaNr = satz;
                if (l.oeffnen()) code = l.nurLesen() ? 1 : 0;
                // The editor stays open: its lock must keep the other out.
                ::_exit(code);
            }
        }
        kinder.push_back(pid);
    }
    ::close(los[0]);
    ::close(los[1]);
    int editoren = 0, leser = 0;
    for (const pid_t pid : kinder) {
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        ASSERT_TRUE(WIFEXITED(status));
        const int code = WEXITSTATUS(status);
        if (code == 0) ++editoren;
        if (code == 1) ++leser;
    }
    EXPECT_EQ(editoren, 1);
    EXPECT_EQ(leser, kProgramme - 1);
    const QString sperre = kopfText(1, satz, "Lock").trimmed();
    EXPECT_TRUE(sperre == "U0" || sperre == "U1") << sperre.toStdString();
}

}  // namespace Zk4AnReErfLogikSpeichernTestDetail

namespace Zk4AnReErfLogikSpeichernTestDetail {

// A number put into a cell reads back as the same double, small and large alike.
TEST(PositionenZahlen, ReadBackExactly) {
    zk::grid::GridModel grid;
    PositionenSpalten::Einrichten(grid);
    for (double wert : {12.345678, 0.1, 1e-5, 2.5e-9, -3.5, 123456789012.25, 1e20}) {
        grid.setText(S::Preis, 1, PositionenZeilen::ZahlText(wert));
        EXPECT_EQ(grid.value(S::Preis, 1), wert) << grid.text(S::Preis, 1).toStdString();
    }
}

// Another desk saves the document (new positions, a new title) after this
// editor has read the header and before it takes the lock: the editor shows
// that save, edits it and keeps it.
TEST_F(Speichern, ASaveOfAnotherDeskBetweenTheReadAndTheLockIsWhatTheEditorShowsAndKeeps) {
    for (const qint16 aktion : {qint16(1), qint16(2), qint16(3), qint16(6)}) {
        SCOPED_TRACE(aktion);
        const auto* art = modZk4_01::DokumentArtVon(aktion);
        const QString nr = QStringLiteral("D%1").arg(aktion);
        const qint32 satz = dokument(aktion, nr, {Position({}, QStringLiteral("alt"))});
        // What the other desk saves: its positions in a chain of their own, then the header.
        QList<GLTyp::PosSatz> liste{GLTyp::PosSatz{}, Position({}, QStringLiteral("dort"))};
        QList<qint32> bloecke(liste.size() + 1, 0);
        {
            QString ketten = prefix() + QStringLiteral(".Z5F");
            qint16 kk = 0;
            qint32 hoechster = 0;
            bool offen = false;
            ASSERT_TRUE(BIBModul01::DB_Open(ketten, 201, kk, hoechster, offen));
            qint16 anzahl = 1;
            EXPECT_TRUE(modZk4_01::PositionenLesenSchreiben(modZk4_01::PositionenModus::Schreiben,
                                                            QString::fromLatin1(art->kette), nr, kk,
                                                            hoechster, liste, bloecke, anzahl)
                            .ok);
            BIBModul01::DB_Close(kk, offen);
        }
        modZk4_01::DokumentKopf dort(*art, kopf(aktion, satz));
        dort.setI32(modZk4_01::KopfRolle::Positionen, bloecke.value(1));
        dort.setText(modZk4_01::KopfRolle::Titel, QStringLiteral("Vom anderen Platz"));

        Zk4AnReErfLogik* l = nullptr;
        {
            zk::test::ChangeBeforeLock platz(kopfDatei(aktion), satz, art->satzLaenge, dort.bytes());
            ASSERT_TRUE(platz.ready());
            l = &oeffnen(aktion, satz);
            ASSERT_TRUE(platz.changed());
        }
        EXPECT_FALSE(l->nurLesen());
        EXPECT_EQ(l->kopfLabel(5).trimmed(), QStringLiteral("Vom anderen Platz"));
        EXPECT_EQ(grid.text(S::ArtNr, 1).trimmed(), QStringLiteral("dort"));
        grid.setText(S::ArtNr, 2, QStringLiteral("hier"));
        ASSERT_EQ(l->schliessen(), Gespeichert::Ja);
        EXPECT_EQ(kopfText(aktion, satz, "Tit").trimmed(), QStringLiteral("Vom anderen Platz"));
        const QList<QByteArray> zeilen = positionen(aktion, satz, nr);
        ASSERT_EQ(zeilen.size(), 2);
        EXPECT_EQ(zeilen[0].left(4), "dort");
        EXPECT_EQ(zeilen[1].left(4), "hier");
        EXPECT_EQ(kopfText(aktion, satz, "Lock").trimmed(), QString());
    }
}

// An invoice sent by another desk between the editor's read and its lock is
// not edited, and no lock stays in it.
TEST_F(Speichern, AnInvoiceSentBetweenTheReadAndTheLockIsOnlyShown) {
    const auto* art = modZk4_01::DokumentArtVon(modZk4_01::DokumentArt::Rechnung);
    const qint32 satz = dokument(2, QStringLiteral("R1"), {Position({}, QStringLiteral("alt"))});
    rechnungslegungsgesetz(1);
    modZk4_01::DokumentKopf dort(*art, kopf(2, satz));
    dort.setI16(dort.feld("VersFlag"), qint16(-1));
    Zk4AnReErfLogik* l = nullptr;
    {
        zk::test::ChangeBeforeLock platz(kopfDatei(2), satz, art->satzLaenge, dort.bytes());
        ASSERT_TRUE(platz.ready());
        l = &oeffnen(2, satz);
        ASSERT_TRUE(platz.changed());
    }
    EXPECT_EQ(l->nurLesenGrund(), Zk4AnReErfLogik::NurLesen::Gesendet);
    EXPECT_EQ(kopfText(2, satz, "Lock").trimmed(), QString());
    const QByteArray vorher = kopf(2, satz);
    grid.setText(S::ArtNr, 1, QStringLiteral("neu"));
    EXPECT_EQ(l->schliessen(), Gespeichert::NurLesen);
    EXPECT_EQ(kopf(2, satz), vorher);
}

}  // namespace Zk4AnReErfLogikSpeichernTestDetail
