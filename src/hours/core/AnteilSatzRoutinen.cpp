// The record routines of kinds 200 (price components of positions) and 400
// (the key and text table of an element list). Neither has an export, and
// both store every column they recognise, without take-over options.
#include <array>

#include "base/core/AnsiCodec.h"
#include "base/core/TextCatalogue.h"
#include "hours/core/ExImSatzRoutinen.h"
#include "hours/core/SatzTabelle.h"
#include "office/core/ExImContrLogik.h"

namespace zk::hours {

namespace AnteilSatzRoutinenDetail {

// The values of one kind-200 line as the table fills them.
struct AnteilZeile {
    QString PosNr;
    QString Text1;  // the text appended to the position's entry
    QString Text2;  // the marker
    double Betrag1 = 0, Betrag2 = 0, Betrag3 = 0, Betrag4 = 0, Betrag5 = 0, Betrag6 = 0;
};

// One entry of the kind-400 table: the number (bytes 1 to 14) and the text
// (bytes 17 to 68) of its 188 bytes.
struct ListenEintrag {
    QString Nummer;
    QString Text;
};
constexpr int kNummerPos = office::Eintrag400::kNummer, kNummerBreite = office::Eintrag400::kNummerBreite,
              kTextPos = office::Eintrag400::kText, kTextBreite = office::Eintrag400::kTextBreite;

using E = Einlesen;
using Z = AnteilZeile;
using T = ListenEintrag;

// clang-format off
// Kind 200 is compared with the captions themselves, whichever the field
// table of the run holds.
constexpr SatzSpalte<Z> kAnteile[] = {
    {.spalte = 0, .textNr = 5370, .feld = &Z::PosNr, .einlesen = E::Text, .breite = 14},
    {.spalte = 1, .textNr = 3805, .feld = &Z::Text1, .einlesen = E::Text},
    {.spalte = 2, .textNr = 13435, .feld = &Z::Text2, .einlesen = E::Text},
    {.spalte = 3, .textNr = 6285, .suffix = " 1", .feld = &Z::Betrag1, .einlesen = E::Zahl},
    {.spalte = 4, .textNr = 6285, .suffix = " 2", .feld = &Z::Betrag2, .einlesen = E::Zahl},
    {.spalte = 5, .textNr = 6285, .suffix = " 3", .feld = &Z::Betrag3, .einlesen = E::Zahl},
    {.spalte = 6, .textNr = 6285, .suffix = " 4", .feld = &Z::Betrag4, .einlesen = E::Zahl},
    {.spalte = 7, .textNr = 3205, .feld = &Z::Betrag5, .einlesen = E::Zahl},
    {.spalte = 8, .textNr = 39940, .feld = &Z::Betrag6, .einlesen = E::Zahl},
};
static_assert(SpaltenAnIhrerStelle(kAnteile));

constexpr SatzSpalte<T> kListe[] = {
    {.spalte = 0, .textNr = 5370, .feld = &T::Nummer, .einlesen = E::Text, .breite = kNummerBreite},
    {.spalte = 1, .textNr = 6265, .feld = &T::Text, .einlesen = E::Text, .breite = kTextBreite},
};
static_assert(SpaltenAnIhrerStelle(kListe));
// clang-format on

// The captions of kind 200 by the texts of the catalogue.
QStringList AnteilTitel() {
    QStringList t;
    for (const SatzSpalte<Z>& sp : kAnteile) t << SpaltenTitel(sp.textNr, sp.suffix);
    return t;
}

// Kinds 200 and 400 reach no long texts or additional fields.
class OhneUmfeld final : public SatzUmfeld {
public:
    qint32 LangtextSchreiben(QChar, const QString&, qint32 bisher) override { return bisher; }
    QString LangtextLesen(QChar, qint32) override { return {}; }
    ZusatzfeldZugriff* Zusatzfelder(bool) override { return nullptr; }
};

// Every column is stored: the options of a line with a new record taken.
office::UebernahmeOptionen AlleSpalten() {
    office::UebernahmeOptionen o;
    o.set(office::UebernahmeOptionen::kNeueImportieren, true);
    return o;
}

}  // namespace AnteilSatzRoutinenDetail

Umwandlung ExImSatzRoutinen::ImportKind200Record(office::ExImContrLogik& s, const QString& feld,
                                                 QString& wert) {
    namespace D = AnteilSatzRoutinenDetail;
    D::AnteilZeile z;
    z.PosNr = s.LVPosition.PosNr;
    z.Text1 = s.Mengen.Anfuegen;
    z.Text2 = s.Mengen.Marke;
    std::array<double*, 6> betraege = {&z.Betrag1, &z.Betrag2, &z.Betrag3,
                                       &z.Betrag4, &z.Betrag5, &z.Betrag6};
    for (size_t i = 0; i < betraege.size(); ++i) *betraege[i] = s.Mengen.Betrag[i];
    D::OhneUmfeld umfeld;
    const Umwandlung u = SpalteEinlesen<D::AnteilZeile>(D::kAnteile, D::AnteilTitel(), umfeld, z, feld,
                                                        D::AlleSpalten(), wert);
    if (!u) return u;
    s.LVPosition.PosNr = z.PosNr;
    s.Mengen.Anfuegen = z.Text1;
    s.Mengen.Marke = z.Text2;
    for (size_t i = 0; i < betraege.size(); ++i) s.Mengen.Betrag[i] = *betraege[i];
    return u;
}

Umwandlung ExImSatzRoutinen::ImportKind400Record(office::ExImContrLogik& s, const QString& feld,
                                                 QString& wert) {
    namespace D = AnteilSatzRoutinenDetail;
    if (s.Anzahl400 < 0 || static_cast<size_t>(s.Anzahl400) >= s.Tabelle400.size()) return {};
    QByteArray& eintrag = s.Tabelle400[static_cast<size_t>(s.Anzahl400)];
    if (eintrag.size() < D::kTextPos + D::kTextBreite)
        eintrag = eintrag.leftJustified(office::Eintrag400::kLaenge, ' ');
    D::ListenEintrag e{FromAnsi(eintrag.mid(D::kNummerPos, D::kNummerBreite)),
                       FromAnsi(eintrag.mid(D::kTextPos, D::kTextBreite))};
    D::OhneUmfeld umfeld;
    const Umwandlung u = SpalteEinlesen<D::ListenEintrag>(D::kListe, {s.FeldNamen, s.FeldStellen}, umfeld, e,
                                                          feld, D::AlleSpalten(), wert);
    if (!u) return u;
    eintrag.replace(D::kNummerPos, D::kNummerBreite, ToAnsi(AufBreite(e.Nummer, D::kNummerBreite)));
    eintrag.replace(D::kTextPos, D::kTextBreite, ToAnsi(AufBreite(e.Text, D::kTextBreite)));
    return u;
}

}  // namespace zk::hours
