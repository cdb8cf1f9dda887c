// The logic of the price-list copy dialog: a source list and a target name
// are chosen, then both files of the source are copied under the target
// name.
//
// The copy replaces the target pair only as a whole: both files are first
// copied to temporary names beside the target and renamed over it when both
// are complete, so a failed copy leaves the target as it was. A target that
// any window or copy of the program holds open is refused, and a target equal
// to the source copies nothing.
#pragma once

#include <QString>

class Zk4PrLiCopyLogik {
public:
    enum class Ergebnis {
        Kopiert,          // both files copied
        GleichesZiel,     // target and source are one list: nothing copied
        ZielInBenutzung,  // a target file is open somewhere: nothing copied
        Fehler,           // a copy or rename failed: the target is as it was
    };

    // A chosen source path; counts as chosen when its file exists and is not empty.
    void quelleGewaehlt(const QString& pfad);
    // A chosen target path; counts as chosen.
    void zielGewaehlt(const QString& pfad);
    const QString& quelle() const { return quelle_; }
    const QString& ziel() const { return ziel_; }
    bool okAktiv() const { return quelleOk_ && zielOk_; }

    // The list (folder and name up to the first point) a chosen path names.
    static QString Liste(const QString& pfad);

    // Copies <quelle>.ZMP and .ZMF to <ziel>.ZMP and .ZMF.
    Ergebnis kopieren() const;
    // The message for a result other than Kopiert.
    QString meldung(Ergebnis e) const;

private:
    QString quelle_;
    QString ziel_;
    bool quelleOk_ = false;
    bool zielOk_ = false;
};
