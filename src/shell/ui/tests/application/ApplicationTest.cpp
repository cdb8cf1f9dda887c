// The program's application object: an exception that an event handler lets
// escape is reported through the common error report and the program goes
// on. The test binary has a main() of its own, because the object under
// test must be the process's application.
#include <QAction>
#include <QEventLoop>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <new>
#include <stdexcept>

#include "shell/ui/Application.h"
#include "testsupport/Fixture.h"
#include "testsupport/TestEnvironment.h"
#include "ui/widgets/CommandConnect.h"

namespace ApplicationTestDetail {

const QEvent::Type kWirf = static_cast<QEvent::Type>(QEvent::User + 1);

// An object whose event handler throws what it is told to, once per event of
// the type kWirf, and counts the other events it receives.
class Werfer : public QObject {
public:
    std::function<void()> wurf;
    int andere = 0;

protected:
    bool event(QEvent* e) override {
        if (e->type() == kWirf) wurf();
        if (e->type() == QEvent::User) ++andere;
        return QObject::event(e);
    }
};

class ApplicationTest : public zk::test::Fixture {
protected:
    // The one message box shown so far.
    QString meldung() {
        EXPECT_EQ(ui().shownMessages().size(), 1u);
        return ui().shownMessages().empty() ? QString() : ui().shownMessages().back().text;
    }
};

TEST_F(ApplicationTest, AnEscapedErrorIsReportedWithItsNumberAndPlace) {
    const struct {
        const char* fall;
        std::function<void()> wurf;
        const char* nummer;
        const char* beschreibung;
    } faelle[] = {
        {"runtime_error", [] { throw std::runtime_error("Satz kaputt"); }, "51", "Satz kaputt"},
        {"out_of_range", [] { throw std::out_of_range("Zeile 12"); }, "9", "Zeile 12"},
        {"bad_alloc", [] { throw std::bad_alloc(); }, "7", "std::bad_alloc"},
        {"anything", [] { throw 42; }, "51", "Unbekannter Fehler"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        zk::test::InteractionScope antworten;
        Werfer werfer;
        werfer.setObjectName(QStringLiteral("Zk4ProjVerwFrm"));
        werfer.wurf = f.wurf;
        antworten->expectMessage(QString::fromUtf8(f.beschreibung));
        QEvent e(kWirf);
        EXPECT_FALSE(QCoreApplication::sendEvent(&werfer, &e))
            << "an event whose handler threw is not handled";
        ASSERT_EQ(antworten->shownMessages().size(), 1u);
        const zk::MessageRequest& m = antworten->shownMessages().front();
        EXPECT_TRUE(
            m.text.contains(QStringLiteral(": ") + QString::fromUtf8(f.nummer) + QStringLiteral("\r\n")))
            << m.text.toStdString();
        EXPECT_TRUE(m.text.endsWith(QStringLiteral(": Zk4ProjVerwFrm.") + QString::number(kWirf)))
            << m.text.toStdString();
        EXPECT_EQ(m.title, QStringLiteral("Error"));
    }
}

TEST_F(ApplicationTest, ThePlaceNamesTheReceiverAndTheEvent) {
    QObject ohneName;
    QEvent e(QEvent::MouseButtonRelease);
    EXPECT_EQ(zk::EreignisOrt(&ohneName, &e), QStringLiteral("QObject.MouseButtonRelease"));
    ohneName.setObjectName(QStringLiteral("MDIMain"));
    EXPECT_EQ(zk::EreignisOrt(&ohneName, &e), QStringLiteral("MDIMain.MouseButtonRelease"));
}

TEST_F(ApplicationTest, TheEventLoopGoesOnAfterAHandlerThrew) {
    Werfer werfer;
    int wuerfe = 0;
    werfer.wurf = [&] {
        ++wuerfe;
        throw std::runtime_error("im Ereignis");
    };
    ui().expectMessage(QStringLiteral("im Ereignis"));
    ui().expectMessage(QStringLiteral("im Zeitgeber"));

    QEventLoop schleife;
    // A posted event whose handler throws, then a timer whose slot throws,
    // then events and a timer that must still arrive, and the end of the loop.
    QCoreApplication::postEvent(&werfer, new QEvent(kWirf));
    QTimer::singleShot(0, &werfer, [] { throw std::runtime_error("im Zeitgeber"); });
    QCoreApplication::postEvent(&werfer, new QEvent(QEvent::User));
    bool spaeter = false;
    QTimer::singleShot(20, &schleife, [&] {
        spaeter = true;
        QCoreApplication::postEvent(&werfer, new QEvent(QEvent::User));
        QTimer::singleShot(0, &schleife, [&] { schleife.exit(3); });
    });
    QTimer notbremse;
    notbremse.setSingleShot(true);
    QObject::connect(&notbremse, &QTimer::timeout, &schleife, [&] { schleife.exit(-1); });
    notbremse.start(5000);

    EXPECT_EQ(schleife.exec(), 3);
    EXPECT_EQ(wuerfe, 1);
    EXPECT_TRUE(spaeter);
    EXPECT_EQ(werfer.andere, 2);
    EXPECT_EQ(ui().shownMessages().size(), 2u);
}

// A button's command wired through the command guard: the exception ends in
// the slot, before Qt's mouse handling, and is reported with the window and
// the button as its place; the button is released and works again.
TEST_F(ApplicationTest, AButtonWhoseCommandThrewStillWorks) {
    QWidget fenster;
    fenster.setObjectName(QStringLiteral("MDIMain"));
    auto* knopf = new QPushButton(QStringLiteral("Anbote"), &fenster);
    knopf->setObjectName(QStringLiteral("cmdAnbote"));
    fenster.show();
    int klicks = 0;
    zk::ConnectCommand(knopf, &QPushButton::clicked, &fenster, [&] {
        if (++klicks == 1) throw std::runtime_error("Anbote nicht lesbar");
    });
    ui().expectMessage(QStringLiteral("Anbote nicht lesbar"));
    QTest::mouseClick(knopf, Qt::LeftButton);
    ASSERT_EQ(ui().shownMessages().size(), 1u);
    EXPECT_TRUE(ui().shownMessages().front().text.endsWith(QStringLiteral(": MDIMain.cmdAnbote")))
        << ui().shownMessages().front().text.toStdString();
    QTest::mouseClick(knopf, Qt::LeftButton);
    EXPECT_EQ(klicks, 2);
    EXPECT_FALSE(knopf->isDown());
}

// A member function as the command, taking the signal's argument or none.
TEST_F(ApplicationTest, TheGuardCallsAMemberFunctionWithOrWithoutTheSignalsArgument) {
    struct Fenster : QWidget {
        QString zuletzt;
        void befehl(const QString& key) {
            zuletzt = key;
            if (key == QStringLiteral("LOESCHEN")) throw std::out_of_range("Zeile 0");
        }
        void ohne() { zuletzt = QStringLiteral("ohne"); }
    } fenster;
    fenster.setObjectName(QStringLiteral("Zk4CRMFrm"));
    QAction aktion(&fenster);
    aktion.setObjectName(QStringLiteral("mnuOhne"));
    zk::ConnectCommand(&aktion, &QAction::triggered, &fenster, &Fenster::ohne);
    aktion.trigger();
    EXPECT_EQ(fenster.zuletzt, QStringLiteral("ohne"));

    QTimer zeitgeber;  // a signal with an argument: objectNameChanged(QString)
    zk::ConnectCommand(&zeitgeber, &QObject::objectNameChanged, &fenster, &Fenster::befehl);
    zeitgeber.setObjectName(QStringLiteral("NEU"));
    EXPECT_EQ(fenster.zuletzt, QStringLiteral("NEU"));
    ui().expectMessage(QStringLiteral("Zeile 0"));
    zeitgeber.setObjectName(QStringLiteral("LOESCHEN"));
    ASSERT_EQ(ui().shownMessages().size(), 1u);
    EXPECT_TRUE(ui().shownMessages().front().text.contains(QStringLiteral(": 9\r\n")));
    EXPECT_TRUE(ui().shownMessages().front().text.endsWith(QStringLiteral(": Zk4CRMFrm.LOESCHEN")));
}

}  // namespace ApplicationTestDetail

int main(int argc, char** argv) {
    zk::test::PrepareTestProcess();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    zk::Application app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
