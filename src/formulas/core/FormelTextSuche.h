// Searching formula text for the short names of constants and functions
// without a library call per name: a mask of the letters a text holds (to
// skip names that cannot occur) and a plain search for a short name.
//
// A formula rewrite replaces names by number text and never adds a letter,
// so a mask taken before the rewrite still holds every letter after it.
#pragma once

#include <QStringView>

namespace FormelTextSuche {

// One bit for each of A to Z, one for "*" (the power operator "**").
using Buchstaben = quint32;
inline constexpr Buchstaben kStern = Buchstaben{1} << 26;

constexpr Buchstaben ZeichenBit(QChar c) {
    const char16_t u = c.unicode();
    if (u >= u'A' && u <= u'Z') return Buchstaben{1} << (u - u'A');
    if (u == u'*') return kStern;
    return 0;
}

constexpr Buchstaben Maske(QStringView text) {
    Buchstaben m = 0;
    for (qsizetype i = 0; i < text.size(); ++i) m |= ZeichenBit(text[i]);
    return m;
}

// Whether every character of `name` (A to Z or "*") is in `maske`.
constexpr bool KannVorkommen(Buchstaben maske, QStringView name) {
    for (qsizetype i = 0; i < name.size(); ++i) {
        const Buchstaben b = ZeichenBit(name[i]);
        if (b == 0 || (maske & b) == 0) return false;
    }
    return true;
}

// KannVorkommen for a name whose mask `nameMaske` (Maske(name)) is known: a
// name of the letters A to Z and "*" only.
constexpr bool KannVorkommen(Buchstaben maske, Buchstaben nameMaske) { return (nameMaske & ~maske) == 0; }

// The first place of the non-empty `name` in `text` at or after `ab` (not
// negative), or -1: QString::indexOf for the short names of the formulas.
inline qsizetype Finde(QStringView text, QStringView name, qsizetype ab) {
    const qsizetype n = name.size();
    const char16_t erstes = name.front().unicode();
    for (qsizetype i = ab; i + n <= text.size(); ++i) {
        if (text[i].unicode() != erstes) continue;
        qsizetype k = 1;
        while (k < n && text[i + k] == name[k]) ++k;
        if (k == n) return i;
    }
    return -1;
}

}  // namespace FormelTextSuche
