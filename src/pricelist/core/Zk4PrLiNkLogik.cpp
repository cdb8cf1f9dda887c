#include "pricelist/core/Zk4PrLiNkLogik.h"

#include "base/core/AnsiCodec.h"
#include "base/core/CurrentProject.h"
#include "base/core/Rounding.h"
#include "base/platform/Progress.h"
#include "base/storage/FieldAccess.h"
#include "base/storage/RecordFileStore.h"
#include "pricelist/core/PreislisteDatei.h"

Zk4PrLiNkLogik::~Zk4PrLiNkLogik() { schliessen(); }

bool Zk4PrLiNkLogik::oeffnen(const QString& prefix) {
    if (kanal_ > 0 || prefix.isEmpty()) return kanal_ > 0;
    QString pfad = prefix + QStringLiteral(".ZMP");
    modZk4_01::PreislisteOeffnen(pfad, 103, kanal_, last_, warOffen_);
    return kanal_ > 0;
}

qint16 Zk4PrLiNkLogik::nachkomma() const { return zk::currentProject().gPrLiNk; }

bool Zk4PrLiNkLogik::uebernehmen(qint16 neu) {
    namespace P = zk::pricelist;
    if (kanal_ < 1 || neu < 2 || neu > 3 || neu == nachkomma()) return true;
    const QString nk = QString::number(neu);
    zk::Progress& progress = zk::Progress::current();
    progress.StatusBar_Handler(zk::StatusAction::StartProgress, 2, last_,
                               QStringLiteral("Preisliste wird konvertiert"));
    bool ok = true;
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
        // The four prices stand one after the other from offset 125.
        // (a text field write keeps every byte: Windows-1252 holds all 256 codes).
        const QString preise = zk::FromAnsi(s.toBytes().mid(125, 32));
        ok = BIBModul01::DB_WriteByte(kanal_, n, P::kZmpSatzLaenge, 126, 32, preise);
    }
    progress.StatusBar_Handler(zk::StatusAction::EndProgress, 0, 0, QString());
    if (!ok) return false;
    if (!BIBModul01::DB_WriteByte(kanal_, 1, P::kZmpSatzLaenge, P::kPosNachkomma, 2,
                                  QVariant::fromValue(neu)))
        return false;
    P::PreisFormateSetzen(neu);
    return true;
}

void Zk4PrLiNkLogik::schliessen() {
    if (kanal_ > 0) BIBModul01::DB_Close(kanal_, warOffen_);
    kanal_ = 0;
}
