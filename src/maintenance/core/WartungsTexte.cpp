// The RTF texts of a maintenance invoice as continuation chains.
#include "maintenance/core/WartungsTexte.h"

#include <utility>

#include <QList>

#include "base/core/PrintSettings.h"
#include "base/platform/Interaction.h"
#include "base/records/TextModuleRecords.h"
#include "base/storage/ChainTexts.h"
#include "maintenance/core/WartungsRechnen.h"
#include "richtext/core/RtfPlaceholders.h"

namespace WartungsTexteDetail {

constexpr qint16 kBlank = 32;

QString Tabellen(const QString& schrift) {
    return QStringLiteral(
               "{\\rtf1\\ansi\\ansicpg1252\\uc0\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset0\\fprq2 ") +
           Wartung::RtfWert(schrift) +
           QStringLiteral(
               ";}{\\f1\\froman\\fcharset2\\fprq2 Symbol;}}"
               "{\\colortbl;\\red0\\green0\\blue0;\\red255\\green255\\blue255;}");
}

}  // namespace WartungsTexteDetail

namespace Wartung {

RtfRahmen RtfRahmen::Aktuell() {
    namespace D = WartungsTexteDetail;
    const QString t = D::Tabellen(zk::printSettings().glPPLTxtFont);
    // Both frames share the tables, the tab width and the 10-point size (\fs20 counts half
    // points). The second adds a left indent of 1701 twips, about 3 cm, with a tab stop at the
    // same place.
    return {t + QStringLiteral("\\deftab1134\\pard\\plain\\f0\\fs20 "),
            t + QStringLiteral("\\deftab1134\\pard\\li1701\\ri100\\tx1701\\plain\\f0\\fs20 ")};
}

QString RtfWert(const QString& wert) { return QString::fromLatin1(zk::rtf::EscapeValue(wert)); }

std::optional<qint32> WartungsTexte::schreiben(const QString& art, qint16 breite, int schluesselBreite,
                                               QString text) {
    return WriteChain(art, breite, QString(schluesselBreite, u' '), std::move(text));
}

// `breite` must not be 0, as the text length is divided by it. A text of 300 characters at width
// 135 gets 300 / 135 + 4 = 6 list entries.
std::optional<qint32> WartungsTexte::WriteChain(const QString& art, qint16 breite, const QString& schluessel,
                                                QString text) {
    namespace D = WartungsTexteDetail;
    if (text.isEmpty()) return 0;
    // Room for every line of the text, and the two entries the list keeps besides.
    QList<qint32> bloecke(static_cast<int>(text.size() / breite) + 4, 0);
    // Mode 2 writes the chain; CopyTextModuleText reads with mode 1. `hoechster_` refers to the
    // caller's variable, so successive texts share one highest block.
    if (!zk::ShowMessages(BIBModul01::DB_TextLines(2, breite, art, schluessel, kanal_, hoechster_, bloecke,
                                                   text, D::kBlank)))
        return std::nullopt;
    return bloecke.at(1);
}

// An empty `fuer` still gives a chain and not the start 0, since the frame alone is already text.
std::optional<qint32> WartungsTexte::WriteHeaderText(const QString& fuer) {
    return schreiben(QStringLiteral("f"), 139, 10,
                     RtfRahmen::Aktuell().kopf + RtfWert(fuer) + QLatin1String(kRtfEnde));
}

std::optional<qint32> WartungsTexte::WritePeriodText(const QString& von, const QString& bis) {
    return schreiben(QStringLiteral("l"), 139, 10,
                     RtfRahmen::Aktuell().kopf + RtfWert(von) + QStringLiteral(" - ") + RtfWert(bis) +
                         QLatin1String(kRtfEnde));
}

// `rtf` goes in unescaped: an unbalanced brace in it would close the document before kRtfEnde
// does.
std::optional<qint32> WartungsTexte::WriteLongText(const QString& rtf) {
    return schreiben(QStringLiteral("t"), 135, 14,
                     RtfRahmen::Aktuell().kopfEinzug + rtf + QLatin1String(kRtfEnde));
}

QString WartungsTexte::BankText(const Bankdaten& bank, const QString& uid) {
    const QString P = QLatin1String(kRtfPar);
    QString t = RtfRahmen::Aktuell().kopfEinzug;
    t += QStringLiteral("Bitte \\'fcberweisen Sie den ausstehenden Betrag unter Angabe der Rechnungsnummer") +
         P;
    t += QStringLiteral("auf unser Konto bei ") + RtfWert(bank.bank) + P;
    t += QStringLiteral("\\b\\ul IBAN: ") + RtfWert(bank.iban) + QStringLiteral("  BIC: ") +
         RtfWert(bank.bic) + QStringLiteral("\\b0\\ul0") + P + P;
    t += QStringLiteral(
             "Nicht ausdr\\'fccklich vereinbarte Abschl\\'e4ge von der Rechnungssumme werden "
             "eingemahnt!") +
         P;
    t += QStringLiteral("Wir danken f\\'fcr Ihren Auftrag.") + P;
    // A class other than 1 or 2 leaves the text without a VAT note.
    switch (VatIdClass(uid)) {
        case 1:
            t += QStringLiteral("\"\\'dcbergang der Steuerschuld auf den Leistungsempf\\'e4nger\"") + P;
            break;
        case 2: t += QStringLiteral("\"Nicht steuerbare sonstige Leistung\"") + P; break;
        default: break;
    }
    return t + QLatin1String(kRtfEnde);
}

std::optional<qint32> WartungsTexte::WriteBankText(const Bankdaten& bank, const QString& uid) {
    return schreiben(QStringLiteral("t"), 135, 14, BankText(bank, uid));
}

std::optional<qint32> WartungsTexte::WriteCooperativeDiscountText() {
    return WriteLongText(QStringLiteral("Abzgl. Zentralrabatt nach Vereinbarung mit der Baugenossenschaft."));
}

std::optional<qint32> WartungsTexte::CopyTextModuleText(const GLTyp::TBVSatz& modul, qint16 tbfKanal) {
    namespace D = WartungsTexteDetail;
    if (modul.TxPtr < 2) return 0;
    // The length of the text is unknown before reading, so the list has a fixed size here. Entry 1
    // carries the start block in, just as WriteChain takes it out of entry 1.
    QList<qint32> bloecke(10002, 0);
    bloecke[1] = modul.TxPtr;
    // A local highest block, because `hoechster_` belongs to the project's chain file and not to
    // the library's.
    qint32 hoechster = 0;
    QString text;
    qint16 kanal = tbfKanal;
    if (!zk::ShowMessages(BIBModul01::DB_TextLines(1, 107, QStringLiteral("T"),
                                                   modul.Nr.leftJustified(10).left(10), kanal, hoechster,
                                                   bloecke, text, D::kBlank)))
        return std::nullopt;  // a damaged chain (reported by the storage layer)
    // No frame is added to the text. Read at width 107 under the module number, it is cut anew
    // into lines of 135 and owned by 14 blanks.
    return schreiben(QStringLiteral("t"), 135, 14, text);
}

}  // namespace Wartung
