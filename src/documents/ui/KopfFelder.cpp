// The field table of a header window.
#include "documents/ui/KopfFelder.h"

#include <algorithm>

#include "ui/widgets/MaskedLineEdit.h"

void KopfFelder::anlegen(std::span<zk::MaskedLineEdit* const> boxen) {
    boxen_.assign(boxen.begin(), boxen.end());
    eintritt_.assign(boxen.size(), QString());
}

int KopfFelder::index(const QObject* o) const {
    if (!o) return -1;
    for (size_t i = 0; i < boxen_.size(); ++i)
        if (static_cast<const QObject*>(boxen_[i]) == o) return int(i);
    return -1;
}

void KopfFelder::laden(std::span<const QString> werte) {
    const size_t n = std::min(werte.size(), boxen_.size());
    for (size_t i = 0; i < n; ++i) boxen_[i]->setBoxText(werte[i]);
}

void KopfFelder::speichern(std::span<QString> werte) const {
    const size_t n = std::min(werte.size(), boxen_.size());
    for (size_t i = 0; i < n; ++i) werte[i] = boxen_[i]->boxText();
}

QString KopfFelder::text(int i) const {
    const zk::MaskedLineEdit* box = i >= 0 && size_t(i) < boxen_.size() ? boxen_[size_t(i)] : nullptr;
    return box ? box->boxText() : QString();
}

void KopfFelder::sperren(bool aus) const {
    for (zk::MaskedLineEdit* box : boxen_)
        if (box) box->setLocked(aus);
}

void KopfFelder::betreten(const QObject* o) {
    if (const int i = index(o); i >= 0) eintritt_[size_t(i)] = boxen_[size_t(i)]->boxText();
}

QString KopfFelder::beimEintritt(int i) const {
    return i >= 0 && size_t(i) < eintritt_.size() ? eintritt_[size_t(i)] : QString();
}

void KopfFelder::eintrittSetzen(int i, const QString& text) {
    if (i >= 0 && size_t(i) < eintritt_.size()) eintritt_[size_t(i)] = text;
}
