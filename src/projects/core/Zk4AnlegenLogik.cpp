#include "projects/core/Zk4AnlegenLogik.h"

#include <QDir>
#include <QFileInfo>

#include "base/core/AppHelper.h"
#include "base/core/CurrentProject.h"
#include "base/core/FolderSettings.h"
#include "base/core/IniFile.h"
#include "base/core/IniLesen.h"
#include "base/core/NumberFormats.h"
#include "base/core/PathSplit.h"
#include "base/core/ProgramIdentity.h"
#include "base/core/TextCatalogue.h"
#include "base/core/ValueUtil.h"
#include "base/platform/Interaction.h"
#include "base/platform/Registry.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/RecordFileStore.h"
#include "documents/core/ProjektOeffnen.h"
#include "projects/core/ProjektDateien.h"
#include "projects/core/ProjektPruefung.h"
#include "ui/core/InputMaskRules.h"

namespace Zk4AnlegenLogikDetail {

const QString kProfilSektion = QStringLiteral("Zk4ProjektEinstellungen");
const QString kMwstFormat = QStringLiteral("#,0.00;;\\ \\");
// A price list's files: the list and its continuation chains.
const QStringList kPreislistenEndungen{QStringLiteral(".ZMP"), QStringLiteral(".ZMF")};

QString ProgrammWert(const QString& name, const QVariant& vorgabe) {
    return BIBModul01::Reg_GetValue(BIBModul01::HKEY_CURRENT_USER, zk::programIdentity().gProgramKey, name,
                                    vorgabe)
        .toString();
}

void ProgrammWertSetzen(const QString& name, const QVariant& wert) {
    BIBModul01::Reg_SetValue(BIBModul01::HKEY_CURRENT_USER, zk::programIdentity().gProgramKey, name, wert);
}

QString OrdnerVon(const QString& pfad) {
    const qsizetype slash = pfad.lastIndexOf(QLatin1Char('/'));
    return slash < 0 ? QString() : pfad.left(slash + 1);
}

void FormateSetzen() {
    zk::currentProject().gFmtBetrag = BIBModul01::ZahlenFormat(zk::currentProject().gProjNk, true);
    zk::currentProject().gFmtBetragLeer = BIBModul01::ZahlenFormatLeer(zk::currentProject().gFmtBetrag);
}

// Writes records 2 to 5 of a new document file as zero bytes.
bool ReservierteSaetzeNullen(const QString& datei, int satzLaenge) {
    QString pfad = datei;
    qint16 kanal = 0;
    qint32 letzter = 0;
    bool offen = false;
    if (!BIBModul01::DB_Open(pfad, 101, kanal, letzter, offen) || kanal < 1) return false;
    bool ok = true;
    for (qint32 satz = 2; satz <= 5 && ok; ++satz)
        ok = zk::storage::PutRecord(kanal, satz, QByteArray(satzLaenge, '\0')).ok();
    BIBModul01::DB_Close(kanal, offen);
    return ok;
}

std::optional<QString> Datei(zk::FileRequest::Kind art, const QString& titel, const QString& filter,
                             const QString& ordner, const QString& name = {}) {
    zk::FileRequest frage;
    frage.kind = art;
    frage.title = titel;
    frage.filter = filter;
    frage.folder = ordner;
    frage.fileName = name;
    std::optional<QString> wahl = zk::Interaction::current().chooseFile(frage);
    if (wahl && wahl->isEmpty()) wahl.reset();
    return wahl;
}

QString OrdnerMitSlash(const QString& ordner) {
    return ordner.isEmpty() || ordner.endsWith(QLatin1Char('/')) ? ordner : ordner + QLatin1Char('/');
}

}  // namespace Zk4AnlegenLogikDetail

QString Zk4AnlegenLogik::PfadPrefix(const QString& datei) { return ProjektDateien::PrefixVon(datei); }

void Zk4AnlegenLogik::kommastellenMerken() { nkBeimOeffnen_ = zk::currentProject().gProjNk; }

void Zk4AnlegenLogik::laden() {
    namespace D = Zk4AnlegenLogikDetail;
    uebernahme = true;
    projekt = zk::currentProject().gProjekt;
    waehrung = zk::currentProject().gProjWaehrung;
    if (zk::currentProject().gProjNk < 2) zk::currentProject().gProjNk = 2;
    kommastellen = zk::currentProject().gProjNk;
    kommastellenAktiv = zk::currentProject().gProjNk <= 2;
    kommastellenMerken();
    sperrPruefung();
    preisliste = zk::currentProject().gPreisliste;
    druckformulare = zk::folderSettings().glZk4DrckKopfPfad;
    adressdaten = zk::folderSettings().glAdrPf;
    zeichen = D::ProgrammWert(QStringLiteral("ZkZei"), QString());
    ort = D::ProgrammWert(QStringLiteral("ZkOrt"), QString());
    QString mwstText = D::ProgrammWert(QStringLiteral("ZkMwst"), QStringLiteral("20"));
    mwst = InputMaskRules::FormatZahl(BIBModul01::FeldKompakt(QLatin1Char('D'), mwstText).toDouble(),
                                      D::kMwstFormat);
    preisAufteilung = D::ProgrammWert(QStringLiteral("ZkPa"), 0).toInt();
    rundung = D::ProgrammWert(QStringLiteral("ZkRundung"), 3).toInt();
    lieferantenUid = D::ProgrammWert(QStringLiteral("ZkLiefUID"), QString());
    kundenOrdner = zk::currentProject().gDokuSysAktiv;
    strukturDatei = zk::currentProject().gDokuSysStrukturDatei;
    zielordner = zk::currentProject().gDokuSysZielordner;
}

void Zk4AnlegenLogik::sperrPruefung() {
    eckdatenGesperrt = false;
    rabBerIndex = zk::currentProject().gRabBerArt == 2 ? 1 : 0;
    qint32 summe = 0;
    bool unlesbar = false;
    for (const QString& ext :
         {QStringLiteral(".Z5A"), QStringLiteral(".Z5G"), QStringLiteral(".Z5R"), QStringLiteral(".Z5B")}) {
        const QString datei = zk::currentProject().gProjekt + ext;
        if (zk::currentProject().gProjekt.isEmpty() || !QFileInfo(datei).isFile()) continue;
        qint32 letzter = 0;
        // A file that cannot be read may hold documents: the settings stay locked.
        if (!BIBModul01::DB_GetIndex(letzter, 0, true, ext.mid(1)))
            unlesbar = true;
        else
            summe += letzter - 5;
    }
    eckdatenGesperrt = summe > 0 || unlesbar;
}

void Zk4AnlegenLogik::projektAnzeigen() {
    kommastellenAktiv = zk::currentProject().gProjNk <= 2;
    kommastellen = zk::currentProject().gProjNk;
    waehrung = zk::currentProject().gProjWaehrung;
    kundenOrdner = zk::currentProject().gDokuSysAktiv;
    strukturDatei = zk::currentProject().gDokuSysStrukturDatei;
    zielordner = zk::currentProject().gDokuSysZielordner;
    kommastellenMerken();
    sperrPruefung();
}

void Zk4AnlegenLogik::projektAuswaehlenDialog() {
    const QString start = zk::currentProject().gProjekt.isEmpty()
                              ? zk::folderSettings().glPrjPf
                              : Zk4AnlegenLogikDetail::OrdnerVon(zk::currentProject().gProjekt);
    if (const auto wahl =
            Zk4AnlegenLogikDetail::Datei(zk::FileRequest::Open, QStringLiteral("Tessolanprojekt auswählen"),
                                         QStringLiteral("Tessolandateien V5 + V3 (*.Z5A *.Z3A)"), start))
        projektAuswaehlen(*wahl);
}

void Zk4AnlegenLogik::projektAuswaehlen(const QString& datei) {
    const QString prefix = PfadPrefix(datei);
    if (!ProjektPruefung::ProjektOeffnenGeprueft(prefix)) return;
    projekt = prefix;
    projektAnzeigen();
}

void Zk4AnlegenLogik::projektAnlegenDialog() {
    const QString start = zk::currentProject().gProjekt.isEmpty()
                              ? zk::folderSettings().glPrjPf
                              : Zk4AnlegenLogikDetail::OrdnerVon(zk::currentProject().gProjekt);
    if (const auto wahl =
            Zk4AnlegenLogikDetail::Datei(zk::FileRequest::Save, QStringLiteral("Tessolanprojekt anlegen"),
                                         QStringLiteral("Tessolandateien(*.Z5A)"), start))
        projektAnlegen(*wahl);
}

bool Zk4AnlegenLogik::projektAnlegen(const QString& datei) {
    namespace D = Zk4AnlegenLogikDetail;
    const QString prefix = PfadPrefix(datei);
    if (!ProjektDateien::Vorhandene(prefix).isEmpty()) {
        // Zeroing the header of an existing project would keep its documents
        // under reset settings; it can only be selected.
        const int antwort =
            zk::MsgBox(zk::AppHelper::FillPlaceholders(zk::Txt(27980), {prefix}),
                       zk::MsgStyle::vbYesNo | zk::MsgStyle::vbQuestion, QStringLiteral("Achtung"));
        if (antwort == zk::MsgAnswer::vbYes) projektAuswaehlen(prefix + QStringLiteral(".Z5A"));
        return false;
    }
    projekt = prefix;
    if (!D::ReservierteSaetzeNullen(prefix + QStringLiteral(".Z5A"), 512) ||
        !D::ReservierteSaetzeNullen(prefix + QStringLiteral(".Z5R"), 896))
        return false;
    modZk4_01::ProjektOeffnen(prefix);
    projektAnzeigen();
    return true;
}

void Zk4AnlegenLogik::preislisteAuswaehlenDialog() {
    const QString start = zk::currentProject().gPreisliste.isEmpty()
                              ? zk::folderSettings().glPrjPf
                              : Zk4AnlegenLogikDetail::OrdnerVon(zk::currentProject().gPreisliste);
    if (const auto wahl =
            Zk4AnlegenLogikDetail::Datei(zk::FileRequest::Open, QStringLiteral("Preisliste auswählen"),
                                         QStringLiteral("Preislisten(*.ZMP)"), start))
        preislisteAuswaehlen(*wahl);
}

void Zk4AnlegenLogik::preislisteAuswaehlen(const QString& datei) {
    preisliste = BIBModul01::OhneEndung(datei, Zk4AnlegenLogikDetail::kPreislistenEndungen);
    zk::currentProject().gPosZwischenablage.clear();
}

void Zk4AnlegenLogik::druckformulareDialog() {
    if (const auto wahl = Zk4AnlegenLogikDetail::Datei(zk::FileRequest::Folder,
                                                       QStringLiteral("Pfad auswählen"), {}, druckformulare))
        druckformulare = Zk4AnlegenLogikDetail::OrdnerMitSlash(*wahl);
}

void Zk4AnlegenLogik::adressdatenDialog() {
    if (const auto wahl = Zk4AnlegenLogikDetail::Datei(zk::FileRequest::Folder,
                                                       QStringLiteral("Pfad auswählen"), {}, adressdaten))
        adressdatenSetzen(Zk4AnlegenLogikDetail::OrdnerMitSlash(*wahl));
}

void Zk4AnlegenLogik::adressdatenSetzen(const QString& ordner) {
    zk::folderSettings().glAdrPf = ordner;
    BIBModul01::Reg_SetValue(BIBModul01::HKEY_CURRENT_USER, zk::programIdentity().gCommonKey,
                             QStringLiteral("glAdrPf"), ordner);
    adressdaten = ordner;
}

void Zk4AnlegenLogik::strukturDateiDialog() {
    if (const auto wahl = Zk4AnlegenLogikDetail::Datei(
            zk::FileRequest::Open, QStringLiteral("Strukturdefinitionsdatei auswählen"),
            QStringLiteral("Strukturdefinitionsdatei (*.XML *.xml)"), zk::folderSettings().glExePf))
        strukturDatei = *wahl;
}

void Zk4AnlegenLogik::zielordnerDialog() {
    if (const auto wahl = Zk4AnlegenLogikDetail::Datei(
            zk::FileRequest::Folder, QStringLiteral("Zielordner auswählen"), {}, zielordner))
        zielordner = Zk4AnlegenLogikDetail::OrdnerMitSlash(*wahl);
}

void Zk4AnlegenLogik::kommastellenGeaendert(qint16 wert) {
    if (wert == 3) {
        const int antwort =
            zk::MsgBox(QStringLiteral("Die Einstellung 3 Kommastellen für Preise kann nach dem \n"
                                      "Beenden dieses Fensters nicht mehr Rückgängig gemacht werden!\n\n"
                                      "Möchten Sie diese Änderung dennoch durchführen?"),
                       zk::MsgStyle::vbYesNo | zk::MsgStyle::vbCritical, QStringLiteral("Achtung"));
        if (antwort == zk::MsgAnswer::vbNo) wert = 2;
    }
    kommastellen = wert;
    zk::currentProject().gProjNk = wert;
    Zk4AnlegenLogikDetail::FormateSetzen();
}

void Zk4AnlegenLogik::profilSpeichernDialog() {
    if (const auto wahl =
            Zk4AnlegenLogikDetail::Datei(zk::FileRequest::Save, QStringLiteral("Profil speichern"),
                                         QStringLiteral("Profile (*.ZkPR)"), zk::folderSettings().glUsrHom))
        profilSpeichern(*wahl);
}

bool Zk4AnlegenLogik::profilSpeichern(const QString& datei) {
    const QString& sektion = Zk4AnlegenLogikDetail::kProfilSektion;
    const bool ok =
        zk::IniFile::WriteString(datei, sektion, QStringLiteral("Projekt"), projekt) &&
        zk::IniFile::WriteString(datei, sektion, QStringLiteral("Preisliste"), preisliste) &&
        zk::IniFile::WriteString(datei, sektion, QStringLiteral("Druckformulare"), druckformulare) &&
        zk::IniFile::WriteString(datei, sektion, QStringLiteral("Adressdaten"), adressdaten);
    if (ok)
        zk::MsgBox(QStringLiteral("Das Profil wurde in der Datei ") + datei + QStringLiteral(" gespeichert."),
                   zk::MsgStyle::vbOKOnly, zk::programIdentity().gProgName);
    else
        zk::MsgBox(
            QStringLiteral("Fehler beim Speichern des Profiles in der Datei ") + datei + QStringLiteral("!"),
            zk::MsgStyle::vbExclamation, zk::programIdentity().gProgName);
    return ok;
}

void Zk4AnlegenLogik::profilLadenDialog() {
    if (const auto wahl =
            Zk4AnlegenLogikDetail::Datei(zk::FileRequest::Open, QStringLiteral("Profil laden"),
                                         QStringLiteral("Profile (*.ZkPR)"), zk::folderSettings().glUsrHom))
        profilLaden(*wahl);
}

void Zk4AnlegenLogik::profilLaden(const QString& datei) {
    const QString& sektion = Zk4AnlegenLogikDetail::kProfilSektion;
    auto lesen = [&](const QString& key) {
        return BIBModul01::IniLesen(sektion, key, QString(), datei).toString();
    };
    const QString profilProjekt = lesen(QStringLiteral("Projekt"));
    preisliste = lesen(QStringLiteral("Preisliste"));
    druckformulare = lesen(QStringLiteral("Druckformulare"));
    const QString adressen = lesen(QStringLiteral("Adressdaten")).trimmed();
    if (!adressen.isEmpty()) adressdatenSetzen(adressen);
    // The profile's project is opened like a selection, so that its own
    // decimals, amount mode, currency and lock state are shown and written
    // back, never those of the project shown before.
    if (profilProjekt.isEmpty()) {
        projekt = profilProjekt;
    } else if (ProjektPruefung::ProjektOeffnenGeprueft(profilProjekt)) {
        projekt = profilProjekt;
        projektAnzeigen();
    }
}

void Zk4AnlegenLogik::abbrechen() {
    uebernahme = false;
    if (zk::currentProject().gProjNk != nkBeimOeffnen_) {
        zk::currentProject().gProjNk = nkBeimOeffnen_;
        Zk4AnlegenLogikDetail::FormateSetzen();
        kommastellen = nkBeimOeffnen_;
    }
}

void Zk4AnlegenLogik::schliessen() {
    namespace D = Zk4AnlegenLogikDetail;
    if (zk::currentProject().gProjekt.trimmed().isEmpty() || !uebernahme) return;
    // A profile without a project leaves the shown project empty: then the
    // current project stays, and no header is written. A project whose quote
    // file is missing is not created by writing its header.
    const bool mitProjekt = !projekt.trimmed().isEmpty();
    const bool kopfDa = mitProjekt && QFileInfo(projekt + QStringLiteral(".Z5A")).isFile();
    if (mitProjekt && !kopfDa)
        zk::MsgBox(zk::AppHelper::FillPlaceholders(zk::Txt(27985), {projekt}), zk::MsgStyle::vbExclamation,
                   QStringLiteral("Achtung"));
    if (kopfDa) {
        zk::currentProject().gProjWaehrung = waehrung;
        zk::currentProject().gRabBerArt = static_cast<qint16>(rabBerIndex + 1);
        modZk4_01::ProjektKopfSchreiben(projekt);
    }
    zk::currentProject().gPreisliste = preisliste;
    zk::folderSettings().glZk4DrckKopfPfad = druckformulare;
    D::ProgrammWertSetzen(QStringLiteral("ZkProj"), zk::currentProject().gProjekt);
    D::ProgrammWertSetzen(QStringLiteral("ZkPrLi"), zk::currentProject().gPreisliste);
    D::ProgrammWertSetzen(QStringLiteral("glZk4DrckKopfPfad"), zk::folderSettings().glZk4DrckKopfPfad);
    D::ProgrammWertSetzen(QStringLiteral("ZkZei"), zeichen);
    D::ProgrammWertSetzen(QStringLiteral("ZkOrt"), ort);
    D::ProgrammWertSetzen(QStringLiteral("ZkMwst"), mwst);
    D::ProgrammWertSetzen(QStringLiteral("ZkPa"), preisAufteilung);
    D::ProgrammWertSetzen(QStringLiteral("ZkRundung"), rundung);
    D::ProgrammWertSetzen(QStringLiteral("ZkLiefUID"), lieferantenUid);
    if (!kopfDa) return;
    zk::currentProject().gDokuSysAktiv = kundenOrdner;
    zk::currentProject().gDokuSysStrukturDatei = strukturDatei.trimmed();
    zk::currentProject().gDokuSysZielordner = zielordner.trimmed();
    if (zk::currentProject().gDokuSysStrukturDatei.isEmpty() ||
        zk::currentProject().gDokuSysZielordner.isEmpty() || !modZk4_01::KundendokumenteVerfuegbar())
        zk::currentProject().gDokuSysAktiv = false;
    modZk4_01::ProjektKopfDokuSysSchreiben(zk::currentProject().gProjekt, zk::currentProject().gDokuSysAktiv,
                                           zk::currentProject().gDokuSysStrukturDatei,
                                           zk::currentProject().gDokuSysZielordner);
}
