// A stand-in for the position editor (zk::PositionenEditor) in place of
// what the main window installed, while it lives: hold it after the main
// window, so that it goes first.
#pragma once

#include <QWidget>

#include <functional>
#include <utility>

#include "documents/ui/PositionenEditor.h"

namespace zk::test {

// Each opening runs `oeffnen`; its answer is the window opened.
class PositionenPlatzhalter final : public zk::PositionenEditor {
public:
    using Oeffnen = std::function<QWidget*(qint16 art, const zk::DokumentAufruf& aufruf)>;
    explicit PositionenPlatzhalter(Oeffnen oeffnen) : oeffnen_(std::move(oeffnen)), borrow_(*this) {}
    bool da() const override { return true; }
    QWidget* oeffnen(qint16 art, const zk::DokumentAufruf& aufruf) override { return oeffnen_(art, aufruf); }

private:
    Oeffnen oeffnen_;
    zk::PositionenEditorSlot::Borrow borrow_;
};

}  // namespace zk::test
