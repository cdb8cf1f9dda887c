#include "base/core/Wingdings.h"

namespace zk {

namespace WingdingsDetail {

struct Zeichen {
    char16_t code;
    char16_t unicode;
};

// The symbols the program's windows and printouts use, with their
// neighbours of the same group.
constexpr Zeichen kTabelle[] = {
    {0x6C, 0x25CF},  // l  black circle
    {0x6E, 0x25A0},  // n  black square
    {0x6F, 0x25A1},  // o  white square
    {0x71, 0x2751},  // q  shadowed square
    {0x75, 0x25C6},  // u  black diamond
    {0x76, 0x2756},  // v  diamond minus white x
    {0x77, 0x2B25},  // w  black medium diamond
    {0x9F, 0x2022},  //    bullet
    {0xA7, 0x25AA},  // §  small black square
    {0xA8, 0x25FB},  // ¨  white medium square
    {0xE8, 0x2794},  // è  heavy wide-headed right arrow
    {0xEF, 0x21E6},  // ï  white left arrow
    {0xF0, 0x21E8},  // ð  white right arrow
    {0xF1, 0x21E7},  // ñ  white up arrow
    {0xF2, 0x21E9},  // ò  white down arrow
    {0xF3, 0x2B04},  // ó  white left-right arrow
    {0xF4, 0x21F3},  // ô  white up-down arrow (the lists' sort mark)
    {0xFB, 0x2717},  // û  ballot x
    {0xFC, 0x2713},  // ü  check mark (the tick)
    {0xFD, 0x2612},  // ý  ballot box with x
    {0xFE, 0x2611},  // þ  ballot box with check
};

}  // namespace WingdingsDetail

bool IstWingdings(const QString& family) {
    return family.trimmed().compare(QLatin1String("Wingdings"), Qt::CaseInsensitive) == 0;
}

QChar WingdingsZeichen(QChar code) {
    for (const auto& z : WingdingsDetail::kTabelle)
        if (z.code == code.unicode()) return QChar(z.unicode);
    return code;
}

QString WingdingsText(const QString& text) {
    QString out = text;
    for (QChar& c : out) c = WingdingsZeichen(c);
    return out;
}

}  // namespace zk
