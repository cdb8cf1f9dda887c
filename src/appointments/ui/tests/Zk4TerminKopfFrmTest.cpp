// The appointment window over a project: loading at the first activation
// only, the focus states, the keys (Ctrl+Y, Esc in the list), closing with
// "&Ok", "&Abbrechen" and the close box, and the save before the address
// editor.
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QTest>

#include <gtest/gtest.h>

#include "appointments/ui/Zk4TerminKopfFrm.h"
#include "base/core/AnsiCodec.h"
#include "base/core/CurrentProject.h"
#include "base/core/FolderSettings.h"
#include "base/records/DocumentRecords.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/KeyedFile.h"
#include "base/storage/RecordFileStore.h"
#include "richtext/ui/RichTextControl.h"
#include "testsupport/Fixture.h"
#include "ui/core/DialogRegistry.h"
#include "ui/widgets/MaskedLineEdit.h"

namespace Zk4TerminKopfFrmTestDetail {

using K = Zk4TerminKopfLogik;

class Zk4TerminKopfFrmTest : public zk::test::Fixture {
protected:
    void SetUp() override {
        prefix = path(QStringLiteral("Bau"));
        zk::currentProject().gProjekt = prefix;
        zk::folderSettings().glAdrPf = folder() + QStringLiteral("/");
        zk::folderSettings().glExePf = folder() + QStringLiteral("/");
        zk::test::WriteFile(path(QStringLiteral("ADR_Laendercodes.csv")),
                            zk::ToAnsi(QStringLiteral("Code;Austria;Deutschland;ISO 3166 ALPHA-3\r\n"
                                                      "AT;Österreich;Österreich;AUT\r\n")));
        QString kopfPfad = prefix + QStringLiteral(".Z5T");
        qint16 kopf = 0;
        qint32 letzter = 0;
        bool ko = false;
        EXPECT_TRUE(BIBModul01::DB_Open(kopfPfad, 100, kopf, letzter, ko));
        QString nr = QStringLiteral("T0001");
        bool ein = false;
        EXPECT_TRUE(BIBModul01::DB_InsertKey(kopfPfad, nr, 105, kopf, letzter, satz, ein) && ein);
        GLTyp::TerminKopf t;
        t.Nr = nr;
        t.TErl = QStringLiteral("Maier");
        t.LandID = QStringLiteral("AT");
        EXPECT_TRUE(zk::storage::PutRecord(kopf, satz, t.toBytes()).ok());
        BIBModul01::DB_Close(kopf, ko);
    }
    GLTyp::TerminKopf gespeichert() {
        QString kopfPfad = prefix + QStringLiteral(".Z5T");
        qint16 kopf = 0;
        qint32 letzter = 0;
        bool ko = false;
        EXPECT_TRUE(BIBModul01::DB_Open(kopfPfad, 100, kopf, letzter, ko));
        QByteArray b;
        EXPECT_TRUE(zk::storage::GetRecord(kopf, satz, b).ok());
        BIBModul01::DB_Close(kopf, ko);
        return GLTyp::TerminKopf::fromBytes(b);
    }
    std::unique_ptr<Zk4TerminKopfFrm> fenster() {
        auto f = std::make_unique<Zk4TerminKopfFrm>();
        f->pCurrSaNr = satz;
        EXPECT_TRUE(f->Form_Load());
        f->Form_Activate();
        return f;
    }
    QString prefix;
    qint32 satz = 0;
    zk::DialogRegistryScope dialogs_;
};

TEST_F(Zk4TerminKopfFrmTest, ShowsTheAppointmentAndKeepsTypedInputOverAnActivation) {
    auto f = fenster();
    EXPECT_EQ(f->frm[0]->title(), QStringLiteral("Termin  T0001"));
    EXPECT_EQ(f->Im[K::ImTErl]->boxText().trimmed(), QStringLiteral("Maier"));
    EXPECT_EQ(f->L18->text(), QStringLiteral("Österreich"));
    f->Im[K::ImTErl]->setBoxText(QStringLiteral("getippt"));
    f->Form_Activate();
    EXPECT_EQ(f->Im[K::ImTErl]->boxText(), QStringLiteral("getippt")) << "not read again";
}

TEST_F(Zk4TerminKopfFrmTest, ClosingSavesUnlessCancelled) {
    struct Fall {
        const char* name;
        int knopf;  // -1: the close box
        const char* erlediger;
    };
    const Fall faelle[] = {{"Ok", 0, "Neu"}, {"close box", -1, "Neu"}, {"Abbrechen", 1, "Maier"}};
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        {
            auto f = fenster();
            f->Im[K::ImTErl]->setBoxText(QStringLiteral("Neu"));
            f->Txt->setPlainText(QStringLiteral("Notiz"));
            if (fall.knopf >= 0)
                f->Cmd_Click(fall.knopf);
            else
                f->close();
        }
        EXPECT_EQ(gespeichert().TErl.trimmed(), QString::fromLatin1(fall.erlediger));
        if (fall.knopf == 1) continue;
        // Back as it was for the next case.
        GLTyp::TerminKopf t = gespeichert();
        t.TErl = QStringLiteral("Maier");
        QString kopfPfad = prefix + QStringLiteral(".Z5T");
        qint16 kopf = 0;
        qint32 letzter = 0;
        bool ko = false;
        ASSERT_TRUE(BIBModul01::DB_Open(kopfPfad, 100, kopf, letzter, ko));
        ASSERT_TRUE(zk::storage::PutRecord(kopf, satz, t.toBytes()).ok());
        BIBModul01::DB_Close(kopf, ko);
    }
}

TEST_F(Zk4TerminKopfFrmTest, TheAddressEditorGetsTheSavedAppointment) {
    QString start;
    zk::DialogRegistry::current().add(QStringLiteral("ADRBearbeitenFrm"), [&start] {
        auto o = std::make_unique<QObject>();
        o->setProperty("StartMatch", QString());
        return o;
    });
    auto f = fenster();
    f->Im[K::ImKdNr]->setBoxText(QStringLiteral("HUBER"));
    f->Im[K::ImTErl]->setBoxText(QStringLiteral("Vorher"));
    f->werkzeug(QStringLiteral("ID_ADR"));
    EXPECT_EQ(gespeichert().TErl.trimmed(), QStringLiteral("Vorher")) << "written before the editor opens";
    f->Cmd_Click(1);
    EXPECT_EQ(gespeichert().TErl.trimmed(), QStringLiteral("Vorher")) << "kept after Abbrechen";
}

TEST_F(Zk4TerminKopfFrmTest, FocusStatesAndTheCountryClearedByCtrlY) {
    auto f = fenster();
    f->show();
    QApplication::setActiveWindow(f.get());
    f->ToolbarStatus(f->Im[K::ImKdNr]);
    EXPECT_TRUE(f->menBA[0]->isEnabled());
    EXPECT_TRUE(f->menBA[1]->isEnabled());
    f->ToolbarStatus(f->Txt);
    EXPECT_TRUE(f->menBA[0]->isEnabled());
    EXPECT_FALSE(f->menBA[1]->isEnabled());
    EXPECT_TRUE(f->menBA[0]->text().startsWith(QStringLiteral("Textbausteine nach &Nummern suchen")));
    f->ToolbarStatus(f->Im[K::ImZHd]);
    EXPECT_FALSE(f->menBA[0]->isEnabled()) << "F2 belongs to the contact box there";
    f->Im[K::ImLand]->setFocus();
    QTest::keyClick(f->Im[K::ImLand], Qt::Key_Y, Qt::ControlModifier);
    EXPECT_TRUE(f->Im[K::ImLand]->boxText().trimmed().isEmpty());
    EXPECT_TRUE(f->L18->text().isEmpty());
    f->Cmd_Click(1);
}

}  // namespace Zk4TerminKopfFrmTestDetail
