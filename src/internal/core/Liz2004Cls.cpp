#include "internal/core/Liz2004Cls.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <utility>

#include <QStringList>

#include "addresses/core/ADRV3Cls.h"
#include "base/core/AnsiCodec.h"
#include "base/core/CurrentProject.h"
#include "base/core/FieldPacking.h"
#include "base/core/FolderSettings.h"
#include "base/core/ProgramIdentity.h"
#include "base/core/QuickPak.h"
#include "base/core/TextUtil.h"
#include "base/diag/Trace.h"
#include "base/platform/Interaction.h"
#include "base/storage/Chains.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/KeyedFile.h"
#include "base/storage/RecordCheck.h"
#include "base/storage/RecordFileStore.h"
#include "internal/core/LizZeileLesen.h"
#include "pricelist/core/PreislisteDatei.h"

namespace Liz2004ClsDetail {

constexpr qint16 kZeilenBreite = GLTyp::LizZeileSatz::kSize;  // one module line per block
constexpr const GLTyp::FieldInfo& kMatch = *GLTyp::FindField(GLTyp::LizKopfSatz::kFields, "Match");
constexpr const GLTyp::FieldInfo& kLock = *GLTyp::FindField(GLTyp::LizKopfSatz::kFields, "TableLock");
static_assert(kLock.width == 6);

zk::storage::HeldKey Schluessel(const QString& match) {
    return {zk::ToAnsi(BIBModul01::PadRight(match, kMatch.width)), kMatch.offset, kMatch.width};
}

GLTyp::LizZeileSatz LeereZeile() { return GLTyp::LizZeileSatz::fromBytes(QByteArray()); }

}  // namespace Liz2004ClsDetail

Liz2004Cls::Liz2004Cls()
    : basis_(zk::folderSettings().glAdrPf + QStringLiteral("STAMM___")),
      zeilen_(kMaxFolgeZ + 1, Liz2004ClsDetail::LeereZeile()),
      zeilenQuelle_(qsizetype(kMaxFolgeZ) * Liz2004ClsDetail::kZeilenBreite, '\0'),
      quelleGilt_(kMaxFolgeZ + 1, false),
      bloecke_(kMaxFolgeZ + 2, 0) {}

Liz2004Cls::~Liz2004Cls() { CloseLizenz(); }

bool Liz2004Cls::OpenLizenz() {
    QString liv = basis_ + QStringLiteral(".LIV");
    const bool livOk = BIBModul01::DB_Open(liv, 100, livKanal_, livInd_, livOffen_) && livKanal_ > 0;
    bool lifOk = false;
    if (livOk) {
        QString lif = basis_ + QStringLiteral(".LIF");
        lifOk = BIBModul01::DB_Open(lif, 200, lifKanal_, lifHoechster_, lifOffen_) && lifKanal_ > 0;
    }
    if (lifOk) {
        // Read-only: the address properties only show the customer's address.
        adr_ = std::make_unique<ADRV3Cls>();
        adrOffen_ = adr_->OpenADRLesend();
    }
    if (!livOk || !lifOk) return false;
    QString zmp = zk::currentProject().gPreisliste + QStringLiteral(".ZMP");
    return modZk4_01::PreislisteOeffnen(zmp, 102, zmpKanal_, zmpInd_, zmpOffen_) && zmpKanal_ > 0;
}

void Liz2004Cls::CloseLizenz() {
    BIBModul01::DB_Close(zmpKanal_, zmpOffen_);
    if (adr_) adr_->CloseADR();
    adrOffen_ = false;
    BIBModul01::DB_Close(lifKanal_, lifOffen_);
    BIBModul01::DB_Close(livKanal_, livOffen_);
}

bool Liz2004Cls::PutIndex(qint32 letzter) { return BIBModul01::DB_PutIndex(letzter, livKanal_); }

qint32 Liz2004Cls::LizSatzNrvonMatch(const QString& match) {
    QString key = match;
    qint32 letzter = livInd_;
    qint32 satzNr = 0;
    bool gefunden = false;
    if (!BIBModul01::DB_Seek(key, letzter, kSchluesselArt, livKanal_, satzNr, gefunden) || !gefunden)
        return 0;
    return satzNr;
}

bool Liz2004Cls::GetLizenz(qint32& satzNr) {
    namespace D = Liz2004ClsDetail;
    if (!konvertierung_) satzNr = std::min(std::max(satzNr, kErsterSatz), std::max(livInd_, kErsterSatz));
    QByteArray satz;
    const bool wiederholt = gelesenSatz_ == satzNr && !konvertierung_;
    const bool kopfOk = zk::storage::GetRecord(livKanal_, satzNr, satz).ok();
    kopf_ = GLTyp::LizKopfSatz::fromBytes(satz);
    // What was stored at the last read, to tell whether this read finds the same.
    const QByteArray vorherKopf = std::exchange(gelesenKopf_, satz),
                     vorherZeilen = std::exchange(gelesenZeilen_, QByteArray());
    const QList<qint32> vorherBloecke = std::exchange(gelesenBloecke_, QList<qint32>());
    const bool vorherGueltig = std::exchange(gelesenGueltig_, false) && gelesenSatz_ == satzNr;
    // Memory holds what the last read of this record decoded, unchanged since.
    const bool wieVorher = std::exchange(wieGelesen_, false) && vorherGueltig && !konvertierung_;
    gelesenSatz_ = satzNr;
    if (gelesenKopf_.size() >= D::kLock.offset + D::kLock.width)
        gelesenKopf_.replace(D::kLock.offset, D::kLock.width, QByteArray(D::kLock.width, ' '));
    const auto vergleichen = [&] {
        if (!(vorherGueltig && gelesenGueltig_ && vorherKopf == gelesenKopf_ &&
              vorherZeilen == gelesenZeilen_ && vorherBloecke == gelesenBloecke_))
            ++lesestand_;
    };

    // The address: an exact match only; none gives empty address data.
    adrSatz_ = 0;
    if (adr_ && adrOffen_) {
        QString match = kopf_.Match;
        adrSatz_ = adr_->AdrSatzNrvonMatch(match);
        if (adrSatz_ > 0) {
            qint32 n = adrSatz_;
            adr_->GetADR(n);
        } else {
            adr_->InitialisiereADRType();
        }
    }

    // Lines stored as the last read found them are what memory holds: read
    // again under a lock, a customer nobody changed is not decoded twice.
    BIBModul01::RoheKette roh;
    const bool rohGelesen = kopfOk && kopf_.zLiz > 1 && ketteRoh(kopf_, roh);
    if (wieVorher && kopfOk && vorherKopf == gelesenKopf_ &&
        (kopf_.zLiz <= 0 || (rohGelesen && roh.zeilen == vorherZeilen && roh.bloecke == vorherBloecke))) {
        gelesenZeilen_ = std::move(roh.zeilen);
        gelesenBloecke_ = std::move(roh.bloecke);
        gelesenGueltig_ = true;
        kettenFehler_ = false;
        geladen_ = true;
        curSaNr_ = satzNr;
        wieGelesen_ = true;
        vergleichen();
        return true;
    }

    bloecke_ = QList<qint32>(kMaxFolgeZ + 2, 0);
    kettenFehler_ = !kopfOk;
    if (rohGelesen) {
        // Read again, the lines whose bytes stayed are kept, not decoded anew.
        bloecke_[1] = kopf_.zLiz;
        zeilenAus(roh, wiederholt);
        geladen_ = true;
        curSaNr_ = satzNr;
        wieGelesen_ = true;
        vergleichen();
        return true;
    }
    zeilenLeeren();

    if (kopfOk && kopf_.zLiz > 0) {
        bloecke_[1] = kopf_.zLiz;
        QStringList texte(kMaxFolgeZ + 1);
        qint16 anzahl = 0;
        const bool gelesen = zk::ShowMessages(BIBModul01::DB_Folgedaten(
            BIBModul01::FolgedatenModus::Lesen, QString(), D::kZeilenBreite, QStringLiteral("L"), kopf_.Match,
            lifKanal_, lifHoechster_, texte, bloecke_, anzahl));
        if (!gelesen || anzahl > kMaxFolgeZ) {
            // Lines that could not be read whole are not shown half: the
            // customer keeps its chain on disk and cannot be written over it.
            if (anzahl > kMaxFolgeZ)
                BIBModul01::Trace1(QStringLiteral("Liz2004Cls"),
                                   QStringLiteral("run-time error: {1} module lines in one chain"), anzahl,
                                   1);
            kettenFehler_ = true;
            bloecke_ = QList<qint32>(kMaxFolgeZ + 2, 0);
        } else {
            for (int i = 1; i <= anzahl; ++i)
                zeilen_[i] = GLTyp::LizZeileSatz::fromBytes(zk::ToAnsi(texte.at(i)));
            ruecksetzenBis_ = anzahl;
            bloecke_.resize(kMaxFolgeZ + 2, 0);
        }
    }
    // A header without lines compares by the header alone.
    gelesenGueltig_ = kopfOk && kopf_.zLiz <= 0;
    wieGelesen_ = gelesenGueltig_;
    geladen_ = true;
    curSaNr_ = satzNr;
    vergleichen();
    return !kettenFehler_;
}

// The chain of `kopf`'s lines, raw, as stored. False when the chain does not
// pass its checks or is longer than 250 lines: the text read then shows what
// is wrong.
bool Liz2004Cls::ketteRoh(const GLTyp::LizKopfSatz& kopf, BIBModul01::RoheKette& kette) {
    namespace D = Liz2004ClsDetail;
    std::vector<BIBModul01::RoheKette> roh(1);
    BIBModul01::RoheKette& k = roh.front();
    k.kopf = kopf.zLiz;
    k.breite = D::kZeilenBreite;
    k.art = QStringLiteral("L");
    k.kapazitaet = kMaxFolgeZ;
    k.schluessel = kopf.Match;
    if (BIBModul01::DB_FolgedatenRohLesen(lifKanal_, lifHoechster_, roh) != BIBModul01::RohLesen::Gelesen ||
        k.anzahl > kMaxFolgeZ || k.zeilen.size() < qsizetype(k.anzahl) * k.breite)
        return false;
    kette = std::move(k);
    return true;
}

// The lines straight from the stored bytes (decoding them and encoding them
// again gives the same bytes).
void Liz2004Cls::zeilenAus(const BIBModul01::RoheKette& k, bool wiederholt) {
    namespace D = Liz2004ClsDetail;
    bool geaendert = false;
    for (int i = 1; i <= k.anzahl; ++i) {
        const char* bytes = k.zeilen.constData() + qsizetype(i - 1) * D::kZeilenBreite;
        char* quelle = zeilenQuelle_.data() + qsizetype(i - 1) * D::kZeilenBreite;
        bloecke_[i] = k.bloecke.at(i);
        if (wiederholt && quelleGilt_[size_t(i)] && std::memcmp(quelle, bytes, D::kZeilenBreite) == 0)
            continue;
        LizZeileLesen::Lesen(bytes, zeilen_[i]);
        std::memcpy(quelle, bytes, D::kZeilenBreite);
        quelleGilt_[size_t(i)] = true;
        geaendert = true;
    }
    // The lines after the chain's last are blank.
    static const GLTyp::LizZeileSatz leer = D::LeereZeile();
    for (int i = k.anzahl + 1; i <= ruecksetzenBis_; ++i) {
        zeilen_[i] = leer;
        quelleGilt_[size_t(i)] = false;
        geaendert = true;
    }
    ruecksetzenBis_ = k.anzahl;
    if (geaendert) ++zeilenstand_;
    gelesenZeilen_ = k.zeilen;
    gelesenBloecke_ = k.bloecke;
    gelesenGueltig_ = true;
}

bool Liz2004Cls::PutLizenz(qint32& satzNr) { return putLizenz(satzNr, false); }

bool Liz2004Cls::PutLizenzFreigeben(qint32& satzNr) { return putLizenz(satzNr, true); }

bool Liz2004Cls::putLizenz(qint32& satzNr, bool freigeben) {
    namespace D = Liz2004ClsDetail;
    if (!geladen_) return false;
    wieGelesen_ = false;  // what is written is read back afresh
    if (kettenFehler_) {
        BIBModul01::Trace1(QStringLiteral("Liz2004Cls"),
                           QStringLiteral("{1} not written: its lines were not read whole"), kopf_.Match, 1);
        return false;
    }
    int n = 0;
    for (int i = BelegteZeilen(); i >= 1 && n == 0; --i)
        if (!zk::QPBlank(zeilen_.at(i).ModulNr)) n = i;
    if (n == 0) {
        kopf_.zLiz = 0;
    } else {
        QStringList texte(n + 1);
        // A line as read is written from the bytes it was decoded from: encoding it gives them again.
        for (int i = 1; i <= n; ++i)
            texte[i] = quelleGilt_[size_t(i)]
                           ? zk::FromAnsi(zeilenQuelle_.constData() + qsizetype(i - 1) * D::kZeilenBreite,
                                          D::kZeilenBreite)
                           : zk::FromAnsi(zeilen_.at(i).toBytes());
        qint16 anzahl = qint16(n);
        if (!BIBModul01::DB_Folgedaten(BIBModul01::FolgedatenModus::Schreiben, QString(), D::kZeilenBreite,
                                       QStringLiteral("L"), kopf_.Match, lifKanal_, lifHoechster_, texte,
                                       bloecke_, anzahl))
            return false;
        kopf_.zLiz = bloecke_.at(1);
    }
    satzNr = std::max(satzNr, kErsterSatz);
    // The header as it stands in memory, but with the lock field as the file
    // holds it now: a mark another user set meanwhile stays; this user's own
    // is blanked when it is to be freed.
    const QByteArray neu = kopf_.toBytes();
    const QString eigener = zk::QPTrim(zk::programIdentity().glUsr);
    bool freigegeben = false;
    const auto setzen = [&](QByteArray& satz) {
        QByteArray sperre = satz.mid(D::kLock.offset, D::kLock.width);
        freigegeben =
            freigeben && !konvertierung_ && !eigener.isEmpty() && zk::QPTrim(zk::FromAnsi(sperre)) == eigener;
        if (freigegeben) sperre = QByteArray(D::kLock.width, ' ');
        satz = neu;
        satz.replace(D::kLock.offset, D::kLock.width, sperre);
        return true;
    };
    if (konvertierung_) {
        QByteArray satz;
        if (!zk::storage::GetRecord(livKanal_, satzNr, satz).ok()) return false;
        satz.resize(kLIVSaLen, '\0');
        setzen(satz);
        return zk::storage::PutRecord(livKanal_, satzNr, satz).ok();
    }
    satzNr = std::min(satzNr, std::max(livInd_, kErsterSatz));
    const auto suchen = [&] { return LizSatzNrvonMatch(kopf_.Match); };
    const zk::storage::CheckedChange done =
        zk::storage::ChangeCheckedRecord(livKanal_, satzNr, D::Schluessel(kopf_.Match), setzen, suchen);
    if (done == zk::storage::CheckedChange::Gone) {
        zk::Interaction::current().messageBox({QStringLiteral("Datensatz konnte nicht geschrieben werden"),
                                               QStringLiteral("ACHTUNG"), zk::MsgStyle::vbOKOnly});
        return false;
    }
    if (done != zk::storage::CheckedChange::Written) return false;
    if (freigegeben) kopf_.TableLock = QString(D::kLock.width, u' ');
    return true;
}

bool Liz2004Cls::InsertLizenz(const QString& match, qint32& satzNr) {
    QString key = match;
    bool eingefuegt = false;
    satzNr = 0;
    const bool ok = zk::ShowMessages(BIBModul01::DB_InsertKey(
        basis_ + QStringLiteral(".LIV"), key, kSchluesselArt, livKanal_, livInd_, satzNr, eingefuegt));
    if (!ok || !eingefuegt) {
        satzNr = 0;
        return false;
    }
    return true;
}

bool Liz2004Cls::PutAfterInsert(qint32 satzNr) {
    return zk::storage::PutRecord(livKanal_, satzNr, kopf_.toBytes()).ok();
}

void Liz2004Cls::LizenzInit() {
    wieGelesen_ = false;
    kopf_.WSProz = 12;
    kopf_.WDProz = 20;
    kopf_.Reserve = QByteArray(kopf_.Reserve.size(), '\0');
}

void Liz2004Cls::Match(const QString& wert) {
    kopf_.Match = BIBModul01::PadRight(wert, 10);
    wieGelesen_ = false;
}

GLTyp::LizZeileSatz Liz2004Cls::zeile(int index) const {
    const GLTyp::LizZeileSatz* z = zeilePtr(index);
    return z ? *z : GLTyp::LizZeileSatz{};
}

const GLTyp::LizZeileSatz& Liz2004Cls::zeileGehalten(int index) const {
    static const GLTyp::LizZeileSatz leer{};
    const GLTyp::LizZeileSatz* z = zeilePtr(index);
    return z ? *z : leer;
}

void Liz2004Cls::setZeile(int index, const GLTyp::LizZeileSatz& zeile) {
    if (GLTyp::LizZeileSatz* z = zeilePtr(index)) *z = zeile;
}

GLTyp::LizZeileSatz* Liz2004Cls::zeilePtr(int i) {
    if (i < 1 || i > kMaxFolgeZ) return nullptr;
    // A change to line i can make only it differ from a blank line.
    ruecksetzenBis_ = std::max(ruecksetzenBis_, i);
    wieGelesen_ = false;
    quelleGilt_[size_t(i)] = false;
    ++zeilenstand_;
    return &zeilen_[i];
}

void Liz2004Cls::zeilenLeeren() {
    // Only the lines the last read filled, or all once any was changed in
    // memory, can differ from a blank one.
    static const GLTyp::LizZeileSatz leer = Liz2004ClsDetail::LeereZeile();
    for (int i = 1; i <= ruecksetzenBis_; ++i) zeilen_[i] = leer;
    ruecksetzenBis_ = 0;
    std::fill(quelleGilt_.begin(), quelleGilt_.end(), false);
    ++zeilenstand_;
}

void Liz2004Cls::setzeKopfZahl(double& feld, double wert) {
    if (std::bit_cast<quint64>(feld) == std::bit_cast<quint64>(wert)) return;
    feld = wert;
    wieGelesen_ = false;
}
