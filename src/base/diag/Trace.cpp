// Tracing: settings, the log file and the line writer.
//
// The log file is opened once per run with O_APPEND and never truncated;
// every line goes out as one write() of its Windows-1252 bytes, so that
// several copies of the program append to the same file without tearing
// each other's lines. Nothing is flushed per line.
#include "base/diag/Trace.h"

#include <cerrno>

#include <fcntl.h>
#include <unistd.h>

#include <QFile>

#include "base/core/AnsiCodec.h"
#include "base/core/AppHelper.h"
#include "base/core/Clock.h"
#include "base/core/FolderSettings.h"
#include "base/core/ProgramIdentity.h"
#include "base/core/TextCatalogue.h"
#include "base/platform/Interaction.h"
#include "base/platform/Registry.h"

namespace TraceDetail {

QString Stars() { return QString(32, u'*'); }

// The Linux id of the calling thread.
qlonglong ThreadId() { return static_cast<qlonglong>(::gettid()); }

QString ProgramLine() {
    const QString version = zk::AppHelper::FillPlaceholders(
        QStringLiteral("{1}.{2}.{3}"),
        {zk::programIdentity().gVersionMajor, zk::programIdentity().gVersionMinor,
         zk::programIdentity().gVersionRevision});
    return zk::AppHelper::FillPlaceholders(
        QStringLiteral("Program={1}; Version={2}; Path={3}; ThreadID={4}"),
        {zk::programIdentity().gExeName, version, zk::folderSettings().glExePf, ThreadId()});
}

void CloseFile(BIBModul01::TraceState& st) {
    if (st.gTraceDatei >= 0) ::close(st.gTraceDatei);
    st.gTraceDatei = -1;
    st.gTraceAktiv = false;
}

// A log file that cannot be opened or written (a read-only folder, a full
// disk) switches tracing off and is reported once per run with a message
// naming the file; later trace calls stay silent.
void Fail(BIBModul01::TraceState& st, const QString& message) {
    CloseFile(st);
    st.gTraceLevel = 0;
    st.gTraceMethoden = false;
    if (st.failureReported) return;
    st.failureReported = true;
    zk::MsgBox(zk::AppHelper::FillPlaceholders(message, {st.logFile}),
               zk::MsgStyle::vbExclamation | zk::MsgStyle::vbOKOnly, zk::Txt(780));
}

void WriteLine(BIBModul01::TraceState& st, const QString& modul, const QString& text) {
    const zk::Clock& clock = zk::Clock::current();
    const QString line =
        zk::AppHelper::FillPlaceholders(QStringLiteral("{1} - {2} - {3} - {4}: {5}"),
                                        {clock.now(), clock.tickCount(), ThreadId(), modul, text}) +
        QStringLiteral("\r\n");
    const QByteArray bytes = zk::ToAnsi(line);
    ssize_t written;
    do {
        written = ::write(st.gTraceDatei, bytes.constData(), static_cast<size_t>(bytes.size()));
    } while (written < 0 && errno == EINTR);
    if (written != bytes.size()) Fail(st, zk::Txt(90105));
}

}  // namespace TraceDetail

namespace BIBModul01 {

TraceState::~TraceState() {
    if (gTraceDatei >= 0) ::close(gTraceDatei);
}

// A log file name that is not an absolute path (such as a Windows path taken
// over from older settings) counts as a file that cannot be opened.
void InitTracing() {
    TraceState& st = TraceState::current();
    TraceDetail::CloseFile(st);
    st.gTraceLevel = 0;
    st.gTraceMethoden = false;

    const QString key = zk::programIdentity().gProgramKey + QStringLiteral("\\Tracing");
    const int level = Reg_GetInt(HKEY_CURRENT_USER, key, QStringLiteral("TraceLevel"), -1);
    if (level < 1 || level > 3) return;
    st.gTraceLevel = static_cast<qint16>(level);
    st.gTraceMethoden = Reg_GetInt(HKEY_CURRENT_USER, key, QStringLiteral("TraceMethods"), 0) != 0;

    st.logFile = Reg_GetValue(HKEY_CURRENT_USER, key, QStringLiteral("TraceLogFile"), QString()).toString();
    if (st.logFile.isEmpty()) return;
    const int fd = QFileInfo(st.logFile).isAbsolute()
                       ? ::open(QFile::encodeName(st.logFile).constData(),
                                O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0666)
                       : -1;
    if (fd < 0) {
        TraceDetail::Fail(st, zk::Txt(90100));
        return;
    }
    st.gTraceDatei = fd;
    st.gTraceAktiv = true;
    for (const QString& text : {TraceDetail::Stars(), QStringLiteral("* NEW SESSION"), TraceDetail::Stars(),
                                TraceDetail::ProgramLine()})
        TraceWrite(QString(), text);
}

void EndTracing() {
    TraceState& st = TraceState::current();
    if (!st.gTraceAktiv || st.gTraceDatei < 0) return;
    for (const QString& text : {TraceDetail::ProgramLine(), TraceDetail::Stars(),
                                QStringLiteral("* END SESSION"), TraceDetail::Stars()})
        TraceWrite(QString(), text);
    if (st.gTraceDatei >= 0) ::fdatasync(st.gTraceDatei);
    TraceDetail::CloseFile(st);
}

void TraceWrite(const QString& modul, const QString& text) {
    TraceState& st = TraceState::current();
    if (!st.gTraceAktiv) return;
    TraceDetail::WriteLine(st, modul, text);
}

void TraceWrite1(const QString& modul, const QString& format, const QVariant& v1) {
    if (TraceState::current().gTraceAktiv) TraceWrite(modul, zk::AppHelper::FillPlaceholders(format, {v1}));
}

void TraceWrite2(const QString& modul, const QString& format, const QVariant& v1, const QVariant& v2) {
    if (TraceState::current().gTraceAktiv)
        TraceWrite(modul, zk::AppHelper::FillPlaceholders(format, {v1, v2}));
}

void TraceWrite3(const QString& modul, const QString& format, const QVariant& v1, const QVariant& v2,
                 const QVariant& v3) {
    if (TraceState::current().gTraceAktiv)
        TraceWrite(modul, zk::AppHelper::FillPlaceholders(format, {v1, v2, v3}));
}

void TraceWrite4(const QString& modul, const QString& format, const QVariant& v1, const QVariant& v2,
                 const QVariant& v3, const QVariant& v4) {
    if (TraceState::current().gTraceAktiv)
        TraceWrite(modul, zk::AppHelper::FillPlaceholders(format, {v1, v2, v3, v4}));
}

void Trace(const QString& modul, const QString& text, int klasse) {
    if (TraceKlasseAktiv(klasse)) TraceWrite(modul, text);
}

void Trace1(const QString& modul, const QString& format, const QVariant& v1, int klasse) {
    if (TraceKlasseAktiv(klasse)) TraceWrite1(modul, format, v1);
}

void Trace2(const QString& modul, const QString& format, const QVariant& v1, const QVariant& v2, int klasse) {
    if (TraceKlasseAktiv(klasse)) TraceWrite2(modul, format, v1, v2);
}

void Trace3(const QString& modul, const QString& format, const QVariant& v1, const QVariant& v2,
            const QVariant& v3, int klasse) {
    if (TraceKlasseAktiv(klasse)) TraceWrite3(modul, format, v1, v2, v3);
}

void Trace4(const QString& modul, const QString& format, const QVariant& v1, const QVariant& v2,
            const QVariant& v3, const QVariant& v4, int klasse) {
    if (TraceKlasseAktiv(klasse)) TraceWrite4(modul, format, v1, v2, v3, v4);
}

bool TraceKlasseAktiv(int klasse) {
    switch (klasse) {
        case 1: return IsTraceMethods();
        case 2: return IsTraceError();
        case 3: return IsTraceInfo();
        case 4: return IsTraceDebug();
        default: return false;
    }
}

bool IsTraceMethods() { return TraceState::current().gTraceMethoden; }
bool IsTraceError() { return TraceState::current().gTraceLevel >= 1; }
bool IsTraceInfo() { return TraceState::current().gTraceLevel >= 2; }
bool IsTraceDebug() { return TraceState::current().gTraceLevel == 3; }

}  // namespace BIBModul01
