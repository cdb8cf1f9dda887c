// Reading and writing the additional fields of a bill of quantities.
#include "textserver/core/LVZusatzfelder.h"

#include <QFile>
#include <QStringList>

#include "base/core/CurrentProject.h"
#include "base/platform/Interaction.h"
#include "base/records/BillOfQuantitiesRecords.h"
#include "base/storage/Chains.h"
#include "base/storage/RecordFileStore.h"

namespace BIBModul01 {

namespace LVZusatzfelderDetail {

using Zeile = GLTyp::LVZusatzfeldZeile;
constexpr qint16 kBreite = Zeile::kSize;
constexpr GLTyp::FieldInfo kName = GLTyp::Field<Zeile>("Name");
constexpr GLTyp::FieldInfo kWert = GLTyp::Field<Zeile>("Wert");
const QString kArt = QStringLiteral("i");

// Strips blanks and NUL characters from the right end only, in whatever mix; a text of nothing
// else becomes empty.
QString RechtsGetrimmt(QString s) {
    qsizetype e = s.size();
    while (e > 0 && (s.at(e - 1) == QLatin1Char(' ') || s.at(e - 1) == QChar(0))) --e;
    s.truncate(e);
    return s;
}

// Opens the chain file for both directions. The lines and blocks passed here are locals thrown
// away afterwards; a channel of 0 or less counts as failure even when the call itself succeeds.
// Callers hand `kanal` and `warOffen` on to DB_Close.
bool Oeffnen(qint16& kanal, qint32& hoechster, bool& warOffen) {
    QStringList zeilen;
    QList<qint32> bloecke(2, 0);
    qint16 anzahl = 0;
    return DB_Folgedaten(FolgedatenModus::Oeffnen, zk::currentProject().gProjekt + QStringLiteral(".PLT"),
                         kBreite, kArt, QString(), kanal, hoechster, zeilen, bloecke, anzahl, &warOffen) &&
           kanal > 0;
}

bool Lesen(QList<qint32>& bloecke, QList<LVZusatzfeld>& felder) {
    namespace D = LVZusatzfelderDetail;
    const qsizetype n = bloecke.size() - 1;
    // An empty `bloecke` makes n -1, so this return has to come before the resize. On this path
    // `felder` keeps its length.
    if (bloecke.size() < 2 || bloecke[1] < 1) {
        for (LVZusatzfeld& f : felder) f = {};
        return true;
    }
    if (felder.size() < n) felder.resize(n);
    // Rows are blanked before the file is touched, so the early returns below leave empty rows and
    // not old ones.
    for (qsizetype i = 0; i < n; ++i) felder[i] = {};
    const QString projekt = zk::currentProject().gProjekt;
    if (projekt.isEmpty() || !QFile::exists(projekt + QStringLiteral(".PLT"))) return true;
    qint16 kanal = 0;
    qint32 hoechster = 0;
    bool warOffen = false;
    if (!D::Oeffnen(kanal, hoechster, warOffen)) return false;
    QStringList zeilen;
    zeilen.resize(n + 1);
    QList<qint32> kette(n + 2, 0);
    kette[1] = bloecke[1];
    qint16 anzahl = 0;
    const bool ok = zk::ShowMessages(DB_Folgedaten(FolgedatenModus::Lesen, QString(), D::kBreite, D::kArt,
                                                   QString(), kanal, hoechster, zeilen, kette, anzahl));
    DB_Close(kanal, warOffen);
    for (qsizetype i = 1; i <= n && i <= anzahl && i < zeilen.size(); ++i)
        felder[i - 1] = {D::RechtsGetrimmt(zeilen[i].mid(D::kName.offset, D::kName.width)),
                         D::RechtsGetrimmt(zeilen[i].mid(D::kWert.offset, D::kWert.width))};
    return ok;
}

bool Schreiben(QList<qint32>& bloecke, const QList<LVZusatzfeld>& felder) {
    namespace D = LVZusatzfelderDetail;
    if (bloecke.size() < 2) return false;
    const qsizetype n = qMin(bloecke.size() - 1, felder.size());
    qsizetype m = 0;
    // Looks from the back for the last row with text. For A, blank, C, blank m becomes 3: the
    // blank row in between is written too, so C keeps its place.
    for (qsizetype i = n; i >= 1 && m == 0; --i)
        if (!(felder[i - 1].first + felder[i - 1].second).trimmed().isEmpty()) m = i;
    qint16 kanal = 0;
    qint32 hoechster = 0;
    bool warOffen = false;
    if (!D::Oeffnen(kanal, hoechster, warOffen)) return false;
    QStringList zeilen;
    zeilen.reserve(m + 1);
    zeilen << QString();
    for (qsizetype i = 1; i <= m; ++i) {
        QString zeile(D::kBreite, u' ');
        // Cut and padded to exactly the width, the text brings as many characters as it replaces;
        // the line stays kBreite long and the offset of the value still holds.
        zeile.replace(D::kName.offset, D::kName.width,
                      felder[i - 1].first.leftJustified(D::kName.width, u' ', true));
        zeile.replace(D::kWert.offset, D::kWert.width,
                      felder[i - 1].second.leftJustified(D::kWert.width, u' ', true));
        zeilen << zeile;
    }
    // Index 0 is unused and one entry follows the last line: three entries in `bloecke` and m = 2
    // give four here.
    QList<qint32> kette(qMax(bloecke.size(), m + 2), 0);
    for (qsizetype i = 0; i < bloecke.size(); ++i) kette[i] = bloecke[i];
    qint16 anzahl = qint16(m);
    const bool ok = DB_Folgedaten(FolgedatenModus::Schreiben, QString(), D::kBreite, D::kArt, QString(),
                                  kanal, hoechster, zeilen, kette, anzahl)
                        .ok;
    DB_Close(kanal, warOffen);
    if (!ok) return false;
    // Reached only after a successful write; on failure the caller keeps its old chain head.
    bloecke[1] = m == 0 ? 0 : kette[1];
    return true;
}

}  // namespace LVZusatzfelderDetail

bool LVZusatzfelder(qint16 modus, QList<qint32>& bloecke, QList<LVZusatzfeld>& felder) {
    if (modus == 1) return LVZusatzfelderDetail::Lesen(bloecke, felder);
    if (modus == 2) return LVZusatzfelderDetail::Schreiben(bloecke, felder);
    return false;
}

}  // namespace BIBModul01
