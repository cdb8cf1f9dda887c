// The price-list copy dialog, "Preisliste kopieren": it shows the state of
// its logic (Zk4PrLiCopyLogik) and hands the user's choices to it.
#pragma once

#include <QDialog>

#include "pricelist/core/Zk4PrLiCopyLogik.h"

class QLabel;
class QPushButton;
class QToolButton;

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
