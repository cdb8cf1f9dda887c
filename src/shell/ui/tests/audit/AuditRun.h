// What one run of the window audit is for: the zoom, the screen that goes
// with it, and the gallery folder (empty: no pictures). Set by main() from
// the command line before the tests run.
#pragma once

#include <QSize>
#include <QString>

namespace zk::test {

struct AuditRun {
    double zoom = 1.0;
    QString galleryDir;
    // A screen other than the zoom's own (--screen 1024x768); empty: ScreenFor.
    QSize screenGiven;
    // The sample project and price list under names of 250 characters
    // (--long-texts): windows that show them must still fit the screen.
    bool longTexts = false;

    // 1024 x 768 at zoom 1.0 and 1.1, 1280 x 1024 at 1.2.
    static QSize ScreenFor(double zoom) { return zoom < 1.15 ? QSize(1024, 768) : QSize(1280, 1024); }
    QSize screen() const { return screenGiven.isValid() ? screenGiven : ScreenFor(zoom); }
};

AuditRun& CurrentAuditRun();

}  // namespace zk::test
