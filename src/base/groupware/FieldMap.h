// The fields of calendar items and contacts as the program's routines name
// them (a property set and the id of a named property, or a property tag),
// each mapped to the iCalendar or vCard property that carries it
// (FORMAT.md). A key without a row reads as empty and writes nothing.
#pragma once

#include <QList>
#include <QString>
#include <QUuid>
#include <QVariant>

#include "base/groupware/ContentLines.h"

namespace zk::groupware {

// The 32 hexadecimal digits of a property set: the GUID's 16 bytes in their
// order in memory (the first three groups little-endian), upper case.
QString PropertySetText(const QUuid& guid);
// The four sets of the program's tables.
QString PsetTask();
QString PsetAddress();
QString PsetCommon();
QString PsetNote();
// "0x8104": the id of a named property.
QString NamedIdText(quint16 id);
// "0x3001001E": a property tag.
QString TagText(quint32 tag);

enum class FieldKind { Text, Integer, Boolean, DateTime, Percent };

struct FieldRow {
    QString set;        // property set text; empty for a tag
    QString key;        // "0x8104" or "0x3001001E"
    QString component;  // "VCARD", "VTODO", ... ; empty: every calendar item
    QString child;      // "VALARM" when the property lives in the alarm
    QString property;   // "ADR", "X-ZK-UIDNR", ...
    QString types;      // "work,voice": the TYPE values a contact property needs
    int part = -1;      // the component of a structured value, -1 the whole value
    FieldKind kind = FieldKind::Text;
};

// Every row of the table.
const QList<FieldRow>& FieldTable();
// The row of a key in an item of `component`: `field` a named id text or a
// tag (a number, or its text), `set` the property set text (not looked at
// for a tag); nullptr when there is none.
const FieldRow* FindField(const QString& component, const QVariant& field, const QVariant& set);
// The rows carried by `property` of `component` (the other direction).
QList<FieldRow> RowsOfProperty(const QString& component, const QString& property);

// The value of a field: QString for text, int for whole numbers, bool,
// QDateTime, double (0..1) for a percentage; invalid (empty) when the key has
// no row or the item lacks the property.
QVariant ReadField(const Component& item, const QVariant& field, const QVariant& set = {});
// Writes a field; false (nothing written) when the key has no row. An empty
// text or an invalid time removes the property.
bool WriteField(Component& item, const QVariant& field, const QVariant& value, const QVariant& set = {});

}  // namespace zk::groupware
