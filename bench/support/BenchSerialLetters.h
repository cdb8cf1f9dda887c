// Serial letters for the benchmarks of the text server and of address
// printing: a one-page template with merge fields 2000 and up, the sink that
// sets their values before each letter, and the viewer that writes the run
// as PDF.
#pragma once

#include <QString>

#include <utility>

#include "printengine/core/PrintEngine.h"
#include "printengine/core/PrintOutput.h"
#include "printengine/core/PrintReplay.h"
#include "textserver/core/TextServer.h"

namespace BenchSerialLetters {

// The viewer of a run: writes the document as PDF to `path`.
class PdfViewer : public zk::print::PrintOutput {
public:
    explicit PdfViewer(QString path) : path_(std::move(path)) {}
    bool ShowViewer(const zk::print::PrintDocument& doc, const zk::print::ViewerRequest&, bool*) override {
        return zk::print::PrintReplay::WritePdf(doc, path_);
    }

private:
    QString path_;
};

// A one-page template with `fields` merge fields (2000 on), one line each.
inline void Template(zk::textserver::TextServer& s, int fields) {
    for (int i = 0; i < fields; ++i) {
        zk::textserver::FeldV3 f;
        f.Id = qint16(2000 + i);
        f.Name = QStringLiteral("Feld %1").arg(i);
        f.Platzhalter = QLatin1Char('{') + f.Name + QLatin1Char('}');
        s.AddField(f);
    }
    s.CommitFields();
    for (int i = 0; i < fields; ++i) {
        s.InsertText(QStringLiteral("Zeile %1 mit dem Wert ").arg(i));
        s.InsertField(2000 + i);
        s.InsertText(QStringLiteral(" und etwas Text danach.\n"));
    }
}

// Sets the `fields` values of each letter and starts each letter after the
// first on a new page.
class Values : public zk::textserver::TextServerSink {
public:
    Values(zk::textserver::TextServer& s, int fields) : s_(s), fields_(fields) {}
    void BeforePrintingLetter(int letter, zk::print::PrintEngine* engine) override {
        for (int i = 0; i < fields_; ++i)
            s_.SetVarValue(2000 + i, QStringLiteral("Wert %1/%2").arg(letter).arg(i));
        if (engine && letter > 1) engine->PageBreak(3);
    }

private:
    zk::textserver::TextServer& s_;
    int fields_;
};

}  // namespace BenchSerialLetters
