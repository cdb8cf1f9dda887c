// How the position editor is opened: by the list windows of quotes,
// invoices, purchase orders and orders and by the customer overview,
// directly or through the dialog registry ("Zk4AnReErfFrm": an object with
// the properties pAktion, pCurrSaNr and pBackForm and Form_Open()).
//
// There is one editor in the process at a time. It goes into the main
// window's window area, maximised; when it closes, the opener's window is
// shown again. An opener that comes while an editor is open gets that editor
// to the front.
#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

class Zk4AnReErfFrm;

namespace Zk4AnReErfFenster {

// The open editor, or null.
Zk4AnReErfFrm* Offenes();
// Opens the editor on header record `satzNr` of kind `aktion` (1, 2, 3, 6);
// `zurueck` is shown again when it closes (at once when it could not open).
// The editor, or null.
// `nummer`: the document's number as the opener found it there (the editor finds it by it).
Zk4AnReErfFrm* Oeffnen(qint16 aktion, qint32 satzNr, QWidget* zurueck, const QString& nummer = QString());

}  // namespace Zk4AnReErfFenster

class Zk4AnReErfAufruf : public QObject {
    Q_OBJECT
    Q_PROPERTY(int pAktion MEMBER pAktion)
    Q_PROPERTY(int pCurrSaNr MEMBER pCurrSaNr)
    Q_PROPERTY(QString pNummer MEMBER pNummer)
    Q_PROPERTY(QWidget* pBackForm MEMBER pBackForm)
public:
    explicit Zk4AnReErfAufruf(QObject* parent = nullptr) : QObject(parent) {}
    Q_INVOKABLE void Form_Open();

    int pAktion = 0;
    int pCurrSaNr = 0;
    QString pNummer;
    QPointer<QWidget> pBackForm;
};
