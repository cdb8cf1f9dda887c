/*
 * Answers from one table which font families are allowed and which may replace a requested name.
 * The table and the lists made from it are function-local statics, built on first use and then
 * unchanged, so the references and pointers handed out stay valid for the run.
 */
#include "base/core/FontAllowList.h"

#include "base/core/Wingdings.h"

namespace FontAllowListDetail {

// A Windows font and its metric-compatible free twins.
struct Twins {
    const char* name;
    QStringList families;
};

const QList<Twins>& KnownNames() {
    static const QList<Twins> known{
        {"Arial", {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo")}},
        {"Helvetica", {QStringLiteral("Liberation Sans")}},
        {"Times New Roman", {QStringLiteral("Liberation Serif")}},
        {"Times", {QStringLiteral("Liberation Serif")}},
        {"Courier New", {QStringLiteral("Liberation Mono")}},
        {"Courier", {QStringLiteral("Liberation Mono")}},
        {"Arial Narrow", {QStringLiteral("Liberation Sans Narrow")}},
    };
    return known;
}

// Points into the static table; null when the name has no entry, which both callers check.
const Twins* TwinsOf(const QString& name) {
    for (const Twins& t : KnownNames())
        if (name.compare(QLatin1String(t.name), Qt::CaseInsensitive) == 0) return &t;
    return nullptr;
}

}  // namespace FontAllowListDetail

namespace zk::fonts {

const QStringList& AllowedFamilies() {
    static const QStringList families = [] {
        QStringList all;
        // Names can share a twin: "Liberation Sans" stands under both Arial and Helvetica, and the
        // contains test lists it once.
        for (const FontAllowListDetail::Twins& t : FontAllowListDetail::KnownNames())
            for (const QString& f : t.families)
                if (!all.contains(f)) all << f;
        all << QStringLiteral("DejaVu Sans") << QStringLiteral("DejaVu Serif")
            << QStringLiteral("DejaVu Sans Mono");
        return all;
    }();
    return families;
}

QStringList TwinFamilies(const QString& name) {
    // The requested name comes first in the caller's spelling; a name without an entry gives a
    // list of just itself.
    QStringList families{name};
    if (const FontAllowListDetail::Twins* t = FontAllowListDetail::TwinsOf(name)) families += t->families;
    return families;
}

bool FamilyStandsFor(const QString& name, const QString& family) {
    if (name.compare(family, Qt::CaseInsensitive) == 0) return true;
    const FontAllowListDetail::Twins* t = FontAllowListDetail::TwinsOf(name);
    // The relation runs one way and per entry: "Arimo" may stand for "Arial", but not for
    // "Helvetica", nor "Arial" for "Arimo".
    return t != nullptr && t->families.contains(family, Qt::CaseInsensitive);
}

const QStringList& WingdingsStandIns() {
    static const QStringList families{QString::fromLatin1(kWingdingsErsatzSchrift),
                                      QStringLiteral("Symbola")};
    return families;
}

}  // namespace zk::fonts
