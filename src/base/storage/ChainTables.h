// Tables of fixed records in continuation chains, one record per line.
//
// DB_FolgedatenSatzTabelle keeps records of 102 characters (code, text,
// short text, two doubles and two integers); DB_FolgedatenZeilenTabelle keeps
// GLTyp::FolgeZeile lines of 109 characters. Both build or split the lines
// and leave all block handling to DB_Folgedaten (Chains.h); a line table
// whose block list names no block goes in as its bytes through
// DB_FolgedatenRohSchreiben, with the same blocks and writes. The record lists
// use indexes 1 to their capacity (size() - 1); index 0 stays unused. A read
// of a damaged chain hands DB_Folgedaten's messages up in its result, for the
// caller to show.
#pragma once

#include <QList>
#include <QString>

#include "base/platform/MessageRequest.h"
#include "base/records/BillOfQuantitiesRecords.h"

namespace BIBModul01 {

// One record of DB_FolgedatenSatzTabelle. Its line is a
// GLTyp::FolgedatenSatzZeile (base/records/PriceListRecords.h): the fields
// of the same names, the bytes between them as its blank form has them.
struct FolgedatenSatz {
    QString Nummer = QString(15, QLatin1Char(' '));  // code; its first character is the record's kind
    QString Text = QString(40, QLatin1Char(' '));
    QString Kurztext = QString(4, QLatin1Char(' '));
    double Zahl1 = 0.0;
    double Zahl2 = 0.0;
    qint16 Ganzzahl = 0;
    qint32 Lang = 0;

    bool operator==(const FolgedatenSatz&) const = default;
};

// Mode 1 reads the chain whose head is bloecke[1] into saetze[1..anzahl]
// (records of kind "I" or "E", either case, get both numbers and Ganzzahl 0);
// mode 2 writes saetze[1..anzahl] as the chain. After a successful write
// `anzahl` is -1 when a written record's code begins with "R", else 0; an
// empty write (anzahl below 1) sets bloecke[1] to 0 and `anzahl` to 0. A chain
// longer than the list grows the list. Fails after a damaged chain or
// a file failure (a failed write keeps `anzahl`).
zk::WithMessages DB_FolgedatenSatzTabelle(qint16 modus, const QString& art, const QString& schluessel,
                                          qint16& kanal, qint32& hoechster, QList<FolgedatenSatz>& saetze,
                                          QList<qint32>& bloecke, qint16& anzahl);

// Mode 1 reads the chain into saetze[1..anzahl] and counts in `markiert` the
// lines whose marker is "K" (the lines' closing field `Abschluss` is not
// stored: the records keep theirs). Mode 2 writes saetze[1..anzahl]: a
// record whose text and number both compare below blanks (never filled) is
// cleared first; a number below blanks becomes blanks and a kind letter
// below a blank a blank; after its line is built, the record's 4-character
// field is trimmed of blanks and stored back left-aligned. `flags` gets bit
// 3 set when such a field is not empty and bits 4, 5, 6 when the first,
// second, third flag number is above 0 (bits are never cleared). These
// changes stay in the caller's records. Fails after a damaged chain
// or a file failure.
zk::WithMessages DB_FolgedatenZeilenTabelle(qint16 modus, const QString& art, const QString& schluessel,
                                            qint16& kanal, qint32& hoechster,
                                            QList<GLTyp::FolgeZeile>& saetze, QList<qint32>& bloecke,
                                            qint16& anzahl, QString& flags, qint16& markiert);

}  // namespace BIBModul01
