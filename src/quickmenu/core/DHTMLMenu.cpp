/*
 * Finds and fills the folders of the quick menu's pages and writes the two scripts from which the
 * tree menu draws itself. The language decides first: GetLCID gives a number that is part of each
 * folder path, and with 0 there is no folder and no script. The user's folder must already hold
 * files, for instance from CopyUserFilesFromTemplate, because GetProfilePath gives an empty path
 * otherwise and CreateHTMLMenuCode_Zk4 then stops. The rows come from the group and entry tables,
 * pass through JsText and are written as ANSI bytes. State::current() holds the copy flag, both
 * folder paths and the settings that override data folder and resolution.
 */
#include "quickmenu/core/DHTMLMenu.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QStringList>

#include "base/core/AnsiCodec.h"
#include "base/core/FolderSettings.h"
#include "base/core/LanguageSettings.h"
#include "base/core/Paths.h"
#include "base/core/ProgramIdentity.h"
#include "base/core/QuickPak.h"
#include "base/core/TextCatalogue.h"
#include "base/core/WholeFileWriter.h"
#include "base/diag/Trace.h"
#include "base/files/DirectoryListing.h"
#include "base/files/FileCopy.h"
#include "base/platform/Registry.h"
#include "shell/core/SettingsDefaults.h"

namespace DHTMLMenuDetail {

const QString kModul = QStringLiteral("DHTMLMenu");
const QString kCrLf = QStringLiteral("\r\n");

void Spur(const QString& text) {
    // The level is asked first, so nothing is handed to the trace while information tracing is
    // off.
    if (BIBModul01::IsTraceInfo()) BIBModul01::TraceWrite(kModul, text);
}

void Spur1(const QString& format, const QVariant& v) {
    if (BIBModul01::IsTraceInfo()) BIBModul01::TraceWrite1(kModul, format, v);
}

// The registry value of this program, named after its exe, goes before the general language
// setting. An empty or missing value falls back to that setting.
QString Sprache() {
    const QString wert =
        BIBModul01::Reg_GetValue(BIBModul01::HKEY_CURRENT_USER, zk::programIdentity().gProgramKey,
                                 zk::programIdentity().gExeName + QStringLiteral("_Sprache"), QString())
            .toString();
    return wert.isEmpty() ? zk::languageSettings().gSprache : wert;
}

QString DatenOrdner() {
    // A folder set in State goes before the default. MitSlash is needed because the callers append
    // the next folder name directly.
    const QString eigen = DHTMLMenu::State::current().datenOrdner;
    return eigen.isEmpty() ? SettingsDefaults::DatenOrdner() : BIBModul01::MitSlash(eigen);
}

// The folder below a shell folder, without the existence test.
QString OrdnerVon(qint32 shellFolder, qint16 lcid, bool vorlage) {
    // With the exe name "Zk4" and 3079 this gives "Zk4/3079/". The closing slash matters, since
    // file names are appended directly.
    const QString tail =
        zk::programIdentity().gExeName + QLatin1Char('/') + QString::number(lcid) + QLatin1Char('/');
    // The user's own files: the data folder, then "HTML/" and the tail. Without a data folder the
    // result is empty and not a relative path.
    if (shellFolder == DHTMLMenu::CSIDL_LOCAL_APPDATA) {
        const QString daten = DatenOrdner();
        return daten.isEmpty() ? QString() : daten + QStringLiteral("HTML/") + tail;
    }
    if (shellFolder == DHTMLMenu::CSIDL_COMMON_APPDATA) {
        // A blank program folder must end here, or the path would start with "quickmenu/" and
        // depend on the current folder.
        if (zk::folderSettings().glExePf.trimmed().isEmpty()) return {};
        const QString basis =
            BIBModul01::MitSlash(zk::folderSettings().glExePf) + QStringLiteral("quickmenu/HTML/");
        // The installed files and the templates for the user differ by one folder:
        // "quickmenu/HTML/Zk4/3079/" against "quickmenu/HTML/UserFiles/Zk4/3079/".
        return basis + (vorlage ? QStringLiteral("UserFiles/") : QString()) + tail;
    }
    // Another folder number gives an empty path, which the callers treat as "no folder".
    return {};
}

// Subfolders do not count, so a folder that holds nothing but "JS/" is taken as empty. Hidden and
// system files do count.
bool HatDateien(const QString& ordner) {
    const QDir dir(ordner);
    return dir.exists() && !dir.entryList(QDir::Files | QDir::Hidden | QDir::System).isEmpty();
}

// The ASCII characters that HTMLErsetzungen turns into number codes. "&" (38), "#" (35) and ";"
// (59) are left out, so a code already in the text, such as "&#252;", passes through unchanged.
bool IstErsetzt(QChar c) {
    const ushort u = c.unicode();
    if (u == 32 || u == 33 || u == 34 || u == 36 || u == 37 || u == 39) return true;
    if (u >= 42 && u <= 47) return true;
    if (u == 58) return true;
    if (u >= 60 && u <= 64) return true;
    if (u >= 91 && u <= 96) return true;
    if (u >= 123 && u <= 126) return true;
    return false;
}

// One row: the fields in single quotes, ", " between them, "], " and CR LF.
QString Zeile(int tabs, const QStringList& felder) {
    // Each field goes through JsText, so a quote in a caption cannot end the string early. The
    // last row of a list keeps its comma too; a closing comma adds no element to a JavaScript
    // array.
    QStringList teile;
    for (const QString& f : felder) teile << QLatin1Char('\'') + DHTMLMenu::JsText(f) + QLatin1Char('\'');
    return QString(tabs, QLatin1Char('\t')) + QLatin1Char('[') + teile.join(QStringLiteral(", ")) +
           QStringLiteral("], ") + kCrLf;
}

// Deletes a script before it is written anew, with its trace lines.
void AltesLoeschen(const QString& datei) {
    Spur1(QStringLiteral("Bevor: 'DeleteFile({1})'"), datei);
    // A missing file is no error. A failed deletion is traced and nothing more, and the caller
    // goes on to write the file.
    if (QFileInfo::exists(datei)) {
        QFile f(datei);
        if (f.remove())
            Spur1(QStringLiteral("'DelteFile({1}, Result = OK)'"), datei);
        else if (BIBModul01::IsTraceInfo())
            BIBModul01::TraceWrite2(kModul, QStringLiteral("'DelteFile({1}, Result = {2})'"), datei,
                                    f.errorString());
    }
    Spur(QStringLiteral("After: 'DeleteFile'"));
}

// Writes the bytes; a failure is traced and the caller goes on.
bool Schreiben(const QString& datei, const QByteArray& bytes) {
    // Written whole or not at all: a write the disk cuts short leaves no
    // half script behind.
    if (const std::optional<QString> warum = zk::WriteWholeFile(datei, bytes)) {
        // WriteWholeFile returns a text when it fails and nothing when it succeeds, so this branch
        // is the failure.
        BIBModul01::Trace2(kModul, QStringLiteral("CreateHTMLMenuCode_Zk4: {1} - {2}"), datei, *warum, 2);
        return false;
    }
    return true;
}

// The settings block of the menu script, one entry per line and written in this order. Strings
// that follow each other without a comma form one line. The null entry marks the place of the menu
// width, which depends on the screen; CreateStyleMenuCode fills it in and adds the line ends.
const char* const kStil[] = {
    "var tpressedFontColor = '#AA0000';",
    "var tpathPrefix_img = 'img/';",
    "var tlevelDX = 0;",
    "var ttoggleMode = 1;",
    "var texpanded = 0;",
    "var tcloseExpanded   = 1;",
    "var tcloseExpandedXP = 0;",
    "var tblankImage      = 'img/blank.gif';",
    nullptr,  // the menu width
    "var tmenuHeight      = 'auto';",
    "var tabsolute        = 1;",
    "var tleft            = 5;",
    "var ttop             = 5;",
    "var tfloatable       = 0;",
    "var tfloatIterations = 7;",
    "var tmoveable        = 0;",
    "var tmoveImage       = 'img/movepic.gif';",
    "var tmoveColor       = 'transparent';",
    "var tmoveImageHeight = 12;",
    "var tfontStyle       = 'normal 10pt';",
    "var tfontColor       = ['#3F3D3D','#7E7C7C'];",
    "var tfontDecoration  = ['none','none'];",
    "var titemBackColor   = ['#ffffff','#f1dada'];",
    "var titemAlign       = 'left';",
    "var titemBackImage   = ['blank.gif','blank.gif'];",
    "var titemCursor      = 'pointer';",
    "var titemHeight      = 15;",
    "var titemTarget      = '_self';",
    "var ticonWidth       = 11;",
    "var ticonHeight      = 16;",
    "var ticonAlign       = 'left';",
    "var tmenuBackImage   = 'blank.gif';",
    "var tmenuBackColor   = '';",
    "var tmenuBorderColor = '#ffff';",
    "var tmenuBorderStyle = 'solid';",
    "var tmenuBorderWidth = 0;",
    "var texpandBtn       =['expandbtn2.gif','expandbtn2.gif','collapsebtn2.gif'];",
    "var texpandBtnW      = 9;",
    "var texpandBtnH      = 9;",
    "var texpandBtnAlign = 'left'",
    "var tpoints       = 0;",
    "var tpointsImage  = '';",
    "var tpointsVImage = '';",
    "var tpointsCImage = '';",
    "// XP-Style Parameters",
    "var tXPStyle = 1;",
    "var tXPIterations = 10;                  // expand/collapse speed",
    "var tXPTitleTopBackColor = '#646464';",
    "var tXPTitleBackColor    = '#646464';",
    "var tXPTitleLeft    = '';",
    "var tXPTitleLeftWidth = 0;",
    "var tXPExpandBtn    = "
    "['menu_btn_open.gif','menu_btn_open.gif','menu_btn_close.gif','menu_btn_close.gif'];",
    "var tXPTitleBackImg = 'menu_header_body_long.gif';",
    "var tXPBtnWidth  = 16;",
    "var tXPBtnHeight = 23;",
    "var tXPIconWidth  = 23;",
    "var tXPIconHeight = 22;",
    "var tXPFilter = 1;",
    "var tXPBorderWidth = 0;",
    "var tXPBorderColor = '#646464';",
    "var tstyles =",
    "[",
    "    ['tfontStyle=normal 12pt Arial Narrow,Verdana','tfontColor=#FFFFFF,#FFFFFF', "
    "'tfontDecoration=none,none'],",
    "    ['tfontStyle=bold 12pt Arial Narrow,Verdana','tfontColor=#b93024,#b93024', "
    "'tfontDecoration=none,none'],",
    "    ['tfontDecoration=none,none'],",
    "    ['tfontStyle=normal 10pt Arial Narrow,Verdana','tfontColor=#444444,#5555FF'],",
    "];",
    "var tXPStyles =",
    "[",
    "    ['tXPTitleBackColor=#646464', 'tXPExpandBtn=xpexpand2_s.gif,xpexpand3_s.gif,xpcollapse2_s.gif,"
    "xpcollapse3_s.gif', 'tXPTitleBackImg=menu_header_body.gif']",
    "];",
};

// A value in State goes before the screen's. Without a graphical application or a screen the
// result is 0, which leads to the wider menu, as only 96 selects the narrow one.
int DpiX() {
    if (const auto eigen = DHTMLMenu::State::current().dpiX) return *eigen;
    // The cast gives null for a console program and when there is no application object, so the
    // screen is not asked for in those cases.
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        if (const QScreen* screen = QGuiApplication::primaryScreen())
            return qRound(screen->logicalDotsPerInchX());
    return 0;
}

}  // namespace DHTMLMenuDetail

namespace DHTMLMenu {

QString HerstellerName() { return QStringLiteral("Velmar"); }
QString HerstellerWebAdresse() { return QStringLiteral("https://www.velmar.example"); }
QString LogoDatei() { return QStringLiteral("velmar_logo.png"); }
// Hosts are separated by "|", and FilterPartnerURL splits the list there. Case does not matter,
// because both sides are compared in upper case.
QString PartnerListe() { return QStringLiteral("partner-werbung.example|ads.velmar-partner.example"); }

// Two language names lead to 3079 and any other to 0. The callers read 0 as "no menu files for
// this language", so a new language needs its number here and its folder below the installed
// files.
qint16 GetLCID() {
    // Blanks at the ends and case are ignored, so " Austria " is recognised too.
    const QString sprache = DHTMLMenuDetail::Sprache().trimmed().toUpper();
    const qint16 lcid = (sprache == u"AUSTRIA" || sprache == u"DEUTSCHLAND") ? 3079 : 0;
    DHTMLMenuDetail::Spur1(QStringLiteral("~GetLCID = {1}"), lcid);
    return lcid;
}

// Returns a folder only if it exists and holds files. An unknown language, a missing folder and a
// folder without files give the same empty result, so the callers need a single test.
QString GetProfilePath(qint32 shellFolder, bool alsAdresse) {
    const qint16 lcid = GetLCID();
    if (lcid <= 0) return {};
    const QString ordner = DHTMLMenuDetail::OrdnerVon(shellFolder, lcid, false);
    if (ordner.isEmpty() || !DHTMLMenuDetail::HatDateien(ordner)) return {};
    const QString result = alsAdresse ? QStringLiteral("FILE://") + ordner : ordner;
    DHTMLMenuDetail::Spur1(QStringLiteral("~GetProfilePath = {1}"), result);
    return result;
}

QString HTMLMenuFile(bool alsAdresse) {
    const QString ordner = GetProfilePath(CSIDL_LOCAL_APPDATA, alsAdresse);
    // The empty path must be caught, or the bare file name would look like a valid relative path.
    // Whether the page itself exists is not tested.
    return ordner.isEmpty() ? QString() : ordner + QStringLiteral("tree-menu.html");
}

// Unlike GetProfilePath this returns the path even when the folder does not exist.
QString TemplatePath() {
    const qint16 lcid = GetLCID();
    return lcid > 0 ? DHTMLMenuDetail::OrdnerVon(CSIDL_COMMON_APPDATA, lcid, true) : QString();
}

qint16 CopyUserFilesFromTemplate() {
    State& st = State::current();
    // Once a file has been copied, later calls with the same State do nothing.
    if (st.copied) {
        DHTMLMenuDetail::Spur(QStringLiteral("~CopyUserFilesFromTemplate - WasHere = TRUE"));
        return 0;
    }
    const qint16 lcid = GetLCID();
    if (lcid > 0) {
        // Both paths are taken without an existence test: the user's folder may not exist yet, and
        // this routine creates it.
        st.templatePath = DHTMLMenuDetail::OrdnerVon(CSIDL_COMMON_APPDATA, lcid, true);
        st.profilePath = DHTMLMenuDetail::OrdnerVon(CSIDL_LOCAL_APPDATA, lcid, false);
    }
    if (BIBModul01::IsTraceInfo())
        BIBModul01::TraceWrite2(DHTMLMenuDetail::kModul,
                                QStringLiteral("CopyUserFilesFromTemplate: Copy From {1} to {2}"),
                                st.templatePath, st.profilePath);
    // Both paths must be known and the template folder must exist. Otherwise nothing is copied,
    // the flag stays unset and a later call tries again.
    if (!st.templatePath.trimmed().isEmpty() && !st.profilePath.trimmed().isEmpty() &&
        QFileInfo(st.templatePath).isDir()) {
        QStringList liste;
        const qint32 anzahl =
            BIBModul01::DirectoryGetFiles(st.templatePath, QString(), QStringLiteral("*.*"), liste, true);
        // The names start at index 1, and entry 0 is skipped. The second condition keeps the index
        // inside the list if it is shorter than the count.
        for (qint32 i = 1; i <= anzahl && i < liste.size(); ++i) {
            const QString relativ = liste[i];
            // The name is relative to the template folder, so appending it to either folder keeps
            // subfolders such as "img/" in place.
            const QString ziel = st.profilePath + relativ;
            // The folder part of the target: "/d/HTML/img/a.gif" gives "/d/HTML/img/". It is a
            // variable of its own because MakeSubDirs changes its argument.
            QString ordner = ziel.left(ziel.lastIndexOf(QLatin1Char('/'))) + QLatin1Char('/');
            // If the folder cannot be made, its file is skipped and the loop goes on with the next
            // one.
            if (MakeSubDirs(ordner) && !zk::CopyFileReplacing(st.templatePath + relativ, ziel))
                st.copied = true;
        }
    }
    DHTMLMenuDetail::Spur(QStringLiteral("~CopyUserFilesFromTemplate"));
    return 0;
}

// Creates each missing folder of an absolute path. The argument is changed too: it comes back
// trimmed and with a closing slash, and CreateHTMLMenuCode_Zk4 appends its file names to it.
bool MakeSubDirs(QString& pfad) {
    BIBModul01::Trace1(DHTMLMenuDetail::kModul, QStringLiteral("MakeSubDirs {1}"), pfad, 4);
    pfad = pfad.trimmed();
    // The loop below creates a folder when it meets the slash behind it, so without this one the
    // last folder would be left out.
    if (!pfad.endsWith(QLatin1Char('/'))) pfad += QLatin1Char('/');
    // A relative or empty path is refused and creates nothing.
    bool ok = pfad.startsWith(QLatin1Char('/'));
    // Starting at 1 passes over the root. For "/a/b/" the prefixes are "/a" and then "/a/b", so a
    // parent exists before its child is made.
    for (int i = 1; ok && i < pfad.size(); ++i) {
        if (pfad[i] != u'/') continue;
        const QString kopf = pfad.left(i);
        if (QFileInfo(kopf).isDir()) continue;
        // The first failure ends the loop, for example when a file stands where a folder is
        // needed. Folders made up to then remain.
        ok = QDir().mkdir(kopf);
    }
    BIBModul01::Trace1(DHTMLMenuDetail::kModul, QStringLiteral("~MakeSubDirs {1}"),
                       ok ? QStringLiteral("True") : QStringLiteral("False"), 4);
    return ok;
}

// Replaces an address that contains one of the listed hosts by the blank page; others come back
// exactly as given, untrimmed.
QString FilterPartnerURL(const QString& adresse) {
    const QString gross = adresse.trimmed().toUpper();
    // Empty parts of the list must be skipped, since every text contains the empty string and each
    // address would be blanked. The host is searched in the whole address, path and query
    // included.
    for (const QString& host : PartnerListe().toUpper().split(QLatin1Char('|')))
        if (!host.isEmpty() && gross.contains(host)) return QStringLiteral("about:blank");
    return adresse;
}

// Writes blanks, many punctuation marks and non-ASCII characters as number codes: "a b" becomes
// "a&#32;b".
QString HTMLErsetzungen(const QString& text) {
    QString result;
    result.reserve(text.size() * 2);
    for (const QChar c : text) {
        // -1 means that the character stays as it is.
        int code = -1;
        if (DHTMLMenuDetail::IstErsetzt(c)) {
            code = c.unicode();
        } else if (c.unicode() >= 127) {
            // The number is the ANSI code of the character, not its Unicode value. A character
            // without an ANSI code is passed on unchanged.
            const int ansi = zk::CharToAnsi(c);
            if (ansi >= 127) code = ansi;
        }
        if (code < 0)
            result += c;
        else
            result += QStringLiteral("&#") + QString::number(code) + QLatin1Char(';');
    }
    if (result != text && BIBModul01::IsTraceInfo())
        BIBModul01::TraceWrite2(DHTMLMenuDetail::kModul,
                                QStringLiteral("~HTMLErsetzungen: From '{1}' To '{2}'"), text, result);
    return result;
}

// Prepares a text to stand inside a quoted JavaScript string. The script sees the original text
// again when it runs; the escapes change only how it is written in the file.
QString JsText(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        const ushort u = c.unicode();
        switch (u) {
            // The backslash needs its own escape, or one in the text would join with the next
            // character: "a\n" typed as three characters would become a line break.
            case '\\': out += QStringLiteral("\\\\"); continue;
            case '\'': out += QStringLiteral("\\'"); continue;
            case '"': out += QStringLiteral("\\\""); continue;
            case '\n': out += QStringLiteral("\\n"); continue;
            case '\r': out += QStringLiteral("\\r"); continue;
            case '\t': out += QStringLiteral("\\t"); continue;
            // Angle brackets are written as hex codes, so no tag such as a closing script tag
            // appears in the source text.
            case '<': out += QStringLiteral("\\x3C"); continue;
            case '>': out += QStringLiteral("\\x3E"); continue;
            default: break;
        }
        if (u < 0x20 || u == 0x7F || u == 0x2028 || u == 0x2029 || zk::CharToAnsi(c) < 0 || c.isSurrogate())
            out += QStringLiteral("\\u%1").arg(u, 4, 16, QLatin1Char('0'));
        else
            out += c;
    }
    return out;
}

StyleCode CreateStyleMenuCode(const QString& stil) {
    BIBModul01::Trace1(DHTMLMenuDetail::kModul, QStringLiteral("CreateStyleMenuCode: {1}"), stil, 3);
    StyleCode code;
    // An unknown style gives an empty block and empty icon names. TreeMenuScript then still writes
    // its rows, without the settings in front.
    if (stil.toUpper() != u"VELMAR TAVOLIN.6") return code;
    for (const char* zeile : DHTMLMenuDetail::kStil) {
        // The null entry becomes the width line: 200px at 96 dots per inch and 230px at any other
        // value, 0 included.
        if (zeile)
            code.section += QString::fromUtf8(zeile);
        else
            code.section += DHTMLMenuDetail::DpiX() == 96 ? QStringLiteral("var tmenuWidth       = '200px';")
                                                          : QStringLiteral("var tmenuWidth       = '230px';");
        code.section += DHTMLMenuDetail::kCrLf;
    }
    code.itemIcon1 = QStringLiteral("menu_arrow2.gif");
    code.itemIcon2 = QStringLiteral("menu_arrow2.gif");
    return code;
}

QString MakeQMParent(const zk::QMGruppe& gruppe, const QString& icon, const QString& icon2) {
    BIBModul01::Trace1(DHTMLMenuDetail::kModul, QStringLiteral("MakeQMParent: {1}"), gruppe.caption, 3);
    // The empty result also tells TreeMenuScript to leave out the group's entries.
    if (!gruppe.available) return {};
    // The fields are told apart by position, so the empty ones have to stay. The key gives the
    // link: "Zk4_VW" becomes "content:Content_Zk4_VW.html". A group row has eight fields, an entry
    // row seven.
    return DHTMLMenuDetail::Zeile(
        1, {QStringLiteral("+") + gruppe.caption,
            QStringLiteral("content:Content_") + gruppe.key + QStringLiteral(".html"), icon, icon2, QString(),
            gruppe.spare, QString(), QStringLiteral("0")});
}

QString MakeQMChild(const zk::QMEintrag& eintrag, const QString& icon1, const QString& icon2) {
    // An entry must be both available and visible; otherwise it adds nothing to the rows.
    if (!eintrag.available || !eintrag.visible) return {};
    BIBModul01::Trace1(DHTMLMenuDetail::kModul, QStringLiteral("MakeQMChild: {1}"), eintrag.caption, 3);
    // The link is what the pane reports on a click, so the key "Zk4_VW_03" comes back to the
    // program as "menu:Zk4_VW_03".
    return DHTMLMenuDetail::Zeile(
        2, {QStringLiteral("|") + eintrag.caption, QStringLiteral("menu:") + eintrag.key, icon1, icon2,
            QString(), eintrag.spare, QString()});
}

QString TreeMenuScript(const std::vector<zk::QMGruppe>& gruppen, const zk::QMEintraege& bea,
                       const zk::QMEintraege& vw, const zk::QMEintraege& verk, const QString& stil) {
    const QString& crlf = DHTMLMenuDetail::kCrLf;
    const StyleCode style = CreateStyleMenuCode(stil);
    // The title row has no link. Its "&nbsp;" passes JsText unchanged, and the page turns it into
    // blanks that do not collapse.
    QString rows = DHTMLMenuDetail::Zeile(1, {QStringLiteral("&nbsp;&nbsp;&nbsp;Velmar Ferrox"), QString(),
                                              QStringLiteral("menu_header_ico1.gif"), QString(), QString(),
                                              QString(), QString(), QStringLiteral("0")});
    // The customise entry is written directly and not taken from a table, so it is there even when
    // each group is unavailable.
    rows +=
        DHTMLMenuDetail::Zeile(2, {QStringLiteral("|") + zk::Txt(875), QStringLiteral("menu:QMAnpassen"),
                                   style.itemIcon1, style.itemIcon2, QString(), zk::Txt(41185), QString()});
    const QString icons[] = {QStringLiteral("menu_header_ico2.gif"), QStringLiteral("menu_header_ico6.gif"),
                             QStringLiteral("menu_header_ico7.gif")};
    // Groups, icons and tables are matched by index alone, so the three must keep the same order.
    const zk::QMEintraege* tabellen[] = {&bea, &vw, &verk};
    // There are icons and tables for three groups; a further group is ignored, and fewer groups
    // are accepted.
    for (size_t g = 0; g < gruppen.size() && g < 3; ++g) {
        const QString parent = MakeQMParent(gruppen[g], icons[g], style.groupIcon2);
        if (parent.isEmpty()) continue;
        rows += crlf + parent;
        for (const zk::QMEintrag& e : *tabellen[g]) rows += MakeQMChild(e, style.itemIcon1, style.itemIcon2);
    }
    // The order counts: first the settings, then the rows, and last the call that builds the menu
    // from them.
    return style.section + crlf + QStringLiteral("var tmenuItems =") + crlf + QLatin1Char('[') + rows + crlf +
           QStringLiteral("];") + crlf + QStringLiteral("dtree_init();");
}

QString VariablenScript() {
    using namespace BIBModul01;
    const QString& crlf = DHTMLMenuDetail::kCrLf;
    QString bild =
        Reg_GetValue(HKEY_CURRENT_USER, zk::programIdentity().gProgramKey + QStringLiteral("\\QMenü"),
                     QStringLiteral("QMHGGrafikZk4"), QString())
            .toString();
    // A picture that is named but no longer exists is replaced by the installed logo, or by
    // nothing when the installed folder is not found. An empty setting stays empty and does not
    // bring up the logo.
    if (!bild.isEmpty() && !QFileInfo(bild).isFile()) {
        const QString common = GetProfilePath(CSIDL_COMMON_APPDATA, false);
        bild = common.isEmpty() ? QString() : common + QStringLiteral("img/") + LogoDatei();
    }
    const QString titel = Reg_GetValue(HKEY_CURRENT_USER, zk::programIdentity().gCommonKey,
                                       QStringLiteral("HTMLTitel"), HerstellerName())
                              .toString();
    // Only the text "0" hides the link. A missing value counts as "-1" and so shows it.
    const QString sichtbar = Reg_GetValue(HKEY_CURRENT_USER, zk::programIdentity().gCommonKey,
                                          QStringLiteral("HTMLVisible"), QStringLiteral("-1"))
                                 .toString();
    const QString url = Reg_GetValue(HKEY_CURRENT_USER, zk::programIdentity().gCommonKey,
                                     QStringLiteral("HTMLURL"), HerstellerWebAdresse())
                            .toString();
    // An empty address switches the link off as well, even if it is set to visible.
    const bool www = sichtbar != u"0" && !url.isEmpty();
    // The path is encoded twice, first for HTML and then for the script string: "/a b.png" is
    // written as "&#47;a&#32;b&#46;png". The title below goes through JsText alone.
    QString text =
        QStringLiteral("QMHinterGrundPic = '") + JsText(HTMLErsetzungen(bild)) + QLatin1Char('\'') + crlf;
    text += (www ? QStringLiteral("ShowWWW = 1;") : QStringLiteral("ShowWWW = 0;")) + crlf;
    text += (www ? QStringLiteral("TitelWWW = '") + JsText(titel) + QStringLiteral("';")
                 : QStringLiteral("TitelWWW = '';")) +
            crlf;
    text += QStringLiteral("ShowNEWS = 0;") + crlf;
    return text;
}

void CreateHTMLMenuCode_Zk4(const std::vector<zk::QMGruppe>& gruppen, const zk::QMEintraege& bea,
                            const zk::QMEintraege& vw, const zk::QMEintraege& verk, const QString& stil) {
    DHTMLMenuDetail::Spur(QStringLiteral("CreateHTMLMenuCode_Zk4"));
    // The user's folder must already hold files. If it does not, the routine ends here without
    // writing a script.
    const QString ordner = GetProfilePath(CSIDL_LOCAL_APPDATA, false);
    if (ordner.isEmpty()) return;
    // Not const, because MakeSubDirs takes the path by reference and may adjust it.
    QString js = ordner + QStringLiteral("JS/");
    if (!MakeSubDirs(js)) return;
    const QString baum = js + QStringLiteral("tree-menu.js");
    // The text is built and converted before the old script is deleted, so the time without a
    // script stays short.
    const QByteArray baumText = zk::ToAnsi(TreeMenuScript(gruppen, bea, vw, verk, stil));
    DHTMLMenuDetail::AltesLoeschen(baum);
    // The result is not used: if the tree script cannot be written, the failure is traced and the
    // variables script is still attempted.
    DHTMLMenuDetail::Schreiben(baum, baumText);
    const QString variablen = js + QStringLiteral("VelmarPROGVariablen.js");
    DHTMLMenuDetail::AltesLoeschen(variablen);
    DHTMLMenuDetail::Schreiben(variablen, zk::ToAnsi(VariablenScript()));
    DHTMLMenuDetail::Spur(QStringLiteral("~CreateHTMLMenuCode_Zk4"));
}

}  // namespace DHTMLMenu
