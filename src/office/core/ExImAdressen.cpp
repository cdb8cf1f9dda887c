// Address fields moved between a line of an exchange file and the address
// register, one field per call, found by caption.
#include <QList>
#include <QStringBuilder>
#include <utility>

#include "addresses/core/ADRV3Cls.h"
#include "base/core/AppHelper.h"
#include "base/core/TextCatalogue.h"
#include "base/records/AddressRecords.h"
#include "base/storage/KeyKinds.h"
#include "office/core/ExImContrLogik.h"

namespace zk::office {

namespace ExImAdressenDetail {

constexpr int kSchluessel = 0;
constexpr int kLandName = 12;
constexpr int kErsterAnsp = 17;
constexpr int kLetzterAnsp = 19;
constexpr int kErsteBranche = 20;
constexpr int kLetzteBranche = 29;
constexpr int kAnmerkung = 30;

// The plain text fields by position: 1 to 11 and 13 to 16.
using Setzer = void (ADRV3Cls::*)(const QString&);
using Leser = QString (ADRV3Cls::*)() const;
struct TextFeld {
    int position;
    Setzer setzen;
    Leser lesen;
};
const TextFeld kTextFelder[] = {
    {1, &ADRV3Cls::KdNr, &ADRV3Cls::KdNr},      {2, &ADRV3Cls::UIDNr, &ADRV3Cls::UIDNr},
    {3, &ADRV3Cls::Anr, &ADRV3Cls::Anr},        {4, &ADRV3Cls::Nam1, &ADRV3Cls::Nam1},
    {5, &ADRV3Cls::Nam2, &ADRV3Cls::Nam2},      {6, &ADRV3Cls::Nam3, &ADRV3Cls::Nam3},
    {7, &ADRV3Cls::Str, &ADRV3Cls::Str},        {8, &ADRV3Cls::pf, &ADRV3Cls::pf},
    {9, &ADRV3Cls::PLZ, &ADRV3Cls::PLZ},        {10, &ADRV3Cls::Ort, &ADRV3Cls::Ort},
    {11, &ADRV3Cls::LndKen, &ADRV3Cls::LndKen}, {13, &ADRV3Cls::Tel1, &ADRV3Cls::Tel1},
    {14, &ADRV3Cls::Tel2, &ADRV3Cls::Tel2},     {15, &ADRV3Cls::Fax, &ADRV3Cls::Fax},
    {16, &ADRV3Cls::Email, &ADRV3Cls::Email},
};

// The text field at each position (null where none is), made once from kTextFelder.
constexpr int kPositionen = kAnmerkung + 1;
struct TextFeldTafel {
    const TextFeld* an[kPositionen] = {};
    constexpr TextFeldTafel() {
        for (const TextFeld& f : kTextFelder) an[f.position] = &f;
    }
};
constexpr TextFeldTafel kTextFeldTafel;

const TextFeld* TextFeldAn(int position) {
    return position >= 0 && position < kPositionen ? kTextFeldTafel.an[position] : nullptr;
}

// The width of a branch slot: a branch number of the directory.
constexpr int kBranchenBreite = GLTyp::FindField(GLTyp::BranchenSatz::kFields, "BrNr")->width;

// The characters a note's chain holds.
constexpr qsizetype kAnmerkungZeichen = qsizetype(ADRV3Cls::kTextZeilen) * GLTyp::kADFZeilenBreite;

// Contact person i as one line: salutation, first name and surname.
QString KontaktZeile(const ADRV3Cls& adr, int i) {
    return QString(adr.apAnr(i) % QLatin1Char(' ') % adr.apNam1(i) % QLatin1Char(' ') % adr.apNam2(i))
        .trimmed();
}

}  // namespace ExImAdressenDetail

void ExImContrLogik::AdrBranchenLeeren() { AdrBranchen = QStringList(11, QString()); }

void ExImContrLogik::AdrBranchenLesen() {
    AdrBranchen = QStringList(ADRV3Cls::kBranchenSlots + 1, QString());
    if (!AdrStamm) return;
    QList<adr::AdrBranche> zeilen(ADRV3Cls::kBranchenSlots + 1);
    qint16 anzahl = 0;
    AdrStamm->GetAdrBra(zeilen, anzahl);
    for (int j = 1; j <= ADRV3Cls::kBranchenSlots; ++j) AdrBranchen[j] = zeilen.at(j).nr;
}

bool ExImContrLogik::MehrzeiligesFeld(const QString& feld) const {
    const int n = static_cast<int>(FeldNamen.indexOf(feld));
    if (ExImArt == kArtAdressen) return n == ExImAdressenDetail::kAnmerkung;
    if (ExImArt == 500) return ArtikelMehrzeilig(n);
    return false;
}

void ExImContrLogik::ImportAddressRecord(const QString& feld, const UebernahmeOptionen& optionen,
                                         QString& wert) {
    namespace D = ExImAdressenDetail;
    const int n = static_cast<int>(FeldNamen.indexOf(feld));
    if (n < 0 || !AdrStamm) return;
    ADRV3Cls& adr = *AdrStamm;
    if (n == D::kSchluessel) {
        ZeichensatzPruefen(feld, wert);
        // Folded as the keyed insert folds a key, so that the seek and the
        // insert agree.
        adr.Nr(storage::InsertionKeyText(wert));
        if (adr.Nr().trimmed().size() < wert.trimmed().size())
            Bilanz.gekuerzt(ImportZeile, feld, wert.trimmed().size(), adr.Nr().trimmed().size());
        return;
    }
    if (!FeldUebernehmen(optionen, n)) return;
    ZeichensatzPruefen(feld, wert);
    if (const D::TextFeld* f = D::TextFeldAn(n)) {
        (adr.*(f->setzen))(wert);
        const QString gespeichert = (adr.*(f->lesen))().trimmed();
        if (gespeichert.size() < wert.trimmed().size())
            Bilanz.gekuerzt(ImportZeile, feld, wert.trimmed().size(), gespeichert.size());
    } else if (n >= D::kErsterAnsp && n <= D::kLetzterAnsp) {
        // The contact line as the export writes it leaves the contact as it
        // is; another text becomes the surname, cut to its field.
        const int i = n - D::kErsterAnsp + 1;
        if (!wert.trimmed().isEmpty() && wert.trimmed() == D::KontaktZeile(adr, i)) return;
        (void)adr.apNam2(i, wert);
        const qsizetype gespeichert = adr.apNam2(i).trimmed().size();
        if (gespeichert < wert.trimmed().size())
            Bilanz.gekuerzt(ImportZeile, feld, wert.trimmed().size(), gespeichert);
    } else if (n >= D::kErsteBranche && n <= D::kLetzteBranche) {
        const int slot = n - D::kErsteBranche + 1;
        while (AdrBranchen.size() <= slot) AdrBranchen.append(QString());
        AdrBranchen[slot] = wert;
        // The slot holds a branch number of its width; the save cuts the rest.
        if (wert.trimmed().size() > D::kBranchenBreite)
            Bilanz.gekuerzt(ImportZeile, feld, wert.trimmed().size(), D::kBranchenBreite);
    } else if (n == D::kAnmerkung) {
        // A note longer than its chain holds would be refused by the save:
        // it is not taken, the stored one stays, and the summary says so.
        if (QStringView(wert).trimmed().size() > D::kAnmerkungZeichen) {
            Bilanz.verworfen(ImportZeile, feld, wert,
                             AppHelper::FillPlaceholders(Txt(98072), {D::kAnmerkungZeichen}));
            return;
        }
        NeueAnmerkung = wert;  // written by the save under the final key
    }
}

void ExImContrLogik::adrKettenLesen(int feld) {
    namespace D = ExImAdressenDetail;
    const auto wahlVon = [](ADRV3Cls::KettenWahl& wahl, int n) {
        if (n >= D::kErsterAnsp && n <= D::kLetzterAnsp) wahl.ansp = true;
        if (n >= D::kErsteBranche && n <= D::kLetzteBranche) wahl.branchen = true;
        if (n == D::kAnmerkung) wahl.anmerkung = true;
    };
    // The data pointers stay unique while the copies hold them: equal pointers are equal lists.
    if (FeldZuordnung.constData() != adrKettenZuordnung_.constData() ||
        FeldZuordnung.size() != adrKettenZuordnung_.size() ||
        FeldNamen.constData() != adrKettenFelder_.constData() ||
        FeldNamen.size() != adrKettenFelder_.size()) {
        adrKettenZuordnung_ = FeldZuordnung;
        adrKettenFelder_ = FeldNamen;
        adrKettenWahl_ = {};
        // Read through a const view: a loop over the shared list itself would
        // detach it, and the next address would find other data and look again.
        for (const QString& spalte : std::as_const(FeldZuordnung))
            wahlVon(adrKettenWahl_, int(FeldNamen.indexOf(spalte)));
    }
    // Every chain the columns ask for that is still unread, and the one asked for now.
    ADRV3Cls::KettenWahl wahl = adrKettenWahl_;
    wahlVon(wahl, feld);
    wahl.ansp = wahl.ansp && !adrKetten_.anspGelesen;
    wahl.branchen = wahl.branchen && !adrKetten_.branchenGelesen;
    wahl.anmerkung = wahl.anmerkung && !adrKetten_.anmGelesen;
    if (wahl.branchen) adrKetten_.branchen = QList<adr::AdrBranche>(ADRV3Cls::kBranchenSlots + 1);
    qint16 branchen = 0;
    AdrStamm->GetKetten(wahl, adrKetten_.ansp, adrKetten_.branchen, branchen, adrKetten_.anmerkung);
    adrKetten_.anspGelesen = adrKetten_.anspGelesen || wahl.ansp;
    adrKetten_.branchenGelesen = adrKetten_.branchenGelesen || wahl.branchen;
    adrKetten_.anmGelesen = adrKetten_.anmGelesen || wahl.anmerkung;
}

QVariant ExImContrLogik::ExportAddressRecord(const QString& feld) {
    namespace D = ExImAdressenDetail;
    const int n = FeldStellen.Suchen(FeldNamen, feld).erste;
    if (n < 0 || !AdrStamm) return {};
    ADRV3Cls& adr = *AdrStamm;
    if (const D::TextFeld* f = D::TextFeldAn(n)) return (adr.*(f->lesen))().trimmed();
    if (n == D::kSchluessel) return adr.Nr().trimmed();
    if (n == D::kLandName) {
        QString anderer;
        return adr.GetLänderCodeName(1, adr.LndKen(), anderer).trimmed();
    }
    if (n >= D::kErsterAnsp && n <= D::kLetzterAnsp) {
        if (!adrKetten_.anspGelesen) adrKettenLesen(n);
        const int i = n - D::kErsterAnsp + 1;
        if (i > adrKetten_.ansp) return QString();
        return D::KontaktZeile(adr, i);
    }
    if (n >= D::kErsteBranche && n <= D::kLetzteBranche) {
        if (!adrKetten_.branchenGelesen) adrKettenLesen(n);
        return adrKetten_.branchen.at(n - D::kErsteBranche + 1).nr.trimmed();
    }
    if (n == D::kAnmerkung) {
        if (!adrKetten_.anmGelesen) adrKettenLesen(n);
        return adrKetten_.anmerkung;
    }
    return {};
}

}  // namespace zk::office
