// The texts of the generation-2 program: its text chains read line by line,
// the fixed-width lines joined into one text (as RTF for long texts and text
// modules) and written as a text chain of a current chain file.
#pragma once

#include <QString>
#include <QStringList>

#include "pricelist/core/Zk2Datei.h"

namespace zk::pricelist {

// Where a text file keeps its lines: the .ZSF of a price list (43
// characters) or the .ZTF of the text modules (60).
enum class Zk2TextArt { Artikel, Textbaustein };

// The most lines a chain gives.
inline constexpr int kZk2MaxZeilen = 1000;

// The lines of the chain that starts at record `start` of `datei`: the links
// are followed while they lie between 2 and 9999999 and name a whole record
// of the file, up to kZk2MaxZeilen lines.
QStringList Zk2KetteLesen(const Zk2Datei& datei, Zk2TextArt art, qint32 start);

// A text of the old files in the Windows code page, blanks trimmed on both
// sides (BIBModul01::OemAnsi in direction 1).
QString Zk2AusOem(QString text);

// A joined text in the frame of converted long texts: font glPPLTxtFont at
// 10 points, indents 1701 and 2551 twips, line spacing 200, tab stops every
// 1134 twips from 10206 to 24948.
QString Zk2RtfRahmen(const QString& text);

}  // namespace zk::pricelist

namespace modZk4_01 {

// Joins the lines of a generation-2 text: an empty record line of the
// article text file (43 characters of code 0) is a line feed, code 255 the
// paragraph mark; lines lose their trailing blanks and, unless `oemLassen`,
// are converted from OEM and trimmed; a hyphen at the end of a line before
// a lower-case letter (or at the end of the text) joins the words; other
// lines are followed by a blank unless they end a paragraph; every line that
// starts with "-" after the first such one begins a new paragraph. With
// `rtf` the lines are escaped for RTF, paragraphs are "\par " and the text
// stands in Zk2RtfRahmen's frame; without it paragraphs are CR LF.
QString Zk2ZeilenVerbinden(const QStringList& zeilen, bool rtf, bool oemLassen);

// Reads the chain at `start` of the article text file `zsf`, joins it and
// writes it into the chain file of `zmfKanal` as a new text chain of letter
// `art` owned by `artNr` (line width 102). The new chain's first block; 0
// when there is no text (a start of 0 or less, no line read); -1 when the
// chain could not be written (the storage layer said why).
qint32 Zk2LangtextUebernehmen(const QString& art, qint32 start, const QString& artNr,
                              const zk::pricelist::Zk2Datei& zsf, qint16& zmfKanal, qint32& zmfHoechster,
                              bool rtf);

// The same for a text module of `ztf` into the text file of `tbfKanal`:
// always RTF, owned by the module number `modulNr`, line width 107.
qint32 Zk2TextbausteinUebernehmen(const QString& art, qint32 start, const QString& modulNr,
                                  const zk::pricelist::Zk2Datei& ztf, qint16& tbfKanal, qint32& tbfHoechster);

}  // namespace modZk4_01
