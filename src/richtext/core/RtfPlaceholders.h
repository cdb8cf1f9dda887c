// Filling placeholders of an RTF source with values: letterheads, form
// templates, labels and invoice texts hold literal placeholders such as
// "<PFAD>" in their RTF source.
//
// The fill is one pass over the source: each placeholder found is replaced
// by its value, and what a value brings in is never scanned again, so a
// customer named "<UIDNR>" prints that text. Every value is escaped for RTF
// on the way in (EscapeValue): a value can add text, never a control word
// or a group.
#pragma once

#include <QByteArray>
#include <QString>

#include <utility>
#include <vector>

namespace zk::rtf {

// A placeholder as it stands in the source (Windows-1252) and its value.
using Placeholder = std::pair<QString, QString>;

// `value` as RTF text: "\", "{" and "}" behind a backslash; tab, line feed
// and carriage return as \tab and \line; other control characters left out;
// other characters outside ASCII as \'hh in Windows-1252, those without a
// Windows-1252 code as \uN? (N the UTF-16 unit as a signed 16-bit number).
QByteArray EscapeValue(const QString& value);

// `source` with every occurrence of each placeholder replaced by its escaped
// value, in one pass from the start; where two placeholders start at one
// place the longer one is taken. An empty placeholder is ignored.
QByteArray FillPlaceholders(const QByteArray& source, const std::vector<Placeholder>& values);

}  // namespace zk::rtf
