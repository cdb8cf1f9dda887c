// Finding and saving the records of the further kinds: price elements by
// their folded keys with their additional fields, component keys never
// written, the derived amounts of equipment, positions written where their
// numbers are, and position amounts shown in the grid with a text appended.
#include <QList>
#include <QtEndian>

#include <gtest/gtest.h>

#include "base/core/CurrentProject.h"
#include "base/core/QuickPak.h"
#include "base/records/BillOfQuantitiesRecords.h"
#include "base/records/PriceListRecords.h"
#include "base/storage/ChainTexts.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/KeyedFile.h"
#include "base/storage/RecordFileStore.h"
#include "office/core/ExImContrLogik.h"
#include "office/core/ExImElemente.h"
#include "office/core/tests/WeitereArtenFakes.h"
#include "testsupport/Fixture.h"
#include "testsupport/ScriptedInteraction.h"

namespace ExImWeitereSpeichernTestDetail {

using zk::office::ExImContrLogik;
using zk::office::UebernahmeOptionen;

// An open file of the test, closed at the end.
struct Offen {
    QString pfad;
    qint16 kanal = 0;
    qint32 letzter = 0;
    bool warOffen = false;
    Offen(const QString& p, qint16 modus) : pfad(p) {
        EXPECT_TRUE(BIBModul01::DB_Open(pfad, modus, kanal, letzter, warOffen));
    }
    ~Offen() { BIBModul01::DB_Close(kanal, warOffen); }
};

class ExImWeitereSpeichernTest : public zk::test::Fixture {
protected:
    // Takes one line as the run does: find, blank record, the stored record
    // when found, the columns through the record routines, save.
    static void zeile(ExImContrLogik& s, const QString& key, const QString& text) {
        QString k = key;
        const bool gefunden = s.FindExistingRecord(k);
        zk::office::ElementLeeren(s);
        if (gefunden) {
            qint32 n = s.AktSatzNr;
            ASSERT_TRUE(s.LoadCurrentRecord(n));
        }
        UebernahmeOptionen o;
        QVariant leer;
        QString a = key, b = text;
        ASSERT_TRUE(s.TransferRecord(0, s.FeldNamen.at(0), o, a, leer));
        ASSERT_TRUE(s.TransferRecord(0, s.FeldNamen.at(1), o, b, leer));
        ASSERT_TRUE(s.SaveRecord());
    }
    // The data records of a 220-byte list file.
    QList<QByteArray> saetze(const QString& pfad) const {
        const QByteArray bytes = zk::test::ReadFile(pfad);
        QList<QByteArray> alle;
        for (qsizetype at = 220; at + 220 <= bytes.size(); at += 220) alle << bytes.mid(at, 220);
        return alle;
    }
    // A bill of quantities of the project BAU whose positions are given.
    void positionen(const QList<GLTyp::LVPosSatz>& liste) {
        zk::currentProject().gProjekt = path(QStringLiteral("BAU"));
        Offen plv(path(QStringLiteral("BAU.PLV")), 100);
        qint32 n = 41;
        for (const GLTyp::LVPosSatz& p : liste)
            ASSERT_TRUE(zk::storage::PutRecord(plv.kanal, n++, p.toBytes()).ok());
        ASSERT_TRUE(BIBModul01::DB_PutIndex(n - 1, plv.kanal));
    }
    static GLTyp::LVPosSatz position(const QString& nr, const QString& kenn = {}, double menge = 0.0) {
        GLTyp::LVPosSatz p;
        GLTyp::LVPositionLeeren(p);
        p.PosNr = nr.leftJustified(14);
        p.Kenn = kenn.leftJustified(2);
        p.Kurztext = QStringLiteral("Text ") + nr;
        p.Menge = menge;
        return p;
    }
    GLTyp::LVPosSatz gespeichert(qint32 n) const {
        const QByteArray bytes = zk::test::ReadFile(path(QStringLiteral("BAU.PLV")));
        return GLTyp::LVPosSatz::fromBytes(bytes.mid(static_cast<qsizetype>(n - 1) * 384, 384));
    }
};

TEST_F(ExImWeitereSpeichernTest, ElementsByTheirFoldedKeysAndComponentKeysNeverWritten) {
    struct Fall {
        qint16 art;
        const char* endung;
        QChar buchstabe;
        int zusatzPos;  // the additional-field chain start in the record
    };
    const Fall faelle[] = {{1, ".BML", QChar(u'L'), 170},
                           {2, ".BMM", QChar(u'M'), 207},
                           {3, ".BMG", QChar(u'G'), 208},
                           {41, ".BMA", QChar(u'A'), 121}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.art);
        const QString pfad = path(QStringLiteral("Liste") + QLatin1String(f.endung));
        Offen liste(pfad, 100);
        {
            QString key = QStringLiteral("ALT-1");
            qint32 recNo = 0;
            bool done = false;
            ASSERT_TRUE(BIBModul01::DB_InsertKey(pfad, key, f.art == 41 ? 4 : f.art, liste.kanal,
                                                 liste.letzter, recNo, done));
        }
        WeitereTest::Elemente e;
        e.art = f.art;
        e.liste = {pfad, liste.kanal, liste.letzter};
        e.neuerAnfang = 77;
        WeitereTest::SatzRoutinen routinen;
        ExImContrLogik s;
        s.Aufsetzen(f.art, 0);
        s.Elemente = &e;
        s.SatzRoutinen = &routinen;
        ASSERT_TRUE(s.PrepareExchange());
        EXPECT_EQ(s.VonSatz, 2);
        EXPECT_EQ(s.BisSatz, 2);

        zeile(s, QStringLiteral("alt-1"), QStringLiteral("Neu"));
        zeile(s, QStringLiteral("neu-1"), QStringLiteral("Erstes"));
        zeile(s, QStringLiteral("NEU-1"), QStringLiteral("Zweites"));
        QString komponente = QStringLiteral("ALT-1.#0001");
        EXPECT_FALSE(s.FindExistingRecord(komponente)) << "a component key is never sought";
        EXPECT_EQ(s.AktSatzNr, -1);
        zeile(s, QStringLiteral("ALT-1.#0001"), QStringLiteral("Bestandteil"));
        EXPECT_TRUE(s.Protokoll.isEmpty()) << s.Protokoll.join(QLatin1Char('\n')).toStdString();

        const QList<QByteArray> r = saetze(pfad);
        ASSERT_EQ(r.size(), 2) << "the component line added no record";
        EXPECT_EQ(r[0].mid(1, 14), QByteArray("ALT-1         "));
        EXPECT_EQ(r[0].mid(17, 40).trimmed(), QByteArray("Neu"));
        EXPECT_EQ(r[1].mid(1, 14), QByteArray("NEU-1         "));
        EXPECT_EQ(r[1].mid(17, 40).trimmed(), QByteArray("Zweites"))
            << "the second line updates the first's record";
        EXPECT_EQ(qFromLittleEndian<qint32>(r[1].constData() + f.zusatzPos), 77);

        // The additional fields are read for the stored element and written
        // under the list's letter and the final key.
        const QString alt = f.buchstabe + QStringLiteral("ALT-1         ");
        const QString neu = f.buchstabe + QStringLiteral("NEU-1         ");
        ASSERT_EQ(e.protokoll.gelesen.size(), 2u);
        EXPECT_EQ(e.protokoll.gelesen[0].first, alt);
        EXPECT_EQ(e.protokoll.gelesen[1], std::make_pair(neu, 77));
        ASSERT_EQ(e.protokoll.geschrieben.size(), 3u);
        EXPECT_EQ(e.protokoll.geschrieben[0].first, alt);
        EXPECT_EQ(e.protokoll.geschrieben[1], std::make_pair(neu, 0));
        EXPECT_EQ(e.protokoll.geschrieben[2], std::make_pair(neu, 77));
        s.FinishExchange();
    }
}

TEST_F(ExImWeitereSpeichernTest, ElementListsNotOpenWalkNoRecord) {
    WeitereTest::Elemente e;
    e.art = 2;  // only the material list is open, without a channel
    for (const qint16 art : {qint16(1), qint16(2), qint16(3), qint16(41)}) {
        ExImContrLogik s;
        s.Aufsetzen(art, 1);
        if (art != 1) s.Elemente = &e;
        ASSERT_TRUE(s.PrepareExchange());
        EXPECT_EQ(s.VonSatz, 2);
        EXPECT_EQ(s.BisSatz, 0);
        qint32 n = 2;
        EXPECT_FALSE(s.LoadCurrentRecord(n));
        QString key = QStringLiteral("X");
        EXPECT_FALSE(s.FindExistingRecord(key));
        s.FinishExchange();
    }
}

TEST_F(ExImWeitereSpeichernTest, EquipmentDerivedAmountsAndDate) {
    struct Fall {
        bool bit20, bit21;
        double abgeleitet;  // both derived amounts after the save
    };
    const Fall faelle[] = {{true, false, 0.0}, {true, true, 5.0}, {false, false, 5.0}, {false, true, 5.0}};
    const QString pfad = path(QStringLiteral("Liste.BMG"));
    Offen liste(pfad, 100);
    WeitereTest::Elemente e;
    e.art = 3;
    e.liste = {pfad, liste.kanal, liste.letzter};
    e.av = 10.0;
    e.rep = 20.0;
    WeitereTest::SatzRoutinen routinen;
    int i = 0;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(i);
        ExImContrLogik s;
        s.Aufsetzen(3, 0);
        s.Elemente = &e;
        s.SatzRoutinen = &routinen;
        ASSERT_TRUE(s.PrepareExchange());
        QString key = QStringLiteral("G-%1").arg(i++);
        ASSERT_FALSE(s.FindExistingRecord(key));
        zk::office::ElementLeeren(s);
        s.GeraeteSatz.ArtNr = key;
        s.GeraeteSatz.Feld69 = QByteArray(4, '\0');
        zk::SetBit(s.GeraeteSatz.Feld69, 20, f.bit20);
        zk::SetBit(s.GeraeteSatz.Feld69, 21, f.bit21);
        s.GeraeteSatz.Feld131 = 100.0;
        s.GeraeteSatz.Feld139 = 5.0;
        s.GeraeteSatz.Feld147 = 5.0;
        ASSERT_TRUE(s.SaveRecord());
        qint32 n = s.AktSatzNr;
        ASSERT_TRUE(s.LoadCurrentRecord(n));
        EXPECT_DOUBLE_EQ(s.GeraeteSatz.Feld131, 100.0);
        EXPECT_DOUBLE_EQ(s.GeraeteSatz.Feld139, f.abgeleitet);
        EXPECT_DOUBLE_EQ(s.GeraeteSatz.Feld147, f.abgeleitet);
        EXPECT_EQ(s.GeraeteSatz.Datum, zk::EDate2Num(QStringLiteral("15.01.2026")))
            << "the date becomes today";
        s.FinishExchange();
    }
}

TEST_F(ExImWeitereSpeichernTest, PositionsWrittenWhereTheirNumbersAreNewOnesNot) {
    positionen({position(QStringLiteral("A.0010")), position(QStringLiteral("A.0020"))});
    ExImContrLogik s;
    s.Aufsetzen(100, 0);
    ASSERT_TRUE(s.PrepareExchange());
    QString key = QStringLiteral("a.0020");
    ASSERT_TRUE(s.FindExistingRecord(key)) << "found in small letters";
    EXPECT_EQ(s.AktSatzNr, 42);
    qint32 n = s.AktSatzNr;
    ASSERT_TRUE(s.LoadCurrentRecord(n));
    s.LVPosition.Kurztext = QStringLiteral("Geändert").leftJustified(43);

    // Another desk puts a position before it meanwhile.
    {
        ASSERT_TRUE(BIBModul01::DB_MakeRoom(path(QStringLiteral("BAU.PLV")), 41, 384));
        ASSERT_TRUE(zk::storage::PutRecord(s.Lv.plv, 41, position(QStringLiteral("A.0005")).toBytes()).ok());
        s.Lv.plvLetzter = 43;
    }
    ASSERT_TRUE(s.SaveRecord());
    EXPECT_EQ(s.AktSatzNr, 43);

    QString neu = QStringLiteral("B.0010");
    ASSERT_FALSE(s.FindExistingRecord(neu));
    GLTyp::LVPositionLeeren(s.LVPosition);
    s.LVPosition.PosNr = neu;
    ASSERT_TRUE(s.SaveRecord());
    s.FinishExchange();

    EXPECT_EQ(gespeichert(41).PosNr.trimmed(), QStringLiteral("A.0005"));
    EXPECT_EQ(gespeichert(42).Kurztext.trimmed(), QStringLiteral("Text A.0010"))
        << "the record moved onto is kept";
    EXPECT_EQ(gespeichert(43).PosNr.trimmed(), QStringLiteral("A.0020"));
    EXPECT_EQ(gespeichert(43).Kurztext.trimmed(), QStringLiteral("Geändert"));
    EXPECT_EQ(zk::test::ReadFile(path(QStringLiteral("BAU.PLV"))).size(), 43 * 384)
        << "a new position is not written";
}

TEST_F(ExImWeitereSpeichernTest, PositionsAdditionalFieldsNewForEveryLineAndKeptAtByte360) {
    GLTyp::LVPosSatz mitFeldern = position(QStringLiteral("A.0010"));
    mitFeldern.Feld360 = 77;
    positionen({mitFeldern, position(QStringLiteral("A.0020"))});
    zk::test::WriteFile(path(QStringLiteral("pos.csv")), "Nr;Zusatz\r\nA.0010;neu\r\nA.0020;\r\n");
    WeitereTest::SatzRoutinen routinen;
    {
        zk::test::InteractionScope antworten;
        antworten->expectMessage(zk::Txt(6150));
        ExImContrLogik s;
        s.Aufsetzen(100, 0);
        s.SatzRoutinen = &routinen;
        s.DateiName = path(QStringLiteral("pos.csv"));
        s.FeldZuordnung = {s.FeldNamen.at(0) + QStringLiteral(" <==> Nr"),
                           s.FeldNamen.at(1) + QStringLiteral(" <==> Zusatz")};
        UebernahmeOptionen o;
        o.set(UebernahmeOptionen::kNeueImportieren, true);
        o.setFeld(1, true);
        s.RunExchange(o);
        ASSERT_FALSE(s.Abbruch);
    }
    const auto& p = routinen.positionen;
    using Lesen = std::pair<QString, qint32>;
    EXPECT_EQ(p.gelesen, (std::vector<Lesen>{{QStringLiteral("A.0010").leftJustified(14), 77},
                                             {QStringLiteral("A.0020").leftJustified(14), 0}}));
    ASSERT_EQ(p.geschrieben.size(), 2u);
    EXPECT_EQ(p.geschrieben[0].besitzer, QStringLiteral("A.0010").leftJustified(14));
    EXPECT_EQ(p.geschrieben[0].anfang, 77);
    EXPECT_EQ(p.geschrieben[0].wert, QStringLiteral("neu"));
    EXPECT_EQ(p.geschrieben[1].anfang, 0);
    EXPECT_EQ(p.geschrieben[1].wert, QStringLiteral("gelesen A.0020")) << "nothing of the line before";
    EXPECT_EQ(gespeichert(41).Feld360, 77) << "an existing record keeps its first block";
    EXPECT_EQ(gespeichert(42).Feld360, 900) << "a new record's first block is kept";
}

TEST_F(ExImWeitereSpeichernTest, PositionAmountsByTheCallFlags) {
    GLTyp::LVPosSatz ohneKosten = position(QStringLiteral("01.0030"), {}, 2.0);
    ohneKosten.Feld100 = QByteArray(8, '\0');
    zk::SetBit(ohneKosten.Feld100, 12, true);
    positionen({position(QStringLiteral("01.0010"), {}, 3.0), ohneKosten});
    struct Fall {
        const char* key;
        qint16 flags;
        const char* marke;
        std::array<double, 6> ein, aus;
        const char* markeAus;
    };
    const Fall faelle[] = {
        {"01.0010", 0, "", {1, 2, 3, 4, 0, 0}, {1, 2, 3, 4, 10, 30}, ""},
        {"01.0010", 2, "", {1, 2, 3, 4, 8, 0}, {1, 2, 3, 4, 8, 24}, ""},
        {"01.0010", 6, "", {1, 2, 3, 4, 8, 5}, {1, 2, 3, 4, 8, 5}, ""},
        {"01.0030", 0, "", {1, 1, 1, 1, 0, 9}, {1, 1, 1, 1, 4, 0}, ""},
        {"01.0010", 0, "ja", {0, 0, 0, 0, 7, 2}, {7, 0, 0, 0, 7, 2}, "X"},
        {"01.0010", 2, "", {0, 0, 0, 0, 7, 0}, {7, 0, 0, 0, 7, 21}, ""},
        {"99.9999", 0, "", {1, 2, 3, 4, 0, 0}, {1, 2, 3, 4, 0, 0}, ""},  // not in the bill: untouched
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.key) + " " + std::to_string(f.flags));
        ExImContrLogik s;
        s.Aufsetzen(200, 0, f.flags);
        ASSERT_TRUE(s.PrepareExchange());
        QString key = QString::fromLatin1(f.key);
        (void)s.FindExistingRecord(key);
        s.Mengen.Betrag = f.ein;
        s.Mengen.Marke = QString::fromLatin1(f.marke);
        ASSERT_TRUE(s.SaveRecord());
        for (size_t n = 0; n < 6; ++n) EXPECT_DOUBLE_EQ(s.Mengen.Betrag[n], f.aus[n]) << "amount " << n + 1;
        EXPECT_EQ(s.Mengen.Marke, QString::fromLatin1(f.markeAus));
        s.FinishExchange();
    }
}

TEST_F(ExImWeitereSpeichernTest, PositionAmountsInTheGridAndTextsAppended) {
    GLTyp::LVPosSatz mitText = position(QStringLiteral("01.0010"), {}, 3.0);
    mitText.Feld293 = 21;
    GLTyp::LVPosSatz titel = position(QStringLiteral("01"), QStringLiteral("LG"));
    titel.Feld293 = 23;
    positionen({titel, mitText, position(QStringLiteral("01.0020"), {}, 1.0)});
    // The entries of the positions' blocks (entry 0); the first holds a text.
    {
        Offen pvf(path(QStringLiteral("BAU.PVF")), 201);
        qint16 laenge = 0;
        BIBModul01::DB_KanalInfo(pvf.kanal, nullptr, &laenge);
        ASSERT_TRUE(zk::storage::PutBytes(pvf.kanal, 20 * laenge, QByteArray(8 * laenge, '\0')).ok());
        Offen plt(path(QStringLiteral("BAU.PLT")), 200);
        QList<qint32> bloecke(1002, 0);
        QString alt = QStringLiteral("Alter Text");
        ASSERT_TRUE(BIBModul01::DB_TextLines(2, 103, QStringLiteral("P"), mitText.PosNr, plt.kanal,
                                             plt.letzter, bloecke, alt, 32));
        QByteArray anfang(4, '\0');
        qToLittleEndian<qint32>(bloecke[1], anfang.data());
        ASSERT_TRUE(zk::storage::PutBytes(pvf.kanal, 20 * laenge + 12 + 49, anfang).ok());
    }
    WeitereTest::Raster raster;
    raster.zeilen = 4;
    raster.SetValue(1, 1, QStringLiteral("01"));
    raster.SetValue(2, 1, QStringLiteral(" 01.0020"));
    raster.SetValue(3, 1, QStringLiteral("01.0010 "));

    ExImContrLogik s;
    s.Aufsetzen(200, 0);
    s.Raster = &raster;
    ASSERT_TRUE(s.PrepareExchange());
    const auto speichern = [&s](const QString& nr, std::array<double, 6> b, const QString& text) {
        QString key = nr;
        ASSERT_TRUE(s.FindExistingRecord(key));
        s.Mengen = {};
        s.Mengen.Betrag = b;
        s.Mengen.Anfuegen = text;
        ASSERT_TRUE(s.SaveRecord());
    };
    speichern(QStringLiteral("01.0010"), {1, 2, 3, 4, 0, 0}, QStringLiteral("Neuer Text"));
    EXPECT_EQ(s.SuchZeile, 3);
    speichern(QStringLiteral("01"), {5, 0, 0, 0, 0, 0}, QStringLiteral("Zum Titel"));
    speichern(QStringLiteral("01.0020"), {0, 0, 0, 0, 0, 0}, QString());
    EXPECT_EQ(s.SuchZeile, 2) << "found searching on from the top";
    const std::array<double, 6> erwartet = {1, 2, 3, 4, 10, 30};
    for (int c = 0; c < 6; ++c)
        EXPECT_EQ(raster.wert(3, 6 + c), QVariant(erwartet[static_cast<size_t>(c)])) << c;
    EXPECT_EQ(raster.wert(3, 13), QVariant(QStringLiteral("X")));
    EXPECT_FALSE(raster.wert(1, 6).isValid()) << "a position with a level code shows no amounts";
    EXPECT_EQ(raster.wert(1, 13), QVariant(QStringLiteral("X"))) << "but takes its text";
    EXPECT_FALSE(raster.wert(2, 13).isValid());
    EXPECT_EQ(raster.wert(2, 6), QVariant(QString())) << "a zero amount shows empty";
    s.FinishExchange();

    // The texts as the entries hold them now.
    Offen pvf(path(QStringLiteral("BAU.PVF")), 201);
    Offen plt(path(QStringLiteral("BAU.PLT")), 200);
    qint16 laenge = 0;
    BIBModul01::DB_KanalInfo(pvf.kanal, nullptr, &laenge);
    const auto text = [&](qint32 block, const QString& nr) {
        QByteArray eintrag(53, '\0');
        EXPECT_TRUE(zk::storage::GetBytes(pvf.kanal, (block - 1) * laenge + 12, eintrag).ok());
        QList<qint32> bloecke(1002, 0);
        bloecke[1] = qFromLittleEndian<qint32>(eintrag.constData() + 49);
        QString t;
        EXPECT_GT(bloecke[1], 0);
        EXPECT_TRUE(BIBModul01::DB_TextLines(1, 103, QStringLiteral("P"), nr.leftJustified(14), plt.kanal,
                                             plt.letzter, bloecke, t, 32));
        return t;
    };
    EXPECT_EQ(text(21, QStringLiteral("01.0010")), QStringLiteral("Alter Text\r\nNeuer Text"));
    EXPECT_EQ(text(23, QStringLiteral("01")), QStringLiteral("Zum Titel"));
}

}  // namespace ExImWeitereSpeichernTestDetail
