// The check of a data carrier read from outside, made on the whole file
// before anything is written: every document has a number (its first
// child), not empty, at most 10 characters upper-cased and not twice; the
// elements stand in the order of the carrier's tables (the readers take
// values by place); at most 999 lines or positions per document and 50
// lines per calculation kind and line; numbers, dates and bit strings
// convert; every chain text fits its chain; a print option's value fits
// its option. The root and its version are checked before (VersionPruefen).
#pragma once

#include <QList>
#include <QString>
#include <QVariant>

#include <optional>
#include <pugixml.hpp>

namespace zk::deliverynotes {

enum class TraegerArt { Lieferscheine, Anbote };

struct TraegerFehler {
    int dokument = 0;  // 1 on, in file order
    QString nummer;    // its number as given, empty when it has none
    QString element;   // the element, with its line ("Folgedaten 2 / Mg")
    QString grund;     // why
};

// The root of `art` with version exactly "5.00"; else nothing.
std::optional<pugi::xml_node> VersionPruefen(const pugi::xml_document& doc, TraegerArt art);

// The first fault of the carrier below `wurzel`; nothing when it passes.
// `druckOptionen` (index 1 to 30) gives each print option's type.
std::optional<TraegerFehler> TraegerPruefen(pugi::xml_node wurzel, TraegerArt art,
                                            const QList<QVariant>& druckOptionen = {});

// The message of a refused carrier.
QString FehlerText(const TraegerFehler& f, TraegerArt art, const QString& datei);

// A print option's value of the carrier in the type of `muster`; nothing
// when it does not convert.
std::optional<QVariant> DruckOptionWert(const QString& text, const QVariant& muster);

}  // namespace zk::deliverynotes
