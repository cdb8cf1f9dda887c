// An address import as the office runs it, with files that hold more than the
// register can: every value cut is named with its line and field, a quoted
// field that does not close in time refuses its record whole, and the
// program's own export reads back without a change.
#include <QDir>
#include <QStringList>

#include <gtest/gtest.h>

#include "addresses/core/tests/AdrTestSupport.h"
#include "base/core/AnsiCodec.h"
#include "base/core/FolderSettings.h"
#include "office/core/ExImContrLogik.h"
#include "testsupport/ScriptedInteraction.h"
#include "testsupport/SourceTree.h"

namespace ExImBefundeTestDetail {

using zk::office::ExImContrLogik;
using zk::office::UebernahmeOptionen;

class ExImBefundeTest : public AdrTest::AdrFixture {
protected:
    // The fixture `name` of the tests' data folder, copied into the test's folder.
    QString fixture(const char* name) {
        const QString ziel = path(QString::fromLatin1(name));
        zk::test::WriteFile(
            ziel, zk::test::ReadFile(zk::test::SourcePath(ZK_TEST_DATA_DIR "/") + QString::fromLatin1(name)));
        return ziel;
    }
    // An address import of `datei` whose columns `spalten` (header name,
    // field position) are mapped; new addresses and changes of every field
    // taken. The one message shown.
    zk::MessageRequest importieren(const QString& datei, const QList<std::pair<QString, int>>& spalten,
                                   const QString& erwartet) {
        ExImContrLogik e;
        e.Aufsetzen(51, 0);
        e.Titel = QStringLiteral("Adressen");
        e.DateiName = datei;
        for (const auto& [kopf, n] : spalten)
            e.FeldZuordnung << e.FeldNamen.at(n) + QStringLiteral(" <==> ") + kopf;
        e.FeldZuordnung << QString();
        zk::test::InteractionScope antworten;
        antworten->expectMessage(erwartet);
        UebernahmeOptionen o;
        o.set(UebernahmeOptionen::kNeueImportieren, true);
        o.set(UebernahmeOptionen::kVorhandeneUnveraendert, false);
        for (int n = 1; n < e.FeldNamen.size(); ++n) o.setFeld(n, true);
        e.RunExchange(o);
        EXPECT_EQ(antworten->shownMessages().size(), 1u);
        return antworten->shownMessages().empty() ? zk::MessageRequest{} : antworten->shownMessages().front();
    }
    static QString feld(int n) {
        ExImContrLogik e;
        e.Aufsetzen(51, 0);
        return e.FeldNamen.at(n).trimmed();
    }
};

// Branch values longer than the six characters of a branch slot and a
// contact longer than the thirty of a surname are cut, and each cut is named.
TEST_F(ExImBefundeTest, BranchValuesAndContactsLongerThanTheirFieldsAreNamed) {
    const zk::MessageRequest m =
        importieren(fixture("adressen-zu-lang.csv"),
                    {{QStringLiteral("Kurz"), 0},
                     {QStringLiteral("Name"), 4},
                     {QStringLiteral("Ansprechpartner 1"), 17},
                     {QStringLiteral("Branche 1"), 20},
                     {QStringLiteral("Branche 2"), 21}},
                    QStringLiteral("2 Datensätze neu übernommen, 0 geändert, 0 übersprungen."));
    const QString gekuerzt =
        QStringLiteral("Zeile 2: Der Wert des Feldes \"%1\" wurde von %2 auf %3 Zeichen gekürzt.");
    EXPECT_TRUE(m.text.contains(QStringLiteral("3 Werte gekürzt."))) << m.text.toStdString();
    for (const QString& teil : {gekuerzt.arg(feld(17)).arg(72).arg(30), gekuerzt.arg(feld(20)).arg(7).arg(6),
                                gekuerzt.arg(feld(21)).arg(26).arg(6)})
        EXPECT_TRUE(m.text.contains(teil)) << teil.toStdString() << "\n" << m.text.toStdString();
    EXPECT_FALSE(m.text.contains(QStringLiteral("Zeile 3"))) << m.text.toStdString();
    EXPECT_EQ(m.style & 0x70, zk::MsgStyle::vbExclamation);
    ADRV3Cls store;
    AdrTest::Opened offen(store);
    ASSERT_TRUE(offen.ok);
    ASSERT_TRUE(AdrTest::Load(store, QStringLiteral("Q001")));
    qint16 ansp = 0;
    store.GetAnspPers(ansp);
    EXPECT_EQ(store.apNam2(1), QStringLiteral("Frau Dr. Maria-Theresia Huber-"));
    QList<zk::adr::AdrBranche> branchen(ADRV3Cls::kBranchenSlots + 1);
    qint16 anzahl = 0;
    store.GetAdrBra(branchen, anzahl);
    EXPECT_EQ(branchen.at(1).nr.trimmed(), QStringLiteral("Tiefba"));
    EXPECT_EQ(branchen.at(2).nr.trimmed(), QStringLiteral("Hochba"));
}

// A note longer than the chain of a note holds is not taken: the summary
// names it, and the stored note stays.
TEST_F(ExImBefundeTest, ANoteLongerThanItsChainIsNamedAndTheStoredOneStays) {
    {
        ADRV3Cls store;
        AdrTest::Opened offen(store);
        ASSERT_TRUE(offen.ok);
        qint32 n = AdrTest::Add(store, QStringLiteral("Q001"), QStringLiteral("Erste"));
        store.GetADR(n);
        store.DimAnmTxtPtr();
        ASSERT_TRUE(store.AnmTxt(QStringLiteral("alt")));
        ASSERT_TRUE(store.PutADR());
    }
    const QString datei = path(QStringLiteral("lang.txt"));
    zk::test::WriteFile(datei, "Kurz\tNotiz\r\nQ001\t" + QByteArray(363001, 'n') + "\r\n");
    const zk::MessageRequest m =
        importieren(datei, {{QStringLiteral("Kurz"), 0}, {QStringLiteral("Notiz"), 30}},
                    QStringLiteral("0 Datensätze neu übernommen"));
    EXPECT_TRUE(m.text.contains(QStringLiteral("1 Wert nicht übernommen.")))
        << m.text.left(300).toStdString();
    EXPECT_TRUE(m.text.contains(
        QStringLiteral("die Anmerkung hält höchstens 363000 Zeichen und bleibt, wie sie war")))
        << m.text.left(300).toStdString();
    ADRV3Cls store;
    AdrTest::Opened offen(store);
    ASSERT_TRUE(offen.ok);
    ASSERT_TRUE(AdrTest::Load(store, QStringLiteral("Q001")));
    EXPECT_EQ(store.AnmTxt().trimmed(), QStringLiteral("alt"));
}

// A quoted field that does not close within the 200 lines a record may
// span, one that never closes and one gone astray: the record is refused by
// its line and match code and nothing of it is stored; the records after it
// are read as they stand.
TEST_F(ExImBefundeTest, AQuoteThatDoesNotCloseInTimeRefusesItsRecordWhole) {
    struct Fall {
        const char* datei;
        QString meldung;
        QString befund;
        QString fehlt;
        QStringList da;
    };
    const Fall faelle[] = {
        {"notiz-250-zeilen.csv",
         QStringLiteral("2 Datensätze neu übernommen, 0 geändert, 1 übersprungen."),
         QStringLiteral(
             "Zeile 3, Q003: Anführungszeichen nicht geschlossen: ein Feld, das mit \" beginnt, endet "
             "erst in Zeile 252, nach mehr als 200 Zeilen; die Zeilen 3 bis 252 wurden nicht übernommen."),
         QStringLiteral("Q003"),
         {QStringLiteral("Q001"), QStringLiteral("Q004")}},
        {"anfuehrung-offen.csv",
         QStringLiteral("3 Datensätze neu übernommen, 0 geändert, 1 übersprungen."),
         QStringLiteral(
             "Zeile 3, Q002: Anführungszeichen nicht geschlossen: ein Feld, das mit \" beginnt, endet "
             "nirgends in der Datei."),
         QStringLiteral("Q002"),
         {QStringLiteral("Q001"), QStringLiteral("Q003"), QStringLiteral("Q004")}},
        // A quote gone astray: the 210 lines after it are records of their
        // own, and a quote inside a field further down does not swallow them.
        {"anfuehrung-verirrt.csv",
         QStringLiteral("212 Datensätze neu übernommen, 0 geändert, 1 übersprungen."),
         QStringLiteral(
             "Zeile 3, Q002: Anführungszeichen nicht geschlossen: ein Feld, das mit \" beginnt, endet "
             "nicht innerhalb von 200 Zeilen; die Zeilen danach wurden als Datensätze für sich gelesen."),
         QStringLiteral("Q002"),
         {QStringLiteral("Q001"), QStringLiteral("Q003"), QStringLiteral("Q213"), QStringLiteral("Q212")}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.datei);
        // Each file into a register of its own.
        const QString register_ = path(QString::fromLatin1(f.datei) + QStringLiteral(".adr"));
        ASSERT_TRUE(QDir().mkpath(register_));
        zk::folderSettings().glAdrPf = register_ + QStringLiteral("/");
        const zk::MessageRequest m = importieren(
            fixture(f.datei),
            {{QStringLiteral("Kurz"), 0}, {QStringLiteral("Name"), 4}, {QStringLiteral("Notiz"), 30}},
            f.meldung);
        EXPECT_TRUE(m.text.contains(f.befund)) << m.text.toStdString();
        EXPECT_FALSE(m.text.contains(QStringLiteral("Trennzeichen"))) << m.text.toStdString();
        ADRV3Cls store;
        AdrTest::Opened offen(store);
        ASSERT_TRUE(offen.ok);
        EXPECT_FALSE(AdrTest::Load(store, f.fehlt));
        for (const QString& k : f.da) {
            ASSERT_TRUE(AdrTest::Load(store, k)) << k.toStdString();
            EXPECT_FALSE(store.Nam1().contains(u'"')) << k.toStdString();
        }
        ASSERT_TRUE(AdrTest::Load(store, f.da.last()));
        EXPECT_FALSE(store.AnmTxt().contains(u'"'));
    }
}

// The text export of addresses with a two-line note, contact persons,
// branches and a letter the register holds as "?", read back into the same
// register with every field to be updated: nothing changes, and the summary
// says so.
TEST_F(ExImBefundeTest, OurOwnExportReadsBackUnchanged) {
    zk::folderSettings().glTmpPf = folder() + QStringLiteral("/tmp/");
    ASSERT_TRUE(QDir().mkpath(zk::folderSettings().glTmpPf));
    // Every field of the stored addresses, as the register gives them.
    const auto stand = [] {
        ADRV3Cls store;
        AdrTest::Opened offen(store);
        EXPECT_TRUE(offen.ok);
        QStringList werte;
        for (const char* k : {"A1", "B2"}) {
            EXPECT_TRUE(AdrTest::Load(store, QString::fromLatin1(k)));
            qint16 ansp = 0;
            store.GetAnspPers(ansp);
            QList<zk::adr::AdrBranche> branchen(ADRV3Cls::kBranchenSlots + 1);
            qint16 anzahl = 0;
            store.GetAdrBra(branchen, anzahl);
            werte << store.Nr() << store.Nam1() << store.Ort() << store.AnmTxt();
            for (int i = 1; i <= 3; ++i) werte << store.apAnr(i) << store.apNam1(i) << store.apNam2(i);
            for (int j = 1; j <= 10; ++j) werte << branchen.at(j).nr.trimmed();  // a blank slot as none
        }
        return werte;
    };
    {
        ADRV3Cls store;
        AdrTest::Opened offen(store);
        ASSERT_TRUE(offen.ok);
        qint32 a =
            AdrTest::Add(store, QStringLiteral("A1"), QStringLiteral("Dvořák Bau"), QStringLiteral("Linz"));
        AdrTest::AddContactPerson(store, a, QStringLiteral("Herr"), QStringLiteral("Hans"),
                                  QStringLiteral("Maier"));
        store.GetADR(a);
        store.DimAnmTxtPtr();
        ASSERT_TRUE(store.AnmTxt(QStringLiteral("Lieferung nur vormittags\r\nTor 3 benutzen")));
        QStringList plaetze(ADRV3Cls::kBranchenSlots + 1);
        plaetze[1] = QStringLiteral("000010");
        plaetze[3] = QStringLiteral("TIEF");
        store.DimAdrBraPtr();
        ASSERT_TRUE(store.PutAdrBra(plaetze));
        ASSERT_TRUE(store.PutADR());
        (void)AdrTest::Add(store, QStringLiteral("B2"), QStringLiteral("\"Zum Adler\" Gasthof"),
                           QStringLiteral("Wels"));
    }
    const QStringList vorher = stand();
    for (const char* name : {"adressen.txt", "adressen.xlsx"}) {
        SCOPED_TRACE(name);
        ExImContrLogik aus;
        aus.Aufsetzen(51, 1);
        aus.Titel = QStringLiteral("Adressen");
        aus.DateiName = path(QString::fromLatin1(name));
        aus.FeldZuordnung = aus.FeldNamen;
        aus.FeldZuordnung << QString();
        aus.AdressenWaehlen = [](ADRV3Cls&, const QString& datei) {
            zk::test::WriteFile(datei, "A1\r\nB2\r\n");
        };
        {
            zk::test::InteractionScope antworten;
            antworten->expectMessage(QStringLiteral(" geschrieben"));
            UebernahmeOptionen o;
            aus.RunExchange(o);
        }
        if (QString::fromLatin1(name).endsWith(QStringLiteral(".txt"))) {
            const QString text = zk::FromAnsi(zk::test::ReadFile(aus.DateiName));
            EXPECT_TRUE(text.contains(QStringLiteral("\"Lieferung nur vormittags\r\nTor 3 benutzen\"")))
                << text.toStdString();
        }
        QList<std::pair<QString, int>> spalten;
        for (int n = 0; n < aus.FeldNamen.size(); ++n) spalten.append({aus.FeldNamen.at(n).trimmed(), n});
        const zk::MessageRequest m =
            importieren(path(QString::fromLatin1(name)), spalten,
                        QStringLiteral("0 Datensätze neu übernommen, 0 geändert, 0 übersprungen."));
        EXPECT_TRUE(
            m.text.contains(QStringLiteral("2 vorhandene Datensätze stimmten schon mit der Datei überein.")))
            << m.text.toStdString();
        EXPECT_EQ(stand(), vorher);
    }
}

// A file whose letters the register cannot hold, imported twice: the second
// import finds every address as it stands and changes none.
TEST_F(ExImBefundeTest, AnIdenticalReimportChangesNothing) {
    const QString datei = path(QStringLiteral("ein.txt"));
    zk::test::WriteFile(
        datei, QByteArray("\xEF\xBB\xBF") +
                   QStringLiteral("Kurz\tName\r\nK1\tDvořák\r\nK2\tMüller\r\nK3\tŠimić Ćirić\r\n").toUtf8());
    const QList<std::pair<QString, int>> spalten{{QStringLiteral("Kurz"), 0}, {QStringLiteral("Name"), 4}};
    (void)importieren(datei, spalten, QStringLiteral("3 Datensätze neu übernommen, 0 geändert"));
    const zk::MessageRequest m = importieren(
        datei, spalten, QStringLiteral("0 Datensätze neu übernommen, 0 geändert, 0 übersprungen."));
    EXPECT_TRUE(
        m.text.contains(QStringLiteral("3 vorhandene Datensätze stimmten schon mit der Datei überein.")))
        << m.text.toStdString();
}

}  // namespace ExImBefundeTestDetail
