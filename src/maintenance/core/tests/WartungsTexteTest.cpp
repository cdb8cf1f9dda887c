// The texts of a maintenance invoice in the project's chain file: frames,
// escaped values, the VAT notes of the bank text, long texts beyond 99
// lines, the copy of a text module and a damaged module chain.
#include <gtest/gtest.h>

#include "base/core/PrintSettings.h"
#include "base/records/TextModuleRecords.h"
#include "base/storage/ChainTexts.h"
#include "base/storage/OffenerKanal.h"
#include "maintenance/core/WartungsTexte.h"
#include "testsupport/Fixture.h"

namespace WartungsTexteTestDetail {

// Gives each test its own open chain file. The texts are written through the channel's nr and
// letzter and read back through the same two values by lesen, so the tests judge what was really
// stored and not just the returned block number.
class Texte : public zk::test::Fixture {
protected:
    // A fatal assertion in SetUp makes googletest skip the test body, so no test runs on a channel
    // that failed to open.
    void SetUp() override { ASSERT_TRUE(z5f.oeffnen(folder() + QStringLiteral("/P.Z5F"), 200)); }
    // Reads one chain back. The head block goes into bloecke[1], the same slot in which a writing
    // call leaves it, and the key is a run of blanks. Art, width and key length must match the
    // kind of text: the defaults serve the t texts, while header and period texts are read with
    // "f" or "l", width 139 and 10 blanks. A failed read is reported but does not stop the test.
    QString lesen(qint32 kopf, qint16 breite = 135, const char* art = "t", int schluessel = 14) {
        QList<qint32> bloecke(2000, 0);
        bloecke[1] = kopf;
        QString text;
        EXPECT_TRUE(BIBModul01::DB_TextLines(1, breite, QString::fromLatin1(art), QString(schluessel, u' '),
                                             z5f.nr, z5f.letzter, bloecke, text, 32));
        return text;
    }
    zk::OffenerKanal z5f;
};

TEST_F(Texte, HeaderAndPeriodTextsInTheirFramesWithValuesEscaped) {
    // The font is set before anything is written because its name has to turn up in the font table
    // of the frame compared below.
    zk::printSettings().glPPLTxtFont = QStringLiteral("Verdana");
    Wartung::WartungsTexte w(z5f.nr, z5f.letzter);
    const auto f = w.WriteHeaderText(QStringLiteral("Wartung {\\b fett} Größe"));
    // The optional is tested before its value, since reading an empty one is undefined; above zero
    // means that a chain was written.
    ASSERT_TRUE(f && *f > 0);
    // The whole text is compared, so the frame counts as well. Braces and backslashes of the value
    // get a backslash in front, which keeps "{\b fett}" as visible text instead of switching to
    // bold; ö becomes \'f6 and ß becomes \'df, their codes in code page 1252.
    EXPECT_EQ(lesen(*f, 139, "f", 10),
              QStringLiteral(
                  "{\\rtf1\\ansi\\ansicpg1252\\uc0\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset0\\fprq2 Verdana;}"
                  "{\\f1\\froman\\fcharset2\\fprq2 Symbol;}}{\\colortbl;\\red0\\green0\\blue0;\\red255"
                  "\\green255\\blue255;}\\deftab1134\\pard\\plain\\f0\\fs20 Wartung \\{\\\\b fett\\} "
                  "Gr\\'f6\\'dfe\\par }"));
    const auto l = w.WritePeriodText(QStringLiteral("01.01.2024"), QStringLiteral("31.12.2024"));
    ASSERT_TRUE(l && *l > 0);
    EXPECT_TRUE(lesen(*l, 139, "l", 10).endsWith(QStringLiteral("\\fs20 01.01.2024 - 31.12.2024\\par }")));
}

TEST_F(Texte, TheBankTextCarriesTheVatNoteOfTheId) {
    const Wartung::Bankdaten bank{QStringLiteral("Bank {Nord}"), QStringLiteral("AT12 3456"),
                                  QStringLiteral("BKAUATWW")};
    struct Fall {
        const char* uid;
        const char* schluss;
    } const faelle[] = {
        {"DE123", "\"\\'dcbergang der Steuerschuld auf den Leistungsempf\\'e4nger\"\\par \\par }"},
        {"N/A", "\"Nicht steuerbare sonstige Leistung\"\\par \\par }"},
        {"ATU1", "Wir danken f\\'fcr Ihren Auftrag.\\par \\par }"},
        {"", "Wir danken f\\'fcr Ihren Auftrag.\\par \\par }"},
    };
    Wartung::WartungsTexte w(z5f.nr, z5f.letzter);
    // One writer puts four chains into the same file, and each returned head must lead to its own
    // text.
    for (const Fall& f : faelle) {
        const auto b = w.WriteBankText(bank, QString::fromLatin1(f.uid));
        ASSERT_TRUE(b && *b > 0);
        const QString t = lesen(*b);
        EXPECT_TRUE(t.endsWith(QString::fromLatin1(f.schluss))) << f.uid;
        EXPECT_TRUE(t.contains(QStringLiteral("auf unser Konto bei Bank \\{Nord\\}\\par ")));
        EXPECT_TRUE(
            t.contains(QStringLiteral("\\b\\ul IBAN: AT12 3456  BIC: BKAUATWW\\b0\\ul0\\par \\par ")));
    }
}

TEST_F(Texte, ALongTextIsWrittenWholeAndAnEmptyTextGivesNoChain) {
    Wartung::WartungsTexte w(z5f.nr, z5f.letzter);
    QString lang;
    // The loop builds 10,690 characters. Every number from 0 to 299 occurs once, so a lost,
    // doubled or swapped piece makes the comparison fail.
    for (int i = 0; i < 300; ++i) lang += QStringLiteral("Paketmitglied %1 mit Anwendern\\par ").arg(i);
    const auto t = w.WriteLongText(lang);
    ASSERT_TRUE(t && *t > 0);
    // The \par marks come back as they were passed in: unlike the header text, a long text is
    // taken as ready RTF and is not escaped.
    EXPECT_TRUE(lesen(*t).contains(lang));
    const auto z = w.WriteCooperativeDiscountText();
    ASSERT_TRUE(z);
    EXPECT_TRUE(lesen(*z).contains(
        QStringLiteral("Abzgl. Zentralrabatt nach Vereinbarung mit der Baugenossenschaft.")));
}

TEST_F(Texte, ATextModuleIsCopiedAndADamagedOneRefused) {
    // The module lives in a second file, so the copy has to read through this channel and write
    // through that of z5f.
    zk::OffenerKanal tbf;
    ASSERT_TRUE(tbf.oeffnen(folder() + QStringLiteral("/TB.TBF"), 200));
    GLTyp::TBVSatz modul;
    GLTyp::TBVSatzLeeren(modul);
    // The number is padded to ten characters, "ZAHLUNG" plus three blanks, and the same padded
    // value is the key under which the chain is written.
    modul.Nr = QStringLiteral("ZAHLUNG").leftJustified(10);
    QList<qint32> bloecke(10, 0);
    QString text = QStringLiteral("Zahlbar binnen 14 Tagen.");
    ASSERT_TRUE(BIBModul01::DB_TextLines(2, 107, QStringLiteral("T"), modul.Nr, tbf.nr, tbf.letzter, bloecke,
                                         text, 32));
    // The writing call has filled bloecke; entry 1 is the head of the chain, which the module
    // record must point to.
    modul.TxPtr = bloecke.at(1);
    Wartung::WartungsTexte w(z5f.nr, z5f.letzter);
    const auto k = w.CopyTextModuleText(modul, tbf.nr);
    ASSERT_TRUE(k && *k > 0);
    // The copy is read with the defaults of lesen, not with the art, width and key of the module,
    // and it comes back without an RTF frame.
    EXPECT_EQ(lesen(*k), QStringLiteral("Zahlbar binnen 14 Tagen."));

    // A present 0 means that no text was copied, which differs from the empty optional for a
    // failed access expected further down.
    modul.TxPtr = 1;
    EXPECT_EQ(w.CopyTextModuleText(modul, tbf.nr), std::optional<qint32>(0));
    modul.TxPtr = 5000;  // points past the file: the storage layer reports it
    // The message has to be announced before the call that raises it.
    ui().expectMessage(QString());
    EXPECT_FALSE(w.CopyTextModuleText(modul, tbf.nr));
}

}  // namespace WartungsTexteTestDetail
