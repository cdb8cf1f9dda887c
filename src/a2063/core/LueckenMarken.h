// The gap markers of bill-of-quantities position texts: "&" followed by
// five digits NNKLL (gap number NN, kind digit K, length LL) or by three
// digits NNK and a character that is not a digit (length 43). The end of
// the text after three digits counts as such a character. Any other "&" is
// ordinary text.
#pragma once

#include <optional>

#include <QString>

namespace zk::a2063 {

struct LueckenMarke {
    qsizetype position = 0;  // of the "&", from 0
    qsizetype laenge = 0;    // characters of the marker, "&" included (6 or 4)
    int nummer = 0;          // NN
    int art = 0;             // K
    int lueckenLaenge = 0;   // LL, or 43
    // NNK as the gap tables' identifiers hold it.
    QString kennung() const;
};

// The marker whose "&" is at `pos`, if it is one.
std::optional<LueckenMarke> LueckenMarkeAn(const QString& text, qsizetype pos);

// The first marker whose "&" lies at `ab` or after it.
std::optional<LueckenMarke> NaechsteLuecke(const QString& text, qsizetype ab);

}  // namespace zk::a2063
