// The text catalogue: the program's user-interface texts by number.
//
// Code asks for a text in one form only, Txt(<number>), so that a test can find
// every number used and check that the catalogue has a text for it. The texts
// live in one resource file (number, a tab, the German text; "\n" stands for a
// line break).
#pragma once

#include <QHash>
#include <QString>

#include "base/core/ProcessWide.h"

namespace zk {

class TextCatalogue {
public:
    TextCatalogue();  // loads the built-in German catalogue

    // Parses catalogue text in the resource format; later lines win.
    void load(const QString& content);

    bool has(int number) const { return texts_.contains(number); }
    // The text of `number`, or "[Text <number>]" when the catalogue has none.
    QString text(int number) const;
    void set(int number, const QString& text) { texts_.insert(number, text); }

    static TextCatalogue& current() { return ProcessWide<TextCatalogue>::get(); }

private:
    QHash<int, QString> texts_;
};

// The one call form for catalogue texts.
inline QString Txt(int number) { return TextCatalogue::current().text(number); }

}  // namespace zk
