// The quote list "Anbotsliste": the quotes of the current project, one row
// a quote header, as a child window of the main window.
//
// The frame shared by the document lists (DokumentListeRahmen) keeps the
// grid, the files, the table menu, the header sort and the refresh, the one
// of the lists with print and data-exchange menus (MenueListenRahmen) the
// menus and toolbar, and the quote part it shares with the order list
// (AnbotsListenRahmen) the commands and the CRM items; this window adds the quote columns
// (Zk4AnbotsListeLogik), its command table (edit menu, keys, toolbar), and runs the quote commands
// (zk::quotes::AnbotsBefehle). The header window ("Zk4AnbotsKopfFrm") and the position editor
// ("Zk4AnReErfFrm") come from the dialog registry; the list hides itself
// while they are open and refreshes when it is shown again.
#pragma once

#include <QPointer>

#include <memory>

#include "quotes/ui/AnbotsListenRahmen.h"

namespace zk::richtext {
class RichTextControl;
}

class Zk4AnbotsListeFrm : public AnbotsListenRahmen {
    Q_OBJECT
public:
    explicit Zk4AnbotsListeFrm(QWidget* parent = nullptr);
    ~Zk4AnbotsListeFrm() override;

    void ZeileAnzeigen(qint32 satzNr, int row) override;
    bool NeuesDokument(const zk::KopfFuellen& fuellen) override;

    // The invisible work area of the data-exchange entries.
    zk::richtext::RichTextControl* TXT = nullptr;

    const zk::quotes::CrmStatusMerker& crmMerker() const { return crm_; }

    static const QString kKopfFenster;
    static const QString kPositionen;
    static const QString kAdressen;
    // The list's own command beside the lists' shared ones (zk::liste): F6, the Excel export.
    static constexpr zk::BefehlsId kExcelExport{"ExcelExport"};

protected:
    void SpaltenEinrichten() override;
    void ZeileDoppelklick(int row) override;
    void NachAuffrischen(qint32 satzNr) override;
    DokumentListeRegeln::Schutz SchutzDerZeilen() override;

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
    // Opens the registered window `klasse` without waiting, this list as the
    // window to come back to; false when nothing is registered.
    // `nummer`: the row's document number, passed on as pNummer.
    bool FensterOeffnen(const QString& klasse, const char* satzFeld, qint32 satzNr, int aktion,
                        const QString& nummer = QString());

    zk::quotes::CrmStatusMerker crm_;
};
