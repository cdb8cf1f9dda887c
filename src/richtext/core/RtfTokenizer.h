// Splits RTF bytes into tokens: group braces, control words with their
// numbers, control symbols, \'xx bytes and single text bytes. \binN data is
// stepped over here, so no brace inside it can confuse the reader.
//
// Bad input never stops the tokenizer: the first fault (a number that does
// not fit 32 bits, an over-long control word, bad hex digits, truncated
// \bin data, a backslash at the end) is kept with its byte offset, and the
// tokens go on until the end of the data.
#pragma once

#include <QByteArray>
#include <QString>

#include <string_view>

namespace zk::rtf {

struct RtfToken {
    enum Kind { GroupOpen, GroupClose, Word, Symbol, Hex, Text, Bin, End };
    Kind kind = End;
    std::string_view word;  // Word: the name, without backslash and number
    int param = 0;          // Word: the number, 0 when none
    bool hasParam = false;
    bool badParam = false;   // Word: the number was out of range (param is then 0)
    char symbol = 0;         // Symbol: the character after the backslash
    unsigned char byte = 0;  // Hex and Text: the byte
    qsizetype offset = 0;    // where the token starts
};

class RtfTokenizer {
public:
    // `data` must outlive the tokenizer (words point into it).
    explicit RtfTokenizer(const QByteArray& data, qsizetype begin = 0);

    RtfToken next();
    qsizetype offset() const { return pos_; }

    bool failed() const { return !error_.isEmpty(); }
    const QString& error() const { return error_; }
    qsizetype errorOffset() const { return errorOffset_; }

private:
    void fail(const QString& text, qsizetype at);
    RtfToken controlWord(qsizetype start);

    const QByteArray& data_;
    qsizetype pos_ = 0;
    QString error_;
    qsizetype errorOffset_ = -1;
};

}  // namespace zk::rtf
