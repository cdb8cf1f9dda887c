// The new-record dialog: asks for the key of a new record, checks that it is
// not taken and inserts the new, still blank record at its sorted place, all
// in one modal step.
//
// The caller sets pAktion and pMatch, shows the window through the window
// runner and reads pMatchOk, then pSaNr or pMatch. The logic lives in
// Tq4SatzNewLogik.
#pragma once

#include <array>

#include <QDialog>

#include "ui/core/Tq4SatzNewLogik.h"

class QLabel;
class QPushButton;

namespace zk {

class MaskedLineEdit;

}  // namespace zk

class Tq4SatzNewFrm : public QDialog {
    Q_OBJECT
public:
    explicit Tq4SatzNewFrm(QWidget* parent = nullptr);

    void setPAktion(qint16 kind) { logic_.pAktion = kind; }
    void setPMatch(const QString& key) { logic_.pMatch = key; }
    // The input box's text as it stands, untrimmed (also after a cancel).
    QString pMatch() const;
    qint16 pMatchOk() const { return logic_.pMatchOk; }
    qint32 pSaNr() const { return logic_.pSaNr; }

    void Form_Load();

    QLabel* L1 = nullptr;
    zk::MaskedLineEdit* E1 = nullptr;
    std::array<QPushButton*, 2> Cmd1{};  // 0 OK, 1 Cancel

public slots:
    void accept() override;  // OK and Enter: check and insert
    void reject() override;  // Cancel and Escape

protected:
    void showEvent(QShowEvent* event) override;
    bool event(QEvent* event) override;  // the first activation after showing: the focus into the box
    void keyPressEvent(QKeyEvent* event) override;  // F1: the help of the key kind

private:
    Tq4SatzNewLogik logic_;
    bool loaded_ = false;
    bool fokusBeiAktivierung_ = false;
};
