#include "mail/core/SendeProtokoll.h"

#include <QFile>

#include "base/core/FolderSettings.h"
#include "base/core/TextCatalogue.h"
#include "base/diag/Trace.h"
#include "printengine/core/PageHeaderFooter.h"
#include "printengine/core/PrintEngine.h"

namespace zk::mail {

SendingLog::SendingLog() = default;
SendingLog::~SendingLog() {
    if (doc_) doc_->Quit();
}

QString SendingLog::ReportFile() {
    return zk::folderSettings().glTmpPf + QStringLiteral("R2005_EMail_Sending_Log.log");
}

void SendingLog::StartLog() {
    if (doc_) {
        doc_->Quit();
        doc_.reset();
    }
    doc_ = std::make_unique<zk::print::PrintEngine>();
    lines_.clear();
    QString vorlage = QStringLiteral("Standard_02"), firma, kopf, p1, p2;
    BIBModul01::DruckKopfVorlage(*doc_, zk::Txt(27825), QString(), vorlage, firma, kopf, p1, p2, 1);
    doc_->LeftMargin(0);
    doc_->StartDoc(3, 1, QString(), QStringLiteral("H"), 0);
    if (onButtonState) onButtonState(false);
}

// The pieces of `text` that fit `breite` each: broken at blanks, a word
// longer than a line broken where it reaches the edge.
QStringList SendingLog::Umbrechen(const zk::print::PrintEngine& doc, const QString& text, double breite) {
    QStringList zeilen;
    QString zeile;
    const auto passt = [&](const QString& t) { return doc.TextWidth(t) <= breite; };
    for (QString wort : text.split(u' ')) {
        const QString probe = zeile.isEmpty() ? wort : zeile + u' ' + wort;
        if (passt(probe)) {
            zeile = probe;
            continue;
        }
        if (!zeile.isEmpty()) zeilen << zeile;
        zeile.clear();
        while (!wort.isEmpty() && !passt(wort)) {
            const QString teil = doc.FitText(wort, breite);
            if (teil.isEmpty()) break;
            zeilen << teil;
            wort = wort.mid(teil.size());
        }
        zeile = wort;
    }
    zeilen << zeile;
    return zeilen;
}

void SendingLog::WriteLogLine(const QString& text, bool lineEnd, bool bold, bool newPage) {
    if (!doc_) return;
    lines_.append((newPage ? QStringLiteral("^") : QString()) + (bold ? QStringLiteral("*") : QString()) +
                  text);
    if (newPage) doc_->PageBreak(0);
    doc_->SetFont(std::nullopt, std::nullopt, bold);
    // A line wider than the page (a server's error) goes on in the lines
    // below, so that all of it can be read on the screen and in the PDF.
    const QStringList teile = Umbrechen(*doc_, text, doc_->GetPageWidth());
    for (qsizetype i = 0; i < teile.size(); ++i)
        doc_->PrintText(0, teile[i], 1, i + 1 < teile.size() || lineEnd, -1, 0, QString());
    doc_->SetFont(std::nullopt, std::nullopt, false);
}

bool SendingLog::FinishLog() {
    if (!doc_) return false;
    doc_->EndDoc();
    if (onButtonState) onButtonState(true);
    const QString file = ReportFile();
    QFile::remove(file);
    const bool saved = doc_->SaveDocument(file, 2);
    if (!saved)
        BIBModul01::Trace(QStringLiteral("ADRMailFrm"), QStringLiteral("report not saved: ") + file, 2);
    doc_->Quit();
    doc_.reset();
    return saved;
}

bool SendingLog::ShowLog() {
    if (!doc_) doc_ = std::make_unique<zk::print::PrintEngine>();
    bool shown = doc_->OpenDocument(ReportFile(), 0, zk::Txt(27830), 0);
    if (shown) shown = doc_->ShowViewer(true);
    doc_->Quit();
    doc_.reset();
    return shown;
}

}  // namespace zk::mail
