/*
 * Holds the input box's values and hands out the typed text only while the last answer is OK.
 */
#include "ui/core/Tq4InputBoxLogik.h"

void Tq4InputBoxLogik::setImText(int index, const QVariant& value) {
    switch (index) {
        case 1: text = value.toString(); break;
        case 2: maxLength = value.toInt(); break;
        case 3: tag = value.toString(); break;
        default: break;
    }
}

QString Tq4InputBoxLogik::Eingabe() const {
    if (ok_ != -1) return {};
    // Only the space character is trimmed, tabs stay; a text of blanks alone gives an empty one.
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text.at(begin) == u' ') ++begin;
    while (end > begin && text.at(end - 1) == u' ') --end;
    return text.mid(begin, end - begin);
}
