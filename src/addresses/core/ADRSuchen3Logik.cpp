/*
 * Holds the state behind the search dialog: two row lists, an active row number for each, and the
 * current page. Form_Open must succeed first, since filling rows, typing in list 1, searching and
 * building the sheet all use the store it opens. List 1 is sized from the record count and filled
 * lazily, while list 2 gets complete rows from textSuche. Row numbers count from 1 and 0 means no
 * row. Every pick goes through aktiveZeileDerSeite, which decides whether the current page has a
 * row to give.
 */
#include "addresses/core/ADRSuchen3Logik.h"

#include <algorithm>

#include "base/core/AppHelper.h"
#include "base/core/InputSettings.h"
#include "base/core/QuickPak.h"
#include "base/core/TextCatalogue.h"

namespace ADRSuchen3LogikDetail {

constexpr int kMaxTippen = 10;
constexpr int kStartSeite = 20;  // rows filled at opening, before the window knows its page height

// All columns compare as text, so postcode "10115" sorts before "9000".
QString SpaltenText(const ADRSuchen3Logik::Zeile& z, int spalte) {
    switch (spalte) {
        case 1: return z.match;
        case 2: return z.nam1;
        case 3: return z.plz;
        case 4: return z.ort;
        default: return {};
    }
}

}  // namespace ADRSuchen3LogikDetail

ADRSuchen3Logik::~ADRSuchen3Logik() { schliessen(); }

// May be called repeatedly and without an open store: Form_Open calls it before each opening and
// the destructor calls it again.
void ADRSuchen3Logik::schliessen() {
    if (store_) store_->CloseADR();
    store_.reset();
}

bool ADRSuchen3Logik::Form_Open(int pF2F3Key, const QString& pStartMatch) {
    namespace D = ADRSuchen3LogikDetail;
    schliessen();
    // The start state of every opening.
    liste2_.clear();
    aktiv1_ = aktiv2_ = 0;
    seite_ = 0;
    letzteListe_ = 1;
    okAktiv_ = true;
    pOk_ = false;
    listeVoll_ = false;
    // The order kept here is the one the next sort will use. The lists count as ascending by match
    // code at the start, so the first header click sorts descending (2).
    sortOrder1_ = sortOrder2_ = 2;
    nachMatch1_ = nachMatch2_ = true;
    tippenLeeren();
    tippenStart2_ = 1;
    sucheNeu_ = true;
    suchText.clear();
    bereiche = ADRTextSuche::kBereicheStart;
    ergebnis_.clear();
    trefferSichtbar_ = false;
    blatt_.clear();
    blattNotiz_.clear();
    store_ = std::make_unique<ADRV3Cls>();
    if (!store_->OpenADRLesend()) {
        schliessen();
        return false;
    }
    const qint32 ind = store_->Ind();
    // Addresses begin at record 3, so row n stands for record n + 2: an Ind of 5 gives three rows
    // for records 3, 4 and 5. qMax keeps the size from going negative.
    liste1_ = QList<Zeile>(qMax(0, ind - 2));
    for (int n = 1; n <= liste1_.size(); ++n) liste1_[n - 1].satzNr = n + 2;
    sichtbarFuellen(1, D::kStartSeite);
    if (pF2F3Key == kTasteF2) {
        seiteWechseln(kListe);
        QString match = pStartMatch;
        // A blank start text is not looked up. Otherwise record 7 would select row 5, and a result
        // below 3 falls back to row 1, or to 0 in an empty list.
        const qint32 n = match.trimmed().isEmpty() ? 0 : store_->SucheADR(match, false);
        setAktiveZeile(1, n > 2 ? n - 2 : (liste1_.isEmpty() ? 0 : 1));
    } else if (pF2F3Key == kTasteF3) {
        aktiv1_ = liste1_.isEmpty() ? 0 : 1;
        seiteWechseln(kSuche);
    }
    return true;
}

// Reads a row's record once. The mapping to record zeile + 2 holds only while list 1 is in record
// order, so no unfilled row may remain once the list has been sorted.
void ADRSuchen3Logik::fuellen(int zeile) {
    if (zeile < 1 || zeile > liste1_.size()) return;
    Zeile& z = liste1_[zeile - 1];
    if (z.gefuellt) return;
    qint32 n = zeile + 2;
    store_->GetADR(n);
    z.match = store_->Nr();
    z.nam1 = store_->Nam1();
    z.plz = store_->Kenn_PLZ();
    z.ort = store_->Ort();
    z.satzNr = n;
    z.gefuellt = true;
}

void ADRSuchen3Logik::sichtbarFuellen(int start, int rowsPerPage) {
    if (start < 1) start = 1;
    // Both ends are included: start 1 with 20 rows per page fills rows 1 to 23, cut off at the end
    // of the list.
    const int last = qMin<int>(static_cast<int>(liste1_.size()), start + rowsPerPage + 2);
    for (int z = start; z <= last; ++z) fuellen(z);
}

// A row number outside the list clears the selection. In list 1 the row is filled at once, because
// the pick and the sheet need its match code.
void ADRSuchen3Logik::setAktiveZeile(int n, int zeile) {
    QList<Zeile>& l = n == 1 ? liste1_ : liste2_;
    int& aktiv = n == 1 ? aktiv1_ : aktiv2_;
    aktiv = (zeile >= 1 && zeile <= l.size()) ? zeile : 0;
    if (n == 1 && aktiv > 0) fuellen(aktiv);
}

void ADRSuchen3Logik::sortieren(int n, int spalte) {
    QList<Zeile>& l = n == 1 ? liste1_ : liste2_;
    if (spalte < 1 || spalte > 4 || l.isEmpty()) return;
    // All rows must be filled before the first sort: empty rows would have no text to compare, and
    // after the sort their position would no longer lead to their record.
    if (n == 1 && !listeVoll_) {
        for (int z = 1; z <= l.size(); ++z) fuellen(z);
        listeVoll_ = true;
    }
    int& order = n == 1 ? sortOrder1_ : sortOrder2_;
    (n == 1 ? nachMatch1_ : nachMatch2_) = order == 1 && spalte == 1;
    // The sort is stable, so sorting by name and then by town leaves the names ordered within each
    // town. The active row remains a row number and does not follow its address.
    std::stable_sort(l.begin(), l.end(), [&](const Zeile& a, const Zeile& b) {
        const int c = ADRSuchen3LogikDetail::SpaltenText(a, spalte).compare(
            ADRSuchen3LogikDetail::SpaltenText(b, spalte));
        return order == 1 ? c < 0 : c > 0;
    });
    order = order == 1 ? 2 : 1;
}

bool ADRSuchen3Logik::tippen(int n, QChar c) {
    namespace D = ADRSuchen3LogikDetail;
    // Typing works only while the list is ascending by match code: list 1 turns a record number
    // into a row, and list 2 takes the first row that is not below the text.
    if (!(n == 1 ? nachMatch1_ : nachMatch2_)) return false;
    const bool backspace = c.unicode() == 8;
    if (!backspace && !zk::inputSettings().gZeichenMatch.contains(c)) return false;
    QString& text = n == 1 ? tippen1_ : tippen2_;
    text = zk::QPRTrim(text);
    if (text.size() >= D::kMaxTippen) return false;
    if (backspace) {
        if (!text.isEmpty()) text.chop(1);
    } else {
        text += c.toUpper();
    }
    if (n == 1) {
        QString match = text;
        const qint32 rec = store_->SucheADR(match, true);
        // Records below 3 have no row in the list; record 3 is row 1. The typed text is kept even
        // when nothing is found.
        if (rec < 3) return false;
        setAktiveZeile(1, rec - 2);
        return true;
    }
    // The first character searches from the top; further ones go on from the last hit, since a
    // longer text cannot sort before its own beginning.
    if (text.size() == 1) tippenStart2_ = 1;
    for (int z = qMax(1, tippenStart2_); z <= liste2_.size(); ++z) {
        const Zeile& row = liste2_.at(z - 1);
        if (!row.sichtbar) continue;
        // An exact beginning is not required: with ERSTE and ZWEITE in the list, "M" moves to
        // ZWEITE.
        if (row.match.compare(text) >= 0) {
            aktiv2_ = z;
            tippenStart2_ = z;
            return true;
        }
    }
    return false;
}

void ADRSuchen3Logik::tippenLeeren() {
    tippen1_.clear();
    tippen2_.clear();
}

void ADRSuchen3Logik::seiteWechseln(int seite) {
    tippenLeeren();
    const int vorher = seite_;
    seite_ = seite;
    okAktiv_ = true;
    if (seite == kListe || seite == kSuche) {
        letzteListe_ = seite;
        return;
    }
    blatt_.clear();
    blattNotiz_.clear();
    // Coming from a list page, the sheet shows that list's row; from any other page it shows the
    // row of the list visited last.
    const int n = (vorher == kListe || vorher == kSuche) ? vorher : letzteListe_;
    const int aktiv = aktiveZeile(n);
    const QList<Zeile>& l = liste(n);
    if (l.isEmpty() || aktiv < 1) return;
    okAktiv_ = false;
    if (n == 1) fuellen(aktiv);
    adressBlatt(l.at(aktiv - 1).satzNr, l.at(aktiv - 1).match);
}

void ADRSuchen3Logik::adressBlatt(qint32 satzNr, const QString& match) {
    ADRV3Cls& s = *store_;
    // The number is checked against the match code again, as the record may have moved since the
    // row was filled. With 0 the sheet stays empty, because seiteWechseln has already cleared it.
    qint32 n = s.AdrSatzNrPruefen(satzNr, match);
    if (n == 0) return;
    s.GetADR(n);
    QString anderer;
    const QString land = s.GetLänderCodeName(1, s.Satz().LndKen, anderer).toUpper();
    blatt_ = {
        {zk::Txt(5115), s.Nr(), false},
        {zk::Txt(5105), s.Anr(), false},
        {zk::Txt(1005), s.Nam1(), false},
        {QString(), s.Nam2(), false},
        {QString(), s.Nam3(), false},
        {zk::Txt(6105), s.KdNr(), false},
        {zk::Txt(6110), s.UIDNr(), true},
        {zk::Txt(3530), s.Str(), false},
        {zk::Txt(3535), s.pf(), false},
        {zk::Txt(3540), zk::QPRTrim(s.Kenn_PLZ()) + QLatin1Char(' ') + s.Ort(), false},
        {QString(), land, true},
        {zk::Txt(3545), s.Tel1(), false},
        {QString(), s.Tel2(), false},
        {zk::Txt(3800), s.Fax(), false},
        {zk::Txt(5210), s.Email(), false},
        {zk::Txt(23215), s.www(), true},
    };
    qint16 anzahl = 0;
    s.GetAnspPers(anzahl);
    bool erste = true;
    for (int i = 1; i <= anzahl; ++i) {
        // Empty parts leave their joining blanks behind, so leading ones are stripped. A contact
        // with no parts at all is then blank and gets no line.
        QString links = s.apAnr(i) + QLatin1Char(' ') + s.apNam1(i) + QLatin1Char(' ') + s.apNam2(i);
        while (links.startsWith(QLatin1Char(' '))) links.remove(0, 1);
        if (zk::QPTrim(links).isEmpty()) continue;
        blatt_.push_back({erste ? zk::Txt(3895) : QString(), links, false});
        erste = false;
    }
    blatt_.push_back({QString(), QString(), true});
    // This line carries only the label; the note's text is kept apart in blattNotiz_.
    blatt_.push_back({zk::Txt(5120), QString(), false});
    blattNotiz_ = s.AnmTxt();
}

// Gives nullptr on the sheet page, without an active row, for a row hidden by a refinement, and
// while the hit list is not shown. The pointer leads into the list itself, so it must not be kept
// across a change of that list.
const ADRSuchen3Logik::Zeile* ADRSuchen3Logik::aktiveZeileDerSeite() const {
    if (seite_ != kListe && seite_ != kSuche) return nullptr;
    const QList<Zeile>& l = liste(seite_);
    const int aktiv = aktiveZeile(seite_);
    if (aktiv < 1 || aktiv > l.size() || !l.at(aktiv - 1).sichtbar) return nullptr;
    if (seite_ == kSuche && !trefferSichtbar_) return nullptr;
    return &l.at(aktiv - 1);
}

void ADRSuchen3Logik::ok() {
    if (aktiveZeileDerSeite()) pOk_ = true;
}

// Comparing n with the page ignores an Enter from a list that is not the one in front.
void ADRSuchen3Logik::enter(int n) {
    // A pick needs a row: Enter in an empty list picks nothing.
    if (n == seite_ && aktiveZeileDerSeite()) pOk_ = true;
}

qint32 ADRSuchen3Logik::pAdrSaNr() {
    const Zeile* z = aktiveZeileDerSeite();
    if (!z || !store_) return 0;
    return store_->AdrSatzNrPruefen(z->satzNr, z->match);
}

QString ADRSuchen3Logik::pAdrMatch() const {
    const Zeile* z = aktiveZeileDerSeite();
    return z ? z->match : QString();
}

QString ADRSuchen3Logik::pAdrName() const {
    const Zeile* z = aktiveZeileDerSeite();
    return z ? z->nam1 : QString();
}

// Switching back to a new search does not tick boxes 4 and 5 again; their earlier state is lost.
void ADRSuchen3Logik::setSucheNeu(bool on) {
    sucheNeu_ = on;
    if (!on) {
        bereiche[4] = false;
        bereiche[5] = false;
    }
}

void ADRSuchen3Logik::textSuche() {
    ergebnis_ = zk::AppHelper::FillPlaceholders(zk::Txt(37800), {suchText});
    trefferSichtbar_ = false;
    if (sucheNeu_) {
        liste2_.clear();
        for (const ADRTextSuche::Treffer& t : ADRTextSuche::NeueSuche(*store_, suchText, bereiche))
            liste2_.push_back({t.match, t.nam1, t.plz, t.ort, t.satzNr, true, true});
        if (liste2_.isEmpty()) {
            // Nothing to refine: the next search is a new one again.
            ergebnis_ = zk::Txt(37805);
            aktiv2_ = 0;
            return;
        }
        setSucheNeu(false);
        ergebnis_.clear();
        trefferSichtbar_ = true;
        aktiv2_ = 1;
        return;
    }
    QList<ADRTextSuche::Treffer> rows;
    // Hidden rows are copied too, so that the indexes of rows and liste2_ agree when the
    // visibility is written back.
    for (const Zeile& z : liste2_) rows.push_back({z.match, z.nam1, z.plz, z.ort, z.satzNr, z.sichtbar});
    const int erster = ADRTextSuche::Verfeinern(rows, suchText, bereiche);
    for (int i = 0; i < rows.size(); ++i) liste2_[i].sichtbar = rows.at(i).sichtbar;
    if (erster < 0) {
        // Said as a search within the hits before, which the next search leaves.
        ergebnis_ = zk::Txt(37806);
        setSucheNeu(true);
        return;
    }
    ergebnis_.clear();
    trefferSichtbar_ = true;
    // Verfeinern counts from 0 and the active row from 1: a first hit at index 0 is row 1.
    aktiv2_ = erster + 1;
}
