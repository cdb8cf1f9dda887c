/*
 * Turns a line type into the look and content of its grid row and into the menu state that goes
 * with it. A typed type passes through TypGetippt, which clears, resets and then formats the row;
 * ZeilenTypSetzen alone only adds locks and bold, so a row that changes its type needs
 * ZeilenTypZuruecksetzen first. StatusVon, PopupSichtbar and HatKette touch no grid and answer
 * from their arguments alone.
 */
#include "deliverynotes/core/LiefZeilenTypen.h"

#include "deliverynotes/core/LiefSpalten.h"
#include "documents/core/ZeilenFarbe.h"
#include "grid/core/GridTypes.h"

namespace LiefZeilenTypen {

namespace LiefZeilenTypenDetail {

// `feld` points to the member of CellStyle to set, so one helper serves both locked and bold.
void Stil(zk::grid::GridModel& grid, std::optional<bool> zk::grid::CellStyle::*feld, int row, int von,
          int bis, bool wert) {
    grid.setStyle(feld, zk::grid::CellRange{von, row, bis, row}, wert);
}

void Leeren(zk::grid::GridModel& grid, int row, int von, int bis) {
    for (int c = von; c <= bis; ++c)
        if (!grid.text(c, row).isEmpty()) grid.setText(c, row, QString());
}

}  // namespace LiefZeilenTypenDetail

void ZeilenTypSetzen(zk::grid::GridModel& grid, int row, bool geladen, const QString& typ) {
    namespace D = LiefZeilenTypenDetail;
    namespace S = LiefSpalten;
    // A null `typ` means "read the cell", whereas an empty but non-null one is itself the type of
    // an article line.
    const QString t = typ.isNull() ? grid.text(S::Typ, row).trimmed() : typ.trimmed();
    if (t == kText || t == kGruppe) {
        // Emptying stops at Rab while the lock runs on to PtrMg, so a text line or group heading
        // keeps its chain starts.
        if (geladen) D::Leeren(grid, row, S::Menge, S::Rab);
        D::Stil(grid, &zk::grid::CellStyle::locked, row, S::Menge, S::PtrMg, true);
        if (t == kGruppe) D::Stil(grid, &zk::grid::CellStyle::bold, row, S::ArtNr, S::PtrMg, true);
    } else if (t == kUmbruch) {
        // A page break keeps nothing from ArtNr to PtrMg, chain starts included.
        if (geladen) D::Leeren(grid, row, S::ArtNr, S::PtrMg);
        D::Stil(grid, &zk::grid::CellStyle::locked, row, S::ArtNr, S::PtrMg, true);
    }
    // Reached for every type, also for those that neither empty nor lock a cell.
    modZk4_01::ZeilenFarbe(grid, t, S::Typ, S::Typ, row);
}

void ZeilenTypZuruecksetzen(zk::grid::GridModel& grid, int row) {
    namespace D = LiefZeilenTypenDetail;
    namespace S = LiefSpalten;
    D::Stil(grid, &zk::grid::CellStyle::locked, row, S::Typ, S::Rab, false);
    D::Stil(grid, &zk::grid::CellStyle::bold, row, S::Typ, S::KoA, false);
}

void TypGetippt(zk::grid::GridModel& grid, int row, const QString& typ) {
    namespace D = LiefZeilenTypenDetail;
    namespace S = LiefSpalten;
    // Clears the type cell too, so a null `typ` that makes ZeilenTypSetzen read the cell still
    // finds it blank.
    if (typ.isEmpty()) D::Leeren(grid, row, S::Typ, S::KoA);
    ZeilenTypZuruecksetzen(grid, row);
    ZeilenTypSetzen(grid, row, true, typ);
    // Must come after ZeilenTypSetzen, which empties ArtBez along with the rest of the row for
    // this type.
    if (typ.trimmed() == kUmbruch) grid.setText(S::ArtBez, row, UmbruchText());
}

QString UmbruchText() {
    const QString punkte(15, QChar(0x00B7));
    return punkte + QStringLiteral(" neue Seite ") + punkte;
}

MenueStatus StatusVon(int col, const QString& typ) {
    namespace S = LiefSpalten;
    const QString t = typ.trimmed();
    // Everything starts disabled and `symbole` empty; a column without a case below returns just
    // that.
    MenueStatus m;
    // The five entries that go together in the article number column; entry 9 is switched
    // separately, for ArtBez and Menge.
    const auto bloecke = [&m] {
        for (int i : {0, 1, 2, 4, 5}) m.bearbeiten[size_t(i)] = true;
    };
    switch (col) {
        case S::Typ:
            m.symbole = QStringLiteral("000|11|1111|11|0_|0_|1");
            m.suchen[0] = true;
            break;
        case S::ArtNr:
            bloecke();
            if (t == kZusatz) {
                m.symbole = QStringLiteral("111|00|1111|11|0_|0_|1");
            } else {
                m.symbole = QStringLiteral("111|11|1111|11|0_|0_|1");
                // Blank type enables the first two searches and "T" the third; "*" gets the same
                // toolbar string but no search.
                if (t.isEmpty()) m.suchen[0] = m.suchen[1] = true;
                if (t == kText) m.suchen[2] = true;
            }
            break;
        case S::ArtBez:
            m.symbole = QStringLiteral("000|00|1111|00|1_|0_|1");
            m.bearbeiten[9] = true;
            break;
        case S::Menge:
            m.symbole = QStringLiteral("000|00|1111|00|0_|1_|1");
            m.bearbeiten[9] = true;
            break;
        case S::EH:
        case S::VerArt:
        case S::Wp:
        case S::Rab: m.symbole = QStringLiteral("000|00|1111|00|0_|0_|1"); break;
        default: break;
    }
    return m;
}

std::optional<std::array<bool, 8>> PopupSichtbar(int col, const QString& typ) {
    namespace S = LiefSpalten;
    // In the article number column only blank and "T" open a pop-up; "Z", "*" and the rest fall
    // through to nothing.
    const QString t = typ.trimmed();
    if (col == S::Typ) return std::array<bool, 8>{false, false, false, false, true, true, true, true};
    if (col != S::ArtNr) return std::nullopt;
    if (t.isEmpty()) return std::array<bool, 8>{true, true, false, false, false, false, false, false};
    if (t == kText) return std::array<bool, 8>{false, false, true, false, false, false, false, false};
    return std::nullopt;
}

bool HatKette(const QString& zelle) {
    bool ok = false;
    const qint64 n = zelle.trimmed().toLongLong(&ok);
    // An empty or non-numeric text fails the conversion; "0" and "1" convert but name no chain,
    // "2" does.
    return ok && n > 1;
}

}  // namespace LiefZeilenTypen
