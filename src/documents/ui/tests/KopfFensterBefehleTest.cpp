// The steps of F9 and "ID_ADR" after a header window's save in between:
// by what the save came to, whether the editor opens, whether the texts
// count as unchanged from there, and whether the next activation reads the
// header anew.
#include <QObject>
#include <QWidget>

#include <gtest/gtest.h>

#include <array>
#include <memory>

#include "documents/ui/KopfFensterBefehle.h"
#include "testsupport/Fixture.h"
#include "ui/core/DialogRegistry.h"

namespace KopfFensterBefehleTestDetail {

using G = zk::KopfLogikBasis::Gespeichert;

class KopfFensterBefehleTest : public zk::test::Fixture {
protected:
    KopfFensterBefehleTest() {
        for (const QString& name : {KopfFensterBefehle::kPositionen, KopfFensterBefehle::kAdressen})
            registry_->add(name, [this, name] {
                geoeffnet_.push_back(name);
                return std::make_unique<QObject>();
            });
    }
    zk::DialogRegistryScope registry_;
    QStringList geoeffnet_;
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

TEST_F(KopfFensterBefehleTest, TheEditorOpensAfterAWrittenOrReadOnlyHeaderAndTheTextsCountAsUnchangedThen) {
    for (const Fall& f : kFaelle) {
        SCOPED_TRACE(int(f.gespeichert));
        geoeffnet_.clear();
        EXPECT_EQ(KopfFensterBefehle::NachSpeichernWeiter(f.gespeichert), f.weiter);

        QWidget fenster;
        std::array<bool, 2> geaendert{true, true};
        bool neuLaden = false;
        KopfFensterBefehle::PositionenNachSpeichern(fenster, f.gespeichert, geaendert, 2, 7,
                                                    QStringLiteral("0020"), neuLaden);
        EXPECT_EQ(geaendert[0], f.texteNachF9);
        EXPECT_EQ(geaendert[1], f.texteNachF9);
        EXPECT_EQ(neuLaden, f.weiter) << "the activation after the editor reads the header anew";

        geaendert = {true, true};
        std::unique_ptr<QObject> editor;
        KopfFensterBefehle::AdressenNachSpeichern(editor, f.gespeichert, geaendert, QStringLiteral("HUBER"));
        EXPECT_EQ(geaendert[0], f.texteNachAdressen);
        EXPECT_EQ(geaendert[1], f.texteNachAdressen);
        EXPECT_EQ(editor != nullptr, f.weiter);
        if (editor) EXPECT_EQ(editor->property("StartMatch").toString(), QStringLiteral("HUBER"));

        const QStringList erwartet =
            f.weiter ? QStringList{KopfFensterBefehle::kPositionen, KopfFensterBefehle::kAdressen}
                     : QStringList{};
        EXPECT_EQ(geoeffnet_, erwartet);
    }
}

}  // namespace KopfFensterBefehleTestDetail
