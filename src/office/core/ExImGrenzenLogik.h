// The selection limits of an export, without widgets.
//
// One row per field of the kind (none for long texts, one for the branch
// group) with a from-limit and a to-limit, and a sort field chosen from the
// fields of the export. The window shows the rows in its grid and asks here
// how its cell editor is set for a row and which lookup F2 and F3 run; the
// closing hands the limits back through gParameter.
#pragma once

#include <vector>

#include <QString>
#include <QStringList>
#include <QVariant>

namespace zk::office {

class ExImGrenzenLogik {
public:
    qint16 ExImArt = 0;
    QStringList FeldNamen;
    std::vector<QVariant> VonWerte, BisWerte, ZusatzWerte;
    QStringList FeldTypen;
    // The fields chosen for the export, in their order (the sort list's source).
    QStringList Auswahl;

    // One grid row: the field it was built from, its caption and limits.
    struct Zeile {
        int feld = 0;
        QString caption;
        QString von, bis;
        bool bisGesperrt = false;  // text and yes/no fields have no to-limit
    };
    std::vector<Zeile> Zeilen;
    QStringList SortListe;

    // The loading: places 1 to 5 of gParameter (kind, captions, limits, type
    // codes, further values), gParameter emptied, the rows and the sort list built.
    void Laden();
    void Aufsetzen(qint16 art, const QStringList& feldNamen, std::vector<QVariant> von,
                   std::vector<QVariant> bis, const QStringList& feldTypen, std::vector<QVariant> zusatz);

    // The cell editor for row `zeile` (from 0): its maximum length, its mask
    // code and its input pattern.
    struct Editor {
        int maxLaenge = 10;
        QString tag;
        QString muster;
    };
    Editor EditorFuer(int zeile) const;

    // The lookup of F2 and F3 on row `zeile`, by its caption's first six characters.
    enum class Suche { Keine, Liste, Artikel, Adresse, Branche };
    Suche SucheFuer(int zeile) const;

    // The first row (from 0) of a number field whose limit is no number; -1 when none.
    int ZahlFehler() const;

    // The closing: not confirmed writes place 1 false; confirmed takes the
    // rows' limits into VonWerte and BisWerte and writes places 1 to 6 with
    // the sort field `sortFeld`.
    void Schliessen(bool ok, const QString& sortFeld);

private:
    void zeilenBauen();
};

}  // namespace zk::office
