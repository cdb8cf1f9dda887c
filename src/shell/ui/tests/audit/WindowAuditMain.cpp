// main() of the window audit: one zoom a run (--zoom 1.0, 1.1 or 1.2), on an
// offscreen screen of the size the audit asks for at that zoom, or of the
// size given with --screen (1024x768); --long-texts gives the sample
// project and price list names of 250 characters; --on-display runs on the
// display the environment gives (a real X server) instead.
//
// With --gallery DIR and no zoom it runs itself once per zoom with the
// gallery folder, then writes the index page: `make gallery`.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

#include "shell/ui/tests/audit/AuditRun.h"
#include "shell/ui/tests/audit/GalleryPages.h"
#include "testsupport/TestEnvironment.h"

namespace WindowAuditMainDetail {

const std::vector<double> kZooms{1.0, 1.1, 1.2};

// The offscreen platform with one screen of `size`, 96 dots per inch.
QByteArray Platform(const QSize& size) {
    const QString file = QDir::homePath() + QStringLiteral("/offscreen-screen.json");
    QFile f(file);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(QStringLiteral("{\"screens\": [{\"name\": \"audit\", \"x\": 0, \"y\": 0, \"width\": %1, "
                               "\"height\": %2, \"logicalDpi\": 96, \"logicalBaseDpi\": 96}]}")
                    .arg(size.width())
                    .arg(size.height())
                    .toUtf8());
    return "offscreen:configfile=" + file.toLocal8Bit();
}

int WholeGallery(int argc, char** argv, const QString& dir) {
    QCoreApplication app(argc, argv);
    QDir().mkpath(dir);
    int failed = 0;
    for (double zoom : kZooms) {
        QProcess run;
        run.setProcessChannelMode(QProcess::ForwardedChannels);
        run.start(
            QCoreApplication::applicationFilePath(),
            {QStringLiteral("--zoom"), QString::number(zoom, 'f', 1), QStringLiteral("--gallery"), dir});
        if (!run.waitForFinished(-1) || run.exitStatus() != QProcess::NormalExit) ++failed;
    }
    if (!zk::test::WriteIndex(dir, kZooms)) return 1;
    printf("Window gallery: %s/index.html%s\n", qPrintable(QDir(dir).absolutePath()),
           failed ? " (a zoom did not finish)" : "");
    return failed ? 1 : 0;
}

}  // namespace WindowAuditMainDetail

namespace zk::test {

AuditRun& CurrentAuditRun() {
    static AuditRun run;
    return run;
}

}  // namespace zk::test

int main(int argc, char** argv) {
    zk::test::PrepareTestProcess();
    bool zoomGiven = false;
    zk::test::AuditRun& run = zk::test::CurrentAuditRun();
    bool onDisplay = false;
    for (int i = 1; i < argc; ++i) {
        if (QByteArray(argv[i]) == "--long-texts") run.longTexts = true;
        if (QByteArray(argv[i]) == "--on-display") onDisplay = true;
    }
    for (int i = 1; i + 1 < argc; ++i) {
        const QByteArray a = argv[i];
        if (a == "--zoom") {
            run.zoom = QByteArray(argv[i + 1]).toDouble();
            zoomGiven = true;
        } else if (a == "--screen") {
            const QList<QByteArray> wh = QByteArray(argv[i + 1]).split('x');
            if (wh.size() == 2) run.screenGiven = QSize(wh[0].toInt(), wh[1].toInt());
        } else if (a == "--gallery") {
            run.galleryDir = QString::fromLocal8Bit(argv[i + 1]);
        }
    }
    if (!run.galleryDir.isEmpty() && !zoomGiven)
        return WindowAuditMainDetail::WholeGallery(argc, argv, run.galleryDir);
    if (!onDisplay) qputenv("QT_QPA_PLATFORM", WindowAuditMainDetail::Platform(run.screen()));
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
