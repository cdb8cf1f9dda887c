// The logic of the article multi-selection, without widgets: the rows of the
// current price list (read at once for small lists, else as they come into
// view), where the cursor starts, when a row is marked by its quantity, and
// the chosen articles handed to the caller.
//
// The window only reads the list, so it opens both files read-only. The
// records of the marked rows are checked against the article number each
// row shows before the caller gets them: another copy may have inserted or
// deleted articles while the window was open.
#pragma once

#include <QList>
#include <QString>

#include "pricelist/core/OffenePreisliste.h"
#include "pricelist/core/RabattGruppen.h"

class Zk4PrLiMultiSelLogik {
public:
    static constexpr int kAlleUnter = 300;  // lists with fewer records are read at once
    static constexpr int kErsteSeite = 50;  // rows read at start otherwise

    // One grid row: columns 1, 2, 4, 5, 6, 7.
    struct Zeile {
        QString artNr, artBez, eh;
        double vk = 0, rabattProzent = 0, ek = 0;
        bool textzeile = false;  // unit "--": no quantity
        bool gefuellt = false;
    };

    // A marked row as the caller takes it.
    struct Wahl {
        int zeile = 0;
        qint32 satzNr = 0;  // the article's record now; 0 when it is gone
        double menge = 0;
    };

    Zk4PrLiMultiSelLogik() = default;
    ~Zk4PrLiMultiSelLogik();
    Zk4PrLiMultiSelLogik(const Zk4PrLiMultiSelLogik&) = delete;
    Zk4PrLiMultiSelLogik& operator=(const Zk4PrLiMultiSelLogik&) = delete;

    // Opens `prefix` (.ZMP and .ZMF, read-only) and reads the discount groups
    // and the first rows. False, with both files closed, when the list cannot
    // be opened or holds no article: the window is not shown.
    bool Form_Open(const QString& prefix);
    void schliessen();

    const QList<Zeile>& zeilen() const { return zeilen_; }
    // Reads the rows first..last not read yet.
    void fuellen(int first, int last);
    // The start row: the first article row, or row 1 when that is the last
    // row or there is none.
    int startZeile() const;

    // The quantity of a quantity cell's text (0 for no number).
    static double Menge(const QString& text);
    // Whether leaving a row with the quantity text `menge` marks it.
    static bool SollMarkieren(const QString& menge, bool markiert);

    // The marked rows (row, article number shown, quantity text) with their
    // records checked against the article number.
    QList<Wahl> gewaehlt(const QList<std::tuple<int, QString, QString>>& markiert) const;

private:
    zk::pricelist::OffenePreisliste preisliste_;
    QList<Zeile> zeilen_;
};
