// Reading the settings into the pages and writing them back.
#include <cmath>

#include "addresses/core/ADRV3Cls.h"
#include "base/core/CurrentProject.h"
#include "base/core/FolderSettings.h"
#include "base/core/InputSettings.h"
#include "base/core/LanguageSettings.h"
#include "base/core/NumberSettings.h"
#include "base/core/PrintSettings.h"
#include "base/core/ProgramIdentity.h"
#include "base/core/QuickPak.h"
#include "base/core/TextCatalogue.h"
#include "base/diag/Trace.h"
#include "base/platform/Interaction.h"
#include "base/platform/Registry.h"
#include "base/secrets/SecretSettings.h"
#include "options/core/Optionen5Logik.h"
#include "options/core/OptionenTabellen.h"
#include "shell/core/LanguageShell.h"
#include "shell/core/SettingsStore.h"
#include "shell/hooks/MainWindowHooks.h"
#include "ui/core/Zoom.h"

namespace Optionen5StoreDetail {

const QString kModul = QStringLiteral("Optionen5Frm");
const QString kRssUrl = QStringLiteral("https://www.velmar.at/news/rss.xml");
const QString kHomepage = QStringLiteral("https://www.velmar.at");
const QString kHtmlTitel = QStringLiteral("Velmar");
const QString kMautUrl = QStringLiteral("https://www.velmar.at/mautrechner");

void Detail(const char* text) { BIBModul01::Trace(kModul, QString::fromUtf8(text), 4); }

const QString& Ck() { return zk::programIdentity().gCommonKey; }
const QString& Pk() { return zk::programIdentity().gProgramKey; }

QString Lesen(const QString& key, const QString& name, const QString& def = {}) {
    return BIBModul01::Reg_GetValue(BIBModul01::HKEY_CURRENT_USER, key, name, def).toString();
}
void Schreiben(const QString& key, const QString& name, const QString& wert) {
    BIBModul01::Reg_SetValue(BIBModul01::HKEY_CURRENT_USER, key, name, wert);
}
// Set flags are stored as -1, not 1, and DatenLesen tests many of the session flags with == -1.
// FlagWert gives the same values for the session globals, so both must stay in step.
QString Flag(bool an) { return an ? QStringLiteral("-1") : QStringLiteral("0"); }
qint16 FlagWert(bool an) { return an ? qint16(-1) : qint16(0); }

// The hive of glUsrHom: the user's only on a terminal server whose machine
// says so.
BIBModul01::RegHive UsrHomHive() {
    const bool flag =
        BIBModul01::Reg_GetInt(BIBModul01::HKEY_LOCAL_MACHINE, Ck(), QStringLiteral("UserHomeFlag"), 0) != 0;
    // Both conditions are needed: the flag without a terminal server, or a terminal server without
    // the flag, still gives the machine's hive.
    return flag && zk::programIdentity().gTerminalServer ? BIBModul01::HKEY_CURRENT_USER
                                                         : BIBModul01::HKEY_LOCAL_MACHINE;
}

// A number with a fraction in the user's decimal notation.
QString ZahlText(double v) {
    // With a comma as the separator 1.5 becomes "1,5". Fifteen significant digits keep tenths such
    // as 0.1 free of binary rounding noise.
    return QString::number(v, 'g', 15).replace(QLatin1Char('.'), zk::numberSettings().gDezimalTrenner);
}

// True when the whole text (blanks aside) is a number.
bool IstZahl(const QString& text, double& wert) {
    QString t = text.trimmed();
    if (t.isEmpty()) return false;
    // Comma and point both count as the decimal sign, whatever the user's setting. "1.000,5" turns
    // into "1.000.5" and is refused, so grouped numbers are not accepted.
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    // A failed conversion sets wert to 0, while an empty text leaves it untouched. Callers must
    // therefore set their own default after a false result.
    wert = t.toDouble(&ok);
    return ok;
}

}  // namespace Optionen5StoreDetail

// Expects lists already built by InitControls, because stored names are resolved to row indexes
// here. Most values come from the session globals, the others from the registry or the address
// file.
void Optionen5Logik::DatenLesen(zk::OptionenModell& m) {
    namespace D = Optionen5StoreDetail;
    using namespace BIBModul01;
    Trace(D::kModul, QStringLiteral("DatenLesen()"), 1);
    ADRV3Cls adr;
    const bool adrOffen = adr.OpenADRLesend();  // a fresh address folder reads as an empty register

    D::Detail("Reading Dateiablage");
    const auto zeilen = OptionenTabellen::Ordner();
    // The table counts from 0 and the model's rows from 1. Each table row names the global it
    // stands for through a member pointer, so reading and writing share one table.
    for (int i = 0; i < zk::OptionenModell::kOrdnerZeilen; ++i)
        m.ordner[i + 1].pfad = zk::folderSettings().*(zeilen[i].global);
    // Kept as the reference that Schliessen compares with after storing.
    stmPfGelesen_ = zk::folderSettings().glStmPf;

    D::Detail("Reading Benutzer");
    m.E1[0] = D::Lesen(D::Ck(), QStringLiteral("UsrName"));
    // The user code comes from the running session, not from the registry like its neighbours.
    m.E1[1] = zk::programIdentity().glUsr;
    // UsrAdr1 to UsrAdr5 fill E1[2] to E1[6]; DatenSchreiben uses the same shift.
    for (int i = 1; i <= 5; ++i)
        m.E1[1 + i] = D::Lesen(D::Ck(), QStringLiteral("UsrAdr") + QString::number(i));
    m.E1[7] = D::Lesen(D::Ck(), QStringLiteral("UserEmail"));
    m.E1[8] = zk::languageSettings().Länderkennung;
    QString anderer;
    m.L2_5 = adr.GetLänderCodeName(1, m.E1[8], anderer);
    m.E1[9] = D::Lesen(D::Ck(), QStringLiteral("CRMUser"));
    m.E1[10] = GeheimwertLesen(D::Ck(), QStringLiteral("CRMPasswort")).value_or(QString());

    D::Detail("Reading Allgemein");
    // One number holds both mode and factor: -1 selects option 0, 0 selects option 1, and a
    // positive value is the fixed factor of option 2. Any other negative value leaves no option
    // selected.
    m.bildOpt = -1;
    if (zk::inputSettings().glAnpassen == -1) {
        m.bildOpt = 0;
    } else if (zk::inputSettings().glAnpassen == 0) {
        m.bildOpt = 1;
    } else if (zk::inputSettings().glAnpassen > 0) {
        m.bildOpt = 2;
        // The slider counts tenths, so a factor of 1.5 gives 15. The shown text is made from the
        // rounded slider and not from the stored factor, so both always agree.
        m.slider = static_cast<int>(std::nearbyint(zk::inputSettings().glAnpassen * 10));
        m.L3_10 = D::ZahlText(m.slider / 10.0);
    }
    // A font that is not in the list gives -1 from indexOf, which is raised to row 0. Only an
    // empty list ends with -1.
    m.screenFontIndex = std::max<int>(0, m.screenFonts.indexOf(zk::inputSettings().glScreenFont));
    if (m.screenFonts.isEmpty()) m.screenFontIndex = -1;
    m.spinMenEntries = zk::currentProject().glUsrPrjAnz;
    m.chkBeep = zk::inputSettings().glBeep == -1;
    const auto sprache = [&](const char* endung, const QStringList& laender) {
        const QString wert = D::Lesen(D::Pk(), zk::programIdentity().gExeName + QString::fromUtf8(endung),
                                      QStringLiteral("Austria"));
        // An unknown country selects row 0. The -1 of an empty list matters later, because
        // DatenSchreiben then leaves the stored language alone.
        return laender.isEmpty() ? -1 : std::max<int>(0, laender.indexOf(wert));
    };
    m.spracheDialogIndex = sprache("_Sprache", m.aSpracheDialog);
    m.spracheDruckIndex = sprache("_PRNSprache", m.aSpracheDruck);

    D::Detail("Reading Drucken");
    m.FZChk = {zk::printSettings().glDrPrj == -1, zk::printSettings().glDrDat == -1,
               zk::printSettings().glDrZeit == -1, zk::printSettings().glDrUID == -1};
    m.ChkDoppel = zk::printSettings().glPPBund == -1;
    const QString schrift[2] = {zk::printSettings().glPPFont, zk::printSettings().glPPLTxtFont};
    for (int l = 0; l < 2; ++l) {
        m.druckFontIndex[l] =
            m.druckFonts.isEmpty() ? -1 : std::max<int>(0, m.druckFonts.indexOf(schrift[l]));
        // Needs the index set just above. It also sets the mark without which DatenSchreiben would
        // not store the font; after the loop the warning reflects list 1.
        DruckFontPruefen(m, l);
    }
    // A layout whose file is not in the list leaves layoutIndex as it was.
    if (const int i = m.layouts.indexOf(zk::printSettings().glPPDruckKopfFile); i >= 0) m.layoutIndex = i;
    m.E3 = {zk::printSettings().glPPZusAdr, zk::printSettings().glPPLogoFile,
            zk::printSettings().glPPWaZeFile};
    m.Chk5 = {zk::inputSettings().glFillChars == -1, zk::inputSettings().glInsert == -1,
              zk::inputSettings().glSelect == -1};
    // Any stored value other than 1 counts as mode 0.
    m.pasteMode = zk::inputSettings().InputOverwritePasteMode == 1 ? 1 : 0;

    D::Detail("Reading Ansicht");
    m.fenster.clear();
    for (const auto& f : OptionenTabellen::FensterListe()) m.fenster << QString::fromUtf8(f.zeile);
    m.alleFenster = true;
    m.fensterAuswahl.clear();

    D::Detail("Reading OnlineDienste");
    m.rssUrl = D::Lesen(D::Ck(), QStringLiteral("RSSURL"), D::kRssUrl);
    // Looks only at the first four letters, in any case. NewsOeffnen makes the stricter test of
    // scheme and host before it opens anything.
    m.linkAktiv = m.rssUrl.left(4).toUpper() == u"HTTP";
    double n = 5;
    // The default is set again because a failed conversion has put 0 into n, which would switch
    // the news off.
    if (!D::IstZahl(D::Lesen(D::Ck(), QStringLiteral("RSSUpdateInterval"), QStringLiteral("5")), n)) n = 5;
    // Rounded first, then limited: 45 becomes 30 and 0.4 becomes 0, which also clears the news
    // flag in the next step.
    m.intervall = static_cast<int>(std::clamp(std::nearbyint(n), 0.0, 30.0));
    m.news = m.intervall != 0;
    m.TqTextBox51[0] = D::Lesen(D::Ck(), QStringLiteral("HTMLURL"), D::kHomepage);
    m.TqTextBox51[1] = D::Lesen(D::Ck(), QStringLiteral("HTMLTitel"), D::kHtmlTitel).left(20);
    const QString sichtbar = D::Lesen(D::Ck(), QStringLiteral("HTMLVisible"), QStringLiteral("-1"));
    // Everything except an empty text and "0" means visible, so the default "-1" and the "1"
    // written by DatenSchreiben read alike.
    m.webSeite = !sichtbar.isEmpty() && sichtbar != u"0";
    // If the address file could not be opened, these three fields keep what the model already
    // held.
    if (adrOffen) {
        m.TqTextBox51[2] = adr.EigenerMatch();
        m.TqTextBox51[4] = adr.UserName();
        m.TqTextBox51[5] = adr.PasswortERech();
    }
    m.TqTextBox51[6] = D::Lesen(D::Ck(), QStringLiteral("MautKalkulatorURL"), D::kMautUrl);

    adr.CloseADR();
    Trace(D::kModul, QStringLiteral("~DatenLesen()"), 1);
}

bool Optionen5Logik::SpeichernErlaubt(const zk::OptionenModell& m) const {
    // A code made only of blanks counts as empty. DatenSchreiben repeats this test itself and does
    // not rely on the caller.
    if (!m.E1[1].trimmed().isEmpty()) return true;
    zk::MsgBox(zk::Txt(38123), zk::MsgStyle::vbExclamation, zk::programIdentity().gProgName);
    return false;
}

// Each group goes to the session globals and the registry in turn, without a way back if a later
// step fails. Some globals must be set before the calls that follow them.
void Optionen5Logik::DatenSchreiben(const zk::OptionenModell& m) {
    namespace D = Optionen5StoreDetail;
    using namespace BIBModul01;
    Trace(D::kModul, QStringLiteral("DatenSchreiben()"), 1);
    ADRV3Cls adr;
    // The result is kept because only the address fields near the end depend on it; all other
    // settings are written even if the file does not open.
    const bool adrOffen = adr.OpenADR(100);

    D::Detail("Writing Dateiablage");
    const auto zeilen = OptionenTabellen::Ordner();
    for (int i = 0; i < zk::OptionenModell::kOrdnerZeilen; ++i) {
        const OptionenTabellen::OrdnerZeile& z = zeilen[i];
        const QString name = QString::fromUtf8(z.name);
        // The program folder is the one the program was started from; it is
        // shown, never stored.
        if (i == 1) continue;
        // This includes glPrjPf, so the session holds the edited projects folder until Schliessen
        // puts the old one back.
        zk::folderSettings().*(z.global) = m.ordner[i + 1].pfad;
        // The first row may belong to the machine instead of the user, so it takes its hive from
        // UsrHomHive. The other rows go to the current user, under the common or the program key
        // as the table says.
        if (i == 0)
            Reg_SetValue(D::UsrHomHive(), D::Ck(), name, m.ordner[1].pfad);
        else
            D::Schreiben(z.common ? D::Ck() : D::Pk(), name, m.ordner[i + 1].pfad);
        // The text block folder is derived from the address folder and has to follow it at once.
        if (name == u"glAdrPf")
            zk::folderSettings().gTextbausteinPf =
                zk::folderSettings().glAdrPf + QStringLiteral("Textbausteine");
    }

    D::Detail("Writing Benutzer");
    D::Schreiben(D::Ck(), QStringLiteral("UsrName"), m.E1[0]);
    // An empty user code would free every record lock: the old code stays.
    if (!m.E1[1].trimmed().isEmpty()) {
        zk::programIdentity().glUsr = m.E1[1].trimmed();
        D::Schreiben(D::Ck(), QStringLiteral("glUsr"), zk::programIdentity().glUsr);
    }
    for (int i = 1; i <= 5; ++i)
        D::Schreiben(D::Ck(), QStringLiteral("UsrAdr") + QString::number(i), m.E1[1 + i]);
    D::Schreiben(D::Ck(), QStringLiteral("UserEmail"), m.E1[7]);
    zk::languageSettings().Länderkennung = m.E1[8];
    D::Schreiben(D::Pk(), QStringLiteral("Länderkennung"), zk::languageSettings().Länderkennung);
    D::Schreiben(D::Ck(), QStringLiteral("CRMUser"), m.E1[9]);
    // The password takes its own write routine, matching GeheimwertLesen in DatenLesen, and not
    // the plain Schreiben.
    GeheimwertSchreiben(D::Ck(), QStringLiteral("CRMPasswort"), m.E1[10]);

    D::Detail("Writing Allgemein");
    const std::pair<const char*, quint32> farben[] = {
        {"glHfE", zk::inputSettings().glHfE},   {"glVfE", zk::inputSettings().glVfE},
        {"glHfgE", zk::inputSettings().glHfgE}, {"glVfgE", zk::inputSettings().glVfgE},
        {"glHfK", zk::inputSettings().glHfK},   {"glVfK", zk::inputSettings().glVfK}};
    // The colours come from the session, not from the model. The cast stores them as signed
    // numbers: 0x80000005 is written as -2147483643.
    for (const auto& [name, wert] : farben)
        D::Schreiben(D::Ck(), QString::fromUtf8(name), QString::number(static_cast<qint32>(wert)));
    // The reverse of the mapping in DatenLesen: option 2 with slider 15 gives 1.5. With no option
    // selected glAnpassen keeps its value, which is then written again.
    if (m.bildOpt == 0)
        zk::inputSettings().glAnpassen = -1;
    else if (m.bildOpt == 1)
        zk::inputSettings().glAnpassen = 0;
    else if (m.bildOpt == 2)
        zk::inputSettings().glAnpassen = m.slider / 10.0;
    D::Schreiben(D::Ck(), QStringLiteral("glAnpassen"), D::ZahlText(zk::inputSettings().glAnpassen));
    // Called after glAnpassen has its new value. The panel's font size is asked for at this
    // moment; without a window the default callback supplies 8.25.
    L_ZoomFaktorSetzen(haupt_.panelSchrift());
    if (m.screenFontIndex >= 0 && m.screenFontIndex < m.screenFonts.size()) {
        zk::inputSettings().glScreenFont = m.screenFonts[m.screenFontIndex];
        D::Schreiben(D::Ck(), QStringLiteral("glScreenFont"), zk::inputSettings().glScreenFont);
        // The callback is optional, and calling an empty std::function would throw.
        if (haupt_.statusFont) haupt_.statusFont(zk::inputSettings().glScreenFont);
    }
    zk::currentProject().glUsrPrjAnz = static_cast<qint16>(m.spinMenEntries);
    D::Schreiben(D::Pk(), QStringLiteral("glUsrPrjAnz"), QString::number(zk::currentProject().glUsrPrjAnz));
    // An index outside the list, such as the -1 of an empty one, leaves the stored country
    // unchanged. The index selects from the country names, not from the captions.
    if (m.spracheDialogIndex >= 0 && m.spracheDialogIndex < m.aSpracheDialog.size())
        D::Schreiben(D::Pk(), zk::programIdentity().gExeName + QStringLiteral("_Sprache"),
                     m.aSpracheDialog[m.spracheDialogIndex]);
    if (m.spracheDruckIndex >= 0 && m.spracheDruckIndex < m.aSpracheDruck.size())
        D::Schreiben(D::Pk(), zk::programIdentity().gExeName + QStringLiteral("_PRNSprache"),
                     m.aSpracheDruck[m.spracheDruckIndex]);
    // Stands after both language writes, so the new values are already in the registry when it
    // runs.
    SpracheLesen();
    InitZeichenSaetze();
    // No selection (-1) is stored as 0.
    D::Schreiben(D::Pk(), QStringLiteral("glHelpLanguage"), QString::number(std::max(0, m.hilfeIndex)));

    D::Detail("Writing Drucken");
    // Values, names and FZChk share one order: project, date, time, user. DatenLesen fills FZChk
    // in the same order, so a change must be made in all of them.
    qint16* flags[] = {&zk::printSettings().glDrPrj, &zk::printSettings().glDrDat,
                       &zk::printSettings().glDrZeit, &zk::printSettings().glDrUID};
    const char* flagNamen[] = {"glDrPrj", "glDrDat", "glDrZeit", "glDrUID"};
    for (int i = 0; i < 4; ++i) {
        *flags[i] = D::FlagWert(m.FZChk[i]);
        D::Schreiben(D::Ck(), QString::fromUtf8(flagNamen[i]), D::Flag(m.FZChk[i]));
    }
    zk::printSettings().glPPBund = D::FlagWert(m.ChkDoppel);
    D::Schreiben(D::Ck(), QStringLiteral("glPPBund"), D::Flag(m.ChkDoppel));
    QString* fonts[] = {&zk::printSettings().glPPFont, &zk::printSettings().glPPLTxtFont};
    const char* fontNamen[] = {"glPPFont", "glPPLTxtFont"};
    for (int l = 0; l < 2; ++l) {
        // An empty mark means DruckFontPruefen rejected the font; session and registry then both
        // keep the previous one.
        if (m.druckFontMarke[l].isEmpty()) continue;
        const int i = m.druckFontIndex[l];
        // An index outside the list, or an empty entry, ends as Arial, the same fallback that
        // DruckFontPruefen measured.
        const QString f = i >= 0 && i < m.druckFonts.size() ? m.druckFonts[i] : QString();
        *fonts[l] = f.isEmpty() ? QStringLiteral("Arial") : f;
        D::Schreiben(D::Ck(), QString::fromUtf8(fontNamen[l]), *fonts[l]);
    }
    // Without a valid selection an empty name is stored, unlike the languages, which keep their
    // old value.
    zk::printSettings().glPPDruckKopfFile =
        m.layoutIndex >= 0 && m.layoutIndex < m.layouts.size() ? m.layouts[m.layoutIndex] : QString();
    D::Schreiben(D::Ck(), QStringLiteral("glPPDruckKopfFile"), zk::printSettings().glPPDruckKopfFile);
    zk::printSettings().glPPZusAdr = m.E3[0];
    zk::printSettings().glPPLogoFile = m.E3[1];
    zk::printSettings().glPPWaZeFile = m.E3[2];
    D::Schreiben(D::Ck(), QStringLiteral("glPPZusAdr"), zk::printSettings().glPPZusAdr);
    D::Schreiben(D::Ck(), QStringLiteral("glPPLogoFile"), zk::printSettings().glPPLogoFile);
    D::Schreiben(D::Ck(), QStringLiteral("glPPWaZeFile"), zk::printSettings().glPPWaZeFile);
    zk::inputSettings().glFillChars = D::FlagWert(m.Chk5[0]);
    zk::inputSettings().glInsert = D::FlagWert(m.Chk5[1]);
    zk::inputSettings().glSelect = D::FlagWert(m.Chk5[2]);
    D::Schreiben(D::Ck(), QStringLiteral("glFillChars"), D::Flag(m.Chk5[0]));
    D::Schreiben(D::Ck(), QStringLiteral("glInsert"), D::Flag(m.Chk5[1]));
    D::Schreiben(D::Ck(), QStringLiteral("glSelect"), D::Flag(m.Chk5[2]));
    zk::inputSettings().InputOverwritePasteMode = m.pasteMode == 0 ? 0 : 1;
    D::Schreiben(D::Ck(), QStringLiteral("InputOverwritePasteMode"),
                 QString::number(zk::inputSettings().InputOverwritePasteMode));

    D::Detail("Writing Online Dienste");
    // There is no separate value for the news switch. Off is stored as interval 0, from which
    // DatenLesen derives the flag again.
    D::Schreiben(D::Ck(), QStringLiteral("RSSUpdateInterval"),
                 m.news ? QString::number(m.intervall) : QStringLiteral("0"));
    QString titel = m.TqTextBox51[1];
    QString url = m.TqTextBox51[0];
    // An empty title brings back both defaults, so an address entered beside it is not stored.
    if (titel.isEmpty()) {
        titel = D::kHtmlTitel;
        url = D::kHomepage;
    }
    D::Schreiben(D::Ck(), QStringLiteral("HTMLTitel"), titel);
    D::Schreiben(D::Ck(), QStringLiteral("HTMLURL"), url);
    D::Schreiben(D::Ck(), QStringLiteral("HTMLVisible"),
                 m.webSeite ? QStringLiteral("1") : QStringLiteral("0"));
    // The setters need the opened file and therefore come before CloseADR.
    if (adrOffen) {
        adr.EigenerMatch(m.TqTextBox51[2]);
        adr.UserName(m.TqTextBox51[4]);
        adr.PasswortERech(m.TqTextBox51[5]);
    }
    D::Schreiben(D::Ck(), QStringLiteral("MautKalkulatorURL"), m.TqTextBox51[6]);
    // The hooks pointer may be null, as it is by default when no main window is passed in.
    if (haupt_.hooks) haupt_.hooks->InitQuickMenue();

    adr.CloseADR();
    Trace(D::kModul, QStringLiteral("~DatenSchreiben()"), 1);
}

void Optionen5Logik::Schliessen(const zk::OptionenModell& m, bool abgebrochen) {
    if (!abgebrochen) {
        DatenSchreiben(m);
        // DatenSchreiben must have run, since it puts the new folder into glStmPf. Case and outer
        // blanks are ignored: "C:\Daten" and " c:\daten" bring no notice.
        if (zk::UpperTbl(zk::folderSettings().glStmPf.trimmed()) != zk::UpperTbl(stmPfGelesen_.trimmed()))
            zk::MsgBox(zk::Txt(38130), zk::MsgStyle::vbOKOnly, zk::programIdentity().gProgName);
    }
    // Runs after storing and after cancelling alike. The registry keeps an edited projects folder,
    // while this run goes on with the one it had when InitControls was called.
    zk::folderSettings().glPrjPf = mPrjPfSitzung_;
}
