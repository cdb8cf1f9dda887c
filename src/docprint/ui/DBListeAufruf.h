// The entries "&Deckungsbeitragsliste" of the quote and invoice lists open
// the contribution-margin list by name from the dialog registry: this
// object takes the run's arguments as properties (pAktion "A" or "R", the
// list grid pSS), asks for the output in the print-choice dialog and runs
// the list when the window runner executes it, without a window of its own.
#pragma once

#include <QDialog>

#include "docprint/core/Zk4DruckenCls.h"

class DBListeAufruf : public QDialog {
    Q_OBJECT
    Q_PROPERTY(QString pAktion MEMBER pAktion)
    Q_PROPERTY(QObject* pSS MEMBER pSS)
public:
    DBListeAufruf();

    QString pAktion;
    QObject* pSS = nullptr;

    // The print-choice dialog "PPAuswahlFrm": the screen or the printer and the first page.
    static std::optional<zk::docprint::Zk4DruckenCls::ListenAusgabe> AusgabeFragen();

    // Prints the list; 1 when it ran.
    int exec() override;
};
