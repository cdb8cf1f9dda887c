// The session over folders and the calendar items written as iCalendar files.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "base/groupware/ContentLines.h"
#include "base/groupware/ICalendar.h"
#include "mail/core/tests/CdoTestSupport.h"
#include "testsupport/FileSizeLimit.h"

namespace CdoSitzungTest {

namespace G = zk::groupware;
using zk::mail::test::CdoFixture;

class Sitzung : public CdoFixture {
protected:
    // The one item handed over, read back.
    G::Component item() {
        const QStringList files = handedOver();
        EXPECT_EQ(files.size(), 1);
        if (files.size() != 1) return {};
        const G::ReadResult r = G::Parse(zk::test::ReadFile(files[0]), QStringLiteral("VCALENDAR"));
        EXPECT_TRUE(r.ok()) << r.detail.toStdString();
        return r.component.children.value(0);
    }
};

TEST(EffortMinutes, TextsInMinutesAndTheRangeEdge) {
    struct Fall {
        const char* text;
        qint32 minuten;
    };
    const Fall faelle[] = {
        {"90", 90},      {"2 Stunden", 120}, {"1 Tag", 480},   {"1 Woche", 2400},  {"0,5 Tage", 240},
        {"1.5 S", 90},   {"2,5 S", 150},     {"", 0},          {"  3 w  ", 7200},  {"45 Min", 45},
        {"2 X", 2},      {"-2 S", 120},      {"0,25 S", 15},   {"2.5", 2},         {"3.5", 4},
        {"Stunden", 0},  {"1 ", 1},          {"1 Stunde", 60}, {"10 Minuten", 10}, {"0 Minuten", 0},
        {"1,2,3 S", 72}, {"1 5 S", 15},
    };
    for (const Fall& f : faelle) {
        bool ok = false;
        EXPECT_EQ(BIB_CDO::EffortMinutes(QString::fromUtf8(f.text), &ok), f.minuten) << f.text;
        EXPECT_TRUE(ok) << f.text;
    }
    bool ok = true;
    EXPECT_EQ(BIB_CDO::EffortMinutes(QStringLiteral("9999999 W"), &ok), 0);
    EXPECT_FALSE(ok) << "beyond the 32-bit range";
}

TEST_F(Sitzung, LogOnMakesTheRootAndItsDefaultFolder) {
    EXPECT_EQ(BIB_CDO::DefaultMapiProfile(), root());
    EXPECT_FALSE(BIB_CDO::CDO_LogOn(BIB_CDO::DefaultMapiProfile()));
    EXPECT_TRUE(QFileInfo(root() + QStringLiteral("Adressen")).isDir());
    EXPECT_TRUE(BIB_CDO::gCDOSession().angemeldet);
    EXPECT_EQ(BIB_CDO::gCDOSession().defaultFolder, QStringLiteral("Adressen"));
    BIB_CDO::CDO_LogOff();
    EXPECT_FALSE(BIB_CDO::gCDOSession().vorhanden);
    BIB_CDO::CDO_LogOff();  // twice does no harm

    // A root that cannot be made: failed, the session still there, no item.
    zk::test::WriteFile(folder() + QStringLiteral("/Datei"), "x");
    EXPECT_TRUE(BIB_CDO::CDO_LogOn(folder() + QStringLiteral("/Datei/Kontakte")));
    EXPECT_TRUE(BIB_CDO::gCDOSession().vorhanden);
    EXPECT_FALSE(BIB_CDO::gCDOSession().angemeldet);
    QString id;
    EXPECT_TRUE(BIB_CDO::CreateNote(QStringLiteral("x"), QString(), id));
    EXPECT_TRUE(handedOver().isEmpty());
    EXPECT_TRUE(BIB_CDO::CDO_LogOn(QString())) << "no folder at all";
    // No outbox: the third engine of the mail window stays off.
    const zk::mail::CdoLayer l = zk::mail::DateiLayer();
    EXPECT_TRUE(l.messaging(QStringLiteral("OLEMessaging")));
    EXPECT_FALSE(l.outbox());
    EXPECT_FALSE(l.send({}, {}, {}, {}, {}, {}));
}

TEST_F(Sitzung, AppointmentsFromTheQuoteHeader) {
    ASSERT_FALSE(BIB_CDO::CDO_LogOn(BIB_CDO::DefaultMapiProfile()));
    const QDateTime start(QDate(2099, 12, 31), QTime(9, 30));
    QString id;
    // The quote header's values: reminder with lead time "0", busy status free.
    ASSERT_FALSE(BIB_CDO::CreateAppointment(
        QStringLiteral("Anbot: 0020 - Dach"), QStringLiteral("Linz"), start, start, false, true,
        BIB_CDO::EffortMinutes(QStringLiteral("0")), 0, QStringLiteral("Anrufen\nbitte"), id));
    G::Component e = item();
    EXPECT_EQ(handedOver()[0], items() + id + QStringLiteral(".ics"));
    EXPECT_EQ(e.name, QStringLiteral("VEVENT"));
    EXPECT_EQ(e.text(QStringLiteral("UID")), id);
    EXPECT_EQ(e.text(QStringLiteral("SUMMARY")), QStringLiteral("Anbot: 0020 - Dach"));
    EXPECT_EQ(e.text(QStringLiteral("LOCATION")), QStringLiteral("Linz"));
    EXPECT_EQ(e.text(QStringLiteral("DESCRIPTION")), QStringLiteral("Anrufen\nbitte"));
    EXPECT_EQ(e.find(QStringLiteral("DTSTART"))->value, G::UtcText(start));
    EXPECT_EQ(e.text(QStringLiteral("TRANSP")), QStringLiteral("TRANSPARENT"));
    ASSERT_EQ(e.children.size(), 1);
    EXPECT_EQ(e.children[0].find(QStringLiteral("TRIGGER"))->value, QStringLiteral("-PT0M"));

    // All day, tentative, reminder "1 " with the hour text.
    programs_->opened.clear();
    ASSERT_FALSE(BIB_CDO::CreateAppointment(QStringLiteral("x"), QString(), start, start, true, true,
                                            BIB_CDO::EffortMinutes(QStringLiteral("1 Stunde")), 1, QString(),
                                            id));
    e = item();
    EXPECT_EQ(e.find(QStringLiteral("DTSTART"))->value, QStringLiteral("20991231"));
    EXPECT_EQ(e.find(QStringLiteral("DTEND"))->value, QStringLiteral("21000101"));
    EXPECT_EQ(e.text(QStringLiteral("STATUS")), QStringLiteral("TENTATIVE"));
    EXPECT_EQ(e.text(QStringLiteral("TRANSP")), QStringLiteral("OPAQUE"));
    EXPECT_EQ(e.text(QStringLiteral("X-ZK-BUSY-STATUS")), QStringLiteral("1"));
    EXPECT_EQ(e.children[0].find(QStringLiteral("TRIGGER"))->value, QStringLiteral("-PT60M"));

    // No program takes it: failed, and the file is gone.
    programs_->opened.clear();
    programs_->openSucceeds = false;
    EXPECT_TRUE(BIB_CDO::CreateAppointment(QStringLiteral("x"), QString(), start, start, false, false, 0, 2,
                                           QString(), id));
    ASSERT_EQ(handedOver().size(), 1);
    EXPECT_FALSE(QFile::exists(handedOver()[0]));
}

TEST_F(Sitzung, TasksAreDueAtTheirTaskDateAndCompletedOnlyWhenComplete) {
    ASSERT_FALSE(BIB_CDO::CDO_LogOn(BIB_CDO::DefaultMapiProfile()));
    const QDateTime faellig(QDate(2099, 12, 31), QTime(9, 0)), erledigt(QDate(2100, 1, 5), QTime(12, 0));
    const QDateTime beginn(QDate(2099, 12, 1), QTime(8, 0));
    QString id;
    ASSERT_FALSE(BIB_CDO::CreateTask(QStringLiteral("Nachfassen"), faellig, beginn, 2, 2, 50, true,
                                     faellig.addDays(-1), erledigt, QStringLiteral("2 Stunden"),
                                     QStringLiteral("0,5 Tage"), QStringLiteral("Text"), id));
    G::Component t = item();
    EXPECT_EQ(t.text(QStringLiteral("UID")), id) << "the task gives its ID too";
    EXPECT_EQ(t.find(QStringLiteral("DUE"))->value, G::UtcText(faellig));
    EXPECT_EQ(t.find(QStringLiteral("COMPLETED"))->value, G::UtcText(erledigt));
    EXPECT_EQ(t.find(QStringLiteral("DTSTART"))->value, G::UtcText(beginn));
    EXPECT_EQ(t.text(QStringLiteral("PRIORITY")), QStringLiteral("1"));
    EXPECT_EQ(t.text(QStringLiteral("STATUS")), QStringLiteral("COMPLETED"));
    EXPECT_EQ(t.text(QStringLiteral("PERCENT-COMPLETE")), QStringLiteral("50"));
    EXPECT_EQ(t.text(QStringLiteral("X-ZK-ESTIMATED-EFFORT")), QStringLiteral("120"));
    EXPECT_EQ(t.text(QStringLiteral("X-ZK-ACTUAL-EFFORT")), QStringLiteral("240"));
    ASSERT_EQ(t.children.size(), 1);
    EXPECT_EQ(t.children[0].find(QStringLiteral("TRIGGER"))->value, G::UtcText(faellig.addDays(-1)));

    struct Fall {
        int status, priority;
        const char* statusText;
        const char* prio;
    };
    const Fall faelle[] = {{0, 0, "NEEDS-ACTION", "9"},
                           {1, 1, "IN-PROCESS", "5"},
                           {3, 2, "NEEDS-ACTION", "1"},
                           {4, 0, "NEEDS-ACTION", "9"}};
    for (const Fall& f : faelle) {
        programs_->opened.clear();
        ASSERT_FALSE(BIB_CDO::CreateTask(QStringLiteral("x"), faellig, beginn, f.status, f.priority, 0, false,
                                         faellig, erledigt, QString(), QString(), QString(), id));
        t = item();
        EXPECT_EQ(t.find(QStringLiteral("COMPLETED")), nullptr)
            << "status " << f.status << " is not complete";
        EXPECT_EQ(t.text(QStringLiteral("STATUS")), QString::fromLatin1(f.statusText));
        EXPECT_EQ(t.text(QStringLiteral("PRIORITY")), QString::fromLatin1(f.prio));
        EXPECT_EQ(t.text(QStringLiteral("X-ZK-TASK-STATUS")), QString::number(f.status));
        EXPECT_TRUE(t.children.isEmpty()) << "no reminder, no alarm";
    }
    // Efforts beyond the range fail before anything is written.
    programs_->opened.clear();
    EXPECT_TRUE(BIB_CDO::CreateTask(QStringLiteral("x"), faellig, beginn, 0, 0, 0, false, faellig, erledigt,
                                    QStringLiteral("99999999 W"), QString(), QString(), id));
    EXPECT_TRUE(handedOver().isEmpty());
}

TEST_F(Sitzung, NotesAreJournalEntries) {
    ASSERT_FALSE(BIB_CDO::CDO_LogOn(BIB_CDO::DefaultMapiProfile()));
    QString id;
    ASSERT_FALSE(
        BIB_CDO::CreateNote(QStringLiteral("Notiz; mit, Zeichen"), QStringLiteral("Zeile\r\nZwei"), id));
    const G::Component n = item();
    EXPECT_EQ(n.name, QStringLiteral("VJOURNAL"));
    EXPECT_EQ(n.text(QStringLiteral("SUMMARY")), QStringLiteral("Notiz; mit, Zeichen"));
    EXPECT_EQ(n.text(QStringLiteral("DESCRIPTION")), QStringLiteral("Zeile\nZwei"));
    EXPECT_EQ(n.text(QStringLiteral("X-ZK-NOTE-COLOR")), QStringLiteral("3"));
    const QByteArray raw = zk::test::ReadFile(handedOver()[0]);
    EXPECT_TRUE(raw.contains("SUMMARY:Notiz\\; mit\\, Zeichen\r\n"));
}

TEST_F(Sitzung, AnItemThatCannotBeWrittenWholeIsNotHandedOver) {
    ASSERT_FALSE(BIB_CDO::CDO_LogOn(BIB_CDO::DefaultMapiProfile()));
    QString id;
    bool fehler = false;
    {
        const zk::test::FileSizeLimit cap(64);
        fehler = BIB_CDO::CreateNote(QStringLiteral("Notiz"), QString(200, QLatin1Char('x')), id);
    }
    EXPECT_TRUE(fehler);
    EXPECT_TRUE(handedOver().isEmpty());
    EXPECT_TRUE(QDir(items()).entryList(QDir::Files).isEmpty()) << "no part of a file stays";
}

}  // namespace CdoSitzungTest
