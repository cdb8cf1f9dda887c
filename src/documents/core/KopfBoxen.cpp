#include "documents/core/KopfBoxen.h"

#include "documents/core/KopfBausteine.h"
#include "ui/core/InputMaskRules.h"

namespace KopfBoxen {

void Lesen(const modZk4_01::DokumentKopf& k, std::span<const Box> boxen, std::span<QString> im) {
    const KopfBausteine::Felder kf{k};
    for (const Box& b : boxen) {
        QString& text = im[size_t(b.im)];
        switch (b.art) {
            case Art::Text: text = kf.t(b.feld); break;
            case Art::Tag: text = KopfBausteine::Datum(kf.i32(b.feld)); break;
            case Art::Prozent:
                text = InputMaskRules::FormatZahl(kf.f64(b.feld), KopfBausteine::kProzentFormat);
                break;
            case Art::Faktor:
                text = InputMaskRules::FormatZahl(kf.f64(b.feld), KopfBausteine::kFaktorFormat);
                break;
            case Art::Eigen: break;
        }
    }
}

void Schreiben(modZk4_01::DokumentKopf& neu, std::span<const Box> boxen, std::span<const QString> im) {
    for (const Box& b : boxen) {
        if (b.art == Art::Eigen) continue;
        const QString& text = im[size_t(b.im)];
        const GLTyp::FieldInfo* feld = neu.feld(b.feld);
        switch (b.art) {
            case Art::Text: neu.setText(feld, text); break;
            case Art::Tag: neu.setI32(feld, KopfBausteine::Tag(text)); break;
            case Art::Prozent:
            case Art::Faktor: neu.setF64(feld, KopfBausteine::Zahl(text)); break;
            case Art::Eigen: break;
        }
    }
}

int Rundung(qint16 rund) { return rund >= 0 && rund < KopfBausteine::kRundungen ? rund : 0; }

}  // namespace KopfBoxen
