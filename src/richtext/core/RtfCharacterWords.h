// The RTF words and symbols that stand for one character or change the
// character properties of the text after them, shared by the readers of
// RTF (the document reader and the direct walks).
#pragma once

#include <QChar>

#include <optional>
#include <string_view>

#include "richtext/core/RichTextFormat.h"
#include "richtext/core/RtfTokenizer.h"

namespace zk::rtf {

// The properties of the text that the character words set.
struct RtfCharProps {
    int font = -1;  // -1: the default font (\deff)
    int halfPoints = 24;
    bool bold = false;
    bool italic = false;
    bool strike = false;
    UnderlineKind underline = UnderlineKind::None;
    int colour = 0;
    int highlight = 0;
    int vertical = 0;  // 1 superscript, 2 subscript
    bool operator==(const RtfCharProps&) const = default;
};

// The character of a word such as \emdash or \ldblquote.
std::optional<QChar> SpecialCharacter(std::string_view word);

// The character of a control symbol such as \~ or \{.
std::optional<QChar> SymbolCharacter(char symbol);

// Applies a character word (\f, \fs, \b, \i, \ul..., \cf, \super, ...) to
// `props`; false when `word` is none of them.
bool ApplyCharacterWord(RtfCharProps& props, std::string_view word, const RtfToken& token);

}  // namespace zk::rtf
