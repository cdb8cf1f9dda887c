// The contacts folder choice, the last step of the address print wizard's
// contacts export: the folder tree of the contacts root (the default folder
// marked and preselected), how new addresses are filed and exported, how
// linked ones are synchronised and which side wins. OK hands the wizard's
// grid (property "SS") with these choices to the contacts export. The window
// logs on when it is made and logs off when it closes, whichever way.
#pragma once

#include <optional>

#include <QDialog>

#include "mail/core/ADRtoOutLookLogik.h"

class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTreeWidget;

class ADRtoOutLookFrm : public QDialog {
    Q_OBJECT
public:
    // `laden` false: no log-on; the tree comes through zeigen (the gallery).
    explicit ADRtoOutLookFrm(QWidget* parent = nullptr, bool laden = true);
    ~ADRtoOutLookFrm() override;

    // Shows the tree of `wahl`.
    void zeigen(const zk::mail::OrdnerWahl& wahl);
    const std::optional<QString>& ziel() const { return ziel_; }
    zk::mail::OrdnerOptionen optionen() const;

    QTabWidget* SSTab = nullptr;
    QTreeWidget* tvFolders = nullptr;
    QComboBox* Combo1 = nullptr;
    QRadioButton* Option1[2] = {};
    QRadioButton* Option2[3] = {};
    QRadioButton* Option3[3] = {};
    QPushButton* Command1[2] = {};

    void done(int r) override;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    void ok();

    std::optional<QString> ziel_;
    bool angemeldet_ = false;
    bool schliessen_ = false;
};
