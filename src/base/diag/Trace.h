// Tracing: the diagnostic log that support switches on in the settings.
//
// When the program key's "Tracing" values ask for it, routines append lines
// "<time> - <tick count> - <thread id> - <module>: <text>" to one log file;
// each run adds a session block. Classes: 1 method entry and exit, 2 error,
// 3 information, 4 detail.
#pragma once

#include <QString>
#include <QVariant>

namespace BIBModul01 {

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
