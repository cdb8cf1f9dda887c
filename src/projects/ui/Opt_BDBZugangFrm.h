// The window "BDB Zugangsdaten": customer number and password of the outside
// price-database service, saved at once and kept until deleted.
//
// The window shows the members of Opt_BDBZugangLogik and hands its three
// buttons to it; it stays open after saving until "&Schließen". The options
// dialog opens it modally through the dialog registry, passing nothing and
// reading nothing back.
#pragma once

#include <array>

#include <QDialog>

#include "projects/core/Opt_BDBZugangLogik.h"

class QGroupBox;
class QLabel;
class QPushButton;

namespace zk {
class MaskedLineEdit;
}

class Opt_BDBZugangFrm : public QDialog {
    Q_OBJECT
public:
    explicit Opt_BDBZugangFrm(QWidget* parent = nullptr);

    void Form_Load();
    const Opt_BDBZugangLogik& logik() const { return logik_; }

    // The info text of the frame: the introduction and the provider's lines.
    static QString InfoText();

    QGroupBox* Frame = nullptr;
    QLabel* lblInfo = nullptr;
    QLabel* Picture1 = nullptr;
    std::array<QWidget*, 2> SSPan{};  // 0 input panel, 1 button panel
    std::array<QLabel*, 2> lbl{};
    std::array<zk::MaskedLineEdit*, 2> Text1{};  // 0 customer number, 1 password
    std::array<QPushButton*, 3> cmd{};           // 0 save, 1 delete all, 2 close

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void cmd_Click(int index);
    void ShowAccessData();

    Opt_BDBZugangLogik logik_;
    bool geladen_ = false;
};
