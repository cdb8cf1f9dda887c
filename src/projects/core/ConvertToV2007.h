// Converting a project of the previous file generation into the current one.
//
// The previous generation keeps the header files ".Z3A" ... ".Z3T" and the
// continuation file ".Z3F"; the current one the same records under ".Z5A"
// ... ".Z5F". Only the position lines of the positions chains differ: the
// previous generation marks a row's type in the first character of the
// article number, the current one keeps it in the row-type field. The
// conversion packs both generations' files into <project>.Zk4PRJ first,
// then puts the old files in the place of the current ones and moves the
// marks of the position lines. A project whose quote file holds a quote, or
// that has no ".Z3A" left, is not touched.
#pragma once

#include <QByteArray>

namespace modZk4_01 {

// True when the project may be used: nothing to convert, converted, or
// converted by another desk while the questions were open. False
// when the user declined, the backup was not written, a file could not be
// claimed or deleted (all renamed files stay as they were), or the
// continuation file could not be converted. Asks and reports itself.
bool ConvertToV2007();

// Moves the row-type mark of one 160-byte continuation block of a positions
// chain ("A", "R", "B", "L", "G") from the article number into the row-type
// field: "*", "T", "Z" and "U" marks, and the sum rows "SZ" and "SG". Any
// other block, and an article number that starts otherwise (also "S100"),
// stays as it is. True when the block was changed.
bool PositionsBlockUmstellen(QByteArray& block);

}  // namespace modZk4_01
