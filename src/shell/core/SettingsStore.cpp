#include "shell/core/SettingsStore.h"

#include <QDir>
#include <QLocale>
#include <QSysInfo>

#include "base/core/AnsiCodec.h"
#include "base/core/Paths.h"
#include "base/core/QuickPak.h"
#include "base/core/Session.h"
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

qint16 Int16(const QString& key, const QString& name, int def) {
    return static_cast<qint16>(BIBModul01::Reg_GetInt(BIBModul01::HKEY_CURRENT_USER, key, name, def));
}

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
    const BIBModul01::RegKey k{BIBModul01::HKEY_CURRENT_USER, key, true};
    const QString probe = QStringLiteral("~G_Init");
    const long rc = BIBModul01::Reg_SetValueOfKey(k, probe, BIBModul01::REG_SZ, QStringLiteral("1"));
    if (rc == BIBModul01::ERROR_SUCCESS)
        BIBModul01::Reg_SetValue(BIBModul01::HKEY_CURRENT_USER, key, probe, QString());
    return rc;
}

void FehlendeParameter() {
    const QString nl = QStringLiteral("\r\n");
    const QString text =
        QStringLiteral(
            "Das Programm kann aufgrund von fehlenden Registrierungseinträgen nicht gestartet werden.") +
        nl + nl + QStringLiteral("Um das Problem zu beheben gehen Sie wie folgt vor:") + nl +
        QStringLiteral("  - Öffnen Sie in der Systemsteuerung den Eintrag 'Software'") + nl +
        QStringLiteral("  - Markieren Sie in der Produktliste '") + zk::session().gProgName +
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
        if (!BIBModul01::Reg_GetValue(BIBModul01::HKEY_CURRENT_USER, key, name).toString().isEmpty())
            continue;
        BIBModul01::Reg_SetValue(BIBModul01::HKEY_CURRENT_USER, key, name, value);
        if (!value.isEmpty()) QDir().mkpath(value);
    }
}

void ReadSettings(zk::Session& s, float fontSize);

}  // namespace SettingsStoreDetail

namespace BIBModul01 {

bool Reg_Copy_Key(const QString& key) {
    using namespace SettingsStoreDetail;
    Trace(kModul, QStringLiteral("Reg_Copy_Key"), 1);
    const zk::Session& s = zk::session();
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
    QString test;
    bool tested = false;
    if (key.compare(s.gCommonKey, Qt::CaseInsensitive) == 0) {
        test = Text(HKEY_LOCAL_MACHINE, key, QStringLiteral("glAdrPf"));
        tested = true;
    } else if (key.compare(s.gProgramKey, Qt::CaseInsensitive) == 0) {
        test = Text(HKEY_LOCAL_MACHINE, key, QStringLiteral("glPrjPf"));
        tested = true;
    }
    if (tested && test.isEmpty()) {
        FehlendeParameter();
        return false;
    }
    const RegKey user{HKEY_CURRENT_USER, key, true};
    for (int i = 1; i <= count; ++i) {
        if (names[i].size() > 255 || values[i].size() > 255)
            break;  // the copy ends at the first that does not fit
        Reg_SetValueOfKey(user, names[i], REG_SZ, values[i]);
    }
    return true;
}

void InitZeichenSaetze() {
    zk::Session& s = zk::session();
    const QString ziffern = QStringLiteral("0123456789");
    const QString buchstaben = QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ");
    const QString umlaute = QStringLiteral("äöüÄÖÜß");
    s.gZeichenText = ziffern + buchstaben + umlaute + QStringLiteral("§ø!$%&/\\()[]=?'#@+*~<>|,;.:-_°½¼ \"");
    s.gZeichenMatch = ziffern + buchstaben + QStringLiteral("+*-/._ ");
    s.gZeichenZahl = QStringLiteral("1234567890+-,. ");
    s.gZeichenDatei = ziffern + buchstaben + umlaute + QStringLiteral("§ø!$%&()[]='#@+~,;-_ ");
    s.gSprache =
        SettingsStoreDetail::Text(HKEY_CURRENT_USER, s.gProgramKey, s.gExeName + QStringLiteral("_Sprache"));
    s.gSpracheZeichen = s.gSprache;
    if (s.gSprache != u"Deutschland" && s.gSprache != u"Austria") {
        QString alle;
        for (int c = 32; c <= 255; ++c) alle += zk::AnsiToChar(static_cast<unsigned char>(c));
        s.gZeichenText = alle;
    }
    if (s.gSprache == u"Russland") {
        const auto add = [&](int from, int to) {
            for (int c = from; c <= to; ++c) s.gZeichenDatei += zk::AnsiToChar(static_cast<unsigned char>(c));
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

QString HelpFileName() {
    const zk::Session& s = zk::session();
    const QString base = s.gExeName + QStringLiteral("-Help");
    if (s.glHelpLanguage == 1 && zk::Exist(PfadVerbinden(s.glExePf, base + QStringLiteral("_E.chm"))))
        return base + QStringLiteral("_E");
    return base;
}

void SetHelpFile() { zk::session().gHilfeDatei = HelpFileName(); }

bool G_Init(float fontSize) {
    using namespace SettingsStoreDetail;
    zk::Session& s = zk::session();
    Trace(kModul, QStringLiteral("G_Init()"), 1);

    // The system version has no bearing on this platform: it is noted for the
    // trace and the program information, and never refused.
    Detail(QStringLiteral("Verifying OS ..."));
    s.gOSVersion = QSysInfo::kernelType() + u' ' + QSysInfo::kernelVersion();
    s.gOSMajor = 0;
    s.gOSMinor = 0;
    Trace1(kModul, QStringLiteral("Verifying OS ... {1}"), s.gOSVersion, 4);

    Detail(QStringLiteral("Verifying registry permissions"));
    if (const long rc = ProbeWriteAccess(s.gProgramKey); rc != ERROR_SUCCESS) {
        zk::MsgBox(QStringLiteral("Schreibzugriff auf die Registrierungsdatei nicht möglich!"),
                   zk::MsgStyle::vbCritical, QStringLiteral("Fehler ") + QString::number(rc));
        return false;
    }

    Detail(QStringLiteral("Reading country settings"));
    const QLocale locale;
    s.gTausenderTrenner = Separator(locale.groupSeparator(), QStringLiteral("."));
    s.gDezimalTrenner = Separator(locale.decimalPoint(), QStringLiteral(","));
    s.gTab = QStringLiteral("\t");

    Detail(QStringLiteral("Searching for common registry keys"));
    if (Text(HKEY_CURRENT_USER, s.gCommonKey, QStringLiteral("glAdrPf")).isEmpty()) {
        if (!Reg_Copy_Key(s.gCommonKey)) return false;
        AdressOrdnerUebernehmen();
    }
    Detail(QStringLiteral("Searching for program registry keys"));
    if (Text(HKEY_CURRENT_USER, s.gProgramKey, QStringLiteral("glPrjPf")).isEmpty()) {
        if (!Reg_Copy_Key(s.gProgramKey)) return false;
    }

    TakeOverPrevVersionUserSettings();
    InitZeichenSaetze();
    ReadSettings(s, fontSize);
    Detail(QStringLiteral("Reading settings ... ok"));
    return true;
}

}  // namespace BIBModul01

namespace SettingsStoreDetail {

void ReadSettings(zk::Session& s, float fontSize) {
    using namespace BIBModul01;
    const QString& ck = s.gCommonKey;
    const QString& pk = s.gProgramKey;
    const auto user = [](const QString& key, const char* name, const QString& def = {}) {
        return Text(HKEY_CURRENT_USER, key, QString::fromUtf8(name), def);
    };
    const auto flag = [&](const char* name) { return Int16(ck, QString::fromUtf8(name), 0); };

    s.glAnpassen = Reg_GetNumber(HKEY_CURRENT_USER, ck, QStringLiteral("glAnpassen"), 0);
    L_ZoomFaktorSetzen(fontSize);
    s.glUsr = user(ck, "glUsr").trimmed();
    Detail(QStringLiteral("Reading settings ..."));

    const bool userHome = Reg_GetInt(HKEY_LOCAL_MACHINE, ck, QStringLiteral("UserHomeFlag"), 0) != 0;
    s.glUsrHom = Text(userHome && s.gTerminalServer ? HKEY_CURRENT_USER : HKEY_LOCAL_MACHINE, ck,
                      QStringLiteral("glUsrHom"));
    s.glExePf = user(pk, "glExePf", s.glExePf);
    s.glPrjPf = user(pk, "glPrjPf");
    s.glStmPf = user(pk, "glStmPf");
    s.glArchPf = user(pk, "glArchPf");
    s.glTmpPf = user(ck, "glTmpPf", MitSlash(s.glUsrHom) + QStringLiteral("Temp/"));
    if (!s.glTmpPf.isEmpty() && QDir(s.glTmpPf).isEmpty())
        QDir().mkdir(s.glTmpPf);  // one level; errors ignored
    s.glExpPf = user(pk, "glExpPf");
    s.glDruDokPf = user(pk, "glDruDokPf");
    s.glBerichtPf = user(ck, "glBerichtPf", s.glBerichtPf);
    s.glTq2Dat = user(pk, "glTq2Dat");
    s.glAdrPf = user(ck, "glAdrPf");
    s.gTextbausteinPf = s.glAdrPf + QStringLiteral("Textbausteine");
    s.glUsrPrjAnz = Int16(pk, QStringLiteral("glUsrPrjAnz"), 4);
    s.glDocVorlPf = user(pk, "glDocVorlPf");
    s.glABBDat = user(pk, "glABBDat");
    s.glHBVDat = user(pk, "glHBVDat");
    s.glHfE = static_cast<decltype(s.glHfE)>(Colour(ck, QStringLiteral("glHfE"), 0x80000005u));
    s.glHfgE = static_cast<decltype(s.glHfgE)>(Colour(ck, QStringLiteral("glHfgE"), 0x80000005u));
    s.glHfK = Colour(ck, QStringLiteral("glHfK"), 0x80000005u);
    s.glVfE = static_cast<decltype(s.glVfE)>(Colour(ck, QStringLiteral("glVfE"), 0x80000008u));
    s.glVfgE = static_cast<decltype(s.glVfgE)>(Colour(ck, QStringLiteral("glVfgE"), 0x80000008u));
    s.glVfK = Colour(ck, QStringLiteral("glVfK"), 0x80000008u);
    s.glBeep = flag("glBeep");
    s.glInsert = flag("glInsert");
    s.glSelect = flag("glSelect");
    s.glFillChars = flag("glFillChars");
    s.glDrPrj = flag("glDrPrj");
    s.glDrDat = flag("glDrDat");
    s.glDrZeit = flag("glDrZeit");
    s.glDrUID = flag("glDrUID");
    s.glPPBund = flag("glPPBund");
    s.glPPDruckKopfFile = user(ck, "glPPDruckKopfFile");
    s.glPPZusAdr = user(ck, "glPPZusAdr");
    s.glPPLogoFile = user(ck, "glPPLogoFile");
    s.glPPWaZeFile = user(ck, "glPPWaZeFile");
    s.glScreenFont = user(ck, "glScreenFont", QStringLiteral("MS Sans Serif"));
    s.glPPFont = user(ck, "glPPFont", QStringLiteral("Arial"));
    s.glPPLTxtFont = user(ck, "glPPLTxtFont", QStringLiteral("Arial"));
    s.Länderkennung = user(pk, "Länderkennung", QStringLiteral("AT"));
    s.glHelpLanguage = Int16(pk, QStringLiteral("glHelpLanguage"), 0);
    s.InputOverwritePasteMode =
        Reg_GetInt(HKEY_CURRENT_USER, ck, QStringLiteral("InputOverwritePasteMode"), 0);
    s.MdiChildEscUnload = Reg_GetInt(HKEY_CURRENT_USER, ck, QStringLiteral("MdiChildEscUnload"), 0) != 0;
    Trace1(kModul, QStringLiteral("MdiChildEscUnload={1}"), s.MdiChildEscUnload ? -1 : 0, 4);
}

}  // namespace SettingsStoreDetail
