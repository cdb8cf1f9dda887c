// The defined default of documents made for records: the font that runs
// without a font of their own are read, shown and written in.
//
// A QTextDocument takes the application font as its default once a
// QApplication exists, and the RTF writer writes the document's default font
// for runs that name none. Documents that are read from or written to the
// record files therefore start with this font instead, so that a long text
// comes out of the program the same with or without a window system.
#pragma once

#include <QFont>

class QTextDocument;

namespace zk::richtext {

inline constexpr const char* kRecordFontFamily = "Arial";
inline constexpr double kRecordFontPointSize = 10.0;

// Arial 10 pt.
QFont RecordDefaultFont();

// Gives `doc` the record default font (nothing else changes).
void SetRecordDefaults(QTextDocument& doc);

}  // namespace zk::richtext
