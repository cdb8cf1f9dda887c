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

// The lines and the block list of a raw chain as a mode 1 read of
// `kapazitaet` lines leaves them (a chain longer than that grows both).
// Without `zeilen`, only the block list.
void AlsGelesen(const BIBModul01::RoheKette& k, int kapazitaet, QStringList* zeilen, QList<qint32>& bloecke) {
    const int n = std::max<int>(kapazitaet, k.anzahl);
    if (zeilen != nullptr) *zeilen = QStringList(n + 1);
    bloecke = QList<qint32>(n + 2, 0);
    for (int i = 1; i <= k.anzahl; ++i) {
        if (zeilen != nullptr) (*zeilen)[i] = zk::FromAnsi(Zeile(k, i));
        bloecke[i] = k.bloecke.at(i);
    }
}

}  // namespace ADRV3ClsRelatedDetail

void ADRV3Cls::GetKetten(const KettenWahl& wahl, qint16& anzAnsP, QList<zk::adr::AdrBranche>& adrBra,
                         qint16& anzahlBranchen, QString& anmerkung) {
    namespace D = ADRV3ClsRelatedDetail;
    struct Kette {
        bool gewaehlt;
        const char* art;
        qint32 kopf;
        int kapazitaet;
    };
    const Kette ketten[] = {{wahl.ansp, "A", satz_.zAnsp, kAnzAnspPers},
                            {wahl.branchen, "b", satz_.zBra, 1},
                            {wahl.anmerkung, "T", satz_.zAnm, kTextZeilen}};
    std::vector<BIBModul01::RoheKette> roh;
    for (const Kette& k : ketten) {
        if (!k.gewaehlt || k.kopf <= 1) continue;
        BIBModul01::RoheKette r;
        r.kopf = k.kopf;
        r.breite = D::kBreite;
        r.art = QString::fromLatin1(k.art);
        r.kapazitaet = static_cast<qint16>(k.kapazitaet);
        r.schluessel = key10();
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
    QStringList zeilen;
    if (wahl.ansp) {
        const BIBModul01::RoheKette* r = gelesen(ketten[0]);
        anzAnsP = 0;
        // The persons straight from the stored bytes: decoding the lines and
        // encoding them again gives the same bytes.
        anspLeeren();
        if (r != nullptr) {
            D::AlsGelesen(*r, kAnzAnspPers, nullptr, anspBloecke_);
            anzAnsP = r->anzahl;
            anspBenutzt_ = std::min<int>(anzAnsP, kAnzAnspPers);
            for (int i = 1; i <= anspBenutzt_; ++i)
                ansp_[static_cast<std::size_t>(i)] = GLTyp::AnspPersSatz::fromBytes(D::Zeile(*r, i));
        } else {
            anspBloecke_ = emptyList(kAnzAnspPers + 1);
            anspBloecke_[1] = satz_.zAnsp;
        }
    }
    if (wahl.branchen) {
        const BIBModul01::RoheKette* r = gelesen(ketten[1]);
        qint16 k = 0;
        if (r != nullptr) {
            D::AlsGelesen(*r, 1, &zeilen, braBloecke_);
            k = r->anzahl;
        } else {
            zeilen = QStringList(2);
            braBloecke_ = emptyList(2);
            braBloecke_[1] = satz_.zBra;
        }
        braBloecke_.resize(3, 0);
        braAusZeilen(zeilen, k, adrBra, anzahlBranchen);
    }
    if (wahl.anmerkung) {
        const BIBModul01::RoheKette* r = gelesen(ketten[2]);
        anmerkung.clear();
        if (r != nullptr) {
            D::AlsGelesen(*r, kTextZeilen, &zeilen, anmBloecke_);
            anmerkung = BIBModul01::DB_TextAusZeilen(zeilen, r->anzahl, 32);
        } else {
            anmBloecke_ = emptyList(kTextZeilen + 1);
            anmBloecke_[1] = satz_.zAnm;
        }
        anmCache_ = anmerkung;
    }
}
