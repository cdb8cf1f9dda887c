// The dialog "Preisgrundlagen": the quote and the up to three price lists of
// the price bases, with each list's surcharges, rounding and discount choice.
//
// The caller sets Class (the price bases object) and runs the dialog; it
// shows the object's values and, however it closes (there is no cancel),
// stores every field back into the object.
#pragma once

#include <array>

#include <QDialog>

class clsZk4PreisGrLa;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QToolButton;

namespace zk {
class MaskedLineEdit;
}

class frmZk4PreisGrLa : public QDialog {
    Q_OBJECT
public:
    explicit frmZk4PreisGrLa(QWidget* parent = nullptr);

    // The object shown and edited; its values fill the fields at once.
    void setClass(clsZk4PreisGrLa* objekt);
    clsZk4PreisGrLa* Class() const { return objekt_; }

    std::array<QLabel*, 3> LAnbot{};  // number, title, customer
    QPushButton* CmdAuswaehlen = nullptr;
    std::array<QLabel*, 3> LListe{};
    std::array<QToolButton*, 3> CmdListe{};
    std::array<zk::MaskedLineEdit*, 3> EZuLo{};
    std::array<zk::MaskedLineEdit*, 3> EZuSo{};
    std::array<QComboBox*, 3> CRundung{};
    std::array<QCheckBox*, 3> ChkRab{};
    QPushButton* CmdOk = nullptr;

public slots:
    void done(int r) override;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void anbotWaehlen();
    void listeWaehlen(int i);
    void speichern();

    clsZk4PreisGrLa* objekt_ = nullptr;
};
