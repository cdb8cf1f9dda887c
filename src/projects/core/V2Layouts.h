// Record layouts of the generation-2 project header files and how each field
// moves into the generation-3 header of its kind.
//
// A generation-2 project has one header file per document kind (".ZFA"
// quotes, ".ZFR" invoices, ".ZFB" purchase orders, ".ZFL" delivery notes,
// ".ZFT" appointments) in the shared record-file format: record 1 the file
// header, records 2..5 reserved, documents from record 6. Each row below
// moves one run of bytes: a text is copied with its full old width and
// filled up with blanks to the new width, a run of numbers is copied byte for
// byte, a row without a source writes blanks. Every other byte of the new
// record keeps the blank form of its header type (texts blanks, numbers and
// reserves 0 bytes), so the lock field of a converted header is free.
#pragma once

#include <span>

#include <QByteArray>
#include <QString>

namespace V2Layouts {

struct V2Feld {
    char art;           // 'T' text, 'N' number bytes, '-' no source: blanks
    qint16 von;         // offset in the generation-2 record (-1 for '-')
    qint16 breite;      // width in the generation-2 record (0 for '-')
    qint16 nach;        // offset in the generation-3 record
    qint16 zielBreite;  // width in the generation-3 record
};

struct V2Art {
    const char* v2Endung;   // ".ZFA"
    const char* v3Endung;   // ".Z3A"
    const char* aktEndung;  // ".Z5A": the current file of the kind, same layout as ".Z3A"
    qint16 v2Laenge;        // record length of the generation-2 file
    qint16 v3Laenge;        // record length of the generation-3 file
    const char* protokoll;  // line of the conversion log
    std::span<const V2Feld> felder;
    QByteArray (*leerSatz)();  // the blank form of the generation-3 header
};

// The five kinds in the order of the conversion: quotes, invoices, purchase
// orders, delivery notes, appointments.
std::span<const V2Art> Arten();

// The generation-3 record built from the generation-2 record `v2` (cut or
// filled up with 0 bytes to the kind's old length).
QByteArray Umsetzen(const V2Art& art, const QByteArray& v2);

}  // namespace V2Layouts
