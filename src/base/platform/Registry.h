// The registry layer: the program's settings as text values under keys.
//
// Keys are backslash paths below a hive ("Software\Velmar\Common\7.0");
// key and value names are compared without regard to case. The current
// user's hive is a QSettings INI file in the user's configuration folder,
// the machine hive the same file in the system configuration folder.
// Values are written as text: a Boolean as -1 or 0, a number with "." as
// decimal point and no grouping; writing an empty text deletes the value;
// an empty text reads as missing and yields the default.
#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

namespace BIBModul01 {

// The predefined hive handles.
enum RegHive : quint32 {
    HKEY_CURRENT_USER = 0x80000001u,
    HKEY_LOCAL_MACHINE = 0x80000002u,
};

// Registry value types that the program writes and reads.
enum RegType : int { REG_SZ = 1, REG_EXPAND_SZ = 2, REG_DWORD = 4, REG_MULTI_SZ = 7 };

// Result codes of the key-level routines.
enum RegResult : long { ERROR_SUCCESS = 0, ERROR_FILE_NOT_FOUND = 2, ERROR_ACCESS_DENIED = 5 };

// An open key: the hive and the key path as the caller spelt it.
struct RegKey {
    RegHive hive = HKEY_CURRENT_USER;
    QString path;
    bool writable = false;
};

// The file that holds the hive (the machine's hive: the INI file in the
// system configuration folder); empty for a hive without one.
QString Reg_HiveFile(RegHive hive);

// The value, or `def` when it is missing or empty, or an empty QVariant when
// no default is given. A text value comes back as a QString.
QVariant Reg_GetValue(RegHive hive, const QString& key, const QString& name, const QVariant& def = {});

// Writes the value as text (Boolean -1/0, numbers with "."), or deletes it
// when its text form is empty. Failures are not reported.
void Reg_SetValue(RegHive hive, const QString& key, const QString& name, const QVariant& value);

// Type REG_SZ writes the text, REG_DWORD the number (stored as its text, since
// the store keeps no types); other types write nothing and return 0. A key
// opened without `writable` gives ERROR_ACCESS_DENIED, as does a store that
// cannot be written.
long Reg_SetValueOfKey(const RegKey& openKey, const QString& name, int type, const QVariant& data);

// Reads one value into `value` (always as text: the store keeps no types, so
// expandable text is not expanded); returns the result code. A missing value
// leaves `value` as it was and returns ERROR_FILE_NOT_FOUND.
long Reg_QueryValueOfKey(const RegKey& openKey, const QString& name, QVariant& value);

// Fills names(1..count) and values(1..count) with the text values of the key
// (both sized 1001, index 0 stays empty; at most 1000 values). A key that
// does not exist (or holds no values, which the store cannot tell apart)
// leaves `count` unchanged.
void Reg_EnumValues(RegHive hive, const QString& key, QStringList& names, QStringList& values, int& count);

// Typed reads with the settings rules.
//
// Numbers: one "," or "." in the text is the decimal point; otherwise the
// leading number of the text counts ("12abc" gives 12, "abc" gives 0,
// "1.234,5" gives 1.234). A missing or empty value gives `def`.
double Reg_GetNumber(RegHive hive, const QString& key, const QString& name, double def);
// Rounded to the nearest whole number, halves away from zero.
int Reg_GetInt(RegHive hive, const QString& key, const QString& name, int def);
// Booleans: any number other than 0 is True.
bool Reg_GetBool(RegHive hive, const QString& key, const QString& name, bool def);

// The number rule of the typed reads, on a text.
double SettingNumber(const QString& text);

}  // namespace BIBModul01
