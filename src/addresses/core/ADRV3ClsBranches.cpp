// The address store object: further addresses (chain "W"), branch numbers
// (chain "b") and the firm's branch directory (chain "B", record 2).
#include <algorithm>
#include <string_view>

#include "addresses/core/ADRV3Cls.h"
#include "base/core/AnsiCodec.h"
#include "base/core/AppHelper.h"
#include "base/core/FieldPacking.h"
#include "base/core/QuickPak.h"
#include "base/core/TextCatalogue.h"
#include "base/core/TextUtil.h"
#include "base/platform/Interaction.h"
#include "base/storage/Chains.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/DataLocks.h"
#include "base/storage/KeyedFile.h"

namespace ADRV3ClsBranchesDetail {

constexpr qint16 kVerzBreite = GLTyp::BranchenSatz::kSize;  // one directory entry per block
// A branch number of an address takes a slot as wide as a directory entry's number.
constexpr int kSlotBreite = GLTyp::FindField(GLTyp::BranchenSatz::kFields, "BrNr")->width;
static_assert(ADRV3Cls::kBranchenSlots * kSlotBreite <= GLTyp::kADFZeilenBreite,
              "the branch slots of an address fill at most one block");
// The head and the count of the directory in record 2.
constexpr const GLTyp::FieldInfo& kVerzKopf = *GLTyp::FindField(GLTyp::ADRSatz2::kFields, "zBraVerz");
constexpr const GLTyp::FieldInfo& kVerzAnzahl = *GLTyp::FindField(GLTyp::ADRSatz2::kFields, "AnzBraVerz");

QString Fit(const QString& v, int width) { return BIBModul01::PadRight(v, width); }

// The width of field `name` of record type `Satz`.
template <class Satz>
constexpr int Breite(std::string_view name) {
    return GLTyp::FindField(Satz::kFields, name)->width;
}

}  // namespace ADRV3ClsBranchesDetail

// ---- Further addresses ---------------------------------------------------

void ADRV3Cls::GetwAdr(QList<zk::adr::WeitereAdresse>& wAdr) {
    QStringList zeilen;
    qint16 k = 0;
    readItems(QStringLiteral("W"), satz_.zWAdr, kAnzWAdr, wAdrBloecke_, zeilen, k);
    if (wAdr.size() < k + 1) wAdr.resize(k + 1);
    for (int i = 1; i <= k; ++i) {
        const GLTyp::WAdrSatz w = GLTyp::WAdrSatz::fromBytes(zk::ToAnsi(zeilen.at(i)));
        wAdr[i] = {w.Match, w.Bez};
    }
}

bool ADRV3Cls::PutwAdr(const QList<zk::adr::WeitereAdresse>& wAdr) {
    namespace D = ADRV3ClsBranchesDetail;
    // The rows 1..pAnzWAdr are read: a shorter list is the caller's index error.
    if (indexFails("PutwAdr", kAnzWAdr, 0, static_cast<int>(wAdr.size()) - 1)) return false;
    int n = 0;
    for (int i = kAnzWAdr; i >= 1; --i)
        if (!zk::QPTrim(wAdr.at(i).match).isEmpty()) {
            n = i;
            break;
        }
    QStringList zeilen(n + 1);
    for (int i = 1; i <= n; ++i) {
        GLTyp::WAdrSatz w;
        w.Match = D::Fit(wAdr.at(i).match, D::Breite<GLTyp::WAdrSatz>("Match"));
        w.Bez = D::Fit(wAdr.at(i).bez, D::Breite<GLTyp::WAdrSatz>("Bez"));
        zeilen[i] = zk::FromAnsi(w.toBytes());
    }
    return writeItems(QStringLiteral("W"), zeilen, static_cast<qint16>(n), wAdrBloecke_, satz_.zWAdr);
}

void ADRV3Cls::wAdrBez(QString& adrMatch, std::array<QString, 4>& wAdr) {
    if (adrMatch.trimmed().isEmpty()) return;
    qint32 last = ind_, recNo = 0;
    bool found = false;
    if (!BIBModul01::DB_Seek(adrMatch, last, kKeyKind, adrKanal_, recNo, found, false) || !found) return;
    GLTyp::ADRSatz s;
    if (!ReadRecord(recNo, s)) return;
    wAdr[1] =
        zk::QPRTrim(s.Nam1) + QLatin1Char(' ') + zk::QPRTrim(s.Nam2) + QLatin1Char(' ') + zk::QPRTrim(s.Nam3);
    wAdr[2] = s.PLZ;
    wAdr[3] = s.Ort;
}

// ---- Branch numbers of the address ---------------------------------------

void ADRV3Cls::DimAdrBraPtr() { braBloecke_ = emptyList(2); }

void ADRV3Cls::GetAdrBra(QList<zk::adr::AdrBranche>& adrBra, qint16& anzahlBranchen) {
    QStringList zeilen;
    qint16 k = 0;
    readItems(QStringLiteral("b"), satz_.zBra, 1, braBloecke_, zeilen, k);
    braBloecke_.resize(3, 0);
    braAusZeilen(zeilen, k, adrBra, anzahlBranchen);
}

void ADRV3Cls::braAusZeilen(const QStringList& zeilen, qint16 k, QList<zk::adr::AdrBranche>& adrBra,
                            qint16& anzahlBranchen) const {
    constexpr int w = ADRV3ClsBranchesDetail::kSlotBreite;
    const QString payload =
        k >= 1 ? zeilen.at(1).leftJustified(GLTyp::kADFZeilenBreite, QLatin1Char(' '), true) : QString();
    // Most slots are blank: they share one text of blanks, and only a slot
    // that holds something is cut from the line.
    static const QString leer(w, QLatin1Char(' '));
    anzahlBranchen = 0;
    for (int j = 1; j < adrBra.size(); ++j) {
        zk::adr::AdrBranche& eintrag = adrBra[j];
        const qsizetype von = qsizetype(w) * (j - 1);
        if (payload.isEmpty()) {
            eintrag.nr = QString();
        } else if (von + w <= payload.size()) {
            const QStringView slot = QStringView(payload).sliced(von, w);
            if (slot == leer) {
                eintrag.nr = leer;
                continue;
            }
            eintrag.nr = slot.toString();
        } else {
            eintrag.nr = payload.mid(von, w);  // beyond the whole slots: what is left of the line
        }
        if (!zk::QPBlank(eintrag.nr)) {
            ++anzahlBranchen;
            eintrag.name = GetBrBez(eintrag.nr);
        }
    }
}

bool ADRV3Cls::PutAdrBra(const QStringList& adrBra) {
    // Numbers beyond the 60 slots of the block are not stored.
    constexpr int w = ADRV3ClsBranchesDetail::kSlotBreite;
    QString line(GLTyp::kADFZeilenBreite, QLatin1Char(' '));
    for (int j = 1; j < adrBra.size() && j <= kBranchenSlots; ++j)
        line.replace(w * (j - 1), w, ADRV3ClsBranchesDetail::Fit(adrBra.at(j), w));
    QStringList zeilen{QString(), line};
    if (braBloecke_.size() < 3) braBloecke_.resize(3, 0);
    return writeItems(QStringLiteral("b"), zeilen, 1, braBloecke_, satz_.zBra);
}

// ---- Branch directory ----------------------------------------------------

void ADRV3Cls::GetBRA(QList<zk::adr::BranchenEintrag>& branchen) {
    QByteArray satz2;
    qint32 kopf = 0;
    qint16 anzahl = 0;
    if (adrKanal_ >= 1 && zk::storage::GetRecord(adrKanal_, 2, satz2)) {
        const GLTyp::ADRSatz2 r = GLTyp::ADRSatz2::fromBytes(satz2);
        kopf = r.zBraVerz;
        anzahl = r.AnzBraVerz;
    }
    if (anzahl < 0) anzahl = 0;
    braVerzBloecke_ = emptyList(anzahl + 1);
    braVerzBloecke_[1] = kopf;
    QStringList zeilen(anzahl + 1);
    qint16 k = 0;
    if (kopf > 1 && anzahl > 0)
        zk::ShowMessages(BIBModul01::DB_Folgedaten(1, QString(), ADRV3ClsBranchesDetail::kVerzBreite,
                                                   QStringLiteral("B"), QString(), adfKanal_, adfHoechster_,
                                                   zeilen, braVerzBloecke_, k));
    branchen = QList<zk::adr::BranchenEintrag>(k + 1);
    for (int i = 1; i <= k; ++i) {
        const GLTyp::BranchenSatz b = GLTyp::BranchenSatz::fromBytes(zk::ToAnsi(zeilen.at(i)));
        branchen[i] = {zk::QPRTrim(b.BrNr), zk::QPRTrim(b.BrName), zk::QPRTrim(b.BrAnm)};
    }
}

bool ADRV3Cls::PutBRA(const QList<zk::adr::BranchenEintrag>& branchen) {
    namespace D = ADRV3ClsBranchesDetail;
    const int n = static_cast<int>(branchen.size()) - 1;
    if (n < 0) return false;
    braVerzBloecke_.resize(n + 2, 0);
    QStringList zeilen(n + 1);
    for (int i = 1; i <= n; ++i) {
        GLTyp::BranchenSatz b;
        b.BrNr = D::Fit(branchen.at(i).nr, D::Breite<GLTyp::BranchenSatz>("BrNr"));
        b.BrName = D::Fit(branchen.at(i).name, D::Breite<GLTyp::BranchenSatz>("BrName"));
        b.BrAnm = D::Fit(branchen.at(i).anm, D::Breite<GLTyp::BranchenSatz>("BrAnm"));
        zeilen[i] = zk::FromAnsi(b.toBytes());
    }
    qint16 anzahl = static_cast<qint16>(n);
    if (!BIBModul01::DB_Folgedaten(2, QString(), ADRV3ClsBranchesDetail::kVerzBreite, QStringLiteral("B"),
                                   QString(), adfKanal_, adfHoechster_, zeilen, braVerzBloecke_, anzahl))
        return false;
    bool ok = !fileReadOnly_;
    if (ok) {
        // Only the six bytes of the directory's head and count change in record 2.
        zk::storage::RecordLock lock(adrKanal_, 2, ADRSatzLen());
        QByteArray satz2(ADRSatzLen(), '\0');
        ok = lock.ok() && zk::storage::GetRecord(adrKanal_, 2, satz2);
        if (ok) {
            satz2.replace(D::kVerzKopf.offset, D::kVerzKopf.width, zk::MKL(n > 0 ? braVerzBloecke_[1] : 0));
            satz2.replace(D::kVerzAnzahl.offset, D::kVerzAnzahl.width, zk::MKI(static_cast<qint16>(n)));
            ok = static_cast<bool>(zk::storage::PutRecord(adrKanal_, 2, satz2));
        }
    }
    BRAVerzInit();
    return ok;
}

void ADRV3Cls::BRAVerzInit() {
    branchenDict_.clear();
    QList<zk::adr::BranchenEintrag> branchen;
    GetBRA(branchen);
    for (int i = 1; i < branchen.size(); ++i) {
        const zk::adr::BranchenEintrag& b = branchen.at(i);
        const bool known = std::any_of(branchenDict_.cbegin(), branchenDict_.cend(),
                                       [&](const zk::adr::AdrBranche& d) { return d.nr == b.nr; });
        if (known) {
            zk::MsgBox(zk::AppHelper::FillPlaceholders(zk::Txt(40540), {b.nr, b.name}),
                       zk::MsgStyle::vbExclamation | zk::MsgStyle::vbOKOnly, zk::Txt(780));
            continue;
        }
        branchenDict_.push_back({b.nr, b.name});
    }
    braVerzBloecke_.clear();
}

QString ADRV3Cls::GetBrBez(const QString& brNr) const {
    const QStringView nr(brNr);
    if (nr.trimmed().isEmpty()) return {};
    // The number without the blanks and NULs at its end, seen in place.
    qsizetype bis = nr.size();
    while (bis > 0 && (nr.at(bis - 1) == u' ' || nr.at(bis - 1) == QChar(0))) --bis;
    const QStringView key = nr.first(bis);
    for (const zk::adr::AdrBranche& d : branchenDict_)
        if (d.nr == key) return d.name;
    return {};
}

void ADRV3Cls::GetBrNrBez(QList<zk::adr::AdrBranche>& branchen) const {
    if (branchenDict_.isEmpty()) return;
    branchen = QList<zk::adr::AdrBranche>(1);
    branchen.append(branchenDict_);
}
