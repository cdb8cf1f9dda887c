// Bearbeiten -> "&Anbote", both quotes marked, "D&atenaustausch" ->
// "Übergabe an Kundendokumente" on a project linked to the customer
// documents: each quote prints on its letterhead into a PDF filed under its
// customer, the blank-error window lists the blank of a long text, the
// totals go into the headers alone and into the list.
#include <QAction>
#include <QDir>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProcess>
#include <QStandardPaths>

#include "base/core/CurrentProject.h"
#include "base/core/FolderSettings.h"
#include "base/storage/ChainTexts.h"
#include "docprint/ui/Zk4LueckenFehlerFrm.h"
#include "documents/core/DokumentArten.h"
#include "documents/core/DokumentKopf.h"
#include "documents/core/DruckOptionen.h"
#include "documents/core/Positionen.h"
#include "grid/core/GridModel.h"
#include "quotes/core/tests/AnboteTestprojekt.h"
#include "quotes/ui/Zk4AnbotsListeFrm.h"
#include "shell/ui/MDIMain.h"
#include "shell/ui/tests/DokumentListenFixture.h"

namespace KundenDokumenteDruckTestDetail {

// Builds one position for ketten(). PositionLeeren comes first so that fields not named here hold
// defined values. The texts are padded to the widths used in the record, 2 and 43 characters. A
// `langtext` of -1 is only a marker: ketten() replaces it with the block where the stored long
// text begins; 0 means no long text.
GLTyp::PosSatz Position(const char* typ, const char* text, double mg, double ep, qint32 langtext = 0) {
    GLTyp::PosSatz p;
    modZk4_01::PositionLeeren(p);
    p.ZTyp = QString::fromLatin1(typ).leftJustified(2);
    p.ArtBez = QString::fromUtf8(text).leftJustified(43);
    p.Mg = mg;
    p.EP = ep;
    p.EH = QStringLiteral("m2  ");
    p.PtrTx = langtext;
    return p;
}

class KundenDokumenteDruck : public zk::test::DokumentListenFixture {
protected:
    // Names MainWindowFixture directly, so a SetUp of the class in between would not run. The
    // order matters: the quotes must be in the file before ketten() can seek them, and `vorher` is
    // read only after ketten() has changed their headers.
    void SetUp() override {
        MainWindowFixture::SetUp();
        prefix = path(QStringLiteral("P1"));
        GLTyp::AnbotKopf a = zk::quotes::test::Anbot(QStringLiteral("0001"), QStringLiteral("Rohbau"));
        a.KdNr = QStringLiteral("HUBER");
        a.Adr1 = QStringLiteral("Huber Bau GmbH");
        GLTyp::AnbotKopf b = zk::quotes::test::Anbot(QStringLiteral("0002"), QStringLiteral("Dach"));
        b.KdNr = QStringLiteral("MAIER");
        b.Adr1 = QStringLiteral("Maier Dach KG");
        // Both quotes get the same date and 20 percent tax. The test's expected totals rest on
        // that rate.
        for (GLTyp::AnbotKopf* k : {&a, &b}) {
            k->Dat = 16800;
            k->Mwst = 20;
        }
        ASSERT_TRUE(zk::quotes::test::AnboteSchreiben(prefix, {a, b}));
        // Net 10 x 20 = 200 for the first quote, which has no long text. The SG row carries
        // neither quantity nor price.
        ketten(QStringLiteral("0001"), {Position("", "Mauerwerk", 10, 20), Position("SG", "", 0, 0)},
               QString());
        // Net 5 x 10 = 50 for the second quote. The -1 asks ketten() to store the text, whose <$>
        // is the blank that the error window has to list.
        ketten(QStringLiteral("0002"), {Position("", "Dachziegel", 5, 10, -1), Position("SG", "", 0, 0)},
               QStringLiteral("Farbe <$> nach Wahl"));
        ProjektAnmelden();
        // The letterheads of quotes.
        const QString kopf = path(QStringLiteral("Kopf"));
        QDir().mkpath(kopf);
        // The setting ends with a slash, while the template's file name is added to the bare
        // folder below.
        User(zk::programIdentity().gProgramKey, QStringLiteral("glZk4DrckKopfPfad"), kopf + QLatin1Char('/'));
        // A minimal RTF letterhead. The test finds <NR> and <NAME1> again in the PDF as the
        // quote's number and the first address line; \'fc is the ü in RTF's ANSI notation.
        zk::test::WriteFile(kopf + QStringLiteral("/Zk4_AKOPF1.RTF"),
                            "{\\rtf1\\ansi Anbot <NR> f\\'fcr <NAME1>\\par}");
        // Taken last, so that the later comparison shows only what printing changed and not the
        // chain starts written by ketten().
        vorher = zk::test::ReadFile(prefix + QStringLiteral(".Z5A"));
    }
    // The positions, print options (prices on) and, for a position with
    // long text -1, its long text of quote `nr`.
    void ketten(const QString& nr, std::vector<GLTyp::PosSatz> positionen, QString langtext) {
        // Writes the chains of a quote into the .Z5F file and their start blocks into its header
        // in the .Z5A file. The ASSERTs leave only this helper, not SetUp.
        const modZk4_01::DokumentArtInfo& info = *modZk4_01::DokumentArtVon(modZk4_01::DokumentArt::Anbot);
        QString datei = prefix + QStringLiteral(".Z5A"), folge = prefix + QStringLiteral(".Z5F");
        qint16 kanal = 0, fk = 0;
        qint32 letzter = 0, hoechster = 0;
        bool offen = false, fOffen = false;
        // DB_Open fills the channel, the last record and the open flag. The flag goes back to
        // DB_Close at the end, and `hoechster` of the chain file is handed on to each call that
        // writes a chain.
        ASSERT_TRUE(BIBModul01::DB_Open(datei, 100, kanal, letzter, offen));
        ASSERT_TRUE(BIBModul01::DB_Open(folge, 200, fk, hoechster, fOffen));
        QString key = nr;
        qint32 satz = 0;
        bool gefunden = false;
        ASSERT_TRUE(BIBModul01::DB_Seek(key, letzter, 100, kanal, satz, gefunden) && gefunden);
        QByteArray bytes;
        ASSERT_TRUE(zk::storage::GetRecord(kanal, satz, bytes).ok());
        // The header is edited as a copy in memory. Nothing of it reaches the file before
        // PutRecord below.
        modZk4_01::DokumentKopf kopf(info, bytes);
        // Long texts are stored before the positions, because each position record must already
        // contain the start block of its text when it is written.
        for (GLTyp::PosSatz& p : positionen) {
            if (p.PtrTx != -1) continue;
            // The block lists count from 1, so the chain's first block is in bl[1] and index 0
            // stays unused.
            QList<qint32> bl(10001, 0);
            ASSERT_TRUE(BIBModul01::DB_TextLines(2, 135, QStringLiteral("t"), QString(14, u' '), fk,
                                                 hoechster, bl, langtext, 32));
            p.PtrTx = bl[1];
        }
        // The list counts from 1 as well: two positions need a list of three, filled at 1 and 2.
        QList<GLTyp::PosSatz> liste(int(positionen.size()) + 1);
        for (std::size_t i = 0; i < positionen.size(); ++i) liste[int(i) + 1] = positionen[i];
        QList<qint32> bloecke(1001, 0);
        qint16 anzahl = qint16(positionen.size());
        ASSERT_TRUE(modZk4_01::PositionenLesenSchreiben(2, QStringLiteral("A"),
                                                        kopf.text(modZk4_01::KopfRolle::Nr), fk, hoechster,
                                                        liste, bloecke, anzahl)
                        .ok);
        // The header keeps just the first block of the position chain.
        kopf.setI32(modZk4_01::KopfRolle::Positionen, bloecke[1]);
        QList<QVariant> optionen(31);
        qint32 start = 0;
        // Mode 1 with start 0 fills the list first, so that the three entries set below change
        // while the others stay as the call delivered them. Mode 2 then writes the list and leaves
        // its start block in `start`, which the header takes over.
        ASSERT_TRUE(modZk4_01::DruckOptionenLesenSchreiben(1, start, fk, hoechster, optionen));
        optionen[1] = QVariant::fromValue<qint16>(0);
        optionen[2] = QVariant::fromValue<qint16>(-1);
        optionen[3] = QVariant::fromValue<qint16>(-1);
        ASSERT_TRUE(modZk4_01::DruckOptionenLesenSchreiben(2, start, fk, hoechster, optionen));
        kopf.setI32(modZk4_01::KopfRolle::DruckOptionen, start);
        // Written once, after both chain starts are in the header. Without this step the chains
        // would exist, but the quote would not point to them.
        ASSERT_TRUE(zk::storage::PutRecord(kanal, satz, kopf.bytes()).ok());
        BIBModul01::DB_Close(fk, fOffen);
        BIBModul01::DB_Close(kanal, offen);
    }
    // The text of a PDF by way of the pdftotext program: -layout keeps the arrangement of the
    // page, and the final dash sends the text to standard output. If the program fails to start,
    // the answer is empty and the text checks of the caller fail.
    static QString PdfText(const QString& datei) {
        QProcess p;
        p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), datei, QStringLiteral("-")});
        p.waitForFinished(30000);
        return QString::fromUtf8(p.readAllStandardOutput());
    }
    // The quote file's bytes before the transfer, for the comparison byte by byte.
    QByteArray vorher;
};

TEST_F(KundenDokumenteDruck, MarkedQuotesAreFiledAsPdfsUnderTheirCustomers) {
    // The PDF's content can't be checked without pdftotext, so a machine that lacks it skips the
    // test instead of failing.
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) GTEST_SKIP() << "no pdftotext";
    MDIMain w;
    ASSERT_TRUE(w.Form_Load());
    w.show();
    const QString ziel = path(QStringLiteral("Kundendokumente"));
    // Only the target folder is created here. The folders of the customers below it have to come
    // from the transfer itself.
    QDir().mkpath(ziel);
    zk::currentProject().gDokuSysAktiv = true;
    zk::currentProject().gDokuSysZielordner = ziel;
    zk::currentProject().gDokuSysStrukturDatei = path(QStringLiteral("struktur.xml"));
    w.entry(QStringLiteral("menBA"), 0)->trigger();
    ASSERT_EQ(w.mdiArea()->subWindowList().size(), 1);
    auto* liste = qobject_cast<Zk4AnbotsListeFrm*>(w.mdiArea()->subWindowList().first()->widget());
    ASSERT_NE(liste, nullptr);
    liste->SS().setMarked(1, true);
    liste->SS().setMarked(2, true);
    QAction* uebergabe = nullptr;
    // The entry is found by its caption. The mnemonic's & is taken out first, so its place in the
    // word doesn't matter.
    for (QAction* a : liste->findChildren<QAction*>())
        if (a->text().remove(QLatin1Char('&')) == QStringLiteral("Übergabe an Kundendokumente"))
            uebergabe = a;
    ASSERT_NE(uebergabe, nullptr);
    ASSERT_TRUE(uebergabe->isEnabled());
    QStringList luecken;
    // Has to be registered before the trigger, as the window comes up while the transfer is
    // running. Each row is kept as column 1, a slash and column 4; the one expected row belongs to
    // quote 0002, the only one with a long text.
    ui().expectWindow(QStringLiteral("Zk4LueckenFehlerFrm"), [&luecken](QObject& o) {
        zk::grid::GridModel& ss = static_cast<Zk4LueckenFehlerFrm&>(o).SSModel();
        for (int r = 1; r <= ss.maxRows(); ++r)
            luecken << ss.text(1, r).trimmed() + u'/' + ss.text(4, r).trimmed();
        return 1;
    });
    uebergabe->trigger();
    EXPECT_EQ(luecken, QStringList{QStringLiteral("0002/1")});

    struct Erwartet {
        const char* match;
        const char* nr;
        const char* kunde;
        const char* summe;
    };
    // The totals include the tax: 200 + 20 percent = 240,00 and 50 + 20 percent = 60,00.
    for (const Erwartet& e : {Erwartet{"HUBER", "0001", "Huber Bau GmbH", "240,00"},
                              Erwartet{"MAIER", "0002", "Maier Dach KG", "60,00"}}) {
        SCOPED_TRACE(e.match);
        // The folder bears the customer's match code, not the name. Exactly one PDF in it also
        // rules out that a quote was printed twice or that both landed with one customer.
        const QStringList pdfs = QDir(ziel + QLatin1Char('/') + QLatin1String(e.match))
                                     .entryList({QStringLiteral("*.pdf")}, QDir::Files);
        ASSERT_EQ(pdfs.size(), 1);
        const QString text =
            PdfText(ziel + QLatin1Char('/') + QLatin1String(e.match) + QLatin1Char('/') + pdfs[0]);
        EXPECT_TRUE(text.contains(
            QStringLiteral("Anbot %1 für %2").arg(QLatin1String(e.nr), QString::fromUtf8(e.kunde))))
            << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("ANGEBOTSPREIS"))) << text.toStdString();
        EXPECT_TRUE(text.contains(QLatin1String(e.summe))) << text.toStdString();
    }
    // Only the totals' bytes changed in the quote file.
    const QByteArray nachher = zk::test::ReadFile(prefix + QStringLiteral(".Z5A"));
    ASSERT_EQ(nachher.size(), vorher.size());
    for (qsizetype i = 0; i < vorher.size(); ++i) {
        const qsizetype imSatz = i % 512;
        // The file is made of records of 512 bytes, and the quotes begin after the first five.
        // From there on bytes 368 to 375 of each record hold the total and may differ; for the
        // first quote these are bytes 2928 to 2935 of the file. The five records in front must
        // match completely.
        if (i >= 5 * 512 && imSatz >= 368 && imSatz < 376) continue;
        ASSERT_EQ(nachher.at(i), vorher.at(i)) << "byte " << i;
    }
    // The loop above skips the total's bytes and would also pass on an untouched file, so this
    // line makes sure that the first quote's total was really written.
    EXPECT_NE(nachher.mid(5 * 512 + 368, 8), vorher.mid(5 * 512 + 368, 8));
    // The open list must show the new totals by itself; the test doesn't load it again.
    EXPECT_EQ(liste->SS().text(8, 1), QStringLiteral("240,00"));
    EXPECT_EQ(liste->SS().text(8, 2), QStringLiteral("60,00"));
}

}  // namespace KundenDokumenteDruckTestDetail
