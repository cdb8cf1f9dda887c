// The HTML quick menu: the folders of its pages, the per-user copy of the
// installed pages, the two scripts the program writes for the tree page, and
// the address filter of the browser panes.
//
// Folders on this platform: the installed pages lie read-only in the program
// folder (glExePf + "quickmenu/HTML/..."); the per-user profile folder, into
// which the user files are copied and the scripts written, lies in the user's
// data folder ("HTML/Zk4_7/3079/").
#pragma once

#include <optional>
#include <vector>

#include <QString>

#include "base/core/ProcessWide.h"
#include "quickmenu/core/QuickMenuTables.h"

namespace DHTMLMenu {

// Shell-folder numbers of GetProfilePath.
inline constexpr qint32 CSIDL_LOCAL_APPDATA = 28;   // the per-user profile folder
inline constexpr qint32 CSIDL_COMMON_APPDATA = 35;  // the installed common HTML folder

// The module's state for the run: the record of the user-file copy, and the
// folders and screen resolution, which tests may set.
struct State {
    QString templatePath;     // user-files template folder of the last copy
    QString profilePath;      // profile folder of the last copy
    bool copied = false;      // at least one file was copied in this run
    QString datenOrdner;      // the user's data folder; empty: the standard one
    std::optional<int> dpiX;  // logical dots per inch; empty: the screen's

    static State& current() { return zk::ProcessWide<State>::get(); }
};
using StateScope = zk::ProcessWide<State>::Scope<>;

// "Velmar": the maker's name, default title of the web tab.
QString HerstellerName();
// The maker's web site, default of HTMLURL and INETLink.
QString HerstellerWebAdresse();
// The maker's logo file, in the common HTML folder's "img/".
QString LogoDatei();
// The host names of the partner sites, joined with "|".
QString PartnerListe();

// 3079 when the language setting is Austria or Germany, else 0.
qint16 GetLCID();
// The folder of the shell-folder number, ending in "/", with "FILE://" in
// front when `alsAdresse`; empty when it does not exist or holds no file.
QString GetProfilePath(qint32 shellFolder, bool alsAdresse);
// GetProfilePath of the profile folder followed by "tree-menu.html", or empty.
QString HTMLMenuFile(bool alsAdresse);
// The installed master copy of the profile folder's files (not tested for existence).
QString TemplatePath();
// Refreshes the profile folder from the template once per run; always 0.
qint16 CopyUserFilesFromTemplate();
// Creates every missing folder of the absolute path (trimmed, given a
// trailing "/" in place); false for a relative path or a failed creation.
bool MakeSubDirs(QString& pfad);
// "about:blank" when the address names a partner site, else the address.
QString FilterPartnerURL(const QString& adresse);
// The text with the listed characters written as "&#<code>;".
QString HTMLErsetzungen(const QString& text);

// The text as the inside of a JavaScript string in single or double quotes:
// backslash, quotes, "<", ">", line breaks and other control characters and
// characters outside Windows-1252 written as escapes; everything else as it is.
QString JsText(const QString& text);

// The style section of the tree and the row icons; empty for the classic style.
struct StyleCode {
    QString section;
    QString groupIcon2;
    QString itemIcon1;
    QString itemIcon2;
};
StyleCode CreateStyleMenuCode(const QString& stil);

// One group row (empty when the group is not available) and one item row
// (empty when the item is unavailable or switched off), each ending in CR LF.
QString MakeQMParent(const zk::QMGruppe& gruppe, const QString& icon, const QString& icon2);
QString MakeQMChild(const zk::QMEintrag& eintrag, const QString& icon1, const QString& icon2);

// The two scripts' texts.
QString TreeMenuScript(const std::vector<zk::QMGruppe>& gruppen, const zk::QMEintraege& bea,
                       const zk::QMEintraege& vw, const zk::QMEintraege& verk, const QString& stil);
QString VariablenScript();

// Writes JS/tree-menu.js and JS/VelmarPROGVariablen.js into the profile
// folder; nothing when there is none.
void CreateHTMLMenuCode_Zk4(const std::vector<zk::QMGruppe>& gruppen, const zk::QMEintraege& bea,
                            const zk::QMEintraege& vw, const zk::QMEintraege& verk, const QString& stil);

}  // namespace DHTMLMenu
