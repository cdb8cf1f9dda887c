// The version-4 message box: the standard style word (button set, icon,
// default button) with five further button sets, and a check box with which
// the user suppresses a dialog from then on.
//
// Each call builds a fresh window, shows it through the window runner and
// discards it. The logic lives in Tq4MsgBoxV4Logik.
#pragma once

#include <array>
#include <vector>

#include <QDialog>

#include "ui/core/Tq4MsgBoxV4Logik.h"

class QCheckBox;
class QHBoxLayout;
class QLabel;
class QPushButton;

namespace zk {
class FittingScrollArea;
}

class Tq4MsgBoxV4Frm : public QDialog {
    Q_OBJECT
public:
    explicit Tq4MsgBoxV4Frm(QWidget* parent = nullptr);

    // Shows the message with the style's buttons and icon under `title` (empty:
    // the program's name) and returns the pressed button's answer code, 0 when
    // the window was closed without one.
    static qint32 ShowDialog(const QString& message, qint32 style, const QString& title = QString());
    // Returns `defaultAnswer` at once when `dialogId` is empty or suppressed;
    // otherwise shows the dialog with the check box, remembers the suppression
    // when the user ticked it, and returns the answer code.
    static qint32 ShowCheckDialog(const QString& message, const QString& dialogId, qint32 style,
                                  const QString& title, qint32 defaultAnswer);

    // The state of one question, set before loading.
    void setQuestion(const QString& message, qint32 style, const QString& title, const QString& dialogId);
    void Form_Load();

    qint32 result() const { return result_; }
    bool suppressNextTime() const { return suppress_; }
    int defaultButton() const { return defaultButton_; }
    const std::vector<V4Button>& buttonTable() const { return buttons_; }

    // The controls, named as designed; Cmd[0] does not exist.
    QLabel* PictureIcon = nullptr;
    QLabel* lblText = nullptr;
    QCheckBox* chkDontShowAgain = nullptr;
    std::array<QPushButton*, Tq4MsgBoxV4Logik::MaxButtons + 1> Cmd{};

public slots:
    void reject() override;  // the close button and Escape

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Cmd_Click(int index);

    QString message_;
    qint32 style_ = 0;
    QString title_;
    QString dialogId_;
    qint32 result_ = 0;
    bool suppress_ = false;
    int defaultButton_ = 1;
    std::vector<V4Button> buttons_;
    bool loaded_ = false;
    zk::FittingScrollArea* area_ = nullptr;  // holds lblText
    QHBoxLayout* top_ = nullptr;             // icon and message
    QHBoxLayout* buttonRow_ = nullptr;
};
