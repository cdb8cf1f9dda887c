/*
 * Checks the text the HTML menu produces and the files it puts into the user's profile folder. The
 * tests steer DHTMLMenu from outside, through registry values, the program folder and the
 * fixture's `html_` state, and compare the outcome with golden files or literal strings. Where the
 * whole path matters, a QuickMenueCls is created and CreateArrays(true) called. Within a test the
 * steps build on each other, because registry values and files stay as the previous step left
 * them.
 */
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "base/core/AnsiCodec.h"
#include "base/core/FolderSettings.h"
#include "base/core/ProgramIdentity.h"
#include "base/platform/Registry.h"
#include "quickmenu/core/DHTMLMenu.h"
#include "quickmenu/core/QuickMenueCls.h"
#include "quickmenu/core/tests/QuickMenuFixture.h"
#include "testsupport/FileSizeLimit.h"
#include "testsupport/SourceTree.h"

namespace {

using BIBModul01::HKEY_CURRENT_USER;

// Still contains the ".." steps from the test data up to the resources; installiert() resolves
// them.
const QString kResources = zk::test::SourcePath(ZK_TEST_DATA_DIR "/../../../../../resources/");

// Adds the profile folder, the golden files and short registry writers to the shared fixture. A
// test that needs the shipped templates or pictures calls installiert() first.
class HtmlMenu : public zk::test::QuickMenuFixture {
protected:
    // The last folder is the language number: 3079 is what GetLCID gives in
    // LanguageDecidesTheFolders for Austria and Germany.
    QString profil() const { return path(QStringLiteral("daten/HTML/Zk4_7/3079/")); }
    // cleanPath drops the slash at the end, and paths are appended to glExePf directly, so it is
    // put back.
    void installiert() { zk::folderSettings().glExePf = QDir::cleanPath(kResources) + u'/'; }
    void Common(const QString& name, const QString& value) {
        BIBModul01::Reg_SetValue(HKEY_CURRENT_USER, zk::programIdentity().gCommonKey, name, value);
    }
    // Writes the value behind a model's back. Use it with no QuickMenueCls alive, since the
    // destructor would store its own picture over it.
    void Bild(const QString& value) {
        BIBModul01::Reg_SetValue(HKEY_CURRENT_USER, QuickMenueCls::RegistryKey(),
                                 QStringLiteral("QMHGGrafikZk4"), value);
    }
    static QByteArray Golden(const char* name) {
        return zk::test::ReadFile(zk::test::SourcePath(ZK_TEST_DATA_DIR "/") + QString::fromUtf8(name));
    }
};

// Runs the whole path from the item defaults to the files on disk and compares byte by byte, so
// line ends and encoding count as well.
TEST_F(HtmlMenu, DefaultModelWritesTheGoldenScripts) {
    installiert();
    {
        QuickMenueCls m;
        m.CreateArrays(true);
    }
    const QByteArray tree = zk::test::ReadFile(profil() + QStringLiteral("JS/tree-menu.js"));
    const QByteArray vars = zk::test::ReadFile(profil() + QStringLiteral("JS/VelmarPROGVariablen.js"));
    // With this variable set the golden files are replaced by the current output first. The two
    // comparisons below then hold by themselves, and only the later checks still say something.
    if (qEnvironmentVariableIsSet("ZK_WRITE_GOLDEN")) {
        zk::test::WriteFile(zk::test::SourcePath(ZK_TEST_DATA_DIR "/tree-menu.js"), tree);
        zk::test::WriteFile(zk::test::SourcePath(ZK_TEST_DATA_DIR "/VelmarPROGVariablen.js"), vars);
    }
    EXPECT_EQ(tree, Golden("tree-menu.js"));
    EXPECT_EQ(vars, Golden("VelmarPROGVariablen.js"));
    // The tree script ends without a line break, the variables with one; this holds apart from the
    // golden files.
    EXPECT_FALSE(tree.endsWith("\r\n"));
    EXPECT_TRUE(vars.endsWith("ShowNEWS = 0;\r\n"));
    // The installed user files were copied beside them.
    EXPECT_TRUE(QFileInfo::exists(profil() + QStringLiteral("tree-menu.html")));
    EXPECT_TRUE(QFileInfo::exists(profil() + QStringLiteral("img/menu_arrow2.gif")));
    EXPECT_EQ(DHTMLMenu::HTMLMenuFile(true),
              QStringLiteral("FILE://") + profil() + QStringLiteral("tree-menu.html"));
}

TEST_F(HtmlMenu, AScriptTheDiskCutsShortIsNotLeftHalfWritten) {
    installiert();
    {
        // Declared before the model and therefore destroyed after it, so the limit still applies
        // while the model's destructor stores the settings.
        const zk::test::FileSizeLimit cap(4000);  // below the tree script, above the variables
        QuickMenueCls m;
        m.CreateArrays(true);
    }
    // The script that did not fit must be missing altogether, while the smaller one is complete:
    // one failed file does not keep the other from being written.
    EXPECT_FALSE(QFileInfo::exists(profil() + QStringLiteral("JS/tree-menu.js")));
    EXPECT_EQ(zk::test::ReadFile(profil() + QStringLiteral("JS/VelmarPROGVariablen.js")),
              Golden("VelmarPROGVariablen.js"));
    // Hidden files are listed too, so that a temporary file with a leading dot would also be
    // noticed.
    const QStringList js = QDir(profil() + QStringLiteral("JS")).entryList(QDir::Files | QDir::Hidden);
    EXPECT_TRUE(js.filter(QStringLiteral("tree-menu")).isEmpty()) << "no temporary file is left";
}

// Tests single rows first and then the whole script, where rows that are not wanted have to vanish
// without leaving an empty entry.
TEST_F(HtmlMenu, RowsFollowAvailabilityVisibilityAndOrder) {
    zk::QMGruppe gruppe{QStringLiteral("Zk4_VW"), QStringLiteral("Verwaltung"), true, QStringLiteral("tipp")};
    EXPECT_EQ(
        DHTMLMenu::MakeQMParent(gruppe, QStringLiteral("g.gif"), QString()),
        QStringLiteral(
            "\t['+Verwaltung', 'content:Content_Zk4_VW.html', 'g.gif', '', '', 'tipp', '', '0'], \r\n"));
    gruppe.available = false;
    EXPECT_TRUE(DHTMLMenu::MakeQMParent(gruppe, QStringLiteral("g.gif"), QString()).isEmpty());
    zk::QMEintrag e{
        QStringLiteral("Zk4_VW_03"), QStringLiteral("Posteingang"), QStringLiteral("x"), true, true, {}, {}};
    // The item key travels in the row's link behind "menu:", and the two pictures follow it in the
    // order of the arguments.
    EXPECT_EQ(DHTMLMenu::MakeQMChild(e, QStringLiteral("a.gif"), QStringLiteral("b.gif")),
              QStringLiteral("\t\t['|Posteingang', 'menu:Zk4_VW_03', 'a.gif', 'b.gif', '', '', ''], \r\n"));
    e.visible = false;
    EXPECT_TRUE(DHTMLMenu::MakeQMChild(e, {}, {}).isEmpty());
    // Switched back on, so that the next empty result can come only from `available`.
    e.visible = true;
    e.available = false;
    EXPECT_TRUE(DHTMLMenu::MakeQMChild(e, {}, {}).isEmpty());

    // A group switched off contributes nothing; the classic style has no section.
    std::vector<zk::QMGruppe> gruppen{
        {QStringLiteral("Zk4_BEA"), QStringLiteral("Bearbeiten"), false, {}},
        {QStringLiteral("Zk4_VW"), QStringLiteral("Verwaltung"), true, {}},
        {QStringLiteral("Zk4_VERK"), QStringLiteral("Verknüpfungen"), true, {}}};
    // This item is available and visible itself; if it is missing from the script, its group is
    // the reason. In the next table the second item is the one that fails on its own flag.
    zk::QMEintraege bea{{QStringLiteral("Zk4_BEA_01"), QStringLiteral("Anbote"), {}, true, true, {}, {}}};
    zk::QMEintraege vw{{QStringLiteral("Zk4_VW_02"), QStringLiteral("B"), {}, true, true, {}, {}},
                       {QStringLiteral("Zk4_VW_01"), QStringLiteral("A"), {}, true, false, {}, {}}};
    // The last table is empty, yet its group is available, so its heading still has to appear.
    const QString script = DHTMLMenu::TreeMenuScript(gruppen, bea, vw, {}, zk::kQMStilKlassisch);
    EXPECT_FALSE(script.contains(QStringLiteral("Anbote")));
    EXPECT_FALSE(script.contains(QStringLiteral("Zk4_VW_01")));
    EXPECT_TRUE(script.contains(QStringLiteral("menu:Zk4_VW_02")));
    EXPECT_TRUE(script.contains(QStringLiteral("+Verknüpfungen")));
    EXPECT_TRUE(
        script.startsWith(QStringLiteral("\r\nvar tmenuItems =\r\n[\t['&nbsp;&nbsp;&nbsp;Velmar Ferrox'")));
}

// User text ends up inside quoted JavaScript strings, so each character that could end the string
// or the script element has to be escaped.
TEST_F(HtmlMenu, CaptionsAndTitlesCannotBreakTheScript) {
    zk::QMEintrag e{QStringLiteral("Zk4_VW_03"),
                    QStringLiteral("Müller's \\ \"Post\"</script>\n"),
                    {},
                    true,
                    true,
                    {},
                    {}};
    const QString row = DHTMLMenu::MakeQMChild(e, {}, {});
    // Quotes and backslashes get a backslash, angle brackets become hex escapes and the line break
    // becomes a backslash with n. The ü stays as it is.
    EXPECT_EQ(row, QStringLiteral("\t\t['|Müller\\'s \\\\ \\\"Post\\\"\\x3C/script\\x3E\\n', "
                                  "'menu:Zk4_VW_03', '', '', '', '', ''], \r\n"));
    EXPECT_EQ(DHTMLMenu::JsText(QStringLiteral("Ω\u2028")), QStringLiteral("\\u03a9\\u2028"));
    // The same rule for a title that comes from the registry: its quote is escaped, so the rest
    // remains part of the title.
    Common(QStringLiteral("HTMLTitel"), QStringLiteral("O'Brien';alert(1);//"));
    EXPECT_TRUE(
        DHTMLMenu::VariablenScript().contains(QStringLiteral("TitelWWW = 'O\\'Brien\\';alert(1);//';\r\n")));
}

// Pins which characters become numeric references. Letters, digits, the tab and # & ; ( ) pass
// unchanged.
TEST_F(HtmlMenu, HtmlReplacementTable) {
    // The numbers are Windows-1252 codes in decimal: the colon gives 58, ß 223, and the euro sign
    // 128 and not its Unicode number 8364.
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"C:\\Bilder\\mein bild.bmp", "C&#58;&#92;Bilder&#92;mein&#32;bild&#46;bmp"},
        {"Ý ÿ \u00a0", "&#221;&#32;&#255;&#32;&#160;"},
        {"#&;()", "#&;()"},
        {"!\"$%'*+,-./:<=>?@[\\]^_`{|}~",
         "&#33;&#34;&#36;&#37;&#39;&#42;&#43;&#44;&#45;&#46;&#47;&#58;&#60;&#61;&#62;"
         "&#63;&#64;&#91;&#92;&#93;&#94;&#95;&#96;&#123;&#124;&#125;&#126;"},
        {"€ß\u0081\x7f", "&#128;&#223;&#129;&#127;"},
        {"Abc09\t", "Abc09\t"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DHTMLMenu::HTMLErsetzungen(QString::fromUtf8(c.in)), QString::fromUtf8(c.out)) << c.in;
}

// Goes through three states of the picture setting: an existing file, a missing file and no
// setting at all.
TEST_F(HtmlMenu, BackgroundPictureAndWebTabLines) {
    installiert();
    const QString bild = path(QStringLiteral("mein bild.png"));
    // Three letters instead of a real picture are enough, because the script needs only the path
    // of an existing file.
    zk::test::WriteFile(bild, "png");
    Bild(bild);
    QString text = DHTMLMenu::VariablenScript();
    // No web tab values have been written in this test yet, so this also fixes their defaults:
    // shown, with the title 'Velmar'.
    EXPECT_TRUE(text.startsWith(QStringLiteral("QMHinterGrundPic = '") + DHTMLMenu::HTMLErsetzungen(bild) +
                                QStringLiteral("'\r\nShowWWW = 1;\r\nTitelWWW = 'Velmar';\r\n")));
    EXPECT_TRUE(text.contains(QStringLiteral("&#32;bild&#46;png")));
    // A path that leads nowhere is replaced by the program's logo, unlike the empty setting
    // further down, which gives no picture.
    Bild(path(QStringLiteral("fehlt.png")));
    text = DHTMLMenu::VariablenScript();
    EXPECT_TRUE(text.contains(DHTMLMenu::HTMLErsetzungen(
        zk::folderSettings().glExePf + QStringLiteral("quickmenu/HTML/Zk4_7/3079/img/velmar_logo.png"))));
    EXPECT_TRUE(QFileInfo::exists(zk::folderSettings().glExePf +
                                  QStringLiteral("quickmenu/HTML/Zk4_7/3079/img/") + DHTMLMenu::LogoDatei()))
        << "the logo ships with the program";
    Bild(QString());
    // Hiding the web tab also empties its title, although none was ever stored.
    Common(QStringLiteral("HTMLVisible"), QStringLiteral("0"));
    EXPECT_EQ(DHTMLMenu::VariablenScript(),
              QStringLiteral("QMHinterGrundPic = ''\r\nShowWWW = 0;\r\nTitelWWW = '';\r\nShowNEWS = 0;\r\n"));
}

// The width does not grow in proportion: from 96 to 120 dpi is a quarter more, but 200px become
// 230px and not 250px.
TEST_F(HtmlMenu, MenuWidthFollowsTheResolution) {
    html_->dpiX = 96;
    EXPECT_TRUE(DHTMLMenu::CreateStyleMenuCode(zk::kQMStilBaum)
                    .section.contains(QStringLiteral("var tmenuWidth       = '200px';\r\n")));
    html_->dpiX = 120;
    // The style name is given in lower case on purpose; it has to select the tree style all the
    // same.
    const DHTMLMenu::StyleCode code = DHTMLMenu::CreateStyleMenuCode(QStringLiteral("velmar tavolin.6"));
    EXPECT_TRUE(code.section.contains(QStringLiteral("var tmenuWidth       = '230px';\r\n")));
    EXPECT_EQ(code.itemIcon1, QStringLiteral("menu_arrow2.gif"));
    EXPECT_TRUE(DHTMLMenu::CreateStyleMenuCode(zk::kQMStilKlassisch).section.isEmpty());
}

// The language decides whether there is a profile folder at all; a language without a number must
// leave the disk untouched.
TEST_F(HtmlMenu, LanguageDecidesTheFolders) {
    installiert();
    const QString sprachWert = zk::programIdentity().gExeName + QStringLiteral("_Sprache");
    // Blanks around the name and lower case must not matter.
    BIBModul01::Reg_SetValue(HKEY_CURRENT_USER, zk::programIdentity().gProgramKey, sprachWert,
                             QStringLiteral(" austria "));
    EXPECT_EQ(DHTMLMenu::GetLCID(), 3079);
    BIBModul01::Reg_SetValue(HKEY_CURRENT_USER, zk::programIdentity().gProgramKey, sprachWert,
                             QStringLiteral("Deutschland"));
    EXPECT_EQ(DHTMLMenu::GetLCID(), 3079);
    // A country that gives no number yields 0, and the checks below follow from that.
    BIBModul01::Reg_SetValue(HKEY_CURRENT_USER, zk::programIdentity().gProgramKey, sprachWert,
                             QStringLiteral("Russland"));
    EXPECT_EQ(DHTMLMenu::GetLCID(), 0);
    {
        // The model runs as usual, but with the number 0 not even the HTML folder may be created.
        QuickMenueCls m;
        m.CreateArrays(true);
    }
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("daten/HTML"))));
    EXPECT_TRUE(DHTMLMenu::HTMLMenuFile(false).isEmpty());
    EXPECT_TRUE(DHTMLMenu::GetProfilePath(DHTMLMenu::CSIDL_COMMON_APPDATA, true).isEmpty());
}

// Follows the `copied` mark: it is set once files were really copied, and from then on the
// template is ignored for the rest of the run.
TEST_F(HtmlMenu, UserFilesAreCopiedOncePerRun) {
    const QString vorlage = path(QStringLiteral("share/quickmenu/HTML/UserFiles/Zk4_7/3079/"));
    QDir().mkpath(vorlage);
    EXPECT_EQ(DHTMLMenu::CopyUserFilesFromTemplate(), 0);  // empty template: nothing copied
    // An empty template must not set the mark, or the files added next would never reach the
    // profile.
    EXPECT_FALSE(html_->copied);
    QDir().mkpath(vorlage + QStringLiteral("JS"));
    zk::test::WriteFile(vorlage + QStringLiteral("tree-menu.html"), "neu");
    zk::test::WriteFile(vorlage + QStringLiteral("JS/dtree.js"), "js");
    QDir().mkpath(profil());
    // Two kinds of file in the profile: one the template also has, which is overwritten, and one
    // it does not know, which stays.
    zk::test::WriteFile(profil() + QStringLiteral("tree-menu.html"), "vom Benutzer");
    zk::test::WriteFile(profil() + QStringLiteral("eigene.html"), "bleibt");
    DHTMLMenu::CopyUserFilesFromTemplate();  // the second build lists the folder again
    EXPECT_TRUE(html_->copied);
    EXPECT_EQ(zk::test::ReadFile(profil() + QStringLiteral("tree-menu.html")), "neu");
    EXPECT_EQ(zk::test::ReadFile(profil() + QStringLiteral("JS/dtree.js")), "js");
    EXPECT_EQ(zk::test::ReadFile(profil() + QStringLiteral("eigene.html")), "bleibt");
    // Changing the template after the copy has no effect, so the profile keeps "neu".
    zk::test::WriteFile(vorlage + QStringLiteral("tree-menu.html"), "noch neuer");
    DHTMLMenu::CopyUserFilesFromTemplate();
    EXPECT_EQ(zk::test::ReadFile(profil() + QStringLiteral("tree-menu.html")), "neu");
}

// The argument is also a result: the function rewrites it in its tidied form, as the checks on the
// variables show.
TEST_F(HtmlMenu, MakeSubDirs) {
    QString root = QStringLiteral("/");
    EXPECT_TRUE(DHTMLMenu::MakeSubDirs(root));
    // Without a leading slash the path is refused, but the slash at the end is added even so.
    QString relativ = QStringLiteral("server/share/x");
    EXPECT_FALSE(DHTMLMenu::MakeSubDirs(relativ));
    EXPECT_EQ(relativ, QStringLiteral("server/share/x/"));
    // Blanks at both ends are removed before three missing levels are created in one call.
    QString tief = QStringLiteral(" ") + path(QStringLiteral("a/b/c")) + QStringLiteral(" ");
    EXPECT_TRUE(DHTMLMenu::MakeSubDirs(tief));
    EXPECT_EQ(tief, path(QStringLiteral("a/b/c/")));
    EXPECT_TRUE(QFileInfo(path(QStringLiteral("a/b/c"))).isDir());
    // An ordinary file stands where a folder is needed, so the call has to report failure.
    zk::test::WriteFile(path(QStringLiteral("datei")), "x");
    QString unterDatei = path(QStringLiteral("datei/x"));
    EXPECT_FALSE(DHTMLMenu::MakeSubDirs(unterDatei));
}

// The first address has blanks around it, mixed letter case and a further name in front of the
// host, and must still be recognised. The second, on another host, comes back unchanged.
TEST_F(HtmlMenu, PartnerAddressesBecomeBlank) {
    EXPECT_EQ(DHTMLMenu::FilterPartnerURL(QStringLiteral(" https://X.ADS.Velmar-Partner.example/seite ")),
              QStringLiteral("about:blank"));
    EXPECT_EQ(DHTMLMenu::FilterPartnerURL(QStringLiteral("https://www.velmar.example/")),
              QStringLiteral("https://www.velmar.example/"));
}

}  // namespace
