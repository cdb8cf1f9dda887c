#include "addresseditor/core/ADRZuOrdLogik.h"

ADRZuOrdLogik::ADRZuOrdLogik(QList<ADRZuordnung::ZuordZeile> zeilen, const std::array<qint16, 11>& pZuo)
    : zeilen_(std::move(zeilen)), pZuo_(pZuo) {
    if (zeilen_.size() > 10) zeilen_ = zeilen_.mid(0, 10);
    for (int i = 1; i <= zeilen_.size(); ++i) {
        const int n = pZuo_[static_cast<std::size_t>(i)];
        const QStringList& wahl = zeilen_.at(i - 1).choices;
        werte_.append(n > 0 && n <= wahl.size() ? wahl.at(n - 1) : QString());
    }
}

QString ADRZuOrdLogik::Wert(int i) const {
    return i >= 1 && i <= werte_.size() ? werte_.at(i - 1) : QString();
}

void ADRZuOrdLogik::WertSetzen(int i, const QString& wert) {
    if (i >= 1 && i <= werte_.size()) werte_[i - 1] = wert;
}

std::array<qint16, 11> ADRZuOrdLogik::Ergebnis(bool ok) const {
    if (!ok) return pZuo_;
    std::array<qint16, 11> zuo = pZuo_;
    for (int i = 1; i <= 10; ++i) {
        auto& z = zuo[static_cast<std::size_t>(i)];
        if (i > zeilen_.size()) {
            z = 0;
            continue;
        }
        const QStringList& wahl = zeilen_.at(i - 1).choices;
        for (int j = 1; j <= wahl.size(); ++j)
            if (wahl.at(j - 1) == werte_.at(i - 1)) z = static_cast<qint16>(j);
    }
    return zuo;
}
