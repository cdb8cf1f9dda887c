// The storage error dialog: reports a failure the user may be able to cure
// and asks whether to cancel, retry or ignore the failed step; it also prints
// an error protocol with the files in use.
//
// The caller sets the values, shows the window through the window runner and
// reads ErrAntw afterwards. The logic lives in Error01Logik.
#pragma once

#include <array>

#include <QDialog>

#include "base/diag/Error01Logik.h"

class QLabel;
class QPrinter;
class QPushButton;

namespace zk {
class FittingScrollArea;
}

class Error01Frm : public QDialog {
    Q_OBJECT
public:
    explicit Error01Frm(QWidget* parent = nullptr);

    // The values of the dialog; each set is traced.
    void setErrObj(qint32 number, const QString& description);
    void setErrInProc(const QString& text);  // "|" separates lines
    void setIntErrMld(const QString& text);
    void setIntErrNr(qint16 number);
    void setErrInModul(const QString& text);
    void setButtons(const QString& mask);  // cancel, retry, ignore, print: "1" enables
    // The answer: 0 cancel, 1 retry, 2 ignore (0 also when closed otherwise).
    qint16 ErrAntw() const { return logic_.ErrAntw(); }

    const Error01Logik& logic() const { return logic_; }

    // The printer the protocol goes to (not owned); none: the default printer.
    void setProtocolPrinter(QPrinter* printer) { protocolPrinter_ = printer; }

    // The controls, named as the window's designer named them.
    QLabel* Picture1 = nullptr;
    std::array<QLabel*, Error01Logik::LabelCount> L1{};
    std::array<QPushButton*, Error01Logik::ButtonCount> Cmd1{};

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Form_Load();
    void Cmd1_Click(int index);
    void printProtocol();

    Error01Logik logic_;
    QPrinter* protocolPrinter_ = nullptr;
    zk::FittingScrollArea* area_ = nullptr;  // holds the icon and the rows
    bool loaded_ = false;
};
