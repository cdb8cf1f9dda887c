// Code pages of the RTF codec: which single-byte code page a font's
// \fcharset or the document's \ansicpg selects, and the decoding of one
// \'xx byte in it.
//
// Supported: Windows-1252 (Western), 1250 (Central European), 1251
// (Cyrillic), 1253 (Greek), 1254 (Turkish), 1257 (Baltic), by own tables
// (Qt reads none of them without ICU), OEM 850 (\pca), and the symbol charset, whose byte xx
// becomes the private-use character U+F0xx so that it can be written back as
// the same byte. Every other code page (the multi-byte East Asian ones among
// them) is read as Windows-1252.
#pragma once

#include <QChar>

namespace zk::rtf {

// The code page number Windows gives the symbol charset.
inline constexpr int kSymbolCodePage = 42;
// First character of the private-use range that holds symbol-font bytes.
inline constexpr char16_t kSymbolBase = 0xF000;

// The code page of an \fcharsetN value, or 0 when N names none of ours
// (the default charset 1 among them): then the document's code page applies.
int CodePageOfCharset(int charset);

// `codePage` when this codec decodes it, else 1252 (\ansicpgN, \cpgN).
int SupportedCodePage(int codePage);

// One byte in one code page (as SupportedCodePage gives it, or
// kSymbolCodePage). Unassigned codes come back as U+0080 + (code - 0x80)
// and the like, as in the Windows-1252 codec.
QChar DecodeByte(int codePage, unsigned char code);

}  // namespace zk::rtf
