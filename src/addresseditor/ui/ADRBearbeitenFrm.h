// The address management window ("Adressverwaltung"): one address of the
// register at a time on six tabs (address; bank, payment terms and note;
// branches and quality features; contact persons; further addresses;
// contacts), the warning panel of its note, "&Ok" (save and release) and
// "&Abbrechen" (release only).
//
// The window shows what ADRBearbeitenLogik holds and hands every rule to it:
// showing and saving, the edit lock, the edit mode, the grid rules. It only
// copies the control values in and out, places the cell editors, and opens
// the side dialogs (telephone number, assignments, note, branch list,
// address search). Openers set StartMatch and call Form_Open; OnFormUnload
// tells them when it closed. A save that fails keeps the window on the
// address (ScreenToRecord).
//
// Its members are defined by topic: ADRBearbeitenFrm.cpp (opening, showing,
// saving, edit mode, closing), ADRBearbeitenFrmTabs.cpp (the controls of the
// tabs), ADRBearbeitenFrmGrids.cpp (grids and cell editors) and
// ADRBearbeitenFrmCommands.cpp (keys of the fields, side dialogs),
// ADRBearbeitenFrmMenues.cpp (menus, toolbars, captions, window keys) and
// ADRBearbeitenFrmBefehle.cpp (the commands of the menus and toolbars).
#pragma once

#include <memory>

#include <QHash>
#include <QList>
#include <QPointer>
#include <QWidget>

#include "addresseditor/core/ADRBearbeitenLogik.h"

class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QMenuBar;
class QPushButton;
class QTabWidget;
class QToolBar;
namespace zk::richtext {
class RichTextControl;
}

namespace zk {
namespace crm {
class CrmVerbindung;
}
class MaskedLineEdit;
namespace grid {
class GridEditController;
class GridWidget;
class ToolbarUI;
}  // namespace grid
}  // namespace zk

class ADRBearbeitenFrm : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString StartMatch READ StartMatch WRITE setStartMatch)
public:
    explicit ADRBearbeitenFrm(QWidget* parent = nullptr);
    ~ADRBearbeitenFrm() override;

    QString StartMatch() const { return StartMatch_; }
    void setStartMatch(const QString& match) { StartMatch_ = match; }
    // Opens the store and loads the window; false (OnFormUnload raised) when
    // the store cannot be opened or an empty register gets no first address.
    // The caller shows the window.
    Q_INVOKABLE bool Form_Open();
    // Closes the window, saving the address shown.
    Q_INVOKABLE void Form_Unload();
    // A second opener while the window is open: saves the address shown and
    // shows `match` (the first address when empty or unknown).
    void AdresseZeigen(const QString& match);

    ADRBearbeitenLogik& logik() { return logik_; }
    // The controls by name ("Im(3)", "Cmd(0)", "SSBra", "ID_New", ...).
    QObject* control(const QString& name) const { return controls_.value(name); }

    // Brings the values of the logic into the controls.
    void AnzeigeAuffrischen();
    // Opens the telephone dialog for the box `box` (F9).
    void EditTelNr(zk::MaskedLineEdit* box);

    // ---- The windows this one follows (their events) ---------------------
    // The customer module editor closed on the address of record `adrSaNr`.
    void eLizVerwFrm_OnFormUnload(qint32 adrSaNr);
    // The customer relationship overview closed: the window shows again.
    void eZk4CRMFrm_OnFormUnload();
    // The contact query: another row (its match code), activated, closed.
    void eADRKontAbfraFrm_OnNewSSRow(const QString& match);
    void eADRKontAbfraFrm_OnFormActivate();
    void eADRKontAbfraFrm_OnFormUnload() { eADRKontAbfraFrm_ = nullptr; }
    // The supplier assessment of the address ("LiefBeurtAdrFrm" of the dialog
    // registry: AdrClass, AktMatch, AdrFileLock); nothing while none is registered.
    void LiefBeurteilungOeffnen();
    // The XML import: saves, asks "ADRXMLImportFrm" of the dialog registry for
    // the file and options (pXMLImportQuellDatei, pXMLImportFlag1..3), imports,
    // shows the first address.
    void XMLImport();
    QObject* eADRKontAbfraFrm_ = nullptr;

    // Runs the command of a menu entry, toolbar item or window key by its
    // name ("menB(2)", "ID_Next", "F8"); nothing while the entry is disabled.
    void Befehl(const QString& name);

signals:
    void OnFormUnload();

protected:
    void closeEvent(QCloseEvent* event) override;

private slots:
    // The end of the modeless windows this one opened through the dialog registry.
    void crmFensterZu() { eZk4CRMFrm_OnFormUnload(); }
    void lizVerwZu(int adrSaNr) { eLizVerwFrm_OnFormUnload(adrSaNr); }

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void aufbauen();
    QWidget* tab0();
    QWidget* tab1();
    QWidget* tab2();
    QWidget* tab3();
    QWidget* tab4();
    QWidget* tab5();
    zk::MaskedLineEdit* box(const QString& array, int index, const QString& tag = QString());
    void merken(const QString& name, QObject* control);
    QList<QObject*> gruppe(const QString& name) const;
    // The name a control of an array is kept under: "Im(3)".
    static QString controlName(const QString& array, int index);

    void RecordToScreen();
    // Saves the address shown; false when a write failed (the user was told,
    // the window stays on the address).
    bool ScreenToRecord();
    void maskeLesen();
    void SetEditMode(bool editierbar);
    void notizKont();
    void TabFreigeben();
    void tabGewechselt(int tab);
    void SetBraEditBox(int aktion);
    void SetwAdrEditBox(int aktion);
    void braTaste(qint16& keyCode, qint16& shift);
    // After the cell editor left (col,) row: a changed cell refreshes its
    // dependent columns and marks the list.
    void braZelleVerlassen(int row, const QString& vorher);
    void wAdrZelleVerlassen(int col, int row, const QString& vorher);
    void wAdrTaste(qint16& keyCode, qint16& shift);
    void anspZeileGewechselt();
    // Enables the arrows of the contact persons where the active one can move.
    void anspPfeileAbgleichen();
    void kontZeileGewechselt();
    void zuordnungenAdresse();
    void zuordnungenAnsp();
    void notizAnsp();
    void homepageOeffnen();
    void emailSenden(const QString& adresse);
    void braListe();
    void laenderListe();
    void kostenstelleSuchen(int index);
    void zeileAendern(zk::grid::GridModel& grid, int row, bool einfuegen);
    void debitorFeldSperrt(bool sperren);
    void wAdrSuchen(int taste);
    void rechnungsMatchSuchen(int taste);
    void kundenkategorieWaehlen();
    void wAdrZeigen();
    void blaettern(int schritt);
    void schliessen(bool abbrechen);

    // Menus, toolbars, captions and window keys (ADRBearbeitenFrmMenues.cpp).
    void MenuesAufbauen();
    void ToolbarAufbauen();
    void AnspToolbarAufbauen(QWidget* tab);
    void InitTexte();
    void TastenAufbauen();
    void RegistryEintraegeSchalten();
    // The commands wait for the address store: off while the window is not
    // loaded (built for the gallery), on again by Form_Open.
    void BefehleFreigeben(bool geladen);
    QList<QPointer<QAction>> bisGeladen_;
    // The commands (ADRBearbeitenFrmBefehle.cpp).
    void NeueAdresse();
    void AdresseKopieren();
    void Zwischenablage();
    void AdresseLoeschen();
    void Suchen(int taste);
    void NavigierenZu(qint32 ziel);
    void Zeigen();  // shows AktSatzNr again (and locks it)
    std::unique_ptr<QObject> Registriertes(const QString& klasse) const;
    void DruckAssistent(int aktion, bool stammblatt);
    void Einzeletikette();
    void UidNrPruefen();
    void KundenOrdnerOeffnen();
    void CrmSeiteZeigen();
    void CrmInfo();
    // "ID_CRMUpload": the account search, then the take-over or the creation.
    void CRMUploadProc();
    // "ID_CRMSync": the take-over from the linked account.
    void CRMSyncProc();
    // Links the address to the account `id` and takes its values over; true when stored.
    bool ApplyAccountData(const QString& id, bool ueberschreiben);
    void OutlookAbgleich();
    void OfficeAustausch(int richtung);
    void KundenmodulEditor();
    void Hilfe();

    ADRBearbeitenLogik logik_;
    std::unique_ptr<zk::crm::CrmVerbindung> crm_;  // the CRM session while the CRM functions are on
    QString StartMatch_;
    bool FormGeladen_ = false;
    bool AbbruchFlag_ = false;
    bool geschlossen_ = false;
    bool zuordnungsDatei_ = false;
    bool BraEditGeaendert_ = false;
    bool wAdrEditGeaendert_ = false;
    bool anzeigen_ = false;                // the controls are being filled: no change marks
    bool kontaktAbfrageGesichert_ = true;  // the address was saved when the contact query became active
    QHash<QString, QObject*> controls_;

public:
    // Controls (the given names).
    QMenuBar* MenuLeiste = nullptr;
    zk::grid::ToolbarUI* ToBa1 = nullptr;
    QTabWidget* SSTab = nullptr;
    QLabel* SSPanWarning = nullptr;
    QWidget* PicD = nullptr;
    std::array<QLabel*, 2> LD{};
    QLabel* LMatch = nullptr;
    QLabel* L11 = nullptr;
    QList<zk::MaskedLineEdit*> Im, Im1, Im2, Im3, Im5;
    QComboBox* CmbAdrArt = nullptr;
    std::array<QCheckBox*, 2> Chk1{};
    std::array<QComboBox*, 3> Cmb5{};
    std::array<QGroupBox*, 2> Frm5{};
    std::array<QPushButton*, 2> Cmd{};
    QPushButton* Cmd0 = nullptr;
    QPushButton* CSCmd = nullptr;
    QPushButton* CmdAnspZuo = nullptr;
    QPushButton* CmdAnspAnm = nullptr;
    QPushButton* CmdKontAnm = nullptr;
    QPushButton* cmdLiefBeurteilung = nullptr;
    QPushButton* cmdDebiNr = nullptr;
    zk::grid::ToolbarUI* TaBaAnspPers = nullptr;
    std::array<QLabel*, 2> LinkLabelCtl{};
    QLabel* LinkLabelCtl3 = nullptr;
    zk::richtext::RichTextControl* TX = nullptr;
    zk::grid::GridWidget* SSBra = nullptr;
    zk::grid::GridWidget* SSAnsp = nullptr;
    zk::grid::GridWidget* SSwAdr = nullptr;
    zk::grid::GridWidget* SSKont = nullptr;
    zk::grid::GridEditController* It = nullptr;
    zk::grid::GridEditController* It4 = nullptr;
    QHash<QString, QAction*> aktionen;  // menB(0), ..., menBearb, ..., ID_New, ID_ADRShow, ID_UP
};
