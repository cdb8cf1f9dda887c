// A header window that keeps its logic and the values it shows: the logic
// (`Logik`, made with the window, before its controls) and the window's
// values (`Werte`, what its boxes show and give back), both reached by the
// window's tests and openers through logik() and werte().
//
// A window derives from it in place of KopfFensterRahmen (it adds no
// signals or slots of its own, so the window's meta-object follows
// KopfFensterRahmen's).
#pragma once

#include <memory>

#include <QWidget>

#include "documents/ui/KopfFensterRahmen.h"

template <class Logik, class Werte>
class KopfFensterMitLogik : public KopfFensterRahmen {
public:
    explicit KopfFensterMitLogik(QWidget* parent = nullptr) : KopfFensterRahmen(parent) {}

    Logik& logik() { return *logik_; }
    const Werte& werte() const { return werte_; }

protected:
    std::unique_ptr<Logik> logik_ = std::make_unique<Logik>();
    Werte werte_;
};
