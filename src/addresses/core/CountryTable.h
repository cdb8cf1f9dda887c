// The country table of the address store: two-letter country codes with
// their names in the interface and print language and their three-letter
// codes, read from ADR_Laendercodes.csv of the program folder.
#pragma once

#include <QHash>
#include <QList>
#include <QString>

namespace zk::adr {

struct LandZeile {
    QString code;       // 2 characters, blank-padded
    QString name;       // interface name, or print name (by the query)
    QString druckName;  // print name
    QString id3;        // 3 characters, blank-padded
};

class CountryTable {
public:
    static constexpr int kMaxZeilen = 500;

    // Reads `file` (Windows-1252 lines, fields split at ";"); the header line
    // names the language columns and "ISO 3166 ALPHA-3". A missing file gives
    // an empty table; rows beyond the 500th stay empty.
    void load(const QString& file, const QString& interfaceLanguage, const QString& printLanguage);
    void clear() {
        rows_.clear();
        zeileVonCode_.clear();
        zeileVonId3_.clear();
    }
    bool isEmpty() const { return rows_.isEmpty(); }
    int size() const { return static_cast<int>(rows_.size()); }
    // Row i (1-based).
    const LandZeile& row(int i) const { return rows_.at(i - 1); }

    // Rows 1..n with index 0 unused; `name` holds the interface name (kind 1),
    // the print name (kind 2) or nothing. An empty table gives the single
    // unused element 0.
    QList<LandZeile> table(int namensArt) const;
    // The name of a two-letter code or (3 characters) an alpha-3 code; puts
    // the row's other code into `andererCode`. Empty, and `andererCode`
    // untouched, when nothing matches.
    QString name(int namensArt, const QString& code, QString& andererCode) const;
    // The alpha-3 code of a two-letter code; the code itself on an empty table.
    QString id3(const QString& code) const;
    // The two-letter code of an interface name, compared without regard to case.
    QString codeOfName(const QString& name) const;

private:
    QList<LandZeile> rows_;
    // The first row (from 0) of each two-letter and each alpha-3 code, as a
    // search from the top finds it.
    QHash<QString, qsizetype> zeileVonCode_;
    QHash<QString, qsizetype> zeileVonId3_;
};

}  // namespace zk::adr
