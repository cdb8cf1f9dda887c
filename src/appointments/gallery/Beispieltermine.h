// A project of sample appointments for the gallery: four appointments (one
// with a note, two with a country code) in a folder of its own, the current
// project as long as the object lasts.
#pragma once

#include <QObject>
#include <QString>
#include <QTemporaryDir>

class Beispieltermine : public QObject {
public:
    Beispieltermine();
    ~Beispieltermine() override;
    bool angelegt() const { return angelegt_; }
    // The record of the appointment with a note.
    qint32 beispielSatz() const { return satz_; }

private:
    QTemporaryDir dir_;
    QString vorher_;
    qint32 satz_ = 0;
    bool angelegt_ = false;
};
