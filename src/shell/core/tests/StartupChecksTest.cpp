/*
 * Checks what the program looks at before its first window: fonts, a second running copy, the user
 * code, the splash time and the platform queries. Questions to the user are answered by the
 * fixture's ui(), where the expected text and the answer are queued before the call that asks.
 * Time comes from the fixture's clock, so the splash test can set how much has already passed.
 * Results show in return values, in programIdentity() and, for the user code, in the user hive.
 */
#include "base/core/ProgramIdentity.h"
#include "shell/core/StartupChecks.h"
#include "shell/core/tests/ShellFixture.h"

namespace {

class StartupChecks : public zk::test::ShellFixture {};

// Fonts of a desktop with the metric-compatible twins only.
class TwinFonts : public zk::FontCatalogue {
public:
    // Tests replace this list to take fonts away; both functions below read it anew on each call.
    QStringList installed{QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")};
    // Mimics font substitution: Arial gives Liberation Sans when that is installed, and other
    // names give the first installed family. A request thus gets some family even when the font is
    // missing, so an answer alone does not prove that the font is there.
    QString resolvedFamily(const QString& requested) const override {
        if (requested == u"Arial" && installed.contains(QStringLiteral("Liberation Sans")))
            return QStringLiteral("Liberation Sans");
        return installed.value(0, QStringLiteral("Fallback"));
    }
    QStringList families() const override { return installed; }
};

TEST_F(StartupChecks, FontsCountByTheirAllowedFamilies) {
    TwinFonts fonts;
    EXPECT_TRUE(BIBModul01::PrüfeSchriftArten({QStringLiteral("Arial"), QStringLiteral("Wingdings")}, fonts));

    // Only the first missing font is reported.
    fonts.installed = {QStringLiteral("Noto Sans")};
    ui().expectMessage(QStringLiteral("'Arial' ist nicht installiert!"));
    EXPECT_FALSE(
        BIBModul01::PrüfeSchriftArten({QStringLiteral("Arial"), QStringLiteral("Wingdings")}, fonts));
    EXPECT_EQ(ui().shownMessages().back().title, QStringLiteral("ACHTUNG !!!"));

    // Arial is satisfied again, but without DejaVu Sans the check now fails on Wingdings. In the
    // first call above it was that family which let Wingdings pass.
    fonts.installed = {QStringLiteral("Liberation Sans")};
    ui().expectMessage(QStringLiteral("'Wingdings' ist nicht installiert!"));
    EXPECT_FALSE(
        BIBModul01::PrüfeSchriftArten({QStringLiteral("Arial"), QStringLiteral("Wingdings")}, fonts));
}

// The locks all live in one process, so separate objects on the same file have to notice each
// other. The second and third go at the end of the block, and their going must not remove the
// first one's mark.
TEST_F(StartupChecks, ASecondCopyOfTheSameUserIsFound) {
    const QString file = path(QStringLiteral("Zk4_7.lock"));
    zk::InstanceLock first(file);
    EXPECT_FALSE(first.acquireAndCheckOthers());
    {
        zk::InstanceLock second(file);
        EXPECT_TRUE(second.acquireAndCheckOthers());
        zk::InstanceLock third(file);
        EXPECT_TRUE(third.acquireAndCheckOthers());
    }
    // The first copy still runs.
    zk::InstanceLock fourth(file);
    EXPECT_TRUE(fourth.acquireAndCheckOthers());
}

TEST_F(StartupChecks, ACopyThatEndedLeavesNoTrace) {
    const QString file = path(QStringLiteral("Zk4_7.lock"));
    { zk::InstanceLock(file).acquireAndCheckOthers(); }
    // The temporary lock above was destroyed at the end of its statement, which frees the file for
    // this one.
    zk::InstanceLock again(file);
    EXPECT_FALSE(again.acquireAndCheckOthers());
    EXPECT_TRUE(zk::InstanceLock::DefaultFile().endsWith(QStringLiteral("/Zk4_7.lock")));
}

TEST_F(StartupChecks, SecondCopyWarningLetsTheUserDecide) {
    ui().expectMessage(QStringLiteral("wird mehrmals auf diesem Computer ausgeführt."), zk::MsgAnswer::vbYes);
    EXPECT_TRUE(zk::ZweiteKopieTrotzdemStarten());
    ui().expectMessage(QStringLiteral("Soll das Programm trotzdem gestartet werden?"), zk::MsgAnswer::vbNo);
    EXPECT_FALSE(zk::ZweiteKopieTrotzdemStarten());
    EXPECT_EQ(
        ui().shownMessages()[0].text,
        QStringLiteral("Das Programm Velmar Tavolin Ferrox wird mehrmals auf diesem Computer ausgeführt.\n"
                       "Dies kann zu Problemen beim gleichzeitigen Zugriff auf gleiche Projekte führen.\n\n"
                       "Soll das Programm trotzdem gestartet werden?"));
    EXPECT_EQ(ui().shownMessages()[0].title, QStringLiteral("Achtung"));
}

TEST_F(StartupChecks, AnEmptyUserCodeIsAskedForBeforeAnyWindow) {
    // Capitals are made and everything but plain letters seen here is dropped: "max.müller" gives
    // MAXMLLER, cut to six characters as MAXMLL. The cut comes before the final digit, so this
    // case says nothing about digits.
    EXPECT_EQ(zk::BenutzerkuerzelVorschlag(QStringLiteral("max.müller-2")), QStringLiteral("MAXMLL"));
    // Nothing usable is left of "--", so a fixed proposal steps in.
    EXPECT_EQ(zk::BenutzerkuerzelVorschlag(QStringLiteral("--")), QStringLiteral("USER"));

    // A blank entry is refused with a message and the question comes again; the second entry is
    // trimmed, so " mm " is stored as "mm".
    ui().expectInput(QStringLiteral("Benutzerkürzel"), QStringLiteral("  "));
    ui().expectMessage(QStringLiteral("Ohne Benutzerkürzel"));
    ui().expectInput(QStringLiteral("Benutzerkürzel"), QStringLiteral(" mm "));
    EXPECT_TRUE(zk::BenutzerkuerzelSicherstellen(QStringLiteral("max")));
    EXPECT_EQ(zk::programIdentity().glUsr, QStringLiteral("mm"));
    EXPECT_EQ(UserText(zk::programIdentity().gCommonKey, QStringLiteral("glUsr")), QStringLiteral("mm"));
    EXPECT_TRUE(zk::BenutzerkuerzelSicherstellen(QStringLiteral("max")));  // not asked again

    // Only the value in memory is cleared, while the hive still holds "mm". The question comes all
    // the same, so it depends on glUsr in programIdentity().
    zk::programIdentity().glUsr.clear();
    // No value stands for a cancelled input, which ends the loop with false instead of asking
    // again.
    ui().expectInput(QStringLiteral("Benutzerkürzel"), std::nullopt);
    EXPECT_FALSE(zk::BenutzerkuerzelSicherstellen(QStringLiteral("max")));
}

TEST_F(StartupChecks, SplashStaysMoreThanTwoSecondsFromTheStartOfLoading) {
    const QDateTime beginn = clock().now();
    clock().advanceMs(500);
    zk::SplashMinimumAbwarten(beginn);
    // With 500 ms gone, the wait has to add 1501 ms: the two limits leave only 2001 in whole
    // milliseconds.
    EXPECT_GT(beginn.msecsTo(clock().now()), 2000);
    EXPECT_LE(beginn.msecsTo(clock().now()), 2001);

    const QDateTime spaet = clock().now();
    // With 3000 ms gone the minimum is already met, so the clock must not move at all.
    clock().advanceMs(3000);
    const QDateTime vorher = clock().now();
    zk::SplashMinimumAbwarten(spaet);
    EXPECT_EQ(clock().now(), vorher);
}

TEST_F(StartupChecks, EnvironmentQueriesOfThisPlatform) {
    // Set to true first, so that the false below can only come from the call.
    zk::programIdentity().gTerminalServer = true;
    BIBModul01::IsTerminalserver();
    EXPECT_FALSE(zk::programIdentity().gTerminalServer);
    EXPECT_FALSE(BIBModul01::IsDotNetFrameworkAvailable());
    // Records that the question was asked, apart from its answer, which is false here.
    EXPECT_TRUE(zk::programIdentity().gDotNetGeprueft);
    EXPECT_TRUE(BIBModul01::PrüfeSchriftGrade(144));
}

}  // namespace
