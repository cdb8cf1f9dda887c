// A project of sample delivery notes for the gallery: four notes (one of
// them invoiced, two with a country code) in a folder of its own, the
// current project as long as the object lasts.
#pragma once

#include <QObject>
#include <QString>
#include <QTemporaryDir>

class Beispiellieferscheine : public QObject {
public:
    Beispiellieferscheine();
    ~Beispiellieferscheine() override;
    bool angelegt() const { return angelegt_; }
    // The record of the note with the full sender and recipient blocks.
    qint32 beispielSatz() const { return satz_; }

private:
    QTemporaryDir dir_;
    QString vorher_;
    qint32 satz_ = 0;
    bool angelegt_ = false;
};
