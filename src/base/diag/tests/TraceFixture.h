// A test fixture with a fresh trace state, its own trace settings key and a
// reader for the log file.
#pragma once

#include <vector>

#include <QRegularExpression>

#include <gtest/gtest.h>

#include "base/core/AnsiCodec.h"
#include "base/core/FolderSettings.h"
#include "base/core/ProgramIdentity.h"
#include "base/diag/Trace.h"
#include "base/platform/Registry.h"
#include "testsupport/Fixture.h"

namespace DiagTest {

// One line of the log: "<time> - <ticks> - <thread> - <module>: <text>".
struct TraceLine {
    QString time;
    QString ticks;
    QString thread;
    QString modul;
    QString text;
};

class TraceFixture : public zk::test::Fixture {
protected:
    TraceFixture() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        zk::programIdentity().gProgramKey =
            QStringLiteral("Software\\Velmar\\Tests\\%1\\%2")
                .arg(QString::fromUtf8(info->test_suite_name()), QString::fromUtf8(info->name()));
        zk::folderSettings().glExePf = QStringLiteral("/usr/share/zk4");
    }

    QString logFile() const { return path(QStringLiteral("trace.log")); }

    // Writes the three trace settings; an empty QVariant leaves a value missing.
    void configure(const QVariant& level, const QVariant& methods, const QVariant& file) {
        const QString key = zk::programIdentity().gProgramKey + QStringLiteral("\\Tracing");
        BIBModul01::Reg_SetValue(BIBModul01::HKEY_CURRENT_USER, key, QStringLiteral("TraceLevel"), level);
        BIBModul01::Reg_SetValue(BIBModul01::HKEY_CURRENT_USER, key, QStringLiteral("TraceMethods"), methods);
        BIBModul01::Reg_SetValue(BIBModul01::HKEY_CURRENT_USER, key, QStringLiteral("TraceLogFile"), file);
    }
    void start(const QVariant& level, const QVariant& methods = 0) {
        configure(level, methods, logFile());
        BIBModul01::InitTracing();
    }

    // The lines of the log; fails the test on a line that is not a whole trace line.
    std::vector<TraceLine> lines() const { return Parse(zk::test::ReadFile(logFile())); }

    static std::vector<TraceLine> Parse(const QByteArray& bytes) {
        static const QRegularExpression form(QStringLiteral(
            "^(\\d\\d\\.\\d\\d\\.\\d{4} \\d\\d:\\d\\d:\\d\\d) - (-?\\d+) - (\\d+) - ([^:]*): (.*)$"));
        std::vector<TraceLine> out;
        if (bytes.isEmpty()) return out;
        EXPECT_TRUE(bytes.endsWith("\r\n"));
        const QStringList raw = zk::FromAnsi(bytes).split(QStringLiteral("\r\n"));
        for (qsizetype i = 0; i + 1 < raw.size(); ++i) {
            const QRegularExpressionMatch m = form.match(raw[i]);
            EXPECT_TRUE(m.hasMatch() && !raw[i].contains(u'\n'))
                << "line " << i << ": " << raw[i].toStdString();
            if (m.hasMatch())
                out.push_back({m.captured(1), m.captured(2), m.captured(3), m.captured(4), m.captured(5)});
        }
        return out;
    }

    // The texts of the lines written under module `modul`.
    std::vector<QString> textsOf(const QString& modul) const {
        std::vector<QString> out;
        for (const TraceLine& l : lines())
            if (l.modul == modul) out.push_back(l.text);
        return out;
    }

    BIBModul01::TraceStateScope trace_;
};

}  // namespace DiagTest
