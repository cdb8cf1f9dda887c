#include "texts/core/TBListeLogik.h"

#include <QRegularExpression>
#include <QTextCursor>
#include <QTextDocument>

#include "base/core/AnsiCodec.h"
#include "base/core/DateUtil.h"
#include "base/core/QuickPak.h"
#include "base/platform/Interaction.h"
#include "richtext/core/RtfReader.h"
#include "richtext/core/RtfWriter.h"
#include "texts/core/TextbausteinDateien.h"

namespace TBListeLogikDetail {

// The RTF ends with a paragraph end right before its closing brace (blanks
// and line ends between them allowed).
bool EndetMitAbsatz(const QString& rtf) {
    static const QRegularExpression ende(QStringLiteral("\\\\par\\s*\\}\\s*$"));
    return ende.match(rtf).hasMatch();
}

}  // namespace TBListeLogikDetail

namespace ListeD = TBListeLogikDetail;
using TextbausteinDateien = zk::texts::TextbausteinDateien;

TBListeLogik::Zeile TBListeLogik::ZeileAus(const GLTyp::TBVSatz& satz, qint32 satzNr) {
    Zeile z;
    z.nr = satz.Nr;
    z.bez = satz.Bez;
    z.datum = satz.Datum == 0 ? QString() : BIBModul01::NumToDate(satz.Datum);
    for (int i = 0; i < 7; ++i)
        z.flags[size_t(i)] = satz.Verwendung[size_t(i)] == -1 ? QStringLiteral("X") : QString();
    z.txPtr = satz.TxPtr;
    z.satzNr = satzNr;
    return z;
}

void TBListeLogik::laden() {
    zeilen_.clear();
    const qint32 letzter = dateien_.letzterSatzNeu();
    zeilen_.reserve(std::max(0, letzter - 1));
    dateien_.saetze(2, letzter, [this](qint32 r, const GLTyp::TBVSatz& satz) {
        zeilen_.push_back(ZeileAus(satz, r));
        return true;
    });
}

int TBListeLogik::zeileVon(const QString& nr) const {
    const QString key = TextbausteinDateien::Schluessel(nr);
    for (size_t i = 0; i < zeilen_.size(); ++i)
        if (zeilen_[i].nr == key) return int(i);
    return -1;
}

void TBListeLogik::wegMelden(const QString& nr) const {
    zk::MsgBox(QStringLiteral("Der Textbaustein „%1“ ist nicht mehr vorhanden. Es wurde nichts gespeichert.")
                   .arg(nr.trimmed()),
               zk::MsgStyle::vbExclamation | zk::MsgStyle::vbOKOnly);
}

bool TBListeLogik::speichern(int zeile, const Zeile& inhalt) {
    if (zeile < 0 || zeile >= int(zeilen_.size())) return false;
    Zeile& z = zeilen_[size_t(zeile)];
    const int tag = inhalt.datum.trimmed().isEmpty() ? 0 : BIBModul01::DateToNum(inhalt.datum.trimmed());
    const auto aenderung = [&inhalt, tag](GLTyp::TBVSatz& s) {
        s.Bez = inhalt.bez.leftJustified(30, QLatin1Char(' '), true);
        s.Datum = tag;  // the whole day number, not 16 bits of it
        for (int i = 0; i < 7; ++i) s.Verwendung[size_t(i)] = inhalt.flags[size_t(i)] == u"X" ? -1 : 0;
        return true;
    };
    qint32 satzNr = z.satzNr;
    switch (dateien_.aendern(satzNr, z.nr, aenderung)) {
        case TextbausteinDateien::Aenderung::Geschrieben:
        case TextbausteinDateien::Aenderung::Unveraendert:
            if (const std::optional<GLTyp::TBVSatz> satz = dateien_.satz(satzNr)) z = ZeileAus(*satz, satzNr);
            return true;
        case TextbausteinDateien::Aenderung::Weg: wegMelden(z.nr); return false;
        case TextbausteinDateien::Aenderung::Fehler: break;
    }
    return false;
}

QString TBListeLogik::vorschlag() const {
    const qint32 letzter = const_cast<TextbausteinDateien&>(dateien_).letzterSatzNeu();
    if (letzter < 2) return QStringLiteral("0001");
    const std::optional<GLTyp::TBVSatz> satz = dateien_.satz(letzter);
    return satz ? zk::Sequence(satz->Nr).trimmed() : QStringLiteral("0001");
}

int TBListeLogik::anlegen(const QString& nr) {
    if (nr.trimmed().isEmpty()) return -1;
    const qint32 recNo = dateien_.anlegen(nr.trimmed());
    laden();
    return recNo > 1 ? zeileVon(nr.trimmed()) : -1;
}

bool TBListeLogik::loeschen(int zeile) {
    if (zeile < 0 || zeile >= int(zeilen_.size())) return false;
    const QString nr = zeilen_[size_t(zeile)].nr;
    const bool geloescht = dateien_.loeschen(nr);
    if (!geloescht && dateien_.suchen(nr) == 0) wegMelden(nr);
    laden();
    return geloescht;
}

std::optional<TBListeLogik::Text> TBListeLogik::textLesen(int zeile) {
    if (zeile < 0 || zeile >= int(zeilen_.size())) return std::nullopt;
    const QString nr = zeilen_[size_t(zeile)].nr;
    const qint32 recNo = dateien_.suchen(nr);
    const std::optional<GLTyp::TBVSatz> satz = dateien_.satz(recNo);
    if (recNo < 2 || !satz) {
        wegMelden(nr);
        return std::nullopt;
    }
    Text t;
    t.vollstaendig = dateien_.textLesen(*satz, t.text, t.bloecke);
    return t;
}

TBListeLogik::Speicherung TBListeLogik::textSpeichern(int zeile, const QString& text, Text& gelesen) {
    if (zeile < 0 || zeile >= int(zeilen_.size())) return Speicherung::Fehler;
    Zeile& z = zeilen_[size_t(zeile)];
    if (dateien_.suchen(z.nr) == 0) {
        wegMelden(z.nr);
        return Speicherung::Weg;
    }
    qint32 txPtr = 0;
    if (!dateien_.textSchreiben(z.nr, text, gelesen.bloecke, txPtr)) {
        // Refused as too long (text 18995 shown) or a failed write.
        const qsizetype stuecke =
            (text.size() + TextbausteinDateien::kBreite - 1) / TextbausteinDateien::kBreite;
        return stuecke > TextbausteinDateien::kBlockListe - 2 ? Speicherung::ZuLang : Speicherung::Fehler;
    }
    qint32 satzNr = z.satzNr;
    const auto aenderung = [txPtr](GLTyp::TBVSatz& s) {
        s.TxPtr = txPtr;
        return true;
    };
    switch (dateien_.aendern(satzNr, z.nr, aenderung)) {
        case TextbausteinDateien::Aenderung::Geschrieben:
        case TextbausteinDateien::Aenderung::Unveraendert:
            z.txPtr = txPtr;
            z.satzNr = satzNr;
            return Speicherung::Gespeichert;
        case TextbausteinDateien::Aenderung::Weg: wegMelden(z.nr); return Speicherung::Weg;
        case TextbausteinDateien::Aenderung::Fehler: break;
    }
    return Speicherung::Fehler;
}

QString TBListeLogik::SchriftSetzen(const QString& rtf, const QString& schrift) {
    QTextDocument doc;
    if (zk::rtf::IsRtf(zk::ToAnsi(rtf)))
        zk::rtf::Read(zk::ToAnsi(rtf), doc);
    else
        doc.setPlainText(rtf);
    QTextCursor alles(&doc);
    alles.select(QTextCursor::Document);
    QTextCharFormat f;
    f.setFontFamilies({schrift});
    alles.mergeCharFormat(f);
    QString neu = zk::FromAnsi(zk::rtf::Write(doc));
    if (!ListeD::EndetMitAbsatz(neu) && !neu.isEmpty())
        neu = neu.left(neu.size() - 1) + QStringLiteral("\\par }");
    return neu;
}

QStringList TBListeLogik::schriftAendern(const QString& schrift,
                                         const std::function<void(qint32)>& fortschritt) {
    QStringList uebergangen;
    const qint32 letzter = dateien_.letzterSatzNeu();
    for (qint32 r = 2; r <= letzter; ++r) {
        if (fortschritt && r % 10 == 0) fortschritt(r);
        const std::optional<GLTyp::TBVSatz> satz = dateien_.satz(r);
        if (!satz || satz->TxPtr <= 0) continue;
        QString text;
        QList<qint32> bloecke;
        if (!dateien_.textLesen(*satz, text, bloecke)) {
            // A damaged chain is left as it is: writing back the pieces read
            // would cut the text for good.
            uebergangen << satz->Nr.trimmed();
            continue;
        }
        qint32 txPtr = 0;
        if (!dateien_.textSchreiben(satz->Nr, SchriftSetzen(text, schrift), bloecke, txPtr)) {
            uebergangen << satz->Nr.trimmed();
            continue;
        }
        qint32 satzNr = r;
        const auto aenderung = [txPtr](GLTyp::TBVSatz& s) {
            s.TxPtr = txPtr;
            return true;
        };
        if (dateien_.aendern(satzNr, satz->Nr, aenderung) !=
            zk::texts::TextbausteinDateien::Aenderung::Geschrieben)
            uebergangen << satz->Nr.trimmed();
    }
    laden();
    return uebergangen;
}
