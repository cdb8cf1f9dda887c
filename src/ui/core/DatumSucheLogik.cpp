#include "ui/core/DatumSucheLogik.h"

#include "base/core/DateUtil.h"

void DatumSucheLogik::laden() { startTag_ = BIBModul01::DateToNum(Datum); }

QDate DatumSucheLogik::startAnzeige(const QDate& today) const {
    if (startTag_ <= 0) return today;
    return QDate(1980, 1, 1).addDays(startTag_);
}

void DatumSucheLogik::abbrechen() { Datum = BIBModul01::NumToDate(startTag_); }

void DatumSucheLogik::uebernehmen(const QDate& shown) {
    Datum = shown.toString(QStringLiteral("dd.MM.yyyy"));
}

QPoint DatumSucheLogik::platzieren(const QSize& form, const QPoint& centred, const QSize& main, int c) const {
    int left = centred.x(), top = centred.y();
    const int w = form.width(), h = form.height();
    if (WindowKoordX != -1 && WindowKoordY != -1) {
        const int x = WindowKoordX, y = WindowKoordY;
        switch (WindowPos) {
            case 1: top = y, left = x; break;
            case 2: top = y, left = x - w; break;
            case 3: top = y - h, left = x; break;
            case 4: top = y - h, left = x - w; break;
            default: break;
        }
    }
    if (top < 0) top = c;
    if (left < 0) left = c;
    if (left + w > main.width()) left = main.width() - w - c;
    if (top + h > main.height()) top = main.height() - h - c;
    return QPoint(left, top);
}
