// The letterhead placeholders: per kind each placeholder with the field it
// shows (distinct values per field), the address look-ups, the country
// line, the address captions, the page number over two documents of a run
// and values that hold braces, backslashes or another placeholder.
#include <gtest/gtest.h>

#include <QDir>

#include "base/core/CurrentProject.h"
#include "base/core/FolderSettings.h"
#include "base/core/LanguageSettings.h"
#include "base/core/ProgramIdentity.h"
#include "base/platform/Registry.h"
#include "docprint/core/BriefkopfPlatzhalter.h"
#include "docprint/core/tests/DruckLaufTestSupport.h"
#include "documents/core/DokumentArten.h"
#include "documents/core/DruckAuswahlListe.h"
#include "printengine/core/PrintEngine.h"
#include "richtext/core/RtfPlaceholders.h"

namespace BriefkopfPlatzhalterTestDetail {

namespace A = modZk4_01::DokumentArt;
using zk::docprint::AdressAuskunft;

// An address register of two addresses and a country table of two rows.
class TestAuskunft final : public AdressAuskunft {
public:
    // The answer names the field asked for and the match code, as in "KdNr-KUNDE", so an expected
    // value shows both which look-up was made and with which code. An unknown code gives an empty
    // text.
    QString Adresse(const QString& match, Feld feld) override {
        ++abfragen;
        // Header fields can hand over their text padded with blanks, as "NIEMAND   " in the
        // invoice test shows, so the code is trimmed before it is compared.
        const QString m = match.trimmed();
        if (m != QStringLiteral("KUNDE") && m != QStringLiteral("BAU")) return {};
        // Indexed by the enumerator's value: the order here has to follow that of Feld.
        const char* was[] = {"Anrede", "KdNr", "LiefNr", "Konto"};
        return QString::fromLatin1(was[int(feld)]) + QLatin1Char('-') + m;
    }
    QString Land(const QString& code) override {
        if (code == QStringLiteral("DE")) return QStringLiteral("Deutschland");
        if (code == QStringLiteral("AT")) return QStringLiteral("Österreich");
        return {};
    }
    QString BauName(const QString& match) override {
        return match.trimmed() == QStringLiteral("BAU") ? QStringLiteral("Neubau Nord") : QString();
    }
    int abfragen = 0;
};

class Platzhalter : public zk::test::Fixture {
protected:
    // A header of kind `art` whose every text field holds its own name
    // (cut to the field) and whose day fields hold distinct days.
    modZk4_01::DokumentKopf Kopf(qint16 art) {
        // The result is dereferenced unchecked, so `art` must be a known document kind.
        const modZk4_01::DokumentArtInfo& info = *modZk4_01::DokumentArtVon(art);
        modZk4_01::DokumentKopf kopf = modZk4_01::DokumentKopf::Leer(info);
        for (const GLTyp::FieldInfo& f : info.felder)
            if (f.kind == GLTyp::FieldKind::Text) kopf.setText(&f, QString::fromLatin1(f.name));
        // Days count from 1 January 1980 as day 0: 16800 prints as 30.12.2025 and 16801 as
        // 31.12.2025. The two differ so that a mix-up of the date fields shows.
        kopf.setI32(modZk4_01::KopfRolle::Datum, 16800);
        // Not every kind needs to have a second date; the look-up then gives null and the header
        // stays as it is.
        if (const GLTyp::FieldInfo* f = kopf.feld(std::string_view("Dat2"))) kopf.setI32(f, 16801);
        return kopf;
    }
    // Collects the placeholders by name for Pruefen; should a name come twice, the later value
    // wins.
    std::map<QString, QString> werte(qint16 art, const modZk4_01::DokumentKopf& kopf, int seite = 1) {
        std::map<QString, QString> m;
        for (const auto& [name, wert] : zk::docprint::BriefkopfPlatzhalter(art, &kopf, seite, auskunft))
            m[name] = wert;
        return m;
    }
    TestAuskunft auskunft;
};

struct Fall {
    const char* name;
    const char* wert;
};

// Checks just the placeholders listed; further ones in `werte` go unnoticed, so a test for absence
// has to count the name itself.
void Pruefen(const std::map<QString, QString>& werte, std::initializer_list<Fall> faelle) {
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const auto it = werte.find(QString::fromLatin1(f.name));
        // ASSERT leaves only this function: after a missing name the remaining cases are skipped,
        // but the calling test runs on.
        ASSERT_NE(it, werte.end());
        EXPECT_EQ(it->second, QString::fromUtf8(f.wert));
    }
}

TEST_F(Platzhalter, AQuoteShowsItsFieldsAndTheRegistersNumbers) {
    modZk4_01::DokumentKopf k = Kopf(A::Anbot);
    // Kopf() filled this field with its own name, which the register does not know; a known code
    // is needed for <ANR>, <KDNRA> and <LNR>, which are looked up through it, while <KDNR> shows
    // the code itself.
    k.setText(modZk4_01::KopfRolle::KdNr, QStringLiteral("KUNDE"));
    k.setText(k.feld(std::string_view("BauVorh")), QStringLiteral("BAU"));
    k.setText(k.feld(std::string_view("LandID")), QStringLiteral("DE"));
    const auto w = werte(A::Anbot, k, 3);
    Pruefen(w, {{"<SNR>", "3"},
                {"<ANR>", "Anrede-KUNDE"},
                {"<NAME1>", "Adr1"},
                {"<NAME4>", "Adr4"},
                {"<STRASSE>", "Str"},
                {"<PLZ>", "Plz"},
                {"<LAND>", "DEUTSCHLAND"},
                {"<ORT1>", "Ort1"},
                {"<ORT2>", "Ort2"},
                {"<AORT>", "AOrt"},
                {"<DATUM>", "30.12.2025"},
                {"<ZEICHEN>", "Zei"},
                {"<TITEL>", "Tit"},
                {"<NR>", "Nr"},
                {"<BAUVORHABEN>", "Neubau Nord"},
                {"<BETREFF>", ""},
                {"<KDNR>", "KUNDE"},
                {"<KDNRA>", "KdNr-KUNDE"},
                {"<LNR>", "LiefNr-KUNDE"}});
    // Absent is not the same as empty: an absent placeholder stays in the letterhead text as
    // written, an empty one is replaced by nothing.
    EXPECT_EQ(w.count(QStringLiteral("<KUIDNR>")), 0u);
    EXPECT_EQ(w.count(QStringLiteral("<RNAME1>")), 0u);
}

TEST_F(Platzhalter, AnInvoiceShowsBothAddressesItsNumbersAndTheFirmsVatNumber) {
    // Stored with blanks around it, to show that <UIDNR> comes out trimmed. It has to be written
    // before werte() builds the list.
    BIBModul01::Reg_SetValue(BIBModul01::HKEY_CURRENT_USER, zk::programIdentity().gProgramKey,
                             QStringLiteral("ZkLiefUID"), QStringLiteral(" ATU12345678 "));
    modZk4_01::DokumentKopf k = Kopf(A::Rechnung);
    k.setText(modZk4_01::KopfRolle::KdNr, QStringLiteral("KUNDE"));
    k.setText(k.feld(std::string_view("UIDNr")), QStringLiteral("DE1234"));
    // <KUIDNR> is put together from two fields: "DE1234" and "99" give "DE123499".
    k.setText(k.feld(std::string_view("UIDNr2")), QStringLiteral("99"));
    // Not in the register, so the invoice prints the field's own text instead, at its full width:
    // seven letters and three blanks.
    k.setText(k.feld(std::string_view("BauVorh")), QStringLiteral("NIEMAND"));
    // The table does know AT, but it is the own country here, so <RLAND> is expected empty.
    k.setText(k.feld(std::string_view("RLndCode")), QStringLiteral("AT"));
    Pruefen(werte(A::Rechnung, k), {{"<RNAME1>", "RAdr1"},
                                    {"<RNAME4>", "RAdr4"},
                                    {"<RSTRASSE>", "RStr"},
                                    {"<RLAND>", ""},
                                    {"<LADRESSE>", "Lieferadresse"},
                                    {"<RADRESSE>", "Rechnungsadresse"},
                                    {"<LNAME3>", "lADR3"},
                                    {"<LPLZ>", "LPlz"},
                                    {"<ORT>", "Ort"},
                                    {"<KDATUM>", "31.12.2025"},
                                    {"<KUIDNR>", "DE123499"},
                                    {"<DEBNR>", "Konto-KUNDE"},
                                    {"<UIDNR>", "ATU12345678"},
                                    {"<KSTNR>", "KstNr"},
                                    {"<BAUVORHABEN>", "NIEMAND   "}});
}

// "Lieferadresse" and "Rechnungsadresse" of invoices and purchase orders by
// which address lines are filled.
TEST_F(Platzhalter, TheAddressCaptionsFollowTheFilledLines) {
    // The first and third delivery line and the first line of the other address, followed by the
    // two captions expected from them.
    struct Adressen {
        qint16 art;
        const char* l1;
        const char* l3;
        const char* r1;
        const char* liefer;
        const char* rechnung;
    };
    // Where a caption is left out, a purchase order gives twenty blanks and an invoice an empty
    // text.
    const char* leer20 = "                    ";
    const Adressen faelle[] = {
        {A::Rechnung, "", "nur Zeile 3", "Firma", "", ""},
        {A::Rechnung, "Baustelle", "", "Firma", "Lieferadresse", "Rechnungsadresse"},
        {A::Rechnung, "", "", "Firma", "", ""},
        {A::Bestellung, "", "", "Firma", leer20, "Rechnungsadresse"},
        {A::Bestellung, "Lager", "", "", "Lieferadresse", leer20},
    };
    for (const Adressen& f : faelle) {
        SCOPED_TRACE(std::string(f.l1) + "/" + f.r1);
        modZk4_01::DokumentKopf k = Kopf(f.art);
        const bool rechnung = f.art == A::Rechnung;
        // Kopf() has put a name into every text field, so all address lines are emptied first, or
        // they would count as filled. The list holds the spellings of both kinds; names that a
        // kind lacks are skipped.
        for (const char* n :
             {"lADR1", "lADR2", "lADR3", "LAdr1", "LAdr2", "LAdr3", "RAdr1", "RAdr2", "WAdr1", "WAdr2"})
            if (const GLTyp::FieldInfo* fi = k.feld(std::string_view(n))) k.setText(fi, QString());
        // The two kinds name the same lines differently: lADR1 and RAdr1 on the invoice, LAdr1 and
        // WAdr1 on the purchase order.
        k.setText(k.feld(std::string_view(rechnung ? "lADR1" : "LAdr1")), QString::fromUtf8(f.l1));
        k.setText(k.feld(std::string_view(rechnung ? "lADR3" : "LAdr3")), QString::fromUtf8(f.l3));
        k.setText(k.feld(std::string_view(rechnung ? "RAdr1" : "WAdr1")), QString::fromUtf8(f.r1));
        Pruefen(werte(f.art, k), {{"<LADRESSE>", f.liefer}, {"<RADRESSE>", f.rechnung}});
    }
}

TEST_F(Platzhalter, APurchaseOrderKeepsItsDeliveryLinesAtFullWidth) {
    modZk4_01::DokumentKopf k = Kopf(A::Bestellung);
    // The same postcode goes into two fields to show the difference: <LPLZ> keeps the field's
    // padding, "1010" and three blanks, while <BPLZ> comes out trimmed.
    k.setText(k.feld(std::string_view("LPlz")), QStringLiteral("1010"));
    k.setText(k.feld(std::string_view("Plz")), QStringLiteral("1010"));
    // Ort0 feeds <LTERMIN>; empty, it prints as the blank date mask.
    k.setText(k.feld(std::string_view("Ort0")), QString());
    k.setText(k.feld(std::string_view("WUIDNr")), QStringLiteral("ATU1"));
    k.setText(k.feld(std::string_view("WUIDNr2")), QStringLiteral("23"));
    Pruefen(werte(A::Bestellung, k), {{"<LPLZ>", "1010   "},
                                      {"<BPLZ>", "1010"},
                                      {"<LTERMIN>", "__.__.____"},
                                      {"<ORT>", "AOrt"},
                                      {"<BNAME2>", "Adr2"},
                                      {"<RNAME3>", "WAdr3"},
                                      {"<RUIDNR>", "ATU123"}});
    // What an empty date box leaves in the text field is no delivery date either.
    for (const char* leer : {" .  .    ", "__.__.____", ". ."}) {
        SCOPED_TRACE(leer);
        k.setText(k.feld(std::string_view("Ort0")), QString::fromLatin1(leer));
        Pruefen(werte(A::Bestellung, k), {{"<LTERMIN>", "__.__.____"}});
    }
    // Text that is more than an empty date mask prints as entered, so a calendar week can stand as
    // delivery date.
    k.setText(k.feld(std::string_view("Ort0")), QStringLiteral("KW 14"));
    Pruefen(werte(A::Bestellung, k), {{"<LTERMIN>", "KW 14"}});
}

TEST_F(Platzhalter, ADeliveryNoteTakesItsSalutationFromBlockE) {
    modZk4_01::DokumentKopf k = Kopf(A::Lieferschein);
    // The other text fields still hold their own names, so "Anrede-KUNDE" and "KdNr-KUNDE" can
    // only come from this one.
    k.setText(k.feld(std::string_view("EKdNr")), QStringLiteral("KUNDE"));
    Pruefen(werte(A::Lieferschein, k), {{"<LADRESSE>", "Lieferant"},
                                        {"<ANR>", "Anrede-KUNDE"},
                                        {"<EKDNRA>", "KdNr-KUNDE"},
                                        {"<BAUST>", "Baust"},
                                        {"<ANAME3>", "AAdr3"},
                                        {"<EORT2>", "EOrt2"}});
}

// The own country prints no line, compared exactly; a code not in the
// table and a match code not in the register give empty texts.
TEST_F(Platzhalter, CountryLinesAndMissingAddresses) {
    struct Land {
        const char* code;
        const char* zeile;
    };
    // AT is the own country at this point, and XX and the empty code are not in the table. <ANR>
    // and <BAUVORHABEN> are empty because the header holds no registered match code; unlike on the
    // invoice, an unknown building project does not print as its code.
    for (const Land& l : {Land{"AT", ""}, Land{"DE", "DEUTSCHLAND"}, Land{"XX", ""}, Land{"", ""}}) {
        SCOPED_TRACE(l.code);
        modZk4_01::DokumentKopf k = Kopf(A::Auftrag);
        k.setText(k.feld(std::string_view("LandID")), QString::fromLatin1(l.code));
        Pruefen(werte(A::Auftrag, k), {{"<LAND>", l.zeile}, {"<ANR>", ""}, {"<BAUVORHABEN>", ""}});
    }
    // Changed only after the loop, whose first case needs AT as the own country. In lower case it
    // no longer equals the header's "AT", so the line prints, with the umlaut in capitals too.
    zk::languageSettings().Länderkennung = QStringLiteral("at");
    modZk4_01::DokumentKopf k = Kopf(A::Auftrag);
    k.setText(k.feld(std::string_view("LandID")), QStringLiteral("AT"));
    Pruefen(werte(A::Auftrag, k), {{"<LAND>", "ÖSTERREICH"}});
}

// Filled in one pass: a value that holds a placeholder or RTF's own
// characters prints as written; placeholders of another kind stay.
TEST_F(Platzhalter, ValuesPrintAsWrittenAndForeignPlaceholdersStay) {
    modZk4_01::DokumentKopf k = Kopf(A::Anbot);
    // The value is <NR> {a\b}: another placeholder, braces and one backslash.
    k.setText(modZk4_01::KopfRolle::Titel, QStringLiteral("<NR> {a\\b}"));
    const QByteArray gefuellt = zk::rtf::FillPlaceholders(
        "{\\rtf1 <TITEL>|<RNAME1>|<NR>}", zk::docprint::BriefkopfPlatzhalter(A::Anbot, &k, 1, auskunft));
    // The title's <NR> stays as text, while the template's own <NR> becomes "Nr", the name Kopf()
    // put in that field. Braces and backslash are escaped for RTF, and <RNAME1> stays because a
    // quote does not have it.
    EXPECT_EQ(gefuellt, QByteArray("{\\rtf1 <NR> \\{a\\\\b\\}|<RNAME1>|Nr}"));
}

// In a run: the number of each document on its pages and the page within
// the document, from 1 again for the next one.
TEST_F(Platzhalter, ThePageNumberCountsWithinEachDocumentOfARun) {
    const QString ordner = path(QStringLiteral("Kopf"));
    QDir().mkpath(ordner);
    // The folder setting is given with its closing separator.
    zk::folderSettings().glZk4DrckKopfPfad = ordner + QLatin1Char('/');
    const QString projekt = path(QStringLiteral("BAU"));
    zk::currentProject().gProjekt = projekt;
    // KOPF1 serves a document's first page and KOPF2 the following ones. Both get the same text,
    // so every page shows its number and page in the same form.
    for (const char* teil : {"KOPF1", "KOPF2"})
        zk::test::WriteFile(ordner + QStringLiteral("/Zk4_A%1.RTF").arg(QLatin1String(teil)),
                            "{\\rtf1\\ansi Nr <NR> Seite <SNR>\\par}");
    zk::test::DokumenteAnlegen(projekt, A::Anbot, {{"0001"}, {"0002"}});
    zk::grid::GridModel liste;
    zk::test::ListeFuellen(liste, {QStringLiteral("0001"), QStringLiteral("0002")});
    liste.setMarked(1, true);
    liste.setMarked(2, true);
    // Has to be in place before the run starts, so that the preview goes to the recorder.
    zk::print::PrintOutputSlot::Scope<zk::test::AusgabeAufzeichnung> ausgabe;
    zk::docprint::Zk4DruckenCls druck;
    // A body of two pages for each document: two documents give four pages, and the third must
    // begin again with "Seite 1".
    druck.setKoerper(A::Anbot, std::make_shared<zk::test::KoerperAufzeichnung>(2));
    druck.Zk4DruckStart(modZk4_01::MarkierteDokumente(liste), A::Anbot, true, false, false);
    QStringList koepfe;
    // The letterheads are read from the engine's finished pages. They are the rich-text items;
    // trimming removes what the closing \par leaves at the end.
    for (const zk::print::PrintPage& s : druck.PP()->Document().pages)
        for (const zk::print::PrintItem& i : s.items)
            if (i.kind == zk::print::ItemKind::RichText) koepfe << i.text.trimmed();
    EXPECT_EQ(koepfe,
              (QStringList{"Nr 0001 Seite 1", "Nr 0001 Seite 2", "Nr 0002 Seite 1", "Nr 0002 Seite 2"}));
}

}  // namespace BriefkopfPlatzhalterTestDetail
