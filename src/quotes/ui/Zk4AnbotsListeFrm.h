// The quote list "Anbotsliste": the quotes of the current project, one row
// a quote header, as a child window of the main window.
//
// The frame shared by the document lists (DokumentListeRahmen) keeps the
// grid, the files, the table menu, the header sort, the refresh and the
// command table; its parts add the print and data-exchange menus
// (ListenMenueTeil) and, shared with the order list, the quote commands and
// the CRM items (AnbotsListenTeil); this window adds the quote columns
// (Zk4AnbotsListeLogik), its command table (edit menu, keys, toolbar), and runs the quote commands
// (zk::quotes::AnbotsBefehle). The header window is zk::DokumentFensterVon<zk::fenster::AnbotsKopf>, the
// position editor is zk::PositionenEditor; the list hides itself
// while they are open and refreshes when it is shown again.
#pragma once

#include <QPointer>

#include <memory>

#include "documents/ui/DokumentListeRahmen.h"
#include "documents/ui/ListenMenueTeil.h"
#include "quotes/ui/AnbotsListenTeil.h"

namespace zk::richtext {
class RichTextControl;
}

class Zk4AnbotsListeFrm : public DokumentListeRahmen {
    Q_OBJECT
    // The parts beside the frame, made first: members below refer into them.
    AnbotsListenTeil anbote_;
    ListenMenueTeil menues_;

public:
    explicit Zk4AnbotsListeFrm(QWidget* parent = nullptr);
    ~Zk4AnbotsListeFrm() override;

    void ZeileAnzeigen(qint32 satzNr, int row) override;
    bool NeuesDokument(const zk::KopfFuellen& fuellen) override;

    // The invisible work area of the data-exchange entries.
    zk::richtext::RichTextControl* TXT = nullptr;
    // The edit items by place, the data-exchange and print menus (the menu part's).
    QAction* const* const menBA = menues_.menBA;
    QMenu*& menDatAust = menues_.menDatAust;
    QMenu*& menDr = menues_.menDr;

    const zk::quotes::CrmStatusMerker& crmMerker() const { return crm_; }

    static const QString kAdressen;
    // The list's own command beside the lists' shared ones (zk::liste): F6, the Excel export.
    static constexpr zk::BefehlsId kExcelExport{"ExcelExport"};

protected:
    void SpaltenEinrichten() override;
    void ZeileDoppelklick(int row) override;
    void NachAuffrischen(qint32 satzNr) override;
    void NachAktivierung() override { menues_.NachAktivierung(); }
    void Entladen() override { menues_.Entladen(); }

private:
    // The command table (Zk4AnbotsListeFrmBefehle.cpp): the edit menu's groups
    // create, copy, delete | header window, positions | long-text font |
    // write protection on/off | change project; the keys and toolbar keys.
    std::vector<zk::BefehlsZeile> Befehle();
    void Anlegen();
    void Kopieren();
    void Loeschen();
    void KopfBefehl();
    void PositionenBefehl();
    void ProjektWechseln();
    void ExcelExport();

    zk::quotes::AnbotsBefehle& befehle() { return anbote_.befehle(); }

    zk::quotes::CrmStatusMerker crm_;
};
