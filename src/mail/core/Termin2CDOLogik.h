// The logic of the calendar item window Termin2CDOFrm: the sixteen item
// values the quote header sets, the fields of the three tabs (appointment,
// task, note) as texts, filling them from the values and taking one tab's
// fields back, the fixed lists, and creating the item of the chosen tab
// through the session (CdoSitzung.h). A date or time that is no valid one is
// refused with the field's name; nothing is created then.
#pragma once

#include <array>

#include <QDateTime>
#include <QString>
#include <QStringList>

namespace zk::mail {

// The sixteen values behind the window's CDO_* properties.
struct TerminWerte {
    QString subject, lokation, text;
    QDateTime startDate, endDate, reminderDate, taskDate;
    bool wholeDay = false, reminder = false;
    QString remindMinBefore, usageAll, usageReal;
    qint32 busyStatus = 0, state = 0, priority = 0, perCentDone = 0;
};

// The fields of the three tabs as the window shows them.
struct TerminMaske {
    std::array<QString, 3> betreff, text;  // per tab
    QString ort;
    // Tab 1: start and end (date and time), all day, reminder, lead time, busy status.
    QString startDatum1, startZeit1, endDatum1, endZeit1, vorlauf;
    bool ganztaegig = false, erinnerung1 = false;
    int belegt = 0;
    // Tab 2: due, start, completed, reminder (date and time), percent, lists, efforts.
    QString faelligDatum, faelligZeit, startDatum2, startZeit2, erledigtDatum, erledigtZeit, erinnerungDatum,
        erinnerungZeit, prozent, gesamt, ist;
    bool erinnerung2 = false;
    int status = 0, prioritaet = 0;
};

// Tabs.
inline constexpr int kTabTermin = 0, kTabAufgabe = 1, kTabNotiz = 2;

// Whether a date value counts as unset (its date reads "30.12.1899", or invalid).
bool Ungesetzt(const QDateTime& t);
// The entries of the busy-status, status and priority lists and of the three
// lead-time and effort choices.
QStringList BelegtEintraege();
QStringList StatusEintraege();
QStringList PrioritaetEintraege();
QStringList AufwandEintraege();
// The percent field's text: the absolute value of its leading number (a
// comma ends it), halves to even.
qint32 Prozent(const QString& text);

// Fills the fields of all tabs; an unset start becomes `jetzt`, an unset end the start.
void WerteToMaske(TerminWerte& w, TerminMaske& m, const QDateTime& jetzt);
// Takes the fields of `tab` into the values. When a date or time does not
// read, nothing is taken and the message naming the field comes back.
QString MaskeToWerte(const TerminMaske& m, int tab, TerminWerte& w);
// Logs on, creates the item of `tab`, logs off; the number of the text to show.
int ItemErstellen(int tab, const TerminWerte& w);

}  // namespace zk::mail
