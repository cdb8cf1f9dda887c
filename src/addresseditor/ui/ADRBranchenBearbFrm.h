// The branch directory editor ("Branchen bearbeiten"): the directory of the
// address store in a grid on the left, name and note of the current row on
// the right, the menu "&Bearbeiten" with adding and deleting, "&Ok" and
// "&Abbrechen". Modal; the address editor opens it with its store (pcADR).
//
// Closing with "&Ok", Escape or the close box writes the directory, "&Abbrechen"
// writes nothing; the rules are ADRBranchenBearbLogik's. F6 in the grid
// exports it to a workbook in the maker-internal mode.
#pragma once

#include <array>
#include <memory>

#include <QDialog>

#include "addresseditor/core/ADRBranchenBearbLogik.h"

class QAction;
class QLabel;
class QMenu;
class QPushButton;

namespace zk {
class MaskedLineEdit;
namespace grid {
class GridWidget;
}
namespace richtext {
class RichTextControl;
}
}  // namespace zk

class ADRBranchenBearbFrm : public QDialog {
    Q_OBJECT
public:
    explicit ADRBranchenBearbFrm(ADRV3Cls& pcADR, QWidget* parent = nullptr);
    ~ADRBranchenBearbFrm() override;

    // Reads the directory; false (the store told why) when it cannot be
    // read: the window is then not shown.
    bool Form_Load();
    ADRBranchenBearbLogik& logik() { return logik_; }

    // Adding and deleting, as the menu and Alt+Insert / Alt+Delete do.
    void Anlegen();
    void Loeschen();
    // The workbook export of the grid (F6 in the maker-internal mode).
    void ExcelExport();

    zk::grid::GridWidget* SS = nullptr;
    zk::MaskedLineEdit* Im0 = nullptr;
    zk::richtext::RichTextControl* Tx = nullptr;
    std::array<QLabel*, 2> L{};
    std::array<QPushButton*, 2> Cmd{};
    QMenu* menBearbeiten = nullptr;
    std::array<QAction*, 2> menBearb{};

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void done(int r) override;

private:
    void ZeileAnzeigen(int row);
    void felderFreigeben();

    ADRBranchenBearbLogik logik_;
    bool FormGeladen_ = false;
    bool fertig_ = false;
};
