// The layout rule on the toolkit's dialogs: each case of their gallery (a
// short and a long message, a long path, a long prompt) at every zoom up to
// 1.2 passes the layout audit, and every button it shows lies in the window,
// uncovered, and answers a click; the arrangement follows the design.
#include <QCalendarWidget>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include "base/core/FolderSettings.h"
#include "base/core/InputSettings.h"
#include "base/core/ProgramIdentity.h"
#include "testsupport/Fixture.h"
#include "testsupport/widgets/LayoutAudit.h"
#include "ui/core/WindowGallery.h"
#include "ui/dialogs/DatumSucheFrm.h"
#include "ui/dialogs/DialogsGallery.h"
#include "ui/dialogs/Tq4InputBoxFrm.h"
#include "ui/dialogs/Tq4MsgBoxFrm.h"
#include "ui/dialogs/Tq4MsgBoxV4Frm.h"
#include "ui/widgets/MaskedLineEdit.h"
#include "ui/widgets/TitleWidth.h"

namespace DialogLayoutTest {

class DialogLayout : public zk::test::Fixture {
protected:
    void SetUp() override { zk::AddDialogsGallery(*gallery_); }

    // A case of the gallery at `zoom`, shown.
    std::unique_ptr<QWidget> Shown(const QString& name, double zoom) {
        zk::inputSettings().gZoomFaktor = zoom;
        std::unique_ptr<QObject> object = gallery_->create(name);
        auto* window = qobject_cast<QWidget*>(object.get());
        if (!window) return nullptr;
        object.release();
        window->show();
        zk::test::Settle();
        return std::unique_ptr<QWidget>(window);
    }

    static QString Describe(const std::vector<zk::test::LayoutFinding>& findings) {
        QStringList out;
        for (const auto& f : findings) out << f.control + u' ' + f.rule + u' ' + f.detail;
        return out.join(u'\n');
    }

    zk::WindowGalleryScope gallery_;
};

// The default desktop is a monitor of 1024 x 768 pixels: even at zoom 1.2
// the dialogs fit it, their long texts scrolling.
TEST_F(DialogLayout, EveryCaseFitsAndEveryButtonAnswersAClick) {
    const QStringList cases = gallery_->names();
    ASSERT_GE(cases.size(), 10);
    for (const double zoom : {1.0, 1.2}) {
        // The new-record dialog's OK inserts its record: an address register of each zoom's own.
        const QString adressen = path(QStringLiteral("Adressen %1/").arg(zoom));
        QDir().mkpath(adressen);
        zk::folderSettings().glAdrPf = adressen;
        for (const QString& name : cases) {
            SCOPED_TRACE((name + QStringLiteral(" at zoom ") + QString::number(zoom)).toStdString());
            std::unique_ptr<QWidget> window = Shown(name, zoom);
            ASSERT_NE(window, nullptr);
            EXPECT_EQ(Describe(zk::test::AuditLayout(*window, QSize(1024, 768))), QString());
            EXPECT_EQ(Describe(zk::test::UnreachableButtons(*window)), QString());
            QStringList buttons;
            for (QPushButton* b : window->findChildren<QPushButton*>())
                if (b->isVisible()) buttons << b->objectName();
            EXPECT_FALSE(buttons.isEmpty());
            window.reset();
            // Each button in a window of its own: a click may end the dialog.
            for (const QString& button : buttons) {
                std::unique_ptr<QWidget> fresh = Shown(name, zoom);
                auto* b = fresh->findChild<QPushButton*>(button);
                ASSERT_NE(b, nullptr) << button.toStdString();
                QSignalSpy clicked(b, &QPushButton::clicked);
                QTest::mouseClick(b, Qt::LeftButton);
                EXPECT_EQ(clicked.count(), 1) << button.toStdString();
            }
        }
    }
}

TEST_F(DialogLayout, LongTextsWrapAndScrollInsteadOfBeingCut) {
    for (const char* name : {"Tq4MsgBoxFrm: lange Meldung", "Tq4MsgBoxV4Frm: lange Meldung"}) {
        std::unique_ptr<QWidget> window = Shown(QString::fromUtf8(name), 1.2);
        ASSERT_NE(window, nullptr);
        QLabel* text = window->findChild<QLabel*>(QStringLiteral("L1"));
        if (!text) text = window->findChild<QLabel*>(QStringLiteral("lblText"));
        ASSERT_NE(text, nullptr) << name;
        EXPECT_TRUE(text->text().contains(QStringLiteral("Zeile 80:"))) << name;
        // All of the text is laid out; the window stays on the screen and scrolls.
        EXPECT_GE(text->height(), text->heightForWidth(text->width())) << name;
        EXPECT_GT(text->height(), window->height()) << name;
        EXPECT_LE(window->height() + 30, 768) << name;
    }
    // A long path in the input box: the prompt wraps whole, the field keeps its designed width.
    std::unique_ptr<QWidget> window = Shown(QStringLiteral("Tq4InputBoxFrm: langer Text"), 1.2);
    auto& box = static_cast<Tq4InputBoxFrm&>(*window);
    EXPECT_GE(box.L->height(), box.L->heightForWidth(box.L->width()));
    EXPECT_GE(box.Im->width(), zk::DialogTwips::Zoomed(2475));
    EXPECT_GE(box.Im->height(), box.Im->minimumSizeHint().height());
}

// The input box without a caption carries the program's name; with a long
// caption it is wide enough to show it whole.
TEST_F(DialogLayout, TheInputBoxCarriesTheProgramsNameAndShowsItsTitleWhole) {
    Tq4InputBoxFrm ohne;
    EXPECT_EQ(ohne.windowTitle(), zk::programIdentity().gProgName);
    Tq4InputBoxFrm box;
    const QString titel =
        zk::programIdentity().gProgName + QStringLiteral(" - Bitte den Projektnamen eingeben");
    box.setFrmCaption(titel);
    box.show();
    zk::test::Settle();
    EXPECT_EQ(box.windowTitle(), titel);
    EXPECT_GE(box.width(), zk::TitleWidth(titel));
}

TEST_F(DialogLayout, ArrangementAsDesigned) {
    {
        // Three buttons centred under the message, left to right; a pair around the centre.
        std::unique_ptr<QWidget> window = Shown(QStringLiteral("Tq4MsgBoxFrm"), 1.0);
        auto& box = static_cast<Tq4MsgBoxFrm&>(*window);
        const QRect l = box.L1->geometry().translated(box.L1->mapTo(&box, QPoint()) - box.L1->pos());
        const int left = box.Cmd[0]->geometry().left(), right = box.Cmd[2]->geometry().right();
        EXPECT_LT(box.Cmd[0]->geometry().right(), box.Cmd[1]->geometry().left());
        EXPECT_LT(box.Cmd[1]->geometry().right(), box.Cmd[2]->geometry().left());
        EXPECT_NEAR((left + right) / 2.0, l.center().x(), 2.0);
        EXPECT_GT(box.Cmd[0]->geometry().top(), l.bottom());
        EXPECT_GE(box.Cmd[1]->width(), zk::DialogTwips::Zoomed(Tq4MsgBoxLogik::ButtonWidth[1]));
    }
    {
        std::unique_ptr<QWidget> window = Shown(QStringLiteral("Tq4MsgBoxFrm: lange Meldung"), 1.0);
        auto& box = static_cast<Tq4MsgBoxFrm&>(*window);
        EXPECT_FALSE(box.Cmd[1]->isVisible());
        const int middle = (box.Cmd[0]->geometry().left() + box.Cmd[2]->geometry().right()) / 2;
        EXPECT_NEAR(middle, box.width() / 2.0, 2.0);
    }
    {
        // The message beside the icon, the check box under the buttons.
        std::unique_ptr<QWidget> window = Shown(QStringLiteral("Tq4MsgBoxV4Frm: mit Merkhäkchen"), 1.0);
        auto& box = static_cast<Tq4MsgBoxV4Frm&>(*window);
        const QPoint text = box.lblText->mapTo(&box, QPoint());
        EXPECT_GT(text.x(), box.PictureIcon->geometry().right());
        EXPECT_GT(box.chkDontShowAgain->geometry().top(), box.Cmd[1]->geometry().bottom());
        EXPECT_LT(box.chkDontShowAgain->geometry().left(), box.Cmd[1]->geometry().left());
    }
    {
        // OK and Cancel right-aligned under the calendar, OK first.
        std::unique_ptr<QWidget> window = Shown(QStringLiteral("DatumSucheFrm"), 1.0);
        auto& frm = static_cast<DatumSucheFrm&>(*window);
        EXPECT_GT(frm.Cmd[1]->geometry().top(), frm.MonthView->geometry().bottom());
        EXPECT_LT(frm.Cmd[1]->geometry().right(), frm.Cmd[0]->geometry().left());
        EXPECT_NEAR(frm.Cmd[0]->geometry().right(), frm.MonthView->geometry().right(), 1);
    }
}

}  // namespace DialogLayoutTest
