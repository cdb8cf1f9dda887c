// The structure-plan store and the performance report of the exchange
// library: not offered yet. Every operation fails, gives Nothing, "" or 0
// and touches no file, so a caller's fallback takes over.
#include "a2063/library/ExchangeLibraryBase.h"
#include "base/diag/Trace.h"

namespace zk::a2063 {

namespace ExchangeLibraryStrukturplanDetail {

// Answers each operation in the same two steps: the method resets its output parameter, if it has
// one, and returns the failure that this helper builds from the operation's name. The parameters
// that carry input are left unnamed, so neither paths nor lists influence the outcome. No state is
// kept between calls, and the order in which they are made does not matter. Callers have to go by
// the status, because the reset outputs alone look like an empty result.
AbfComStatus NichtVerfuegbar(const char* operation) {
    const QString name = QString::fromLatin1(operation);
    // Tracing in the one shared helper records the call by name even where a caller drops the
    // status.
    BIBModul01::Trace1(QStringLiteral("ExchangeLibrary"), QStringLiteral("{1}: nicht verfügbar"), name, 2);
    // The name replaces %1, so a call of WbsCopy reports "Die Funktion 'WbsCopy' der
    // Austauschbibliothek steht nicht zur Verfügung."
    return AbfComStatus::fehler(
        kFehlerNichtVerfuegbar,
        QStringLiteral("Die Funktion '%1' der Austauschbibliothek steht nicht zur Verfügung.").arg(name));
}

}  // namespace ExchangeLibraryStrukturplanDetail

AbfComStatus ExchangeLibraryBase::WbsGetPSPStruktur(const QString&,
                                                    std::shared_ptr<AbfComProjektStrukturPlan>& struktur) {
    // Reset before failing, so that a pointer reused from an earlier call cannot pass for a
    // current plan. It must not be dereferenced without a look at the status.
    struktur = nullptr;
    return ExchangeLibraryStrukturplanDetail::NichtVerfuegbar("WbsGetPSPStruktur");
}

AbfComStatus ExchangeLibraryBase::WbsGetPSPRisks(const QString&, std::shared_ptr<AbfComPSPRisks>& risks) {
    risks = nullptr;
    return ExchangeLibraryStrukturplanDetail::NichtVerfuegbar("WbsGetPSPRisks");
}

AbfComStatus ExchangeLibraryBase::WbsGetPSPStati(const QString&, std::shared_ptr<AbfComPSPStati>& stati) {
    stati = nullptr;
    return ExchangeLibraryStrukturplanDetail::NichtVerfuegbar("WbsGetPSPStati");
}

AbfComStatus ExchangeLibraryBase::WbsGetTFTypes(const QString&, std::shared_ptr<AbfComTFTypes>& typen) {
    typen = nullptr;
    return ExchangeLibraryStrukturplanDetail::NichtVerfuegbar("WbsGetTFTypes");
}

AbfComStatus ExchangeLibraryBase::WbsGetDefaultPSPCode(const QString&, const QString&, QString& code) {
    // An empty code can also stand for a key without an entry; here the failed status tells the
    // two apart.
    code.clear();
    return ExchangeLibraryStrukturplanDetail::NichtVerfuegbar("WbsGetDefaultPSPCode");
}

AbfComStatus ExchangeLibraryBase::WbsGetPSPNummerFromKOA(const QString&, qint16, QString& code) {
    // The number is not looked at, so known and unknown ones end alike with an empty code.
    code.clear();
    return ExchangeLibraryStrukturplanDetail::NichtVerfuegbar("WbsGetPSPNummerFromKOA");
}

AbfComStatus ExchangeLibraryBase::WbsLoadAbgrenzungsKOAListe(
    const QString&, std::shared_ptr<AbfComAbgrenzungsKOAListe>& liste) {
    // Null rather than an empty list, so a caller that iterates without testing the status would
    // dereference a null pointer.
    liste = nullptr;
    return ExchangeLibraryStrukturplanDetail::NichtVerfuegbar("WbsLoadAbgrenzungsKOAListe");
}

AbfComStatus ExchangeLibraryBase::WbsSaveAbgrenzungsKOAListe(const QString&,
                                                             const AbfComAbgrenzungsKOAListe&) {
    // There is no output to reset in a setter; the status is the only sign that the list was not
    // stored.
    return ExchangeLibraryStrukturplanDetail::NichtVerfuegbar("WbsSaveAbgrenzungsKOAListe");
}

AbfComStatus ExchangeLibraryBase::WbsGetAufwandAbgrenzung(
    const QString&, std::shared_ptr<AbfComAufwandAbgrenzungCollection>& liste) {
    liste = nullptr;
    return ExchangeLibraryStrukturplanDetail::NichtVerfuegbar("WbsGetAufwandAbgrenzung");
}

AbfComStatus ExchangeLibraryBase::WbsSetAufwandAbgrenzung(const QString&,
                                                          const AbfComAufwandAbgrenzungCollection&) {
    // The caller's collection is taken by const reference and left as it is, so it can still be
    // stored by other means after the failure.
    return ExchangeLibraryStrukturplanDetail::NichtVerfuegbar("WbsSetAufwandAbgrenzung");
}

AbfComStatus ExchangeLibraryBase::WbsGetMaterialbestand(
    const QString&, std::shared_ptr<AbfComMaterialbestandCollection>& liste) {
    liste = nullptr;
    return ExchangeLibraryStrukturplanDetail::NichtVerfuegbar("WbsGetMaterialbestand");
}

AbfComStatus ExchangeLibraryBase::WbsSetMaterialbestand(const QString&,
                                                        const AbfComMaterialbestandCollection&) {
    // Fails for an empty collection as well, so clearing the stock is refused just like filling
    // it.
    return ExchangeLibraryStrukturplanDetail::NichtVerfuegbar("WbsSetMaterialbestand");
}

AbfComStatus ExchangeLibraryBase::WbsGetVergabeliste(const QString&,
                                                     std::shared_ptr<AbfComVergabeliste>& liste) {
    liste = nullptr;
    return ExchangeLibraryStrukturplanDetail::NichtVerfuegbar("WbsGetVergabeliste");
}

AbfComStatus ExchangeLibraryBase::WbsSetVergabeliste(const QString&, const AbfComVergabeliste&) {
    return ExchangeLibraryStrukturplanDetail::NichtVerfuegbar("WbsSetVergabeliste");
}

AbfComStatus ExchangeLibraryBase::WbsGetGarantierteMengen(const QString&, qint32& option) {
    // 0 is an ordinary qint32 value, so it must not be taken for a stored option when the status
    // has failed.
    option = 0;
    return ExchangeLibraryStrukturplanDetail::NichtVerfuegbar("WbsGetGarantierteMengen");
}

AbfComStatus ExchangeLibraryBase::WbsSetGarantierteMengen(const QString&, qint32) {
    return ExchangeLibraryStrukturplanDetail::NichtVerfuegbar("WbsSetGarantierteMengen");
}

AbfComStatus ExchangeLibraryBase::WbsGetKostenartenliste(const QString&,
                                                         std::shared_ptr<AbfComKostenartenliste>& liste) {
    liste = nullptr;
    return ExchangeLibraryStrukturplanDetail::NichtVerfuegbar("WbsGetKostenartenliste");
}

AbfComStatus ExchangeLibraryBase::WbsSetKostenartenliste(const QString&, const AbfComKostenartenliste&) {
    return ExchangeLibraryStrukturplanDetail::NichtVerfuegbar("WbsSetKostenartenliste");
}

AbfComStatus ExchangeLibraryBase::WbsCopy(const QString&, const QString&) {
    // Neither path is opened, so an existing target keeps its content and a missing source is not
    // noticed.
    return ExchangeLibraryStrukturplanDetail::NichtVerfuegbar("WbsCopy");
}

AbfComStatus ExchangeLibraryBase::WbsUpdatePSPStruktur(const AbfComProjektStrukturPlanCollection&,
                                                       const QString&,
                                                       std::shared_ptr<AbfComProjektStrukturPlan>& struktur) {
    // The collection passed in is not handed back flattened either; struktur stays null.
    struktur = nullptr;
    return ExchangeLibraryStrukturplanDetail::NichtVerfuegbar("WbsUpdatePSPStruktur");
}

AbfComStatus ExchangeLibraryBase::CalcPSPHighestNodeLevel(
    const AbfComProjektStrukturPlanCollection&, const AbfComPhase&,
    std::shared_ptr<AbfComProjektStrukturPlanCollection>& ergebnis) {
    // Null even though the input collection is at hand, so callers cannot go on with the result as
    // if it were a copy.
    ergebnis = nullptr;
    return ExchangeLibraryStrukturplanDetail::NichtVerfuegbar("CalcPSPHighestNodeLevel");
}

AbfComStatus ExchangeLibraryBase::CalcLeistungsmeldung(
    const AbfComPhase&, const AbfComAZ&, const AbfComProjektStrukturPlanCollection&, const QString&, double,
    double, double, double, qint32, std::shared_ptr<AbfComLeistungsmeldungResults>& ergebnis) {
    // No result object is created, not even one without positions, which keeps this apart from a
    // report on a phase that has none.
    ergebnis = nullptr;
    return ExchangeLibraryStrukturplanDetail::NichtVerfuegbar("CalcLeistungsmeldung");
}

AbfComStatus ExchangeLibraryBase::WriteLeistungsmeldungXml(const QString&, qint32, const QString&,
                                                           const AbfComProjektStrukturPlanCollection&,
                                                           const AbfComPhase&) {
    // A report already present under the given name stays in place, so its existence does not show
    // that this call succeeded.
    return ExchangeLibraryStrukturplanDetail::NichtVerfuegbar("WriteLeistungsmeldungXml");
}

AbfComStatus ExchangeLibraryBase::XPlvGetFortlaufendeRechnungsnummer(const QString&, qint32& nummer) {
    // xplvSchreiben in the base class also treats 0 as no running number, so this value does not
    // look like a real one.
    nummer = 0;
    return ExchangeLibraryStrukturplanDetail::NichtVerfuegbar("XPlvGetFortlaufendeRechnungsnummer");
}

AbfComStatus ExchangeLibraryBase::XPlvSetFortlaufendeRechnungsnummer(const QString&, qint32) {
    // The number in the project file stays as it was, so a caller that counts up must not assume
    // that its new value was kept.
    return ExchangeLibraryStrukturplanDetail::NichtVerfuegbar("XPlvSetFortlaufendeRechnungsnummer");
}

}  // namespace zk::a2063
