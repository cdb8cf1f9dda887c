/*
 * Joins the fixed item defaults with what the user has stored under one registry key. The
 * constructor loads the settings, and CreateArrays then builds the tables, applies the stored
 * switches and positions, sorts, and on request passes the result to the HTML menu. Until
 * CreateArrays has run the tables are empty, so the row getters return false and the counters 0.
 * The destructor writes the settings back whether or not they were changed.
 */
#include "quickmenu/core/QuickMenueCls.h"

#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>

#include "base/core/LanguageSettings.h"
#include "base/core/ProgramIdentity.h"
#include "base/core/QuickPak.h"
#include "base/platform/Registry.h"
#include "quickmenu/core/DHTMLMenu.h"
#include "quickmenu/core/ProgramLocators.h"

namespace QuickMenueClsDetail {

// Availability of an item: always, or a locator's answer.
enum class Ziel { Immer, Programm, Zeiterfassung };

// The default of one item. Its key is not listed because it follows from the place in the array:
// inserting or moving a row renumbers the ones behind it, and their stored switches, stored
// positions and entries in QuickMenuTargets would then belong to other items.
struct Vorgabe {
    const char* caption;
    const char* imageId;
    Ziel ziel;
    qint16 nummer;  // program or tool number
    bool shown;
};

// Rows with `shown` false start hidden and appear only once a stored switch turns them on.
const Vorgabe kBearbeiten[] = {
    {"Anbote", "QM_Zk_Angebot", Ziel::Immer, 0, true},
    {"Aufträge", "QM_Zk_Auftrag", Ziel::Immer, 0, true},
    {"Rechnungen", "QM_Zk_Rechnung", Ziel::Immer, 0, true},
    {"Bestellungen", "QM_Zk_Bestellung", Ziel::Immer, 0, true},
    {"Lieferscheine", "QM_Zk_Lieferschein", Ziel::Immer, 0, true},
    {"Termine", "QM_Zk_Termine", Ziel::Immer, 0, true},
    {"Preisliste", "QM_Zk_Preisliste", Ziel::Immer, 0, true},
    {"Preisliste auswählen", "QM_Zk_Preisliste_Change", Ziel::Immer, 0, true},
    {"Adressverwaltung", "QM_ADR_Bearb", Ziel::Immer, 0, true},
    {"Programmende Exit", "QM_Exit", Ziel::Immer, 0, true},
    {"Rabattgruppen", "QM_Zk_Angebot", Ziel::Immer, 0, false},
    {"Warengruppen", "QM_Zk_Angebot", Ziel::Immer, 0, false},
    {"Kostenarten", "QM_Zk_Angebot", Ziel::Immer, 0, false},
    {"Umsatzsteuertabelle", "QM_Zk_Angebot", Ziel::Immer, 0, false},
};

const Vorgabe kVerwaltung[] = {
    {"Projektverwaltung", "QM_Prj_Vw", Ziel::Immer, 0, true},
    {"Adressverwaltung", "QM_ADR_Bearb", Ziel::Immer, 0, true},
    {"Posteingang", "QM_POST_Ein", Ziel::Immer, 0, true},
    {"Postausgang", "QM_POST_Aus", Ziel::Immer, 0, true},
    {"Textbausteine", "QM_TXT_Bearb", Ziel::Immer, 0, true},
    {"Programmende Exit", "QM_Exit", Ziel::Immer, 0, true},
};

const Vorgabe kVerknuepfungen[] = {
    {"Dravik Homepage", "QM_VKN_Velmar_www", Ziel::Immer, 0, true},
    {"Dravik E-Mail", "QM_VKN_Velmar_mail", Ziel::Immer, 0, true},
    {"Diverse Internetlinks", "QM_VKN_Div_www", Ziel::Immer, 0, true},
    {"Diverse E-Mailadressen", "QM_VKN_Div_Mail", Ziel::Immer, 0, true},
    {"Velmar Lomari", "QM_Lomari", Ziel::Programm, 4, true},
    {"Velmar Tavolin", "QM_Tavolin", Ziel::Programm, 1, true},
    {"Velmar Quenda", "QM_Quenda", Ziel::Programm, 3, true},
    {"Externe Textverarbeitung", "QM_VKN_Text", Ziel::Immer, 0, true},
    {"Externe Tabellenkalkulation", "QM_VKN_Tabelle", Ziel::Immer, 0, true},
    {"Temlor Gruppenzeiterf.", "QM_Zk_Angebot", Ziel::Zeiterfassung, 1, false},
    {"Temlor Pers. Zeiterf.", "QM_Zk_Angebot", Ziel::Zeiterfassung, 2, false},
    {"Temlor Verwaltung", "QM_Zk_Angebot", Ziel::Zeiterfassung, 3, false},
};

// Only the locator's yes or no counts here; the path it finds is dropped.
bool Verfuegbar(const Vorgabe& v) {
    QString pfad;
    switch (v.ziel) {
        case Ziel::Programm: return BIBModul01::ProgrammPfadSuchen(v.nummer, pfad);
        case Ziel::Zeiterfassung: return BIBModul01::ZeiterfassungSuchen(v.nummer, pfad);
        case Ziel::Immer: break;
    }
    return true;
}

// Pads to two digits, 3 to "03" and 12 to "12". Item keys and the names of the stored positions
// both rely on this form.
QString Nummer2(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }

}  // namespace QuickMenueClsDetail

namespace zk {

bool IstKlassischerStil(const QString& stil) {
    const QString s = Compact(stil).toUpper();
    return s == u"VELMARTAVOLINV2005" || s.isEmpty() || s == u"0";
}

}  // namespace zk

// Put together from the program identity at each call. An instance keeps the result in `key_`, so
// its destructor writes to the key its constructor read.
QString QuickMenueCls::RegistryKey() { return zk::programIdentity().gProgramKey + QStringLiteral("\\QMenü"); }

QuickMenueCls::QuickMenueCls(QObject* parent) : QObject(parent), key_(RegistryKey()) {
    using namespace BIBModul01;
    // A stored value that is no number counts by its leading number (0: off).
    qmShow_ = Reg_GetBool(HKEY_CURRENT_USER, key_, QStringLiteral("QMShow"), true);
    qmOnTop_ = Reg_GetBool(HKEY_CURRENT_USER, key_, QStringLiteral("QMOnTop"), true);
    qmLProj_ = Reg_GetBool(HKEY_CURRENT_USER, key_, QStringLiteral("QMLProj"), true);
    qmHinterGrundPic_ = Reg_GetValue(HKEY_CURRENT_USER, key_, QStringLiteral("QMHGGrafikZk4")).toString();
    const QString stil =
        Reg_GetValue(HKEY_CURRENT_USER, key_, QStringLiteral("QMStyle"), zk::kQMStilBaum).toString();
    // Only the exact tree name selects the tree; other text, "velmar tavolin.6" in lower case
    // included, becomes the classic style and is stored as such by the destructor. Without a
    // stored value the default passed above gives the tree.
    qmStyle_ = stil == zk::kQMStilBaum ? zk::kQMStilBaum : zk::kQMStilKlassisch;
    // The view is neither loaded nor stored, so it starts at 0 in each instance.
    qmAnsicht_ = 0;
}

QuickMenueCls::~QuickMenueCls() {
    using namespace BIBModul01;
    Reg_SetValue(HKEY_CURRENT_USER, key_, QStringLiteral("QMShow"), qmShow_);
    Reg_SetValue(HKEY_CURRENT_USER, key_, QStringLiteral("QMOnTop"), qmOnTop_);
    Reg_SetValue(HKEY_CURRENT_USER, key_, QStringLiteral("QMLProj"), qmLProj_);
    Reg_SetValue(HKEY_CURRENT_USER, key_, QStringLiteral("QMHGGrafikZk4"), qmHinterGrundPic_);
    Reg_SetValue(HKEY_CURRENT_USER, key_, QStringLiteral("QMStyle"), qmStyle_);
}

// The order matters: the groups come first because the item keys are built from theirs, the stored
// positions need the filled tables, and the HTML menu has to be written from the sorted ones.
void QuickMenueCls::CreateArrays(bool bWriteHTMLFiles) {
    using namespace QuickMenueClsDetail;
    gruppen_ = {{QStringLiteral("Zk4_BEA"), QStringLiteral("Bearbeiten"), true, {}},
                {QStringLiteral("Zk4_VW"), QStringLiteral("Verwaltung"), true, {}},
                {QStringLiteral("Zk4_VERK"), QStringLiteral("Verknüpfungen"), true, {}}};
    // `vorgaben` is a generic reference because the three arrays differ in length; it keeps the
    // array type that the range loop needs.
    const auto fuellen = [this](int g, const auto& vorgaben) {
        zk::QMEintraege& t = eintraege_[g];
        t.clear();
        int row = 0;
        for (const Vorgabe& v : vorgaben) {
            ++row;
            zk::QMEintrag e;
            // The third row of the second group gets "Zk4_VW_03".
            e.key = gruppen_[g].key + QLatin1Char('_') + Nummer2(row);
            e.caption = QString::fromUtf8(v.caption);
            e.imageId = QString::fromUtf8(v.imageId);
            e.available = Verfuegbar(v);
            // -1 asks for shown and 0 for hidden when nothing is stored; a stored switch wins over
            // both.
            e.visible = GetQMItemVisible(e.key, v.shown ? -1 : 0);
            // Only a starting value, which GetQMItemIndexFromRegistry replaces further down.
            e.pos = QString::number(row);
            t.push_back(e);
        }
    };
    fuellen(0, kBearbeiten);
    fuellen(1, kVerwaltung);
    fuellen(2, kVerknuepfungen);
    GetQMItemIndexFromRegistry();
    if (bWriteHTMLFiles) CreateDHTMLMenuCode();
}

qint16 QuickMenueCls::GetQMParentCounter() const { return static_cast<qint16>(gruppen_.size()); }

bool QuickMenueCls::GetQMParentArray(int row, QString& key, QString& caption, bool& available) const {
    if (row < 1 || row > static_cast<int>(gruppen_.size())) return false;
    const zk::QMGruppe& g = gruppen_[row - 1];
    key = g.key;
    caption = g.caption;
    available = g.available;
    return true;
}

// Compares the key exactly, unlike FindQuickMenuTarget: "ZK4_VW" finds nothing where "Zk4_VW"
// does. The pointer leads into the member table, whose rows the next CreateArrays replaces.
const zk::QMEintraege* QuickMenueCls::tabelleVon(const QString& groupKey) const {
    for (size_t g = 0; g < gruppen_.size(); ++g)
        if (gruppen_[g].key == groupKey) return &eintraege_[g];
    return nullptr;
}

qint16 QuickMenueCls::GetQMChildCounter(const QString& groupKey) const {
    const zk::QMEintraege* t = tabelleVon(groupKey);
    return t ? static_cast<qint16>(t->size()) : 0;
}

// The row is the place after sorting and not the number in the key, so row 1 can deliver
// "Zk4_BEA_05".
bool QuickMenueCls::GetQMChildArray(int row, const QString& groupKey, QString& key, QString& caption,
                                    QString& imageKey, bool& available, bool& visible) const {
    const zk::QMEintraege* t = tabelleVon(groupKey);
    if (!t || row < 1 || row > static_cast<int>(t->size())) return false;
    const zk::QMEintrag& e = (*t)[row - 1];
    key = e.key;
    caption = e.caption;
    imageKey = e.imageId;
    available = e.available;
    visible = e.visible;
    return true;
}

// The comparison is exact, so the yes word in another letter case or with a blank beside it is
// stored as false.
void QuickMenueCls::PutRegValues(const QString& name, const QString& value) {
    BIBModul01::Reg_SetValue(BIBModul01::HKEY_CURRENT_USER, key_, name,
                             value == zk::languageSettings().gTextJa);
}

// An item is hidden only by the no word or "0"; other stored text shows it. A missing or empty
// value falls back to `defaultFlag`.
bool QuickMenueCls::GetQMItemVisible(const QString& name, qint16 defaultFlag) const {
    QString text = BIBModul01::Reg_GetValue(BIBModul01::HKEY_CURRENT_USER, key_, name).toString();
    if (text.isEmpty()) text = defaultFlag == -1 ? QStringLiteral("-1") : QStringLiteral("0");
    return !(text == zk::languageSettings().gTextNein || text == u"0");
}

// Reads the position by row number and not by the item's key, so the tables must still be in the
// order CreateArrays filled them. After a sort, row 1 may hold another item and would receive the
// position stored for "Zk4_BEA_01".
void QuickMenueCls::GetQMItemIndexFromRegistry() {
    for (size_t g = 0; g < gruppen_.size(); ++g) {
        zk::QMEintraege& t = eintraege_[g];
        for (size_t r = 1; r <= t.size(); ++r) {
            const QString name = gruppen_[g].key + QLatin1Char('_') + QuickMenueClsDetail::Nummer2(int(r)) +
                                 QStringLiteral("_Pos");
            t[r - 1].pos =
                BIBModul01::Reg_GetValue(BIBModul01::HKEY_CURRENT_USER, key_, name, QString::number(r))
                    .toString();
        }
        // Three rows with the stored positions 3, none and 1 count 3, 2 and 1 here, so they come
        // out reversed and are numbered 1 to 3 again.
        SortQMItemIndex(t);
    }
}

void QuickMenueCls::CreateDHTMLMenuCode() {
    // setQMStyle takes text unchecked, so this comparison forgives blanks at the ends and letter
    // case, which the constructor does not.
    if (qmStyle_.trimmed().compare(zk::kQMStilKlassisch, Qt::CaseInsensitive) == 0) return;
    // The wait cursor needs a GUI application; in a process with only a QCoreApplication the cast
    // gives null and both cursor calls are left out. They must stay paired, since Qt stacks
    // override cursors.
    const bool mitZeiger = qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr;
    if (mitZeiger) QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    // The scripts are written only if the copying of the user files reports 0, which it also does
    // when there was nothing to copy.
    if (DHTMLMenu::CopyUserFilesFromTemplate() == 0)
        DHTMLMenu::CreateHTMLMenuCode_Zk4(gruppen_, eintraege_[0], eintraege_[1], eintraege_[2], qmStyle_);
    if (mitZeiger) QGuiApplication::restoreOverrideCursor();
}
