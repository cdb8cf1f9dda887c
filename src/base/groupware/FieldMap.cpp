/*
 * Reads and writes single fields of a contact or calendar item by key, driven by one constant
 * table. ReadField and WriteField let FindField turn the key into a row; the row then leads to the
 * component holding the property, to the property's index there and to the conversion for its
 * kind. Reading leaves the item untouched, while writing may add an alarm or a property. The table
 * is the only shared state, built on first use and never changed, so pointers to its rows stay
 * valid while the program runs.
 */
#include "base/groupware/FieldMap.h"

#include "base/groupware/ICalendar.h"

namespace FieldMapDetail {

using zk::groupware::Component;
using zk::groupware::FieldKind;
using zk::groupware::FieldRow;
using zk::groupware::Property;

// The parameters do not follow the order of FieldRow: `child` comes last here because few rows
// need it, but fourth in the struct. An empty `component` makes the row valid for every calendar
// item.
FieldRow Row(const QString& set, const QString& key, const char* component, const char* property,
             FieldKind kind = FieldKind::Text, const char* types = "", int part = -1,
             const char* child = "") {
    return FieldRow{set,
                    key,
                    QString::fromLatin1(component),
                    QString::fromLatin1(child),
                    QString::fromLatin1(property),
                    QString::fromLatin1(types),
                    part,
                    kind};
}

QList<FieldRow> BuildTable() {
    namespace G = zk::groupware;
    const QString adr = G::PsetAddress(), task = G::PsetTask(), common = G::PsetCommon(),
                  note = G::PsetNote();
    // Keys are spelled by the same functions that KeyOf's result has to match, since FindField
    // compares them as plain text.
    const auto tag = [](quint32 t) { return G::TagText(t); };
    const auto id = [](quint16 i) { return G::NamedIdText(i); };
    const QString none;
    return {
        // The contact (the export and import tables of the contacts export).
        Row(none, tag(0x3001001E), "VCARD", "FN"),
        Row(none, tag(0x3A11001E), "VCARD", "N", FieldKind::Text, "", 0),
        Row(none, tag(0x3A4F001E), "VCARD", "NICKNAME"),
        Row(none, tag(0x3A16001E), "VCARD", "ORG", FieldKind::Text, "", 0),
        Row(adr, id(0x804A), "VCARD", "ADR", FieldKind::Text, "work", 0),
        Row(adr, id(0x8045), "VCARD", "ADR", FieldKind::Text, "work", 2),
        Row(adr, id(0x8046), "VCARD", "ADR", FieldKind::Text, "work", 3),
        Row(adr, id(0x8048), "VCARD", "ADR", FieldKind::Text, "work", 5),
        Row(adr, id(0x8049), "VCARD", "ADR", FieldKind::Text, "work", 6),
        Row(adr, id(0x8022), "VCARD", "X-ZK-POSTAL-ADDRESS-ID", FieldKind::Integer),
        Row(none, tag(0x3A08001E), "VCARD", "TEL", FieldKind::Text, "work,voice"),
        Row(none, tag(0x3A09001E), "VCARD", "TEL", FieldKind::Text, "home,voice"),
        Row(none, tag(0x3A24001E), "VCARD", "TEL", FieldKind::Text, "work,fax"),
        Row(adr, id(0x8084), "VCARD", "EMAIL"),
        Row(adr, id(0x8083), "VCARD", "EMAIL"),
        Row(adr, id(0x8082), "VCARD", "X-ZK-EMAIL-TYPE"),
        Row(none, tag(0x3A51001E), "VCARD", "URL"),
        Row(common, id(0x8535), "VCARD", "X-ZK-UIDNR"),
        Row(none, tag(0x1000001E), "VCARD", "NOTE"),
        Row(adr, id(0x8005), "VCARD", "X-ZK-FILE-UNDER"),
        Row(adr, id(0x8006), "VCARD", "X-ZK-FILE-UNDER-ID", FieldKind::Integer),
        // The task.
        Row(task, id(0x810F), "VTODO", "COMPLETED", FieldKind::DateTime),
        Row(task, id(0x8104), "VTODO", "DTSTART", FieldKind::DateTime),
        Row(task, id(0x8105), "VTODO", "DUE", FieldKind::DateTime),
        Row(task, id(0x8101), "VTODO", "X-ZK-TASK-STATUS", FieldKind::Integer),
        Row(common, id(0x8502), "VTODO", "TRIGGER", FieldKind::DateTime, "", -1, "VALARM"),
        Row(common, id(0x8503), "VTODO", "X-ZK-REMINDER-SET", FieldKind::Boolean),
        Row(task, id(0x8102), "VTODO", "PERCENT-COMPLETE", FieldKind::Percent),
        Row(task, id(0x8111), "VTODO", "X-ZK-ESTIMATED-EFFORT", FieldKind::Integer),
        Row(task, id(0x8110), "VTODO", "X-ZK-ACTUAL-EFFORT", FieldKind::Integer),
        // The note.
        Row(note, id(0x8B00), "VJOURNAL", "X-ZK-NOTE-COLOR", FieldKind::Integer),
        // The body of every calendar item.
        Row(none, tag(0x1000001E), "", "DESCRIPTION"),
    };
}

// Whether a contact property carries the row's types; "voice" counts as
// given when the property names no other kind of line.
bool TypesMatch(const Property& p, const QString& wanted) {
    // Extra types on the property do no harm, and an empty `wanted` matches everything. For
    // "work,voice", TYPE=work matches because no other kind of line is named, while TYPE=work,cell
    // does not.
    const QStringList have = p.types();
    for (const QString& t : wanted.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        if (have.contains(t)) continue;
        if (t == u"voice") {
            bool other = false;
            for (const char* k : {"fax", "cell", "pager", "video", "text", "textphone"})
                other = other || have.contains(QString::fromLatin1(k));
            if (!other) continue;
        }
        return false;
    }
    return true;
}

// The component that holds the row's property (the alarm for a child row).
const Component* Holder(const Component& item, const FieldRow& row) {
    if (row.child.isEmpty()) return &item;
    for (const Component& c : item.children)
        if (c.name == row.child) return &c;
    return nullptr;
}

Component* HolderToWrite(Component& item, const FieldRow& row) {
    if (row.child.isEmpty()) return &item;
    for (Component& c : item.children)
        if (c.name == row.child) return &c;
    // A display alarm needs a DESCRIPTION by RFC 5545, so it takes the item's SUMMARY. The row's
    // own property is left to WriteField.
    Component alarm{row.child, {}, {}};
    alarm.setText(QStringLiteral("ACTION"), QStringLiteral("DISPLAY"));
    alarm.setText(QStringLiteral("DESCRIPTION"), item.text(QStringLiteral("SUMMARY")));
    item.children.append(alarm);
    // The pointer leads into the list and holds only until `children` changes again.
    return &item.children.last();
}

qsizetype FindIndex(const Component& c, const FieldRow& row) {
    // Properly typed lines are tried first, so an untyped one never hides them. With "TEL:123"
    // alone, the "work,voice" row finds that line, while the home and fax rows get -1.
    for (qsizetype i = 0; i < c.properties.size(); ++i)
        if (c.properties[i].name == row.property && TypesMatch(c.properties[i], row.types)) return i;
    // A contact line without any type stands for the work one of its kind.
    if (!row.types.isEmpty() && !row.types.contains(u"home") && !row.types.contains(u"fax"))
        for (qsizetype i = 0; i < c.properties.size(); ++i)
            if (c.properties[i].name == row.property && c.properties[i].types().isEmpty()) return i;
    return -1;
}

QStringList TypeParams(const FieldRow& row) {
    if (row.types.isEmpty()) return {};
    return {QStringLiteral("TYPE=") + row.types};
}

QString KeyOf(const QVariant& field) {
    const int t = field.typeId();
    if (t == QMetaType::QString) {
        const QString s = field.toString().trimmed();
        // Only the digits are put in upper case, as the table's keys keep a small "x":
        // "0x3a4f001e" becomes "0x3A4F001E". Text without the prefix matches no row.
        if (!s.startsWith(QLatin1String("0x"), Qt::CaseInsensitive)) return s.toUpper();
        return QStringLiteral("0x") + s.mid(2).toUpper();
    }
    bool ok = false;
    const qint64 n = field.toLongLong(&ok);
    // A number is always spelled as a tag with eight digits. A named id must therefore come as
    // text: the number 0x8104 would become "0x00008104", which has no row.
    return ok ? zk::groupware::TagText(quint32(n)) : QString();
}

}  // namespace FieldMapDetail

namespace zk::groupware {

QString PropertySetText(const QUuid& g) {
    QByteArray bytes;
    // The shifts take the lowest byte first on any machine, so 00062003 gives "03200600" and the
    // whole task set reads "0320060000000000C000000000000046". The last eight bytes keep their
    // order.
    for (int i = 0; i < 4; ++i) bytes.append(char((g.data1 >> (8 * i)) & 0xFF));
    for (int i = 0; i < 2; ++i) bytes.append(char((g.data2 >> (8 * i)) & 0xFF));
    for (int i = 0; i < 2; ++i) bytes.append(char((g.data3 >> (8 * i)) & 0xFF));
    for (const uchar b : g.data4) bytes.append(char(b));
    return QString::fromLatin1(bytes.toHex().toUpper());
}

QString PsetTask() {
    return PropertySetText(QUuid(QStringLiteral("{00062003-0000-0000-C000-000000000046}")));
}
QString PsetAddress() {
    return PropertySetText(QUuid(QStringLiteral("{00062004-0000-0000-C000-000000000046}")));
}
QString PsetCommon() {
    return PropertySetText(QUuid(QStringLiteral("{00062008-0000-0000-C000-000000000046}")));
}
QString PsetNote() {
    return PropertySetText(QUuid(QStringLiteral("{0006200E-0000-0000-C000-000000000046}")));
}

QString NamedIdText(quint16 id) {
    // Padding to four digits keeps named ids at six characters, which FindField relies on to tell
    // them from tags.
    return QStringLiteral("0x") + QStringLiteral("%1").arg(id, 4, 16, QLatin1Char('0')).toUpper();
}

QString TagText(quint32 tag) {
    return QStringLiteral("0x") + QStringLiteral("%1").arg(tag, 8, 16, QLatin1Char('0')).toUpper();
}

const QList<FieldRow>& FieldTable() {
    static const QList<FieldRow> table = FieldMapDetail::BuildTable();
    return table;
}

const FieldRow* FindField(const QString& component, const QVariant& field, const QVariant& set) {
    const QString key = FieldMapDetail::KeyOf(field);
    // "0x" and eight digits make ten characters: a tag, which belongs to no property set.
    const bool isTag = key.size() == 10;
    const QString setText = set.toString().trimmed().toUpper();
    for (const FieldRow& r : FieldTable()) {
        if (r.key != key) continue;
        if (!r.component.isEmpty() && r.component != component) continue;
        // Rows for every calendar item must not serve contacts. Tag 0x1000001E has two rows: a
        // VCARD gets NOTE, a VTODO passes over that row and gets DESCRIPTION.
        if (r.component.isEmpty() && component == u"VCARD") continue;
        if (!isTag && r.set != setText) continue;
        return &r;
    }
    return nullptr;
}

QList<FieldRow> RowsOfProperty(const QString& component, const QString& property) {
    QList<FieldRow> out;
    // One property can carry several fields: "ADR" of a VCARD gives five rows, one for each mapped
    // part.
    for (const FieldRow& r : FieldTable())
        if ((r.component == component || (r.component.isEmpty() && component != u"VCARD")) &&
            r.property == property)
            out.append(r);
    return out;
}

QVariant ReadField(const Component& item, const QVariant& field, const QVariant& set) {
    namespace D = FieldMapDetail;
    const FieldRow* row = FindField(item.name, field, set);
    if (!row) return {};
    const Component* holder = D::Holder(item, *row);
    if (!holder) return {};
    const qsizetype i = D::FindIndex(*holder, *row);
    if (i < 0) return {};
    const QString raw = holder->properties[i].value;
    switch (row->kind) {
        case FieldKind::Text: {
            if (row->part < 0) return UnescapeText(raw);
            const QStringList parts = SplitStructured(raw);
            // A part the value is too short for reads as an empty string, not as an invalid
            // QVariant, because the property itself exists.
            return row->part < parts.size() ? parts[row->part] : QString();
        }
        case FieldKind::Integer: {
            bool ok = false;
            const int n = raw.trimmed().toInt(&ok);
            return ok ? QVariant(n) : QVariant();
        }
        case FieldKind::Boolean:
            return raw.trimmed().compare(QLatin1String("TRUE"), Qt::CaseInsensitive) == 0;
        case FieldKind::DateTime: {
            // Comes back in local time. A relative alarm such as "-PT15M" is no point in time and
            // reads as empty.
            const QDateTime t = ParseDateTime(raw);
            return t.isValid() ? QVariant(t) : QVariant();
        }
        case FieldKind::Percent: {
            bool ok = false;
            const int n = raw.trimmed().toInt(&ok);
            return ok ? QVariant(n / 100.0) : QVariant();
        }
    }
    return {};
}

bool WriteField(Component& item, const QVariant& field, const QVariant& value, const QVariant& set) {
    namespace D = FieldMapDetail;
    const FieldRow* row = FindField(item.name, field, set);
    if (!row) return false;
    Component* holder = D::HolderToWrite(item, *row);
    const qsizetype i = D::FindIndex(*holder, *row);
    // Succeeds even when there is nothing to remove, since false is kept for keys without a row.
    const auto remove = [&] {
        if (i >= 0) holder->properties.removeAt(i);
        return true;
    };
    QString raw;
    QStringList params = D::TypeParams(*row);
    switch (row->kind) {
        case FieldKind::Text: {
            const QString text = value.toString();
            if (row->part >= 0) {
                // The other parts are carried over, so writing the street keeps the city. Missing
                // ones are filled up to the full count: a first N with part 0 "Meier" becomes
                // "Meier;;;;". An empty text clears just its own part and leaves the property
                // standing.
                QStringList parts = i >= 0 ? SplitStructured(holder->properties[i].value) : QStringList();
                const int count = row->property == u"ADR" ? 7 : (row->property == u"N" ? 5 : row->part + 1);
                while (parts.size() < qMax(count, row->part + 1)) parts.append(QString());
                parts[row->part] = text;
                raw = JoinStructured(parts);
                if (i >= 0) params = holder->properties[i].params;
                break;
            }
            if (text.isEmpty()) return remove();
            raw = EscapeText(text);
            // The line keeps its own parameters, so further types written by other programs
            // survive.
            if (i >= 0) params = holder->properties[i].params;
            break;
        }
        case FieldKind::Integer: raw = QString::number(value.toLongLong()); break;
        case FieldKind::Boolean:
            raw = value.toBool() ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
            break;
        case FieldKind::DateTime: {
            const QDateTime t = value.toDateTime();
            // Unlike text, a time does not keep old parameters: the value is now in UTC, and a
            // leftover VALUE=DATE or TZID would contradict it.
            if (!t.isValid()) return remove();
            raw = UtcText(t);
            // TRIGGER is a duration by default, so a point in time has to be declared.
            if (!row->child.isEmpty()) params = {QStringLiteral("VALUE=DATE-TIME")};
            break;
        }
        case FieldKind::Percent:
            // 0.5 is written as 50; 1.2 is held at 100 and -0.1 at 0.
            raw = QString::number(qBound(0, qRound(value.toDouble() * 100.0), 100));
            break;
    }
    // Replacing in place keeps the property's position and its group, which ties "item1.TEL" to
    // other lines of "item1".
    const Property p{i >= 0 ? holder->properties[i].group : QString(), row->property, params, raw};
    if (i >= 0)
        holder->properties[i] = p;
    else
        holder->properties.append(p);
    return true;
}

}  // namespace zk::groupware
