// The three dialogs of the main menu's price-list entry that work on whole
// lists: copy a list, set its decimals, set its currency. Each shows the
// state of its logic class (pricelist/core) and hands the user's actions
// to it.
#pragma once

#include <QDialog>

#include "pricelist/core/Zk4PrLiNkLogik.h"
#include "pricelist/core/Zk4PrLiWaehLogik.h"
#include "pricelist/core/Zk4PrLiCopyLogik.h"

class QLabel;
class QPushButton;
class QSpinBox;
class QToolButton;

namespace zk {
class MaskedLineEdit;
}

// "Preisliste kopieren": source and target chosen with the file chooser,
// OK copies both files of the source under the target's name.
class frmZk4PrLiCopy : public QDialog {
    Q_OBJECT
public:
    explicit frmZk4PrLiCopy(QWidget* parent = nullptr);
    const Zk4PrLiCopyLogik& logik() const { return logik_; }

    QLabel* LQuelle = nullptr;
    QLabel* LZiel = nullptr;
    QToolButton* CmdQuelle = nullptr;
    QToolButton* CmdZiel = nullptr;
    QPushButton* CmdOk = nullptr;
    QPushButton* CmdAbbrechen = nullptr;

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    void waehlen(bool quelle);
    void kopieren();
    Zk4PrLiCopyLogik logik_;
};

// "Nachkommastellen für Preisliste": the decimals of the current list, 2 or 3.
class Zk4PrLiNkFrm : public QDialog {
    Q_OBJECT
public:
    explicit Zk4PrLiNkFrm(QWidget* parent = nullptr);
    // Opens the current list; false when it cannot be opened (not shown).
    bool prepare();
    // Opens the current list and runs the dialog modally.
    bool Form_Open();

    QSpinBox* Spin = nullptr;
    QPushButton* CmdOk = nullptr;
    QPushButton* CmdAbbrechen = nullptr;

public slots:
    void accept() override;
    void done(int r) override;

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    Zk4PrLiNkLogik logik_;
};

// "Währung der Preisliste auswählen": the currency code of the current list,
// stored when the dialog closes, however it closes.
class Zk4PrLiWaehFrm : public QDialog {
    Q_OBJECT
public:
    explicit Zk4PrLiWaehFrm(QWidget* parent = nullptr);
    bool prepare();
    bool Form_Open();

    QLabel* LName = nullptr;
    zk::MaskedLineEdit* TWaehrung = nullptr;
    QPushButton* CmdOk = nullptr;

public slots:
    void done(int r) override;

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    Zk4PrLiWaehLogik logik_;
};
