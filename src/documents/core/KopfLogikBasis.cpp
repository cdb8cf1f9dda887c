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
    explicit Zustand(KopfBausteine::KopfNamen n) : namen(std::move(n)) {}

    KopfBausteine::KopfNamen namen;
    std::optional<modZk4_01::DokumentKopf> kopf;
    QByteArray basis;  // the header as last loaded or written: a save writes what differs from it
    bool nurLesen = false;
};

KopfLogikBasis::KopfLogikBasis(qint16 art, KopfBausteine::KopfNamen namen)
    : KopfLogikGrund(art), z_(std::make_unique<Zustand>(std::move(namen))) {}

KopfLogikBasis::~KopfLogikBasis() = default;

bool KopfLogikBasis::nurLesen() const { return z_->nurLesen; }

const modZk4_01::DokumentKopf* KopfLogikBasis::kopf() const { return z_->kopf ? &*z_->kopf : nullptr; }

KopfBausteine::Datei& KopfLogikBasis::z5f() { return dateien().z5f; }

modZk4_01::DokumentKopf& KopfLogikBasis::geladenerKopf() { return *z_->kopf; }

QString KopfLogikBasis::BauvorhabenName(const QString& match) {
    if (match.trimmed().isEmpty()) return {};
    return KopfBausteine::Rechts(modZk4_01::KundenName(match));
}

KopfLogikBasis::Geladen KopfLogikBasis::KopfHolen() {
    if (!offen()) return Geladen::Fehler;
    switch (KopfBausteine::KopfHolen(art(), kopfKanal(), pCurrSaNr, z_->namen, dokumentNummer(), z_->kopf,
                                     z_->nurLesen, !geladen())) {
        case KopfBausteine::Holen::Ok: break;
        case KopfBausteine::Holen::Fehlt: return Geladen::Fehlt;
        case KopfBausteine::Holen::Fehler: return Geladen::Fehler;
    }
    z_->basis = z_->kopf->bytes();
    alsGeladen();
    return Geladen::Ja;
}

KopfLogikBasis::Gespeichert KopfLogikBasis::SperreEntfernen() {
    switch (KopfNachNummer::EigeneSperreEntfernen(art(), kopfKanal(), pCurrSaNr, nummer())) {
        case KopfNachNummer::Ergebnis::Ok:
        case KopfNachNummer::Ergebnis::Gesperrt: {
            QString sperre = z_->kopf->text(modZk4_01::KopfRolle::Sperre);
            modZk4_01::EigeneSperreLoeschen(sperre);
            z_->kopf->setText(modZk4_01::KopfRolle::Sperre, sperre);
            return Gespeichert::NurSperre;
        }
        case KopfNachNummer::Ergebnis::Fehlt:
            KopfBausteine::FehltMelden(z_->namen.art, nummer());
            return Gespeichert::Fehlt;
        case KopfNachNummer::Ergebnis::Fehler: break;
    }
    return Gespeichert::Fehler;
}

KopfLogikBasis::Gespeichert KopfLogikBasis::NochDa(std::optional<modZk4_01::DokumentKopf>* aufDisk) {
    std::optional<modZk4_01::DokumentKopf> gelesen;
    const KopfNachNummer::Ergebnis e =
        KopfNachNummer::Lesen(art(), kopfKanal(), pCurrSaNr, nummer(), gelesen);
    if (e == KopfNachNummer::Ergebnis::Fehlt) {
        KopfBausteine::FehltMelden(z_->namen.art, nummer());
        return Gespeichert::Fehlt;
    }
    if (e != KopfNachNummer::Ergebnis::Ok) return Gespeichert::Fehler;
    if (aufDisk) *aufDisk = std::move(gelesen);
    return Gespeichert::Ja;
}

KopfLogikBasis::Gespeichert KopfLogikBasis::Ablegen(modZk4_01::DokumentKopf neu, bool schliessen) {
    // What the window holds: its values over the header as it showed it.
    modZk4_01::DokumentKopf gezeigt = neu;
    switch (KopfBausteine::KopfAblegen(art(), kopfKanal(), pCurrSaNr, z_->namen, nummer(), neu, schliessen,
                                       &z_->basis)) {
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
    if (KopfBausteine::KetteLesen(buchstabe, nummer(), dateien().z5f, bloecke, text)) return true;
    BIBModul01::Trace2(z_->namen.modul, QStringLiteral("Text {1} von {2} nicht gelesen"), buchstabe, nummer(),
                       2);
    return false;
}

bool KopfLogikBasis::TextKetteSchreiben(const TextKette& kette, modZk4_01::DokumentKopf& neu,
                                        QList<qint32>& bloecke, const QString& text) {
    const GLTyp::FieldInfo* feld = neu.feld(kette.feld);
    if (text.trimmed().isEmpty()) {
        neu.setI32(feld, 0);
        return true;
    }
    if (!KopfBausteine::KetteSchreiben(QString::fromLatin1(kette.buchstabe), nummer(), dateien().z5f, bloecke,
                                       text))
        return false;
    neu.setI32(feld, bloecke.value(1));
    return true;
}

bool KopfLogikBasis::AdresseLesen(qint32 satzNr, Adresse& adresse) {
    ADRV3Cls& a = adressen();
    if (!a.OpenADRLesend()) return false;
    a.GetADR(satzNr);
    const auto r = [](const QString& s) { return KopfBausteine::Rechts(s); };
    adresse = {r(a.Nr()),  r(a.UIDNr()), r(a.Nam1()),   r(a.Nam2()), r(a.Nam3()),  r(a.Str()),
               r(a.PLZ()), r(a.Ort()),   r(a.LndKen()), r(a.KuKa()), r(a.KdSeit())};
    a.CloseADR();
    return true;
}

}  // namespace zk
