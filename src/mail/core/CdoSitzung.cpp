#include "mail/core/CdoSitzung.h"

#include <cmath>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QUrl>
#include <QUuid>

#include "base/core/ProgramIdentity.h"
#include "base/core/WholeFileWriter.h"
#include "base/diag/Trace.h"
#include "base/groupware/FieldMap.h"
#include "base/groupware/ICalendar.h"
#include "base/platform/Registry.h"
#include "shell/core/ExternalPrograms.h"

namespace CdoSitzungDetail {

const QString kModul = QStringLiteral("BIB_CDO");
constexpr int kMethode = 1, kFehler = 2, kDetail = 4;

QString MitSlash(const QString& p) { return p.endsWith(QLatin1Char('/')) ? p : p + QLatin1Char('/'); }

QString UserData() {
    return MitSlash(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation));
}

QString Setting(const char* name, const QString& def) {
    const QString v = BIBModul01::Reg_GetValue(BIBModul01::HKEY_CURRENT_USER,
                                               zk::programIdentity().gCommonKey, QString::fromLatin1(name))
                          .toString()
                          .trimmed();
    return v.isEmpty() ? def : v;
}

// Makes the folder when missing and proves it can be written; the reason when not.
QString Bereitstellen(const QString& folder) {
    if (!QDir().mkpath(folder)) return QStringLiteral("cannot create %1").arg(folder);
    QFile probe(folder + QStringLiteral(".zk4-probe-") + QUuid::createUuid().toString(QUuid::WithoutBraces));
    if (!probe.open(QIODevice::WriteOnly)) return QStringLiteral("cannot write in %1").arg(folder);
    probe.close();
    probe.remove();
    return {};
}

// Writes the item as <UID>.ics and hands it to the calendar program.
bool Uebergeben(const zk::groupware::Component& item, const QString& uid) {
    const zk::mail::CdoSession& s = BIB_CDO::gCDOSession();
    if (!s.angemeldet || s.itemsFolder.isEmpty()) return false;
    if (!QDir().mkpath(s.itemsFolder)) return false;
    const QString pfad = s.itemsFolder + uid + QStringLiteral(".ics");
    if (zk::WriteWholeFile(pfad, zk::groupware::WriteCalendar(item))) return false;
    if (zk::ExternalPrograms::current().openUrl(QUrl::fromLocalFile(pfad))) return true;
    QFile::remove(pfad);
    return false;
}

QString NeueUid() { return QUuid::createUuid().toString(QUuid::WithoutBraces); }

}  // namespace CdoSitzungDetail

namespace zk::mail {

CdoLayer DateiLayer() {
    CdoLayer l;
    l.messaging = [](const QString&) {
        namespace D = CdoSitzungDetail;
        BIBModul01::Trace(D::kModul, QStringLiteral("CDO_IsMessagingAvailable()"), D::kMethode);
        BIBModul01::Trace1(D::kModul, QStringLiteral("IsMessagingAvailable={1}"), QStringLiteral("True"),
                           D::kDetail);
        return true;
    };
    l.outbox = [] { return false; };
    l.send = [](const QString&, const QString&, const QString&, const QString&, const QStringList&,
                const QStringList&) { return false; };
    return l;
}

}  // namespace zk::mail

namespace BIB_CDO {

zk::mail::CdoSession& gCDOSession() { return zk::mail::CdoSessionSlot::get(); }

QString DefaultMapiProfile() {
    namespace D = CdoSitzungDetail;
    return D::Setting(zk::mail::kKontakteOrdnerWert, D::UserData() + QStringLiteral("Kontakte"));
}

bool CDO_LogOn(const QString& profile) {
    namespace D = CdoSitzungDetail;
    BIBModul01::Trace(D::kModul, QStringLiteral("CDO_LogOn()"), D::kMethode);
    BIBModul01::Trace1(D::kModul, QStringLiteral("Profile={1}"), profile, D::kDetail);
    zk::mail::CdoSession& s = gCDOSession();
    s = {};
    s.vorhanden = true;
    const QString root = profile.trimmed();
    QString fehler;
    if (root.isEmpty()) fehler = QStringLiteral("no contacts folder");
    if (fehler.isEmpty()) {
        s.root = D::MitSlash(QDir::cleanPath(QDir(root).absolutePath()));
        s.defaultFolder = QString::fromLatin1(zk::mail::kStandardKontakte);
        s.itemsFolder = D::MitSlash(
            D::Setting(zk::mail::kKalenderOrdnerWert, D::UserData() + QStringLiteral("Kalender")));
        fehler = D::Bereitstellen(s.root);
        if (fehler.isEmpty()) fehler = D::Bereitstellen(s.root + s.defaultFolder + QLatin1Char('/'));
    }
    if (!fehler.isEmpty()) {
        BIBModul01::Trace2(D::kModul, QStringLiteral("Error in CDO_LogOn! Number={1}; Description={2}"), 5,
                           fehler, D::kFehler);
        return true;
    }
    s.angemeldet = true;
    return false;
}

void CDO_LogOff() { gCDOSession() = {}; }

bool CreateAppointment(const QString& subject, const QString& location, const QDateTime& start,
                       const QDateTime& end, bool allDay, bool reminder, qint32 leadMinutes,
                       qint32 busyStatus, const QString& body, QString& entryId) {
    namespace G = zk::groupware;
    const QString uid = CdoSitzungDetail::NeueUid();
    G::Component e = G::NewItem(QStringLiteral("VEVENT"), uid);
    e.setText(QStringLiteral("SUMMARY"), subject);
    if (!location.isEmpty()) e.setText(QStringLiteral("LOCATION"), location);
    if (!body.isEmpty()) e.setText(QStringLiteral("DESCRIPTION"), body);
    if (allDay) {
        const QDate von = start.date();
        const QDate bis = qMax(end.date(), von).addDays(1);
        G::SetDate(e, QStringLiteral("DTSTART"), von);
        G::SetDate(e, QStringLiteral("DTEND"), bis);
    } else {
        G::SetUtc(e, QStringLiteral("DTSTART"), start);
        G::SetUtc(e, QStringLiteral("DTEND"), qMax(end, start));
    }
    e.setText(QStringLiteral("TRANSP"),
              busyStatus == 0 ? QStringLiteral("TRANSPARENT") : QStringLiteral("OPAQUE"));
    if (busyStatus == 1) e.setText(QStringLiteral("STATUS"), QStringLiteral("TENTATIVE"));
    e.set(G::Property{QString(), QStringLiteral("X-ZK-BUSY-STATUS"), {}, QString::number(busyStatus)});
    if (reminder) e.children.append(G::AlarmBefore(leadMinutes, subject));
    if (!CdoSitzungDetail::Uebergeben(e, uid)) return true;
    entryId = uid;
    return false;
}

bool CreateTask(const QString& subject, const QDateTime& taskDate, const QDateTime& startDate, qint32 status,
                qint32 priority, qint32 percentDone, bool reminder, const QDateTime& reminderDate,
                const QDateTime& endDate, const QString& totalEffort, const QString& actualEffort,
                const QString& body, QString& entryId) {
    namespace G = zk::groupware;
    bool okGesamt = true, okIst = true;
    const qint32 gesamt = EffortMinutes(totalEffort, &okGesamt);
    const qint32 ist = EffortMinutes(actualEffort, &okIst);
    if (!okGesamt || !okIst) return true;
    const QString uid = CdoSitzungDetail::NeueUid();
    G::Component t = G::NewItem(QStringLiteral("VTODO"), uid);
    t.setText(QStringLiteral("SUMMARY"), subject);
    if (!body.isEmpty()) t.setText(QStringLiteral("DESCRIPTION"), body);
    static const int kPrioritaet[] = {9, 5, 1};
    t.set(G::Property{QString(),
                      QStringLiteral("PRIORITY"),
                      {},
                      QString::number(priority >= 0 && priority <= 2 ? kPrioritaet[priority] : 0)});
    static const char* const kStatus[] = {"NEEDS-ACTION", "IN-PROCESS", "COMPLETED", "NEEDS-ACTION",
                                          "NEEDS-ACTION"};
    t.setText(QStringLiteral("STATUS"),
              QString::fromLatin1(status >= 0 && status <= 4 ? kStatus[status] : "NEEDS-ACTION"));
    const QString task = G::PsetTask(), common = G::PsetCommon();
    if (status == 2) SetFieldValue(t, QStringLiteral("0x810F"), endDate, 7, task);
    SetFieldValue(t, QStringLiteral("0x8104"), startDate, 7, task);
    SetFieldValue(t, QStringLiteral("0x8105"), taskDate, 7, task);
    SetFieldValue(t, QStringLiteral("0x8101"), status, 3, task);
    if (reminder) SetFieldValue(t, QStringLiteral("0x8502"), reminderDate, 7, common);
    SetFieldValue(t, QStringLiteral("0x8503"), reminder, 11, common);
    SetFieldValue(t, QStringLiteral("0x8102"), percentDone / 100.0, 5, task);
    SetFieldValue(t, QStringLiteral("0x8111"), gesamt, 3, task);
    SetFieldValue(t, QStringLiteral("0x8110"), ist, 3, task);
    if (!CdoSitzungDetail::Uebergeben(t, uid)) return true;
    entryId = uid;
    return false;
}

bool CreateNote(const QString& subject, const QString& body, QString& entryId) {
    namespace G = zk::groupware;
    const QString uid = CdoSitzungDetail::NeueUid();
    G::Component n = G::NewItem(QStringLiteral("VJOURNAL"), uid);
    G::SetUtc(n, QStringLiteral("DTSTART"), QDateTime::currentDateTimeUtc());
    n.setText(QStringLiteral("SUMMARY"), subject);
    if (!body.isEmpty()) n.setText(QStringLiteral("DESCRIPTION"), body);
    SetFieldValue(n, QStringLiteral("0x8B00"), 3, 3, G::PsetNote());
    if (!CdoSitzungDetail::Uebergeben(n, uid)) return true;
    entryId = uid;
    return false;
}

QVariant GetFieldValue(const zk::groupware::Component& item, const QVariant& field, const QVariant& set) {
    return zk::groupware::ReadField(item, field, set);
}

void SetFieldValue(zk::groupware::Component& item, const QVariant& field, const QVariant& value, qint32,
                   const QVariant& set) {
    (void)zk::groupware::WriteField(item, field, value, set);
}

qint32 EffortMinutes(const QString& text, bool* ok) {
    if (ok) *ok = true;
    const QString t = text.trimmed().toUpper();
    QString zahl;
    bool trenner = false, ziffern = false;
    for (qsizetype i = 0; i < t.size(); ++i) {
        const QChar c = t[i];
        if (c == u' ') continue;
        if ((c == u'+' || c == u'-') && zahl.isEmpty() && !ziffern) {
            zahl += c;
            continue;
        }
        if (c.isDigit() && c.unicode() < 128) {
            zahl += c;
            ziffern = true;
            continue;
        }
        if ((c == u'.' || c == u',') && !trenner) {
            zahl += u'.';
            trenner = true;
            continue;
        }
        break;
    }
    const double wert = ziffern ? std::fabs(zahl.toDouble()) : 0.0;
    double faktor = 1;
    const qsizetype blank = t.indexOf(QLatin1Char(' '));
    if (blank >= 0) {
        const QString rest = t.mid(blank + 1).trimmed();
        if (!rest.isEmpty()) {
            const QChar e = rest[0];
            faktor = e == u'S' ? 60 : e == u'T' ? 480 : e == u'W' ? 2400 : 1;
        }
    }
    const double minuten = std::nearbyint(wert * faktor);
    if (!(minuten <= 2147483647.0)) {
        if (ok) *ok = false;
        return 0;
    }
    return qint32(minuten);
}

}  // namespace BIB_CDO
