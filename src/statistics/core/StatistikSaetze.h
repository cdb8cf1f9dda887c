// The records of the statistics work file and the rule which positions count.
//
// Two fixed-length layouts (`GLTyp::StatistikGruppenSatz` of the goods-group
// and cost-type statistics, `GLTyp::StatistikArtikelSatz` of the article
// statistics), each sorted by its leading key bytes.
#pragma once

#include <QByteArray>
#include <QString>

#include "base/records/DocumentRecords.h"
#include "base/records/StatisticsRecords.h"

namespace zk::statistics {

enum class StatistikModus : int { Warengruppen = 0, Kostenarten = 1, Artikel = 2 };

inline constexpr int kGruppenSatzLaenge = GLTyp::StatistikGruppenSatz::kSize;
inline constexpr int kGruppenSchluessel = GLTyp::Field<GLTyp::StatistikGruppenSatz>("Text").offset;
inline constexpr int kArtikelSatzLaenge = GLTyp::StatistikArtikelSatz::kSize;
inline constexpr int kArtikelSchluessel = GLTyp::Field<GLTyp::StatistikArtikelSatz>("Text").offset;

inline int SatzLaenge(StatistikModus m) {
    return m == StatistikModus::Artikel ? kArtikelSatzLaenge : kGruppenSatzLaenge;
}
inline int SchluesselLaenge(StatistikModus m) {
    return m == StatistikModus::Artikel ? kArtikelSchluessel : kGruppenSchluessel;
}

// What a record takes from its document header.
struct StatistikKopf {
    QString nr;       // document number
    QString kdNr;     // customer match code
    qint32 dat = 0;   // document date, day number
    QString zweiter;  // second match code (blank for quotes and orders)
};

// False for group headings ("*"), text rows ("T"), page breaks ("U"), sum
// rows ("SZ", "SG"), alternative positions and every position of a
// cancelled invoice.
bool PositionZaehlt(const GLTyp::PosSatz& position, bool storniert);

// The 14-character article key: the article number, or for an additional
// article `zusatz` ("Z" or "z") followed by its first 13 characters.
QString ArtikelSchluessel(const GLTyp::PosSatz& position, QChar zusatz);

// The amounts of a counted line: net amount and discount of the whole line.
struct ZeilenBetrag {
    double rabatt = 0;
    double netto = 0;
};
ZeilenBetrag Betrag(const GLTyp::PosSatz& position);

// The goods-group record; `gruppe` the goods group or cost type.
QByteArray GruppenSatz(const StatistikKopf& kopf, const GLTyp::PosSatz& position, qint16 gruppe,
                       bool kundenZuerst);
// The article record.
QByteArray ArtikelSatz(const StatistikKopf& kopf, const GLTyp::PosSatz& position);

// Fields of the two records as the printouts read them.
struct GruppenFelder {
    QString schluessel1, schluessel2, nr, artikel, text, eh;
    double mg = 0, ep = 0, ekPreis = 0, rab = 0, rabatt = 0, netto = 0;
};
GruppenFelder GruppenSatzLesen(const QByteArray& satz);

struct ArtikelFelder {
    QString artikel, nr, kdNr, text, eh, zweiter;
    double mg = 0, ep = 0, rab = 0, rabatt = 0, netto = 0;
    qint32 dat = 0;
};
ArtikelFelder ArtikelSatzLesen(const QByteArray& satz);

}  // namespace zk::statistics
