// Invoices from delivery notes: the take-over records, the invoice header
// with its number and addresses, and both runs with their protocols.
#include <iostream>
#include <ostream>

#include <QFileInfo>
#include <QRegularExpression>

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <cmath>

#include "base/core/AnsiCodec.h"
#include "base/core/FieldPacking.h"
#include "base/records/TakeOverRecords.h"
#include "base/storage/KeyedFile.h"
#include "deliverynotes/core/LiefToRechJournal.h"
#include "deliverynotes/core/LiefToRechKopf.h"
#include "deliverynotes/core/LiefToRechSammeln.h"
#include "deliverynotes/core/Zk4LiefToRechLogik.h"
#include "deliverynotes/core/tests/LiefToRechTestSupport.h"
#include "documents/core/Rechnungslegungsgesetz.h"
#include "pricelist/core/clsZk4PreisGrLa.h"
#include "printengine/core/PrintEngine.h"
#include "testsupport/DamagedFiles.h"
#include "testsupport/FaultyFileIo.h"
#include "testsupport/KilledRun.h"

namespace LiefToRechTestDetail {

namespace L = zk::deliverynotes;

// Takes the code-0 characters out of lines read back from a text chain, so they compare with plain
// literals. The list is taken by value, so the caller's lines stay as read.
QStringList ohneNull(QStringList z) {
    for (QString& s : z) s.remove(QChar(0));
    return z;
}

class LiefToRechTest : public LiefToRechHilfe::Fixture {
protected:
    // The customers: HUBER plain, MAIER with the separate invoice recipient ZENTRALE.
    void kunden() {
        // The VAT number has 16 characters on purpose, more than the header's first field for it
        // takes. The 14 and 3 come back as the first pair of payment terms in the print options.
        adresse({QStringLiteral("HUBER"),
                 QStringLiteral("Huber Bau"),
                 {},
                 QStringLiteral("ATU1234567890123"),
                 QStringLiteral("M-77"),
                 14,
                 3});
        // MAIER names another address as invoice recipient, so billing MAIER raises the
        // "Rechnungsmatch" question. A test that bills MAIER has to queue an answer before its
        // run; HUBER raises none.
        adresse({QStringLiteral("MAIER"), QStringLiteral("Maier Haus"), QStringLiteral("ZENTRALE")});
        adresse({QStringLiteral("ZENTRALE"), QStringLiteral("Maier Zentrale"), {}, {}, {}, 10, 2});
    }
    // Gives an empty string unless exactly one journal is left, so callers assert on the result
    // before they read the file.
    QString journalOhneMarken();
    // Runs the take-over once over the rows marked in the grid, starting at the given number, and
    // returns its result. Messages go to ui(), where the test has queued those it expects.
    L::LaufErgebnis laufen(const L::UebernahmeOptionen& o, const QString& nummer,
                           const std::function<void(clsZk4PreisGrLa&)>& preise = {}) {
        // A new logic for each run: a second run knows of the first only what stands in the files,
        // as after a restart of the program.
        Zk4LiefToRechLogik logik;
        // EXPECT and not ASSERT, because the function returns a value and gtest's ASSERT works
        // only in void functions.
        EXPECT_TRUE(logik.Oeffnen());
        logik.Preise().pAnbotNr = QStringLiteral("PREIS");
        // Called after the default quote is set, so a test can replace the quote as well as the
        // price lists.
        if (preise) preise(logik.Preise());
        return logik.Ausfuehren(grid, o, nummer, ui());
    }
};

// One set of notes is collected under three option sets, and the exact order of the records is
// compared. The notes are created out of order and with gaps in their data, so that the sorting
// and each reason to leave a line out show.
TEST_F(LiefToRechTest, CollectionTakesLinesByTypeAndSortsThemByKey) {
    note(QStringLiteral("0002"), QStringLiteral("HUBER"), 15000,
         {zeile(QStringLiteral("*"), {}, 0), zeile({}, QStringLiteral("A1"), 2),
          zeile(QStringLiteral("T"), {}, 0), zeile(QStringLiteral("U"), {}, 0),
          zeile(QStringLiteral("O"), QStringLiteral("A2"), 1),
          zeile(QStringLiteral("Z"), QStringLiteral("Z9"), 4),
          zeile(QStringLiteral("SZ"), QStringLiteral("A3"), 5)});
    // Stored after 0002 but with the same customer, so it comes first only if the records are
    // sorted by note number.
    note(QStringLiteral("0001"), QStringLiteral("HUBER"), 15001, {zeile({}, QStringLiteral("A1"), 1)});
    // A note without a customer is still collected; its blank key sorts before HUBER, which puts
    // 0003 at the head of each expected list.
    note(QStringLiteral("0003"), {}, 15002, {zeile({}, QStringLiteral("A1"), 1)});
    // Already carries an invoice number, so it must not appear in any list although its row is
    // marked.
    note(QStringLiteral("0004"), QStringLiteral("HUBER"), 15003, {zeile({}, QStringLiteral("A1"), 1)},
         QStringLiteral("R-1"));
    markieren({"0001", "0002", "0003", "0004"});
    grid.setRowHidden(1, true);  // a marked row the filter hides still counts
    LieferscheinTest::Liste liste(projekt);
    // The invoice file's channel and last record are 0: collecting works on the follow-up file and
    // the note headers alone.
    L::RechnungsDateien d{0, 0, liste.d.folgeKanal, liste.d.hoechster, liste.d.kopfKanal, liste.d.letzter};

    struct Fall {
        bool detail, textzeilen;
        QStringList erwartet;  // note/line/type of each record, in order
    };
    const Fall faelle[] = {
        {true,
         false,
         {"0003/0001/ ", "0001/0001/ ", "0002/0002/ ", "0002/0005/O", "0002/0006/Z", "0002/0007/ "}},
        {true,
         true,
         {"0003/0001/ ", "0001/0001/ ", "0002/0002/ ", "0002/0003/T", "0002/0005/O", "0002/0006/Z",
          "0002/0007/ "}},
        {false,
         false,
         {"0003/0001/ ", "0001/0001/ ", "0002/0002/ ", "0002/0005/O", "0002/0007/ ", "0002/0006/Z"}},
    };
    for (const Fall& f : faelle) {
        L::UebernahmeOptionen o;
        o.detail = f.detail;
        o.textzeilen = f.textzeilen;
        const std::vector<QByteArray> saetze = L::LieferscheinZeilenSammeln(grid, d, o);
        QStringList ist;
        for (const QByteArray& b : saetze) {
            // The two variants have records of different length, 127 and 123 bytes. The length is
            // asserted first because the branches below decode the bytes with the layout of their
            // variant.
            ASSERT_EQ(b.size(), f.detail ? 127 : 123);
            if (f.detail) {
                const auto s = GLTyp::LiefToRechSatz::fromBytes(b);
                ist << s.LiefNr.trimmed() + u'/' + s.ZeileNr + u'/' + s.ZTyp;
            } else {
                const auto s = GLTyp::LiefToRechSummenSatz::fromBytes(b);
                ist << s.LiefNr.trimmed() + u'/' + s.ZeileNr + u'/' + s.ZTyp;
            }
        }
        EXPECT_EQ(ist, f.erwartet) << "detail " << f.detail << " text lines " << f.textzeilen;
    }
    // One record byte for byte: customer, blank, note, line, article, type, text, flag, quantity, ...
    L::UebernahmeOptionen o;
    const QByteArray b = L::LieferscheinZeilenSammeln(grid, d, o).at(2);
    QByteArray soll = "HUBER     " + QByteArray(10, ' ') + "0002      0002" + "A1             " + " " +
                      QByteArray("Bez A1").leftJustified(43, ' ') + "W" + zk::MKD(2) + "Stk " + zk::MKD(3) +
                      zk::MKL(0) + zk::MKL(0) + "V" + zk::MKL(15000);
    EXPECT_EQ(b, soll);
}

// The file's life is tied to its object: both objects live in the inner block, and the path is
// looked for again after the block has ended.
TEST_F(LiefToRechTest, TheTakeOverFileIsPrivateUniqueAndGoesWithItsRun) {
    QString pfad;
    {
        L::UebernahmeDatei a, b;
        ASSERT_TRUE(a.Schreiben({QByteArray(127, 'x'), QByteArray(127, 'y')}));
        // Writing no records at all has to succeed too, as a run may find nothing to take over.
        ASSERT_TRUE(b.Schreiben({}));
        // Copied out of the block, since the path is needed once the object is gone.
        pfad = a.Pfad();
        EXPECT_NE(a.Pfad(), b.Pfad()) << "two runs never share the file";
        EXPECT_TRUE(pfad.startsWith(zk::folderSettings().glTmpPf));
        struct stat st {};
        ASSERT_EQ(::stat(QFile::encodeName(pfad).constData(), &st), 0);
        // The mask leaves the permission bits only; 0600 means that the owner alone may read and
        // write the file.
        EXPECT_EQ(st.st_mode & 0777, 0600u);
        EXPECT_EQ(a.Anzahl(), 2);
        // Records count from 1, so 2 is the second one written. A number past the end gives an
        // empty record and no failure, which the next line holds fast.
        EXPECT_EQ(a.Satz(2), QByteArray(127, 'y'));
        EXPECT_TRUE(a.Satz(3).isEmpty());
    }
    EXPECT_FALSE(QFileInfo::exists(pfad));
}

TEST_F(LiefToRechTest, TheNumberIsProposedTakenAdvancedOnceOrRefused) {
    // Opens a new logic for each proposal, so the last invoice is read from the file again and not
    // remembered.
    const auto vorschlag = [] {
        Zk4LiefToRechLogik logik;
        EXPECT_TRUE(logik.Oeffnen());
        return logik.Vorschlag();
    };
    {
        // Without an address register the run cannot open, and leaves no file open.
        errors().expect(0);
        // No address has been created yet at this point, so this block has to stay ahead of the
        // first adresse() call.
        Zk4LiefToRechLogik logik;
        EXPECT_FALSE(logik.Oeffnen());
    }
    adresse({QStringLiteral("HUBER"), QStringLiteral("Huber Bau")});
    EXPECT_EQ(vorschlag(), QStringLiteral("0001")) << "no invoice yet";
    rechnung(QStringLiteral("0005"));
    rechnung(QStringLiteral("0009"));
    // The successor keeps the width of four: 0009 becomes 0010.
    EXPECT_EQ(vorschlag(), QStringLiteral("0010")) << "the number after the last invoice, carried";
    // Opened after both invoices are written, so the last record handed to the check below covers
    // them.
    LieferscheinTest::Datei r(projekt + QStringLiteral(".Z5R"), 100);
    L::RechnungsDateien d{r.kanal, r.letzter};
    // Blanks around the number are cut off. 0006 is free, so it is taken as given although 0009 is
    // higher; a number need not follow the highest one.
    EXPECT_EQ(L::RechnungsNummerPruefen(QStringLiteral(" 0006 "), d, ui()), QStringLiteral("0006"));
    // 0005 is taken and 0006 would be free, yet the answer is 0010, so a collision never fills a
    // gap between older invoices.
    EXPECT_EQ(L::RechnungsNummerPruefen(QStringLiteral("0005"), d, ui()), QStringLiteral("0010"))
        << "after the highest number, not after the one given";
    // A blank number gives an empty result without a word to the user; the next line checks that
    // nothing was shown so far.
    EXPECT_EQ(L::RechnungsNummerPruefen(QStringLiteral("   "), d, ui()), QString());
    EXPECT_TRUE(ui().shownMessages().empty());
    // Ten times Z fills the number field and has no successor. A number that is already taken can
    // then not be moved on, so the call tells the user and returns an empty string.
    rechnung(QStringLiteral("ZZZZZZZZZZ"));
    ui().expectMessage(QStringLiteral("bereits vorhanden.\nRechnung kann nicht generiert werden !"));
    EXPECT_EQ(L::RechnungsNummerPruefen(QStringLiteral("0005"), d, ui()), QString())
        << "no number after the highest fits the field";
}

// Runs the address step on a header in memory, without a whole invoice run. Of the project's files
// only the follow-up file .Z5F is handed over, where the print options behind PtrDrOpt are stored.
TEST_F(LiefToRechTest, TheAddressesComeFromTheRegisterWithTheInvoiceRecipientOnRequest) {
    kunden();
    ADRV3Cls adr;
    ASSERT_TRUE(adr.OpenADR(102));
    LieferscheinTest::Datei f(projekt + QStringLiteral(".Z5F"), 200);
    L::RechnungsDateien d{0, 0, f.kanal, f.letzter};
    struct Fall {
        const char* kunde;
        // Without a value no question is queued; with one, verifyAllUsed() below fails if the
        // question was not put.
        std::optional<int> antwort;  // the invoice-recipient question
        const char* kdNr;
        const char* rAdr1;
        const char* lKdNr;
        bool kette;
    };
    // Answering No leaves MAIER as the invoice customer; Yes puts ZENTRALE in and moves MAIER to
    // LKdNr. An unknown key is no failure either: the call still returns true and writes a notice
    // into RAdr1, but gives neither print options nor a name. Callers have to tell a missing
    // address by these.
    const Fall faelle[] = {
        {"HUBER", std::nullopt, "HUBER", "Huber Bau", "", true},
        {"MAIER", zk::MsgAnswer::vbNo, "MAIER", "Maier Haus", "", true},
        {"MAIER", zk::MsgAnswer::vbYes, "ZENTRALE", "Maier Zentrale", "MAIER", true},
        {"NIEMAND", std::nullopt, "NIEMAND", "Adresse nicht gefunden", "", false},
    };
    for (const Fall& c : faelle) {
        if (c.antwort) ui().expectMessage(QStringLiteral("Rechnungsmatch"), *c.antwort);
        GLTyp::RechnungKopf k;
        QString name;
        // The name is an optional result: it receives the address line of a found customer and
        // stays empty for an unknown one. The call further down does without it.
        ASSERT_TRUE(L::RechnungsadresseSetzen(k, QString::fromLatin1(c.kunde), adr, d, ui(), &name));
        ui().verifyAllUsed();
        EXPECT_EQ(k.KdNr.trimmed(), QString::fromLatin1(c.kdNr)) << c.kunde;
        EXPECT_EQ(k.RAdr1.trimmed(), QString::fromUtf8(c.rAdr1)) << c.kunde;
        EXPECT_EQ(k.LKdNr.trimmed(), QString::fromLatin1(c.lKdNr)) << c.kunde;
        EXPECT_EQ(k.PtrDrOpt > 0, c.kette) << c.kunde;
        EXPECT_EQ(name, c.kette ? QString::fromUtf8(c.rAdr1) : QString()) << c.kunde;
    }
    // A 16-character VAT number is split, the member number goes into block L's second town line.
    GLTyp::RechnungKopf k;
    ASSERT_TRUE(L::RechnungsadresseSetzen(k, QStringLiteral("HUBER"), adr, d, ui()));
    // The first 12 characters go into UIDNr and the remaining four into UIDNr2: "ATU1234567890123"
    // becomes "ATU123456789" and "0123".
    EXPECT_EQ(k.UIDNr, QStringLiteral("ATU123456789"));
    EXPECT_EQ(k.UIDNr2, QStringLiteral("0123"));
    EXPECT_TRUE(k.LOrt2.trimmed().isEmpty()) << "block L stays as it was without the recipient question";
    EXPECT_EQ(k.RStr.trimmed(), QStringLiteral("Hauptstraße 1"));
    EXPECT_TRUE(k.RAdr3.trimmed().isEmpty());
    // The print options: line 1 the defaults, line 2 the three payment terms.
    const QStringList z = lesen(k.PtrDrOpt, " ", 149, QString());
    ASSERT_EQ(z.size(), 2);
    // The expected line is built by hand from 149 bytes of code 0, so each byte the code does not
    // fill on purpose must be 0 and not a blank.
    QByteArray eins(149, '\0');
    // Columns count from 1 and byte offsets from 0, hence the minus 1. Each of the three text
    // fields is 25 blanks wide.
    for (int von : {29, 62, 103}) eins.replace(von - 1, 25, QByteArray(25, ' '));
    // Seven 2-byte integers set to -1; the first five lie side by side in columns 1 to 10.
    for (int p : {1, 3, 5, 7, 9, 136, 138}) eins.replace(p - 1, 2, zk::MKI(-1));
    // Here the 10 is already an offset: the value goes into columns 11 and 12, right behind the
    // five before it.
    eins.replace(10, 2, zk::MKI(2));
    EXPECT_EQ(L::DruckOptionenZeile1(), eins);
    // Three pairs of a 2-byte integer and an 8-byte number, 10 bytes each: 14/3, 30/0 and 60/1.5.
    // The third pair therefore starts at offset 20, and the terms end at 30.
    const QByteArray zwei = L::DruckOptionenZeile2(14, 3, 30, 0, 60, 1.5);
    EXPECT_EQ(zwei.left(10), zk::MKI(14) + zk::MKD(3));
    EXPECT_EQ(zwei.mid(20, 10), zk::MKI(60) + zk::MKD(1.5));
    EXPECT_EQ(zwei.mid(30), QByteArray(149 - 30, '\0')) << "beyond the terms the line is code 0";
    // Compares the stored chain as raw bytes, 298 in all. Both lines must keep their full 149
    // bytes; one shortened at its trailing zeros would move everything behind it.
    EXPECT_EQ(zk::ToAnsi(lesenRoh(k.PtrDrOpt)), eins + zwei);
    adr.CloseADR();
}

// One run with a note for each way it can go: billed, already billed, billed to another recipient,
// and without an address. The files, the numbers in the notes and the protocol are then checked
// against each other.
TEST_F(LiefToRechTest, DetailedRunMakesOneInvoicePerCustomerAndMarksItsNotes) {
    kunden();
    // Z9 gets a price of 99 only to show that lines of type Z are not priced: its position below
    // keeps 0. UNBEKANNT is left out of the quote, so that it is reported as missing.
    preisAnbot({{QStringLiteral("A1"), 10}, {QStringLiteral("Z9"), 99}});
    note(QStringLiteral("0002"), QStringLiteral("HUBER"), 15000,
         {zeile({}, QStringLiteral("A1"), 2, true), zeile(QStringLiteral("T"), QStringLiteral("TX"), 0, true),
          zeile(QStringLiteral("Z"), QStringLiteral("Z9"), 4, true),
          zeile({}, QStringLiteral("UNBEKANNT"), 1)});
    // The date 0 stands for none: the heading of this note ends after "vom", while day 15000
    // prints as 25.01.2021 for note 0002.
    note(QStringLiteral("0001"), QStringLiteral("HUBER"), 0, {zeile({}, QStringLiteral("A1"), 3)});
    note(QStringLiteral("0003"), QStringLiteral("MAIER"), 15000, {zeile({}, QStringLiteral("A1"), 1)});
    note(QStringLiteral("0004"), QStringLiteral("HUBER"), 15000, {zeile({}, QStringLiteral("A1"), 1)},
         QStringLiteral("R-1"));
    // Both notes belong to a key the register does not have, so no invoice is made for them and
    // they use up no number. The expected protocol lines name only the first of the two.
    note(QStringLiteral("0005"), QStringLiteral("KEINER"), 15000, {zeile({}, QStringLiteral("A1"), 1)});
    note(QStringLiteral("0006"), QStringLiteral("KEINER"), 15000, {zeile({}, QStringLiteral("A1"), 1)});
    markieren({"0001", "0002", "0003", "0004", "0005", "0006"});
    // An older invoice already in the file. It stays record 0 of the list read back, so the run's
    // invoices are at 1 and 2.
    rechnung(QStringLiteral("0004"));
    ui().expectMessage(QStringLiteral("Rechnungsmatch"), zk::MsgAnswer::vbYes);
    L::UebernahmeOptionen o;
    o.textzeilen = true;
    // Text lines and quantity lists are asked for, article long texts are not; the checks of PtrTx
    // and PtrMg below rest on this mix.
    o.mengen = true;
    const L::LaufErgebnis e = laufen(o, QStringLiteral("0005"));
    ui().verifyAllUsed();
    EXPECT_EQ(e.rechnungen, (QStringList{"0005", "0006"})) << "in the order of the customer keys";
    const QList<Rechnung> r = rechnungen();
    ASSERT_EQ(r.size(), 3);
    const Rechnung& huber = r[1];
    EXPECT_EQ(huber.kopf.Nr.trimmed(), QStringLiteral("0005"));
    EXPECT_EQ(huber.kopf.Tit.trimmed(), QStringLiteral("Rechnung"));
    EXPECT_EQ(huber.kopf.KdNr.trimmed(), QStringLiteral("HUBER"));
    EXPECT_GT(huber.kopf.PtrDrOpt, 0);
    QStringList pos;
    // Each position as type, article, text, quantity and price, so that one comparison covers
    // order and content. A heading row opens each note, and an article without a price is still
    // billed, at 0.
    for (const GLTyp::PosSatz& p : huber.positionen)
        pos << p.ZTyp.trimmed() + u'|' + p.ArtNr.trimmed() + u'|' + p.ArtBez.trimmed() + u'|' +
                   QString::number(p.Mg) + u'|' + QString::number(p.EP);
    EXPECT_EQ(
        pos, (QStringList{"*||Lieferschein Nr. 0001 vom|0|0", "|A1|Bez A1|3|10",
                          "*||Lieferschein Nr. 0002 vom 25.01.2021|0|0", "|A1|Bez A1|2|10", "T|TX|Bez TX|0|0",
                          "Z|Z9|Bez Z9|4|0", "|UNBEKANNT|Bez UNBEKANNT|1|0", "SG||GESAMTSUMME|0|0"}));
    // Position 3 is the A1 line of note 0002, the one created with texts; the A1 line at position
    // 1 comes from note 0001.
    const GLTyp::PosSatz& a1 = huber.positionen[3];
    EXPECT_DOUBLE_EQ(a1.Lo, 4);
    EXPECT_DOUBLE_EQ(a1.So, 6);
    EXPECT_DOUBLE_EQ(a1.Rab, 2);
    EXPECT_DOUBLE_EQ(a1.EKPreis, 5);
    EXPECT_EQ(a1.PtrTx, 0) << "article long texts were not asked for";
    EXPECT_EQ(ohneNull(lesen(a1.PtrMg, "m", 149, QString())), (QStringList{"MG A1 1 äöü", "MG A1 2 äöü"}));
    EXPECT_NE(a1.PtrMg, kopfVon(QStringLiteral("0002")).PtrPos) << "a copy in new blocks";
    // Position 4 is the text line TX. It keeps its long text although article long texts are off,
    // as that option does not touch lines of type T.
    EXPECT_EQ(ohneNull(lesen(huber.positionen[4].PtrTx, "t", 135, QString(14, QLatin1Char(' ')))),
              (QStringList{"LT TX 1 äöü", "LT TX 2 äöü"}));
    const Rechnung& maier = r[2];
    EXPECT_EQ(maier.kopf.Nr.trimmed(), QStringLiteral("0006"));
    EXPECT_EQ(maier.kopf.KdNr.trimmed(), QStringLiteral("ZENTRALE"));
    EXPECT_EQ(maier.kopf.LKdNr.trimmed(), QStringLiteral("MAIER"));
    EXPECT_EQ(reNr(QStringLiteral("0001")), QStringLiteral("0005"));
    EXPECT_EQ(reNr(QStringLiteral("0002")), QStringLiteral("0005"));
    EXPECT_EQ(reNr(QStringLiteral("0003")), QStringLiteral("0006"));
    // A number the note had before the run is not overwritten.
    EXPECT_EQ(reNr(QStringLiteral("0004")), QStringLiteral("R-1"));
    EXPECT_TRUE(reNr(QStringLiteral("0005")).isEmpty()) << "no address: stays open";

    const QStringList z = protokoll->zeilen();
    // The price bases come first in the protocol; the take-over part starts behind this heading.
    const qsizetype start = z.indexOf(QStringLiteral("Übernahme"));
    ASSERT_GE(start, 0);
    // The order shows when an invoice is closed: the line about KEINER's note comes before
    // "Verrechnet" for HUBER, so HUBER's invoice is finished only after the run has met the next
    // customer key.
    EXPECT_EQ(z.mid(start + 1, 7),
              (QStringList{"Lieferschein Nr. : 0001", "Lieferschein Nr. : 0002",
                           "Artikel UNBEKANNT nicht gefunden !",
                           "Lieferschein ´0005´ konnte keiner Adresse zugeordnet werden !",
                           "Verrechnet mit Rechnung Nr. : 0005 Kunden Nr. : HUBER", "Lieferschein Nr. : 0003",
                           "Verrechnet mit Rechnung Nr. : 0006 Kunden Nr. : MAIER"}))
        << z.join(u'\n').toStdString();
    const auto fehlt = protokoll->texte(QStringLiteral("nicht gefunden"));
    ASSERT_EQ(fehlt.size(), 1u);
    EXPECT_DOUBLE_EQ(fehlt[0].font.size, 8.0);
    const auto verrechnet = protokoll->texte(QStringLiteral("Verrechnet"));
    ASSERT_EQ(verrechnet.size(), 2u);
    EXPECT_TRUE(verrechnet[0].font.bold);
    // Checked ahead of the next line, because a directory that is missing has no entries either:
    // the run must delete its file and leave the folder.
    EXPECT_TRUE(QFileInfo(zk::folderSettings().glTmpPf).isDir());
    EXPECT_TRUE(QDir(zk::folderSettings().glTmpPf).isEmpty()) << "the take-over file is gone";
}

// Prints the price bases alone, without a run, and compares the lines between the two headings.
TEST_F(LiefToRechTest, ThePriceBasesHeadTheDetailedProtocol) {
    struct Fall {
        const char* name;
        std::function<void(clsZk4PreisGrLa&)> setzen;
        QStringList zeilen;  // between "Preisgrundlagen" and "Übernahme"
    };
    const Fall faelle[] = {
        // A surcharge of 0 prints as blanks, 12.5 with two decimals and the locale's separators.
        {"no quote, list 1 with surcharges",
         [](clsZk4PreisGrLa& p) {
             // With an empty quote number the whole quote block is missing, and the lines start
             // with the price lists.
             p.pAnbotNr.clear();
             p.pZMPNam(1) = QStringLiteral("Liste A");
             p.pZuLo(1) = 12.5;
             // The rounding is stored as a number and printed as a text: 3 gives "2 - Nachkomma",
             // while a list left at its default prints "D - Dynamisch". The discount flag -1
             // prints "ja".
             p.pRundung(1) = 3;
             p.pRabJN(1) = -1;
         },
         {"Preislisten", "Zuschläge in %", "Name Lohn Sonstiges Rundung Rabatte berücksichtigen",
          "Liste A 12,50   2 - Nachkomma ja"}},
        {"a quote, lists 1 and 3",
         [](clsZk4PreisGrLa& p) {
             // The quote adds a heading, a caption row and a row with number, title and customer
             // in front of the lists.
             p.pAnbotNr = QStringLiteral("PREIS");
             p.pAnbotTit = QStringLiteral("Preise 2026");
             p.pAnbotKdNr = QStringLiteral("HUBER");
             p.pZMPNam(1) = QStringLiteral("Liste A");
             // List 2 gets no name and no row, so the rows are chosen by name and a gap between
             // the lists does no harm.
             p.pZMPNam(3) = QStringLiteral("Liste C");
             p.pZuSo(3) = 1234.5;
         },
         {"Anbot", "Nummer Titel Kundennummer", "PREIS Preise 2026 HUBER", "Preislisten", "Zuschläge in %",
          "Name Lohn Sonstiges Rundung Rabatte berücksichtigen", "Liste A     D - Dynamisch nein",
          "Liste C   1.234,50 D - Dynamisch nein"}},
    };
    for (const Fall& f : faelle) {
        clsZk4PreisGrLa preise;
        // Each case starts with list 1 unnamed, so the rows printed come only from names the case
        // itself sets.
        preise.pZMPNam(1).clear();
        f.setzen(preise);
        zk::print::PrintEngine pp;
        ASSERT_TRUE(pp.StartDoc(3, 1, QStringLiteral("Test"), QStringLiteral("H")));
        L::PreisgrundlagenDrucken(pp, preise);
        QStringList z;
        // The text of all pages in one list, so the check holds wherever a page break falls.
        for (const auto& seite : pp.Document().pages) z << seite.textLines();
        const qsizetype a = z.indexOf(QStringLiteral("Preisgrundlagen"));
        const qsizetype b = z.indexOf(QStringLiteral("Übernahme"));
        ASSERT_GE(a, 0) << f.name;
        EXPECT_EQ(z.mid(a + 1, b - a - 1), f.zeilen) << f.name << "\n" << z.join(u'\n').toStdString();
        pp.EndDoc();
    }
}

TEST_F(LiefToRechTest, ALongPriceListPathStaysInItsColumn) {
    clsZk4PreisGrLa preise;
    const QString pfad = QStringLiteral(
        "/home/buero/Preislisten/2026/Großhandel Sanitär und Heizung Frühjahr/Hauptkatalog mit allen "
        "Artikeln");
    preise.pZMPNam(1) = pfad;
    // Values in the columns to the right of the name, so that there is text on the row for a long
    // name to run into.
    preise.pZuLo(1) = 12.5;
    preise.pZuSo(1) = 1234.5;
    preise.pRundung(1) = 3;
    zk::print::PrintEngine pp;
    ASSERT_TRUE(pp.StartDoc(3, 1, QStringLiteral("Test"), QStringLiteral("H")));
    L::PreisgrundlagenDrucken(pp, preise);
    const zk::print::PrintPage& seite = pp.Document().pages.front();
    const zk::print::PrintItem* name = nullptr;
    // Found by its beginning, which survives because the path is shortened in the middle.
    for (const zk::print::PrintItem& i : seite.items)
        if (i.text.startsWith(QStringLiteral("/home/buero"))) name = &i;
    // Asserted and not only expected, since the pointer is used right below.
    ASSERT_NE(name, nullptr);
    EXPECT_TRUE(name->text.endsWith(QStringLiteral("Artikeln")))
        << "shortened in the middle: the list's name stays";
    // Items belong to the same row if their baselines lie less than 0.5 apart. Only these are
    // compared, and the name itself and empty items are passed over.
    for (const zk::print::PrintItem& i : seite.items)
        if (&i != name && !i.text.isEmpty() && std::abs(i.baseline - name->baseline) < 0.5) {
            EXPECT_FALSE(i.box.intersects(name->box))
                << name->text.toStdString() << " runs into " << i.text.toStdString();
        }
    pp.EndDoc();
}

TEST_F(LiefToRechTest, UnderTheInvoicingLawOnlyTheDueNumberGoesIn) {
    kunden();
    note(QStringLiteral("0001"), QStringLiteral("HUBER"), 15000, {zeile({}, QStringLiteral("A1"), 1)});
    markieren({"0001"});
    // The last invoice is 0004, so under the law 0005 is the one number that may follow.
    rechnung(QStringLiteral("0004"));
    {
        // The block ends the test's own use of the invoice file before its bytes are read and the
        // run opens it.
        LieferscheinTest::Datei r(projekt + QStringLiteral(".Z5R"), 100);
        ASSERT_TRUE(modZk4_01::RechnungslegungsgesetzSetzen(r.kanal, true));
    }
    // Taken after the setting is switched on, because the switch is made through this same file.
    const QByteArray vorher = datei(".Z5R");
    // The refusal names the number that is due, not the 0009 that was asked for.
    ui().expectMessage(QStringLiteral("0005"));
    const L::LaufErgebnis e = laufen({}, QStringLiteral("0009"));
    ui().verifyAllUsed();
    EXPECT_TRUE(e.rechnungen.isEmpty());
    EXPECT_EQ(datei(".Z5R"), vorher) << "no blank header left behind";
    EXPECT_TRUE(reNr(QStringLiteral("0001")).isEmpty());
    // The same notes and marks go through with the due number, so the refused run has left nothing
    // behind that stands in the way.
    EXPECT_EQ(laufen({}, QStringLiteral("0005")).rechnungen, QStringList{"0005"});
    EXPECT_EQ(reNr(QStringLiteral("0001")), QStringLiteral("0005"));
}

// An invoice holds 999 positions with its closing row, and each note adds a heading to its lines.
// Note 0001 takes 601. Note 0002 would add 398, which with the closing row makes 1000, one too
// many. Note 0003 adds 397 and ends at exactly 999.
TEST_F(LiefToRechTest, ANoteThatNoLongerFitsItsInvoiceStaysOpen) {
    kunden();
    QList<GLTyp::PosSatz> viele;
    for (int i = 0; i < 600; ++i) viele << zeile({}, QStringLiteral("A%1").arg(i), 1);
    note(QStringLiteral("0001"), QStringLiteral("HUBER"), 15000, viele);
    note(QStringLiteral("0002"), QStringLiteral("HUBER"), 15000, viele.mid(0, 397));
    note(QStringLiteral("0003"), QStringLiteral("HUBER"), 15000, viele.mid(0, 396));
    markieren({"0001", "0002", "0003"});
    const L::LaufErgebnis e = laufen({}, QStringLiteral("0001"));
    EXPECT_EQ(e.rechnungen, QStringList{"0001"});
    // The note left out is also in the result, so a caller need not search the protocol for it.
    EXPECT_EQ(e.offen, QStringList{"0002"});
    const QList<Rechnung> r = rechnungen();
    ASSERT_EQ(r.size(), 1);
    EXPECT_EQ(r[0].positionen.size(), 999) << "601 + 397 positions and the closing row";
    EXPECT_EQ(reNr(QStringLiteral("0001")), QStringLiteral("0001"));
    EXPECT_TRUE(reNr(QStringLiteral("0002")).isEmpty());
    EXPECT_EQ(reNr(QStringLiteral("0003")), QStringLiteral("0001")) << "a later note that fits goes in";
    EXPECT_TRUE(protokoll->zeilen().contains(
        QStringLiteral("Lieferschein ´0002´ passt nicht mehr in die Rechnung und bleibt offen.")));
}

// The failure has to strike at the first write of the second invoice. How many writes the first
// one takes is counted in a run on a copy, not fixed here, so the test holds when that number
// changes.
TEST_F(LiefToRechTest, AStorageFailureMidRunKeepsTheClosedInvoicesAndLeavesNoBlankHeader) {
    kunden();
    note(QStringLiteral("0001"), QStringLiteral("HUBER"), 15000, {zeile({}, QStringLiteral("A1"), 1)});
    note(QStringLiteral("0002"), QStringLiteral("MAIER"), 15000, {zeile({}, QStringLiteral("A1"), 1)});
    markieren({"0001", "0002"});
    // The writes of the first customer's invoice, counted on a copy of the project.
    int erste = 0;
    {
        for (const char* e : {".Z5L", ".Z5F", ".Z5A", ".Z5R"})
            ASSERT_TRUE(
                QFile::copy(projekt + QLatin1String(e), path(QStringLiteral("Kopie")) + QLatin1String(e)));
        // The run works on the current project, so switching it sends the counting run to the copy
        // and leaves the real files untouched.
        zk::currentProject().gProjekt = path(QStringLiteral("Kopie"));
        // Only the first customer's note is marked, so the count ends where the second invoice
        // would begin.
        markieren({"0001"});
        zk::test::FaultyFileIoScope zaehler;
        ASSERT_EQ(laufen({}, QStringLiteral("0001")).rechnungen, QStringList{"0001"});
        erste = zaehler->count(zk::test::FaultyFileIo::Op::Write);
        zk::currentProject().gProjekt = projekt;
    }
    // Marks both notes for the real run, after the counting run had only the first.
    markieren({"0001", "0002"});
    zk::test::FaultyFileIoScope fehler;
    // This write and all after it fail. The second invoice's header must therefore go away without
    // any further write succeeding.
    fehler->failFrom(zk::test::FaultyFileIo::Op::Write, erste + 1, ENOSPC);
    // The question comes before the second invoice is written, so it is still put although the
    // disk is full by then.
    ui().expectMessage(QStringLiteral("Rechnungsmatch"), zk::MsgAnswer::vbNo);
    errors().expect(0);
    ui().expectMessage(QStringLiteral("Erstellt wurden die Rechnungen: 0001"));
    const L::LaufErgebnis e = laufen({}, QStringLiteral("0001"));
    ui().verifyAllUsed();
    EXPECT_TRUE(e.fehler);
    // A failed run still returns the invoices it finished; the error flag alone does not mean that
    // nothing was written.
    EXPECT_EQ(e.rechnungen, QStringList{"0001"});
    const QList<Rechnung> r = rechnungen();
    ASSERT_EQ(r.size(), 1) << "no blank header of the second invoice";
    EXPECT_EQ(r[0].kopf.KdNr.trimmed(), QStringLiteral("HUBER"));
    EXPECT_EQ(reNr(QStringLiteral("0001")), QStringLiteral("0001"));
    EXPECT_TRUE(reNr(QStringLiteral("0002")).isEmpty()) << "the open invoice's note stays open";
}

// The invoice stands but its note cannot be marked: the user is told, the
// run counts as failed, and the next run marks the note before anything else.
TEST_F(LiefToRechTest, ANoteThatCannotBeMarkedIsToldAndMarkedByTheNextRun) {
    // With a single note the mark is the last write of the run, so letting only that write fail
    // gives an invoice that is complete and a note that does not know it.
    kunden();
    note(QStringLiteral("0001"), QStringLiteral("HUBER"), 15000, {zeile({}, QStringLiteral("A1"), 1)});
    markieren({"0001"});
    int alle = 0;  // the writes of the whole run, the mark the last of them
    {
        for (const char* e : {".Z5L", ".Z5F", ".Z5A", ".Z5R"})
            ASSERT_TRUE(
                QFile::copy(projekt + QLatin1String(e), path(QStringLiteral("Kopie")) + QLatin1String(e)));
        // The copy is made before any run, so the counting run finds the same state as the real
        // one and needs the same number of writes.
        zk::currentProject().gProjekt = path(QStringLiteral("Kopie"));
        zk::test::FaultyFileIoScope zaehler;
        ASSERT_EQ(laufen({}, QStringLiteral("0001")).rechnungen, QStringList{"0001"});
        alle = zaehler->count(zk::test::FaultyFileIo::Op::Write);
        zk::currentProject().gProjekt = projekt;
    }
    {
        zk::test::FaultyFileIoScope fehler;
        // With n writes in an undisturbed run, the first n - 1 go through and write n, the mark,
        // fails.
        fehler->failFrom(zk::test::FaultyFileIo::Op::Write, alle, EIO);
        ui().expectMessage(
            QStringLiteral("Die Rechnung ´0001´ wurde geschrieben, ihre Lieferscheine konnten aber nicht als "
                           "verrechnet markiert"));
        const L::LaufErgebnis e = laufen({}, QStringLiteral("0001"));
        ui().verifyAllUsed();
        // Both at once: the run counts as failed, yet the invoice is listed, because it does stand
        // in the file.
        EXPECT_TRUE(e.fehler);
        EXPECT_EQ(e.rechnungen, QStringList{"0001"});
        EXPECT_TRUE(reNr(QStringLiteral("0001")).isEmpty());
    }
    // The journal is settled before the notes are collected. By then note 0001 carries its number,
    // so the offered 0002 stays unused and no second invoice is made.
    const L::LaufErgebnis e = laufen({}, QStringLiteral("0002"));
    EXPECT_FALSE(e.fehler);
    EXPECT_TRUE(e.rechnungen.isEmpty()) << "nothing left to invoice";
    EXPECT_EQ(reNr(QStringLiteral("0001")), QStringLiteral("0001"));
    EXPECT_EQ(rechnungen().size(), 1);
    // A journal goes only once its notes are marked; one left here would be read again by each
    // later run.
    EXPECT_TRUE(QDir(folder()).entryList({QStringLiteral("*.VJ*")}, QDir::Files).isEmpty())
        << "the journals are gone";
}

// The state a run leaves that wrote invoice 0001 of notes 0002 and 0003
// but could not mark them: the journal stays; its path.
QString LiefToRechTest::journalOhneMarken() {
    // Creates the customers and notes 0002 and 0003 itself. A caller that needs another note adds
    // it beforehand, and it stays unbilled because only these two are marked here.
    kunden();
    note(QStringLiteral("0002"), QStringLiteral("HUBER"), 15000, {zeile({}, QStringLiteral("A1"), 1)});
    note(QStringLiteral("0003"), QStringLiteral("HUBER"), 15000, {zeile({}, QStringLiteral("A1"), 2)});
    markieren({"0002", "0003"});
    int alle = 0;  // the writes of the whole run, the marks the last of them
    {
        for (const char* e : {".Z5L", ".Z5F", ".Z5A", ".Z5R"})
            EXPECT_TRUE(
                QFile::copy(projekt + QLatin1String(e), path(QStringLiteral("Kopie")) + QLatin1String(e)));
        zk::currentProject().gProjekt = path(QStringLiteral("Kopie"));
        zk::test::FaultyFileIoScope zaehler;
        EXPECT_EQ(laufen({}, QStringLiteral("0001")).rechnungen, QStringList{"0001"});
        alle = zaehler->count(zk::test::FaultyFileIo::Op::Write);
        zk::currentProject().gProjekt = projekt;
    }
    {
        zk::test::FaultyFileIoScope fehler;
        // Two notes mean two marks, the last two writes of the run. Failing from the second to
        // last on therefore leaves both notes open and the invoice whole.
        fehler->failFrom(zk::test::FaultyFileIo::Op::Write, alle - 1, EIO);
        ui().expectMessage(QStringLiteral("Die Rechnung ´0001´ wurde geschrieben"));
        EXPECT_EQ(laufen({}, QStringLiteral("0001")).rechnungen, QStringList{"0001"});
        ui().verifyAllUsed();
    }
    // The journal stands beside the note file and carries its name. The undisturbed run on the
    // copy has removed its own, so just the one of the real project is found.
    const QStringList j = QDir(folder()).entryList({QStringLiteral("*.Z5L.VJ*")}, QDir::Files);
    EXPECT_EQ(j.size(), 1);
    const QString journal = j.size() == 1 ? path(j.front()) : QString();
    return journal;
}

// The journal of a run that wrote invoice 0001 and could not mark its
// notes, damaged. The next
// run bills nothing, keeps the journal as it is and names it once.
TEST_F(LiefToRechTest, ADamagedJournalIsKeptAndNothingIsBilledOverIt) {
    // Each damaged form of the journal is laid in place and a run made over it. While the journal
    // cannot be read, nobody can tell whether 0002 and 0003 are already billed, so the run must
    // bill nothing at all.
    const QString journal = journalOhneMarken();
    ASSERT_FALSE(journal.isEmpty());
    const QByteArray heil = zk::test::ReadFile(journal);
    for (const zk::test::Damaged::Fall& f : zk::test::Damaged::Journale(heil)) {
        SCOPED_TRACE(f.was);
        // Written anew for each form, so no case depends on what the one before left.
        zk::test::WriteFile(journal, f.bytes);
        ui().expectMessage(QStringLiteral("Die Vormerkdatei ´") + journal +
                           QStringLiteral("´ eines früheren Laufs ist beschädigt"));
        const L::LaufErgebnis e = laufen({}, QStringLiteral("0002"));
        ui().verifyAllUsed();
        EXPECT_TRUE(e.fehler);
        EXPECT_TRUE(e.rechnungen.isEmpty());
        EXPECT_EQ(rechnungen().size(), 1) << "notes 0002 and 0003 billed once";
        // The run may neither mend, extend nor delete a journal it cannot read; its bytes are the
        // only record of which notes the invoice covers.
        EXPECT_EQ(zk::test::ReadFile(journal), f.bytes);
    }
    // The sound journal marks them, and nothing is left to bill.
    zk::test::WriteFile(journal, heil);
    // With the sound bytes back the same call settles the journal without a message, which shows
    // that the refused runs changed nothing in the project.
    EXPECT_TRUE(laufen({}, QStringLiteral("0002")).rechnungen.isEmpty());
    EXPECT_EQ(reNr(QStringLiteral("0002")), QStringLiteral("0001"));
    EXPECT_EQ(reNr(QStringLiteral("0003")), QStringLiteral("0001"));
    EXPECT_EQ(rechnungen().size(), 1);
}

// The same journal with the next invoice's entry cut by a kill: it covers
// note 0004 and hundreds more, a few KiB crossing a page, and the kill
// stopped its write at some byte. That invoice never went in: the next run
// marks 0002 and 0003 with 0001, bills 0004 once, and says nothing.
TEST_F(LiefToRechTest, AJournalWhoseLastEntryAKillCutIsSettled) {
    // Added before the helper runs, which does not mark it: the note is open when the cut journal
    // is met.
    note(QStringLiteral("0004"), QStringLiteral("HUBER"), 15000, {zeile({}, QStringLiteral("A1"), 4)});
    const QString journal = journalOhneMarken();
    ASSERT_FALSE(journal.isEmpty());
    const QByteArray heil = zk::test::ReadFile(journal);
    // Only 0004 exists as a note; the 500 made-up numbers X0000 to X0499 just make the entry long
    // enough to cross a page.
    QStringList viele{QStringLiteral("0004")};
    for (int i = 0; i < 500; ++i) viele << QStringLiteral("X%1").arg(i, 4, 10, QLatin1Char('0'));
    // The entry is put together by hand in the journal's own form, fields parted by blanks, with
    // path, number and marks in hex and a newline at the end. If the form of an entry changes,
    // this line has to follow.
    const QByteArray zweiter = QByteArrayLiteral("E ") + (projekt + QStringLiteral(".Z5R")).toUtf8().toHex() +
                               ' ' + QByteArrayLiteral("0002").toHex() + " 4711 " +
                               L::MarkenVon(viele).toHex() + '\n';
    // The two bounds make sure that the cuts around the page's end fall inside the second entry:
    // the sound part ends on the first page, and the whole reaches at least 512 bytes into the
    // next.
    ASSERT_LT(heil.size(), 4096);
    ASSERT_GT(heil.size() + zweiter.size(), 4096 + 512) << "the entry crosses a page";
    const qsizetype seite = 4096 - heil.size();  // the first byte on the next page
    // Holds invoice 0001, the open notes and the journal. Each pass settles and removes the
    // journal, so each needs this state again.
    const zk::test::FolderSnapshot vorher(folder());
    int abgelehnt = 0;
    // The cuts lie in the first fields, one byte either side of the page's end, in the middle and
    // at the end. The last one loses nothing but the newline: even then the entry counts as
    // unfinished, and 0004 must still be billed.
    for (const qsizetype schnitt : {qsizetype(1), qsizetype(2), qsizetype(9), seite - 1, seite, seite + 1,
                                    zweiter.size() / 2, zweiter.size() - 2, zweiter.size() - 1}) {
        SCOPED_TRACE(schnitt);
        vorher.restore();
        zk::test::WriteFile(journal, heil + zweiter.left(schnitt));
        // Notes 0002 and 0003 are marked again on purpose: they have to drop out because the
        // journal gives them their number, not because nobody chose them.
        markieren({"0002", "0003", "0004"});
        const L::LaufErgebnis e = laufen({}, QStringLiteral("0002"));
        ui().verifyAllUsed();  // and nothing said
        abgelehnt += e.fehler;
        EXPECT_FALSE(e.fehler);
        EXPECT_EQ(e.rechnungen, QStringList{"0002"});
        EXPECT_EQ(reNr(QStringLiteral("0002")), QStringLiteral("0001"));
        EXPECT_EQ(reNr(QStringLiteral("0003")), QStringLiteral("0001"));
        EXPECT_EQ(reNr(QStringLiteral("0004")), QStringLiteral("0002"));
        EXPECT_EQ(rechnungen().size(), 2) << "each note billed once";
        EXPECT_TRUE(QDir(folder()).entryList({QStringLiteral("*.VJ*")}, QDir::Files).isEmpty());
    }
    // The 9 is the length of the list of cuts above and has to change with it.
    std::cout << "[ cut      ] 9 journals cut inside their last entry, " << abgelehnt << " kept as damaged"
              << std::endl;
}

// Lines of one customer are summed by article across notes. The two notes hold each case side by
// side: an article in both, one that cancels out, one in a single note, lines without an article,
// and type Z.
TEST_F(LiefToRechTest, GroupSumsMakeOnePositionPerArticle) {
    kunden();
    preisAnbot({{QStringLiteral("A1"), 10}});
    note(QStringLiteral("0001"), QStringLiteral("HUBER"), 15000,
         {zeile({}, QStringLiteral("A1"), 2), zeile({}, QStringLiteral("B5"), 5), zeile({}, {}, 7),
          zeile(QStringLiteral("Z"), QStringLiteral("Z9"), 1), zeile({}, QStringLiteral("C1"), 4)});
    note(QStringLiteral("0002"), QStringLiteral("HUBER"), 15000,
         {zeile({}, QStringLiteral("A1"), 3), zeile({}, QStringLiteral("B5"), -5), zeile({}, {}, 8),
          zeile(QStringLiteral("Z"), QStringLiteral("Z9"), 2)});
    note(QStringLiteral("0003"), QStringLiteral("MAIER"), 15000, {zeile({}, QStringLiteral("A1"), 1)});
    markieren({"0001", "0002", "0003"});
    ui().expectMessage(QStringLiteral("Rechnungsmatch"), zk::MsgAnswer::vbNo);
    L::UebernahmeOptionen o;
    o.detail = false;
    const L::LaufErgebnis e = laufen(o, QStringLiteral("0001"));
    ui().verifyAllUsed();
    EXPECT_EQ(e.rechnungen, (QStringList{"0001", "0002"}));
    const QList<Rechnung> r = rechnungen();
    ASSERT_EQ(r.size(), 2);
    QStringList pos;
    for (const GLTyp::PosSatz& p : r[0].positionen)
        pos << p.ZTyp.trimmed() + u'|' + p.ArtNr.trimmed() + u'|' + QString::number(p.Mg) + u'|' +
                   QString::number(p.EP);
    // A1 is 2 + 3 = 5 at the quote's price. B5 is 5 - 5 = 0 and still gets its position, so
    // nothing delivered is dropped without a trace. The heading rows of the detailed variant are
    // absent; the closing row is not.
    EXPECT_EQ(pos, (QStringList{"||7|0", "||8|0", "|A1|5|10", "|B5|0|0", "|C1|4|0", "Z|Z9|1|0", "Z|Z9|2|0",
                                "SG||0|0"}))
        << "lines without article number stand alone; Z articles are never summed";
    EXPECT_EQ(reNr(QStringLiteral("0001")), QStringLiteral("0001"));
    EXPECT_EQ(reNr(QStringLiteral("0002")), QStringLiteral("0001"));
    EXPECT_EQ(reNr(QStringLiteral("0003")), QStringLiteral("0002"));
    // Both customers share one protocol document; the split between them is by page.
    ASSERT_EQ(protokoll->dokumente.size(), 1u);
    const auto& seiten = protokoll->dokumente.back().pages;
    ASSERT_EQ(seiten.size(), 2u) << "the second customer on a page of its own";
    const QStringList z = seiten[0].textLines();
    EXPECT_TRUE(z.contains(QStringLiteral("A1              Bez A1 2,00 Stk 0001")))
        << z.join(u'\n').toStdString();
    EXPECT_TRUE(z.contains(QStringLiteral("Summe 5,00 Stk")));
    // Only A1 gets a sum line: C1 has a single line, so there is nothing to add up.
    EXPECT_EQ(z.filter(QRegularExpression(QStringLiteral("^Summe "))).size(), 1)
        << "no sum line for 5 and -5 nor for Z articles";
    // The type stands directly in front of the article number, so type Z and article Z9 print as
    // "ZZ9".
    EXPECT_TRUE(z.contains(QStringLiteral("ZZ9              Bez Z9 1,00 Stk 0001")));
    EXPECT_TRUE(z.contains(QStringLiteral("HUBER Verrechnet mit Rechnung Nr. : 0001")));
    EXPECT_TRUE(z.contains(QStringLiteral("Huber Bau")));
    EXPECT_TRUE(seiten[1].textLines().contains(QStringLiteral("MAIER Verrechnet mit Rechnung Nr. : 0002")));
}

}  // namespace LiefToRechTestDetail

namespace LiefToRechTestDetail {

// The invoice list's gate made 0001 and nobody filled it: the run proposes
// it, its first invoice takes that record and the second is 0002, and no
// empty invoice stays; a 0001 with a customer stays as it is and the run
// goes on after it. Both variants.
struct ErsteFall {
    // Also becomes the end of the test's name, so it must be unique and made of letters, digits or
    // underscores only.
    const char* was;
    bool detail;
    const char* kundeIn0001;  // empty: still as the gate made it
    const char* vorschlag;
    // In the order of the notes: entry 0 is the invoice of note 0001, entry 1 that of note 0002.
    // The last checks of the test read it this way.
    QStringList rechnungen;  // the run's invoices
    QStringList kunden;      // the customer of each invoice in the file, in order
};

// Lets gtest show the case by its name instead of dumping its bytes. gtest finds it through the
// type's namespace, so the two must stay together.
void PrintTo(const ErsteFall& f, std::ostream* os) { *os << f.was; }

// Builds on the fixture above to use its laufen() with the cases as parameters.
class LiefToRechErste : public LiefToRechTest, public testing::WithParamInterface<ErsteFall> {};

TEST_P(LiefToRechErste, TheRunsFirstInvoiceTakesTheListsEmptyFirstInvoice) {
    const ErsteFall& f = GetParam();
    // Two customers without another invoice recipient, so no question comes up and any message
    // belongs to the case itself.
    adresse({QStringLiteral("HUBER"), QStringLiteral("Huber Bau")});
    adresse({QStringLiteral("LANG"), QStringLiteral("Lang Bau")});
    preisAnbot({{QStringLiteral("A1"), 10}});
    note(QStringLiteral("0001"), QStringLiteral("HUBER"), 15000, {zeile({}, QStringLiteral("A1"), 2)});
    note(QStringLiteral("0002"), QStringLiteral("LANG"), 15000, {zeile({}, QStringLiteral("A1"), 1)});
    markieren({"0001", "0002"});
    // An empty key leaves 0001 as the gate made it; "ALT" turns it into an invoice somebody has
    // begun.
    ersteRechnungDerListe(QString::fromLatin1(f.kundeIn0001));
    QString vorschlag;
    {
        // In a block of its own, so this logic is gone before the run opens the same files with
        // another.
        Zk4LiefToRechLogik logik;
        ASSERT_TRUE(logik.Oeffnen());
        vorschlag = logik.Vorschlag();
    }
    EXPECT_EQ(vorschlag, QString::fromLatin1(f.vorschlag));
    L::UebernahmeOptionen o;
    o.detail = f.detail;
    // Takes the number just proposed, as a user would who accepts it; proposal and run must agree
    // about the empty 0001.
    const L::LaufErgebnis e = laufen(o, vorschlag);
    ui().verifyAllUsed();
    EXPECT_FALSE(e.fehler);
    EXPECT_EQ(e.rechnungen, f.rechnungen);
    QStringList nummern, kunden;
    for (const Rechnung& r : rechnungen()) {
        nummern << r.kopf.Nr.trimmed();
        kunden << r.kopf.KdNr.trimmed();
        // ALT's invoice is exempt, since the run must not touch it and so gives it no positions.
        EXPECT_TRUE(r.kopf.KdNr.trimmed() == QLatin1String("ALT") ||
                    (!r.positionen.isEmpty() && r.positionen.last().ZTyp.trimmed() == QLatin1String("SG")))
            << "invoice " << r.kopf.Nr.toStdString() << " without its positions";
    }
    QStringList soll;
    // The expected numbers come from the count of customers: three give 0001, 0002 and 0003. An
    // empty record left over would make the list longer and fail.
    for (int i = 1; i <= f.kunden.size(); ++i) soll << QStringLiteral("%1").arg(i, 4, 10, QLatin1Char('0'));
    EXPECT_EQ(nummern, soll) << "gapless from 0001";
    EXPECT_EQ(kunden, f.kunden);
    // value() gives an empty string where the list is too short, so a wrong case fails the
    // comparison instead of stopping the program.
    EXPECT_EQ(reNr(QStringLiteral("0001")), f.rechnungen.value(0));
    EXPECT_EQ(reNr(QStringLiteral("0002")), f.rechnungen.value(1));
}

// In the first two cases the proposal is 0001 and HUBER's invoice takes over that record. In the
// third ALT holds 0001, the proposal is 0002, and the file ends with three invoices instead of
// two.
INSTANTIATE_TEST_SUITE_P(
    Faelle, LiefToRechErste,
    testing::Values(ErsteFall{"Detailliert", true, "", "0001", {"0001", "0002"}, {"HUBER", "LANG"}},
                    ErsteFall{"Gruppensummen", false, "", "0001", {"0001", "0002"}, {"HUBER", "LANG"}},
                    ErsteFall{"Gefuellt", true, "ALT", "0002", {"0002", "0003"}, {"ALT", "HUBER", "LANG"}}),
    [](const testing::TestParamInfo<ErsteFall>& i) { return std::string(i.param.was); });

}  // namespace LiefToRechTestDetail
