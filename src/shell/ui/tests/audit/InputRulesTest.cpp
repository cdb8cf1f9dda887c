// Rules of input over every window of the window gallery and of the dialog
// registry, each built with its sample data: an input field bound to a
// record field takes no more than its record fields hold, Enter confirms a
// dialog with an Ok button, and every enabled button, toolbar item and menu
// entry does something when clicked (one whose command is not built yet is
// disabled).
#include <utility>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QWidgetAction>

#include <gtest/gtest.h>
#include <iostream>
#include <span>

#include "base/core/FolderSettings.h"
#include "base/core/ProgramIdentity.h"
#include "base/core/TextCatalogue.h"
#include "base/platform/Interaction.h"
#include "base/records/AddressRecords.h"
#include "base/records/DocumentRecords.h"
#include "base/records/PriceListRecords.h"
#include "base/records/ProjectHeaderRecords.h"
#include "base/storage/RecordFileStore.h"
#include "quickmenu/core/QuickMenueCls.h"
#include "shell/core/tests/RecordingPrograms.h"
#include "shell/core/tests/ShellFixture.h"
#include "shell/hooks/ShellCommands.h"
#include "shell/ui/MDIMain.h"
#include "shell/ui/MainWindowShell.h"
#include "shell/ui/tests/audit/GalleryList.h"
#include "shell/ui/tests/audit/ToolkitGallery.h"
#include "shell/ui/tests/audit/WindowWalk.h"
#include "testsupport/widgets/LayoutAudit.h"
#include "ui/core/DialogRegistry.h"
#include "ui/core/InputMaskRules.h"
#include "ui/core/WindowGallery.h"
#include "ui/dialogs/Tq4InputBoxFrm.h"
#include "ui/widgets/FeldBindung.h"
#include "ui/widgets/MaskedLineEdit.h"
#include "ui/widgets/QtDesktop.h"

namespace InputRulesTestDetail {

// The record types a window may bind a field to, by the name it gives them.
struct Satzart {
    const char* name;
    std::span<const GLTyp::FieldInfo> felder;
};
const Satzart kSatzarten[] = {
    {"ADRSatz", GLTyp::ADRSatz::kFields},
    {"AnspPersSatz", GLTyp::AnspPersSatz::kFields},
    {"AnbotKopf", GLTyp::AnbotKopf::kFields},
    {"AuftragKopf", GLTyp::AuftragKopf::kFields},
    {"RechnungKopf", GLTyp::RechnungKopf::kFields},
    {"BestellungKopf", GLTyp::BestellungKopf::kFields},
    {"LieferscheinKopf", GLTyp::LieferscheinKopf::kFields},
    {"PLKopf", GLTyp::PLKopf::kFields},
    {"PLSatz", GLTyp::PLSatz::kFields},
    {"ProjektKopfSatz", GLTyp::ProjektKopfSatz::kFields},
    {"TerminKopf", GLTyp::TerminKopf::kFields},
};

// The characters the bound fields "Satz.Feld1+Feld2" hold; -1 for a record
// type or field the tables lack.
int Breite(const QString& bindung) {
    const QString satz = bindung.section(QLatin1Char('.'), 0, 0);
    for (const Satzart& s : kSatzarten) {
        if (satz != QLatin1String(s.name)) continue;
        int breite = 0;
        for (const QString& feld : bindung.section(QLatin1Char('.'), 1).split(QLatin1Char('+'))) {
            const GLTyp::FieldInfo* f = GLTyp::FindField(s.felder, feld.toStdString());
            if (f == nullptr || f->kind != GLTyp::FieldKind::Text) return -1;
            breite += f->width;
        }
        return breite;
    }
    return -1;
}

// Fields with a use of Enter of their own, in dialogs whose Ok is the
// default button: Enter there keeps its use (a new paragraph, a search,
// the next field or cell) and neither presses Ok nor closes the dialog.
struct EnterFeld {
    const char* dialog;
    const char* feld;
};
const EnterFeld kEnterFelder[] = {
    {"Tq4RTFTextFrm", "Txt1"},    {"TextFrm", "TXT1"},       {"ADRSuchen3Frm", "Im"},
    {"Zk4PrLiSucheFrm", "I1"},    {"Zk4AnlegenFrm", "Im_0"}, {"frmZk4PreisGrLa", "EZuLo_0"},
    {"frmZk4PrLiMultiSel", "SS"},
};

// The shown Ok button of `w`, or none.
QPushButton* OkKnopf(QWidget& w) {
    for (QPushButton* b : w.findChildren<QPushButton*>())
        if (b->text() == zk::Txt(820) && b->isVisible()) return b;
    return nullptr;
}

// The number of connections to `signal` of `o`: what a click reaches.
struct Empfaenger : QObject {
    static int Zahl(const QObject* o, const char* signal) {
        int (QObject::*zaehlen)(const char*) const = &Empfaenger::receivers;
        return (o->*zaehlen)(signal);
    }
};

// True when a click on the enabled action `a` reaches something: the action
// itself, a menu of its own, or the menu or toolbar it stands in.
bool AktionAntwortet(const QAction* a) {
    // A separator, a text or a control of its own (whose buttons are checked as buttons).
    if (a->menu() || a->isSeparator() || a->isCheckable() || qobject_cast<const QWidgetAction*>(a))
        return true;
    if (Empfaenger::Zahl(a, SIGNAL(triggered(bool))) > 0) return true;
    for (const QObject* o : a->associatedObjects()) {
        if (qobject_cast<const QMenu*>(o) && Empfaenger::Zahl(o, SIGNAL(triggered(QAction*))) > 0)
            return true;
        if (qobject_cast<const QToolBar*>(o) && Empfaenger::Zahl(o, SIGNAL(actionTriggered(QAction*))) > 0)
            return true;
    }
    return false;
}

// True when a click on the enabled button `b` reaches something.
bool KnopfAntwortet(const QAbstractButton* b) {
    if (b->isCheckable()) return true;  // its state is the answer
    if (const auto* t = qobject_cast<const QToolButton*>(b); t && (t->defaultAction() || t->menu()))
        return true;
    if (const auto* box = qobject_cast<const QDialogButtonBox*>(b->parent()))
        return Empfaenger::Zahl(box, SIGNAL(accepted())) + Empfaenger::Zahl(box, SIGNAL(rejected())) +
                   Empfaenger::Zahl(box, SIGNAL(clicked(QAbstractButton*))) >
               0;
    return Empfaenger::Zahl(b, SIGNAL(clicked(bool))) + Empfaenger::Zahl(b, SIGNAL(pressed())) +
               Empfaenger::Zahl(b, SIGNAL(released())) >
           0;
}

class InputRules : public zk::test::WindowWalk {
protected:
    // Compares the limit of every bound field of `window` with its fields.
    void pruefen(const QString& name, QWidget& fenster) {
        QWidget* window = &fenster;
        for (const QLineEdit* box : window->findChildren<QLineEdit*>()) {
            const QString bindung = box->property(zk::kFeldBindung).toString();
            if (bindung.isEmpty()) continue;
            const QString wo = name + u'/' + box->objectName() + QStringLiteral(": ") + bindung;
            EXPECT_EQ(box->maxLength(), Breite(bindung)) << wo.toStdString();
            geprueft_ << wo;
        }
    }

    QStringList geprueft_;
};

TEST_F(InputRules, EveryBoundFieldTakesWhatItsRecordFieldHolds) {
    jedesFenster([this](const QString& name, QWidget& w) { pruefen(name, w); });
    // The walk reaches the windows whose fields were cut at saving before.
    for (const char* feld : {"Im(4): ADRSatz.Nam2", "Im3(8): AnspPersSatz.ApEmail",
                             "TWaehrung: PLKopf.Waehrung", "Im_3: ProjektKopfSatz.Waehrung"})
        EXPECT_TRUE(geprueft_.filter(QString::fromLatin1(feld)).size() > 0) << feld;
}

// A bound field of a short code (at most zk::kKurzesFeld characters) is no
// wider than what it takes, so that a longer text is not expected of it.
TEST_F(InputRules, EveryShortBoundFieldIsAsWideAsWhatItTakes) {
    QStringList geprueft;
    jedesFenster([&geprueft](const QString& name, QWidget& w) {
        QList<QLineEdit*> felder;
        for (QLineEdit* box : w.findChildren<QLineEdit*>()) {
            const int n = box->maxLength();
            if (!box->property(zk::kFeldBindung).toString().isEmpty() && n > 0 && n <= zk::kKurzesFeld)
                felder << box;
        }
        if (felder.isEmpty()) return;
        w.show();
        zk::test::Settle();
        for (QLineEdit* box : felder) {
            if (!box->isVisible()) continue;
            const QString wo = name + u'/' + box->objectName() + QStringLiteral(": ") +
                               box->property(zk::kFeldBindung).toString();
            // A short code may keep a little room of its own; a field stretched
            // across its row is far wider.
            EXPECT_LE(box->width(), zk::FeldBreiteFuer(*box, box->maxLength() + 4)) << wo.toStdString();
            geprueft << wo;
        }
        w.hide();
    });
    for (const char* feld : {"Zk4LiefKopfFrm/Im_0: LieferscheinKopf.Baust", "Zk4PrLiWaehFrm/TWaehrung",
                             "Zk4AnbotsKopfFrm/Im_15: AnbotKopf.BauVorh"})
        EXPECT_TRUE(geprueft.filter(QString::fromLatin1(feld)).size() > 0) << feld;
}

TEST_F(InputRules, EnterConfirmsEveryDialogWithAnOkButton) {
    QStringList dialoge;
    jedesFenster([&dialoge](const QString& name, QWidget& w) {
        if (!qobject_cast<QDialog*>(&w)) return;
        w.show();
        zk::test::Settle();
        if (const QPushButton* ok = OkKnopf(w)) {
            EXPECT_TRUE(ok->isDefault()) << name.toStdString() << "/" << ok->objectName().toStdString();
            dialoge << name;
        }
        w.hide();
    });
    for (const char* name : {"Zk4PrLiWaehFrm", "Zk4PrLiNkFrm", "ADRTelNrFrm", "ADRSuchen3Frm", "Optionen5Frm",
                             "frmSortSS: markierte Zeilen", "Zk4InfoFrm"})
        EXPECT_TRUE(dialoge.filter(QString::fromLatin1(name)).size() > 0) << name;
}

TEST_F(InputRules, EnterInAFieldWithAUseOfItsOwnKeepsThatUse) {
    // The fields' own answers (a search that finds nothing) go unanswered.
    zk::InteractionSlot::Scope<zk::NoUserInteraction> stumm;
    QStringList geprueft;
    jedesFenster([&geprueft](const QString& name, QWidget& w) {
        for (const EnterFeld& e : kEnterFelder) {
            if (zk::WindowGallery::ClassOf(name) != QLatin1String(e.dialog)) continue;
            w.show();
            zk::test::Settle();
            auto* feld = w.findChild<QWidget*>(QString::fromLatin1(e.feld));
            QPushButton* ok = OkKnopf(w);
            ASSERT_TRUE(feld && ok) << name.toStdString();
            feld->setFocus();
            QSignalSpy gedrueckt(ok, &QPushButton::clicked);
            QTest::keyClick(feld, Qt::Key_Return);
            zk::test::Settle();
            EXPECT_EQ(gedrueckt.count(), 0) << name.toStdString() << "/" << e.feld << " pressed Ok";
            EXPECT_TRUE(w.isVisible()) << name.toStdString() << "/" << e.feld << " closed the dialog";
            geprueft << QString::fromLatin1(e.dialog);
            w.hide();
        }
    });
    for (const EnterFeld& e : kEnterFelder)
        EXPECT_TRUE(geprueft.contains(QString::fromLatin1(e.dialog))) << e.dialog;
}

// Every date box of every window takes a date typed with its dots and one
// typed without them, with a one-digit day and month or a two-digit year,
// and shows it as "dd.mm.yyyy" once it is left; a date that is none leaves
// the box with the date it had.
TEST_F(InputRules, EveryDateBoxTakesADateWithAndWithoutDots) {
    // The windows' own answers to a changed field go unanswered.
    zk::InteractionSlot::Scope<zk::NoUserInteraction> stumm;
    QStringList datumsfelder;
    jedesFenster([&datumsfelder](const QString& name, QWidget& w) {
        QList<zk::MaskedLineEdit*> felder;
        for (zk::MaskedLineEdit* box : w.findChildren<zk::MaskedLineEdit*>()) {
            const QString code = InputMaskRules::Code(box->tag());
            // A digits field laid out as a time ("%%:%%") is no date box.
            const bool datum = box->inputPattern().isEmpty() || box->inputPattern().contains(u'.');
            if ((code == u"D" || code == u"d") && datum) felder << box;
        }
        if (felder.isEmpty()) return;
        w.show();
        w.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&w)) << name.toStdString();
        for (zk::MaskedLineEdit* box : felder) {
            // A box on another page, or in a part that is off until an edit
            // mode, is typed into as once it is reached; a box the window
            // itself keeps off or hidden in this sample is left.
            for (QWidget* kind = box; kind && kind != &w; kind = kind->parentWidget()) {
                if (kind != box) kind->setEnabled(true);
                if (auto* seiten = qobject_cast<QStackedWidget*>(kind->parentWidget()))
                    seiten->setCurrentWidget(kind);
            }
            const QString wo = name + u'/' + box->objectName();
            if (!box->isVisible() || !box->isEnabled() || box->locked()) {
                datumsfelder << wo + QStringLiteral(" (off in this sample)");
                continue;
            }
            const struct {
                const char* getippt;
                const char* datum;
            } formen[] = {{"15.12.2026", "15.12.2026"},
                          {"15122026", "15.12.2026"},
                          {"1.2.2026", "01.02.2026"},
                          {"15.12.26", "15.12.2026"},
                          {"151226", "15.12.2026"},
                          // A date that is none is refused and the box keeps the one it had.
                          {"31022026", "15.12.2026"}};
            for (const auto& f : formen) {
                box->setFocus(Qt::TabFocusReason);
                box->setBoxText(QString());
                box->setCursorPosition(0);
                QTest::keyClicks(box, QString::fromLatin1(f.getippt));
                box->clearFocus();
                EXPECT_EQ(box->boxText(), QString::fromLatin1(f.datum))
                    << wo.toStdString() << " typed " << f.getippt;
            }
            datumsfelder << wo +
                                (box->inputPattern().isEmpty() ? QStringLiteral(" (no pattern)") : QString());
        }
        w.hide();
    });
    // The input box asking for a date, as the mail book's "Posteingangsdatum
    // eingeben" opens it, confirmed with Enter.
    for (const auto& [getippt, datum] :
         {std::pair{"15.12.2026", "15.12.2026"}, std::pair{"15122026", "15.12.2026"},
          std::pair{"1.2.2026", "01.02.2026"}}) {
        Tq4InputBoxFrm box;
        box.setImText(1, QStringLiteral("19.12.2026"));
        box.setImText(2, 10);
        box.setImText(3, QStringLiteral("D"));
        box.show();
        box.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&box));
        QTest::keyClicks(QApplication::focusWidget(), QString::fromLatin1(getippt));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_EQ(box.p_Ok(), -1) << getippt;
        EXPECT_EQ(box.Eingabe(), QString::fromLatin1(datum)) << "Tq4InputBoxFrm typed " << getippt;
    }
    datumsfelder << QStringLiteral("Tq4InputBoxFrm/Im (tag D, no pattern)");
    std::cout << "date boxes: " << datumsfelder.join(QStringLiteral(", ")).toStdString() << std::endl;
    for (const char* feld : {"POSelektionenFrm/Im0", "Zk4TerminKopfFrm/Im_0", "Zk4AnbotsKopfFrm/Im_3",
                             "Zk4RechKopfFrm/Im_3", "ADRBearbeitenFrm/Im2(7) (no pattern)"})
        EXPECT_TRUE(datumsfelder.contains(QString::fromLatin1(feld))) << feld;
}

TEST_F(InputRules, EveryEnabledButtonAndEntryAnswersAClick) {
    QStringList stumm;
    jedesFenster([&stumm](const QString& name, QWidget& w) {
        for (const QAbstractButton* b : w.findChildren<QAbstractButton*>())
            if (b->isEnabled() && !b->isHidden() && !KnopfAntwortet(b))
                stumm << name + QStringLiteral(": button ") + b->objectName() + u' ' + b->text();
        QList<QAction*> aktionen = w.findChildren<QAction*>();
        for (const QAction* a : aktionen)
            if (a->isEnabled() && a->isVisible() && !a->associatedObjects().isEmpty() && !AktionAntwortet(a))
                stumm << name + QStringLiteral(": entry ") + a->objectName() + u' ' + a->text();
    });
    for (const QString& s : stumm) ADD_FAILURE() << s.toStdString() << ": nothing answers its click";
}

}  // namespace InputRulesTestDetail
