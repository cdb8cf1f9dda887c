// The price-element kinds of the exchange (1 wage, 2 material, 3 equipment,
// 41 "A" elements) over their element lists: the range, loading, finding and
// saving a record, and the blank record of a line. The record routines of
// ExImContrLogik forward here for these kinds.
#pragma once

#include <QByteArray>
#include <QString>

namespace zk::office {

class ExImContrLogik;

// Whether `art` is one of the four price-element kinds.
bool IstElementArt(int art);

// The current element of the kind as its 220 bytes, and back.
QByteArray ElementBytes(const ExImContrLogik& s);
void ElementSetzen(ExImContrLogik& s, const QByteArray& satz);

// The range 2 to the list's last record; 2 to 0 when the list is not open.
void ElementeVorbereiten(ExImContrLogik& s);
// Reads record `satzNr` of the list into the kind's buffer, with its
// additional fields when the line has an additional-field object.
bool ElementLaden(ExImContrLogik& s, qint32 satzNr);
// A blank record of the kind and a new additional-field object.
void ElementLeeren(ExImContrLogik& s);
// Seeks the folded key; a key with ".#" names a component line and is
// never found.
bool ElementSuchen(ExImContrLogik& s, QString& key);
// Inserts a new key, writes the additional fields and the record where its
// key is. A ".#" key writes nothing.
bool ElementSpeichern(ExImContrLogik& s);

}  // namespace zk::office
