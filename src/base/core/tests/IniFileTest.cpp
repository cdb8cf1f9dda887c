// INI files: byte-exact round trip, lookups as the profile functions do them,
// changes that touch only their own lines, and saving that never loses the
// old file.
#include <unistd.h>

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include "base/core/IniFile.h"
#include "testsupport/FileSizeLimit.h"
#include "testsupport/Fixture.h"

namespace IniFileTest {

// Windows-1252 bytes: comments, odd spacing, umlauts, duplicate keys and
// sections, an empty section, LF-only lines and no final line break.
const QByteArray kSample =
    "frei=vor jeder Sektion\r\n"
    "; Profil der Pfade\r\n"
    "\r\n"
    "[Pfade]\r\n"
    "glPrjPf = C:/Projekte  \r\n"
    "  GLSTMPF=\t/stamm\r\n"
    "Gr\xF6\xDF"
    "e=Wert \xE4\r\n"
    "Dup=erster\r\n"
    "dup=zweiter\r\n"
    "Quoted=\" mit Blanks \"\r\n"
    "Single='x'\r\n"
    "Half=\"x\r\n"
    "Leer=\r\n"
    "; Kommentar=kein Schl\xFCssel\r\n"
    "\r\n"
    "[Leer]\r\n"
    "\r\n"
    "[ Andere ]\n"
    "a=1\n"
    "[pfade]\r\n"
    "glPrjPf=falsch\r\n"
    "[Ende]\r\n"
    "x=letzte ohne Umbruch";

TEST(IniFile, RoundTripIsByteExact) {
    // The short samples hold what a line splitter easily loses: no content at all, mixed kinds of
    // line break, and a lone carriage return before a full break. The change tests below compare
    // whole files and rely on this.
    for (const QByteArray& bytes : {kSample, QByteArray(), QByteArray("\r\n\n\r"), QByteArray("a\r\r\nb")})
        EXPECT_EQ(zk::IniFile::fromBytes(bytes).toBytes(), bytes);
}

TEST(IniFile, LookupLikeTheProfileFunctions) {
    struct Case {
        const char* section;
        const char* key;
        std::optional<QString> value;
    };
    // The sample has two sections named Pfade when case is ignored, and glPrjPf must come from the
    // first, not "falsch" from the second. Quotes are removed only as a pair, so Half keeps its
    // single one. "Leer=" is a present key with an empty value, which differs from a missing key.
    const Case cases[] = {
        {"Pfade", "glPrjPf", QStringLiteral("C:/Projekte")},  // blanks around name and value trimmed
        {"PFADE", "GLPRJPF", QStringLiteral("C:/Projekte")},  // case does not count
        {" Pfade ", " glPrjPf ", QStringLiteral("C:/Projekte")},
        {"pfade", "glStmPf", QStringLiteral("/stamm")},
        {"Pfade", "GRÖßE", QStringLiteral("Wert ä")},  // umlauts compared by the one-byte table
        {"Pfade", "GRÖSSE", std::nullopt},
        {"Pfade", "dup", QStringLiteral("erster")},  // the first key wins
        {"Pfade", "Quoted", QStringLiteral(" mit Blanks ")},
        {"Pfade", "Single", QStringLiteral("x")},
        {"Pfade", "Half", QStringLiteral("\"x")},
        {"Pfade", "Leer", QString()},
        {"Pfade", "; Kommentar", std::nullopt},
        {"Pfade", "a", std::nullopt},
        {"Leer", "", std::nullopt},
        {"Andere", "A", QStringLiteral("1")},
        {"Ende", "x", QStringLiteral("letzte ohne Umbruch")},
        {"", "frei", std::nullopt},  // lines before the first section belong to none
        {"Fehlt", "x", std::nullopt},
    };
    const zk::IniFile ini = zk::IniFile::fromBytes(kSample);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.section) + "/" + c.key);
        const std::optional<QString> got = ini.value(QString::fromUtf8(c.section), QString::fromUtf8(c.key));
        // Presence is compared first, so an empty value and a missing key cannot pass for each
        // other.
        ASSERT_EQ(got.has_value(), c.value.has_value());
        if (got) {
            EXPECT_EQ(*got, *c.value);
        }
    }
}

TEST(IniFile, ChangesTouchOnlyTheirOwnLines) {
    using Op = std::function<bool(zk::IniFile&)>;
    const auto set = [](const char* s, const char* k, const QString& v) {
        // Captures by value, because the operation runs later in the loop, when the temporary text
        // passed as v is gone.
        return Op(
            [=](zk::IniFile& ini) { return ini.setValue(QString::fromUtf8(s), QString::fromUtf8(k), v); });
    };
    struct Case {
        const char* what;
        Op op;
        bool ok;
        std::vector<std::pair<QByteArray, QByteArray>> edits;  // on kSample, each first occurrence
    };
    // A replaced value keeps the key's own spelling and the blanks around "=", but loses the
    // blanks after the old value. New lines end in CR LF even after an LF line, and a last line
    // without a break gets one first. A value with a line break is refused, since its "[b]" would
    // read back as a section; a refused change leaves the bytes as they were.
    const Case cases[] = {
        {"replace in place",
         set("PFADE", "glprjpf", QStringLiteral("D:/neu")),
         true,
         {{"glPrjPf = C:/Projekte  \r\n", "glPrjPf = D:/neu\r\n"}}},
        {"same value writes nothing", set("Pfade", "glPrjPf", QStringLiteral("C:/Projekte")), true, {}},
        {"first duplicate replaced",
         set("Pfade", "DUP", QStringLiteral("neu")),
         true,
         {{"Dup=erster", "Dup=neu"}}},
        {"quoted value emptied",
         set("Pfade", "Quoted", QString()),
         true,
         {{"Quoted=\" mit Blanks \"", "Quoted="}}},
        {"new key after the last non-blank line",
         set("Pfade", "Neu", QStringLiteral("1")),
         true,
         {{"kein Schl\xFCssel\r\n", "kein Schl\xFCssel\r\nNeu=1\r\n"}}},
        {"new key in an empty section",
         set("leer", "k", QStringLiteral("v")),
         true,
         {{"[Leer]\r\n", "[Leer]\r\nk=v\r\n"}}},
        {"new key after an LF line",
         set("Andere", "b", QStringLiteral("2")),
         true,
         {{"a=1\n", "a=1\nb=2\r\n"}}},
        {"new key after a last line without break",
         set("Ende", "y", QStringLiteral("ü")),
         true,
         {{"Umbruch", "Umbruch\r\ny=\xFC\r\n"}}},
        {"new section at the end",
         set("Neu", "k", QStringLiteral("v")),
         true,
         {{"Umbruch", "Umbruch\r\n[Neu]\r\nk=v\r\n"}}},
        {"value with a line break refused", set("Pfade", "x", QStringLiteral("a\r\n[b]")), false, {}},
        {"key with = refused", set("Pfade", "a=b", QStringLiteral("c")), false, {}},
        {"key removed with its duplicates",
         [](zk::IniFile& ini) {
             // Both lines must go: if only the first did, a lookup would then find "zweiter".
             ini.removeKey(QStringLiteral("pfade"), QStringLiteral("DUP"));
             return true;
         },
         true,
         {{"Dup=erster\r\ndup=zweiter\r\n", ""}}},
        {"missing key removed",
         [](zk::IniFile& ini) {
             // The section exists but the key does not, so the file must stay the same byte for
             // byte.
             ini.removeKey(QStringLiteral("Leer"), QStringLiteral("a"));
             return true;
         },
         true,
         {}},
        {"every section of the name removed",
         [](zk::IniFile& ini) {
             // Each section goes with its comments and the blank line before the next header, and
             // the later "[pfade]" goes too.
             ini.removeSection(QStringLiteral("PFADE"));
             return true;
         },
         true,
         {{kSample.mid(kSample.indexOf("[Pfade]"), kSample.indexOf("[Leer]") - kSample.indexOf("[Pfade]")),
           ""},
          {"[pfade]\r\nglPrjPf=falsch\r\n", ""}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from a fresh copy, so no change carries over to the next.
        zk::IniFile ini = zk::IniFile::fromBytes(kSample);
        EXPECT_EQ(c.op(ini), c.ok);
        QByteArray expected = kSample;
        for (const auto& [from, to] : c.edits) {
            // Edits apply in order, each to the result of the one before, and only at the first
            // place found. The check that the text is there keeps a mistyped edit from passing as
            // no change.
            const qsizetype at = expected.indexOf(from);
            ASSERT_GE(at, 0) << from.toStdString();
            expected.replace(at, from.size(), to);
        }
        EXPECT_EQ(ini.toBytes(), expected);
    }
}

class IniFileOnDisk : public zk::test::Fixture {};

TEST_F(IniFileOnDisk, ProfileFunctionsCreateReadAndChangeTheFile) {
    const QString file = path("profil.ini");
    // The file does not exist yet, so the default comes back, with its trailing blanks removed.
    EXPECT_EQ(zk::IniFile::ReadString(file, "S", "k", QStringLiteral("5  ")), QStringLiteral("5"));
    // Having nothing to remove counts as success.
    EXPECT_TRUE(zk::IniFile::DeleteKey(file, "S", "k"));
    EXPECT_TRUE(zk::IniFile::DeleteSection(file, "S"));
    EXPECT_FALSE(QFile::exists(file));  // removing from a missing file creates nothing

    ASSERT_TRUE(zk::IniFile::WriteString(file, "Zk4ProjektEinstellungen", "Projekt",
                                         QStringLiteral("/prj/Bürohaus")));
    // The section name differs only in case, so the key must join the existing section instead of
    // opening a second one.
    ASSERT_TRUE(zk::IniFile::WriteString(file, "zk4projekteinstellungen", "Preisliste", QString(300, u'x')));
    ASSERT_TRUE(zk::IniFile::WriteString(file, "Zweite", "k", QStringLiteral("v")));
    EXPECT_EQ(zk::test::ReadFile(file), QByteArray("[Zk4ProjektEinstellungen]\r\nProjekt=/prj/B\xFCrohaus\r\n"
                                                   "Preisliste=" +
                                                   QByteArray(300, 'x') + "\r\n[Zweite]\r\nk=v\r\n"));
    EXPECT_EQ(zk::IniFile::ReadString(file, "ZK4PROJEKTEINSTELLUNGEN", "projekt", QString()),
              QStringLiteral("/prj/Bürohaus"));
    // The last argument limits the length: 300 characters are stored and 254 come back.
    EXPECT_EQ(zk::IniFile::ReadString(file, "Zk4ProjektEinstellungen", "Preisliste", QString(), 254),
              QString(254, u'x'));

    EXPECT_TRUE(zk::IniFile::DeleteSection(file, "Zk4ProjektEinstellungen"));
    EXPECT_TRUE(zk::IniFile::DeleteKey(file, "Zweite", "k"));
    // Removing the last key leaves the section's header in place.
    EXPECT_EQ(zk::test::ReadFile(file), QByteArray("[Zweite]\r\n"));
}

TEST_F(IniFileOnDisk, FailedSaveKeepsTheOldFile) {
    const QString folder = path("schreibgeschuetzt");
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString file = folder + QStringLiteral("/profil.ini");
    zk::test::WriteFile(file, kSample);
    // The folder loses its write right, not the file: creating or renaming a file in it needs that
    // right, while overwriting the old file in place would not. The group bits matter for the
    // superuser's run, since seteuid changes the user but not the group.
    const auto readOnly = QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup;
    ASSERT_TRUE(QFile::setPermissions(folder, readOnly));

    // The superuser writes into any folder; it saves as an ordinary user here.
    const bool root = geteuid() == 0;
    if (root) {
        ASSERT_EQ(seteuid(65534), 0);
    }
    // The results are only stored here and checked after the user and the rights are restored; a
    // failed assertion in between would leave the test at once with both still changed.
    const bool saved = zk::IniFile::fromBytes("[Neu]\r\nk=v\r\n").save(file);
    const bool written = zk::IniFile::WriteString(file, "Pfade", "glPrjPf", QStringLiteral("x"));
    if (root) {
        ASSERT_EQ(seteuid(0), 0);
    }
    // Without the write right an ordinary user could not remove the folder's content afterwards.
    QFile::setPermissions(folder, readOnly | QFile::WriteOwner);

    EXPECT_FALSE(saved);
    EXPECT_FALSE(written);
    EXPECT_EQ(zk::test::ReadFile(file), kSample);
    // Hidden files are listed too, so a temporary file left behind by the failed saves would show
    // up.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("profil.ini")});
}

TEST_F(IniFileOnDisk, ASaveTheDiskCutsShortKeepsTheOldFile) {
    const QString file = path("profil.ini");
    zk::IniFile big = zk::IniFile::fromBytes(kSample);
    // The long value brings the content to over 12000 bytes, so that a write can break off in the
    // middle of it.
    ASSERT_TRUE(big.setValue("Pfade", "Lang", QString(12000, u'x')));
    zk::test::ExpectCutShortKeepsTheOldFile(file, [&] { return big.save(file); });
}

}  // namespace IniFileTest
