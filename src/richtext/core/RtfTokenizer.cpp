/*
 * Walks the RTF bytes once from left to right and gives one token per call of next(), which hands
 * each backslash on to controlWord(). Both share the position pos_, which has moved past a token
 * by the time it is returned. Faults go through fail() and do not end the walk, so a caller has to
 * ask failed() as well as watch for End. Word names are views into the input, not copies.
 */
#include "richtext/core/RtfTokenizer.h"

#include <limits>

namespace zk::rtf {

namespace RtfTokenizerDetail {

// RTF names are at most 32 letters; digits beyond ten cannot fit 32 bits.
constexpr int kMaxWordLength = 32;
constexpr int kMaxDigits = 10;

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace RtfTokenizerDetail

RtfTokenizer::RtfTokenizer(const QByteArray& data, qsizetype begin) : data_(data), pos_(begin) {}

// Keeps the first fault only. Whether there is one is read from error_, so `text` must not be
// empty.
void RtfTokenizer::fail(const QString& text, qsizetype at) {
    if (!failed()) {
        error_ = text;
        errorOffset_ = at;
    }
}

RtfToken RtfTokenizer::next() {
    using namespace RtfTokenizerDetail;
    const qsizetype size = data_.size();
    while (pos_ < size) {
        const qsizetype start = pos_;
        const char c = data_[pos_];
        RtfToken token;
        token.offset = start;
        switch (c) {
            case '{':
                ++pos_;
                token.kind = RtfToken::GroupOpen;
                return token;
            case '}':
                ++pos_;
                token.kind = RtfToken::GroupClose;
                return token;
            case '\r':
            case '\n':
            case '\0':
                ++pos_;  // line ends and NULs are no text in RTF
                continue;
            case '\\': return controlWord(start);
            default:
                ++pos_;
                token.kind = RtfToken::Text;
                token.byte = static_cast<unsigned char>(c);
                return token;
        }
    }
    // A default token is of kind End. pos_ stays at the end, so further calls give End again.
    RtfToken end;
    end.offset = size;
    return end;
}

RtfToken RtfTokenizer::controlWord(qsizetype start) {
    using namespace RtfTokenizerDetail;
    const qsizetype size = data_.size();
    RtfToken token;
    token.offset = start;
    pos_ = start + 1;
    if (pos_ >= size) {
        fail(QStringLiteral("backslash at the end of the data"), start);
        token.kind = RtfToken::End;
        return token;
    }
    const char first = data_[pos_];
    if (!IsLetter(first)) {
        ++pos_;
        if (first == '\'') {
            // \'e4 gives 14 * 16 + 4 = 228. Each position is checked against the size first, so a
            // cut-off escape yields -1.
            const int high = pos_ < size ? HexValue(data_[pos_]) : -1;
            const int low = pos_ + 1 < size ? HexValue(data_[pos_ + 1]) : -1;
            if (high < 0 || low < 0) {
                // pos_ is just behind the quote here, so the characters that were no hex digits
                // come out as tokens of their own.
                fail(QStringLiteral("bad hex digits after \\'"), start);
                token.kind = RtfToken::Symbol;  // read as nothing
                token.symbol = 0;
                return token;
            }
            pos_ += 2;
            token.kind = RtfToken::Hex;
            token.byte = static_cast<unsigned char>(high * 16 + low);
            return token;
        }
        // Escaped braces and backslashes end up here, so they never count as group tokens.
        token.kind = RtfToken::Symbol;
        token.symbol = first;
        return token;
    }
    const qsizetype nameStart = pos_;
    while (pos_ < size && IsLetter(data_[pos_])) ++pos_;
    const qsizetype nameLength = pos_ - nameStart;
    if (nameLength > kMaxWordLength) fail(QStringLiteral("control word too long"), start);
    token.kind = RtfToken::Word;
    token.word = std::string_view(data_.constData() + nameStart, size_t(nameLength));

    bool negative = false;
    // The minus belongs to the word only when a digit follows; otherwise it stays in the data and
    // becomes the next text byte.
    if (pos_ < size && data_[pos_] == '-' && pos_ + 1 < size && IsDigit(data_[pos_ + 1])) {
        negative = true;
        ++pos_;
    }
    if (pos_ < size && IsDigit(data_[pos_])) {
        token.hasParam = true;
        long long value = 0;
        int digits = 0;
        while (pos_ < size && IsDigit(data_[pos_])) {
            // Adding stops after eleven digits, which long long holds easily, while the loop still
            // consumes the rest of the number.
            if (digits < kMaxDigits + 1) value = value * 10 + (data_[pos_] - '0');
            ++digits;
            ++pos_;
        }
        if (negative) value = -value;
        if (digits > kMaxDigits || value > std::numeric_limits<int>::max() ||
            value < std::numeric_limits<int>::min()) {
            fail(QStringLiteral("number out of range"), start);
            token.badParam = true;
        } else {
            token.param = int(value);
        }
    }
    // One space only: a second one is text.
    if (pos_ < size && data_[pos_] == ' ') ++pos_;  // the delimiting space belongs to the word

    // The delimiting space is already gone, so the count starts at the first data byte. A \bin
    // without a number has param 0 and steps over nothing.
    if (token.word == "bin" && !token.badParam) {
        token.kind = RtfToken::Bin;
        const qsizetype length = token.param;
        // Comparing with what is left, instead of adding to pos_, cannot overflow.
        if (length < 0 || length > size - pos_) {
            fail(QStringLiteral("\\bin data beyond the end"), start);
            pos_ = size;
        } else {
            pos_ += length;
        }
    }
    return token;
}

}  // namespace zk::rtf
