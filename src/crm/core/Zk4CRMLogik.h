// The rules of the customer relationship overview window without its
// widgets: the columns of its five grids, the window each row opens in
// header or position mode, the statistics key of each tab, and the windows
// whose presence keeps a row from opening.
#pragma once

#include <span>

#include <QString>
#include <QStringList>

namespace zk::crm {

// One column of an overview grid.
struct CRMSpalte {
    enum Art { Text, Betrag, Datum };
    const char* titel;
    double breite;  // characters
    Art art;
    bool regel;  // a solid vertical rule on its right edge
};

// The columns of the grid of `art` (BelegArt), column 1 first; the last two
// are the project and the record number, hidden outside the maker-internal mode.
std::span<const CRMSpalte> CRMSpalten(int art);

// The window a row of tab `art` opens: mode 0 its header window, mode 1 its
// positions: the window `fenster`, or (Positionen) the position editor on
// the document kind `positionen` (its DokumentArt).
enum class CRMFenster {
    Positionen,
    AnbotsKopf,
    AuftragsKopf,
    BestellKopf,
    RechnungsKopf,
    LieferKopf,
    LieferZeilen
};
struct CRMZiel {
    CRMFenster fenster;
    qint16 positionen;
};
CRMZiel CRMZielFenster(int art, int modus);

// The statistics window's key of tab `art` ("A1" ...); empty for the
// delivery notes, which have no statistics.
QString CRMStatistikSchluessel(int art);

// The windows that, while one of them is loaded, keep rows from opening.
const QStringList& CRMSperrendeFenster();

// The status bar's project text.
QString CRMProjektText(const QString& projekt);

}  // namespace zk::crm
