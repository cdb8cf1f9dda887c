// The interaction layer on Qt widgets: message boxes, input boxes, file
// choosers and the modal window runner of the running program.
#pragma once

#include "base/platform/Interaction.h"

class QWidget;

namespace zk {

class QtInteraction : public Interaction {
public:
    int messageBox(const MessageRequest& request) override;
    std::optional<QString> inputBox(const InputRequest& request) override;
    std::optional<QString> chooseFile(const FileRequest& request) override;
    std::optional<FileChoice> chooseFileOfType(const FileRequest& request) override;
    std::optional<QStringList> chooseFiles(const FileRequest& request) override;
    int runWindow(QObject& window) override;

private:
    static QWidget* parentWindow();
};

}  // namespace zk
