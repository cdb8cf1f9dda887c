#include "internal/gallery/LizenzenGalerie.h"

#include <memory>

#include "addresses/core/ADRV3Cls.h"
#include "addresses/gallery/Beispieladressen.h"
#include "internal/ui/ADRBrPartAktFrm.h"
#include "internal/ui/AdrNewsChkFrm.h"
#include "shell/hooks/ShellHooks.h"
#include "ui/core/WindowGallery.h"

namespace LizenzenGalerieDetail {

// The sample register with a store open on it, for as long as the window lasts.
class Register : public zk::adr::Beispieladressen {
public:
    explicit Register(QObject* parent = nullptr) : Beispieladressen(parent) {
        offen_ = angelegt() && store.OpenADR(102);
    }
    ~Register() override { store.CloseADR(); }
    bool offen() const { return offen_; }
    ADRV3Cls store;

private:
    bool offen_ = false;
};

}  // namespace LizenzenGalerieDetail

void LizenzenGalerie(zk::ShellHooks& shell) {
    shell.gallery().add(QStringLiteral("ADRBrPartAktFrm"), []() -> std::unique_ptr<QObject> {
        auto adressen = std::make_unique<LizenzenGalerieDetail::Register>();
        if (!adressen->offen()) return nullptr;
        auto frm = std::make_unique<ADRBrPartAktFrm>();
        frm->setPcADR(&adressen->store);
        // The partner file of the maker-internal mode, as it would list them.
        frm->logik().Laden(
            {zk::adr::PartnerEintrag{},
             {QStringLiteral("VP01"), QStringLiteral("Alpen Software GmbH"),
              QStringLiteral("Ing. Maria Berger")},
             {QStringLiteral("VP02"), QStringLiteral("Donau EDV-Dienstleistungen KG"),
              QStringLiteral("Josef Aicher")},
             {QStringLiteral("VP03"), QStringLiteral("Huber & Partner"), QStringLiteral("Anna Huber")}});
        adressen.release()->setParent(frm.get());  // lasts as long as the window
        return frm;
    });
    shell.gallery().add(QStringLiteral("AdrNewsChkFrm"), [] { return std::make_unique<AdrNewsChkFrm>(); });
}
