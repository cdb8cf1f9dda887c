// The full sample phase of the library tests.
#include "a2063/library/tests/PhaseFixture.h"

#include <memory>

namespace zk::a2063::test {

// Fills a phase by hand with header, positions, calculation rows and one measurement sheet, and
// returns it by value. Much of the position data is derived from the loop counters, so the three
// positions and their three rows each can be told apart and a mix-up in a round trip shows. Each
// call builds new objects, so a caller may change its phase freely, as the save-findings test
// does. Totals and prices are plain entries; nothing is completed or computed by the library here.
AbfComPhase VollePhase() {
    AbfComPhase p;
    p.A2063Version = 2;
    p.PhasenArt = 5;
    p.KaufmRunden = true;
    p.DoppeltePositionsnummern = false;
    p.Datentraeger = std::make_shared<AbfComDatentraeger>();
    p.Datentraeger->Datum = QDate(2026, 3, 9);
    p.Datentraeger->Dateiname = QStringLiteral("Bau Süd.onlv");
    p.Datentraeger->Programm = QStringLiteral("Zk4");
    p.Datentraeger->Programmversion = QStringLiteral("4.1.7");
    p.LVGliederung = std::make_shared<AbfComLVGliederung>();
    p.LVGliederung->Laenge1 = 2;
    p.LVGliederung->Laenge2 = 3;
    p.LVGliederung->Laenge3 = 4;
    p.LVGliederung->Laenge4 = 5;
    p.LVGliederung->Laenge5 = 6;
    p.LVGliederung->Laenge6 = 7;

    // A reference to the phase's own pointer: the lines after the position loop still fill this
    // same header through it. Assigning a new header to p.Header in between would redirect them.
    auto& h = p.Header = std::make_shared<AbfComHeader>();
    h->LVNummer = QStringLiteral("LV-17");
    // Ampersand and angle brackets are plain characters in this field and have to come back as
    // text, not as markup.
    h->Bezeichnung = QStringLiteral("Straßenbau & <Kanal>");
    h->Auftraggeber = QStringLiteral("Gemeinde Öd");
    h->Zuschlag = -2.75;
    h->Preisangaben = std::make_shared<AbfComPreisangaben>();
    h->Preisangaben->Anteilname1 = QStringLiteral("Lohn");
    h->Preisangaben->Anteilname2 = QStringLiteral("Sonstiges");
    h->Preisangaben->OhneAufgliederung = true;
    h->Preisangaben->Waehrung = QStringLiteral("EUR");
    h->Preisangaben->Text = QStringLiteral("<p>Preise in <b>EUR</b></p>");
    h->Bemerkung = QStringLiteral("<p>Bemerkung</p>");
    h->LbStaendigeVorbemerkungen = std::make_shared<AbfComVorbemerkung>();
    h->LbStaendigeVorbemerkungen->Langtext = QStringLiteral("<p>Vorbemerkung</p>");
    h->LbStaendigeVorbemerkungen->TextDaten = std::make_shared<AbfComTextDaten>();
    h->LbStaendigeVorbemerkungen->TextDaten->Zusatztext = QStringLiteral("<p>Zusatz</p>");
    h->LbStaendigeVorbemerkungen->TextDaten->Kommentar = QStringLiteral("<p>Kommentar</p>");
    h->LbStaendigeVorbemerkungen->TextDaten->Aenderungstext = QStringLiteral("<p>Änderung</p>");
    h->PriceInfo = std::make_shared<AbfComPriceInfo>();
    // The offer price is the total plus the first VAT rate: 1234.56 × 1.20 = 1481.472, entered as
    // 1481.47. The total is not the sum of the positions below, so completing this phase would
    // replace both values.
    h->PriceInfo->Gesamtpreis = 1234.56;
    h->PriceInfo->Angebotspreis = 1481.47;
    h->LBKenndaten = std::make_shared<AbfComLBKenndaten>();
    h->LBKenndaten->Bezeichnung = QStringLiteral("LB Hochbau");
    h->LBKenndaten->LBKennung = QStringLiteral("HB");
    h->LBKenndaten->LBVersion = QStringLiteral("021");
    h->LBKenndaten->VersionsDatum = QStringLiteral("2021-05-01");
    h->LBKenndaten->Status = AbfComLBStatus::Freigabe;
    auto ust = h->UStListe.Add();
    ust->Bezeichnung = QStringLiteral("Normal");
    ust->Satz = 20;
    auto ust2 = h->UStListe.Add();
    ust2->Bezeichnung = QStringLiteral("Ermäßigt");
    ust2->Satz = 10.5;
    auto g = h->Grafiken.Add();
    g->Id = QStringLiteral("G1");
    g->Ordner = QStringLiteral("bilder");
    g->Dateiname = QStringLiteral("plan.png");
    g->Bezeichnung = QStringLiteral("Plan");
    // The length 11 is given because a zero byte stands among the data and would otherwise end it
    // early.
    g->Daten = QByteArray("\x89PNG\r\n\x1a\n\0\1\2", 11);
    auto akz = h->AKZListe.Add();
    akz->Code = QStringLiteral("A1");
    akz->Bezeichnung = QStringLiteral("Erdgeschoß");
    auto zr = h->Zeitraeume.Add();
    zr->Code = QStringLiteral("2026-03");
    zr->Bezeichnung = QStringLiteral("März");
    auto za = h->Zusatzangebote.Add();
    za->Nummer = 3;
    za->Titel = QStringLiteral("Nachtrag Keller");
    za->Kennzeichen = QStringLiteral("N");
    za->Datum = QDate(2025, 12, 31);

    for (int i = 1; i <= 3; ++i) {
        auto pos = p.PositionsListe.Add();
        // Gives 01.02.10, 01.02.20 and 01.02.30: i * 10 in base 10, filled with zeros to a width
        // of two. The sheet at the end refers to the first two as literals, so a change here has
        // to be made there as well.
        pos->PosNr = QStringLiteral("01.02.%1").arg(i * 10, 2, 10, QLatin1Char('0'));
        pos->Art = 5;
        // The third position is an alternative (2) and would be left out of the totals.
        pos->Variantenart = i == 3 ? 2 : 0;
        pos->Einheit = QStringLiteral("m²");
        pos->Menge = 12.5 * i + 0.1;
        // Only the second position carries 3, the Nummer of the single entry in the header's
        // Zusatzangebote.
        pos->Zusatzangebot = i == 2 ? 3 : 0;
        pos->TextDaten = std::make_shared<AbfComTextDaten>();
        pos->TextDaten->TextArt = i;
        pos->TextDaten->Kurztext = QStringLiteral("Aushub Klasse %1").arg(i);
        // Besides inline markup and an entity, the text holds "]]>", which would end a CDATA
        // section, and a CR LF, which an XML parser turns into a lone LF when it stands raw. It
        // comes back unchanged only if the writer deals with both.
        pos->TextDaten->Langtext =
            QStringLiteral("<p>Aushub <al Nr=\"1\">tief</al> in Böden, ]]> &amp; mehr\r\nzweite Zeile</p>");
        pos->TextDaten->Aenderungstext = QStringLiteral("geändert %1").arg(i);
        pos->TextDaten->Zusatztext = QStringLiteral("Zusatz %1").arg(i);
        pos->TextDaten->Kommentar = QStringLiteral("Kommentar %1").arg(i);
        pos->PositionsPreis = std::make_shared<AbfComPositionPreis>();
        pos->PositionsPreis->Anteil1 = 10.25 * i;
        pos->PositionsPreis->Anteil2 = 0.1 + i;
        // For i = 1 this equals the sum of the components, 11.35. For i = 2 it is 21.7 against
        // 20.5 + 2.1 = 22.6, which stands only because OhneAufgliederung is true.
        pos->PositionsPreis->Einheitspreis = 10.35 * i + 1;
        auto pg = pos->Grafiken.Add();
        pg->Id = QStringLiteral("P%1").arg(i);
        // Gives 2, 3 and 4 bytes of b, c and d, so the pictures differ in length as well as in
        // content.
        pg->Daten = QByteArray(1 + i, char('a' + i));
        for (int z = 1; z <= 3; ++z) {
            auto zeile = pos->Berechnungszeilen.Add();
            zeile->Zeilennummer = z;
            zeile->PosNr = pos->PosNr;
            zeile->Text = QStringLiteral("Zeile %1").arg(z);
            zeile->AKZ = QStringLiteral("A1");
            zeile->Inhalt = std::make_shared<AbfComFormel>();
            zeile->Inhalt->Nummer = z;
            zeile->Inhalt->FreieFormel = QStringLiteral("L*B*%1").arg(z);
            zeile->Inhalt->Variable = QStringLiteral("V%1").arg(z);
            // One third and two thirds have no finite decimal form, so they come back exactly only
            // if written with enough digits for a double.
            zeile->Inhalt->Ergebnis = 1.0 / 3.0 * z;
            zeile->Inhalt->Kommentar = QStringLiteral("; Achse %1").arg(z);
            // Only the middle row of each position gets an ONFormel; the rows around it leave the
            // pointer unset, so both states pass through a round trip.
            if (z == 2) {
                zeile->Inhalt->ONFormel = std::make_shared<AbfComONFormel>();
                zeile->Inhalt->ONFormel->Nummer = 12;
                zeile->Inhalt->ONFormel->Kommentar = QStringLiteral("; Wand");
                zeile->Inhalt->ONFormel->SetWert(1, 2, 2.5);
                zeile->Inhalt->ONFormel->SetWert(2, 5, -1.0 / 3.0);
            }
        }
    }
    auto blatt = p.Aufmassblaetter.Add();
    blatt->Nummer = QStringLiteral("7");
    blatt->Bezeichnung = QStringLiteral("Blatt 7");
    auto bz = blatt->Zeilen.Add();
    bz->Zeilennummer = 1;
    bz->PosNr = QStringLiteral("01.02.10");
    bz->Text = QStringLiteral("Aufmaß");
    bz->LZ = QStringLiteral("001");
    bz->Eintrag2 = std::make_shared<AbfComZeileneintrag>();
    // The row belongs to 01.02.10 and its second entry to 01.02.20, so confusing the two would
    // show.
    bz->Eintrag2->PosNr = QStringLiteral("01.02.20");
    blatt->Kennzeichen = true;
    auto lz = h->LZListe.Add();
    lz->JahrMonat = QStringLiteral("202305");
    lz->Nummer = QStringLiteral("003");
    h->ReKennzahl = 2;
    h->AuftragCode = QStringLiteral("A-9");
    return p;
}

}  // namespace zk::a2063::test
