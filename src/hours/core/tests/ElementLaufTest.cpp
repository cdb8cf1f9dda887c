// Round trips of the price-element kinds through the exchange run: a list
// of fixture elements with long texts, notes and additional fields is
// exported to a text file with every column of its kind, the file is
// imported into empty lists, and the two sets of files are compared byte
// by byte.
#include <QDate>
#include <QList>

#include <gtest/gtest.h>

#include "base/core/AnsiCodec.h"
#include "base/core/QuickPak.h"
#include "base/core/TextCatalogue.h"
#include "base/storage/ChainTexts.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/KeyedFile.h"
#include "hours/core/ElementListen.h"
#include "hours/core/ElementZusatzfelder.h"
#include "hours/core/ExImSatzRoutinen.h"
#include "office/core/ExImContrLogik.h"
#include "office/core/ExImElemente.h"
#include "testsupport/Fixture.h"

namespace ElementLaufTestDetail {

using zk::hours::ExImSatzRoutinen;
using zk::hours::Zusatzfeld;
using zk::office::ExImContrLogik;
using zk::office::UebernahmeOptionen;

// All five files are compared for every kind, also the lists a kind does not fill, so an import
// that wrote a record into a wrong list would show up as a difference.
const char* const kEndungen[] = {".BML", ".BMM", ".BMG", ".BMA", ".BMF"};

class ElementLaufTest : public zk::test::Fixture {
protected:
    // The list's key kind and letter by exchange kind.
    static qint16 SchluesselArt(int art) { return art == 41 ? 4 : static_cast<qint16>(art); }
    // The letter goes in front of the key to form the owner of an element's chains. Kind 41 has no
    // branch of its own and gets "A" from the last one.
    static QChar Kennung(int art) { return art == 1 ? u'L' : art == 2 ? u'M' : art == 3 ? u'G' : u'A'; }

    // Writes `text` as a chain of kind `art` for `besitzer` and returns the number of its first
    // block, which the element's record stores as its pointer. A failed write is recorded by the
    // EXPECT, but the caller still gets whatever number is in the list.
    static qint32 Kette(zk::office::ElementDatei& d, const QString& art, const QString& besitzer,
                        QString text) {
        // Index 1 holds the chain's start. The zeros name no existing block, so the text is
        // written as a new chain instead of over an old one.
        QList<qint32> bloecke(1002, 0);
        EXPECT_TRUE(BIBModul01::DB_TextLines(2, 102, art, besitzer, d.kanal, d.letzter, bloecke, text, 32));
        return bloecke[1];
    }

    // Element `n` of kind `art` in the control's buffer, its chains written
    // in the order an import writes them: long text, note, additional fields.
    void element(ExImContrLogik& s, zk::office::ElementDatei& kette, int art, int n) {
        // The buffer is reused for all three elements. Clearing it first gives fields not set
        // below the blank form's value and not that of the previous element.
        zk::office::ElementLeeren(s);
        // The key is padded to 14 characters, so the owner built from it has 15: for kind 2 and n
        // = 1 that is "M", "E-1" and eleven blanks.
        const QString key = QStringLiteral("E-%1").arg(n).leftJustified(14);
        const QString besitzer = Kennung(art) + key;
        const qint16 tag = static_cast<qint16>(zk::Date2Num());  // equipment is saved with today's date
        // The order of the three chain writes matters. Blocks are numbered as they are written and
        // the numbers go into the records, so another order than the import's would change the
        // ".BMF" file and the element list as well.
        const qint32 tx = Kette(kette, QStringLiteral("T"), besitzer, QStringLiteral("Langtext %1").arg(n));
        // Kind 41 carries no note: its branch below sets no `PtrAnm`, and a chain written here
        // would belong to no field and be missing after the import.
        const qint32 anm =
            art == 41 ? 0 : Kette(kette, QStringLiteral("A"), besitzer, QStringLiteral("Notiz %1").arg(n));
        // `Elemente` must already point to the lists, since the object for the additional fields
        // comes from them. It decides by kind which of the fields exist.
        std::unique_ptr<zk::office::ElementZusatzfelder> zf =
            s.Elemente->NeueZusatzfelder(static_cast<qint16>(art));
        // Setting a field by its enum value belongs to the access interface, not to the type the
        // lists return, hence the cast.
        auto* z = dynamic_cast<zk::hours::ZusatzfeldZugriff*>(zf.get());
        // The same calls serve all kinds, because `Setzen` returns false for a field the kind's
        // class does not have, and the result is ignored here. Text fields take the second
        // argument, number fields the third.
        z->Setzen(Zusatzfeld::BezeichnungZweitSprache, QStringLiteral("Second %1").arg(n), 0);
        z->Setzen(Zusatzfeld::EinheitZweitSprache, QStringLiteral("pc"), 0);
        z->Setzen(Zusatzfeld::MatGemKosten, QString(), 2.5);
        z->Setzen(Zusatzfeld::NebMat, QString(), 0.75);
        // `AVMin` may be negative and comes back as it is. The percentages below stay positive,
        // because a negative `monAVProz` would be read as 0 and the files would then differ.
        z->Setzen(Zusatzfeld::AVMin, QString(), -1.5);
        z->Setzen(Zusatzfeld::AVMax, QString(), 3.0);
        z->Setzen(Zusatzfeld::monAVProz, QString(), 10.0);
        z->Setzen(Zusatzfeld::monRepProz, QString(), 5.0);
        z->Setzen(Zusatzfeld::GemKostenAVP, QString(), 1.0);
        z->Setzen(Zusatzfeld::GemKostenRepLP, QString(), 2.0);
        z->Setzen(Zusatzfeld::GemKostenRepSP, QString(), 3.0);
        z->Setzen(Zusatzfeld::AndKostenL, QString(), 4.0);
        z->Setzen(Zusatzfeld::AndKostenS, QString(), 5.0);
        // A start of 0 asks for a new chain. The number returned goes into a differently named
        // field in each branch below: `Reserve10`, `Feld207`, `Feld208` or `Feld121`.
        const qint32 zusatz = zf->WriteZuatzFelder(besitzer, 0);
        // Some amounts are multiples of `x`, so the three records differ and a mix-up of lines
        // would be seen: `Lo` is 1.5, 3.0 and 4.5.
        const double x = n;
        switch (art) {
            case 1: {
                GLTyp::PLSatz& l = s.ArtikelSatz;
                l.ArtNr = key, l.ArtBez = QStringLiteral("Lohn %1").arg(n).leftJustified(40), l.EH = "Std ";
                // Each element gets its own day, 16.03.2024 for n = 1 up to 18.03.2024 for n = 3,
                // so the date has to come from the file and not from the day of the import.
                l.Datum = static_cast<qint16>(zk::EDate2Num(QStringLiteral("15.03.2024")) + n);
                l.Anleger = QStringLiteral("AB    "), l.Reserve3 = 0.25 * x, l.PtrTx = tx, l.PtrAnm = anm;
                l.Reserve6 = 2, l.Reserve7 = -1, l.Reserve8 = 7, l.KoA = 1234, l.WGr = 123;
                l.Lo = 1.5 * x, l.So = 2.5, l.LiPrLief = 3.25, l.EKPreis = 4.125, l.UstGr = 1;
                l.Reserve10 = zusatz;
                break;
            }
            case 2: {
                // The numbers in the `Feld` names are byte offsets from 0 in the record. The test
                // of the blank code further down relies on this when it replaces four bytes at
                // 203, just before `Feld207`.
                GLTyp::BMSatzM& m = s.MaterialSatz;
                m.ArtNr = key, m.ArtBez = QStringLiteral("Material %1").arg(n).leftJustified(40),
                m.EH = "Stk ";
                m.Datum = static_cast<qint16>(zk::EDate2Num(QStringLiteral("15.03.2024")) + n);
                m.Anleger = QStringLiteral("CD    "), m.Feld69 = QByteArray::fromHex("06000000");
                m.Feld73 = 0.25 * x, m.PtrTx = tx, m.PtrAnm = anm, m.Feld109 = 2, m.Feld111 = -1,
                m.Feld113 = 0;
                m.Feld115 = 1234, m.Feld117 = 123, m.Feld119 = 3.5 * x, m.Feld127 = 1250, m.Feld129 = 1.25;
                // 0.1F has no exact binary form, unlike 0.25F. It shows that a single-precision
                // value gets back its same four bytes after passing through a cell.
                m.Feld137 = 2.0, m.Feld153 = 1234, m.Feld155 = 0.1F, m.Feld159 = 0.25F;
                m.Feld163 = QStringLiteral("Hersteller"), m.Feld173 = QStringLiteral("Liefer  "),
                m.Feld183 = 1.0001, m.Feld203 = QStringLiteral("AB  "), m.Feld207 = zusatz;
                break;
            }
            case 3: {
                GLTyp::BMSatzG& g = s.GeraeteSatz;
                g.ArtNr = key, g.ArtBez = QStringLiteral("Gerät %1").arg(n).leftJustified(40), g.EH = "h   ";
                g.Datum = tag, g.Anleger = QStringLiteral("EF    ");
                g.Feld69 = QByteArray::fromHex("00000800");  // code "0"
                g.Feld73 = 0.5, g.PtrTx = tx, g.PtrAnm = anm, g.Feld109 = 1, g.Feld111 = 2, g.Feld113 = -1;
                g.Feld115 = 1000, g.Feld119 = QStringLiteral("GL-4711").leftJustified(12),
                g.Feld131 = 200 * x;
                // The fixture puts its records straight into the file, without the saving step of
                // an import. It therefore has to hold here already what that step would arrive at.
                g.Feld139 = 0.0, g.Feld147 = 0.0;  // derived when saved, from the additional percentages
                g.Feld156 = QStringLiteral("a"), g.Feld157 = QStringLiteral("b"), g.Feld158 = 0.5F,
                g.Feld166 = 1.5F, g.Feld170 = 2.5, g.Feld202 = QStringLiteral("AB"), g.Feld204 = 2000,
                g.Feld206 = 3000, g.Feld208 = zusatz;
                break;
            }
            // Of the kinds the tests use, only 41 gets here. It sets neither a date nor a note.
            default: {
                GLTyp::BMSatzA& a = s.ASatz;
                a.ArtNr = key, a.ArtBez = QStringLiteral("A %1").arg(n).leftJustified(40), a.EH = "St  ";
                a.Anleger = QStringLiteral("GH    "), a.Feld73 = 0.5 * x, a.PtrTx = tx, a.Feld121 = zusatz;
                break;
            }
        }
    }

    // A list of three elements of kind `art` in the lists `basis`.
    void liste(int art, const QString& basis) {
        // Each of the three steps opens the lists through its own object, so the export reads what
        // is in the files and not what is left in memory.
        zk::hours::ElementListen listen(basis);
        // A failing ASSERT leaves only this helper, not the test that called it. The test then
        // goes on with the next step, and later messages may just follow from the first one.
        ASSERT_TRUE(listen.offen());
        ExImContrLogik s;
        s.Aufsetzen(static_cast<qint16>(art), 0);
        // This has to be set before `element` is called, which fetches the additional fields
        // through it.
        s.Elemente = &listen;
        zk::office::ElementDatei* d = listen.Liste(static_cast<qint16>(art));
        for (int n = 1; n <= 3; ++n) {
            // The chains are written before the record is entered, because the record needs their
            // block numbers.
            element(s, *listen.Bestandteile(), art, n);
            QString key = QStringLiteral("E-%1").arg(n);
            qint32 recNo = 0;
            bool done = false;
            // The key's insertion gives the number of the record to fill, and the bytes of the
            // buffer are then put there. Elements start at record 2, so E-1 is in record 2 and E-3
            // in record 4.
            ASSERT_TRUE(BIBModul01::DB_InsertKey(d->pfad, key, SchluesselArt(art), d->kanal, d->letzter,
                                                 recNo, done));
            ASSERT_TRUE(done);
            ASSERT_TRUE(zk::storage::PutRecord(d->kanal, recNo, zk::office::ElementBytes(s)).ok());
        }
    }

    void exportieren(int art, const QString& basis, const QString& datei) {
        zk::hours::ElementListen listen(basis);
        zk::test::InteractionScope antworten;
        // The message has to be announced before the run that shows it.
        antworten->expectMessage(zk::Txt(6150));
        ExImContrLogik s;
        // The second argument sets the direction: 1 exports, 0 imports.
        s.Aufsetzen(static_cast<qint16>(art), 1);
        s.Elemente = &listen;
        s.SatzRoutinen = &routinen_;
        s.DateiName = datei;
        // The column names are there only after `Aufsetzen`, so the mapping is filled after it. An
        // export takes the plain names, an import takes pairs.
        s.FeldZuordnung = s.FeldNamen;
        s.FeldZuordnung << QString();
        UebernahmeOptionen o;
        s.RunExchange(o);
        ASSERT_FALSE(s.Abbruch);
    }

    void importieren(int art, const QString& basis, const QString& datei) {
        zk::hours::ElementListen listen(basis);
        zk::test::InteractionScope antworten;
        antworten->expectMessage(zk::Txt(6150));
        ExImContrLogik s;
        s.Aufsetzen(static_cast<qint16>(art), 0);
        s.Elemente = &listen;
        s.SatzRoutinen = &routinen_;
        s.DateiName = datei;
        // Every column is mapped to the one of the same name, for example "X <==> X" for a column
        // X, so no field of the kind is left out of the comparison.
        for (const QString& f : s.FeldNamen) s.FeldZuordnung << f + QStringLiteral(" <==> ") + f;
        s.FeldZuordnung << QString();
        UebernahmeOptionen o;
        // The target lists are empty, so each line brings an element that is not there yet.
        o.set(UebernahmeOptionen::kNeueImportieren, true);
        s.RunExchange(o);
        ASSERT_FALSE(s.Abbruch);
        // `Abbruch` alone is not enough: a line that is left out goes into the log while the run
        // carries on, so the log has to be empty too.
        EXPECT_TRUE(s.Protokoll.isEmpty()) << s.Protokoll.join(QLatin1Char('\n')).toStdString();
    }

    ExImSatzRoutinen routinen_;
};

// Every kind, and among them the material list (kind 2) that the
// exchange's run test asks for: export, import into empty lists, the same
// bytes in every file.
TEST_F(ElementLaufTest, ExportThenImportGivesTheSameFiles) {
    for (const int art : {2, 1, 3, 41}) {
        SCOPED_TRACE(art);
        // Each kind has its own base name, because every set of lists uses the same five endings
        // and would otherwise hold the elements of the kind before.
        const QString quelle = path(QStringLiteral("Quelle%1").arg(art));
        const QString ziel = path(QStringLiteral("Ziel%1").arg(art));
        const QString datei = path(QStringLiteral("elemente%1.txt").arg(art));
        liste(art, quelle);
        exportieren(art, quelle, datei);
        importieren(art, ziel, datei);
        for (const char* endung : kEndungen) {
            SCOPED_TRACE(endung);
            const QByteArray a = zk::test::ReadFile(quelle + QString::fromLatin1(endung));
            const QByteArray b = zk::test::ReadFile(ziel + QString::fromLatin1(endung));
            // Two empty results would be equal and prove nothing, so the source file must have
            // content.
            ASSERT_FALSE(a.isEmpty());
            EXPECT_EQ(a.size(), b.size());
            // The bytes are compared as hex text so that a failure prints readable positions and
            // not raw record data.
            EXPECT_EQ(a.toHex().toStdString(), b.toHex().toStdString());
        }
    }
}

}  // namespace ElementLaufTestDetail

namespace ElementLaufTestDetail {

// A cell that cannot be converted leaves its line out: the run logs the
// line with the column and value and goes on with the next line.
TEST_F(ElementLaufTest, ALineWithACellThatDoesNotConvertIsLoggedAndLeftOut) {
    const QString basis = path(QStringLiteral("Preise"));
    // This control is set up only to ask for the column names, so the test does not repeat their
    // wording. Column 11 is the one that ends up in `KoA`.
    ExImContrLogik kopf;
    kopf.Aufsetzen(1, 0);
    const QString nr = kopf.FeldNamen.at(0), text = kopf.FeldNamen.at(1), code = kopf.FeldNamen.at(11);
    // Every cell ends with a tab, the last one too, and every line with CR LF. The codes try three
    // cases: 12 fits, 40000 is above 32767, the largest 16-bit value, and 13,5 has a decimal comma
    // and is rounded.
    const QString inhalt = nr + u'\t' + text + u'\t' + code + QStringLiteral("\t\r\n") +
                           QStringLiteral("E-1\tEins\t12\t\r\nE-2\tZwei\t40000\t\r\nE-3\tDrei\t13,5\t\r\n");
    zk::test::WriteFile(path(QStringLiteral("ein.txt")), zk::ToAnsi(inhalt));

    zk::hours::ElementListen listen(basis);
    zk::test::InteractionScope antworten;
    antworten->expectMessage(zk::Txt(6150));
    ExImContrLogik s;
    s.Aufsetzen(1, 0);
    s.Elemente = &listen;
    s.SatzRoutinen = &routinen_;
    s.DateiName = path(QStringLiteral("ein.txt"));
    for (const QString& f : {nr, text, code}) s.FeldZuordnung << f + QStringLiteral(" <==> ") + f;
    UebernahmeOptionen o;
    o.set(UebernahmeOptionen::kNeueImportieren, true);
    s.RunExchange(o);
    EXPECT_FALSE(s.Abbruch);
    ASSERT_EQ(s.Protokoll.size(), 1);
    EXPECT_TRUE(s.Protokoll.at(0).contains(code + QStringLiteral(": 40000")))
        << s.Protokoll.at(0).toStdString();
    EXPECT_TRUE(s.Protokoll.at(0).startsWith(QStringLiteral("Zeile 3:"))) << s.Protokoll.at(0).toStdString();

    zk::office::ElementDatei* d = listen.Liste(1);
    // Record 1 is not an element, so two elements end at record 3. The refused line has not used
    // up a record number.
    ASSERT_EQ(d->letzter, 3) << "two elements";
    QStringList keys;
    QList<qint16> codes;
    for (qint32 n = 2; n <= d->letzter; ++n) {
        QByteArray satz(220, '\0');
        ASSERT_TRUE(zk::storage::GetRecord(d->kanal, n, satz).ok());
        const GLTyp::PLSatz l = GLTyp::PLSatz::fromBytes(satz);
        keys << l.ArtNr.trimmed();
        codes << l.KoA;
    }
    EXPECT_EQ(keys, (QStringList{QStringLiteral("E-1"), QStringLiteral("E-3")}));
    // 13,5 arrives as 14. E-3 coming through also shows that the refused line before it left
    // nothing behind.
    EXPECT_EQ(codes, (QList<qint16>{12, 14}));
}

}  // namespace ElementLaufTestDetail

namespace ElementLaufTestDetail {

// A material element whose upper-case code was never written holds zero
// bytes there (the blank form's): the export gives blanks, so the file holds
// no NUL character that the import would refuse, and the element comes back
// with a blank code.
TEST_F(ElementLaufTest, ACodeOfZeroBytesGoesOutAsBlanks) {
    const QString quelle = path(QStringLiteral("Quelle"));
    const QString ziel = path(QStringLiteral("Ziel"));
    const QString datei = path(QStringLiteral("elemente.txt"));
    liste(2, quelle);
    {
        // The block ends the life of this lists object before the export opens the same files.
        zk::hours::ElementListen listen(quelle);
        zk::office::ElementDatei* d = listen.Liste(2);
        QByteArray satz(220, '\0');
        // Record 3 is the second element, as elements start at record 2.
        ASSERT_TRUE(zk::storage::GetRecord(d->kanal, 3, satz).ok());
        satz.replace(203, 4, QByteArray(4, '\0'));
        ASSERT_TRUE(zk::storage::PutRecord(d->kanal, 3, satz).ok());
    }
    exportieren(2, quelle, datei);
    EXPECT_FALSE(zk::test::ReadFile(datei).contains('\0'));
    importieren(2, ziel, datei);
    QByteArray erwartet = zk::test::ReadFile(quelle + QStringLiteral(".BMM"));
    // The source keeps its zero bytes, so the expected file is the source with only these four
    // replaced. Record 3 starts at byte 2 * 220 = 440, and the code is at 440 + 203 = 643.
    erwartet.replace(2 * 220 + 203, 4, QByteArray(4, ' '));
    EXPECT_EQ(zk::test::ReadFile(ziel + QStringLiteral(".BMM")).toHex().toStdString(),
              erwartet.toHex().toStdString());
}

}  // namespace ElementLaufTestDetail

namespace ElementLaufTestDetail {

// The same round trip through a workbook (its cells hold numbers of 15
// significant digits, which every fixture value has).
TEST_F(ElementLaufTest, ExportThenImportThroughAWorkbookGivesTheSameFiles) {
    for (const int art : {2, 1, 3, 41}) {
        SCOPED_TRACE(art);
        const QString quelle = path(QStringLiteral("Quelle%1").arg(art));
        const QString ziel = path(QStringLiteral("Ziel%1").arg(art));
        // Only the ending of the name differs from the text run; the helpers are the same, so the
        // exchange picks the format from the file name.
        const QString datei = path(QStringLiteral("elemente%1.xlsx").arg(art));
        liste(art, quelle);
        exportieren(art, quelle, datei);
        importieren(art, ziel, datei);
        for (const char* endung : kEndungen) {
            SCOPED_TRACE(endung);
            EXPECT_EQ(zk::test::ReadFile(ziel + QString::fromLatin1(endung)).toHex().toStdString(),
                      zk::test::ReadFile(quelle + QString::fromLatin1(endung)).toHex().toStdString());
        }
    }
}

}  // namespace ElementLaufTestDetail
