// The cost-centre list of the maker-internal mode.
#include "internal/core/LizKostenstellen.h"

#include <QFileInfo>

#include "base/core/FolderSettings.h"
#include "base/workbook/CellText.h"
#include "base/workbook/Workbook.h"
#include "ui/core/Desktop.h"

namespace modZk4_01 {

// Reads the cost centres from the first sheet of a workbook; this overload supplies the configured
// path and the other does the reading. Every early return there hands back a list that has its
// path set but no rows.
KostenstellenListe KostenstellenLesen() {
    return KostenstellenLesen(zk::folderSettings().glAdrPf + QLatin1String(kKostenstellenDatei));
}

KostenstellenListe KostenstellenLesen(const QString& pfad) {
    namespace W = zk::workbook;
    KostenstellenListe l;
    l.pfad = pfad;
    // A missing file returns silently; the beep is kept for a file that exists but is no workbook.
    if (!QFileInfo::exists(pfad)) return l;
    if (W::KindOfFile(pfad) == W::WorkbookKind::Unknown) {
        zk::Desktop::current().beep();
        return l;
    }
    W::Workbook book;
    if (!W::ReadWorkbook(pfad, book) || book.sheets.empty()) return l;
    const W::Sheet& s = book.sheets.front();
    // Cells are addressed as row, column from 0, so cell(2, 2) is C3.
    l.titelCode = W::CellText(s.cell(2, 2)).trimmed();
    l.titelName = W::CellText(s.cell(2, 1)).trimmed();
    for (int r = 3; r < static_cast<int>(s.rows.size()); ++r) {
        // A row without a code is passed over and does not end the list.
        const QString code = W::CellText(s.cell(r, 2)).trimmed();
        if (!code.isEmpty()) l.zeilen << Kostenstelle{code, W::CellText(s.cell(r, 1)).trimmed()};
    }
    return l;
}

}  // namespace modZk4_01
