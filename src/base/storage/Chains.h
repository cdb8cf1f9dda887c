// Continuation chains: variable-length line data of one owner record, kept
// as a linked sequence of fixed-size blocks in a companion file.
//
// DB_Folgedaten is the one routine that opens a companion file and reads or
// writes a whole chain; every other chain routine goes through it, except the
// copies of many chains at once (DB_FolgedatenRohLesen and
// DB_FolgedatenRohSchreiben below), which share its checks and its order of
// writes but take one lock for all the chains they read or write. The block
// layout is in ChainFormat.h. The caller owns two lists:
//   zeilen   the lines, index 1 to its capacity (zeilen.size() - 1); index 0 stays empty;
//   bloecke  the block of each line, index 1 to at least the line count + 1;
//            entry 1 is the chain's head, entry count + 1 is 0 after a write.
// The caller reads the head from the owner record into bloecke[1] before a
// read, passes the list that the read filled unchanged to the write of the
// same chain (or a list of zeros for a new chain), and stores bloecke[1]
// back into the owner record after a successful write.
#pragma once

#include <vector>

#include <QList>
#include <QString>
#include <QStringList>

#include "base/platform/MessageRequest.h"

namespace BIBModul01 {

namespace FolgedatenModus {
enum : qint16 { Oeffnen = 0, Lesen = 1, Schreiben = 2 };
}

// Mode 0 opens `pfad` with access mode 200 through DB_Open (channel, highest
// = the header's last record, *warOffen = its KanWasOpen flag); close it with
// DB_Close and the same flag. Mode 1 reads the chain whose head is bloecke[1]
// into the lists and sets `anzahl`; mode 2 writes zeilen[1..anzahl] as the
// chain. `hoechster` receives the highest block in use (after a write, the
// new one). Ok on success; failed after a refused damaged chain, a file
// failure (reported through the storage error handler with all four buttons)
// or a mode other than 0, 1 or 2. A refused chain shows nothing: the result
// holds one message for each failed check (FolgedatenFehlerText, critical,
// titled with text 1110), which the caller shows once the call returned.
// Retry repeats the failed step; cancel and ignore both end the call with
// failure, since skipping one block would break the chain. A channel that
// is not open, or whose record length is not the block size (11 + key
// length + width), is refused before anything is read or written.
//
// Reading takes a short read lock over the file's data for the whole read,
// and reads a chain's blocks a run of consecutive blocks at a time (a chain
// written in one go stands in consecutive blocks).
// A head of 1 or less is an empty chain. The chain holds as many lines as
// its first block says (when it says more than 0): reading stops there, so
// leftover links behind the last line are not followed. Lines come back as
// stored, width characters each. Damaged chains are refused with checks
// F001 (sequence number), F002 (type letter), F003 (a line count above 20000
// that exceeds the list, or one below 0), F004 (a link beyond the highest
// block or beyond the end of the file; a loop always fails F001) and F005
// (the line count differs from the lines found); the lines read so far stay
// in the lists.
//
// Writing holds a write lock over the file's data for the whole write, and
// first finishes a move that a killed copy left unfinished (MoveJournal.h).
// Lines shorter than the width are padded with NUL characters in the
// caller's list; longer ones are cut. The blocks of the list are reused in
// line order; an entry below 2, above the highest block in use, or naming a
// block already used by an earlier line gets a new block at the end of the
// file. Surplus blocks of a longer previous version stay unreferenced. The
// blocks are written in an order that keeps the chain on disk readable and
// consistent after every single write: new and unreferenced blocks first,
// then the raised highest block number, then the chain's own blocks (the
// head first when the chain does not grow; else its last block first, then
// the head). Blocks that follow each other in this order, in line order and
// on disk go in one write: a kill inside it cuts it at a 4096-byte boundary,
// which leaves the blocks before the cut written, as a kill between their
// single writes would. So a failed write leaves the old chain or a consistent
// mix of old and new lines; the caller's block list is then as before the call
// (`hoechster` says what block 1 holds), and writing again succeeds. Writing 0 lines sets
// bloecke[1] to 0 and writes nothing.
zk::WithMessages DB_Folgedaten(qint16 modus, const QString& pfad, qint16 breite, const QString& art,
                               const QString& schluessel, qint16& kanal, qint32& hoechster,
                               QStringList& zeilen, QList<qint32>& bloecke, qint16& anzahl,
                               bool* warOffen = nullptr);

// Many chains at once, their lines as stored (Windows-1252 bytes, which a
// mode 1 read and a mode 2 write of them convert both ways unchanged): one
// chain's head, line width, letter, most lines, owner key, and its lines
// (anzahl lines of breite bytes, in line order); after a read, the block of
// each line too (index 1 to anzahl, as a mode 1 read lists them).
struct RoheKette {
    qint32 kopf = 0;
    qint16 breite = 0;
    QString art;
    qint16 kapazitaet = 0;
    QString schluessel;
    QByteArray zeilen;
    qint16 anzahl = 0;
    QList<qint32> bloecke;
};

enum class RohLesen { Gelesen, Beschaedigt, Fehler };

// Reads every chain of `ketten` from `kanal` under one read lock, each as a
// mode 1 read with its capacity would (a head of 1 or less: no lines).
// Beschaedigt when a chain fails a check (no message: a mode 1 read of it
// returns the message), Fehler after a file failure (reported through the
// storage error handler).
RohLesen DB_FolgedatenRohLesen(qint16 kanal, qint32& hoechster, std::vector<RoheKette>& ketten);

// Writes every chain of `ketten` with one line or more into `kanal` as a new
// chain (owner key `schluessel`, letter `art`) and sets `kopf` to its head
// (0 for a chain without lines), all under one structure lock: the blocks in
// list order behind the highest block, up to 1 MiB a write, then the
// raised highest block once. Nothing refers to the new blocks before the
// caller stores the heads, so a kill at any moment leaves the file as it was
// to every reader. Each chain's blocks are those a mode 2 write of a new
// chain would write at that place. After a failure every `kopf` is 0.
bool DB_FolgedatenRohSchreiben(qint16 kanal, qint32& hoechster, std::vector<RoheKette>& ketten);

// The message of a failed chain check: the code and its text (e.g.
// "F001 - ..."), the detail, the owner key and the type letter with its
// description.
QString FolgedatenFehlerText(const QString& pruefung, const QString& detail, const QString& schluessel,
                             const QString& art, qint16 kanal);

// " (description)" of a chain's type letter, or an empty text when the
// description is empty. "F" depends on the channel's file: bill of quantities
// (PLT) or PAF.
QString FolgedatenArtText(const QString& art, qint16 kanal);

}  // namespace BIBModul01
