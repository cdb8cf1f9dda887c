// The column table of exchange kind 300 and its two routines.
#include "hours/core/PersonalSatzRoutinen.h"

#include <span>

#include "base/core/QuickPak.h"
#include "hours/core/ExImSatzRoutinen.h"
#include "hours/core/SECls.h"
#include "hours/core/SatzTabelle.h"

namespace zk::hours {

namespace PersonalSatzRoutinenDetail {

using Satz = GLTyp::PersonalstammSatz;

// A text field as the person's property gives it: right-trimmed.
template <QString Satz::*F>
QVariant RechtsGetrimmt(SatzUmfeld&, Satz& satz) {
    return QPRTrim(satz.*F);
}

// Persons have no long texts and no additional fields.
class OhneUmfeld final : public SatzUmfeld {
public:
    // Handing `bisher` back leaves the caller's long text number as it came in; a 0 here would
    // replace it.
    qint32 LangtextSchreiben(QChar, const QString&, qint32 bisher) override { return bisher; }
    QString LangtextLesen(QChar, qint32) override { return {}; }
    ZusatzfeldZugriff* Zusatzfelder(bool) override { return nullptr; }
};

// clang-format off
constexpr SatzSpalte<Satz> kSpalten[] = {
    {.spalte = 0, .textNr = 30705, .feld = &Satz::Nr, .einlesen = Einlesen::Text, .ausgeben = Ausgeben::Eigen,
     .breite = 8, .eigenesAusgeben = &RechtsGetrimmt<&Satz::Nr>},
    {.spalte = 1, .textNr = 30710, .feld = &Satz::Betr, .einlesen = Einlesen::Text, .ausgeben = Ausgeben::Eigen,
     .breite = 4, .eigenesAusgeben = &RechtsGetrimmt<&Satz::Betr>},
    {.spalte = 2, .textNr = 1005, .feld = &Satz::Name, .einlesen = Einlesen::Text, .ausgeben = Ausgeben::Eigen,
     .breite = 40, .eigenesAusgeben = &RechtsGetrimmt<&Satz::Name>},
    {.spalte = 3, .textNr = 30715, .feld = &Satz::Qual, .einlesen = Einlesen::Text, .ausgeben = Ausgeben::Eigen,
     .breite = 8, .eigenesAusgeben = &RechtsGetrimmt<&Satz::Qual>},
    {.spalte = 4, .textNr = 16000, .feld = &Satz::KVLo, .einlesen = Einlesen::Zahl, .ausgeben = Ausgeben::Zahl},
    {.spalte = 5, .textNr = 30720, .feld = &Satz::KVMLo, .einlesen = Einlesen::Zahl, .ausgeben = Ausgeben::Zahl},
    {.spalte = 6, .textNr = 30725, .feld = &Satz::KsNr, .einlesen = Einlesen::Text, .ausgeben = Ausgeben::Eigen,
     .breite = 20, .eigenesAusgeben = &RechtsGetrimmt<&Satz::KsNr>},
    {.spalte = 7, .textNr = 5115, .feld = &Satz::AdrMatch, .einlesen = Einlesen::Text, .ausgeben = Ausgeben::Eigen,
     .breite = 10, .eigenesAusgeben = &RechtsGetrimmt<&Satz::AdrMatch>},
};
// Stops the build when the check on the table fails. Each row carries its own index as `spalte`, 0
// to 7, so a row added or moved needs its number adjusted with it.
static_assert(SpaltenAnIhrerStelle(kSpalten));
// clang-format on

SECls* PersonalVon(office::ExImContrLogik& s) { return dynamic_cast<SECls*>(s.Personal); }

}  // namespace PersonalSatzRoutinenDetail

// The cell is converted into a copy of the current person, and the copy goes back only when the
// conversion succeeded. A refused cell therefore leaves every field of the person as it was.
// Nothing is written to the file here; the caller does that with one of the Put methods of SECls.
// `wert` is passed on by reference, so the conversion may change the caller's text.
Umwandlung ImportPersonnelRecord(SECls& se, FeldListe feldNamen, const QString& feld,
                                 const office::UebernahmeOptionen& optionen, QString& wert) {
    namespace D = PersonalSatzRoutinenDetail;
    D::OhneUmfeld umfeld;
    GLTyp::PersonalstammSatz satz = se.Satz();
    const Umwandlung u = SpalteEinlesen(std::span<const SatzSpalte<D::Satz>>(D::kSpalten), feldNamen, umfeld,
                                        satz, feld, optionen, wert);
    if (u) se.SatzSetzen(satz);
    return u;
}

QVariant ExportPersonnelRecord(SECls& se, FeldListe feldNamen, const QString& feld) {
    namespace D = PersonalSatzRoutinenDetail;
    D::OhneUmfeld umfeld;
    // `Satz()` gives a const reference, while the column functions take a record they could
    // change. They work on this copy, so an output leaves the current person alone.
    GLTyp::PersonalstammSatz satz = se.Satz();
    return SpalteAusgeben(std::span<const SatzSpalte<D::Satz>>(D::kSpalten), feldNamen, umfeld, satz, feld);
}

void PersonalArtEinrichten(ExImSatzRoutinen& routinen) {
    namespace D = PersonalSatzRoutinenDetail;
    routinen.ArtEinrichten(
        office::kArtPersonal,
        [](office::ExImContrLogik& s, const QString& feld, const office::UebernahmeOptionen& o,
           QString& wert) {
            // The personnel object is looked up again for each cell, so a control that gets
            // another one between two cells is followed. The cast gives null both for an empty
            // `Personal` and for an object that is no SECls.
            SECls* se = D::PersonalVon(s);
            return se ? ImportPersonnelRecord(*se, {s.FeldNamen, s.FeldStellen}, feld, o, wert)
                      : Umwandlung{};
        },
        [](office::ExImContrLogik& s, const QString& feld) {
            // As for the import, the pointer is checked before each column, and an invalid
            // QVariant stands for the missing person.
            SECls* se = D::PersonalVon(s);
            return se ? ExportPersonnelRecord(*se, {s.FeldNamen, s.FeldStellen}, feld) : QVariant();
        });
}

}  // namespace zk::hours
