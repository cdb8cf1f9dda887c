// Tests of the registry layer: the value rules, case-insensitive names, the
// two hives, enumeration and the number rule of the typed reads.
#include <climits>

#include <sys/wait.h>
#include <unistd.h>

#include <QLocale>
#include <QSettings>

#include <gtest/gtest.h>

#include "base/core/NumberSettings.h"
#include "base/core/ProgramIdentity.h"
#include "base/platform/Registry.h"
#include "testsupport/Fixture.h"

namespace RegistryTestDetail {

using namespace BIBModul01;

// Each backslash becomes a group level in the store, so tests that look into the file through
// QSettings spell this key Software/Velmar/Common/7.0.
const QString kKey = QStringLiteral("Software\\Velmar\\Common\\7.0");

// The folder QSettings uses for the INI files of `scope`.
QString HiveFolder(QSettings::Scope scope) {
    // QSettings has setPath() but no matching getter, so the folder is worked back from a file
    // name. The name is composed as <folder>/Velmar/registry.ini whether or not such a file
    // exists.
    const QSettings s(QSettings::IniFormat, scope, QStringLiteral("Velmar"), QStringLiteral("registry"));
    QDir dir = QFileInfo(s.fileName()).dir();  // <folder>/Velmar
    dir.cdUp();
    return dir.path();
}

// Each test gets its own empty user and machine hive.
class Registry : public zk::test::Fixture {
protected:
    // The QSettings paths hold for the whole process, so the folders in force are remembered
    // before they are redirected. The order matters: HiveFolder() asks QSettings itself, and after
    // setPath() it would return the test's folder, which TearDown() would then put back as the
    // previous one.
    void SetUp() override {
        previousUser_ = HiveFolder(QSettings::UserScope);
        previousMachine_ = HiveFolder(QSettings::SystemScope);
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, path(QStringLiteral("user")));
        QSettings::setPath(QSettings::IniFormat, QSettings::SystemScope, path(QStringLiteral("machine")));
    }
    // Runs after a failed ASSERT as well, so a test that stops early does not leave its folders in
    // force for the next one.
    void TearDown() override {
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, previousUser_);
        QSettings::setPath(QSettings::IniFormat, QSettings::SystemScope, previousMachine_);
    }
    // Both paths repeat what QSettings appends to the folder given to setPath(): the organisation,
    // then the application name with .ini. If the registry layer used other names, the
    // hand-written files below would not be found.
    QString userFile() const { return path(QStringLiteral("user/Velmar/registry.ini")); }
    QString machineFile() const { return path(QStringLiteral("machine/Velmar/registry.ini")); }

    // What the store holds for `name`, read past the registry layer.
    QString raw(const QString& group, const QString& name) const {
        // Opened by file name, so neither the scope folders nor the layer's own lookup play a
        // part; group and name must be spelt as stored. toString() gives an empty text for a list
        // of several entries, so a value such as "12,5" matches only when the store holds it as
        // one text.
        QSettings s(userFile(), QSettings::IniFormat);
        s.beginGroup(group);
        return s.value(name).toString();
    }

private:
    QString previousUser_;
    QString previousMachine_;
};

// All rows write the same value name, so each one after the first also replaces a value of another
// form. What is read back is the stored text, not the type that was written: true returns as "-1".
TEST_F(Registry, WritesEveryValueAsTextAndReadsItBack) {
    struct Case {
        const char* what;
        QVariant written;
        QString stored;  // the text in the store; null: no value
    } const cases[] = {
        {"Boolean True", true, QStringLiteral("-1")},
        {"Boolean False", false, QStringLiteral("0")},
        {"whole number", 42, QStringLiteral("42")},
        {"negative", -7, QStringLiteral("-7")},
        {"double, never in the user's format", 12.5, QStringLiteral("12.5")},
        {"no grouping", 1234567.25, QStringLiteral("1234567.25")},
        {"no exponent", 1e20, QStringLiteral("100000000000000000000")},
        {"shortest form", 0.1, QStringLiteral("0.1")},
        {"text with umlauts", QStringLiteral("Grüße, Maß"), QStringLiteral("Grüße, Maß")},
        {"text with comma", QStringLiteral("12,5"), QStringLiteral("12,5")},
    };
    for (const Case& c : cases) {
        Reg_SetValue(HKEY_CURRENT_USER, kKey, QStringLiteral("Wert"), c.written);
        EXPECT_EQ(raw(QStringLiteral("Software/Velmar/Common/7.0"), QStringLiteral("Wert")), c.stored)
            << c.what;
        EXPECT_EQ(Reg_GetValue(HKEY_CURRENT_USER, kKey, QStringLiteral("Wert")), QVariant(c.stored))
            << c.what;
    }
    // Depends on the last row of the table, which leaves "12,5" in the store. The comma is read as
    // decimal point, and 12.5 is not 0, so the answer is True; the default is false so that a
    // missed value would show.
    EXPECT_TRUE(Reg_GetBool(HKEY_CURRENT_USER, kKey, QStringLiteral("Wert"), false));  // "12,5"
}

TEST_F(Registry, EmptyTextDeletesAndReadsAsMissing) {
    const QString name = QStringLiteral("glTmpPf");
    const QVariant def = QStringLiteral("/tmp");
    struct Case {
        const char* what;
        QVariant erase;
    } const cases[] = {
        {"empty text", QString()}, {"empty variant", QVariant()}, {"empty list", QStringList()}};
    // Each round first stores a real value and asserts that it is there, so the deletion has
    // something to remove. The file is checked as well, because an empty entry left behind would
    // also read as missing; contains() tells the two apart.
    for (const Case& c : cases) {
        Reg_SetValue(HKEY_CURRENT_USER, kKey, name, QStringLiteral("/daten"));
        ASSERT_EQ(Reg_GetValue(HKEY_CURRENT_USER, kKey, name, def), QVariant(QStringLiteral("/daten")));
        Reg_SetValue(HKEY_CURRENT_USER, kKey, name, c.erase);
        EXPECT_EQ(Reg_GetValue(HKEY_CURRENT_USER, kKey, name, def), def) << c.what;
        EXPECT_FALSE(Reg_GetValue(HKEY_CURRENT_USER, kKey, name).isValid()) << c.what;
        QSettings s(userFile(), QSettings::IniFormat);
        EXPECT_FALSE(s.contains(QStringLiteral("Software/Velmar/Common/7.0/glTmpPf"))) << c.what;
    }
    // Deleting in a key that does not exist creates nothing and fails nowhere.
    Reg_SetValue(HKEY_CURRENT_USER, QStringLiteral("Software\\Nirgends"), name, QString());
    EXPECT_FALSE(
        QSettings(userFile(), QSettings::IniFormat).childGroups().contains(QStringLiteral("Nirgends")));
}

TEST_F(Registry, MissingKeyOrValueGivesTheDefault) {
    // The one stored value. The number defaults below (5, 2.5 and -1) differ from its 1, so a
    // lookup that ignored the key, or took "7" for "7.0", would be noticed.
    Reg_SetValue(HKEY_CURRENT_USER, kKey, QStringLiteral("Da"), QStringLiteral("1"));
    struct Case {
        const char* what;
        QString key;
        QString name;
    } const cases[] = {
        {"missing key", QStringLiteral("Software\\Velmar\\Fehlt"), QStringLiteral("Da")},
        {"missing value", kKey, QStringLiteral("Fehlt")},
        {"key is a prefix only", QStringLiteral("Software\\Velmar\\Common\\7"), QStringLiteral("Da")},
        {"unnamed value", kKey, QString()},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Reg_GetValue(HKEY_CURRENT_USER, c.key, c.name, 5), QVariant(5)) << c.what;
        EXPECT_FALSE(Reg_GetValue(HKEY_CURRENT_USER, c.key, c.name).isValid()) << c.what;
        EXPECT_EQ(Reg_GetNumber(HKEY_CURRENT_USER, c.key, c.name, 2.5), 2.5) << c.what;
        EXPECT_EQ(Reg_GetInt(HKEY_CURRENT_USER, c.key, c.name, -1), -1) << c.what;
        EXPECT_TRUE(Reg_GetBool(HKEY_CURRENT_USER, c.key, c.name, true)) << c.what;
    }
    // An unknown hive handle reads as missing and writes nothing.
    Reg_SetValue(static_cast<RegHive>(0x80000003u), kKey, QStringLiteral("X"), 1);
    // 0x80000003 is one past the two handles of RegHive. The cast is well defined because the enum
    // has quint32 as its fixed underlying type.
    EXPECT_FALSE(Reg_GetValue(static_cast<RegHive>(0x80000003u), kKey, QStringLiteral("X")).isValid());
}

TEST_F(Registry, HandWrittenEmptyTextCountsAsMissing) {
    // QSettings creates the folder when it writes, but this file is written past it, so the folder
    // is made first. In the INI form the first key level is the section and the others are joined
    // with backslashes: Velmar\Leer under [Software] is the value Leer of Software\Velmar.
    QDir().mkpath(path(QStringLiteral("user/Velmar")));
    zk::test::WriteFile(userFile(), "[Software]\nVelmar\\Leer=\nVelmar\\Liste=1,5\n");
    EXPECT_EQ(Reg_GetValue(HKEY_CURRENT_USER, QStringLiteral("Software\\Velmar"), QStringLiteral("Leer"), 3),
              QVariant(3));
    // SettingNumber() turns an empty text into 0, so the typed read has to recognise the missing
    // value before it parses; otherwise 0 would come back here and not the default 3.
    EXPECT_EQ(Reg_GetNumber(HKEY_CURRENT_USER, QStringLiteral("Software\\Velmar"), QStringLiteral("Leer"), 3),
              3);
    // QSettings reads an unquoted comma as a list; the layer gives the text back.
    EXPECT_EQ(Reg_GetValue(HKEY_CURRENT_USER, QStringLiteral("Software\\Velmar"), QStringLiteral("Liste")),
              QVariant(QStringLiteral("1,5")));
    // The list holds "1" and "5"; joined again with the comma it is "1,5" and counts as 1.5.
    // Taking only its first entry would give 1.
    EXPECT_EQ(
        Reg_GetNumber(HKEY_CURRENT_USER, QStringLiteral("Software\\Velmar"), QStringLiteral("Liste"), 0),
        1.5);
}

TEST_F(Registry, KeyAndValueNamesIgnoreCase) {
    Reg_SetValue(HKEY_CURRENT_USER, kKey, QStringLiteral("EMailSignatur"), QStringLiteral("Gruß"));
    struct Case {
        QString key;
        QString name;
    } const spellings[] = {
        {kKey, QStringLiteral("EMailSignatur")},
        {QStringLiteral("SOFTWARE\\velmar\\COMMON\\7.0"), QStringLiteral("emailsignatur")},
        {QStringLiteral("\\software\\Velmar\\\\common\\7.0\\"), QStringLiteral("EMAILSIGNATUR")},
    };
    // The last spelling has a leading, a doubled and a trailing backslash: empty components are
    // dropped, so it names the same key.
    for (const Case& c : spellings)
        EXPECT_EQ(Reg_GetValue(HKEY_CURRENT_USER, c.key, c.name), QVariant(QStringLiteral("Gruß")))
            << c.key.toStdString() << " " << c.name.toStdString();

    // Writing with another spelling replaces the value and keeps the stored spelling.
    Reg_SetValue(HKEY_CURRENT_USER, QStringLiteral("software\\VELMAR\\common\\7.0"),
                 QStringLiteral("EMAILSIGNATUR"), QStringLiteral("Servus"));
    // Enumeration is used here because it shows the names as stored, which a lookup that ignores
    // case cannot. A count of 1 proves that no second value was added beside the first; the
    // entries start at index 1.
    QStringList names, values;
    int count = -1;
    Reg_EnumValues(HKEY_CURRENT_USER, kKey, names, values, count);
    ASSERT_EQ(count, 1);
    EXPECT_EQ(names[1], QStringLiteral("EMailSignatur"));
    EXPECT_EQ(values[1], QStringLiteral("Servus"));

    // A new component keeps the caller's spelling; the existing ones keep theirs.
    Reg_SetValue(HKEY_CURRENT_USER, QStringLiteral("SOFTWARE\\velmar\\NeuerSchlüssel"), QStringLiteral("A"),
                 1);
    // Each level of the key is matched on its own: "SOFTWARE" and "velmar" find the stored groups,
    // and only the last component is new. A group added under a second spelling would appear as a
    // further entry in these lists.
    QSettings s(userFile(), QSettings::IniFormat);
    EXPECT_EQ(s.childGroups(), QStringList{QStringLiteral("Software")});
    s.beginGroup(QStringLiteral("Software/Velmar"));
    EXPECT_EQ(s.childGroups(), (QStringList{QStringLiteral("Common"), QStringLiteral("NeuerSchlüssel")}));
    s.endGroup();

    // Deleting with another spelling removes the value.
    Reg_SetValue(HKEY_CURRENT_USER, kKey, QStringLiteral("emailSIGNATUR"), QString());
    EXPECT_FALSE(Reg_GetValue(HKEY_CURRENT_USER, kKey, QStringLiteral("EMailSignatur")).isValid());
}

TEST_F(Registry, DuplicateSpellingsInAHandWrittenFileAreOneValue) {
    QDir().mkpath(path(QStringLiteral("user/Velmar")));
    zk::test::WriteFile(userFile(), "[Software]\nVelmar\\Wert=1\nVelmar\\WERT=2\n");
    const QString key = QStringLiteral("Software\\Velmar");
    // Which of the two values wins is left open; the test only requires that each spelling finds
    // the same one. The later write and deletion must then hold for both lines of the file: if one
    // were left behind, the old 1 or 2 would turn up again under another spelling.
    const QVariant first = Reg_GetValue(HKEY_CURRENT_USER, key, QStringLiteral("wert"));
    EXPECT_EQ(Reg_GetValue(HKEY_CURRENT_USER, key, QStringLiteral("Wert")), first);
    EXPECT_EQ(Reg_GetValue(HKEY_CURRENT_USER, key, QStringLiteral("WERT")), first);
    Reg_SetValue(HKEY_CURRENT_USER, key, QStringLiteral("WERT"), 3);
    EXPECT_EQ(Reg_GetValue(HKEY_CURRENT_USER, key, QStringLiteral("Wert")), QVariant(QStringLiteral("3")));
    Reg_SetValue(HKEY_CURRENT_USER, key, QStringLiteral("wert"), QString());
    EXPECT_FALSE(Reg_GetValue(HKEY_CURRENT_USER, key, QStringLiteral("WERT")).isValid());
}

TEST_F(Registry, UmlautsAndSeparatorsInNames) {
    const QString qm = zk::programIdentity().gProgramKey + QStringLiteral("\\QMenü");
    Reg_SetValue(HKEY_CURRENT_USER, qm, QStringLiteral("Zk4_BEA_01"), true);
    Reg_SetValue(HKEY_CURRENT_USER, qm, QStringLiteral("Größe"), 3);
    EXPECT_EQ(Reg_GetValue(HKEY_CURRENT_USER, zk::programIdentity().gProgramKey + QStringLiteral("\\QMENÜ"),
                           QStringLiteral("zk4_bea_01")),
              QVariant(QStringLiteral("-1")));
    // Comparing through toUpper() would turn ß into SS and let "GRÖSSE" match. This lookup must
    // miss and give its default 0, while the next one, which differs from the stored name only in
    // the case of the other letters, finds 3.
    EXPECT_EQ(Reg_GetInt(HKEY_CURRENT_USER, qm, QStringLiteral("GRÖSSE"), 0), 0);  // ß is not SS
    EXPECT_EQ(Reg_GetInt(HKEY_CURRENT_USER, qm, QStringLiteral("GRÖßE"), 0), 3);

    // "/" is no separator in registry names, "\" none in value names.
    const QString v = kKey + QStringLiteral("\\Verknüpfungen");
    // Characters with a meaning of their own in the store: "/" separates groups in QSettings, and
    // "%" begins an escape in INI keys. "50%2F" looks like an escaped slash and must not come back
    // as "50/". Each value is its name with "!" added, so a mixed-up pair is noticed.
    const QString odd[] = {QStringLiteral("Ein/Aus"), QStringLiteral("C:\\Pfad"), QStringLiteral("50%2F")};
    for (const QString& name : odd) Reg_SetValue(HKEY_CURRENT_USER, v, name, name + u'!');
    QStringList names, values;
    int count = 0;
    Reg_EnumValues(HKEY_CURRENT_USER, v, names, values, count);
    ASSERT_EQ(count, 3);
    for (const QString& name : odd) {
        EXPECT_EQ(Reg_GetValue(HKEY_CURRENT_USER, v, name), QVariant(name + u'!')) << name.toStdString();
        // The order of enumeration is not assumed. indexOf() gives -1 for a missing name, and
        // index 0 is the unused entry, so only a position above 0 is a hit; the value stands at
        // the same index.
        const qsizetype i = names.indexOf(name);
        ASSERT_GT(i, 0) << name.toStdString();
        EXPECT_EQ(values[i], name + u'!');
    }
}

TEST_F(Registry, UserAndMachineHivesAreSeparate) {
    Reg_SetValue(HKEY_LOCAL_MACHINE, kKey, QStringLiteral("UserHomeFlag"), 1);
    // QSettings by itself falls back from the user's settings to the system-wide ones; the layer
    // must not, so a value set only for the machine stays missing here.
    EXPECT_FALSE(Reg_GetValue(HKEY_CURRENT_USER, kKey, QStringLiteral("UserHomeFlag")).isValid());
    EXPECT_EQ(Reg_GetInt(HKEY_LOCAL_MACHINE, kKey, QStringLiteral("userhomeflag"), 0), 1);
    Reg_SetValue(HKEY_CURRENT_USER, kKey, QStringLiteral("UserHomeFlag"), 0);
    // With 1 in the machine hive, 0 in the user's and 5 as default, each result tells where it
    // came from.
    EXPECT_EQ(Reg_GetInt(HKEY_LOCAL_MACHINE, kKey, QStringLiteral("UserHomeFlag"), 5), 1);
    EXPECT_EQ(Reg_GetInt(HKEY_CURRENT_USER, kKey, QStringLiteral("UserHomeFlag"), 5), 0);
    EXPECT_TRUE(QFileInfo::exists(userFile()));
    EXPECT_TRUE(QFileInfo::exists(machineFile()));
}

TEST_F(Registry, EnumValuesTakesAtMost1000) {
    const QString key = kKey + QStringLiteral("\\Viele");
    {
        // Written in one go: a thousand single writes would sync a thousand times.
        QDir().mkpath(path(QStringLiteral("user/Velmar")));
        // The enclosing block matters: the destructor of QSettings writes the pending values, so
        // they are in the file before Reg_EnumValues() reads it.
        QSettings s(userFile(), QSettings::IniFormat);
        // The four-digit padding makes the order by name equal the order by number; without it
        // "W10" would sort before "W2" and the checks on the first and last entry would not hold.
        // The loop stores one value more than the limit.
        for (int i = 1; i <= 1001; ++i)
            s.setValue(QStringLiteral("Software/Velmar/Common/7.0/Viele/W%1").arg(i, 4, 10, QChar(u'0')),
                       QString::number(i));
    }
    QStringList names, values;
    int count = -1;
    Reg_EnumValues(HKEY_CURRENT_USER, key, names, values, count);
    EXPECT_EQ(count, 1000);
    EXPECT_EQ(names.size(), 1001);
    EXPECT_EQ(values.size(), 1001);
    EXPECT_TRUE(names[0].isEmpty());
    EXPECT_EQ(names[1], QStringLiteral("W0001"));
    // The last usable index: W1001 is the one left out.
    EXPECT_EQ(values[1000], QStringLiteral("1000"));

    // A key that does not exist leaves the count as it was, but sizes the arrays.
    names.clear();
    // A caller that wants 0 for a missing key must set it before the call, since the count is not
    // touched then. The 7 differs from both 0 and the 1000 of the previous call.
    count = 7;
    Reg_EnumValues(HKEY_CURRENT_USER, kKey + QStringLiteral("\\Fehlt"), names, values, count);
    EXPECT_EQ(count, 7);
    EXPECT_EQ(names.size(), 1001);
    // `values` still held the 1000 texts of the first call, so an empty entry shows that the old
    // content is dropped even when the key is missing.
    EXPECT_TRUE(values[1].isEmpty());
}

// Needs no hive, as the rule works on a text alone. The first separator is the decimal point,
// whichever sign it is, and a second one ends the number: "1,234.5" gives 1.234, not 1234.5. A
// space within the text ends it too, so "1 000" gives 1, while a leading space is skipped.
TEST(RegistryNumbers, SettingNumberTakesTheLeadingNumber) {
    struct Case {
        const char* text;
        double expected;
    } const cases[] = {
        {"12,5", 12.5},     {"12.5", 12.5}, {"12abc", 12}, {"abc", 0},   {"1.234,5", 1.234},
        {"1,234.5", 1.234}, {"-1", -1},     {"+3", 3},     {" 7", 7},    {"", 0},
        {"-", 0},           {",5", 0.5},    {"5,", 5},     {"1 000", 1}, {"-0,25x", -0.25},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(SettingNumber(QString::fromUtf8(c.text)), c.expected) << c.text;
}

// The first assertion stops the test unless the default locale has a decimal comma; without one,
// the switch below would change nothing and the test would prove nothing.
TEST_F(Registry, NumbersSurviveAChangeOfSeparators) {
    // Written while the user's format has "," as decimal point ...
    ASSERT_EQ(QLocale().decimalPoint(), QStringLiteral(","));
    Reg_SetValue(HKEY_CURRENT_USER, kKey, QStringLiteral("Zuschlag"), 12.5);
    Reg_SetValue(HKEY_CURRENT_USER, kKey, QStringLiteral("Summe"), 1234567.5);
    // ... and an old value written in that format ...
    Reg_SetValue(HKEY_CURRENT_USER, kKey, QStringLiteral("Alt"), QStringLiteral("7,25"));
    // ... read after the separators changed.
    const QLocale previous;
    // Changes both places a conversion could take its separators from, the default locale and the
    // program's number settings. With "," now the grouping sign, a reader that followed them would
    // make 725 of the old "7,25".
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    zk::numberSettings().gDezimalTrenner = QStringLiteral(".");
    zk::numberSettings().gTausenderTrenner = QStringLiteral(",");
    EXPECT_EQ(Reg_GetNumber(HKEY_CURRENT_USER, kKey, QStringLiteral("Zuschlag"), 0), 12.5);
    EXPECT_EQ(Reg_GetNumber(HKEY_CURRENT_USER, kKey, QStringLiteral("Summe"), 0), 1234567.5);
    EXPECT_EQ(Reg_GetNumber(HKEY_CURRENT_USER, kKey, QStringLiteral("Alt"), 0), 7.25);
    // The checks above are EXPECT, which carry on after a failure, so this line is still reached.
    // An ASSERT among them could leave the English locale in force for later tests.
    QLocale::setDefault(previous);
}

TEST_F(Registry, TypedReads) {
    struct Case {
        const char* text;
        int asInt;
        bool asBool;
    } const cases[] = {
        {"-1", -1, true},    {"0", 0, false},    {"2", 2, true},
        {"2,5", 3, true},    {"2.4", 2, true},   {"abc", 0, false},
        {"0,4", 0, true},    {"-2,5", -3, true}, {"99999999999", INT_MAX, true},
        {"3 Tage", 3, true},
    };
    // The Boolean is decided on the number itself, not on the rounded one: "0,4" is 0 as a whole
    // number but still True. Halves move away from zero ("2,5" gives 3, "-2,5" gives -3), and a
    // number too large for an int stops at INT_MAX.
    for (const Case& c : cases) {
        Reg_SetValue(HKEY_CURRENT_USER, kKey, QStringLiteral("N"), QString::fromUtf8(c.text));
        EXPECT_EQ(Reg_GetInt(HKEY_CURRENT_USER, kKey, QStringLiteral("N"), 77), c.asInt) << c.text;
        // The default is the opposite of the expected answer, so falling back to it fails the row;
        // 77 above serves the same purpose, as no row expects it.
        EXPECT_EQ(Reg_GetBool(HKEY_CURRENT_USER, kKey, QStringLiteral("N"), !c.asBool), c.asBool) << c.text;
    }
}

TEST_F(Registry, KeyLevelRoutines) {
    QVariant value = QStringLiteral("unverändert");
    EXPECT_EQ(Reg_QueryValueOfKey({HKEY_CURRENT_USER, kKey}, QStringLiteral("Fehlt"), value),
              ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(value, QVariant(QStringLiteral("unverändert")));

    const RegKey writable{HKEY_CURRENT_USER, kKey, true};
    // 4294967295 is 0xFFFFFFFF, passed as a double because an int cannot hold it. The same 32 bits
    // read as a signed number are -1.
    EXPECT_EQ(Reg_SetValueOfKey(writable, QStringLiteral("D"), REG_DWORD, 4294967295.0), ERROR_SUCCESS);
    EXPECT_EQ(Reg_QueryValueOfKey(writable, QStringLiteral("d"), value), ERROR_SUCCESS);
    EXPECT_EQ(value, QVariant(QStringLiteral("-1")));  // stored as a signed 32-bit number
    EXPECT_EQ(Reg_SetValueOfKey(writable, QStringLiteral("D"), REG_DWORD, QStringLiteral("12,6")),
              ERROR_SUCCESS);
    // Text given for a REG_DWORD goes through the number rule and is rounded: "12,6" is 12.6 and
    // becomes 13, where cutting off would give 12.
    EXPECT_EQ(Reg_GetValue(HKEY_CURRENT_USER, kKey, QStringLiteral("D")), QVariant(QStringLiteral("13")));

    // Other types write nothing and answer 0; a key opened for reading is not written.
    EXPECT_EQ(Reg_SetValueOfKey(writable, QStringLiteral("B"), 3, QStringLiteral("x")), 0);
    EXPECT_EQ(
        Reg_SetValueOfKey({HKEY_CURRENT_USER, kKey, false}, QStringLiteral("B"), REG_SZ, QStringLiteral("x")),
        ERROR_ACCESS_DENIED);
    // Covers both attempts above. It is needed for the first one in particular: the 0 returned for
    // an unhandled type equals ERROR_SUCCESS, so the result alone does not say that nothing was
    // written.
    EXPECT_FALSE(Reg_GetValue(HKEY_CURRENT_USER, kKey, QStringLiteral("B")).isValid());
}

TEST_F(Registry, WritesAreSeenAtOnceAndByOtherProcesses) {
    const QString key = kKey + QStringLiteral("\\Folge");
    Reg_SetValue(HKEY_CURRENT_USER, key, QStringLiteral("A"), 1);
    EXPECT_EQ(Reg_GetInt(HKEY_CURRENT_USER, key, QStringLiteral("A"), 0), 1);
    Reg_SetValue(HKEY_CURRENT_USER, key, QStringLiteral("B"), 2);
    Reg_SetValue(HKEY_CURRENT_USER, key, QStringLiteral("A"), 3);
    EXPECT_EQ(Reg_GetInt(HKEY_CURRENT_USER, key, QStringLiteral("A"), 0), 3);
    EXPECT_EQ(Reg_GetInt(HKEY_CURRENT_USER, key, QStringLiteral("B"), 0), 2);

    // On disk right after the write, without the process ending.
    const QByteArray onDisk = zk::test::ReadFile(userFile());
    // Read as plain bytes, so nothing held in memory by QSettings can answer for the file. The
    // text looked for is the end of the line Velmar\Common\7.0\Folge\A=3 in the section
    // [Software].
    EXPECT_TRUE(onDisk.contains("Folge\\A=3")) << onDisk.toStdString();
    EXPECT_TRUE(onDisk.contains("Folge\\B=2")) << onDisk.toStdString();

    // Another process writes one value; this one then sees it and keeps its own.
    const pid_t child = fork();
    // The child inherits the redirected QSettings paths and therefore writes to this test's file.
    ASSERT_GE(child, 0);
    if (child == 0) {
        // _exit() runs no destructors or exit handlers, which keeps the copied test fixture from
        // cleaning up the parent's folder. It also means that nothing is flushed later: the value
        // reaches the parent only if Reg_SetValue() has put it on disk before returning.
        Reg_SetValue(HKEY_CURRENT_USER, key, QStringLiteral("C"), QStringLiteral("vom anderen Prozess"));
        _exit(0);
    }
    int status = 0;
    // The parent must wait before it reads, or the result would depend on which process runs
    // first.
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(Reg_GetValue(HKEY_CURRENT_USER, key, QStringLiteral("c")),
              QVariant(QStringLiteral("vom anderen Prozess")));
    // This process knew the file before the child changed it. Writing D must merge with what is on
    // disk now; writing back the earlier state would lose C, which the last check looks for in the
    // file itself.
    Reg_SetValue(HKEY_CURRENT_USER, key, QStringLiteral("D"), 4);
    EXPECT_EQ(Reg_GetInt(HKEY_CURRENT_USER, key, QStringLiteral("A"), 0), 3);
    EXPECT_TRUE(zk::test::ReadFile(userFile()).contains("Folge\\C=vom anderen Prozess"));
}

}  // namespace RegistryTestDetail
