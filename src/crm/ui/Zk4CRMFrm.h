// The customer relationship overview "Kundenbeziehungsübersicht": for one
// address its quotes, orders, purchase orders, invoices and delivery notes of
// the current project, or with "Kundenbeziehungsliste verwenden" of every
// project of the shared project list, in five tabbed grids with counts and
// sums. A row opens its header window (Shift+F9) or its positions (F9) in the
// document's own project; "&Statistik" hands the marked rows of a tab to the
// statistics window.
//
// A child window of the main window, shown maximised; the address editor
// sets StartAdresse and shows it, and shows itself again on OnFormUnload.
// The collection is KundenbeziehungsSammlung's (crm/core).
#pragma once

#include <array>
#include <memory>

#include <QWidget>

#include "crm/core/KundenbeziehungsSammlung.h"

class QAction;
class QCheckBox;
class QLabel;
class QMenu;
class QMenuBar;
class QTabWidget;
class QToolButton;
class Zk4LueckenSerachCls;

namespace zk::grid {
class GridWidget;
class ToolbarUI;
}  // namespace zk::grid

class Zk4CRMFrm : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString StartAdresse READ StartAdresse WRITE setStartAdresse)
public:
    explicit Zk4CRMFrm(QWidget* parent = nullptr);
    ~Zk4CRMFrm() override;

    QString StartAdresse() const { return startAdresse_; }
    void setStartAdresse(const QString& match) { startAdresse_ = match.trimmed(); }

    // The commands as the menus, the toolbar and the keys run them.
    void AdresseWaehlen();              // CmdAdrAusWahl
    void ChkCRMListe_Click();           // the check box changed
    void ZeileOeffnen(int modus);       // 0 header window, 1 positions
    void ProjektListeBearbeiten();      // "K&undenbeziehungsprojekte"
    void StatistikDrucken();            // "&Statistik"
    void werkzeug(const QString& key);  // a toolbar button

    // Shows the address `match` with its name lines and reads its documents.
    void AdresseZeigen(const QString& match, const QStringList& namen);
    // The address shown; empty before one was chosen.
    QString AktuellerMatch() const { return match_; }
    const zk::crm::KundenbeziehungsSammlung& sammlung() const { return *sammlung_; }

    QMenuBar* Menue = nullptr;
    QAction* menKopfdaten = nullptr;
    QAction* menDaten = nullptr;
    QAction* menProjekte = nullptr;
    QMenu* menDrucken = nullptr;
    QAction* menStatistik = nullptr;
    zk::grid::ToolbarUI* ToBa1 = nullptr;
    QCheckBox* ChkCRMListe = nullptr;
    QToolButton* CmdAdrAusWahl = nullptr;
    std::array<QLabel*, 4> LAdr{};  // match code, name lines 1 to 3
    QTabWidget* SSTab = nullptr;
    std::array<zk::grid::GridWidget*, zk::crm::kBelegArten> SS{};
    std::array<QLabel*, 4> LSumme{};  // the totals of tabs 0 to 3

signals:
    void OnFormUnload();

public:
    void setVisible(bool visible) override;

protected:
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void aufbauen();
    void gridEinrichten(int art);
    // The width in the grid's character units that shows the head `titel` whole.
    double kopfBreite(int art, const QString& titel) const;
    void DatumsSpaltenBreiten();
    void Laden();
    void Entladen();
    void Lesen();
    void Anzeigen();
    void ProjektSetzen(const QString& projekt);

    QString ladeProjekt_;
    QString startAdresse_;
    QString match_;
    bool geladen_ = false;
    bool entladen_ = false;
    std::shared_ptr<Zk4LueckenSerachCls> walk_;  // the blank walk made by this window
    std::unique_ptr<zk::crm::KundenbeziehungsSammlung> sammlung_;
};
