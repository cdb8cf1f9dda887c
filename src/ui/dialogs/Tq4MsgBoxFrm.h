// The framework message box: a caption, a message and up to three freely
// captioned buttons; it answers with the pressed button's index.
//
// It takes its values from gParameter while it loads and is opened only
// through Call02Bas::MsgBoxZeigen (MsgBoxZeigen.h). The logic lives in
// Tq4MsgBoxLogik.
#pragma once

#include <array>

#include <QDialog>

#include "ui/core/Tq4MsgBoxLogik.h"

class QFrame;
class QLabel;
class QPushButton;

namespace zk {
class FittingScrollArea;
}

class Tq4MsgBoxFrm : public QDialog {
    Q_OBJECT
public:
    explicit Tq4MsgBoxFrm(QWidget* parent = nullptr);

    // Loads the window from gParameter (once; showing it loads it too).
    void Form_Load();

    // 0, 1 or 2 for the buttons, -1 for Escape.
    qint16 pButton() const { return logic_.pButton(); }
    const Tq4MsgBoxLogik& logic() const { return logic_; }

    // The controls, named as designed.
    std::array<QPushButton*, Tq4MsgBoxLogik::ButtonCount> Cmd{};
    QLabel* L1 = nullptr;
    QFrame* Line1 = nullptr;
    QFrame* Line2 = nullptr;

public slots:
    void reject() override;  // Escape

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void Cmd_Click(int index);

    Tq4MsgBoxLogik logic_;
    zk::FittingScrollArea* area_ = nullptr;  // holds L1
    bool loaded_ = false;
};
