// Reading and writing an escalation index table file (the format in
// GleitungstabelleFormat.h): rows as they stand, numbers at full precision.
#pragma once

#include <QList>
#include <QString>

namespace Gleitungstabelle {

struct Zeile {
    QString typ;    // 2 characters
    QString monat;  // 7 characters
    double index = 0;
    double faktor = 0;
    double indexNeu = 0;
    bool operator==(const Zeile&) const = default;
};

struct Gelesen {
    enum Stand { Ok, Leer, Fehler } stand = Leer;  // Leer: missing or empty file
    QList<Zeile> zeilen;
    int fehlerZeile = 0;  // the line (from 1) that does not read, with Fehler
};

Gelesen Lesen(const QString& pfad);
// The bytes of a table file with these rows.
QByteArray Bytes(const QList<Zeile>& zeilen);
// Writes the file whole (through a temporary file); the error text, empty on success.
QString Schreiben(const QString& pfad, const QList<Zeile>& zeilen);
// A number as the file holds it: the shortest text that reads back the same.
QByteArray ZahlText(double v);

}  // namespace Gleitungstabelle
