// The take-over options of an import: which lines make new records and which
// fields of existing records are updated.
//
// Elements 1 to 100, all false at the start: 1 new records are imported,
// 2 existing records stay unchanged, 3 the current line's record exists
// already (set by the run for every line), 10 + n the field at position n of
// the field table is updated in existing records (n = 1 to 90).
#pragma once

#include <array>

namespace zk::office {

class UebernahmeOptionen {
public:
    static constexpr int kNeueImportieren = 1;
    static constexpr int kVorhandeneUnveraendert = 2;
    static constexpr int kVorhanden = 3;
    static constexpr int kErstesFeld = 10;  // element of field n: kErstesFeld + n
    static constexpr int kFelder = 90;

    // Element `i` (1 to 100); false outside.
    bool operator[](int i) const { return i >= 1 && i <= 100 && werte_[static_cast<size_t>(i)]; }
    // Sets element `i`; an index outside 1 to 100 is ignored.
    void set(int i, bool wert) {
        if (i >= 1 && i <= 100) werte_[static_cast<size_t>(i)] = wert;
    }

    // Whether field position `n` of the table is updated (the key, 0, never is).
    bool feldAktualisieren(int n) const { return n >= 1 && n <= kFelder && (*this)[kErstesFeld + n]; }
    void setFeld(int n, bool wert) {
        if (n >= 1 && n <= kFelder) set(kErstesFeld + n, wert);
    }

private:
    std::array<bool, 101> werte_{};
};

// The take-over rule of the field at position `n` (1 and above; the key is
// always taken): a new record takes every field while new records are
// imported, and a field chosen for updating is taken while existing records
// may be changed.
inline bool FeldUebernehmen(const UebernahmeOptionen& o, int n) {
    using U = UebernahmeOptionen;
    return (o[U::kNeueImportieren] && !o[U::kVorhanden]) ||
           (o.feldAktualisieren(n) && !o[U::kVorhandeneUnveraendert]);
}

}  // namespace zk::office
