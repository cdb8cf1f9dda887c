/*
 * Moves an order header between its stored record and the window's values. KopfLesen fills the
 * values and remembers the status and the block lists of the two texts; KopfSchreiben puts the
 * values into a copy of the header, writes the changed texts through those lists and stores the
 * copy. Loading and saving share the tables kBoxen and kTextKetten, so a box or text added there
 * is handled in both directions. A save needs a header loaded before, as it builds on kopf() and
 * bloecke_.
 */
#include "quotes/core/AuftragsKopfLogik.h"

#include <QList>
#include <QUrl>

#include "addresses/core/UidNrPruefung.h"
#include "base/core/CurrentProject.h"
#include "documents/core/DokumentArten.h"
#include "documents/core/KopfBausteine.h"
#include "documents/core/KopfBoxen.h"
#include "quotes/core/AnbotAuftragBoxen.h"

namespace AuftragsKopfLogikDetail {

const KopfBausteine::KopfNamen kNamen{QStringLiteral("AuftragsKopfLogik"), QStringLiteral("Auftrag"),
                                      QStringLiteral("Der Auftrag"), 28821, 28820};

// The chains of the head text and the notes.
constexpr zk::KopfLogikBasis::TextKette kTextKetten[2] = {{"d", "PtrTxD"}, {"e", "PtrTxE"}};

}  // namespace AuftragsKopfLogikDetail

AuftragsKopfLogik::AuftragsKopfLogik()
    : KopfLogikBasis(modZk4_01::DokumentArt::Auftrag, AuftragsKopfLogikDetail::kNamen) {}

int AuftragsKopfLogik::StatusBeimLaden() const { return statusBeimLaden_; }

// Goes by RabJN in the loaded header, not by the check box's present state in the window.
bool AuftragsKopfLogik::Chk1Frei() const {
    return kopf() && !nurLesen() && kopf()->i16(kopf()->feld("RabJN")) != 0;
}

AuftragsKopfLogik::Geladen AuftragsKopfLogik::aktivieren(AuftragsKopfWerte& werte) {
    return Aktivieren(KopfNeuLaden, [&] { return KopfLesen(werte); });
}

AuftragsKopfLogik::Geladen AuftragsKopfLogik::KopfLesen(AuftragsKopfWerte& werte) {
    namespace D = AuftragsKopfLogikDetail;
    namespace B = KopfBausteine;
    return KopfLesenIn(werte, [&](const modZk4_01::DokumentKopf& k, const KopfBausteine::Felder& kf) {
        werte.L1 = k.text(k.feld("Nr"));
        KopfBoxen::Lesen(k, AuftragsKopfFelder::kBoxen, werte.Im);
        // The names are looked up from the codes in Im, so the boxes have to be read first.
        werte.L4 = BauvorhabenName(werte.Im[ImBauVorh]);
        werte.L15 = LaenderName(werte.Im[ImLandID]);
        werte.L22 = zk::currentProject().gProjWaehrung;
        werte.Cmb1[CmbStat] = kf.i16("Stat");
        // Keeps the status as read; a save does not change it, so it holds until the next load.
        statusBeimLaden_ = werte.Cmb1[CmbStat];
        werte.Cmb1[CmbPa] = kf.i16("pa");
        werte.Cmb1[CmbRund] = KopfBoxen::Rundung(kf.i16("Rund"));
        werte.Chk[0] = kf.i16("RabJN") != 0 ? 1 : 0;
        // The second box depends on the first: with RabJN 0 it loads as 0 even if RabShow is set.
        werte.Chk[1] = kf.i16("RabShow") != 0 && werte.Chk[0] == 1 ? 1 : 0;

        // The texts, each through the block list the save reuses; a damaged
        // chain (the storage layer said so) is not written over: new blocks at the save.
        for (int i = 0; i < 2; ++i) {
            bloecke_[i] = B::Bloecke(k.i32(k.feld(D::kTextKetten[i].feld)));
            if (!TextKetteLesen(D::kTextKetten[i], bloecke_[i], werte.Txt[i])) bloecke_[i] = B::Bloecke();
        }
    });
}

AuftragsKopfLogik::Gespeichert AuftragsKopfLogik::KopfSchreiben(const AuftragsKopfWerte& werte,
                                                                const std::array<bool, 2>& geaendert,
                                                                Anlass anlass) {
    namespace D = AuftragsKopfLogikDetail;
    namespace B = KopfBausteine;
    if (!kopf() || !offen()) return Gespeichert::Fehler;
    if (nurLesen()) return Gespeichert::NurLesen;
    // Cancel: only the user's own lock goes; texts and fields stay as stored.
    if (!SpeichernJN) return SperreEntfernen();
    // Has to come before the texts are written, or chains would be changed for a header that can
    // no longer be stored.
    if (const Gespeichert da = NochDa(); da != Gespeichert::Ja) return da;

    // All changes go into a copy; kopf() itself is not touched while the fields and texts are
    // being set.
    modZk4_01::DokumentKopf neu = *kopf();
    KopfBoxen::Schreiben(neu, AuftragsKopfFelder::kBoxen, werte.Im);
    const auto i16 = [&neu](const char* feld, int wert) { neu.setI16(neu.feld(feld), qint16(wert)); };
    i16("Stat", werte.Cmb1[CmbStat]);
    i16("pa", werte.Cmb1[CmbPa]);
    i16("Rund", werte.Cmb1[CmbRund]);
    // A ticked box is stored as -1, an empty one as 0; the load takes any value other than 0 as
    // ticked.
    i16("RabJN", -werte.Chk[0]);
    i16("RabShow", -werte.Chk[1]);

    // The texts whose flag is set, each through its block list.
    std::array<QList<qint32>, 2> bloecke = bloecke_;
    for (int i = 0; i < 2; ++i)
        if (geaendert[i]) TextKetteSchreiben(D::kTextKetten[i], neu, bloecke[i], werte.Txt[i]);

    const Gespeichert g = Ablegen(std::move(neu), anlass == Anlass::Schliessen);
    // The new block lists count only once the header naming them is stored. After a failure the
    // old lists stay, matching the record in the file.
    if (g == Gespeichert::Ja) bloecke_ = std::move(bloecke);
    return g;
}

// Changes only the window's values; the record gets them with the next KopfSchreiben. If the
// address can't be read, `werte` stays as it was.
bool AuftragsKopfLogik::AdresseUebernehmen(qint32 satzNr, AuftragsKopfWerte& werte) {
    Adresse a;
    if (!AdresseLesen(satzNr, a)) return false;
    AnbotAuftragBoxen::AdresseIn<AuftragsKopfLogik>(a, werte);
    werte.Im[ImUIDNr] = a.uid;
    werte.Im[ImAdr3] = a.nam3;
    // The take-over may have changed the country code, so its name is looked up again afterwards.
    werte.L15 = LaenderName(werte.Im[ImLandID]);
    return true;
}

QString AuftragsKopfLogik::UidNrAdresseEingebaut() {
    return QStringLiteral("https://ec.europa.eu/taxation_customs/vies/?locale=de");
}

// The built-in address is passed in as the default; callers should use the result of this
// function, since UidNrPruefung decides which address applies.
QString AuftragsKopfLogik::UidNrAdresse() { return UidNrPruefung::Adresse(UidNrAdresseEingebaut()); }
