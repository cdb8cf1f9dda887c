// Rules of the grids over every window of the window gallery and of the
// dialog registry, each built with its sample data at the zoom 1.2 and
// shown: every grid shows its cells in the screen font at the zoom (the
// font the window's other controls get), and opens at its first column.
#include <QAbstractItemView>
#include <QApplication>
#include <QDir>
#include <QHeaderView>
#include <QScrollBar>
#include <QTableView>

#include <gtest/gtest.h>

#include "base/core/FolderSettings.h"
#include "base/core/InputSettings.h"
#include "base/core/ProgramIdentity.h"
#include "base/storage/RecordFileStore.h"
#include "quickmenu/core/QuickMenueCls.h"
#include "shell/core/tests/RecordingPrograms.h"
#include "shell/core/tests/ShellFixture.h"
#include "shell/hooks/ShellCommands.h"
#include "shell/ui/MDIMain.h"
#include "shell/ui/MainWindowShell.h"
#include "shell/ui/tests/audit/GalleryList.h"
#include "shell/ui/tests/audit/ToolkitGallery.h"
#include "shell/ui/tests/audit/WindowWalk.h"
#include "testsupport/widgets/LayoutAudit.h"
#include "ui/core/DialogRegistry.h"
#include "ui/core/FormScaling.h"
#include "ui/core/WindowGallery.h"
#include "ui/widgets/QtDesktop.h"

namespace GridRulesTestDetail {

constexpr double kZoom = 1.2;

// The rows and columns of a grid looked at: enough for every sample.
constexpr int kZeilen = 30;

class GridRules : public zk::test::WindowWalk {
protected:
    void SetUp() override {
        WindowWalk::SetUp();
        User(zk::programIdentity().gCommonKey, QStringLiteral("glAnpassen"), kZoom);
    }

    // Shows every window of the gallery and the registry and runs `regel`
    // over each of its visible grids; the window is hidden, not closed:
    // closing would run the window's own closing.
    void jedesGitter(const std::function<void(const QString&, QTableView&)>& regel) {
        jedesFenster([this, &regel](const QString& name, QWidget& window) {
            ASSERT_NEAR(zk::inputSettings().gZoomFaktor, kZoom, 0.001);
            window.show();
            zk::test::Settle();
            for (QTableView* gitter : window.findChildren<QTableView*>()) {
                if (!gitter->isVisible() || !gitter->model()) continue;
                regel(name + u'/' + gitter->objectName(), *gitter);
                gitter_ << name;
            }
            window.hide();
        });
    }

    // The grids of the windows where the rules were broken before.
    void erreicht(std::initializer_list<const char*> fenster) const {
        for (const char* f : fenster)
            EXPECT_FALSE(gitter_.filter(QString::fromLatin1(f)).isEmpty()) << f << ": no grid reached";
    }

    QStringList gitter_;
};

// The screen font at the zoom, as the window's adaptation gives it to a control.
bool Bildschirmschrift(const QFont& f) {
    return f.family() == zk::inputSettings().glScreenFont &&
           qAbs(f.pointSizeF() - QApplication::font().pointSizeF() * FormScaling::Schriftfaktor()) < 0.01;
}

QString Beschreibung(const QFont& f) {
    return f.family() + u' ' + QString::number(f.pointSizeF()) + QStringLiteral(" pt");
}

TEST_F(GridRules, EveryGridShowsItsCellsInTheScreenFontAtTheZoom) {
    jedesGitter([](const QString& wo, QTableView& gitter) {
        EXPECT_TRUE(Bildschirmschrift(gitter.font()))
            << wo.toStdString() << ": grid in " << Beschreibung(gitter.font()).toStdString();
        const QAbstractItemModel& m = *gitter.model();
        for (int r = 0; r < std::min(m.rowCount(), kZeilen); ++r) {
            for (int c = 0; c < m.columnCount(); ++c) {
                const QVariant v = m.data(m.index(r, c), Qt::FontRole);
                if (!v.isValid() || m.data(m.index(r, c), Qt::DisplayRole).toString().isEmpty()) continue;
                const QFont f = v.value<QFont>();
                // Bold or underlined is the cell's own; its family and size are the grid's.
                EXPECT_TRUE(f.family() == gitter.font().family() &&
                            qAbs(f.pointSizeF() - gitter.font().pointSizeF()) < 0.01)
                    << wo.toStdString() << " row " << r + 1 << " column " << c + 1 << ": cell in "
                    << Beschreibung(f).toStdString();
            }
        }
    });
    erreicht({"TBListeFrm", "INetAdrFrm"});
}

TEST_F(GridRules, EveryGridOpensAtItsFirstColumn) {
    jedesGitter([](const QString& wo, QTableView& gitter) {
        EXPECT_EQ(gitter.horizontalScrollBar()->value(), gitter.horizontalScrollBar()->minimum())
            << wo.toStdString() << ": opened scrolled sideways, column "
            << gitter.horizontalHeader()->logicalIndexAt(0) + 1 << " first in view";
    });
    erreicht({"TBListeFrm"});
}

}  // namespace GridRulesTestDetail
