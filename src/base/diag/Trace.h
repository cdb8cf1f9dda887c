// Tracing: the diagnostic log that support switches on in the settings.
//
// When the program key's "Tracing" values ask for it, routines append lines
// "<time> - <tick count> - <thread id> - <module>: <text>" to one log file;
// each run adds a session block. Classes: 1 method entry and exit, 2 error,
// 3 information, 4 detail.
#pragma once

#include <QString>
#include <QVariant>

#include "base/core/ProcessWide.h"

namespace BIBModul01 {

// The process-wide trace state: set by InitTracing, read by every trace call.
// Tests install a fresh one with TraceStateScope.
struct TraceState {
    qint16 gTraceLevel = 0;        // 0 off, 1 errors, 2 and information, 3 and details
    bool gTraceMethoden = false;   // method entry and exit lines are written
    int gTraceDatei = -1;          // descriptor of the open log file
    bool gTraceAktiv = false;      // lines are written at all (the log file is open)
    QString logFile;               // path of the log file, for the failure message
    bool failureReported = false;  // a failure of the log file has been shown once

    TraceState() = default;
    ~TraceState();  // closes the log file without an end block
    TraceState(const TraceState&) = delete;
    TraceState& operator=(const TraceState&) = delete;

    static TraceState& current() { return zk::ProcessWide<TraceState>::get(); }
};

using TraceStateScope = zk::ProcessWide<TraceState>::Scope<>;

void InitTracing();
void EndTracing();

void TraceWrite(const QString& modul, const QString& text);
void TraceWrite1(const QString& modul, const QString& format, const QVariant& v1);
void TraceWrite2(const QString& modul, const QString& format, const QVariant& v1, const QVariant& v2);
void TraceWrite3(const QString& modul, const QString& format, const QVariant& v1, const QVariant& v2,
                 const QVariant& v3);
void TraceWrite4(const QString& modul, const QString& format, const QVariant& v1, const QVariant& v2,
                 const QVariant& v3, const QVariant& v4);

void Trace(const QString& modul, const QString& text, int klasse);
void Trace1(const QString& modul, const QString& format, const QVariant& v1, int klasse);
void Trace2(const QString& modul, const QString& format, const QVariant& v1, const QVariant& v2, int klasse);
void Trace3(const QString& modul, const QString& format, const QVariant& v1, const QVariant& v2,
            const QVariant& v3, int klasse);
void Trace4(const QString& modul, const QString& format, const QVariant& v1, const QVariant& v2,
            const QVariant& v3, const QVariant& v4, int klasse);

bool TraceKlasseAktiv(int klasse);
bool IsTraceMethods();
bool IsTraceError();
bool IsTraceInfo();
bool IsTraceDebug();

}  // namespace BIBModul01
