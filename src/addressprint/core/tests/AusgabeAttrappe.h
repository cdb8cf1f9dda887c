// The print output of the address-printing tests: it keeps every document
// shown or printed and every print job, and offers the printers "Laser" and
// "Etiketten".
#pragma once

#include <QStringList>

#include <vector>

#include "printengine/core/PrintOutput.h"

namespace AdressdruckTest {

class Ausgabe : public zk::print::PrintOutput {
public:
    bool ShowViewer(const zk::print::PrintDocument& doc, const zk::print::ViewerRequest& request,
                    bool*) override {
        gezeigt.push_back(doc);
        ganzeSeite.push_back(request.ganzeSeite);
        return true;
    }
    bool Print(const zk::print::PrintDocument& doc, const zk::print::PrintJob& job) override {
        gedruckt.push_back(doc);
        jobs.push_back(job);
        return true;
    }
    QStringList Printers() const override { return {QStringLiteral("Laser"), QStringLiteral("Etiketten")}; }
    std::vector<zk::print::PrintDocument> gezeigt, gedruckt;
    std::vector<zk::print::PrintJob> jobs;
    std::vector<bool> ganzeSeite;  // SetViewerMode of each document shown
};

}  // namespace AdressdruckTest
