// Loading the surcharge and equipment-factor tables of a bill of quantities.
#include "a2063/records/LVKopfTabellen.h"

#include <cmath>

#include <QList>
#include <QStringList>

#include "base/core/AnsiCodec.h"
#include "base/core/CurrentProject.h"
#include "base/diag/Trace.h"
#include "base/platform/Interaction.h"
#include "base/records/BillOfQuantitiesRecords.h"
#include "base/records/BillTableRecords.h"
#include "base/storage/Chains.h"
#include "base/storage/FieldAccess.h"

namespace zk::a2063 {

namespace LVKopfTabellenDetail {

const QString kModul = QStringLiteral("BIBModul01");
constexpr qint16 kZeilenBreite = GLTyp::LVZuschlagZeile::kSize;
static_assert(GLTyp::LVGeraetefaktorZeile::kSize == kZeilenBreite);

// The lines 1.. of the chain whose head is the field `kopfFeld` of record 4
// (checked and repaired first), as bytes of the line width; none without a
// chain.
QList<QByteArray> KetteLesen(qint16 plv, LVKettenDatei& pk7, const GLTyp::FieldInfo& kopfFeld,
                             const QString& art, int hoechstens, const QString& titel) {
    QList<QByteArray> ergebnis;
    if (pk7.kanal < 1) return ergebnis;
    const BIBModul01::ZaehlerPruefung pruefung =
        BIBModul01::DB_ZaehlerPruefen(pk7.hoechster, plv, GLTyp::LVProjektSatz::kSatzNr, GLTyp::kLVSatzLaenge,
                                      GLTyp::FieldPosition(kopfFeld), qint16(kopfFeld.width), titel);
    if (pruefung.meldung) zk::MsgBox(*pruefung.meldung);
    const qint32 kopf = pruefung.kopf;
    if (kopf < 2) return ergebnis;
    QStringList zeilen(hoechstens + 1);
    QList<qint32> bloecke(hoechstens + 2, 0);
    bloecke[1] = kopf;
    qint16 anzahl = 0;
    if (!zk::ShowMessages(BIBModul01::DB_Folgedaten(BIBModul01::FolgedatenModus::Lesen, QString(),
                                                    kZeilenBreite, art, QString(), pk7.kanal, pk7.hoechster,
                                                    zeilen, bloecke, anzahl)))
        BIBModul01::Trace2(kModul, QStringLiteral("LVKopfLesen: chain {1} read to line {2}"), art, anzahl, 2);
    for (int i = 1; i <= anzahl && i <= hoechstens && i < zeilen.size(); ++i)
        ergebnis.append(ToAnsi(zeilen.at(i)).leftJustified(kZeilenBreite, '\0', true));
    return ergebnis;
}

}  // namespace LVKopfTabellenDetail

void LVZuschlaegeLesen(qint16 plvKanal, LVKettenDatei& pk7) {
    namespace D = LVKopfTabellenDetail;
    auto& t = currentProject().gLVZuschlaege;
    t.fill(LVZuschlag{});
    const QList<QByteArray> zeilen =
        D::KetteLesen(plvKanal, pk7, GLTyp::Field<GLTyp::LVProjektSatz>("PtrZuschlaege"), QStringLiteral("Z"),
                      static_cast<int>(t.size()) - 1, QStringLiteral(" für ´Zuschlagsätze´ "));
    for (qsizetype i = 0; i < zeilen.size(); ++i) {
        const GLTyp::LVZuschlagZeile z = GLTyp::LVZuschlagZeile::fromBytes(zeilen.at(i));
        LVZuschlag& e = t[static_cast<size_t>(i + 1)];
        e.Bez = z.Bez;
        e.Satz = z.Satz;
        e.Art = z.Art;
        e.Wert = {z.Wert2, z.Wert3, z.Wert4, z.Wert5, z.Wert6};
    }
}

void LVGeraetefaktorenLesen(qint16 plvKanal, LVKettenDatei& pk7) {
    namespace D = LVKopfTabellenDetail;
    auto& t = currentProject().gLVGeraetefaktoren;
    const QList<QByteArray> zeilen = D::KetteLesen(
        plvKanal, pk7, GLTyp::Field<GLTyp::LVProjektSatz>("PtrGeraetefaktoren"), QStringLiteral("G"),
        static_cast<int>(t.size()) - 1, QStringLiteral(" für ´Gerätefaktoren´ "));
    for (size_t i = 1; i < t.size(); ++i) {
        LVGeraetefaktor& e = t[i];
        const qsizetype z = static_cast<qsizetype>(i) - 1;
        const GLTyp::LVGeraetefaktorZeile zeile = z < zeilen.size()
                                                      ? GLTyp::LVGeraetefaktorZeile::fromBytes(zeilen.at(z))
                                                      : GLTyp::LVGeraetefaktorZeile{};
        e.Art = zeile.Art;
        e.Bez = zeile.Bez;
        e.Wert = {zeile.Wert1, zeile.Wert2, zeile.Wert3, zeile.Wert4};
        if (e.Art == QLatin1String("L") || e.Art == QLatin1String("R")) {
            if (std::fabs(e.Wert[3]) < 0.001) e.Wert[3] = 170.0;
        } else if (e.Art == QLatin1String("V")) {
            e.Wert[3] = 1.0;
        } else {
            e = LVGeraetefaktor{};
            e.Wert[3] = 1.0;
        }
    }
}

}  // namespace zk::a2063
