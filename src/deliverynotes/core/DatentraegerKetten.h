// The chains a data carrier carries, read and written in `.Z5F`: chain
// texts (long texts, a quote's text and note) and calculation lines
// (formula in characters 1 to 52, the result as a packed double in 53 to
// 60), and the project files a carrier run opens for as long as it runs.
#pragma once

#include <QList>
#include <QString>

#include "base/records/DocumentRecords.h"
#include "base/storage/OffenerKanal.h"

namespace zk::deliverynotes {

struct RechenZeile {
    QString ansatz;  // characters 1 to 52 as stored
    double ergebnis = 0;
};

// The project's header file `endung` (".Z5L", ".Z5A") by record and its
// `.Z5F`; ok() when both opened (the storage layer said why not).
struct TraegerDateien {
    explicit TraegerDateien(const QString& endung);
    bool ok() const { return kopf.nr > 0 && folge.nr > 0; }
    zk::OffenerKanal kopf;
    zk::OffenerKanal folge;
    qint32 hoechster = 0;  // `.Z5F`'s highest block, kept current
};

// The text of the chain at `start`; false when it could not be read.
bool TextLesen(TraegerDateien& d, qint32 start, qint16 breite, const char* art, const QString& schluessel,
               QString& text);
// `text` as a new chain; `start` its first block (0 for an empty text).
bool TextSchreiben(TraegerDateien& d, qint16 breite, const char* art, const QString& schluessel, QString text,
                   qint32& start);

// The positions of the document `nummer` of kind `art` ("L", "A") from
// block `start`, index 1 on; none when `start` holds none.
bool PositionenLesen(TraegerDateien& d, const char* art, const QString& nummer, qint32 start,
                     QList<GLTyp::PosSatz>& pos);
// `pos` (index 1 on) as a new positions chain; `start` its first block (0 for none).
bool PositionenSchreiben(TraegerDateien& d, const char* art, const QString& nummer,
                         QList<GLTyp::PosSatz>& pos, qint32& start);

bool RechnungLesen(TraegerDateien& d, qint32 start, const char* art, QList<RechenZeile>& zeilen);
bool RechnungSchreiben(TraegerDateien& d, const char* art, const QList<RechenZeile>& zeilen, qint32& start);

}  // namespace zk::deliverynotes
