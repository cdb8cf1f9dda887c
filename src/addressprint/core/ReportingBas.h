// The reporting add-in as the address print wizard uses it: application
// data with named data sources of typed fields and rows, and a runner that
// lays a report file out over them. No reporting back end ships with the
// program: reports of an outside reporting add-in are not run. A back end
// is installed process-wide (the shell would install one where it exists;
// tests install a recording one); without one ReportingInit says so.
#pragma once

#include <QList>
#include <QString>
#include <QVariant>

#include <map>

#include "base/core/ProcessWide.h"

namespace zk::reporting {

// Field types of a data source.
enum FeldTyp : int { kGanzzahl = 1, kText = 2, kGleitkomma = 3 };

struct ReportFeld {
    QString name;
    int typ = kText;
};

// One row: values by field name (names compared without regard to case).
struct ReportDataRow {
    QList<std::pair<QString, QVariant>> werte;
    void SetText(const QString& feld, const QString& wert) { werte.append({feld, wert}); }
    void SetInteger(const QString& feld, qint32 wert) { werte.append({feld, wert}); }
    void SetDouble(const QString& feld, double wert) { werte.append({feld, wert}); }
    // The value set last under `feld` (case ignored); invalid when unset.
    QVariant Wert(const QString& feld) const;
};

struct ReportDataSource {
    QList<ReportFeld> felder;
    QList<ReportDataRow> zeilen;
    void Append(const QString& name, int typ) { felder.append({name, typ}); }
    ReportDataRow& Add() { return zeilen.emplace_back(); }
};

struct ReportAppData {
    std::map<QString, ReportDataSource> quellen;
};

// A reporting back end: whether it is there, and the run of one report.
class ReportBackEnd {
public:
    virtual ~ReportBackEnd() = default;
    virtual bool Vorhanden() const { return false; }
    // Lays `datei` out over `daten` and shows it; false with `fehler` and
    // `nummer` when it failed.
    virtual bool Run(const QString& datei, const ReportAppData& daten, const QString& firma, QString& fehler,
                     int& nummer) {
        (void)datei, (void)daten, (void)firma, (void)fehler, (void)nummer;
        return false;
    }
};
using ReportBackEndSlot = ProcessWide<ReportBackEnd>;

// One report run: ReportingInit, SetAppDaten, the caller's data sources,
// ReportStarten, ReportingExit.
class ReportingBas {
public:
    // True when the add-in is marked installed (machine-wide value
    // "Installed" = "1" under the maker's key "Reporting\1.0") and a back end
    // is there; else the message (texts 45205, 17200, title 1110) and false.
    bool ReportingInit();
    // Defines and fills "App_Daten": "Firma" and "User".
    void SetAppDaten();
    ReportDataSource& GetDatenQuelle(const QString& name);
    // Runs the report; an error of the back end is shown (text 17200, title 1110).
    bool ReportStarten(const QString& datei, bool mitFirma);
    void ReportingExit();

    // The registry key of the add-in's installation mark.
    static QString InstallationsSchluessel();

private:
    ReportBackEnd* backEnd_ = nullptr;
    ReportAppData daten_;
};

}  // namespace zk::reporting
