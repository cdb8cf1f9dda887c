// The export options of the module table without their widgets: the file
// name as the caller reads it, the file type and the meaning of the module
// columns, and the check before the dialog closes.
#pragma once

#include <QString>

class Liz2004ExpLogik {
public:
    // The two information lines.
    static QString Rechnungsliste();  // gProjekt + ".Z5R"
    static QString Lizenzdaten();     // glAdrPf + "STAMM___.LIV"

    // The name without ".XLS" or ".TXT" (in any case) at its end.
    QString FileName() const;
    // "Export": false with the message when the name is blank.
    bool Exportieren();
    // Escape: nothing is exported.
    void Abbrechen() { ExitOk = false; }

    QString dateiname;  // TqTextBox1(2)
    bool xls = true;
    bool Wert = false;
    bool ExitOk = false;
};
