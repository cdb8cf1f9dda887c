// Plain text out of RTF and RTF out of plain text, for the routines that
// count, search or print the lines of a long text.
#pragma once

#include <QByteArray>
#include <QString>

namespace zk::rtf {

// The text of `rtf` (or of plain Windows-1252 text): paragraphs and line
// breaks are joined by CR LF; each paragraph of a table cell is a line of
// its own, the cells of a row in their order.
QString ToPlainText(const QByteArray& rtf);

// RTF of `text` in one font: each line (CR LF, LF or CR) a paragraph.
// ToPlainText gives `text` back with its line ends as CR LF.
QByteArray FromPlainText(const QString& text, const QString& fontName, double pointSize);

}  // namespace zk::rtf
