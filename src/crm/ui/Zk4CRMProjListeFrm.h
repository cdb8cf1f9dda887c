// The dialog "Kundenbeziehungsprojekte": the project list of the customer
// relationship overview, one project a row. F2 chooses a project's file for
// the active row, Delete empties the row; closing saves the list (a failed
// save is reported and can be retried; the old list then stays as it was).
#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace zk::grid {
class GridWidget;
}

class Zk4CRMProjListeFrm : public QDialog {
    Q_OBJECT
public:
    explicit Zk4CRMProjListeFrm(QWidget* parent = nullptr);

    // F2: the open-file dialog for the active row.
    void ProjektWaehlen();
    // The rows as the list file gets them.
    QStringList Zeilen() const;

    QLabel* lbl0 = nullptr;
    zk::grid::GridWidget* SS = nullptr;
    QPushButton* cmdEnd = nullptr;

    // Every way of closing ("&Beenden", the close box, Escape) saves first.
    void done(int r) override;

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    // Saves the list; false while a failed save is to be retried.
    bool Speichern();
};
