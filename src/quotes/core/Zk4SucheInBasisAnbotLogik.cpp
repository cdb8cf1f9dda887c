/*
 * Lists the positions of one base quote in a grid and hands back the active row as plain values.
 * PositionenLaden finds the quote's header by number in a file it opens and closes itself, follows
 * PtrPos from there into the continuation file on the caller's channel, and writes the listed
 * positions as cell texts. ZeileUebernehmen later reads those cells, not the positions, so a
 * change to how a cell is written also changes what the caller receives. GridEinrichten prepares
 * headers and formats and comes before the loading, which only fills rows and shows or hides the
 * two split-price columns.
 */
#include "quotes/core/Zk4SucheInBasisAnbotLogik.h"

#include <QList>

#include "base/core/CurrentProject.h"
#include "base/core/NumberSettings.h"
#include "base/core/ProgramModes.h"
#include "base/core/QuickPak.h"
#include "base/core/TextUtil.h"
#include "base/records/DocumentRecords.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/KeyedFile.h"
#include "base/storage/RecordFileStore.h"
#include "documents/core/Positionen.h"
#include "documents/core/ZeilenFarbe.h"
#include "grid/core/GridCells.h"
#include "grid/core/GridTypes.h"

namespace Zk4SucheInBasisAnbotLogikDetail {

using L = Zk4SucheInBasisAnbotLogik;

struct SpaltenArt {
    const char* kopf;
    double breite;
    int art;      // CellType
    int stellen;  // decimals; -1: the project's
};

// Entry c - 1 describes grid column c, so the order must follow the Spalte enum. An entry left out
// at the end still compiles and gives a column with no heading and width 0.
constexpr SpaltenArt kSpalten[L::kSpalten] = {
    {"T", 3, zk::grid::CellType::Edit, 0},
    {"Art.Nr.", 12, zk::grid::CellType::Edit, 0},
    {"Artikelbezeichnung", 30, zk::grid::CellType::Edit, 0},
    {"W", 2.5, zk::grid::CellType::Edit, 0},
    {"Menge", 12, zk::grid::CellType::Number, 2},
    {"EH", zk::grid::FeldSpaltenBreite(GLTyp::FindField(GLTyp::PosSatz::kFields, "EH")->width),
     zk::grid::CellType::Edit, 0},
    {"Lohn", 12, zk::grid::CellType::Number, -1},
    {"Sonstiges", 12, zk::grid::CellType::Number, -1},
    {"Preis", 12, zk::grid::CellType::Number, -1},
    {"Rab%", 6, zk::grid::CellType::Number, 2},
    {"WGr", 3, zk::grid::CellType::Number, 0},
    {"KoA", 3, zk::grid::CellType::Number, 0},
    {"EK-Preis", 12, zk::grid::CellType::Number, -1},
};

// The header row stands a tenth higher than the grid's default.
constexpr double kKopfHoehe = 1.1;

// The quote file of the current project, open for as long as this lives.
class AnbotDatei {
public:
    // A failed opening shows only in kanal, which PositionenLaden tests for being above 0. The
    // values that DB_Open leaves in kanal and warOffen go to DB_Close as they are, on every way
    // out of the loading; a copy of this object would close the channel twice, hence the deleted
    // copying.
    AnbotDatei() {
        QString pfad = zk::currentProject().gProjekt + QStringLiteral(".Z5A");
        BIBModul01::DB_Open(pfad, 100, kanal, letzter, warOffen);
    }
    ~AnbotDatei() { BIBModul01::DB_Close(kanal, warOffen); }
    AnbotDatei(const AnbotDatei&) = delete;
    AnbotDatei& operator=(const AnbotDatei&) = delete;

    qint16 kanal = 0;
    qint32 letzter = 0;
    bool warOffen = false;
};

// A number cell's text: empty where the number display rule shows nothing.
QString Zahl(double wert) {
    // The display rule only decides whether the cell is empty; the text itself is made from the
    // full value below, not from the rounded display.
    if (BIBModul01::GetSSDisplayValue(wert).toString().isEmpty()) return {};
    // Nine fixed decimals guarantee a point, which stops the removal of zeros before it reaches
    // the whole part: 12.5 becomes 12.500000000 and then 12.5, while 100 becomes 100.000000000,
    // then "100." and then 100. The project's decimal separator replaces the point last, since the
    // steps before look for a point.
    QString t = QString::number(wert, 'f', 9);
    while (t.endsWith(QLatin1Char('0'))) t.chop(1);
    if (t.endsWith(QLatin1Char('.'))) t.chop(1);
    return t.replace(QLatin1Char('.'), zk::numberSettings().gDezimalTrenner);
}

// Row types listed: articles, additional articles, texts and group headings.
bool Gelistet(const QString& typ) {
    const QString t = typ.trimmed();
    return t.isEmpty() || t == QStringLiteral("Z") || t == QStringLiteral("T") || t == QStringLiteral("*");
}

}  // namespace Zk4SucheInBasisAnbotLogikDetail

Zk4SucheInBasisAnbotLogik::Zk4SucheInBasisAnbotLogik() {
    grid_.setMaxCols(kSpalten);
    grid_.setMaxRows(0);
}

QString Zk4SucheInBasisAnbotLogik::caption() const {
    return QStringLiteral("Basisanbot Nr.: ") +
           (VorLaAnbotNr.trimmed().isEmpty() ? QStringLiteral("fehlt") : VorLaAnbotNr);
}

void Zk4SucheInBasisAnbotLogik::GridEinrichten() {
    namespace D = Zk4SucheInBasisAnbotLogikDetail;
    grid_.setMaxCols(kSpalten);
    grid_.setMaxRows(0);
    grid_.setOperationMode(zk::grid::OperationMode::Single);
    for (int c = 1; c <= kSpalten; ++c) {
        grid_.setText(c, 0, QString::fromUtf8(D::kSpalten[c - 1].kopf));
        grid_.setColWidth(c, D::kSpalten[c - 1].breite);
    }
    StilSetzen();
}

void Zk4SucheInBasisAnbotLogik::StilSetzen() {
    namespace D = Zk4SucheInBasisAnbotLogikDetail;
    const qint16 projektStellen = zk::currentProject().gProjNk;
    for (int c = 1; c <= kSpalten; ++c) {
        const D::SpaltenArt& s = D::kSpalten[c - 1];
        zk::grid::ColumnFormat f;
        f.cellType = s.art;
        if (s.art == zk::grid::CellType::Number) {
            // With gProjNk at 3, the price columns marked -1 show three decimals, while Menge
            // keeps its own two.
            f.decimals = s.stellen < 0 ? projektStellen : s.stellen;
            f.thousands = true;
            f.maxValue = 999999999999.0;
        } else if (c == Typ) {
            f.maxLength = 2;
        }
        grid_.setColFormat(c, f);
    }
    grid_.setRowHeightTwips(0, zk::grid::kDefaultRowHeightTwips * D::kKopfHoehe);
    grid_.setStyle(&zk::grid::CellStyle::bold, {Preis, -1, Preis, -1}, true);
    grid_.setStyle(&zk::grid::CellStyle::borderRight, {EH, -1, EH, -1}, true);
    const bool intern = zk::programModes().gInternModus;
    // Hiding affects the view only: ZeileSchreiben still fills both columns, and ZeileUebernehmen
    // still takes their values.
    grid_.setColHidden(WGr, !intern);
    grid_.setColHidden(KoA, !intern);
    grid_.setActiveCell(1, 1);
}

void Zk4SucheInBasisAnbotLogik::PreisSpaltenSetzen(qint16 pa) {
    for (const int c : {int(Lohn), int(Sonstiges)}) {
        grid_.setColHidden(c, pa == 0);
        // Unhiding alone would leave a column of width 0 invisible. The 12 repeats the width of
        // both columns in kSpalten, so the two places change together.
        if (pa != 0 && grid_.colWidth(c) <= 0) grid_.setColWidth(c, 12);
    }
}

// The row must exist already; PositionenLaden sets the row count first. WGr and KoA are written
// without Zahl, so a 0 appears as "0" there, while the other number cells follow the display rule.
void Zk4SucheInBasisAnbotLogik::ZeileSchreiben(int zeile, const GLTyp::PosSatz& p) {
    namespace D = Zk4SucheInBasisAnbotLogikDetail;
    const auto text = [](const QString& t) { return zk::QPRTrim(t); };
    grid_.setText(Typ, zeile, text(p.ZTyp));
    grid_.setText(ArtNr, zeile, text(p.ArtNr));
    grid_.setText(ArtBez, zeile, text(p.ArtBez));
    grid_.setText(Wp, zeile, text(p.Wp));
    grid_.setText(Menge, zeile, D::Zahl(p.Mg));
    grid_.setText(EH, zeile, text(p.EH));
    grid_.setText(Lohn, zeile, D::Zahl(p.Lo));
    grid_.setText(Sonstiges, zeile, D::Zahl(p.So));
    grid_.setText(Preis, zeile, D::Zahl(p.EP));
    grid_.setText(Rab, zeile, D::Zahl(p.Rab));
    grid_.setText(WGr, zeile, QString::number(p.WGr));
    grid_.setText(KoA, zeile, QString::number(p.KoA));
    grid_.setText(EKPreis, zeile, D::Zahl(p.EKPreis));
    if (p.ZTyp.trimmed() == QStringLiteral("*"))
        grid_.setStyle(&zk::grid::CellStyle::bold, {ArtNr, zeile, EKPreis, zeile}, true);
    modZk4_01::ZeilenFarbe(grid_, p.ZTyp, Typ, Typ, zeile);
}

// True with no rows means there is nothing to list: a blank or unknown number, or a header whose
// PtrPos is not above 0. False means that opening, seeking or reading failed. Rows and pa_ are
// reset first, so an early return leaves nothing of the quote listed before.
bool Zk4SucheInBasisAnbotLogik::PositionenLaden() {
    namespace D = Zk4SucheInBasisAnbotLogikDetail;
    grid_.setMaxRows(0);
    pa_ = 0;
    D::AnbotDatei datei;
    if (datei.kanal <= 0) {
        PreisSpaltenSetzen(0);
        return false;
    }
    // Hidden until a header has been read, because the early returns below never reach the call at
    // the end that applies the quote's own split.
    PreisSpaltenSetzen(0);
    if (VorLaAnbotNr.trimmed().isEmpty()) return true;
    QString schluessel = VorLaAnbotNr;
    qint32 satzNr = 0;
    bool gefunden = false;
    if (!BIBModul01::DB_Seek(schluessel, datei.letzter, 100, datei.kanal, satzNr, gefunden)) return false;
    if (!gefunden) return true;
    QByteArray satz;
    if (!zk::storage::GetRecord(datei.kanal, satzNr, satz).ok()) return false;
    const GLTyp::AnbotKopf kopf = GLTyp::AnbotKopf::fromBytes(satz);
    pa_ = kopf.pa;
    bool ok = true;
    if (kopf.PtrPos > 0) {
        // Positions count from 1, so index 0 stays unused and 999 positions need 1000 entries. The
        // block list likewise has a filler in front of the first block.
        QList<GLTyp::PosSatz> positionen(kMaxZeilen + 1);
        QList<qint32> bloecke{0, kopf.PtrPos};
        qint16 anzahl = 0;
        // Local copies, so ZFFKan and ZFFInd keep the caller's values whatever the reading does
        // with its arguments.
        qint16 kanal = ZFFKan;
        qint32 hoechster = ZFFInd;
        ok = modZk4_01::PositionenLesenSchreiben(modZk4_01::PositionenModus::Lesen, QStringLiteral("A"),
                                                 BIBModul01::PadRight(kopf.Nr, 10), kanal, hoechster,
                                                 positionen, bloecke, anzahl)
                 .ok;
        // The first pass counts and the second writes, because the rows have to exist before they
        // are filled. If positions 1, 3 and 5 of five are listed, the grid gets three rows and
        // position 5 lands in row 3.
        int zeilen = 0;
        for (int i = 1; i <= anzahl; ++i)
            if (D::Gelistet(positionen.at(i).ZTyp)) ++zeilen;
        grid_.setMaxRows(zeilen);
        int zeile = 0;
        for (int i = 1; i <= anzahl; ++i)
            if (D::Gelistet(positionen.at(i).ZTyp)) ZeileSchreiben(++zeile, positionen.at(i));
    }
    PreisSpaltenSetzen(pa_);
    if (grid_.maxRows() > 0) grid_.setActiveCell(1, 1);
    return ok;
}

std::optional<Zk4BasisPosition> Zk4SucheInBasisAnbotLogik::ZeileUebernehmen() const {
    const int r = grid_.activeRow();
    // An active row of 0 or one past the end yields nothing. Otherwise all fields but Wp and Menge
    // are taken, so the result carries no quantity.
    if (r < 1 || r > grid_.maxRows()) return std::nullopt;
    Zk4BasisPosition p;
    p.p_ZType = grid_.text(Typ, r);
    p.p_ArtNr = grid_.text(ArtNr, r);
    p.p_ArtBez = grid_.text(ArtBez, r);
    p.p_Eh = grid_.text(EH, r);
    p.p_Lo = grid_.value(Lohn, r);
    p.p_So = grid_.value(Sonstiges, r);
    p.p_Pr = grid_.value(Preis, r);
    p.p_Rab = grid_.value(Rab, r);
    p.p_EKP = grid_.value(EKPreis, r);
    p.p_WGr = qint16(grid_.value(WGr, r));
    p.p_KoA = qint16(grid_.value(KoA, r));
    return p;
}
