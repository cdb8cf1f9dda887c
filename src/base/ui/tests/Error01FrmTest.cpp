// Tests of the storage error dialog: loading, the buttons and their answers,
// its layout at the zooms, the printed protocol and the program's error
// handler on the dialog.
#include <QLabel>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include "base/core/InputSettings.h"
#include "base/storage/ChannelTable.h"
#include "base/ui/Error01Channels.h"
#include "base/ui/Error01Frm.h"
#include "base/ui/Error01Gallery.h"
#include "base/ui/Error01Handler.h"
#include "testsupport/Fixture.h"
#include "testsupport/widgets/LayoutAudit.h"
#include "ui/core/WindowGallery.h"

namespace Error01FrmTestDetail {

// Finds the controls by their object names, as a user of findChild would, and reads printed PDFs
// back through pdftotext.
class Error01FrmTest : public zk::test::Fixture {
protected:
    static QPushButton* Button(Error01Frm& frm, int i) {
        return frm.findChild<QPushButton*>(QStringLiteral("Cmd1_%1").arg(i));
    }
    // A missing label gives a text that names it, so the comparison fails with a readable message
    // instead of dereferencing null.
    static QString Label(Error01Frm& frm, int i) {
        const QLabel* label = frm.findChild<QLabel*>(QStringLiteral("L1_%1").arg(i));
        return label ? label->text() : QStringLiteral("<missing L1_%1>").arg(i);
    }
    // A dialog about a failed open, as the storage layer reports one.
    static void FillOpenError(Error01Frm& frm, const QString& mask) {
        frm.setErrObj(70, QStringLiteral("Zugriff verweigert"));
        frm.setErrInProc(QStringLiteral("DB_Open | /prj/A.LV | 103"));
        frm.setErrInModul(QStringLiteral("BIBModul01"));
        frm.setButtons(mask);
    }

    // The text of a PDF, with the words' boxes (pdftotext -bbox), in points.
    struct Word {
        QString text;
        double xMin, yMin;
    };
    // Returns the words in the order pdftotext writes them; the print test relies on it when it
    // takes the first three. The checks are EXPECT because ASSERT cannot be used in a function
    // that returns a value.
    static std::vector<Word> WordsOf(const QString& pdf) {
        QProcess run;
        run.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
        EXPECT_TRUE(run.waitForFinished()) << "pdftotext (poppler-utils) is needed";
        // Captures the left edge, the top edge and the text; the right and bottom edges are
        // skipped by the part before the closing bracket. Entities in the text are not decoded.
        static const QRegularExpression word(
            QStringLiteral("<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\"[^>]*>([^<]*)</word>"));
        std::vector<Word> out;
        const QString xml = QString::fromUtf8(run.readAllStandardOutput());
        for (auto it = word.globalMatch(xml); it.hasNext();) {
            const auto m = it.next();
            out.push_back({m.captured(3), m.captured(1).toDouble(), m.captured(2).toDouble()});
        }
        return out;
    }
    // The -layout option keeps the parts of a printed line on one line, so that a whole protocol
    // row can be searched for.
    static QString PlainTextOf(const QString& pdf) {
        QProcess run;
        run.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        EXPECT_TRUE(run.waitForFinished()) << "pdftotext (poppler-utils) is needed";
        return QString::fromUtf8(run.readAllStandardOutput());
    }
};

// The mask's places stand for cancel, retry, ignore and print. Places missing at the end count as
// disabled: "11" leaves ignore and print off. Each case needs a new dialog, since the mask is
// applied once, at the first show.
TEST_F(Error01FrmTest, LoadShowsTheErrorAndEnablesTheButtonsOfTheMask) {
    struct Case {
        QString mask;
        std::array<bool, 4> enabled;
    } const cases[] = {
        {QStringLiteral("1101"), {true, true, false, true}},
        {QStringLiteral("1111"), {true, true, true, true}},
        {QStringLiteral("11"), {true, true, false, false}},
    };
    for (const Case& c : cases) {
        Error01Frm frm;
        FillOpenError(frm, c.mask);
        // The first show runs Form_Load(), which fills the labels and sets the buttons; before it
        // they have no texts.
        frm.show();
        EXPECT_EQ(frm.objectName(), QStringLiteral("Error01Frm"));
        // At least the designed 5955 twips wide; the rows give the height.
        EXPECT_GE(frm.width(), 397);
        // The layout's SetFixedSize constraint makes both sizes equal, so the user cannot resize
        // the window.
        EXPECT_EQ(frm.minimumSize(), frm.maximumSize());
        EXPECT_FALSE(frm.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
        EXPECT_EQ(frm.windowTitle(), QStringLiteral("Fehler 70"));
        EXPECT_EQ(Label(frm, 0), QStringLiteral("Fehler"));
        EXPECT_EQ(Label(frm, 3), QStringLiteral("Procedurinfo"));
        EXPECT_EQ(Label(frm, 4), QStringLiteral("Zugriff verweigert"));
        EXPECT_EQ(Label(frm, 5), QStringLiteral("BIBModul01"));
        EXPECT_EQ(Label(frm, 6), QString());
        // Each bar alone becomes a line break; the blanks on both sides of it stay.
        EXPECT_EQ(Label(frm, 7), QStringLiteral("DB_Open \n /prj/A.LV \n 103"));
        const char* texts[] = {"&Abbrechen", "&Wiederholen", "&Ignorieren", "&Drucken"};
        for (int i = 0; i < 4; ++i) {
            QPushButton* button = Button(frm, i);
            // Stops the test before a missing button is dereferenced.
            ASSERT_NE(button, nullptr) << i;
            EXPECT_EQ(button->text(), QString::fromUtf8(texts[i]));
            EXPECT_EQ(button->isEnabled(), c.enabled[i]) << c.mask.toStdString() << " button " << i;
        }
    }
}

// The cases of the gallery (a failed open, a damaged file with a long path,
// an internal error) at zoom 1.0 and 1.2: the whole text of every row is
// laid out, the window fits the screen and every button is in it and answers.
TEST_F(Error01FrmTest, EveryTextShowsWholeAndEveryButtonAnswersAtEveryZoom) {
    zk::WindowGalleryScope gallery;
    zk::AddError01Gallery(*gallery);
    // A case added to the gallery has to be counted here; the loop below then covers it by itself.
    ASSERT_EQ(gallery->names().size(), 3);
    for (const double zoom : {1.0, 1.2}) {
        // Set before the dialog is created and shown, because its minimum sizes are computed from
        // the zoom while it loads.
        zk::inputSettings().gZoomFaktor = zoom;
        for (const QString& name : gallery->names()) {
            SCOPED_TRACE((name + QStringLiteral(" at zoom ") + QString::number(zoom)).toStdString());
            std::unique_ptr<QObject> object = gallery->create(name);
            // A reference cast throws if the gallery returns another type; object keeps the
            // ownership.
            auto& frm = dynamic_cast<Error01Frm&>(*object);
            frm.show();
            zk::test::Settle();
            EXPECT_TRUE(zk::test::AuditLayout(frm, QSize(1024, 768)).empty());
            EXPECT_TRUE(zk::test::UnreachableButtons(frm).empty());
            for (int i = 4; i < Error01Logik::LabelCount; ++i) {
                const QLabel* value = frm.L1[i];
                // heightForWidth() is the height the wrapped text needs at the label's present
                // width; a lower label would cut off its last lines.
                EXPECT_GE(value->height(), value->heightForWidth(value->width())) << i;
            }
            for (int i = 0; i < 4; ++i) EXPECT_TRUE(Button(frm, i)->isVisible()) << i;
            // The sentence ends behind the inserted path, so this ending shows that the long path
            // did not cut the message short.
            if (name.contains(QStringLiteral("beschädigt"))) {
                EXPECT_TRUE(Label(frm, 4).endsWith(QStringLiteral("und wird nicht geöffnet.")))
                    << Label(frm, 4).toStdString();
            }
            frm.hide();
        }
        // A click reaches each enabled button: the answer buttons end the dialog.
        for (int i = 0; i < 3; ++i) {
            std::unique_ptr<QObject> object = gallery->create(QStringLiteral("Error01Frm"));
            auto& frm = dynamic_cast<Error01Frm&>(*object);
            frm.show();
            QTest::mouseClick(Button(frm, i), Qt::LeftButton);
            EXPECT_FALSE(frm.isVisible()) << i;
            EXPECT_EQ(frm.ErrAntw(), i);
        }
    }
}

// Without an error object, the internal number and message take the same places: the window title
// and the first value.
TEST_F(Error01FrmTest, InternalErrorShowsItsMessageAndNumber) {
    Error01Frm frm;
    frm.setIntErrNr(999);
    frm.setIntErrMld(QStringLiteral("Zugriffsart unbekannt"));
    frm.setButtons(QStringLiteral("1101"));
    frm.show();
    EXPECT_EQ(frm.windowTitle(), QStringLiteral("Fehler 999"));
    EXPECT_EQ(Label(frm, 4), QStringLiteral("Zugriffsart unbekannt"));
}

TEST_F(Error01FrmTest, EachAnswerButtonSetsTheAnswerAndEndsTheModalDisplay) {
    for (int i = 0; i < 3; ++i) {
        Error01Frm frm;
        FillOpenError(frm, QStringLiteral("1111"));
        // Queued before exec() and run by its event loop, when the dialog is already shown and
        // loaded. The click is what ends exec(), which otherwise would go on waiting.
        QTimer::singleShot(0, &frm, [&frm, i] {
            ASSERT_TRUE(frm.isVisible());
            QTest::mouseClick(Button(frm, i), Qt::LeftButton);
        });
        // Cancel too ends with Accepted, so the result of exec() does not tell the answers apart;
        // ErrAntw() does.
        EXPECT_EQ(frm.exec(), QDialog::Accepted) << i;
        EXPECT_FALSE(frm.isVisible()) << i;
        EXPECT_EQ(frm.ErrAntw(), i);
    }
}

TEST_F(Error01FrmTest, DisabledButtonAndCloseBoxLeaveTheAnswerAtCancel) {
    Error01Frm frm;
    FillOpenError(frm, QStringLiteral("1101"));
    // open() shows the dialog and returns at once, so the test can click and check without a
    // nested event loop.
    frm.open();
    QTest::mouseClick(Button(frm, 2), Qt::LeftButton);
    EXPECT_TRUE(frm.isVisible()) << "ignore is disabled by the mask";
    // Closing the window does not pass through Cmd1_Click(), so the answer keeps its initial
    // value, cancel.
    EXPECT_TRUE(frm.close());
    EXPECT_FALSE(frm.isVisible());
    EXPECT_EQ(frm.ErrAntw(), 0);
}

TEST_F(Error01FrmTest, PrintWritesTheProtocolAndKeepsTheDialogOpen) {
    QPrinter printer(QPrinter::HighResolution);
    // A PDF file needs no installed printer and can be read back as text and positions.
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path(QStringLiteral("protokoll.pdf")));
    printer.setFullPage(true);  // coordinates from the paper's corner

    Error01Frm frm;
    FillOpenError(frm, QStringLiteral("1101"));
    frm.setProtocolPrinter(&printer);
    frm.open();
    // Printing runs within the click, so the file is complete when the click returns. Print is no
    // answer: the dialog stays open and ErrAntw() stays 0.
    QTest::mouseClick(Button(frm, 3), Qt::LeftButton);
    EXPECT_TRUE(frm.isVisible());
    EXPECT_EQ(frm.ErrAntw(), 0);

    const QString text = PlainTextOf(printer.outputFileName());
    EXPECT_TRUE(text.contains(QStringLiteral("Fehlerprotokoll"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Fehlernummer"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Fehler 70"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Zugriff verweigert"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("/prj/A.LV"))) << text.toStdString();

    // The heading sits 1000 twips (50 pt) from the left edge and 500 twips
    // (25 pt) from the top; a tab moves to the next stop, 720 twips (36 pt) apart.
    const std::vector<Word> words = WordsOf(printer.outputFileName());
    // The first three words are read by index below.
    ASSERT_GE(words.size(), 3u);
    EXPECT_EQ(words[0].text, QStringLiteral("Fehlerprotokoll"));
    EXPECT_NEAR(words[0].xMin, 50.0, 1.0);
    EXPECT_NEAR(words[0].yMin, 25.0, 3.0);
    EXPECT_EQ(words[1].text, QStringLiteral("Fehlernummer"));
    EXPECT_NEAR(words[1].xMin, 50.0, 1.0);
    // The first caption is on a line of its own under the 12 point heading, hence more than 10
    // points lower.
    EXPECT_GT(words[1].yMin, words[0].yMin + 10.0);
    EXPECT_EQ(words[2].text, QStringLiteral("Fehler"));
    // The third word is the first one behind a tab. Its distance from the left edge is counted in
    // stops: at 122 points it would be (122 - 50) / 36 = 2.
    const double stops = (words[2].xMin - 50.0) / 36.0;
    EXPECT_NEAR(stops, std::round(stops), 0.05) << words[2].xMin;
    // Zero is a whole number as well, so this rules out a tab that did not move.
    EXPECT_GE(std::round(stops), 1.0);
}

TEST_F(Error01FrmTest, ProtocolListsTheChannelsInUse) {
    zk::storage::ChannelTableScope table;
    const QString lv = path(QStringLiteral("A.LV")), adr = path(QStringLiteral("Stamm.ADR"));
    zk::test::WriteFile(lv, QByteArray(640, '\0'));
    zk::test::WriteFile(adr, QByteArray(300, '\0'));
    qint16 first = 0, second = 0;
    // Path, access mode, record length and first record come first in the braces; for the second
    // file they are the values compared with its row below.
    ASSERT_TRUE(table->open({lv, 102, 64, 2, 7}, first).ok());
    ASSERT_TRUE(table->open({adr, 101, 100, 3, 1}, second).ok());
    table->close(first);  // a free entry in front of one in use

    const std::vector<zk::Error01Channel> rows = zk::Error01ChannelTable();
    // Free channels have rows too, so the size does not depend on how many are open.
    ASSERT_EQ(rows.size(), 50u);
    for (const zk::Error01Channel& row : rows) {
        if (row.kanal != second) {
            EXPECT_EQ(row.accessMode, 0) << row.kanal;
            continue;
        }
        EXPECT_EQ(row.accessMode, 101);
        // The name is compared without blanks at its ends; Error01ChannelTable() also trims it
        // before looking up a file by name.
        EXPECT_EQ(row.fileName.trimmed(), adr);
        EXPECT_EQ(row.recordLength, 100);
        EXPECT_EQ(row.firstRecord, 3);
        // The 300 bytes written above, taken from the open descriptor.
        EXPECT_EQ(row.fileSize, 300);
    }

    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path(QStringLiteral("protokoll.pdf")));
    Error01Frm frm;
    FillOpenError(frm, QStringLiteral("1101"));
    frm.setProtocolPrinter(&printer);
    frm.open();
    QTest::mouseClick(Button(frm, 3), Qt::LeftButton);
    // The layout output pads columns with blanks; simplified() reduces each run to one, so the row
    // can be matched as a single string.
    const QString text = PlainTextOf(printer.outputFileName()).simplified();
    // The columns are path, channel, access mode, record length, first record and size. The
    // channel is filled in before the path is joined on, so a percent sign in the path is not
    // taken for a placeholder.
    EXPECT_TRUE(text.contains(adr + QStringLiteral(" | %1 | 101 | 100 | 3 | 300").arg(second)))
        << text.toStdString();
    EXPECT_FALSE(text.contains(lv)) << "a closed channel is not listed";
    // Leaves no channel open at the end of the test.
    table->close(second);
}

TEST_F(Error01FrmTest, AProtocolThatCannotBePrintedIsReported) {
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    // The folder "fehlt" is not created, so the painter cannot begin on the file and
    // PrintError01Protocol() returns false.
    printer.setOutputFileName(path(QStringLiteral("fehlt/protokoll.pdf")));
    Error01Frm frm;
    FillOpenError(frm, QStringLiteral("1111"));
    frm.setProtocolPrinter(&printer);
    frm.open();
    // Has to be registered before the click, because the message box appears while the click is
    // still being handled.
    ui().expectMessage(QStringLiteral("Fehlerprotokoll kann nicht gedruckt werden"));
    QTest::mouseClick(Button(frm, 3), Qt::LeftButton);
    EXPECT_TRUE(frm.isVisible());
}

// With hasErrObj set, the handler passes on the number and description of the error object. The
// loop goes through cancel, retry and ignore.
TEST_F(Error01FrmTest, HandlerAsksThroughTheDialogAndReturnsItsAnswer) {
    for (int answer = 0; answer < 3; ++answer) {
        zk::StorageError error;
        error.hasErrObj = true;
        error.errNumber = 53;
        error.errDescription = QStringLiteral("Datei nicht gefunden");
        error.errInProc = QStringLiteral("DB_Open | /prj/A.LV | 102");
        error.buttons = QStringLiteral("1111");
        // The window's own result says nothing: the answer is the clicked button.
        ui().expectWindow(QStringLiteral("Error01Frm"), [answer](QObject& w) {
            // The handler owns the dialog and deletes it after this function has returned, so the
            // reference must not be kept.
            auto& frm = dynamic_cast<Error01Frm&>(w);
            frm.open();
            EXPECT_EQ(frm.windowTitle(), QStringLiteral("Fehler 53"));
            EXPECT_EQ(Label(frm, 4), QStringLiteral("Datei nicht gefunden"));
            EXPECT_EQ(Label(frm, 7), QStringLiteral("DB_Open \n /prj/A.LV \n 102"));
            QTest::mouseClick(Button(frm, answer), Qt::LeftButton);
            EXPECT_FALSE(frm.isVisible());
            return 1;
        });
        zk::Error01Handler handler;
        EXPECT_EQ(handler.handle(error), answer);
    }
}

// hasErrObj keeps its default, which leads the handler to the internal number and message. The
// button mask is left at its default as well.
TEST_F(Error01FrmTest, HandlerShowsAnInternalErrorWithItsMask) {
    zk::StorageError error;
    error.intErrNr = 999;
    error.intErrMld = QStringLiteral("Zugriffsart nicht erlaubt");
    error.errInProc = QStringLiteral("DB_Open | /prj/A.LV | 999");
    error.errInModul = QStringLiteral("BIBModul01");
    ui().expectWindow(QStringLiteral("Error01Frm"), [](QObject& w) {
        auto& frm = dynamic_cast<Error01Frm&>(w);
        frm.open();
        EXPECT_EQ(frm.windowTitle(), QStringLiteral("Fehler 999"));
        EXPECT_EQ(Label(frm, 4), QStringLiteral("Zugriffsart nicht erlaubt"));
        EXPECT_EQ(Label(frm, 5), QStringLiteral("BIBModul01"));
        EXPECT_FALSE(Button(frm, 2)->isEnabled()) << "the default mask 1101";
        QTest::mouseClick(Button(frm, 1), Qt::LeftButton);
        return 1;
    });
    zk::Error01Handler handler;
    EXPECT_EQ(handler.handle(error), zk::ErrAnswer::Retry);
}

TEST_F(Error01FrmTest, HandlerAnswersCancelWhenTheWindowIsNotAnswered) {
    zk::StorageError error;
    error.hasErrObj = true;
    error.errNumber = 71;
    // The window is neither shown nor clicked, so the dialog's answer is still its initial one
    // when the handler reads it.
    ui().expectWindow(QStringLiteral("Error01Frm"), [](QObject&) { return 0; });
    zk::Error01Handler handler;
    EXPECT_EQ(handler.handle(error), zk::ErrAnswer::Cancel);
}

}  // namespace Error01FrmTestDetail
