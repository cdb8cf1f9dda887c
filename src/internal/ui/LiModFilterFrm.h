// The module filter dialog: which modules of the current price list, which
// maintenance criterion, one or all modules, and where the list goes
// (screen, printer, export, change export). The caller runs it modally and
// reads the values from logik() while it is still loaded; the rules live in
// LiModFilterLogik.
#pragma once

#include <array>

#include <QDialog>

#include "internal/core/LiModFilterLogik.h"

class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;
namespace zk {
class MaskedLineEdit;
}

class LiModFilterFrm : public QDialog {
    Q_OBJECT
public:
    explicit LiModFilterFrm(QWidget* parent = nullptr);

    // Loading: the list read, the defaults set.
    void Form_Load();
    LiModFilterLogik& logik() { return logik_; }

    QLabel* L1_0 = nullptr;
    QListWidget* List1 = nullptr;
    std::array<QRadioButton*, 7> Opt{};
    QLabel* Label1 = nullptr;
    zk::MaskedLineEdit* MTxt = nullptr;
    std::array<QPushButton*, 2> C2{};
    std::array<QPushButton*, 5> C1{};

public slots:
    void reject() override;  // Escape, wherever the focus is: "&Abbrechen"

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void zeigen();
    void artikelSuchen(int taste);
    void C1_Click(int index);

    LiModFilterLogik logik_;
    bool geladen_ = false;
    bool zeigt_ = false;
};
