/*
 * Keeps the rows of a template list and judges the names typed for new templates. The constructor
 * narrows the known kinds down to the visible ones, ReadDeckblaetter() rebuilds the rows from the
 * folder for these kinds, and an active sort is applied again after each rebuild. The name checks
 * are static and need no list: NeuPruefen() gets its path from Pfad(), which relies on
 * NameGueltig() and Ordner(). No template file is created or replaced here; the caller receives a
 * path and a verdict.
 */
#include "textserver/core/TXVorlManagerLogik.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <algorithm>

#include "base/core/FolderSettings.h"
#include "base/core/InputSettings.h"
#include "textserver/core/TXAllgCls.h"
#include "textserver/core/cCompoundFile.h"

namespace TXVorlManagerLogikDetail {

// Each kind is a single bit, so a mask can combine them: 36 is 32 + 4 and shows the kinds 4 and
// 32. The order here is also the order of the unsorted list.
constexpr qint32 kKinds[] = {1, 4, 32, 64, 128, 4096};
constexpr qsizetype kMaxName = 255;

// Year first and fixed width make the order of the texts the order of the times; the empty key of
// a row without a date comes first when ascending.
QString SortKey(const QDateTime& at) {
    return at.isValid() ? at.toString(QStringLiteral("yyyyMMddHHmmss")) : QString();
}

}  // namespace TXVorlManagerLogikDetail

TXVorlManagerLogik::TXVorlManagerLogik(qint32 visibleDocTypes) : visible_(visibleDocTypes) {
    for (const DocTypeInfo& d : AllDocTypes())
        if (d.DocType & visible_) vis_.push_back(d);
}

std::vector<TXVorlManagerLogik::DocTypeInfo> TXVorlManagerLogik::AllDocTypes() {
    std::vector<DocTypeInfo> out;
    for (const qint32 k : TXVorlManagerLogikDetail::kKinds)
        out.push_back(
            {k, TXAllgCls::GetFileExtensionForKnownDocument(k), TXAllgCls::GetFileDescForKnownDocument(k)});
    return out;
}

QString TXVorlManagerLogik::Ordner() {
    QString folder = zk::folderSettings().glDocVorlPf.trimmed();
    if (folder.isEmpty()) {
        // Only this default folder is created when it does not exist; a folder from the settings
        // is taken as it stands.
        folder = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) +
                 QStringLiteral("/Vorlagen");
        QDir().mkpath(folder);
    }
    if (!folder.endsWith(QLatin1Char('/'))) folder += QLatin1Char('/');
    return folder;
}

void TXVorlManagerLogik::ReadDeckblaetter() {
    zeilen_.clear();
    const QString folder = Ordner();
    const QDir dir(folder);
    for (const DocTypeInfo& kind : vis_) {
        QStringList names = dir.entryList({QLatin1Char('*') + kind.Extension}, QDir::Files);
        std::sort(names.begin(), names.end());  // binary order
        for (const QString& name : names) {
            if (name.trimmed().isEmpty()) continue;
            // the pattern is case-insensitive here; a kind owns its extension exactly as written
            if (!name.endsWith(kind.Extension, Qt::CaseInsensitive)) continue;
            Zeile z;
            z.key = name;
            z.text = name.left(name.lastIndexOf(QLatin1Char('.')));
            z.typ = kind.Description;
            QVariantMap values;
            cCompoundFile summary;
            // A file whose summary cannot be read still gets its row, with an empty date and an
            // empty sort key.
            if (summary.GetFileSummaryInformation(folder, name, values, true) == 1) {
                z.datum = values.value(QStringLiteral("DocLastSavedStringShort")).toString();
                z.sortKey = TXVorlManagerLogikDetail::SortKey(
                    cCompoundFile::FromSystemTime(values.value(QStringLiteral("DocLastSavedByteArray"))));
            }
            zeilen_.push_back(z);
        }
    }
    if (sortiert_) sort();
}

void TXVorlManagerLogik::Sortieren(int spalte) {
    // The first click only switches sorting on, ascending. Each later click flips the direction,
    // on another column too: name and then type gives type descending.
    if (!sortiert_)
        sortiert_ = true;
    else
        aufsteigend_ = !aufsteigend_;
    spalte_ = std::clamp(spalte, int(kName), int(kDatum));
    sort();
}

void TXVorlManagerLogik::sort() {
    // The date column compares the sort key, not the short text on display, whose order need not
    // be that of time.
    const auto field = [this](const Zeile& z) -> const QString& {
        return spalte_ == kName ? z.text : spalte_ == kTyp ? z.typ : z.sortKey;
    };
    // Stable, so rows that compare equal keep their earlier order: a list sorted by name and then
    // by type keeps the names in order within each type.
    std::stable_sort(zeilen_.begin(), zeilen_.end(), [&](const Zeile& a, const Zeile& b) {
        const int c = field(a).compare(field(b), Qt::CaseInsensitive);
        return aufsteigend_ ? c < 0 : c > 0;
    });
}

// The extension is compared with its point and without regard to case. Only visible kinds are
// searched; no match gives a DocType of 0.
TXVorlManagerLogik::DocTypeInfo TXVorlManagerLogik::GetDocTypeOfFile(const QString& path) const {
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    if (dot < 0) return {};
    const QString ext = path.mid(dot).toLower();
    for (const DocTypeInfo& d : vis_)
        if (d.Extension.toLower() == ext) return d;
    return {};
}

bool TXVorlManagerLogik::NameGueltig(const QString& name) {
    if (name.trimmed().isEmpty() || name.size() > TXVorlManagerLogikDetail::kMaxName) return false;
    const QString& allowed = zk::inputSettings().gZeichenDatei;
    // Points and separators are refused even if the setting allows them, and an empty setting
    // refuses every name.
    for (const QChar c : name)
        if (c == QLatin1Char('.') || c == QLatin1Char('/') || c == QLatin1Char('\\') || !allowed.contains(c))
            return false;
    return true;
}

QString TXVorlManagerLogik::Pfad(const QString& name, const QString& extension) {
    if (!NameGueltig(name)) return {};
    const QString folder = Ordner();
    const QString path = folder + name + extension;
    // the folder of the path is the template folder itself
    if (QFileInfo(path).absolutePath() != QFileInfo(folder + QStringLiteral("x")).absolutePath()) return {};
    return path;
}

TXVorlManagerLogik::Neu TXVorlManagerLogik::NeuPruefen(const QString& name, const DocTypeInfo& kind,
                                                       const std::function<bool(const QString&)>& ersetzen,
                                                       QString& pfad) {
    // pfad is filled before the verdict, so callers should go by the result and not by whether a
    // path came back.
    pfad = Pfad(name, kind.Extension);
    if (pfad.isEmpty() || kind.DocType == 0) return Neu::Ungueltig;
    // ersetzen is asked only when the file exists; without such a function an existing file is
    // kept.
    if (QFileInfo::exists(pfad) && !(ersetzen && ersetzen(pfad))) return Neu::Behalten;
    return Neu::Anlegen;
}
