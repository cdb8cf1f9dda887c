// A sample address register of a few firms for the windows of the gallery:
// made in a folder of its own when the object is made, the current address
// folder as long as it lasts, and gone with it. A factory makes it before
// the window that reads it and hands it to the window as a child.
#pragma once

#include <QObject>
#include <QString>
#include <QTemporaryDir>

namespace zk::adr {

class Beispieladressen : public QObject {
public:
    explicit Beispieladressen(QObject* parent = nullptr);
    ~Beispieladressen() override;

    // False when the register could not be written.
    bool angelegt() const { return angelegt_; }

private:
    QTemporaryDir dir_;
    QString vorher_;
    bool angelegt_ = false;
};

}  // namespace zk::adr
