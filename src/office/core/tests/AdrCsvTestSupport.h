// Small helpers of the field-mapping tests: a dialog state with its lists
// filled, and the lists read back as texts.
#pragma once

#include <initializer_list>

#include <QStringList>

#include "office/core/AdrCsvLogik.h"

namespace AdrCsvTest {

using zk::office::AdrCsvLogik;
using zk::office::ListenZeilen;

// A dialog of `richtung` whose left list holds `felder` and, on import,
// whose right list holds the columns of `kopf`.
inline AdrCsvLogik Dialog(int richtung, const QStringList& felder, const QString& kopf = {}, int art = 51) {
    AdrCsvLogik d;
    QStringList typen;
    for (qsizetype i = 0; i < felder.size(); ++i) typen << QStringLiteral("a");
    d.Aufsetzen(static_cast<qint16>(richtung), felder, typen, static_cast<qint16>(art));
    d.ListeFuellen(AdrCsvLogik::kLinks, 0);
    d.KopfZeile = kopf;
    d.ListeFuellen(AdrCsvLogik::kRechts, 1);
    return d;
}

inline QStringList Texte(const ListenZeilen& l) {
    QStringList t;
    for (const auto& z : l) t << z.text;
    return t;
}

// The texts without trailing blanks, pair lines squeezed to "Feld<==>Spalte".
inline QStringList Kurz(const ListenZeilen& l) {
    QStringList t;
    for (const auto& z : l) {
        const qsizetype at = z.text.indexOf(AdrCsvLogik::kPaar);
        t << (at < 0 ? z.text.trimmed()
                     : z.text.left(at).trimmed() + AdrCsvLogik::kPaar + z.text.mid(at + 4).trimmed());
    }
    return t;
}

inline QList<int> Daten(const ListenZeilen& l) {
    QList<int> d;
    for (const auto& z : l) d << z.daten;
    return d;
}

inline QList<int> Gewaehlt(const ListenZeilen& l) {
    QList<int> d;
    for (size_t i = 0; i < l.size(); ++i)
        if (l[i].gewaehlt) d << static_cast<int>(i);
    return d;
}

inline void Waehlen(ListenZeilen& l, std::initializer_list<int> orte) {
    for (auto& z : l) z.gewaehlt = false;
    for (int i : orte) l[static_cast<size_t>(i)].gewaehlt = true;
}

}  // namespace AdrCsvTest
