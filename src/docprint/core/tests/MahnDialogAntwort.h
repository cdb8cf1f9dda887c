// A dunning dialog that answers at once with one button and no input: no
// automatic marking, no text modules, no interest. For runs that only need
// the dialog out of the way (the page tests, the benchmark).
#pragma once

#include <QObject>

#include "documents/core/MahnDialog.h"

namespace zk::test {

class MahnDialogAntwort : public QObject, public zk::MahnDruckDialog {
public:
    // 1 "&Drucker", 2 "&Bildschirm", 3 "&Textverarbeitung", 0 cancel.
    explicit MahnDialogAntwort(qint16 knopf = 2) : knopf_(knopf) {}
    void setCaption(const QString&) override {}
    void setHeightTwips(int) override {}
    void setChkCaption(const QString&) override {}
    bool chkChecked() const override { return false; }
    void setCheck1Visible(bool) override {}
    void setCheck1Checked(bool) override {}
    bool check1Checked() const override { return false; }
    void setL1Caption(int, const QString&) override {}
    void setL1Visible(int, bool) override {}
    void setSEVisible(int, bool) override {}
    void setSEText(int, const QString&) override {}
    void setSEValue(int, double) override {}
    QString seText(int) const override { return {}; }
    void setFrame1Visible(bool) override {}
    bool option1Value(int i) const override { return i == 0; }
    void setCmdVisible(int, bool) override {}
    void setCmdEnabled(int, bool) override {}
    qint16 GetButton() const override { return knopf_; }

private:
    qint16 knopf_;
};

}  // namespace zk::test
