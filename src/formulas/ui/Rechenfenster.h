// What the calculation windows share: a modal dialog of fixed size with a
// title and a close box, the grid of its lines (Rechenraster) whose editor
// comes over the active cell once the window shows, its two command buttons
// Cmd0 and Cmd1, and F1 for the window's help.
//
// A window builds its grid and buttons itself; vorDemZeigen is its last
// step before it shows (building it on first use, setting its title).
#pragma once

#include <QDialog>

class QPushButton;

namespace FreieFormel {

class Rechenraster;

class Rechenfenster : public QDialog {
    Q_OBJECT
public:
    Rechenraster& raster() { return *raster_; }
    QPushButton& Cmd(int i) { return *cmd_[i]; }

protected:
    // Names the window `name` and makes it the calculation windows' dialog.
    Rechenfenster(const QString& name, QWidget* parent);

    virtual void vorDemZeigen() {}
    // vorDemZeigen, the layout, the window centred, then the editor.
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

    // A value as the grid shows it, which the lines then compute with.
    static double Angezeigt(double wert);

    Rechenraster* raster_ = nullptr;
    QPushButton* cmd_[2] = {};
};

}  // namespace FreieFormel
