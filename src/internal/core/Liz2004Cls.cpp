#include "internal/core/Liz2004Cls.h"

#include <QStringList>

#include "base/core/AnsiCodec.h"
#include "base/core/CurrentProject.h"
#include "base/core/FieldPacking.h"
#include "base/core/FolderSettings.h"
#include "base/core/QuickPak.h"
#include "base/core/TextUtil.h"
#include "base/platform/Interaction.h"
#include "base/storage/Chains.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/KeyedFile.h"
#include "base/storage/RecordCheck.h"
#include "base/storage/RecordFileStore.h"

namespace Liz2004ClsDetail {

constexpr qint16 kZeilenBreite = GLTyp::LizZeileSatz::kSize;  // one module line per block
// The key and the one field of the header that writing a customer changes.
constexpr const GLTyp::FieldInfo& kMatch = *GLTyp::FindField(GLTyp::LizKopfSatz::kFields, "Match");
constexpr const GLTyp::FieldInfo& kZLiz = *GLTyp::FindField(GLTyp::LizKopfSatz::kFields, "zLiz");
static_assert(kZLiz.kind == GLTyp::FieldKind::I32);

bool Leer(const QString& text) { return zk::QPTrim(text).isEmpty(); }

}  // namespace Liz2004ClsDetail

Liz2004Cls::Liz2004Cls()
    : basis_(zk::folderSettings().glAdrPf + QStringLiteral("STAMM___")),
      zeilen_(kMaxFolgeZ + 1),
      bloecke_(kMaxFolgeZ + 2, 0) {}

Liz2004Cls::~Liz2004Cls() { CloseLizenz(); }

bool Liz2004Cls::OpenLizenz() {
    QString liv = basis_ + QStringLiteral(".LIV");
    if (!BIBModul01::DB_Open(liv, 100, livKanal_, livInd_, livOffen_) || livKanal_ < 1) return false;
    QString lif = basis_ + QStringLiteral(".LIF");
    if (!BIBModul01::DB_Open(lif, 200, lifKanal_, lifHoechster_, lifOffen_) || lifKanal_ < 1) return false;
    QString zmp = zk::currentProject().gPreisliste + QStringLiteral(".ZMP");
    return BIBModul01::DB_Open(zmp, 102, zmpKanal_, zmpInd_, zmpOffen_) && zmpKanal_ > 0;
}

void Liz2004Cls::CloseLizenz() {
    BIBModul01::DB_Close(zmpKanal_, zmpOffen_);
    BIBModul01::DB_Close(lifKanal_, lifOffen_);
    BIBModul01::DB_Close(livKanal_, livOffen_);
}

qint32 Liz2004Cls::LizSatzNrvonMatch(const QString& match) {
    QString key = match;
    qint32 letzter = livInd_;
    qint32 satzNr = 0;
    bool gefunden = false;
    if (!BIBModul01::DB_Seek(key, letzter, kSchluesselArt, livKanal_, satzNr, gefunden) || !gefunden)
        return 0;
    return satzNr;
}

void Liz2004Cls::GetLizenz(qint32& satzNr) {
    satzNr = std::min(std::max(satzNr, kErsterSatz), std::max(livInd_, kErsterSatz));
    QByteArray satz;
    (void)zk::storage::GetRecord(livKanal_, satzNr, satz);
    kopf_ = GLTyp::LizKopfSatz::fromBytes(satz);
    const GLTyp::LizZeileSatz leer = GLTyp::LizZeileSatz::fromBytes(QByteArray());
    zeilen_ = QList<GLTyp::LizZeileSatz>(kMaxFolgeZ + 1, leer);
    bloecke_ = QList<qint32>(kMaxFolgeZ + 2, 0);
    if (kopf_.zLiz > 0) {
        bloecke_[1] = kopf_.zLiz;
        QStringList texte(kMaxFolgeZ + 1);
        qint16 anzahl = 0;
        BIBModul01::DB_Folgedaten(BIBModul01::FolgedatenModus::Lesen, QString(),
                                  Liz2004ClsDetail::kZeilenBreite, QStringLiteral("L"), kopf_.Match,
                                  lifKanal_, lifHoechster_, texte, bloecke_, anzahl);
        for (int i = 1; i <= std::min<int>(anzahl, kMaxFolgeZ); ++i)
            zeilen_[i] = GLTyp::LizZeileSatz::fromBytes(zk::ToAnsi(texte.at(i)));
        bloecke_.resize(kMaxFolgeZ + 2, 0);
    }
    geladen_ = true;
    curSaNr_ = satzNr;
}

// A maintained line of the module that is a package line or in no package is
// marked when the quantity covers the line's quantity and its billed-up-to
// date lies before `datum`; the walk ends at an empty line or when no
// quantity is left.
qint16 Liz2004Cls::SetVerrechnet(QString& artNr, double& menge, qint32 datum) {
    namespace D = Liz2004ClsDetail;
    const QString modul = zk::QPTrim(artNr);
    for (int i = 1; i <= kMaxFolgeZ; ++i) {
        GLTyp::LizZeileSatz& z = zeilen_[i];
        if (D::Leer(z.ModulNr)) break;
        const QString nr = zk::QPTrim(z.ModulNr);
        const bool paket = nr.startsWith(QLatin1String("PA-")) || D::Leer(z.PakZuo);
        if (!D::Leer(z.WartTyp) && nr == modul && paket && menge >= z.Mg && z.WVerBis < datum) {
            z.WVerBis = datum;
            menge -= z.Mg;
        }
        if (menge == 0) break;
    }
    return 0;
}

bool Liz2004Cls::PutLizenz(qint32& satzNr) {
    namespace D = Liz2004ClsDetail;
    if (!geladen_) return false;
    int n = 0;
    for (int i = kMaxFolgeZ; i >= 1 && n == 0; --i)
        if (!D::Leer(zeilen_.at(i).ModulNr)) n = i;
    if (n == 0) {
        kopf_.zLiz = 0;
    } else {
        QStringList texte(n + 1);
        for (int i = 1; i <= n; ++i) texte[i] = zk::FromAnsi(zeilen_.at(i).toBytes());
        qint16 anzahl = qint16(n);
        if (!BIBModul01::DB_Folgedaten(BIBModul01::FolgedatenModus::Schreiben, QString(), D::kZeilenBreite,
                                       QStringLiteral("L"), kopf_.Match, lifKanal_, lifHoechster_, texte,
                                       bloecke_, anzahl))
            return false;
        kopf_.zLiz = bloecke_.at(1);
    }
    // Only the chain head changes here: it is set in the header as it stands
    // in the file, under the record's lock, so that fields another copy
    // changed since GetLizenz stay.
    satzNr = std::min(std::max(satzNr, kErsterSatz), std::max(livInd_, kErsterSatz));
    const QByteArray kopfZLiz = zk::MKL(kopf_.zLiz);
    const auto setzen = [&](QByteArray& satz) {
        satz.replace(D::kZLiz.offset, D::kZLiz.width, kopfZLiz);
        return true;
    };
    const auto suchen = [&] { return LizSatzNrvonMatch(kopf_.Match); };
    const zk::storage::CheckedChange done = zk::storage::ChangeCheckedRecord(
        livKanal_, satzNr,
        {zk::ToAnsi(BIBModul01::PadRight(kopf_.Match, D::kMatch.width)), D::kMatch.offset, D::kMatch.width},
        setzen, suchen);
    if (done == zk::storage::CheckedChange::Gone) {
        zk::Interaction::current().messageBox({QStringLiteral("Datensatz konnte nicht geschrieben werden"),
                                               QStringLiteral("ACHTUNG"), zk::MsgStyle::vbOKOnly});
        return false;
    }
    return done == zk::storage::CheckedChange::Written;
}

GLTyp::LizZeileSatz Liz2004Cls::zeile(int index) const {
    return index >= 1 && index <= kMaxFolgeZ ? zeilen_.at(index) : GLTyp::LizZeileSatz{};
}

void Liz2004Cls::setZeile(int index, const GLTyp::LizZeileSatz& zeile) {
    if (index >= 1 && index <= kMaxFolgeZ) zeilen_[index] = zeile;
}
