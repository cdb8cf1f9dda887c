// What the exchange of the further kinds reaches outside the office
// exchange: the element lists of the price elements with their additional
// fields and components, the record routines of the further kinds and the
// position grid that position amounts are shown in.
//
// Their owners are other subsystems; each is installed on ExImContrLogik as a
// non-owning pointer. Without one a kind walks no record (the element
// lists), moves no field (the record routines) or finds no grid row (the
// position amounts).
#pragma once

#include <memory>

#include <QString>
#include <QVariant>

#include "office/core/UebernahmeOptionen.h"

namespace zk::office {

class ExImContrLogik;

// One open file of the element store: its path, its channel and last record
// (or the highest block of a chain file).
struct ElementDatei {
    QString pfad;
    qint16 kanal = 0;
    qint32 letzter = 0;
};

// The additional fields of one element, held by the list's additional-field
// object while one line is exchanged.
class ElementZusatzfelder {
public:
    virtual ~ElementZusatzfelder() = default;
    // Reads the fields of the element `besitzer` (the list's letter and the
    // element's key) from the chain at `anfang`.
    virtual void ReadZuatzFelder(qint32 anfang, const QString& besitzer) = 0;
    // Writes the fields as the chain of `besitzer`, reusing the chain at
    // `anfang`; the new chain start, 0 when every field is empty.
    virtual qint32 WriteZuatzFelder(const QString& besitzer, qint32 anfang) = 0;
    // The equipment's two percentages (kind 3).
    virtual double monAVProz() const { return 0.0; }
    virtual double monRepProz() const { return 0.0; }
};

// The additional fields of one position of the bill of quantities (kind
// 100): a record in the ".PLT" whose first block the position holds at
// byte 360, owner key the position's 14-character number. One object per
// line: a new position starts with empty fields, an existing one reads its
// record first.
class PositionsZusatzfelder {
public:
    virtual ~PositionsZusatzfelder() = default;
    // Reads the fields from the chain at `anfang` of the ".PLT" open on
    // `kanal`; `anfang` below 2 gives empty fields. `hoechster` takes the
    // file's highest block when a chain was read.
    virtual void ReadLVZuatzFelder(qint32 anfang, const QString& besitzer, qint16 kanal,
                                   qint32& hoechster) = 0;
    // Writes the fields as the chain of `besitzer`, reusing the chain at
    // `anfang`, which takes the record's first block (0 when every field is
    // empty). False when the write failed; `anfang` then stays as it was.
    [[nodiscard]] virtual bool WriteLVZuatzFelder(const QString& besitzer, qint32& anfang, qint16 kanal,
                                                  qint32& hoechster) = 0;
};

// One component of a price element as the export writes it.
struct Bestandteil {
    QString nummer = QString(15, QLatin1Char(' '));
    QString bezeichnung = QString(60, QLatin1Char(' '));
    QString ansatz = QString(40, QLatin1Char(' '));
    double ergebnis = 0.0;
    QString einheit = QString(4, QLatin1Char(' '));
    double stunden = 0.0;
    double kosten = 0.0;
    double preis = 0.0;
};

// The element store of kinds 1 (wage elements), 2 (material elements), 3
// (equipment elements) and 41 ("A" elements), opened by its owner.
class ElementDateien {
public:
    virtual ~ElementDateien() = default;
    // The open list of `art`; nullptr when that list is not open. Inserting
    // a key raises its last record number in place.
    virtual ElementDatei* Liste(qint16 art) = 0;
    // The chain file that the elements' components are kept in.
    virtual ElementDatei* Bestandteile() = 0;
    // A new additional-field object of the list of `art`.
    virtual std::unique_ptr<ElementZusatzfelder> NeueZusatzfelder(qint16 art) = 0;
    // The component chain start of the element loaded last into `s`.
    virtual qint32 BestandteilAnfang(const ExImContrLogik& s) const = 0;
    // Completes one component read from its chain (its description, unit,
    // costs and price); by default it stays as read.
    virtual void BestandteilErgaenzen(const ExImContrLogik& s, Bestandteil& b) const {
        (void)s;
        (void)b;
    }
};

// The import and export routines of the further kinds: one column value of
// a line into the kind's current record of `s`, and one output value of it.
// The export of the component field of kinds 1, 2, 3 and 41 gives no value
// and sets `s.ZusatzZeilen`. An import of a cell that cannot be converted
// stores nothing of it and says why in `s.FeldFehler` (which the control
// empties before the call); the run then logs the line and leaves it out.
class WeitereSatzRoutinen {
public:
    virtual ~WeitereSatzRoutinen() = default;
    virtual void ImportRecord(ExImContrLogik& s, const QString& feld, const UebernahmeOptionen& optionen,
                              QString& wert) = 0;
    virtual QVariant ExportRecord(ExImContrLogik& s, const QString& feld) = 0;
    // A new additional-field object for one position of kind 100; nullptr
    // when the positions' additional fields are not kept.
    virtual std::unique_ptr<PositionsZusatzfelder> NeuePositionsZusatzfelder() { return nullptr; }
};

// The grid of a window listing the positions of the bill of quantities:
// rows and columns from 1.
class PositionsRaster {
public:
    virtual ~PositionsRaster() = default;
    virtual qint32 MaxRows() const = 0;
    virtual QString Text(qint32 row, qint32 col) const = 0;
    virtual void SetValue(qint32 row, qint32 col, const QVariant& wert) = 0;
};

}  // namespace zk::office
