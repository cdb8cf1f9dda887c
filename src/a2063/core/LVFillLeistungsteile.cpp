/*
 * Builds the service-part table and the conversion groups of a header and finds the month in which
 * a period starts. LeistungsteileUndUmrechnung goes through the two source tables in order and
 * returns an empty text on success or the message of the fault that stopped it. A fault in the
 * service parts leaves the header untouched, while one in the rates comes after the new
 * service-part table is in place. Start dates arrive through the callback, for which
 * ZeitraumBeginnAusSuchTabelle offers a lookup in the search table.
 */
#include "a2063/core/LVFillLeistungsteile.h"

#include <QDate>

#include "base/records/BillOfQuantitiesRecords.h"
#include "base/records/SearchTableRecords.h"
#include "searchtables/core/SuchTabDatei.h"
#include "searchtables/core/SuchTabListe.h"

namespace zk::a2063 {

namespace LVFillLeistungsteileDetail {

// The whole trimmed text has to be a number: " 7" gives 7, while "7a" and a blank give no value,
// which keeps them apart from a real 0.
std::optional<qint32> Zahl(const QString& text) {
    bool ok = false;
    const qint32 wert = text.trimmed().toInt(&ok);
    return ok ? std::optional<qint32>(wert) : std::nullopt;
}

// The start period of a group's entry; 0 when the field is short.
qint16 Periode(const QByteArray& feld) {
    if (feld.size() < GLTyp::UmrechnungsPeriode::kSize) return 0;
    return GLTyp::UmrechnungsPeriode::fromBytes(feld).Periode;
}

// The number of a rate's entry as text, as far as the field holds it.
QString SatzNummer(const QByteArray& feld) {
    return QString::fromLatin1(feld.left(GLTyp::UmrechnungsSatzNummer::kSize));
}

}  // namespace LVFillLeistungsteileDetail

QString LeistungsteileUndUmrechnung(AbfComHeader& kopf, const LeistungsteilQuellen& quellen, bool exportPA,
                                    const ZeitraumBeginn& beginn) {
    using namespace LVFillLeistungsteileDetail;
    auto teile = std::make_shared<AbfComLeistungsteiltabelle>();
    for (const LeistungsteilQuelle& q : quellen.leistungsteile) {
        // Two characters count, so "012" is read as 1.
        const std::optional<qint32> nummer = Zahl(q.nummer.left(2));
        if (!nummer) return QStringLiteral("Leistungsteil '%1' ohne Nummer").arg(q.nummer);
        auto t = teile->Eintraege.Add();
        t->Aufgegliedert = exportPA;
        t->Kennung1 = QStringLiteral("1");
        t->Kennung2 = QStringLiteral("2");
        t->Nummer = *nummer;
        t->Bezeichnung = q.name;
    }
    kopf.Leistungsteiltabelle = teile;

    const auto& u = quellen.umrechnung;
    // With fewer than two entries the header's conversion table stays as it was and is not
    // created.
    if (u.size() < 2) return {};
    if (!kopf.Umrechnungstabelle) kopf.Umrechnungstabelle = std::make_shared<AbfComUmrechnungstabelle>();
    AbfComUmrechnungstabelle& tabelle = *kopf.Umrechnungstabelle;
    std::shared_ptr<AbfComUmrechnungsgruppe> gruppe;
    // A group is collected in `gruppe` and added when the next one starts or the table ends,
    // because only then is it known whether it is the last. With a heading, group 1, two rates and
    // group 2, the pass for i = 4 adds group 1, starts group 2 and at once adds that too, marked
    // as last.
    for (size_t i = 0; i < u.size(); ++i) {
        const UmrechnungQuelle& e = u[i];
        // Only the first entry can be a heading, and it is skipped even if it has a group number;
        // a later "AMF" name is handled like any other entry.
        const bool ueberschrift = i == 0 && e.name.startsWith(QLatin1String("AMF"));
        if (!ueberschrift && e.gruppe >= 1) {
            if (gruppe) tabelle.Gruppen.Add(gruppe);
            gruppe = std::make_shared<AbfComUmrechnungsgruppe>();
            gruppe->Nummer = e.gruppe;
            if (beginn) gruppe->GueltigAb = beginn(Periode(e.nummerFeld));
        } else if (!ueberschrift) {
            // A rate without a numeric number is passed over silently, even before the first
            // group.
            if (const std::optional<qint32> nummer = Zahl(SatzNummer(e.nummerFeld))) {
                if (!gruppe) return QStringLiteral("Umrechnungssatz %1 vor der ersten Gruppe").arg(*nummer);
                auto satz = gruppe->Saetze.Add();
                satz->Nummer = *nummer;
                // The rate itself is added in either case; an inactive table just gets no
                // percentages. A percentage absent from the list reads as 0.
                if (tabelle.Aktiv != 0) {
                    satz->Prozent1 = e.prozente.value(0);
                    satz->Prozent2 = e.prozente.value(1);
                }
            }
        }
        if (i + 1 == u.size() && gruppe) {
            gruppe->Letzte = true;
            tabelle.Gruppen.Add(gruppe);
            gruppe.reset();
        }
    }
    return {};
}

QString ZeitraumBeginnAusSuchTabelle(qint16 kanal, qint32 letzter, int periode) {
    qint32 von = 0, bis = 0;
    BIBModul01::SuchTabBereich(QStringLiteral("L"), kanal, letzter, von, bis);
    if (von < 1 || bis < 1) return {};
    // The table is searched for three digits, so period 7 is looked up as "007".
    const QString gesucht = QStringLiteral("%1").arg(periode, 3, 10, QChar(u'0'));
    GLTyp::PSTSatz e;
    for (qint32 r = von; r <= bis; ++r) {
        if (!SuchTabDatei::Lesen(kanal, r, e)) return {};
        if (e.Nr.trimmed() != gesucht) continue;
        // The date field starts with four digits of year and two of month: "202403" gives
        // "2024.03.01". Text that is not a number becomes 0, which makes the date invalid and the
        // result empty.
        const QDate tag(e.Datum.left(4).trimmed().toInt(), e.Datum.mid(4, 2).trimmed().toInt(), 1);
        return tag.isValid() ? tag.toString(QStringLiteral("yyyy.MM.dd")) : QString();
    }
    return {};
}

}  // namespace zk::a2063
