// The sending log of the serial e-mail window: a print document of the print
// engine, written line by line while a run lasts and saved at its end as the
// report file R2005_EMail_Sending_Log.log (the engine's own document format)
// in the program's temporary folder, replacing the previous one.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

namespace zk::print {
class PrintEngine;
}

namespace zk::mail {

class SendingLog {
public:
    SendingLog();
    ~SendingLog();
    SendingLog(const SendingLog&) = delete;
    SendingLog& operator=(const SendingLog&) = delete;

    // glTmpPf + "R2005_EMail_Sending_Log.log".
    static QString ReportFile();

    // Closes a report still open and starts a new one.
    void StartLog();
    // One line; nothing without an open report.
    void WriteLogLine(const QString& text, bool lineEnd = true, bool bold = false, bool newPage = false);
    // Ends, saves and closes the open report; false when none was open or
    // the report could not be saved.
    bool FinishLog();
    // Shows the saved report in the viewer.
    bool ShowLog();
    bool open() const { return bool(doc_); }
    // The lines of the report being written or last written, bold ones
    // marked with a leading "*", a new page with a leading "^".
    const QStringList& lines() const { return lines_; }

    // Called when the log button's state changes (disabled while a report is
    // open, enabled by FinishLog).
    std::function<void(bool)> onButtonState;

    // The pieces of `text` as the report prints them in lines `breite` wide.
    static QStringList Umbrechen(const zk::print::PrintEngine& doc, const QString& text, double breite);

private:
    std::unique_ptr<zk::print::PrintEngine> doc_;
    QStringList lines_;
};

}  // namespace zk::mail
