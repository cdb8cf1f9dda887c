// How the program shows itself on the desktop: the names under which its
// settings live and its desktop entry is found, and the icon that every
// window carries (the main window, its child windows and every dialog).
//
// The application's display name stays unset on purpose: the toolkit would
// append it to every window title ("Velmar Tavolin Ferrox Info — Velmar
// Tavolin Ferrox"); a window's title is its caption and nothing else.
#pragma once

#include <QIcon>
#include <QString>

namespace zk {

// The name of the program's desktop entry, without ".desktop"; the install
// step writes the entry under this name.
inline const QString kDesktopEntryName = QStringLiteral("velmar-zk4");

// The program's own icon, in every size it is drawn in.
QIcon ProgrammSymbol();

// Sets the organisation and application name, the desktop entry's name and
// the icon of all windows. Called once the application object exists.
void DesktopIdentitaetSetzen();

}  // namespace zk
