// The bill-of-quantities kinds through the exchange run: a header table and
// the positions of one project written to a text file and read into another
// project, which then holds the same lines and positions.
#include <QFile>
#include <QList>
#include <QStringList>
#include <QtEndian>

#include <gtest/gtest.h>

#include "a2063/records/LVZusFelderCls.h"
#include "base/core/AnsiCodec.h"
#include "base/core/CurrentProject.h"
#include "base/core/NumberSettings.h"
#include "base/core/QuickPak.h"
#include "base/core/TextCatalogue.h"
#include "base/records/BillOfQuantitiesRecords.h"
#include "base/records/BillTableRecords.h"
#include "base/storage/ChainTexts.h"
#include "base/storage/Chains.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/FieldAccess.h"
#include "base/storage/RecordFileStore.h"
#include "hours/core/ExImSatzRoutinen.h"
#include "hours/core/LVArten.h"
#include "hours/core/tests/LVTestSupport.h"
#include "office/core/ExImContrLogik.h"
#include "office/core/ExImZeilentabellen.h"
#include "testsupport/Fixture.h"
#include "testsupport/ScriptedInteraction.h"

namespace LVLaufTestDetail {

using GLTyp::LVPosSatz;
using LVTest::Position;
using LVTest::PositionenSchreiben;
using zk::office::ExImContrLogik;
using zk::office::UebernahmeOptionen;

// The helpers below find the project's files through the global gProjekt at the moment of the
// call. A test therefore switches with projekt() first and then writes, runs or reads, so the same
// helpers serve the source and the target project.
class LVLaufTest : public zk::test::Fixture {
protected:
    // The rounding must leave the test values alone: quantities keep three decimals and price
    // components two, so 12.5 and 3.25 come back unchanged.
    void SetUp() override {
        zk::hours::LVArtenEinrichten(routinen_);
        zk::numberSettings().gLVPosNk = 3;
        zk::currentProject().gProjNk = 2;
    }
    void projekt(const QString& name) { zk::currentProject().gProjekt = path(name); }

    using Datei = HoursTest::OffeneDatei;
    QString datei(const char* endung) const {
        return zk::currentProject().gProjekt + QString::fromLatin1(endung);
    }

    // One run over `csv` with every column of the kind mapped.
    void lauf(qint16 art, qint16 richtung, const QString& csv) {
        zk::test::InteractionScope antworten;
        antworten->expectMessage(zk::Txt(6150));
        ExImContrLogik s;
        // FeldNamen belongs to the kind, so Aufsetzen has to come before the mapping below reads
        // it.
        s.Aufsetzen(art, richtung);
        s.SatzRoutinen = &routinen_;
        s.DateiName = csv;
        UebernahmeOptionen o;
        // Direction 1 writes `csv`, and the plain field names serve as the mapping. For the import
        // `csv` must already hold the heading line of an earlier export.
        if (richtung == 1) {
            s.FeldZuordnung = s.FeldNamen;
        } else {
            const QStringList koepfe = erste(csv).split(QLatin1Char('\t'));
            for (int i = 0; i < s.FeldNamen.size() && i < koepfe.size(); ++i) {
                // Pairs by position: field i goes with heading i, and the shorter list ends the
                // loop. This relies on the export writing its columns in the order of FeldNamen.
                s.FeldZuordnung << s.FeldNamen.at(i) + QStringLiteral(" <==> ") + koepfe.at(i);
                if (i > 0) o.setFeld(i, true);
            }
            // The table kinds start with an empty table in the target project, so their lines can
            // arrive there only as new ones.
            o.set(UebernahmeOptionen::kNeueImportieren, true);
        }
        s.RunExchange(o);
        // A fatal failure leaves lauf() only; the calling test goes on with its next statement.
        ASSERT_FALSE(s.Abbruch);
        EXPECT_TRUE(s.Protokoll.isEmpty()) << s.Protokoll.join(QLatin1Char('\n')).toStdString();
    }
    // trimmed() takes off the line end but also tabs at the end, so a file whose last headings are
    // empty would give a shorter list.
    static QString erste(const QString& csv) {
        QFile f(csv);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return zk::FromAnsi(f.readLine()).trimmed();
    }

    // The lines of the kind's table as the project's files hold them, in order.
    QStringList tabelle(int art) {
        const auto* t = zk::office::ZeilentabelleVon(art);
        qint32 kopf = 0;
        {
            Datei plv(datei(".PLV"), 102);
            QByteArray b(384, '\0');
            EXPECT_TRUE(zk::storage::GetRecord(plv.kanal, 4, b).ok());
            // Record 4 of the .PLV holds the number of the table's first .PK7 block as a
            // little-endian 32-bit value at the kind's offset; 0 means that the project has no
            // such table.
            kopf = qFromLittleEndian<qint32>(b.constData() + t->kopf->offset);
        }
        QStringList zeilen(t->kapazitaet + 1);
        if (kopf == 0) return {};
        // Index 0 stays unused in both lists: the chain start goes into bloecke[1] and the lines
        // arrive from zeilen[1] on, which is why the result is cut with mid(1, anzahl).
        QList<qint32> bloecke(t->kapazitaet + 2, 0);
        bloecke[1] = kopf;
        qint16 k = 0, anzahl = 0;
        qint32 h = 0;
        // Call 0 opens the file and sets the channel k, which call 1 needs to read the chain and
        // DB_Close to end it.
        EXPECT_TRUE(BIBModul01::DB_Folgedaten(0, datei(".PK7"), 117, {}, {}, k, h, zeilen, bloecke, anzahl));
        EXPECT_TRUE(BIBModul01::DB_Folgedaten(1, datei(".PK7"), 117, QString::fromLatin1(t->buchstabe), {}, k,
                                              h, zeilen, bloecke, anzahl));
        BIBModul01::DB_Close(k, false);
        return zeilen.mid(1, anzahl);
    }
    // Writes the table lines `zeilen` of kind `art` into the project.
    void tabelleSchreiben(int art, const QStringList& zeilen) {
        const auto* t = zk::office::ZeilentabelleVon(art);
        QStringList z{QString()};
        z << zeilen;
        // The list starts zeroed because the chain is new; call 2 leaves the number of its first
        // block in bloecke[1].
        QList<qint32> bloecke(z.size() + 1, 0);
        qint16 k = 0, anzahl = static_cast<qint16>(zeilen.size());
        qint32 h = 0;
        EXPECT_TRUE(BIBModul01::DB_Folgedaten(0, datei(".PK7"), 117, {}, {}, k, h, z, bloecke, anzahl));
        EXPECT_TRUE(BIBModul01::DB_Folgedaten(2, datei(".PK7"), 117, QString::fromLatin1(t->buchstabe), {}, k,
                                              h, z, bloecke, anzahl));
        BIBModul01::DB_Close(k, false);
        Datei plv(datei(".PLV"), 100);
        // Writes the entry that tabelle() starts from, which is possible only once the chain has
        // its place. DB_WriteByte counts bytes from 1, hence offset + 1 here against the plain
        // offset used for reading.
        EXPECT_TRUE(BIBModul01::DB_WriteByte(plv.kanal, 4, 384, static_cast<qint16>(t->kopf->offset + 1), 4,
                                             QVariant::fromValue(qint32(bloecke[1]))));
    }
    // A text chain of `art` in the project's file `endung`; its first block.
    qint32 text(const char* endung, qint16 breite, const QString& art, const QString& besitzer,
                const QString& t) {
        Datei f(datei(endung), 200);
        QList<qint32> bloecke(1002, 0);
        QString w = t;
        EXPECT_TRUE(BIBModul01::DB_TextLines(2, breite, art, besitzer, f.kanal, f.letzter, bloecke, w, 32));
        return bloecke[1];
    }
    QString textLesen(const char* endung, qint16 breite, const QString& art, const QString& besitzer,
                      qint32 a) {
        Datei f(datei(endung), 202);
        QList<qint32> bloecke(1002, 0);
        // The start block comes from the record; width, letter and owner have to be the ones the
        // chain was written with.
        bloecke[1] = a;
        QString w;
        EXPECT_TRUE(BIBModul01::DB_TextLines(1, breite, art, besitzer, f.kanal, f.letzter, bloecke, w, 32));
        return w;
    }

    // The runs hold just the address of this object, so it has to outlive them.
    zk::hours::ExImSatzRoutinen routinen_;
};

// Lays out the 117 bytes of a table line: the number at 0, the text from 6, `rest` from 46 and the
// double at 92, while bytes 100 to 103 stay zero for the start of a long text. Zeile(1, "Partie
// A", 48.5) fills bytes 0 to 1, 6 to 13 and 92 to 99. A text of more than 40 bytes would run into
// `rest`.
QString Zeile(qint16 nr, const char* text, double zahl, const char* rest = "") {
    QByteArray b(117, '\0');
    qToLittleEndian<qint16>(nr, b.data());
    b.replace(6, qsizetype(qstrlen(text)), text);
    b.replace(46, qsizetype(qstrlen(rest)), rest);
    qToLittleEndian<double>(zahl, b.data() + 92);
    return zk::FromAnsi(b);
}

TEST_F(LVLaufTest, TableLinesThroughATextFile) {
    const QString csv = path(QStringLiteral("tabelle.txt"));
    struct Fall {
        int art;
        QStringList zeilen;
    };
    // The numbers 1 and 7, or 3 and 4, do not simply count the lines, so an import that numbered
    // them anew would fail the comparison.
    const Fall faelle[] = {
        {5, {Zeile(1, "Partie A", 48.5), Zeile(2, "Partie B", 51.25)}},
        {6, {Zeile(1, "Gruppe", 0.0, "12"), Zeile(7, "Gruppe 7", 0.0, "3")}},
        {4, {Zeile(3, "Baustelle", 1234.5, "X"), Zeile(4, "Regie", 0.0)}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.art);
        projekt(QStringLiteral("A%1").arg(f.art));
        PositionenSchreiben({});
        QStringList zeilen = f.zeilen;
        if (f.art == 4) {
            // Line 3 with a long text of two lines.
            const qint32 a = text(".PK7", 113, QStringLiteral("b"), QStringLiteral("0003"),
                                  QString(113, QLatin1Char('t')) + QStringLiteral("zwei"));
            // The 113 characters fill one text line and "zwei" makes the second. The chain start
            // goes into bytes 100 to 103, so the text has to be written before the table line that
            // refers to it.
            QByteArray b = zk::ToAnsi(zeilen[0]);
            qToLittleEndian<qint32>(a, b.data() + 100);
            zeilen[0] = zk::FromAnsi(b);
        }
        tabelleSchreiben(f.art, zeilen);
        lauf(static_cast<qint16>(f.art), 1, csv);

        projekt(QStringLiteral("B%1").arg(f.art));
        PositionenSchreiben({});
        lauf(static_cast<qint16>(f.art), 0, csv);
        const QStringList neu = tabelle(f.art);
        ASSERT_EQ(neu.size(), zeilen.size());
        for (int i = 0; i < neu.size(); ++i) {
            QByteArray a = zk::ToAnsi(zeilen.at(i)), b = zk::ToAnsi(neu.at(i));
            if (f.art == 4) {
                // The long text is a chain of the new project; its text is the same.
                const qint32 erster = qFromLittleEndian<qint32>(b.constData() + 100);
                EXPECT_EQ(erster > 0, qFromLittleEndian<qint32>(a.constData() + 100) > 0);
                if (erster > 0) {
                    EXPECT_EQ(textLesen(".PK7", 113, QStringLiteral("b"), QStringLiteral("0003"), erster),
                              QString(113, QLatin1Char('t')) + QStringLiteral("zwei"));
                }
                a.replace(100, 4, QByteArray(4, '\0'));
                b.replace(100, 4, QByteArray(4, '\0'));
            }
            EXPECT_EQ(b.toHex(), a.toHex()) << i;
        }
    }
}

TEST_F(LVLaufTest, PositionsThroughATextFile) {
    projekt(QStringLiteral("A"));
    LVPosSatz p = Position(QStringLiteral("01.0010"));
    p.Feld63 = QStringLiteral("W");
    // Bits 12 and 16 are set by hand to what the import derives from "W" in Feld63 and "J" in
    // column 7.
    zk::SetBit(p.Feld100, 12, true);
    zk::SetBit(p.Feld100, 16, true);
    p.Menge = 12.5;
    p.Einheit = QStringLiteral("m2  ");
    p.Anteil1 = 3.25;
    p.Anteil2 = 1.5;
    p.Feld197 = 7.0;
    p.Feld354 = 2;
    // The LB number 123456789 is stored in two parts: seven characters here and "89" in the
    // additional fields, whose place goes into Feld360.
    p.Feld83 = QStringLiteral("1234567");
    p.Feld225 =
        text(".PLT", 103, QStringLiteral("L"), QString(14, QLatin1Char(' ')), QStringLiteral("Ein Langtext"));
    {
        Datei plt(datei(".PLT"), 200);
        LVZusFelderCls z;
        z.LBPosNrErweiterung(QStringLiteral("89"));
        qint32 ptr = 0;
        ASSERT_TRUE(z.WriteLVZuatzFelder(p.PosNr, ptr, plt.kanal, plt.letzter));
        p.Feld360 = ptr;
    }
    LVPosSatz q = Position(QStringLiteral("02"), QStringLiteral("LG"));
    // The import leaves a structure level such as "LG" with bit 33 cleared, so the expected record
    // must have it cleared too.
    zk::SetBit(q.Feld100, 33, false);
    PositionenSchreiben({p, q});
    const QString csv = path(QStringLiteral("positionen.txt"));
    lauf(100, 1, csv);

    // The other project holds the same positions without their values.
    projekt(QStringLiteral("B"));
    // Position 02 starts here without "LG", so its Kenn has to come from the text file.
    PositionenSchreiben({Position(QStringLiteral("01.0010")), Position(QStringLiteral("02"))});
    lauf(100, 0, csv);
    const QByteArray plv = zk::test::ReadFile(datei(".PLV"));
    // The positions begin at record index 40, so the first lies at byte 15360 and the second at
    // 15744.
    LVPosSatz p2 = LVPosSatz::fromBytes(plv.mid(40 * 384, 384));
    LVPosSatz q2 = LVPosSatz::fromBytes(plv.mid(41 * 384, 384));
    EXPECT_EQ(textLesen(".PLT", 103, QStringLiteral("L"), QString(14, QLatin1Char(' ')), p2.Feld225),
              QStringLiteral("Ein Langtext"));
    {
        Datei plt(datei(".PLT"), 202);
        LVZusFelderCls z;
        z.ReadLVZuatzFelder(p2.Feld360, p2.PosNr, plt.kanal, plt.letzter);
        EXPECT_EQ(z.GetExtendedLBNummer(p2.Feld83), QStringLiteral("123456789     "));
    }
    // Apart from their chains' places the records are the same.
    for (LVPosSatz* r : {&p, &p2}) r->Feld225 = r->Feld360 = 0;
    // The chain starts may be zeroed only now, after the texts were read through them. q2 is
    // compared with its starts left in place, so they must equal those of q.
    EXPECT_EQ(p2.toBytes().toHex(), p.toBytes().toHex());
    EXPECT_EQ(q2.toBytes().toHex(), q.toBytes().toHex());
}

}  // namespace LVLaufTestDetail
