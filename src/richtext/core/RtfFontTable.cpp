/*
 * Collects font entries from the words and bytes of a font table: a word opens an entry and gives
 * its charset or code page, bytes build its name, and a semicolon, the next \f or the end of the
 * group stores it under its number. Lookups fall back to the document's code page where an entry
 * gives none.
 */
#include "richtext/core/RtfFontTable.h"

#include "richtext/core/RtfCodePages.h"

namespace zk::rtf {

namespace RtfFontTableDetail {
constexpr int kMaxEntries = 4096;
}

void RtfFontTable::word(std::string_view w, int param) {
    if (w == "f") {
        if (open_) commit();
        number_ = param;
        name_.clear();
        charset_ = -1;
        cpg_ = 0;
        open_ = true;
    } else if (w == "fcharset") {
        charset_ = param;
    } else if (w == "cpg") {
        cpg_ = param;
    }
}

void RtfFontTable::byte(unsigned char b, bool hex, int docCodePage) {
    if (!hex && b == ';') {
        if (open_) commit();
        return;
    }
    int cp = CodePageOfCharset(charset_);
    if (cp == 0 || cp == kSymbolCodePage) cp = docCodePage;
    put(DecodeByte(cp, b));
}

void RtfFontTable::put(QChar c) {
    if (open_) name_ += c;
}

void RtfFontTable::groupClose() {
    if (open_) commit();
}

void RtfFontTable::commit() {
    // A full table still lets a known number be redefined; only new numbers are dropped.
    if (fonts_.size() < RtfFontTableDetail::kMaxEntries || fonts_.contains(number_)) {
        RtfFontEntry e;
        e.name = name_.trimmed();
        e.charset = charset_;
        // A code page from \cpg wins over the one derived from \fcharset.
        e.codePage = cpg_ != 0 ? SupportedCodePage(cpg_) : CodePageOfCharset(charset_);
        fonts_.insert(number_, e);
        ++version_;
    }
    name_.clear();
    open_ = false;
}

const RtfFontEntry* RtfFontTable::find(int font) const {
    const auto it = fonts_.constFind(font);
    return it == fonts_.constEnd() ? nullptr : &*it;
}

int RtfFontTable::codePage(int font, int docCodePage) const {
    const RtfFontEntry* e = find(font);
    return e && e->codePage != 0 ? e->codePage : docCodePage;
}

}  // namespace zk::rtf
