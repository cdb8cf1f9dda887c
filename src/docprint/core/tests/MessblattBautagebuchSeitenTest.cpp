// The measurement-sheet footer and the construction-diary page frame on the
// print engine: lists of three pages rendered to PDF and read back page by
// page (sheet captions, date, sheet-page numbers, page counters, the firm),
// the display lists holding a picture only where one was accepted, and the
// trace naming only the pictures that were refused.
#include <QDate>
#include <QImage>
#include <QTemporaryDir>

#include <functional>

#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "base/core/CurrentProject.h"
#include "base/core/FolderSettings.h"
#include "base/core/PrintSettings.h"
#include "base/core/ProgramIdentity.h"
#include "base/core/TextCatalogue.h"
#include "base/diag/Trace.h"
#include "docprint/core/PPLegendenCls.h"
#include "docprint/core/tests/DruckLaufTestSupport.h"
#include "printengine/core/PrintEngine.h"
#include "testsupport/Fixture.h"

namespace MessblattBautagebuchSeitenTestDetail {

class MessblattBautagebuchSeiten : public zk::test::Fixture {
protected:
    MessblattBautagebuchSeiten() {
        trace_->gTraceLevel = 3;
        trace_->logFile = path(QStringLiteral("trace.log"));
        trace_->gTraceDatei = ::open(QFile::encodeName(trace_->logFile).constData(),
                                     O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
        trace_->gTraceAktiv = trace_->gTraceDatei >= 0;
        // The program folder with one picture in it.
        zk::folderSettings().glExePf = path(QStringLiteral("prog")) + QLatin1Char('/');
        QDir().mkpath(path(QStringLiteral("prog")));
        QImage logo(60, 30, QImage::Format_RGB32);
        logo.fill(Qt::darkBlue);
        EXPECT_TRUE(logo.save(path(QStringLiteral("prog/logo.png"))));
        zk::programIdentity().gFirma = QStringLiteral("Baumeister Huber GmbH");
    }

    // Prints three pages of body lines under the legend `name` through the
    // legend class; the document.
    const zk::print::PrintDocument& Print(const QString& name, bool standFuss = false, int nrSeite1 = 0) {
        zk::printSettings().gLegende = name;
        pp.HeaderHeight(400);
        pp.SetLegendHeight(380);
        pp.FooterHeight(300);
        pp.BodyGap(20);
        PPLegendenCls legende;
        legende.AmblStandFuß = standFuss;
        legende.AmblNrSeite1 = nrSeite1;
        legende.SetPPReferenz(pp);
        EXPECT_TRUE(pp.StartDoc(3, 1, QStringLiteral("Liste"), QStringLiteral("H")));
        for (int p = 1; p <= 3; ++p) {
            pp.PrintText(0, QStringLiteral("Zeile auf Seite %1").arg(p), 1, true);
            if (p < 3) pp.PageBreak(0);
        }
        pp.EndDoc();
        return pp.Document();
    }

    // Each of the three pages of the PDF holds the texts `expected(p)` gives
    // for page p, as pdftotext reads them.
    void ExpectPdfPages(const std::function<QStringList(int)>& expected) {
        const QString pdf = path(QStringLiteral("liste.pdf"));
        ASSERT_TRUE(pp.SaveDocument(pdf, 1));
        const QStringList pages = zk::test::PdfText(pdf).split(QLatin1Char('\f'), Qt::SkipEmptyParts);
        if (pages.isEmpty()) GTEST_SKIP() << "pdftotext not installed";
        ASSERT_GE(pages.size(), 3);
        for (int p = 1; p <= 3; ++p)
            for (const QString& text : expected(p))
                EXPECT_TRUE(pages[p - 1].contains(text))
                    << "page " << p << " lacks \"" << text.toStdString() << "\":\n"
                    << pages[p - 1].toStdString();
    }

    static int Images(const zk::print::PrintPage& page) {
        int n = 0;
        for (const zk::print::PrintItem& i : page.items) n += i.kind == zk::print::ItemKind::Image ? 1 : 0;
        return n;
    }

    QString TraceLog() { return QString::fromUtf8(zk::test::ReadFile(trace_->logFile)); }

    BIBModul01::TraceStateScope trace_;
    zk::print::PrintEngine pp;
};

TEST_F(MessblattBautagebuchSeiten, MeasurementSheetFooterOnThreePages) {
    auto& par = zk::printSettings().gLegendeWerte;
    par[3] = QStringLiteral("A7");
    par[9] = 16135;  // 05.03.2024
    zk::currentProject().gLVLogoLinks() = QStringLiteral("logo.png");
    zk::currentProject().gLVLogoRechts() = QStringLiteral("../logo.png");
    const zk::print::PrintDocument& doc = Print(QStringLiteral("Leg_Ambl01"), true, 5);
    ASSERT_EQ(doc.pages.size(), 3u);
    for (const zk::print::PrintPage& page : doc.pages) EXPECT_EQ(Images(page), 1) << page.number;
    const QString log = TraceLog();
    EXPECT_TRUE(log.contains(QStringLiteral("../logo.png"))) << log.toStdString();
    EXPECT_FALSE(log.contains(QStringLiteral("prog/logo.png\" nicht gedruckt")));

    ExpectPdfPages([](int p) {
        return QStringList{zk::Txt(1235) + QStringLiteral(" A7.%1").arg(p),
                           zk::Txt(715) + QStringLiteral(" 05.03.2024"),
                           zk::Txt(2280) + QStringLiteral(": %1").arg(4 + p),
                           zk::Txt(1590),  // the sheet's own legend above its footer
                           QStringLiteral("Zeile auf Seite %1").arg(p)};
    });
}

TEST_F(MessblattBautagebuchSeiten, DiaryFrameOnThreePages) {
    auto& par = zk::printSettings().gLegendeWerte;
    par[1] = QStringLiteral("Bautagebuch");
    par[2] = QStringLiteral("Nr. 12");
    par[3] = QStringLiteral("Wohnanlage Linz");
    par[5] = true;
    const zk::print::PrintDocument& doc = Print(QStringLiteral("BTB"));
    ASSERT_EQ(doc.pages.size(), 3u);
    // Neither the missing header picture nor the footer pictures without a
    // name are pictures, and none of them is worth a trace line.
    for (const zk::print::PrintPage& page : doc.pages) EXPECT_EQ(Images(page), 0) << page.number;
    EXPECT_FALSE(TraceLog().contains(QStringLiteral("nicht gedruckt"))) << TraceLog().toStdString();

    ExpectPdfPages([](int p) {
        return QStringList{zk::Txt(90) + QStringLiteral(" : %1").arg(p),
                           zk::Txt(1230) + QStringLiteral(" %1").arg(p + 1),
                           zk::Txt(740),
                           QStringLiteral("Baumeister Huber GmbH"),
                           QStringLiteral("Wohnanlage Linz"),
                           zk::Txt(750),
                           QStringLiteral("Zeile auf Seite %1").arg(p)};
    });
}

// A header picture in the program folder takes the place of the firm; a
// footer picture refused is traced, the accepted one placed.
TEST_F(MessblattBautagebuchSeiten, DiaryPictures) {
    zk::printSettings().gBTLogoKopf = QStringLiteral("logo.png");
    zk::printSettings().gBTLogoFussLinks = QStringLiteral("logo.png");
    zk::printSettings().gBTLogoFussRechts = QStringLiteral("sub/logo.png");
    const zk::print::PrintDocument& doc = Print(QStringLiteral("BTB"));
    ASSERT_EQ(doc.pages.size(), 3u);
    for (const zk::print::PrintPage& page : doc.pages) EXPECT_EQ(Images(page), 2) << page.number;
    EXPECT_TRUE(TraceLog().contains(QStringLiteral("sub/logo.png\" nicht gedruckt")));
    const QString text = doc.pages[0].textLines().join(QLatin1Char('|'));
    EXPECT_FALSE(text.contains(QStringLiteral("Baumeister Huber GmbH"))) << text.toStdString();
}

}  // namespace MessblattBautagebuchSeitenTestDetail
