// The stored form of a window's layout below the forms key.
//
// Each window keeps its layout in the key `gFormsKey` + "\" + name + tag:
// "WindowState", "Left", "Top", "Width", "Height" and one column list per
// grid or list view. A column list holds one entry per column, each followed
// by "|"; a hidden grid column is "-1".
#pragma once

#include <optional>

#include <QList>
#include <QString>

namespace LayoutValues {

// The layout key of a window.
QString Schluessel(const QString& fensterName, const QString& tag);

// The value name of a control: its name, followed by its index when it is a
// member of a control array (index >= 0).
QString Wertname(const QString& name, int index);

// A column list from the widths (-1 for a hidden column), numbers in the
// user's format ("30,5"), each entry followed by "|".
QString Spaltenliste(const QList<double>& breiten);

// A stored number (either decimal separator, blanks around it); nothing
// when the text is no number.
std::optional<double> Zahl(const QString& text);

// Reads a column list entry by entry: past its end the last entry read is
// given again (0 before the first), and an entry that is no number counts as
// missing, giving the last entry read as well.
class SpaltenLeser {
public:
    explicit SpaltenLeser(QString text) : rest_(std::move(text)) {}
    double naechster();

private:
    QString rest_;
    double letzter_ = 0;
};

}  // namespace LayoutValues
