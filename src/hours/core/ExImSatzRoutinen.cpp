// The record routines of the further exchange kinds, dispatched by kind.
#include "hours/core/ExImSatzRoutinen.h"

#include "base/diag/Trace.h"

namespace zk::hours {

namespace ExImSatzRoutinenDetail {
const QString kModul = QStringLiteral("ExImContrFrm");
}  // namespace ExImSatzRoutinenDetail

// The export functions of kinds 1, 2 and 3 capture this object and read Zuschlaege only when
// called, so rates assigned after construction still count. A copy would carry functions pointing
// at the old object, which the deleted copy operations rule out.
ExImSatzRoutinen::ExImSatzRoutinen() {
    using office::ExImContrLogik;
    using office::UebernahmeOptionen;
    ArtEinrichten(
        1,
        [](ExImContrLogik& s, const QString& f, const UebernahmeOptionen& o, QString& w) {
            return ImportWageRecord(s, s.ArtikelSatz, f, o, w);
        },
        [this](ExImContrLogik& s, const QString& f) {
            return ExportWageRecord(s, s.ArtikelSatz, f, &Zuschlaege);
        });
    ArtEinrichten(
        2,
        [](ExImContrLogik& s, const QString& f, const UebernahmeOptionen& o, QString& w) {
            return ImportMaterialRecord(s, s.MaterialSatz, f, o, w);
        },
        [this](ExImContrLogik& s, const QString& f) {
            return ExportMaterialRecord(s, s.MaterialSatz, f, &Zuschlaege);
        });
    ArtEinrichten(
        3,
        [](ExImContrLogik& s, const QString& f, const UebernahmeOptionen& o, QString& w) {
            return ImportEquipmentRecord(s, s.GeraeteSatz, f, o, w);
        },
        [this](ExImContrLogik& s, const QString& f) {
            return ExportEquipmentRecord(s, s.GeraeteSatz, f, &Zuschlaege);
        });
    // Kind 41 is exported without surcharge rates, so its function needs no capture.
    ArtEinrichten(
        41,
        [](ExImContrLogik& s, const QString& f, const UebernahmeOptionen& o, QString& w) {
            return ImportBARecord(s, s.ASatz, f, o, w);
        },
        [](ExImContrLogik& s, const QString& f) { return ExportBARecord(s, s.ASatz, f); });
    // The empty second function makes kind 200 import-only: HatArt still answers true, while
    // ExportRecord returns an invalid QVariant.
    ArtEinrichten(200,
                  [](ExImContrLogik& s, const QString& f, const UebernahmeOptionen&, QString& w) {
                      return ImportKind200Record(s, f, w);
                  },
                  {});
    ArtEinrichten(400,
                  [](ExImContrLogik& s, const QString& f, const UebernahmeOptionen&, QString& w) {
                      return ImportKind400Record(s, f, w);
                  },
                  {});
}

void ExImSatzRoutinen::ArtEinrichten(int art, Einleser einlesen, Ausgeber ausgeben) {
    // Both directions are replaced together: installing kind 200 again with only an exporter would
    // drop its importer.
    arten_[art] = Routinen{std::move(einlesen), std::move(ausgeben)};
}

bool ExImSatzRoutinen::HatArt(int art) const { return arten_.contains(art); }

Umwandlung ExImSatzRoutinen::Einlesen(office::ExImContrLogik& s, const QString& feld,
                                      const office::UebernahmeOptionen& optionen, QString& wert) {
    // find adds no entry for an unknown kind, where the index operator would, and HatArt would
    // then answer true. The empty result counts as success, so ImportRecord reports nothing.
    const auto it = arten_.find(s.ExImArt);
    if (it == arten_.end() || !it->second.einlesen) return {};
    return it->second.einlesen(s, feld, optionen, wert);
}

void ExImSatzRoutinen::ImportRecord(office::ExImContrLogik& s, const QString& feld,
                                    const office::UebernahmeOptionen& optionen, QString& wert) {
    // Without this the failure of an earlier cell would still stand after one that converts.
    s.FeldFehler.clear();
    const Umwandlung u = Einlesen(s, feld, optionen, wert);
    if (u) return;
    s.FeldFehler = u.fehler;
    BIBModul01::Trace1(ExImSatzRoutinenDetail::kModul, QStringLiteral("cell not converted: {1}"), u.fehler,
                       2);
}

QVariant ExImSatzRoutinen::ExportRecord(office::ExImContrLogik& s, const QString& feld) {
    const auto it = arten_.find(s.ExImArt);
    // An unknown kind and a kind without an exporter look the same to the caller: an invalid
    // QVariant.
    if (it == arten_.end() || !it->second.ausgeben) return {};
    return it->second.ausgeben(s, feld);
}

}  // namespace zk::hours
