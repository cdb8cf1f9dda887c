// The XML data carrier of delivery notes and quotes: export, import into
// another project, overwriting, the checks of a foreign carrier.
#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include "base/core/AnsiCodec.h"
#include "base/core/FieldPacking.h"
#include "base/core/ProgramIdentity.h"
#include "base/core/QuickPak.h"
#include "base/platform/Registry.h"
#include "base/storage/ChainTexts.h"
#include "deliverynotes/core/Datentraeger.h"
#include "deliverynotes/core/Zk4LiefExpImpLogik.h"
#include "deliverynotes/core/tests/LiefToRechTestSupport.h"
#include "documents/core/DruckOptionen.h"

namespace DatentraegerTestDetail {

namespace L = zk::deliverynotes;

class DatentraegerTest : public LiefToRechHilfe::Fixture {
protected:
    void SetUp() override {
        LiefToRechHilfe::Fixture::SetUp();
        quelle = projekt;
        ziel = path(QStringLiteral("Ziel"));
        for (const char* e : {".Z5L", ".Z5F", ".Z5A", ".Z5R"}) {
            QString p = ziel + QString::fromLatin1(e);
            qint16 c = 0;
            qint32 l = 0;
            bool o = false;
            BIBModul01::DB_Open(p, 999, c, l, o);
        }
        datei = path(QStringLiteral("traeger.xml"));
    }
    // Works on project `p` (the fixture's helpers follow it).
    void nach(const QString& p) {
        projekt = p;
        zk::currentProject().gProjekt = p;
    }
    QByteArray dateien() {
        QByteArray b;
        for (const char* e : {".Z5L", ".Z5F", ".Z5A"})
            b += zk::test::ReadFile(projekt + QString::fromLatin1(e));
        return b;
    }
    // A text chain as the header windows store it.
    qint32 text(const char* art, const QString& nr, const QString& t, qint16 breite = 139) {
        LieferscheinTest::Datei f(projekt + QStringLiteral(".Z5F"), 200);
        QList<qint32> bloecke(1001, 0);
        qint32 h = f.letzter;
        QString s = t;
        EXPECT_TRUE(
            BIBModul01::DB_TextLines(2, breite, QString::fromLatin1(art), nr, f.kanal, h, bloecke, s, 32));
        return bloecke[1];
    }
    QString textLesen(qint32 kopf, const char* art, const QString& nr, qint16 breite = 139) {
        LieferscheinTest::Datei f(projekt + QStringLiteral(".Z5F"), 200);
        QList<qint32> bloecke(1001, 0);
        bloecke[1] = kopf;
        qint32 h = f.letzter;
        QString s;
        EXPECT_TRUE(
            BIBModul01::DB_TextLines(1, breite, QString::fromLatin1(art), nr, f.kanal, h, bloecke, s, 32));
        return s;
    }
    // A calculation chain of `zeilen` (formula, result).
    qint32 rechnung(const char* art, const QList<std::pair<QString, double>>& zeilen) {
        QStringList z{QString()};
        for (const auto& [a, e] : zeilen)
            z << zk::FromAnsi(zk::ToAnsi(a).leftJustified(52, ' ') + zk::MKD(e) + QByteArray(89, '\x01'));
        return kette(art, 149, QString(), z);
    }
    QList<std::pair<QString, double>> rechnungLesen(qint32 kopf, const char* art) {
        QList<std::pair<QString, double>> r;
        const QString roh = lesenRoh(kopf, art);
        for (int i = 0; i + 149 <= roh.size(); i += 149) {
            const QByteArray b = zk::ToAnsi(roh.mid(i, 149));
            r.append({zk::FromAnsi(b.left(52)).trimmed(), zk::CVD(b.mid(52, 8))});
        }
        return r;
    }
    GLTyp::LieferscheinKopf vollerKopf(const QString& kunde) {
        GLTyp::LieferscheinKopf k;
        const QByteArray b = k.toBytes();
        for (const GLTyp::FieldInfo& f : GLTyp::LieferscheinKopf::kFields) {
            if (f.kind != GLTyp::FieldKind::Text) continue;
            QByteArray kb = k.toBytes();
            kb.replace(f.offset, f.width, QByteArray(f.name).left(f.width).leftJustified(f.width, ' '));
            k = GLTyp::LieferscheinKopf::fromBytes(kb);
        }
        (void)b;
        k.ALandID = QStringLiteral("AT");
        k.ELandID = QStringLiteral("DE");
        k.EKdNr = kunde;
        k.EOrt2 = QStringLiteral("Ortsteil €");
        k.ReNr.clear();
        k.Dat = 16000;
        k.Bit = QByteArray("\x80\x10\x00\x01", 4);  // bit 0, bit 11, bit 31
        return k;
    }
    qint32 volleNote(const QString& nr) {
        const qint32 satz = lieferschein(nr, vollerKopf(QStringLiteral("HUBER")));
        GLTyp::PosSatz p = zeile({}, QStringLiteral("A1"), 2.25);
        p.PtrTx = text("t", QString(14, QLatin1Char(' ')), QStringLiteral("{\\rtf1 Langtext ä €}"), 135);
        p.PtrMg = rechnung("m", {{QStringLiteral("2*1,5"), 3}, {QString(), 0}, {QStringLiteral("  4/2"), 2}});
        GLTyp::PosSatz t = zeile(QStringLiteral("T"), {}, 0);
        GLTyp::LieferscheinKopf k = kopf(satz);
        k.PtrPos = positionenSchreiben("L", nr, {GLTyp::PosSatz{}, p, t});
        LieferscheinTest::Datei d(projekt + QStringLiteral(".Z5L"), 100);
        EXPECT_TRUE(zk::storage::PutRecord(d.kanal, satz, k.toBytes()).ok());
        grid.setMaxRows(grid.maxRows() + 1);
        grid.setText(1, grid.maxRows(), BIBModul01::PadRight(nr, 10));
        return satz;
    }
    void schreiben(const QByteArray& xml) { zk::test::WriteFile(datei, xml); }

    QString quelle, ziel, datei;
};

TEST_F(DatentraegerTest, NotesTravelWithEveryFieldLineTextAndCalculation) {
    volleNote(QStringLiteral("0001"));
    note(QStringLiteral("0002"), QStringLiteral("MAIER"), 0, {});
    note(QStringLiteral("0003"), QStringLiteral("MAIER"), 0, {});
    markieren({"0001", "0002", "0003"});
    grid.setRowHidden(3, true);  // hidden by the filter: not exported
    const L::TraegerExport e = L::LieferscheineExportieren(grid, datei, ui());
    ASSERT_TRUE(e.gespeichert);
    EXPECT_EQ(e.dokumente, (QStringList{"0001", "0002"}));
    const QByteArray xml = zk::test::ReadFile(datei);
    EXPECT_TRUE(xml.contains("<Lieferscheine Version=\"5.00\"><Lieferschein><Nr>0001</Nr>"))
        << xml.left(200).data();
    EXPECT_TRUE(xml.contains("<Mg>2.25</Mg>")) << "a point whatever the locale";
    EXPECT_TRUE(xml.contains("<Dat>22.10.2023</Dat>"));
    EXPECT_TRUE(xml.contains("<Bit>0000000000100000000000000000001</Bit>")) << "the bits before the export";
    EXPECT_TRUE(zk::GetBit(kopfVon(QStringLiteral("0001")).Bit, 1)) << "marked as exported";
    EXPECT_FALSE(zk::GetBit(kopfVon(QStringLiteral("0003")).Bit, 1));

    nach(ziel);
    const L::TraegerImport i = L::LieferscheineImportieren(datei, false, ui());
    EXPECT_EQ(i.eingelesen, (QStringList{"0001", "0002"}));
    GLTyp::LieferscheinKopf soll = vollerKopf(QStringLiteral("HUBER"));
    const GLTyp::LieferscheinKopf ist = kopfVon(QStringLiteral("0001"));
    const QByteArray sb = soll.toBytes(), ib = ist.toBytes();
    for (const GLTyp::FieldInfo& f : GLTyp::LieferscheinKopf::kFields)
        if (f.kind == GLTyp::FieldKind::Text && std::string_view(f.name) != "Nr")
            EXPECT_EQ(ib.mid(f.offset, f.width), sb.mid(f.offset, f.width)) << f.name;
    EXPECT_EQ(ist.Dat, 16000);
    EXPECT_FALSE(zk::GetBit(ist.Bit, 0)) << "bit 0 is not carried";
    EXPECT_FALSE(zk::GetBit(ist.Bit, 1)) << "as the carrier shows it";
    EXPECT_TRUE(zk::GetBit(ist.Bit, 2)) << "came in by import";
    EXPECT_TRUE(zk::GetBit(ist.Bit, 11));
    EXPECT_TRUE(zk::GetBit(ist.Bit, 31));
    const QList<GLTyp::PosSatz> pos = positionenLesen("L", QStringLiteral("0001"), ist.PtrPos);
    ASSERT_EQ(pos.size(), 2);
    EXPECT_EQ(pos[0].ArtNr.trimmed(), QStringLiteral("A1"));
    EXPECT_DOUBLE_EQ(pos[0].Mg, 2.25);
    EXPECT_EQ(pos[1].ZTyp.trimmed(), QStringLiteral("T"));
    EXPECT_EQ(textLesen(pos[0].PtrTx, "t", QString(14, QLatin1Char(' ')), 135),
              QStringLiteral("{\\rtf1 Langtext ä €}"));
    const auto r = rechnungLesen(pos[0].PtrMg, "m");
    ASSERT_EQ(r.size(), 3) << "the blank line in the middle stays";
    EXPECT_EQ(r[0].first, QStringLiteral("2*1,5"));
    EXPECT_DOUBLE_EQ(r[0].second, 3);
    EXPECT_EQ(r[1].first, QString());
    EXPECT_EQ(r[2].first, QStringLiteral("4/2"));
    const GLTyp::LieferscheinKopf leer = kopfVon(QStringLiteral("0002"));
    EXPECT_EQ(leer.PtrPos, 0);
    EXPECT_EQ(leer.Dat, zk::Date2Num(clock().now().date())) << "an empty date keeps a new note's today";
}

TEST_F(DatentraegerTest, AnExistingNumberIsOverwrittenOnlyWhenAskedAndStaysItsKey) {
    volleNote(QStringLiteral("AB-1"));
    markieren({"AB-1"});
    ASSERT_TRUE(L::LieferscheineExportieren(grid, datei, ui()).gespeichert);
    // The carrier names the note in small letters.
    QByteArray xml = zk::test::ReadFile(datei).replace("<Nr>AB-1</Nr>", "<Nr>ab-1</Nr>");
    xml.replace("<EAdr1>EAdr1</EAdr1>", "<EAdr1>Neu</EAdr1>");
    schreiben(xml);
    const QByteArray vorher = dateien();
    const L::TraegerImport aus = L::LieferscheineImportieren(datei, false, ui());
    EXPECT_EQ(aus.uebersprungen, QStringList{"AB-1"});
    EXPECT_EQ(dateien(), vorher) << "not overwritten";
    const L::TraegerImport an = L::LieferscheineImportieren(datei, true, ui());
    EXPECT_EQ(an.eingelesen, QStringList{"AB-1"});
    EXPECT_EQ(nummern(), QStringList{"AB-1"}) << "no second note";
    const GLTyp::LieferscheinKopf k = kopfVon(QStringLiteral("AB-1"));
    EXPECT_EQ(k.Nr, QStringLiteral("AB-1      ")) << "the number is the key it stands under";
    EXPECT_EQ(k.EAdr1.trimmed(), QStringLiteral("Neu"));
    EXPECT_TRUE(zk::GetBit(k.Bit, 2));
}

TEST_F(DatentraegerTest, AWrongVersionOrAForeignCarrierIsRefusedWhole) {
    volleNote(QStringLiteral("0001"));
    markieren({"0001"});
    ASSERT_TRUE(L::LieferscheineExportieren(grid, datei, ui()).gespeichert);
    const QByteArray gut = zk::test::ReadFile(datei);
    nach(ziel);
    struct Fall {
        const char* name;
        std::function<QByteArray(QByteArray)> aendern;
        const char* meldung;
    };
    const auto ersetzen = [](const char* a, const char* b) {
        return [a, b](QByteArray x) { return x.replace(a, b); };
    };
    const QByteArray zeile =
        gut.mid(gut.indexOf("<Folgedaten>"), gut.indexOf("</Folgedaten>") + 13 - gut.indexOf("<Folgedaten>"));
    const Fall faelle[] = {
        {"version 5.0", ersetzen("Version=\"5.00\"", "Version=\"5.0\""), "falsche Version"},
        {"version with a blank", ersetzen("Version=\"5.00\"", "Version=\"5.00 \""), "falsche Version"},
        {"no version", ersetzen(" Version=\"5.00\"", ""), "falsche Version"},
        {"a quote carrier", ersetzen("Lieferscheine", "Anbote"), "falsche Version"},
        {"a DOCTYPE", [](QByteArray x) { return x.replace("<Lieferscheine", "<!DOCTYPE x><Lieferscheine"); },
         "DOCTYPE"},
        {"an external entity",
         [](QByteArray x) {
             return x
                 .replace("<Lieferscheine",
                          "<!DOCTYPE l [<!ENTITY e SYSTEM \"file:///etc/passwd\">]><Lieferscheine")
                 .replace("<EAdr1>EAdr1", "<EAdr1>&e;");
         },
         "DOCTYPE"},
        {"an empty number", ersetzen("<Nr>0001</Nr>", "<Nr> </Nr>"), "die Nummer ist leer"},
        {"a number of 11", ersetzen("<Nr>0001</Nr>", "<Nr>00000000001</Nr>"), "mehr als 10 Zeichen"},
        {"a number twice",
         [](QByteArray x) {
             const QByteArray n = x.mid(x.indexOf("<Lieferschein>"),
                                        x.indexOf("</Lieferschein>") + 15 - x.indexOf("<Lieferschein>"));
             QByteArray zweit = n;
             return x.replace("</Lieferscheine>",
                              zweit.replace("<Nr>0001</Nr>", "<Nr>0001</Nr>") + "</Lieferscheine>");
         },
         "zweimal"},
        {"elements out of order",
         ersetzen("<AKdNr>AKdNr</AKdNr><AAdr1>AAdr1</AAdr1>", "<AAdr1>AAdr1</AAdr1><AKdNr>AKdNr</AKdNr>"),
         "AKdNr"},
        {"a line without ZTyp first", ersetzen("<Folgedaten><ZTyp/>", "<Folgedaten>"), "ZTyp"},
        {"a result before its formula",
         ersetzen("<Hilfsberechnung><Ansatz>2*1,5", "<Hilfsberechnung><Erg>1</Erg><Ansatz>2*1,5"), "Erg"},
        {"a quantity that is no number", ersetzen("<Mg>2.25</Mg>", "<Mg>zwei</Mg>"), "keine Zahl"},
        {"a date that is no date", ersetzen("<Dat>22.10.2023</Dat>", "<Dat>32.13.2023</Dat>"), "kein Datum"},
        {"bits with a letter", ersetzen("<Bit>0000000000100000000000000000001</Bit>", "<Bit>00x</Bit>"),
         "31 Ziffern"},
        {"bits of 32",
         ersetzen("<Bit>0000000000100000000000000000001</Bit>",
                  "<Bit>00000000000000000000000000000000</Bit>"),
         "31 Ziffern"},
        {"1000 lines",
         [zeile](QByteArray x) {
             QByteArray viele;
             for (int i = 0; i < 1000; ++i) viele += zeile;
             return x.replace(zeile, viele);
         },
         "mehr als 999 Zeilen"},
        {"51 calculation lines",
         [](QByteArray x) {
             QByteArray viele;
             for (int i = 0; i < 51; ++i)
                 viele += "<Hilfsberechnung><Ansatz>1</Ansatz><Erg>1</Erg></Hilfsberechnung>";
             const int a = x.indexOf("<Hilfsberechnung>");
             return x.insert(a, viele);
         },
         "mehr als 50 Rechenzeilen"},
    };
    const QByteArray vorher = dateien();
    for (const Fall& f : faelle) {
        schreiben(f.aendern(gut));
        ui().expectMessage(QString::fromUtf8(f.meldung));
        const L::TraegerImport i = L::LieferscheineImportieren(datei, true, ui());
        ui().verifyAllUsed();
        EXPECT_TRUE(i.eingelesen.isEmpty()) << f.name;
        EXPECT_EQ(dateien(), vorher) << f.name << ": nothing written";
    }
    // The refusal names the note, the element and why.
    schreiben(ersetzen("<Mg>2.25</Mg>", "<Mg>zwei</Mg>")(gut));
    ui().expectMessage(
        QStringLiteral("Lieferschein ´0001´, Element ´Folgedaten 1 / Mg´: der Wert ist keine Zahl"));
    (void)L::LieferscheineImportieren(datei, true, ui());
    // A comma reads as well as a point; a root without notes imports nothing and says nothing.
    schreiben(ersetzen("<Mg>2.25</Mg>", "<Mg>2,5</Mg>")(gut));
    ASSERT_EQ(L::LieferscheineImportieren(datei, false, ui()).eingelesen, QStringList{"0001"});
    EXPECT_DOUBLE_EQ(
        positionenLesen("L", QStringLiteral("0001"), kopfVon(QStringLiteral("0001")).PtrPos)[0].Mg, 2.5);
    schreiben("<?xml version=\"1.0\"?><Lieferscheine Version=\"5.00\"/>");
    EXPECT_TRUE(L::LieferscheineImportieren(datei, false, ui()).eingelesen.isEmpty());
}

}  // namespace DatentraegerTestDetail
