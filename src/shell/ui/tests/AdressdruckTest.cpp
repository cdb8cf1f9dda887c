// Labels and serial letters as a user reaches them in the running program:
// Extras -> "&Adressverwaltung", then the label menu (single label, label
// list, label options) and the print menu (serial letters, trades), with the
// control-file editor opened from the serial-letter manager; what the
// registry, the printed pages and the files hold afterwards.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>

#include "addresseditor/core/tests/AdrEditorFixture.h"
#include "addresseditor/ui/ADRBearbeitenFrm.h"
#include "addresses/ui/ADRSuchen3Frm.h"
#include "addressprint/core/ADRSBDruckenLogik.h"
#include "addressprint/core/tests/AdressdruckTestSupport.h"
#include "addressprint/core/tests/AusgabeAttrappe.h"
#include "addressprint/ui/ADEtDrFrm.h"
#include "addressprint/ui/ADEtOptFrm.h"
#include "addressprint/ui/ADRBranchenDruckFrm.h"
#include "addressprint/ui/ADRSBDruckenFrm.h"
#include "addressprint/ui/ADRSBSteuBearbFrm.h"
#include "base/core/FolderSettings.h"
#include "base/core/LanguageSettings.h"
#include "base/core/ProgramIdentity.h"
#include "base/core/TextCatalogue.h"
#include "grid/ui/GridCellEditor.h"
#include "grid/ui/GridEditController.h"
#include "grid/ui/GridWidget.h"
#include "richtext/ui/RichTextControl.h"
#include "shell/core/tests/RecordingPrograms.h"
#include "shell/hooks/ShellCommands.h"
#include "shell/ui/MDIMain.h"
#include "shell/ui/tests/MainWindowFixture.h"
#include "ui/core/DialogRegistry.h"
#include "ui/widgets/MaskedLineEdit.h"

namespace AdressdruckTestDetail {

using zk::adressdruck::SteuerDatei;

// Flattens a page into its texts in item order and skips items of other kinds, such as pictures.
// simplified() trims the ends and turns each run of blanks or line breaks into one blank, so
// comparisons don't depend on padding. A text of blanks alone stays in the list as an empty entry.
QStringList Texte(const zk::print::PrintPage& page) {
    QStringList t;
    for (const auto& i : page.items)
        if (i.kind == zk::print::ItemKind::Text || i.kind == zk::print::ItemKind::RichText)
            t << i.text.simplified();
    return t;
}

// Each test opens the editor with Oeffnen, queues its answers to the coming dialogs and file
// choosers with ui(), and only then runs a command through Menue. The handlers run while the
// command is being triggered, so an answer queued later would miss its dialog. What was printed,
// shown or stored is read after Menue returns.
class Adressdruck : public zk::test::MainWindowFixture {
protected:
    // The main window with the address folder of the tests and the address
    // editor opened through Extras -> "&Adressverwaltung".
    // `vorlagen`: the templates folder set to one of the test's own; without,
    // the folder the program takes on a fresh home.
    ADRBearbeitenFrm* Oeffnen(bool vorlagen = true) {
        w_ = std::make_unique<MDIMain>();
        // EXPECT and not ASSERT throughout: an ASSERT leaves with a bare return, which a method
        // returning a pointer can't have. A failure here is recorded and the set-up goes on, so
        // callers test the returned pointer themselves.
        EXPECT_TRUE(w_->Form_Load());
        EXPECT_TRUE(QDir().mkpath(path(QStringLiteral("adr"))));
        EXPECT_TRUE(QDir().mkpath(path(QStringLiteral("vorlagen"))));
        // The folders are set after Form_Load and before the editor opens, so the editor works in
        // the test's folders. With `vorlagen` false the templates folder keeps what the program's
        // start gave it.
        zk::folderSettings().glAdrPf = path(QStringLiteral("adr/"));
        if (vorlagen) zk::folderSettings().glDocVorlPf = path(QStringLiteral("vorlagen/"));
        AdrEditorTest::Adressordner();
        {
            // A second contact person for "ERSTE", and trades with and without notes.
            ADRV3Cls s;
            // The records are written and the files closed again before the menu entry below opens
            // the editor on the same folder.
            EXPECT_TRUE(s.OpenADR(100));
            EXPECT_TRUE(AdrEditorTest::Laden(s, QStringLiteral("ERSTE")));
            s.DimAnspPers();
            AdressdruckTest::Person(s, 1, "Herr", "Max", "Maier", "m");
            AdressdruckTest::Person(s, 2, "Frau", "Eva", "Egger", "w");
            EXPECT_TRUE(s.PutAnspPers());
            // Street, postcode and town reappear in the label text that
            // LabelOptionsAndTheSingleLabel compares.
            s.Str(QStringLiteral("Weg 1"));
            s.PLZ(QStringLiteral("1010"));
            s.Ort(QStringLiteral("Wien"));
            EXPECT_TRUE(s.PutADR());
            // The empty first entry fills index 0; real trades start at 1. The numbers are chosen
            // so that text order and numeric order differ: as text "000020" < "10" < "9". Only
            // "10" has a note, so both forms of a directory entry occur.
            EXPECT_TRUE(s.PutBRA({{},
                                  {QStringLiteral("10"), QStringLiteral("Zehn"), QStringLiteral("Anm zehn")},
                                  {QStringLiteral("9"), QStringLiteral("Neun"), {}},
                                  {QStringLiteral("000020"), QStringLiteral("Zwanzig"), {}}}));
            s.CloseADR();
        }
        w_->show();
        QApplication::setActiveWindow(w_.get());
        w_->entry(QStringLiteral("menEX"), 0)->trigger();
        const QList<QMdiSubWindow*> fenster = w_->mdiArea()->subWindowList();
        // The size test keeps first() off an empty list and also turns a second open window into a
        // failure.
        auto* frm =
            fenster.size() == 1 ? qobject_cast<ADRBearbeitenFrm*>(fenster.first()->widget()) : nullptr;
        EXPECT_NE(frm, nullptr);
        return frm;
    }
    // An ASSERT here ends only this helper, and the calling test runs on. The enabled check
    // matters because trigger() on a disabled action does nothing, which would otherwise show up
    // merely as a dialog that never came.
    static void Menue(ADRBearbeitenFrm& frm, const char* name) {
        QAction* a = frm.aktionen.value(QString::fromLatin1(name));
        ASSERT_NE(a, nullptr) << name;
        ASSERT_TRUE(a->isEnabled()) << name;
        a->trigger();
    }
    // Gives the stored text and not the display form: the width shown as "8,00" in the dialog
    // reads "8" here.
    static QString Wert(const char* name) {
        return UserText(zk::programIdentity().gCommonKey, QString::fromLatin1(name));
    }
    zk::ShellCommandsScope commands_;
    zk::test::RecordingProgramsScope programs_;
    zk::DialogRegistryScope dialogs_;
    // Receives the print output for the length of a test: documents sent to a printer are found in
    // gedruckt, with their printer in jobs, and those only displayed in gezeigt.
    zk::print::PrintOutputSlot::Scope<AdressdruckTest::Ausgabe> ausgabe_;
    // Declared last and so destroyed first: the window goes while the command, program, dialog and
    // print scopes above still stand.
    std::unique_ptr<MDIMain> w_;
};

TEST_F(Adressdruck, LabelOptionsAndTheSingleLabel) {
    ADRBearbeitenFrm* frm = Oeffnen();
    ASSERT_NE(frm, nullptr);
    // Label options: width 5 and height 3 become 8 and 4; the label printer.
    ui().expectWindow(QStringLiteral("ADEtOptFrm"), [](QObject& o) {
        auto& f = static_cast<ADEtOptFrm&>(o);
        EXPECT_EQ(f.WasAktion(), 2);
        EXPECT_EQ(f.Im[0]->text(), QStringLiteral("8,00"));
        f.Im[0]->setText(QStringLiteral("5"));
        f.Im[1]->setText(QStringLiteral("3"));
        f.Im[2]->setText(QStringLiteral("1"));
        // An emptied field has to be stored as "0", not as empty text; AdEToR below checks this.
        f.Im[3]->clear();
        f.CmbDrucker->setCurrentIndex(1);
        QTest::mouseClick(f.Cmd[0], Qt::LeftButton);
        return f.result();
    });
    Menue(*frm, "menEtDruck(3)");
    EXPECT_EQ(Wert("AdETB"), QStringLiteral("8"));
    EXPECT_EQ(Wert("AdETH"), QStringLiteral("4"));
    EXPECT_EQ(Wert("AdETlR"), QStringLiteral("1"));
    EXPECT_EQ(Wert("AdEToR"), QStringLiteral("0"));
    EXPECT_EQ(Wert("AdETDr"), QStringLiteral("Etiketten"));

    // The single label of an address with two contact persons: the second chosen.
    ui().expectWindow(QStringLiteral("ADEtOptFrm"), [](QObject& o) {
        auto& f = static_cast<ADEtOptFrm&>(o);
        EXPECT_EQ(f.WasAktion(), 1);
        EXPECT_EQ(f.CmbAnsp->count(), 2);
        // The index counts from 0, so 1 is Eva Egger; the count of 2 shows that no blank entry
        // precedes the persons.
        f.CmbAnsp->setCurrentIndex(1);
        QTest::mouseClick(f.Cmd[0], Qt::LeftButton);
        return f.result();
    });
    ui().expectWindow(QStringLiteral("ADEtDrFrm"), [](QObject& o) {
        auto& f = static_cast<ADEtDrFrm&>(o);
        EXPECT_EQ(f.ansprechperson(), QStringLiteral("Frau Eva Egger"));
        // Only the start of the label is compared, but exactly: the empty line after the company
        // and the blank after "Egger" belong to it.
        EXPECT_TRUE(
            f.Txt->toPlainText().startsWith(QStringLiteral("Erste Bau\n\nFrau Eva Egger \nWeg 1\n1010 Wien")))
            << f.Txt->toPlainText().toStdString();
        QTest::mouseClick(f.Cmd[0], Qt::LeftButton);
        return f.result();
    });
    Menue(*frm, "menEtDruck(0)");
    ASSERT_EQ(ausgabe_->gedruckt.size(), 1u);
    EXPECT_EQ(ausgabe_->jobs[0].printer, QStringLiteral("Etiketten"));
    // Unites the bounds of all pictures on the page; an empty QRectF adds nothing to the union.
    // One centimetre is 100 units, so the left offset of 1 stored above is expected at 100, with a
    // tolerance of 1.5 mm. Without a picture the left edge would stay 0 and fail.
    QRectF gezeichnet;
    for (const auto& i : ausgabe_->gedruckt[0].pages.at(0).items)
        if (i.kind == zk::print::ItemKind::Picture) gezeichnet |= i.picture->boundingRect();
    EXPECT_NEAR(gezeichnet.left(), 100.0, 15.0);  // L = 1 cm
    EXPECT_NEAR(gezeichnet.top(), 0.0, 15.0);     // T = 0 cm
}

TEST_F(Adressdruck, TheTradeDirectoryOfARange) {
    ADRBearbeitenFrm* frm = Oeffnen();
    ASSERT_NE(frm, nullptr);
    ui().expectWindow(QStringLiteral("ADRBranchenDruckFrm"), [](QObject& o) {
        auto& f = static_cast<ADRBranchenDruckFrm&>(o);
        EXPECT_NE(f.pcADR(), nullptr);
        // The range runs in text order. "10" to "9" would be empty by number, but as text it takes
        // in "10" and "9" and leaves out "000020", which sorts before "10".
        QTest::keyClicks(f.Im[0], QStringLiteral("10"));
        QTest::keyClicks(f.Im[1], QStringLiteral("9"));
        f.ChkAnm->setChecked(true);
        QTest::mouseClick(f.Cmd[0], Qt::LeftButton);
        return f.result();
    });
    Menue(*frm, "menDruck(7)");
    ASSERT_EQ(ausgabe_->gezeigt.size(), 1u);
    const QStringList t = Texte(ausgabe_->gezeigt[0].pages.at(0));
    const qsizetype i = t.indexOf(QStringLiteral("10"));
    ASSERT_GE(i, 0) << t.join(u'|').toStdString();
    // Five texts in a row: number, name and note of the first trade, then number and name of the
    // second. The order also shows "10" printed before "9".
    EXPECT_EQ(t.mid(i, 5),
              (QStringList{QStringLiteral("10"), QStringLiteral("Zehn"), QStringLiteral("Anm zehn"),
                           QStringLiteral("9"), QStringLiteral("Neun")}));
    EXPECT_FALSE(t.contains(QStringLiteral("Zwanzig")));
    EXPECT_TRUE(t.contains(zk::Txt(1200)));  // the legend's note column
}

TEST_F(Adressdruck, SerialLettersWithTheControlFileEditor) {
    ADRBearbeitenFrm* frm = Oeffnen();
    ASSERT_NE(frm, nullptr);
    const QString vorlage = path(QStringLiteral("vorlagen/Brief.SbDrVo"));
    const QString steuer = path(QStringLiteral("vorlagen/Kunden.SBSt"));
    AdressdruckTest::Vorlage(64, vorlage);
    AdressdruckTest::Steuerdatei(28, steuer);
    ui().expectWindow(QStringLiteral("ADRSBDruckenFrm"), [&](QObject& o) {
        auto& f = static_cast<ADRSBDruckenFrm&>(o);
        EXPECT_EQ(f.modus(), 1);
        // Printing is locked while nothing is loaded and open once template and control file are
        // both picked.
        EXPECT_FALSE(f.CmdPrint[0]->isEnabled());
        // Each chooser opens inside the click that follows, so its answer is queued first.
        ui().expectFile(vorlage);
        QTest::mouseClick(f.cmdHaupt[1], Qt::LeftButton);
        ui().expectFile(steuer);
        QTest::mouseClick(f.cmdDatQu[1], Qt::LeftButton);
        EXPECT_TRUE(f.CmdPrint[0]->isEnabled());
        // Prints before the editor changes the control file. The output therefore has three
        // letters, while the file read back at the end has four rows.
        QTest::mouseClick(f.CmdPrint[0], Qt::LeftButton);

        // The data source in the editor: F2 on row 2, a blank row, save.
        ui().expectWindow(QStringLiteral("ADRSBSteuBearbFrm"), [&](QObject& e) {
            auto& b = static_cast<ADRSBSteuBearbFrm&>(e);
            EXPECT_EQ(b.steuerDatName(), steuer);
            // Column 5, row 2: the grid takes the column first. F2 and Alt+Insert below both act
            // on this row.
            b.logik().SS.setActiveCell(5, 2);
            ui().expectWindow(QStringLiteral("ADRSuchen3Frm"), [](QObject& s) {
                auto& suche = static_cast<ADRSuchen3Frm&>(s);
                // 113 is the Windows virtual key code of F2.
                EXPECT_EQ(suche.pF2F3Key, 113);
                suche.show();
                // Two steps down and Return pick "ZWEITE", as the saved file shows below.
                QTest::keyClick(suche.SS[0], Qt::Key_Down);
                QTest::keyClick(suche.SS[0], Qt::Key_Down);
                QTest::keyClick(suche.SS[0], Qt::Key_Return);
                return suche.result();
            });
            b.show();
            QApplication::setActiveWindow(&b);
            // The keys go to the cell editor's widget and not to the grid.
            QWidget* editor = &b.edit->editor();
            QTest::keyClick(editor, Qt::Key_F2);
            // Makes sure that F2 really opened the search dialog before the next key moves the
            // rows.
            ui().verifyAllUsed();
            // The blank row takes the place of row 2, and the address just picked moves to row 3.
            // In the saved file, counted from 0, these are zeilen[1] and zeilen[2].
            QTest::keyClick(editor, Qt::Key_Insert, Qt::AltModifier);
            EXPECT_EQ(b.logik().SS.maxRows(), 4);
            b.Befehl(QStringLiteral("menSteu(2)"));
            EXPECT_FALSE(b.logik().geaendert);
            b.hide();
            return 1;
        });
        // Opens the editor, so the handler queued above runs to its end within this click.
        QTest::mouseClick(f.cmdDatQu[2], Qt::LeftButton);
        QTest::mouseClick(f.cmdClose, Qt::LeftButton);
        return f.result();
    });
    Menue(*frm, "menDruck(3)");
    // One letter per row with its values, letters 2 and 3 on pages of kind 3.
    ASSERT_EQ(ausgabe_->gezeigt.size(), 1u);
    const auto& seiten = ausgabe_->gezeigt[0].pages;
    ASSERT_EQ(seiten.size(), 3u);
    EXPECT_TRUE(Texte(seiten[0]).join(u' ').startsWith(QStringLiteral("An Huber Wien")));
    EXPECT_TRUE(Texte(seiten[1]).join(u' ').contains(QStringLiteral("Berlin")));
    EXPECT_EQ(seiten[0].kind, 0);
    EXPECT_EQ(seiten[1].kind, 3);
    EXPECT_EQ(seiten[2].kind, 3);
    // The manager records the control file with the template, and it is looked up by the
    // template's path.
    EXPECT_EQ(ADRSBDruckenLogik::AufgezeichneteDatenquelle(vorlage), steuer);
    // The editor's save: a blank row inserted at row 2, the address in row 3.
    SteuerDatei d;
    ASSERT_TRUE(SteuerDatei::LesenDatei(steuer, d).ok);
    ASSERT_EQ(d.zeilen.size(), 4);
    EXPECT_TRUE(d.zeilen[1][0].isEmpty());
    // A blank row is not stored wholly empty: its first column is, but column 25 holds "TST".
    EXPECT_EQ(d.zeilen[1][25], QStringLiteral("TST"));
    EXPECT_EQ(d.zeilen[2][0], QStringLiteral("ZWEITE"));
    EXPECT_EQ(d.zeilen[2][4], QStringLiteral("Zweite Bau"));
}

// On a fresh home (no templates folder set) the choosers of the serial
// letter, "Serienbriefvorlage öffnen", the control file's and the editor's
// "Steuerdatei speichern unter", start in the templates folder under the
// user's data folder, not in the program's working folder.
TEST_F(Adressdruck, TheTemplateChoosersStartInTheTemplatesFolderOnAFreshHome) {
    ADRBearbeitenFrm* frm = Oeffnen(false);
    ASSERT_NE(frm, nullptr);
    const QString ordner = zk::folderSettings().glDocVorlPf;
    ASSERT_FALSE(ordner.isEmpty());
    EXPECT_TRUE(QFileInfo(ordner).isDir());
    // absolutePath() drops a trailing slash and resolves "..", so the comparison doesn't hang on
    // how the folder is written.
    EXPECT_TRUE(QDir(ordner).absolutePath().startsWith(
        QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation)))
        << ordner.toStdString();
    EXPECT_NE(QDir(ordner).absolutePath(), QDir::currentPath());
    const QString vorlage = QDir(ordner).filePath(QStringLiteral("Brief.SbDrVo"));
    const QString steuer = QDir(ordner).filePath(QStringLiteral("Kunden.SBSt"));
    AdressdruckTest::Vorlage(64, vorlage);
    AdressdruckTest::Steuerdatei(28, steuer);
    QStringList titel;
    ui().expectWindow(QStringLiteral("ADRSBDruckenFrm"), [&](QObject& o) {
        auto& f = static_cast<ADRSBDruckenFrm&>(o);
        ui().expectFile(vorlage);
        QTest::mouseClick(f.cmdHaupt[1], Qt::LeftButton);
        ui().expectFile(steuer);
        QTest::mouseClick(f.cmdDatQu[1], Qt::LeftButton);
        ui().expectWindow(QStringLiteral("ADRSBSteuBearbFrm"), [&](QObject& e) {
            auto& b = static_cast<ADRSBSteuBearbFrm&>(e);
            // std::nullopt answers the chooser as cancelled. The request is still recorded in
            // askedFiles, which is all this test needs.
            ui().expectFile(std::nullopt);
            b.Befehl(QStringLiteral("menSteu(3)"));
            return 1;
        });
        QTest::mouseClick(f.cmdDatQu[2], Qt::LeftButton);
        QTest::mouseClick(f.cmdClose, Qt::LeftButton);
        return f.result();
    });
    Menue(*frm, "menDruck(3)");
    ui().verifyAllUsed();
    // Three requests: template, control file and "save as". The folder is checked for each of
    // them, the title for the first and the last.
    ASSERT_EQ(ui().askedFiles().size(), 3u);
    for (const zk::FileRequest& r : ui().askedFiles()) {
        EXPECT_EQ(QDir(r.folder).absolutePath(), QDir(ordner).absolutePath()) << r.title.toStdString();
        titel << r.title;
    }
    EXPECT_TRUE(titel.contains(QStringLiteral("Serienbriefvorlage öffnen")))
        << titel.join(u'|').toStdString();
    EXPECT_TRUE(titel.contains(QStringLiteral("Steuerdatei speichern unter")))
        << titel.join(u'|').toStdString();
}

TEST_F(Adressdruck, TheLabelListOnTheLabelPrinter) {
    // Stored before the window is created, so the printer is already set when the program starts.
    User(zk::programIdentity().gCommonKey, QStringLiteral("AdETDr"), QStringLiteral("Etiketten"));
    ADRBearbeitenFrm* frm = Oeffnen();
    ASSERT_NE(frm, nullptr);
    const QString vorlage = path(QStringLiteral("vorlagen/Etikett.EtDrVo"));
    const QString steuer = path(QStringLiteral("vorlagen/Kunden.SBSt"));
    AdressdruckTest::Vorlage(256, vorlage);
    AdressdruckTest::Steuerdatei(28, steuer);
    ui().expectWindow(QStringLiteral("ADRSBDruckenFrm"), [&](QObject& o) {
        auto& f = static_cast<ADRSBDruckenFrm&>(o);
        EXPECT_EQ(f.modus(), 2);
        // isVisibleTo asks whether the button would show if the dialog did. isVisible would be
        // false for every button of a dialog not on screen and so prove nothing.
        EXPECT_FALSE(f.CmdPrint[2]->isVisibleTo(&f));
        ui().expectFile(vorlage);
        QTest::mouseClick(f.cmdHaupt[1], Qt::LeftButton);
        ui().expectFile(steuer);
        QTest::mouseClick(f.cmdDatQu[1], Qt::LeftButton);
        // This button sends the labels to the printer, so they land in gedruckt; CmdPrint[0] in
        // the serial letter test fills gezeigt.
        QTest::mouseClick(f.CmdPrint[1], Qt::LeftButton);
        QTest::mouseClick(f.cmdClose, Qt::LeftButton);
        return f.result();
    });
    Menue(*frm, "menEtDruck(1)");
    ASSERT_EQ(ausgabe_->gedruckt.size(), 1u);
    // One page for each of the control file's three rows.
    EXPECT_EQ(ausgabe_->gedruckt[0].pages.size(), 3u);
    EXPECT_EQ(ausgabe_->jobs[0].printer, QStringLiteral("Etiketten"));
}

}  // namespace AdressdruckTestDetail
