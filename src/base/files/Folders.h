// Changing the current folder, and testing and deleting folders.
#pragma once

#include <QString>

namespace BIBModul01 {

// Makes `pfad` the current folder. When the folder does not exist or cannot
// be entered, the export folder glExpPf is tried instead; an empty path is
// replaced by the current folder. At most three attempts; on return `pfad`
// holds the folder that was made current (after three failures the next
// replacement, which was not tried). Never reports.
void VerzeichnisWechseln(QString& pfad);

// True when the path, without one trailing "/", exists (a file counts as
// well); false for an empty path.
bool VerzeichnisExistiert(const QString& pfad);

// Deletes the folder with everything in it through ShellFileOperation:
// `keineRueckfrage` deletes without asking, `still` with `keineFehleranzeige`
// shows no error message (`keineFehleranzeige` alone does not). An empty
// folder text does nothing; a link is removed, not what it points to.
void VerzeichnisLoeschen(const QString& ordner, bool keineRueckfrage, bool still, bool keineFehleranzeige);

}  // namespace BIBModul01
