// The maker-internal payment term of an invoice without a planned payment
// date: the days stated in the long text of its payment-term position
// ("TZZ", "TZZ2" or "TZZ3", the last one of the invoice).
#include "base/core/AnsiCodec.h"
#include "base/core/QuickPak.h"
#include "base/platform/Interaction.h"
#include "base/storage/ChainTexts.h"
#include "docprint/core/OffenePostenRegeln.h"
#include "docprint/core/Zk4DruckenCls.h"
#include "documents/core/Positionen.h"
#include "richtext/core/RtfPlainText.h"

namespace ZahlungszielPositionenDetail {

constexpr qint16 kLangtextBreite = 135;
constexpr int kLangtextZeilen = 10000;
constexpr int kPositionen = 5000;

// The number alone is not enough: a position "TZZ" with PtrTx 0 or 1 has no text to read and is
// passed over, so an earlier one with a text can still count. The "T" is looked for in the
// untrimmed field, so a number with a leading blank does not match.
bool Zahlungsziel(const GLTyp::PosSatz& p) {
    const QString nr = zk::QPTrim(p.ArtNr);
    return p.ArtNr.startsWith(QLatin1Char('T')) && p.PtrTx > 1 &&
           (nr == QLatin1String("TZZ") || nr == QLatin1String("TZZ2") || nr == QLatin1String("TZZ3"));
}

}  // namespace ZahlungszielPositionenDetail

namespace zk::docprint {

int Zk4DruckenCls::ZahlungszielAusPositionen(const GLTyp::RechnungKopf& kopf, qint16 folgeKanal,
                                             qint32& hoechster) {
    namespace D = ZahlungszielPositionenDetail;
    // A position pointer of 1 or less means no chain to read; 0 tells the caller that no days were
    // found.
    if (kopf.PtrPos <= 1) return 0;
    // One entry more than the limit, because positions, like the text chain below, count from 1.
    QList<GLTyp::PosSatz> positionen(D::kPositionen + 1);
    QList<qint32> bloecke(D::kPositionen + 2, 0);
    bloecke[1] = kopf.PtrPos;
    qint16 anzahl = 0;
    qint16 kanal = folgeKanal;
    if (!modZk4_01::PositionenLesenSchreiben(1, QStringLiteral("R"), kopf.Nr, kanal, hoechster, positionen,
                                             bloecke, anzahl)
             .ok)
        return 0;
    // Backwards, so the search can stop at the first match: with matches at 3 and 7 it ends at 7.
    for (int i = anzahl; i >= 1; --i) {
        const GLTyp::PosSatz& p = positionen[i];
        if (!D::Zahlungsziel(p)) continue;
        QList<qint32> text(D::kLangtextZeilen + 1, 0);
        text[1] = p.PtrTx;
        QString rtf;
        // A text that cannot be read ends the search with 0; no earlier position is tried in its
        // place.
        if (!zk::ShowMessages(BIBModul01::DB_TextLines(1, D::kLangtextBreite, QStringLiteral("t"),
                                                       QString(14, u' '), kanal, hoechster, text, rtf, 32)))
            return 0;
        return OffenePosten::ZahlungszielTage(zk::rtf::ToPlainText(zk::ToAnsi(rtf)));
    }
    return 0;
}

}  // namespace zk::docprint
