// The print options dialog as a user works it: what each kind shows, the
// options saved on printing and on cancelling, several marked documents,
// the e-invoice refusal, the deduction's VAT part, the letterhead folder
// and the globals given back on closing; opened from one of two lists, the
// documents it prints are that list's.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include "base/core/CurrentProject.h"
#include "base/core/FolderSettings.h"
#include "base/core/ProgramIdentity.h"
#include "base/platform/Registry.h"
#include "base/storage/RecordFileStore.h"
#include "docprint/core/tests/DruckLaufTestSupport.h"
#include "docprint/ui/Zk4AnReDruckenFrm.h"
#include "documents/core/DokumentArten.h"
#include "documents/core/DruckAuswahlListe.h"
#include "documents/core/DruckOptionen.h"
#include "documents/core/ListenDruckAustausch.h"
#include "grid/ui/GridWidget.h"
#include "quotes/core/tests/MenueListeAttrappe.h"
#include "ui/core/DialogRegistry.h"
#include "ui/widgets/ElidingLabel.h"
#include "ui/widgets/MaskedLineEdit.h"

namespace Zk4AnReDruckenFrmTestDetail {

namespace A = modZk4_01::DokumentArt;
using modZk4_01::KopfRolle;

class DruckDialog : public zk::test::Fixture {
protected:
    DruckDialog() {
        zk::currentProject().gProjekt = projekt;
        zk::currentProject().gProjWaehrung = QStringLiteral("EUR");
        zk::currentProject().gDokuSysAktiv = false;
        zk::folderSettings().glZk4DrckKopfPfad = vorgabe;
        QDir().mkpath(vorgabe);
    }
    // Documents 0001 and 0002 of `art` (VAT 20, 0002 with a conversion rate of 1.5).
    void anlegen(qint16 art) {
        std::vector<zk::test::TestBeleg> belege(2);
        belege[0].nr = QStringLiteral("0001");
        belege[1].nr = QStringLiteral("0002");
        belege[1].kopf = [](modZk4_01::DokumentKopf& k) {
            k.setText(k.feld("FWaeh"), QStringLiteral("CHF"));
            k.setF64(k.feld("FWaehF"), 1.5);
        };
        zk::test::BelegeAnlegen(projekt, art, belege);
        zk::test::ListeFuellen(liste, {QStringLiteral("0001"), QStringLiteral("0002")});
        liste.setMarked(1, true);
        liste.setActiveCell(1, 1);
    }
    std::unique_ptr<Zk4AnReDruckenFrm> oeffnen(qint16 art) {
        auto w = std::make_unique<Zk4AnReDruckenFrm>();
        w->pAktion = art;
        w->pDruckListe = modZk4_01::DruckListeVon(liste);
        w->Form_Load();
        return w;
    }
    QList<QVariant> optionen(qint16 art, const char* nr) const {
        modZk4_01::DokumentKopf k(*modZk4_01::DokumentArtVon(art),
                                  zk::test::KopfLesen(projekt, art, QString::fromLatin1(nr)));
        QString pfad = projekt + QStringLiteral(".Z5F");
        qint16 kanal = 0;
        qint32 hoechster = 0;
        bool war = false;
        BIBModul01::DB_Open(pfad, 100, kanal, hoechster, war);
        QList<QVariant> o(modZk4_01::kDruckOptAnzahl + 1);
        qint32 start = k.i32(KopfRolle::DruckOptionen);
        EXPECT_TRUE(modZk4_01::DruckOptionenLesenSchreiben(1, start, kanal, hoechster, o));
        BIBModul01::DB_Close(kanal, war);
        return o;
    }
    static void tippen(zk::MaskedLineEdit* f, const QString& text) {
        f->setFocus();
        f->selectAll();
        QTest::keyClicks(f, text);
    }

    QString projekt = path(QStringLiteral("BAU"));
    QString vorgabe = path(QStringLiteral("Vorgabe/"));
    zk::grid::GridModel liste;
    zk::print::PrintOutputSlot::Scope<zk::test::AusgabeAufzeichnung> ausgabe;
};

TEST_F(DruckDialog, EachKindShowsItsControlsAndTabs) {
    struct Fall {
        qint16 art;
        const char* titel;
        int tabs;
        bool mengeNull, skonto, eRechnung, preise;
    };
    const Fall faelle[] = {{A::Anbot, "Anbot drucken", 2, true, false, false, true},
                           {A::Rechnung, "Rechnung drucken", 2, false, true, true, true},
                           {A::Bestellung, "Bestellungen drucken", 2, false, false, false, true},
                           {A::Lieferschein, "Lieferscheine drucken", 1, false, false, false, false},
                           {A::Auftrag, "Aufträge drucken", 2, true, false, false, true}};
    int n = 0;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.titel);
        projekt = path(QStringLiteral("BAU%1").arg(++n));
        zk::currentProject().gProjekt = projekt;
        anlegen(f.art);
        auto w = oeffnen(f.art);
        w->show();
        EXPECT_EQ(w->windowTitle(), QString::fromUtf8(f.titel));
        EXPECT_EQ(w->TabStrip1->count(), f.tabs);
        EXPECT_EQ(w->Chk[7]->isVisible(), f.mengeNull);
        EXPECT_EQ(!w->FraSkonto->isHidden(), f.skonto);
        EXPECT_EQ(!w->FraAbzug->isHidden(), f.skonto);
        EXPECT_EQ(w->Cmd[3]->isVisible(), f.eRechnung);
        EXPECT_EQ(w->Chk[2]->isVisible(), f.preise);
        EXPECT_TRUE(w->FraOptionen->isEnabled());
        EXPECT_EQ(w->Cmb->count(), 11);
        EXPECT_FALSE(w->Chk[4]->isVisible());
        w->Cmd_Click(2);
    }
}

// "&Bildschirm": the options as set are saved before the print, the line
// spacing becomes the default, and the document goes to the viewer.
TEST_F(DruckDialog, ScreenSavesTheOptionsAndPrints) {
    anlegen(A::Anbot);
    auto w = oeffnen(A::Anbot);
    w->show();
    w->Chk[2]->setChecked(false);
    w->Cmb->setCurrentIndex(3);
    w->TabStrip1->setCurrentIndex(1);
    tippen(w->Im[0], QStringLiteral("5"));
    QTest::mouseClick(w->Cmd[0], Qt::LeftButton);
    EXPECT_EQ(ausgabe->gezeigt.size(), 1u);
    const QList<QVariant> o = optionen(A::Anbot, "0001");
    EXPECT_EQ(o[3].toInt(), 0);
    EXPECT_EQ(o[6].toInt(), 3);
    EXPECT_DOUBLE_EQ(o[7].toDouble(), 5.0);
    EXPECT_EQ(BIBModul01::Reg_GetInt(BIBModul01::HKEY_CURRENT_USER, zk::programIdentity().gProgramKey,
                                     QStringLiteral("ZkDrZeiAbst"), -1),
              3);
}

// The skonto percentages take nothing outside 0 to 100 %, and the
// surcharge percentages nothing beyond -100 to 100 % (a minus makes them a
// discount).
TEST_F(DruckDialog, PercentagesOutsideTheirRangeAreRefusedAsTyped) {
    anlegen(A::Rechnung);
    auto w = oeffnen(A::Rechnung);
    w->show();
    const struct {
        int feld;
        const char* getippt;
        const char* text;
    } cases[] = {{11, "150,50", "15,50"}, {13, "-3,00", "3,00"}, {9, "2,5", "2,5"},
                 {0, "-3", "-3"},         {3, "120", "12"},      {17, "-101", "-10"}};
    for (const auto& c : cases) {
        w->TabStrip1->setCurrentIndex(c.feld == 9 || c.feld == 11 || c.feld == 13 ? 0 : 1);
        tippen(w->Im[size_t(c.feld)], QString::fromLatin1(c.getippt));
        EXPECT_EQ(w->Im[size_t(c.feld)]->text(), QString::fromLatin1(c.text)) << c.feld;
    }
    QTest::mouseClick(w->Cmd[2], Qt::LeftButton);
}

TEST_F(DruckDialog, CancelAndEscapeSaveWithoutPrinting) {
    anlegen(A::Rechnung);
    {
        auto w = oeffnen(A::Rechnung);
        w->show();
        w->Chk[0]->setChecked(true);
        QTest::mouseClick(w->Cmd[2], Qt::LeftButton);
    }
    EXPECT_EQ(optionen(A::Rechnung, "0001")[1].toInt(), 1);
    {
        auto w = oeffnen(A::Rechnung);
        w->show();
        w->Chk[0]->setChecked(false);
        QTest::keyClick(w.get(), Qt::Key_Escape);
    }
    EXPECT_EQ(optionen(A::Rechnung, "0001")[1].toInt(), 0);
    EXPECT_TRUE(ausgabe->gezeigt.empty() && ausgabe->gedruckt.empty());
}

// Several marked documents: shown, unchangeable, never saved.
TEST_F(DruckDialog, SeveralMarkedDocumentsAreShownNotSaved) {
    anlegen(A::Rechnung);
    liste.setMarked(2, true);
    const QByteArray vorher = zk::test::KopfLesen(projekt, A::Rechnung, QStringLiteral("0001"));
    auto w = oeffnen(A::Rechnung);
    w->show();
    EXPECT_FALSE(w->FraOptionen->isEnabled());
    EXPECT_FALSE(w->FraZuschlaege->isEnabled());
    EXPECT_FALSE(w->Cmd[3]->isEnabled());
    w->Cmb->setCurrentIndex(9);
    w->Cmd_Click(2);
    EXPECT_EQ(zk::test::KopfLesen(projekt, A::Rechnung, QStringLiteral("0001")), vorher);
}

TEST_F(DruckDialog, CurrencyTabFollowsTheConversionRate) {
    anlegen(A::Anbot);
    liste.setMarked(1, false);
    liste.setMarked(2, true);
    liste.setActiveCell(1, 2);
    auto w = oeffnen(A::Anbot);
    w->show();
    ASSERT_EQ(w->TabStrip1->count(), 3);
    EXPECT_EQ(w->TabStrip1->tabText(2), QStringLiteral("&3 - Währungsumrechnung"));
    EXPECT_EQ(w->Opt[1]->text(), QStringLiteral("Ausdruck in Fremdwährung (CHF)"));
    EXPECT_EQ(w->Opt[2]->text(), QStringLiteral("Doppelte Preisausweisung (EUR und CHF)"));
    w->TabStrip1->setCurrentIndex(2);
    w->Opt[2]->click();
    EXPECT_FALSE(w->Chk[4]->isEnabled());
    w->Cmd_Click(2);
    EXPECT_EQ(optionen(A::Anbot, "0002")[5].toInt(), 2);
}

// A surcharge after VAT cannot go into an e-invoice: refused with where to
// enter it instead, saved, the dialog stays.
TEST_F(DruckDialog, EInvoiceWithASurchargeAfterVatIsRefused) {
    anlegen(A::Rechnung);
    auto w = oeffnen(A::Rechnung);
    w->show();
    w->Im[8]->setText(QStringLiteral("10,00"));
    ui().expectMessage(QStringLiteral("unter „Pauschal“ vor der Umsatzsteuer"));
    w->Cmd_Click(3);
    EXPECT_TRUE(w->isVisible());
    EXPECT_DOUBLE_EQ(optionen(A::Rechnung, "0001")[15].toDouble(), 10.0);
    EXPECT_TRUE(ausgabe->gezeigt.empty());
    w->Cmd_Click(2);
}

// A line after the VAT the e-invoice's rule cannot read (a "Nachlass" in
// percent after the VAT) is refused before printing, saying where a
// retention and where a deduction belong; partial invoices on both
// deduction lines ask first, as only the first carries its VAT, and "Nein"
// keeps the dialog without printing.
TEST_F(DruckDialog, EInvoiceChecksTheLinesAfterTheVatByTheRule) {
    anlegen(A::Rechnung);
    auto w = oeffnen(A::Rechnung);
    w->show();
    w->Im[16]->setText(QStringLiteral("Nachlass"));
    w->Im[17]->setText(QStringLiteral("-2,00"));
    ui().expectMessage(QStringLiteral("ein Einbehalt steht mit negativem Wert"));
    w->Cmd_Click(3);
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(ausgabe->gezeigt.empty());

    w->Im[16]->setText(QString());
    w->Im[17]->setText(QStringLiteral("0,00"));
    w->Im[14]->setText(QStringLiteral("48000"));
    w->Im[7]->setText(QStringLiteral("TR 2025-03"));
    w->Im[8]->setText(QStringLiteral("-24000"));
    ui().expectMessage(QStringLiteral("nur die erste trägt ihre Umsatzsteuer"), zk::MsgAnswer::vbNo);
    w->Cmd_Click(3);
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(ausgabe->gezeigt.empty());
    EXPECT_DOUBLE_EQ(optionen(A::Rechnung, "0001")[15].toDouble(), -24000.0);
    w->Cmd_Click(2);
}

TEST_F(DruckDialog, VatPartFollowsTheGrossAmountAndBadNumbersSaveZero) {
    anlegen(A::Rechnung);
    auto w = oeffnen(A::Rechnung);
    w->show();
    w->TabStrip1->setCurrentIndex(1);
    w->Im[14]->setText(QStringLiteral("119"));
    EXPECT_EQ(w->Im[15]->text().trimmed(), QStringLiteral("19,83"));
    w->Im[5]->setText(QStringLiteral("abc"));
    w->TabStrip1->setCurrentIndex(0);
    tippen(w->Im[6], QStringLiteral("1234"));
    EXPECT_EQ(w->Im[6]->text(), QStringLiteral("123"));  // three digits at most
    w->Cmd_Click(2);
    const QList<QVariant> o = optionen(A::Rechnung, "0001");
    EXPECT_DOUBLE_EQ(o[26].toDouble(), 119);
    EXPECT_DOUBLE_EQ(o[27].toDouble(), 19.83);
    EXPECT_DOUBLE_EQ(o[12].toDouble(), 0);
    EXPECT_EQ(o[18].toInt(), 123);
}

// The folder: a cancelled choice keeps it, a chosen one is stored with the
// document and taken again next time; the globals are back after closing.
TEST_F(DruckDialog, LetterheadFolderIsStoredWithTheDocument) {
    anlegen(A::Anbot);
    const QString ordner = path(QStringLiteral("Formulare"));
    QDir().mkpath(ordner);
    {
        auto w = oeffnen(A::Anbot);
        w->show();
        ui().expectFile(std::nullopt);
        w->cmdDruckForm->click();
        EXPECT_EQ(w->lblDruckForm->text(), vorgabe);
        ui().expectFile(ordner);
        w->cmdDruckForm->click();
        EXPECT_EQ(w->lblDruckForm->text(), ordner + QLatin1Char('/'));
        EXPECT_EQ(zk::folderSettings().glZk4DrckKopfPfad, ordner + QLatin1Char('/'));
        w->Cmd_Click(2);
    }
    EXPECT_EQ(zk::folderSettings().glZk4DrckKopfPfad, vorgabe);
    auto w = oeffnen(A::Anbot);
    EXPECT_EQ(w->lblDruckForm->text(), ordner + QLatin1Char('/'));
    w->Cmd_Click(2);
    EXPECT_EQ(zk::folderSettings().glZk4DrckKopfPfad, vorgabe);
}

// With the customer-documents link on, "&Drucker" is off; the maker-internal
// switch turns it on and the link off until the dialog closes.
TEST_F(DruckDialog, PrinterSwitchWithTheDocumentLink) {
    anlegen(A::Rechnung);
    zk::currentProject().gDokuSysAktiv = true;
    auto w = oeffnen(A::Rechnung);
    w->show();
    EXPECT_FALSE(w->Cmd[1]->isEnabled());
    w->ChkPrintBtn->click();
    EXPECT_TRUE(w->Cmd[1]->isEnabled());
    EXPECT_FALSE(zk::currentProject().gDokuSysAktiv);
    w->Cmd_Click(2);
    EXPECT_TRUE(zk::currentProject().gDokuSysAktiv);
}

TEST_F(DruckDialog, ADocumentNotFoundClosesWithoutReadingOrWriting) {
    anlegen(A::Auftrag);
    zk::test::ListeFuellen(liste, {QStringLiteral("0009")});
    liste.setActiveCell(1, 1);
    ui().expectMessage(QStringLiteral("0009"));
    auto w = oeffnen(A::Auftrag);
    EXPECT_FALSE(w->Cmd[0]->isEnabled());
    EXPECT_FALSE(w->Cmd[1]->isEnabled());
    w->Cmd_Click(2);
}

// Two quote lists over one project, each with its own rows marked, and a
// window of the list's class name that shows the first list's grid: F8 on
// the second list prints its marked quotes, in row order, and writes their
// new totals into its rows; the first list's quote and rows stay as they
// were.
TEST_F(DruckDialog, PrintsTheMarkedDocumentsOfTheListItWasOpenedFrom) {
    std::vector<zk::test::TestBeleg> belege;
    for (const char* text : {"Wandfliesen", "Bodenfliesen", "Randleisten"}) {
        zk::test::TestBeleg q;
        q.nr = QStringLiteral("000%1").arg(belege.size() + 1);
        q.positionen = {zk::test::Pos("N", "1", text, 10, 20), zk::test::Pos("SG", "", "")};
        belege.push_back(q);
    }
    zk::test::BelegeAnlegen(projekt, A::Anbot, belege);
    QuotesTest::ListeAttrappe<> erste(projekt, A::Anbot), zweite(projekt, A::Anbot);
    erste.SS().setMarked(1, true);
    zweite.SS().setMarked(3, true);
    zweite.SS().setMarked(2, true);
    zweite.SS().setActiveCell(1, 3);
    QWidget namensvetter;
    namensvetter.setObjectName(QStringLiteral("Zk4AnbotsListeFrm"));
    new zk::grid::GridWidget(&namensvetter, &erste.SS());

    zk::DialogRegistryScope dialoge;
    dialoge->add(ListenDruckAustausch::kDruckDialog, [] { return std::make_unique<Zk4AnReDruckenFrm>(); });
    zk::print::PrintOutputSlot::Scope<zk::test::SeitenTexte> seiten;
    ui().expectWindow(ListenDruckAustausch::kDruckDialog, [](QObject& o) {
        auto& d = dynamic_cast<Zk4AnReDruckenFrm&>(o);
        d.show();
        EXPECT_FALSE(d.FraOptionen->isEnabled()) << "two documents marked";
        QTest::mouseClick(d.Cmd[0], Qt::LeftButton);  // "&Bildschirm"
        return 1;
    });
    ListenDruckAustausch::Ausfuehren(ListenDruckAustausch::Liste::Anbote,
                                     ListenDruckAustausch::Menue::Drucken, 0, zweite, {});
    ui().verifyAllUsed();

    ASSERT_EQ(seiten->gezeigt, 1);
    const QString t = seiten->alles();
    EXPECT_FALSE(t.contains(QStringLiteral("Wandfliesen"))) << t.toStdString();
    ASSERT_TRUE(t.contains(QStringLiteral("Bodenfliesen"))) << t.toStdString();
    EXPECT_GT(t.indexOf(QStringLiteral("Randleisten")), t.indexOf(QStringLiteral("Bodenfliesen")))
        << t.toStdString();
    const auto summen = [](zk::grid::GridModel& ss) {
        QStringList z;
        for (int r = 1; r <= ss.maxRows(); ++r) z.append(ss.text(8, r).trimmed());
        return z;
    };
    EXPECT_EQ(summen(erste.SS()), (QStringList{"", "", ""}));
    const QStringList zweiteSummen = summen(zweite.SS());
    EXPECT_TRUE(zweiteSummen[0].isEmpty());
    EXPECT_FALSE(zweiteSummen[1].isEmpty());
    EXPECT_FALSE(zweiteSummen[2].isEmpty());
}

}  // namespace Zk4AnReDruckenFrmTestDetail
