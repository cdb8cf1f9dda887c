/*
 * Adds three gallery entries: the invoice header window with an unsent and with a sent invoice,
 * and the payments window. Both header entries share one function that writes the sample invoice
 * into a sample project and differ only in its `versandt` flag. The payments window needs no
 * project, as its values are built in memory.
 */
#include "invoices/gallery/RechnungsKopfGalerie.h"

#include "base/core/DateUtil.h"
#include "base/core/QuickPak.h"
#include "base/core/TextUtil.h"
#include "base/records/DocumentRecords.h"
#include "base/storage/ChannelIo.h"
#include "documents/core/DokumentArten.h"
#include "documents/core/Rechnungslegungsgesetz.h"
#include "documents/core/UidNummer.h"
#include "documents/gallery/Beispielprojekt.h"
#include "documents/gallery/KopfGalerieFenster.h"
#include "invoices/ui/Zk4RechKopfFrm.h"
#include "invoices/ui/Zk4ZahlungenFrm.h"
#include "shell/hooks/ShellHooks.h"
#include "ui/core/WindowGallery.h"

namespace RechnungsKopfGalerieDetail {

// Invoice "2026-017" with its "Für" text; `versandt`: the invoice is sent
// and the invoicing law on. Its record, 0 when it could not be written.
qint32 RechnungSchreiben(zk::documents::Beispielprojekt::Dateien& d, bool versandt) {
    const QString nummer = QStringLiteral("2026-017");
    // Written before the header, because the header record stores where this text chain starts. In
    // the RTF text \'fc is the escape for "ü".
    const qint32 fuer = zk::documents::TextKetteSchreiben(
        d, nummer, "f",
        QStringLiteral(
            "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 "
            "Errichtung der Lagerhalle S\\'fcd, Bauabschnitt 2, laut Auftrag vom 14.03.2026.\\par }"));
    // The callback supplies the bytes to store for the new record.
    const qint32 satz = zk::documents::SatzEinfuegen(
        d, nummer, modZk4_01::DokumentArtVon(modZk4_01::DokumentArt::Rechnung)->schluesselArt,
        [&](const QString&) {
            GLTyp::RechnungKopf r;
            modZk4_01::RechnungKopfLeeren(r);
            // Pads a text with blanks to the width of its field. It converts from UTF-8 first, so
            // an umlaut counts as one character.
            const auto p = [](const char* s, int n) { return BIBModul01::PadRight(QString::fromUtf8(s), n); };
            r.Nr = p("2026-017", 10);
            r.Tit = p("Teilrechnung Lagerhalle Süd", 40);
            r.KdNr = p("HUBER", 10);
            modZk4_01::SetReUID(r, QStringLiteral("ATU12345678"));
            r.RAdr1 = p("Huber Dach und Wand", 40);
            r.RAdr2 = p("Gesellschaft m.b.H.", 40);
            r.RAdr4 = p("z. H. Frau Eva Huber", 40);
            r.RStr = p("Hauptstraße 12", 40);
            r.RPlz = p("1010", 7);
            r.ROrt1 = p("Wien", 40);
            r.RLndCode = p("AT", 2);
            r.LKdNr = p("BERGER", 10);
            r.lADR1 = p("Baustelle Berger", 40);
            r.LStr = p("Gewerbepark 4", 40);
            r.LPlz = p("2351", 7);
            r.LOrt1 = p("Wiener Neudorf", 40);
            r.Zei = p("MK", 10);
            r.Ort = p("Wien", 15);
            r.BauVorh = p("BERGER", 10);
            r.BasAnb = p("A-0042", 10);
            r.KstNr = p("Halle Süd", 20);
            r.Dat = BIBModul01::DateToNum(QStringLiteral("31.03.2026"));
            r.Mwst = 20;
            r.ZuLo = 5;
            r.RBet = 18450;
            // The sent invoice is part-paid, with 8450 of 18450 still open, which fits its dunning
            // level of 1.
            r.ZBet = versandt ? 10000 : 0;
            r.ManStuf = versandt ? 1 : 0;
            r.VersFlag = versandt ? -1 : 0;
            r.pa = 1;
            r.RabJN = -1;
            // Links the header to the text chain written above.
            r.PtrTxF = fuer;
            return r.toBytes();
        });
    // The law is switched on only once the record exists. The result is dropped on purpose: a
    // switch that could not be set does not keep the record from being returned.
    if (satz > 0 && versandt) (void)modZk4_01::RechnungslegungsgesetzSetzen(d.kopf, true);
    return satz;
}

// The flag is captured by value, so the callback does not depend on this function's parameter
// still existing when it runs.
std::unique_ptr<QObject> Kopffenster(bool versandt) {
    return zk::documents::KopfGalerieFenster<Zk4RechKopfFrm>(
        modZk4_01::DokumentArt::Rechnung,
        [versandt](zk::documents::Beispielprojekt::Dateien& d) { return RechnungSchreiben(d, versandt); });
}

}  // namespace RechnungsKopfGalerieDetail

void RechnungsKopfGalerie(zk::ShellHooks& shell) {
    namespace D = RechnungsKopfGalerieDetail;
    // The gallery gets functions, not windows, so no sample project is made at registration.
    shell.gallery().add(QStringLiteral("Zk4RechKopfFrm"), [] { return D::Kopffenster(false); });
    shell.gallery().add(QStringLiteral("Zk4RechKopfFrm: versandt, Rechnungslegungsgesetz"),
                        [] { return D::Kopffenster(true); });
    shell.gallery().add(QStringLiteral("Zk4ZahlungenFrm"), []() -> std::unique_ptr<QObject> {
        RechnungsZahlung z;
        z.RBet = 18450;
        z.ZBet = 10000;
        z.PDat = BIBModul01::DateToNum(QStringLiteral("30.04.2026"));
        z.IDat = BIBModul01::DateToNum(QStringLiteral("15.04.2026"));
        // Two zero bytes leave bit 1 clear, so the payment is shown as not cancelled.
        z.Bit = QByteArray(2, '\0');
        return std::make_unique<Zk4ZahlungenFrm>(z, false, false);
    });
}
