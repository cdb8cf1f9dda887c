// The logic of the long-text editor (Tq4RTFTextFrm) without its widgets: the
// defaults of font and indents, the rule for the edited text handed back,
// and the text of a module picked with F2.
#pragma once

#include <optional>

#include <QString>

namespace Tq4RTFTextLogik {

inline constexpr double kTwipsJeCm = 566.93;

// An empty font name is the long-text print font glPPLTxtFont.
QString Schrift(const QString& pFontName);
// A size of 1 point or less is 10 points.
double Groesse(double pFontSize);
// Centimetres in twips.
inline double Twips(double cm) { return cm * kTwipsJeCm; }

// True when the control's plain text is one line end and nothing else: the
// editor then hands back an empty text.
bool NurZeilenende(const QString& text);

// The number of line feeds in `text` (a CR LF counts once).
int Zeilenvorschuebe(const QString& text);

// The text of the module in directory record `recNo` of the library, read
// with both files opened read-only; nothing for a record of 1 or less, a
// module without a text chain, or a record that cannot be read.
std::optional<QString> TextbausteinText(qint32 recNo);

}  // namespace Tq4RTFTextLogik
