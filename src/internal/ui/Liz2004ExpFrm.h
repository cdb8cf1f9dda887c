// "Export Optionen": the file name, the file type and the meaning of the
// module columns of the module-table exports. Run modally; the caller reads
// logik() afterwards (Liz2004ExpLogik holds the rules).
#pragma once

#include <array>

#include <QDialog>

#include "internal/core/Liz2004ExpLogik.h"

class QPushButton;
class QRadioButton;
namespace zk {
class MaskedLineEdit;
}

class Liz2004ExpFrm : public QDialog {
    Q_OBJECT
public:
    explicit Liz2004ExpFrm(QWidget* parent = nullptr);
    Liz2004ExpLogik& logik() { return logik_; }

    std::array<zk::MaskedLineEdit*, 3> TqTextBox1{};
    std::array<QRadioButton*, 2> Option1{};
    std::array<QRadioButton*, 2> Option2{};
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;

public slots:
    void reject() override;  // Escape: nothing exported

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Command1_Click();
    void Command2_Click();

    Liz2004ExpLogik logik_;
    bool geladen_ = false;
};
