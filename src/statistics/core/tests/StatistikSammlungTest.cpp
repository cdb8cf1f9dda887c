// The statistics collection on a project: marked and hidden rows, the counted
// positions, both sort orders with ties, cancelled invoices, the update
// option with protected, foreign-held and partly loaded documents, and rows
// of another project.
#include <QDir>

#include <gtest/gtest.h>

#include "base/core/FolderSettings.h"
#include "base/core/QuickPak.h"
#include "base/storage/ChainFormat.h"
#include "documents/core/RechnungKundenDaten.h"
#include "documents/core/tests/DialogeTestSupport.h"
#include "grid/core/GridModel.h"
#include "pricelist/core/tests/PreislisteTestSupport.h"
#include "statistics/core/StatistikSammlung.h"
#include "testsupport/OffeneDateien.h"

namespace {

using namespace zk::statistics;
using DialogeTest::Pos;

// Fixture with a project on disk, a grid standing in for the document list and the order of the
// last run. Tests store documents, show them as rows, run the collection and then compare the work
// file or the stored documents.
class Sammlung : public DialogeTest::Projekt {
protected:
    void SetUp() override {
        // The base comes first: the lines below build on the folder and project path it provides.
        DialogeTest::Projekt::SetUp();
        zk::folderSettings().glTmpPf = folder() + QStringLiteral("/");
        zk::currentProject().gRabBerArt = 2;
        // Invoices need these files to exist before rechnung() opens them.
        zk::test::DateienAnlegen(projekt, {".Z5R", ".Z5B"});
        grid.setMaxCols(10);
    }
    QString z5r() const { return projekt + QStringLiteral(".Z5R"); }

    // An invoice with `positionen`; `fuellen` sets header bytes.
    qint32 rechnung(const QString& nr, const QList<Pos>& positionen,
                    const std::function<void(GLTyp::RechnungKopf&)>& fuellen = {}) {
        // Positions count from 1, so the list has one element more than the document has rows, and
        // element 0 stays unused.
        QList<GLTyp::PosSatz> pos(positionen.size() + 1);
        for (int i = 1; i <= positionen.size(); ++i) {
            const Pos& q = positionen.at(i - 1);
            GLTyp::PosSatz& p = pos[i];
            // Clears the record first, so fields not set below hold their empty values.
            modZk4_01::PositionLeeren(p);
            // Texts are padded to the field widths 2, 15 and 43.
            p.ZTyp = BIBModul01::PadRight(q.typ, 2);
            p.ArtNr = BIBModul01::PadRight(q.artNr, 15);
            p.ArtBez = BIBModul01::PadRight(QStringLiteral("Text ") + q.artNr, 43);
            p.Mg = q.mg, p.EP = q.ep, p.WGr = q.wGr, p.KoA = q.koA;
        }
        DialogeTest::Offen k(z5r(), 100);
        QString key = nr;
        qint32 satz = 0, letzter = k.letzter;
        bool done = false;
        // Creates the header record under the key and hands back its record number in satz.
        EXPECT_TRUE(BIBModul01::DB_InsertKey(z5r(), key, 101, k.kanal, letzter, satz, done));
        QByteArray b;
        EXPECT_TRUE(zk::storage::GetRecord(k.kanal, satz, b).ok());
        // Starts from the record the insert stored, not from an empty header, so what it filled
        // in, such as the number used for the chain below, is kept.
        GLTyp::RechnungKopf r = GLTyp::RechnungKopf::fromBytes(b);
        r.KdNr = BIBModul01::PadRight(QStringLiteral("HUBER"), 10);
        DialogeTest::Offen f(z5f(), 200);
        // Block numbers also count from 1. A zero in place 1 means there is no chain yet; after
        // writing, that place holds the first block.
        QList<qint32> bloecke{0, 0};
        qint16 n = qint16(positionen.size());
        qint32 h = f.letzter;
        // Mode 2 writes the positions, whereas positionen() uses mode 1 to read them.
        EXPECT_TRUE(
            modZk4_01::PositionenLesenSchreiben(2, QStringLiteral("R"), r.Nr, f.kanal, h, pos, bloecke, n)
                .ok);
        // Links the header to its chain; without this the positions could not be found from the
        // invoice.
        r.PtrPos = bloecke.at(1);
        // Runs last, just before the header is saved, so a test can override anything set above,
        // the customer included.
        if (fuellen) fuellen(r);
        EXPECT_TRUE(zk::storage::PutRecord(k.kanal, satz, r.toBytes()).ok());
        return satz;
    }
    // Row r shows document `nr`, marked unless told otherwise.
    void zeile(const QString& nr, bool markiert = true, bool versteckt = false) {
        // Rows count from 1 and are appended, so the order of the calls is the order of the list.
        const int r = grid.maxRows() + 1;
        grid.setMaxRows(r);
        grid.setText(1, r, nr);
        grid.setMarked(r, markiert);
        grid.setRowHidden(r, versteckt);
    }
    StatistikErgebnis laufen(StatistikArbeitsdatei& d, const QString& aktion = QStringLiteral("A"),
                             StatistikModus modus = StatistikModus::Warengruppen, bool kunden = true,
                             bool aktualisieren = false) {
        // Kept in the fixture and not in a local, because the run may change the order, as it does
        // when code R1 becomes R, and a test can then look at it.
        auftrag = {aktion, modus, kunden, aktualisieren};
        return StatistikErstellen(grid, auftrag, d);
    }
    // The first `laenge` bytes of each record, in file order. Cutting happens on the bytes, and
    // Latin-1 turns each byte into one character, so the lengths in the tests are record offsets.
    static QStringList schluessel(StatistikArbeitsdatei& d, int laenge) {
        QStringList s;
        for (qint32 n = 1; n <= d.anzahl(); ++n) s << QString::fromLatin1(d.satz(n).left(laenge));
        return s;
    }
    // Reads the stored positions from block `start`, independent of the collection, to show what
    // an update really wrote. The list has 100 elements with element 0 unused, so it suits chains
    // of up to 99 positions.
    QList<GLTyp::PosSatz> positionen(const char* art, qint32 start) {
        DialogeTest::Offen f(z5f(), 200);
        QList<GLTyp::PosSatz> pos(100);
        QList<qint32> bloecke{0, start};
        qint16 n = 0;
        qint32 h = f.letzter;
        modZk4_01::PositionenLesenSchreiben(1, QString::fromLatin1(art), QString(), f.kanal, h, pos, bloecke,
                                            n);
        // Drops the unused element 0 and the empty rest behind the n positions read.
        return pos.mid(1, n);
    }

    zk::grid::GridModel grid;
    StatistikAuftrag auftrag;
};

TEST_F(Sammlung, OnlyMarkedVisibleRowsAndCountingPositions) {
    // Of the six rows three count: 100 in group 2, 200 in group 1 and Z row 300 in group 0. The
    // heading, text and sum rows give no record.
    anbot(QStringLiteral("A1"), {{QStringLiteral(""), QStringLiteral("100"), 1, 10, 0, 0, 2},
                                 {QStringLiteral("*"), QStringLiteral("H")},
                                 {QStringLiteral("T"), QStringLiteral("TX")},
                                 {QStringLiteral("SZ"), QStringLiteral("S")},
                                 {QStringLiteral("S1"), QStringLiteral("200"), 2, 5, 0, 0, 1},
                                 {QStringLiteral("Z"), QStringLiteral("300"), 1, 1}});
    // Holds just a text row: it counts as a document but adds no record.
    anbot(QStringLiteral("A2"), {{QStringLiteral("T"), QStringLiteral("TX")}});
    anbot(QStringLiteral("A3"), {{QStringLiteral(""), QStringLiteral("900")}});
    anbot(QStringLiteral("A4"), {{QStringLiteral(""), QStringLiteral("901")}});
    zeile(QStringLiteral("A1"));
    zeile(QStringLiteral("A2"));
    zeile(QStringLiteral("A3"), true, true);  // hidden
    zeile(QStringLiteral("A4"), false);       // not marked
    // The run walks the rows, so the current row is set to a known one and must be the same
    // afterwards.
    grid.setRow(3);
    StatistikArbeitsdatei d(zk::folderSettings().glTmpPf, kGruppenSatzLaenge);
    const StatistikErgebnis e = laufen(d, QStringLiteral("A"), StatistikModus::Warengruppen, false);
    ASSERT_TRUE(e.ok) << e.fehler.toStdString();
    // A1 and A2; the hidden A3 and the unmarked A4 are left out.
    EXPECT_EQ(e.dokumente, 2);
    EXPECT_EQ(grid.row(), 3);
    // Without customer order the group leads, so the rows stored as groups 2, 1, 0 come out as 0,
    // 1, 2.
    EXPECT_EQ(schluessel(d, 44), (QStringList{
                                     QStringLiteral("0000000000HUBER     A1        Z300          "),
                                     QStringLiteral("0000000001HUBER     A1        200           "),
                                     QStringLiteral("0000000002HUBER     A1        100           "),
                                 }));
}

// A list that fills its rows as they come into view: a marked row not yet
// filled is filled before it is read.
TEST_F(Sammlung, MarkedRowsNotYetFilledAreFilledFirst) {
    anbot(QStringLiteral("A1"), {{QStringLiteral(""), QStringLiteral("100")}});
    anbot(QStringLiteral("A2"), {{QStringLiteral(""), QStringLiteral("200")}});
    // Row 1 is marked but has no number yet; the filler below supplies A1 when the row is asked
    // for.
    zeile(QString());
    zeile(QStringLiteral("A2"));
    grid.setRowFiller([this](int r) {
        // Writes to empty rows only, so the number already in row 2 is left alone.
        if (grid.text(1, r).isEmpty()) grid.setText(1, r, QStringLiteral("A%1").arg(r));
    });
    StatistikArbeitsdatei d(zk::folderSettings().glTmpPf, kArtikelSatzLaenge);
    const StatistikErgebnis e = laufen(d, QStringLiteral("A"), StatistikModus::Artikel);
    ASSERT_TRUE(e.ok) << e.fehler.toStdString();
    // Had row 1 been read unfilled, its document would be missing here.
    EXPECT_EQ(e.dokumente, 2);
    EXPECT_EQ(schluessel(d, 14),
              (QStringList{QStringLiteral("100           "), QStringLiteral("200           ")}));
}

TEST_F(Sammlung, NoMarkedRowLeavesTheFileEmpty) {
    anbot(QStringLiteral("A1"), {{QStringLiteral(""), QStringLiteral("100")}});
    zeile(QStringLiteral("A1"), false);
    StatistikArbeitsdatei d(zk::folderSettings().glTmpPf, kGruppenSatzLaenge);
    const StatistikErgebnis e = laufen(d);
    // An empty selection is a success with zero documents, not an error.
    EXPECT_TRUE(e.ok);
    EXPECT_EQ(e.dokumente, 0);
    EXPECT_EQ(d.anzahl(), 0);
}

TEST_F(Sammlung, BothOrdersKeepTiesInCollectionOrder) {
    // Two customers, two groups; A2 holds the same article twice (a tie).
    anbot(QStringLiteral("A1"), {{QStringLiteral(""), QStringLiteral("X"), 1, 1, 0, 0, 2}},
          [](GLTyp::AnbotKopf& k) { k.KdNr = QStringLiteral("ZEDER     "); });
    // The two rows agree in customer, group, number and article; only their prices 2 and 3 tell
    // them apart.
    anbot(QStringLiteral("A2"),
          {{QStringLiteral(""), QStringLiteral("X"), 1, 2, 0, 0, 1},
           {QStringLiteral(""), QStringLiteral("X"), 1, 3, 0, 0, 1}},
          [](GLTyp::AnbotKopf& k) { k.KdNr = QStringLiteral("AHORN     "); });
    zeile(QStringLiteral("A1"));
    zeile(QStringLiteral("A2"));
    // The price serves as the mark of each row: 1 belongs to A1, 2 and 3 to A2 in stored order.
    const auto preise = [](StatistikArbeitsdatei& d) {
        QList<double> p;
        for (qint32 n = 1; n <= d.anzahl(); ++n) p << GruppenSatzLesen(d.satz(n)).ep;
        return p;
    };
    {
        // The inner blocks end the life of each work file before the next one is created in the
        // same folder.
        StatistikArbeitsdatei d(zk::folderSettings().glTmpPf, kGruppenSatzLaenge);
        ASSERT_TRUE(laufen(d, QStringLiteral("A"), StatistikModus::Warengruppen, true).ok);
        // Twenty bytes cover customer and group. AHORN sorts before ZEDER although A2 was
        // collected second.
        EXPECT_EQ(schluessel(d, 20),
                  (QStringList{QStringLiteral("AHORN     0000000001"), QStringLiteral("AHORN     0000000001"),
                               QStringLiteral("ZEDER     0000000002")}));
        // The tied rows stay 2 before 3, which only a sort that keeps equal records in order
        // guarantees.
        EXPECT_EQ(preise(d), (QList<double>{2, 3, 1}));
    }
    {
        StatistikArbeitsdatei d(zk::folderSettings().glTmpPf, kGruppenSatzLaenge);
        // Cost types take the place of the commodity groups in the key. No row here has one, so
        // the field is 0 throughout and the customer decides next.
        ASSERT_TRUE(laufen(d, QStringLiteral("A"), StatistikModus::Kostenarten, false).ok);
        EXPECT_EQ(preise(d), (QList<double>{2, 3, 1}));  // all cost types 0: by customer
    }
    {
        StatistikArbeitsdatei d(zk::folderSettings().glTmpPf, kArtikelSatzLaenge);
        ASSERT_TRUE(laufen(d, QStringLiteral("A"), StatistikModus::Artikel).ok);
        // All three share article X, so the next field, the document number, puts A1 before the
        // two rows of A2.
        EXPECT_EQ(schluessel(d, 24), (QStringList{QStringLiteral("X             A1        "),
                                                  QStringLiteral("X             A2        "),
                                                  QStringLiteral("X             A2        ")}));
    }
}

TEST_F(Sammlung, CancelledInvoiceCountsAsDocumentWithoutRecordsAndCodeR1BecomesR) {
    rechnung(QStringLiteral("R1"), {{QStringLiteral(""), QStringLiteral("100")}}, [](GLTyp::RechnungKopf& r) {
        QByteArray bits(2, '\0');
        // Bit 1 of the header's bit field marks the invoice as cancelled.
        zk::SetBit(bits, 1, true);
        r.Bit = bits;
    });
    rechnung(QStringLiteral("R2"), {{QStringLiteral(""), QStringLiteral("200")}},
             [](GLTyp::RechnungKopf& r) { r.LKdNr = QStringLiteral("MAIER     "); });
    // No customer for delivery is set in R1, so the name found at the end can only come from R2.
    zeile(QStringLiteral("R1"));
    zeile(QStringLiteral("R2"));
    StatistikArbeitsdatei d(zk::folderSettings().glTmpPf, kArtikelSatzLaenge);
    const StatistikErgebnis e = laufen(d, QStringLiteral("R1"), StatistikModus::Artikel);
    ASSERT_TRUE(e.ok) << e.fehler.toStdString();
    // The run replaces the overview code in the caller's order by the plain kind.
    EXPECT_EQ(auftrag.aktion, QStringLiteral("R"));
    // The cancelled R1 is in this count, yet the single record below belongs to R2.
    EXPECT_EQ(e.dokumente, 2);
    ASSERT_EQ(d.anzahl(), 1);
    // For invoices the second customer field is filled from LKdNr.
    EXPECT_EQ(ArtikelSatzLesen(d.satz(1)).zweiter, QStringLiteral("MAIER     "));
}

TEST_F(Sammlung, UpdateWritesGroupsButSparesProtectedAndForeignHeldDocuments) {
    zk::currentProject().gPreisliste = folder() + QStringLiteral("/PL");
    // The list knows article 100 with group 5 and cost type 8. Article 999 is deliberately absent
    // and must keep its stored values.
    GLTyp::PLSatz a = PlTest::Artikel(QStringLiteral("100"), QStringLiteral("Rohr"));
    a.WGr = 5;
    a.KoA = 8;
    zk::test::WriteFile(zk::currentProject().gPreisliste + QStringLiteral(".ZMP"), PlTest::ZmpBytes({a}));
    for (const char* nr : {"A1", "A2", "A3"})
        anbot(QString::fromLatin1(nr),
              {{QStringLiteral(""), QStringLiteral("100")}, {QStringLiteral(""), QStringLiteral("999")}});
    // Writes a lock text straight into the stored header of an offer. The record is looked up by
    // its key, and the other header fields are written back as read.
    const auto sperre = [&](const QString& nr, const QString& lock) {
        DialogeTest::Offen k(z5a(), 100);
        const qint32 s = suchen(z5a(), 100, nr);
        GLTyp::AnbotKopf kopf = anbotKopf(nr);
        kopf.Lock = lock;
        ASSERT_TRUE(zk::storage::PutRecord(k.kanal, s, kopf.toBytes()).ok());
    };
    // Six asterisks protect the document for good; a name, as in the next line, means that another
    // user holds it.
    sperre(QStringLiteral("A2"), QStringLiteral("******"));
    sperre(QStringLiteral("A3"), QStringLiteral("ANDER "));
    for (const char* nr : {"A1", "A2", "A3"}) zeile(QString::fromLatin1(nr));
    StatistikArbeitsdatei d(zk::folderSettings().glTmpPf, kGruppenSatzLaenge);
    const StatistikErgebnis e = laufen(d, QStringLiteral("A"), StatistikModus::Warengruppen, false, true);
    ASSERT_TRUE(e.ok) << e.fehler.toStdString();
    EXPECT_EQ(e.dokumente, 3);
    // Both are reported, in list order and padded to ten characters, while the run itself still
    // succeeds.
    EXPECT_EQ(e.unveraendert, (QStringList{QStringLiteral("A2        "), QStringLiteral("A3        ")}));
    // Every document is printed with the list's group.
    EXPECT_EQ(d.anzahl(), 6);
    // One row with article 100 in each of three documents. The three rows with 999 keep group 0.
    EXPECT_EQ(schluessel(d, 10).count(QStringLiteral("0000000005")), 3);
    // Only A1 was written; the article missing from the list stays as it was.
    const auto p1 = positionen("A", anbotKopf(QStringLiteral("A1")).PtrPos);
    ASSERT_EQ(p1.size(), 2);
    EXPECT_EQ(p1.at(0).WGr, 5);
    EXPECT_EQ(p1.at(0).KoA, 8);
    EXPECT_EQ(p1.at(1).WGr, 0);
    // Printed with group 5, but still 0 on disk.
    for (const char* nr : {"A2", "A3"})
        EXPECT_EQ(positionen("A", anbotKopf(QString::fromLatin1(nr)).PtrPos).at(0).WGr, 0);
}

// A chain longer than the positions list, or one refused as damaged, did
// not load whole: the document is counted with the positions read (not the
// empty line the damaged block left) but never saved back, and named.
TEST_F(Sammlung, UpdateNeverSavesAChainThatDidNotLoadWhole) {
    zk::currentProject().gPreisliste = folder() + QStringLiteral("/PL");
    GLTyp::PLSatz a = PlTest::Artikel(QStringLiteral("100"), QStringLiteral("Rohr"));
    a.WGr = 5;
    zk::test::WriteFile(zk::currentProject().gPreisliste + QStringLiteral(".ZMP"), PlTest::ZmpBytes({a}));
    Pos p{QString(), QStringLiteral("100")};
    // All documents below are built from this one position, with article 100 throughout, so every
    // record should carry group 5.
    p.ketten = false;
    anbot(QStringLiteral("A1"), QList<Pos>(1001, p));  // the list takes 999
    // Three positions need more than one block, which gives the chain a second block to damage.
    anbot(QStringLiteral("A2"), {p, p, p});
    anbot(QStringLiteral("A3"), {p});
    qint32 zweiterBlock = 0;
    {
        // A2's second block gets another chain's letter.
        DialogeTest::Offen f(z5f(), 200);
        // This read is done for its side effect: it follows the chain and leaves the block numbers
        // in bloecke, the second one in place 2.
        QList<GLTyp::PosSatz> pos(10);
        QList<qint32> bloecke{0, anbotKopf(QStringLiteral("A2")).PtrPos};
        qint16 n = 0;
        qint32 h = f.letzter;
        ASSERT_TRUE(modZk4_01::PositionenLesenSchreiben(1, QStringLiteral("A"), QString(), f.kanal, h, pos,
                                                        bloecke, n)
                        .ok);
        QByteArray b;
        ASSERT_TRUE(zk::storage::GetRecord(f.kanal, bloecke.at(2), b).ok());
        // The letter tells which chain a block belongs to. With a foreign one the reader refuses
        // the block, so only what came before it is loaded.
        b[ChainFormat::kLetter] = 'X';
        ASSERT_TRUE(zk::storage::PutRecord(f.kanal, bloecke.at(2), b).ok());
        zweiterBlock = bloecke.at(2);
    }
    // The blocks that must stay as they are: the heads of A1 and A2, A2's damaged block.
    const auto bloeckeLesen = [&](const QList<qint32>& nummern) {
        // Opens the file anew for each call, so the second reading sees what the run left on disk.
        DialogeTest::Offen f(z5f(), 200);
        QList<QByteArray> out;
        for (const qint32 n : nummern) {
            QByteArray b;
            EXPECT_TRUE(zk::storage::GetRecord(f.kanal, n, b).ok());
            out << b;
        }
        return out;
    };
    const QList<qint32> fest{anbotKopf(QStringLiteral("A1")).PtrPos, anbotKopf(QStringLiteral("A2")).PtrPos,
                             zweiterBlock};
    // Must be taken before the run, as the reference for the comparison at the end.
    const QList<QByteArray> vorher = bloeckeLesen(fest);
    for (const char* nr : {"A1", "A2", "A3"}) zeile(QString::fromLatin1(nr));
    StatistikArbeitsdatei d(zk::folderSettings().glTmpPf, kGruppenSatzLaenge);
    // Two chains do not load whole, and two messages are announced. The check after the run fails
    // if either did not appear.
    ui().expectMessage(QStringLiteral("F002"));
    ui().expectMessage(QStringLiteral("F005"));
    const StatistikErgebnis e = laufen(d, QStringLiteral("A"), StatistikModus::Warengruppen, false, true);
    ui().verifyAllUsed();
    ASSERT_TRUE(e.ok) << e.fehler.toStdString();
    EXPECT_EQ(e.dokumente, 3);
    // A3 loaded whole and was saved, so it is not named.
    EXPECT_EQ(e.unveraendert, (QStringList{QStringLiteral("A1        "), QStringLiteral("A2        ")}));
    // 999 rows from A1, whose last two do not fit, one from A2 and one from A3 make 1001.
    EXPECT_EQ(d.anzahl(), 999 + 1 + 1) << "A2 with the one position read before the damaged block";
    EXPECT_EQ(schluessel(d, 10).count(QStringLiteral("0000000005")), d.anzahl())
        << "all printed with the list's group";
    // Compared byte for byte: saving the shortened lists would have cut the chains and lost
    // positions.
    EXPECT_EQ(bloeckeLesen(fest), vorher);
    EXPECT_EQ(positionen("A", anbotKopf(QStringLiteral("A3")).PtrPos).at(0).WGr, 5);
}

TEST_F(Sammlung, UpdateWithoutPriceListWritesNothingAndSays) {
    // The folder does not exist, so the list cannot be opened.
    zk::currentProject().gPreisliste = folder() + QStringLiteral("/fehlt/PL");
    anbot(QStringLiteral("A1"), {{QStringLiteral(""), QStringLiteral("100")}});
    zeile(QStringLiteral("A1"));
    StatistikArbeitsdatei d(zk::folderSettings().glTmpPf, kGruppenSatzLaenge);
    errors().expect(0);  // the storage layer reports the missing file
    const StatistikErgebnis e = laufen(d, QStringLiteral("A"), StatistikModus::Warengruppen, false, true);
    // The update needs the list, so the run ends with an error text and collects nothing, rather
    // than printing without the new groups.
    EXPECT_FALSE(e.ok);
    EXPECT_FALSE(e.fehler.isEmpty());
    EXPECT_EQ(d.anzahl(), 0);
}

TEST_F(Sammlung, UpdateOfInvoicesWithoutAddressStoreWritesNothingAndSays) {
    rechnung(QStringLiteral("R1"), {{QStringLiteral(""), QStringLiteral("100")}});
    zeile(QStringLiteral("R1"));
    // Read after the invoice is stored and before the run, so any write to the header file would
    // show.
    const QByteArray vorher = zk::test::ReadFile(z5r());
    // Changed only now, after the invoice has been set up.
    zk::folderSettings().glAdrPf = folder() + QStringLiteral("/fehlt/");
    StatistikArbeitsdatei d(zk::folderSettings().glTmpPf, kArtikelSatzLaenge);
    errors().expect(0).expect(0);  // the storage layer reports the missing files of the store
    // The article mode is used on purpose: the address store is needed for updating invoices
    // whatever the mode.
    const StatistikErgebnis e = laufen(d, QStringLiteral("R"), StatistikModus::Artikel, true, true);
    EXPECT_FALSE(e.ok);
    EXPECT_FALSE(e.fehler.isEmpty());
    EXPECT_EQ(d.anzahl(), 0);
    EXPECT_EQ(zk::test::ReadFile(z5r()), vorher);
}

TEST_F(Sammlung, OverviewRowsAreReadAndWrittenInTheirOwnProject) {
    // The same number in both projects; the row names the other one.
    anbot(QStringLiteral("A1"), {{QStringLiteral(""), QStringLiteral("HIER")}});
    const QString hier = projekt;
    // The helpers of the fixture work on `projekt`, so this assignment and the next send the
    // following documents to the other project.
    projekt = path(QStringLiteral("Dort"));
    zk::currentProject().gProjekt = projekt;
    zk::test::DateienAnlegen(projekt, {".Z5A", ".Z5F"});
    // Stored ahead of A1, so that the record number one too low, given to row 2 below, can hit a
    // neighbour. Believing it would bring NEBEN into the result.
    anbot(QStringLiteral("A0"), {{QStringLiteral(""), QStringLiteral("NEBEN")}});
    const qint32 satz = anbot(QStringLiteral("A1"), {{QStringLiteral(""), QStringLiteral("DORT")}});
    // Only the current project is switched back. `projekt` still names the other one and is what
    // the two rows show.
    zk::currentProject().gProjekt = hier;
    zeile(QStringLiteral("A1"));
    grid.setText(kSpalteProjekt, 1, projekt);
    grid.setText(kSpalteSatzNr, 1, QString::number(satz));
    zeile(QStringLiteral("A1"));
    grid.setText(kSpalteProjekt, 2, projekt);
    grid.setText(kSpalteSatzNr, 2, QString::number(satz - 1));  // stale: found again by key
    StatistikArbeitsdatei d(zk::folderSettings().glTmpPf, kArtikelSatzLaenge);
    // The overview code A1 makes the run take project and record number from the row.
    const StatistikErgebnis e = laufen(d, QStringLiteral("A1"), StatistikModus::Artikel);
    ASSERT_TRUE(e.ok) << e.fehler.toStdString();
    // Both rows lead to the same offer, which is therefore collected twice.
    EXPECT_EQ(schluessel(d, 14),
              (QStringList{QStringLiteral("DORT          "), QStringLiteral("DORT          ")}));

    // The update writes there too, and leaves the current project's A1 alone.
    zk::currentProject().gPreisliste = folder() + QStringLiteral("/PL");
    // Both articles get group 5 in the list. An update of the wrong project would thus change HIER
    // and be noticed.
    QList<GLTyp::PLSatz> artikel;
    for (const char* nr : {"DORT", "HIER"}) {
        artikel << PlTest::Artikel(QString::fromLatin1(nr), QStringLiteral("Rohr"));
        artikel.last().WGr = 5;
    }
    zk::test::WriteFile(zk::currentProject().gPreisliste + QStringLiteral(".ZMP"), PlTest::ZmpBytes(artikel));
    StatistikArbeitsdatei g(zk::folderSettings().glTmpPf, kGruppenSatzLaenge);
    ASSERT_TRUE(laufen(g, QStringLiteral("A1"), StatistikModus::Warengruppen, true, true).ok);
    // `projekt` still points to the other project here; the next line moves the helpers back to
    // the current one.
    EXPECT_EQ(positionen("A", anbotKopf(QStringLiteral("A1")).PtrPos).at(0).WGr, 5);
    projekt = hier;
    EXPECT_EQ(positionen("A", anbotKopf(QStringLiteral("A1")).PtrPos).at(0).WGr, 0);
}

TEST_F(Sammlung, UpdateCompletesMissingCustomerDataOfInvoicesEvenInTheArticleMode) {
    {
        ADRV3Cls a;
        ASSERT_TRUE(a.OpenADR(100));
        QString m = QStringLiteral("HUBER");
        qint32 n = a.NewADR(m);
        ASSERT_GT(n, 0);
        // The new record is loaded before its fields are set, and PutADR then saves it. Closing
        // the store at the end leaves it free for the run.
        a.GetADR(n);
        a.KuKa(QStringLiteral("GK"));
        a.KdSeit(QStringLiteral("15.01.2020"));
        ASSERT_TRUE(a.PutADR());
        a.CloseADR();
    }
    // Two invoices of the same customer: the second too gets the data.
    for (const char* nr : {"R1", "R2"}) {
        // rechnung() gives each invoice the customer HUBER, the key of the address above, but no
        // customer data of its own.
        rechnung(QString::fromLatin1(nr), {{QStringLiteral(""), QStringLiteral("100")}});
        zeile(QString::fromLatin1(nr));
    }
    StatistikArbeitsdatei d(zk::folderSettings().glTmpPf, kArtikelSatzLaenge);
    // The article mode needs no groups from a price list, yet the update option still completes
    // the customer data.
    const StatistikErgebnis e = laufen(d, QStringLiteral("R"), StatistikModus::Artikel, true, true);
    ASSERT_TRUE(e.ok) << e.fehler.toStdString();
    EXPECT_TRUE(e.unveraendert.isEmpty());
    for (const char* nr : {"R1", "R2"}) {
        SCOPED_TRACE(nr);
        DialogeTest::Offen k(z5r(), 100);
        QByteArray b;
        ASSERT_TRUE(zk::storage::GetRecord(k.kanal, suchen(z5r(), 101, QString::fromLatin1(nr)), b).ok());
        qint32 start = GLTyp::RechnungKopf::fromBytes(b).PtrKd;
        // A start block above 0 shows that the run created a chain for this invoice and stored the
        // link in its header.
        ASSERT_GT(start, 0);
        DialogeTest::Offen f(z5f(), 200);
        qint32 h = f.letzter;
        QList<qint32> bl{0, start};
        modZk4_01::KundenDatenWerte w;
        // Mode 1 reads the values back: place 1 is the KuKa text, place 2 the KdSeit date.
        ASSERT_TRUE(modZk4_01::RechnungKundenDaten(1, start, f.kanal, h, bl, w));
        EXPECT_EQ(w[1].toString().trimmed(), QStringLiteral("GK"));
        EXPECT_EQ(w[2].toString(), QStringLiteral("15.01.2020"));
    }
}

}  // namespace
