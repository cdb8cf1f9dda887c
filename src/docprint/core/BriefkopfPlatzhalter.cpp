/*
 * Turns one document header into the list of placeholder and value pairs that a letterhead shows.
 * BriefkopfPlatzhalter picks a table by document kind and has Wert work out each row from the
 * header, then adds the number line and the firm's own address. A row's form decides whether its
 * value is plain header text, a formatted value, a setting or a look-up through AdressAuskunft,
 * which RegisterAuskunft answers from the address register. Rows run in table order and see the
 * values made before them, since one form depends on an earlier result. Fields or addresses that
 * are not found give empty values, not errors.
 */
#include "docprint/core/BriefkopfPlatzhalter.h"

#include <span>

#include <QFileInfo>

#include "addresses/core/ADRV3Cls.h"
#include "base/core/DateUtil.h"
#include "base/core/LanguageSettings.h"
#include "base/core/ProgramIdentity.h"
#include "base/core/QuickPak.h"
#include "base/platform/Registry.h"
#include "documents/core/ListenSuche.h"

namespace BriefkopfPlatzhalterDetail {

using Feld = zk::docprint::AdressAuskunft::Feld;
using modZk4_01::DokumentKopf;

// How a placeholder's value is made from its header field(s).
enum class Form {
    Trim,   // the field without blanks around it
    Roh,    // the field at its full width
    Datum,  // a day number as dd.mm.yyyy
    Land,   // the country line of a country code
    Anr,    // look-ups of the address register by the field's match code
    KdNrA,
    LiefNr,
    DeBiKtn,
    Bau,         // the name of the building project's address
    BauOderRoh,  // that name, else the code at its full width
    Leer,        // always removed
    Uid,         // the field and the second field, each without trailing blanks
    EigeneUid,   // the setting ZkLiefUID
    Termin,      // the field, or "__.__.____" when blank
    Wenn,        // `text` when the field or the second field is not blank, else `sonst`
    WennBeide,   // `text` when the third field (a placeholder already made) is `text2` and Wenn holds
};

// One row of a kind's table. `feld` may be null for a form that needs no field, because Text turns
// null into an empty string. A Datum row must name a field: Tag builds a string_view from the
// pointer without that check.
struct Zeile {
    const char* name;
    const char* feld;
    Form form;
    const char* feld2 = nullptr;
    const char* text = nullptr;
    const char* sonst = "";
};

using F = Form;

// `<BETREFF>` has no source field, but keeps its row so that the placeholder gets an empty value.
// The building project shows only a name found through the register; unlike on the invoice, its
// code is not used in place of a missing name.
constexpr Zeile kAnbot[] = {
    {"<ANR>", "KdNr", F::Anr},       {"<NAME1>", "Adr1", F::Trim},
    {"<NAME2>", "Adr2", F::Trim},    {"<NAME3>", "Adr3", F::Trim},
    {"<NAME4>", "Adr4", F::Trim},    {"<STRASSE>", "Str", F::Trim},
    {"<PLZ>", "Plz", F::Trim},       {"<LAND>", "LandID", F::Land},
    {"<ORT1>", "Ort1", F::Trim},     {"<ORT2>", "Ort2", F::Trim},
    {"<AORT>", "AOrt", F::Trim},     {"<DATUM>", "Dat", F::Datum},
    {"<ZEICHEN>", "Zei", F::Trim},   {"<TITEL>", "Tit", F::Trim},
    {"<NR>", "Nr", F::Trim},         {"<BAUVORHABEN>", "BauVorh", F::Bau},
    {"<BETREFF>", nullptr, F::Leer}, {"<KDNR>", "KdNr", F::Trim},
    {"<KDNRA>", "KdNr", F::KdNrA},   {"<LNR>", "KdNr", F::LiefNr},
};

// Close to the quote's table, but with the customer's VAT number, taken here from a single field,
// and without the supplier number.
constexpr Zeile kAuftrag[] = {
    {"<ANR>", "KdNr", F::Anr},
    {"<KUIDNR>", "UIDNr", F::Trim},
    {"<NAME1>", "Adr1", F::Trim},
    {"<NAME2>", "Adr2", F::Trim},
    {"<NAME3>", "Adr3", F::Trim},
    {"<NAME4>", "Adr4", F::Trim},
    {"<STRASSE>", "Str", F::Trim},
    {"<PLZ>", "Plz", F::Trim},
    {"<LAND>", "LandID", F::Land},
    {"<ORT1>", "Ort1", F::Trim},
    {"<ORT2>", "Ort2", F::Trim},
    {"<AORT>", "AOrt", F::Trim},
    {"<DATUM>", "Dat", F::Datum},
    {"<ZEICHEN>", "Zei", F::Trim},
    {"<TITEL>", "Tit", F::Trim},
    {"<NR>", "Nr", F::Trim},
    {"<BAUVORHABEN>", "BauVorh", F::Bau},
    {"<BETREFF>", nullptr, F::Leer},
    // The customer as in the quote the order confirms.
    {"<KDNR>", "KdNr", F::Trim},
    {"<KDNRA>", "KdNr", F::KdNrA},
};

// The order of rows matters here: `<RADRESSE>` looks for the finished value of `<LADRESSE>`, so
// its row has to stay below that one. Moved above, it would find no delivery address and come out
// empty on each invoice.
constexpr Zeile kRechnung[] = {
    {"<ANR>", "KdNr", F::Anr},
    {"<RNAME1>", "RAdr1", F::Trim},
    {"<RNAME2>", "RAdr2", F::Trim},
    {"<RNAME3>", "RAdr3", F::Trim},
    {"<RNAME4>", "RAdr4", F::Trim},
    {"<RSTRASSE>", "RStr", F::Trim},
    {"<RPLZ>", "RPlz", F::Trim},
    {"<RLAND>", "RLndCode", F::Land},
    {"<RORT1>", "ROrt1", F::Trim},
    {"<RORT2>", "ROrt2", F::Trim},
    {"<LADRESSE>", "lADR1", F::Wenn, "lADR2", "Lieferadresse"},
    {"<RADRESSE>", "RAdr1", F::WennBeide, "RAdr2", "Rechnungsadresse"},
    {"<LNAME1>", "lADR1", F::Trim},
    {"<LNAME2>", "lADR2", F::Trim},
    {"<LNAME3>", "lADR3", F::Trim},
    {"<LSTRASSE>", "LStr", F::Trim},
    {"<LPLZ>", "LPlz", F::Trim},
    {"<LLAND>", "LLndCode", F::Land},
    {"<LORT1>", "LOrt1", F::Trim},
    {"<LORT2>", "LOrt2", F::Trim},
    {"<ORT>", "Ort", F::Trim},
    {"<DATUM>", "Dat", F::Datum},
    {"<KDATUM>", "Dat2", F::Datum},
    {"<ZEICHEN>", "Zei", F::Trim},
    {"<KDNR>", "KdNr", F::Trim},
    {"<KUIDNR>", "UIDNr", F::Uid, "UIDNr2"},
    {"<KDNRA>", "KdNr", F::KdNrA},
    {"<LNR>", "KdNr", F::LiefNr},
    {"<DEBNR>", "KdNr", F::DeBiKtn},
    {"<UIDNR>", nullptr, F::EigeneUid},
    {"<TITEL>", "Tit", F::Trim},
    {"<NR>", "Nr", F::Trim},
    {"<KSTNR>", "KstNr", F::Trim},
    {"<BAUVORHABEN>", "BauVorh", F::BauOderRoh},
};

// The purchase order's invoice address is its third block (W...).
constexpr Zeile kBestellung[] = {
    {"<ANR>", "KdNr", F::Anr},
    {"<BNAME1>", "Adr1", F::Trim},
    {"<BNAME2>", "Adr2", F::Trim},
    {"<BNAME3>", "Adr3", F::Trim},
    {"<BSTRASSE>", "Str", F::Trim},
    {"<BPLZ>", "Plz", F::Trim},
    {"<BORT1>", "Ort1", F::Trim},
    {"<BORT2>", "Ort2", F::Trim},
    {"<BLAND>", "LandID", F::Land},
    {"<ORT>", "AOrt", F::Trim},
    {"<DATUM>", "Dat", F::Datum},
    {"<ZEICHEN>", "Zei", F::Trim},
    {"<TITEL>", "Tit", F::Trim},
    {"<NR>", "Nr", F::Trim},
    {"<LTERMIN>", "Ort0", F::Termin},
    {"<LADRESSE>", "LAdr1", F::Wenn, "LAdr2", "Lieferadresse", "                    "},
    {"<RADRESSE>", "WAdr1", F::Wenn, "WAdr2", "Rechnungsadresse", "                    "},
    {"<KDNR>", "KdNr", F::Trim},
    {"<KDNRA>", "KdNr", F::KdNrA},
    {"<LNAME1>", "LAdr1", F::Roh},
    {"<LNAME2>", "LAdr2", F::Roh},
    {"<LNAME3>", "LAdr3", F::Roh},
    {"<LSTRASSE>", "LStr", F::Roh},
    {"<LPLZ>", "LPlz", F::Roh},
    {"<LORT1>", "LOrt1", F::Roh},
    {"<LORT2>", "LOrt2", F::Roh},
    {"<LLAND>", "LLandID", F::Land},
    {"<RNAME1>", "WAdr1", F::Trim},
    {"<RNAME2>", "WAdr2", F::Trim},
    {"<RNAME3>", "WAdr3", F::Trim},
    {"<RSTRASSE>", "WStr", F::Trim},
    {"<RPLZ>", "WPlz", F::Trim},
    {"<RORT1>", "WOrt1", F::Trim},
    {"<RORT2>", "WOrt2", F::Trim},
    {"<RLAND>", "WLandID", F::Land},
    {"<RUIDNR>", "WUIDNr", F::Uid, "WUIDNr2"},
};

// Two addresses stand side by side, the A fields and the E fields. The salutation and `<EKDNRA>`
// are looked up by EKdNr, and the heading `<LADRESSE>` depends on AAdr1 alone, as its row has no
// second field.
constexpr Zeile kLieferschein[] = {
    {"<NR>", "Nr", F::Trim},         {"<BAUST>", "Baust", F::Trim},
    {"<DATUM>", "Dat", F::Datum},    {"<VERS>", "Vers", F::Trim},
    {"<BEARB>", "Bearb", F::Trim},   {"<LADRESSE>", "AAdr1", F::Wenn, nullptr, "Lieferant"},
    {"<AKDNR>", "AKdNr", F::Trim},   {"<ANAME1>", "AAdr1", F::Trim},
    {"<ANAME2>", "AAdr2", F::Trim},  {"<ANAME3>", "AAdr3", F::Trim},
    {"<ASTRASSE>", "AStr", F::Trim}, {"<APLZ>", "APlz", F::Trim},
    {"<AORT1>", "AOrt1", F::Trim},   {"<AORT2>", "AOrt2", F::Trim},
    {"<ALAND>", "ALandID", F::Land}, {"<ANR>", "EKdNr", F::Anr},
    {"<EKDNR>", "EKdNr", F::Trim},   {"<ENAME1>", "EAdr1", F::Trim},
    {"<ENAME2>", "EAdr2", F::Trim},  {"<ENAME3>", "EAdr3", F::Trim},
    {"<ESTRASSE>", "EStr", F::Trim}, {"<EPLZ>", "EPlz", F::Trim},
    {"<EORT1>", "EOrt1", F::Trim},   {"<EORT2>", "EOrt2", F::Trim},
    {"<ELAND>", "ELandID", F::Land}, {"<EKDNRA>", "EKdNr", F::KdNrA},
};

// A kind without a table gives an empty span, which BriefkopfPlatzhalter takes as the sign to fill
// the page number only. The spans point at constants that live as long as the program, so they can
// be returned freely.
std::span<const Zeile> TabelleVon(qint16 art) {
    switch (art) {
        case 1: return kAnbot;
        case 2: return kRechnung;
        case 3: return kBestellung;
        case 4: return kLieferschein;
        case 6: return kAuftrag;
        default: return {};
    }
}

// A name the header does not have gives an empty string, the same as a null name, so a table row
// cannot fail on a missing field.
QString Text(const DokumentKopf& kopf, const char* feld) {
    if (!feld) return {};
    const GLTyp::FieldInfo* f = kopf.feld(std::string_view(feld));
    return f ? kopf.text(f) : QString();
}

qint32 Tag(const DokumentKopf& kopf, const char* feld) {
    const GLTyp::FieldInfo* f = kopf.feld(std::string_view(feld));
    return f ? kopf.i32(f) : 0;
}

// Trims before testing, so a field holding only blanks counts as not filled. Either field is
// enough: a blank lADR1 with text in lADR2 still brings the heading "Lieferadresse".
bool Belegt(const DokumentKopf& kopf, const Zeile& z) {
    return !zk::QPTrim(Text(kopf, z.feld)).isEmpty() || !zk::QPTrim(Text(kopf, z.feld2)).isEmpty();
}

// Makes the value of one row. `bisher` holds the rows already done and is read by WennBeide only.
QString Wert(const DokumentKopf& kopf, const Zeile& z, zk::docprint::AdressAuskunft& auskunft,
             const zk::docprint::PlatzhalterWerte& bisher) {
    const QString feld = Text(kopf, z.feld);
    switch (z.form) {
        case F::Trim: return zk::QPTrim(feld);
        case F::Roh: return feld;
        case F::Datum: return BIBModul01::NumToDate(Tag(kopf, z.feld));
        case F::Land: {
            const QString code = zk::QPTrim(feld);
            // An address in the program's own country gets no country line. With Länderkennung
            // "A", a header code of "A " gives nothing, while "D" gives that country's name in
            // capitals.
            if (code == zk::languageSettings().Länderkennung) return {};
            return auskunft.Land(code).toUpper();
        }
        // The four register forms pass the field on as stored, untrimmed, as the match code. In
        // RegisterAuskunft each of them opens and closes the register anew, which makes four such
        // rounds for one invoice letterhead.
        case F::Anr: return auskunft.Adresse(feld, Feld::Anr);
        case F::KdNrA: return auskunft.Adresse(feld, Feld::KdNr);
        case F::LiefNr: return auskunft.Adresse(feld, Feld::LiefNr);
        case F::DeBiKtn: return auskunft.Adresse(feld, Feld::DeBiKtn);
        case F::Bau: return auskunft.BauName(feld);
        case F::BauOderRoh: {
            const QString name = auskunft.BauName(feld);
            // Falls back to the untrimmed field, so a building project that is not in the register
            // still shows its code.
            return name.isEmpty() ? feld : name;
        }
        case F::Leer: return {};
        // The number may be split over two fields and is joined without a separator: "ATU123  "
        // and "45678" become "ATU12345678". Blanks at the start of either part stay.
        case F::Uid: return zk::QPRTrim(feld) + zk::QPRTrim(Text(kopf, z.feld2));
        case F::EigeneUid:
            // `<UIDNR>` shows the setting alone and stays empty without one; only `<FUID>` falls
            // back to the own address.
            return zk::QPTrim(BIBModul01::Reg_GetValue(BIBModul01::HKEY_CURRENT_USER,
                                                       zk::programIdentity().gProgramKey,
                                                       QStringLiteral("ZkLiefUID"))
                                  .toString());
        case F::Termin: {
            // A date box left empty leaves its separators (". ." or "__.__.____"): no date either.
            const QString t = zk::QPTrim(feld);
            return BIBModul01::DatumstextLeer(t) ? QStringLiteral("__.__.____") : t;
        }
        case F::Wenn: return Belegt(kopf, z) ? QString::fromUtf8(z.text) : QString::fromUtf8(z.sonst);
        case F::WennBeide: {
            // Only beside a delivery address.
            bool geliefert = false;
            // Without an earlier `<LADRESSE>` row the flag stays false. The test does not trim, so
            // it relies on that row having an empty `sonst`, as in the invoice table; a `sonst` of
            // blanks, as the purchase order uses, would count as a delivery address.
            for (const auto& [name, wert] : bisher)
                if (name == QStringLiteral("<LADRESSE>")) geliefert = !wert.isEmpty();
            return geliefert && Belegt(kopf, z) ? QString::fromUtf8(z.text) : QString::fromUtf8(z.sonst);
        }
    }
    return {};
}

// The VAT number of the firm: the setting, else the own address's.
QString EigeneUid(const QString& adresse) {
    const QString setting =
        zk::QPTrim(BIBModul01::Reg_GetValue(BIBModul01::HKEY_CURRENT_USER, zk::programIdentity().gProgramKey,
                                            QStringLiteral("ZkLiefUID"), QString())
                       .toString());
    return setting.isEmpty() ? adresse : setting;
}

// Lists all fields, empty ones too, so that their placeholders also get a value. The table holds
// pointers into `e`, which are used only while this call runs.
void EigeneWerte(zk::docprint::PlatzhalterWerte& werte, const zk::docprint::AdressAuskunft::Eigene& e) {
    const std::pair<const char*, const QString*> zeilen[] = {
        {"<FNAME1>", &e.name1}, {"<FNAME2>", &e.name2}, {"<FSTRASSE>", &e.strasse}, {"<FPLZ>", &e.plz},
        {"<FORT>", &e.ort},     {"<FLAND>", &e.land},   {"<FTEL>", &e.tel},         {"<FFAX>", &e.fax},
        {"<FEMAIL>", &e.email}, {"<FWWW>", &e.www},     {"<FUID>", &e.uid},         {"<FBANK>", &e.bank},
        {"<FIBAN>", &e.iban},   {"<FBIC>", &e.bic},
    };
    for (const auto& [name, wert] : zeilen) werte.emplace_back(QString::fromLatin1(name), *wert);
}

}  // namespace BriefkopfPlatzhalterDetail

namespace zk::docprint {

bool AdressRegisterDa(const ADRV3Cls& adr) {
    const QFileInfo datei(adr.AdrPfad());
    return datei.isFile() && datei.size() > 0;
}

// Created on first use and then kept for this object's life. It serves the country names and the
// file's path; the look-ups of addresses open objects of their own.
ADRV3Cls& RegisterAuskunft::Tabellen() {
    if (!tabellen_) tabellen_ = std::make_unique<ADRV3Cls>();
    return *tabellen_;
}

// Works on its own ADRV3Cls, so the shared one from Tabellen is never left open or moved to
// another record. An absent register, a failed opening and an unknown match code all end in an
// empty string.
QString RegisterAuskunft::Adresse(const QString& match, Feld feld) {
    if (!AdressRegisterDa(Tabellen())) return {};
    ADRV3Cls adr;
    if (!adr.OpenADR(102)) {
        // CloseADR is called after a failed opening as well, so each way out past OpenADR closes
        // the register.
        adr.CloseADR();
        return {};
    }
    QString m = match;
    qint32 satz = adr.SucheADR(m, false);
    QString wert;
    if (satz > 0) {
        adr.GetADR(satz);
        switch (feld) {
            case Feld::Anr: wert = adr.Anr(); break;
            case Feld::KdNr: wert = adr.KdNr(); break;
            case Feld::LiefNr: wert = adr.LiefNr(); break;
            case Feld::DeBiKtn: wert = adr.DeBiKtn(); break;
        }
    }
    adr.CloseADR();
    return wert;
}

// Needs no check for the address file, unlike the address look-ups, since it asks for the country
// table only. The first argument picks the language: 1 here, 2 in DruckLand.
QString RegisterAuskunft::Land(const QString& code) {
    if (code.isEmpty()) return {};
    QString anderer;
    return Tabellen().GetLänderCodeName(1, code, anderer);
}

QString RegisterAuskunft::DruckLand(const QString& code) {
    if (code.isEmpty()) return {};
    QString anderer;
    return Tabellen().GetLänderCodeName(2, code, anderer);
}

QString RegisterAuskunft::BauName(const QString& match) {
    return AdressRegisterDa(Tabellen()) ? modZk4_01::KundenName(match) : QString();
}

AdressAuskunft::Eigene RegisterAuskunft::EigeneAdresse() {
    Eigene e;
    if (!AdressRegisterDa(Tabellen())) return e;
    ADRV3Cls adr;
    if (!adr.OpenADRLesend()) {
        adr.CloseADR();
        return e;
    }
    QString match = zk::QPTrim(adr.EigenerMatch());
    // A blank own match code skips the search and leaves the record number at 0, which ends in the
    // same empty result as a code that is not found.
    const qint32 satz = match.isEmpty() ? 0 : adr.SucheADR(match, false);
    if (satz >= ADRV3Cls::FirstSatz()) {
        qint32 nr = satz;
        adr.GetADR(nr);
        e.name1 = zk::QPTrim(adr.Nam1());
        e.name2 = zk::QPTrim(adr.Nam2());
        e.strasse = zk::QPTrim(adr.Str());
        e.plz = zk::QPTrim(adr.PLZ());
        e.ort = zk::QPTrim(adr.Ort());
        // Uses the print language, not the interface language of `<LAND>`, and names the country
        // even when it is the program's own.
        e.land = DruckLand(zk::QPTrim(adr.LndKen()));
        e.tel = zk::QPTrim(adr.Tel1());
        e.fax = zk::QPTrim(adr.Fax());
        e.email = zk::QPTrim(adr.Email());
        e.www = zk::QPTrim(adr.www());
        e.uid = zk::QPTrim(adr.UIDNr());
        e.bank = zk::QPTrim(adr.BaNa());
        e.iban = zk::QPTrim(adr.Iban());
        e.bic = zk::QPTrim(adr.Bic());
    }
    adr.CloseADR();
    return e;
}

// Defined here and not in the header, where ADRV3Cls is only declared: the unique_ptr needs the
// complete class to delete it.
RegisterAuskunft::RegisterAuskunft() = default;
RegisterAuskunft::~RegisterAuskunft() = default;

PlatzhalterWerte BriefkopfPlatzhalter(qint16 art, const modZk4_01::DokumentKopf* kopf, int seite,
                                      AdressAuskunft& auskunft) {
    namespace D = BriefkopfPlatzhalterDetail;
    PlatzhalterWerte werte{{QStringLiteral("<SNR>"), QString::number(seite)}};
    // Without a header there is nothing to look up, so the page number remains the only value and
    // the address register is not touched.
    if (!kopf) return werte;
    const std::span<const D::Zeile> tabelle = D::TabelleVon(art);
    if (tabelle.empty()) return werte;
    // Wert has finished with `werte` before emplace_back lets the vector grow, so the list being
    // filled can be handed in as the values so far.
    for (const D::Zeile& z : tabelle)
        werte.emplace_back(QString::fromLatin1(z.name), D::Wert(*kopf, z, auskunft, werte));
    const QString nr = zk::QPTrim(D::Text(*kopf, "Nr"));
    // The label is part of the value, so "17" gives "Nr. 17", and a document without a number does
    // not leave a lone "Nr." behind.
    werte.emplace_back(QStringLiteral("<NUMMER>"), nr.isEmpty() ? QString() : QStringLiteral("Nr. ") + nr);
    AdressAuskunft::Eigene eigene = auskunft.EigeneAdresse();
    // Has to come before EigeneWerte, which copies the fields into the list; the setting would
    // otherwise not reach `<FUID>`.
    eigene.uid = D::EigeneUid(eigene.uid);
    D::EigeneWerte(werte, eigene);
    return werte;
}

}  // namespace zk::docprint
