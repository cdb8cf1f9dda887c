// Where the program hands a command over (a menu entry, a toolbar item, a
// button of a window), an exception the command throws ends: it is traced
// and shown as the program's error report (GlobalErrorMessage) with the
// place of the command, and the program goes on. Qt's event delivery and
// signal frames are not written for exceptions, so none may pass through
// them; the application's `notify` only catches what a handler without this
// guard lets through.
#pragma once

#include <exception>
#include <functional>

#include <QString>

namespace zk {

// The report of the exception `e` at `place` ("Window.Control"): error 7
// for lack of memory, 9 for an index out of range, 51 for any other;
// nothing for a null `e`.
void ReportException(const std::exception_ptr& e, const QString& place);

// Runs `command`; an exception it throws is reported at `place` and ends
// here. True when the command ran to its end.
bool RunCommand(const QString& place, const std::function<void()>& command);

}  // namespace zk
