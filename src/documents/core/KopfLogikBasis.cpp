// The shared part of the header logics with an edit lock: files, load under
// the lock, Cancel, the check before chains, the write back, text chains and
// the address take-over.
#include "documents/core/KopfLogikBasis.h"

#include "addresses/core/ADRV3Cls.h"
#include "base/core/QuickPak.h"
#include "base/diag/Trace.h"
#include "documents/core/DokumentArten.h"
#include "documents/core/KopfNachNummer.h"
#include "documents/core/ListenSuche.h"
#include "documents/core/Sperren.h"

namespace zk {

struct KopfLogikBasis::Zustand {
    Zustand(qint16 a, KopfBausteine::KopfNamen n) : art(modZk4_01::DokumentArtVon(a)), namen(std::move(n)) {}

    const modZk4_01::DokumentArtInfo* art;
    KopfBausteine::KopfNamen namen;
    KopfBausteine::Dateien dateien;
    ADRV3Cls adressen;
    std::optional<modZk4_01::DokumentKopf> kopf;
    QByteArray basis;  // the header as last loaded or written: a save writes what differs from it
    QString nummer;    // the document's number from the first load
    bool geladen = false;
    bool nurLesen = false;
};

KopfLogikBasis::KopfLogikBasis(qint16 art, KopfBausteine::KopfNamen namen)
    : z_(std::make_unique<Zustand>(art, std::move(namen))) {}

KopfLogikBasis::~KopfLogikBasis() { schliessen(); }

bool KopfLogikBasis::oeffnen() { return z_->dateien.oeffnen(QString::fromLatin1(z_->art->endung)); }

void KopfLogikBasis::schliessen() { z_->dateien.schliessen(); }

bool KopfLogikBasis::offen() const { return z_->dateien.offen(); }

qint16 KopfLogikBasis::kopfKanal() const { return z_->dateien.kopf.kanal; }

bool KopfLogikBasis::geladen() const { return z_->geladen; }

bool KopfLogikBasis::nurLesen() const { return z_->nurLesen; }

const modZk4_01::DokumentKopf* KopfLogikBasis::kopf() const { return z_->kopf ? &*z_->kopf : nullptr; }

QString KopfLogikBasis::nummer() const { return z_->nummer; }

ADRV3Cls& KopfLogikBasis::adressen() { return z_->adressen; }

const modZk4_01::DokumentArtInfo& KopfLogikBasis::art() const { return *z_->art; }

KopfBausteine::Datei& KopfLogikBasis::z5f() { return z_->dateien.z5f; }

modZk4_01::DokumentKopf& KopfLogikBasis::geladenerKopf() { return *z_->kopf; }

QString KopfLogikBasis::LaenderName(const QString& code) const {
    if (code.trimmed().isEmpty()) return {};
    QString anderer;
    return z_->adressen.GetLänderCodeName(1, code, anderer);
}

QString KopfLogikBasis::BauvorhabenName(const QString& match) {
    if (match.trimmed().isEmpty()) return {};
    return KopfBausteine::Rechts(modZk4_01::KundenName(match));
}

void KopfLogikBasis::NummerVorgeben(const QString& nummer) {
    if (z_->geladen || nummer.trimmed().isEmpty()) return;
    z_->nummer = BIBModul01::PadRight(nummer, z_->art->rolle(modZk4_01::KopfRolle::Nr)->width);
}

KopfLogikBasis::Geladen KopfLogikBasis::KopfHolen() {
    if (!offen()) return Geladen::Fehler;
    switch (KopfBausteine::KopfHolen(*z_->art, z_->dateien.kopf.kanal, pCurrSaNr, z_->namen, z_->nummer,
                                     z_->kopf, z_->nurLesen, !z_->geladen)) {
        case KopfBausteine::Holen::Ok: break;
        case KopfBausteine::Holen::Fehlt: return Geladen::Fehlt;
        case KopfBausteine::Holen::Fehler: return Geladen::Fehler;
    }
    z_->basis = z_->kopf->bytes();
    z_->geladen = true;
    return Geladen::Ja;
}

KopfLogikBasis::Gespeichert KopfLogikBasis::SperreEntfernen() {
    switch (KopfNachNummer::EigeneSperreEntfernen(*z_->art, kopfKanal(), pCurrSaNr, z_->nummer)) {
        case KopfNachNummer::Ergebnis::Ok:
        case KopfNachNummer::Ergebnis::Gesperrt: {
            QString sperre = z_->kopf->text(modZk4_01::KopfRolle::Sperre);
            modZk4_01::EigeneSperreLoeschen(sperre);
            z_->kopf->setText(modZk4_01::KopfRolle::Sperre, sperre);
            return Gespeichert::NurSperre;
        }
        case KopfNachNummer::Ergebnis::Fehlt:
            KopfBausteine::FehltMelden(z_->namen.art, z_->nummer);
            return Gespeichert::Fehlt;
        case KopfNachNummer::Ergebnis::Fehler: break;
    }
    return Gespeichert::Fehler;
}

KopfLogikBasis::Gespeichert KopfLogikBasis::NochDa(std::optional<modZk4_01::DokumentKopf>* aufDisk) {
    std::optional<modZk4_01::DokumentKopf> gelesen;
    const KopfNachNummer::Ergebnis e =
        KopfNachNummer::Lesen(*z_->art, kopfKanal(), pCurrSaNr, z_->nummer, gelesen);
    if (e == KopfNachNummer::Ergebnis::Fehlt) {
        KopfBausteine::FehltMelden(z_->namen.art, z_->nummer);
        return Gespeichert::Fehlt;
    }
    if (e != KopfNachNummer::Ergebnis::Ok) return Gespeichert::Fehler;
    if (aufDisk) *aufDisk = std::move(gelesen);
    return Gespeichert::Ja;
}

KopfLogikBasis::Gespeichert KopfLogikBasis::Ablegen(modZk4_01::DokumentKopf neu, bool schliessen) {
    // What the window holds: its values over the header as it showed it.
    modZk4_01::DokumentKopf gezeigt = neu;
    switch (KopfBausteine::KopfAblegen(*z_->art, kopfKanal(), pCurrSaNr, z_->namen, z_->nummer, neu,
                                       schliessen, &z_->basis)) {
        case KopfBausteine::Abgelegt::Ja: break;
        case KopfBausteine::Abgelegt::Fehlt: return Gespeichert::Fehlt;
        case KopfBausteine::Abgelegt::Gesperrt: return Gespeichert::Gesperrt;
        case KopfBausteine::Abgelegt::Fehler: return Gespeichert::Fehler;
    }
    // The boxes keep their values, and a later save is built from them over
    // the loaded header: it compares with what the window holds, not with
    // the record as written, so a field another desk or a run changed
    // meanwhile (and the window does not show) is not written back. The next
    // load reads the record afresh.
    const modZk4_01::KopfRolle sperre = modZk4_01::KopfRolle::Sperre;
    if (gezeigt.hat(sperre)) gezeigt.setText(sperre, neu.text(sperre));
    z_->basis = gezeigt.bytes();
    z_->kopf = std::move(gezeigt);
    return Gespeichert::Ja;
}

bool KopfLogikBasis::TextKetteLesen(const TextKette& kette, QList<qint32>& bloecke, QString& text) {
    const QString buchstabe = QString::fromLatin1(kette.buchstabe);
    if (KopfBausteine::KetteLesen(buchstabe, z_->nummer, z_->dateien.z5f, bloecke, text)) return true;
    BIBModul01::Trace2(z_->namen.modul, QStringLiteral("Text {1} von {2} nicht gelesen"), buchstabe,
                       z_->nummer, 2);
    return false;
}

bool KopfLogikBasis::TextKetteSchreiben(const TextKette& kette, modZk4_01::DokumentKopf& neu,
                                        QList<qint32>& bloecke, const QString& text) {
    const GLTyp::FieldInfo* feld = neu.feld(kette.feld);
    if (text.trimmed().isEmpty()) {
        neu.setI32(feld, 0);
        return true;
    }
    if (!KopfBausteine::KetteSchreiben(QString::fromLatin1(kette.buchstabe), z_->nummer, z_->dateien.z5f,
                                       bloecke, text))
        return false;
    neu.setI32(feld, bloecke.value(1));
    return true;
}

bool KopfLogikBasis::AdresseLesen(qint32 satzNr, Adresse& adresse) {
    ADRV3Cls& a = z_->adressen;
    if (!a.OpenADRLesend()) return false;
    a.GetADR(satzNr);
    const auto r = [](const QString& s) { return KopfBausteine::Rechts(s); };
    adresse = {r(a.Nr()),  r(a.UIDNr()), r(a.Nam1()),   r(a.Nam2()), r(a.Nam3()),  r(a.Str()),
               r(a.PLZ()), r(a.Ort()),   r(a.LndKen()), r(a.KuKa()), r(a.KdSeit())};
    a.CloseADR();
    return true;
}

}  // namespace zk
