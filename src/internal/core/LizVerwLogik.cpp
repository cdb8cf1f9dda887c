// The customer module editor's opening and closing, the carrying of one
// customer between the record class and the grid, and the switches between
// customers, each of which writes the shown customer only under its lock.
#include "internal/core/LizVerwLogik.h"

#include <bit>
#include <cmath>
#include <cstring>
#include <string_view>
#include <type_traits>

#include "addresses/core/ADRV3Cls.h"
#include "base/core/DateUtil.h"
#include "base/core/NumberSettings.h"
#include "base/core/ProgramIdentity.h"
#include "base/core/QuickPak.h"
#include "base/core/TextCatalogue.h"
#include "base/core/ValueUtil.h"
#include "base/diag/Trace.h"
#include "base/platform/Interaction.h"
#include "grid/core/GridSort.h"
#include "internal/core/Liz2004Cls.h"
#include "internal/core/LizVerwSpalten.h"
#include "printengine/core/PrintEngine.h"
#include "ui/core/InputMaskRules.h"

namespace LizVerwLogikDetail {

namespace S = LizVerwSpalten;

// A number of the record into a number cell: empty for 0, else the value in
// the session's separators without thousands.
// Whether a number of the record gives an empty number cell.
bool ZahlLeer(double v) {
    const double a = std::abs(v);
    return !(a >= 1e-9 && a <= 1e20);  // as GetSSDisplayValue shows it
}

QString ZahlZelle(double v) { return ZahlLeer(v) ? QString() : LizVerwLogik::ZahlText(v); }

// The module number as shown: the old package codes in their new form.
// The text without the blanks and NUL characters QPTrim takes off its ends,
// seen, not made.
QStringView OhneRand(const QString& text) {
    const auto rand = [](QChar c) { return c == u' ' || c == QChar(0); };
    qsizetype von = 0, bis = text.size();
    while (von < bis && rand(text.at(von))) ++von;
    while (bis > von && rand(text.at(bis - 1))) --bis;
    return QStringView(text).mid(von, bis - von);
}

// The text trimmed as QPTrim does, shared when there is nothing to trim.
QString Getrimmt(const QString& text) {
    const QStringView t = OhneRand(text);
    return t.size() == text.size() ? text : t.toString();
}

QString ModulAnzeige(const QString& nr) {
    const QStringView t = OhneRand(nr);
    if (t == QLatin1String("PA_SOFTW")) return QStringLiteral("PA-SW");
    if (t == QLatin1String("PA_DATEN")) return QStringLiteral("PA-DAT");
    return nr;
}

// A text field into its cell: a field of blanks or NUL characters (a line
// slot never written) is an empty cell.
QString Zelle(const QString& t) {
    if (!t.isEmpty() && t.front() != u' ' && t.front() != QChar(0)) return t;
    for (QChar c : t)
        if (c != u' ' && c != QChar(0)) return t;
    return {};
}

// A line whose every field would give an empty cell.
bool Leer(const GLTyp::LizZeileSatz& z) {
    for (const QString* t : {&z.ModulNr, &z.KTx, &z.LizTyp, &z.WartTyp, &z.Gleitung, &z.PakZuo, &z.VerNr,
                             &z.LizNr, &z.LizUsr, &z.ReNr, &z.LastEditU, &z.DelF})
        if (!Zelle(*t).isEmpty()) return false;
    return std::abs(z.Mg) < 1e-9 && std::abs(z.WBetrag) < 1e-9 && std::abs(z.ffliz) < 1e-9 &&
           z.MaxUser == 0 && z.ConcUser == 0 && z.InstDatum == 0 && z.WAb == 0 && z.WBis == 0 &&
           z.WVerBis == 0 && z.Preisbasis == 0 && z.LastEditD == 0 && z.LastEditT == 0;
}

// Tells empty lines as Leer does; a line whose texts share their storage
// with the last empty one it saw (the record class blanks its slots from one
// line) is told without reading them.
class LeerPruefer {
public:
    bool operator()(const GLTyp::LizZeileSatz& z) {
        if (bekannt_ && geteilt(z)) return zahlenLeer(z);
        const bool leer = Leer(z);
        if (leer) ref_ = z, bekannt_ = true;
        return leer;
    }

private:
    static bool zahlenLeer(const GLTyp::LizZeileSatz& z) {
        return std::abs(z.Mg) < 1e-9 && std::abs(z.WBetrag) < 1e-9 && std::abs(z.ffliz) < 1e-9 &&
               z.MaxUser == 0 && z.ConcUser == 0 && z.InstDatum == 0 && z.WAb == 0 && z.WBis == 0 &&
               z.WVerBis == 0 && z.Preisbasis == 0 && z.LastEditD == 0 && z.LastEditT == 0;
    }
    bool geteilt(const GLTyp::LizZeileSatz& z) const {
        const auto gleich = [](const QString& a, const QString& b) {
            return a.constData() == b.constData() && a.size() == b.size();
        };
        return gleich(z.ModulNr, ref_.ModulNr) && gleich(z.KTx, ref_.KTx) && gleich(z.LizTyp, ref_.LizTyp) &&
               gleich(z.WartTyp, ref_.WartTyp) && gleich(z.Gleitung, ref_.Gleitung) &&
               gleich(z.PakZuo, ref_.PakZuo) && gleich(z.VerNr, ref_.VerNr) && gleich(z.LizNr, ref_.LizNr) &&
               gleich(z.LizUsr, ref_.LizUsr) && gleich(z.ReNr, ref_.ReNr) &&
               gleich(z.LastEditU, ref_.LastEditU) && gleich(z.DelF, ref_.DelF);
    }
    GLTyp::LizZeileSatz ref_;
    bool bekannt_ = false;
};

// The width of a line's text field.
constexpr int Breite(std::string_view name) {
    return GLTyp::HasField(GLTyp::LizZeileSatz::kFields, name)
               ? GLTyp::FindField(GLTyp::LizZeileSatz::kFields, name)->width
               : 0;
}

// A number cell's text read back: 0 when empty or not a number.
double ZahlAus(const QString& text) {
    double v = 0.0;
    return !text.isEmpty() && zk::grid::GridSort::ReadNumber(text, v) ? v : 0.0;
}

// The columns of a line's numbers and dates (the time of the last edit is a text).
constexpr int kZahlSpalten[] = {2, 5, 6, 15, 16};
constexpr int kDatumSpalten[] = {10, 11, 12, 13, 14, 21};

// The numbers and dates of a line by their columns.
struct Zahlen {
    double mg, maxUser, concUser, wBetrag, ffliz;
    qint32 inst, wAb, wBis, wVerBis, preisbasis, lastEditD;
    explicit Zahlen(const GLTyp::LizZeileSatz& z)
        : mg(z.Mg),
          maxUser(z.MaxUser),
          concUser(z.ConcUser),
          wBetrag(z.WBetrag),
          ffliz(z.ffliz),
          inst(z.InstDatum),
          wAb(z.WAb),
          wBis(z.WBis),
          wVerBis(z.WVerBis),
          preisbasis(z.Preisbasis),
          lastEditD(z.LastEditD) {}
    double wert(int c) const {
        switch (c) {
            case 2: return mg;
            case 5: return maxUser;
            case 6: return concUser;
            case 15: return wBetrag;
            default: return ffliz;
        }
    }
    qint32 tag(int c) const {
        switch (c) {
            case 10: return inst;
            case 11: return wAb;
            case 12: return wBis;
            case 13: return wVerBis;
            case 14: return preisbasis;
            default: return lastEditD;
        }
    }
};

// Zelle of a field `W` wide: the blank text a line read shares is an empty
// cell without a look at its characters.
template <int W>
QString Zelle(const QString& t) {
    const QString& blank = GLTyp::FieldType<GLTyp::FieldKind::Text, W>::blank();
    if (t.constData() == blank.constData() && t.size() == W) return {};
    return Zelle(t);
}

// The field's text for an empty cell: its blanks, the one blank text of
// that width a line read holds too (a let of it into a blank field then
// finds the same text and compares nothing).
template <int W>
const QString& Feld(const QString& text) {
    return text.isEmpty() ? GLTyp::FieldType<GLTyp::FieldKind::Text, W>::blank() : text;
}

QString Prozent(double v) { return InputMaskRules::FormatZahl(v, QStringLiteral("#,0.00;;\\ \\")); }

// The address number of `match` read from a store of its own (the editor's
// files may not have opened).
qint32 AdressNummer(const QString& match) {
    ADRV3Cls adr;
    if (!adr.OpenADR(102)) return 0;
    QString m = match;
    const qint32 n = adr.AdrSatzNrvonMatch(m);
    adr.CloseADR();
    return std::max(n, qint32(0));
}

}  // namespace LizVerwLogikDetail

LizVerwLogik::LizVerwLogik(LizVerwDienste dienste) : dienste_(std::move(dienste)) {
    SSAufbauen(SS);
    Im2Frei.fill(true);
}

LizVerwLogik::~LizVerwLogik() {
    if (liz_) liz_->CloseLizenz();
}

QString LizVerwLogik::ZahlText(double v) {
    QString t = QString::number(v, 'f', 10);
    while (t.endsWith(u'0')) t.chop(1);
    if (t.endsWith(u'.')) t.chop(1);
    return t.replace(u'.', zk::numberSettings().gDezimalTrenner);
}

// ---- Opening and closing ----------------------------------------------------

bool LizVerwLogik::Form_Open(const QString& match) {
    namespace D = LizVerwLogikDetail;
    if (liz_) return false;
    liz_ = std::make_unique<Liz2004Cls>();
    zurueck_ = {};
    if (!liz_->OpenLizenz()) {
        liz_->CloseLizenz();
        liz_.reset();
        zk::MsgBox(QStringLiteral("Lizenzverwaltung konnte nicht geöffnet werden"), zk::MsgStyle::vbOKOnly);
        // The address editor waits for this to take up its work again.
        if (OnFormUnload) OnFormUnload(D::AdressNummer(match));
        return false;
    }
    qint32 n = liz_->LizSatzNrvonMatch(match);
    if (n >= Liz2004Cls::ErsterSatz() || liz_->SatzAnlegen(match, n)) {
        AktSaNr = n;
        gesperrt_ = false;
        LizenzToMaske();
        ZeilenInfoAnzeigen();
        return true;
    }
    liz_->Match(match);
    const qint32 adr = liz_->AdrSaNr();
    liz_->CloseLizenz();
    liz_.reset();
    if (OnFormUnload) OnFormUnload(adr);
    return false;
}

void LizVerwLogik::Form_Unload() {
    if (!liz_) return;
    Sichern();
    const qint32 adr = liz_->AdrSaNr();
    liz_->CloseLizenz();
    liz_.reset();
    zurueck_ = {};
    if (OnFormUnload) OnFormUnload(adr);
}

// ---- The grid ------------------------------------------------------------------

void LizVerwLogik::SSAufbauen(zk::grid::GridModel& grid, double zoom) const {
    namespace S = LizVerwSpalten;
    grid.setBorder(false);
    grid.setMaxCols(S::kSpalten);
    grid.setMaxRows(kZeilen);
    grid.setLocked({}, true);
    grid.setCellTips(true);
    for (int c = 1; c <= S::kSpalten; ++c) {
        const S::Spalte& s = S::spalte(c);
        grid.setText(c, 0, *s.caption ? QString::fromUtf8(s.caption) : zk::Txt(3170));
        grid.setColWidth(c, s.breite * zoom);
        zk::grid::ColumnFormat f;
        switch (s.art) {
            case S::Art::Text:
                f.cellType = zk::grid::CellType::Edit;
                // A stored value is kept whole even where the cell admits fewer typed.
                f.maxLength = std::max(s.laenge, c == 3 ? 50 : s.laenge);
                f.charCase = s.gross ? zk::grid::CharCase::Upper : zk::grid::CharCase::AsTyped;
                break;
            case S::Art::Zahl:
                f.cellType = zk::grid::CellType::Float;
                f.decimals = s.laenge;
                f.maxValue = 999999999999.0;
                break;
            case S::Art::Datum: f.cellType = zk::grid::CellType::Date; break;
            case S::Art::Zeit: f.cellType = zk::grid::CellType::Time; break;
            case S::Art::Haken: f.cellType = zk::grid::CellType::CheckBox; break;
        }
        grid.setColFormat(c, f);
    }
    for (int c : {24, 21, 22, 23, 20}) grid.setColHidden(c, true);
}

void LizVerwLogik::sortieren(int col, int order) {
    if (sortiertNach_ != std::pair{col, order} || sortiertInhalt_ != SS.contentRevision()) {
        SS.sortRows({zk::grid::SortKey{col, order}});
        sortiertNach_ = {col, order};
        sortiertInhalt_ = SS.contentRevision();
    }
    SortSpalte = col;
    SortFolge = order;
}

const QString& LizVerwLogik::datumText(qint32 tag) {
    auto it = datumTexte_.constFind(tag);
    if (it != datumTexte_.cend()) return *it;
    if (datumTexte_.size() > 20000) datumTexte_.clear(), datumTage_.clear(), datumZurueck_.clear();
    const QString text = tag == 0 ? QString() : BIBModul01::NumToDate(tag);
    if (!text.isEmpty()) datumTage_.insert(text, BIBModul01::DateToNum(text.trimmed()));
    return *datumTexte_.insert(tag, text);
}

double LizVerwLogik::prozentZurueck(double v) {
    const auto& zahlen = zk::numberSettings();
    if (zahlen.gDezimalTrenner != prozentTrenner_.first ||
        zahlen.gTausenderTrenner != prozentTrenner_.second) {
        prozentWerte_.clear();
        prozentTrenner_ = {zahlen.gDezimalTrenner, zahlen.gTausenderTrenner};
    }
    const quint64 bits = std::bit_cast<quint64>(v);
    auto it = prozentWerte_.constFind(bits);
    if (it != prozentWerte_.cend()) return *it;
    if (prozentWerte_.size() > 1000) prozentWerte_.clear();
    QString s = LizVerwLogikDetail::Prozent(v);
    return *prozentWerte_.insert(bits, BIBModul01::FeldKompakt(u'D', s).toDouble());
}

const QString& LizVerwLogik::zahlText(double v) {
    const QString& trenner = zk::numberSettings().gDezimalTrenner;
    if (trenner != zahlTrenner_) {
        zahlTexte_.clear();
        zahlTrenner_ = trenner;
    }
    quint64 bits = 0;
    static_assert(sizeof bits == sizeof v);
    std::memcpy(&bits, &v, sizeof bits);
    auto it = zahlTexte_.constFind(bits);
    if (it != zahlTexte_.cend()) return *it;
    if (zahlTexte_.size() > 20000) zahlTexte_.clear();
    return *zahlTexte_.insert(bits, LizVerwLogikDetail::ZahlZelle(v));
}

void LizVerwLogik::textZellen(const GLTyp::LizZeileSatz& z, QString* t) {
    namespace D = LizVerwLogikDetail;
    t[1] = D::Zelle<D::Breite("ModulNr")>(D::ModulAnzeige(z.ModulNr));
    t[3] = D::Zelle<D::Breite("KTx")>(z.KTx);
    t[4] = D::Zelle<D::Breite("LizTyp")>(z.LizTyp);
    t[7] = D::Zelle<D::Breite("WartTyp")>(z.WartTyp);
    t[8] = D::Zelle<D::Breite("Gleitung")>(z.Gleitung);
    t[9] = D::Zelle<D::Breite("PakZuo")>(z.PakZuo);
    t[17] = D::Zelle<D::Breite("VerNr")>(z.VerNr);
    t[18] = D::Zelle<D::Breite("LizNr")>(z.LizNr);
    t[19] = D::Zelle<D::Breite("LizUsr")>(z.LizUsr);
    t[20] = D::Getrimmt(D::Zelle<D::Breite("ReNr")>(z.ReNr));
    t[22] = z.LastEditT == 0 && z.LastEditD == 0 ? QString() : zk::Num2Time(z.LastEditT);
    t[23] = D::Zelle<D::Breite("LastEditU")>(z.LastEditU);
    t[24] = D::Getrimmt(D::Zelle<D::Breite("DelF")>(z.DelF));
}

void LizVerwLogik::zeileZuTexten(const GLTyp::LizZeileSatz& z, QString* t) {
    namespace D = LizVerwLogikDetail;
    textZellen(z, t);
    const D::Zahlen w(z);
    for (int c : D::kZahlSpalten) t[c] = zahlText(w.wert(c));
    for (int c : D::kDatumSpalten) t[c] = datumText(w.tag(c));
}

void LizVerwLogik::zurueckTrennerPruefen() {
    const auto& zahlen = zk::numberSettings();
    if (zahlen.gDezimalTrenner != zurueckTrenner_.first ||
        zahlen.gTausenderTrenner != zurueckTrenner_.second) {
        zahlZurueck_.clear();
        zurueckTrenner_ = {zahlen.gDezimalTrenner, zahlen.gTausenderTrenner};
    }
}

double LizVerwLogik::zahlZurueck(double v) {
    const quint64 bits = std::bit_cast<quint64>(v);
    auto it = zahlZurueck_.constFind(bits);
    if (it != zahlZurueck_.cend()) return *it;
    if (zahlZurueck_.size() > 20000) zahlZurueck_.clear();
    return *zahlZurueck_.insert(bits, LizVerwLogikDetail::ZahlAus(zahlText(v)));
}

qint32 LizVerwLogik::datumZurueck(qint32 tag) {
    auto it = datumZurueck_.constFind(tag);
    if (it != datumZurueck_.cend()) return *it;
    if (datumZurueck_.size() > 20000) datumZurueck_.clear();
    return *datumZurueck_.insert(tag, datumAus(datumText(tag)));
}

qint32 LizVerwLogik::datumAus(const QString& text) const {
    if (text.isEmpty()) return 0;
    const auto it = datumTage_.constFind(text);
    return it != datumTage_.cend() ? *it : BIBModul01::DateToNum(text.trimmed());
}

void LizVerwLogik::zeileZuGrid(int row, const GLTyp::LizZeileSatz& z) {
    std::array<QString, LizVerwSpalten::kSpalten + 1> t;
    zeileZuTexten(z, t.data());
    for (int c = 1; c <= LizVerwSpalten::kSpalten; ++c) SS.setText(c, row, std::move(t[size_t(c)]));
}

void LizVerwLogik::gridZuZeile(const QString* t, int slot) {
    zeileSetzen(
        slot, [&](int c) -> const QString& { return t[c]; },
        [&](int c) { return LizVerwLogikDetail::ZahlAus(t[c]); }, [&](int c) { return datumAus(t[c]); });
}

template <class Text, class Zahl, class Datum>
void LizVerwLogik::zeileSetzen(int slot, const Text& t, const Zahl& zahl, const Datum& datum) {
    namespace D = LizVerwLogikDetail;
    const auto ganz = [&](int c) {
        return static_cast<qint16>(std::clamp(std::lround(zahl(c)), -32768L, 32767L));
    };
    liz_->ModulNr(slot, D::Feld<D::Breite("ModulNr")>(t(1)));
    liz_->Mg(slot, zahl(2));
    liz_->LizTyp(slot, D::Feld<D::Breite("LizTyp")>(t(4)));
    liz_->KTx(slot, D::Feld<D::Breite("KTx")>(t(3)));
    liz_->MaxUser(slot, ganz(5));
    liz_->ConcUser(slot, ganz(6));
    liz_->VerNr(slot, D::Feld<D::Breite("VerNr")>(t(17)));
    liz_->WartTyp(slot, D::Feld<D::Breite("WartTyp")>(t(7)));
    liz_->ffliz(slot, zahl(16));
    liz_->WBetrag(slot, zahl(15));
    liz_->InstDatum(slot, datum(10));
    liz_->WAb(slot, datum(11));
    liz_->WVerBis(slot, datum(13));
    liz_->WBis(slot, datum(12));
    liz_->Preisbasis(slot, datum(14));
    liz_->Gleitung(slot, D::Feld<D::Breite("Gleitung")>(t(8)));
    liz_->PakZuo(slot, D::Feld<D::Breite("PakZuo")>(t(9)));
    liz_->LizNr(slot, D::Feld<D::Breite("LizNr")>(t(18)));
    liz_->LizUsr(slot, D::Feld<D::Breite("LizUsr")>(t(19)));
    liz_->LastEditD(slot, datum(21));
    const int zeit = zk::Time2Num(t(22));
    liz_->LastEditT(slot, zeit < 0 ? 0 : zeit);
    liz_->LastEditU(slot, D::Feld<D::Breite("LastEditU")>(t(23)));
    liz_->DelF(slot, D::Feld<D::Breite("DelF")>(t(24)));
    liz_->ReNr(slot, D::Feld<D::Breite("ReNr")>(t(20)));
}

void LizVerwLogik::zeigeKopf() {
    namespace D = LizVerwLogikDetail;
    anmerkung = liz_->HasAdrAnm();
    Im[0] = liz_->Match();
    Im[1] = D::Prozent(liz_->WSProz());
    Im[2] = D::Prozent(liz_->WDProz());
    L2[0] = liz_->AdrName1();
    L2[1] = liz_->AdrName2();
    L2[2] = liz_->AdrRechnAdr();
    L2[3] = liz_->AdrStr();
    L2[4] = liz_->AdrPlz();
    L2[5] = liz_->AdrOrt();
    L2[6] = liz_->AdrKoStNr();
    lblPartner = liz_->Partner();
}

void LizVerwLogik::LizenzToMaske() {
    if (!liz_) return;
    (void)liz_->GetLizenz(AktSaNr);  // a damaged chain is shown by the storage layer
    maskeNachLesen();
}

void LizVerwLogik::maskeNachLesen() {
    if (!zeigtGelesenes()) {
        maskeFuellen();
        return;
    }
    zeigeKopf();
    SortSpalte = 1, SortFolge = 1;
}

void LizVerwLogik::maskeFuellen() {
    namespace D = LizVerwLogikDetail;
    zeigeKopf();
    const bool neuZeichnen = SS.redraw();
    SS.setRedraw(false);
    SS.clearBlock({});
    // A slot never written stays an empty row (most of the 250 are).
    D::LeerPruefer leer;
    for (int n = 1; n <= kZeilen; ++n)
        if (const GLTyp::LizZeileSatz& z = liz_->zeileGehalten(n); !leer(z)) zeileZuGrid(n, z);
    sortieren(1, 1);
    SS.setRedraw(neuZeichnen);
    gefuellt_ = {true, liz_->Lesestand(), SS.contentRevision(), zk::numberSettings().gDezimalTrenner};
}

bool LizVerwLogik::zeigtGelesenes() const {
    return gefuellt_.gueltig && gefuellt_.lesestand == liz_->Lesestand() &&
           gefuellt_.inhalt == SS.contentRevision() &&
           gefuellt_.trenner == zk::numberSettings().gDezimalTrenner;
}

void LizVerwLogik::MaskeToLizenz() {
    if (!liz_) return;
    QString s = Im[1], d = Im[2];
    liz_->WSProz(BIBModul01::FeldKompakt(u'D', s).toDouble());
    liz_->WDProz(BIBModul01::FeldKompakt(u'D', d).toDouble());
    sortieren(1, 1);
    const QString& trenner = zk::numberSettings().gDezimalTrenner;
    const QString& tausender = zk::numberSettings().gTausenderTrenner;
    if (zurueck_.gueltig && zurueck_.inhalt == SS.contentRevision() &&
        zurueck_.zeilenstand == liz_->Zeilenstand() && zurueck_.trenner == trenner &&
        zurueck_.tausender == tausender)
        return;  // the lines hold this grid taken back already
    static const GLTyp::LizZeileSatz leereZeile{};
    std::array<QString, LizVerwSpalten::kSpalten + 1> t;
    LizVerwLogikDetail::LeerPruefer leerSlot;
    for (int n = 1; n <= kZeilen; ++n) {
        bool leer = true;
        for (int c = 1; c <= LizVerwSpalten::kSpalten; ++c) {
            t[size_t(c)] = SS.text(c, n);
            leer = leer && t[size_t(c)].isEmpty();
        }
        if (leer) {
            // A slot already empty (most of the 250) is left as it is.
            if (!leerSlot(liz_->zeileGehalten(n))) liz_->setZeile(n, leereZeile);
        } else
            gridZuZeile(t.data(), n);
    }
    zurueck_ = {true, SS.contentRevision(), liz_->Zeilenstand(), trenner, tausender};
}

void LizVerwLogik::Rundreise() {
    namespace D = LizVerwLogikDetail;
    if (!liz_) return;
    liz_->WSProz(prozentZurueck(liz_->WSProz()));
    liz_->WDProz(prozentZurueck(liz_->WDProz()));
    zurueckTrennerPruefen();
    using Texte = std::array<QString, LizVerwSpalten::kSpalten + 1>;
    std::vector<bool> slotLeer(kZeilen + 1, true);
    size_t belegt = 0;  // slots holding a line
    D::LeerPruefer leer;
    // The slots after the last one that may differ from a blank line are empty.
    const int belegbar = std::min(liz_->BelegteZeilen(), int(kZeilen));
    for (int n = 1; n <= belegbar; ++n)
        if (!leer(liz_->zeileGehalten(n))) slotLeer[size_t(n)] = false, ++belegt;
    // The rows with content, by slot: the text cells, and the numbers and
    // dates whose cells are taken back by their values.
    struct Reihe {
        int slot;
        Texte t;
        D::Zahlen w;
    };
    std::vector<Reihe> reihen;
    reihen.reserve(belegt);
    for (int n = 1; n <= belegbar; ++n) {
        if (slotLeer[size_t(n)]) continue;
        const GLTyp::LizZeileSatz& z = liz_->zeileGehalten(n);
        Reihe r{n, {}, D::Zahlen(z)};
        textZellen(z, r.t.data());
        const bool inhalt =
            std::any_of(r.t.begin() + 1, r.t.end(), [](const QString& x) { return !x.isEmpty(); }) ||
            std::any_of(std::begin(D::kZahlSpalten), std::end(D::kZahlSpalten),
                        [&](int c) { return !D::ZahlLeer(r.w.wert(c)); }) ||
            std::any_of(std::begin(D::kDatumSpalten), std::end(D::kDatumSpalten),
                        [&](int c) { return !datumText(r.w.tag(c)).isEmpty(); });
        if (inhalt) reihen.push_back(std::move(r));
    }
    // The grid's order: by module number, rows without one last, each group
    // as it stood (the sort is stable). Empty rows have no module number.
    zk::grid::GridSort::KeyTable k;
    k.reserve(reihen.size(), reihen.size() * 16);
    for (const auto& r : reihen) k.add(r.t[1], false);
    std::vector<size_t> mit, ohne;
    for (size_t i = 0; i < reihen.size(); ++i) (k.empty(i) ? ohne : mit).push_back(i);
    std::stable_sort(mit.begin(), mit.end(), [&](size_t a, size_t b) { return k.compare(a, b) < 0; });
    // Row n of the grid: the filled rows first, then those without a module
    // number among the empty ones in slot order.
    std::vector<int> zeile(kZeilen + 1, -1);  // row -> index into reihen, -1 empty
    int row = 1;
    for (size_t i : mit) zeile[size_t(row++)] = int(i);
    std::vector<bool> vorne(kZeilen + 1, false);
    for (size_t i : mit) vorne[size_t(reihen[i].slot)] = true;
    // Rows and slots after the last slot that may hold a line stay empty.
    for (int n = 1, j = 0; n <= belegbar && row <= kZeilen; ++n) {
        if (vorne[size_t(n)]) continue;
        const bool hatReihe = size_t(j) < ohne.size() && reihen[ohne[size_t(j)]].slot == n;
        zeile[size_t(row++)] = hatReihe ? int(ohne[size_t(j++)]) : -1;
    }
    static const GLTyp::LizZeileSatz leereZeile{};
    for (int n = 1; n <= belegbar; ++n) {
        const int i = zeile[size_t(n)];
        if (i >= 0) {
            const Reihe& r = reihen[size_t(i)];
            zeileSetzen(
                n, [&](int c) -> const QString& { return r.t[size_t(c)]; },
                [&](int c) { return zahlZurueck(r.w.wert(c)); },
                [&](int c) { return datumZurueck(r.w.tag(c)); });
        } else if (!slotLeer[size_t(n)])  // slot n is as read until row n is taken back
            liz_->setZeile(n, leereZeile);
    }
}

void LizVerwLogik::freigeben() {
    if (gesperrt_ && liz_) (void)liz_->TableLock(QString());
    gesperrt_ = false;
}

void LizVerwLogik::Sichern() {
    if (!liz_) return;
    MaskeToLizenz();
    // A customer this editor never locked had no edits here; one another
    // user holds is theirs to write.
    if (gesperrt_) {
        qint32 nr = AktSaNr;
        // The lock is freed in the header's write; one the write left is freed on its own.
        if (liz_->PutLizenzFreigeben(nr)) {
            AktSaNr = nr;
            if (liz_->TableLock().isEmpty()) gesperrt_ = false;
        }
    }
    freigeben();
}

void LizVerwLogik::zeigeSatz(qint32 satzNr) {
    AktSaNr = satzNr;
    LizenzToMaske();
    SS.setActiveCell(1, 1);
    SS.setMarked(1, true);
    ZeilenInfoAnzeigen();
}

void LizVerwLogik::WechsleLizenz(qint32 satzNr) {
    if (!liz_) return;
    Sichern();
    zeigeSatz(satzNr);
}

void LizVerwLogik::WechsleZuMatch(const QString& match) {
    if (!liz_) return;
    const qint32 n = liz_->LizSatzNrvonMatch(match);
    if (n > 0) {
        WechsleLizenz(n);
        Im[0] = match;
        return;
    }
    // The customer shown so far is written and freed before another is created.
    Sichern();
    qint32 neu = 0;
    if (liz_->SatzAnlegen(match, neu)) {
        zeigeSatz(neu);
        return;
    }
    zeigeSatz(AktSaNr);
}

void LizVerwLogik::ZeilenInfoAnzeigen() {
    if (!liz_) return;
    const int r = std::max(1, SS.activeRow());
    Im2[0] = SS.text(1, r);
    QString bez;
    double preis = 0;
    liz_->GetPLBezPreis(Im2[0], bez, preis);
    L2[7] = bez;
    L2[8] = InputMaskRules::FormatZahl(preis, QStringLiteral("#,0.00;;\\ \\"));
    L2[9] = SS.text(21, r) + QStringLiteral(" ") + SS.text(22, r);
    L2[10] = SS.text(23, r);
    L4 = SS.text(20, r);
    const auto zahl = [&](int c) {
        const QString t = SS.text(c, r);
        return t.trimmed().isEmpty() ? QString()
                                     : InputMaskRules::FormatZahl(SS.value(c, r), QStringLiteral("0.00"));
    };
    for (int i = 1; i < LizVerwSpalten::kDetailFelder; ++i)
        Im2[static_cast<size_t>(i)] = SS.text(LizVerwSpalten::feld(i).spalte, r);
    Im2[1] = zahl(2);
    Im2[11] = zahl(16);
    Im2[12] = zahl(15);
    ZeilenFelderFreigeben();
}
