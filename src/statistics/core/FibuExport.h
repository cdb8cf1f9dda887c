// The accounting files of the invoice list, written as tab-separated text
// into the export folder: the internal file (one booking line per invoice on
// one of three revenue accounts by VAT rate and country) and the shared
// pieces of both exports: the range of invoice numbers compared as text,
// the configuration of the maker-internal mode and the number text.
//
// The configuration is stored as machine-wide values under the program key
// (nothing is built in); a missing value is named and nothing is written.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

#include "base/records/DocumentRecords.h"

namespace zk::statistics {

// The parameters of an accounting export as the user typed them.
struct FibuBereich {
    QString von, bis;  // invoice numbers, compared as texts
    QString buchDat;   // booking date, written as typed
};

// What is wrong with a typed range and booking date: the field (0 from,
// 1 to, 2 the booking date) and the message; `feld` -1 when they are sound.
// The range must end somewhere and not end before it begins; the booking
// date is a date of the form "yyyymmdd" that exists.
struct FibuEingabeBefund {
    int feld = -1;
    QString text;
};
FibuEingabeBefund FibuEingabePruefen(const FibuBereich& b);

// True when the trimmed invoice number lies in the range (character codes).
bool ImBereich(const QString& nr, const FibuBereich& b);

// Reads the machine-wide value `name`; empty when missing or blank.
QString FibuWert(const QString& name);

// The three revenue accounts of the internal file.
struct FibuInternKonten {
    QString inland, deCz, sonst;
};
inline constexpr char kWertInland[] = "FibuErloesInland";
inline constexpr char kWertDeCz[] = "FibuErloesDECZ";
inline constexpr char kWertSonst[] = "FibuErloesSonst";
// The accounts, or the names of the values that are missing in `fehlt`.
std::optional<FibuInternKonten> FibuInternKontenLesen(QStringList& fehlt);

// The debtor account of a customer match code, empty when none.
using DebitorSuche = std::function<QString(const QString& match)>;

// The lines of the internal file: the header row and one line per invoice
// of the open invoice file `kanal` (records 6 .. `letzter`) in the range.
QList<QStringList> FibuInternZeilen(qint16 kanal, qint32 letzter, const FibuBereich& bereich,
                                    const FibuInternKonten& konten, const DebitorSuche& debitor);

// "yyyymmdd" of a day number, empty for 0.
QString BelegDatum(qint32 tag);

// The message after a file was written.
QString FibuMeldung(const QString& datei);

}  // namespace zk::statistics
