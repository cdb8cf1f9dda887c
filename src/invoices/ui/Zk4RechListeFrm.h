// The invoice list "Rechnungsliste": the invoices of the current project, one
// row an invoice header, as a child window of the main window.
//
// Built on the frame of the document lists: the 23 invoice columns
// (Zk4RechListeLogik), rows filled as they come into view (ListeLaden fills
// the others, with a progress display), the command table (edit menu, keys,
// toolbar) with the invoice commands (zk::invoices::RechnungenBefehle) and
// the invoicing-law switch, and the data-exchange, print and context menus
// (RechnungenMenues). The header window is
// zk::DokumentFensterVon<zk::fenster::RechnungsKopf>, the address editor and
// the windows of later units come from the dialog registry, the position
// editor (kind 2) is zk::PositionenEditor;
// their entries are disabled until they are there. The
// hidden grid `SSExport` and the hidden rich-text control `TXT` are the work
// areas of the exports.
#pragma once

#include <QKeySequence>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

#include "documents/ui/DokumentListeRahmen.h"
#include "documents/ui/ListenBefehle.h"
#include "invoices/core/RechnungenBefehle.h"
#include "invoices/core/RechnungenMenues.h"
#include "invoices/core/Zk4RechListeLogik.h"

class QAction;
class RechListeMenueHaken;

namespace zk::richtext {
class RichTextControl;
}

class Zk4RechListeFrm : public DokumentListeRahmen {
    Q_OBJECT
public:
    // The edit menu's items by index (separators at 3, 6, 9, 11, 14, 16).
    enum BA : int {
        kAnlegen = 0,
        kKopieren = 1,
        kLoeschen = 2,
        kKopfdaten = 4,
        kRechnung = 5,
        kAnbotKopieren = 7,
        kAuftragKopieren = 8,
        kLangtextSchrift = 10,
        kSchutzEin = 12,
        kSchutzAus = 13,
        kGesetz = 15,
        kProjektWechseln = 17,
        kBAPunkte = 18,
    };

    explicit Zk4RechListeFrm(QWidget* parent = nullptr);
    ~Zk4RechListeFrm() override;

    QAction* menBA[kBAPunkte] = {};
    QMenu* menDatAust = nullptr;
    QMenu* menDr = nullptr;
    QList<QAction*> menDatAustPunkte, menDrPunkte, menPopPunkte;
    // The hidden work grid of the exports and the hidden rich-text control.
    zk::grid::GridModel* SSExport = nullptr;
    zk::richtext::RichTextControl* TXT = nullptr;

    void menDatAust_Click(int index);
    void menDr_Click(int index);
    void menPop_Click(int index);
    // The header window unloaded: the active row again, or the list.
    Q_SLOT void eZk4RechKopfFrm_OnFormUnload();

    void ZeileAnzeigen(qint32 satzNr, int row) override;
    bool NeuesDokument(const zk::KopfFuellen& fuellen) override;
    // Fills the rows not filled yet (`refill` off) or every row, with the
    // progress display and the window disabled meanwhile; the list is
    // complete afterwards.
    void ListeLaden(bool refill);
    bool ListeKomplett() const { return komplett_; }
    // The rows now in view that are not filled yet.
    void SichtbareZeilenFuellen();

    zk::invoices::RechnungenBefehle& befehle() { return befehle_.holen(*this); }
    // The caption the law item shows now: "Rechnungslegungsgesetz ein" while
    // the law is off, "... aus" while it is on.
    QString GesetzCaption();

    static const QString kAdressen;
    static const QString kAnbotKopie;
    // The list's own commands beside the lists' shared ones (zk::liste).
    static constexpr zk::BefehlsId kAuftragKopierenBefehl{"AuftragKopieren"};
    static constexpr zk::BefehlsId kGesetzBefehl{"Gesetz"};
    static constexpr zk::BefehlsId kEMailBefehl{"EMail"};

protected:
    void SpaltenEinrichten() override;
    void ZeileDoppelklick(int row) override;
    void NachAktivierung() override;
    void ListeVervollstaendigen() override;
    void VorListeLaden() override;
    std::optional<ZeilenBereich> ZeilenJetzt() override;
    void NachListeLaden() override;
    void resizeEvent(QResizeEvent* e) override;

private:
    // The command table (Zk4RechListeFrmBefehle.cpp): the edit menu (BA), the
    // keys and the toolbar keys.
    std::vector<zk::BefehlsZeile> Befehle();
    void MenueAufbauen();
    void FreigabenSetzen();
    QList<QAction*> MenueFuellen(QMenu& menu, RechnungenMenues::Menue menue);
    void MenueSchalten(const QList<QAction*>& punkte, RechnungenMenues::Menue menue);

    void ZeileFuellen(qint32 satzNr, int row);
    void DateienHolen() { befehle_.DateienHolen(*this); }
    void DateienZurueck() { befehle_.DateienZurueck(*this); }
    zk::ListenZeile ZeileVon(int row);
    zk::ListenZeile AktiveZeile();
    // The created invoice shown: the list loaded, its row active and marked.
    void NeuZeigen(const zk::AnlegenErgebnis& e);

    void Anlegen();
    void Kopieren();
    void Loeschen();
    void KopfdatenOeffnen();
    void PositionenOeffnen();
    void AusDokument(qint16 quellArt);
    void SchutzSchalten(bool ein);
    void GesetzSchalten();
    void ProjektWechseln();
    void AdressenOeffnen();
    void EMailSenden();

    ListenFenster::Befehlsanschluss<zk::invoices::RechnungenBefehle, zk::ListenDateien> befehle_;
    std::unique_ptr<zk::grid::GridModel> ssExport_;
    std::unique_ptr<RechListeMenueHaken> haken_;
    bool komplett_ = false;
    bool laedt_ = false;
    // The rows in view while the rows are shown one by one: the view does not
    // move in that loop, so it is measured once.
    std::optional<Zk4RechListeLogik::Bereich> blickBeimLaden_;
    bool zeigtZeilen_ = false;
    // The window is made (its first load is over).
    bool gemacht_ = false;
    // A FreigabenSetzen is queued for the marks changed in this turn of the event loop.
    bool freigabenAusstehend_ = false;
    // The load shows its rows into new ones, none filled before: a row out of
    // view is left as it is, with nothing to ask or clear.
    bool neueZeilen_ = false;
};
