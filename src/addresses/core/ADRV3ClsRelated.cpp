// The address store object: chain access of the related-data file, the note
// with its warning, the outside ids and the fields of record 2.
#include <algorithm>
#include <vector>

#include "addresses/core/ADRNotiz.h"
#include "addresses/core/ADRV3Cls.h"
#include "base/core/AnsiCodec.h"
#include "base/core/ProgramIdentity.h"
#include "base/core/QuickPak.h"
#include "base/core/TextUtil.h"
#include "base/platform/Interaction.h"
#include "base/platform/Registry.h"
#include "base/secrets/SecretStore.h"
#include "base/storage/ChainTexts.h"
#include "base/storage/Chains.h"
#include "base/storage/FieldAccess.h"

namespace ADRV3ClsRelatedDetail {

constexpr qint16 kBreite = GLTyp::kADFZeilenBreite;

// The fields of record 2 that the properties below read and write.
constexpr const GLTyp::FieldInfo& kEigenerMatch = *GLTyp::FindField(GLTyp::ADRSatz2::kFields, "EigenerMatch");
constexpr const GLTyp::FieldInfo& kUserName = *GLTyp::FindField(GLTyp::ADRSatz2::kFields, "UserName");
constexpr const GLTyp::FieldInfo& kPasswort = *GLTyp::FindField(GLTyp::ADRSatz2::kFields, "PasswortERech");

// The field routines count positions from 1.
constexpr qint16 Position(const GLTyp::FieldInfo& f) { return static_cast<qint16>(f.offset + 1); }
constexpr qint16 Breite(const GLTyp::FieldInfo& f) { return static_cast<qint16>(f.width); }

const QString kPasswortName = QStringLiteral("ERBPassWord");
const QString kUserNameWert = QStringLiteral("ERBUserName");

}  // namespace ADRV3ClsRelatedDetail

bool ADRV3Cls::readText(const QString& art, qint32 kopf, QList<qint32>& bloecke, QString& text) {
    bloecke = emptyList(kTextZeilen + 1);
    bloecke[1] = kopf;
    text.clear();
    if (kopf <= 1) return true;
    return zk::ShowMessages(BIBModul01::DB_TextLines(1, ADRV3ClsRelatedDetail::kBreite, art, key10(),
                                                     adfKanal_, adfHoechster_, bloecke, text, 32));
}

bool ADRV3Cls::writeText(const QString& art, QList<qint32>& bloecke, QString& text, qint32& kopf) {
    if (bloecke.size() < kTextZeilen + 2) bloecke.resize(kTextZeilen + 2, 0);
    // A refused or failed write keeps the old head: the old text stays reachable.
    if (!zk::ShowMessages(BIBModul01::DB_TextLines(2, ADRV3ClsRelatedDetail::kBreite, art, key10(), adfKanal_,
                                                   adfHoechster_, bloecke, text, 32)))
        return false;
    kopf = bloecke[1];
    return true;
}

bool ADRV3Cls::readItems(const QString& art, qint32 kopf, int kapazitaet, QList<qint32>& bloecke,
                         QStringList& zeilen, qint16& anzahl) {
    bloecke = emptyList(kapazitaet + 1);
    bloecke[1] = kopf;
    zeilen = QStringList(kapazitaet + 1);
    anzahl = 0;
    if (kopf <= 1) return true;
    return zk::ShowMessages(BIBModul01::DB_Folgedaten(1, QString(), ADRV3ClsRelatedDetail::kBreite, art,
                                                      key10(), adfKanal_, adfHoechster_, zeilen, bloecke,
                                                      anzahl));
}

bool ADRV3Cls::writeItems(const QString& art, QStringList& zeilen, qint16 anzahl, QList<qint32>& bloecke,
                          qint32& kopf) {
    if (bloecke.size() < anzahl + 2) bloecke.resize(anzahl + 2, 0);
    if (zeilen.size() < anzahl + 1) zeilen.resize(anzahl + 1);
    if (!BIBModul01::DB_Folgedaten(2, QString(), ADRV3ClsRelatedDetail::kBreite, art, key10(), adfKanal_,
                                   adfHoechster_, zeilen, bloecke, anzahl))
        return false;
    kopf = anzahl > 0 ? bloecke[1] : 0;
    return true;
}

// ---- Note ----------------------------------------------------------------

void ADRV3Cls::DimAnmTxtPtr() { anmBloecke_ = emptyList(kTextZeilen + 1); }

QString ADRV3Cls::AnmTxt() {
    QString text;
    readText(QStringLiteral("T"), satz_.zAnm, anmBloecke_, text);
    anmCache_ = text;
    return text;
}

bool ADRV3Cls::AnmTxt(const QString& text) {
    QString t = text;
    return writeText(QStringLiteral("T"), anmBloecke_, t, satz_.zAnm);
}

void ADRV3Cls::GetWarnung(QString& capt, QString& msg, bool crLFWeg) {
    capt.clear();
    msg.clear();
    if (anmCache_.isEmpty()) {
        QList<qint32> eigene;
        readText(QStringLiteral("T"), satz_.zAnm, eigene, anmCache_);
    }
    ADRNotiz::WarnungAusNotiz(anmCache_, capt, msg, crLFWeg);
}

// ---- Outside ids ---------------------------------------------------------

bool ADRV3Cls::OutlookID(int aktion, QString& ids) {
    if (aktion == 1) return readText(QStringLiteral("s"), satz_.zOutl, outlBloecke_, ids);
    if (aktion == 2) return writeText(QStringLiteral("s"), outlBloecke_, ids, satz_.zOutl);
    return false;
}

bool ADRV3Cls::CRMId(int aktion, QString& ids) {
    if (aktion == 1) return readText(QStringLiteral("c"), satz_.zCRM, crmBloecke_, ids);
    if (aktion != 2) return false;
    if (satz_.zCRM != 0) {
        QString alt;
        readText(QStringLiteral("c"), satz_.zCRM, crmBloecke_, alt);
    } else {
        crmBloecke_ = emptyList(kTextZeilen + 1);
    }
    return writeText(QStringLiteral("c"), crmBloecke_, ids, satz_.zCRM);
}

// ---- Record 2 ------------------------------------------------------------

QString ADRV3Cls::EigenerMatch() const {
    namespace D = ADRV3ClsRelatedDetail;
    return zk::QPTrim(BIBModul01::DB_ReadField(adrKanal_, 2, ADRSatzLen(), D::Position(D::kEigenerMatch),
                                               D::Breite(D::kEigenerMatch))
                          .toString());
}

void ADRV3Cls::EigenerMatch(const QString& value) {
    namespace D = ADRV3ClsRelatedDetail;
    if (adrKanal_ < 1 || fileReadOnly_) return;
    BIBModul01::DB_WriteByte(adrKanal_, 2, ADRSatzLen(), D::Position(D::kEigenerMatch),
                             D::Breite(D::kEigenerMatch),
                             BIBModul01::PadRight(value, D::kEigenerMatch.width));
}

QString ADRV3Cls::UserName() const {
    const QString reg =
        BIBModul01::Reg_GetValue(BIBModul01::HKEY_CURRENT_USER, zk::programIdentity().gCommonKey,
                                 ADRV3ClsRelatedDetail::kUserNameWert, QString())
            .toString()
            .trimmed();
    if (!reg.isEmpty()) return reg;
    namespace D = ADRV3ClsRelatedDetail;
    return zk::QPTrim(BIBModul01::DB_ReadField(adrKanal_, 2, ADRSatzLen(), D::Position(D::kUserName),
                                               D::Breite(D::kUserName))
                          .toString());
}

void ADRV3Cls::UserName(const QString& value) {
    namespace D = ADRV3ClsRelatedDetail;
    if (adrKanal_ >= 1 && !fileReadOnly_)
        BIBModul01::DB_WriteByte(adrKanal_, 2, ADRSatzLen(), D::Position(D::kUserName),
                                 D::Breite(D::kUserName), BIBModul01::PadRight(value, D::kUserName.width));
    BIBModul01::Reg_SetValue(BIBModul01::HKEY_CURRENT_USER, zk::programIdentity().gCommonKey,
                             ADRV3ClsRelatedDetail::kUserNameWert, value);
}

QString ADRV3Cls::PasswortERech() const {
    return zk::SecretStore::current().readSecret(ADRV3ClsRelatedDetail::kPasswortName).value_or(QString());
}

void ADRV3Cls::PasswortERech(const QString& value) {
    zk::SecretStore::current().writeSecret(ADRV3ClsRelatedDetail::kPasswortName, value);
    // Neither the shared file nor the settings keep the password: the field of
    // record 2 and any value an older version left in the settings are cleared.
    BIBModul01::Reg_SetValue(BIBModul01::HKEY_CURRENT_USER, zk::programIdentity().gCommonKey,
                             ADRV3ClsRelatedDetail::kPasswortName, QString());
    namespace D = ADRV3ClsRelatedDetail;
    if (adrKanal_ >= 1 && !fileReadOnly_)
        BIBModul01::DB_WriteByte(adrKanal_, 2, ADRSatzLen(), D::Position(D::kPasswort),
                                 D::Breite(D::kPasswort), QString(D::kPasswort.width, QLatin1Char(' ')));
}

// ---- Several chains at once ----------------------------------------------

namespace ADRV3ClsRelatedDetail {

// Line `i` (from 1) of a raw chain, as stored; valid while the chain lives.
QByteArray Zeile(const BIBModul01::RoheKette& k, int i) {
    return QByteArray::fromRawData(k.zeilen.constData() + qsizetype(i - 1) * kBreite, kBreite);
}

// `liste` as `n` zeros, in the room it already has when it has it alone.
void Nullen(QList<qint32>& liste, qsizetype n) {
    if (liste.size() == n && liste.isDetached())
        std::fill(liste.begin(), liste.end(), 0);
    else
        liste = QList<qint32>(n, 0);
}

// The block list of a raw chain as a mode 1 read of `kapazitaet` lines
// leaves it (a chain longer than that grows it).
void BloeckeAlsGelesen(const BIBModul01::RoheKette& k, int kapazitaet, QList<qint32>& bloecke) {
    Nullen(bloecke, std::max<int>(kapazitaet, k.anzahl) + 2);
    for (int i = 1; i <= k.anzahl; ++i) bloecke[i] = k.bloecke.at(i);
}

// The block list of a chain without lines as a mode 1 read leaves it: the head only.
void BloeckeOhneZeilen(int kapazitaet, qint32 kopf, QList<qint32>& bloecke) {
    Nullen(bloecke, kapazitaet + 2);
    bloecke[1] = kopf;
}

// The text of a raw text chain as a mode 1 read gives it: its lines decoded
// in one piece (each byte stands for one character, so the pieces joined are
// the lines joined).
QString TextAusKette(const BIBModul01::RoheKette& k) {
    const QString zeilen = zk::FromAnsi(k.zeilen.constData(), qsizetype(k.anzahl) * kBreite);
    return BIBModul01::DB_TextAusZeilen({QString(), zeilen}, k.anzahl > 0 ? 1 : 0, 32);
}

}  // namespace ADRV3ClsRelatedDetail

void ADRV3Cls::GetKetten(const KettenWahl& wahl, qint16& anzAnsP, QList<zk::adr::AdrBranche>& adrBra,
                         qint16& anzahlBranchen, QString& anmerkung) {
    namespace D = ADRV3ClsRelatedDetail;
    static const QString kArten[] = {QStringLiteral("A"), QStringLiteral("b"), QStringLiteral("T")};
    struct Kette {
        bool gewaehlt;
        const QString& art;
        qint32 kopf;
        int kapazitaet;
    };
    const Kette ketten[] = {{wahl.ansp, kArten[0], satz_.zAnsp, kAnzAnspPers},
                            {wahl.branchen, kArten[1], satz_.zBra, 1},
                            {wahl.anmerkung, kArten[2], satz_.zAnm, kTextZeilen}};
    std::vector<BIBModul01::RoheKette> roh;
    QString schluessel;
    for (const Kette& k : ketten) {
        if (!k.gewaehlt || k.kopf <= 1) continue;
        if (schluessel.isNull()) schluessel = key10();
        BIBModul01::RoheKette r;
        r.kopf = k.kopf;
        r.breite = D::kBreite;
        r.art = k.art;
        r.kapazitaet = static_cast<qint16>(k.kapazitaet);
        r.schluessel = schluessel;
        roh.push_back(std::move(r));
    }
    if (!roh.empty() &&
        BIBModul01::DB_FolgedatenRohLesen(adfKanal_, adfHoechster_, roh) != BIBModul01::RohLesen::Gelesen) {
        if (wahl.ansp) GetAnspPers(anzAnsP);
        if (wahl.branchen) GetAdrBra(adrBra, anzahlBranchen);
        if (wahl.anmerkung) anmerkung = AnmTxt();
        return;
    }
    // The chains read, in the order of `ketten`; a chain without a head has no entry.
    auto naechste = roh.cbegin();
    const auto gelesen = [&](const Kette& k) -> const BIBModul01::RoheKette* {
        if (!k.gewaehlt || k.kopf <= 1) return nullptr;
        return &*naechste++;
    };
    if (wahl.ansp) {
        const BIBModul01::RoheKette* r = gelesen(ketten[0]);
        anzAnsP = 0;
        // The persons straight from the stored bytes: decoding the lines and
        // encoding them again gives the same bytes. The entries read take
        // the places of those before, each decoded when it is first used;
        // only the rest are cleared.
        int n = 0;
        if (r != nullptr) {
            D::BloeckeAlsGelesen(*r, kAnzAnspPers, anspBloecke_);
            anzAnsP = r->anzahl;
            n = std::clamp<int>(anzAnsP, 0, kAnzAnspPers);
        } else {
            D::BloeckeOhneZeilen(kAnzAnspPers, satz_.zAnsp, anspBloecke_);
        }
        anspLeerenAusser(n);
        if (n > 0) anspRoh_ = r->zeilen;
        for (int i = 1; i <= n; ++i) anspRohOffen_.set(static_cast<std::size_t>(i));
    }
    if (wahl.branchen) {
        const BIBModul01::RoheKette* r = gelesen(ketten[1]);
        // Only the first line holds branch numbers.
        QStringList zeilen(2);
        qint16 k = 0;
        if (r != nullptr) {
            D::BloeckeAlsGelesen(*r, 1, braBloecke_);
            k = r->anzahl;
            if (k >= 1) zeilen[1] = zk::FromAnsi(D::Zeile(*r, 1));
        } else {
            D::BloeckeOhneZeilen(1, satz_.zBra, braBloecke_);
        }
        braBloecke_.resize(3, 0);
        braAusZeilen(zeilen, k, adrBra, anzahlBranchen);
    }
    if (wahl.anmerkung) {
        const BIBModul01::RoheKette* r = gelesen(ketten[2]);
        anmerkung.clear();
        if (r != nullptr) {
            D::BloeckeAlsGelesen(*r, kTextZeilen, anmBloecke_);
            anmerkung = D::TextAusKette(*r);
        } else {
            D::BloeckeOhneZeilen(kTextZeilen, satz_.zAnm, anmBloecke_);
        }
        anmCache_ = anmerkung;
    }
}
