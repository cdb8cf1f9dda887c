/*
 * Changes the number of decimals of a price list by rounding the prices in its records one by one.
 * oeffnen() must come first, as it supplies the channel and the last record number that
 * uebernehmen() runs to. Only the price bytes of a record are written back, so its other fields
 * are not touched. The header and the program's price formats follow once all articles are done.
 */
#include "pricelist/core/Zk4PrLiNkLogik.h"

#include "base/core/AnsiCodec.h"
#include "base/core/CurrentProject.h"
#include "base/core/Rounding.h"
#include "base/platform/Progress.h"
#include "base/storage/FieldAccess.h"
#include "base/storage/RecordFileStore.h"
#include "pricelist/core/PreislisteDatei.h"

namespace Zk4PrLiNkLogikDetail {

// The four prices of an article stand one after the other from Lo to
// EKPreis, so that one field write stores them all.
constexpr const GLTyp::FieldInfo& kLo = *GLTyp::FindField(GLTyp::PLSatz::kFields, "Lo");
constexpr const GLTyp::FieldInfo& kSo = *GLTyp::FindField(GLTyp::PLSatz::kFields, "So");
constexpr const GLTyp::FieldInfo& kLiPrLief = *GLTyp::FindField(GLTyp::PLSatz::kFields, "LiPrLief");
constexpr const GLTyp::FieldInfo& kEKPreis = *GLTyp::FindField(GLTyp::PLSatz::kFields, "EKPreis");
// A field moved or inserted between the four stops the build here, since the single write would
// otherwise overwrite foreign bytes.
static_assert(kSo.offset == kLo.offset + kLo.width && kLiPrLief.offset == kSo.offset + kSo.width &&
                  kEKPreis.offset == kLiPrLief.offset + kLiPrLief.width,
              "the four prices follow one another");
constexpr int kPreiseOffset = kLo.offset;
// Runs from the start of the first price to the end of the last.
constexpr int kPreiseLaenge = kEKPreis.offset + kEKPreis.width - kLo.offset;

}  // namespace Zk4PrLiNkLogikDetail

Zk4PrLiNkLogik::~Zk4PrLiNkLogik() { schliessen(); }

bool Zk4PrLiNkLogik::oeffnen(const QString& prefix) {
    // With a list already open this returns true without looking at `prefix`; another list needs
    // schliessen() first.
    if (kanal_ > 0 || prefix.isEmpty()) return kanal_ > 0;
    QString pfad = prefix + QStringLiteral(".ZMP");
    modZk4_01::PreislisteOeffnen(pfad, 103, kanal_, last_, warOffen_);
    return kanal_ > 0;
}

qint16 Zk4PrLiNkLogik::nachkomma() const { return zk::currentProject().gPrLiNk; }

bool Zk4PrLiNkLogik::uebernehmen(qint16 neu) {
    namespace P = zk::pricelist;
    namespace D = Zk4PrLiNkLogikDetail;
    // A closed list, a number other than 2 or 3, and the number already set all count as done:
    // true, with nothing written.
    if (kanal_ < 1 || neu < 2 || neu > 3 || neu == nachkomma()) return true;
    const QString nk = QString::number(neu);
    zk::Progress& progress = zk::Progress::current();
    progress.StatusBar_Handler(zk::StatusAction::StartProgress, 2, last_,
                               QStringLiteral("Preisliste wird konvertiert"));
    bool ok = true;
    // Articles start at record 2. The first failed read or write ends the loop, and the records
    // before it stay converted.
    for (qint32 n = 2; ok && n <= last_; ++n) {
        if (n % 10 == 0) progress.StatusBar_Handler(zk::StatusAction::Step, n, 0, QString());
        GLTyp::PLSatz s;
        if (!P::ArtikelLesen(kanal_, n, s)) {
            ok = false;
            break;
        }
        s.Lo = BIBModul01::RundenNachText(s.Lo, nk);
        s.So = BIBModul01::RundenNachText(s.So, nk);
        s.LiPrLief = BIBModul01::RundenNachText(s.LiPrLief, nk);
        s.EKPreis = BIBModul01::RundenNachText(s.EKPreis, nk);
        // The four prices in one text field write, which keeps every byte:
        // Windows-1252 holds all 256 codes.
        const QString preise = zk::FromAnsi(s.toBytes().mid(D::kPreiseOffset, D::kPreiseLaenge));
        // The byte position counts from 1 here, while the field offset used in mid() counts from
        // 0, hence the + 1.
        ok = BIBModul01::DB_WriteByte(kanal_, n, P::kZmpSatzLaenge, D::kPreiseOffset + 1, D::kPreiseLaenge,
                                      preise);
    }
    // Ends the progress display before the result is looked at, so it also ends after a failure.
    progress.StatusBar_Handler(zk::StatusAction::EndProgress, 0, 0, QString());
    if (!ok) return false;
    if (!BIBModul01::DB_WriteByte(kanal_, 1, P::kZmpSatzLaenge, P::kKopfNachkomma.pos,
                                  P::kKopfNachkomma.laenge, QVariant::fromValue(neu)))
        return false;
    // Comes last so that after any failure the formats still match the old number in the header.
    P::PreisFormateSetzen(neu);
    return true;
}

// Clearing the channel makes a second call harmless, such as the destructor's after an explicit
// close. warOffen_ passes on to the close what the open reported.
void Zk4PrLiNkLogik::schliessen() {
    if (kanal_ > 0) BIBModul01::DB_Close(kanal_, warOffen_);
    kanal_ = 0;
}
