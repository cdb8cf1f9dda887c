/*
 * Prepares the user's registry settings at start and loads them into the session's shared settings
 * objects. G_Init drives it: it probes write access, fills an unset key through Reg_Copy_Key,
 * takes over the previous version's settings, builds the character sets and finally calls
 * ReadSettings. A failed probe or copy returns false before ReadSettings runs, so the session
 * values are then not loaded. The program identity must already hold the key names, since the
 * lookups are made with them. SetHelpFile uses values that ReadSettings stores and therefore
 * belongs after G_Init.
 */
#include "shell/core/SettingsStore.h"

#include <QDir>
#include <QLocale>
#include <QSysInfo>

#include "base/core/AnsiCodec.h"
#include "base/core/CurrentProject.h"
#include "base/core/FolderSettings.h"
#include "base/core/InputSettings.h"
#include "base/core/LanguageSettings.h"
#include "base/core/NumberSettings.h"
#include "base/core/Paths.h"
#include "base/core/PrintSettings.h"
#include "base/core/ProgramIdentity.h"
#include "base/core/QuickPak.h"
#include "base/diag/Trace.h"
#include "base/platform/Interaction.h"
#include "base/platform/Registry.h"
#include "shell/core/SettingsDefaults.h"
#include "shell/core/TakeOverSettings.h"
#include "ui/core/Zoom.h"

namespace SettingsStoreDetail {

const QString kModul = QStringLiteral("BIBModul01");

void Detail(const QString& text) { BIBModul01::Trace(kModul, text, 4); }

QString Text(BIBModul01::RegHive hive, const QString& key, const QString& name, const QString& def = {}) {
    return BIBModul01::Reg_GetValue(hive, key, name, def).toString();
}

// Narrows to 16 bits without a range check: a stored 70000 would arrive as 4464. Use it for small
// numbers and flags only.
qint16 Int16(const QString& key, const QString& name, int def) {
    return static_cast<qint16>(BIBModul01::Reg_GetInt(BIBModul01::HKEY_CURRENT_USER, key, name, def));
}

// Read as a number, not an int, because defaults such as 0x80000005 (2147483653) exceed the int
// range. The step through qint64 also lets a value stored as negative wrap to the same bits:
// -2147483643 becomes 0x80000005, whereas casting a negative double straight to quint32 is
// undefined.
quint32 Colour(const QString& key, const QString& name, quint32 def) {
    const double v = BIBModul01::Reg_GetNumber(BIBModul01::HKEY_CURRENT_USER, key, name, double(def));
    return static_cast<quint32>(static_cast<qint64>(v));
}

// The separator of the locale as the settings keep it: trimmed (a no-break
// space as thousands separator thus becomes the default).
QString Separator(const QString& fromLocale, const QString& def) {
    const QString t = fromLocale.left(3).trimmed();
    return t.isEmpty() ? def : t;
}

// Creates or opens the program key with write access; the result code.
long ProbeWriteAccess(const QString& key) {
    // Opening the key is no proof that it can be written, so a throwaway value is set and its
    // result code returned. After success the value is set to empty text again. G_Init shows a
    // code other than ERROR_SUCCESS in the title of its message.
    const BIBModul01::RegKey k{BIBModul01::HKEY_CURRENT_USER, key, true};
    const QString probe = QStringLiteral("~G_Init");
    const long rc = BIBModul01::Reg_SetValueOfKey(k, probe, BIBModul01::REG_SZ, QStringLiteral("1"));
    if (rc == BIBModul01::ERROR_SUCCESS)
        BIBModul01::Reg_SetValue(BIBModul01::HKEY_CURRENT_USER, key, probe, QString());
    return rc;
}

// Reached from Reg_Copy_Key when the machine key has values but its test value is empty. It only
// informs; the false that Reg_Copy_Key then returns is what stops the start.
void FehlendeParameter() {
    const QString nl = QStringLiteral("\n");
    const QString text =
        QStringLiteral(
            "Das Programm kann aufgrund von fehlenden Registrierungseinträgen nicht gestartet werden.") +
        nl + nl + QStringLiteral("Um das Problem zu beheben gehen Sie wie folgt vor:") + nl +
        QStringLiteral("  - Öffnen Sie in der Systemsteuerung den Eintrag 'Software'") + nl +
        QStringLiteral("  - Markieren Sie in der Produktliste '") + zk::programIdentity().gProgName +
        QStringLiteral(".7'") + nl +
        QStringLiteral("  - Klicken Sie auf die Schaltfläche 'Ändern/Entfernen'") + nl +
        QStringLiteral("  - Führen Sie im darauf folgenden Dialog den Menüpunkt 'Reparieren' aus") + nl + nl +
        QStringLiteral(
            "(Hinweis: Wenn Sie als Betriebssystem Windows XP oder höher verwenden, müssen Sie für diese "
            "Aktionen über Administrator-Rechte verfügen)");
    zk::MsgBox(text, zk::MsgStyle::vbCritical, QStringLiteral("Fehlende Parameter"));
}

// Writes the program's own defaults of `key` into the user's hive and
// creates their folders.
void EingebauteWerteSchreiben(const QString& key) {
    for (const auto& [name, value] : SettingsDefaults::EingebauteWerte(key)) {
        // A non-empty value of the user is kept, and its folder is not created here either. Only
        // the gaps are filled, so running this twice changes nothing the second time.
        if (!BIBModul01::Reg_GetValue(BIBModul01::HKEY_CURRENT_USER, key, name).toString().isEmpty())
            continue;
        BIBModul01::Reg_SetValue(BIBModul01::HKEY_CURRENT_USER, key, name, value);
        // mkpath also creates missing parent folders, which matters on a first start when the data
        // folder itself may not exist yet.
        if (!value.isEmpty()) QDir().mkpath(value);
    }
}

// Declared ahead because G_Init calls it before its definition further down.
void ReadSettings(float fontSize);

}  // namespace SettingsStoreDetail

namespace BIBModul01 {

bool Reg_Copy_Key(const QString& key) {
    using namespace SettingsStoreDetail;
    Trace(kModul, QStringLiteral("Reg_Copy_Key"), 1);
    QStringList names, values;
    int count = 0;
    Reg_EnumValues(HKEY_LOCAL_MACHINE, key, names, values, count);
    // The registry layer cannot tell a missing key from an empty one: a key
    // without values counts as missing. A machine without the installation's
    // defaults gets the program's own; a machine key that exists but lacks its
    // test value is a damaged installation.
    if (count == 0) {
        EingebauteWerteSchreiben(key);
        return true;
    }
    // Only the common and the program key have a test value. With another key `tested` stays false
    // and its values are copied without this check.
    QString test;
    bool tested = false;
    if (key.compare(zk::programIdentity().gCommonKey, Qt::CaseInsensitive) == 0) {
        test = Text(HKEY_LOCAL_MACHINE, key, QStringLiteral("glAdrPf"));
        tested = true;
    } else if (key.compare(zk::programIdentity().gProgramKey, Qt::CaseInsensitive) == 0) {
        test = Text(HKEY_LOCAL_MACHINE, key, QStringLiteral("glPrjPf"));
        tested = true;
    }
    if (tested && test.isEmpty()) {
        FehlendeParameter();
        return false;
    }
    const RegKey user{HKEY_CURRENT_USER, key, true};
    // The lists are filled from index 1: with a count of 3 the entries 1, 2 and 3 are read and
    // index 0 is left alone. Starting at 0 would copy a wrong entry and miss the last one.
    // Stopping early at an oversized entry still counts as success, so the entries after it are
    // simply not taken over.
    for (int i = 1; i <= count; ++i) {
        if (names[i].size() > 255 || values[i].size() > 255)
            break;  // the copy ends at the first that does not fit
        // Everything is stored as text and written over a user value of the same name, unlike the
        // built-in defaults, which leave a non-empty one in place.
        Reg_SetValueOfKey(user, names[i], REG_SZ, values[i]);
    }
    return true;
}

// The language comes from the user's program key, so this must run after that key has been filled.
// The sets are assigned afresh before the language rules alter them, so calling it again does not
// pile up characters.
void InitZeichenSaetze() {
    const QString ziffern = QStringLiteral("0123456789");
    const QString buchstaben = QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ");
    const QString umlaute = QStringLiteral("äöüÄÖÜß");
    zk::inputSettings().gZeichenText =
        ziffern + buchstaben + umlaute + QStringLiteral("§ø!$%&/\\()[]=?'#@+*~<>|,;.:-_°½¼ \"");
    zk::inputSettings().gZeichenMatch = ziffern + buchstaben + QStringLiteral("+*-/._ ");
    zk::inputSettings().gZeichenZahl = QStringLiteral("1234567890+-,. ");
    // Slashes, colon, asterisk, question mark, angle brackets, bar and double quote are left out
    // because Windows does not allow them in file names; the full stop is left out as well.
    zk::inputSettings().gZeichenDatei =
        ziffern + buchstaben + umlaute + QStringLiteral("§ø!$%&()[]='#@+~,;-_ ");
    zk::languageSettings().gSprache =
        SettingsStoreDetail::Text(HKEY_CURRENT_USER, zk::programIdentity().gProgramKey,
                                  zk::programIdentity().gExeName + QStringLiteral("_Sprache"));
    zk::languageSettings().gSpracheZeichen = zk::languageSettings().gSprache;
    // An empty setting also counts as another language. The text set is then replaced, not
    // extended, by the characters of the ANSI codes 32 to 255; the match and number sets stay as
    // they are.
    if (zk::languageSettings().gSprache != u"Deutschland" && zk::languageSettings().gSprache != u"Austria") {
        QString alle;
        for (int c = 32; c <= 255; ++c) alle += zk::AnsiToChar(static_cast<unsigned char>(c));
        zk::inputSettings().gZeichenText = alle;
    }
    if (zk::languageSettings().gSprache == u"Russland") {
        // Appends the characters of an inclusive range of ANSI codes to the file name set, so
        // add(192, 192) adds exactly one. The gaps between the ranges below are codes left out of
        // file names, for example 193 and 218.
        const auto add = [&](int from, int to) {
            for (int c = from; c <= to; ++c)
                zk::inputSettings().gZeichenDatei += zk::AnsiToChar(static_cast<unsigned char>(c));
        };
        add(128, 173);
        add(181, 184);
        add(189, 190);
        add(192, 192);
        add(194, 217);
        add(219, 253);
        add(255, 255);
    }
}

// The result carries no extension, although the check looks for the .chm file. Without that file
// the choice of English quietly falls back to the base name. Both glHelpLanguage and glExePf must
// have been read before.
QString HelpFileName() {
    const QString base = zk::programIdentity().gExeName + QStringLiteral("-Help");
    if (zk::languageSettings().glHelpLanguage == 1 &&
        zk::Exist(PfadVerbinden(zk::folderSettings().glExePf, base + QStringLiteral("_E.chm"))))
        return base + QStringLiteral("_E");
    return base;
}

void SetHelpFile() { zk::folderSettings().gHilfeDatei = HelpFileName(); }

bool G_Init(float fontSize) {
    using namespace SettingsStoreDetail;
    Trace(kModul, QStringLiteral("G_Init()"), 1);

    // The system version has no bearing on this platform: it is noted for the
    // trace and the program information, and never refused.
    Detail(QStringLiteral("Verifying OS ..."));
    // Gives text such as "linux 6.1.0"; the numeric version fields stay 0, so they cannot serve
    // for comparisons.
    zk::programIdentity().gOSVersion = QSysInfo::kernelType() + u' ' + QSysInfo::kernelVersion();
    zk::programIdentity().gOSMajor = 0;
    zk::programIdentity().gOSMinor = 0;
    Trace1(kModul, QStringLiteral("Verifying OS ... {1}"), zk::programIdentity().gOSVersion, 4);

    Detail(QStringLiteral("Verifying registry permissions"));
    // Comes before anything is copied, since the later steps write to the user's hive too. The
    // probe may itself create the program key, which is why the test further down asks for the
    // value glPrjPf and not for the key.
    if (const long rc = ProbeWriteAccess(zk::programIdentity().gProgramKey); rc != ERROR_SUCCESS) {
        zk::MsgBox(QStringLiteral("Schreibzugriff auf die Registrierungsdatei nicht möglich!"),
                   zk::MsgStyle::vbCritical, QStringLiteral("Fehler ") + QString::number(rc));
        return false;
    }

    Detail(QStringLiteral("Reading country settings"));
    const QLocale locale;
    // A locale that groups with "." and uses "," for decimals is taken as it is; one that groups
    // with a no-break space gets "." for thousands.
    zk::numberSettings().gTausenderTrenner = Separator(locale.groupSeparator(), QStringLiteral("."));
    zk::numberSettings().gDezimalTrenner = Separator(locale.decimalPoint(), QStringLiteral(","));
    zk::programIdentity().gTab = QStringLiteral("\t");

    Detail(QStringLiteral("Searching for common registry keys"));
    // An empty glAdrPf marks a user without common settings. Once it is filled, later starts leave
    // the user's values alone, so changed machine defaults no longer reach that user.
    // AdressOrdnerUebernehmen runs only right after such a first fill.
    if (Text(HKEY_CURRENT_USER, zk::programIdentity().gCommonKey, QStringLiteral("glAdrPf")).isEmpty()) {
        if (!Reg_Copy_Key(zk::programIdentity().gCommonKey)) return false;
        AdressOrdnerUebernehmen();
    }
    Detail(QStringLiteral("Searching for program registry keys"));
    // Tested separately from the common key, so a user who already has the common settings can
    // still receive the program's.
    if (Text(HKEY_CURRENT_USER, zk::programIdentity().gProgramKey, QStringLiteral("glPrjPf")).isEmpty()) {
        if (!Reg_Copy_Key(zk::programIdentity().gProgramKey)) return false;
    }

    // The order counts: the previous version's settings go on top of the defaults just copied, the
    // character sets need the stored language, and ReadSettings comes last so that it sees the
    // result of all the writing. Moved further up, it would miss values copied in this start.
    TakeOverPrevVersionUserSettings();
    InitZeichenSaetze();
    ReadSettings(fontSize);
    Detail(QStringLiteral("Reading settings ... ok"));
    return true;
}

}  // namespace BIBModul01

namespace SettingsStoreDetail {

// Copies the registry into the session objects, with a default where one is given. Common values
// come from `ck` and program values from `pk`; a setting read under the wrong key would silently
// yield its default.
void ReadSettings(float fontSize) {
    using namespace BIBModul01;
    const QString& ck = zk::programIdentity().gCommonKey;
    const QString& pk = zk::programIdentity().gProgramKey;
    const auto user = [](const QString& key, const char* name, const QString& def = {}) {
        return Text(HKEY_CURRENT_USER, key, QString::fromUtf8(name), def);
    };
    const auto flag = [&](const char* name) { return Int16(ck, QString::fromUtf8(name), 0); };

    zk::inputSettings().glAnpassen = Reg_GetNumber(HKEY_CURRENT_USER, ck, QStringLiteral("glAnpassen"), 0);
    L_ZoomFaktorSetzen(fontSize);
    // A value of blanks becomes empty here, which makes BenutzerkuerzelSicherstellen ask for a new
    // one.
    zk::programIdentity().glUsr = user(ck, "glUsr").trimmed();
    Detail(QStringLiteral("Reading settings ..."));

    // The home folder comes from the user's hive only if the machine flag is set and the session
    // is a terminal server one. With gTerminalServer false, as IsTerminalserver leaves it, the
    // machine hive is used.
    const bool userHome = Reg_GetInt(HKEY_LOCAL_MACHINE, ck, QStringLiteral("UserHomeFlag"), 0) != 0;
    zk::folderSettings().glUsrHom =
        Text(userHome && zk::programIdentity().gTerminalServer ? HKEY_CURRENT_USER : HKEY_LOCAL_MACHINE, ck,
             QStringLiteral("glUsrHom"));
    // The present value is passed as the default, so without a setting the folder found at start
    // remains.
    zk::folderSettings().glExePf = user(pk, "glExePf", zk::folderSettings().glExePf);
    zk::folderSettings().glPrjPf = user(pk, "glPrjPf");
    zk::folderSettings().glStmPf = user(pk, "glStmPf");
    zk::folderSettings().glArchPf = user(pk, "glArchPf");
    // Needs glUsrHom from above: with "/home/x" the default is "/home/x/Temp/".
    zk::folderSettings().glTmpPf =
        user(ck, "glTmpPf", MitSlash(zk::folderSettings().glUsrHom) + QStringLiteral("Temp/"));
    // QDir::isEmpty is true for a missing folder as well as for one without entries. In the second
    // case mkdir fails without effect.
    if (!zk::folderSettings().glTmpPf.isEmpty() && QDir(zk::folderSettings().glTmpPf).isEmpty())
        QDir().mkdir(zk::folderSettings().glTmpPf);  // one level; errors ignored
    zk::folderSettings().glExpPf = user(pk, "glExpPf");
    zk::folderSettings().glDruDokPf = user(pk, "glDruDokPf");
    zk::folderSettings().glBerichtPf = user(ck, "glBerichtPf", zk::folderSettings().glBerichtPf);
    zk::folderSettings().glTq2Dat = user(pk, "glTq2Dat");
    zk::folderSettings().glAdrPf = user(ck, "glAdrPf");
    // Joined without adding a slash, so glAdrPf must end in one: ".../Adressen/" gives
    // ".../Adressen/Textbausteine".
    zk::folderSettings().gTextbausteinPf = zk::folderSettings().glAdrPf + QStringLiteral("Textbausteine");
    zk::currentProject().glUsrPrjAnz = Int16(pk, QStringLiteral("glUsrPrjAnz"), 4);
    // Without a setting the templates folder the text server gave at its
    // registration stays (one under the user's data folder): a chooser of a
    // template never starts in the working folder.
    zk::folderSettings().glDocVorlPf = user(pk, "glDocVorlPf", zk::folderSettings().glDocVorlPf);
    zk::folderSettings().glABBDat = user(pk, "glABBDat");
    zk::folderSettings().glHBVDat = user(pk, "glHBVDat");
    // Cast to the type of the field, which need not be the quint32 that Colour returns.
    zk::inputSettings().glHfE =
        static_cast<decltype(zk::inputSettings().glHfE)>(Colour(ck, QStringLiteral("glHfE"), 0x80000005u));
    zk::inputSettings().glHfgE =
        static_cast<decltype(zk::inputSettings().glHfgE)>(Colour(ck, QStringLiteral("glHfgE"), 0x80000005u));
    zk::inputSettings().glHfK = Colour(ck, QStringLiteral("glHfK"), 0x80000005u);
    zk::inputSettings().glVfE =
        static_cast<decltype(zk::inputSettings().glVfE)>(Colour(ck, QStringLiteral("glVfE"), 0x80000008u));
    zk::inputSettings().glVfgE =
        static_cast<decltype(zk::inputSettings().glVfgE)>(Colour(ck, QStringLiteral("glVfgE"), 0x80000008u));
    zk::inputSettings().glVfK = Colour(ck, QStringLiteral("glVfK"), 0x80000008u);
    zk::inputSettings().glBeep = flag("glBeep");
    zk::inputSettings().glInsert = flag("glInsert");
    zk::inputSettings().glSelect = flag("glSelect");
    zk::inputSettings().glFillChars = flag("glFillChars");
    zk::printSettings().glDrPrj = flag("glDrPrj");
    zk::printSettings().glDrDat = flag("glDrDat");
    zk::printSettings().glDrZeit = flag("glDrZeit");
    zk::printSettings().glDrUID = flag("glDrUID");
    zk::printSettings().glPPBund = flag("glPPBund");
    zk::printSettings().glPPDruckKopfFile = user(ck, "glPPDruckKopfFile");
    zk::printSettings().glPPZusAdr = user(ck, "glPPZusAdr");
    zk::printSettings().glPPLogoFile = user(ck, "glPPLogoFile");
    zk::printSettings().glPPWaZeFile = user(ck, "glPPWaZeFile");
    zk::inputSettings().glScreenFont = user(ck, "glScreenFont", QStringLiteral("MS Sans Serif"));
    zk::printSettings().glPPFont = user(ck, "glPPFont", QStringLiteral("Arial"));
    zk::printSettings().glPPLTxtFont = user(ck, "glPPLTxtFont", QStringLiteral("Arial"));
    zk::languageSettings().Länderkennung = user(pk, "Länderkennung", QStringLiteral("AT"));
    zk::languageSettings().glHelpLanguage = Int16(pk, QStringLiteral("glHelpLanguage"), 0);
    zk::inputSettings().InputOverwritePasteMode =
        Reg_GetInt(HKEY_CURRENT_USER, ck, QStringLiteral("InputOverwritePasteMode"), 0);
    zk::inputSettings().MdiChildEscUnload =
        Reg_GetInt(HKEY_CURRENT_USER, ck, QStringLiteral("MdiChildEscUnload"), 0) != 0;
    // The trace writes true as -1.
    Trace1(kModul, QStringLiteral("MdiChildEscUnload={1}"), zk::inputSettings().MdiChildEscUnload ? -1 : 0,
           4);
}

}  // namespace SettingsStoreDetail
