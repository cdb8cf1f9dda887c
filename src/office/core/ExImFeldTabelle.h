// The field table of an exchange kind: captions and type codes.
//
// A line of an exchange file (a text line or a workbook row) carries the
// fields of its kind's table. Position 0 is the key of the kind's records;
// the take-over options name the other fields by position, the record
// routines find a field by its caption, the workbook export and the
// selection filter read its type code.
#pragma once

#include <QString>
#include <QStringList>

namespace zk::office {

// Exchange kinds started by this program's menus.
inline constexpr int kArtAdressen = 51;
inline constexpr int kArtArtikel = 500;
// The further kind of the personnel master file.
inline constexpr int kArtPersonal = 300;

struct ExImFeldTabelle {
    QStringList FeldNamen;  // captions, position 0 the key
    QStringList FeldTypen;  // type codes at the same positions

    int size() const { return static_cast<int>(FeldNamen.size()); }
    bool empty() const { return FeldNamen.isEmpty(); }
    // The position of `caption` (compared exactly, in table order), or -1.
    int position(const QString& caption) const { return static_cast<int>(FeldNamen.indexOf(caption)); }
    // The type code of the field `caption`; empty for a caption not in the table.
    QString typVon(const QString& caption) const;
};

// The table of kind `exImArt`; an empty table for a kind without one.
// The price fields of the articles take the current price list's format;
// kind 200 adds the fields the call flags `flags` choose (1: the named price
// columns of the bill of quantities, 2: the unit price, 4: the total).
ExImFeldTabelle FeldTabelleBauen(int exImArt, qint16 flags = 0);
// The tables of the further kinds (1 to 7, 41, 100, 200, 300, 400).
ExImFeldTabelle WeitereFeldTabelle(int exImArt, qint16 flags);

// The text a kind appends to the window caption; empty for a kind without a
// table. Kind 200's text starts with a blank of its own.
QString ArtTitel(int exImArt);

// The window caption of an exchange: the head of the direction (export for
// every direction other than 0), a blank, then the kind's text.
QString FensterTitel(int exImArt, int richtung);

}  // namespace zk::office
