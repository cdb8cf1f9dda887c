// The field-mapping dialog of an exchange.
//
// On import it asks for the source file, reads its header and lets the user
// pair the fields of the kind with the file's columns; on export the user
// chooses and orders the fields, sets limits and names the target file.
// The control window fills gParameter and shows it modally; the closing
// writes the results back. Every rule is AdrCsvLogik's: this window shows
// its two lists and forwards buttons, menu entries and list events.
#pragma once

#include <QDialog>

#include "office/core/AdrCsvLogik.h"

class QAction;
class QCheckBox;
class QLabel;
class QListWidget;
class QMenu;
class QMenuBar;
class QPushButton;
class QToolButton;

class frmAdrCsv : public QDialog {
    Q_OBJECT
public:
    explicit frmAdrCsv(QWidget* parent = nullptr);

    // The loading: gParameter copied and emptied, captions and controls by
    // direction and kind.
    void Form_Load();
    // The first activation (showing the dialog runs it): the lists filled;
    // on import the file chosen and its header read, the dialog closing
    // unconfirmed when that fails.
    void Form_Activate();

    void Cmd1_Click(int index);
    void menBearbeiten_Click(int index);
    void SSC_Click(int index);

    zk::office::AdrCsvLogik& logik() { return logik_; }
    // Shows the lists and the button states of the logic.
    void zeigen();

    QMenuBar* Menue = nullptr;
    QMenu* menBearb = nullptr;
    QAction* menBearbeiten[8] = {};
    QLabel* L1 = nullptr;
    QListWidget* List1[2] = {};
    QPushButton* Cmd1[8] = {};
    QToolButton* SSC[2] = {};
    QCheckBox* Email = nullptr;

public slots:
    void done(int r) override;

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void lesen();
    void fokus();
    void bestaetigen();
    void grenzen();
    QString profilDatei(bool speichern);

    zk::office::AdrCsvLogik logik_;
    bool zeigt_ = false;
    bool geschlossen_ = false;
};
