// The common report of unexpected errors and the user-action log.
#pragma once

#include <QString>

namespace BIBModul01 {

// Traces the error (class 2) and shows it with its number, description and
// the place where it arose ("Module.Routine"). Returns when the user closed the box.
void GlobalErrorMessage(long number, const QString& description, const QString& place);

// Writes the user action `number` (with its name) and `extraData` as a detail
// line under the module name `source`. Always returns false.
bool LogEvent(long number, const QString& source, const QString& extraData, bool flag = false);

// The name of a user action, or empty text for an unknown number.
QString LogEventName(long number);

// Releases the process's keyboard hook; the program installs none, so this finds nothing to do.
void TastaturHookEntfernen();

}  // namespace BIBModul01
