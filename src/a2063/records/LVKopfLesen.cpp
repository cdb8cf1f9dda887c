// Reading the header of the current bill of quantities.
#include "a2063/records/LVKopfLesen.h"

#include <array>
#include <cmath>

#include "a2063/records/LVKopfFeld.h"
#include "a2063/records/LVKopfTabellen.h"
#include "a2063/records/LVMaterialListen.h"
#include "base/core/CurrentProject.h"
#include "base/core/FolderSettings.h"
#include "base/core/NumberFormats.h"
#include "base/core/NumberSettings.h"
#include "base/core/QuickPak.h"
#include "base/diag/Trace.h"
#include "base/records/BillOfQuantitiesRecords.h"
#include "base/storage/BoqLookup.h"
#include "base/storage/Chains.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/FieldAccess.h"
#include "base/storage/RecordFileStore.h"

namespace LVKopfLesenDetail {

// Loads the header of a bill of quantities into the global project and number settings. Four fixed
// records are read first; only when all of them are there do the steps spread their values, so a
// failed read leaves the settings as they were. The steps build on each other: names, currency,
// decimals and mode come first, then the mask, the material lists and the tables that depend on
// them. Some old or differing values are also written back to the file on the way.
const QString kModul = QStringLiteral("BIBModul01");
constexpr qint16 kSatzLaenge = GLTyp::kLVSatzLaenge;
constexpr qint32 kErstePosition = GLTyp::kLVErsterPositionsSatz;
constexpr qint16 kZeilenBreite = 117;  // a line of the ".PK7" chains

// The numbering mask the first position's level code gives; empty for none.
QString Maske(const QString& kenn) {
    // Each character stands for one digit of the number. "OG" gives three levels of two digits,
    // two for the position and one for the index, which LVGliederungZerlegen places in slots 2 to
    // 4. Any other code gives an empty mask, and the caller then keeps the stored one.
    if (kenn == QLatin1String("HG")) return QStringLiteral("11223344PPI");
    if (kenn == QLatin1String("OG")) return QStringLiteral("112233PPI");
    if (kenn == QLatin1String("LG")) return QStringLiteral("1122PPI");
    return QString();
}

// A text field without its trailing blanks.
QString Text(const QString& feld) { return zk::QPRTrim(feld); }
// `v` when it lies in von..bis, else `sonst`.
qint16 Bereich(qint16 v, qint16 von, qint16 bis, qint16 sonst) { return v < von || v > bis ? sonst : v; }

// The header records 2, 4, 5 and 17; false when one cannot be read.
struct Kopfsaetze {
    GLTyp::LVKopfSatz r2;
    GLTyp::LVProjektSatz r4;
    GLTyp::LVAbrechnungsSatz r5;
    GLTyp::LVAustauschSatz r17;
};
// The record type supplies both number and size. `satz` is assigned only after a successful read.
template <class Satz>
bool SatzLesen(qint16 kanal, Satz& satz) {
    QByteArray b(Satz::kSize, '\0');
    if (!zk::storage::GetRecord(kanal, Satz::kSatzNr, b).ok()) {
        BIBModul01::Trace1(kModul, QStringLiteral("LVKopfLesen: record {1} not read"), Satz::kSatzNr, 2);
        return false;
    }
    satz = Satz::fromBytes(b);
    return true;
}
bool Lesen(qint16 kanal, Kopfsaetze& k) {
    // Stops at the first record that fails, so the trace names just that one.
    return SatzLesen(kanal, k.r2) && SatzLesen(kanal, k.r4) && SatzLesen(kanal, k.r5) &&
           SatzLesen(kanal, k.r17);
}

// Steps up to the mode: names, currency, decimals, header values.
void Kopfwerte(qint16 kanal, const Kopfsaetze& s) {
    zk::CurrentProject& p = zk::currentProject();
    zk::NumberSettings& n = zk::numberSettings();
    p.gLVKennung() = Text(s.r2.Nummer);
    p.gLVBez1 = Text(s.r2.Bez1);
    p.gLVBez2 = Text(s.r2.Bez2);
    p.gLVGewerk = zk::QPTrim(s.r2.Kennung);
    qint16 namen = 0;
    const std::array<QString, 4> titel{s.r2.Anteil1Titel, s.r2.Anteil2Titel, s.r2.Anteil3Titel,
                                       s.r2.Anteil4Titel};
    for (int i = 1; i <= 4; ++i) {
        p.gLVPreisanteilBez(i) = Text(titel[static_cast<size_t>(i - 1)]);
        // Counts filled titles, not the highest slot in use: titles 1 and 3 alone give 2.
        if (!zk::QPTrim(p.gLVPreisanteilBez(i)).isEmpty()) ++namen;
    }
    p.gLVKopfInt = s.r4.KopfInt;
    n.gLVSymmRunden() = s.r4.SymmRunden;
    // At least 1, because Tabellen caps the component numbers with this count.
    p.gLVPreisanteilAnzahl() = namen == 0 ? qint16(1) : namen;

    p.gLVWaehrung() = Text(s.r2.Waehrung);
    const QString w = zk::UpperTbl(zk::QPTrim(p.gLVWaehrung()));
    // An empty currency or "ÖS" becomes "ATS" in memory and in the file, there filled to six
    // characters. The result of the write is ignored; the value in memory holds either way.
    if (w.isEmpty() || w == QStringLiteral("ÖS")) {
        p.gLVWaehrung() = QStringLiteral("ATS");
        (void)zk::a2063::LVFeldSchreiben<GLTyp::LVKopfSatz>(kanal, "Waehrung",
                                                            QVariant(QStringLiteral("ATS   ")));
    }

    // A value out of range is replaced by the default, not by the nearest limit: 7 gives 2, not 4.
    p.gProjNk = Bereich(s.r2.ProjNk, 0, 4, 2);
    n.gLVStdNk = Bereich(s.r2.StdNk, 0, 3, 2);
    // The project never shows fewer decimals than gLVStdNk: 1 and 3 give 3.
    if (p.gProjNk < n.gLVStdNk) p.gProjNk = n.gLVStdNk;
    p.gLVKopfWert() = s.r2.Mwst;
    p.gLVKopfText() = Text(s.r2.KopfText);
    n.gLVPosNk = Bereich(s.r2.PosNk, 2, 3, 2);
    p.gLVKennzeichen = Text(s.r2.Feld169);
    p.gLVArt() = Bereich(s.r4.LVArt, 1, 10, 1);
    p.gA2063Version() = s.r17.A2063Version;
    p.gLVModus = BIBModul01::PLV_LiesModus(kanal, true);
    // Must follow the range checks above, whose results it overrides. gLVPosNk keeps its value.
    if (p.gLVModus == 2) {
        p.gProjNk = 2;
        n.gLVStdNk = 2;
    }
}

// The numbering mask; in the exchange mode the first position's level code
// gives it, written back when it differs.
void Gliederung(qint16 kanal, qint32 letzterSatz, const Kopfsaetze& s) {
    zk::CurrentProject& p = zk::currentProject();
    p.gLVGliederung = Text(s.r2.Gliederung);
    // Needs the mode set by Kopfwerte. Without a record behind the header records there is no
    // first position to ask.
    if (p.gLVModus != 2 || letzterSatz <= GLTyp::kLVKopfSaetze) return;
    QByteArray erste(kSatzLaenge, '\0');
    if (!zk::storage::GetRecord(kanal, kErstePosition, erste).ok()) return;
    const QString maske = Maske(GLTyp::LVPosSatz::fromBytes(erste).Kenn);
    if (maske.isEmpty() || maske == p.gLVGliederung) return;
    // Filling to the field's full width clears the rest of a longer mask: "1122PPI" over
    // "11223344PPI" must not leave "4PPI" behind.
    constexpr int kBreite = GLTyp::Field<GLTyp::LVKopfSatz>("Gliederung").width;
    (void)zk::a2063::LVFeldSchreiben<GLTyp::LVKopfSatz>(kanal, "Gliederung",
                                                        QVariant(maske.leftJustified(kBreite)));
    p.gLVGliederung = maske;
}

// The two material lists: the bill's own in the project folder, the
// second in the master-data folder.
void MaterialListen(const Kopfsaetze& s) {
    zk::CurrentProject& p = zk::currentProject();
    const QString name1 = Text(s.r4.Projektname);
    // Kept without the extension, which is added only for the call.
    p.gPreisliste = p.gProjektPf() + name1;
    // Carries the present values in and the list's values out. The yes/no setting travels as 1 or
    // 0, and any value but 0 comes back as true.
    zk::a2063::MaterialListenKopf m1{p.gLVMatWaehrung, p.gPrLiNk, qint16(p.gLVMatMitProzent ? 1 : 0)};
    zk::a2063::MaterialListeLesen(p.gPreisliste + QStringLiteral(".BML"), 100, p.gLVWaehrung(), m1);
    p.gLVMatWaehrung = m1.waehrung;
    p.gPrLiNk = m1.nk;
    p.gLVMatMitProzent = m1.schalter != 0;

    p.gLVMatListe2 = zk::QPTrim(s.r4.MaterialListe2);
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
    // Limits each number to the components present: with two of them, a stored 4 becomes 2. Needs
    // the count from Kopfwerte.
    for (int i = 0; i < 10; ++i)
        p.gLVAnteilIndex[static_cast<size_t>(i)] =
            std::min(s.r4.AnteilIndex[static_cast<size_t>(i)], p.gLVPreisanteilAnzahl());
    zk::a2063::LVKettenDatei pk7;
    QStringList zeilen;
    QList<qint32> bloecke;
    qint16 anzahl = 0;
    bool offen = false;
    const QString datei = p.gProjekt + QStringLiteral(".PK7");
    // A missing or unopened file resets `pk7`, dropping whatever the attempt left in it. The two
    // table readers still run, and the close below is skipped unless there is a channel.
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

// `letzterSatz` only tells whether the bill has positions. A false result comes before any setting
// is touched.
bool LVKopfLesen(qint16& kanal, qint32 letzterSatz) {
    namespace D = LVKopfLesenDetail;
    // No open file: nothing is read and no repair is written anywhere.
    if (kanal < 1) {
        BIBModul01::Trace1(D::kModul, QStringLiteral("LVKopfLesen: no channel ({1})"), kanal, 2);
        return false;
    }
    D::Kopfsaetze s;
    if (!D::Lesen(kanal, s)) return false;
    zk::CurrentProject& p = zk::currentProject();
    zk::NumberSettings& n = zk::numberSettings();

    // Kopfwerte has to run first: the mask needs the mode, the material lists need the repaired
    // currency.
    D::Kopfwerte(kanal, s);
    D::Gliederung(kanal, letzterSatz, s);
    D::MaterialListen(s);

    p.gLVKopfText2 = D::Text(s.r4.KopfText2);
    n.gLVRechenNk = D::Bereich(s.r4.RechenNk, 4, 8, 4);
    p.gLVRundung = D::Text(s.r4.Rundung);
    if (p.gLVRundung.isEmpty()) p.gLVRundung = QStringLiteral("D");
    // At least gLVStdNk, which mode 2 may have set to 2: a stored 1 then becomes 2.
    n.gLVNkZusatz = std::max(s.r4.NkZusatz, n.gLVStdNk);

    D::Tabellen(kanal, s);

    n.gLVAbrNk = s.r5.AbrNk;
    // Only 2 and 3 are accepted; anything else becomes 2.
    if (n.gLVAbrNk != 2 && n.gLVAbrNk != 3) n.gLVAbrNk = 2;
    p.gLVAbrWert = s.r5.AbrWert;
    p.gLVAbrText1 = D::Text(s.r5.AbrText1);
    p.gLVAbrText2 = D::Text(s.r5.AbrText2);

    QString verworfen;
    PLV_KopfWerteLesen(verworfen, p.gLVUmrFaktor, p.gLVUmrWaehrung());
    // A factor of practically 0 counts as not set and becomes 1.
    if (std::fabs(p.gLVUmrFaktor) < 0.0000001) p.gLVUmrFaktor = 1.0;
    // Compares with the repaired currency, so a bill stored in "ÖS" and converted to "ATS" also
    // gets the factor 1.
    if (p.gLVUmrWaehrung() == p.gLVWaehrung()) p.gLVUmrFaktor = 1.0;

    // Comes last, when all the decimal counts above have their final values.
    G_InitZahlenFormate();
    return true;
}

}  // namespace BIBModul01
