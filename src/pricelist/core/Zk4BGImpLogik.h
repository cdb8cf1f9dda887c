// The import of a building cooperative's price-maintenance file into a new
// or existing price list: a held article gets the new price (into "other"),
// unit and price date, and, when the user says so, the file's description;
// a new one is placed at its sorted place. The list or net price is taken
// as the window's option says.
//
// The articles are read once into memory, searched and inserted there (so a
// later line finds an article an earlier one added) and written back once;
// long texts go into the work pair's chain file. The work pair replaces the
// target only at the end (ImportZiel).
#pragma once

#include <functional>

#include <QString>

#include "pricelist/core/BGDatei.h"
#include "pricelist/core/PreislisteImport.h"

class Zk4BGImpLogik {
public:
    struct Auftrag {
        QString datei;  // the cooperative's file, its full name
        QString ziel;   // the chosen target .ZMP
        bool netto = false;
    };

    // Whether the file's description replaces the stored one (the question
    // "Bezeichnung vom Datenträger übernehmen ?"); a Yes/No box unless a test
    // puts in another.
    std::function<bool(const QString& gespeichert, const QString& neu)> bezeichnungUebernehmen;
    // Called with the first 80 characters of every line taken.
    std::function<void(const QString&)> zeileGelesen;

    Zk4BGImpLogik();
    zk::pricelist::ImportErgebnis einlesen(const Auftrag& auftrag);

    // The RTF frame of a long-text part.
    static QString Langtext(const QString& teil);
    // The question of a changed description.
    static QString Frage(const QString& gespeichert, const QString& neu);
};
