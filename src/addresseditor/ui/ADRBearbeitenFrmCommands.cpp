// The address management window: its commands, the side dialogs it opens,
// its keys and the windows it follows.
#include "addresseditor/ui/ADRBearbeitenFrm.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include "addresseditor/core/AdressLinks.h"
#include "addresseditor/ui/ADRTelNrFrm.h"
#include "addresseditor/ui/ADRZuOrdFrm.h"
#include "addresses/ui/AdressFenster.h"
#include "addresses/ui/AdressImportProtokoll.h"
#include "base/core/FolderSettings.h"
#include "base/core/Paths.h"
#include "base/core/TextCatalogue.h"
#include "base/platform/Interaction.h"
#include "grid/ui/GridCellEditor.h"
#include "grid/ui/GridEditController.h"
#include "grid/ui/GridWidget.h"
#include "grid/ui/ToolbarBuilder.h"
#include "grid/ui/Tq4ArrayViewerFrm.h"
#include "richtext/ui/RichTextControl.h"
#include "searchtables/core/SuchTabListe.h"
#include "shell/core/LanguageShell.h"
#include "shell/core/MailHandOver.h"
#include "ui/core/DialogRegistry.h"
#include "ui/dialogs/DatumSucheFrm.h"
#include "ui/dialogs/FreieFormelDialogs.h"
#include "ui/widgets/ControlHelpers.h"
#include "ui/widgets/MainWindowAccess.h"
#include "ui/widgets/MaskedLineEdit.h"

// ---- Side dialogs --------------------------------------------------------------------

void ADRBearbeitenFrm::EditTelNr(zk::MaskedLineEdit* box) {
    ADRTelNrFrm frm(this);
    frm.setTelNr(box->boxText());
    zk::Interaction::current().runWindow(frm);
    if (!frm.Ok()) return;
    box->setBoxText(frm.TelNr());
    const int i = static_cast<int>(Im3.indexOf(box));
    if (i >= 0) logik_.AnspFeldUebernehmen(i, frm.TelNr());
}

void ADRBearbeitenFrm::zuordnungenAdresse() {
    ADRZuOrdFrm frm(logik_.cADR().GetZuordTab(QStringLiteral("ADRESSEN")), logik_.AdrZuo, this);
    zk::Interaction::current().runWindow(frm);
    if (logik_.Editierbar()) logik_.AdrZuo = frm.pZuo();
}

void ADRBearbeitenFrm::zuordnungenAnsp() {
    const int row = logik_.SSAnsp.activeRow();
    if (row < 1) return;
    ADRZuOrdFrm frm(logik_.cADR().GetZuordTab(QStringLiteral("ANSPRECHPERSONEN")), logik_.AnspZuo(row), this);
    zk::Interaction::current().runWindow(frm);
    if (frm.pZuo() != logik_.AnspZuo(row)) logik_.AnspZuoSetzen(row, frm.pZuo());
}

void ADRBearbeitenFrm::notizAnsp() {
    const int row = logik_.SSAnsp.activeRow();
    if (row < 1) return;
    QString text = logik_.AnspNotiz(row);
    qint16 ok = 0;
    FreieFormel::TextFensterZeigen(logik_.SSAnsp.text(1, row), text, 0, 0, ok);
    if (ok != 0) logik_.AnspNotizSetzen(row, text);
}

void ADRBearbeitenFrm::notizKont() {
    const int row = logik_.SSKont.activeRow();
    if (row < 1) return;
    QString text = logik_.KontNotiz(row);
    qint16 ok = 0;
    FreieFormel::TextFensterZeigen(zk::Txt(3805), text, 0, 0, ok);
    if (ok != 0 && !logik_.KontNotizSetzen(row, text))
        zk::MsgBox(QStringLiteral("Die Notiz des Kontakts wurde nicht gespeichert."),
                   zk::MsgStyle::vbExclamation, zk::Txt(780));
}

void ADRBearbeitenFrm::homepageOeffnen() {
    const QUrl url = AdressLinks::Homepage(Im[14]->boxText());
    if (!url.isValid() || url.isEmpty()) {
        zk::MsgBox(zk::Txt(96010), zk::MsgStyle::vbInformation | zk::MsgStyle::vbOKOnly, zk::Txt(780));
        return;
    }
    BIBModul01::HtmlAnzeigen(url.toString());
}

void ADRBearbeitenFrm::emailSenden(const QString& adresse) {
    if (!AdressLinks::EinfacheEmail(adresse)) {
        zk::MsgBox(zk::Txt(96015), zk::MsgStyle::vbInformation | zk::MsgStyle::vbOKOnly, zk::Txt(780));
        return;
    }
    QString text;
    BIBModul01::EMailVersand({}, adresse.trimmed(), QString(), text, true);
}

void ADRBearbeitenFrm::braListe() {
    if (!logik_.Editierbar()) return;
    SetBraEditBox(2);
    QList<zk::adr::AdrBranche> verz;
    logik_.cADR().GetBrNrBez(verz);
    zk::grid::WerteFeld werte;
    for (int i = 1; i < verz.size(); ++i) werte.zeilen.push_back({verz.at(i).nr, verz.at(i).name});
    if (!werte.zeilen.empty()) {
        qint32 nr = 0;
        qint16 ok = 0;
        FreieFormel::ArrayViewerZeigen(2, zk::Txt(6030), werte, nr, ok);
        if (ok != 0 && nr >= 1 && nr <= static_cast<int>(werte.zeilen.size())) {
            const int row = logik_.SSBra.activeRow();
            logik_.SSBra.setText(1, row, werte.text(nr, 0));
            logik_.BraNameAuffrischen(row);
            logik_.BraAendern();
        }
    }
    SetBraEditBox(1);
}

void ADRBearbeitenFrm::wAdrSuchen(int taste) {
    if (!logik_.Editierbar()) return;
    QString start = It4->editor().boxText();
    while (start.endsWith(u' ')) start.chop(1);
    const AdressFenster::AdressWahl wahl = AdressFenster::AdresseSuchen(taste, start);
    if (!wahl.pOk) return;
    const int row = logik_.SSwAdr.activeRow();
    const QString match = wahl.pAdrMatch.trimmed();
    logik_.SSwAdr.setText(1, row, match);
    It4->editor().setText(match);
    logik_.wAdrAuffrischen(row);
    logik_.wAdrAendern();
    wAdrEditGeaendert_ = false;
}

// The customer category from the customer categories of the address
// register's search tables (group "O"); nothing is shown when there are none.
void ADRBearbeitenFrm::kundenkategorieWaehlen() {
    qint16 ok = 0;
    QString nr, bez;
    BIBModul01::SuchTabListeFuellen(
        QStringLiteral("O"), ok, nr, bez,
        BIBModul01::MitSlash(zk::folderSettings().glAdrPf) + QStringLiteral("STAMM___"),
        &FreieFormel::ArrayViewerZeigen);
    if (ok == -1 && logik_.Editierbar()) {
        while (nr.endsWith(u' ')) nr.chop(1);
        Im1[10]->setBoxText(nr);
    }
}

// The invoice recipient from the address search: the address shown is saved
// first and shown again, then the chosen match code goes into the field.
void ADRBearbeitenFrm::rechnungsMatchSuchen(int taste) {
    if (!ScreenToRecord()) return;
    const AdressFenster::AdressWahl wahl = AdressFenster::AdresseSuchen(taste, Im1[11]->boxText().trimmed());
    if (!wahl.pOk) return;
    RecordToScreen();
    if (logik_.Editierbar()) Im1[11]->setBoxText(wahl.pAdrMatch.trimmed());
    BIBModul01::SetFocusSafe(Im1[11]);
}

void ADRBearbeitenFrm::wAdrZeigen() {
    SetwAdrEditBox(2);
    QString match = logik_.SSwAdr.text(1, logik_.SSwAdr.activeRow()).trimmed();
    if (match.isEmpty()) {
        SetwAdrEditBox(1);
        return;
    }
    const qint32 n = logik_.cADR().SucheADR(match, false);
    if (n == 0) {
        SetwAdrEditBox(1);
        return;
    }
    if (!ScreenToRecord()) return;
    logik_.AktSatzNr = n;
    RecordToScreen();
    SSTab->setCurrentIndex(0);
}

void ADRBearbeitenFrm::blaettern(int schritt) {
    const qint32 ziel = logik_.AktSatzNr + schritt;
    if (ziel < ADRV3Cls::FirstSatz() || ziel > logik_.cADR().Ind()) return;
    if (!ScreenToRecord()) return;
    logik_.AktSatzNr = ziel;
    RecordToScreen();
}

// ---- Keys and focus of the input boxes -------------------------------------------------

bool ADRBearbeitenFrm::eventFilter(QObject* watched, QEvent* event) {
    // Alt+Insert and Alt+Delete in a cell editor, before the field's own key rules see Delete.
    if (It && It4 && (watched == &It->editor() || watched == &It4->editor()) &&
        event->type() == QEvent::KeyPress) {
        const auto* k = static_cast<QKeyEvent*>(event);
        if (k->modifiers() == Qt::AltModifier && (k->key() == Qt::Key_Insert || k->key() == Qt::Key_Delete)) {
            qint16 code = k->key() == Qt::Key_Insert ? 45 : 46, shift = 4;
            if (watched == &It->editor())
                braTaste(code, shift);
            else
                wAdrTaste(code, shift);
            return true;
        }
    }
    if (It && It4 && (watched == &It->editor() || watched == &It4->editor()))
        return QWidget::eventFilter(watched, event);
    if (watched == SSAnsp && event->type() == QEvent::KeyPress) {
        const auto* k = static_cast<QKeyEvent*>(event);
        if (k->modifiers() == Qt::AltModifier && (k->key() == Qt::Key_Insert || k->key() == Qt::Key_Delete)) {
            const int row = logik_.SSAnsp.activeRow();
            if (k->key() == Qt::Key_Insert)
                logik_.ZeileEinfuegen(logik_.SSAnsp, row);
            else
                logik_.ZeileLoeschen(logik_.SSAnsp, row);
            anspZeileGewechselt();
            return true;
        }
    }
    // Insert alone switches the note between inserting and overwriting.
    if (watched == TX && event->type() == QEvent::KeyPress) {
        const auto* k = static_cast<QKeyEvent*>(event);
        if (k->key() == Qt::Key_Insert && (k->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            TX->setOverwriteMode(!TX->overwriteMode());
            return true;
        }
    }
    auto* box = qobject_cast<zk::MaskedLineEdit*>(watched);
    if (box && event->type() == QEvent::KeyPress) {
        const auto* k = static_cast<QKeyEvent*>(event);
        const bool ohne = k->modifiers() == Qt::NoModifier || k->modifiers() == Qt::KeypadModifier;
        if (Im.contains(box) && ohne && (k->key() == Qt::Key_PageUp || k->key() == Qt::Key_PageDown)) {
            blaettern(k->key() == Qt::Key_PageDown ? 1 : -1);
            return true;
        }
        if (k->key() == Qt::Key_F9 && ohne) {
            const int i = static_cast<int>(Im.indexOf(box)), j = static_cast<int>(Im3.indexOf(box));
            if ((i >= 10 && i <= 12) || j == 6 || j == 7 || j == 9) {
                EditTelNr(box);
                return true;
            }
        }
        if (box == Im[15] && k->key() == Qt::Key_Y && k->modifiers() == Qt::ControlModifier) {
            Im[15]->setBoxText(QString());
            L11->clear();
            return true;
        }
        if (box == Im[15] && ohne && (k->key() == Qt::Key_F2 || k->key() == Qt::Key_F3)) {
            if (CSCmd->isEnabled()) laenderListe();
            return true;
        }
        if (box == Im1[10] && ohne && (k->key() == Qt::Key_F2 || k->key() == Qt::Key_F3)) {
            kundenkategorieWaehlen();
            return true;
        }
        if (box == Im1[11] && ohne && (k->key() == Qt::Key_F2 || k->key() == Qt::Key_F3)) {
            rechnungsMatchSuchen(k->key() == Qt::Key_F2 ? 113 : 114);
            return true;
        }
        if ((box == Im2[7] || box == Im3[5]) && ohne && (k->key() == Qt::Key_F2 || k->key() == Qt::Key_F3)) {
            qint32 x = 0, y = 0;
            const QString datum = Call02Bas::DatumSuchen(box->boxText(), box, 0, x, y);
            if (!datum.isEmpty()) {
                box->setBoxText(datum);
                const int j = static_cast<int>(Im3.indexOf(box));
                if (j >= 0) logik_.AnspFeldUebernehmen(j, datum);
            }
            return true;
        }
        if (Im2.contains(box) && ohne && k->key() == Qt::Key_F9) {
            LiefBeurteilungOeffnen();
            return true;
        }
        if (Im3.contains(box) && k->key() == Qt::Key_Left && k->modifiers() == Qt::AltModifier) {
            BIBModul01::SetFocusSafe(SSAnsp);
            return true;
        }
        if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && ohne) {
            focusNextChild();
            return true;
        }
    }
    if (box && event->type() == QEvent::FocusOut && FormGeladen_) {
        if (box == Im[15]) {
            logik_.maske.Im[15] = Im[15]->boxText();
            if (!logik_.LaenderNameAnzeigen()) {
                Im[15]->setBoxText(QString());
                BIBModul01::SetFocusSafe(Im[15]);
            }
            L11->setText(logik_.maske.L11);
        } else if (box == Im2[8]) {
            logik_.maske.Im2[8] = Im2[8]->boxText();
            if (logik_.Editierbar() && !logik_.DebitorNrPruefen()) {
                BIBModul01::SetFocusSafe(Im2[8]);
            } else {
                debitorFeldSperrt(false);
            }
        }
    }
    if (box == Im2.value(8) && event->type() == QEvent::FocusIn && FormGeladen_) debitorFeldSperrt(true);
    return QWidget::eventFilter(watched, event);
}

// ---- The windows this one follows --------------------------------------------------

void ADRBearbeitenFrm::eLizVerwFrm_OnFormUnload(qint32 adrSaNr) {
    setEnabled(true);
    logik_.AktSatzNr = adrSaNr;
    RecordToScreen();
    focusNextChild();
}

void ADRBearbeitenFrm::eZk4CRMFrm_OnFormUnload() {
    if (QWidget* rahmen = parentWidget(); rahmen && rahmen->inherits("QMdiSubWindow")) rahmen->show();
    show();
}

void ADRBearbeitenFrm::eADRKontAbfraFrm_OnNewSSRow(const QString& match) {
    // An unknown match code (an empty result) leaves the address shown as it is.
    QString m = match;
    if (match.trimmed().isEmpty() || logik_.cADR().SucheADR(m, false) <= 0) return;
    // The address shown is left only once it was saved, which also releases its
    // lock: moving through the rows leaves no address locked behind.
    if (!ScreenToRecord()) return;
    if (logik_.KontaktAbfrageZeile(match)) AnzeigeAuffrischen();
}

void ADRBearbeitenFrm::eADRKontAbfraFrm_OnFormActivate() { kontaktAbfrageGesichert_ = ScreenToRecord(); }

void ADRBearbeitenFrm::LiefBeurteilungOeffnen() {
    std::unique_ptr<QObject> frm = zk::DialogRegistry::current().create(QStringLiteral("LiefBeurtAdrFrm"));
    if (!frm) return;
    frm->setProperty("AdrClass", QVariant::fromValue(&logik_.cADR()));
    frm->setProperty("AktMatch", LMatch->text());
    frm->setProperty("AdrFileLock", logik_.AdrFileReadOnly());
    zk::Interaction::current().runWindow(*frm);
}

void ADRBearbeitenFrm::XMLImport() {
    if (!ScreenToRecord()) return;
    QString datei;
    bool f1 = false, f2 = false, f3 = false;
    if (std::unique_ptr<QObject> frm =
            zk::DialogRegistry::current().create(QStringLiteral("ADRXMLImportFrm"))) {
        zk::Interaction::current().runWindow(*frm);
        datei = frm->property("pXMLImportQuellDatei").toString();
        f1 = frm->property("pXMLImportFlag1").toBool();
        f2 = frm->property("pXMLImportFlag2").toBool();
        f3 = frm->property("pXMLImportFlag3").toBool();
    }
    std::optional<ADRXml::ImportProtokoll> log;
    {
        QWidget* haupt = zk::HauptfensterWidget();
        if (haupt && !datei.isEmpty()) haupt->setEnabled(false);
        log = logik_.XmlImport(datei, f1, f2, f3);
        if (haupt) haupt->setEnabled(true);
    }
    AnzeigeAuffrischen();
    if (log) ADRXml::ImportAbschliessen(*log);
}

// While the debtor number is edited, only the branch tab can be reached.
void ADRBearbeitenFrm::debitorFeldSperrt(bool sperren) {
    for (int t = 0; t < SSTab->count(); ++t)
        if (t != 2) SSTab->setTabEnabled(t, !sperren);
    static_cast<QWidget*>(ToBa1)->setEnabled(!sperren);
}

void ADRBearbeitenFrm::laenderListe() {
    const QList<zk::adr::LandZeile> tabelle = logik_.cADR().GetLänderCodeTabelle(1);
    // Rows 1.. are the countries; a list of fewer than two is no choice and is not shown.
    if (tabelle.size() - 1 >= 2) {
        zk::grid::WerteFeld werte;
        for (qsizetype i = 1; i < tabelle.size(); ++i)
            werte.zeilen.push_back({tabelle.at(i).code, tabelle.at(i).name});
        qint32 nr = 0;
        qint16 ok = 0;
        FreieFormel::ArrayViewerZeigen(2, zk::Txt(31270), werte, nr, ok);
        if (ok != 0 && nr >= 1 && nr <= static_cast<int>(werte.zeilen.size())) {
            Im[15]->setBoxText(werte.text(nr, 0));
            L11->setText(werte.text(nr, 1));
        }
    }
    BIBModul01::SetFocusSafe(Im[15]);
}

void ADRBearbeitenFrm::kostenstelleSuchen(int index) {
    std::unique_ptr<QObject> frm = zk::DialogRegistry::current().create(QStringLiteral("ADRKosSucheFrm"));
    if (!frm) return;
    frm->setProperty("KosV", Im2[9]->boxText());
    frm->setProperty("KosW", Im2[10]->boxText());
    zk::Interaction::current().runWindow(*frm);
    if (frm->property("Ok").toBool()) Im2[index]->setBoxText(frm->property("Kos").toString());
    BIBModul01::SetFocusSafe(Im2[index]);
}
