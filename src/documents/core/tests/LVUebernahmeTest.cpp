// Taking a bill of quantities into a new quote, invoice or order: the rows it
// becomes, its prices, long texts and sizes, and the runs that write nothing.
#include <QFile>

#include <gtest/gtest.h>

#include "base/core/CurrentProject.h"
#include "base/core/FolderSettings.h"
#include "base/core/PrintSettings.h"
#include "base/core/ProgramIdentity.h"
#include "base/storage/tests/RecordingProgress.h"
#include "base/storage/tests/StoreTestSupport.h"
#include "documents/core/LVUebernahme.h"
#include "documents/core/tests/LVTestSupport.h"
#include "testsupport/FaultyFileIo.h"
#include "testsupport/Fixture.h"

namespace LVUebernahmeTestDetail {

using LVTest::Posten;
using modZk4_01::LVErgebnis;

// Takes bills written by `LVSchreiben` through `LVInDokument` and checks the document that
// results. A take-over asks for the bill, then calls the command of the list with a filling
// callback; this reads the bill, stores long texts and rows in the `.Z5F` and completes the header
// bytes, and only then is the header inserted. The failure cases rest on that order, since a run
// that stops early leaves no document. Two cases test the row and price rules directly, without
// files.
class LVUebernahme : public zk::test::Fixture {
protected:
    // `projekt` and `lv` are base names without an extension. They lie in the same folder but
    // differ, so the files of the document and those of the bill stay apart.
    void SetUp() override {
        projekt = path(QStringLiteral("Bau"));
        lv = path(QStringLiteral("Halle"));
        zk::folderSettings().glPrjPf = folder() + u'/';
        zk::programIdentity().glUsr = QStringLiteral("ICH");
    }
    // Runs the take-over into the list, the user choosing the bill `lv` and the new number `nr`.
    // `meldung`: the message expected after the choice.
    LVErgebnis uebernehmen(LVTest::Liste& liste, const QString& art, const QString& nr,
                           const QString& meldung = {}) {
        // The answers must be queued before the call. An empty `meldung` queues no message, and an
        // empty `nr` makes `befehl` return false, which stands for a cancelled number.
        ui().expectFile(lv + QStringLiteral(".PLV"));
        if (!meldung.isEmpty()) ui().expectMessage(meldung);
        // The callback appends, so one full run leaves {false, true}: disabled, then enabled
        // again. A case with several runs has to clear `fenster` between them.
        const modZk4_01::LVListe l{liste.befehl(nr), [this](bool an) { fenster << an; }};
        return modZk4_01::LVInDokument(art, liste.folge, liste.hoechster, l);
    }
    QString projekt, lv;
    QList<bool> fenster;  // the main window's enabling, in order
};

// `text` is converted from UTF-8 because it can hold umlauts, as in Verfüllen; the other strings
// are taken as Latin-1. `menge` is the quantity for a quote or order, `menge2` the one for an
// invoice, and an empty `langtext` gives the item no long text.
Posten P(const char* kenn, const char* nr, const char* text, double menge = 0, double menge2 = 0,
         double c1 = 0, double c2 = 0, const char* alternativ = " ", const char* langtext = "") {
    Posten p;
    p.kenn = QString::fromLatin1(kenn);
    p.nr = QString::fromLatin1(nr);
    p.text = QString::fromUtf8(text);
    p.menge = menge, p.menge2 = menge2, p.c1 = c1, p.c2 = c2;
    p.alternativ = QString::fromLatin1(alternativ);
    p.langtext = QString::fromLatin1(langtext);
    return p;
}

// Seven items, stored in records 41 to 47. HG and OG give no row, LG a heading, UG a text row and
// the rest positions, X1 included. Aushub has a long text and two different quantities, and the
// alternative item has no second quantity. The order must stay, since another case changes record
// 45, Aushub, by its number.
const QList<Posten>& Beispiel() {
    static const QList<Posten> p{
        P("HG", "01", "Hauptgruppe"),
        P("OG", "01.01", "Obergruppe"),
        P("LG", "01.01.01", "Erdarbeiten"),
        P("UG", "01.01.01.A", "Vorbemerkung"),
        P("  ", "01.01.01.01", "Aushub", 12.5, 10, 3, 4, " ", "Boden aushuben und seitlich lagern."),
        P("  ", "01.01.01.02", "Wahlweise Abtransport", 2, 0, 5, 1, "A"),
        P("X1", "01.01.01.03", "Verfüllen", 7, 6.5, 1.5, 0.5),
    };
    return p;
}

TEST_F(LVUebernahme, ItemsBecomeRowsOfEachKindClosedByTheGrandTotal) {
    LVTest::LVSchreiben(lv, {QStringLiteral("Lohn"), QStringLiteral(" Sonst ")}, Beispiel());
    const QByteArray plv = zk::test::ReadFile(lv + QStringLiteral(".PLV"));
    const QByteArray plt = zk::test::ReadFile(lv + QStringLiteral(".PLT"));
    for (const char* art : {"A", "R", "G"}) {
        SCOPED_TRACE(art);
        const QString a = QString::fromLatin1(art);
        // Each kind has its own header file, so the number 0002 can be used again. The `.Z5F` is
        // shared, so from the second kind on the rows go into a file that already holds chains.
        LVTest::Liste liste(projekt, a);
        liste.neu(QStringLiteral("0001"));
        zk::test::RecordingProgressScope fortschritt;
        fenster.clear();
        ASSERT_EQ(uebernehmen(liste, a, QStringLiteral("0002")), LVErgebnis::Uebernommen);
        EXPECT_EQ(fenster, (QList<bool>{false, true}));
        EXPECT_EQ(zk::currentProject().gLVPreisAnteile, 2);
        // The title is given as ` Sonst ` with blanks around it and arrives trimmed. Two filled
        // titles make the count of 2.
        EXPECT_EQ(zk::currentProject().gLVKopf.anteilTitel[1], QStringLiteral("Sonst"));
        ASSERT_FALSE(fortschritt->calls.empty());
        // The first report covers the records of the items, from 41, just behind the 40 header
        // records, to 40 + 7 = 47.
        EXPECT_EQ(fortschritt->calls.front(), (zk::test::ProgressCall{1, 41, 47, QString()}));
        EXPECT_EQ(fortschritt->calls.back().aktion, 3);

        const bool rechnung = a == QLatin1String("R");
        // Element 0 is unused, so there is one row fewer than elements. A quote or order has
        // heading, text row, three positions and total, which makes 6; an invoice loses the
        // alternative item and has 5.
        const QList<GLTyp::PosSatz> p = liste.positionen(QStringLiteral("0002"));
        // Heading, text row, the positions (an invoice leaves out the one
        // without a second quantity), the grand total.
        ASSERT_EQ(p.size() - 1, rechnung ? 5 : 6);
        EXPECT_EQ(p[1].ZTyp, QStringLiteral("* "));
        EXPECT_EQ(p[1].ArtBez.trimmed(), QStringLiteral("Erdarbeiten"));
        EXPECT_EQ(p[1].EP, 0.0);
        EXPECT_EQ(p[2].ZTyp, QStringLiteral("T "));
        EXPECT_EQ(p[2].ArtNr, QStringLiteral("01.01.01.A     "));
        const GLTyp::PosSatz& aushub = p[3];
        EXPECT_EQ(aushub.ZTyp, QStringLiteral("  "));
        // An invoice takes the second quantity, 10, the other kinds the first, 12.5. With two
        // price components `Lo` and `So` are filled separately and `EP` is their sum, 3 + 4 = 7.
        EXPECT_EQ(aushub.Mg, rechnung ? 10.0 : 12.5);
        EXPECT_EQ(aushub.EH, QStringLiteral("m2  "));
        EXPECT_EQ(aushub.Lo, 3.0);
        EXPECT_EQ(aushub.So, 4.0);
        EXPECT_EQ(aushub.EP, 7.0);
        // A pointer of 0 means no long text, so the case stops here before `langtext` would try to
        // read from it.
        ASSERT_GT(aushub.PtrTx, 0);
        const QString rtf = liste.langtext(aushub.PtrTx);
        EXPECT_TRUE(rtf.startsWith(QStringLiteral("{\\rtf"))) << rtf.toStdString();
        EXPECT_TRUE(rtf.contains(QStringLiteral("Boden aushuben und seitlich lagern.")));
        EXPECT_TRUE(rtf.contains(zk::printSettings().glPPLTxtFont)) << "in the long-text font";
        EXPECT_TRUE(rtf.contains(QStringLiteral("\\li"))) << "with the long-text margins";
        // In an invoice row 4 is already Verfüllen. Elsewhere it is the alternative item, whose
        // mark `A` in the bill becomes `W` in the row.
        if (!rechnung) {
            EXPECT_EQ(p[4].Wp, QStringLiteral("W"));
            EXPECT_EQ(p[4].PtrTx, 0);
        }
        // Taken from the end, just before the total, because its index is 5 in a quote or order
        // and 4 in an invoice.
        const GLTyp::PosSatz& verfuellen = p[p.size() - 2];
        EXPECT_EQ(verfuellen.ArtNr.trimmed(), QStringLiteral("01.01.01.03"));
        EXPECT_EQ(verfuellen.Wp, QStringLiteral(" "));
        const GLTyp::PosSatz& summe = p.last();
        EXPECT_EQ(summe.ZTyp, QStringLiteral("SG"));
        EXPECT_EQ(summe.ArtNr.trimmed(), QString());
        EXPECT_EQ(summe.ArtBez.trimmed(), QStringLiteral("GESAMTSUMME"));
        // The document that was there before must not have received the new rows.
        EXPECT_EQ(liste.kopfVon(QStringLiteral("0001")).i32(LVTest::R::Positionen), 0);
    }
    EXPECT_EQ(zk::test::ReadFile(lv + QStringLiteral(".PLV")), plv) << "the bill is only read";
    EXPECT_EQ(zk::test::ReadFile(lv + QStringLiteral(".PLT")), plt);
}

TEST_F(LVUebernahme, PricesFollowTheNumberOfComponents) {
    struct Fall {
        QStringList titel;
        qint16 k;
        double lo, so, ep;
    } const faelle[] = {
        {{}, 1, 0, 0, 3},
        {{QStringLiteral("Gesamt")}, 1, 0, 0, 3},
        {{QStringLiteral("Lohn"), QStringLiteral("Sonst")}, 2, 1, 2, 3},
        {{QStringLiteral("A"), QString(), QStringLiteral("C")}, 2, 1, 2, 3},
        {{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")}, 3, 0, 0, 7},
        {{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D")}, 4, 0, 0, 15},
    };
    // The components are powers of two, so a sum shows which of them went in: 3 is 1 + 2, 7 is 1 +
    // 2 + 4, and 15 is all four.
    GLTyp::LVPosSatz satz;
    GLTyp::LVPositionLeeren(satz);
    satz.Anteil1 = 1, satz.Anteil2 = 2, satz.Anteil3 = 4, satz.Anteil4 = 8;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.titel.join(u',').toStdString());
        GLTyp::LVKopfSatz kopf;
        // The pointers stand in the order of the titles, so a shorter list fills the front fields
        // and leaves the others as constructed.
        QString* felder[] = {&kopf.Anteil1Titel, &kopf.Anteil2Titel, &kopf.Anteil3Titel, &kopf.Anteil4Titel};
        for (int i = 0; i < f.titel.size(); ++i) *felder[i] = BIBModul01::PadRight(f.titel.at(i), 10);
        // Filled titles are counted, and the result is 1 even when there is none. A gap is
        // skipped: A, blank, C gives 2. The prices still come from the first two components, 1 and
        // 2, not from the first and third.
        ASSERT_EQ(modZk4_01::LVPreisAnteile(kopf), f.k);
        // A quote does not depend on the second quantity, which this record does not set; for an
        // invoice the row could drop out.
        const auto p = modZk4_01::LVZeile(satz, QStringLiteral("A"), f.k);
        ASSERT_TRUE(p);
        // Only a count of 2 splits the price. With 1, 3 or 4 components `Lo` and `So` are 0 and
        // `EP` carries the whole sum; with 1 it still includes the second component, 1 + 2 = 3.
        EXPECT_EQ(p->Lo, f.lo);
        EXPECT_EQ(p->So, f.so);
        EXPECT_EQ(p->EP, f.ep);
    }
}

// The level code decides first: HG and OG give nothing, LG a heading, codes such as U1, GP or `--`
// a text row, and a blank code or ZZ a position. A missing second quantity drops positions from an
// invoice but not the LG heading.
TEST_F(LVUebernahme, LevelsAndAlternativesMakeTheirRows) {
    struct Fall {
        const char* kenn;
        const char* art;
        // For an invoice 1e-6 counts as no quantity, so that position drops out, while -2 is kept
        // and appears as a negative quantity.
        double menge2;
        // In a quote or order a mark other than blank becomes `W`, as `x` shows. The last entry,
        // an invoice, has the mark `W` and still gives a blank `Wp`.
        const char* mark;
        const char* zTyp;  // nullptr: no row
        const char* wp;
    } const faelle[] = {
        {"HG", "A", 1, " ", nullptr, ""},    {"OG", "R", 1, " ", nullptr, ""},
        {"LG", "R", 0, " ", "* ", " "},      {"U1", "A", 0, " ", "T ", " "},
        {"U2", "G", 0, " ", "T ", " "},      {"GP", "A", 0, " ", "T ", " "},
        {"--", "A", 0, " ", "T ", " "},      {"  ", "A", 0, "W", "  ", "W"},
        {"  ", "G", 0, "x", "  ", "W"},      {"  ", "R", 0, " ", nullptr, ""},
        {"  ", "R", 1e-6, " ", nullptr, ""}, {"ZZ", "R", -2, "W", "  ", " "},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.kenn) + f.art);
        GLTyp::LVPosSatz satz;
        GLTyp::LVPositionLeeren(satz);
        satz.Kenn = QString::fromLatin1(f.kenn);
        satz.Feld117 = f.menge2;
        satz.Menge = 9;
        satz.Feld63 = QString::fromLatin1(f.mark);
        const auto p = modZk4_01::LVZeile(satz, QString::fromLatin1(f.art), 2);
        ASSERT_EQ(p.has_value(), f.zTyp != nullptr);
        if (!p) continue;
        EXPECT_EQ(p->ZTyp, QString::fromLatin1(f.zTyp));
        EXPECT_EQ(p->Wp, QString::fromLatin1(f.wp));
        // Headings and text rows carry the quantity as well: U1 in a quote has 9, LG in an invoice
        // its second quantity, 0.
        EXPECT_EQ(p->Mg, QByteArray(f.art) == "R" ? f.menge2 : 9.0);
    }
}

// The limit is 999 rows with the grand total included. 999 items of which one is an HG make 998
// rows plus the total and just fit; 999 positions plus the total are 1000 and do not. An empty
// bill still gives a document, with the total as its only row.
TEST_F(LVUebernahme, SizesAtTheLimitOfTheDocument) {
    struct Fall {
        int posten;
        bool einHG;
        LVErgebnis ergebnis;
        int zeilen;
    } const faelle[] = {
        {0, false, LVErgebnis::Uebernommen, 1},
        {999, true, LVErgebnis::Uebernommen, 999},
        {999, false, LVErgebnis::ZuGross, 0},
        {1000, true, LVErgebnis::ZuGross, 0},
    };
    int fall = 0;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.posten);
        QList<Posten> posten;
        // `LVSchreiben` pads the empty level code to two blanks, which makes a position. The
        // temporary from `number(i)` lives until the end of the whole expression, long enough for
        // `P` to copy its characters.
        for (int i = 0; i < f.posten; ++i)
            posten.push_back(
                P(f.einHG && i == 0 ? "HG" : "", QByteArray::number(i).constData(), "Posten", 1));
        LVTest::LVSchreiben(lv, {}, posten);
        LVTest::Liste liste(projekt, QStringLiteral("A"));
        // The cases reopen the same project files, so each needs a fresh number; otherwise `hat`
        // could find the document of an earlier case.
        const QString nr = QString::number(++fall);
        zk::test::RecordingProgressScope fortschritt;
        const QString meldung =
            f.ergebnis == LVErgebnis::ZuGross ? QStringLiteral("Das gewählte LV ist zu groß.") : QString();
        EXPECT_EQ(uebernehmen(liste, QStringLiteral("A"), nr, meldung), f.ergebnis);
        // A bill too large makes no document.
        ASSERT_EQ(liste.hat(nr), f.ergebnis != LVErgebnis::ZuGross);
        if (f.zeilen > 0) {
            EXPECT_EQ(liste.positionen(nr).size(), f.zeilen + 1);
        }
        // A bill of 1000 items is refused before any row is built.
        EXPECT_EQ(fortschritt->calls.empty(), f.posten == 1000);
        if (f.ergebnis == LVErgebnis::ZuGross) {
            const auto& m = ui().shownMessages().back();
            EXPECT_EQ(m.text,
                      QStringLiteral("Das gewählte LV ist zu groß.\nDie Übernahme wird abgebrochen."));
            EXPECT_EQ(m.style, zk::MsgStyle::vbCritical);
            EXPECT_EQ(m.title, QStringLiteral("Datenaustauschfehler"));
        }
        ASSERT_TRUE(zk::test::ReadFile(lv + QStringLiteral(".PLV")).size() > 0);
        // `LVSchreiben` opens a file that exists instead of starting it afresh, so items of this
        // bill could remain behind those of the next one.
        QFile::remove(lv + QStringLiteral(".PLV"));
        QFile::remove(lv + QStringLiteral(".PLT"));
    }
}

// Where file names are case-sensitive, the text file of a chosen `.plv` has to be found under the
// lower-case ending as well.
TEST_F(LVUebernahme, ABillInLowerCaseNamesOrWithoutItsTextFile) {
    LVTest::LVSchreiben(lv, {}, Beispiel());
    ASSERT_TRUE(QFile::rename(lv + QStringLiteral(".PLV"), lv + QStringLiteral(".plv")));
    ASSERT_TRUE(QFile::rename(lv + QStringLiteral(".PLT"), lv + QStringLiteral(".plt")));
    LVTest::Liste liste(projekt, QStringLiteral("A"));
    ui().expectFile(lv + QStringLiteral(".plv"));
    // The window callback is left empty, and the take-over has to cope with that.
    const modZk4_01::LVListe l{liste.befehl(QStringLiteral("0001")), {}};
    ASSERT_EQ(modZk4_01::LVInDokument(QStringLiteral("A"), liste.folge, liste.hoechster, l),
              LVErgebnis::Uebernommen);
    // Row 3 is Aushub, behind the heading and the text row.
    EXPECT_GT(liste.positionen(QStringLiteral("0001"))[3].PtrTx, 0) << "the long text from the .plt";
    // Without its text file the items come without long texts, and no text file is made.
    ASSERT_TRUE(QFile::remove(lv + QStringLiteral(".plt")));
    ui().expectFile(lv + QStringLiteral(".plv"));
    const modZk4_01::LVListe l2{liste.befehl(QStringLiteral("0002")), {}};
    ASSERT_EQ(modZk4_01::LVInDokument(QStringLiteral("A"), liste.folge, liste.hoechster, l2),
              LVErgebnis::Uebernommen);
    EXPECT_EQ(liste.positionen(QStringLiteral("0002"))[3].PtrTx, 0);
    // Both spellings are checked because opening a missing file for writing creates it, as
    // `LVSchreiben` relies on; the take-over must not do that beside the bill.
    EXPECT_FALSE(QFile::exists(lv + QStringLiteral(".plt")));
    EXPECT_FALSE(QFile::exists(lv + QStringLiteral(".PLT")));
}

TEST_F(LVUebernahme, CancelledChoiceOrNumberLeavesTheProjectAsItWas) {
    LVTest::LVSchreiben(lv, {}, Beispiel());
    LVTest::Liste liste(projekt, QStringLiteral("A"));
    liste.neu(QStringLiteral("0001"));
    const QByteArray z5a = zk::test::ReadFile(projekt + QStringLiteral(".Z5A"));
    const QByteArray z5f = zk::test::ReadFile(projekt + QStringLiteral(".Z5F"));
    bool gefragt = false;
    // Notes that it was called and reports success without running the filling. Its window
    // callback is empty, so `fenster` tells only about the second attempt below.
    const modZk4_01::LVListe l{[&](const zk::KopfFuellen&) { return gefragt = true; }, {}};
    ui().expectFile(std::nullopt);
    EXPECT_EQ(modZk4_01::LVInDokument(QStringLiteral("A"), liste.folge, liste.hoechster, l),
              LVErgebnis::Abgebrochen);
    EXPECT_FALSE(gefragt) << "no document without a bill";
    // The empty number makes `befehl` return before the filling runs. The window is switched and
    // the bill opened only during the filling, so `fenster` stays empty and just the two files of
    // the list are open.
    EXPECT_EQ(uebernehmen(liste, QStringLiteral("A"), QString()), LVErgebnis::Abgebrochen);
    EXPECT_TRUE(fenster.isEmpty());
    EXPECT_EQ(channels().openChannels().size(), 2) << "the bill's files are not opened";
    EXPECT_EQ(zk::test::ReadFile(projekt + QStringLiteral(".Z5A")), z5a);
    EXPECT_EQ(zk::test::ReadFile(projekt + QStringLiteral(".Z5F")), z5f);
}

// Another copy of the program inserts a document in front of the new one
// while the rows are built: the new header goes in at its sorted place all
// the same.
class Einfuegen : public zk::Progress {
public:
    explicit Einfuegen(QString datei) : datei_(std::move(datei)) {}
    // Acts once, at the first `EndProgress`, when the rows are built but the header is not yet
    // inserted. `fertig_` is set before the file work, so a further report cannot insert a second
    // time.
    void StatusBar_Handler(int aktion, int, int, const QString&) override {
        if (aktion != zk::StatusAction::EndProgress || fertig_) return;
        fertig_ = true;
        // Channel and `letzter` are its own, as they would be in another copy, so the list does
        // not learn of the extra record here. `befehl` takes over the true last record from
        // `e.last` after its own insertion.
        qint16 kanal = 0;
        qint32 letzter = 0, satz = 0;
        bool offen = false, done = false;
        // 0000 sorts before 0001 and 0002, so the place for the new header shifts by one after the
        // list last looked at the file.
        QString key = QStringLiteral("0000");
        ASSERT_TRUE(BIBModul01::DB_Open(datei_, 101, kanal, letzter, offen));
        EXPECT_TRUE(BIBModul01::DB_InsertKey(datei_, key, 100, kanal, letzter, satz, done));
        BIBModul01::DB_Close(kanal, offen);
    }

private:
    QString datei_;
    bool fertig_ = false;
};

TEST_F(LVUebernahme, AHeaderMovedByAnotherCopyIsFoundAgain) {
    LVTest::LVSchreiben(lv, {}, Beispiel());
    LVTest::Liste liste(projekt, QStringLiteral("A"));
    liste.neu(QStringLiteral("0001"));
    zk::ProcessWide<zk::Progress>::Scope<Einfuegen> andere(projekt + QStringLiteral(".Z5A"));
    ASSERT_EQ(uebernehmen(liste, QStringLiteral("A"), QStringLiteral("0002")), LVErgebnis::Uebernommen);
    // The row pointer must belong to 0002 alone. A header written to a record number noted before
    // the shift would hit a neighbour, and one of these two checks would show it.
    EXPECT_EQ(liste.kopfVon(QStringLiteral("0000")).i32(LVTest::R::Positionen), 0);
    EXPECT_EQ(liste.kopfVon(QStringLiteral("0001")).i32(LVTest::R::Positionen), 0);
    EXPECT_EQ(liste.positionen(QStringLiteral("0002")).size() - 1, 6);
}

TEST_F(LVUebernahme, ADamagedLongTextStopsWithoutADocument) {
    QList<Posten> posten = Beispiel();
    LVTest::LVSchreiben(lv, {}, posten);
    // The first item with a long text points beyond the end of the `.PLT`.
    {
        QString plv = lv + QStringLiteral(".PLV");
        qint16 k = 0;
        qint32 letzter = 0;
        bool offen = false;
        ASSERT_TRUE(BIBModul01::DB_Open(plv, 100, k, letzter, offen));
        QByteArray b;
        // Record 45 is the fifth item, Aushub. Its second quantity is 10, so it also goes into the
        // invoice made below and its long text is needed there.
        ASSERT_TRUE(zk::storage::GetRecord(k, 45, b).ok());
        GLTyp::LVPosSatz s = GLTyp::LVPosSatz::fromBytes(b);
        ASSERT_GT(s.Feld225, 0);
        // Only the pointer is changed; the other fields go back as they were read, so nothing else
        // can cause the failure.
        s.Feld225 = 5000;
        ASSERT_TRUE(zk::storage::PutRecord(k, 45, s.toBytes()).ok());
        BIBModul01::DB_Close(k, offen);
    }
    LVTest::Liste liste(projekt, QStringLiteral("R"));
    EXPECT_EQ(uebernehmen(liste, QStringLiteral("R"), QStringLiteral("0001"),
                          QStringLiteral("Die Folgedaten sind beschädigt")),
              LVErgebnis::Fehler);
    EXPECT_EQ(fenster, (QList<bool>{false, true})) << "the main window is enabled again";
    EXPECT_FALSE(liste.hat(QStringLiteral("0001"))) << "no blank invoice";
    EXPECT_EQ(channels().openChannels().size(), 2) << "the bill's files are closed";
}

TEST_F(LVUebernahme, AWriteFailureAtAnyStepLeavesNoDocument) {
    LVTest::LVSchreiben(lv, {}, Beispiel());
    LVTest::Liste liste(projekt, QStringLiteral("A"));
    const auto offen = channels().openChannels();
    for (int k = 1; k < 100; ++k) {
        SCOPED_TRACE(k);
        // Four digits with leading zeros, such as 0001, and a new number for each run, so `hat`
        // cannot find a document from another run.
        const QString nr = QStringLiteral("%1").arg(k, 4, 10, QLatin1Char('0'));
        StoreTest::CountingHandler handler;
        const zk::StorageErrorHandlerSlot::Borrow useHandler(handler);
        // The k-th change fails once the create step begins.
        std::optional<zk::test::FaultyFileIoScope> io;
        const auto neu = [&](const zk::KopfFuellen& fuellen) {
            // Installed only when the command is called, so changes before that do not count
            // towards k. The scope lives in the outer `io` because its counter is read after the
            // take-over has returned.
            io.emplace();
            (*io)->failAt(zk::test::FaultyFileIo::Op::AnyChange, k, EIO);
            return liste.befehl(nr)(fuellen);
        };
        fenster.clear();
        ui().expectFile(lv + QStringLiteral(".PLV"));
        const modZk4_01::LVListe l{neu, [this](bool an) { fenster << an; }};
        const LVErgebnis e = modZk4_01::LVInDokument(QStringLiteral("A"), liste.folge, liste.hoechster, l);
        // Read before `reset`, which removes the counter together with the scope. After the reset
        // `hat` searches the header file without injected errors.
        const int fehler = (*io)->failures();
        io.reset();
        if (fehler == 0) {
            EXPECT_EQ(e, LVErgebnis::Uebernommen);
            EXPECT_GT(k, 3) << "the long text, the positions and the header were written";
            break;
        }
        // A failed chain fails the filling; a failed insertion the create step.
        EXPECT_TRUE(e == LVErgebnis::Fehler || e == LVErgebnis::Abgebrochen) << int(e);
        EXPECT_GE(handler.count, 1) << "the user is told";
        EXPECT_EQ(fenster, (QList<bool>{false, true})) << "the main window is enabled again";
        EXPECT_FALSE(liste.hat(nr)) << "no blank document";
        EXPECT_EQ(channels().openChannels(), offen) << "the bill's files are closed";
    }
}

}  // namespace LVUebernahmeTestDetail
