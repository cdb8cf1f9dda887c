// A sample text-module library of a few modules for the windows of the
// gallery: made in a folder of its own when the object is made, the current
// library as long as it lasts, and gone with it. A factory makes it before
// the window that reads it and hands it to the window as a child.
#pragma once

#include <QObject>
#include <QString>
#include <QTemporaryDir>

namespace zk::texts {

class Beispieltexte : public QObject {
public:
    explicit Beispieltexte(QObject* parent = nullptr);
    ~Beispieltexte() override;

    // False when the library could not be written.
    bool angelegt() const { return angelegt_; }

private:
    QTemporaryDir dir_;
    QString vorher_;
    bool angelegt_ = false;
};

}  // namespace zk::texts
