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

const KopfBausteine::KopfNamen kNamen{QStringLiteral("Zk4BestKopfLogik"), QStringLiteral("Bestellung"),
                                      QStringLiteral("Die Bestellung"), 28961, 28960};

// The chains of the three header texts.
constexpr zk::KopfLogikBasis::TextKette kTextKetten[BestKopfRegeln::kTexte] = {
    {"i", "PtrTxI"}, {"b", "PtrTxB"}, {"o", "PtrTxO"}};

}  // namespace Zk4BestKopfLogikDetail

Zk4BestKopfLogik::Zk4BestKopfLogik()
    : KopfLogikBasis(modZk4_01::DokumentArt::Bestellung, Zk4BestKopfLogikDetail::kNamen) {}

bool Zk4BestKopfLogik::Chk1Frei() const {
    return kopf() && !nurLesen() && kopf()->i16(kopf()->feld("RabJN")) != 0;
}

Zk4BestKopfLogik::Geladen Zk4BestKopfLogik::aktivieren(BestKopfWerte& werte) {
    return Aktivieren(KopfNeuLaden, [&] { return KopfLesen(werte); });
}

Zk4BestKopfLogik::Geladen Zk4BestKopfLogik::KopfLesen(BestKopfWerte& werte) {
    return KopfLesenIn(werte, [&](const modZk4_01::DokumentKopf& k, const KopfBausteine::Felder&) {
        BestKopfFelder::Zeigen(k, werte);
        werte.L32 = LaenderName(werte.Im[34]);
        werte.L34 = LaenderName(werte.Im[35]);
        werte.L36 = LaenderName(werte.Im[36]);
        werte.L37 = zk::currentProject().gProjWaehrung;
        // "Rabatt darstellen" only with "Rabatte berücksichtigen".
        if (werte.Chk[0] == 0) werte.Chk[1] = 0;
    });
}

Zk4BestKopfLogik::Gespeichert Zk4BestKopfLogik::KopfSchreiben(const BestKopfWerte& werte, Anlass anlass) {
    if (!kopf() || !offen()) return Gespeichert::Fehler;
    const bool schliessen = anlass == Anlass::Schliessen;

    // The values go into the memory record in every case.
    modZk4_01::DokumentKopf neu = *kopf();
    BestKopfFelder::Nehmen(werte, neu);

    if (nurLesen() || !SpeichernBeimSchliessen) {
        geladenerKopf() = neu;
        // The read-only view writes nothing; a window that stays keeps what it holds.
        if (!schliessen) return nurLesen() ? Gespeichert::NurLesen : Gespeichert::NurSperre;
        // At a close only the user's own mark goes, the lock field alone; a
        // read-only view may hold one that a later activation took.
        return SperreEntfernen();
    }
    return Ablegen(std::move(neu), schliessen);
}

std::array<QString, BestKopfRegeln::kTexte> Zk4BestKopfLogik::TexteLesen() {
    namespace D = Zk4BestKopfLogikDetail;
    std::array<QString, BestKopfRegeln::kTexte> texte;
    if (!kopf()) return texte;
    const modZk4_01::DokumentKopf& k = *kopf();
    for (size_t i = 0; i < BestKopfRegeln::kTexte; ++i) {
        bloecke_[i] = KopfBausteine::Bloecke(k.i32(k.feld(D::kTextKetten[i].feld)));
        beschaedigt_[i] = !TextKetteLesen(D::kTextKetten[i], bloecke_[i], texte[i]);
    }
    return texte;
}

std::array<Zk4BestKopfLogik::Text, BestKopfRegeln::kTexte> Zk4BestKopfLogik::TexteSchreiben(
    const std::array<BestKopfText, BestKopfRegeln::kTexte>& texte) {
    namespace D = Zk4BestKopfLogikDetail;
    std::array<Text, BestKopfRegeln::kTexte> ergebnis;
    ergebnis.fill(Text::Unveraendert);
    if (!kopf() || nurLesen()) return ergebnis;
    modZk4_01::DokumentKopf& k = geladenerKopf();

    // The purchase order must still be in the file before a chain is written:
    // the blocks of a deleted one may belong to another document by now.
    bool zuSchreiben = false;
    for (const BestKopfText& t : texte)
        zuSchreiben = zuSchreiben || (t.geaendert && !t.klar.trimmed().isEmpty());
    if (zuSchreiben && NochDa() != Gespeichert::Ja) {
        for (size_t i = 0; i < BestKopfRegeln::kTexte; ++i)
            if (texte[i].imFenster && texte[i].geaendert) ergebnis[i] = Text::Abgelehnt;
        return ergebnis;
    }

    for (size_t i = 0; i < BestKopfRegeln::kTexte; ++i) {
        const BestKopfText& t = texte[i];
        if (!t.imFenster) continue;
        if (t.klar.trimmed().isEmpty()) {
            // A damaged chain the user did not touch keeps its start.
            if (beschaedigt_[i] && !t.geaendert) continue;
            k.setI32(k.feld(D::kTextKetten[i].feld), 0);
            ergebnis[i] = Text::Leer;
            continue;
        }
        if (!t.geaendert) continue;
        // Refused (too long, the storage layer said so): the old start stays.
        if (!TextKetteSchreiben(D::kTextKetten[i], k, bloecke_[i], t.inhalt)) {
            ergebnis[i] = Text::Abgelehnt;
            continue;
        }
        beschaedigt_[i] = false;
        ergebnis[i] = Text::Geschrieben;
    }
    return ergebnis;
}

bool Zk4BestKopfLogik::AdresseUebernehmen(int block, qint32 satzNr, BestKopfWerte& werte) {
    const BestKopfFelder::Block* b = BestKopfFelder::BlockVon(block);
    if (!b) {
        // Another block opens and closes the store and changes nothing.
        ADRV3Cls& a = adressen();
        if (!a.OpenADRLesend()) return false;
        a.CloseADR();
        return true;
    }
    Adresse a;
    if (!AdresseLesen(satzNr, a)) return false;
    const auto setzen = [&werte](int im, const QString& wert) {
        if (im >= 0) werte.Im[size_t(im)] = wert;
    };
    setzen(b->nummer, a.nr);
    setzen(b->uid, a.uid);
    setzen(b->name1, a.nam1);
    setzen(b->name2, a.nam2);
    setzen(b->name3, QString());
    setzen(b->strasse, a.str);
    setzen(b->plz, a.plz);
    setzen(b->ort1, a.ort);
    setzen(b->land, a.land);
    QString& name = block == 1 ? werte.L32 : block == 2 ? werte.L34 : werte.L36;
    name = LaenderName(werte.Im[size_t(b->land)]);
    return true;
}

qint32 Zk4BestKopfLogik::GetippteAdresse(const QString& match, const QString& beimEintritt) {
    if (match == beimEintritt || match.trimmed().isEmpty()) return 0;
    return modZk4_01::AdresseVorhanden(match);
}
