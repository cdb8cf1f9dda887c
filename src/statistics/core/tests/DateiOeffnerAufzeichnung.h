// A desktop opener for tests: records the files it would open, opens none.
#pragma once

#include <QStringList>

#include "statistics/core/RechnungenXml.h"

namespace StatistikTest {

class DateiOeffnerAufzeichnung : public zk::statistics::DateiOeffner {
public:
    bool open(const QString& pfad) override {
        geoeffnet << pfad;
        return true;
    }
    QStringList geoeffnet;
};

}  // namespace StatistikTest
