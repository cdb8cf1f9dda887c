// Language, shell and file routines: the interface and print language and the
// start of the text catalogue, file lists, the write test of a folder, the
// desktop's browser and mail program, web pages and the online documentation.
#pragma once

#include <QString>
#include <QStringList>

namespace BIBModul01 {

// Reads both languages (an empty one becomes "Austria" and is written back),
// sets gSprache, starts the text catalogue and sets gTextJa and gTextNein.
// -1 when the catalogue started; the caller ends the program on 0.
int SpracheLesen();

// The names of the plain files matching `maske` (a folder and a file pattern,
// "/data/*.ZMP"), sorted, at places 1..anzahl; place 0 empty.
void DateiListe(const QString& maske, QStringList& liste, qint32& anzahl);

// True when a file can be created, written and deleted in `ordner`.
bool VerzeichnisSchreibTest(const QString& ordner);

// The program the desktop opens files of `extension` (".htm", ".pdf") with:
// the opener of the desktop when it exists and a handler is registered for the
// type, else empty text.
QString OeffnenBefehl(const QString& extension);

// browser: a program opens web pages (its name goes to gBrowserBefehl);
// mail: a program takes mail from the program.
void BrowserMapiPruefen(bool& browser, bool& mail);

// Opens a web address (http, https, or a bare "www.firma.at") or a local file
// given by its absolute path in the desktop's browser; other schemes are not opened.
// Nothing happens when no browser is known; a failed start shows text 45600.
void HtmlAnzeigen(const QString& dateiOderAdresse);

// The address of the online documentation page.
QString OnlineDokuAdresse();
// Opens the online documentation page in the desktop's browser; without one
// the user is told so.
void OnlineDokuOeffnen();

}  // namespace BIBModul01
