// The logic of the date picker DatumSucheFrm: the start date, the answers of
// taking and cancelling, the designed sizes and the window's placement next
// to the date field, kept inside the main window.
//
// All measures are twips; positions are relative to the main window's
// client area.
#pragma once

#include <QDate>
#include <QPoint>
#include <QSize>
#include <QString>

#include "ui/core/DialogFrameMetrics.h"

class DatumSucheLogik {
public:
    // Designed sizes.
    static constexpr int CalendarWidth = 2595, CalendarHeight = 2370;
    static constexpr int ButtonWidth = 1035, ButtonHeight = 315;

    QString Datum;         // in: the start date as the field holds it; out: the answer
    qint32 WindowPos = 0;  // 1 top-left, 2 top-right, 3 bottom-left, 4 bottom-right corner on the point
    qint32 WindowKoordX = -1, WindowKoordY = -1;  // the point; -1: none

    // Takes the start day number from Datum (an unreadable text gives 0).
    void laden();
    qint32 startTag() const { return startTag_; }
    // The day the calendar shows first: the start date, or `today` when the
    // start day number is 0 or less.
    QDate startAnzeige(const QDate& today) const;

    // Cancel: Datum becomes the start date again as dd.mm.yyyy (empty text when it was no date).
    void abbrechen();
    // Take: Datum becomes the calendar's day as dd.mm.yyyy.
    void uebernehmen(const QDate& shown);

    // The window's top-left corner: the corner named by WindowPos on the point
    // when a point is given, else `centred`; then kept inside a main window of
    // `main` (c being the caption height).
    QPoint platzieren(const QSize& form, const QPoint& centred, const QSize& main, int c) const;

private:
    qint32 startTag_ = 0;
};
