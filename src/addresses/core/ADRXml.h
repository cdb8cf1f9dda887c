// What the XML exchange of addresses hands in and out: the rows of the print
// wizard's grid for the export, and the import's log, which the import
// returns as data for the window to show or print.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace zk::xml {
struct XmlResult;
}

namespace ADRXml {

// One row of the wizard's grid: column 1 holds the mark ("-1" marked, "0"
// not), column 8 the address's record number. When the row also gives the
// match code it showed, the record number is checked against it before the
// export reads it and follows the address when another user moved it (an
// address that is gone is left out).
struct ExportZeile {
    QString mark;
    QString satzNr;
    QString match = {};
};

// The log of one import run. Match codes of new and updated addresses stand
// in their 10-character form; every other entry names the address (as
// written) and what was left out.
struct ImportProtokoll {
    bool gelesen = false;      // the file was loaded and its version accepted
    QStringList ungueltig;     // invalid match codes, as written
    QStringList neu;           // new addresses
    QStringList aktualisiert;  // updated addresses
    QStringList neueBranchen;  // branch numbers added to the directory
    QStringList gesperrt;      // addresses skipped because another user edits them
    QStringList verworfen;     // entries out of range: "<match>: <element> <value>"
};

// The import's title, its closing question (Yes prints the log) and the
// title of the log.
inline constexpr const char* kImportTitel = "XML Import von Adressdaten";
inline constexpr const char* kProtokollFrage =
    "Der Adressimport abgeschlossen ist abgeschlossen. Möchten Sie ein Protokoll übder die durchgeführten "
    "Tätigkeiten erhalten?";
inline constexpr const char* kProtokollTitel = "Protokoll über durchgeführten XML-Adressimport";

// One section of the printed log: its caption and its entries.
struct ProtokollAbschnitt {
    QString caption;
    QStringList entries;
};

// The sections of the log in print order, each only when it has entries:
// invalid, new and updated match codes, new branches, then the addresses
// skipped under another user's edit lock and the entries left out.
QList<ProtokollAbschnitt> ProtokollAbschnitte(const ImportProtokoll& log);

// Shows why a document could not be loaded: the layer's message, the byte
// position of a parse error and the file.
void LadefehlerZeigen(const zk::xml::XmlResult& result, const QString& file);

}  // namespace ADRXml
