// Where the captions of a field list stand: the first position of each
// caption and whether it stands at another position too, from a table of
// the captions made once for the list, so that a record routine finds the
// column of a cell without comparing its caption with every entry.
#pragma once

#include <vector>

#include <QHash>
#include <QString>
#include <QStringList>

namespace zk::office {

class FeldPositionen {
public:
    struct Stelle {
        int erste = -1;         // the first position of the caption, as indexOf gives it; -1 for none
        bool mehrfach = false;  // the caption stands at a later position too
    };

    // Where `feld` stands in `namen`. The table is made again when `namen`
    // holds other data than the list it was made of (the copy kept here
    // keeps that data unique, so a change of the list shows as other data).
    Stelle Suchen(const QStringList& namen, const QString& feld);

private:
    QStringList quelle_;
    QHash<QString, int> erste_;
    // For each position of quelle_: the first position of its caption and
    // whether that caption repeats.
    std::vector<Stelle> stellen_;
    // The position after the one found last.
    qsizetype naechste_ = 0;
};

}  // namespace zk::office
