// The appointment list "Termine": the appointments of the current project,
// one row a record of `.Z5T`, as a child window of the main window.
//
// Built on the frame of the document lists (DokumentListeRahmen: grid,
// toolbar, table menu, sort by a column title, refresh, closing its files
// in every case): the eleven columns (Zk4TerminListeLogik), the command
// table (edit menu, keys, toolbar), the commands (zk::appointments::TerminBefehle), the form print
// and the hand-over to the customer documents (zk::appointments::TerminDruck).
// The appointment window is zk::DokumentFensterVon<zk::fenster::TerminKopf>,
// the address editor ("ADRBearbeitenFrm") comes from the dialog registry;
// the list hides itself
// while the appointment window is open and refreshes when it is shown
// again: the active row, or every row when the file's count changed.
#pragma once

#include <QString>

#include <memory>

#include "appointments/core/TerminBefehle.h"
#include "appointments/core/TerminDruck.h"
#include "documents/ui/DokumentListeRahmen.h"
#include "documents/ui/ListenBefehle.h"

class QMenu;

class Zk4TerminListeFrm : public DokumentListeRahmen {
    Q_OBJECT
public:
    explicit Zk4TerminListeFrm(QWidget* parent = nullptr);
    ~Zk4TerminListeFrm() override;

    QMenu* menBearbeiten = nullptr;
    QAction* menBA[5] = {};
    QMenu* menDatenaustausch = nullptr;
    QAction* menDatAust[1] = {};
    QMenu* menDruck = nullptr;
    QAction* menDr = nullptr;

    // 0 the hand-over of the marked appointments to the customer documents.
    void menDatAust_Click(int index);
    // "&Drucken": the marked appointments through a form.
    void menDruck_Click();
    void ZeileAnzeigen(qint32 satzNr, int row) override;
    bool NeuesDokument(const zk::KopfFuellen& fuellen) override;

    // 0, or the stage of a hand-over run (1 its first appointment, 2 the following).
    int UebergabeStatus = 0;
    zk::appointments::DruckWahl DruckWahl;
    // How the print asks for the template and the output (the dialogs by default).
    zk::appointments::DruckDialoge Dialoge;

    // The address editor closed: the list takes input again.
    Q_SLOT void eAdrBearbeitenFrm_OnFormUnload();

    static const QString kAdressen;

protected:
    void ZeileDoppelklick(int row) override;
    void NachAktivierung() override;
    void Entladen() override;

private:
    // The command table (Zk4TerminListeFrmBefehle.cpp): edit menu 0 create,
    // 1 copy, 2 delete, 4 the appointment window; the keys and toolbar keys.
    std::vector<zk::BefehlsZeile> Befehle();
    void MenueAufbauen();
    void FreigabenSetzen();
    zk::appointments::TerminBefehle& befehle() { return befehle_.holen(*this); }
    void DateienZurueck() { befehle_.DateienZurueck(*this); }
    void NeuZeigen(const zk::appointments::AnlegenErgebnis& e);
    void Anlegen();
    void Kopieren();
    void Loeschen();
    void KopfOeffnen();
    void Adressen();
    zk::appointments::DruckStand Drucken(bool drucken);

    ListenFenster::Befehlsanschluss<zk::appointments::TerminBefehle, zk::appointments::TerminDateien>
        befehle_;
    std::unique_ptr<QObject> adressen_;
};
