// The invoice XML export.
#include "statistics/core/RechnungenXml.h"

#include <QDesktopServices>
#include <QUrl>

#include "base/core/DateUtil.h"
#include "base/core/NumberSettings.h"
#include "base/core/TextUtil.h"
#include "base/platform/Progress.h"
#include "base/storage/ChannelIo.h"
#include "documents/core/ListenSuche.h"
#include "documents/core/Positionen.h"
#include "grid/core/GridModel.h"

namespace zk::statistics {

QString ZahlMitPunkt(double v) { return QString::number(v, 'g', 15); }

QString ZahlWieSystem(double v) {
    return ZahlMitPunkt(v).replace(u'.', zk::numberSettings().gDezimalTrenner);
}

QString XmlSauber(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        const char16_t u = c.unicode();
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            out += c;
            out += text.at(++i);
            continue;
        }
        if (c.isSurrogate()) continue;
        if (u < 0x20 && u != 0x09 && u != 0x0A && u != 0x0D) continue;
        if (u == 0xFFFE || u == 0xFFFF) continue;
        out += c;
    }
    return out.trimmed();
}

namespace {

void Knoten(pugi::xml_node eltern, const char* name, const QString& text) {
    pugi::xml_node n = eltern.append_child(name);
    const QString t = XmlSauber(text);
    if (!t.isEmpty()) zk::xml::SetXmlText(n, t);
}

QString Datum(qint32 tag) { return BIBModul01::NumToDate(tag); }
QString Ganz(qint16 v) { return QString::number(v); }

}  // namespace

void RechnungAnhaengen(pugi::xml_node wurzel, const GLTyp::RechnungKopf& k,
                       const QList<GLTyp::PosSatz>& pos) {
    pugi::xml_node r = wurzel.append_child("Rechnung");
    pugi::xml_node d = r.append_child("Kopfdaten");
    const std::pair<const char*, QString> felder[] = {
        {"Nr", k.Nr},
        {"NrVerweis", k.NrVerweis},
        {"Tit", k.Tit},
        {"KdNr", k.KdNr},
        {"UIDNr", k.UIDNr},
        {"RAdr1", k.RAdr1},
        {"RAdr2", k.RAdr2},
        {"RAdr3", k.RAdr3},
        {"RStr", k.RStr},
        {"RPlz", k.RPlz},
        {"ROrt1", k.ROrt1},
        {"ROrt2", k.ROrt2},
        {"LKdNr", k.LKdNr},
        {"lADR1", k.lADR1},
        {"lADR2", k.lADR2},
        {"lADR3", k.lADR3},
        {"LStr", k.LStr},
        {"LPlz", k.LPlz},
        {"LOrt1", k.LOrt1},
        {"LOrt2", k.LOrt2},
        {"Zei", k.Zei},
        {"Dat", Datum(k.Dat)},
        {"Dat2", Datum(k.Dat2)},
        {"Ort", k.Ort},
        {"ZuLo", ZahlMitPunkt(k.ZuLo)},
        {"ZuSo", ZahlMitPunkt(k.ZuSo)},
        {"Mwst", ZahlMitPunkt(k.Mwst)},
        {"Waeh", Ganz(k.Waeh)},
        {"pa", Ganz(k.pa)},
        {"Rund", Ganz(k.Rund)},
        {"RabJN", Ganz(k.RabJN)},
        {"Versa", k.Versa},
        {"RBet", ZahlMitPunkt(k.RBet)},
        {"ZBet", ZahlMitPunkt(k.ZBet)},
        {"SKo", ZahlWieSystem(k.SKo)},
        {"PDat", Datum(k.PDat)},
        {"IDat", Datum(k.IDat)},
        {"ManMa", Ganz(k.ManMa)},
        {"ReArt", Ganz(k.ReArt)},
        {"ManStuf", Ganz(k.ManStuf)},
        {"ManDat", Ganz(k.ManDat)},
        {"BauVorh", k.BauVorh},
        {"RabShow", Ganz(k.RabShow)},
        {"ESch", Ganz(k.ESch)},
        {"LZv", k.LZv},
        {"LZb", k.LZb},
        {"KstNr", k.KstNr},
        {"Lock", k.Lock},
        {"UIDNr2", k.UIDNr2},
        {"RAdr4", k.RAdr4},
        {"RLndCode", k.RLndCode},
        {"LLndCode", k.LLndCode},
        {"BasAnb", k.BasAnb},
        {"VersFlag", Ganz(k.VersFlag)},
        {"FWaeh", k.FWaeh},
        {"FWaehF", ZahlWieSystem(k.FWaehF)},
    };
    for (const auto& [name, text] : felder) Knoten(d, name, text);
    pugi::xml_node details = r.append_child("Details");
    for (const GLTyp::PosSatz& p : pos) {
        pugi::xml_node z = details.append_child("Detail");
        const std::pair<const char*, QString> pf[] = {
            {"ArtNr", p.ArtNr},
            {"ArtBez", p.ArtBez},
            {"wp", p.Wp},
            {"Mg", ZahlMitPunkt(p.Mg)},
            {"EH", p.EH},
            {"Lo", ZahlMitPunkt(p.Lo)},
            {"So", ZahlMitPunkt(p.So)},
            {"EP", ZahlMitPunkt(p.EP)},
            {"WGr", Ganz(p.WGr)},
            {"Rab", ZahlWieSystem(p.Rab)},
            {"KOA", Ganz(p.KoA)},
            {"VerArt", p.VerArt},
            {"EKPreis", ZahlMitPunkt(p.EKPreis)},
            {"UstGr", Ganz(p.UstGr)},
            {"Art", p.Art},
            {"ZTyp", p.ZTyp},
        };
        for (const auto& [name, text] : pf) Knoten(z, name, text);
    }
}

zk::xml::XmlResult RechnungenXmlSchreiben(zk::grid::GridModel& grid, qint16 kanal, qint16 folge,
                                          qint32& hoechster, const QString& pfad) {
    pugi::xml_document doc;
    pugi::xml_node wurzel = doc.append_child("Rechnungen");
    zk::Progress::current().StatusBar_Handler(zk::StatusAction::StartProgress, 0, grid.maxRows(),
                                              QStringLiteral("Exportiere Rechnungen ..."));
    for (int r = 1; r <= grid.maxRows(); ++r) {
        grid.setRow(r);
        zk::Progress::current().StatusBar_Handler(zk::StatusAction::Step, r, 0, QString());
        if (!grid.marked(r) || grid.rowHidden(r)) continue;
        grid.fillRow(r);
        // By the row's number, wherever another desk moved it; a gone one is named.
        qint32 satz = 0;
        const std::optional<modZk4_01::DokumentKopf> kopf =
            modZk4_01::KopfVonZeile(grid, r, 101, kanal, satz);
        if (!kopf) continue;
        const GLTyp::RechnungKopf k = GLTyp::RechnungKopf::fromBytes(kopf->bytes());
        QList<GLTyp::PosSatz> pos(1000);
        QList<qint32> bloecke{0, k.PtrPos};
        qint16 n = 0;
        if (k.PtrPos > 0)
            (void)modZk4_01::PositionenLesenSchreiben(1, QStringLiteral("R"), k.Nr, folge, hoechster, pos,
                                                      bloecke, n);
        RechnungAnhaengen(wurzel, k, pos.mid(1, n));
    }
    const zk::xml::XmlResult e = zk::xml::SaveXmlFile(doc, pfad, {false, false});
    zk::Progress::current().StatusBar_Handler(zk::StatusAction::EndProgress, 0, 0, QString());
    return e;
}

bool DateiOeffner::open(const QString& pfad) { return QDesktopServices::openUrl(QUrl::fromLocalFile(pfad)); }

}  // namespace zk::statistics
