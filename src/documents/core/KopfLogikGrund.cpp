// What every header logic has: files, address store, the document meant, country names.
#include "documents/core/KopfLogikGrund.h"

#include "addresses/core/ADRV3Cls.h"
#include "base/core/QuickPak.h"
#include "documents/core/DokumentArten.h"

namespace zk {

struct KopfLogikGrund::Daten {
    explicit Daten(qint16 a) : art(modZk4_01::DokumentArtVon(a)) {}

    const modZk4_01::DokumentArtInfo* art;
    KopfBausteine::Dateien dateien;
    ADRV3Cls adressen;
    QString nummer;  // the opener's number, then the document's from the first load
    bool geladen = false;
};

KopfLogikGrund::KopfLogikGrund(qint16 art) : g_(std::make_unique<Daten>(art)) {}

KopfLogikGrund::~KopfLogikGrund() { schliessen(); }

void KopfLogikGrund::NummerVorgeben(const QString& nummer) {
    if (g_->geladen || nummer.trimmed().isEmpty()) return;
    g_->nummer = BIBModul01::PadRight(nummer, g_->art->rolle(modZk4_01::KopfRolle::Nr)->width);
}

bool KopfLogikGrund::oeffnen() { return g_->dateien.oeffnen(QString::fromLatin1(g_->art->endung)); }

void KopfLogikGrund::schliessen() { g_->dateien.schliessen(); }

bool KopfLogikGrund::offen() const { return g_->dateien.offen(); }

qint16 KopfLogikGrund::kopfKanal() const { return g_->dateien.kopf.kanal; }

bool KopfLogikGrund::geladen() const { return g_->geladen; }

QString KopfLogikGrund::nummer() const { return g_->nummer; }

QString KopfLogikGrund::LaenderName(const QString& code) const {
    if (zk::QPTrim(code).isEmpty()) return {};
    QString anderer;
    return zk::QPRTrim(g_->adressen.GetLänderCodeName(1, code, anderer));
}

ADRV3Cls& KopfLogikGrund::adressen() { return g_->adressen; }

const modZk4_01::DokumentArtInfo& KopfLogikGrund::art() const { return *g_->art; }

KopfBausteine::Dateien& KopfLogikGrund::dateien() { return g_->dateien; }

QString& KopfLogikGrund::dokumentNummer() { return g_->nummer; }

void KopfLogikGrund::alsGeladen() { g_->geladen = true; }

}  // namespace zk
