// The take-over of the generation-2 text modules: the directory records and
// their RTF texts written, the refusals of an empty source and a library
// that holds modules, and modules out of the order of their numbers.
#include <gtest/gtest.h>

#include "base/core/DateUtil.h"
#include "base/core/PrintSettings.h"
#include "base/records/TextModuleRecords.h"
#include "base/storage/KeyedFile.h"
#include "pricelist/core/Zk2TextbausteineKonvertieren.h"
#include "pricelist/core/tests/Zk2TestSupport.h"

namespace Zk2TextbausteineKonvertierenTest {

namespace P = zk::pricelist;
using Zk2Test::Oem;

// Each test writes a source pair (.ZT, .ZTF) with quellen(), runs the take-over, and checks the
// target pair (.TBV, .TBF) through satz() and text(). Both base paths are passed without an
// extension.
class Zk2Textbausteine : public zk::test::Fixture {
protected:
    // The expected results depend on both settings: Rahmen() has Arial in its font table, and the
    // expected Datum is the day set here, 02.03.2026.
    void SetUp() override {
        zk::printSettings().glPPLTxtFont = QStringLiteral("Arial");
        clock().set(QDateTime(QDate(2026, 3, 2), QTime(9, 0)));
    }
    QString quelle() const { return path(QStringLiteral("Zk_TEXTE")); }
    QString ziel() const { return path(QStringLiteral("Textbausteine")); }
    QByteArray tbv() const { return zk::test::ReadFile(ziel() + QStringLiteral(".TBV")); }
    // Records count from 1 and are 128 bytes long, with the header as record 1. The first module
    // is therefore satz(2), bytes 128 to 255.
    GLTyp::TBVSatz satz(int nr) const { return GLTyp::TBVSatz::fromBytes(tbv().mid((nr - 1) * 128, 128)); }
    QString text(const GLTyp::TBVSatz& s) const {
        // The chain is read under the record's own Nr, with the padding it has in the file,
        // starting at its TxPtr.
        return Zk2Test::KetteLesen(ziel() + QStringLiteral(".TBF"), 107, QStringLiteral("T"), s.Nr, s.TxPtr);
    }
    // The directory of `module` (number, title, text lines) and its text file.
    void quellen(const QList<std::tuple<QString, QString, QStringList>>& module) {
        QList<QStringList> ketten;
        for (const auto& m : module) ketten << std::get<2>(m);
        // TextDatei() adds one entry for each chain, even an empty one, so koepfe keeps the same
        // index as module.
        QList<qint32> koepfe;
        zk::test::WriteFile(quelle() + QStringLiteral(".ZTF"),
                            Zk2Test::TextDatei<P::Zk2ModulZeile>(ketten, koepfe));
        // The header counts as record 1, so two modules give 3 as the last record number.
        QByteArray zt = Zk2Test::Kopf(static_cast<qint16>(module.size() + 1), P::Zk2TextModul::kSize);
        for (qsizetype i = 0; i < module.size(); ++i) {
            P::Zk2TextModul m;
            m.Nr = std::get<0>(module.at(i));
            m.Titel = std::get<1>(module.at(i));
            // An empty chain still gets an entry in koepfe, namely the record where the next chain
            // would begin. In the sorting test the entries are 2, 3 and 4, but 4 lies behind the
            // end of the text file, so module 0010 must get 0.
            m.TxPtr = std::get<2>(module.at(i)).isEmpty() ? 0 : koepfe.at(i);
            zt += m.toBytes();
        }
        zk::test::WriteFile(quelle() + QStringLiteral(".ZT"), zt);
    }
};

TEST_F(Zk2Textbausteine, DirectoryRecordsAndRtfTextsAreWritten) {
    // The first text covers two conversions at once: byte 0x81 becomes ü, and the hyphen at the
    // line end disappears so that "wer-" and "den" join to "werden". The second module has no
    // lines and must end with TxPtr 0.
    quellen(
        {{"0001", "Vorbemerkung " + Oem("\x81"), {"Die Arbeiten wer-", "den ausgef" + Oem("\x81") + "hrt."}},
         {"0002", "Leer", {}}});
    ASSERT_EQ(P::Zk2TextbausteineUebernehmen(quelle(), ziel()), P::Zk2Ergebnis::Konvertiert);
    ASSERT_EQ(tbv().size(), 3 * 128);
    const GLTyp::TBVSatz erster = satz(2);
    GLTyp::TBVSatz erwartet;
    GLTyp::TBVSatzLeeren(erwartet);
    erwartet.Nr = QStringLiteral("0001");
    erwartet.Bez = QString::fromUtf8("Vorbemerkung ü");
    erwartet.Datum = BIBModul01::DateToNum(QStringLiteral("02.03.2026"));
    erwartet.Verwendung[0] = -1;
    // The chain's start record is taken from the result, so the test does not fix where the text
    // lies; that it is above 0 and leads to the right text is checked separately below.
    erwartet.TxPtr = erster.TxPtr;
    // Comparing whole records also catches stray values in the fields that TBVSatzLeeren() has set
    // and the test does not name.
    EXPECT_EQ(erster.toBytes(), erwartet.toBytes());
    EXPECT_GT(erster.TxPtr, 0);
    EXPECT_EQ(text(erster), Zk2Test::Rahmen(QString::fromUtf8("Die Arbeiten werden ausgeführt. ")));
    EXPECT_EQ(satz(3).Nr, QStringLiteral("0002").leftJustified(10));
    EXPECT_EQ(satz(3).TxPtr, 0);
}

TEST_F(Zk2Textbausteine, AnEmptySourceOrAFilledLibraryIsRefused) {
    struct Fall {
        qint64 zt;   // bytes of the .ZT, -1 none
        qint64 tbv;  // bytes of the .TBV, -1 none
        const char* meldung;
    };
    // The limits lie close together: a .ZT of 35 bytes is refused like a missing one, and a .TBV
    // of 129 bytes counts as filled while 128, the header alone, is accepted. The missing source
    // must stay first, because the check after the loop reads the first message shown.
    const Fall faelle[] = {
        {-1, -1, "nicht gefunden,\nder Konvertiervorgang wird abgebrochen !"},
        {35, -1, "nicht gefunden,"},
        {72, 129, "existieren bereits,\nder Konvertiervorgang wird abgebrochen !"},
        {72, 128, nullptr},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.zt << " " << f.tbv);
        // The cases share one directory, so what an earlier case left there would otherwise decide
        // the next one.
        QFile::remove(quelle() + QStringLiteral(".ZT"));
        QFile::remove(ziel() + QStringLiteral(".TBV"));
        QFile::remove(ziel() + QStringLiteral(".TBF"));
        if (f.zt >= 0) {
            quellen({{"0001", "Eins", {"Text"}}});
            // quellen() writes a complete directory first; only then is the .ZT brought to the
            // exact length of the case.
            QFile(quelle() + QStringLiteral(".ZT")).resize(f.zt);
        }
        QByteArray alt(f.tbv > 0 ? f.tbv : 0, 'x');
        if (f.tbv == 128) {
            // A library holding its header alone, as the store creates it.
            QString pfad = ziel() + QStringLiteral(".TBV");
            qint16 kanal = 0;
            qint32 last = 0;
            bool w = false;
            ASSERT_TRUE(BIBModul01::DB_Open(pfad, 999, kanal, last, w));
            alt = tbv();
            ASSERT_EQ(alt.size(), 128);
        } else if (f.tbv >= 0) {
            zk::test::WriteFile(ziel() + QStringLiteral(".TBV"), alt);
        }
        if (f.meldung) {
            ui().expectMessage(QString::fromUtf8(f.meldung));
            EXPECT_EQ(P::Zk2TextbausteineUebernehmen(quelle(), ziel()), P::Zk2Ergebnis::Abgelehnt);
            EXPECT_EQ(ui().shownMessages().back().title, QStringLiteral("Achtung"));
            EXPECT_EQ(ui().shownMessages().back().style, zk::MsgStyle::vbCritical);
            // A refusal must leave the library byte for byte as it was and must not create a text
            // file.
            EXPECT_EQ(tbv(), alt);
            EXPECT_FALSE(QFile::exists(ziel() + QStringLiteral(".TBF")));
        } else {
            EXPECT_EQ(P::Zk2TextbausteineUebernehmen(quelle(), ziel()), P::Zk2Ergebnis::Konvertiert);
            EXPECT_EQ(satz(2).Nr.trimmed(), QStringLiteral("0001"));
        }
    }
    // The table holds only parts of the messages; here the full wording is checked once, including
    // the source path without its extension.
    EXPECT_EQ(ui().shownMessages().front().text,
              QStringLiteral("Zk2 - Textbausteine ´") + quelle() +
                  QStringLiteral("´ nicht gefunden,\nder Konvertiervorgang wird abgebrochen !"));
}

TEST_F(Zk2Textbausteine, ModulesOutOfOrderAreSortedForTheSearch) {
    // The numbers stand as 0020, 0003, 0010, and the module without text comes last in the source
    // but in the middle after sorting.
    quellen({{"0020", "Zwanzig", {"zwanzig"}}, {"0003", "Drei", {"drei"}}, {"0010", "Zehn", {}}});
    ASSERT_EQ(P::Zk2TextbausteineUebernehmen(quelle(), ziel()), P::Zk2Ergebnis::Konvertiert);
    EXPECT_EQ(satz(2).Nr.trimmed(), QStringLiteral("0003"));
    EXPECT_EQ(satz(3).Nr.trimmed(), QStringLiteral("0010"));
    EXPECT_EQ(satz(4).Nr.trimmed(), QStringLiteral("0020"));
    // Sorting must move the text along with its module: "drei" was the second chain in the source
    // and now belongs to the first record.
    EXPECT_EQ(text(satz(2)), Zk2Test::Rahmen(QStringLiteral("drei ")));
    QString p = ziel() + QStringLiteral(".TBV");
    qint16 kanal = 0;
    qint32 last = 0;
    bool w = false;
    BIBModul01::DB_Open(p, 102, kanal, last, w);
    QString key = QStringLiteral("0020");
    qint32 gefunden = 0;
    bool da = false;
    ASSERT_TRUE(BIBModul01::DB_Seek(key, last, 111, kanal, gefunden, da));
    EXPECT_TRUE(da);
    // Module 0020 was record 2 in the source; as the highest of three numbers behind the header it
    // is now record 4.
    EXPECT_EQ(gefunden, 4);
    BIBModul01::DB_Close(kanal, w);
}

}  // namespace Zk2TextbausteineKonvertierenTest
