// The lock-and-save course of a header window as a part alone: after a save
// in between, by what it came to, whether the position editor or the address
// editor opens (and with what), whether the texts count as unchanged from
// there, and whether the next activation reads the header anew.
#include <QObject>
#include <QWidget>

#include <gtest/gtest.h>

#include <array>
#include <memory>

#include "documents/core/KopfLogikBasis.h"
#include "documents/ui/KopfFelder.h"
#include "documents/ui/KopfFensterBefehle.h"
#include "documents/ui/KopfSpeicherGang.h"
#include "documents/ui/KopfTexte.h"
#include "documents/ui/tests/support/KopfOeffnerAttrappe.h"
#include "richtext/ui/RichTextControl.h"
#include "testsupport/Fixture.h"
#include "ui/core/DialogRegistry.h"
#include "ui/widgets/MaskedLineEdit.h"

namespace KopfSpeicherGangTestDetail {

using G = zk::KopfLogikBasis::Gespeichert;
using Oeffner = KopfOeffnerAttrappe::Oeffner;

class KopfSpeicherGangTest : public zk::test::Fixture {
protected:
    KopfSpeicherGangTest() {
        registry_->add(KopfFensterBefehle::kAdressen,
                       [this] { return std::make_unique<Oeffner>(adressen_); });
        kunde_ = new zk::MaskedLineEdit(&fenster_);
        kunde_->setBoxText(QStringLiteral("HUBER"));
        felder_.anlegen(std::array<zk::MaskedLineEdit*, 2>{nullptr, kunde_});
        for (int k = 0; k < 2; ++k) texte_.aufnehmen(k, *new zk::richtext::RichTextControl(&fenster_));
        markieren();
    }
    // Both texts changed.
    void markieren() {
        texte_.markieren(0);
        texte_.markieren(1);
    }
    std::array<bool, 2> marken() const { return texte_.marken<2>(); }
    zk::DialogRegistryScope registry_;
    Oeffner::Protokoll positionen_, adressen_;
    KopfOeffnerAttrappe::PositionenEditor editor_{positionen_};
    QWidget fenster_;
    zk::MaskedLineEdit* kunde_ = nullptr;
    // The field table: the customer's box second.
    KopfFelder felder_;
    KopfTexte texte_;
    zk::KopfLogikBasis logik_{2, {}};
};

// What the save came to; whether the editor opens; whether the texts count as
// unchanged after F9 and after "ID_ADR" (only a written header clears them there).
struct Fall {
    G gespeichert;
    bool weiter;
    bool texteNachF9;
    bool texteNachAdressen;
};
constexpr Fall kFaelle[] = {
    {G::Ja, true, false, false},   {G::NurLesen, true, false, true}, {G::NurSperre, false, true, true},
    {G::Fehlt, false, true, true}, {G::Gesperrt, false, true, true}, {G::Fehler, false, true, true},
};

TEST_F(KopfSpeicherGangTest, TheEditorOpensAfterAWrittenOrReadOnlyHeaderAndWrittenTextsCountAsUnchangedThen) {
    // A kind whose save writes the texts and whose position editor makes it read anew (the order's).
    KopfSpeicherGang gang;
    gang.anlegen(logik_, 1, {2, true, false, true});
    ASSERT_TRUE(gang.da());
    EXPECT_FALSE(gang.nurLesen());
    for (const Fall& f : kFaelle) {
        SCOPED_TRACE(int(f.gespeichert));
        positionen_ = {};
        adressen_ = {};

        markieren();
        EXPECT_EQ(gang.positionen(fenster_, f.gespeichert, texte_, 7), f.weiter);
        EXPECT_EQ(marken(), (std::array<bool, 2>{f.texteNachF9, f.texteNachF9}));
        EXPECT_EQ(gang.neuLesen(), f.weiter) << "the activation after the editor reads the header anew";
        EXPECT_FALSE(gang.neuLesen()) << "only the first activation after it";
        EXPECT_EQ(positionen_.geoeffnet, f.weiter ? 1 : 0);

        markieren();
        std::unique_ptr<QObject> editor;
        EXPECT_EQ(gang.adressen(editor, f.gespeichert, felder_, texte_), f.weiter);
        EXPECT_EQ(marken(), (std::array<bool, 2>{f.texteNachAdressen, f.texteNachAdressen}));
        EXPECT_EQ(editor != nullptr, f.weiter);
        EXPECT_EQ(adressen_.geoeffnet, f.weiter ? 1 : 0);
        EXPECT_FALSE(gang.neuLesen()) << "the address editor leaves the header as it is";
    }
}

TEST_F(KopfSpeicherGangTest,
       TheEditorsGetTheDocumentAndTheCustomerAsTheBoxHoldsItNowAndKeepTextsTheKindWrites) {
    // A kind whose texts are written by its own steps and whose address editor makes it read anew (the
    // purchase order's, here with the address editor only).
    KopfSpeicherGang gang;
    gang.anlegen(logik_, 1, {5, false, true, false});

    EXPECT_TRUE(gang.positionen(fenster_, G::Ja, texte_, 12));
    EXPECT_EQ(positionen_.pAktion, 5);
    EXPECT_EQ(positionen_.pCurrSaNr, 12);
    EXPECT_EQ(positionen_.pBackForm, &fenster_);
    EXPECT_FALSE(gang.neuLesen());
    EXPECT_EQ(marken(), (std::array<bool, 2>{true, true}));

    kunde_->setBoxText(QStringLiteral("MAIER"));
    std::unique_ptr<QObject> editor;
    EXPECT_TRUE(gang.adressen(editor, G::Ja, felder_, texte_));
    EXPECT_EQ(adressen_.StartMatch, QStringLiteral("MAIER"));
    EXPECT_TRUE(gang.neuLesen());
    EXPECT_EQ(marken(), (std::array<bool, 2>{true, true}));

    // Without a logic there is no course: nothing opens.
    KopfSpeicherGang ohne;
    EXPECT_FALSE(ohne.da());
    EXPECT_FALSE(ohne.positionen(fenster_, G::Ja, texte_, 12));
    EXPECT_EQ(positionen_.geoeffnet, 1);
}

}  // namespace KopfSpeicherGangTestDetail
