// Whether a project can be made current: none of its files damaged.
//
// A project file cut short (or with a header that cannot describe it) is
// refused by the storage layer every time it is opened. A project with such a
// file is not made current: the user is told once which file it is and what
// to do, and the project that was current stays so (at start: none).
#pragma once

#include <QString>

namespace ProjektPruefung {

// The first record file of the project <prefix> that the storage layer
// refuses as damaged, or empty. Each existing file of the project (an empty
// file is created anew when it is first written) is opened read-only and
// closed again, without the error dialog for a damaged file; other failures
// are reported as usual.
QString BeschaedigteDatei(const QString& prefix);

// Tells the user that the project <prefix> is not opened because `datei` is
// damaged, and how to go on.
void BeschaedigtMelden(const QString& prefix, const QString& datei);

// Makes <prefix> current like modZk4_01::ProjektOeffnen, unless a file of it
// is damaged: then says so (BeschaedigtMelden) and leaves the current project
// and its values as they were. An empty prefix leaves no project current.
// True when the project is current.
bool ProjektOeffnenGeprueft(const QString& prefix);

}  // namespace ProjektPruefung
