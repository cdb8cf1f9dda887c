/*
 * Keeps the customising dialog's content as one flat list in which a header is followed by its
 * entries and the six settings items stand at the end. fill builds the list from the model and has
 * to run first; moving, loading a profile and setValue then change it in memory, and saveProfile
 * or apply writes it out. An entry's group and position are not stored in the item but follow from
 * its place in the list, so the methods find them by walking from header to header.
 */
#include "quickmenu/core/QMAnpassenListe.h"

#include "base/core/AppHelper.h"
#include "base/core/IniFile.h"
#include "base/core/IniLesen.h"
#include "base/core/LanguageSettings.h"
#include "base/core/ProgramIdentity.h"
#include "base/core/TextCatalogue.h"
#include "base/platform/Interaction.h"
#include "base/platform/Registry.h"
#include "quickmenu/core/QuickMenueCls.h"

namespace zk {

// The list holds the displayed words, not flags, so the language must be the same when a value is
// filled in and when it is tested here.
bool QMAnpassenListe::istJa(const QString& value) const { return value == languageSettings().gTextJa; }

void QMAnpassenListe::fill(const QuickMenueCls& model) {
    const QStringList janein{zk::languageSettings().gTextJa, zk::languageSettings().gTextNein};
    items_.clear();
    for (int row = 1; row <= model.GetQMParentCounter(); ++row) {
        QString gKey, gCaption;
        bool gAvailable = false;
        model.GetQMParentArray(row, gKey, gCaption, gAvailable);
        items_.push_back({QMPanelItem::Gruppe, gKey, gCaption, {}, {}, {}, true});
        // The model counts groups and entries from 1, while places in this list count from 0.
        for (int i = 1; i <= model.GetQMChildCounter(gKey); ++i) {
            QMPanelItem it;
            bool available = false, visible = false;
            model.GetQMChildArray(i, gKey, it.key, it.caption, it.imageKey, available, visible);
            if (available) {
                it.art = QMPanelItem::Wahl;
                it.choices = janein;
                it.value = visible ? zk::languageSettings().gTextJa : zk::languageSettings().gTextNein;
            } else {
                // An entry that is not available stays in the list, so it keeps its position, but
                // it offers a single fixed text and is disabled.
                it.art = QMPanelItem::Gesperrt;
                it.choices = {Txt(23087)};
                it.value = Txt(23087);
                it.enabled = false;
            }
            items_.push_back(it);
        }
    }
    const auto jaNein = [&](bool on) {
        return on ? zk::languageSettings().gTextJa : zk::languageSettings().gTextNein;
    };
    // The settings must stay last and be six items with their header. Other methods cut them off
    // with count() - 6 or count() - 5, so a further setting means changing those numbers too.
    items_.push_back({QMPanelItem::Gruppe, {}, Txt(23065), {}, {}, {}, true});
    items_.push_back(
        {QMPanelItem::Wahl, QStringLiteral("QMShow"), Txt(23070), {}, jaNein(model.QMShow()), janein, true});
    items_.push_back(
        {QMPanelItem::Wahl, QStringLiteral("QMVg"), Txt(23075), {}, jaNein(model.QMOnTop()), janein, true});
    items_.push_back({QMPanelItem::Wahl,
                      QStringLiteral("QMLProj"),
                      Txt(23080),
                      {},
                      jaNein(model.QMLProj()),
                      janein,
                      true});
    items_.push_back({QMPanelItem::Bild,
                      QStringLiteral("QMHGGrafik"),
                      Txt(23085),
                      {},
                      model.QMHinterGrundPic(),
                      {},
                      true});
    items_.push_back({QMPanelItem::Wahl,
                      QStringLiteral("QMStyle"),
                      Txt(25145),
                      {},
                      model.QMStyle(),
                      {kQMStilKlassisch, kQMStilBaum},
                      true});
}

// The first match wins when a key occurs twice. Empty text finds a header without a key, such as
// the one of the settings.
int QMAnpassenListe::placeOf(const QString& key) const {
    for (int i = 0; i < count(); ++i)
        if (items_[i].key == key) return i;
    return -1;
}

void QMAnpassenListe::setValue(int place, const QString& value) {
    if (place >= 0 && place < count()) items_[place].value = value;
}

bool QMAnpassenListe::istMenueEintrag(int place) const {
    // With 20 items the settings take places 14 to 19, so 13 is the last place that can pass. An
    // empty list makes the limit negative and refuses any place.
    return place >= 0 && place < count() - 6 && items_[place].art != QMPanelItem::Gruppe;
}

int QMAnpassenListe::move(int place, int step) {
    if (!istMenueEintrag(place)) return place;
    const int ziel = place + step;
    // A header or a setting at the target refuses the move, which keeps an entry inside its group.
    // This check looks at the target alone, so it relies on steps of one place.
    if (!istMenueEintrag(ziel)) return place;
    moveTo(place, ziel);
    return ziel;
}

int QMAnpassenListe::moveUp(int place) { return move(place, -1); }
int QMAnpassenListe::moveDown(int place) { return move(place, 1); }

// Neither place is checked here. The target is the place in the finished list: moving 1 to 3 in A,
// B, C, D gives A, C, D, B, with no correction for the gap left by the removal.
void QMAnpassenListe::moveTo(int from, int to) {
    if (from == to) return;
    QMPanelItem it = items_[from];
    items_.erase(items_.begin() + from);
    items_.insert(items_.begin() + to, it);
}

// Unlike the yes/no items, the picture and the style are written as their
// texts, so that a profile keeps them.
bool QMAnpassenListe::saveProfile(const QString& file) const {
    QString section;
    int pos = 0;
    bool ok = true;
    for (int i = 0; i < count() && ok; ++i) {
        const QMPanelItem& it = items_[i];
        if (it.art == QMPanelItem::Gruppe) {
            // The settings header has no key, so its section name comes from the text catalogue.
            section = it.key.isEmpty() ? Txt(895) : it.key;
            pos = 0;
            continue;
        }
        QString wert;
        if (it.key == u"QMHGGrafik" || it.key == u"QMStyle")
            wert = it.value;
        else
            wert = istJa(it.value) ? QStringLiteral("-1") : QStringLiteral("0");
        ok = IniFile::WriteString(file, section, it.key, wert);
        // Menu entries also get their position, counted from 1 within the group; settings do not.
        // The limit is one higher than elsewhere, which adds only the settings header, and headers
        // have already been skipped. A failed write ends the loop, but lines written before it
        // stay in the file.
        if (ok && i < count() - 5) {
            ++pos;
            ok = IniFile::WriteString(file, section, it.key + QStringLiteral("_Pos"), QString::number(pos));
        }
    }
    if (ok)
        MsgBox(AppHelper::FillPlaceholders(Txt(37430), {file}), MsgStyle::vbOKOnly,
               programIdentity().gProgName);
    else
        MsgBox(AppHelper::FillPlaceholders(Txt(37435), {file}), MsgStyle::vbExclamation,
               programIdentity().gProgName);
    return ok;
}

void QMAnpassenListe::loadProfile(const QString& file) {
    // The groups and their entries in the list's present order.
    struct Gruppe {
        QString key;
        QStringList eintraege;
    };
    // The keys are collected first because the moves below change the places while the groups are
    // being worked through.
    std::vector<Gruppe> gruppen;
    for (int i = 0; i < count() - 6; ++i) {
        if (items_[i].art == QMPanelItem::Gruppe)
            gruppen.push_back({items_[i].key, {}});
        else if (!gruppen.empty())
            gruppen.back().eintraege << items_[i].key;
    }
    for (const Gruppe& g : gruppen) {
        // The header's place holds for the whole group, since the moves stay between the header
        // and the group's last entry.
        const int kopf = placeOf(g.key);
        const int n = static_cast<int>(g.eintraege.size());
        for (const QString& key : g.eintraege) {
            int place = placeOf(key);
            // A locked entry keeps its text but can still be moved. For the others, any value but
            // "-1", empty text included, means no.
            if (items_[place].art == QMPanelItem::Wahl) {
                const QString an = BIBModul01::IniLesen(g.key, key, QString(), file).toString();
                items_[place].value =
                    an == u"-1" ? zk::languageSettings().gTextJa : zk::languageSettings().gTextNein;
            }
            const QString posText =
                BIBModul01::IniLesen(g.key, key + QStringLiteral("_Pos"), QString(), file).toString();
            bool zahl = false;
            const int p = posText.toInt(&zahl);
            // A position that is not a number or lies outside the group leaves the entry where it
            // is. For A, B, C with positions 3, 1, 2, moving A to the third place gives B, C, A,
            // and the moves for B and C then change nothing.
            if (zahl && p >= 1 && p <= n) moveTo(place, kopf + p);
        }
    }
}

void QMAnpassenListe::apply(QuickMenueCls& model) const {
    int pos = 0;
    for (int i = 0; i < count() - 6; ++i) {
        const QMPanelItem& it = items_[i];
        if (it.art == QMPanelItem::Gruppe) {
            pos = 0;
            continue;
        }
        model.PutRegValues(it.key, it.value);
        // Positions start at 1 again after each header, and entries switched off are counted too,
        // so their places are kept.
        ++pos;
        BIBModul01::Reg_SetValue(BIBModul01::HKEY_CURRENT_USER, QuickMenueCls::RegistryKey(),
                                 it.key + QStringLiteral("_Pos"), pos);
    }
    // The lookup is not checked for -1, so fill must have put the settings into the list before
    // this runs.
    const auto wert = [this](const char* key) { return items_[placeOf(QString::fromUtf8(key))].value; };
    model.setQMShow(istJa(wert("QMShow")));
    model.setQMOnTop(istJa(wert("QMVg")));
    model.setQMLProj(istJa(wert("QMLProj")));
    model.setQMHinterGrundPic(wert("QMHGGrafik"));
    model.setQMStyle(wert("QMStyle"));
}

}  // namespace zk
