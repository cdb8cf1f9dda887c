// The form adaptation on a window with hand-placed controls.
#include <fcntl.h>
#include <unistd.h>

#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLCDNumber>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QTableView>
#include <QTextEdit>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include "base/core/AnsiCodec.h"
#include "base/core/InputSettings.h"
#include "base/core/LanguageSettings.h"
#include "base/diag/Trace.h"
#include "testsupport/Fixture.h"
#include "ui/widgets/FormAdaptation.h"
#include "ui/widgets/MaskedLineEdit.h"

namespace FormAdaptationTest {

// Runs L_FormAnpassen and L_FormMindestGroesse on unshown windows and compares geometry, fonts,
// field settings and trace lines with worked-out values. The fixture builds one window with
// hand-placed controls and a 10 point font. A test changes the shared zoom, language or input
// settings first and then makes the call, because the call takes them as they stand at that
// moment. Sizes are given in pixels but reckoned in twips, 15 to a pixel, which decides the
// rounding.
class FormAdaptation : public zk::test::Fixture {
protected:
    // Only the form gets a font of its own; the controls inherit it from their parents. No layout
    // is set, so each control's geometry stays as given until the adaptation changes it.
    FormAdaptation() {
        form.setObjectName(QStringLiteral("TestFrm"));
        form.setGeometry(100, 100, 400, 300);
        QFont entwurf = form.font();
        entwurf.setPointSizeF(10);
        form.setFont(entwurf);
        label = new QLabel(QStringLiteral("Name"), &form);
        label->setGeometry(7, 7, 80, 21);  // 105 twips = 7 pixels
        fest = new QLabel(QStringLiteral("fest"), &form);
        fest->setProperty("Tag", QStringLiteral("L"));
        fest->setGeometry(7, 40, 80, 21);
        rahmen = new QGroupBox(&form);
        rahmen->setGeometry(100, 40, 200, 100);
        feld = new zk::MaskedLineEdit(rahmen);
        // Relative to the frame, not the form, so a zoom has to scale the frame and the field each
        // in its own parent's coordinates.
        feld->setGeometry(10, 20, 100, 21);
        gitter = new QTableView(&form);
        gitter->setGeometry(10, 150, 300, 100);
        text = new QTextEdit(&form);
        text->setGeometry(10, 260, 100, 30);
    }

    QWidget form;
    QLabel* label;
    QLabel* fest;
    QGroupBox* rahmen;
    zk::MaskedLineEdit* feld;
    QTableView* gitter;
    QTextEdit* text;
};

TEST_F(FormAdaptation, ZoomScalesHandPlacedControlsOnWholePixels) {
    zk::inputSettings().gZoomFaktor = 1.1;
    zk::languageSettings().gSprache = QStringLiteral("Austria");
    BIBModul01::L_FormAnpassen(form);
    EXPECT_EQ(form.size(), QSize(440, 330));
    EXPECT_EQ(label->geometry(), QRect(8, 8, 88, 23));  // 105 twips: 115.5 -> 116 -> 7.73 pixels -> 8
    EXPECT_EQ(fest->geometry(), QRect(7, 40, 80, 21));
    // At zoom 1.1 the field's 150, 300 and 1500 twips become 165, 330 and 1650, which are 11, 22
    // and 110 pixels; the height of 315 twips ends at 23 pixels.
    EXPECT_EQ(feld->geometry(), QRect(11, 22, 110, 23));  // inside the frame as well
    EXPECT_DOUBLE_EQ(label->font().pointSizeF(), 11);
    EXPECT_DOUBLE_EQ(fest->font().pointSizeF(), 11);  // the tag keeps the place, not the font
    EXPECT_DOUBLE_EQ(feld->font().pointSizeF(), 11);  // scaled once, not again through its frame
    EXPECT_EQ(label->font().family(), zk::inputSettings().glScreenFont);
}

TEST_F(FormAdaptation, OtherLanguagesGetSmallerFontsAndNoMoves) {
    zk::languageSettings().gSprache = QStringLiteral("Tschechien");
    BIBModul01::L_FormAnpassen(form);
    EXPECT_EQ(form.size(), QSize(400, 300));
    EXPECT_EQ(label->geometry(), QRect(7, 7, 80, 21));
    EXPECT_DOUBLE_EQ(label->font().pointSizeF(), 8);
    EXPECT_DOUBLE_EQ(gitter->font().pointSizeF(), 8);
    EXPECT_DOUBLE_EQ(text->font().pointSizeF(), 10);  // the rich-text control only follows a zoom
}

TEST_F(FormAdaptation, InputFieldsGridsAndTextsGetTheUsersSettings) {
    zk::languageSettings().gSprache = QStringLiteral("Austria");
    zk::inputSettings().glSelect = -1;
    zk::inputSettings().glInsert = -1;
    zk::inputSettings().glFillChars = -1;
    zk::inputSettings().InputOverwritePasteMode = 2;
    // Switched off beforehand, so that the insert mode found afterwards can only come from the
    // call.
    feld->setInsertMode(false);
    BIBModul01::L_FormAnpassen(form);
    EXPECT_TRUE(feld->focusSelect());
    EXPECT_TRUE(feld->insertMode());
    EXPECT_FALSE(feld->hideSelection());
    EXPECT_TRUE(feld->useFillChar());
    EXPECT_EQ(feld->fillChar(), QChar(u'_'));
    EXPECT_EQ(feld->overwritePasteMode(), 2);
    EXPECT_EQ(gitter->gridStyle(), Qt::DotLine);
    EXPECT_EQ(gitter->verticalHeader()->sectionResizeMode(0), QHeaderView::Fixed);

    // With -1 the setting turned the fill character on; with 1 a field that has it off keeps it
    // off.
    zk::MaskedLineEdit eigenes;
    eigenes.setUseFillChar(false);
    zk::inputSettings().glFillChars = 1;
    QWidget zweites;
    eigenes.setParent(&zweites);
    BIBModul01::L_FormAnpassen(zweites);
    EXPECT_FALSE(eigenes.useFillChar());
    // Both objects live on the stack and the window is destroyed first. It would delete the field
    // as its child, so the field is taken out before that.
    eigenes.setParent(nullptr);
}

TEST_F(FormAdaptation, LaidOutControlsKeepTheLayoutsGeometry) {
    QWidget dialog;
    dialog.resize(200, 100);
    auto* layout = new QVBoxLayout(&dialog);
    auto* knopf = new QPushButton(QStringLiteral("OK"));
    layout->addWidget(knopf);
    // The dialog is never shown, so its layout does not run and this geometry stays. Scaled by 1.5
    // the width would be 75, which makes a wrong move visible.
    knopf->setGeometry(5, 5, 50, 20);
    zk::inputSettings().gZoomFaktor = 1.5;
    zk::languageSettings().gSprache = QStringLiteral("Austria");
    // The default font depends on the system, so the test compares with the size before the call
    // and not with a fixed number.
    const double vorher = knopf->font().pointSizeF();
    BIBModul01::L_FormAnpassen(dialog);
    EXPECT_EQ(dialog.size(), QSize(300, 150));
    EXPECT_EQ(knopf->geometry(), QRect(5, 5, 50, 20));
    EXPECT_DOUBLE_EQ(knopf->font().pointSizeF(), vorher * 1.5);
}

TEST_F(FormAdaptation, TraceNamesTheWindowAndControlsItLeavesAlone) {
    BIBModul01::TraceStateScope trace;
    trace->gTraceLevel = 3;
    trace->gTraceMethoden = true;
    trace->logFile = path(QStringLiteral("trace.log"));
    trace->gTraceDatei = ::open(QFile::encodeName(trace->logFile).constData(),
                                O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    trace->gTraceAktiv = trace->gTraceDatei >= 0;
    (new QLCDNumber(&form))->setObjectName(QStringLiteral("Anzeige1"));
    BIBModul01::L_FormAnpassen(form);
    QStringList texte;
    // Lines end in CR LF. What counts is the text behind the marker, which is 15 characters long;
    // lines without the marker are dropped, and the part before it is not compared.
    for (const QString& zeile :
         zk::FromAnsi(zk::test::ReadFile(trace->logFile)).split(QStringLiteral("\r\n")))
        if (const qsizetype at = zeile.indexOf(QStringLiteral(" - BIBModul01: ")); at >= 0)
            texte << zeile.mid(at + 15);
    // The order matters: entry, window name, the control without a rule, exit. The labels, frame,
    // field, grid and text box of the fixture must leave no line.
    EXPECT_EQ(texte, (QStringList{QStringLiteral("L_FormAnpassen()"), QStringLiteral("Name=TestFrm"),
                                  QStringLiteral("Unhandled control: Anzeige1"),
                                  QStringLiteral("~L_FormAnpassen()")}));
}

TEST_F(FormAdaptation, MinimumSizeOnlyForNormalWindows) {
    QWidget w;
    // Starts at 133 x 266 pixels. The minimum of 3000 x 5000 twips is 200 x 333.3 pixels and is
    // rounded up to 334, so the window never falls short of it.
    w.resize(2000 / 15, 4000 / 15);
    BIBModul01::L_FormMindestGroesse(w, 3000, 5000);
    EXPECT_EQ(w.size(), QSize(200, 334));
    QWidget gross;
    gross.resize(100, 100);
    // At 100 x 100 pixels the window is below the minimum, so only its maximised state explains
    // why the size stays.
    gross.setWindowState(Qt::WindowMaximized);
    BIBModul01::L_FormMindestGroesse(gross, 3000, 5000);
    EXPECT_EQ(gross.size(), QSize(100, 100));
}

}  // namespace FormAdaptationTest
