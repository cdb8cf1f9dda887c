// The address print wizard as a user works it: the pages and buttons per
// mode, the layouts with their boxes and the template choice, marks by
// click, key and button, the header sort, and the outputs: the address
// sheet to the viewer and the quick print, the serial-letter control file,
// the Office export's file; every output closes the wizard.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

#include <optional>

#include <gtest/gtest.h>

#include "addresses/ui/ADRSuchen3Frm.h"
#include "addressprint/core/SteuerDatei.h"
#include "addressprint/core/tests/AdressdruckTestSupport.h"
#include "addressprint/core/tests/AusgabeAttrappe.h"
#include "addressprint/ui/ADRDruckenFrm.h"
#include "addressprint/ui/ReportAuswahlFrm.h"
#include "base/core/TextCatalogue.h"
#include "grid/ui/GridWidget.h"
#include "grid/ui/Tq4ArrayViewerFrm.h"
#include "ui/core/DialogRegistry.h"
#include "ui/widgets/MaskedLineEdit.h"

namespace ADRDruckenFrmTestDetail {

using zk::adressdruck::AuswahlZeile;

class Assistent : public AdrEditorTest::Fixture {
protected:
    // The order matters: the base fixture comes first, because folder() is used for the paths, and
    // the addresses are written before OpenADR reads them. A failed ASSERT here makes GoogleTest
    // skip the test body, so no wizard is built on a closed store.
    void SetUp() override {
        AdrEditorTest::Fixture::SetUp();
        zk::folderSettings().glDocVorlPf = folder() + QStringLiteral("/");
        zk::folderSettings().glTmpPf = folder() + QStringLiteral("/");
        AdressdruckTest::Adressen();
        adr_.emplace();
        ASSERT_TRUE(adr_->OpenADR(100));
    }
    // GoogleTest runs this even after a failed SetUp, which may have ended before adr_ was filled;
    // hence the check.
    void TearDown() override {
        if (adr_) adr_->CloseADR();
    }
    // Returns the wizard with store and mode set but not yet shown, so a test can still add
    // presets that take effect on show(). The wizard gets a plain pointer into adr_; as a local of
    // the test body it is destroyed before TearDown closes the store.
    std::unique_ptr<ADRDruckenFrm> Fenster(int aktion) {
        auto w = std::make_unique<ADRDruckenFrm>();
        w->setPcADR(&*adr_);
        w->setPAktion(aktion);
        return w;
    }
    // Packs order and marks into one string: match codes in row order, upper case for marked rows,
    // lower case for unmarked ones. HUBER marked and MUELLER unmarked give "HUBER mueller". This
    // works only as long as the codes in the test data are upper case.
    static QString Matches(const ADRDruckenFrm& w) {
        QStringList out;
        for (const AuswahlZeile& z : w.Zeilen()) out << (z.markiert ? z.match : z.match.toLower());
        return out.join(QLatin1Char(' '));
    }
    zk::DialogRegistryScope dialogs_;
    // Records what the wizard puts out: gezeigt holds the documents sent to the viewer, ganzeSeite
    // a flag for each of them, gedruckt what went straight to a printer.
    zk::print::PrintOutputSlot::Scope<AdressdruckTest::Ausgabe> ausgabe_;
    std::optional<ADRV3Cls> adr_;
};

TEST_F(Assistent, PagesAndButtonsFollowTheMode) {
    // One row per mode: the page the wizard opens on, whether the second print button shows on the
    // last page, and the caption of the first one.
    struct Fall {
        int aktion;
        int ersteSeite;
        bool drucker;
        QString ausgabe;
    };
    // Only mode 0 starts on the layout page; the others begin with the criteria on page 1. The
    // second print button belongs to modes 0 and 1.
    const Fall faelle[] = {{0, 0, true, zk::Txt(4845)},
                           {1, 1, true, zk::Txt(4845)},
                           {2, 1, false, QStringLiteral("&Erstellen")},
                           {3, 1, false, QStringLiteral("&Erstellen")},
                           {4, 1, false, zk::Txt(30990)},
                           {5, 1, false, zk::Txt(30990)},
                           {6, 1, false, zk::Txt(30990)}};
    for (const Fall& f : faelle) {
        auto w = Fenster(f.aktion);
        w->show();
        EXPECT_EQ(w->Schritt(), f.ersteSeite) << f.aktion;
        EXPECT_EQ(w->CmdPrint[0]->text(), f.ausgabe) << f.aktion;
        EXPECT_EQ(w->Frm[3]->isVisible(), f.aktion == 2) << f.aktion;
        EXPECT_EQ(w->Cmd[0]->isEnabled(), false) << f.aktion;  // page 0, or page 1 outside mode 0
        w->Cmd[1]->click();
        EXPECT_EQ(w->Schritt(), f.ersteSeite + 1);
        // Mode 0 needs two steps (0, 1, 2), the other modes one (1, 2). After this line every mode
        // stands on the result page, which matters because isVisible() is false for a widget on a
        // hidden page.
        if (w->Schritt() == 1) w->Cmd[1]->click();
        EXPECT_EQ(w->Schritt(), 2);
        EXPECT_EQ(w->CmdPrint[1]->isVisible(), f.drucker) << f.aktion;
        EXPECT_FALSE(w->Cmd[1]->isEnabled());
        EXPECT_TRUE(w->Cmd[0]->isEnabled());
        // No criteria were entered, so the three test addresses are all found, and they start out
        // marked.
        EXPECT_EQ(Matches(*w), QStringLiteral("HUBER MUELLER OHNE"));
    }
}

TEST_F(Assistent, LayoutsSetTheBoxesAndTheTemplateGatesTheNextPage) {
    auto w = Fenster(0);
    w->show();
    // Setting the index from code does not make a QComboBox emit activated, which is reserved for
    // the user's choice. The signal is therefore sent by hand, or the wizard would not react to
    // the new layout.
    const auto waehlen = [&](int layout) {
        w->Cmb0->setCurrentIndex(layout);
        emit w->Cmb0->activated(layout);
    };
    waehlen(2);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(w->Chk[size_t(i)]->isEnabled(), i == 0 || i == 1 || i == 4) << i;
    // A box the layout does not offer loses its tick as well. Going back to layout 0 below enables
    // it again but does not bring the tick back.
    EXPECT_FALSE(w->Chk[2]->isChecked());
    waehlen(0);
    EXPECT_TRUE(w->Chk[2]->isEnabled());
    EXPECT_FALSE(w->Chk[2]->isChecked());
    EXPECT_TRUE(w->Chk[4]->isChecked());
    waehlen(3);
    EXPECT_TRUE(w->cmdFreieListen->isVisible());
    EXPECT_FALSE(w->Cmd[1]->isEnabled());
    const QString vorlage = path(QStringLiteral("Liste.AdDrVo"));
    zk::test::WriteFile(vorlage, "x");
    // Queues the answer for the next file chooser, so it has to stand before the click that opens
    // it.
    ui().expectFile(vorlage);
    w->cmdFreieListen->click();
    EXPECT_EQ(w->L0[2]->text(), vorlage);
    EXPECT_TRUE(w->Cmd[1]->isEnabled());
    // An empty answer is a cancelled chooser. Here that drops the template chosen before and locks
    // the next page again, unlike the folder chooser of the report choice, where cancelling keeps
    // the old state.
    ui().expectFile(std::nullopt);
    w->cmdFreieListen->click();
    EXPECT_TRUE(w->L0[2]->text().isEmpty());
    EXPECT_FALSE(w->Cmd[1]->isEnabled());
    // Layout 4: only the report button on the result page.
    waehlen(4);
    // From page 0 over the criteria to the result page.
    w->Cmd[1]->click();
    w->Cmd[1]->click();
    EXPECT_FALSE(w->CmdPrint[0]->isEnabled());
    EXPECT_FALSE(w->CmdPrint[1]->isEnabled());
    EXPECT_TRUE(w->CmdPrint[2]->isVisible());
}

// The two address lists go to their own printouts: portrait for layout 1,
// landscape for layout 2, neither asking for a template.
TEST_F(Assistent, TheListLayoutsPrintTheirLists) {
    for (const int layout : {1, 2}) {
        SCOPED_TRACE(layout);
        auto w = Fenster(0);
        w->show();
        w->Cmb0->setCurrentIndex(layout);
        emit w->Cmb0->activated(layout);
        w->Cmd[1]->click();
        w->Cmd[1]->click();
        // The recorder keeps the documents of both rounds, so the check is for one more than
        // before, not for a fixed count.
        const size_t vorher = ausgabe_->gezeigt.size();
        w->CmdPrint[0]->click();
        ASSERT_EQ(ausgabe_->gezeigt.size(), vorher + 1);
        const auto& seiten = ausgabe_->gezeigt.back().pages;
        ASSERT_FALSE(seiten.empty());
        // One comparison covers both rounds: wider than high must be false for layout 1 and true
        // for layout 2.
        EXPECT_EQ(seiten[0].paper.width() > seiten[0].paper.height(), layout == 2);
        EXPECT_TRUE(seiten[0].textLines().join(u' ').contains(QStringLiteral("MUELLER")));
    }
}

TEST_F(Assistent, MarksKeysAndTheHeaderSort) {
    auto w = Fenster(5);
    w->show();
    w->Cmd[1]->click();
    ASSERT_EQ(Matches(*w), QStringLiteral("HUBER MUELLER OHNE"));
    // Column "M" shows a tick, never the mark's number.
    const QModelIndex marke = w->SS->model()->index(0, 0);
    EXPECT_EQ(marke.data(Qt::DisplayRole).toString(), QString());
    EXPECT_EQ(marke.data(Qt::CheckStateRole), QVariant(Qt::Checked));
    // cmdMark[2] clears the marks and cmdMark[1] sets them; F5 below must have the effect of
    // cmdMark[2].
    w->cmdMark[2]->click();
    EXPECT_EQ(Matches(*w), QStringLiteral("huber mueller ohne"));
    EXPECT_EQ(marke.data(Qt::CheckStateRole), QVariant(Qt::Unchecked));
    w->cmdMark[1]->click();
    EXPECT_EQ(Matches(*w), QStringLiteral("HUBER MUELLER OHNE"));
    QTest::keyClick(w->SS, Qt::Key_F5);
    EXPECT_EQ(Matches(*w), QStringLiteral("huber mueller ohne"));
    // A click on the mark column of row 2.
    const QRect zelle = w->SS->visualRect(w->SS->model()->index(1, 0));
    // visualRect gives viewport coordinates, and item views take their mouse events there, so the
    // click goes to the viewport and not to the grid itself.
    QTest::mouseClick(w->SS->viewport(), Qt::LeftButton, {}, zelle.center());
    EXPECT_EQ(Matches(*w), QStringLiteral("huber MUELLER ohne"));
    // Space acts on the current row, whatever its column: the match goes from "ohne" to "OHNE"
    // though the current cell is not in the mark column.
    w->SS->setCurrentIndex(w->SS->model()->index(2, 1));
    QTest::keyClick(w->SS, Qt::Key_Space);
    EXPECT_EQ(Matches(*w), QStringLiteral("huber MUELLER OHNE"));
    // The header of the match code: ascending, then descending.
    emit w->SS->headerClicked(2);
    // The rows were in ascending order already, so the first click changes nothing visible; only
    // the second one proves that sorting works. There "huber" moves to the end still in lower
    // case, so marks travel with their rows.
    EXPECT_EQ(Matches(*w), QStringLiteral("huber MUELLER OHNE"));
    emit w->SS->headerClicked(2);
    EXPECT_EQ(Matches(*w), QStringLiteral("OHNE MUELLER huber"));
    // Back and forward again: all rows anew, all marked.
    w->Cmd[0]->click();
    w->Cmd[1]->click();
    EXPECT_EQ(Matches(*w), QStringLiteral("HUBER MUELLER OHNE"));
    // Mode 5: the marked codes in grid order, and the wizard closes.
    w->cmdMark[2]->click();
    // With the marks cleared, two header clicks give OHNE, MUELLER, HUBER. Enter then marks row 0
    // (OHNE) and Return row 2 (HUBER), so the file must hold OHNE before HUBER and leave out
    // MUELLER.
    emit w->SS->headerClicked(2);
    emit w->SS->headerClicked(2);
    QTest::keyClick(w->SS, Qt::Key_Enter);  // the active row after the sort: the first
    w->SS->setCurrentIndex(w->SS->model()->index(2, 1));
    QTest::keyClick(w->SS, Qt::Key_Return);
    w->CmdPrint[0]->click();
    EXPECT_EQ(zk::test::ReadFile(path(QStringLiteral("Adressexport.tmp"))), QByteArray("OHNE\r\nHUBER\r\n"));
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(w->result(), QDialog::Accepted);
}

TEST_F(Assistent, AddressSheetOfThePresetAddressAndTheQuickPrint) {
    auto w = Fenster(0);
    // The same code as "from" and "to" narrows the result to one address. Both are set before
    // show(), after which the "from" box already holds the code.
    w->setMatchVon(QStringLiteral("HUBER"));
    w->setMatchBis(QStringLiteral("HUBER"));
    w->show();
    EXPECT_EQ(w->Im[0]->text(), QStringLiteral("HUBER"));
    w->Cmd[1]->click();
    w->Cmd[1]->click();
    EXPECT_EQ(Matches(*w), QStringLiteral("HUBER"));
    w->CmdPrint[0]->click();
    ASSERT_EQ(ausgabe_->gezeigt.size(), 1u);
    ASSERT_EQ(ausgabe_->gezeigt[0].pages.size(), 1u);
    EXPECT_FALSE(ausgabe_->ganzeSeite[0]);
    EXPECT_TRUE(ausgabe_->gezeigt[0].pages[0].textLines().join(' ').contains(QStringLiteral("HUBER")));
    EXPECT_FALSE(w->isVisible());

    auto q = Fenster(0);
    q->setMatchVon(QStringLiteral("MUELLER"));
    q->setMatchBis(QStringLiteral("MUELLER"));
    q->setStammBlattQuickPrint(true);
    q->show();
    // The quick print starts without a click, from the event loop after show(). The loop hands it
    // up to five rounds and ends as soon as the second sheet has arrived; the ASSERT after it
    // catches a sheet that never comes.
    for (int i = 0; i < 5 && ausgabe_->gezeigt.size() < 2; ++i) QApplication::processEvents();
    ASSERT_EQ(ausgabe_->gezeigt.size(), 2u);
    EXPECT_EQ(ausgabe_->gezeigt[1].pages.size(), 1u);
    EXPECT_TRUE(ausgabe_->ganzeSeite[1]);
    EXPECT_FALSE(q->isVisible());
    // The quick print, too, takes the viewer's route; it differs from the first sheet by the flag
    // in ganzeSeite.
    EXPECT_TRUE(ausgabe_->gedruckt.empty());
}

TEST_F(Assistent, SerialLetterRecipientsWithTwoContactPersons) {
    const QString pfad = path(QStringLiteral("Neu.SBSt"));
    auto w = Fenster(2);
    w->setPSteuerDatName(pfad);
    w->show();
    // Up to two contact persons per address: HUBER has two and fills two rows, MUELLER and OHNE
    // stay at one each, which makes four.
    w->CSSpin1->setValue(2);
    w->Cmd[1]->click();
    EXPECT_EQ(Matches(*w), QStringLiteral("HUBER HUBER MUELLER OHNE"));
    w->CmdPrint[0]->click();
    zk::adressdruck::SteuerDatei d;
    ASSERT_TRUE(zk::adressdruck::SteuerDatei::LesenDatei(pfad, d).ok);
    ASSERT_EQ(d.zeilen.size(), 4);
    // The two HUBER rows differ in column 16, the contact's name. Indexes count from 0, so the
    // e-mail address in column 26 is the 27th.
    EXPECT_EQ(d.zeilen[0][16], QStringLiteral("Huber"));
    EXPECT_EQ(d.zeilen[1][16], QStringLiteral("Egger"));
    EXPECT_EQ(d.zeilen[2][26], QStringLiteral("mueller@example.de"));
    EXPECT_TRUE(d.zeilen[3][16].isEmpty());
    // A folder that does not exist: a message, nothing written.
    auto f = Fenster(2);
    f->setPSteuerDatName(path(QStringLiteral("fehlt/Neu.SBSt")));
    f->show();
    f->Cmd[1]->click();
    ui().expectMessage(QStringLiteral("fehlt/Neu.SBSt"));
    f->CmdPrint[0]->click();
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("fehlt/Neu.SBSt"))));
}

TEST_F(Assistent, ReportChoiceListsOnlyVisibleReportsAndNeedsOne) {
    // Must be set before the dialog is built, since the constructor already reads the folder. With
    // ReportArt left at 3 that is "004/", which this test never creates, hence the empty list.
    zk::folderSettings().glBerichtPf = folder() + QStringLiteral("/Berichte/");
    ReportAuswahlFrm leer;
    EXPECT_EQ(leer.Ordner(), zk::folderSettings().glBerichtPf + QStringLiteral("004/"));
    EXPECT_EQ(leer.cmbBerichte->count(), 0);
    EXPECT_FALSE(leer.cmdBeenden[1]->isEnabled());  // OK on an empty list: disabled
    // Another folder through the folder chooser; cancelling it changes nothing.
    const QString neu = folder() + QStringLiteral("/Neu/");
    ASSERT_TRUE(QDir().mkpath(neu));
    zk::test::WriteFile(neu + QStringLiteral("Liste.RPT"), "x");
    // The leading dot makes this a hidden file on Unix-like systems, so only Liste.RPT may be
    // listed.
    zk::test::WriteFile(neu + QStringLiteral(".alt.RPT"), "x");
    ui().expectFile(std::nullopt);
    leer.cmdPfadAuswahl->click();
    EXPECT_EQ(leer.cmbBerichte->count(), 0);
    ui().expectFile(neu);
    leer.cmdPfadAuswahl->click();
    ASSERT_EQ(leer.cmbBerichte->count(), 1);
    EXPECT_TRUE(leer.cmdBeenden[1]->isEnabled());
    leer.cmdBeenden[1]->click();
    EXPECT_EQ(leer.berichtFile(), neu + QStringLiteral("Liste.RPT"));
    ReportAuswahlFrm abbruch;
    abbruch.cmdBeenden[0]->click();
    EXPECT_TRUE(abbruch.berichtFile().isEmpty());

    // Layout 4 in the wizard: a cancelled choice closes it without output.
    dialogs_->add(QStringLiteral("ReportAuswahlFrm"), [] { return std::make_unique<ReportAuswahlFrm>(); });
    auto w = Fenster(0);
    w->show();
    w->Cmb0->setCurrentIndex(4);
    emit w->Cmb0->activated(4);
    w->Cmd[1]->click();
    w->Cmd[1]->click();
    // The wizard finds the report choice by its registered name; returning 0 plays the user who
    // cancels it.
    ui().expectWindow(QStringLiteral("ReportAuswahlFrm"), [](QObject&) { return 0; });
    w->CmdPrint[2]->click();
    EXPECT_FALSE(w->isVisible());
    EXPECT_TRUE(ausgabe_->gezeigt.empty());
}

TEST_F(Assistent, CriteriaPageKeysAndAssignmentLists) {
    {
        // Its own block, so that this wizard is gone before the assignment file is written and the
        // next one starts with the new lists.
        auto ohne = Fenster(2);
        ohne->ZuSeite(1);
        EXPECT_EQ(ohne->cmbZuOrdAdr[0]->count(), 1);  // only "Keine" without ADRZuOd.INI
        EXPECT_EQ(ohne->cmbZuOrdPer[0]->count(), 1);
    }
    // Each Z line is a name followed by its values. Two lines plus "Keine" give the three entries
    // expected below.
    zk::test::WriteFile(
        path(QStringLiteral("ADRZuOd.INI")),
        "[ADRESSEN]\r\nAnzahlzeilen=2\r\nZ01=Region|Nord|Sued\r\nZ02=Kundenart|Privat|Firma\r\n");
    {
        ADRV3Cls s;
        ASSERT_TRUE(s.OpenADR(100));
        ASSERT_TRUE(AdrEditorTest::Laden(s, QStringLiteral("MUELLER")));
        // Second assignment, second value: Kundenart is Firma, counted from 1. In the boxes
        // Kundenart is also index 2, because "Keine" takes index 0, but Firma is index 1, because
        // the value box has no such entry.
        ASSERT_TRUE(s.Zuo(2, 2));
        ASSERT_TRUE(s.PutADR());
        s.CloseADR();
    }
    auto w = Fenster(0);
    w->show();
    w->Cmd[1]->click();
    ASSERT_EQ(w->cmbZuOrdAdr[0]->count(), 3);
    w->cmbZuOrdAdr[0]->setCurrentIndex(2);
    emit w->cmbZuOrdAdr[0]->activated(2);
    ASSERT_EQ(w->cmbZuOrdAdr[1]->count(), 2);
    EXPECT_EQ(w->cmbZuOrdAdr[1]->itemText(1), QStringLiteral("Firma"));
    // No activated signal this time: the value box is read when the page is left, while the name
    // box must react at once to fill the value box.
    w->cmbZuOrdAdr[1]->setCurrentIndex(1);
    w->Cmd[1]->click();
    EXPECT_EQ(Matches(*w), QStringLiteral("MUELLER"));
    w->Cmd[0]->click();
    w->cmbZuOrdAdr[0]->setCurrentIndex(0);
    emit w->cmbZuOrdAdr[0]->activated(0);
    EXPECT_EQ(w->cmbZuOrdAdr[1]->count(), 0);

    // F2 in an empty "to" box starts the search at the "from" code.
    w->Im[0]->setText(QStringLiteral("HUBER"));
    ui().expectWindow(QStringLiteral("ADRSuchen3Frm"), [](QObject& s) {
        EXPECT_EQ(static_cast<ADRSuchen3Frm&>(s).pStartMatch, QStringLiteral("HUBER"));
        return 0;
    });
    w->Im[1]->setFocus();
    QTest::keyClick(w->Im[1], Qt::Key_F2);
    EXPECT_TRUE(w->Im[1]->text().isEmpty());  // cancelled: unchanged
    // Ctrl+Y in the country box empties it and the name.
    w->Im[17]->setText(QStringLiteral("AT"));
    w->LLandName->setText(QStringLiteral("Österreich"));
    QTest::keyClick(w->Im[17], Qt::Key_Y, Qt::ControlModifier);
    EXPECT_TRUE(w->Im[17]->text().isEmpty());
    EXPECT_TRUE(w->LLandName->text().isEmpty());
    // Masks: match codes upper-cased, the rating digits only.
    w->Im[0]->clear();
    // Typed key by key, as the mask works on the input: "abc" arrives as "ABC", and in the rating
    // box "1x2" loses its x and becomes "12".
    QTest::keyClicks(w->Im[0], QStringLiteral("abc"));
    EXPECT_EQ(w->Im[0]->text(), QStringLiteral("ABC"));
    w->Im[11]->clear();
    QTest::keyClicks(w->Im[11], QStringLiteral("1x2"));
    EXPECT_EQ(w->Im[11]->text(), QStringLiteral("12"));
}

// The XML export asks for its file (cancelled here) and the contacts export
// gets the result grid; either way the wizard closes.
TEST_F(Assistent, ExportModesHandOverAndClose) {
    auto x = Fenster(4);
    x->show();
    x->Cmd[1]->click();
    // Even with the file chooser cancelled, the wizard closes with Accepted.
    ui().expectFile(std::nullopt);
    x->CmdPrint[0]->click();
    EXPECT_FALSE(x->isVisible());
    EXPECT_EQ(x->result(), QDialog::Accepted);

    auto ohne = Fenster(6);
    ohne->show();
    ohne->Cmd[1]->click();
    EXPECT_FALSE(ohne->CmdPrint[0]->isEnabled());  // no contacts export registered
    dialogs_->add(QStringLiteral("ADRtoOutLookFrm"), [] {
        // A bare QObject has no property "SS", so the check in the window's answer can only
        // succeed if the wizard has set it before the window runs.
        auto o = std::make_unique<QObject>();
        o->setObjectName(QStringLiteral("ADRtoOutLookFrm"));
        return o;
    });
    // A new wizard is built after the registration, so that its button sees the export; the one
    // above was made without it and stays disabled.
    auto w = Fenster(6);
    w->show();
    w->Cmd[1]->click();
    ASSERT_TRUE(w->CmdPrint[0]->isEnabled());
    bool grid = false;
    ui().expectWindow(QStringLiteral("ADRtoOutLookFrm"), [&grid](QObject& o) {
        grid = o.property("SS").isValid();
        return 1;
    });
    w->CmdPrint[0]->click();
    EXPECT_TRUE(grid);
    EXPECT_FALSE(w->isVisible());
}

// F2 in the branch box appends the chosen number after the comma; F2 in the
// country box takes code and name.
TEST_F(Assistent, PickListsFillTheBranchAndCountryBoxes) {
    auto w = Fenster(0);
    w->show();
    w->Cmd[1]->click();
    // Plays the user in the pick list: Return takes the row that is current on opening, and the
    // viewer's own result goes back to the caller. The cast holds because the expectation names
    // this window.
    const auto erste = [](QObject& o) {
        auto& viewer = static_cast<Tq4ArrayViewerFrm&>(o);
        viewer.show();
        QTest::keyClick(&viewer.SS(), Qt::Key_Return);
        return viewer.result();
    };
    // The blank after the comma goes: "9, " and the picked 10 give "9,10", with the 9 kept.
    w->Im[8]->setText(QStringLiteral("9, "));
    ui().expectWindow(QStringLiteral("Tq4ArrayViewerFrm"), erste);
    QTest::keyClick(w->Im[8], Qt::Key_F2);
    EXPECT_EQ(w->Im[8]->text(), QStringLiteral("9,10"));
    ui().expectWindow(QStringLiteral("Tq4ArrayViewerFrm"), erste);
    QTest::keyClick(w->Im[17], Qt::Key_F2);
    EXPECT_EQ(w->Im[17]->text(), QStringLiteral("AT"));
    EXPECT_EQ(w->LLandName->text(), QString::fromUtf8("Österreich"));
}

}  // namespace ADRDruckenFrmTestDetail
