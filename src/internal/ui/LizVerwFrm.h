// "Lizenzinformation - Preisliste ": the customer module editor of the
// maker-internal mode. One customer's maintenance percentages, its address
// data and partner, the grid of its 250 module lines and, below it, the
// twenty detail fields of the active line; the menus print, check and export
// over all customers. The address editor opens it with F8 (through
// LizVerwAufruf) and waits for OnFormUnload. The rules live in LizVerwLogik.
#pragma once

#include <array>
#include <map>
#include <memory>

#include <QWidget>

#include "internal/core/LizVerwLogik.h"

class QAction;
class QGroupBox;
class QLabel;
class QMenu;
class QMenuBar;
class LiModFilterFrm;
namespace zk {
class MaskedLineEdit;
}
namespace zk::grid {
class GridWidget;
class ToolbarUI;
}  // namespace zk::grid

class LizVerwFrm : public QWidget {
    Q_OBJECT
public:
    explicit LizVerwFrm(QWidget* parent = nullptr);
    ~LizVerwFrm() override;

    // Opens the editor for the address match code; false when it is not to
    // be shown (OnFormUnload has been raised then).
    bool Form_Open(const QString& match);
    LizVerwLogik& logik() { return logik_; }

    // The menu entries by their names ("mnuBearbeiten(2)", "mnuPrint(3)",
    // "mnuTests(4)", "menSuchen(0)").
    std::map<QString, QAction*> aktionen;
    // Runs a menu entry or toolbar key ("ID_SAVE") as a click would.
    void Befehl(const QString& name);

    std::array<zk::MaskedLineEdit*, 3> Im{};
    std::array<zk::MaskedLineEdit*, 20> Im2{};
    std::array<QLabel*, 11> L2{};
    QLabel* L4 = nullptr;
    QLabel* lblPartner = nullptr;
    QLabel* L1_33 = nullptr;  // progress of the internal walk
    zk::grid::GridWidget* SS = nullptr;
    zk::grid::ToolbarUI* Tb = nullptr;
    QGroupBox* FrmAdr = nullptr;
    QGroupBox* FrmEdit = nullptr;

signals:
    void OnFormUnload(int adrSaNr);

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void aufbauen();
    void menuesAufbauen(QMenuBar& leiste);
    void ToolbarAufbauen();
    // Shows what the logic holds (the box with the focus too with `auchFokus`:
    // nothing is typed in it yet); takes the typed texts into it.
    void zeigen(bool auchFokus = false);
    void einlesen();
    void EditModusSetzen(int modus);
    void Tb_Click(const QString& key);
    void mnuBearbeiten_Click(int index);
    void mnuPrint_Click(int index);
    void mnuTests_Click(int index);
    void menSuchen_Click(int index);
    void ModullisteAusgeben();
    void registriertZeigen(const QString& name, bool alle);
    // The focused control as the search sees it.
    LizVerwLogik::Fokus fokus(int& feld) const;
    void kopfTaste(int index, qint16& key, qint16 shift);
    void feldTaste(int index, qint16& key, qint16 shift);
    bool gridTaste(QKeyEvent* e);
    void blockPruefen();
    void feldFokus(int index);
    void gridFokus();
    void hauptfensterWacht(bool an);
    void Form_Unload();

    LizVerwLogik logik_;
    std::unique_ptr<LiModFilterFrm> filter_;  // kept after "&Abbrechen"
    QObject* hauptfenster_ = nullptr;
    bool FormGeladen = false;
    bool angepasst_ = false;
    bool entladen_ = false;
    bool zeigt_ = false;  // the fields are being filled: no focus rules
};
