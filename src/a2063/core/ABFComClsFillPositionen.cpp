// The walk over the records of a bill of quantities that fills the entries
// of the phase: each record's entry found by its number (or made, for a new
// phase and for a record the project's exchange file lacks), and its
// members set from the record and its text chains.
#include <vector>

#include <QHash>
#include <QSet>

#include "a2063/core/ABFComCls.h"
#include "a2063/core/LVExportPruefung.h"
#include "a2063/core/LVFillAngaben.h"
#include "a2063/core/LVFillLauf.h"
#include "a2063/core/LVFillPosition.h"
#include "a2063/core/LVFillTexte.h"
#include "a2063/core/LVFillZusatzauftrag.h"
#include "a2063/core/LVFillZuschlaege.h"
#include "a2063/core/ProjektLV.h"
#include "base/core/AppHelper.h"
#include "base/core/CurrentProject.h"
#include "base/core/TextCatalogue.h"
#include "base/diag/Trace.h"
#include "base/platform/Interaction.h"
#include "base/platform/Progress.h"
#include "base/storage/ChainTexts.h"
#include "base/storage/ChannelIo.h"

namespace zk::a2063 {

namespace ABFComClsFillPositionenDetail {

const QString kModul = QStringLiteral("ABFComCls");
constexpr qint16 kTextBreite = 103;
constexpr int kTextZeilen = 3000;

// Reads the text chain from `kopf` as one read for kTextZeilen - 1 lines
// would, into `bloecke` of kTextZeilen + 1 entries. Most long texts are a
// few lines while the list of a read is made for the most: a short list is
// read first. A chain whose first block counts its lines comes back whole
// from it (the read makes room for the count); only a read that filled the
// short list is repeated with the full one.
// `auffuellen`: the block list is to be made as long as a full read leaves
// it before it is written back (made only when a write back follows).
bool LangtextLesen(qint32 kopf, const QString& posNr, FillLauf& lauf, QList<qint32>& bloecke, QString& text,
                   bool& auffuellen) {
    auffuellen = false;
    constexpr int kErsterVersuch = 16;
    bloecke = QList<qint32>(kErsterVersuch + 2, 0);
    bloecke[1] = kopf;
    if (!zk::ShowMessages(BIBModul01::DB_TextLines(1, kTextBreite, QStringLiteral(" "), posNr,
                                                   lauf.kette.kanal, lauf.ketteHoechster, bloecke, text, 32)))
        return false;
    const bool voll = bloecke.size() == kErsterVersuch + 2 && bloecke.at(kErsterVersuch) != 0;
    if (!voll) {
        auffuellen = true;
        return true;
    }
    bloecke = QList<qint32>(kTextZeilen + 1, 0);
    bloecke[1] = kopf;
    return zk::ShowMessages(BIBModul01::DB_TextLines(1, kTextBreite, QStringLiteral(" "), posNr,
                                                     lauf.kette.kanal, lauf.ketteHoechster, bloecke, text,
                                                     32));
}

// The list text of chain "N"; "" without one.
QString Listentext(const GLTyp::LVPosSatz& satz, FillLauf& lauf) {
    if (satz.Feld257 < 1) return {};
    QList<qint32> bloecke(kTextZeilen + 2, 0);
    bloecke[1] = satz.Feld257;
    QString text;
    if (!zk::ShowMessages(BIBModul01::DB_TextLines(1, kTextBreite, QStringLiteral("N"), satz.PosNr,
                                                   lauf.kette.kanal, lauf.ketteHoechster, bloecke, text, 32)))
        throw FillFehler{kFehlerAllgemein,
                         QStringLiteral("Listentext %1 nicht lesbar").arg(satz.PosNr.trimmed()),
                         QStringLiteral("DB_TextLines")};
    return text.trimmed();
}

}  // namespace ABFComClsFillPositionenDetail

QString ABFComCls::GetLVText(qint32 kopf, const QString& posNr, FillLauf& lauf,
                             const AbfComPosition* eintrag) {
    using namespace ABFComClsFillPositionenDetail;
    if (kopf < 1 || !lauf.a.OnXHTMLEditConvert) return {};
    QList<qint32> bloecke;
    QString text;
    bool auffuellen = false;
    if (!LangtextLesen(kopf, posNr, lauf, bloecke, text, auffuellen))
        throw FillFehler{kFehlerAllgemein, QStringLiteral("Text %1 nicht lesbar").arg(posNr.trimmed()),
                         QStringLiteral("DB_TextLines")};
    const qint16 jahr = currentProject().gLVVersion();
    if ((jahr == 2015 || jahr == 2021) && LueckenPunkteSetzen(text)) {
        QString geschrieben = text;
        // As the full read leaves it, for the write back.
        if (auffuellen && bloecke.size() < kTextZeilen + 1) bloecke.resize(kTextZeilen + 1, 0);
        if (!zk::ShowMessages(BIBModul01::DB_TextLines(2, kTextBreite, QStringLiteral(" "), posNr,
                                                       lauf.kette.kanal, lauf.ketteHoechster, bloecke,
                                                       geschrieben, 32)))
            throw FillFehler{kFehlerSchreiben,
                             QStringLiteral("Text %1 nicht geschrieben").arg(posNr.trimmed()),
                             QStringLiteral("DB_TextLines")};
    }
    // The entry's own preparation of its texts (the entry the walk is at).
    if (eintrag) text = eintrag->TextAufbereiten(text, *lauf.phase, lauf.phase->PhasenArt);
    QString xhtml;
    ConvertXHTMLText(text, lauf.a.OnXHTMLEditConvert, posNr, xhtml);
    if (lauf.a.KAVarExport == -1 && xhtml.contains(QStringLiteral("<bl>")))
        xhtml = BieterLueckenFuellen(xhtml);
    return xhtml;
}

void ABFComCls::Mengenberechnung(const GLTyp::LVPosSatz& satz, FillLauf& lauf, AbfComPosition& pos) {
    pos.Berechnungszeilen.Clear();
    if (satz.Feld277 <= 0) return;
    if (lauf.pafSatz.kanal < 1)
        throw FillFehler{kFehlerNichtGeoeffnet, QStringLiteral("PAF"),
                         QStringLiteral("GetBerechnungszeilen")};
    bool fehler = false;
    const auto rechnung = GetBerechnungszeilen(satz.Feld277, true, lauf.pafSatz.kanal, lauf.pafKette.kanal,
                                               lauf.pafHoechster, &fehler);
    if (fehler)
        throw FillFehler{kFehlerAllgemein,
                         QStringLiteral("Mengenberechnung %1 nicht lesbar").arg(satz.PosNr.trimmed()),
                         QStringLiteral("GetBerechnungszeilen")};
    if (rechnung) pos.Berechnungszeilen = rechnung->Zeilen;
}

void ABFComCls::FillPositionen(FillLauf& lauf) {
    using namespace ABFComClsFillPositionenDetail;
    AbfComPositionCollection& liste = lauf.phase->PositionsListe;
    // The numbers of the loaded entries, looked up once each.
    QHash<QString, std::shared_ptr<AbfComPosition>> nachNummer;
    for (int i = 0; i < liste.Count(); ++i) {
        auto p = liste.GetItem(i);
        nachNummer.insert(p->PosNr.trimmed(), p);
    }
    const qint16 anteile = currentProject().gLVAnzPreisanteile();
    const LVEintragOptionen opt{lauf.a.MgBase, lauf.a.bExportPA, lauf.a.ExportAsNormalPos, anteile};
    ZusatzauftragEingabe za;
    za.preisanteilFlag = lauf.preisanteilFlag;
    za.lvArt = lauf.a.LvArt;
    za.zAuftNr = lauf.a.ZAuftNr;
    za.mgBase = lauf.a.MgBase;
    za.mgBasisFreieMenge = lauf.a.MgBasisFreieMenge;
    za.usePriceInfoFromZA = lauf.a.bUsePriceInfoFromZA;
    za.pavOhneDaten = lauf.pavOhneDaten;
    lvSaetze_.clear();
    lvSaetze_.reserve(static_cast<size_t>(lauf.letzterSatz));
    std::vector<std::shared_ptr<AbfComPosition>> inFolge;
    inFolge.reserve(static_cast<size_t>(lauf.letzterSatz));
    QByteArray puffer(kLVSatzLaenge, '\0');
    GLTyp::LVPosSatz satz;
    GLTyp::LVPosSatz variante;
    for (qint32 r = kLVErsterPositionsSatz; r <= lauf.letzterSatz; ++r) {
        if (r % 10 == 0) {
            Progress::current().StatusBar_Handler(StatusAction::Step, r, 0, QString());
            AbfComObj_->Progress().StepText(AppHelper::FillPlaceholders(Txt(49175), {satz.PosNr.trimmed()}));
        }
        const auto gelesen = zk::storage::GetRecord(lauf.plv.kanal, r, puffer);
        if (!gelesen.ok())
            throw FillFehler{kFehlerAllgemein, QStringLiteral("Satz %1 nicht lesbar").arg(r),
                             QStringLiteral("GetRecord")};
        satz = GLTyp::LVPosSatz::fromBytes(puffer);
        KleinePreiseRunden(satz);
        // The cost-estimate variant's second record of the position.
        variante = GLTyp::LVPosSatz{};
        if (lauf.a.KAVarExport == -1 && lauf.pvr.kanal > 0) {
            QByteArray v(kLVSatzLaenge, '\0');
            if (zk::storage::GetRecord(lauf.pvr.kanal, r, v).ok()) variante = GLTyp::LVPosSatz::fromBytes(v);
        }
        lvSaetze_.push_back({satz.Kenn, satz.PosNr, satz.Menge, satz.Feld368});
        const QString nr = satz.PosNr.trimmed();
        if (nr == QLatin1String("--")) continue;
        std::shared_ptr<AbfComPosition> pos;
        if (!lauf.neuePhase) pos = nachNummer.value(nr);
        if (!pos) {
            if (!lauf.neuePhase) {
                BIBModul01::Trace1(kModul, QStringLiteral("AbfComPosition_XPLV is nothing {1}"), nr, 4);
                ausLVUebernommen_.append(nr);
            }
            pos = liste.Add();
            pos->PosNr = satz.PosNr;
        }
        qint32 hoechster = lauf.ketteHoechster;
        LVSatzTexte texte;
        texte.kurztext = schritte_.kurztext ? schritte_.kurztext(satz, lauf.kette.kanal, hoechster)
                                            : satz.Kurztext.trimmed();
        lauf.zusFelder.ReadLVZuatzFelder(satz.Feld360, satz.PosNr, lauf.kette.kanal, lauf.ketteHoechster);
        texte.langtext = GetLVText(lauf.zusFelder.A2063LangtextPtr(), satz.PosNr, lauf, pos.get());
        texte.kommentar = GetLVText(lauf.zusFelder.A2063KommentarPtr(), satz.PosNr, lauf, pos.get());
        texte.listentext = Listentext(satz, lauf);
        texte.aenderungen = GetLVText(lauf.zusFelder.A2063AenderungenPtr(), satz.PosNr, lauf, pos.get());
        std::vector<GLTyp::ZahlenSatz> tabelle(1);
        if ((lauf.a.LvArt == 8 || lauf.a.LvArt == 9) && satz.Kenn.trimmed().isEmpty() && satz.Feld349 >= 1) {
            tabelle.clear();
            if (!schritte_.mengenVersionenLesen ||
                !schritte_.mengenVersionenLesen(satz, lauf.kette.kanal, lauf.ketteHoechster, tabelle))
                throw FillFehler{kFehlerAllgemein, QStringLiteral("Mengenversionen %1 nicht lesbar").arg(nr),
                                 QStringLiteral("MengenVersionenLesen")};
        }
        QStringList negative;
        const int index = ZusatzauftragZuordnen(tabelle, za, satz, *pos, negative);
        for (const QString& n : negative)
            zk::MsgBox(AppHelper::FillPlaceholders(Txt(50735), {n, pos->PosNr}), MsgStyle::vbOKOnly,
                       Txt(780));
        qint32 doppelt = 0;
        if (!ZusatzauftragPreise(tabelle, index, za, satz, doppelt)) {
            zk::MsgBox(AppHelper::FillPlaceholders(
                           Txt(50600), {nr, QStringLiteral("%1").arg(doppelt, 3, 10, QChar(u'0'))}),
                       MsgStyle::vbOKOnly, Txt(16870));
            if (AbfComObj_XPLV) (void)AbfComObj_XPLV->XPlvClose();
            throw FillAbbruch{};
        }
        EintragAusSatz(satz, texte, opt, *pos);
        UeberschriftZuruecksetzen(satz.Kenn, *pos);
        if (EbeneMitZuschlaegen(*lauf.phase->Header, satz.Kenn)) {
            AbfComObj_->Progress().StepText(Txt(49180));
            ZuNaWerteSetzen(*lauf.phase->Header, satz, currentProject().gLVAnzPreisanteile(),
                            lauf.a.KAVarExport != 0, *pos);
        }
        MerkmaleAusSatz(satz, rechnungDruckIsAktiv_ != 0, *pos);
        const bool blockPruefen = !pos->Merkmal33;
        VariantenPreise(lauf.a.KAVarExport == -1 && lauf.pvr.kanal > 0 ? &variante : nullptr,
                        lauf.a.bExportPA, anteile, *pos);
        if (blockPruefen)
            if (const auto fehlt = KopfBlockPruefen(*lauf.phase->Header, satz.Kenn, *pos))
                zk::MsgBox(
                    AppHelper::FillPlaceholders(Txt(50605), {QString::number(*fehlt), pos->PosNr.trimmed()}),
                    MsgStyle::vbInformation, Txt(14270));
        ZusatzAngabenSetzen(lauf.zusFelder, satz, *pos);
        if (pos->Art == kArtPosition) ZusatzauftragMengen(tabelle, index, za, satz, *pos);
        if (lauf.a.bExportBerechneteMengen) Mengenberechnung(satz, lauf, *pos);
        inFolge.push_back(pos);
    }
    // Entries taken from the bill of quantities stand where their records
    // stand; entries of the exchange file alone follow.
    if (ausLVUebernommen_.isEmpty()) return;
    QSet<const AbfComPosition*> besucht;
    for (const auto& p : inFolge) besucht.insert(p.get());
    for (int i = 0; i < liste.Count(); ++i)
        if (!besucht.contains(liste.GetItem(i).get())) inFolge.push_back(liste.GetItem(i));
    liste.Clear();
    for (auto& p : inFolge) liste.Add(p);
}

}  // namespace zk::a2063
