#include "mail/core/Termin2CDOLogik.h"

#include <cmath>

#include "base/core/AppHelper.h"
#include "base/core/TextCatalogue.h"
#include "mail/core/CdoSitzung.h"

namespace Termin2CDOLogikDetail {

const QString kDatum = QStringLiteral("dd.MM.yyyy");
const QString kZeit = QStringLiteral("HH:mm");

QString Datum(const QDateTime& t) { return t.date().toString(kDatum); }
QString Zeit(const QDateTime& t) { return t.time().toString(kZeit); }

// A date field's text and a time field's text as one value; invalid when either does not read.
QDateTime Lesen(const QString& datum, const QString& zeit, bool& datumOk, bool& zeitOk) {
    const QDate d = QDate::fromString(datum.trimmed(), kDatum);
    QString z = zeit.trimmed();
    QTime t = QTime::fromString(z, QStringLiteral("HH:mm:ss"));
    if (!t.isValid()) t = QTime::fromString(z, kZeit);
    datumOk = d.isValid();
    zeitOk = t.isValid();
    return datumOk && zeitOk ? QDateTime(d, t) : QDateTime();
}

struct Feld {
    const QString* datum;
    const QString* zeit;
    QDateTime* ziel;
    int text;  // the row's label
};

// Reads every row; the message of the first that fails.
QString AlleLesen(std::initializer_list<Feld> felder) {
    QList<QDateTime> gelesen;
    for (const Feld& f : felder) {
        bool d = false, z = false;
        gelesen << Lesen(*f.datum, *f.zeit, d, z);
        if (!d || !z) return zk::AppHelper::FillPlaceholders(zk::Txt(d ? 86507 : 86506), {zk::Txt(f.text)});
    }
    int i = 0;
    for (const Feld& f : felder) *f.ziel = gelesen[i++];
    return {};
}

int Position(int wert, int anzahl) { return wert >= 0 && wert < anzahl ? wert : 0; }

}  // namespace Termin2CDOLogikDetail

namespace zk::mail {

bool Ungesetzt(const QDateTime& t) { return !t.isValid() || t.date() == QDate(1899, 12, 30); }

QStringList BelegtEintraege() { return {Txt(38020), Txt(38025), Txt(36920), Txt(38030)}; }
QStringList StatusEintraege() { return {Txt(38035), Txt(33890), Txt(33750), Txt(38045), Txt(38050)}; }
QStringList PrioritaetEintraege() { return {Txt(38055), Txt(38060), Txt(38065)}; }

QStringList AufwandEintraege() {
    QStringList out;
    for (const char* n : {"0 ", "5 ", "10 ", "15 ", "30 "}) out << QString::fromLatin1(n) + Txt(24070);
    out << QStringLiteral("1 ") + Txt(14035);
    for (int h = 2; h <= 11; ++h) out << QString::number(h) + QLatin1Char(' ') + Txt(9590);
    for (const char* n : {"0,5 ", "1 ", "2 "}) out << QString::fromLatin1(n) + Txt(18775);
    return out;
}

qint32 Prozent(const QString& text) {
    const QString t = text.trimmed();
    QString zahl;
    bool punkt = false;
    for (qsizetype i = 0; i < t.size(); ++i) {
        const QChar c = t[i];
        if ((c == u'-' || c == u'+') && zahl.isEmpty()) {
            zahl += c;
        } else if (c.isDigit() && c.unicode() < 128) {
            zahl += c;
        } else if (c == u'.' && !punkt) {
            zahl += c;
            punkt = true;
        } else {
            break;
        }
    }
    bool ok = false;
    const double v = std::fabs(zahl.toDouble(&ok));
    return ok ? qint32(qBound(0.0, std::nearbyint(v), 2147483647.0)) : 0;
}

void WerteToMaske(TerminWerte& w, TerminMaske& m, const QDateTime& jetzt) {
    namespace D = Termin2CDOLogikDetail;
    for (int i = 0; i < 3; ++i) {
        m.betreff[size_t(i)] = w.subject;
        m.text[size_t(i)] = w.text;
    }
    m.ort = w.lokation;
    if (Ungesetzt(w.startDate)) w.startDate = jetzt;
    if (Ungesetzt(w.endDate)) w.endDate = w.startDate;
    m.startDatum1 = m.startDatum2 = D::Datum(w.startDate);
    m.startZeit1 = m.startZeit2 = D::Zeit(w.startDate);
    m.endDatum1 = m.erledigtDatum = D::Datum(w.endDate);
    m.endZeit1 = m.erledigtZeit = D::Zeit(w.endDate);
    m.ganztaegig = w.wholeDay;
    m.erinnerung1 = m.erinnerung2 = w.reminder;
    const QDateTime leer(QDate(1899, 12, 30), QTime(0, 0));
    const QDateTime erinnerung = w.reminderDate.isValid() ? w.reminderDate : leer;
    const QDateTime faellig = w.taskDate.isValid() ? w.taskDate : leer;
    m.erinnerungDatum = D::Datum(erinnerung);
    m.erinnerungZeit = D::Zeit(erinnerung);
    m.vorlauf = w.remindMinBefore;
    m.belegt = D::Position(w.busyStatus, 4);
    m.faelligDatum = D::Datum(faellig);
    m.faelligZeit = D::Zeit(faellig);
    m.gesamt = w.usageAll;
    m.ist = w.usageReal;
    m.status = D::Position(w.state, 5);
    m.prioritaet = D::Position(w.priority, 3);
    m.prozent = QStringLiteral("%1").arg(w.perCentDone, 3, 10, QLatin1Char('0'));
}

QString MaskeToWerte(const TerminMaske& m, int tab, TerminWerte& w) {
    namespace D = Termin2CDOLogikDetail;
    const size_t t = size_t(qBound(0, tab, 2));
    if (tab == kTabTermin) {
        const QString fehler = D::AlleLesen({{&m.startDatum1, &m.startZeit1, &w.startDate, 38075},
                                             {&m.endDatum1, &m.endZeit1, &w.endDate, 38080}});
        if (!fehler.isEmpty()) return fehler;
        w.lokation = m.ort;
        w.busyStatus = D::Position(m.belegt, 4);
        w.wholeDay = m.ganztaegig;
        w.reminder = m.erinnerung1;
        w.remindMinBefore = m.vorlauf;
    } else if (tab == kTabAufgabe) {
        const QString fehler =
            D::AlleLesen({{&m.faelligDatum, &m.faelligZeit, &w.taskDate, 38105},
                          {&m.startDatum2, &m.startZeit2, &w.startDate, 38075},
                          {&m.erledigtDatum, &m.erledigtZeit, &w.endDate, 38110},
                          {&m.erinnerungDatum, &m.erinnerungZeit, &w.reminderDate, 38085}});
        if (!fehler.isEmpty()) return fehler;
        w.perCentDone = Prozent(m.prozent);
        w.state = D::Position(m.status, 5);
        w.priority = D::Position(m.prioritaet, 3);
        w.reminder = m.erinnerung2;
        w.usageAll = m.gesamt;
        w.usageReal = m.ist;
    }
    w.subject = m.betreff[t];
    w.text = m.text[t];
    return {};
}

int ItemErstellen(int tab, const TerminWerte& w) {
    if (BIB_CDO::CDO_LogOn(BIB_CDO::DefaultMapiProfile())) return 38000;
    QString id;
    bool fehler = true;
    int text = 0;
    const auto gesetzt = [](const QDateTime& t) { return Ungesetzt(t) ? QDateTime() : t; };
    if (tab == kTabTermin) {
        bool ok = true;
        const qint32 minuten = BIB_CDO::EffortMinutes(w.remindMinBefore, &ok);
        fehler = !ok || BIB_CDO::CreateAppointment(w.subject, w.lokation, w.startDate, w.endDate, w.wholeDay,
                                                   w.reminder, minuten, w.busyStatus, w.text, id);
        text = fehler ? 37975 : 37970;
    } else if (tab == kTabAufgabe) {
        fehler = BIB_CDO::CreateTask(w.subject, gesetzt(w.taskDate), gesetzt(w.startDate), w.state,
                                     w.priority, w.perCentDone, w.reminder, gesetzt(w.reminderDate),
                                     gesetzt(w.endDate), w.usageAll, w.usageReal, w.text, id);
        text = fehler ? 37985 : 37980;
    } else {
        fehler = BIB_CDO::CreateNote(w.subject, w.text, id);
        text = fehler ? 37995 : 37990;
    }
    BIB_CDO::CDO_LogOff();
    return text;
}

}  // namespace zk::mail
