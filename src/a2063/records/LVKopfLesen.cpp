// Reading the header of the current bill of quantities.
#include "a2063/records/LVKopfLesen.h"

#include <array>
#include <cmath>

#include "a2063/records/LVKopfFeld.h"
#include "a2063/records/LVKopfFelder.h"
#include "a2063/records/LVKopfTabellen.h"
#include "a2063/records/LVMaterialListen.h"
#include "base/core/CurrentProject.h"
#include "base/core/FolderSettings.h"
#include "base/core/NumberFormats.h"
#include "base/core/NumberSettings.h"
#include "base/diag/Trace.h"
#include "base/storage/BoqLookup.h"
#include "base/storage/Chains.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/FieldAccess.h"
#include "base/storage/RecordFileStore.h"

namespace LVKopfLesenDetail {

namespace F = zk::a2063::LVKopfFelder;

const QString kModul = QStringLiteral("BIBModul01");
constexpr qint16 kSatzLaenge = GLTyp::kLVSatzLaenge;
constexpr qint32 kErstePosition = GLTyp::kLVErsterPositionsSatz;
constexpr qint16 kZeilenBreite = 117;  // a line of the ".PK7" chains

// The numbering mask the first position's level code gives; empty for none.
QString Maske(const QString& kenn) {
    if (kenn == QLatin1String("HG")) return QStringLiteral("11223344PPI");
    if (kenn == QLatin1String("OG")) return QStringLiteral("112233PPI");
    if (kenn == QLatin1String("LG")) return QStringLiteral("1122PPI");
    return QString();
}

// The header records 2, 4, 5 and 17; false when one cannot be read.
struct Kopfsaetze {
    QByteArray r2, r4, r5, r17;
};
bool Lesen(qint16 kanal, Kopfsaetze& k) {
    for (auto [nr, b] : {std::pair{2, &k.r2}, {4, &k.r4}, {5, &k.r5}, {17, &k.r17}}) {
        *b = QByteArray(kSatzLaenge, '\0');
        if (!zk::storage::GetRecord(kanal, nr, *b).ok()) {
            BIBModul01::Trace1(kModul, QStringLiteral("LVKopfLesen: record {1} not read"), nr, 2);
            return false;
        }
    }
    return true;
}

// Steps up to the mode: names, currency, decimals, header values.
void Kopfwerte(qint16 kanal, const Kopfsaetze& s) {
    zk::CurrentProject& p = zk::currentProject();
    zk::NumberSettings& n = zk::numberSettings();
    p.gLVKennung() = F::Text(s.r2, 1, 12);
    p.gLVBez1 = F::Text(s.r2, 13, 43);
    p.gLVBez2 = F::Text(s.r2, 56, 43);
    p.gLVGewerk = zk::QPTrim(F::Text(s.r2, 99, 15));
    qint16 namen = 0;
    for (int i = 1; i <= 4; ++i) {
        p.gLVPreisanteilBez(i) = F::Text(s.r2, 114 + 10 * (i - 1), 10);
        if (!zk::QPTrim(p.gLVPreisanteilBez(i)).isEmpty()) ++namen;
    }
    p.gLVKopfInt = F::Int(s.r4, 335);
    n.gLVSymmRunden() = F::Int(s.r4, 361);
    p.gLVPreisanteilAnzahl() = namen == 0 ? qint16(1) : namen;

    p.gLVWaehrung() = F::Text(s.r2, 154, 6);
    const QString w = zk::UpperTbl(zk::QPTrim(p.gLVWaehrung()));
    if (w.isEmpty() || w == QStringLiteral("ÖS")) {
        p.gLVWaehrung() = QStringLiteral("ATS");
        (void)zk::a2063::LVFeldSchreiben<GLTyp::LVKopfSatz>(kanal, "Waehrung",
                                                            QVariant(QStringLiteral("ATS   ")));
    }

    p.gProjNk = F::Bereich(F::Int(s.r2, 371), 0, 4, 2);
    n.gLVStdNk = F::Bereich(F::Int(s.r2, 160), 0, 3, 2);
    if (p.gProjNk < n.gLVStdNk) p.gProjNk = n.gLVStdNk;
    p.gLVKopfWert() = F::Double(s.r2, 162);
    p.gLVKopfText() = F::Text(s.r2, 212, 10);
    n.gLVPosNk = F::Bereich(F::Int(s.r2, 236), 2, 3, 2);
    p.gLVKennzeichen = F::Text(s.r2, 170, 1);
    p.gLVArt() = F::Bereich(F::Int(s.r4, 357), 1, 10, 1);
    p.gA2063Version() = F::Int(s.r17, 217);
    p.gLVModus = BIBModul01::PLV_LiesModus(kanal, true);
    if (p.gLVModus == 2) {
        p.gProjNk = 2;
        n.gLVStdNk = 2;
    }
}

// The numbering mask; in the exchange mode the first position's level code
// gives it, written back when it differs.
void Gliederung(qint16 kanal, qint32 letzterSatz, const Kopfsaetze& s) {
    zk::CurrentProject& p = zk::currentProject();
    p.gLVGliederung = F::Text(s.r2, 222, 14);
    if (p.gLVModus != 2 || letzterSatz <= GLTyp::kLVKopfSaetze) return;
    QByteArray erste(kSatzLaenge, '\0');
    if (!zk::storage::GetRecord(kanal, kErstePosition, erste).ok()) return;
    const QString maske = Maske(GLTyp::LVPosSatz::fromBytes(erste).Kenn);
    if (maske.isEmpty() || maske == p.gLVGliederung) return;
    constexpr int kBreite = GLTyp::Field<GLTyp::LVKopfSatz>("Gliederung").width;
    (void)zk::a2063::LVFeldSchreiben<GLTyp::LVKopfSatz>(kanal, "Gliederung",
                                                        QVariant(maske.leftJustified(kBreite)));
    p.gLVGliederung = maske;
}

// The two material lists: the bill's own in the project folder, the
// second in the master-data folder.
void MaterialListen(const Kopfsaetze& s) {
    zk::CurrentProject& p = zk::currentProject();
    const QString name1 = F::Text(s.r4, 1, 43);
    p.gPreisliste = p.gProjektPf() + name1;
    zk::a2063::MaterialListenKopf m1{p.gLVMatWaehrung, p.gPrLiNk, qint16(p.gLVMatMitProzent ? 1 : 0)};
    zk::a2063::MaterialListeLesen(p.gPreisliste + QStringLiteral(".BML"), 100, p.gLVWaehrung(), m1);
    p.gLVMatWaehrung = m1.waehrung;
    p.gPrLiNk = m1.nk;
    p.gLVMatMitProzent = m1.schalter != 0;

    p.gLVMatListe2 = zk::QPTrim(F::Text(s.r4, 44, 43));
    zk::a2063::MaterialListenKopf m2{p.gLVMat2Waehrung, p.gLVMat2Nk, p.gLVMat2Flag};
    zk::a2063::MaterialListeLesen(zk::folderSettings().glStmPf + p.gLVMatListe2 + QStringLiteral(".BML"), 103,
                                  p.gLVWaehrung(), m2);
    p.gLVMat2Waehrung = m2.waehrung;
    p.gLVMat2Nk = m2.nk;
    p.gLVMat2Flag = m2.schalter;
}

// The price-component numbers and the two tables of the ".PK7".
void Tabellen(qint16 kanal, const Kopfsaetze& s) {
    zk::CurrentProject& p = zk::currentProject();
    for (int i = 0; i < 10; ++i)
        p.gLVAnteilIndex[static_cast<size_t>(i)] =
            std::min(F::Int(s.r4, 105 + 2 * i), p.gLVPreisanteilAnzahl());
    zk::a2063::LVKettenDatei pk7;
    QStringList zeilen;
    QList<qint32> bloecke;
    qint16 anzahl = 0;
    bool offen = false;
    const QString datei = p.gProjekt + QStringLiteral(".PK7");
    if (!zk::Exist(datei) ||
        !BIBModul01::DB_Folgedaten(BIBModul01::FolgedatenModus::Oeffnen, datei, kZeilenBreite, {}, {},
                                   pk7.kanal, pk7.hoechster, zeilen, bloecke, anzahl, &offen))
        pk7 = {};
    zk::a2063::LVZuschlaegeLesen(kanal, pk7);
    zk::a2063::LVGeraetefaktorenLesen(kanal, pk7);
    if (pk7.kanal > 0) BIBModul01::DB_Close(pk7.kanal, offen);
}

}  // namespace LVKopfLesenDetail

namespace BIBModul01 {

bool LVKopfLesen(qint16& kanal, qint32 letzterSatz) {
    namespace D = LVKopfLesenDetail;
    namespace F = zk::a2063::LVKopfFelder;
    // No open file: nothing is read and no repair is written anywhere.
    if (kanal < 1) {
        BIBModul01::Trace1(D::kModul, QStringLiteral("LVKopfLesen: no channel ({1})"), kanal, 2);
        return false;
    }
    D::Kopfsaetze s;
    if (!D::Lesen(kanal, s)) return false;
    zk::CurrentProject& p = zk::currentProject();
    zk::NumberSettings& n = zk::numberSettings();

    D::Kopfwerte(kanal, s);
    D::Gliederung(kanal, letzterSatz, s);
    D::MaterialListen(s);

    p.gLVKopfText2 = F::Text(s.r4, 87, 15);
    n.gLVRechenNk = F::Bereich(F::Int(s.r4, 102), 4, 8, 4);
    p.gLVRundung = F::Text(s.r4, 104, 1);
    if (p.gLVRundung.isEmpty()) p.gLVRundung = QStringLiteral("D");
    n.gLVNkZusatz = std::max(F::Int(s.r4, 214), n.gLVStdNk);

    D::Tabellen(kanal, s);

    n.gLVAbrNk = F::Int(s.r5, 1);
    if (n.gLVAbrNk != 2 && n.gLVAbrNk != 3) n.gLVAbrNk = 2;
    p.gLVAbrWert = F::Int(s.r5, 3);
    p.gLVAbrText1 = F::Text(s.r5, 204, 30);
    p.gLVAbrText2 = F::Text(s.r5, 234, 30);

    QString verworfen;
    PLV_KopfWerteLesen(verworfen, p.gLVUmrFaktor, p.gLVUmrWaehrung());
    if (std::fabs(p.gLVUmrFaktor) < 0.0000001) p.gLVUmrFaktor = 1.0;
    if (p.gLVUmrWaehrung() == p.gLVWaehrung()) p.gLVUmrFaktor = 1.0;

    G_InitZahlenFormate();
    return true;
}

}  // namespace BIBModul01
