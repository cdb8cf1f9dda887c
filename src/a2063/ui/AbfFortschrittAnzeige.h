// Shows an exchange engine's progress in an AbfFortschrittFrm, made when the
// progress is first shown and closed with it.
#pragma once

#include <memory>

#include "a2063/library/AbfComProgress.h"

class AbfFortschrittFrm;

namespace zk::a2063 {

class AbfFortschrittAnzeige : public AbfComProgressAnzeige {
public:
    AbfFortschrittAnzeige();
    ~AbfFortschrittAnzeige() override;

    void zeigen(const QString& titel, const QString& text, int wert, int maximum) override;
    void schliessen() override;

    // The window while it is shown, else null.
    AbfFortschrittFrm* fenster() const { return fenster_.get(); }

private:
    std::unique_ptr<AbfFortschrittFrm> fenster_;
};

}  // namespace zk::a2063
