// The order in which the grid sorts its rows.
//
// Rows are compared key by key (up to three keys). Within one key:
// - an empty cell (blank text) sorts after every filled cell, in both
//   directions;
// - a cell of a float or number column, and a cell whose text reads as a
//   number by the session's separators ("1.234,50"), compares by its value;
//   a number sorts before a text;
// - texts compare by their Windows-1252 character codes, so letter case and
//   umlauts count: "MUELLER" < "Mueller" < "Müller" < "müller";
// - a cell of a date column ("dd.mm.yyyy") compares by its day, a cell of a
//   time column ("hh:mm") by its time, before any text that is no date or
//   time.
// Equal rows keep their order (the sort is stable).
#pragma once

#include <QString>
#include <cstdint>
#include <string>
#include <vector>

namespace zk::grid::GridSort {

// The sort keys of many cells, numbered in the order they were added. The
// Windows-1252 codes of all texts sit side by side in one block, so that
// 100,000 keys cost no allocation each.
class KeyTable {
public:
    void reserve(size_t keys, size_t codeBytes);
    // Adds the key of one cell; `numericColumn` for float and number columns.
    void add(const QString& text, bool numericColumn);
    // Adds the key of a date cell (by its day) or a time cell (by its time).
    void addDate(const QString& text);
    void addTime(const QString& text);
    size_t size() const { return keys_.size(); }
    bool empty(size_t key) const { return keys_[key].kind == Kind::Empty; }
    // <0, 0, >0 for ascending order of two filled keys (empties are handled
    // by the caller's direction rule).
    int compare(size_t a, size_t b) const;

private:
    enum class Kind : std::uint8_t { Empty, Number, Text };
    struct Key {
        Kind kind = Kind::Empty;
        double number = 0.0;
        std::uint32_t length = 0;  // codes
        size_t offset = 0;         // in codes_
    };
    std::vector<Key> keys_;
    std::string codes_;
};

// The number a text reads as by the session's separators; false when none.
bool ReadNumber(const QString& text, double& value);

}  // namespace zk::grid::GridSort
