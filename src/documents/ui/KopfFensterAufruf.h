// How a window is opened through the dialog registry by its class name: an
// object with the properties pCurrSaNr (the record), pNummer (the number of
// the document the opener found there, empty when it gives none) and
// pBackForm (the window shown again when it closes) and Form_Open(), which
// runs the window's opener with them (the shape every document window's
// opener has: a zk::DokumentAufruf).
#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <functional>

#include "documents/ui/DokumentAufruf.h"

class KopfFensterAufruf : public QObject {
    Q_OBJECT
    Q_PROPERTY(int pCurrSaNr MEMBER pCurrSaNr)
    Q_PROPERTY(QString pNummer MEMBER pNummer)
    Q_PROPERTY(QWidget* pBackForm MEMBER pBackForm)
public:
    using Oeffner = std::function<void(const zk::DokumentAufruf& aufruf)>;
    explicit KopfFensterAufruf(Oeffner oeffnen, QObject* parent = nullptr)
        : QObject(parent), oeffnen_(std::move(oeffnen)) {}
    Q_INVOKABLE void Form_Open() { oeffnen_({pCurrSaNr, pNummer, pBackForm}); }

    int pCurrSaNr = 0;
    QString pNummer;
    QPointer<QWidget> pBackForm;

private:
    Oeffner oeffnen_;
};
