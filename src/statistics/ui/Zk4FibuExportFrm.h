// The window "FIBU-Export": the range of invoice numbers and the booking
// date of an accounting export. `Ok` is true only when left with "&Ok".
#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

class Zk4FibuExportFrm : public QDialog {
    Q_OBJECT
    Q_PROPERTY(bool Ok READ Ok)
    Q_PROPERTY(QString VonReNr READ VonReNr)
    Q_PROPERTY(QString BisReNr READ BisReNr)
    Q_PROPERTY(QString BuchDat READ BuchDat)
public:
    explicit Zk4FibuExportFrm(QWidget* parent = nullptr);

    bool Ok() const { return ok_; }
    QString VonReNr() const;
    QString BisReNr() const;
    QString BuchDat() const;

    QLabel* lbl[3] = {};
    QLineEdit* Im[3] = {};
    QPushButton* Cmd[2] = {};

private:
    bool ok_ = false;
};
