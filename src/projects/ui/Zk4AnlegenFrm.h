// The basic-settings window "Grundeinstellungen": create or pick the current
// project, pick or create the price list, name the letterhead and address
// folders, set the project's own settings and the defaults of new documents,
// and save or load a project settings profile.
//
// The window shows the members of Zk4AnlegenLogik and hands its buttons to
// it; what it takes over on closing is decided there (the take-over flag is
// cleared only by "&Abbrechen"). It has no public parameters: the results
// are in the session, the settings and the project header.
#pragma once

#include <array>

#include <QDialog>

#include "projects/core/Zk4AnlegenLogik.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabWidget;
class QToolButton;

namespace zk {
class MaskedLineEdit;
}

class Zk4AnlegenFrm : public QDialog {
    Q_OBJECT
public:
    explicit Zk4AnlegenFrm(QWidget* parent = nullptr);

    void Form_Load();
    const Zk4AnlegenLogik& logik() const { return logik_; }

    std::array<QGroupBox*, 2> Frm{};
    // Value labels 1, 3, 13, 17, 19, 20 (bordered); the other indexes are captions.
    std::array<QLabel*, 21> L{};
    std::array<QToolButton*, 8> CSCmd{};
    std::array<QPushButton*, 2> cmdProfile{};  // 0 load, 1 save
    std::array<QPushButton*, 2> Cmd{};         // 0 "&Ok", 1 "&Abbrechen"
    QTabWidget* SSTab1 = nullptr;
    std::array<QSpinBox*, 1> Spin{};
    std::array<QRadioButton*, 2> optRabBer{};
    std::array<zk::MaskedLineEdit*, 5> Im{};
    std::array<QComboBox*, 3> Cmb1{};  // 1 price split, 2 rounding
    QCheckBox* ChkKundenOrd = nullptr;

public slots:
    void accept() override;  // "&Ok"
    void reject() override;  // Escape and the close box: taken over like "&Ok"

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void CSCmd_Click(int index);
    void cmdProfile_Click(int index);
    void Spin_Change(int wert);
    void abbrechen();
    // Logic to controls, and the user's edits back.
    void anzeigen();
    void uebernehmen();
    void schliessen(int ergebnis);

    Zk4AnlegenLogik logik_;
    bool geladen_ = false;
    bool geschlossen_ = false;
};
