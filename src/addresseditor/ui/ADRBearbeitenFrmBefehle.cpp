// The address management window: the commands of its menus, toolbars and
// keys. Each command that saves the address at its start shows it (and
// locks it) again when it ends, also when its dialog was cancelled, so the
// record's own fields are never left unlocked on screen. The rules without
// widgets are ADRBefehleLogik; windows of other subsystems are opened
// through the dialog registry by class name.
#include "addresseditor/ui/ADRBearbeitenFrm.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>

#include "addresseditor/core/ADRBefehleLogik.h"
#include "addresseditor/core/ADRKundenOrdner.h"
#include "addresses/ui/AdressFenster.h"
#include "base/core/AppHelper.h"
#include "base/core/Clock.h"
#include "base/core/CurrentProject.h"
#include "base/core/FolderSettings.h"
#include "base/core/LanguageSettings.h"
#include "base/core/Paths.h"
#include "base/core/ProgramIdentity.h"
#include "base/core/ProgramModes.h"
#include "base/core/TextCatalogue.h"
#include "base/diag/ErrorReport.h"
#include "base/platform/CdoMessaging.h"
#include "base/platform/Interaction.h"
#include "crm/core/CrmAdresse.h"
#include "crm/core/CrmKontoSeite.h"
#include "crm/core/CrmVerbindung.h"
#include "documents/core/DokuSysClient.h"
#include "documents/core/KundenDokumente.h"
#include "grid/ui/GridCellEditor.h"
#include "grid/ui/GridEditController.h"
#include "shell/core/DialogRoutines.h"
#include "shell/core/ExternalPrograms.h"
#include "shell/core/LanguageShell.h"
#include "shell/hooks/MainWindowService.h"
#include "ui/core/DialogRegistry.h"
#include "ui/dialogs/Call02BasDialogs.h"
#include "ui/dialogs/Tq4SatzNewFrm.h"
#include "ui/widgets/ControlHelpers.h"
#include "ui/widgets/MainWindowAccess.h"
#include "ui/widgets/MaskedLineEdit.h"

namespace ADRBearbeitenFrmBefehleDetail {

// The match code as the label shows it, without its trailing blanks.
QString Rechts(const QString& text) {
    // Works on a copy and cuts blanks at the end only: "  AB  " becomes "  AB", as leading blanks
    // belong to the match code.
    QString t = text;
    while (t.endsWith(u' ')) t.chop(1);
    return t;
}

// Gives `feld` the key `taste` as if it had been pressed there; the search
// entries are off meanwhile, so their shortcuts leave the key to the field.
void TasteSenden(QWidget* feld, int taste, QAction* f2, QAction* f3) {
    // The states are saved, not assumed, so an entry that was off before stays off afterwards.
    const bool an2 = f2->isEnabled(), an3 = f3->isEnabled();
    f2->setEnabled(false);
    f3->setEnabled(false);
    QKeyEvent druck(QEvent::KeyPress, taste, Qt::NoModifier);
    // sendEvent returns after the field has handled the key. That is why the event may live on the
    // stack and the entries can be switched on again right after it.
    QCoreApplication::sendEvent(feld, &druck);
    f2->setEnabled(an2);
    f3->setEnabled(an3);
}

// Shows a customer's folder with the desktop's file manager.
bool OrdnerZeigen(const QUrl& ordner) { return zk::ExternalPrograms::current().openUrl(ordner); }

}  // namespace ADRBearbeitenFrmBefehleDetail

// ---- Dispatch ---------------------------------------------------------------

void ADRBearbeitenFrm::Befehl(const QString& name) {
    // A toolbar item or key of new, copy and delete runs only while the menu entry is enabled.
    static const QHash<QString, QString> kWieMenue = {
        {QStringLiteral("ID_New"), QStringLiteral("menB(0)")},
        {QStringLiteral("ID_Copy"), QStringLiteral("menB(1)")},
        {QStringLiteral("ID_CopyZA"), QStringLiteral("menB(2)")},
        {QStringLiteral("ID_Del"), QStringLiteral("menB(3)")},
        {QStringLiteral("ID_F2"), QStringLiteral("menB(5)")},
        {QStringLiteral("ID_F3"), QStringLiteral("menB(6)")},
        {QStringLiteral("ID_Print"), QStringLiteral("menDruck(0)")},
        {QStringLiteral("ID_PrintET"), QStringLiteral("menEtDruck(0)")},
        {QStringLiteral("ID_CustFolder"), QStringLiteral("menB(13)")},
        {QStringLiteral("ID_Help"), QStringLiteral("menHelp")},
        {QStringLiteral("F1"), QStringLiteral("menHelp")}};
    // Two checks: first the action the command came from, then the menu entry it stands for.
    // ID_New, for instance, is dropped when either ID_New or menB(0) is disabled.
    if (QAction* a = aktionen.value(name); a && !a->isEnabled()) return;
    const QString n = kWieMenue.value(name, name);
    // The customer folder is the exception: ID_CustFolder still runs while the entry menB(13) is
    // disabled, as long as its own action is enabled.
    if (QAction* a = aktionen.value(n); a && !a->isEnabled() && n != u"menB(13)") return;
    // Until the form is loaded there is no record on screen that a command could save or show.
    if (!FormGeladen_) return;
    const qint32 ind = logik_.cADR().Ind();
    if (n == u"menB(0)") return NeueAdresse();
    if (n == u"menB(1)") return AdresseKopieren();
    if (n == u"menB(2)") return Zwischenablage();
    if (n == u"menB(3)") return AdresseLoeschen();
    // 113 stands for F2 and 114 for F3; Suchen passes the number on to the search or turns it back
    // into the key.
    if (n == u"menB(5)") return Suchen(113);
    if (n == u"menB(6)") return Suchen(114);
    if (n == u"ID_First") return NavigierenZu(ADRV3Cls::FirstSatz());
    // The target may lie outside the records, such as 0 from record 1; NavigierenZu brings it into
    // range.
    if (n == u"ID_Prev") return NavigierenZu(logik_.AktSatzNr - 1);
    if (n == u"ID_Next") return NavigierenZu(logik_.AktSatzNr + 1);
    if (n == u"ID_Last") return NavigierenZu(ind);
    if (n == u"F11" || n == u"F12") {
        // Only while the first tab can be reached (not while the debtor number is checked).
        if (SSTab->isTabEnabled(0)) NavigierenZu(logik_.AktSatzNr + (n == u"F11" ? -1 : 1));
        return;
    }
    // Esc works in two steps: from another tab it goes back to the first, and from the first it
    // closes the window.
    if (n == u"Esc") {
        if (SSTab->currentIndex() != 0)
            SSTab->setCurrentIndex(0);
        else
            BIBModul01::EscEntladen(*this);
        return;
    }
    if (n == u"F8") return logik_.cADR().IntLizVW() ? KundenmodulEditor() : DruckAssistent(0, false);
    if (n == u"menDruck(0)") return DruckAssistent(0, false);
    if (n == u"ID_StammBlPrint") return DruckAssistent(0, true);
    if (n == u"menXMLExportImport(1)") return DruckAssistent(4, false);
    if (n == u"menDatAus(5)") return OutlookAbgleich();
    if (n == u"menEtDruck(0)") return Einzeletikette();
    if (n == u"menB(13)") return KundenOrdnerOeffnen();
    if (n == u"menHelp") return Hilfe();
    if (n == u"ID_CRMShow") return CrmSeiteZeigen();
    if (n == u"ID_CRMInfo") return CrmInfo();
    if (n == u"ID_CRMUpload") return CRMUploadProc();
    if (n == u"ID_CRMSync") return CRMSyncProc();
    if (n == u"menExportImport(0)") return OfficeAustausch(0);
    if (n == u"menExportImport(1)") return OfficeAustausch(1);
    if (n == u"menXMLExportImport(0)") return XMLImport();
    if (n == u"LL2") return UidNrPruefen();

    // The windows of the dialog registry that take the store and nothing else.
    struct Fenster {
        // The names are plain char pointers so that the table can be constexpr; a null pointer
        // means that the property is not set.
        const char* befehl;
        const char* klasse;
        const char* eigenschaft;  // the store's property, or none
        const char* aktion;       // a further property set to `wert`
        int wert;
        bool speichern;  // saved before, shown again after
    };
    static constexpr Fenster kFenster[] = {
        {"menDruck(1)", "TXVorlManagerFrm", nullptr, "VisibleDocTypes", 128, false},
        {"menDruck(3)", "ADRSBDruckenFrm", nullptr, "Aktion", 1, false},
        {"menEtDruck(1)", "ADRSBDruckenFrm", nullptr, "Aktion", 2, true},
        {"menEtDruck(3)", "ADEtOptFrm", nullptr, "WasAktion", 2, false},
        {"menDruck(7)", "ADRBranchenDruckFrm", "pcADR", nullptr, 0, false},
        {"menDruck(9)", "ADRKontakeDruckFrm", "p_cADR", nullptr, 0, true},
        {"cmdKontakteHistorie", "ADRKontakeDruckFrm", "p_cADR", nullptr, 0, true},
        {"menAbfr(1)", "ADRBrPartAktFrm", "pcADR", nullptr, 0, true},
        {"menVoskFin", "ADRVoskFinExcelExportFrm", "pcADR", nullptr, 0, true},
        {"menB(10)", "SuchTab3Frm", nullptr, nullptr, 0, false},
    };
    // The table is searched for the exact command name and the first hit ends the dispatch. An
    // entry with speichern stops here if the address cannot be saved.
    for (const Fenster& f : kFenster) {
        if (n != QLatin1String(f.befehl)) continue;
        if (f.speichern && !ScreenToRecord()) return;
        if (std::unique_ptr<QObject> frm = Registriertes(QString::fromLatin1(f.klasse))) {
            // The store is handed over as a pointer, so the dialog works on the same data as this
            // window and not on a copy.
            if (f.eigenschaft) frm->setProperty(f.eigenschaft, QVariant::fromValue(&logik_.cADR()));
            if (f.aktion) frm->setProperty(f.aktion, f.wert);
            if (n == u"menB(10)") {
                // Only the customer categories of the address folder's search tables.
                frm->setProperty("SuchTabVisibleAusser", 20);
                frm->setProperty("BasisPfad", BIBModul01::MitSlash(zk::folderSettings().glAdrPf) +
                                                  QStringLiteral("STAMM___"));
            }
            zk::Interaction::current().runWindow(*frm);
        }
        // Runs also when the class is not registered, because ScreenToRecord has already taken the
        // record from the screen. The dialog is destroyed by then, at the end of the block above.
        if (f.speichern) Zeigen();
        if (n == u"menDruck(3)") BIBModul01::SetFocusSafe(Im[2]);
        return;
    }
    if (n == u"menB(12)") {
        std::unique_ptr<QObject> frm = Registriertes(QStringLiteral("Zk4CRMFrm"));
        if (!frm) return;
        frm->setProperty("StartAdresse", LMatch->text());
        // As a child window of the main window the frame has to be hidden; hiding just the content
        // would leave an empty frame.
        if (QWidget* rahmen = parentWidget(); rahmen && rahmen->inherits("QMdiSubWindow"))
            rahmen->hide();
        else
            hide();
        // Ownership passes from the unique_ptr to this window as QObject parent; otherwise the
        // dialog would be destroyed when this block ends.
        QObject* fenster = frm.release();  // modeless: it lives until it closes
        fenster->setParent(this);
        // The class is known by its registered name alone, so the signal is looked up at run time
        // and connected by its signature; a window without it is shown all the same.
        if (fenster->metaObject()->indexOfSignal("OnFormUnload()") >= 0)
            connect(fenster, SIGNAL(OnFormUnload()), this, SLOT(crmFensterZu()));
        if (auto* w = qobject_cast<QWidget*>(fenster)) w->show();
        return;
    }
}

std::unique_ptr<QObject> ADRBearbeitenFrm::Registriertes(const QString& klasse) const {
    // Gives null for a class that cannot be created; the callers test for that and leave out the
    // dialog.
    return zk::DialogRegistry::current().create(klasse);
}

void ADRBearbeitenFrm::Zeigen() {
    // Found again by its match code: a dialog may have inserted a record before it.
    QString match = LMatch->text();
    if (!match.trimmed().isEmpty())
        if (const qint32 n = logik_.cADR().SucheADR(match, false); n > 0) logik_.AktSatzNr = n;
    RecordToScreen();
}

void ADRBearbeitenFrm::NavigierenZu(qint32 ziel) {
    // If saving is refused, the move does not take place and the user stays on the record with the
    // input intact.
    if (!ScreenToRecord()) return;
    // The record count is asked after saving, so the limit fits the store as it stands now, not as
    // it was when the caller worked out the target.
    logik_.AktSatzNr = ADRBefehleLogik::SatzImBereich(ziel, logik_.cADR().Ind());
    RecordToScreen();
}

// ---- New, copy, clipboard, delete ------------------------------------------------

void ADRBearbeitenFrm::NeueAdresse() {
    if (!ScreenToRecord()) return;
    bool crmNeu = false;
    QString konto;
    if (zk::programModes().glCRMSupportEnabled) {
        if (std::unique_ptr<QObject> suche = Registriertes(QStringLiteral("CRMAccountSearchFrm"))) {
            suche->setProperty("CRMVerbindung", QVariant::fromValue(static_cast<void*>(crm_.get())));
            const int ergebnis = zk::Interaction::current().runWindow(*suche);
            // The search ends with 0 for cancel, 2 for a chosen account and otherwise for an
            // address that needs a new account. So konto and crmNeu are never both set.
            if (ergebnis == 0) {
                Zeigen();
                return;
            }
            if (ergebnis == 2)
                konto = suche->property("Account").toString();
            else
                crmNeu = true;
        }
    }
    Tq4SatzNewFrm neu(zk::HauptfensterWidget());
    neu.setPAktion(51);
    // An empty match code starts the dialog for a new address; AdresseKopieren passes the source's
    // match code instead.
    neu.setPMatch(QString());
    zk::Interaction::current().runWindow(neu);
    const bool ok = neu.pMatchOk() != 0;
    const qint32 satz = neu.pSaNr();
    // The index is read again before the result is looked at, since both the new record number and
    // the search in Zeigen depend on it.
    logik_.cADR().GetIndexADR();
    if (!ok) {
        // A request for a new CRM account left over from earlier must not stick to the address
        // that is shown again.
        logik_.CRMKontoAnlegen = false;
        Zeigen();
        return;
    }
    logik_.AktSatzNr = satz;
    RecordToScreen();
    // The folder comes after the address: an error is reported, but the new address stays and the
    // CRM part below still runs.
    if (zk::currentProject().gDokuSysAktiv) {
        zk::DokuSysClient client(ADRBearbeitenFrmBefehleDetail::OrdnerZeigen);
        modZk4_01::KundenOrdnerInit(client);
        if (const auto fehler = ADRKundenOrdner::Anlegen(client, LMatch->text()))
            BIBModul01::GlobalErrorMessage(fehler->nummer, fehler->text,
                                           QString::fromLatin1(ADRKundenOrdner::kQuelleNeu));
    }
    if (zk::programModes().glCRMSupportEnabled) {
        // The account chosen in the search is taken over into the new address.
        if (!konto.trimmed().isEmpty() && logik_.DarfSchreiben())
            (void)ApplyAccountData(konto.trimmed(), true);
        // Set after the account data was applied; it is true just for the search result that is
        // neither 0 nor 2, and also resets an older request.
        logik_.CRMKontoAnlegen = crmNeu;
    }
}

void ADRBearbeitenFrm::AdresseKopieren() {
    const int tab = SSTab->currentIndex();
    if (tab == 5) {
        // focusWidget may be null or another control; the cast then gives null and indexOf -1, so
        // nothing is copied.
        const int feld = static_cast<int>(Im5.indexOf(qobject_cast<zk::MaskedLineEdit*>(focusWidget())));
        if (feld < 0 || !logik_.Editierbar()) return;
        for (const auto& [i, text] :
             ADRBefehleLogik::KontaktKopie(feld, zk::Clock::current().now(),
                                           zk::programIdentity().glUsr.trimmed(), Im5[3]->boxText())) {
            Im5[i]->setBoxText(text);
            emit Im5[i]->textEdited(text);  // as typed: the contact takes it over
        }
        return;
    }
    if (tab != 0) return;
    // Taken before the dialog runs, because LMatch shows the copy's match code once the copy is on
    // screen, and the message below still names the source.
    const QString quelle = LMatch->text();
    if (!ScreenToRecord()) return;
    // Read right after saving, while the mask still holds the source; RecordToScreen replaces it
    // with the copy's fields.
    const QString kundenNr = logik_.maske.Im[0].trimmed();
    Tq4SatzNewFrm neu(zk::HauptfensterWidget());
    neu.setPAktion(51);
    neu.setPMatch(quelle);
    zk::Interaction::current().runWindow(neu);
    if (neu.pMatchOk() != 0) {
        // CopyADR gets variables of its own, so quelle stays as it was for the message.
        QString q = quelle, z = neu.pMatch();
        const qint32 kopie = logik_.cADR().CopyADR(q, z);
        logik_.cADR().GetIndexADR();
        // A result of 0 or less means no copy was made; control then falls through to Zeigen, just
        // as after a cancelled dialog.
        if (kopie > 0) {
            logik_.AktSatzNr = kopie;
            RecordToScreen();
            // The customer number stays with its address; the copy needs one of its own.
            if (!kundenNr.isEmpty())
                zk::MsgBox(
                    zk::AppHelper::FillPlaceholders(
                        QStringLiteral("Die Kundennummer {1} bleibt bei der Adresse {2}: die Kopie hat "
                                       "keine Kundennummer."),
                        {kundenNr, quelle.trimmed()}),
                    zk::MsgStyle::vbInformation | zk::MsgStyle::vbOKOnly, zk::Txt(780));
            return;
        }
    } else {
        logik_.cADR().GetIndexADR();
    }
    Zeigen();
}

void ADRBearbeitenFrm::Zwischenablage() {
    // Reads the fields into the mask without saving, so the clipboard gets what is on screen,
    // including input not yet stored.
    maskeLesen();
    // L11 is added to a copy, so the window's own mask does not change.
    AdressMaske m = logik_.maske;
    m.L11 = L11->text();
    const QString text = ADRBefehleLogik::ZwischenablageText(m, zk::languageSettings().Länderkennung);
    QClipboard* ablage = QGuiApplication::clipboard();
    ablage->clear();
    ablage->setText(text);
}

void ADRBearbeitenFrm::AdresseLoeschen() {
    // A QPointer, as the focused control could be deleted before the focus is given back; it would
    // then be null and be skipped.
    const QPointer<QWidget> fokus = QApplication::focusWidget();
    if (zk::MsgBox(zk::Txt(5225), zk::MsgStyle::vbYesNo | zk::MsgStyle::vbQuestion, zk::Txt(780)) !=
        zk::MsgAnswer::vbYes) {
        if (fokus) fokus->setFocus();
        return;
    }
    // Unlike the other record commands this one does not save first: input on a record about to be
    // deleted is dropped.
    qint32 satz = logik_.AktSatzNr;
    const bool geloescht = logik_.cADR().DeleteADR(satz);
    // Ind is asked after the deletion, so the target fits the remaining records; 0 means that none
    // is left.
    const qint32 ziel = ADRBefehleLogik::SatzNachLoeschen(satz, logik_.cADR().Ind());
    if (geloescht && ziel == 0) {
        // No address left: the window closes without writing the deleted one back.
        logik_.cADR().InitialisiereADRType();
        schliessen(true);
        return;
    }
    if (geloescht) {
        logik_.AktSatzNr = ziel;
        RecordToScreen();
    } else {
        Zeigen();
    }
    if (fokus) fokus->setFocus();
}

// ---- Search -----------------------------------------------------------------------

void ADRBearbeitenFrm::Suchen(int taste) {
    namespace D = ADRBearbeitenFrmBefehleDetail;
    using S = ADRBefehleLogik::Suche;
    // The widget's object name and the current tab decide what the key searches for. Without a
    // focused widget the name is empty.
    QWidget* feld = focusWidget();
    const QString name = feld ? feld->objectName() : QString();
    QAction* f2 = aktionen.value(QStringLiteral("menB(5)"));
    QAction* f3 = aktionen.value(QStringLiteral("menB(6)"));
    switch (ADRBefehleLogik::SucheZiel(SSTab->currentIndex(), name)) {
        case S::Laenderliste:
            if (CSCmd->isEnabled()) laenderListe();
            return;
        case S::Kundenkategorie: kundenkategorieWaehlen(); return;
        case S::Rechnungsempfaenger: rechnungsMatchSuchen(taste); return;
        // The field gets F2 here whichever of the two keys was pressed; in the next case it gets
        // the key that was really used.
        case S::FeldF2: D::TasteSenden(feld, Qt::Key_F2, f2, f3); return;
        case S::FeldTaste: D::TasteSenden(feld, taste == 114 ? Qt::Key_F3 : Qt::Key_F2, f2, f3); return;
        case S::Nichts: return;
        case S::Dialog: break;
    }
    // Reached by the case Dialog alone; the other cases have returned, so a search inside a field
    // does not save the address.
    if (!ScreenToRecord()) return;
    // The search starts at the current match code, without its trailing blanks.
    const AdressFenster::AdressWahl wahl = AdressFenster::AdresseSuchen(taste, D::Rechts(LMatch->text()));
    if (wahl.pOk && wahl.pAdrSaNr > 0) {
        logik_.AktSatzNr = wahl.pAdrSaNr;
        RecordToScreen();
    } else {
        Zeigen();
    }
}

// ---- Printing -------------------------------------------------------------------------

void ADRBearbeitenFrm::DruckAssistent(int aktion, bool stammblatt) {
    if (!ScreenToRecord()) return;
    if (std::unique_ptr<QObject> frm = Registriertes(QStringLiteral("ADRDruckenFrm"))) {
        const QString match = LMatch->text();
        frm->setProperty("pcADR", QVariant::fromValue(&logik_.cADR()));
        // For action 0 the range begins and ends at the current address, so the dialog starts with
        // this one record; other actions get no range.
        if (aktion == 0) {
            frm->setProperty("MatchVon", match);
            frm->setProperty("MatchBis", match);
        }
        frm->setProperty("p_Aktion", aktion);
        if (stammblatt) frm->setProperty("StammBlattQuickPrint", true);
        zk::Interaction::current().runWindow(*frm);
    }
    // Action 0 returns to the same address. The other actions go on below, even when no dialog
    // could be created.
    if (aktion == 0) {
        Zeigen();
        return;
    }
    // After an export the index is read again and the first address shown.
    logik_.cADR().GetIndexADR();
    logik_.AktSatzNr = ADRBefehleLogik::SatzNachher(ADRBefehleLogik::Nachher::Erstes, logik_.AktSatzNr);
    RecordToScreen();
}

void ADRBearbeitenFrm::Einzeletikette() {
    if (!ScreenToRecord()) return;
    // Shown again at once instead of at the end: the address is locked from here on, so the early
    // returns below need no further step.
    Zeigen();
    const QStringList namen = ADRBefehleLogik::EtikettAnsprechpersonen(logik_.SSAnsp);
    QString person;
    // No name leaves person empty, a single one is taken without asking, and from two on the user
    // chooses; leaving that choice without CloseOk prints nothing.
    if (namen.size() == 1) {
        person = namen.first();
    } else if (namen.size() >= 2) {
        std::unique_ptr<QObject> wahl = Registriertes(QStringLiteral("ADEtOptFrm"));
        if (!wahl) return;
        wahl->setProperty("InitAnsprPart", namen);
        wahl->setProperty("WasAktion", 1);
        zk::Interaction::current().runWindow(*wahl);
        if (!wahl->property("CloseOk").toBool()) return;
        person = wahl->property("ApRetour").toString();
    }
    std::unique_ptr<QObject> etikett = Registriertes(QStringLiteral("ADEtDrFrm"));
    if (!etikett) return;
    ADRV3Cls& a = logik_.cADR();
    etikett->setProperty("Ansprechperson", person);
    etikett->setProperty("AdrAnrede", a.Anr());
    etikett->setProperty("AdrName1", a.Nam1());
    etikett->setProperty("AdrName2", a.Nam2());
    etikett->setProperty("AdrStr", a.Str());
    etikett->setProperty("AdrPf", a.pf());
    etikett->setProperty("AdrPlz", a.PLZ());
    const QString land = a.LndKen().trimmed();
    // The country is set for foreign addresses only. With "A" as the own code, an address with "D"
    // gets the country name in capitals, while one with "A" or no code gets none.
    if (!land.isEmpty() && land != zk::languageSettings().Länderkennung.trimmed()) {
        QString anderer;
        etikett->setProperty("AdrLand", a.GetLänderCodeName(2, land, anderer).toUpper());
    }
    etikett->setProperty("AdrOrt", a.Ort());
    zk::Interaction::current().runWindow(*etikett);
}

// ---- Exchanges ----------------------------------------------------------------------------

void ADRBearbeitenFrm::OfficeAustausch(int richtung) {
    if (!ScreenToRecord()) return;
    Call02Bas::ExImContrAufrufen(51, static_cast<qint16>(richtung), 0, 0, 0);
    logik_.cADR().GetIndexADR();
    // The exchange may have changed the store, so the index is read first and the number is then
    // fitted for the same record, not the first one as after an export.
    logik_.AktSatzNr = ADRBefehleLogik::SatzNachher(ADRBefehleLogik::Nachher::Gleich, logik_.AktSatzNr);
    RecordToScreen();
}

void ADRBearbeitenFrm::OutlookAbgleich() {
    if (!ScreenToRecord()) return;
    // The messaging check comes after saving, so both outcomes end in the common part below, which
    // shows the address and locks it again.
    if (BIB_CDO::CDO_IsMessagingAvailable(QStringLiteral("OLEMessaging"))) {
        if (std::unique_ptr<QObject> frm = Registriertes(QStringLiteral("ADRDruckenFrm"))) {
            frm->setProperty("pcADR", QVariant::fromValue(&logik_.cADR()));
            frm->setProperty("p_Aktion", 6);
            zk::Interaction::current().runWindow(*frm);
        }
    } else {
        zk::MsgBox(zk::Txt(37650), zk::MsgStyle::vbCritical, zk::Txt(780));
    }
    logik_.AktSatzNr = ADRBefehleLogik::SatzNachher(ADRBefehleLogik::Nachher::Erstes, logik_.AktSatzNr);
    logik_.cADR().GetIndexADR();
    RecordToScreen();
}

// ---- Links, folders, CRM, help -------------------------------------------------------------

void ADRBearbeitenFrm::UidNrPruefen() { BIBModul01::HtmlAnzeigen(ADRBefehleLogik::UidNrAdresse()); }

void ADRBearbeitenFrm::KundenOrdnerOeffnen() {
    zk::DokuSysClient client(ADRBearbeitenFrmBefehleDetail::OrdnerZeigen);
    modZk4_01::KundenOrdnerInit(client);
    // The question is handed over as a function: Oeffnen decides whether it is asked, and it gives
    // true for Yes only.
    const auto fehler = ADRKundenOrdner::Oeffnen(client, LMatch->text(), [] {
        return zk::MsgBox(zk::Txt(37695), zk::MsgStyle::vbYesNo | zk::MsgStyle::vbInformation,
                          zk::Txt(37700)) == zk::MsgAnswer::vbYes;
    });
    // fehler holds a value only when something went wrong; its number and text go straight into
    // the message.
    if (fehler)
        BIBModul01::GlobalErrorMessage(fehler->nummer, fehler->text,
                                       QString::fromLatin1(ADRKundenOrdner::kQuelleOeffnen));
}

void ADRBearbeitenFrm::CrmSeiteZeigen() {
    QString id;
    if (!logik_.cADR().CRMId(1, id) || id.trimmed().isEmpty()) return;
    const QUrl seite = zk::crm::KontoSeite(id);
    // Only an https address is passed to the desktop; an empty or different one is dropped without
    // a message.
    if (!seite.isEmpty() && seite.scheme() == u"https") zk::ExternalPrograms::current().openUrl(seite);
}

bool ADRBearbeitenFrm::ApplyAccountData(const QString& id, bool ueberschreiben) {
    if (!zk::programModes().glCRMSupportEnabled || !crm_ || id.isEmpty()) return false;
    // The wait cursor is on a stack in Qt, so each set needs its restore. No return may be added
    // before restoreOverrideCursor, or the cursor would stay.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    std::optional<zk::crm::CRMAccount> konto;
    bool ok = false;
    // A result that converts to false is an error of the connection and is reported; konto may
    // still be empty after a success and is passed on as it is.
    if (const zk::crm::CrmErgebnis e = crm_->GetAccount(id, konto); !e)
        BIBModul01::GlobalErrorMessage(1, e.beschreibung,
                                       QStringLiteral("ADRBearbeitenFrm.ApplyAccountData"));
    else
        ok = zk::crm::ApplyAccountData(logik_.cADR(), *crm_, konto, ueberschreiben, LMatch->text());
    QApplication::restoreOverrideCursor();
    if (!ok) return false;
    // The grid's older contact persons must not overwrite the ones taken over.
    logik_.AnspGeaendert = false;
    // Shows what was written to the store, so callers must save the screen before calling; input
    // not yet saved would be lost here.
    RecordToScreen();
    return true;
}

void ADRBearbeitenFrm::CRMUploadProc() {
    if (!crm_ || !logik_.DarfSchreiben()) return;
    std::unique_ptr<QObject> suche = Registriertes(QStringLiteral("CRMAccountSearchFrm"));
    if (!suche) return;
    suche->setProperty("CRMVerbindung", QVariant::fromValue(static_cast<void*>(crm_.get())));
    const int ergebnis = zk::Interaction::current().runWindow(*suche);
    if (ergebnis == 2) {
        const QString konto = suche->property("Account").toString();
        // Saving comes first, then the account overwrites the address, and the message appears
        // only if both succeeded.
        if (ScreenToRecord() && ApplyAccountData(konto, true))
            zk::MsgBox(zk::Txt(37705), zk::MsgStyle::vbInformation, zk::Txt(22730));
    } else if (ergebnis == 1) {
        // Set before saving, so that ScreenToRecord already finds the request for a new account.
        logik_.CRMKontoAnlegen = true;
        if (ScreenToRecord()) {
            RecordToScreen();
            zk::MsgBox(zk::Txt(37710), zk::MsgStyle::vbInformation, zk::Txt(22730));
        }
    }
}

void ADRBearbeitenFrm::CRMSyncProc() {
    if (!crm_) return;
    QString id;
    logik_.cADR().CRMId(1, id);
    id = id.trimmed();
    if (id.isEmpty()) {
        zk::MsgBox(zk::Txt(37735), zk::MsgStyle::vbExclamation, zk::Txt(37740));
        return;
    }
    // This first fetch only checks that the account can be reached and exists, before the user is
    // asked; ApplyAccountData fetches it again.
    std::optional<zk::crm::CRMAccount> konto;
    if (const zk::crm::CrmErgebnis e = crm_->GetAccount(id, konto); !e) {
        BIBModul01::GlobalErrorMessage(1, e.beschreibung, QStringLiteral("ADRBearbeitenFrm.CRMSyncProc"));
        return;
    }
    // The call worked but returned no account for this id, which gets a message of its own apart
    // from connection errors.
    if (!konto) {
        zk::MsgBox(zk::Txt(37730));
        return;
    }
    const int antwort = zk::MsgBox(zk::Txt(37715).replace(u'¶', u'\n'),
                                   zk::MsgStyle::vbYesNoCancel | zk::MsgStyle::vbInformation, zk::Txt(37720));
    if (antwort == zk::MsgAnswer::vbCancel) return;
    // Saved only after the answer, so Cancel leaves the screen as it is. Yes then overwrites with
    // the account's data, and No applies it with ueberschreiben false.
    if (!ScreenToRecord()) return;
    if (ApplyAccountData(id, antwort == zk::MsgAnswer::vbYes))
        zk::MsgBox(zk::Txt(37725), zk::MsgStyle::vbInformation, zk::Txt(22730));
}

void ADRBearbeitenFrm::CrmInfo() {
    QString id;
    // The id is read from the loaded record and nothing is saved, so unsaved input stays on screen
    // untouched.
    logik_.cADR().CRMId(1, id);
    if (id.trimmed().isEmpty()) {
        zk::MsgBox(zk::Txt(37655), zk::MsgStyle::vbInformation, zk::Txt(14870));
        return;
    }
    if (std::unique_ptr<QObject> frm = Registriertes(QStringLiteral("CRMInfoFrm"))) {
        frm->setProperty("AccountId", id.trimmed());
        frm->setProperty("SForceApi", QVariant::fromValue(static_cast<void*>(crm_.get())));
        zk::Interaction::current().runWindow(*frm);
    }
}

void ADRBearbeitenFrm::KundenmodulEditor() {
    std::unique_ptr<QObject> frm = Registriertes(QStringLiteral("LizVerwFrm"));
    // The editor is created before saving: if its class is not registered, the address on screen
    // stays as it is.
    if (!frm || !ScreenToRecord()) return;
    // The editor is modeless, so the window is disabled to keep the record from being changed or
    // left meanwhile; lizVerwZu is told when the editor ends.
    setEnabled(false);
    QObject* editor = frm.release();  // it tells its end through OnFormUnload
    editor->setParent(this);
    if (editor->metaObject()->indexOfSignal("OnFormUnload(int)") >= 0)
        connect(editor, SIGNAL(OnFormUnload(int)), this, SLOT(lizVerwZu(int)));
    // The number is set before Form_Open, so the editor opens with the customer already known; the
    // method is called only if the class has it.
    editor->setProperty("Nr", logik_.cADR().Nr());
    if (editor->metaObject()->indexOfMethod("Form_Open()") >= 0)
        QMetaObject::invokeMethod(editor, "Form_Open");
}

// The window's object name tells the main window which help is wanted, so renaming the object
// changes the help request too.
void ADRBearbeitenFrm::Hilfe() { zk::MainWindowService::current().hilfe(objectName()); }
