// The project structure plan (PSP) of the current project through the
// exchange library's store (".WBS") and the running invoice number of its
// exchange file: thin members that make the structure-plan object on first
// use, call one library operation and shape its result. Getters give their
// fixed fallback after a failure; setters and the invoice number say what
// failed and report it to the caller.
#include "a2063/core/ABFComCls.h"
#include "base/core/AppHelper.h"
#include "base/core/CurrentProject.h"
#include "base/core/QuickPak.h"
#include "base/core/TextCatalogue.h"
#include "base/diag/Trace.h"
#include "base/platform/Interaction.h"

namespace zk::a2063 {

namespace PSPDetail {

// Wraps the exchange library's operations on the project's structure plan and invoice number. The
// members get the shared library object from PSPObjekt, which creates it on first use, pass it a
// path built from the current project and turn the returned status into a value, a fallback or a
// message. PSPListe and PSPSpeichern carry the common pattern for loading and saving whole lists.
// CreateLeistungsmeldungXmlFile is the exception: it uses the object as it stands, so another
// member must have created it before.
const QString kModul = QStringLiteral("ABFComCls");

// Built anew for each call, so the one library object follows a change of the current project.
QString Wbs() { return currentProject().gProjekt + QStringLiteral(".WBS"); }
QString Xplv() { return currentProject().gProjekt + QStringLiteral(".XPLV"); }

// Traces the failure with the operation's name and shows a box with the status number and
// description, but not that name.
void Melden(const QString& was, const AbfComStatus& s) {
    BIBModul01::Trace2(kModul, QStringLiteral("{1}: {2}"), was, s.beschreibung, 1);
    zk::MsgBox(Txt(49470) + QLatin1Char('\n') +
                   AppHelper::FillPlaceholders(QStringLiteral("{1} - {2}"), {s.nummer, s.beschreibung}),
               MsgStyle::vbCritical, Txt(1110));
}

// Code and name of every item of a list.
template <class L>
PSPSuchArray Eintraege(const L& liste) {
    // Null items are skipped, so the result can be shorter than Count().
    PSPSuchArray a;
    a.reserve(size_t(liste.Count()));
    for (const auto& i : liste)
        if (i) a.emplace_back(i->Code, i->Bezeichnung);
    return a;
}

}  // namespace PSPDetail

AbfComObj* ABFComCls::PSPObjekt() {
    // A failed creation leaves the member null, so the next call tries again. The member keeps
    // ownership; callers must not delete the returned pointer.
    if (!AbfComObj_PSP) {
        AbfComStatus s;
        AbfComObj_PSP = fabrik_(s);
        if (!AbfComObj_PSP)
            BIBModul01::Trace1(PSPDetail::kModul, QStringLiteral("PSP: {1}"), s.beschreibung, 1);
    }
    return AbfComObj_PSP.get();
}

std::shared_ptr<AbfComProjektStrukturPlan> ABFComCls::GetPSP_Struktur(PSPSuchArray& SuchArray,
                                                                      const QString& Filter) {
    // Cleared first, so a failure leaves an empty list and not the entries of an earlier call.
    SuchArray.clear();
    std::shared_ptr<AbfComProjektStrukturPlan> struktur;
    AbfComObj* lib = PSPObjekt();
    if (!lib || !lib->WbsGetPSPStruktur(PSPDetail::Wbs(), struktur).ok() || !struktur) return nullptr;
    for (const auto& e : struktur->Elemente)
        if (e && (Filter.isEmpty() || e->Code.left(1) == Filter))
            SuchArray.emplace_back(e->Code, e->Bezeichnung);
    return struktur;
}

void ABFComCls::GetPSP_Risks(PSPSuchArray& SuchArray) {
    std::shared_ptr<AbfComPSPRisks> l;
    AbfComObj* lib = PSPObjekt();
    // The whole && chain is the condition, so the list is dereferenced only after a successful
    // call that delivered one. Otherwise the caller's array is replaced by an empty one.
    SuchArray =
        lib && lib->WbsGetPSPRisks(PSPDetail::Wbs(), l).ok() && l ? PSPDetail::Eintraege(*l) : PSPSuchArray{};
}

void ABFComCls::GetPSP_Stati(PSPSuchArray& SuchArray) {
    std::shared_ptr<AbfComPSPStati> l;
    AbfComObj* lib = PSPObjekt();
    SuchArray =
        lib && lib->WbsGetPSPStati(PSPDetail::Wbs(), l).ok() && l ? PSPDetail::Eintraege(*l) : PSPSuchArray{};
}

void ABFComCls::GetTF_Types(PSPSuchArray& SuchArray) {
    std::shared_ptr<AbfComTFTypes> l;
    AbfComObj* lib = PSPObjekt();
    SuchArray =
        lib && lib->WbsGetTFTypes(PSPDetail::Wbs(), l).ok() && l ? PSPDetail::Eintraege(*l) : PSPSuchArray{};
}

AbfComStatus ABFComCls::GetPSP_Status(const QString& key, std::shared_ptr<AbfComPSPStatus>& status) {
    // Reset first, so the caller never keeps an old entry after a failure.
    status = nullptr;
    std::shared_ptr<AbfComPSPStati> l;
    AbfComObj* lib = PSPObjekt();
    if (!lib) return AbfComStatus::fehler(kFehlerNichtVerfuegbar, QStringLiteral("AbfComObj"));
    // The library's own error goes back unchanged and no message is shown. A missing list and an
    // unknown key both end below as kFehlerArgument with the key as description.
    if (const AbfComStatus s = lib->WbsGetPSPStati(PSPDetail::Wbs(), l); !s.ok()) return s;
    if (l) status = l->Item(key.trimmed());
    if (!status) return AbfComStatus::fehler(kFehlerArgument, key.trimmed());
    return {};
}

AbfComStatus ABFComCls::GetPSP_TfType(qint32 number, std::shared_ptr<AbfComTFType>& typ) {
    typ = nullptr;
    std::shared_ptr<AbfComTFTypes> l;
    AbfComObj* lib = PSPObjekt();
    if (!lib) return AbfComStatus::fehler(kFehlerNichtVerfuegbar, QStringLiteral("AbfComObj"));
    if (const AbfComStatus s = lib->WbsGetTFTypes(PSPDetail::Wbs(), l); !s.ok()) return s;
    // The list is searched by text, so type 7 is looked up as "7".
    if (l) typ = l->Item(QString::number(number));
    if (!typ) return AbfComStatus::fehler(kFehlerArgument, QString::number(number));
    return {};
}

QString ABFComCls::DefaultPSPCode(const QString& schluessel, const QString& ersatz) {
    QString code;
    AbfComObj* lib = PSPObjekt();
    if (!lib || !lib->WbsGetDefaultPSPCode(schluessel, PSPDetail::Wbs(), code).ok()) return ersatz;
    // A code of blanks counts as none and gives the fallback too.
    code = code.trimmed();
    return code.isEmpty() ? ersatz : code;
}

// The first string is the key the library looks up, the second the code returned when it delivers
// none; without a library object the result is 1.1.1.
QString ABFComCls::GetDefaultPSPCodeHA() {
    return DefaultPSPCode(QStringLiteral("Hauptauftrag"), QStringLiteral("1.1.1"));
}
QString ABFComCls::GetDefaultPSPCodeZA00bis04() {
    return DefaultPSPCode(QStringLiteral("Nachtrag00bis04"), QStringLiteral("1.2.1"));
}
QString ABFComCls::GetDefaultPSPCodeZA05() {
    return DefaultPSPCode(QStringLiteral("Nachtrag05"), QStringLiteral("1.1.2"));
}

QString ABFComCls::GetPspNummerFromKOA(qint32 KoA) {
    QString code;
    AbfComObj* lib = PSPObjekt();
    // Tested before the cast to qint16, which would turn 40000 into -25536 and ask for a different
    // number.
    if (KoA < 0 || KoA > 32767) return {};  // no cost type of the ".PK7" has such a number
    if (!lib || !lib->WbsGetPSPNummerFromKOA(PSPDetail::Wbs(), qint16(KoA), code).ok()) return {};
    return code;
}

QString ABFComCls::GetPspBezeichnungFromPSPId(const QString& strPSPID) {
    std::shared_ptr<AbfComProjektStrukturPlan> struktur;
    AbfComObj* lib = PSPObjekt();
    if (!lib || !lib->WbsGetPSPStruktur(PSPDetail::Wbs(), struktur).ok() || !struktur) return {};
    // The id is searched as given, without trimming; an unknown one gives an empty string.
    const auto e = struktur->Item(strPSPID);
    return e ? e->Bezeichnung : QString();
}

// Null stands for a missing library object, a failed call and a call that delivered no list alike,
// so callers must test the result. The template body is in this source file, which is why the
// members using it are defined here as well.
template <class T>
std::shared_ptr<T> ABFComCls::PSPListe(AbfComStatus (AbfComObj::*holen)(const QString&, std::shared_ptr<T>&),
                                       const QString& pfad) {
    std::shared_ptr<T> l;
    AbfComObj* lib = PSPObjekt();
    if (!lib || !(lib->*holen)(pfad, l).ok()) return nullptr;
    return l;
}

// On failure the user has already seen the message when false comes back, so callers need not
// report it again. Without a library object the operation's name also serves as the description.
template <class T>
bool ABFComCls::PSPSpeichern(AbfComStatus (AbfComObj::*setzen)(const QString&, const T&), const T& wert,
                             const QString& was) {
    AbfComObj* lib = PSPObjekt();
    const AbfComStatus s =
        lib ? (lib->*setzen)(PSPDetail::Wbs(), wert) : AbfComStatus::fehler(kFehlerNichtVerfuegbar, was);
    if (!s.ok()) PSPDetail::Melden(was, s);
    return s.ok();
}

std::shared_ptr<AbfComAbgrenzungsKOAListe> ABFComCls::LoadAbgrenzungsKOAListe() {
    return PSPListe(&AbfComObj::WbsLoadAbgrenzungsKOAListe, PSPDetail::Wbs());
}
bool ABFComCls::SaveAbgrenzungsKOAListe(const AbfComAbgrenzungsKOAListe& AktivKOA) {
    return PSPSpeichern(&AbfComObj::WbsSaveAbgrenzungsKOAListe, AktivKOA,
                        QStringLiteral("SaveAbgrenzungsKOAListe"));
}
std::shared_ptr<AbfComAufwandAbgrenzungCollection> ABFComCls::GetAufwandAbgrenzung() {
    return PSPListe(&AbfComObj::WbsGetAufwandAbgrenzung, PSPDetail::Wbs());
}
bool ABFComCls::SetAufwandAbgrenzugn(const AbfComAufwandAbgrenzungCollection& liste) {
    return PSPSpeichern(&AbfComObj::WbsSetAufwandAbgrenzung, liste, QStringLiteral("SetAufwandAbgrenzugn"));
}
std::shared_ptr<AbfComMaterialbestandCollection> ABFComCls::GetMaterialbestand() {
    return PSPListe(&AbfComObj::WbsGetMaterialbestand, PSPDetail::Wbs());
}
bool ABFComCls::SetMaterialbestand(const AbfComMaterialbestandCollection& liste) {
    return PSPSpeichern(&AbfComObj::WbsSetMaterialbestand, liste, QStringLiteral("SetMaterialbestand"));
}
std::shared_ptr<AbfComVergabeliste> ABFComCls::GetVergabeListe() {
    return PSPListe(&AbfComObj::WbsGetVergabeliste, PSPDetail::Wbs());
}
bool ABFComCls::SetVergabeListe(const AbfComVergabeliste& Vergabeliste) {
    return PSPSpeichern(&AbfComObj::WbsSetVergabeliste, Vergabeliste, QStringLiteral("SetVergabeListe"));
}
std::shared_ptr<AbfComKostenartenliste> ABFComCls::GetKostenartenListe(const QString& projekt) {
    // A given projekt replaces the complete path, extension included; nothing is appended to it.
    // The matching setter always writes to the current project.
    return PSPListe(&AbfComObj::WbsGetKostenartenliste, projekt.isEmpty() ? PSPDetail::Wbs() : projekt);
}
bool ABFComCls::SetKostenartenListe(const AbfComKostenartenliste& Kostenartenliste) {
    return PSPSpeichern(&AbfComObj::WbsSetKostenartenliste, Kostenartenliste,
                        QStringLiteral("SetKostenartenListe"));
}

// 0 is also the result of a failure, so it cannot be told apart from a stored 0.
qint32 ABFComCls::GetGarantierteMengen() {
    qint32 option = 0;
    AbfComObj* lib = PSPObjekt();
    if (!lib || !lib->WbsGetGarantierteMengen(PSPDetail::Wbs(), option).ok()) return 0;
    return option;
}

bool ABFComCls::SetGarantierteMengen(qint32 GarantierteMengenOption) {
    AbfComObj* lib = PSPObjekt();
    const AbfComStatus s = lib ? lib->WbsSetGarantierteMengen(PSPDetail::Wbs(), GarantierteMengenOption)
                               : AbfComStatus::fehler(kFehlerNichtVerfuegbar, PSPDetail::Wbs());
    if (!s.ok()) PSPDetail::Melden(QStringLiteral("SetGarantierteMengen"), s);
    return s.ok();
}

// Works on the collection and phase passed in, without a path to the project's store. A failure
// gives null and no message.
std::shared_ptr<AbfComProjektStrukturPlanCollection> ABFComCls::GetPSPHighestNodeLevel(
    const AbfComProjektStrukturPlanCollection& sammlung, const AbfComPhase& phase) {
    std::shared_ptr<AbfComProjektStrukturPlanCollection> ergebnis;
    AbfComObj* lib = PSPObjekt();
    if (!lib || !lib->CalcPSPHighestNodeLevel(sammlung, phase, ergebnis).ok()) return nullptr;
    return ergebnis;
}

void ABFComCls::CopyWBS(const QString& Quelle, const QString& Ziel) {
    // The source is tested first, so a missing file gets its own message and no library object is
    // made for it. The caller learns the outcome from the message boxes alone, as nothing is
    // returned.
    if (!zk::Exist(Quelle)) {
        zk::MsgBox(QStringLiteral("Datei '") + Quelle + QStringLiteral("' nicht gefunden!"),
                   MsgStyle::vbExclamation, QStringLiteral("Fehler"));
        return;
    }
    AbfComObj* lib = PSPObjekt();
    const AbfComStatus s =
        lib ? lib->WbsCopy(Quelle, Ziel) : AbfComStatus::fehler(kFehlerNichtVerfuegbar, Quelle);
    if (!s.ok())
        zk::MsgBox(QStringLiteral("Fehler beim Kopieren der WBS Datei.\n") + QString::number(s.nummer) +
                       QStringLiteral(" - ") + s.beschreibung,
                   MsgStyle::vbExclamation, QStringLiteral("Fehler"));
}

qint32 ABFComCls::GetFortlaufendeRechnungsnummer() {
    qint32 nummer = 0;
    AbfComObj* lib = PSPObjekt();
    const AbfComStatus s = lib ? lib->XPlvGetFortlaufendeRechnungsnummer(PSPDetail::Xplv(), nummer)
                               : AbfComStatus::fehler(kFehlerNichtVerfuegbar, PSPDetail::Xplv());
    // Callers must treat 0 as no number; it comes back after the message, whatever the library may
    // have put into nummer.
    if (s.ok()) return nummer;
    // Never a number the project may have given before.
    PSPDetail::Melden(QStringLiteral("GetFortlaufendeRechnungsnummer"), s);
    return 0;
}

// Writes to the exchange file, not to the structure-plan store; false comes back after the message
// has been shown.
bool ABFComCls::SetFortlaufendeRechnungsnummer(qint32 number) {
    AbfComObj* lib = PSPObjekt();
    const AbfComStatus s = lib ? lib->XPlvSetFortlaufendeRechnungsnummer(PSPDetail::Xplv(), number)
                               : AbfComStatus::fehler(kFehlerNichtVerfuegbar, PSPDetail::Xplv());
    if (!s.ok()) PSPDetail::Melden(QStringLiteral("SetFortlaufendeRechnungsnummer"), s);
    return s.ok();
}

void ABFComCls::CreateLeistungsmeldungXmlFile(qint32 SAPId,
                                              const AbfComProjektStrukturPlanCollection& sammlung,
                                              const AbfComPhase& phase) {
    // Reads the member directly and does not call PSPObjekt, so without an earlier call that
    // created the object this ends in the error branch.
    const AbfComStatus s =
        AbfComObj_PSP
            ? AbfComObj_PSP->WriteLeistungsmeldungXml(currentProject().gProjekt + QStringLiteral(".WBS2SAP"),
                                                      SAPId, currentProject().gLVWaehrung(), sammlung, phase)
            : AbfComStatus::fehler(kFehlerNichtVerfuegbar, QStringLiteral("AbfComObj"));
    if (!s.ok()) {
        // The description goes to the trace alone; the box shows a general text.
        BIBModul01::Trace1(PSPDetail::kModul, QStringLiteral("CreateLeistungsmeldungXmlFile: {1}"),
                           s.beschreibung, 1);
        zk::MsgBox(Txt(49470), MsgStyle::vbCritical, Txt(1110));
        return;
    }
    zk::MsgBox(Txt(47755), MsgStyle::vbOKOnly, Txt(14270));
}

}  // namespace zk::a2063
