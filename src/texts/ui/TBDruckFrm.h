// The dialog "Textbausteine drucken": a range of module numbers, whether
// the module texts are printed too, and the printer or the screen.
//
// Every button hides the dialog; the printer and screen buttons then run
// the printout (TBDruckLogik) before the dialog ends. F2 or F3 in a number
// field picks a module through the search dialog. Both library files stay
// open while the dialog exists.
#pragma once

#include <array>
#include <memory>

#include <QDialog>

class QCheckBox;
class QLabel;
class QPushButton;

namespace zk {
class MaskedLineEdit;
namespace texts {
class TextbausteinDateien;
}
}  // namespace zk

class TBDruckFrm : public QDialog {
    Q_OBJECT
public:
    explicit TBDruckFrm(QWidget* parent = nullptr);
    ~TBDruckFrm() override;

    // The print run: `bildschirm` true shows it on the screen, else prints it.
    void Drucken(bool bildschirm);

    std::array<QLabel*, 2> L{};
    std::array<zk::MaskedLineEdit*, 2> Im{};
    QCheckBox* Chk = nullptr;
    std::array<QPushButton*, 3> Cmd{};  // 0 printer, 1 screen, 2 cancel

protected:
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void knopf(int index);
    void suchen(zk::MaskedLineEdit& feld);

    std::unique_ptr<zk::texts::TextbausteinDateien> dateien_;
};
