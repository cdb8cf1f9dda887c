// The trace lines of the messaging check, the log-on and the folder listing.
#include <fcntl.h>
#include <unistd.h>

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include "base/core/AnsiCodec.h"
#include "base/diag/Trace.h"
#include "mail/core/ADRtoOutLookLogik.h"
#include "mail/core/tests/CdoTestSupport.h"

namespace CdoTraceTest {

// Runs the messaging check, a log-on and the folder listing with tracing on, then reads the trace
// file back and compares the texts. The constructor points the trace state at a file in the test's
// own folder, so traced calls must come after it. texte() then picks one module's lines out of
// that file, in the order they were written. The log-off in the base destructor comes after trace_
// is gone, so it runs outside this trace scope.
class Spur : public zk::mail::test::CdoFixture {
protected:
    Spur() {
        BIBModul01::TraceState& st = *trace_;
        st.gTraceLevel = 3;
        st.gTraceMethoden = true;
        st.logFile = path(QStringLiteral("trace.log"));
        st.gTraceDatei = ::open(QFile::encodeName(st.logFile).constData(),
                                O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
        // open() gives -1 on failure; tracing then stays off and the comparisons below find no
        // lines.
        st.gTraceAktiv = st.gTraceDatei >= 0;
    }
    // The texts written under `modul`.
    QStringList texte(const QString& modul) {
        QStringList out;
        // The colon ends the module name, so a longer name with the same start does not match; " -
        // BIB_CDO: CDO_LogOn()" yields "CDO_LogOn()".
        const QString marker = QStringLiteral(" - ") + modul + QStringLiteral(": ");
        for (const QString& line :
             zk::FromAnsi(zk::test::ReadFile(trace_->logFile)).split(QStringLiteral("\r\n")))
            if (const qsizetype at = line.indexOf(marker); at >= 0) out << line.mid(at + marker.size());
        return out;
    }
    BIBModul01::TraceStateScope trace_;
};

TEST_F(Spur, TheCheckTheLogOnAndTheListingWriteTheirLines) {
    EXPECT_TRUE(zk::mail::DateiLayer().messaging(QStringLiteral("OLEMessaging")));
    ASSERT_TRUE(QDir().mkpath(root() + QStringLiteral("Adressen/Kunden")));
    const zk::mail::OrdnerWahl w = zk::mail::OrdnerLaden();
    ASSERT_TRUE(w.angemeldet);
    const QStringList cdo = texte(QStringLiteral("BIB_CDO"));
    // value() gives an empty string past the end, so a missing line fails the comparison instead
    // of stopping the run.
    EXPECT_EQ(cdo.value(0), QStringLiteral("CDO_IsMessagingAvailable()"));
    EXPECT_EQ(cdo.value(1), QStringLiteral("IsMessagingAvailable=True"));
    EXPECT_EQ(cdo.value(2), QStringLiteral("CDO_LogOn()"));
    EXPECT_EQ(cdo.value(3), QStringLiteral("Profile=") + root());
    const QStringList fenster = texte(QStringLiteral("ADRtoOutLook"));
    for (const char* t : {"Reading DefaultFolder ... ok", "LoadFolderList()", "StoreName='Kontakte'",
                          "New SubFolder. Name='Kunden'", "~LoadFolderList()"})
        EXPECT_TRUE(fenster.contains(QString::fromLatin1(t))) << t << "\n"
                                                              << fenster.join(u'\n').toStdString();

    // A log-on that fails says why.
    zk::test::WriteFile(folder() + QStringLiteral("/Datei"), "x");
    // CDO_LogOn returns true on failure. A path below a plain file can never become a folder,
    // which forces that failure.
    EXPECT_TRUE(BIB_CDO::CDO_LogOn(folder() + QStringLiteral("/Datei/x")));
    EXPECT_TRUE(
        texte(QStringLiteral("BIB_CDO")).last().startsWith(QStringLiteral("Error in CDO_LogOn! Number=")));
}

}  // namespace CdoTraceTest
