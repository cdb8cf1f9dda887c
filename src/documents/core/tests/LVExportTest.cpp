// Exporting a document as a bill of quantities: the header values, the items
// its rows become, their long texts as plain text, and the refusals that
// leave the projects folder as it was.
#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include "base/core/CurrentProject.h"
#include "base/core/FieldPacking.h"
#include "base/core/FolderSettings.h"
#include "base/core/QuickPak.h"
#include "base/storage/tests/StoreTestSupport.h"
#include "documents/core/LVExport.h"
#include "documents/core/tests/LVTestSupport.h"
#include "richtext/core/RtfPlainText.h"
#include "testsupport/FaultyFileIo.h"
#include "testsupport/Fixture.h"

namespace LVExportTestDetail {

using modZk4_01::LVExportErgebnis;

// Runs `DokumentAlsLV` and `LVPosten` against real files and compares what they leave on disk. The
// fixture writes three template files and sets the folders and the currency; `Zeile` and `Zeilen`
// supply document rows, and `dokument` stores them under a header that points at them.
// `exportieren` then exports the active row of the list under the project name given as the
// prepared answer, and the bill is read back as records of 384 bytes. The cases share the folder
// settings and the templates, so a step that changes either must come after those that need the
// old state.
GLTyp::PosSatz Zeile(const char* typ, const char* nr, const char* text, double mg = 0, double lo = 0,
                     double so = 0, double ep = 0, const char* wp = " ") {
    GLTyp::PosSatz p;
    modZk4_01::PositionLeeren(p);
    p.ZTyp = BIBModul01::PadRight(QString::fromLatin1(typ), 2);
    p.ArtNr = BIBModul01::PadRight(QString::fromLatin1(nr), 15);
    p.ArtBez = BIBModul01::PadRight(QString::fromUtf8(text), 43);
    p.Mg = mg, p.Lo = lo, p.So = so, p.EP = ep;
    p.Wp = QString::fromLatin1(wp);
    p.EH = QStringLiteral("Stk ");
    return p;
}

class LVExport : public zk::test::Fixture {
protected:
    // Both paths end in a slash because file names are appended to them directly, as in `ziel +
    // name + ".PLV"` below. Only the template folder gets files here, so `dateien()` starts out
    // empty.
    void SetUp() override {
        projekt = path(QStringLiteral("Bau"));
        ziel = path(QStringLiteral("lv")) + u'/';
        stamm = path(QStringLiteral("stamm")) + u'/';
        QDir().mkpath(ziel);
        QDir().mkpath(stamm);
        zk::folderSettings().glPrjPf = ziel;
        zk::folderSettings().glStmPf = stamm;
        zk::currentProject().gProjWaehrung = QStringLiteral("EUR");
        for (const char* e : {".PLV", ".PLT", ".PK7"}) {
            QString p = stamm + QStringLiteral("Stamm___") + QString::fromLatin1(e);
            qint16 k = 0;
            qint32 l = 0;
            bool o = false;
            // Opening a file that is not there creates it with its starting contents. The index
            // test tells `.PLV` from the other two: characters 2 and 3 are L and V there, L and T
            // in `.PLT`, and in `.PK7` the first comparison already fails.
            ASSERT_TRUE(BIBModul01::DB_Open(p, e[2] == 'L' && e[3] == 'V' ? 100 : 200, k, l, o));
            if (e[2] == 'L' && e[3] == 'V') {
                // The template's own header values: those the export does not write stay.
                GLTyp::LVKopfSatz kopf;
                // `Sortiert` and `Feld169` start with values other than those expected after the
                // export (0 and "1"), so a plain copy of the template would be noticed. The third
                // title and `Kennung` are there to be found unchanged.
                kopf.Sortiert = -1;
                kopf.Feld169 = QStringLiteral("0");
                kopf.Anteil3Titel = BIBModul01::PadRight(QStringLiteral("Gerät"), 10);
                kopf.Kennung = BIBModul01::PadRight(QStringLiteral("STAMM"), 15);
                ASSERT_TRUE(zk::storage::PutRecord(k, 2, kopf.toBytes()).ok());
            }
            BIBModul01::DB_Close(k, o);
        }
    }
    // Document `nr` of the list with `zeilen` (the third with a long text), price kind `pa`.
    void dokument(LVTest::Liste& liste, const QString& nr, QList<GLTyp::PosSatz> zeilen, qint16 pa) {
        const qint32 satz = liste.neu(nr);
        modZk4_01::DokumentKopf kopf(liste.art(), liste.satzBytes(satz));
        kopf.setText(LVTest::R::Titel, QStringLiteral("Umbau Gärtnerei"));
        kopf.setF64(LVTest::R::Mwst, 20);
        kopf.setI16(LVTest::R::Preisanzeige, pa);
        if (!zeilen.isEmpty()) {
            if (zeilen.size() > 2) {
                // The long text goes into the `.Z5F` first, because its start block is known only
                // after the write, in `b.at(1)`, and the row must carry that number before the
                // rows are written. With two rows or fewer there is no long text.
                QList<qint32> b(1002, 0);
                QString rtf = QString::fromLatin1(zk::rtf::FromPlainText(
                    QStringLiteral("Erste Zeile\r\nZweite Zeile"), QStringLiteral("Arial"), 10));
                EXPECT_TRUE(BIBModul01::DB_TextLines(2, 135, QStringLiteral("t"), QString(14, u' '),
                                                     liste.folge, liste.hoechster, b, rtf, 32));
                zeilen[2].PtrTx = b.at(1);
            }
            // `PositionenLesenSchreiben` counts rows from 1, so an unused element goes in front:
            // the eight rows of `Zeilen` make nine elements and `n` = 8. `zeilen` is a copy, so
            // the shared static list stays as it is.
            zeilen.prepend(GLTyp::PosSatz{});
            QList<qint32> bloecke(1001, 0);
            qint16 n = qint16(zeilen.size() - 1);
            EXPECT_TRUE(modZk4_01::PositionenLesenSchreiben(2, QString::fromLatin1(liste.art().kette),
                                                            BIBModul01::PadRight(nr, 10), liste.folge,
                                                            liste.hoechster, zeilen, bloecke, n)
                            .ok);
            // The header is the only link to the rows, so it takes their start block and is stored
            // after them. Without rows the field keeps the value it had from `neu`.
            kopf.setI32(LVTest::R::Positionen, bloecke.at(1));
        }
        EXPECT_TRUE(zk::storage::PutRecord(liste.kopf, satz, kopf.bytes()).ok());
    }
    // No document number is passed: the document is the one in the active row of `liste.grid`.
    // `neu` activates the row it adds, so without further steps the last document created is
    // exported.
    LVExportErgebnis exportieren(LVTest::Liste& liste, const QString& art) {
        return modZk4_01::DokumentAlsLV(art, liste.kopf, liste.folge, liste.hoechster, liste.grid);
    }
    // Sorted by name, so that two listings can be compared as a whole.
    QStringList dateien() const { return QDir(ziel).entryList(QDir::Files, QDir::Name); }
    QString projekt, ziel, stamm;
};

// Four of the eight rows become items: `*`, the two with a blank type, and `Z`. The order matters,
// because `dokument` gives the long text to the third row, here Wandfliesen, and the items are
// looked up by number in records 41 to 44.
const QList<GLTyp::PosSatz>& Zeilen() {
    static const QList<GLTyp::PosSatz> z{
        Zeile("*", "01", "Fliesen"),
        Zeile("T", "", "Text"),
        Zeile("", "01.0001234567890", "Wandfliesen", 12.5, 20, 5, 25),
        Zeile("", "01.02", "Bodenfliesen", 3, 1, 2, 3, "W"),
        Zeile("U", "", ""),
        Zeile("Z", "Z1", "Kleber", 2, 0, 0, 4),
        Zeile("SZ", "", "Zwischensumme"),
        Zeile("SG", "", "GESAMTSUMME"),
    };
    return z;
}

// Records count from 1, so record 41, the first item, starts at byte 40 * 384 = 15360.
GLTyp::LVPosSatz Posten(const QByteArray& plv, int satz) {
    return GLTyp::LVPosSatz::fromBytes(plv.mid((satz - 1) * 384, 384));
}

TEST_F(LVExport, RowsBecomeItemsUnderTheHeaderOfTheDocument) {
    for (const char* art : {"A", "R", "G"}) {
        SCOPED_TRACE(art);
        LVTest::Liste liste(projekt, QString::fromLatin1(art));
        // Number and project name both carry the kind letter. The three exports go into the same
        // folder, and a name used before would be refused.
        const QString nr = QStringLiteral("00") + QString::fromLatin1(art);
        dokument(liste, nr, Zeilen(), 1);
        const QString name = QStringLiteral("Umbau ") + QString::fromLatin1(art);
        ui().expectInput(QStringLiteral("Projektname"), name)
            .expectMessage(QStringLiteral("wurde erfolgreich nach"));
        ASSERT_EQ(exportieren(liste, QString::fromLatin1(art)), LVExportErgebnis::Exportiert);
        const auto& m = ui().shownMessages().back();
        // Article and noun of the message depend on the kind, with "Der Auftrag" for G. The name
        // in it has no extension, since one export writes three files under it.
        const QString wort = QByteArray(art) == "A"   ? QStringLiteral("Das Anbot '")
                             : QByteArray(art) == "R" ? QStringLiteral("Die Rechnung '")
                                                      : QStringLiteral("Der Auftrag '");
        EXPECT_EQ(m.text, wort + nr + QStringLiteral("' wurde erfolgreich nach '") + ziel + name +
                              QStringLiteral("' exportiert!"));
        EXPECT_EQ(m.title, QStringLiteral("Hinweis"));
        EXPECT_EQ(m.style, zk::MsgStyle::vbInformation);

        const QByteArray plv = zk::test::ReadFile(ziel + name + QStringLiteral(".PLV"));
        // The reads below cut records out at fixed offsets, so the case stops here when the size
        // is wrong. 44 * 384 is 16896 bytes.
        ASSERT_EQ(plv.size(), 44 * 384) << "four items after the 40 header records";
        EXPECT_EQ(zk::CVL(plv.mid(0, 4)) > 0, true);
        // Record 2, from byte 384, holds the header values; the project name is in record 4, from
        // byte 1152.
        const GLTyp::LVKopfSatz kopf = GLTyp::LVKopfSatz::fromBytes(plv.mid(384, 384));
        EXPECT_EQ(kopf.Bez1, BIBModul01::PadRight(QStringLiteral("Umbau Gärtnerei"), 43));
        EXPECT_TRUE(kopf.Bez2.startsWith(QStringLiteral("Konvertiert")));
        EXPECT_EQ(kopf.Mwst, 20.0);
        EXPECT_EQ(kopf.Waehrung, QStringLiteral("EUR   "));
        // The document was stored with price kind 1, which gives the bill two components, so both
        // titles are set, each padded to ten characters.
        EXPECT_EQ(kopf.Anteil1Titel, QStringLiteral("Lohn      "));
        EXPECT_EQ(kopf.Anteil2Titel, QStringLiteral("Sonstiges "));
        EXPECT_EQ(kopf.Feld169, QStringLiteral("1"));
        EXPECT_EQ(kopf.Sortiert, 0);
        EXPECT_EQ(kopf.Anteil3Titel.trimmed(), QStringLiteral("Gerät")) << "kept from the template";
        EXPECT_EQ(kopf.Kennung.trimmed(), QStringLiteral("STAMM"));
        EXPECT_EQ(GLTyp::LVProjektSatz::fromBytes(plv.mid(3 * 384, 384)).Projektname,
                  BIBModul01::PadRight(name, 43));

        const GLTyp::LVPosSatz lg = Posten(plv, 41), wand = Posten(plv, 42), boden = Posten(plv, 43),
                               kleber = Posten(plv, 44);
        EXPECT_EQ(lg.Kenn, QStringLiteral("LG"));
        EXPECT_EQ(wand.Kenn, QStringLiteral("  "));
        // The number is cut twice: `Zeile` is given the 16 characters 01.0001234567890, the field
        // of the row holds 15, and that of the bill 14, so the last one left is the 8.
        EXPECT_EQ(wand.PosNr, QStringLiteral("01.00012345678")) << "14 of 15 characters";
        EXPECT_EQ(wand.Menge, 12.5);
        EXPECT_EQ(wand.Anteil1, 20.0);
        EXPECT_EQ(wand.Anteil2, 5.0);
        EXPECT_EQ(wand.Feld63, QStringLiteral(" "));
        EXPECT_EQ(boden.Feld63, QStringLiteral("W"));
        // The `W` of the row reaches the item in two places, as the character in `Feld63` and as
        // bit 12 of `Feld100`. Wandfliesen, with a blank `Wp`, has neither.
        EXPECT_TRUE(zk::GetBit(boden.Feld100, 12));
        EXPECT_FALSE(zk::GetBit(wand.Feld100, 12));
        EXPECT_EQ(kleber.PosNr.trimmed(), QStringLiteral("Z1"));
        // The long text as plain text in the bill's `.PLT`.
        ASSERT_GT(wand.Feld225, 0);
        {
            QString plt = ziel + name + QStringLiteral(".PLT");
            qint16 k = 0;
            qint32 h = 0;
            bool o = false;
            ASSERT_TRUE(BIBModul01::DB_Open(plt, 202, k, h, o));
            QList<qint32> b(1002, 0);
            // Reading starts at the block in element 1, which the item carries in `Feld225`. The
            // other arguments, 103, `L` and the item's own 14-character number, are those
            // `LVSchreiben` uses for writing such a text.
            b[1] = wand.Feld225;
            QString text;
            EXPECT_TRUE(BIBModul01::DB_TextLines(1, 103, QStringLiteral("L"), wand.PosNr, k, h, b, text, 32));
            EXPECT_EQ(text, QStringLiteral("Erste Zeile\r\nZweite Zeile"));
            BIBModul01::DB_Close(k, o);
        }
        EXPECT_EQ(boden.Feld225, 0);
        // Nothing of the document goes into the `.PK7`; it must equal the template byte for byte.
        EXPECT_EQ(zk::test::ReadFile(ziel + name + QStringLiteral(".PK7")),
                  zk::test::ReadFile(stamm + QStringLiteral("Stamm___.PK7")));
    }
}

TEST_F(LVExport, PriceKindChoosesTheComponents) {
    // `EP` is 7 while `Lo` and `So` add up to 5, so a copied unit price cannot be mistaken for a
    // sum. Kind 0 gives the components 7 and 0, kind 1 gives 2 and 3, and kind 2 leaves both at 0.
    const GLTyp::PosSatz z = Zeile("", "1", "x", 1, 2, 3, 7);
    const struct {
        qint16 pa;
        double c1, c2;
    } faelle[] = {{0, 7, 0}, {1, 2, 3}, {2, 0, 0}};
    for (const auto& f : faelle) {
        const auto p = modZk4_01::LVPosten(z, f.pa);
        ASSERT_TRUE(p);
        EXPECT_EQ(p->Anteil1, f.c1) << f.pa;
        EXPECT_EQ(p->Anteil2, f.c2) << f.pa;
    }
    for (const char* typ : {"T", "U", "SZ", "SG", " T"})
        EXPECT_FALSE(modZk4_01::LVPosten(Zeile(typ, "", ""), 0)) << typ;
    // A `Z` row is an item although its type is not blank, unlike the types above, for which the
    // result is empty.
    EXPECT_TRUE(modZk4_01::LVPosten(Zeile("Z", "", ""), 0));
}

// There are two ways to have nothing to export: 0001 has no rows at all, while 0002 has rows whose
// types give no item. Both runs must succeed and leave a bill of 40 records.
TEST_F(LVExport, ADocumentWithoutItemsGivesTheHeaderAlone) {
    LVTest::Liste liste(projekt, QStringLiteral("A"));
    dokument(liste, QStringLiteral("0001"), {}, 0);
    dokument(liste, QStringLiteral("0002"), {Zeile("T", "", "nur Text"), Zeile("SG", "", "GESAMTSUMME")}, 0);
    for (const int zeile : {1, 2}) {
        // Both documents are in the grid and the second is active after its creation, so the loop
        // moves the cell: row 1 is 0001, row 2 is 0002.
        liste.grid.setActiveCell(1, zeile);
        const QString name = QStringLiteral("Leer%1").arg(zeile);
        ui().expectInput(QStringLiteral("Projektname"), name).expectMessage(QStringLiteral("exportiert!"));
        ASSERT_EQ(exportieren(liste, QStringLiteral("A")), LVExportErgebnis::Exportiert);
        const QByteArray plv = zk::test::ReadFile(ziel + name + QStringLiteral(".PLV"));
        ASSERT_EQ(plv.size(), 40 * 384);
        EXPECT_EQ(zk::CVL(plv.mid(0, 4)), 40) << "the template's last record";
        const GLTyp::LVKopfSatz kopf = GLTyp::LVKopfSatz::fromBytes(plv.mid(384, 384));
        // Price kind 0 has a single component, so the second title is blank.
        EXPECT_EQ(kopf.Anteil1Titel, QStringLiteral("Gesamt    "));
        EXPECT_EQ(kopf.Anteil2Titel, QString(10, u' '));
    }
}

// The steps build on each other. The folder must stay empty up to the first success, and that
// success supplies the existing project for the next refusal. The missing folder comes last
// because it redirects `glPrjPf`.
TEST_F(LVExport, RefusalsShowTheirMessageAndLeaveTheFolderAsItWas) {
    LVTest::Liste liste(projekt, QStringLiteral("R"));
    dokument(liste, QStringLiteral("0001"), Zeilen(), 0);
    // An empty name asks nothing more.
    ui().expectInput(QStringLiteral("Projektname"), QString());
    EXPECT_EQ(exportieren(liste, QStringLiteral("R")), LVExportErgebnis::Abgebrochen);
    ui().expectInput(QStringLiteral("Projektname"), std::nullopt);
    EXPECT_EQ(exportieren(liste, QStringLiteral("R")), LVExportErgebnis::Abgebrochen);
    // Names that would leave the folder or carry another extension.
    for (const char* name : {"../Bau", "A/B", "a\\b", "Bau.alt", "Bau*"}) {
        // Slash, backslash, dot and asterisk are each refused. `../Bau` would land beside the
        // target folder, which is why `Bau.PLV` is looked for there after the loop.
        ui().expectInput(QStringLiteral("Projektname"), QString::fromLatin1(name))
            .expectMessage(QStringLiteral("Der Projektname darf nur"));
        EXPECT_EQ(exportieren(liste, QStringLiteral("R")), LVExportErgebnis::Abgebrochen) << name;
    }
    EXPECT_TRUE(dateien().isEmpty());
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("Bau.PLV"))));
    // A template too small: nothing is copied.
    const QByteArray pk7 = zk::test::ReadFile(stamm + QStringLiteral("Stamm___.PK7"));
    // 127 bytes is one short of the minimum of 128. The other two templates are still complete, so
    // the empty folder afterwards shows that all three are checked before the first is copied.
    zk::test::WriteFile(stamm + QStringLiteral("Stamm___.PK7"), pk7.left(127));
    ui().expectInput(QStringLiteral("Projektname"), QStringLiteral("Neu"))
        .expectMessage(
            QStringLiteral("Die Vorlage ´") + stamm +
            QStringLiteral("Stamm___.PK7´ des Stammprojekts fehlt oder ist unvollständig (sie muss "
                           "mindestens 128 Bytes haben).\nDas Stammprojekt sind die drei Vorlagen"));
    EXPECT_EQ(exportieren(liste, QStringLiteral("R")), LVExportErgebnis::Abgebrochen);
    EXPECT_TRUE(ui().shownMessages().back().text.contains(QStringLiteral("Ausschreibungsprogramm")));
    EXPECT_TRUE(dateien().isEmpty());
    // None there at all, as on a fresh installation.
    QFile::remove(stamm + QStringLiteral("Stamm___.PK7"));
    ui().expectInput(QStringLiteral("Projektname"), QStringLiteral("Neu"))
        .expectMessage(QStringLiteral("Stamm___.PK7´ des Stammprojekts fehlt oder ist unvollständig"));
    EXPECT_EQ(exportieren(liste, QStringLiteral("R")), LVExportErgebnis::Abgebrochen);
    EXPECT_TRUE(dateien().isEmpty());
    // Put back because the next step needs a full set of templates to succeed.
    zk::test::WriteFile(stamm + QStringLiteral("Stamm___.PK7"), pk7);
    // The same name twice.
    ui().expectInput(QStringLiteral("Projektname"), QStringLiteral("Neu"))
        .expectMessage(QStringLiteral("exportiert!"));
    ASSERT_EQ(exportieren(liste, QStringLiteral("R")), LVExportErgebnis::Exportiert);
    // The listing shows whether the second run adds a file, the bytes of the bill whether it
    // touches the one already there.
    const QStringList vorher = dateien();
    const QByteArray plv = zk::test::ReadFile(ziel + QStringLiteral("Neu.PLV"));
    ui().expectInput(QStringLiteral("Projektname"), QStringLiteral("Neu"))
        .expectMessage(
            QStringLiteral("Da dieses Projekt bereits existiert,\nkann es nicht neu angelegt werden !"));
    EXPECT_EQ(exportieren(liste, QStringLiteral("R")), LVExportErgebnis::Abgebrochen);
    EXPECT_EQ(dateien(), vorher);
    EXPECT_EQ(zk::test::ReadFile(ziel + QStringLiteral("Neu.PLV")), plv);
    // A missing target folder.
    zk::folderSettings().glPrjPf = path(QStringLiteral("fehlt")) + u'/';
    ui().expectInput(QStringLiteral("Projektname"), QStringLiteral("Neu2"))
        .expectMessage(QStringLiteral("Zielpfad ") + path(QStringLiteral("fehlt")) +
                       QStringLiteral("/ nicht vorhanden!\nProjekt kann nicht exportiert werden !"));
    EXPECT_EQ(exportieren(liste, QStringLiteral("R")), LVExportErgebnis::Abgebrochen);
    EXPECT_EQ(ui().shownMessages().back().style, zk::MsgStyle::vbCritical);
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("fehlt"))));
}

// Answers the name question and keeps the messages shown.
struct Antworten : zk::Interaction {
    QString name;
    QStringList meldungen;
    // Accepts messages of any number and wording, which suits runs that fail at different points.
    // The list grows until the caller clears it.
    int messageBox(const zk::MessageRequest& r) override {
        meldungen << r.text;
        return zk::MsgAnswer::vbOK;
    }
    std::optional<QString> inputBox(const zk::InputRequest&) override { return name; }
    std::optional<QString> chooseFile(const zk::FileRequest&) override { return std::nullopt; }
    int runWindow(QObject&) override { return 0; }
};

// Run k makes the k-th file change fail, so the error moves on by one step each time, until an
// export needs fewer than k changes and completes.
TEST_F(LVExport, AWriteFailureAtAnyStepEndsWithTheFilesClosedAndNoSuccess) {
    LVTest::Liste liste(projekt, QStringLiteral("A"));
    dokument(liste, QStringLiteral("0001"), Zeilen(), 1);
    // Taken while the files of the list are open, so a later difference means a channel that the
    // export left open.
    const auto offen = channels().openChannels();
    Antworten antworten;
    const zk::InteractionSlot::Borrow borgen(antworten);
    for (int k = 1; k < 100; ++k) {
        SCOPED_TRACE(k);
        // Each run gets a new name. Files left by a failed run could otherwise make the next one
        // end as an existing project, with `Abgebrochen` in place of `Fehler`.
        antworten.name = QStringLiteral("Lauf %1").arg(k);
        antworten.meldungen.clear();
        StoreTest::CountingHandler handler;
        LVExportErgebnis e;
        int fehler = 0;
        {
            const zk::StorageErrorHandlerSlot::Borrow useHandler(handler);
            zk::test::FaultyFileIoScope io;
            io->failAt(zk::test::FaultyFileIo::Op::AnyChange, k, EIO);
            e = exportieren(liste, QStringLiteral("A"));
            // Read before the block ends, because the counter goes away with the scope. The checks
            // after the block then run without injected errors.
            fehler = io->failures();
        }
        EXPECT_EQ(channels().openChannels(), offen) << "the bill's files are closed";
        // No failure means that the export was done before its k-th change. With k above 3, the
        // runs 1 to 3 each met their error, so an export makes at least three changes.
        if (fehler == 0) {
            EXPECT_EQ(e, LVExportErgebnis::Exportiert);
            EXPECT_GT(k, 3);
            break;
        }
        EXPECT_EQ(e, LVExportErgebnis::Fehler);
        EXPECT_GE(handler.count, 1) << "the user is told";
        for (const QString& m : antworten.meldungen) EXPECT_FALSE(m.contains(QStringLiteral("erfolgreich")));
    }
}

}  // namespace LVExportTestDetail
