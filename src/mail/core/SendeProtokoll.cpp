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

void SendingLog::WriteLogLine(const QString& text, bool lineEnd, bool bold, bool newPage) {
    if (!doc_) return;
    lines_.append((newPage ? QStringLiteral("^") : QString()) + (bold ? QStringLiteral("*") : QString()) +
                  text);
    if (newPage) doc_->PageBreak(0);
    doc_->SetFont(std::nullopt, std::nullopt, bold);
    doc_->PrintText(0, text, 1, lineEnd, -1, 0, QString());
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
