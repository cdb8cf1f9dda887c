// The calendar item window's logic: the values through the fields and back,
// the lists, the percent rule, invalid dates, and the three items made.
#include <gtest/gtest.h>

#include "base/core/TextCatalogue.h"
#include "base/groupware/ContentLines.h"
#include "base/groupware/ICalendar.h"
#include "documents/core/TerminDatum.h"
#include "mail/core/Termin2CDOLogik.h"
#include "mail/core/tests/CdoTestSupport.h"

namespace Termin2CDOLogikTest {

namespace G = zk::groupware;
namespace M = zk::mail;

// Supplies the values of a quote as the calendar window would receive them, with one date for
// start, end, reminder and task.
class Fenster : public zk::mail::test::CdoFixture {
protected:
    M::TerminWerte angebot() {
        M::TerminWerte w;
        w.subject = QStringLiteral("Anbot: 0020 - Dach");
        const QDateTime d = TerminDatum::Datum_Zeit(QStringLiteral("31.12.2099"), QString());
        w.startDate = w.endDate = w.reminderDate = w.taskDate = d;
        w.reminder = true;
        w.remindMinBefore = QStringLiteral("0");
        w.lokation = QStringLiteral("Linz");
        w.text = QStringLiteral("Anrufen");
        return w;
    }
};

TEST(Termin2CDOLogik, ListsAndThePercentRule) {
    EXPECT_EQ(M::BelegtEintraege().size(), 4);
    EXPECT_EQ(M::StatusEintraege().size(), 5);
    EXPECT_EQ(M::PrioritaetEintraege().size(), 3);
    const QStringList a = M::AufwandEintraege();
    ASSERT_EQ(a.size(), 19);
    // The entries are built from catalogue texts and EffortMinutes reads them back, so the list,
    // the texts and the reading must stay in step. Entry 5 is one hour and gives 60.
    EXPECT_EQ(a[5], QStringLiteral("1 ") + zk::Txt(14035));
    EXPECT_EQ(BIB_CDO::EffortMinutes(a[5]), 60) << "the hour text begins with S";
    EXPECT_EQ(BIB_CDO::EffortMinutes(a[6]), 120);
    EXPECT_EQ(BIB_CDO::EffortMinutes(a[16]), 240) << "the day text begins with T";
    EXPECT_EQ(BIB_CDO::EffortMinutes(a[0]), 0);
    struct Fall {
        const char* text;
        qint32 prozent;
    };
    // The sign is dropped, and a comma ends the number: "45,6" gives 45. A point is a decimal
    // point and halves go to the even number: "45.5" gives 46, "44.5" gives 44. Empty or
    // unreadable text gives 0.
    for (const Fall& f : {Fall{"-20", 20}, Fall{"45,6", 45}, Fall{"45.5", 46}, Fall{"44.5", 44}, Fall{"", 0},
                          Fall{"abc", 0}, Fall{"100", 100}, Fall{"050", 50}})
        EXPECT_EQ(M::Prozent(QString::fromLatin1(f.text)), f.prozent) << f.text;
}

TEST(Termin2CDOLogik, ValuesGoThroughTheFieldsAndBack) {
    M::TerminWerte w;
    const QDateTime jetzt(QDate(2026, 3, 1), QTime(14, 5));
    M::TerminMaske m;
    // The call also changes w: defaults for an unset start and end are written back into the
    // values, not just shown in the fields.
    M::WerteToMaske(w, m, jetzt);
    EXPECT_EQ(w.startDate, jetzt) << "an unset start is now";
    EXPECT_EQ(w.endDate, jetzt) << "an unset end is the start";
    EXPECT_EQ(m.startDatum1, QStringLiteral("01.03.2026"));
    EXPECT_EQ(m.startZeit2, QStringLiteral("14:05"));
    // 30.12.1899 at 00:00 stands for an unset date. The last test uses the same value to leave a
    // due date out.
    EXPECT_EQ(m.faelligDatum, QStringLiteral("30.12.1899")) << "task and reminder dates get no default";
    EXPECT_EQ(m.erinnerungZeit, QStringLiteral("00:00"));
    EXPECT_EQ(m.prozent, QStringLiteral("000"));

    // Tab 1 edited, then tab 3 shows the edited subject; the location survives tabs 2 and 3.
    m.betreff[0] = QStringLiteral("Neu");
    m.ort = QStringLiteral("Wels");
    m.endDatum1 = QStringLiteral("02.03.2026");
    m.endZeit1 = QStringLiteral("15:30");
    m.ganztaegig = true;
    m.belegt = 3;
    m.vorlauf = QStringLiteral("15 Minuten");
    // MaskeToWerte reads the fields of the named tab only and returns an empty string on success,
    // otherwise the message to show.
    ASSERT_EQ(M::MaskeToWerte(m, M::kTabTermin, w), QString());
    // Each tab has its own subject field. Writing the values back into the fields carries the
    // subject edited on tab 1 to the other tabs.
    M::WerteToMaske(w, m, jetzt);
    EXPECT_EQ(m.betreff[2], QStringLiteral("Neu"));
    EXPECT_EQ(w.endDate, QDateTime(QDate(2026, 3, 2), QTime(15, 30)));
    EXPECT_TRUE(w.wholeDay);
    EXPECT_EQ(w.busyStatus, 3);
    ASSERT_EQ(M::MaskeToWerte(m, M::kTabAufgabe, w), QString());
    ASSERT_EQ(M::MaskeToWerte(m, M::kTabNotiz, w), QString());
    // The location has a field on tab 1 only, so taking over tabs 2 and 3 must leave it alone.
    EXPECT_EQ(w.lokation, QStringLiteral("Wels"));
    EXPECT_EQ(w.remindMinBefore, QStringLiteral("15 Minuten"));

    // Tab 2's rows: due, start, completed, reminder; percent and lists.
    m.faelligDatum = QStringLiteral("31.12.2099");
    m.faelligZeit = QStringLiteral("09:00");
    m.prozent = QStringLiteral("45.5");
    m.status = 2;
    // The list has three entries, so 7 matches none of them and is taken over as 0.
    m.prioritaet = 7;  // outside the list
    ASSERT_EQ(M::MaskeToWerte(m, M::kTabAufgabe, w), QString());
    EXPECT_EQ(w.taskDate, QDateTime(QDate(2099, 12, 31), QTime(9, 0)));
    EXPECT_EQ(w.perCentDone, 46);
    EXPECT_EQ(w.state, 2);
    EXPECT_EQ(w.priority, 0);

    // An invalid date or time: refused with the field's name, nothing taken.
    const M::TerminWerte vorher = w;
    m.betreff[1] = QStringLiteral("anders");
    m.startDatum2 = QStringLiteral("31.02.2026");
    EXPECT_EQ(M::MaskeToWerte(m, M::kTabAufgabe, w),
              zk::Txt(86506).replace(QStringLiteral("{1}"), zk::Txt(38075)));
    EXPECT_EQ(w.subject, vorher.subject);
    // The date is put right first, so that the message now names the time field.
    m.startDatum2 = QStringLiteral("01.03.2026");
    m.erinnerungZeit = QStringLiteral("25:00");
    EXPECT_EQ(M::MaskeToWerte(m, M::kTabAufgabe, w),
              zk::Txt(86507).replace(QStringLiteral("{1}"), zk::Txt(38085)));
    m.startDatum1 = QStringLiteral("__.__.____");
    EXPECT_FALSE(M::MaskeToWerte(m, M::kTabTermin, w).isEmpty());
    // The reminder time and the first start date are still invalid at this point, yet the note is
    // accepted because its tab does not read them.
    EXPECT_TRUE(M::MaskeToWerte(m, M::kTabNotiz, w).isEmpty()) << "the note has no dates";
}

TEST_F(Fenster, TheThreeItemsAndTheirTexts) {
    const M::TerminWerte w = angebot();
    EXPECT_EQ(w.startDate.date(), QDate(2099, 12, 31)) << "a quote dated 31.12.2099 exports that day";
    // Each kind of item has its own result number. Five more means that opening the written file
    // failed: 37970 becomes 37975 further down.
    EXPECT_EQ(M::ItemErstellen(M::kTabTermin, w), 37970);
    EXPECT_EQ(M::ItemErstellen(M::kTabAufgabe, w), 37980);
    EXPECT_EQ(M::ItemErstellen(M::kTabNotiz, w), 37990);
    ASSERT_EQ(programs_->opened.size(), 3u);
    // The opened files stand in the order of the calls, so index 0 is the calendar item; index 3
    // below is the task made without a due date.
    const G::ReadResult r =
        G::Parse(zk::test::ReadFile(programs_->opened[0].toLocalFile()), QStringLiteral("VCALENDAR"));
    ASSERT_TRUE(r.ok());
    // Only the first eight characters, the day, are compared; a time part does not matter here.
    EXPECT_EQ(r.component.children[0].find(QStringLiteral("DTSTART"))->value.left(8),
              QStringLiteral("20991231"));
    EXPECT_FALSE(BIB_CDO::gCDOSession().vorhanden) << "logged off";
    // Unset task dates are left out of the task.
    M::TerminWerte ohne = w;
    ohne.taskDate = QDateTime(QDate(1899, 12, 30), QTime(0, 0));
    EXPECT_EQ(M::ItemErstellen(M::kTabAufgabe, ohne), 37980);
    const G::ReadResult t =
        G::Parse(zk::test::ReadFile(programs_->opened[3].toLocalFile()), QStringLiteral("VCALENDAR"));
    EXPECT_EQ(t.component.children[0].find(QStringLiteral("DUE")), nullptr);

    programs_->openSucceeds = false;
    EXPECT_EQ(M::ItemErstellen(M::kTabTermin, w), 37975);
    EXPECT_EQ(M::ItemErstellen(M::kTabAufgabe, w), 37985);
    EXPECT_EQ(M::ItemErstellen(M::kTabNotiz, w), 37995);
    // "Datei" is a plain file, so no folder can be created below it. The note then gives 38000
    // although opening would fail as well, which shows that the folder is dealt with first.
    zk::test::WriteFile(folder() + QStringLiteral("/Datei"), "x");
    BIBModul01::Reg_SetValue(BIBModul01::HKEY_CURRENT_USER, zk::programIdentity().gCommonKey,
                             QString::fromLatin1(M::kKontakteOrdnerWert),
                             folder() + QStringLiteral("/Datei/x"));
    EXPECT_EQ(M::ItemErstellen(M::kTabNotiz, w), 38000);
}

}  // namespace Termin2CDOLogikTest
