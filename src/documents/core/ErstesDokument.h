// The gate of every document list: the first document of a kind.
//
// First the project conversion runs (it lives with the projects, so the
// caller passes it in); a project that still has to be converted and was
// not opens no list. Then: a kind's header file holds a document exactly
// when it is at least six records long (records 2 to 5 are reserved). When
// it holds none, the user is asked whether to create the first one and for
// its number; the new header, filled with the defaults, goes to record 6.
// Another copy may create a document while the questions are open: the new
// header is inserted by its number under the structure lock, which finds
// that document, so neither is lost (a number both chose is shown as
// existing and the file holds a document). Records 2 to 5 are never
// written: the project header in the quote file and the invoicing-law
// switch in the invoice file stay as they are.
#pragma once

#include <functional>

#include <QString>

namespace modZk4_01 {

// Asks for the number of the first document with the prompt given; the
// number as entered (upper-cased by the input mask), empty after Cancel.
using NummerAbfrage = std::function<QString(const QString& prompt)>;

// Converts a project of the previous file generation: true when the project
// may be used (nothing to convert, or converted), false when it was not
// converted (declined, or the backup or the conversion failed). An empty step counts as nothing to convert.
using Konvertierung = std::function<bool()>;

// -1 when the kind's file of the current project holds a document (already,
// the one just created, or another copy's of the number given); 0 when the
// conversion answered false (nothing else happens then), the user cancelled
// the question or the number prompt, gave an empty number, or the file could
// not be opened or written.
qint16 ErstesDokumentAnlegen(qint16 art, const Konvertierung& konvertierung,
                             const NummerAbfrage& nummerAbfrage);

}  // namespace modZk4_01
