// The address management window: building it, opening and closing, showing
// an address and saving it, and the edit mode. Its tabs are built in
// ADRBearbeitenFrmTabs.cpp, its grids and their cell editors are handled in
// ADRBearbeitenFrmGrids.cpp, its commands and side dialogs in
// ADRBearbeitenFrmCommands.cpp; the logic without widgets is ADRBearbeitenLogik.
#include "addresseditor/ui/ADRBearbeitenFrm.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>

#include "addresseditor/core/ADRBearbeitenTabellen.h"
#include "addresseditor/ui/ADRBearbeitenAbfragen.h"
#include "addresseditor/ui/ADRBearbeitenAufruf.h"
#include "base/core/InputSettings.h"
#include "base/core/ProgramModes.h"
#include "base/platform/Interaction.h"
#include "crm/core/CrmAdresse.h"
#include "crm/core/CrmVerbindung.h"
#include "grid/ui/GridCellEditor.h"
#include "grid/ui/GridWidget.h"
#include "grid/ui/ToolbarBuilder.h"
#include "richtext/ui/RichTextControl.h"
#include "shell/hooks/MainWindowService.h"
#include "ui/core/DialogRegistry.h"
#include "ui/dialogs/Tq4SatzNewFrm.h"
#include "ui/widgets/ControlHelpers.h"
#include "ui/widgets/FittingScrollArea.h"
#include "ui/widgets/FormAdaptation.h"
#include "ui/widgets/FormLayout.h"
#include "ui/widgets/MainWindowAccess.h"
#include "ui/widgets/MaskedLineEdit.h"
#include "ui/widgets/OffeneFenster.h"
#include "ui/widgets/OleColour.h"

namespace ADRBearbeitenFrmDetail {

// A button with picture `nummer` of the main window's picture source, or its text without one.
void Bild(QPushButton* knopf, int nummer) {
    // Without a picture source, or with a null icon from it, the button is left untouched and
    // keeps its caption.
    const auto& quelle = zk::grid::ToolbarPictureSourceSlot::get().picture;
    const QIcon bild = quelle ? quelle(nummer) : QIcon();
    if (bild.isNull()) return;
    // The caption is about to be cleared, so it moves into the tool tip first. An existing tip
    // wins, and "..." is not worth keeping as one.
    if (knopf->toolTip().isEmpty() && knopf->text() != u"...") knopf->setToolTip(knopf->text());
    knopf->setIcon(bild);
    knopf->setText(QString());
}

}  // namespace ADRBearbeitenFrmDetail

ADRBearbeitenFrm::ADRBearbeitenFrm(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("ADRBearbeitenFrm"));
    // This entry in the list of open windows is what ADRBearbeitenFenster::Offenes searches; a
    // window that is not yet visible is still passed over there.
    zk::OffeneFenster::current().eintragen(*this);
    setWindowTitle(logik_.FensterTitel);
    // The logic decides when editing is allowed and the window only follows through this callback.
    logik_.editModeGeaendert = [this](bool e) { SetEditMode(e); };
    aufbauen();
    InitTexte();
    TastenAufbauen();
    RegistryEintraegeSchalten();
    ADRBearbeitenAbfragen::Verbinden(*this);
    // Comes after the menus, toolbars and keys are built, as it switches their actions. Form_Open
    // turns them on again once the store is open.
    BefehleFreigeben(false);
    BIBModul01::L_FormAnpassen(*this);
    if (const auto& benannt = zk::grid::ToolbarPictureSourceSlot::get().named) {
        const QIcon symbol = benannt(QStringLiteral("QM_ADR_Bearb"));
        if (!symbol.isNull()) setWindowIcon(symbol);
    }
    for (const char* name : {"CSCmd", "CmdKosV", "CmdKosW"})
        ADRBearbeitenFrmDetail::Bild(static_cast<QPushButton*>(controls_.value(QString::fromLatin1(name))),
                                     2);
    ADRBearbeitenFrmDetail::Bild(cmdDebiNr, 29);
    if (const auto& quelle = zk::grid::ToolbarPictureSourceSlot::get().picture)
        cmdLiefBeurteilung->setIcon(quelle(2));  // with its caption: the button is as wide as the frame
    // The strip above the tabs is as high with its texts as without them.
    for (QLabel* l : LD) l->setText(QStringLiteral("\u00c4g"));
    PicD->setMinimumHeight(PicD->sizeHint().height());
    for (QLabel* l : LD) l->clear();
    // On a small screen the tabs scroll; Ok and Abbrechen beside them stay in view.
    zk::ScrollWhenTooLarge(*this, *SSTab);
}

ADRBearbeitenFrm::~ADRBearbeitenFrm() = default;

// ---- Opening and closing ---------------------------------------------------------

bool ADRBearbeitenFrm::Form_Open() {
    if (!logik_.Oeffnen()) {
        emit OnFormUnload();
        return false;
    }
    // A count of 2 or less is treated as a register without addresses. The user is then asked for
    // a first one, and the index is read again before the count is tested a second time.
    if (logik_.cADR().Ind() <= 2) {
        Tq4SatzNewFrm neu(zk::HauptfensterWidget());
        neu.setPAktion(51);
        neu.setPMatch(QString());
        zk::Interaction::current().runWindow(neu);
        const bool ok = neu.pMatchOk() != 0;
        logik_.cADR().GetIndexADR();
        if (!ok || logik_.cADR().Ind() <= 2) {
            // With this flag set, a later closeEvent accepts at once and neither saves nor raises
            // OnFormUnload again.
            geschlossen_ = true;
            logik_.Schliessen(true);  // nothing to save: closing without saving cannot fail
            emit OnFormUnload();
            return false;
        }
    }
    zk::MainWindowService::current().QMggfWeg();
    BefehleFreigeben(true);
    zuordnungsDatei_ = QFileInfo::exists(logik_.cADR().ZuordIniFile());
    Cmd0->setVisible(zuordnungsDatei_);
    CmdAnspZuo->setVisible(zuordnungsDatei_);
    const bool intern = logik_.cADR().IntLizVW();
    for (int i : {9, 10}) {
        Im2[i]->setVisible(intern);
        // controls_ holds plain QObject pointers, so visibility is set through the Qt property
        // "visible" instead of a cast to QWidget.
        controls_.value(i == 9 ? QStringLiteral("CmdKosV") : QStringLiteral("CmdKosW"))
            ->setProperty("visible", intern);
        controls_.value(controlName(QStringLiteral("L2"), i))->setProperty("visible", intern);
    }
    Im1[13]->setVisible(!intern);
    controls_.value(QStringLiteral("L1(14)"))->setProperty("visible", !intern);
    logik_.AktSatzNr = ADRV3Cls::FirstSatz();
    if (!StartMatch_.isEmpty()) {
        // The search gets a local copy, so StartMatch_ keeps the opener's text whatever the call
        // does with its argument.
        QString m = StartMatch_;
        logik_.AktSatzNr = logik_.cADR().SucheADR(m, false);
    }
    // FormGeladen_ is still false here, so this first showing does not place the cell editors of
    // the branches and further addresses.
    RecordToScreen();
    TabFreigeben();
    if (logik_.cADR().FileReadOnly()) logik_.DateiNurLesen();
    if (zk::programModes().glCRMSupportEnabled) {
        bool angemeldet = false;
        crm_ = modZk4_01::CRMLogin(angemeldet);
        aktionen.value(QStringLiteral("ID_CRMUpload"))->setVisible(angemeldet);
        aktionen.value(QStringLiteral("ID_CRMShow"))->setVisible(angemeldet);
        // The information window needs its window of the CRM link; the refresh from the account stays off.
        const bool info = angemeldet && zk::DialogRegistry::current().has(QStringLiteral("CRMInfoFrm"));
        // The property outlasts this call: SetEditMode leaves an action disabled while it is true,
        // so entering edit mode cannot switch the entry on by mistake.
        aktionen.value(QStringLiteral("ID_CRMInfo"))->setProperty("nochNichtGebaut", !info);
        aktionen.value(QStringLiteral("ID_CRMInfo"))->setEnabled(info);
        if (QAction* sync = aktionen.value(QStringLiteral("ID_CRMSync"))) {
            sync->setProperty("nochNichtGebaut", false);
            sync->setEnabled(angemeldet);
        }
        // An address marked for it gets its account at its save; the mark
        // goes whatever became of the creation (which reports a failure).
        if (angemeldet)
            logik_.crmKontoAnlegen = [this](const QString&) {
                QApplication::setOverrideCursor(Qt::WaitCursor);
                (void)zk::crm::CreateCRMAccount(logik_.cADR(), *crm_);
                QApplication::restoreOverrideCursor();
                return true;
            };
    }
    BIBModul01::L_FormLayoutLaden(*this);
    // Set last, because closeEvent takes it as the sign that there is a record to save, a layout
    // to store and a QMggfWeg to undo.
    FormGeladen_ = true;
    return true;
}

void ADRBearbeitenFrm::AdresseZeigen(const QString& match) {
    // After a failed save the record number has not been touched, so the window stays on the
    // address with its unsaved values.
    if (!ScreenToRecord()) return;
    logik_.AktSatzNr = ADRV3Cls::FirstSatz();
    if (!match.isEmpty()) {
        QString m = match;
        logik_.AktSatzNr = logik_.cADR().SucheADR(m, false);
    }
    RecordToScreen();
}

void ADRBearbeitenFrm::Form_Unload() { schliessen(false); }

void ADRBearbeitenFrm::schliessen(bool abbrechen) {
    // closeEvent receives no argument of its own, so the choice between saving and discarding
    // travels in this flag.
    AbbruchFlag_ = abbrechen;
    // Inside the MDI area the frame has to be closed, not the window alone, or an empty frame
    // would remain. QMdiSubWindow in turn closes its inner widget, which leads to closeEvent
    // below, and stays open if that refuses.
    if (QWidget* rahmen = parentWidget(); rahmen && rahmen->inherits("QMdiSubWindow"))
        rahmen->close();
    else
        close();
}

// Closing can be refused twice, during the debtor number check and after a failed save. Both tests
// come before any state changes, so a refused close leaves the window usable and its openers hear
// nothing.
void ADRBearbeitenFrm::closeEvent(QCloseEvent* event) {
    if (geschlossen_) {
        event->accept();
        return;
    }
    // The debtor number is being checked: the window stays.
    if (FormGeladen_ && !SSTab->isTabEnabled(0)) {
        event->ignore();
        return;
    }
    if (FormGeladen_) {
        // When cancelling, the controls are not read, so maske does not take over the last typing.
        if (!AbbruchFlag_) maskeLesen();
        // A failed save keeps the window open with what was not written.
        if (!logik_.Schliessen(AbbruchFlag_)) {
            event->ignore();
            return;
        }
    }
    geschlossen_ = true;
    StartMatch_.clear();
    if (FormGeladen_) {
        BIBModul01::L_FormLayoutSpeichern(*this);
        // Balances the QMggfWeg of Form_Open; a window that was never loaded did not call it and
        // skips this too.
        zk::MainWindowService::current().QMggfHer();
    }
    event->accept();
    emit OnFormUnload();
}

// ---- Showing and saving ---------------------------------------------------------

void ADRBearbeitenFrm::RecordToScreen() {
    // The logic fills maske and the grids for AktSatzNr first; only then can the controls be
    // refreshed from it.
    logik_.RecordToScreen();
    AnzeigeAuffrischen();
    anspPfeileAbgleichen();
    const int tab = SSTab->currentIndex();
    if (tab >= 3 && tab <= 5 && isActiveWindow()) {
        QWidget* grids[] = {SSAnsp, SSwAdr, SSKont};
        // The array starts at tab 3, so tab 4 picks grids[1], SSwAdr. The focus is moved only
        // while this window is active, so that a change triggered from another window does not
        // take the focus away from it.
        BIBModul01::SetFocusSafe(grids[tab - 3]);
    }
    if (FormGeladen_) {
        if (SSTab->currentIndex() == 2) SetBraEditBox(1);
        if (SSTab->currentIndex() == 4) SetwAdrEditBox(1);
    }
}

bool ADRBearbeitenFrm::ScreenToRecord() {
    // The cell editors are dealt with before the mask is read and saved, so that text still
    // standing in an open cell belongs to the save. Showing a record calls the same methods with
    // 1, saving with 2.
    if (SSTab->currentIndex() == 2) SetBraEditBox(2);
    if (SSTab->currentIndex() == 4) SetwAdrEditBox(2);
    maskeLesen();
    const bool ok = logik_.ScreenToRecord();
    // Saving may change the country field and its label text in maske, so both are copied back,
    // also when the save failed.
    Im[15]->setBoxText(logik_.maske.Im[15]);
    L11->setText(logik_.maske.L11);
    return ok;
}

void ADRBearbeitenFrm::AnzeigeAuffrischen() {
    // The flag spans the whole filling, since setting texts and indexes raises the same change
    // signals as typing does. An early return added in between would leave it set.
    anzeigen_ = true;
    const AdressMaske& m = logik_.maske;
    setWindowTitle(logik_.Titel);
    LMatch->setText(m.LMatch);
    // The toolbar shows the match code a second time; if the action has no widget or one that is
    // not a label, this is skipped.
    if (auto* match =
            qobject_cast<QLabel*>(ToBa1->widgetForAction(aktionen.value(QStringLiteral("ID_ADRShow")))))
        match->setText(m.LMatch);
    for (int i = 0; i < 16; ++i) Im[i]->setBoxText(m.Im[static_cast<std::size_t>(i)]);
    L11->setText(m.L11);
    CmbAdrArt->setCurrentIndex(m.CmbAdrArt);
    Chk1[0]->setChecked(m.Chk1[0] != 0);
    Chk1[1]->setChecked(m.Chk1[1] != 0);
    for (int i = 0; i < 17; ++i) Im1[i]->setBoxText(m.Im1[static_cast<std::size_t>(i)]);
    TX->setText(m.TX);
    for (int i = 0; i < 11; ++i) Im2[i]->setBoxText(m.Im2[static_cast<std::size_t>(i)]);
    for (int i = 0; i < 13; ++i) Im3[i]->setBoxText(m.Im3[static_cast<std::size_t>(i)]);
    for (int i = 0; i < 8; ++i) Im5[i]->setBoxText(m.Im5[static_cast<std::size_t>(i)]);
    for (int i = 0; i < 3; ++i)
        Cmb5[static_cast<std::size_t>(i)]->setCurrentIndex(m.Cmb5[static_cast<std::size_t>(i)]);
    LD[0]->setText(m.LD0);
    LD[1]->setText(m.LD1);
    SSPanWarning->setText(m.Warnung);
    QPalette p = SSPanWarning->palette();
    // The normal colour is set explicitly as well, or the panel would stay red after moving from
    // an address with a warning to one without.
    p.setColor(QPalette::Window, m.WarnungRot ? QColor(Qt::red) : SSTab->palette().color(QPalette::Window));
    SSPanWarning->setPalette(p);
    anzeigen_ = false;
}

// Counterpart of AnzeigeAuffrischen, but only for the address, bank and quality fields and the
// note. Im3, Im5 and Cmb5 are not read here, so this call leaves their values in maske as they
// are.
void ADRBearbeitenFrm::maskeLesen() {
    AdressMaske& m = logik_.maske;
    for (int i = 0; i < 16; ++i) m.Im[static_cast<std::size_t>(i)] = Im[i]->boxText();
    m.CmbAdrArt = CmbAdrArt->currentIndex();
    m.Chk1 = {Chk1[0]->isChecked() ? 1 : 0, Chk1[1]->isChecked() ? 1 : 0};
    for (int i = 0; i < 17; ++i) m.Im1[static_cast<std::size_t>(i)] = Im1[i]->boxText();
    // The note is kept as plain text with line feeds.
    m.TX = TX->text().replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    for (int i = 0; i < 11; ++i) m.Im2[static_cast<std::size_t>(i)] = Im2[i]->boxText();
}

// ---- Edit mode and tabs -------------------------------------------------------------

void ADRBearbeitenFrm::SetEditMode(bool editierbar) {
    // Remembered before the switching starts, because disabling a widget that has the focus makes
    // Qt move it elsewhere.
    QWidget* aktiv = focusWidget();
    for (const auto& z : ADRBearbeitenTabellen::EditModeControls()) {
        for (QObject* o : gruppe(z.control)) {
            if (auto* a = qobject_cast<QAction*>(o)) {
                // An action marked as not available stays off in edit mode too; leaving edit mode
                // disables every action of the table.
                a->setEnabled(editierbar && !a->property("nochNichtGebaut").toBool());
            } else if (z.schalter == ADRBearbeitenTabellen::Schalter::Schreiben) {
                // Text fields become read-only rather than disabled, so their content can still be
                // selected and copied.
                if (auto* e = qobject_cast<QLineEdit*>(o)) e->setReadOnly(!editierbar);
                if (auto* t = qobject_cast<zk::richtext::RichTextControl*>(o)) t->setReadOnly(!editierbar);
            } else if (auto* w = qobject_cast<QWidget*>(o)) {
                w->setEnabled(editierbar);
            }
        }
    }
    // The contacts' combo boxes cannot be changed while read-only (on their tab only otherwise).
    for (QComboBox* c : Cmb5) c->setEnabled(editierbar && SSTab->currentIndex() == 5);
    auto* box = qobject_cast<zk::MaskedLineEdit*>(aktiv);
    // Only an input box of this window needs its colours adjusted; with the focus on a grid, a
    // button or nothing, the work is done.
    if (!box || box->window() != window()) return;
    if (!editierbar) {
        QPalette p = box->palette();
        // The box with the focus carries the highlight colours of the input settings. When the
        // lock falls they give way to the window's normal ones, and the focus returns with the
        // cursor behind the last character.
        p.setColor(QPalette::Base, palette().color(QPalette::Base));
        p.setColor(QPalette::Text, palette().color(QPalette::Text));
        box->setPalette(p);
        box->setFocus();
        box->setCursorPosition(static_cast<int>(box->text().size()));
    } else {
        QPalette p = box->palette();
        // The settings hold OLE colour numbers, which have to be converted before a QPalette can
        // use them.
        p.setColor(QPalette::Base, zk::grid::FromOleColour(zk::inputSettings().glHfE));
        p.setColor(QPalette::Text, zk::grid::FromOleColour(zk::inputSettings().glVfE));
        box->setPalette(p);
    }
}
