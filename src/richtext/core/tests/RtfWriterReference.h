// The earlier RTF writer, kept as the reference of the byte comparison test.
#pragma once

#include <QByteArray>

class QTextDocument;

namespace RtfWriterReference {

QByteArray Write(const QTextDocument& doc);

}  // namespace RtfWriterReference
