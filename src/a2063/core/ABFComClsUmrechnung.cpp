// The conversion periods of an imported billing phase into the project's
// conversion-percentage table: the fixed first entry "AMF", then per new
// period its entry (date range, the project's service period of its first
// month) and one entry per work section with the period's percentages.
#include <QDate>
#include <QFile>

#include "a2063/core/ABFComCls.h"
#include "a2063/core/LVFillLauf.h"
#include "a2063/core/Leistungsteile.h"
#include "base/core/AnsiCodec.h"
#include "base/core/CurrentProject.h"
#include "base/core/QuickPak.h"
#include "base/diag/Trace.h"
#include "base/storage/RecordFileStore.h"
#include "searchtables/core/SuchTabDatei.h"
#include "searchtables/core/SuchTabListe.h"

namespace zk::a2063 {

namespace UmrechnungDetail {

const QString kModul = QStringLiteral("ABFComCls");

QString Fest(const QString& wert, int laenge) { return wert.left(laenge).leftJustified(laenge, u' '); }
// An Integer in its two stored bytes.
QString Packen(qint16 n) {
    return zk::FromAnsi(QByteArray(1, char(n & 0xFF)) + QByteArray(1, char((n >> 8) & 0xFF)));
}

// "dd.mm.yyyy" of an eight-digit date "yyyymmdd"; "" for an empty one.
QString Datum(const QString& t) {
    if (t.isEmpty()) return {};
    return t.right(2) + u'.' + t.mid(4, 2) + u'.' + t.left(4);
}
// The eight digits of a date "yyyy.MM.dd" (or already "yyyymmdd").
QString Ziffern(const QString& t) { return QString(t).remove(u'.').remove(u'-'); }

}  // namespace UmrechnungDetail

void ABFComCls::ImportUmrechnungsprozentsaetze(const AbfComPhase& phase) {
    namespace D = UmrechnungDetail;
    BIBModul01::Trace(D::kModul, QStringLiteral("ImportUmrechnungsprozentsaetze"), 4);
    const auto* tabelle = phase.Header ? phase.Header->Umrechnungstabelle.get() : nullptr;
    if (!tabelle || tabelle->Gruppen.Count() == 0) return;
    QString pst = currentProject().gProjekt + QStringLiteral(".PST");
    FillKanal kanal;
    qint32 letzter = 0;
    // A project without a search table has no service periods.
    if (QFile::exists(pst) && !BIBModul01::DB_Open(pst, 102, kanal.kanal, letzter, kanal.warOffen))
        throw FillFehler{kFehlerNichtGeoeffnet, pst, QStringLiteral("ImportUmrechnungsprozentsaetze")};
    LeistungsteilTabellen t;
    t.leistungsteile.resize(kLeistungsteileMax);
    t.umrechnungen.resize(kUmrechnungenMax);
    if (leistungsteilSpeicher) leistungsteilSpeicher(1, t);
    // The next entry follows the last one used (the first entry at least),
    // never the table's upper bound.
    size_t n = 0;
    for (size_t i = t.umrechnungen.size(); i > 0 && n == 0; --i)
        if (t.umrechnungen[i - 1].benutzt()) n = i;
    n = std::max<size_t>(n, 1);
    t.umrechnungen.resize(kUmrechnungenMax);
    Leistungsteil& erster = t.umrechnungen[0];
    if (zk::QPTrim(erster.Name).trimmed() != u"AMF") {
        erster.Name = D::Fest(QStringLiteral("AMF"), 40);
        erster.Nr = D::Packen(0);
        erster.Satz = {1, 1, 0, 0};
        erster.Prozent = {0, 0, 0, 0};
    }
    // The "L" entries of the search table (number, year and month).
    std::vector<std::pair<QString, QString>> perioden;
    qint32 von = 0, bis = 0;
    if (kanal.kanal > 0) BIBModul01::SuchTabBereich(QStringLiteral("L"), kanal.kanal, letzter, von, bis);
    for (qint32 r = von; von > 0 && r <= bis; ++r) {
        GLTyp::PSTSatz e;
        if (!SuchTabDatei::Lesen(kanal.kanal, r, e))
            throw FillFehler{kFehlerAllgemein, pst, QStringLiteral("L")};
        perioden.emplace_back(e.Nr, SuchTabDatei::DatumText(e).leftJustified(6, u' ').left(6));
    }
    const auto neu = [&]() -> Leistungsteil& {
        if (++n > size_t(kUmrechnungenMax))
            throw FillFehler{kFehlerArgument, QStringLiteral("Umrechnungsprozentsatztabelle"),
                             QStringLiteral("ImportUmrechnungsprozentsaetze")};
        t.umrechnungen[n - 1] = Leistungsteil{};
        return t.umrechnungen[n - 1];
    };
    bool ersterZeitraum = true;
    const auto& gruppen = tabelle->Gruppen;
    for (qint32 g = 0; g < gruppen.Count(); ++g) {
        const auto gruppe = gruppen.GetItem(g);
        if (!gruppe) continue;
        const qint16 zeitraum = qint16(gruppe->Nummer);
        bool vorhanden = false;
        for (size_t i = 1; i < t.umrechnungen.size() && !vorhanden; ++i)
            vorhanden = t.umrechnungen[i].Zeitraum == zeitraum;
        if (vorhanden) {
            ersterZeitraum = false;
            continue;
        }
        // The period runs from its start to the day before the next one's.
        const QString beginn = D::Ziffern(gruppe->GueltigAb);
        QString ende;
        if (g + 1 < gruppen.Count() && gruppen.GetItem(g + 1)) {
            const QDate naechster =
                QDate::fromString(D::Ziffern(gruppen.GetItem(g + 1)->GueltigAb), u"yyyyMMdd");
            if (naechster.isValid()) ende = naechster.addDays(-1).toString(u"yyyyMMdd");
        }
        qint16 nummer = 0;
        for (const auto& [nr, monat] : perioden)
            if (monat == beginn.left(6)) {
                bool zahl = false;
                const int wert = nr.trimmed().toInt(&zahl);
                if (!zahl || wert < -32768 || wert > 32767)
                    throw FillFehler{kFehlerArgument, QStringLiteral("L") + nr.trimmed(), pst};
                nummer = qint16(wert);
                break;
            }
        Leistungsteil& p = neu();
        p.Zeitraum = zeitraum;
        p.Name = D::Fest(D::Datum(beginn) + QStringLiteral(" - ") + D::Datum(ende), 40);
        p.Nr = D::Packen(nummer);
        for (qint32 k = 0; k < gruppe->Saetze.Count(); ++k) {
            const auto satz = gruppe->Saetze.GetItem(k);
            if (size_t(k) >= t.leistungsteile.size())
                throw FillFehler{kFehlerArgument, QStringLiteral("Leistungsteiltabelle"),
                                 QStringLiteral("ImportUmrechnungsprozentsaetze")};
            Leistungsteil& e = neu();
            e.Name = t.leistungsteile[size_t(k)].Name;
            e.Nr = t.leistungsteile[size_t(k)].Nr;
            const double p1 = satz ? satz->Prozent1 : 0, p2 = satz ? satz->Prozent2 : 0;
            if (ersterZeitraum) {
                e.Satz = {100, 100, 0, 0};
            } else {
                e.Satz = {100 + p1, 100 + p2, 0, 0};
                e.Prozent = {p1, p2, 0, 0};
            }
        }
        ersterZeitraum = false;
    }
    t.umrechnungen.resize(n);
    if (leistungsteilSpeicher) leistungsteilSpeicher(2, t);
    kanal.schliessen();
    BIBModul01::Trace(D::kModul, QStringLiteral("~ImportUmrechnungsprozentsaetze"), 4);
}

}  // namespace zk::a2063
