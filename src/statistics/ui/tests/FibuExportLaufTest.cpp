// "Export FIBU (intern)" as a user runs it: range and date typed into
// "FIBU-Export", the file byte for byte, the message; cancelling and a
// missing configuration write nothing.
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include "addresses/core/ADRV3ClsIntern.h"
#include "base/core/FolderSettings.h"
#include "base/core/ProgramIdentity.h"
#include "base/platform/Registry.h"
#include "documents/core/tests/DialogeTestSupport.h"
#include "statistics/core/FibuExport.h"
#include "statistics/core/FibuSite.h"
#include "statistics/ui/FibuExportLauf.h"
#include "statistics/ui/Zk4FibuExportFrm.h"
#include "statistics/ui/tests/ListenObjekt.h"
#include "testsupport/widgets/Tippen.h"
#include "ui/core/DialogRegistry.h"

namespace {

using namespace zk::statistics;

using Liste = StatistikUiTest::ListenObjekt;

// Gives each test a project with one invoice, 0007 for customer HUBER, and a list object that
// refers to it. The tests queue their window scripts and expected messages first and then start
// the export, which meets them in that order.
class FibuLauf : public DialogeTest::Projekt {
protected:
    void SetUp() override {
        DialogeTest::Projekt::SetUp();
        zk::folderSettings().glExpPf = folder() + QStringLiteral("/");
        // The export's window is created by name, so its factory has to be registered before a
        // run.
        dialoge->add(QStringLiteral("Zk4FibuExportFrm"), [] { return std::make_unique<Zk4FibuExportFrm>(); });
        BIBModul01::Reg_SetValue(BIBModul01::HKEY_LOCAL_MACHINE, zk::programIdentity().gProgramKey,
                                 QStringLiteral("VelmarLVW"),
                                 QString::fromLatin1(ADRV3ClsIntern::kInternWort));
        const QString z5r = projekt + QStringLiteral(".Z5R");
        { DialogeTest::Offen neu(z5r, 999); }
        kopf = std::make_unique<DialogeTest::Offen>(z5r, 100);
        QString key = QStringLiteral("0007"), datei = z5r;
        qint32 satz = 0;
        bool done = false;
        // The insertion yields the record number in satz; the record itself is then read, changed
        // and written back under that number.
        ASSERT_TRUE(BIBModul01::DB_InsertKey(datei, key, 101, kopf->kanal, kopf->letzter, satz, done));
        QByteArray b;
        ASSERT_TRUE(zk::storage::GetRecord(kopf->kanal, satz, b).ok());
        GLTyp::RechnungKopf r = GLTyp::RechnungKopf::fromBytes(b);
        // 240 gross at 20 percent is 200 net and 40 tax, the -200,00 and -40,00 of the expected
        // line.
        r.RBet = 240;
        r.Mwst = 20;
        // A zero date comes out as an empty Belegdat field.
        r.Dat = 0;
        r.KdNr = QStringLiteral("HUBER");
        ASSERT_TRUE(zk::storage::PutRecord(kopf->kanal, satz, r.toBytes()).ok());
        // The list works on the channel that kopf opened, so kopf has to stay open as long as an
        // export runs.
        liste.k = kopf->kanal;
        liste.l = kopf->letzter;
    }
    // Stores the three account values of the internal export, all as 4000. A test that leaves this
    // call out runs without configuration.
    void konten() {
        for (const char* n : {kWertInland, kWertDeCz, kWertSonst})
            BIBModul01::Reg_SetValue(BIBModul01::HKEY_LOCAL_MACHINE, zk::programIdentity().gProgramKey,
                                     QString::fromLatin1(n), QStringLiteral("4000"));
    }
    // Queues the script for the next export window: it types 0001 to 0009 and the booking date,
    // then clicks OK or cancel. Nothing happens until a run opens the window, so the call has to
    // come before ausfuehren().
    void tippen(bool ok) {
        ui().expectWindow(QStringLiteral("Zk4FibuExportFrm"), [ok](QObject& o) {
            auto& w = static_cast<Zk4FibuExportFrm&>(o);
            QTest::keyClicks(w.Im[0], QStringLiteral("0001"));
            QTest::keyClicks(w.Im[1], QStringLiteral("0009"));
            QTest::keyClicks(w.Im[2], QStringLiteral("20261231"));
            QTest::mouseClick(w.Cmd[ok ? 0 : 1], Qt::LeftButton);
            // The result is 1 for cancel too, so a run cannot tell the two buttons apart by it.
            return 1;
        });
    }
    zk::DialogRegistryScope dialoge;
    std::unique_ptr<DialogeTest::Offen> kopf;
    Liste liste;
};

TEST_F(FibuLauf, TypedRangeAndDateGiveTheFileByteForByte) {
    konten();
    tippen(true);
    ui().expectMessage(QStringLiteral("Die FIBU-Schnittstellendatei wurde unter"));
    FibuExportLauf lauf(FibuExportLauf::Art::Intern);
    lauf.setPListe(&liste);
    const QString datei = lauf.ausfuehren();
    ASSERT_FALSE(datei.isEmpty());
    // One heading line and one invoice line, both ended by CR LF, with tabs between the fields.
    // The typed date appears as Buchdat, and Gkto and Belegdat stay empty, which gives the doubled
    // tabs.
    EXPECT_EQ(
        zk::test::ReadFile(datei),
        QByteArray(
            "Konto\tGkto\tBelegnr\tSymbol\tBuchdat\tBelegdat\tBucode\tBetrag\tSteuercode\tMwst\tSteuer\t"
            "Text\r\n4000\t\t0007\tAR\t20261231\t\t2\t-200,00\t3\t20\t-40,00\tWartung HUBER\r\n"));
}

// The range boxes upper-case what is typed letter for letter: an umlaut
// keeps its capital and ß stays, so the box holds as many characters as typed.
TEST_F(FibuLauf, TheRangeBoxesUpperCaseLetterForLetter) {
    Zk4FibuExportFrm w;
    w.show();
    w.Im[0]->setFocus();
    // Upper-casing the whole string would turn ß into SS and give RÜ-MASS, seven characters for
    // the six typed.
    zk::test::Tippen(w.Im[0], QStringLiteral("rü-maß"));
    EXPECT_EQ(w.Im[0]->text(), QStringLiteral("RÜ-MAß"));
}

// Runs the same export object twice without konten(): first cancelled, with no message expected,
// then confirmed, where the message has to name the missing value.
TEST_F(FibuLauf, CancelAndMissingConfigurationWriteNothing) {
    tippen(false);
    FibuExportLauf lauf(FibuExportLauf::Art::Intern);
    lauf.setPListe(&liste);
    EXPECT_TRUE(lauf.ausfuehren().isEmpty());
    tippen(true);
    ui().expectMessage(QString::fromLatin1(kWertInland));
    EXPECT_TRUE(lauf.ausfuehren().isEmpty());
    EXPECT_FALSE(QFile::exists(folder() + QStringLiteral("/Zk4Rechnungsliste_FIBU.txt")));
}

// The typed range and booking date are checked in the window, before the
// configuration is read: each faulty entry is said, the window stays open
// with the field to mend. Without configuration every missing value is
// named as a value of the machine, with the README's section.
TEST_F(FibuLauf, ProductCodeExportChecksTheEntriesThenNamesTheMachineValues) {
    // One faulty entry: the three texts to type, a part of the message it must raise, and the
    // index of the box that must then have the focus.
    struct Fall {
        const char *von, *bis, *datum, *meldung;
        int feld;
    };
    // Both 2026AB31 and 31.12.26 have eight characters, so a check of the length alone would let
    // them through; 20260231 is all digits and fails only on the calendar.
    const Fall faelle[] = {
        {"0001", "", "20261231", "bis zu der exportiert wird", 1},
        {"0009", "0001", "20261231", "„0009“ unter „von“ liegt nach „0001“", 0},
        {"0001", "0009", "2026AB31", "„2026AB31“ ist kein Datum", 2},
        {"0001", "0009", "31.12.26", "„31.12.26“ ist kein Datum", 2},
        {"0001", "0009", "20260231", "den 31.02.2026 gibt es nicht", 2},
    };
    // The script runs inside ausfuehren() further down and takes faelle by reference. It goes
    // through all faulty entries in the one open window.
    ui().expectWindow(QStringLiteral("Zk4FibuExportFrm"), [&](QObject& o) {
        auto& w = static_cast<Zk4FibuExportFrm&>(o);
        w.show();
        for (const Fall& f : faelle) {
            const char* werte[] = {f.von, f.bis, f.datum};
            for (int i = 0; i < 3; ++i) {
                // The window keeps its entries after a refusal, so each box is emptied before the
                // next case is typed.
                w.Im[i]->clear();
                QTest::keyClicks(w.Im[i], QString::fromUtf8(werte[i]));
            }
            QTest::mouseClick(w.Cmd[0], Qt::LeftButton);
            EXPECT_TRUE(w.isVisible()) << f.meldung;
            EXPECT_FALSE(w.Ok()) << f.meldung;
            EXPECT_EQ(w.focusWidget(), w.Im[f.feld]) << f.meldung;
        }
        // The last case left the valid range 0001 to 0009 in place, so a real date is enough to
        // make OK accept.
        w.Im[2]->clear();
        QTest::keyClicks(w.Im[2], QStringLiteral("20260228"));
        QTest::mouseClick(w.Cmd[0], Qt::LeftButton);
        EXPECT_TRUE(w.Ok());
        return 1;
    });
    // One message for each faulty entry, in the order of the table, and after them the one about
    // the missing configuration.
    for (const Fall& f : faelle) ui().expectMessage(QString::fromUtf8(f.meldung));
    ui().expectMessage(QStringLiteral("Werte des Rechners"));
    FibuExportLauf lauf(FibuExportLauf::Art::Site);
    lauf.setPListe(&liste);
    EXPECT_TRUE(lauf.ausfuehren().isEmpty());
    // The configuration message came last, after the entries had been accepted.
    const QString text = ui().shownMessages().back().text;
    // The number is padded to two digits: FibuSiteKonten01 to FibuSiteKonten14.
    for (int c = 1; c <= 14; ++c)
        EXPECT_TRUE(text.contains(QStringLiteral("FibuSiteKonten%1").arg(c, 2, 10, QLatin1Char('0'))));
    for (const char* n : {"FibuSiteKontoDE", "FibuSiteKonzern", "FibuSiteKurzname"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(n))) << n;
    // Where the values go, in the user's language: the machine's file and the program key.
    EXPECT_TRUE(
        text.contains(QDir::toNativeSeparators(BIBModul01::Reg_HiveFile(BIBModul01::HKEY_LOCAL_MACHINE))))
        << text.toStdString();
    EXPECT_TRUE(text.contains(zk::programIdentity().gProgramKey)) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("Installation values"))) << text.toStdString();
    EXPECT_FALSE(QFile::exists(folder() + QStringLiteral("/Zk4Rechnungsliste_FIBU_SITE.txt")));
}

TEST_F(FibuLauf, ProductCodeExportRefusesACustomerWithoutDebtorAccount) {
    adresse(QStringLiteral("HUBER"), QStringLiteral("ATU1"));  // found, but no debtor account
    const auto setzen = [](const QString& n, const QString& v) {
        BIBModul01::Reg_SetValue(BIBModul01::HKEY_LOCAL_MACHINE, zk::programIdentity().gProgramKey, n, v);
    };
    // All fourteen accounts and the three single values below are set, the same seventeen names
    // the test above finds reported as missing, so the run gets past the configuration and reaches
    // the customer.
    for (int c = 1; c <= 14; ++c)
        setzen(QStringLiteral("FibuSiteKonten%1").arg(c, 2, 10, QLatin1Char('0')),
               QStringLiteral("1;2;3;4;5"));
    setzen(QStringLiteral("FibuSiteKontoDE"), QStringLiteral("9"));
    setzen(QStringLiteral("FibuSiteKonzern"), QStringLiteral("TOCHTER"));
    setzen(QStringLiteral("FibuSiteKurzname"), QStringLiteral("VLW"));
    tippen(true);
    // The refusal names the invoice and, in brackets, its customer.
    ui().expectMessage(QStringLiteral("0007   (HUBER)"));
    FibuExportLauf lauf(FibuExportLauf::Art::Site);
    lauf.setPListe(&liste);
    EXPECT_TRUE(lauf.ausfuehren().isEmpty());
    EXPECT_FALSE(QFile::exists(folder() + QStringLiteral("/Zk4Rechnungsliste_FIBU_SITE.txt")));
}

// An invoice whose building project carries no product code would give a
// revenue line without an account: the export names it and writes nothing.
TEST_F(FibuLauf, ProductCodeExportRefusesAnInvoiceItCannotAssign) {
    const auto setzen = [](const QString& n, const QString& v) {
        BIBModul01::Reg_SetValue(BIBModul01::HKEY_LOCAL_MACHINE, zk::programIdentity().gProgramKey, n, v);
    };
    // The configuration is complete here as well, so the refusal comes from the invoice. Unlike
    // the test before, no address is stored for HUBER.
    for (int c = 1; c <= 14; ++c)
        setzen(QStringLiteral("FibuSiteKonten%1").arg(c, 2, 10, QLatin1Char('0')),
               QStringLiteral("1;2;3;4;5"));
    setzen(QStringLiteral("FibuSiteKontoDE"), QStringLiteral("9"));
    setzen(QStringLiteral("FibuSiteKonzern"), QStringLiteral("TOCHTER"));
    setzen(QStringLiteral("FibuSiteKurzname"), QStringLiteral("VLW"));
    tippen(true);
    ui().expectMessage(QStringLiteral("keinem Erlöskonto"));
    FibuExportLauf lauf(FibuExportLauf::Art::Site);
    lauf.setPListe(&liste);
    EXPECT_TRUE(lauf.ausfuehren().isEmpty());
    // Stops the test here if no message was shown, since back() on an empty container is
    // undefined.
    ASSERT_FALSE(ui().shownMessages().empty());
    // The brackets after the invoice number are empty here.
    EXPECT_TRUE(ui().shownMessages().back().text.contains(QStringLiteral("0007   ()")))
        << ui().shownMessages().back().text.toStdString();
    EXPECT_FALSE(QFile::exists(folder() + QStringLiteral("/Zk4Rechnungsliste_FIBU_SITE.txt")));
}

}  // namespace
