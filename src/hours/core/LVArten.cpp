/*
 * Fills the dispatch table of the record routines for kinds 4 to 7 and 100 and sets the source of
 * the surcharge rates. Each installed function takes its record from the control it is called
 * with, AktuelleZeile for kinds 4 to 7 and LVPosition for 100, so nothing here is bound to one
 * control or one line.
 */
#include "hours/core/LVArten.h"

#include "a2063/records/LVZuschlagTabelle.h"
#include "hours/core/ExImSatzRoutinen.h"
#include "hours/core/LVPositionen.h"
#include "hours/core/LVTabellenZeilen.h"

namespace zk::hours {

void LVArtenEinrichten(ExImSatzRoutinen& routinen) {
    using office::ExImContrLogik;
    using office::UebernahmeOptionen;
    // The surcharge sums of kinds 1, 2 and 3 take the rates of the current bill.
    routinen.Zuschlaege = [](int eintrag) { return zk::a2063::LVZuschlagTabelle(eintrag).Satz; };
    routinen.ArtEinrichten(
        4,
        [](ExImContrLogik& s, const QString& f, const UebernahmeOptionen& o, QString& w) {
            return ImportKind4Record(s, s.AktuelleZeile, f, o, w);
        },
        [](ExImContrLogik& s, const QString& f) { return ExportKind4Record(s, s.AktuelleZeile, f); });
    // The exporter is told its kind by the captured art; the importer gets only the control.
    for (int art : {5, 6, 7})
        routinen.ArtEinrichten(
            art,
            [](ExImContrLogik& s, const QString& f, const UebernahmeOptionen& o, QString& w) {
                return ImportKind5to7Record(s, s.AktuelleZeile, f, o, w);
            },
            [art](ExImContrLogik& s, const QString& f) {
                return ExportKind5to7Record(s, s.AktuelleZeile, f, art);
            });
    routinen.ArtEinrichten(
        100,
        [](ExImContrLogik& s, const QString& f, const UebernahmeOptionen& o, QString& w) {
            return ImportLVRecord(s, s.LVPosition, f, o, w);
        },
        [](ExImContrLogik& s, const QString& f) { return ExportLVRecord(s, s.LVPosition, f); });
}

}  // namespace zk::hours
