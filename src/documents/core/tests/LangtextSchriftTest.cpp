// The font change of a document's long texts over a quote and an invoice:
// every header text of the kind and every position's long text rewritten in
// the long-text font, nothing else of the files written; the refusals.
#include <QSet>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <gtest/gtest.h>

#include "base/core/AnsiCodec.h"
#include "base/core/PrintSettings.h"
#include "base/core/ProgramIdentity.h"
#include "base/storage/ChainTexts.h"
#include "documents/core/LangtextSchrift.h"
#include "documents/core/tests/ListenFensterAttrappe.h"
#include "documents/core/tests/UebernahmeTestSupport.h"
#include "richtext/core/RtfReader.h"
#include "testsupport/Fixture.h"

namespace LangtextSchriftTest {

using modZk4_01::SchriftAenderung;
using UebernahmeTest::Art;
using UebernahmeTest::Projekt;

// Bytes of one block in the .Z5F file. Blocks count from 1, so block n starts at byte (n - 1) *
// 160.
constexpr int kBlock = 160;

// A quote or an invoice of the take-over fixtures, with the text chains the
// font change must rewrite.
struct Fall {
    // The numbers of a row belong together: art picks the fixture files, dokumentArt goes to the
    // list window and schluessel to LangtextSchriftAendern.
    int art;  // index in UebernahmeTest::Arten()
    qint16 dokumentArt;
    qint16 schluessel;
    QStringList texte;  // header fields of the rewritten text chains
};

class LangtextSchrift : public zk::test::Fixture {
protected:
    void SetUp() override {
        // The two fonts differ, so a text set in the print font instead of the long-text font is
        // noticed. The user TST is the one the lock entries of the refusal test are measured
        // against.
        zk::printSettings().glPPFont = QStringLiteral("Arial");
        zk::printSettings().glPPLTxtFont = QStringLiteral("Times New Roman");
        zk::programIdentity().glUsr = QStringLiteral("TST");
    }
    static const QList<Fall>& Faelle() {
        static const QList<Fall> faelle{
            {0, 1, 100, {"PtrTxA"}},
            {1, 2, 101, {"PtrTxF", "PtrTxL", "PtrTxV", "PtrTxR"}},
        };
        return faelle;
    }
    // Path without an ending, to which the tests append that of the header file or .Z5F; key 100
    // gives P100.
    QString basis(const Fall& f) { return path(QStringLiteral("P%1").arg(f.schluessel)); }
};

// The text of the chain at `start` and the blocks it stands in.
QString Text(Projekt& p, qint32 start, const char* art, qint16 breite, const QString& schluessel,
             QList<qint32>* bloecke = nullptr) {
    // The start block goes into entry 1, not 0. The list is new for each call, so no blocks of
    // another chain are left in it.
    QList<qint32> b(10002, 0);
    b[1] = start;
    QString text;
    // EXPECT and not ASSERT, since ASSERT returns without a value and does not compile in a
    // function that returns a QString.
    EXPECT_TRUE(BIBModul01::DB_TextLines(1, breite, QString::fromLatin1(art), schluessel, p.folge,
                                         p.hoechster, b, text, 32));
    // The blocks come from a separate read by the fixture, which leaves them in p.blocks.
    if (bloecke != nullptr) {
        p.lesen(start, art, breite, schluessel);
        *bloecke = p.blocks;
    }
    return text;
}

// Every character of the RTF text in `font` at 10 points; its plain text.
QString PruefeSchrift(const QString& rtf, const QString& font) {
    EXPECT_TRUE(rtf.startsWith(QLatin1String("{\\rtf"))) << rtf.toStdString();
    QTextDocument doc;
    EXPECT_TRUE(zk::rtf::Read(zk::ToAnsi(rtf), doc).ok);
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        // A fragment is a run of characters with one format, so checking each fragment covers
        // every character. An empty paragraph has no fragment and passes.
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            EXPECT_EQ(it.fragment().charFormat().font().family(), font);
            EXPECT_DOUBLE_EQ(it.fragment().charFormat().fontPointSize(), 10.0);
        }
    }
    return doc.toPlainText();
}

TEST_F(LangtextSchrift, RewritesEveryLongTextOfTheDocumentAndNothingElse) {
    for (const Fall& f : Faelle()) {
        const Art& art = UebernahmeTest::Arten().at(f.art);
        SCOPED_TRACE(art.endung);
        const QString b = basis(f);
        Projekt p(b, art);
        const qint32 satz = p.dokument(QStringLiteral("D1"));
        // The second document shares the files. Its blocks never get into erlaubt, so a write to
        // one of them fails the block comparison.
        p.dokument(QStringLiteral("D2"));
        // Header texts are read with the number padded to 10 characters, position texts with 14
        // blanks. The widths below go with these keys: 10 + 139 and 14 + 135 both make 149.
        const QString nr = BIBModul01::PadRight(QStringLiteral("D1"), 10);
        const QString t14(14, u' ');
        const QByteArray kopf = p.satz(satz);

        // The chains to be rewritten, with their texts and blocks before.
        struct Kette {
            qint32 start;
            const char* art;
            qint16 breite;
            QString schluessel;
            QString vorher;
        };
        QList<Kette> ketten;
        // Block 1 may change from the outset, because it holds the highest block number, which
        // rises when a longer RTF text needs new blocks.
        QSet<qint32> erlaubt{1};
        // Must run before the font change: it keeps the old text for the comparison and permits
        // writes to the blocks the chain occupies now.
        const auto merken = [&](qint32 start, const char* a, qint16 breite, const QString& schluessel) {
            QList<qint32> bl;
            ketten.append({start, a, breite, schluessel, Text(p, start, a, breite, schluessel, &bl)});
            for (const qint32 x : bl) erlaubt.insert(x);
        };
        for (const UebernahmeTest::Kette& k : art.ketten)
            if (f.texte.contains(QLatin1String(k.feld)))
                merken(zk::CVL(kopf.mid(UebernahmeTest::Offset(art, k.feld), 4)), k.art, 139, nr);
        QList<GLTyp::PosSatz> pos(100);
        QList<qint32> pb{0, zk::CVL(kopf.mid(UebernahmeTest::Offset(art, "PtrPos"), 4))};
        qint16 n = 0;
        ASSERT_TRUE(modZk4_01::PositionenLesenSchreiben(1, QString::fromLatin1(art.pos), nr, p.folge,
                                                        p.hoechster, pos, pb, n)
                        .ok);
        // Positions stand at 1 to n, entry 0 is not used. The later comparison runs to 3, so the
        // test stops here if the count differs.
        ASSERT_EQ(n, 3);
        for (int i = 1; i <= n; ++i) merken(pos.at(i).PtrTx, "t", 135, t14);

        const QByteArray kopfDatei = zk::test::ReadFile(b + QString::fromLatin1(art.endung));
        const QByteArray folgeVorher = zk::test::ReadFile(b + QStringLiteral(".Z5F"));

        zk::test::ListenFensterAttrappe liste(f.dokumentArt, p.kopf, p.letzter, p.folge, p.hoechster);
        liste.zeilen({QStringLiteral("D2"), QStringLiteral("D1")});
        // D1 stands in the second row, so the change has to follow the active row and not take the
        // first document of the list.
        liste.SS().setActiveCell(1, 2);
        ui().expectMessage(
            QStringLiteral("Langtexte auf ´Times New Roman´ ändern sollten Sie die ") +
                (f.schluessel == 100 ? QStringLiteral("Anbote") : QStringLiteral("Rechnungen")),
            zk::MsgAnswer::vbYes);
        EXPECT_EQ(modZk4_01::LangtextSchriftAendern(f.schluessel, liste), SchriftAenderung::Geaendert);

        // An unchanged header file also means that the start blocks are the same, which is why the
        // chains can be read again below from the old k.start.
        EXPECT_EQ(zk::test::ReadFile(b + QString::fromLatin1(art.endung)), kopfDatei)
            << "header file written";
        for (const Kette& k : ketten) {
            SCOPED_TRACE(k.art);
            const QString neu = Text(p, k.start, k.art, k.breite, k.schluessel);
            // The old text is compared with the plain text of the new RTF, so only the form may
            // have changed, not a character.
            EXPECT_EQ(PruefeSchrift(neu, QStringLiteral("Times New Roman")), k.vorher);
        }
        // Every block that changed belongs to a rewritten chain, or is new, or
        // is the file's header with the highest block.
        const QByteArray folgeNachher = zk::test::ReadFile(b + QStringLiteral(".Z5F"));
        ASSERT_GE(folgeNachher.size(), folgeVorher.size());
        // Runs over the old length only; blocks appended behind it are new and may hold anything.
        for (qint64 o = 0; o < folgeVorher.size(); o += kBlock) {
            // Byte 320, for example, gives 320 / 160 + 1 = block 3.
            const qint32 block = qint32(o / kBlock) + 1;
            if (folgeVorher.mid(o, kBlock) != folgeNachher.mid(o, kBlock)) {
                EXPECT_TRUE(erlaubt.contains(block)) << "block " << block << " written";
            }
        }
        // The positions are as they were.
        QList<GLTyp::PosSatz> danach(100);
        // The earlier read was given pb to work with, so it is set up again with just the start
        // block in entry 1.
        pb = {0, zk::CVL(kopf.mid(UebernahmeTest::Offset(art, "PtrPos"), 4))};
        ASSERT_TRUE(modZk4_01::PositionenLesenSchreiben(1, QString::fromLatin1(art.pos), nr, p.folge,
                                                        p.hoechster, danach, pb, n)
                        .ok);
        for (int i = 1; i <= 3; ++i) EXPECT_EQ(danach.at(i), pos.at(i)) << "position " << i;

        // A second change writes the same bytes again.
        ui().expectMessage(QStringLiteral("Soll nun mit der Änderung"), zk::MsgAnswer::vbYes);
        // The texts are RTF by now. Equal bytes in the whole file show that they neither grow nor
        // move to other blocks.
        EXPECT_EQ(modZk4_01::LangtextSchriftAendern(f.schluessel, liste), SchriftAenderung::Geaendert);
        EXPECT_EQ(zk::test::ReadFile(b + QStringLiteral(".Z5F")), folgeNachher);
    }
}

TEST_F(LangtextSchrift, RefusesSeveralRowsTheAnswerNoALockedDocumentAndAMissingOne) {
    struct Verweigerung {
        const char* name;
        QByteArray lock;
        bool zweiMarkiert;
        int antwort;          // to the question; 0: not asked
        const char* meldung;  // after the question; nullptr: none
        const char* nummer;   // of the active row
    };
    // The cases follow the course of the call: marked rows refuse before the question, No ends it
    // there, and lock or missing number show only after Yes.
    const Verweigerung faelle[] = {
        {"two rows marked", "TST", true, 0, nullptr, "D1"},
        {"answer No", "TST", false, zk::MsgAnswer::vbNo, nullptr, "D1"},
        {"held by another user", "XYZ", false, zk::MsgAnswer::vbYes, "´XYZ´ bearbeitet", "D1"},
        {"write-protected", "******", false, zk::MsgAnswer::vbYes, "schreibgeschützt", "D1"},
        {"no such document", "TST", false, zk::MsgAnswer::vbYes, "nicht gefunden", "D9"},
    };
    const Art& art = UebernahmeTest::Arten().at(0);
    for (const Verweigerung& v : faelle) {
        SCOPED_TRACE(v.name);
        // Each case gets files of its own, named after it with underscores for the blanks, so no
        // case sees the lock of another.
        const QString b = path(QString::fromLatin1(v.name).replace(u' ', u'_'));
        Projekt p(b, art);
        p.dokument(QStringLiteral("D1"), 2, v.lock);
        const QByteArray folgeVorher = zk::test::ReadFile(b + QStringLiteral(".Z5F"));
        zk::test::ListenFensterAttrappe liste(1, p.kopf, p.letzter, p.folge, p.hoechster);
        // The number under test stands in the first row; D9 is in the list but was never created
        // in the files.
        liste.zeilen({QString::fromLatin1(v.nummer), QStringLiteral("D1")});
        if (v.zweiMarkiert) {
            liste.SS().setMarked(1, true);
            liste.SS().setMarked(2, true);
            ui().expectMessage(QStringLiteral("kann nur einzeln geändert werden!"));
        }
        if (v.antwort != 0) ui().expectMessage(QStringLiteral("Soll nun mit der Änderung"), v.antwort);
        if (v.meldung != nullptr) ui().expectMessage(QString::fromUtf8(v.meldung));
        EXPECT_EQ(modZk4_01::LangtextSchriftAendern(100, liste), SchriftAenderung::Abgebrochen);
        EXPECT_EQ(zk::test::ReadFile(b + QStringLiteral(".Z5F")), folgeVorher);
    }
}

TEST_F(LangtextSchrift, ADamagedChainIsReportedAndTheOtherTextsAreStillDone) {
    const Art& art = UebernahmeTest::Arten().at(1);
    Projekt p(path(QStringLiteral("Rechnung")), art);
    const qint32 satz = p.dokument(QStringLiteral("R1"), 1);
    QByteArray kopf = p.satz(satz);
    // Chain "l" starts at the first block of chain "f": the wrong letter.
    const qint32 f = zk::CVL(kopf.mid(UebernahmeTest::Offset(art, "PtrTxF"), 4));
    // The first block of "f" carries that letter, so reading it as chain "l" must fail although
    // the block itself is intact.
    kopf.replace(UebernahmeTest::Offset(art, "PtrTxL"), 4, zk::MKL(f));
    ASSERT_TRUE(zk::storage::PutRecord(p.kopf, satz, kopf).ok());
    const QString nr = BIBModul01::PadRight(QStringLiteral("R1"), 10);
    const qint32 r = zk::CVL(kopf.mid(UebernahmeTest::Offset(art, "PtrTxR"), 4));

    zk::test::ListenFensterAttrappe liste(2, p.kopf, p.letzter, p.folge, p.hoechster);
    liste.zeilen({QStringLiteral("R1")});
    ui().expectMessage(QStringLiteral("Soll nun mit der Änderung"), zk::MsgAnswer::vbYes);
    // One report for the damaged chain, after the question. The result is Fehler even though the
    // other texts were rewritten.
    ui().expectMessage(QStringLiteral("F002"));
    EXPECT_EQ(modZk4_01::LangtextSchriftAendern(101, liste), SchriftAenderung::Fehler);
    // The damaged pointer stays as it was put: the change reports it and does not repair the
    // header record.
    EXPECT_EQ(p.satz(satz), kopf);
    // Chain "f" must still be readable under its own letter, so the failed "l" has not written
    // over the block they share.
    EXPECT_TRUE(Text(p, f, "f", 139, nr).startsWith(QLatin1String("{\\rtf")));
    EXPECT_TRUE(Text(p, r, "r", 139, nr).startsWith(QLatin1String("{\\rtf"))) << "the chain after it";
}

}  // namespace LangtextSchriftTest
