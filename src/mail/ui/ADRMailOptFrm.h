// The authentication dialog of the serial e-mail window ("Erweiterte
// Einstellungen"): whether the SMTP server needs a log-on, and whether by
// user name and password or at the POP3 server before sending. It keeps
// nothing itself: the caller sets the values, shows it and reads them back
// after OK (DialogResult 1). The two "Kennwort speichern" boxes are disabled
// where no secret service can keep a password.
#pragma once

#include <QDialog>

#include "mail/core/MailEinstellungen.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class ADRMailOptFrm : public QDialog {
    Q_OBJECT
public:
    explicit ADRMailOptFrm(QWidget* parent = nullptr);

    // The nine values: set before showing, read after it returned.
    void setValues(const zk::mail::MailAuth& values);
    zk::mail::MailAuth values() const;
    int DialogResult() const { return dialogResult_; }

    QCheckBox* chkAuthentication = nullptr;
    QRadioButton* Opt[2] = {};
    QLabel* L[5] = {};
    QLineEdit* txt[5] = {};
    QCheckBox* chkSavePassword[2] = {};
    QPushButton* Cmd[2] = {};

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    void UpdateControlStates();
    int dialogResult_ = 2;
};
