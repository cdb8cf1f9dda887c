// The frame both carrier kinds share (Datentraeger.h): the export over the
// marked rows of a list, saved once, the documents marked after the save;
// the import loaded, checked whole, then written document by document; and
// the header stored last, inserted when new or overwritten in place.
#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>
#include <pugixml.hpp>

#include "deliverynotes/core/Datentraeger.h"
#include "deliverynotes/core/DatentraegerKetten.h"
#include "deliverynotes/core/DatentraegerPruefung.h"

namespace zk::deliverynotes {

enum class Geschrieben { Ja, Uebersprungen, Gesperrt, Fehler };

struct TraegerAusgabe {
    QString vorlage;          // the carrier's template in the templates folder
    const char* wurzel = "";  // its root element
    QString endung;           // the header file: ".Z5L", ".Z5A"
    qint16 schluessel = 0;    // its key
    // The document of header record `satz` appended to `root`; its number in `nummer`.
    std::function<bool(pugi::xml_node root, const QByteArray& satz, TraegerDateien& d, QString& nummer)>
        schreiben;
    // The stored record marked as exported; false leaves it unmarked.
    std::function<bool(QByteArray& satz)> markieren;
};

TraegerExport TraegerAusgeben(zk::grid::GridModel& grid, const QString& datei, zk::Interaction& fragen,
                              const TraegerAusgabe& a);

struct TraegerEingabe {
    TraegerArt art = TraegerArt::Lieferscheine;
    QString endung;
    std::function<std::optional<TraegerFehler>(pugi::xml_node wurzel, TraegerDateien& d)> pruefen;
    // One checked document element into the project; its number in `nummer`.
    std::function<Geschrieben(const pugi::xml_node& dokument, bool ueberschreiben, TraegerDateien& d,
                              QString& nummer)>
        einlesen;
};

TraegerImport TraegerEinlesen(const QString& datei, bool ueberschreiben, zk::Interaction& fragen,
                              const TraegerEingabe& e);

// Header record `satz` under `key`: inserted complete when not `vorhanden`,
// else written over record `satzNr` unless `gesperrt` finds the stored one
// taken meanwhile.
Geschrieben KopfAblegen(TraegerDateien& d, qint16 schluessel, const QString& key, bool vorhanden,
                        qint32 satzNr, const QByteArray& satz,
                        const std::function<bool(const QByteArray&)>& gesperrt = {});

}  // namespace zk::deliverynotes
