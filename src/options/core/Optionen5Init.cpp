// Building the pages: lists, row captions and visibility.
#include <algorithm>

#include "base/core/FolderSettings.h"
#include "base/core/LanguageSettings.h"
#include "base/core/Paths.h"
#include "base/core/ProgramIdentity.h"
#include "base/core/QuickPak.h"
#include "base/core/TextCatalogue.h"
#include "base/core/TextUtil.h"
#include "base/diag/Trace.h"
#include "base/platform/Registry.h"
#include "options/core/Optionen5Logik.h"
#include "options/core/OptionenTabellen.h"
#include "shell/core/LanguageShell.h"
#include "shell/core/SettingsStore.h"

namespace Optionen5InitDetail {

const QString kModul = QStringLiteral("Optionen5Frm");

void Detail(const char* text) { BIBModul01::Trace(kModul, QString::fromUtf8(text), 4); }

bool ImProgrammOrdner(const QString& name) {
    return zk::Exist(BIBModul01::PfadVerbinden(zk::folderSettings().glExePf, name));
}

// Algorithm of both language lists: the rows whose language file exists.
void SprachListe(const QString& endung, QStringList& captions, QStringList& laender) {
    // Both lists are emptied first, so building the page again adds no duplicates. They grow in
    // step: row i of captions belongs to row i of laender, which the store relies on when it turns
    // an index into a country.
    captions.clear();
    laender.clear();
    for (const OptionenTabellen::Sprache& s : OptionenTabellen::Sprachen()) {
        // A row with the country Russland and the ending ".RED" is kept only if gExeName followed
        // by "_Russland.RED" exists in the program folder.
        if (!ImProgrammOrdner(zk::programIdentity().gExeName + QLatin1Char('_') + QString::fromUtf8(s.land) +
                              endung))
            continue;
        captions << s.caption();
        laender << QString::fromUtf8(s.land);
    }
}

}  // namespace Optionen5InitDetail

// The empty first entry shifts the names so that they can be indexed by folder row 1..14. The list
// is built on the first call and the reference stays valid afterwards.
const QStringList& OrdnerWertNamen() {
    static const QStringList namen = [] {
        QStringList n{QString()};
        for (const auto& z : OptionenTabellen::Ordner()) n << QString::fromUtf8(z.name);
        return n;
    }();
    return namen;
}

// The comparison is exact and case-sensitive.
bool Optionen5Logik::SchriftVorhanden(const QString& name) const {
    const QStringList alle = schriften_.installierte();
    return std::find(alle.begin(), alle.end(), name) != alle.end();
}

QStringList Optionen5Logik::SchriftenListe() const {
    QStringList gepolstert;
    for (const QString& f : schriften_.installierte()) gepolstert << BIBModul01::PadRight(f, 50);
    // Ascending by the upper-cased names; names that differ only in case stay
    // next to each other in the platform's order.
    std::stable_sort(gepolstert.begin(), gepolstert.end(),
                     [](const QString& a, const QString& b) { return zk::UpperTbl(a) < zk::UpperTbl(b); });
    QStringList out;
    QString letzter;
    for (const QString& f : gepolstert) {
        // Only neighbours are compared, which is why sorting comes first. Names that differ in
        // case are both kept.
        if (f == letzter) continue;
        letzter = f;
        // The padding served only the sorting. It has to go again, because DatenLesen looks up the
        // stored font name in this list.
        QString name = f;
        while (name.endsWith(QLatin1Char(' '))) name.chop(1);
        out << name;
    }
    return out;
}

// Must run before DatenLesen, which turns stored names into indexes of the lists built here and
// copies the projects folder set near the end.
void Optionen5Logik::InitControls(zk::OptionenModell& m) {
    namespace D = Optionen5InitDetail;
    using namespace BIBModul01;
    Trace(D::kModul, QStringLiteral("InitControls()"), 1);

    D::Detail("Initializing Dateiablage");
    const auto zeilen = OptionenTabellen::Ordner();
    for (int i = 0; i < zk::OptionenModell::kOrdnerZeilen; ++i) {
        m.ordner[i + 1].caption = zeilen[i].caption();
        // Index 1 is row 2, the same one that DatenSchreiben skips.
        m.ordner[i + 1].grau = i == 1;  // the program folder
    }

    D::Detail("Initializing Benutzer");
    D::Detail("Initializing Allgemein");
    // This entry is added without a check, so the list is never empty and index 0 is always a
    // valid fallback.
    m.screenFonts = QStringList{QStringLiteral("MS Sans Serif")};
    if (SchriftVorhanden(QStringLiteral("Tahoma"))) m.screenFonts << QStringLiteral("Tahoma");
    if (SchriftVorhanden(QStringLiteral("Arial"))) m.screenFonts << QStringLiteral("Arial");
    // Offered only when one of the two language files is present as well as the font.
    if (SchriftVorhanden(QStringLiteral("Arial CE")) &&
        (D::ImProgrammOrdner(zk::programIdentity().gExeName + QStringLiteral("_Russland.RED")) ||
         D::ImProgrammOrdner(zk::programIdentity().gExeName + QStringLiteral("_Tschechien.RED"))))
        m.screenFonts << QStringLiteral("Arial CE");
    D::SprachListe(QStringLiteral(".RED"), m.sprachenDialog, m.aSpracheDialog);
    D::SprachListe(QStringLiteral(".REP"), m.sprachenDruck, m.aSpracheDruck);

    // The help list; selecting its entry takes the index as the help language
    // (the language frame is still shown at this point).
    m.hilfe = QStringList{zk::Txt(34718)};
    if (D::ImProgrammOrdner(zk::programIdentity().gExeName + QStringLiteral("-Help_E.chm")))
        m.hilfe << zk::Txt(34730);
    // A stored index is used only if its row exists. With 1 stored but the help file gone, the
    // list has one row and the index falls back to 0.
    m.hilfeIndex =
        zk::languageSettings().glHelpLanguage >= 0 && zk::languageSettings().glHelpLanguage < m.hilfe.size()
            ? zk::languageSettings().glHelpLanguage
            : 0;
    // The corrected index goes into the session before SetHelpFile is called, and Schliessen does
    // not undo it on cancel.
    zk::languageSettings().glHelpLanguage = static_cast<qint16>(m.hilfeIndex);
    SetHelpFile();

    D::Detail("Initializing Drucken");
    m.druckFonts = SchriftenListe();
    m.layouts.clear();
    {
        QStringList dateien;
        qint32 anzahl = 0;
        DateiListe(PfadVerbinden(zk::folderSettings().glExePf, QStringLiteral("*.dkf")), dateien, anzahl);
        // The file names are used from index 1.
        for (int i = 1; i <= anzahl; ++i) {
            // Cuts the four characters of the extension, so "Brief.dkf" becomes "Brief". The name
            // KOFORMULARE is left out in any spelling of case.
            const QString basis = dateien[i].left(dateien[i].size() - 4);
            if (zk::UpperTbl(basis) != u"KOFORMULARE") m.layouts << basis;
        }
    }
    D::Detail("Initializing Bearbeiten");
    D::Detail("Initializing Ansicht");
    m.fenster.clear();
    D::Detail("Initializing OnlineDienste");

    // This program shows and edits the stored projects folder; the folder of
    // this run comes back when the dialog closes.
    mPrjPfSitzung_ = zk::folderSettings().glPrjPf;
    // The session value must be saved before this overwrites it, since Schliessen restores it from
    // mPrjPfSitzung_. A missing registry value shows as an empty folder.
    zk::folderSettings().glPrjPf =
        Reg_GetValue(HKEY_CURRENT_USER, zk::programIdentity().gProgramKey, QStringLiteral("glPrjPf"))
            .toString();
    // Makes OrdnerWaehlen ignore these four rows.
    for (int r = 11; r <= 14; ++r) m.ordner[r].grau = true;
    m.bdbSichtbar = false;
    m.profilSichtbar = false;
    m.sprachRahmenSichtbar = false;
    m.spinSichtbar = false;
    m.seite = 0;
    Trace(D::kModul, QStringLiteral("~InitControls()"), 1);
}
