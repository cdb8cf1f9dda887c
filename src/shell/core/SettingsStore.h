// The settings store: every folder and option setting read at start.
//
// G_Init runs once while the main window loads: it tests that the program key
// can be written, reads the locale separators, makes sure the user has
// settings (the installation's defaults, then the previous version's), builds
// the input masks' character sets and reads every setting into the session
// values named like the registry values. The options window writes them back
// into the same hive and key.
#pragma once

#include <QString>

namespace BIBModul01 {

// Copies the values of `key` from the machine hive into the user's hive.
// False when the installation's defaults are missing (a message has been
// shown; the caller ends the program).
bool Reg_Copy_Key(const QString& key);

// True: the program may run. False: a message has been shown and the caller
// ends the program. `fontSize` goes to the zoom computation.
bool G_Init(float fontSize);

// Builds the four character sets of the input masks and reads gSprache.
void InitZeichenSaetze();

// The help file name for the help language (glHelpLanguage), handed to the
// helper object: "Zk4_7-Help", or "Zk4_7-Help_E" when English is chosen and
// its file exists in the program folder.
void SetHelpFile();
QString HelpFileName();

}  // namespace BIBModul01
