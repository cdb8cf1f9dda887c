// The registry layer over QSettings INI files.
//
// Each call opens its hive afresh (QSettings shares the parsed file between
// objects of one process, so a write is seen by the next read at once) and
// calls sync() after every write, so that other copies of the program see it.
// QSettings compares names with their case; the registry does not, so every
// key component and value name is looked up among the stored ones ignoring
// case, and a new one is stored as the caller spelt it.
#include "base/platform/Registry.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <memory>
#include <optional>

#include <QSettings>

namespace RegistryDetail {

constexpr int kMaxEnumValues = 1000;

std::unique_ptr<QSettings> OpenHive(BIBModul01::RegHive hive) {
    QSettings::Scope scope;
    switch (hive) {
        case BIBModul01::HKEY_CURRENT_USER: scope = QSettings::UserScope; break;
        case BIBModul01::HKEY_LOCAL_MACHINE: scope = QSettings::SystemScope; break;
        default: return nullptr;
    }
    auto settings = std::make_unique<QSettings>(QSettings::IniFormat, scope, QStringLiteral("Velmar"),
                                                QStringLiteral("registry"));
    // The user's hive must not show the machine's values, nor either an organisation-wide file.
    settings->setFallbacksEnabled(false);
    return settings;
}

// QSettings takes "/" as its group separator, which registry names may contain:
// "%" and "/" are stored as "%25" and "%2F".
QString EncodeName(const QString& name) {
    QString out = name;
    out.replace(u'%', QStringLiteral("%25"));
    out.replace(u'/', QStringLiteral("%2F"));
    return out;
}

QString DecodeName(const QString& stored) {
    QString out = stored;
    out.replace(QStringLiteral("%2F"), QStringLiteral("/"), Qt::CaseInsensitive);
    out.replace(QStringLiteral("%25"), QStringLiteral("%"));
    return out;
}

// The components of a key path "A\B\C", encoded; empty components are skipped.
QStringList KeyComponents(const QString& key) {
    QStringList parts = key.split(u'\\', Qt::SkipEmptyParts);
    for (QString& p : parts) p = EncodeName(p);
    return parts;
}

// The first stored name equal to `wanted` ignoring case, or a null string.
// Taking the first in QSettings's order (not an exact match first) makes every
// spelling of a name find the same stored entry.
QString FindName(const QStringList& stored, const QString& wanted) {
    for (const QString& s : stored)
        if (s.compare(wanted, Qt::CaseInsensitive) == 0) return s;
    return {};
}

// The QSettings group of `key` in its stored spelling ("Software/Velmar/..."),
// or nothing when a component is missing. With `create` missing components are
// taken as the caller spelt them. Leaves `settings` at its root group.
std::optional<QString> ResolveGroup(QSettings& settings, const QString& key, bool create) {
    const QStringList parts = KeyComponents(key);
    QStringList resolved;
    bool creating = false;
    for (const QString& part : parts) {
        QString stored;
        if (!creating) stored = FindName(settings.childGroups(), part);
        if (stored.isNull()) {
            if (!create) break;
            creating = true;
            stored = part;
        }
        resolved << stored;
        settings.beginGroup(stored);
    }
    for (qsizetype i = 0; i < resolved.size(); ++i) settings.endGroup();
    if (resolved.size() != parts.size()) return std::nullopt;
    return resolved.join(u'/');
}

QString FullName(const QString& group, const QString& storedName) {
    return group.isEmpty() ? storedName : group + u'/' + storedName;
}

// Every stored spelling of value `name` in `group`.
QStringList StoredValueNames(QSettings& settings, const QString& group, const QString& name) {
    const QString wanted = EncodeName(name);
    settings.beginGroup(group);
    const QStringList keys = settings.childKeys();
    settings.endGroup();
    QStringList found;
    for (const QString& k : keys)
        if (k.compare(wanted, Qt::CaseInsensitive) == 0) found << k;
    return found;
}

// A stored value as text. A hand-written INI line "a=1,5" comes back from
// QSettings as a list; its items are joined again with ",".
QString StoredText(const QVariant& stored) {
    switch (stored.typeId()) {
        case QMetaType::QStringList: return stored.toStringList().join(u',');
        case QMetaType::QByteArray: return QString::fromUtf8(stored.toByteArray());
        default: return stored.toString();
    }
}

// A double with "." as decimal point, no grouping and no exponent, in the
// shortest form that reads back to the same number.
QString NumberText(double value) {
    if (value == 0.0) return QStringLiteral("0");
    char buffer[400];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    if (result.ec != std::errc()) return QString::number(value, 'g', 17);
    return QString::fromLatin1(buffer, result.ptr - buffer);
}

// The text form in which a value is written: Boolean -1/0, numbers never in
// the user's locale format.
QString WriteText(const QVariant& value) {
    switch (value.typeId()) {
        case QMetaType::UnknownType: return {};
        case QMetaType::Bool: return value.toBool() ? QStringLiteral("-1") : QStringLiteral("0");
        case QMetaType::Double:
        case QMetaType::Float: return NumberText(value.toDouble());
        case QMetaType::QStringList: return value.toStringList().join(u',');
        default: return value.toString();
    }
}

long Commit(QSettings& settings) {
    settings.sync();
    return settings.status() == QSettings::NoError ? BIBModul01::ERROR_SUCCESS
                                                   : BIBModul01::ERROR_ACCESS_DENIED;
}

// Removes every spelling of value `name` below `key`; a missing key or value is no failure.
long DeleteValue(BIBModul01::RegHive hive, const QString& key, const QString& name) {
    const auto settings = OpenHive(hive);
    if (!settings) return BIBModul01::ERROR_FILE_NOT_FOUND;
    const auto group = ResolveGroup(*settings, key, false);
    if (!group) return BIBModul01::ERROR_SUCCESS;
    const QStringList stored = StoredValueNames(*settings, *group, name);
    if (stored.isEmpty()) return BIBModul01::ERROR_SUCCESS;
    for (const QString& s : stored) settings->remove(FullName(*group, s));
    return Commit(*settings);
}

}  // namespace RegistryDetail

namespace BIBModul01 {

QString Reg_HiveFile(RegHive hive) {
    const std::unique_ptr<QSettings> settings = RegistryDetail::OpenHive(hive);
    return settings ? settings->fileName() : QString();
}

QVariant Reg_GetValue(RegHive hive, const QString& key, const QString& name, const QVariant& def) {
    QVariant value;
    Reg_QueryValueOfKey(RegKey{hive, key, false}, name, value);
    if (value.isValid() && !value.toString().isEmpty()) return value;
    return def;
}

void Reg_SetValue(RegHive hive, const QString& key, const QString& name, const QVariant& value) {
    const QString text = RegistryDetail::WriteText(value);
    if (text.isEmpty())
        RegistryDetail::DeleteValue(hive, key, name);
    else
        Reg_SetValueOfKey(RegKey{hive, key, true}, name, REG_SZ, text);
}

// Our store keeps no value types: a REG_DWORD is stored as the text of the
// signed 32-bit number and reads back as text like any other value.
long Reg_SetValueOfKey(const RegKey& openKey, const QString& name, int type, const QVariant& data) {
    QString text;
    if (type == REG_SZ) {
        text = RegistryDetail::WriteText(data);
    } else if (type == REG_DWORD) {
        const double n = SettingNumber(RegistryDetail::WriteText(data));
        text =
            QString::number(static_cast<qint32>(static_cast<quint32>(static_cast<qint64>(std::llround(n)))));
    } else {
        return ERROR_SUCCESS;
    }
    if (!openKey.writable) return ERROR_ACCESS_DENIED;
    if (name.isEmpty()) return ERROR_FILE_NOT_FOUND;  // a key's unnamed value has no place in the store
    const auto settings = RegistryDetail::OpenHive(openKey.hive);
    if (!settings) return ERROR_FILE_NOT_FOUND;
    const QString group = *RegistryDetail::ResolveGroup(*settings, openKey.path, true);
    const QStringList stored = RegistryDetail::StoredValueNames(*settings, group, name);
    const QString storedName = stored.isEmpty() ? RegistryDetail::EncodeName(name) : stored.first();
    settings->setValue(RegistryDetail::FullName(group, storedName), text);
    return RegistryDetail::Commit(*settings);
}

// Every value is text here, so expandable text is not expanded and comes back as stored.
long Reg_QueryValueOfKey(const RegKey& openKey, const QString& name, QVariant& value) {
    if (name.isEmpty()) return ERROR_FILE_NOT_FOUND;
    const auto settings = RegistryDetail::OpenHive(openKey.hive);
    if (!settings) return ERROR_FILE_NOT_FOUND;
    const auto group = RegistryDetail::ResolveGroup(*settings, openKey.path, false);
    if (!group) return ERROR_FILE_NOT_FOUND;
    const QStringList stored = RegistryDetail::StoredValueNames(*settings, *group, name);
    if (stored.isEmpty()) return ERROR_FILE_NOT_FOUND;
    value = RegistryDetail::StoredText(settings->value(RegistryDetail::FullName(*group, stored.first())));
    return ERROR_SUCCESS;
}

// Unlike the original fixed buffers, names and contents of any length are taken.
void Reg_EnumValues(RegHive hive, const QString& key, QStringList& names, QStringList& values, int& count) {
    constexpr int max = RegistryDetail::kMaxEnumValues;
    names = QStringList(max + 1);
    values = QStringList(max + 1);
    const auto settings = RegistryDetail::OpenHive(hive);
    if (!settings) return;
    const auto group = RegistryDetail::ResolveGroup(*settings, key, false);
    if (!group) return;
    settings->beginGroup(*group);
    const QStringList keys = settings->childKeys();
    count = 0;
    for (const QString& k : keys) {
        if (count == max) break;
        ++count;
        names[count] = RegistryDetail::DecodeName(k);
        values[count] = RegistryDetail::StoredText(settings->value(k));
    }
    settings->endGroup();
}

double SettingNumber(const QString& text) {
    // The leading number: blanks, a sign, digits with at most one "." or ","
    // as decimal point. "1.234,5" thus gives 1.234, "12abc" 12, "abc" 0.
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && (text[i] == u' ' || text[i] == u'\t')) ++i;
    QString number;
    if (i < n && (text[i] == u'-' || text[i] == u'+')) number += text[i++];
    bool digits = false;
    bool point = false;
    for (; i < n; ++i) {
        const QChar c = text[i];
        if (c >= u'0' && c <= u'9') {
            number += c;
            digits = true;
        } else if ((c == u'.' || c == u',') && !point) {
            number += u'.';
            point = true;
        } else {
            break;
        }
    }
    if (!digits) return 0.0;
    bool ok = false;
    const double value = number.toDouble(&ok);
    return ok ? value : 0.0;
}

double Reg_GetNumber(RegHive hive, const QString& key, const QString& name, double def) {
    const QVariant v = Reg_GetValue(hive, key, name);
    return v.isValid() ? SettingNumber(v.toString()) : def;
}

// A whole-number setting is rounded to the nearest whole number (halves away
// from zero) and kept within the range of int.
int Reg_GetInt(RegHive hive, const QString& key, const QString& name, int def) {
    const QVariant v = Reg_GetValue(hive, key, name);
    if (!v.isValid()) return def;
    const double d = std::round(SettingNumber(v.toString()));
    if (d >= static_cast<double>(INT_MAX)) return INT_MAX;
    if (d <= static_cast<double>(INT_MIN)) return INT_MIN;
    return static_cast<int>(d);
}

bool Reg_GetBool(RegHive hive, const QString& key, const QString& name, bool def) {
    const QVariant v = Reg_GetValue(hive, key, name);
    return v.isValid() ? SettingNumber(v.toString()) != 0.0 : def;
}

}  // namespace BIBModul01
