// The content of the quick-menu customising dialog without widgets: one flat
// list of group headers, their entries and the settings group; moving
// entries within their group, profiles (.QMSPR) and storing on close.
//
// Places are counted from 0. The settings group is always the last six
// items: its header and QMShow, QMVg, QMLProj, QMHGGrafik, QMStyle.
#pragma once

#include <vector>

#include <QString>
#include <QStringList>

class QuickMenueCls;

namespace zk {

struct QMPanelItem {
    enum Art { Gruppe = 1200, Gesperrt = 1201, Bild = 1203, Wahl = 1205 };
    Art art = Gruppe;
    QString key;
    QString caption;
    QString imageKey;
    QString value;
    QStringList choices;
    bool enabled = true;
};

class QMAnpassenListe {
public:
    // Fills the list from a model whose tables are built.
    void fill(const QuickMenueCls& model);

    const std::vector<QMPanelItem>& items() const { return items_; }
    int count() const { return static_cast<int>(items_.size()); }
    const QMPanelItem& item(int place) const { return items_[place]; }
    // The place of the item with that key, or -1.
    int placeOf(const QString& key) const;
    void setValue(int place, const QString& value);

    // True for an entry of a menu group (not a header, not a setting).
    bool istMenueEintrag(int place) const;
    // Moves the entry one place up or down within its group; returns the
    // place now selected (the old one when nothing moved).
    int moveUp(int place);
    int moveDown(int place);

    // Writes the profile; shows text 37430 or, when a write failed, 37435.
    // True when every write succeeded.
    bool saveProfile(const QString& file) const;
    // Reads the switches and places of the menu groups from a profile.
    void loadProfile(const QString& file);
    // Stores the switches and positions and hands the settings to the model.
    void apply(QuickMenueCls& model) const;

private:
    int move(int place, int step);
    void moveTo(int from, int to);
    bool istJa(const QString& value) const;

    std::vector<QMPanelItem> items_;
};

}  // namespace zk
