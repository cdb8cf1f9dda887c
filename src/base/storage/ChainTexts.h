// Free texts in continuation chains, and the copy of a chain into another
// companion file.
//
// A text is stored cut into lines of a fixed width, the last one filled up
// with a fill character; reading joins the lines again. Block handling is
// DB_Folgedaten's (Chains.h), which also reports file failures and returns
// the messages of damaged chains. None of these routines shows a message:
// each hands its messages up in its result, in the order they arose, and the
// caller that talks to the user shows them (zk::ShowMessages).
#pragma once

#include <optional>
#include <vector>

#include <QList>
#include <QString>
#include <QStringList>

#include "base/platform/MessageRequest.h"

namespace BIBModul01 {

// Mode 1 reads the chain whose head is bloecke[1] into `text`; mode 2 writes
// `text` as the chain; any other mode does nothing. The chain may hold
// bloecke.size() - 2 lines (the list's highest index less 1).
//
// Reading joins the lines and hands back the text without the padding of the
// fixed-width lines: trailing blanks, NUL characters and fill characters are
// removed; a text that then ends in a form feed gets one blank after it.
//
// Writing: an empty text sets bloecke[1] to 0 and writes nothing. With a fill
// code above 31, trailing control characters are dropped back to the last
// character of code 32 or more or the last form feed, which stay. The text is
// filled with the fill character to whole lines. A text needing 32700 lines
// or more, or more lines than the list holds, is refused with a message
// naming the owner key (text 18995, critical, titled with text 780); the
// chain, its head in bloecke[1] and `text` are left as they were. After a
// successful write `text` holds the text as stored, without the fill. Fails
// after a refusal, a damaged chain (with its messages) or a file failure.
zk::WithMessages DB_TextLines(qint16 modus, qint16 breite, const QString& art, const QString& schluessel,
                              qint16& kanal, qint32& hoechster, QList<qint32>& bloecke, QString& text,
                              qint16 fuellZeichen);

// The text of a chain's lines as a mode 1 read of DB_TextLines hands it
// back: lines 1 to `anzahl` of `zeilen` joined, without the padding.
QString DB_TextAusZeilen(const QStringList& zeilen, qint16 anzahl, qint16 fuellZeichen);

// Copies the chain whose head is `kopf` (read with up to `kapazitaet` lines
// from the source file) into a new chain of the target file under the target
// key, with `neueArt` as its letter when given (then `art` takes it too);
// `kopf` becomes the new chain's head. A head of 0 or less gives 0 and copies
// nothing. After a failed write `kopf` is 0: the copy never shares the
// source's blocks. Fails when the source was damaged (with the read's
// messages) or a file failed; a damaged source is copied as far as it could
// be read.
zk::WithMessages DB_FolgedatenKopieren(qint32& kopf, qint16 breite, QString& art, qint16 kapazitaet,
                                       const QString& quellSchluessel, qint16& quellKanal,
                                       qint32& quellHoechster, const QString& zielSchluessel,
                                       qint16& zielKanal, qint32& zielHoechster,
                                       const std::optional<QString>& neueArt = std::nullopt);

// One chain of DB_FolgedatenKopierenAlle: the head to copy (the copy's head
// after the call) and the arguments DB_FolgedatenKopieren takes for it.
struct KettenKopie {
    qint32* kopf = nullptr;
    qint16 breite = 0;
    QString art;
    qint16 kapazitaet = 0;
    QString quellSchluessel;
    QString zielSchluessel;
};

// Copies the chains of `ketten` as DB_FolgedatenKopieren would one after the
// other, until the first that fails, and with the same bytes in the target
// file; but reads them all under one read lock of the source and writes them
// all under one structure lock of the target, the highest block raised once.
// A head of 0 or less stays as it is. A source chain that fails a check
// makes it copy them one by one after all (the result holds their messages).
// After a file failure every head it was to copy is 0.
zk::WithMessages DB_FolgedatenKopierenAlle(const std::vector<KettenKopie>& ketten, qint16& quellKanal,
                                           qint32& quellHoechster, qint16& zielKanal, qint32& zielHoechster);

}  // namespace BIBModul01
