// The dialog wrappers of Call02Bas for windows of later subsystems: the
// text-module search and the data-exchange window (see FreieFormelDialogs.h
// for how the windows are found and handed their values).
#pragma once

#include <QString>

namespace Call02Bas {

// "frmTBSuche": properties TopMost, pTbNr (the module number to preselect),
// pFilter, pOk and pSaNr (the chosen module's record number as
// text). `recNo` is pSaNr as a whole number; a number of 0 or less
// turns `ok` to 0. The main window shows the busy pointer meanwhile.
void TextbausteinSuchen(const QString& tbNr, const QString& filter, qint16& ok, qint32& recNo,
                        qint16 topMost);

// "ExImContrFrm": gParameter places 1 exchange kind (51 addresses, 500
// articles), 2 direction (0 import, 1 export), 3 and 4 further 16-bit values
// and 5 a 32-bit value; the window reads them, runs the exchange and ends on its own.
void ExImContrAufrufen(qint16 kind, qint16 direction, qint16 value1, qint16 value2, qint32 value3);

}  // namespace Call02Bas
