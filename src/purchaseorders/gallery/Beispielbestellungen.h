// A project of sample purchase orders in a folder of its own, the current
// project for as long as it lasts: the window gallery shows the
// purchase-order windows over it.
#pragma once

#include <QObject>
#include <QString>
#include <QTemporaryDir>

namespace zk::purchaseorders {

class Beispielbestellungen : public QObject {
public:
    Beispielbestellungen();
    ~Beispielbestellungen() override;
    Beispielbestellungen(const Beispielbestellungen&) = delete;
    Beispielbestellungen& operator=(const Beispielbestellungen&) = delete;

    bool angelegt() const { return angelegt_; }
    // The project (folder and name without extension).
    const QString& projekt() const { return projekt_; }

private:
    QTemporaryDir dir_;
    QString vorher_;
    QString projekt_;
    bool angelegt_ = false;
};

}  // namespace zk::purchaseorders
