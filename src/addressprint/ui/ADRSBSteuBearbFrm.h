// "Steuerdatei bearbeiten" ADRSBSteuBearbFrm: the rows of a serial-letter
// control file in a grid, with the control-file menu (open, save, save as,
// the two exports, delete another file, print, refresh) and the edit menu
// (insert and delete a row, an address by match code or text, copy and
// paste a row). The logic is ADRSBSteuBearbLogik; the serial-letter manager
// sets p_SteuerDatName and shows the window modally.
#pragma once

#include <QDialog>
#include <QHash>

#include <optional>

#include "addresses/core/ADRV3Cls.h"
#include "addressprint/core/ADRSBSteuBearbLogik.h"

class QAction;
class QLabel;
class QMenu;
class QMenuBar;
class QProgressBar;

namespace zk::grid {
class GridEditController;
class GridWidget;
}  // namespace zk::grid

class ADRSBSteuBearbFrm : public QDialog {
    Q_OBJECT
    Q_PROPERTY(QString p_SteuerDatName READ steuerDatName WRITE setSteuerDatName)
public:
    explicit ADRSBSteuBearbFrm(QWidget* parent = nullptr);
    ~ADRSBSteuBearbFrm() override;

    QString steuerDatName() const { return logik_.p_SteuerDatName; }
    // Loads the file when the name is not empty.
    void setSteuerDatName(const QString& pfad);
    ADRSBSteuBearbLogik& logik() { return logik_; }

    // Runs a menu entry by its name ("menSteu(0)" .. "menBearb(7)").
    void Befehl(const QString& name);
    QAction* aktion(const QString& name) const { return aktionen_.value(name); }

    QMenuBar* Menue = nullptr;
    zk::grid::GridWidget* SS = nullptr;
    zk::grid::GridEditController* edit = nullptr;
    QLabel* Status = nullptr;
    QProgressBar* Fortschritt = nullptr;

    // Closing: unsaved changes are asked for once (Yes saves).
    void reject() override;

protected:
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void laden(const QString& pfad);
    void oeffnen();
    bool speichern(const QString& pfad);
    void speichernUnter();
    void exportieren(bool excel);
    void loeschen();
    void drucken();
    void aktualisieren();
    void adresse(int taste);
    void zustand();
    void zeilenHoehe();
    std::optional<QString> dateiWaehlen(bool speichern, const QString& titel);
    bool schliessenFragen();

    ADRSBSteuBearbLogik logik_;
    QHash<QString, QAction*> aktionen_;
    QMenu* bearbeiten_ = nullptr;
};
