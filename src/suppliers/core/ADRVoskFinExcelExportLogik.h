// The address export for the accounting product without widgets: every
// address, or those with a debtor account number or an invoice match code,
// as a 40-column workbook (German titles in row 1, all cells texts), the
// first telephone number split into its parts, saved in the export folder
// and opened with the desktop's program.
#pragma once

#include <array>

#include <QString>

#include "base/workbook/Workbook.h"

class ADRV3Cls;

class ADRVoskFinExcelExportLogik {
public:
    static constexpr int kSpalten = 40;

    ADRV3Cls* pcADR = nullptr;
    // The options of the window.
    bool Alle = true;               // Chk(0)
    bool MitDebitor = false;        // Chk(1)
    bool MitReMatch = false;        // Chk(2)
    bool UidAlsName = false;        // Chk(4): VAT number into column 2
    bool MtgNrAlsGruppe = false;    // Chk(5): member number into column 27
    bool ReMatchAlsExtern = false;  // Chk(6): invoice match code into column 30

    // The 40 column titles.
    static const std::array<QString, kSpalten>& Titel();

    // A telephone number as country, area, main number and extension.
    struct Telefon {
        QString land, vorwahl, nummer, durchwahl;
    };
    static Telefon TelefonZerlegen(const QString& text);

    // The output file as written: glExpPf, "AdrVoskFin", ".xlsx".
    static QString Datei();
    // The sheet of the addresses the options choose.
    zk::workbook::Sheet Blatt() const;
    // Writes the workbook through a temporary file and opens it; false when
    // it could not be written (the message is shown) or opened.
    bool AdressenExportieren();
};
