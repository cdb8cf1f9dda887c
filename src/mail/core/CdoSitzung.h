// The calendar-and-contacts link of this platform behind BIB_CDO: no
// messaging system, but files. The session names the contacts root folder
// (each subfolder at any depth a contacts folder of vCard files, the default
// one made at log-on) and the folder of calendar items; appointments, tasks
// and notes are written there as iCalendar files and handed to the desktop's
// calendar program. There is no outbox. The routines keep the messaging
// layer's names, arguments and results: the log-on and the item creators
// return True when they failed.
#pragma once

#include <QDateTime>
#include <QString>
#include <QVariant>

#include "base/core/ProcessWide.h"
#include "base/groupware/ContentLines.h"
#include "mail/core/BibCdo.h"

namespace zk::mail {

// The session of the process (gCDOSession).
struct CdoSession {
    bool vorhanden = false;   // a log-on was tried (the session object exists)
    bool angemeldet = false;  // the log-on worked
    QString root;             // contacts root folder, with a trailing "/"
    QString defaultFolder;    // ID of the default contacts folder (relative to root)
    QString itemsFolder;      // calendar items folder, with a trailing "/"
};
using CdoSessionSlot = ProcessWide<CdoSession>;

// The setting names under gCommonKey and the defaults under the user's data folder.
inline constexpr const char* kKontakteOrdnerWert = "KontakteOrdner";
inline constexpr const char* kKalenderOrdnerWert = "KalenderOrdner";
inline constexpr const char* kStandardKontakte = "Adressen";  // the default contacts folder's name

// The messaging layer this platform installs behind the facade.
CdoLayer DateiLayer();

}  // namespace zk::mail

namespace BIB_CDO {

zk::mail::CdoSession& gCDOSession();

// The contacts root folder: the setting, or "Kontakte" under the user's data folder.
QString DefaultMapiProfile();
// Makes the root and its default contacts folder when missing; True when they
// cannot be made or written (traced). The session exists in either case.
bool CDO_LogOn(const QString& profile);
void CDO_LogOff();

// Each writes <UID>.ics into the items folder and hands it to the desktop's
// calendar program; True (failed) when there is no session, the file cannot
// be written or no program took it (the file is then removed).
bool CreateAppointment(const QString& subject, const QString& location, const QDateTime& start,
                       const QDateTime& end, bool allDay, bool reminder, qint32 leadMinutes,
                       qint32 busyStatus, const QString& body, QString& entryId);
// The task is due at `taskDate`; it is completed at `endDate` only with
// status 2 (complete).
bool CreateTask(const QString& subject, const QDateTime& taskDate, const QDateTime& startDate, qint32 status,
                qint32 priority, qint32 percentDone, bool reminder, const QDateTime& reminderDate,
                const QDateTime& endDate, const QString& totalEffort, const QString& actualEffort,
                const QString& body, QString& entryId);
bool CreateNote(const QString& subject, const QString& body, QString& entryId);

// A field of a contact or item in memory by named id ("0x8104") and set, or
// by property tag; Empty when the key has no row or the item lacks it.
QVariant GetFieldValue(const zk::groupware::Component& item, const QVariant& field, const QVariant& set = {});
// Writes it; a key without a row writes nothing. The class is the caller's
// type code and is taken from the value here.
void SetFieldValue(zk::groupware::Component& item, const QVariant& field, const QVariant& value,
                   qint32 klasse = 0, const QVariant& set = {});

// An effort text in minutes: the leading number (sign dropped, "." or ","
// as decimal separator, blanks skipped) times the unit of the word after the
// first blank ("S" 60, "T" 480, "W" 2400, else 1), halves to even. `ok`
// false when the minutes leave the 32-bit range (result 0).
qint32 EffortMinutes(const QString& text, bool* ok = nullptr);

}  // namespace BIB_CDO
