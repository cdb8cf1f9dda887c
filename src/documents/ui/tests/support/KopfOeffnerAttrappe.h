// A stand-in for a window a header window opens through the dialog
// registry (the address editor, the address search): it keeps what the
// header window handed it and counts its openings and unloads. Shared by
// the header-window tests of every document kind; its meta-object is made
// once, in the test-support library beside this header.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

namespace KopfOeffnerAttrappe {

class Oeffner : public QObject {
    Q_OBJECT
    Q_PROPERTY(int pAktion MEMBER pAktion)
    Q_PROPERTY(int pCurrSaNr MEMBER pCurrSaNr)
    Q_PROPERTY(QWidget* pBackForm MEMBER pBackForm)
    Q_PROPERTY(QString StartMatch MEMBER StartMatch)
public:
    struct Protokoll {
        int geoeffnet = 0;
        int entladen = 0;
        int pAktion = 0;
        int pCurrSaNr = 0;
        QString StartMatch;
        QPointer<QWidget> pBackForm;
    };
    explicit Oeffner(Protokoll& p);
    Q_INVOKABLE void Form_Open();
    Q_INVOKABLE void Form_Unload();

    int pAktion = 0;
    int pCurrSaNr = 0;
    QWidget* pBackForm = nullptr;
    QString StartMatch;

private:
    Protokoll& p_;
};

}  // namespace KopfOeffnerAttrappe
