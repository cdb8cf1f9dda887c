/*
 * Looks up RTF words and symbols that stand for one character, and applies formatting words to a
 * set of character properties. The functions keep no state; an empty optional or false tells the
 * caller that the word is not handled here, and the properties are then unchanged.
 */
#include "richtext/core/RtfCharacterWords.h"

#include <algorithm>

namespace zk::rtf {

namespace RtfCharacterWordsDetail {
constexpr int kMaxHalfPoints = 3276;
}

std::optional<QChar> SpecialCharacter(std::string_view w) {
    static constexpr std::pair<std::string_view, char16_t> kWords[] = {
        {"emdash", 0x2014},    {"endash", 0x2013},    {"emspace", 0x2003}, {"enspace", 0x2002},
        {"qmspace", 0x2005},   {"bullet", 0x2022},    {"lquote", 0x2018},  {"rquote", 0x2019},
        {"ldblquote", 0x201C}, {"rdblquote", 0x201D},
    };
    for (const auto& [word, c] : kWords)
        if (word == w) return QChar(c);
    return std::nullopt;
}

std::optional<QChar> SymbolCharacter(char symbol) {
    switch (symbol) {
        case '\\':
        case '{':
        case '}': return QLatin1Char(symbol);
        case '~': return QChar(0x00A0);
        case '-': return QChar(0x00AD);
        case '_': return QChar(0x2011);
        default: return std::nullopt;
    }
}

bool ApplyCharacterWord(RtfCharProps& c, std::string_view w, const RtfToken& t) {
    // For the on/off words a missing parameter means on: \b and \b1 switch bold on, \b0 switches
    // it off.
    const bool on = !t.hasParam || t.param != 0;
    if (w == "f") {
        c.font = t.param;
    } else if (w == "fs") {
        // Zero and negative sizes leave the current size; larger ones are capped, so \fs4000
        // becomes 3276 half points, or 1638 pt.
        if (t.param > 0) c.halfPoints = std::min(t.param, RtfCharacterWordsDetail::kMaxHalfPoints);
    } else if (w == "b") {
        c.bold = on;
    } else if (w == "i") {
        c.italic = on;
    } else if (w == "strike" || w == "striked") {
        c.strike = on;
    } else if (w == "uldb") {
        c.underline = on ? UnderlineKind::Double : UnderlineKind::None;
    } else if (w == "ulnone") {
        c.underline = UnderlineKind::None;
    } else if (w.size() >= 2 && w.substr(0, 2) == "ul" && w != "ulc") {
        // \ul and its dotted, dashed, wavy, thick and word-only kinds
        c.underline = on ? UnderlineKind::Single : UnderlineKind::None;
    } else if (w == "cf") {
        c.colour = t.param;
    } else if (w == "highlight" || w == "cb" || w == "chcbpat") {
        c.highlight = t.param;
    } else if (w == "super") {
        c.vertical = 1;
    } else if (w == "sub") {
        c.vertical = 2;
    } else if (w == "nosupersub") {
        c.vertical = 0;
    } else {
        return false;
    }
    return true;
}

}  // namespace zk::rtf
