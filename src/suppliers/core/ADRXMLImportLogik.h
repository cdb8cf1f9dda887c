// The options of the XML address import without widgets: the chosen file
// and the three options (update existing addresses, create missing ones,
// create missing branches), handed to the address editor's import.
#pragma once

#include <QString>

class ADRXMLImportLogik {
public:
    // The dialog's state: no file, all options ticked, OK off until a file is chosen.
    QString Datei;
    bool Option[3] = {true, true, true};
    bool OkAktiv = false;

    // What the editor reads afterwards.
    QString pXMLImportQuellDatei;
    bool pXMLImportFlag1 = false;
    bool pXMLImportFlag2 = false;
    bool pXMLImportFlag3 = false;

    // Asks for the file; a cancelled choice leaves everything as it was.
    // True when a file was chosen.
    bool DateiWaehlen();
    // OK: false (text 37915 shown, the dialog stays) when neither address
    // option is ticked; else the results are set.
    bool Ok(const QString& titel);
    // Cancel: no file, the first two flags off.
    void Abbrechen();
};
