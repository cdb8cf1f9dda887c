// The object model of one A 2063 bill of quantities (a phase) as plain value
// types: header, positions, texts, prices, quantities, additional offers,
// graphics, measurement sheets, validation results.
//
// Each type's members stand in one field list, from which the file form's
// reader and writer (A2063XmlForm) and the deep copy and comparison
// (AbfComFieldOps.h) are generated. Child objects are shared pointers (null
// is Nothing), lists are AbfComList. A member nobody set is 0, empty or
// Nothing. Other names under which callers know a member are one-line
// aliases beside it.
#pragma once

#include <memory>

#include <QByteArray>
#include <QDate>
#include <QString>

#include "a2063/library/AbfComList.h"

namespace zk::a2063 {

// Status of a service description's key data, written by name.
enum class AbfComLBStatus : qint32 { Entwurf = 0, Freigabe = 1, Unbekannt = 2 };

// Declares the members of a field list, their names in order and the
// visitors over them.
#define ZK_A2063_MEMBER(type, name) type name{};
#define ZK_A2063_NAME(type, name) #name,
#define ZK_A2063_VISIT(type, name) f(#name, name);
#define ZK_A2063_FIELDS(FIELDS)                                          \
    FIELDS(ZK_A2063_MEMBER)                                              \
    static constexpr const char* kFeldNamen[] = {FIELDS(ZK_A2063_NAME)}; \
    template <class F>                                                   \
    void forEachField(F&& f) {                                           \
        FIELDS(ZK_A2063_VISIT)                                           \
    }                                                                    \
    template <class F>                                                   \
    void forEachField(F&& f) const {                                     \
        FIELDS(ZK_A2063_VISIT)                                           \
    }

// clang-format off

// One validation message; Schwere 0 error, 1 warning.
#define ZK_A2063_MELDUNG_FIELDS(X) \
    X(QString, Text)               \
    X(QString, Bezug)              \
    X(QString, Stelle)             \
    X(QString, Zusatz)             \
    X(qint32, Schwere)
struct AbfComMeldung {
    ZK_A2063_FIELDS(ZK_A2063_MELDUNG_FIELDS)
    QString& Meldung() { return Text; }
    QString& Message() { return Text; }
    QString& Subject() { return Bezug; }
    QString& Detail() { return Zusatz; }
    QString& Location() { return Stelle; }
    QString& PositionsNummer() { return Stelle; }
    qint32& Severity() { return Schwere; }
};
using AbfComInternValidationResult = AbfComMeldung;
using AbfComXsdValidationResult = AbfComMeldung;

#define ZK_A2063_VALIDATION_FIELDS(X)      \
    X(AbfComList<AbfComMeldung>, Meldungen) \
    X(AbfComList<AbfComMeldung>, XsdMeldungen)
struct AbfComValidationResults {
    ZK_A2063_FIELDS(ZK_A2063_VALIDATION_FIELDS)
    AbfComList<AbfComMeldung>& InternValidationResults() { return Meldungen; }
    AbfComList<AbfComMeldung>& ExternValidationResults() { return XsdMeldungen; }
    AbfComList<AbfComMeldung>& XsdValidationResults() { return XsdMeldungen; }
    // True when a message of either list has severity 0.
    bool hatFehler() const;
    void add(AbfComList<AbfComMeldung>& liste, qint32 schwere, const QString& text,
             const QString& bezug = {}, const QString& stelle = {}, const QString& zusatz = {});
    void append(const AbfComValidationResults& andere);
};

#define ZK_A2063_DATENTRAEGER_FIELDS(X) \
    X(QDate, Datum)                     \
    X(QString, Dateiname)               \
    X(QString, Programm)                \
    X(QString, Programmversion)
struct AbfComDatentraeger { ZK_A2063_FIELDS(ZK_A2063_DATENTRAEGER_FIELDS) };
using AbfComAngaben = AbfComDatentraeger;

#define ZK_A2063_PRICEINFO_FIELDS(X) \
    X(double, Gesamtpreis)           \
    X(double, Angebotspreis)
struct AbfComPriceInfo { ZK_A2063_FIELDS(ZK_A2063_PRICEINFO_FIELDS) };

// One VAT rate in percent.
#define ZK_A2063_UST_FIELDS(X) \
    X(QString, Bezeichnung)    \
    X(double, Satz)
struct AbfComUSt { ZK_A2063_FIELDS(ZK_A2063_UST_FIELDS) };

#define ZK_A2063_PREISANGABEN_FIELDS(X) \
    X(QString, Anteilname1)             \
    X(QString, Anteilname2)             \
    X(bool, OhneAufgliederung)          \
    X(QString, Waehrung)                \
    X(QString, Text)                    \
    X(QString, Anteilname3)             \
    X(QString, Anteilname4)
struct AbfComPreisangaben {
    ZK_A2063_FIELDS(ZK_A2063_PREISANGABEN_FIELDS)
    QString& Name1() { return Anteilname1; }
    QString& Name2() { return Anteilname2; }
    bool Aufgliederung() const { return !OhneAufgliederung; }
    void SetAufgliederung(bool ja) { OhneAufgliederung = !ja; }
};
using AbfComLVDaten = AbfComPreisangaben;

// Surcharges and discounts: which levels carry them and how (per price
// component or on the total), and the values a level carries.
#define ZK_A2063_ZUNAOPTIONEN_FIELDS(X) \
    X(bool, AufLV)                      \
    X(bool, AufHG)                      \
    X(bool, AufOG)                      \
    X(bool, AufLG)                      \
    X(bool, AufULG)
struct AbfComZuNaOptionen { ZK_A2063_FIELDS(ZK_A2063_ZUNAOPTIONEN_FIELDS) };

#define ZK_A2063_ZUNA_FIELDS(X)                         \
    X(std::shared_ptr<AbfComZuNaOptionen>, Optionen)    \
    X(bool, AufPreisanteile)                            \
    X(bool, AufGesamtpreis)
struct AbfComZuNa { ZK_A2063_FIELDS(ZK_A2063_ZUNA_FIELDS) };

#define ZK_A2063_ZUNASATZ_FIELDS(X) \
    X(double, Anteil1)              \
    X(double, Anteil2)              \
    X(double, Anteil3)              \
    X(double, Anteil4)              \
    X(double, Gesamt)               \
    X(bool, AufAnteile)
struct AbfComZuNaSatz { ZK_A2063_FIELDS(ZK_A2063_ZUNASATZ_FIELDS) };

#define ZK_A2063_ZUNAWERTE_FIELDS(X) X(std::shared_ptr<AbfComZuNaSatz>, Eintrag)
struct AbfComZuNaWerte { ZK_A2063_FIELDS(ZK_A2063_ZUNAWERTE_FIELDS) };

// A code with its title: AKZ, period, cost kind.
#define ZK_A2063_AZ_FIELDS(X) \
    X(QString, Code)          \
    X(QString, Bezeichnung)   \
    X(bool, Kennzeichen)
struct AbfComAZ {
    ZK_A2063_FIELDS(ZK_A2063_AZ_FIELDS)
    QString& Nummer() { return Code; }
};

// A service period of the billing: its year and month ("yyyymm") and its
// number in the project's search tables.
#define ZK_A2063_LZ_FIELDS(X) \
    X(QString, JahrMonat)     \
    X(QString, Nummer)
struct AbfComLZ { ZK_A2063_FIELDS(ZK_A2063_LZ_FIELDS) };

#define ZK_A2063_ZUSATZANGEBOT_FIELDS(X) \
    X(qint32, Nummer)                    \
    X(QString, Titel)                    \
    X(QString, Kennzeichen)              \
    X(QDate, Datum)
struct AbfComZusatzangebot { ZK_A2063_FIELDS(ZK_A2063_ZUSATZANGEBOT_FIELDS) };

#define ZK_A2063_GRAFIK_FIELDS(X) \
    X(QString, Id)                \
    X(QString, Ordner)            \
    X(QString, Dateiname)         \
    X(QString, Bezeichnung)       \
    X(QByteArray, Daten)
struct AbfComGrafik { ZK_A2063_FIELDS(ZK_A2063_GRAFIK_FIELDS) };

#define ZK_A2063_LBKENNDATEN_FIELDS(X) \
    X(QString, Bezeichnung)            \
    X(QString, LBKennung)              \
    X(QString, LBVersion)              \
    X(QString, VersionsDatum)          \
    X(AbfComLBStatus, Status)
struct AbfComLBKenndaten { ZK_A2063_FIELDS(ZK_A2063_LBKENNDATEN_FIELDS) };

// The six lengths of the numbering mask.
#define ZK_A2063_GLIEDERUNG_FIELDS(X) \
    X(qint32, Laenge1)                \
    X(qint32, Laenge2)                \
    X(qint32, Laenge3)                \
    X(qint32, Laenge4)                \
    X(qint32, Laenge5)                \
    X(qint32, Laenge6)
struct AbfComLVGliederung { ZK_A2063_FIELDS(ZK_A2063_GLIEDERUNG_FIELDS) };

// The texts of a position or a preliminary remark; the changes text is
// `Aenderungstext`. `GrafikLinks` are the graphics of the header's list the
// description links to (by `Id`).
#define ZK_A2063_TEXTDATEN_FIELDS(X) \
    X(qint32, TextArt)               \
    X(QString, Kurztext)             \
    X(QString, Langtext)             \
    X(QString, Aenderungstext)       \
    X(QString, Zusatztext)           \
    X(QString, Kommentar)            \
    X(AbfComList<AbfComGrafik>, GrafikLinks)
struct AbfComTextDaten {
    ZK_A2063_FIELDS(ZK_A2063_TEXTDATEN_FIELDS)
    qint32& Beschreibungsart() { return TextArt; }
};
using AbfComBeschreibung = AbfComTextDaten;

// The standing preliminary remarks of a service description.
#define ZK_A2063_VORBEMERKUNG_FIELDS(X) \
    X(QString, Langtext)                \
    X(std::shared_ptr<AbfComTextDaten>, TextDaten)
struct AbfComVorbemerkung { ZK_A2063_FIELDS(ZK_A2063_VORBEMERKUNG_FIELDS) };

// The blocks of a bill of quantities that positions refer to by number
// (`AbfComPosition::KopfBlockNr`); a block without prices clears the
// prices of its positions.
#define ZK_A2063_KOPFBLOCKEINTRAG_FIELDS(X) \
    X(qint32, Nummer)                       \
    X(QString, Bezeichnung)                 \
    X(bool, OhnePreise)
struct AbfComKopfBlockEintrag { ZK_A2063_FIELDS(ZK_A2063_KOPFBLOCKEINTRAG_FIELDS) };

#define ZK_A2063_KOPFBLOCK_FIELDS(X) X(AbfComList<AbfComKopfBlockEintrag>, Eintraege)
struct AbfComKopfBlock {
    ZK_A2063_FIELDS(ZK_A2063_KOPFBLOCK_FIELDS)
    // The entry numbered `nummer`, or Nothing.
    std::shared_ptr<AbfComKopfBlockEintrag> Item(qint32 nummer) const {
        for (int i = 0; i < Eintraege.Count(); ++i)
            if (const auto e = Eintraege.GetItem(i); e && e->Nummer == nummer) return e;
        return nullptr;
    }
};

// The service parts of the bill of quantities.
#define ZK_A2063_LEISTUNGSTEIL_FIELDS(X) \
    X(bool, Aufgegliedert)               \
    X(QString, Kennung1)                 \
    X(QString, Kennung2)                 \
    X(qint32, Wert1)                     \
    X(qint32, Wert2)                     \
    X(qint32, Nummer)                    \
    X(QString, Bezeichnung)
struct AbfComLeistungsteil { ZK_A2063_FIELDS(ZK_A2063_LEISTUNGSTEIL_FIELDS) };

#define ZK_A2063_LEISTUNGSTEILTABELLE_FIELDS(X) X(AbfComList<AbfComLeistungsteil>, Eintraege)
struct AbfComLeistungsteiltabelle { ZK_A2063_FIELDS(ZK_A2063_LEISTUNGSTEILTABELLE_FIELDS) };

// The conversion percentages: groups valid from a date, each with its rates.
#define ZK_A2063_UMRECHNUNGSSATZ_FIELDS(X) \
    X(qint32, Nummer)                      \
    X(double, Prozent1)                    \
    X(double, Prozent2)
struct AbfComUmrechnungssatz { ZK_A2063_FIELDS(ZK_A2063_UMRECHNUNGSSATZ_FIELDS) };

#define ZK_A2063_UMRECHNUNGSGRUPPE_FIELDS(X) \
    X(qint32, Nummer)                        \
    X(QString, GueltigAb)                    \
    X(bool, Letzte)                          \
    X(AbfComList<AbfComUmrechnungssatz>, Saetze)
struct AbfComUmrechnungsgruppe { ZK_A2063_FIELDS(ZK_A2063_UMRECHNUNGSGRUPPE_FIELDS) };

// `Aktiv` 0: the rates carry no percentages.
#define ZK_A2063_UMRECHNUNGSTABELLE_FIELDS(X) \
    X(qint32, Aktiv)                          \
    X(AbfComList<AbfComUmrechnungsgruppe>, Gruppen)
struct AbfComUmrechnungstabelle { ZK_A2063_FIELDS(ZK_A2063_UMRECHNUNGSTABELLE_FIELDS) };

// The surcharges and discounts of a billing run: `Wert` the block's value,
// each entry an amount (`IstBetrag`) or a percentage.
#define ZK_A2063_ZUSCHLAG_FIELDS(X) \
    X(qint32, Nr)                   \
    X(QString, Name)                \
    X(double, Wert)                 \
    X(bool, IstBetrag)
struct AbfComZuschlag { ZK_A2063_FIELDS(ZK_A2063_ZUSCHLAG_FIELDS) };

#define ZK_A2063_ZUSCHLAEGE_FIELDS(X) \
    X(double, Wert)                   \
    X(AbfComList<AbfComZuschlag>, Liste)
struct AbfComZuschlaege { ZK_A2063_FIELDS(ZK_A2063_ZUSCHLAEGE_FIELDS) };

#define ZK_A2063_HEADER_FIELDS(X)                          \
    X(QString, LVNummer)                                   \
    X(QString, Bezeichnung)                                \
    X(QString, Auftraggeber)                               \
    X(double, Zuschlag)                                    \
    X(std::shared_ptr<AbfComPreisangaben>, Preisangaben)   \
    X(std::shared_ptr<AbfComPriceInfo>, PriceInfo)         \
    X(std::shared_ptr<AbfComLBKenndaten>, LBKenndaten)     \
    X(AbfComList<AbfComUSt>, UStListe)                     \
    X(AbfComList<AbfComGrafik>, Grafiken)                  \
    X(AbfComList<AbfComAZ>, AKZListe)                      \
    X(AbfComList<AbfComAZ>, BTCListe)                      \
    X(AbfComList<AbfComAZ>, Zeitraeume)                    \
    X(AbfComList<AbfComZusatzangebot>, Zusatzangebote)    \
    X(QString, Bemerkung)                                  \
    X(std::shared_ptr<AbfComVorbemerkung>, LbStaendigeVorbemerkungen) \
    X(std::shared_ptr<AbfComZuNa>, ZuNa)                   \
    X(std::shared_ptr<AbfComZuNaWerte>, ZuNaLV) \
    X(std::shared_ptr<AbfComKopfBlock>, KopfBlock) \
    X(std::shared_ptr<AbfComLeistungsteiltabelle>, Leistungsteiltabelle) \
    X(std::shared_ptr<AbfComUmrechnungstabelle>, Umrechnungstabelle) \
    X(AbfComList<AbfComLZ>, LZListe) \
    X(AbfComList<AbfComLZ>, LZListeAbrechnung) \
    X(AbfComList<AbfComAZ>, AZListe) \
    X(QString, ReKennung) \
    X(qint32, ReKennzahl) \
    X(QString, ReDatum) \
    X(QString, AuftragCode) \
    X(std::shared_ptr<AbfComZuschlaege>, Zuschlaege)
struct AbfComHeader {
    ZK_A2063_FIELDS(ZK_A2063_HEADER_FIELDS)
    std::shared_ptr<AbfComPreisangaben>& LVDaten() { return Preisangaben; }
    AbfComList<AbfComGrafik>& GrafikListe() { return Grafiken; }
};

#define ZK_A2063_POSITIONSPREIS_FIELDS(X) \
    X(double, Anteil1)                    \
    X(double, Anteil2)                    \
    X(double, Einheitspreis)              \
    X(double, Anteil3)                    \
    X(double, Anteil4)                    \
    X(bool, Aufgegliedert)
struct AbfComPositionPreis {
    ZK_A2063_FIELDS(ZK_A2063_POSITIONSPREIS_FIELDS)
    double& PreisAnteil1() { return Anteil1; }
    double& PreisAnteil2() { return Anteil2; }
    double& PreisAnteil3() { return Anteil3; }
    double& PreisAnteil4() { return Anteil4; }
    double& Preis() { return Einheitspreis; }
};

// One value of an ÖNORM standard formula: row (from 1), column (1 to 5).
#define ZK_A2063_ONFORMELWERT_FIELDS(X) \
    X(qint32, Zeile)                    \
    X(qint32, Spalte)                   \
    X(double, Wert)
struct AbfComONFormelWert { ZK_A2063_FIELDS(ZK_A2063_ONFORMELWERT_FIELDS) };

// An ÖNORM standard formula: its number, comment and value table.
#define ZK_A2063_ONFORMEL_FIELDS(X) \
    X(qint32, Nummer)               \
    X(QString, Kommentar)           \
    X(AbfComList<AbfComONFormelWert>, Werte)
struct AbfComONFormel {
    ZK_A2063_FIELDS(ZK_A2063_ONFORMEL_FIELDS)
    // Sets the value of a cell, replacing one set before.
    void SetWert(qint32 zeile, qint32 spalte, double wert) {
        for (int i = 0; i < Werte.Count(); ++i) {
            const auto w = Werte.GetItem(i);
            if (w->Zeile == zeile && w->Spalte == spalte) {
                w->Wert = wert;
                return;
            }
        }
        auto w = Werte.Add();
        w->Zeile = zeile;
        w->Spalte = spalte;
        w->Wert = wert;
    }
};

// The content of a calculation line: a comment, a free formula (with a
// variable it defines) or an ÖNORM standard formula, and its result.
#define ZK_A2063_FORMEL_FIELDS(X) \
    X(qint32, Nummer)             \
    X(QString, Kommentar)         \
    X(QString, FreieFormel)       \
    X(QString, Variable)          \
    X(double, Ergebnis)           \
    X(std::shared_ptr<AbfComONFormel>, ONFormel)
struct AbfComFormel {
    ZK_A2063_FIELDS(ZK_A2063_FORMEL_FIELDS)
    QString& Formeltext() { return FreieFormel; }
    QString& VariablenName() { return Variable; }
    double& VariablenWert() { return Ergebnis; }
    std::shared_ptr<AbfComONFormel>& Standardformel() { return ONFormel; }
    qint32& Formelnummer() { return Nummer; }
};
using AbfComZeileninhalt = AbfComFormel;

// The second entry of a measurement-sheet row: a position and its content.
#define ZK_A2063_ZEILENEINTRAG_FIELDS(X) \
    X(QString, PosNr)                    \
    X(std::shared_ptr<AbfComFormel>, Inhalt)
struct AbfComZeileneintrag { ZK_A2063_FIELDS(ZK_A2063_ZEILENEINTRAG_FIELDS) };

// One row of a quantity calculation or measurement sheet. A sheet's row is
// its first entry (`PosNr`, `Inhalt`), a second one (`Eintrag2`), the row's
// service period (`LZ`), AZ number and identifiers.
#define ZK_A2063_ZEILE_FIELDS(X)              \
    X(qint32, Zeilennummer)                   \
    X(QString, PosNr)                         \
    X(QString, Text)                          \
    X(QString, AKZ)                           \
    X(std::shared_ptr<AbfComFormel>, Inhalt)  \
    X(QString, LZ)                            \
    X(QString, AZ)                            \
    X(QString, RowID)                         \
    X(QString, PosBlockID)                    \
    X(std::shared_ptr<AbfComZeileneintrag>, Eintrag2)
struct AbfComBerechnungszeile {
    ZK_A2063_FIELDS(ZK_A2063_ZEILE_FIELDS)
    std::shared_ptr<AbfComFormel>& Formel() { return Inhalt; }
    QString& Kennzeichen() { return AKZ; }
};

// A quantity calculation: its lines in order.
#define ZK_A2063_MENGENBERECHNUNG_FIELDS(X) X(AbfComList<AbfComBerechnungszeile>, Zeilen)
struct AbfComMengenberechnung { ZK_A2063_FIELDS(ZK_A2063_MENGENBERECHNUNG_FIELDS) };

#define ZK_A2063_AUFMASSBLATT_FIELDS(X) \
    X(QString, Nummer)                  \
    X(QString, Bezeichnung)             \
    X(AbfComList<AbfComBerechnungszeile>, Zeilen) \
    X(bool, Kennzeichen)
struct AbfComAufmassblatt { ZK_A2063_FIELDS(ZK_A2063_AUFMASSBLATT_FIELDS) };

struct AbfComPhase;

// A position or structure level; `Art` 5 is a position, `Variantenart` 2
// and 3 mark alternative and optional ones.
#define ZK_A2063_POSITION_FIELDS(X)                          \
    X(QString, PosNr)                                        \
    X(qint32, Art)                                           \
    X(qint32, Variantenart)                                  \
    X(QString, Einheit)                                      \
    X(double, Menge)                                         \
    X(qint32, Zusatzangebot)                                 \
    X(std::shared_ptr<AbfComTextDaten>, TextDaten)           \
    X(std::shared_ptr<AbfComPositionPreis>, PositionsPreis)  \
    X(AbfComList<AbfComGrafik>, Grafiken)                    \
    X(AbfComList<AbfComBerechnungszeile>, Berechnungszeilen)  \
    X(bool, MitText)                                          \
    X(qint32, Variantengruppe)                                \
    X(QString, Variantenkennung)                              \
    X(qint32, ZusatzangebotsStand)                            \
    X(double, FreieMenge)                                     \
    X(double, AbgerechneteMenge)                              \
    X(double, AbgerechneteMengeGesamt)                        \
    X(bool, Merkmal1)                                         \
    X(bool, Merkmal16)                                        \
    X(bool, Merkmal33)                                        \
    X(bool, Zusatzmerkmal)                                    \
    X(QString, Kennbuchstabe)                                 \
    X(qint32, Kennzahl)                                       \
    X(QString, AuftragsNummer)                                \
    X(QString, BestellNummer)                                 \
    X(QString, SD_Auftrag)                                    \
    X(QString, SD_AuftragPos)                                 \
    X(QString, SAP_Bestellnr)                                 \
    X(QString, CO_Auftrag)                                    \
    X(QString, LeistungsmeldungPSP)                           \
    X(QString, LeistungsmeldungRisiko)                        \
    X(QString, LeistungsmeldungStatus)                        \
    X(double, LeistungsmeldungWert)                           \
    X(std::shared_ptr<AbfComZuNaWerte>, ZuNaWerte)            \
    X(qint32, KopfBlockNr)                                    \
    X(bool, GarantierteMenge)
struct AbfComPosition {
    ZK_A2063_FIELDS(ZK_A2063_POSITION_FIELDS)
    QString& Nummer() { return PosNr; }
    qint32& ZusatzangebotsNr() { return Zusatzangebot; }
    std::shared_ptr<AbfComTextDaten>& Beschreibung() { return TextDaten; }
    std::shared_ptr<AbfComPositionPreis>& Preis() { return PositionsPreis; }
    AbfComList<AbfComGrafik>& GrafikListe() { return Grafiken; }
    std::shared_ptr<AbfComGrafik> GetGrafik(int index) const { return Grafiken.GetItem(index); }
    // A text of this entry prepared for the phase `phase` of kind `phasenArt`
    // (PhaseTexte.cpp).
    QString TextAufbereiten(const QString& text, const AbfComPhase& phase, qint32 phasenArt) const;
};
using AbfComPositionCollection = AbfComList<AbfComPosition>;

// A2063Version: 1 = 2009, 2 = 2015, 3 = 2021; written as the year.
#define ZK_A2063_PHASE_FIELDS(X)                             \
    X(qint32, A2063Version)                                  \
    X(qint32, PhasenArt)                                     \
    X(bool, DoppeltePositionsnummern)                        \
    X(bool, KaufmRunden)                                     \
    X(std::shared_ptr<AbfComHeader>, Header)                 \
    X(std::shared_ptr<AbfComDatentraeger>, Datentraeger)     \
    X(std::shared_ptr<AbfComLVGliederung>, LVGliederung)     \
    X(AbfComPositionCollection, PositionsListe)              \
    X(AbfComList<AbfComAufmassblatt>, Aufmassblaetter) \
    X(qint32, FortlaufendeRechnungsnummer)
struct AbfComPhase {
    ZK_A2063_FIELDS(ZK_A2063_PHASE_FIELDS)
    qint32& LVArt() { return PhasenArt; }
    qint32& LvArt() { return PhasenArt; }
    std::shared_ptr<AbfComDatentraeger>& Angaben() { return Datentraeger; }
    // Completes a filled phase before it is saved or written (PhaseAbschluss.cpp).
    void Abschliessen();
};

// clang-format on

}  // namespace zk::a2063
