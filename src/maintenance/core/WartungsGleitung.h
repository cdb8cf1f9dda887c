// The index escalation of maintenance amounts: the two index tables of the
// address folder ("WB" and "WG", read with the escalation table reader) and
// the amount a module line with an escalation rule is invoiced at, with the
// calculation appended to the line's long text (RTF).
//
// A month the tables do not hold, a missing file or an index not yet
// published count alike: the user is told to update the table, the line gets
// the amount 0 and the invoice is marked for checking.
#pragma once

#include <QDate>
#include <QList>
#include <QString>

#include "internal/core/GleitungstabelleDatei.h"

class WartungsGleitung {
public:
    struct Betrag {
        double wert = 0;
        bool pruefen = false;  // no index to compute with: the invoice needs checking
    };

    // Reads both tables from glAdrPf; an empty or missing file leaves its
    // table without rows (with a message), a file that does not read too
    // (naming its line).
    void LoadEscalationTables();
    // Tables set directly (tests, a run that has read them already).
    void setTables(QList<Gleitungstabelle::Zeile> wb, QList<Gleitungstabelle::Zeile> wg);

    // The amount to invoice for `basis` agreed at day number `preisbasis`
    // and billed at `abrechnung` under rule "WB" or "WG"; appends the
    // explanation to `text` when the index rose by 2 % or more.
    Betrag EscalatedAmount(const QString& regel, double basis, int preisbasis, const QDate& abrechnung,
                           QString& text);

    // Rows counted from 1 in the table in use; 0 when none.
    int FindMonthRow(const QString& key) const;
    int FindBillingRow(const QString& key) const;

    const QList<Gleitungstabelle::Zeile>& table(const QString& regel) const;

private:
    QList<Gleitungstabelle::Zeile> wb_, wg_;
    QList<Gleitungstabelle::Zeile> inUse_;
};
