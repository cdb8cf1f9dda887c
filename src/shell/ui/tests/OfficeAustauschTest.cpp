// The office exchange as a user runs it in the running program: the main
// menu's "Artikel &Export" with chosen and ordered fields, a lower limit and
// the e-mail box; the address editor's "Adressen &Import" of a ";" file with
// "auto", a pair undone and formed again by double clicks, a saved profile
// and the take-over options; the next import showing the remembered pairs;
// an address export whose addresses the address print wizard picks; and a
// long import stopped through the closing question.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "addresseditor/core/tests/AdrEditorFixture.h"
#include "addresseditor/ui/ADRBearbeitenFrm.h"
#include "addresses/core/ADRV3Cls.h"
#include "addressprint/ui/ADRDruckenFrm.h"
#include "base/core/AnsiCodec.h"
#include "base/core/CurrentProject.h"
#include "base/core/FolderSettings.h"
#include "base/core/TextCatalogue.h"
#include "base/workbook/tests/OpenpyxlRead.h"
#include "grid/ui/GridCellEditor.h"
#include "grid/ui/GridEditController.h"
#include "grid/ui/GridWidget.h"
#include "office/ui/ExImContr2Frm.h"
#include "office/ui/ExImContrFrm.h"
#include "office/ui/frmAdrCsv.h"
#include "office/ui/frmExImGrenzen.h"
#include "pricelist/core/tests/PreislisteTestSupport.h"
#include "shell/core/tests/RecordingPrograms.h"
#include "shell/hooks/ShellCommands.h"
#include "shell/ui/MDIMain.h"
#include "shell/ui/tests/MainWindowFixture.h"
#include "ui/core/DialogRegistry.h"

namespace OfficeAustauschTestDetail {

using zk::Txt;

// A test queues its answers with ui().expect... and then triggers one menu entry. The window
// lambdas run while that trigger is still on the stack, so locals they capture by reference stay
// valid and their results can be checked right after it.
class OfficeAustausch : public zk::test::MainWindowFixture {
protected:
    // The folder settings are assigned after Form_Load, so the tests work with these values
    // whatever loading did, and glAdrPf stands before Adressordner() runs. The "exp" folder is
    // only named here; a test that writes into it makes it itself. The caller owns the window and
    // has to keep it as long as it uses the editor inside.
    std::unique_ptr<MDIMain> Hauptfenster() {
        auto w = std::make_unique<MDIMain>();
        EXPECT_TRUE(w->Form_Load());
        EXPECT_TRUE(QDir().mkpath(path(QStringLiteral("adr"))));
        zk::folderSettings().glAdrPf = path(QStringLiteral("adr/"));
        zk::folderSettings().glExpPf = path(QStringLiteral("exp/"));
        AdrEditorTest::Adressordner();
        w->show();
        QApplication::setActiveWindow(w.get());
        return w;
    }
    // The control window as the window runner shows it: its activation runs the exchange.
    void kontrolle() {
        // Form_Activate returns when the exchange is over, so the visibility read after it tells
        // whether the window closed itself. One call serves one run: a test that starts several
        // exchanges queues it again before each.
        ui().expectWindow(QStringLiteral("ExImContrFrm"), [this](QObject& o) {
            auto& f = static_cast<ExImContrFrm&>(o);
            f.show();
            f.Form_Activate();
            geschlossen = !f.isVisible();
            return 1;
        });
    }
    // The exchange window of an address export: the first two fields taken
    // over (">>"), the export confirmed.
    void ersteZweiFelderExportieren() {
        // Row 0 becomes the first column of the workbook, where the wizard test reads the match
        // codes back.
        ui().expectWindow(QStringLiteral("frmAdrCsv"), [](QObject& o) {
            auto& d = static_cast<frmAdrCsv&>(o);
            d.show();
            d.Form_Activate();
            waehlen(d.List1[0], {0, 1});
            QTest::mouseClick(d.Cmd1[5], Qt::LeftButton);
            QTest::mouseClick(d.Cmd1[0], Qt::LeftButton);
            return d.result();
        });
    }
    // The old selection is cleared first because setSelected adds to it in a list of multiple
    // selection. The rows have to exist: item() gives null for a row outside the list.
    static void waehlen(QListWidget* l, std::initializer_list<int> zeilen) {
        l->clearSelection();
        for (int z : zeilen) l->item(z)->setSelected(true);
    }
    // Evens out the padding around the mark so that pairs compare as plain text: "Name 1   <==>
    // Name 1" becomes "Name 1<==>Name 1". The 4 is the length of "<==>". A line without the mark
    // comes back trimmed.
    static QString paar(const QListWidgetItem* i) {
        QString t = i->text();
        const qsizetype at = t.indexOf(QStringLiteral("<==>"));
        return at < 0 ? t.trimmed() : t.left(at).trimmed() + QStringLiteral("<==>") + t.mid(at + 4).trimmed();
    }
    // Leaves out the fields without a partner and keeps the order of the list, so comparing two
    // results also compares the places of the pairs.
    static QStringList paare(const QListWidget* l) {
        QStringList p;
        for (int i = 0; i < l->count(); ++i)
            if (l->item(i)->text().contains(QStringLiteral("<==>"))) p << paar(l->item(i));
        return p;
    }
    // Gives null when the area holds no window, more than one, or one of another type; the callers
    // assert on that before they use the pointer. The MDI area keeps the ownership.
    ADRBearbeitenFrm* adressverwaltung(MDIMain& w) {
        w.entry(QStringLiteral("menEX"), 0)->trigger();
        const QList<QMdiSubWindow*> fenster = w.mdiArea()->subWindowList();
        return fenster.size() == 1 ? qobject_cast<ADRBearbeitenFrm*>(fenster.first()->widget()) : nullptr;
    }
    // The postcode and name line 1 of the address `match` on disk.
    static QString feld(const QString& match, bool postleitzahl) {
        // Opens a register of its own for each reading, so the value comes from the stored data
        // and not from the editor's fields. The two texts in brackets keep "register did not open"
        // apart from "no such address", and the tests compare with "(fehlt)" to prove that a
        // record was not stored.
        ADRV3Cls a;
        if (!a.OpenADR(102)) return QStringLiteral("(kein Register)");
        QString wert = QStringLiteral("(fehlt)");
        if (AdrEditorTest::Laden(a, match)) wert = (postleitzahl ? a.PLZ() : a.Nam1()).trimmed();
        a.CloseADR();
        return wert;
    }
    static QString plz(const QString& match) { return feld(match, true); }
    static QString name(const QString& match) { return feld(match, false); }
    // Written by the control window's lambda; it stays false when that window never came.
    bool geschlossen = false;
    // The three scopes outlive the main window, which is a local of the test body, and end in
    // reverse order of their declaration.
    zk::ShellCommandsScope commands_;
    zk::test::RecordingProgramsScope programs_;
    zk::DialogRegistryScope dialogs_;
};

// Runs from the menu entry through the mapping window and its limit window to the written
// workbook, which is then read back cell by cell.
TEST_F(OfficeAustausch, AnArticleExportWithOrderedFieldsALimitAndTheMail) {
    const QString liste = path(QStringLiteral("Liste"));
    // Three numbers in rising order, so a lower limit of B2 has one record below it, one exactly
    // on it and one above it.
    zk::test::WriteFile(
        liste + QStringLiteral(".ZMP"),
        PlTest::ZmpBytes({PlTest::Artikel(QStringLiteral("A1"), QStringLiteral("Erstes"), 1.5),
                          PlTest::Artikel(QStringLiteral("B2"), QStringLiteral("Zweites"), 2.25),
                          PlTest::Artikel(QStringLiteral("C3"), QStringLiteral("Drittes"), 3)}));
    zk::test::WriteFile(liste + QStringLiteral(".ZMF"), QByteArray());
    auto w = Hauptfenster();
    // The path goes in without an ending; the .ZMP and .ZMF files written above share it as their
    // stem.
    zk::currentProject().gPreisliste = liste;
    const QString datei = path(QStringLiteral("Artikel.xlsx"));
    kontrolle();
    ui().expectWindow(QStringLiteral("frmAdrCsv"), [&](QObject& o) {
        auto& d = static_cast<frmAdrCsv&>(o);
        d.show();
        d.Form_Activate();
        // With no field chosen there is nothing to export, so the confirming button has to be
        // locked.
        EXPECT_FALSE(d.Cmd1[0]->isEnabled());
        // Article number, text and wage price chosen, the wage moved up.
        waehlen(d.List1[0], {0, 1, 3});
        // Rows 0, 1 and 3 arrive in the right list as rows 0, 1 and 2, which is why the wage price
        // is picked as row 2 below and is found in row 1 after one step up.
        QTest::mouseClick(d.Cmd1[5], Qt::LeftButton);
        waehlen(d.List1[1], {2});
        QTest::mouseClick(d.SSC[0], Qt::LeftButton);
        EXPECT_EQ(d.List1[1]->item(1)->text(), Txt(39970));
        // This click opens the limit window, whose answer is queued further down. It has run to
        // its end when the click returns, so the limit can be checked on the next line.
        QTest::mouseClick(d.Cmd1[6], Qt::LeftButton);
        EXPECT_EQ(d.logik().VonWerte.at(0).toString(), QStringLiteral("B2"));
        EXPECT_EQ(d.logik().SortFeld, Txt(39960));
        d.Email->setChecked(true);
        QTest::mouseClick(d.Cmd1[0], Qt::LeftButton);
        return d.result();
    });
    ui().expectWindow(QStringLiteral("frmExImGrenzen"), [](QObject& g) {
        auto& grenzen = static_cast<frmExImGrenzen&>(g);
        grenzen.show();
        // The text is typed without Enter: the confirming click has to take over a cell that is
        // still being edited, or VonWerte would lack "B2".
        QTest::keyClicks(&grenzen.editor().editor(), QStringLiteral("B2"));
        grenzen.Combo1->setCurrentIndex(1);
        QTest::mouseClick(grenzen.cmd1[0], Qt::LeftButton);
        return grenzen.result();
    });
    ui().expectFile(datei);
    ui().expectMessage(Txt(6150));
    // Up to here the answers were only queued; this call runs the whole exchange.
    w->entry(QStringLiteral("menCSV"), 1)->trigger();
    ui().verifyAllUsed();
    EXPECT_TRUE(geschlossen);

    QJsonArray blaetter;
    QString problem;
    ASSERT_TRUE(zk::test::ReadWithOpenpyxl(datei, blaetter, problem)) << problem.toStdString();
    // A cell is an object with its value under "v"; the number format is read from "n" further
    // down.
    const QJsonArray zeilen = blaetter.at(0).toObject().value(QStringLiteral("rows")).toArray();
    // Asserted, not merely expected, because the lookups below index these rows directly.
    ASSERT_EQ(zeilen.size(), 3);  // the header, B2 and C3
    const auto zelle = [&](int r, int c) { return zeilen.at(r).toArray().at(c).toObject(); };
    // The header repeats the order set in the mapping window: number, wage price, text.
    EXPECT_EQ(zelle(0, 0).value(QStringLiteral("v")).toString(), Txt(39960));
    EXPECT_EQ(zelle(0, 1).value(QStringLiteral("v")).toString(), Txt(39970));
    EXPECT_EQ(zelle(0, 2).value(QStringLiteral("v")).toString(), Txt(39965));
    EXPECT_TRUE(zelle(0, 0).value(QStringLiteral("b")).toBool());
    // Texts as they read, without their fields' padding: a lookup of "B2" finds it.
    EXPECT_EQ(zelle(1, 0).value(QStringLiteral("v")).toString(), QStringLiteral("B2"));
    EXPECT_EQ(zelle(2, 0).value(QStringLiteral("v")).toString(), QStringLiteral("C3"));
    // The text stands in column 2 and the price in column 1, so the move has to reach the data
    // rows as well as the header.
    EXPECT_EQ(zelle(1, 2).value(QStringLiteral("v")).toString(), QStringLiteral("Zweites"));
    EXPECT_DOUBLE_EQ(zelle(1, 1).value(QStringLiteral("v")).toDouble(), 2.25);
    // "@" is the number format for text in a workbook. It keeps an article number such as "0012"
    // from being shown as 12.
    EXPECT_EQ(zelle(1, 0).value(QStringLiteral("n")).toString(), QStringLiteral("@"));

    // The written workbook went to the mail program as the attachment.
    bool angehaengt = false;
    // The path has to be an argument of its own; one started program that has it is enough.
    for (const auto& s : programs_->started) angehaengt = angehaengt || s.arguments.contains(datei);
    EXPECT_TRUE(angehaengt);
}

// Three imports run in the same editor. The first one changes the addresses and sets the pairs in
// gepaart; the other two are cancelled and compare their pairs with it.
TEST_F(OfficeAustausch, AnAddressImportUpdatesOnlyThePostcodesAndIsRememberedAndSaved) {
    auto w = Hauptfenster();
    const QString datei = path(QStringLiteral("Adressen.csv"));
    // The first heading is the key column's, taken from the catalogue so that it agrees with the
    // program's own wording.
    const QString kopf = Txt(5115) + QStringLiteral(";Name 1;Postleitzahl\r\n");
    // ERSTE is known and comes with a new name and a new postcode, NEU is unknown. Each choice
    // made later thus leaves a trace: the name must stay, the postcode must become 9999 and NEU
    // must not appear. The "ä" needs the ANSI encoding, as UTF-8 would store it in two bytes.
    zk::test::WriteFile(datei, zk::ToAnsi(kopf + QStringLiteral("ERSTE;Geändert;9999\r\nNEU;Neu;1234\r\n")));
    const QString profil = path(QStringLiteral("Adressen.CSVPR"));
    // Read before the import runs, as the value the name must still have afterwards.
    const QString vorherName = name(QStringLiteral("ERSTE"));
    ADRBearbeitenFrm* frm = adressverwaltung(*w);
    ASSERT_NE(frm, nullptr);

    // Declared outside the lambdas because the windows of the second and third import compare with
    // it.
    QStringList gepaart;
    kontrolle();
    ui().expectWindow(QStringLiteral("frmAdrCsv"), [&](QObject& o) {
        auto& d = static_cast<frmAdrCsv&>(o);
        d.show();
        d.Form_Activate();
        // Before "auto" the right list holds the three columns of the file; pairing moves them
        // into the left list, which leaves the right one empty.
        EXPECT_EQ(d.List1[1]->count(), 3);
        QTest::mouseClick(d.Cmd1[7], Qt::LeftButton);
        gepaart = paare(d.List1[0]);
        // An ASSERT would return void, which a lambda with an int result does not allow; so the
        // failure is added by hand and the window is left with 0.
        if (gepaart.size() != 3) {
            ADD_FAILURE() << gepaart.join(u'|').toStdString();
            return 0;
        }
        EXPECT_EQ(d.List1[1]->count(), 0);
        // "Name 1" undone by a double click on its pair line, then paired
        // again by double clicks: select the field, double-click the column.
        int nameZeile = -1;
        for (int i = 0; i < d.List1[0]->count(); ++i)
            if (paar(d.List1[0]->item(i)) == QStringLiteral("Name 1<==>Name 1")) nameZeile = i;
        // Without this stop item(-1) would give null and the emit below would pass it on.
        if (nameZeile < 0) {
            ADD_FAILURE() << "no pair of Name 1";
            return 0;
        }
        waehlen(d.List1[0], {nameZeile});
        // Emitting the signal selects nothing, unlike a real double click, so the row is selected
        // by hand first.
        emit d.List1[0]->itemDoubleClicked(d.List1[0]->item(nameZeile));
        EXPECT_EQ(paare(d.List1[0]).size(), 2);
        if (d.List1[1]->count() != 1) {
            ADD_FAILURE() << "the column did not come back";
            return 0;
        }
        // The returned column is the only line of the right list, hence row 0. The field on the
        // left is not selected again here, so the pairing relies on its selection after the undo.
        waehlen(d.List1[1], {0});
        emit d.List1[1]->itemDoubleClicked(d.List1[1]->item(0));
        // The order counts too: the renewed pair has to stand where it stood before.
        EXPECT_EQ(paare(d.List1[0]), gepaart);
        // The mapping saved as a profile.
        d.menBearbeiten[0]->trigger();
        QTest::mouseClick(d.Cmd1[0], Qt::LeftButton);
        return d.result();
    });
    // File answers are used in the order they are queued: first the import file, whose columns the
    // mapping window shows, then the profile asked for when the mapping is saved. The message
    // after that has to name the profile.
    ui().expectFile(datei);
    ui().expectFile(profil);
    ui().expectMessage(profil);
    ui().expectWindow(QStringLiteral("ExImContr2Frm"), [&](QObject& o) {
        auto& t = static_cast<ExImContr2Frm&>(o);
        t.show();
        // Three pairs less the key, which finds the address and is not itself a value to take
        // over.
        EXPECT_EQ(t.List1->count(), 2);  // the key's line is not offered
        t.Option1[1]->click();           // new records ignored
        // The line is found by its heading, so its place in the list does not matter. "Name 1" is
        // left unticked, which is what keeps the old name of ERSTE.
        for (int i = 0; i < t.List1->count(); ++i)
            if (t.List1->item(i)->text().startsWith(QStringLiteral("Postleitzahl")))
                t.List1->item(i)->setCheckState(Qt::Checked);
        QTest::mouseClick(t.Command1[0], Qt::LeftButton);
        return t.result();
    });
    ui().expectMessage(Txt(6150));
    // Index 0 is the import; the export tests use index 1.
    frm->aktionen.value(QStringLiteral("menExportImport(0)"))->trigger();
    ui().verifyAllUsed();
    // One check for each choice: the ticked field is changed, the unticked one is not, and the new
    // record was ignored.
    EXPECT_EQ(plz(QStringLiteral("ERSTE")), QStringLiteral("9999"));
    EXPECT_EQ(name(QStringLiteral("ERSTE")), vorherName);
    EXPECT_EQ(plz(QStringLiteral("NEU")), QStringLiteral("(fehlt)"));

    // The next import of addresses shows the same pairs; the profile, opened
    // in it, adds nothing. Cancelled: nothing runs.
    kontrolle();
    ui().expectWindow(QStringLiteral("frmAdrCsv"), [&](QObject& o) {
        auto& d = static_cast<frmAdrCsv&>(o);
        d.show();
        d.Form_Activate();
        // "auto" is not clicked in this run, so the pairs can only come from what the last import
        // left behind.
        EXPECT_EQ(paare(d.List1[0]), gepaart);
        d.menBearbeiten[1]->trigger();
        EXPECT_EQ(paare(d.List1[0]), gepaart);
        // Cancelling ends the run here, so neither the take-over window nor a closing message is
        // queued for it.
        QTest::mouseClick(d.Cmd1[1], Qt::LeftButton);
        return d.result();
    });
    ui().expectFile(datei);
    ui().expectFile(profil);
    frm->aktionen.value(QStringLiteral("menExportImport(0)"))->trigger();
    ui().verifyAllUsed();

    // The profile in a fresh dialog of a file whose columns stand in another order.
    zk::test::WriteFile(
        datei, zk::ToAnsi(QStringLiteral("Postleitzahl;Name 1;") + Txt(5115) + QStringLiteral("\r\n")));
    // The file now has a heading line and no records, which is enough since this run is cancelled
    // as well.
    kontrolle();
    ui().expectWindow(QStringLiteral("frmAdrCsv"), [&](QObject& o) {
        auto& d = static_cast<frmAdrCsv&>(o);
        d.show();
        d.Form_Activate();
        // The remembered pairs follow the column names; the other order was said.
        EXPECT_EQ(paare(d.List1[0]), gepaart);
        // With pair lines selected the take-over button dissolves them. The profile then has to
        // form all three pairs from nothing, whereas in the second import it met pairs already
        // there.
        for (int i = 0; i < d.List1[0]->count(); ++i) d.List1[0]->item(i)->setSelected(true);
        QTest::mouseClick(d.Cmd1[5], Qt::LeftButton);
        EXPECT_TRUE(paare(d.List1[0]).isEmpty());
        d.menBearbeiten[1]->trigger();
        EXPECT_EQ(paare(d.List1[0]), gepaart);
        QTest::mouseClick(d.Cmd1[1], Qt::LeftButton);
        return d.result();
    });
    ui().expectFile(datei);
    // The message lists the columns in the order of the file. It falls between the two file
    // answers: after the import file is read and before the profile is opened.
    ui().expectMessage(QStringLiteral("Diese Datei: Postleitzahl, Name 1, ") + Txt(5115));
    ui().expectFile(profil);
    frm->aktionen.value(QStringLiteral("menExportImport(0)"))->trigger();
}

// The address editor's "Adressen &Export": the address print wizard picks
// the addresses (its mode 5), one row unmarked; it hands the exchange the
// marked match codes in "Adressexport.tmp", and the workbook holds those
// addresses only.
TEST_F(OfficeAustausch, AnAddressExportTakesTheAddressesMarkedInTheWizard) {
    auto w = Hauptfenster();
    ASSERT_TRUE(QDir().mkpath(path(QStringLiteral("tmp"))));
    // The wizard hands its selection over through a file in this folder, so the folder has to
    // exist and be set before the export starts.
    zk::folderSettings().glTmpPf = path(QStringLiteral("tmp/"));
    const QString datei = path(QStringLiteral("Adressen.xlsx"));
    ADRBearbeitenFrm* frm = adressverwaltung(*w);
    ASSERT_NE(frm, nullptr);
    kontrolle();
    ersteZweiFelderExportieren();
    ui().expectFile(datei);
    QByteArray auswahl;
    ui().expectWindow(QStringLiteral("ADRDruckenFrm"), [&](QObject& o) {
        auto& f = static_cast<ADRDruckenFrm&>(o);
        EXPECT_EQ(f.pAktion(), 5);
        f.show();
        // The rows are read after this click, which moves the wizard on to its list.
        f.Cmd[1]->click();
        QStringList zeilen;
        for (const auto& z : f.Zeilen()) zeilen << z.match.trimmed();
        EXPECT_EQ(zeilen,
                  (QStringList{QStringLiteral("ERSTE"), QStringLiteral("MUE"), QStringLiteral("ZWEITE")}));
        // A click on the mark of the first row takes it out.
        const QRect marke = f.SS->visualRect(f.SS->model()->index(0, 0));
        QTest::mouseClick(f.SS->viewport(), Qt::LeftButton, {}, marke.center());
        f.CmdPrint[0]->click();
        // The file has to be read inside the lambda: it is gone when the export has returned, as a
        // check below confirms.
        auswahl = zk::test::ReadFile(zk::folderSettings().glTmpPf + QStringLiteral("Adressexport.tmp"));
        EXPECT_FALSE(f.isVisible());
        return f.result();
    });
    ui().expectMessage(Txt(6150));
    frm->aktionen.value(QStringLiteral("menExportImport(1)"))->trigger();
    ui().verifyAllUsed();
    EXPECT_TRUE(geschlossen);
    // One trimmed match code a line, each ended by CRLF, without the unmarked ERSTE.
    EXPECT_EQ(auswahl, QByteArray("MUE\r\nZWEITE\r\n"));
    EXPECT_FALSE(QFile::exists(zk::folderSettings().glTmpPf + QStringLiteral("Adressexport.tmp")));

    QJsonArray blaetter;
    QString problem;
    ASSERT_TRUE(zk::test::ReadWithOpenpyxl(datei, blaetter, problem)) << problem.toStdString();
    const QJsonArray zeilen = blaetter.at(0).toObject().value(QStringLiteral("rows")).toArray();
    QStringList matches;
    // Starts at 1 to skip the header; column 0 holds the match code because its field was taken
    // over first.
    for (qsizetype r = 1; r < zeilen.size(); ++r)
        matches << zeilen.at(r).toArray().at(0).toObject().value(QStringLiteral("v")).toString().trimmed();
    EXPECT_EQ(matches, (QStringList{QStringLiteral("MUE"), QStringLiteral("ZWEITE")}));
}

// The offered name has no ending: the type chosen in the chooser decides the
// format and gives the name its ending, and the closing message names the
// file as it was written.
TEST_F(OfficeAustausch, AnAddressExportUnderTheOfferedNameTakesTheChosenType) {
    auto w = Hauptfenster();
    ASSERT_TRUE(QDir().mkpath(path(QStringLiteral("tmp"))));
    // Hauptfenster() sets this folder's path but does not make it.
    ASSERT_TRUE(QDir().mkpath(path(QStringLiteral("exp"))));
    zk::folderSettings().glTmpPf = path(QStringLiteral("tmp/"));
    ADRBearbeitenFrm* frm = adressverwaltung(*w);
    ASSERT_NE(frm, nullptr);
    zk::currentProject().gProjekt = path(QStringLiteral("Bau/Projekt"));
    const QString datei = path(QStringLiteral("exp/Adressen.xlsx"));
    kontrolle();
    ersteZweiFelderExportieren();
    // The answer is a bare name with the chosen type beside it. The filter lists the capital
    // ending first, yet the file is expected with the small ".xlsx".
    ui().expectFile(path(QStringLiteral("exp/Adressen")), QStringLiteral("Excel (*.XLSX *.xlsx)"));
    ui().expectWindow(QStringLiteral("ADRDruckenFrm"), [&](QObject& o) {
        auto& f = static_cast<ADRDruckenFrm&>(o);
        f.show();
        // No mark is taken out here: this test is about the name and the format, not the
        // selection.
        f.Cmd[1]->click();
        f.CmdPrint[0]->click();
        return f.result();
    });
    ui().expectMessage(Txt(6150));
    frm->aktionen.value(QStringLiteral("menExportImport(1)"))->trigger();
    ui().verifyAllUsed();
    // front() and back() are undefined on an empty list, so both lists are asserted first.
    ASSERT_FALSE(ui().askedFiles().empty());
    EXPECT_EQ(ui().askedFiles().front().fileName, QStringLiteral("Adressen"));
    // Nothing may be left under the bare name, neither a second copy nor an empty file.
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("exp/Adressen"))));
    QJsonArray blaetter;
    QString problem;
    // The content has to be a real workbook; the right ending alone would not show that.
    ASSERT_TRUE(zk::test::ReadWithOpenpyxl(datei, blaetter, problem)) << problem.toStdString();
    ASSERT_FALSE(ui().shownMessages().empty());
    const zk::MessageRequest& ende = ui().shownMessages().back();
    // The spaces on both sides make the whole path match: "Adressen" without its ending, or with
    // something added to it, would fail.
    EXPECT_TRUE(ende.text.contains(QLatin1Char(' ') + datei + QLatin1Char(' '))) << ende.text.toStdString();
    EXPECT_EQ(zk::MsgStyle::IconOf(ende.style), zk::MsgStyle::vbInformation);
}

// The chooser asked about "Adressen", the export writes "Adressen.xlsx":
// the last export under that name is replaced only when the user says so;
// "Nein" keeps it and the window stays for another name or another answer.
TEST_F(OfficeAustausch, AnExportUnderTheNameOfTheLastOneAsksBeforeReplacingIt) {
    auto w = Hauptfenster();
    ASSERT_TRUE(QDir().mkpath(path(QStringLiteral("tmp"))));
    ASSERT_TRUE(QDir().mkpath(path(QStringLiteral("exp"))));
    zk::folderSettings().glTmpPf = path(QStringLiteral("tmp/"));
    ADRBearbeitenFrm* frm = adressverwaltung(*w);
    ASSERT_NE(frm, nullptr);
    zk::currentProject().gProjekt = path(QStringLiteral("Bau/Projekt"));
    const QString datei = path(QStringLiteral("exp/Adressen.xlsx"));
    // The old content is plain text and no workbook. It can therefore show both outcomes:
    // unchanged bytes after "Nein", and a readable workbook after "Ja".
    zk::test::WriteFile(datei, "die letzte Ausfuhr");
    kontrolle();
    bool offenNachNein = false;
    QByteArray nachNein;
    ui().expectWindow(QStringLiteral("frmAdrCsv"), [&](QObject& o) {
        auto& d = static_cast<frmAdrCsv&>(o);
        d.show();
        d.Form_Activate();
        waehlen(d.List1[0], {0, 1});
        QTest::mouseClick(d.Cmd1[5], Qt::LeftButton);
        QTest::mouseClick(d.Cmd1[0], Qt::LeftButton);
        // Taken between the two confirming clicks, because the second one replaces the file and
        // ends the window.
        offenNachNein = d.isVisible();
        nachNein = zk::test::ReadFile(datei);
        // No field is chosen again, so the choice has to survive the refused attempt.
        QTest::mouseClick(d.Cmd1[0], Qt::LeftButton);
        return d.result();
    });
    // Two rounds of place and question, No before Yes. After the refusal the chooser comes again,
    // so the path is queued twice.
    for (const int antwort : {zk::MsgAnswer::vbNo, zk::MsgAnswer::vbYes}) {
        ui().expectFile(path(QStringLiteral("exp/Adressen")), QStringLiteral("Excel (*.XLSX *.xlsx)"));
        ui().expectMessage(QStringLiteral("Adressen.xlsx´ gibt es bereits"), antwort);
    }
    // Queued once for two confirming clicks: the refused attempt must not get as far as the
    // wizard.
    ui().expectWindow(QStringLiteral("ADRDruckenFrm"), [&](QObject& o) {
        auto& f = static_cast<ADRDruckenFrm&>(o);
        f.show();
        f.Cmd[1]->click();
        f.CmdPrint[0]->click();
        return f.result();
    });
    ui().expectMessage(Txt(6150));
    frm->aktionen.value(QStringLiteral("menExportImport(1)"))->trigger();
    ui().verifyAllUsed();
    EXPECT_TRUE(offenNachNein);
    EXPECT_EQ(nachNein, QByteArray("die letzte Ausfuhr"));
    QJsonArray blaetter;
    QString problem;
    ASSERT_TRUE(zk::test::ReadWithOpenpyxl(datei, blaetter, problem)) << problem.toStdString();
}

// An export into a folder that takes no file (here one that cannot be
// made, as a read-only folder takes none): the mapping window says so and
// stays with the fields chosen; the next place chosen is written.
TEST_F(OfficeAustausch, AnExportIntoAFolderThatTakesNoFileKeepsTheMappingWindow) {
    auto w = Hauptfenster();
    ASSERT_TRUE(QDir().mkpath(path(QStringLiteral("tmp"))));
    ASSERT_TRUE(QDir().mkpath(path(QStringLiteral("exp"))));
    zk::folderSettings().glTmpPf = path(QStringLiteral("tmp/"));
    // A plain file stands where the folder should be. No path below it can be made, whatever
    // rights the user running the tests has; a read-only folder would not stop an administrator.
    zk::test::WriteFile(path(QStringLiteral("keinOrdner")), "eine Datei, kein Ordner");
    ADRBearbeitenFrm* frm = adressverwaltung(*w);
    ASSERT_NE(frm, nullptr);
    zk::currentProject().gProjekt = path(QStringLiteral("Bau/Projekt"));
    kontrolle();
    bool offen = false;
    int felder = 0;
    ui().expectWindow(QStringLiteral("frmAdrCsv"), [&](QObject& o) {
        auto& d = static_cast<frmAdrCsv&>(o);
        d.show();
        d.Form_Activate();
        waehlen(d.List1[0], {0, 1});
        QTest::mouseClick(d.Cmd1[5], Qt::LeftButton);
        // Counted before the failing attempt, as the measure for what the window still holds after
        // it.
        const int gewaehlt = d.List1[1]->count();
        QTest::mouseClick(d.Cmd1[0], Qt::LeftButton);
        offen = d.isVisible();
        // Folds two checks into one number: 2 fields before and after give 2, while 2 before and 0
        // after give -1, which fails the later "greater than 0".
        felder = d.List1[1]->count() == gewaehlt ? gewaehlt : -1;
        QTest::mouseClick(d.Cmd1[0], Qt::LeftButton);
        return d.result();
    });
    // The first place fails and brings the message, the second one is written; the order of the
    // two file answers makes the test.
    ui().expectFile(path(QStringLiteral("keinOrdner/Adressen.xlsx")),
                    QStringLiteral("Excel (*.XLSX *.xlsx)"));
    ui().expectMessage(QStringLiteral("kann nicht geschrieben werden"));
    ui().expectFile(path(QStringLiteral("exp/Adressen.xlsx")), QStringLiteral("Excel (*.XLSX *.xlsx)"));
    ui().expectWindow(QStringLiteral("ADRDruckenFrm"), [&](QObject& o) {
        auto& f = static_cast<ADRDruckenFrm&>(o);
        f.show();
        f.Cmd[1]->click();
        f.CmdPrint[0]->click();
        return f.result();
    });
    ui().expectMessage(Txt(6150));
    frm->aktionen.value(QStringLiteral("menExportImport(1)"))->trigger();
    ui().verifyAllUsed();
    EXPECT_TRUE(offen);
    EXPECT_GT(felder, 0) << "the fields chosen stay";
    QJsonArray blaetter;
    QString problem;
    ASSERT_TRUE(zk::test::ReadWithOpenpyxl(path(QStringLiteral("exp/Adressen.xlsx")), blaetter, problem))
        << problem.toStdString();
}

// The run has to handle events between its lines for this to work: a chain of zero timers counts
// those passes and closes the window in the third one.
TEST_F(OfficeAustausch, ALongImportStopsThroughTheClosingQuestion) {
    auto w = Hauptfenster();
    const QString datei = path(QStringLiteral("Viele.csv"));
    QByteArray inhalt = zk::ToAnsi(Txt(5115) + QStringLiteral(";Name 1\r\n"));
    for (int i = 1; i <= 1000; ++i)
        inhalt += QStringLiteral("N%1;Name %1\r\n").arg(i, 4, 10, QChar(u'0')).toLatin1();
    zk::test::WriteFile(datei, inhalt);
    ADRBearbeitenFrm* frm = adressverwaltung(*w);
    ASSERT_NE(frm, nullptr);
    // A QPointer turns null when the window is deleted, so a late timer call cannot reach a dead
    // window.
    QPointer<ExImContrFrm> kontroll;
    int zeilen = 0;
    // Does what kontrolle() does and also keeps the window, which the timer calls need.
    ui().expectWindow(QStringLiteral("ExImContrFrm"), [&](QObject& o) {
        auto& f = static_cast<ExImContrFrm&>(o);
        kontroll = &f;
        f.show();
        f.Form_Activate();
        geschlossen = !f.isVisible();
        return 1;
    });
    ui().expectWindow(QStringLiteral("frmAdrCsv"), [&](QObject& o) {
        auto& d = static_cast<frmAdrCsv&>(o);
        d.show();
        d.Form_Activate();
        QTest::mouseClick(d.Cmd1[7], Qt::LeftButton);
        QTest::mouseClick(d.Cmd1[0], Qt::LeftButton);
        return d.result();
    });
    ui().expectFile(datei);
    // The close box after the third line: No goes on, Yes stops the run.
    std::function<void()> zeile = [&] {
        // Ends the chain when the window is gone, since nothing is queued again after this return.
        if (!kontroll) return;
        // The first close() meets the answer No, so the run goes on with Abbruch unset; the second
        // meets Yes and sets it. The return then ends the chain, which is why zeilen is still 3 at
        // the end.
        if (++zeilen == 3) {
            kontroll->close();
            EXPECT_TRUE(kontroll->laeuft());
            EXPECT_FALSE(kontroll->logik().Abbruch);
            kontroll->close();
            EXPECT_TRUE(kontroll->logik().Abbruch);
            EXPECT_TRUE(kontroll->isVisible());  // it closes when the run has returned
            return;
        }
        // A single shot of 0 ms fires when events are next handled, so each call stands for one
        // such pass. With the window as its context the call is dropped if the window goes first.
        QTimer::singleShot(0, kontroll, zeile);
    };
    ui().expectWindow(QStringLiteral("ExImContr2Frm"), [&](QObject& o) {
        auto& t = static_cast<ExImContr2Frm&>(o);
        t.show();
        t.Option2[0]->click();
        QTest::mouseClick(t.Command1[0], Qt::LeftButton);
        // Started after the options are confirmed, so that the passes are counted in the run and
        // not in the dialogs before it. The control window has opened by then, so kontroll is set.
        QTimer::singleShot(0, kontroll, zeile);
        return t.result();
    });
    // The same question comes twice, once for each close().
    ui().expectMessage(QStringLiteral("abgebrochen"), zk::MsgAnswer::vbNo);
    ui().expectMessage(QStringLiteral("abgebrochen"), zk::MsgAnswer::vbYes);
    ui().expectMessage(QStringLiteral("Was bis dahin übernommen wurde, ist gespeichert"));
    frm->aktionen.value(QStringLiteral("menExportImport(0)"))->trigger();
    ui().verifyAllUsed();
    EXPECT_TRUE(geschlossen);
    EXPECT_EQ(zeilen, 3);
    // The summary says how far the run got: the records up to the line it
    // names are stored, the next line and those after it are not.
    const QString summe = ui().shownMessages().back().text;
    // How many lines are read before the third pass is not fixed. The test takes the number from
    // the message and checks the stored records against it.
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("nach Zeile (\\d+) abgebrochen")).match(summe);
    ASSERT_TRUE(m.hasMatch()) << summe.toStdString();
    const int letzte = m.captured(1).toInt();  // line 2 holds N0001
    // At least the first record must have been stored, or the lookups below would ask for the
    // heading line.
    ASSERT_GE(letzte, 2);
    EXPECT_TRUE(summe.contains(QStringLiteral("%1 neu übernommen")
                                   .arg(letzte - 1 == 1 ? QStringLiteral("1 Datensatz")
                                                        : QStringLiteral("%1 Datensätze").arg(letzte - 1))))
        << summe.toStdString();
    EXPECT_TRUE(
        summe.contains(QStringLiteral("Was nach Zeile %1 folgt, wurde nicht mehr gelesen").arg(letzte)))
        << summe.toStdString();
    // Turns a line of the file into its match code: 2 gives N0001, 4 gives N0003.
    const auto nr = [](int zeile) { return QStringLiteral("N%1").arg(zeile - 1, 4, 10, QChar(u'0')); };
    EXPECT_EQ(name(nr(2)), QStringLiteral("Name 0001"));
    // mid(1) drops the "N", so N0003 has to carry the name "Name 0003".
    EXPECT_EQ(name(nr(letzte)), QStringLiteral("Name %1").arg(nr(letzte).mid(1)));
    // The two sides of the border: the record on the named line is stored, the one right after it
    // is not. The last record of the file is checked as well.
    EXPECT_EQ(name(nr(letzte + 1)), QStringLiteral("(fehlt)"));
    EXPECT_EQ(name(QStringLiteral("N1000")), QStringLiteral("(fehlt)"));
}

}  // namespace OfficeAustauschTestDetail
