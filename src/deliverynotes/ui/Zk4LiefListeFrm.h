// The delivery-note list "Lieferscheine": the delivery notes of the current
// project, one row a header of `.Z5L`, as a child window of the main window.
//
// Built on the frame of the document lists (DokumentListeRahmen: grid,
// toolbar, table menu, refresh, project re-sync, closing its files in every
// case): the ten columns and the open-notes filter (Zk4LiefListeLogik), the
// sort by a column title remembered as "SortCol"/"SortOrder", the command
// table (edit menu, keys, toolbar) and the commands
// (zk::deliverynotes::LieferscheinBefehle). The
// header window and the line editor are zk::DokumentFensterVon of
// zk::fenster::LieferKopf and LieferZeilen; the list hides itself while they are open
// and refreshes when it is shown again: the active row, or every row when
// the file's count changed, the filter and the sort applied again. The
// print dialog, the data-carrier dialog, the invoice generation and the
// copy-source dialog come from the registry as well; their entries stay
// disabled until one is registered.
#pragma once

#include <QKeySequence>
#include <QString>

#include <memory>

#include "deliverynotes/core/LieferscheinBefehle.h"
#include "deliverynotes/core/Zk4LiefListeLogik.h"
#include "documents/ui/DokumentListeRahmen.h"
#include "documents/ui/ListenBefehle.h"

class QMenu;

class Zk4LiefListeFrm : public DokumentListeRahmen {
    Q_OBJECT
public:
    // The edit menu's items by index (separators at 3, 6 and 9).
    enum BA : int {
        kAnlegen = 0,
        kKopieren = 1,
        kLoeschen = 2,
        kKopfdaten = 4,
        kZeilenFenster = 5,
        kAusAnbot = 7,
        kRechnungenGenerieren = 8,
        kLangtextSchrift = 10,
        kBAPunkte = 11,
    };

    explicit Zk4LiefListeFrm(QWidget* parent = nullptr);
    ~Zk4LiefListeFrm() override;

    QMenu* menBearbeiten = nullptr;
    QAction* menBA[kBAPunkte] = {};
    QMenu* menDatenaustausch = nullptr;
    QAction* menDaImpExp[4] = {};
    QAction* menFilter = nullptr;  // "&nur offene Lieferscheine anzeigen", the table menu's item 5
    QMenu* menDruck = nullptr;
    QAction* menDr[1] = {};

    // 0 export, 1 import, 3 filing in the customer documents.
    void menDaImpExp_Click(int index);
    // The table menu's items; 5 switches the open-notes filter.
    void menTabelleKlick(int index);
    void menDr_Click(int index);

    void ZeileAnzeigen(qint32 satzNr, int row) override;
    bool NeuesDokument(const zk::KopfFuellen& fuellen) override;

    // The filter in its current state and the last title sort applied again.
    void AnsichtErneuern();
    // The row of `nummer` (10 characters as stored) active and marked.
    bool NummerMarkieren(const QString& nummer);
    bool FilterAn() const { return filter_; }
    const Zk4LiefListeLogik::Sortierung& Sortierung() const { return sortierung_; }
    // A click on a column title.
    void TitelKlick(int spalte);

    // The address editor closed: the list takes input again.
    Q_SLOT void eAdrBearbeitenFrm_OnFormUnload();

    static const QString kAdressen;
    static const QString kDrucken;
    static const QString kAustausch;
    static const QString kRechnungen;
    static const QString kAnbotKopie;
    // The list's own commands beside the lists' shared ones (zk::liste).
    static constexpr zk::BefehlsId kRechnungenGenerierenBefehl{"RechnungenGenerieren"};
    static constexpr zk::BefehlsId kExportBefehl{"Export"};
    static constexpr zk::BefehlsId kImportBefehl{"Import"};

protected:
    void SpaltenEinrichten() override;
    void ZeileDoppelklick(int row) override;
    void NachAuffrischen(qint32 satzNr) override;
    void NachAktivierung() override;
    void Entladen() override;

private:
    // The command table (Zk4LiefListeFrmBefehle.cpp): the edit menu (BA), the
    // keys and the toolbar keys.
    std::vector<zk::BefehlsZeile> Befehle();
    void MenueAufbauen();
    void FreigabenSetzen();
    zk::deliverynotes::LieferscheinBefehle& befehle() { return befehle_.holen(*this); }
    void DateienZurueck() { befehle_.DateienZurueck(*this); }
    // A new note's row shown: the list loaded, the view renewed, its row active.
    void NeuZeigen(const zk::deliverynotes::AnlegenErgebnis& e);

    void Anlegen();
    void Kopieren();
    void Loeschen();
    // The header window and the line editor.
    static zk::DokumentFenster& Kopf();
    static zk::DokumentFenster& Zeilen();
    // Opens `fenster` on the active row's note; shown again, the list refreshes.
    void FensterOeffnen(zk::DokumentFenster& fenster);
    void AusAnbot();
    // The invoices made of the marked notes, which show their number afterwards.
    void RechnungenGenerieren();
    void Adressen();

    ListenFenster::Befehlsanschluss<zk::deliverynotes::LieferscheinBefehle,
                                    zk::deliverynotes::LieferscheinDateien>
        befehle_;
    std::unique_ptr<QObject> adressen_;
    Zk4LiefListeLogik::Sortierung sortierung_;
    bool filter_ = true;
    qint32 letzterVorher_ = 0;
    // The number of the row a window was opened from, for the refresh when it closes.
    QString nummerVorher_;
};
