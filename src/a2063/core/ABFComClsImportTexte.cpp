// The LV import's texts of one item: long text, comment and changes text as
// RTF chains (their heads in the additional fields) and plain chains (their
// heads in the record), the list text as chain "N" (and, for a phase the
// caller built, its entries as line table "M"), the texts of "OG" levels
// turned into RTF inside the phase, the order numbers into the additional
// fields, the item's pending measurement sheet, and the record written.
#include <algorithm>

#include "a2063/core/LVImportLauf.h"
#include "a2063/core/ProjektLV.h"
#include "base/core/CurrentProject.h"
#include "base/core/NumberSettings.h"
#include "base/core/TextCatalogue.h"
#include "base/platform/Interaction.h"
#include "base/storage/ChainTables.h"
#include "base/storage/ChainTexts.h"
#include "base/storage/ChannelIo.h"

namespace zk::a2063 {

namespace ABFComClsImportTexteDetail {

constexpr qint16 kZeile = 103;
constexpr int kBlockListe = 10002;
constexpr int kMaxZeilen = 10000;
constexpr int kMaxTabellenZeilen = 1000;

// A number under the user's number rules; false when it is none.
double LokaleZahl(const QString& text, bool& ok) {
    QString t = text.trimmed();
    t.remove(numberSettings().gTausenderTrenner);
    t.replace(numberSettings().gDezimalTrenner, QStringLiteral("."));
    return t.toDouble(&ok);
}

}  // namespace ABFComClsImportTexteDetail

// A text the chain layer refuses as too long (its message stands) gives no
// chain: head 0. Any other failure ends the run.
qint32 LVImportLauf::ketteSchreiben(const QString& art, const QString& text) {
    using namespace ABFComClsImportTexteDetail;
    if (text.isEmpty()) return 0;
    // Room for the text's lines, never more than the chain layer's limit:
    // a text within the limit needs no more, one beyond it is refused as
    // with the full list.
    const qsizetype zeilen = (text.size() + kZeile - 1) / kZeile;
    QList<qint32> bloecke(std::min<qsizetype>(kBlockListe, zeilen + 2), 0);
    QString t = text;
    if (zk::ShowMessages(
            BIBModul01::DB_TextLines(2, kZeile, art, satz_.PosNr, plt_.kanal, plt_.letzter, bloecke, t, 32)))
        return bloecke.value(1);
    if (text.size() > qsizetype(kMaxZeilen) * kZeile) return 0;
    throw ImportFehler{aktuellePosition_, Txt(96105)};
}

void LVImportLauf::listenTabelle(const QString& liste) {
    using namespace ABFComClsImportTexteDetail;
    const QStringList eintraege = liste.trimmed().split(u';');
    if (eintraege.size() < 2) return;
    QList<GLTyp::FolgeZeile> tabelle(kMaxTabellenZeilen + 1);
    for (GLTyp::FolgeZeile& z : tabelle) GLTyp::FolgeZeileLeeren(z);
    qint16 anzahl = 0;
    for (const QString& eintrag : eintraege) {
        if (eintrag.isEmpty()) continue;
        const QStringList t = eintrag.split(u' ');
        if (t.size() != 4 && t.size() != 6) continue;
        if (anzahl >= kMaxTabellenZeilen) throw ImportFehler{aktuellePosition_, QStringLiteral("M")};
        bool zahl = false;
        const double wert = LokaleZahl(t[2], zahl);
        if (!zahl) throw ImportFehler{aktuellePosition_, t[2]};
        GLTyp::FolgeZeile& z = tabelle[++anzahl];
        z.Nummer = (t[0] + t[1]).trimmed().toUpper();
        z.Text = t[2] + QStringLiteral(" ; ") + t[0] + u' ' + t[1];
        z.Zahl = wert;
        if (t.size() == 6) {
            z.Text = QStringLiteral("; ") + z.Text;
            z.Zahl = 0;
        }
    }
    QList<qint32> bloecke(kMaxTabellenZeilen + 2, 0);
    QString flags;
    qint16 markiert = 0;
    if (!zk::ShowMessages(BIBModul01::DB_FolgedatenZeilenTabelle(2, QStringLiteral("M"), satz_.PosNr.left(8),
                                                                 plt_.kanal, plt_.letzter, tabelle, bloecke,
                                                                 anzahl, flags, markiert)))
        throw ImportFehler{aktuellePosition_, Txt(96105)};
    satz_.Feld249 = bloecke.value(1);
}

void LVImportLauf::texte(AbfComPosition& p) {
    GLTyp::LVPosSatz& s = satz_;
    const std::shared_ptr<AbfComTextDaten> b = p.TextDaten;
    QString rtf;
    QString ascii;
    if (b && !b->Langtext.isEmpty()) {
        QString t = b->Langtext;
        e_.OnHtml2RtfAndPlainAscii(t, wandler_, rtf, ascii);
        zusFelder_.A2063LangtextPtr(ketteSchreiben(QStringLiteral(" "), rtf));
        s.Feld225 = ketteSchreiben(QStringLiteral("L"), ascii);
    }
    if (b && !b->Kommentar.isEmpty()) {
        QString t = b->Kommentar;
        e_.OnHtml2RtfAndPlainAscii(t, wandler_, rtf, ascii);
        zusFelder_.A2063KommentarPtr(ketteSchreiben(QStringLiteral(" "), rtf));
        s.Feld221 = ketteSchreiben(QStringLiteral(" "), ascii);
    }
    if (b && !b->Aenderungstext.isEmpty()) {
        QString t = b->Aenderungstext;
        e_.OnHtml2RtfAndPlainAscii(t, wandler_, rtf, ascii);
        zusFelder_.A2063AenderungenPtr(ketteSchreiben(QStringLiteral(" "), rtf));
        s.Feld233 = ketteSchreiben(QStringLiteral(" "), ascii);
    }
    const bool og = s.Kenn == QLatin1String("OG");
    if (b && !b->Zusatztext.trimmed().isEmpty() && !og) {
        QString kette;
        if (direkt_) {
            kette = b->Zusatztext;
            kette.replace(u';', QStringLiteral("\r\n"));
        } else {
            QString t = b->Zusatztext;
            e_.OnHtml2RtfAndPlainAscii(t, wandler_, rtf, kette);
        }
        s.Feld257 = ketteSchreiben(QStringLiteral("N"), kette);
        if (direkt_) listenTabelle(b->Zusatztext);
    } else {
        s.Feld257 = 0;
    }
    if (og && b) {
        // The phase kept in the project's ".XPLV" carries RTF for these.
        for (QString* t : {&b->Zusatztext, &b->Kommentar, &b->Aenderungstext}) {
            QString x = *t;
            e_.OnHtml2RtfAndPlainAscii(x, wandler_, rtf, ascii);
            *t = rtf;
        }
    }
    zusFelder_.AuftragsNummer(p.AuftragsNummer);
    zusFelder_.BestellNummer(p.BestellNummer);
    zusFelder_.SD_Auftrag(p.SD_Auftrag);
    zusFelder_.SD_AuftragPos(p.SD_AuftragPos);
    zusFelder_.SAP_Bestellnr(p.SAP_Bestellnr);
    zusFelder_.CO_Auftrag(p.CO_Auftrag);
    qint32 zusatzKopf = s.Feld360;
    if (!zusFelder_.WriteLVZuatzFelder(s.PosNr, zusatzKopf, plt_.kanal, plt_.letzter))
        throw ImportFehler{aktuellePosition_, Txt(96105)};
    s.Feld360 = zusatzKopf;
    blattSchreiben();
    if (zusatzLV_ && preisanteilFlag_ == 0 && neuePosition_ && s.Kenn.trimmed().isEmpty() && s.Feld354 >= 1) {
        s.Menge = p.Menge;
        const AbfComPositionPreis* pr = p.PositionsPreis.get();
        const bool null = p.Merkmal33 || !pr;
        s.Anteil1 = null ? 0 : pr->Anteil1;
        s.Anteil2 = null ? 0 : pr->Anteil2;
        s.Anteil3 = 0;
        s.Anteil4 = 0;
    }
    if (!zk::storage::PutRecord(plv_.kanal, satzNr_, s.toBytes()).ok())
        throw ImportFehler{aktuellePosition_, Txt(96110)};
}

}  // namespace zk::a2063
