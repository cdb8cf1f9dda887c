// Free texts in continuation chains, and the copy of a chain into another
// companion file.
//
// A text is stored cut into lines of a fixed width, the last one filled up
// with a fill character; reading joins the lines again. Block handling is
// DB_Folgedaten's (Chains.h), which also reports damaged chains and file
// failures.
#pragma once

#include <optional>

#include <QList>
#include <QString>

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
// or more, or more lines than the list holds, is refused with a message box
// naming the owner key; the chain, its head in bloecke[1] and `text` are left
// as they were. After a successful write `text` holds the text as stored,
// without the fill. Returns false after a refusal, a damaged chain or a file
// failure.
bool DB_TextLines(qint16 modus, qint16 breite, const QString& art, const QString& schluessel, qint16& kanal,
                  qint32& hoechster, QList<qint32>& bloecke, QString& text, qint16 fuellZeichen);

// Copies the chain whose head is `kopf` (read with up to `kapazitaet` lines
// from the source file) into a new chain of the target file under the target
// key, with `neueArt` as its letter when given (then `art` takes it too);
// `kopf` becomes the new chain's head. A head of 0 or less gives 0 and copies
// nothing. After a failed write `kopf` is 0: the copy never shares the
// source's blocks. Returns false when the source was damaged or a file
// failed; a damaged source is copied as far as it could be read.
bool DB_FolgedatenKopieren(qint32& kopf, qint16 breite, QString& art, qint16 kapazitaet,
                           const QString& quellSchluessel, qint16& quellKanal, qint32& quellHoechster,
                           const QString& zielSchluessel, qint16& zielKanal, qint32& zielHoechster,
                           const std::optional<QString>& neueArt = std::nullopt);

}  // namespace BIBModul01
