/*
 * Connects the text server with the rest of the program at start-up: it registers the template
 * manager as a dialog and installs the editor window's factory and three lookup functions. The
 * functions let the text server search an address, pick a text module and read an address without
 * knowing those parts itself. Each opens the data it needs during the call and keeps nothing
 * between calls.
 */
#include "textserver/window/TextserverAnmelden.h"

#include "addresses/core/ADRV3Cls.h"
#include "addresses/ui/AdressFenster.h"
#include "base/core/FolderSettings.h"
#include "shell/hooks/ShellHooks.h"
#include "texts/core/TextbausteinDateien.h"
#include "textserver/core/TXAllgCls.h"
#include "textserver/core/TXVorlManagerLogik.h"
#include "textserver/ui/TextServerEditor.h"
#include "textserver/window/TXVorlManagerFrm.h"
#include "ui/core/DialogRegistry.h"
#include "ui/dialogs/Call02BasDialogs.h"

namespace TextserverAnmeldenDetail {

// match is set on a cancelled search too; only the return value tells whether it counts.
bool AdresseSuchen(const QString& start, QString& match) {
    const AdressFenster::AdressWahl wahl = AdressFenster::AdresseSuchen(113, start, true);
    match = wahl.pAdrMatch;
    return wahl.pOk;
}

// The dialog gives only a record number; the text is then read from the files. False stands for a
// cancelled choice, a missing record and an unreadable text alike.
bool TextbausteinSuchen(const QString& filter, QString& rtf) {
    qint16 ok = 0;
    qint32 recNo = 0;
    Call02Bas::TextbausteinSuchen(QString(), filter, ok, recNo, -1);
    if (!ok) return false;
    zk::texts::TextbausteinDateien dateien(zk::texts::TextbausteinDateien::Zugriff::Lesen);
    const std::optional<GLTyp::TBVSatz> satz = dateien.satz(recNo);
    return satz && dateien.textLesen(*satz, rtf);
}

// The address of `match` in a store opened for reading (mode 102).
std::optional<zk::textserver::TXAdresse> AdresseLesen(const QString& match) {
    ADRV3Cls adr;
    if (!adr.OpenADRLesend()) return std::nullopt;
    QString m = match;
    // Only numbers above 1 count as a hit: 2 is read, 1 and 0 give no address. The search gets a
    // copy because match is const.
    qint32 satzNr = adr.SucheADR(m);
    std::optional<zk::textserver::TXAdresse> out;
    if (satzNr > 1) {
        adr.GetADR(satzNr);
        qint16 anzahl = 0;
        adr.GetAnspPers(anzahl);
        zk::textserver::TXAdresse a;
        a.Nr = adr.Nr();
        a.KdNr = adr.KdNr();
        a.UIDNr = adr.UIDNr();
        a.Anr = adr.Anr();
        a.Nam1 = adr.Nam1();
        a.Nam2 = adr.Nam2();
        a.Nam3 = adr.Nam3();
        a.Str = adr.Str();
        a.pf = adr.pf();
        a.PLZ = adr.PLZ();
        a.Ort = adr.Ort();
        a.Tel1 = adr.Tel1();
        a.Tel2 = adr.Tel2();
        a.Fax = adr.Fax();
        a.LndKen = adr.LndKen();
        QString other;
        a.landName = adr.GetLänderCodeName(2, a.LndKen.trimmed(), other);
        // Persons count from 1, and only the first is taken: with three on record, number 1 is
        // passed on.
        if (anzahl > 0)
            a.ansprechpersonen.push_back({adr.apAnr(1), adr.apSex(1), adr.apNam1(1), adr.apNam2(1)});
        out = a;
    }
    // Reached with and without a hit, after the fields have been copied out.
    adr.CloseADR();
    return out;
}

}  // namespace TextserverAnmeldenDetail

// Run this before the dialog or a text server is used. The template folder is settled first, and a
// folder already set is left alone.
void TextserverAnmelden(zk::ShellHooks& shell) {
    // A template folder without a setting: one under the user's data folder.
    if (zk::folderSettings().glDocVorlPf.trimmed().isEmpty())
        zk::folderSettings().glDocVorlPf = TXVorlManagerLogik::Ordner();
    // Registers only the way to make the window; each call of the function makes a new one.
    shell.dialogs().add(QStringLiteral("TXVorlManagerFrm"),
                        [] { return std::make_unique<TXVorlManagerFrm>(); });
    shell.install(zk::textserver::EditorWindowFactory());
    namespace D = TextserverAnmeldenDetail;
    shell.install(zk::textserver::TXDialoge{D::AdresseSuchen, D::TextbausteinSuchen, D::AdresseLesen});
}
