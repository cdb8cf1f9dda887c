// The font table of an RTF text as its readers collect it: the entries of
// {\fonttbl ...} by number, with the name, the charset and the code page
// that decides how the bytes of text in that font are read.
#pragma once

#include <QChar>
#include <QHash>
#include <QString>

#include <string_view>

namespace zk::rtf {

struct RtfFontEntry {
    QString name;
    int charset = -1;  // -1: none given
    int codePage = 0;  // 0: the document's
};

class RtfFontTable {
public:
    // \fonttbl: a new table's entries follow.
    void start() { open_ = false; }
    // A word inside the table (\f starts an entry, \fcharset, \cpg); others
    // are passed over.
    void word(std::string_view w, int param);
    // A byte of the table: ";" ends the entry, any other is a character of
    // its name in the entry's code page (the document's `docCodePage` when
    // it names none or the symbol charset).
    void byte(unsigned char b, bool hex, int docCodePage);
    // A character of the current entry's name.
    void put(QChar c);
    // The table's group closes: an entry without ";" ends.
    void groupClose();

    const RtfFontEntry* find(int font) const;
    // The code page of text in `font`; `docCodePage` when it gives none.
    int codePage(int font, int docCodePage) const;
    // Changes each time an entry is added (for callers that keep lookups).
    int version() const { return version_; }

private:
    void commit();

    QHash<int, RtfFontEntry> fonts_;
    int number_ = 0;
    QString name_;
    int charset_ = -1;
    int cpg_ = 0;
    bool open_ = false;
    int version_ = 0;
};

}  // namespace zk::rtf
