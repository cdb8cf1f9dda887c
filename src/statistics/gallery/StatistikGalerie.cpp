/*
 * Registers three statistics windows with the gallery, each under its class name and with a
 * function that builds a new, prefilled window whenever it is called. Sums are shown through a
 * subclass that brings its own grid, because that window works on a list from outside; the other
 * two just get sample values in their fields.
 */
#include "statistics/gallery/StatistikGalerie.h"

#include <QCheckBox>
#include <QLineEdit>

#include <memory>

#include "grid/core/GridModel.h"
#include "shell/hooks/ShellHooks.h"
#include "statistics/ui/Zk4FibuExportFrm.h"
#include "statistics/ui/Zk4StatistikDrFrm.h"
#include "statistics/ui/Zk4StatistikFrm.h"
#include "ui/core/WindowGallery.h"

namespace StatistikGalerieDetail {

// The sums window over a small invoice list it owns.
class SummenBeispiel : public Zk4StatistikFrm {
public:
    SummenBeispiel() {
        grid_.setMaxCols(8);
        grid_.setMaxRows(3);
        const char* betraege[] = {"1.234,50", "12.480,00", "980,25"};
        // Amounts stand in column 8 as German-formatted text, one for each row counted from 1.
        for (int r = 1; r <= 3; ++r) grid_.setText(8, r, QString::fromLatin1(betraege[r - 1]));
        // Rows 1 and 3 are marked, 2.214,75 together against 14.694,75 for the whole list, so the
        // two sums can be told apart.
        grid_.setMarked(1, true);
        grid_.setMarked(3, true);
        setPAktion(2);
        setPSS(&grid_);
    }

private:
    zk::grid::GridModel grid_;
};

}  // namespace StatistikGalerieDetail

void StatistikGalerie(zk::ShellHooks& shell) {
    shell.gallery().add(QStringLiteral("Zk4StatistikFrm"),
                        [] { return std::make_unique<StatistikGalerieDetail::SummenBeispiel>(); });
    shell.gallery().add(QStringLiteral("Zk4StatistikDrFrm"), [] {
        auto w = std::make_unique<Zk4StatistikDrFrm>();
        w->setPAktion(QStringLiteral("R"));
        w->Chk[zk::statistics::kGruppensummen]->setChecked(true);
        w->Im[2]->setText(QStringLiteral("Jahresstatistik 2026"));
        return w;
    });
    shell.gallery().add(QStringLiteral("Zk4FibuExportFrm"), [] {
        auto w = std::make_unique<Zk4FibuExportFrm>();
        w->Im[0]->setText(QStringLiteral("R2026-0001"));
        w->Im[1]->setText(QStringLiteral("R2026-0120"));
        w->Im[2]->setText(QStringLiteral("20261231"));
        return w;
    });
}
