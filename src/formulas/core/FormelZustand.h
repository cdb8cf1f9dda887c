// The process-wide state of the formula service: the table of formula
// variables, the message buffer, the silent and collect switches, and the
// hooks through which the windows layer shows the variables dialog and
// hands the keyboard focus back after a message box.
//
// One instance for the run (FormelZustand::current()); tests install a fresh
// one with FormelZustandScope. Only FormelRechnen (FormelRechnen.h) changes
// the table; the evaluator and the substitution only read it.
#pragma once

#include <functional>
#include <vector>

#include <QSet>
#include <QString>

#include "base/core/ProcessWide.h"

namespace FreieFormel {

struct FormelVariable {
    QString name;
    double wert = 0;
    QString wertText;  // ZahlAlsText(wert), what the substitution puts in
};

class FormelZustand {
public:
    // The table holds at most this many variables (16-bit count).
    static constexpr int kMaxVariablen = 32767;

    // Entries ordered by descending name length, equal lengths in the order
    // first stored; names unique under exact comparison.
    const std::vector<FormelVariable>& variablen() const { return variablen_; }
    // The index of the entry named exactly `name`, or -1.
    int finde(QStringView name) const;
    // Replaces the value of `name` or adds it at its place by length; false
    // when the table is full and `name` is new.
    bool speichern(const QString& name, double wert);
    // Removes the entry named exactly `name`; false when there is none.
    bool loeschen(const QString& name);
    void leeren() {
        variablen_.clear();
        namen_.clear();
    }

    QString meldungen;     // the collected message text
    bool still = false;    // silent switch: no message is built or shown
    bool sammeln = false;  // collect switch: messages go into the buffer

    // Shows the variables dialog (action 30); installed by the windows layer.
    std::function<void()> variablenDialog;
    // Notes the window that has the keyboard focus and returns what gives it
    // back; installed by the windows layer. Empty: nothing to give back.
    std::function<std::function<void()>()> fokusMerken;

    static FormelZustand& current() { return zk::ProcessWide<FormelZustand>::get(); }

private:
    std::vector<FormelVariable> variablen_;
    QSet<QString> namen_;  // the names of variablen_, for the lookups
};

using FormelZustandScope = zk::ProcessWide<FormelZustand>::Scope<>;

}  // namespace FreieFormel
