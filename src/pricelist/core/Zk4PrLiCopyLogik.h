// The logic of the price-list copy dialog: a source list and a target name
// are chosen, then both files of the source are copied under the target
// name.
//
// The copy replaces the target pair only as a whole: both files are first
// copied to temporary names beside the target, the old pair is set aside and
// the new one renamed into place under the list's progress record
// (DateipaarErsetzen.h); when a rename fails, the old pair is put back, so a
// failed copy leaves the target as it was. A copy killed on the way is
// finished by the next copy or open of the list, and the next copy removes
// whatever a killed one left beside the target. A source without its
// chain file (a list just created) gives an empty one. A target that any
// window or copy of the program holds open is refused, and a target equal
// to the source copies nothing.
#pragma once

#include <functional>

#include <QString>

#include "pricelist/core/ErsetzenProtokoll.h"

class Zk4PrLiCopyLogik {
public:
    enum class Ergebnis {
        Kopiert,          // both files copied
        GleichesZiel,     // target and source are one list: nothing copied
        ZielInBenutzung,  // a target file is open somewhere: nothing copied
        Fehler,           // a copy or rename failed: the target is as it was
        Gemischt,         // a rename failed and the old pair could not be put back
    };

    // Renames a file; true when it succeeded. Tests put in one that fails.
    using Umbenenner = std::function<bool(const QString& von, const QString& nach)>;

    Zk4PrLiCopyLogik();
    explicit Zk4PrLiCopyLogik(Umbenenner umbenennen);

    // A chosen source path; counts as chosen when its file exists and is not empty.
    void quelleGewaehlt(const QString& pfad);
    // A chosen target path; counts as chosen.
    void zielGewaehlt(const QString& pfad);
    const QString& quelle() const { return quelle_; }
    const QString& ziel() const { return ziel_; }
    bool okAktiv() const { return quelleOk_ && zielOk_; }

    // The list a chosen path names: the path without the extension .ZMP or
    // .ZMF (any case); other points belong to the name.
    static QString Liste(const QString& pfad);

    // Copies <quelle>.ZMP and .ZMF to <ziel>.ZMP and .ZMF.
    Ergebnis kopieren();
    // The message for a result other than Kopiert, with the reason of the
    // last failed copy.
    QString meldung(Ergebnis e) const;

private:
    Ergebnis paarEinsetzen(zk::pricelist::ErsetzenProtokoll& protokoll);

    Umbenenner umbenennen_;
    QString quelle_;
    QString ziel_;
    QString grund_;
    bool quelleOk_ = false;
    bool zielOk_ = false;
};
