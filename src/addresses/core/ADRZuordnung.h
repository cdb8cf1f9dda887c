// The assignment table ADRZuOd.INI of the address folder: captions and
// choices of the ten assignment flags of an address (section ADRESSEN) and of
// a contact person (section ANSPRECHPERSONEN). Read only.
//
// A section's key "Anzahlzeilen" gives its line count (at most 10), keys
// "Z01".."Z10" its lines; a line is "caption|choice 1|choice 2|...". A flag
// holds the position of its chosen choice (1 for the first), 0 for none.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace ADRZuordnung {

// One line of a section: its caption and its choices, as the assignment
// panel shows them (the caption as an entry with its choices below it).
struct ZuordZeile {
    QString caption;
    QStringList choices;
};

// The line count of `section`: 0 for a missing, empty or unreadable value or
// one below 0 (a text that is no whole number counts as 0); above 10 shows
// text 40535 and gives 10.
int Zeilenzahl(const QString& file, const QString& section);
// The fields of line c (1..10), split at "|", not trimmed.
QStringList Zeile(const QString& file, const QString& section, int c);

// Captions of the lines in bez[1..n]; n, or -1 when the file does not exist
// (bez then unchanged, as for n = 0).
int GetZuordBez(const QString& file, const QString& section, QStringList& bez);
// The choices of the line whose caption (right-trimmed) is `zuBez` exactly,
// in wahl[1..k-1]; unchanged when no line has that caption.
void GetZuordWahl(const QString& file, const QString& section, const QString& zuBez, QStringList& wahl);
// All lines of a section with their choices.
QList<ZuordZeile> GetZuordTab(const QString& file, const QString& section);

}  // namespace ADRZuordnung
