// The mail-book window "Postbuch / Posteingang" or "Postbuch / Postausgang":
// the entries of one half of the user's mail book in a grid, by one of five
// views, with an entry frame below the grid in which the entry of the active
// row is edited, and the commands to create entries, mark them deleted, sort,
// print the list, choose or create a book and open the address editor.
//
// A child window of the main window, one instance (Oeffnen). The grid row is
// the working copy of the entry: edits in the frame go into the row, and the
// row is written back by its key when it is left. Which entries a view lists
// and how a row is written is POBearbeitenLogik's (mailbook/core).
#pragma once

#include <array>
#include <memory>

#include <QPointer>
#include <QWidget>

#include "mailbook/core/POBearbeitenLogik.h"

class POCls;
class QAction;
class QComboBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QMenu;
class QMenuBar;
class QPushButton;
class QToolButton;

namespace zk {
class MaskedLineEdit;
namespace print {
class PrintEngine;
}
namespace grid {
class GridWidget;
class ToolbarUI;
}  // namespace grid
namespace richtext {
class RichTextControl;
}
}  // namespace zk

class POBearbeitenFrm : public QWidget {
    Q_OBJECT
public:
    explicit POBearbeitenFrm(QWidget* parent = nullptr);
    ~POBearbeitenFrm() override;

    // Opens the one window on half `typ` ("E", "A"), or gives the open one
    // that half; the window when it shows a book.
    static POBearbeitenFrm* Oeffnen(const QString& typ);
    // The open window, or null.
    static POBearbeitenFrm* Offenes();

    // The half; takes effect with the next Form_Open.
    QString typ = QStringLiteral("E");
    // Opens the book of the setting "Postbuch" (asking for a new one when
    // none is set); on an open window the old book is saved and closed
    // first. False when no book could be opened.
    bool Form_Open();

    // The commands, as the menus and the toolbar run them.
    void menBearbeiten_Click(int index);
    void menPostbuch_Click(int index);
    void menAnsicht_Click(int index);
    void menDrucken_Click();
    void werkzeug(const QString& key);
    // The hidden buttons of the entry frame: the conversion of the older
    // books of the address folder, and the deletion of the active row's
    // entry for good.
    void cmdKonvert_Click();
    void cmdDelPermanent_Click();

    // The list as the views fill it; the row shown in the frame.
    void ListeFuellen();
    void ZeileSpeichern(int row);
    void ZeileAnzeigen(int row);
    QStringList zeile(int row) const;
    int aktiveZeile() const;

    POCls* buch() const { return po_.get(); }
    // The print engine of the last printout of the list.
    zk::print::PrintEngine* druck() const { return PP.get(); }
    int Ansicht = POBearbeitenLogik::Heute;
    bool ZeileGeaendert = false;
    QString Zeichen;  // the user's mark for new entries
    // The dialogs the views ask; replaceable for tests.
    POBearbeitenLogik::Dialoge dialoge;

    QMenuBar* Menue = nullptr;
    std::array<QAction*, 9> menBearbeiten{};
    std::array<QAction*, 2> menPostbuch{};
    std::array<QAction*, 5> menAnsicht{};
    QMenu* menAns = nullptr;
    QAction* menDrucken = nullptr;
    zk::grid::ToolbarUI* ToBa1 = nullptr;
    zk::grid::GridWidget* SS = nullptr;
    QGroupBox* Frm = nullptr;
    std::array<QLabel*, 8> L{};
    std::array<zk::MaskedLineEdit*, 6> Im{};
    QToolButton* CmdPers = nullptr;
    QListWidget* List = nullptr;
    QComboBox* Cmb = nullptr;
    zk::richtext::RichTextControl* TXT = nullptr;
    QPushButton* cmdKonvert = nullptr;
    QPushButton* cmdDelPermanent = nullptr;

public slots:
    void m_pAdrBearbeitenFrm_OnFormUnload();

protected:
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void aufbauen();
    void layoutLaden();
    void kopfAnpassen();
    void buchSchliessen();
    void buchZeigen(bool offen);
    void schreibenErlauben(bool an);
    void anlegen();
    void loeschen();
    void adresseSuchen(int taste);
    void adresseUebernehmen(const QString& match, const QString& nameDesDialogs);
    void matchVerlassen();
    void feldGeaendert(int index);
    void memoSchreiben();
    void sortieren(int col);
    void blaettern(int richtung);
    void zeichenEingeben();
    void adressverwaltung();
    void ansprechpartner();
    void statusPfad(const QString& pfad);
    void ListeDrucken();

    std::unique_ptr<POCls> po_;
    std::unique_ptr<POBearbeitenLogik> logik_;
    QList<qint32> SaNrListe;
    QString MatchVorher;
    int sortUmschalter_ = 1;
    bool blaettern_ = false;
    bool ToolbarAktiv = false;
    bool zeigt_ = false;  // filling the frame: its changes are not edits
    std::unique_ptr<QObject> adrBearbeiten_;
    std::unique_ptr<zk::print::PrintEngine> PP;
};
