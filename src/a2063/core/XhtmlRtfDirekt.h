// The exchange's XHTML of a long text straight to its RTF and plain text,
// without the text documents of the edit control's chain (the XHTML read
// into a document and written in the control's dialect, read again and
// written as HTML, read a third time and written as RTF; the plain text
// read back out of that RTF).
//
// The chain's steps are walked over a small model of paragraphs and runs
// instead, so the result is the chain's, byte for byte: paragraphs <p> and
// <h1>-<h3>, <tt>, <b>, <i>, <u>, <sub>, <sup>, <br/> and character
// references. A text holding anything else (other tags, attributes, gap
// tags, comments, characters the documents treat apart) gives no result:
// the caller takes the chain.
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace zk::a2063 {

struct XhtmlRtfErgebnis {
    QByteArray rtf;     // Windows-1252 bytes, as the control's RtfText
    QString ascii;      // as the plain text the import stores
    QString steuerung;  // the content the control is left with
};

std::optional<XhtmlRtfErgebnis> AustauschXhtmlZuRtf(const QString& xhtml);

}  // namespace zk::a2063
