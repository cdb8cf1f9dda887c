#include "purchaseorders/core/Zk4BestKopfLogik.h"

#include "addresses/core/ADRV3Cls.h"
#include "base/core/CurrentProject.h"
#include "base/diag/Trace.h"
#include "documents/core/DokumentArten.h"
#include "documents/core/KopfBausteine.h"
#include "documents/core/KopfNachNummer.h"
#include "documents/core/ListenSuche.h"
#include "documents/core/Sperren.h"

namespace Zk4BestKopfLogikDetail {

using R = modZk4_01::KopfRolle;

const QString kModul = QStringLiteral("Zk4BestKopfLogik");
const QString kArt = QStringLiteral("Die Bestellung");
const KopfBausteine::KopfNamen kNamen{kModul, QStringLiteral("Bestellung"), kArt, 28961, 28960};

// The chain of header text `k`: its letter and the header field holding its first block.
struct TextKette {
    const char* buchstabe;
    const char* feld;
};
constexpr TextKette kTextKetten[BestKopfRegeln::kTexte] = {{"i", "PtrTxI"}, {"b", "PtrTxB"}, {"o", "PtrTxO"}};

}  // namespace Zk4BestKopfLogikDetail

struct Zk4BestKopfLogik::Zustand {
    const modZk4_01::DokumentArtInfo* art = modZk4_01::DokumentArtVon(modZk4_01::DokumentArt::Bestellung);
    KopfBausteine::Dateien dateien;
    ADRV3Cls adressen;
    std::optional<modZk4_01::DokumentKopf> kopf;  // the memory record
    QString nummer;                               // the number from the first load
    bool geladen = false;
    bool nurLesen = false;
    // The block lists of the three texts as their last load read them, and
    // whether that load found the chain damaged.
    std::array<QList<qint32>, BestKopfRegeln::kTexte> bloecke{
        KopfBausteine::Bloecke(), KopfBausteine::Bloecke(), KopfBausteine::Bloecke()};
    std::array<bool, BestKopfRegeln::kTexte> beschaedigt{};
};

Zk4BestKopfLogik::Zk4BestKopfLogik() : z_(std::make_unique<Zustand>()) {}

Zk4BestKopfLogik::~Zk4BestKopfLogik() { schliessen(); }

bool Zk4BestKopfLogik::oeffnen() { return z_->dateien.oeffnen(QStringLiteral(".Z5B")); }

void Zk4BestKopfLogik::schliessen() { z_->dateien.schliessen(); }

bool Zk4BestKopfLogik::offen() const { return z_->dateien.offen(); }

qint16 Zk4BestKopfLogik::kopfKanal() const { return z_->dateien.kopf.kanal; }

ADRV3Cls& Zk4BestKopfLogik::adressen() { return z_->adressen; }

bool Zk4BestKopfLogik::geladen() const { return z_->geladen; }

bool Zk4BestKopfLogik::nurLesen() const { return z_->nurLesen; }

const modZk4_01::DokumentKopf* Zk4BestKopfLogik::kopf() const { return z_->kopf ? &*z_->kopf : nullptr; }

QString Zk4BestKopfLogik::nummer() const { return z_->nummer; }

bool Zk4BestKopfLogik::Chk1Frei() const {
    return z_->kopf && !z_->nurLesen && z_->kopf->i16(z_->kopf->feld("RabJN")) != 0;
}

Zk4BestKopfLogik::Geladen Zk4BestKopfLogik::aktivieren(BestKopfWerte& werte) {
    if (z_->geladen && !KopfNeuLaden) return Geladen::Unveraendert;
    const Geladen g = KopfLesen(werte);
    KopfNeuLaden = false;
    return g;
}

Zk4BestKopfLogik::Geladen Zk4BestKopfLogik::KopfLesen(BestKopfWerte& werte) {
    namespace D = Zk4BestKopfLogikDetail;
    if (!offen()) return Geladen::Fehler;
    switch (KopfBausteine::KopfHolen(*z_->art, z_->dateien.kopf.kanal, pCurrSaNr, D::kNamen, z_->nummer,
                                     z_->kopf, z_->nurLesen)) {
        case KopfBausteine::Holen::Ok: break;
        case KopfBausteine::Holen::Fehlt: return Geladen::Fehlt;
        case KopfBausteine::Holen::Fehler: return Geladen::Fehler;
    }
    z_->geladen = true;
    werte = BestKopfWerte{};
    BestKopfFelder::Zeigen(*z_->kopf, werte);
    werte.L32 = LaenderName(werte.Im[34]);
    werte.L34 = LaenderName(werte.Im[35]);
    werte.L36 = LaenderName(werte.Im[36]);
    werte.L37 = zk::currentProject().gProjWaehrung;
    // "Rabatt darstellen" only with "Rabatte berücksichtigen".
    if (werte.Chk[0] == 0) werte.Chk[1] = 0;
    return Geladen::Ja;
}

Zk4BestKopfLogik::Gespeichert Zk4BestKopfLogik::KopfSchreiben(const BestKopfWerte& werte, Anlass anlass) {
    namespace D = Zk4BestKopfLogikDetail;
    if (!z_->kopf || !offen()) return Gespeichert::Fehler;
    const modZk4_01::DokumentArtInfo& art = *z_->art;
    const qint16 kanal = z_->dateien.kopf.kanal;
    const bool schliessen = anlass == Anlass::Schliessen;

    // The values go into the memory record in every case.
    modZk4_01::DokumentKopf neu = *z_->kopf;
    BestKopfFelder::Nehmen(werte, neu);

    if (z_->nurLesen || !SpeichernBeimSchliessen) {
        *z_->kopf = neu;
        // The read-only view writes nothing; a window that stays keeps what it holds.
        if (!schliessen) return z_->nurLesen ? Gespeichert::NurLesen : Gespeichert::NurSperre;
        // At a close only the user's own mark goes, the lock field alone; a
        // read-only view may hold one that a later activation took.
        switch (KopfNachNummer::EigeneSperreEntfernen(art, kanal, pCurrSaNr, z_->nummer)) {
            case KopfNachNummer::Ergebnis::Ok:
            case KopfNachNummer::Ergebnis::Gesperrt: {
                QString sperre = z_->kopf->text(D::R::Sperre);
                modZk4_01::EigeneSperreLoeschen(sperre);
                z_->kopf->setText(D::R::Sperre, sperre);
                return Gespeichert::NurSperre;
            }
            case KopfNachNummer::Ergebnis::Fehlt:
                KopfBausteine::FehltMelden(D::kArt, z_->nummer);
                return Gespeichert::Fehlt;
            case KopfNachNummer::Ergebnis::Fehler: break;
        }
        return Gespeichert::Fehler;
    }

    switch (KopfBausteine::KopfAblegen(art, kanal, pCurrSaNr, D::kNamen, z_->nummer, neu, schliessen)) {
        case KopfBausteine::Abgelegt::Ja: break;
        case KopfBausteine::Abgelegt::Fehlt: return Gespeichert::Fehlt;
        case KopfBausteine::Abgelegt::Gesperrt: return Gespeichert::Gesperrt;
        case KopfBausteine::Abgelegt::Fehler: return Gespeichert::Fehler;
    }
    z_->kopf = std::move(neu);
    return Gespeichert::Ja;
}

std::array<QString, BestKopfRegeln::kTexte> Zk4BestKopfLogik::TexteLesen() {
    namespace D = Zk4BestKopfLogikDetail;
    std::array<QString, BestKopfRegeln::kTexte> texte;
    if (!z_->kopf) return texte;
    const modZk4_01::DokumentKopf& k = *z_->kopf;
    for (int i = 0; i < BestKopfRegeln::kTexte; ++i) {
        const D::TextKette& kette = D::kTextKetten[i];
        z_->bloecke[size_t(i)] = KopfBausteine::Bloecke(k.i32(k.feld(kette.feld)));
        z_->beschaedigt[size_t(i)] =
            !KopfBausteine::KetteLesen(QString::fromLatin1(kette.buchstabe), z_->nummer, z_->dateien.z5f,
                                       z_->bloecke[size_t(i)], texte[size_t(i)]);
        if (z_->beschaedigt[size_t(i)])
            BIBModul01::Trace2(D::kModul, QStringLiteral("Text {1} von {2} nicht gelesen"),
                               QString::fromLatin1(kette.buchstabe), z_->nummer, 2);
    }
    return texte;
}

std::array<Zk4BestKopfLogik::Text, BestKopfRegeln::kTexte> Zk4BestKopfLogik::TexteSchreiben(
    const std::array<BestKopfText, BestKopfRegeln::kTexte>& texte) {
    namespace D = Zk4BestKopfLogikDetail;
    std::array<Text, BestKopfRegeln::kTexte> ergebnis;
    ergebnis.fill(Text::Unveraendert);
    if (!z_->kopf || z_->nurLesen) return ergebnis;
    modZk4_01::DokumentKopf& k = *z_->kopf;

    // The purchase order must still be in the file before a chain is written:
    // the blocks of a deleted one may belong to another document by now.
    bool zuSchreiben = false;
    for (int i = 0; i < BestKopfRegeln::kTexte; ++i)
        zuSchreiben =
            zuSchreiben || (texte[size_t(i)].geaendert && !texte[size_t(i)].klar.trimmed().isEmpty());
    if (zuSchreiben) {
        std::optional<modZk4_01::DokumentKopf> aufDisk;
        const KopfNachNummer::Ergebnis e =
            KopfNachNummer::Lesen(*z_->art, z_->dateien.kopf.kanal, pCurrSaNr, z_->nummer, aufDisk);
        if (e == KopfNachNummer::Ergebnis::Fehlt) KopfBausteine::FehltMelden(D::kArt, z_->nummer);
        if (e != KopfNachNummer::Ergebnis::Ok) {
            for (int i = 0; i < BestKopfRegeln::kTexte; ++i)
                if (texte[size_t(i)].imFenster && texte[size_t(i)].geaendert)
                    ergebnis[size_t(i)] = Text::Abgelehnt;
            return ergebnis;
        }
    }

    for (int i = 0; i < BestKopfRegeln::kTexte; ++i) {
        const BestKopfText& t = texte[size_t(i)];
        const D::TextKette& kette = D::kTextKetten[i];
        const GLTyp::FieldInfo* feld = k.feld(kette.feld);
        if (!t.imFenster) continue;
        if (t.klar.trimmed().isEmpty()) {
            // A damaged chain the user did not touch keeps its start.
            if (z_->beschaedigt[size_t(i)] && !t.geaendert) continue;
            k.setI32(feld, 0);
            ergebnis[size_t(i)] = Text::Leer;
            continue;
        }
        if (!t.geaendert) continue;
        if (!KopfBausteine::KetteSchreiben(QString::fromLatin1(kette.buchstabe), z_->nummer, z_->dateien.z5f,
                                           z_->bloecke[size_t(i)], t.inhalt)) {
            // Refused (too long, the storage layer said so): the old start stays.
            ergebnis[size_t(i)] = Text::Abgelehnt;
            continue;
        }
        k.setI32(feld, z_->bloecke[size_t(i)].value(1));
        z_->beschaedigt[size_t(i)] = false;
        ergebnis[size_t(i)] = Text::Geschrieben;
    }
    return ergebnis;
}

bool Zk4BestKopfLogik::AdresseUebernehmen(int block, qint32 satzNr, BestKopfWerte& werte) {
    ADRV3Cls& a = z_->adressen;
    if (!a.OpenADRLesend()) return false;
    if (const BestKopfFelder::Block* b = BestKopfFelder::BlockVon(block)) {
        a.GetADR(satzNr);
        const auto r = [](const QString& s) { return KopfBausteine::Rechts(s); };
        const auto setzen = [&werte](int im, const QString& wert) {
            if (im >= 0) werte.Im[size_t(im)] = wert;
        };
        setzen(b->nummer, r(a.Nr()));
        setzen(b->uid, r(a.UIDNr()));
        setzen(b->name1, r(a.Nam1()));
        setzen(b->name2, r(a.Nam2()));
        setzen(b->name3, QString());
        setzen(b->strasse, r(a.Str()));
        setzen(b->plz, r(a.PLZ()));
        setzen(b->ort1, r(a.Ort()));
        setzen(b->land, r(a.LndKen()));
        QString& name = block == 1 ? werte.L32 : block == 2 ? werte.L34 : werte.L36;
        name = LaenderName(werte.Im[size_t(b->land)]);
    }
    a.CloseADR();
    return true;
}

qint32 Zk4BestKopfLogik::GetippteAdresse(const QString& match, const QString& beimEintritt) {
    if (match == beimEintritt || match.trimmed().isEmpty()) return 0;
    return modZk4_01::AdresseVorhanden(match);
}

QString Zk4BestKopfLogik::LaenderName(const QString& code) const {
    if (code.trimmed().isEmpty()) return {};
    QString anderer;
    return z_->adressen.GetLänderCodeName(1, code, anderer);
}
