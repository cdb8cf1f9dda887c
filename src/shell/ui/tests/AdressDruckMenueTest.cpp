// The address print wizard as a user reaches it in the running program:
// Extras -> "&Adressverwaltung", then the print menu's address list on the
// shown address, the landscape list to the printer, the free list of a
// chosen template, the address sheet's quick print, the serial-letter
// manager's data source and the contact log; what the viewer and the
// printer get.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>

#include <functional>

#include "addresseditor/core/tests/AdrEditorFixture.h"
#include "addresseditor/ui/ADRBearbeitenFrm.h"
#include "addressprint/core/SteuerDatei.h"
#include "addressprint/core/tests/AdressdruckTestSupport.h"
#include "addressprint/core/tests/AusgabeAttrappe.h"
#include "addressprint/ui/ADRDruckenFrm.h"
#include "addressprint/ui/ADRKontakeDruckFrm.h"
#include "addressprint/ui/ADRSBDruckenFrm.h"
#include "base/core/FolderSettings.h"
#include "grid/ui/GridWidget.h"
#include "shell/core/tests/RecordingPrograms.h"
#include "shell/hooks/ShellCommands.h"
#include "shell/ui/MDIMain.h"
#include "shell/ui/tests/MainWindowFixture.h"
#include "ui/core/DialogRegistry.h"
#include "ui/widgets/MaskedLineEdit.h"

namespace AdressDruckMenueTestDetail {

class AdressDruckMenue : public zk::test::MainWindowFixture {
protected:
    // The main window with the address folder of the tests (and what
    // `ordner` adds to it) and the address editor opened through Extras ->
    // "&Adressverwaltung".
    ADRBearbeitenFrm* Oeffnen(const std::function<void()>& ordner = {}) {
        w_ = std::make_unique<MDIMain>();
        EXPECT_TRUE(w_->Form_Load());
        EXPECT_TRUE(QDir().mkpath(path(QStringLiteral("adr"))));
        EXPECT_TRUE(QDir().mkpath(path(QStringLiteral("tmp"))));
        zk::folderSettings().glAdrPf = path(QStringLiteral("adr/"));
        zk::folderSettings().glTmpPf = path(QStringLiteral("tmp/"));
        AdrEditorTest::Adressordner();
        if (ordner) ordner();
        w_->show();
        QApplication::setActiveWindow(w_.get());
        w_->entry(QStringLiteral("menEX"), 0)->trigger();
        const QList<QMdiSubWindow*> fenster = w_->mdiArea()->subWindowList();
        auto* frm =
            fenster.size() == 1 ? qobject_cast<ADRBearbeitenFrm*>(fenster.first()->widget()) : nullptr;
        EXPECT_NE(frm, nullptr);
        return frm;
    }
    // The result row (from 1) of `match`; 0 when the grid has none.
    static int Zeile(const ADRDruckenFrm& f, const QString& match) {
        const QList<zk::adressdruck::AuswahlZeile> zeilen = f.Zeilen();
        for (int r = 0; r < zeilen.size(); ++r)
            if (zeilen[r].match.trimmed() == match) return r + 1;
        return 0;
    }
    static void LayoutWaehlen(ADRDruckenFrm& f, int layout) {
        f.Cmb0->setCurrentIndex(layout);
        emit f.Cmb0->activated(layout);
    }
    static void Menue(ADRBearbeitenFrm& frm, const char* name) {
        QAction* a = frm.aktionen.value(QString::fromLatin1(name));
        ASSERT_NE(a, nullptr) << name;
        ASSERT_TRUE(a->isEnabled()) << name;
        a->trigger();
    }
    zk::ShellCommandsScope commands_;
    zk::test::RecordingProgramsScope programs_;
    zk::DialogRegistryScope dialogs_;
    zk::print::PrintOutputSlot::Scope<AdressdruckTest::Ausgabe> ausgabe_;
    std::unique_ptr<MDIMain> w_;
};

// "&Adressenliste ..." on the shown address: the wizard opens in mode 0 with
// that match code as both bounds; "&Weiter >" twice and "&Bildschirm" give one
// page of its master data in the viewer, and the wizard closes.
TEST_F(AdressDruckMenue, TheAddressListOfTheShownAddressGoesToTheViewer) {
    ADRBearbeitenFrm* frm = Oeffnen();
    ASSERT_NE(frm, nullptr);
    const QString match = frm->LMatch->text().trimmed();
    ASSERT_FALSE(match.isEmpty());
    bool geschlossen = false;
    ui().expectWindow(QStringLiteral("ADRDruckenFrm"), [&](QObject& o) {
        auto& f = static_cast<ADRDruckenFrm&>(o);
        EXPECT_EQ(f.pAktion(), 0);
        EXPECT_NE(f.pcADR(), nullptr);
        f.show();
        EXPECT_EQ(f.Im[0]->text().trimmed(), match);
        EXPECT_EQ(f.Im[1]->text().trimmed(), match);
        f.Cmd[1]->click();
        f.Cmd[1]->click();
        EXPECT_EQ(f.Zeilen().size(), 1);
        if (!f.Zeilen().empty()) {
            EXPECT_EQ(f.Zeilen().front().match.trimmed(), match);
        }
        f.CmdPrint[0]->click();
        geschlossen = !f.isVisible();
        return f.result();
    });
    Menue(*frm, "menDruck(0)");
    ui().verifyAllUsed();
    EXPECT_TRUE(geschlossen);
    ASSERT_EQ(ausgabe_->gezeigt.size(), 1u);
    ASSERT_EQ(ausgabe_->gezeigt[0].pages.size(), 1u);
    EXPECT_TRUE(ausgabe_->gezeigt[0].pages[0].textLines().join(u' ').contains(match));
    EXPECT_TRUE(ausgabe_->gedruckt.empty());
}

// The address sheet's quick print: the wizard never shows a page, the viewer
// gets the shown address's sheet as a whole page.
TEST_F(AdressDruckMenue, TheQuickPrintOfTheAddressSheetSkipsTheWizard) {
    ADRBearbeitenFrm* frm = Oeffnen();
    ASSERT_NE(frm, nullptr);
    const QString match = frm->LMatch->text().trimmed();
    ui().expectWindow(QStringLiteral("ADRDruckenFrm"), [&](QObject& o) {
        auto& f = static_cast<ADRDruckenFrm&>(o);
        EXPECT_TRUE(f.stammBlattQuickPrint());
        f.show();
        for (int i = 0; i < 5 && ausgabe_->gezeigt.empty(); ++i) QApplication::processEvents();
        EXPECT_FALSE(f.isVisible());
        return f.result();
    });
    frm->Befehl(QStringLiteral("ID_StammBlPrint"));
    ui().verifyAllUsed();
    ASSERT_EQ(ausgabe_->gezeigt.size(), 1u);
    ASSERT_EQ(ausgabe_->gezeigt[0].pages.size(), 1u);
    EXPECT_TRUE(ausgabe_->ganzeSeite[0]);
    EXPECT_TRUE(ausgabe_->gezeigt[0].pages[0].textLines().join(u' ').contains(match));
    EXPECT_TRUE(ausgabe_->gedruckt.empty());
}

// The serial-letter manager's "Erstellen": the wizard in mode 2 with the
// chosen file, two contact persons per address; the control file it writes
// reads back with one row per selected row, in the wizard's order.
TEST_F(AdressDruckMenue, TheSerialLetterManagerCreatesItsDataSourceThroughTheWizard) {
    ADRBearbeitenFrm* frm = Oeffnen();
    ASSERT_NE(frm, nullptr);
    const QString steuer = path(QStringLiteral("tmp/Neu.SBSt"));
    QStringList zeilen;
    ui().expectWindow(QStringLiteral("ADRSBDruckenFrm"), [&](QObject& o) {
        auto& m = static_cast<ADRSBDruckenFrm&>(o);
        EXPECT_EQ(m.modus(), 1);
        ui().expectFile(steuer).expectWindow(QStringLiteral("ADRDruckenFrm"), [&](QObject& a) {
            auto& f = static_cast<ADRDruckenFrm&>(a);
            EXPECT_EQ(f.pAktion(), 2);
            EXPECT_EQ(f.pSteuerDatName(), steuer);
            f.show();
            f.CSSpin1->setValue(2);
            f.Cmd[1]->click();
            for (const auto& z : f.Zeilen()) zeilen << z.match.trimmed();
            f.CmdPrint[0]->click();
            EXPECT_FALSE(f.isVisible());
            return f.result();
        });
        EXPECT_TRUE(m.cmdDatQu[0]->isEnabled());
        m.cmdDatQu[0]->click();
        EXPECT_EQ(m.logik().datenquelle, steuer);
        m.cmdClose->click();
        return m.result();
    });
    Menue(*frm, "menDruck(3)");
    ui().verifyAllUsed();
    ASSERT_FALSE(zeilen.isEmpty());
    zk::adressdruck::SteuerDatei d;
    ASSERT_TRUE(zk::adressdruck::SteuerDatei::LesenDatei(steuer, d).ok);
    ASSERT_EQ(d.zeilen.size(), zeilen.size());
    for (qsizetype i = 0; i < zeilen.size(); ++i) EXPECT_EQ(d.zeilen[i][0].trimmed(), zeilen[i]) << i;
}

// The print menu's "&Kontakte": the contact log of the shown address's store,
// in landscape with notes, to the viewer on landscape pages.
TEST_F(AdressDruckMenue, TheContactLogInLandscapeGoesToTheViewer) {
    ADRBearbeitenFrm* frm = Oeffnen();
    ASSERT_NE(frm, nullptr);
    ui().expectWindow(QStringLiteral("ADRKontakeDruckFrm"), [&](QObject& o) {
        auto& f = static_cast<ADRKontakeDruckFrm&>(o);
        EXPECT_NE(f.pcADR(), nullptr);
        f.show();
        f.optFormat[1]->setChecked(true);
        f.Chk->setChecked(true);
        f.Cmd[0]->click();
        return f.result();
    });
    Menue(*frm, "menDruck(9)");
    ui().verifyAllUsed();
    ASSERT_EQ(ausgabe_->gezeigt.size(), 1u);
    ASSERT_FALSE(ausgabe_->gezeigt[0].pages.empty());
    for (const auto& seite : ausgabe_->gezeigt[0].pages) EXPECT_GT(seite.paper.width(), seite.paper.height());
    EXPECT_TRUE(ausgabe_->gedruckt.empty());
}

// Three addresses of the branches 12, 125 and 31, each with a contact person.
void BranchenAdressen() {
    ADRV3Cls s;
    ASSERT_TRUE(s.OpenADR(100));
    const char* const adressen[][3] = {
        {"ALPHA", "12", "Kurz"}, {"BETA", "125", "Lang"}, {"GAMMA", "31", "Mittel"}};
    for (const auto& a : adressen) {
        AdrEditorTest::Neu(s, QString::fromLatin1(a[0]));
        s.Nam1(QString::fromLatin1(a[0]) + QStringLiteral(" Bau"));
        s.DimAdrBraPtr();
        ASSERT_TRUE(s.PutAdrBra({QString(), QString::fromLatin1(a[1])}));
        s.DimAnspPers();
        s.apNam2(1, QString::fromLatin1(a[2]));
        ASSERT_TRUE(s.PutAnspPers());
        ASSERT_TRUE(s.PutADR());
    }
    s.CloseADR();
}

// "&Adressenliste ..." with the landscape list and its contact persons over
// the branches "12*": the marks inverted, one row clicked back, "&Drucker".
// The printer gets that one address with its contact person, on landscape
// pages; the viewer gets nothing.
TEST_F(AdressDruckMenue, TheLandscapeListOfOneClickedRowGoesToThePrinter) {
    ADRBearbeitenFrm* frm = Oeffnen(BranchenAdressen);
    ASSERT_NE(frm, nullptr);
    QStringList gefunden;
    ui().expectWindow(QStringLiteral("ADRDruckenFrm"), [&](QObject& o) {
        auto& f = static_cast<ADRDruckenFrm&>(o);
        f.show();
        LayoutWaehlen(f, 2);
        EXPECT_TRUE(f.Chk[4]->isEnabled());
        f.Chk[4]->setChecked(true);
        f.Cmd[1]->click();
        f.Im[0]->clear();
        f.Im[1]->clear();
        f.Im[8]->setText(QStringLiteral("12*"));
        f.Cmd[1]->click();
        for (const auto& z : f.Zeilen()) gefunden << z.match.trimmed();
        f.cmdMark[2]->click();
        const int beta = Zeile(f, QStringLiteral("BETA"));
        EXPECT_GT(beta, 0);
        const QRect marke = f.SS->visualRect(f.SS->model()->index(beta - 1, 0));
        QTest::mouseClick(f.SS->viewport(), Qt::LeftButton, {}, marke.center());
        int markiert = 0;
        for (const auto& z : f.Zeilen()) markiert += z.markiert ? 1 : 0;
        EXPECT_EQ(markiert, 1);
        f.CmdPrint[1]->click();
        EXPECT_FALSE(f.isVisible());
        return f.result();
    });
    Menue(*frm, "menDruck(0)");
    ui().verifyAllUsed();
    EXPECT_EQ(gefunden, (QStringList{QStringLiteral("ALPHA"), QStringLiteral("BETA")}));
    EXPECT_TRUE(ausgabe_->gezeigt.empty());
    ASSERT_EQ(ausgabe_->gedruckt.size(), 1u);
    ASSERT_FALSE(ausgabe_->gedruckt[0].pages.empty());
    QString text;
    for (const auto& seite : ausgabe_->gedruckt[0].pages) {
        EXPECT_GT(seite.paper.width(), seite.paper.height());
        text += seite.textLines().join(u' ') + u' ';
    }
    EXPECT_TRUE(text.contains(QStringLiteral("BETA"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Lang"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("ALPHA"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("Kurz"))) << text.toStdString();
}

// The free list: a ".AdDrVo" template chosen through the file chooser, all
// addresses, "&Bildschirm": one merged block per address in the viewer.
TEST_F(AdressDruckMenue, TheFreeListOfAChosenTemplateMergesOneBlockPerAddress) {
    ADRBearbeitenFrm* frm = Oeffnen();
    ASSERT_NE(frm, nullptr);
    zk::folderSettings().glDocVorlPf = path(QStringLiteral("tmp/"));
    const QString vorlage = path(QStringLiteral("tmp/Liste.AdDrVo"));
    AdressdruckTest::Vorlage(64, vorlage);
    QStringList zeilen;
    ui().expectWindow(QStringLiteral("ADRDruckenFrm"), [&](QObject& o) {
        auto& f = static_cast<ADRDruckenFrm&>(o);
        f.show();
        LayoutWaehlen(f, 3);
        EXPECT_FALSE(f.Cmd[1]->isEnabled());
        ui().expectFile(vorlage);
        f.cmdFreieListen->click();
        EXPECT_EQ(f.L0[2]->text(), vorlage);
        f.Cmd[1]->click();
        f.Im[0]->clear();
        f.Im[1]->clear();
        f.Cmd[1]->click();
        for (const auto& z : f.Zeilen()) zeilen << z.match.trimmed();
        f.CmdPrint[0]->click();
        return f.result();
    });
    Menue(*frm, "menDruck(0)");
    ui().verifyAllUsed();
    EXPECT_EQ(zeilen,
              (QStringList{QStringLiteral("ERSTE"), QStringLiteral("MUE"), QStringLiteral("ZWEITE")}));
    ASSERT_EQ(ausgabe_->gezeigt.size(), 1u);
    QStringList bloecke;
    for (const auto& seite : ausgabe_->gezeigt[0].pages)
        for (const auto& item : seite.items)
            if (item.kind == zk::print::ItemKind::RichText) bloecke << item.text;
    ASSERT_EQ(bloecke.size(), 3) << bloecke.join(u'|').toStdString();
    EXPECT_TRUE(bloecke[0].contains(QStringLiteral("Erste Bau"))) << bloecke[0].toStdString();
    EXPECT_TRUE(bloecke[1].contains(QStringLiteral("Gehalten"))) << bloecke[1].toStdString();
    EXPECT_TRUE(bloecke[2].contains(QStringLiteral("Zweite Bau"))) << bloecke[2].toStdString();
    EXPECT_TRUE(ausgabe_->gedruckt.empty());
}

// The note chain of "ZWEITE" damaged in the related-data file, as a crash
// or another program may leave it: the first block's type letter overwritten.
void NotizKetteBeschaedigt() {
    ADRV3Cls s;
    ASSERT_TRUE(s.OpenADR(102));
    ASSERT_TRUE(AdrEditorTest::Laden(s, QStringLiteral("ZWEITE")));
    const qint32 kopf = s.zAnm();
    s.CloseADR();
    ASSERT_GT(kopf, 1);
    QFile f(zk::folderSettings().glAdrPf + QStringLiteral("STAMM___.ADF"));
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.seek((kopf - 1) * (11 + 10 + GLTyp::kADFZeilenBreite) + 10));
    ASSERT_EQ(f.write("X", 1), 1);
}

// Address sheets with notes over a damaged note chain: the storage layer
// names the damage, and every address is printed with what could be read.
TEST_F(AdressDruckMenue, ADamagedChainIsNamedAndTheAddressPrintedWithWhatWasRead) {
    ADRBearbeitenFrm* frm = Oeffnen(NotizKetteBeschaedigt);
    ASSERT_NE(frm, nullptr);
    ASSERT_NE(frm->LMatch->text().trimmed(), QStringLiteral("ZWEITE"));
    ui().expectWindow(QStringLiteral("ADRDruckenFrm"), [&](QObject& o) {
        auto& f = static_cast<ADRDruckenFrm&>(o);
        f.show();
        f.Chk[2]->setChecked(true);
        f.Cmd[1]->click();
        f.Im[0]->clear();
        f.Im[1]->clear();
        f.Cmd[1]->click();
        ui().expectMessage(QStringLiteral("F002"));
        f.CmdPrint[0]->click();
        return f.result();
    });
    Menue(*frm, "menDruck(0)");
    ui().verifyAllUsed();
    ASSERT_EQ(ausgabe_->gezeigt.size(), 1u);
    QString text;
    for (const auto& seite : ausgabe_->gezeigt[0].pages) text += seite.textLines().join(u' ') + u' ';
    for (const char* name : {"Erste Bau", "Gehalten", "Zweite Bau"})
        EXPECT_TRUE(text.contains(QString::fromLatin1(name))) << name;
    EXPECT_FALSE(text.contains(QStringLiteral("Vorkasse")));
}

}  // namespace AdressDruckMenueTestDetail
