// The folders and files the program works with (program, projects, addresses,
// export, temporary, archive, ...), the text-module folder, the letterheads,
// the browser command and the help file. Start-up reads them from the
// settings; the options dialog changes them.
//
// One instance for the run: folderSettings(); tests install fresh ones with
// SessionScope (base/core/Session.h).
#pragma once

#include <QString>

#include "base/core/ProcessWide.h"

namespace zk {

struct FolderSettings {
    QString glExePf;            // program folder (read-only share folder)
    QString glExpPf;            // export folder
    QString glTmpPf;            // temporary folder
    QString glPrjPf;            // projects folder
    QString glAdrPf;            // address folder
    QString gTextbausteinPf;    // text-module folder: glAdrPf + "Textbausteine"
    QString glUsrHom;           // the user's home folder
    QString glStmPf;            // master-data folder
    QString glArchPf;           // archive folder
    QString glDruDokPf;         // folder of printed documents
    QString glBerichtPf;        // folder of the report files
    QString glTq2Dat;           // data folder of the older generation-2 program
    QString glDocVorlPf;        // document templates of the text server
    QString glABBDat;           // data file path shown by the options window
    QString glHBVDat;           // data file path shown by the options window
    QString glZk4DrckKopfPfad;  // folder of the letterheads
    QString gBrowserBefehl;     // program that opens web pages
    QString gHilfeDatei;        // help file name handed to the helper object (our name)

    static FolderSettings& current() { return ProcessWide<FolderSettings>::get(); }
};

inline FolderSettings& folderSettings() { return FolderSettings::current(); }

}  // namespace zk
