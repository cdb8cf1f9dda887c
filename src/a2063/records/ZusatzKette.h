// The mechanism the additional-field records share: a record of fixed length
// kept as a chain of one type letter in a chain file under its owner's key,
// read as one text and written back with its blocks reused, and the fields at
// their fixed character positions (texts padded with blanks, Doubles as their
// 8 bytes).
//
// A stored record shorter than its length reads as if the missing characters
// were blanks. A read keeps to a block list of 100 lines and the end mark (a
// longer chain is a failed read, never a longer list); a write's list holds
// at least the lines of the record it writes.
#pragma once

#include <QList>
#include <QString>

namespace zk::a2063 {

// The chain of one kind of record.
struct ZusatzKettenArt {
    qint16 breite;   // characters a line
    QString art;     // the chains' type letter
    int satzLaenge;  // characters of the record
};

// Where one field lies.
struct ZusatzFeldLage {
    int position;  // from 1
    int breite;
    bool zahl;       // a Double (8 characters), else a text
    bool kleinNull;  // a number read below 0.0000001 becomes 0
};

// The chain file an owner's records live in: its channel and highest block.
struct ZusatzKettenDatei {
    qint16 kanal = 0;
    qint32 letzter = 0;
};

// The stored record whose chain starts at `anfang` (below 2: none, an empty
// text); `bloecke` receives the chain's blocks, `datei.letzter` the file's
// highest block. A damaged chain has been reported by the chain layer and
// gives the lines it read.
QString ZusatzSatzLesen(const ZusatzKettenArt& k, qint32 anfang, const QString& besitzer,
                        ZusatzKettenDatei& datei, QList<qint32>& bloecke);

// Writes `text` over the record whose chain starts at `anfang` (below 2: a new
// one) into the blocks `bloecke` that its read gave, and returns its first
// block; 0 (nothing written) for a blank text; `anfang` unchanged when the
// write fails.
qint32 ZusatzSatzSchreiben(const ZusatzKettenArt& k, qint32 anfang, const QString& besitzer,
                           ZusatzKettenDatei& datei, QList<qint32>& bloecke, QString text);

// A field read from a record text: the text without trailing blanks, or the
// number (0 when its bytes are not all there).
QString ZusatzFeldText(const QString& satz, const ZusatzFeldLage& l);
double ZusatzFeldZahl(const QString& satz, const ZusatzFeldLage& l);

// The record text `satz` (filled with blanks where it is too short) with a
// field put in place: a text padded or cut to the width, a number as its 8 bytes.
void ZusatzFeldSetzen(QString& satz, const ZusatzFeldLage& l, const QString& text, double zahl);

}  // namespace zk::a2063
