// A walk over every text and number box of every window of the window
// gallery and of the dialog registry, each built with its sample data in a
// project of three decimals: it types a text of umlauts, ß, € and German
// quotation marks filled up to the longest text the box takes, and a number
// with the project's decimals, then leaves the box. Every character the box
// keeps otherwise than typed, and every change its leaving makes, must have
// been told: by the box's rule (the capitals of an upper-casing box, the
// display format of a number box) or by a word (a beep with its reason, a
// message). Anything else fails the walk, and so does a bound box holding a
// character its Windows-1252 record field cannot keep.
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <iostream>

#include "base/core/AnsiCodec.h"
#include "base/core/CurrentProject.h"
#include "base/core/NumberFormats.h"
#include "base/core/NumberSettings.h"
#include "base/core/QuickPak.h"
#include "base/platform/Interaction.h"
#include "base/platform/StorageErrorHandler.h"
#include "base/storage/tests/RecordingProgress.h"
#include "shell/ui/tests/audit/WindowWalk.h"
#include "ui/core/InputMaskRules.h"
#include "ui/widgets/FeldBindung.h"
#include "ui/widgets/MaskedLineEdit.h"

namespace InputWalkTestDetail {

// Answers every question as no user would, and counts them: a message is a word.
class ZaehlendeAntworten : public zk::NoUserInteraction {
public:
    int messageBox(const zk::MessageRequest& r) override {
        ++fragen;
        return zk::NoUserInteraction::messageBox(r);
    }
    int fragen = 0;
};

// The text typed into a text box: the characters a German user types that
// plain ASCII lacks, then letters up to `laenge` (at most 80).
QString Text(int laenge) {
    QString t = QStringLiteral("äöüÄÖÜß€„“");
    const QString fuellung = QStringLiteral("Bad Müller ");
    const int n = std::min(laenge, 80);
    for (int i = 0; t.size() < n; ++i) t += fuellung.at(i % fuellung.size());
    return t.left(n);
}

// The number a number box's text reads as (thousands separators dropped).
std::optional<double> Wert(const QString& text) {
    QString t = zk::Compact(text);
    t.remove(zk::numberSettings().gTausenderTrenner);
    t.replace(zk::numberSettings().gDezimalTrenner, QStringLiteral("."));
    bool ok = false;
    const double v = t.toDouble(&ok);
    return ok ? std::optional<double>(v) : std::nullopt;
}

// Types `c` the way a German keyboard sends it.
void Taste(QWidget* w, QChar c) {
    if (c.unicode() < 128)
        QTest::keyClick(w, char(c.unicode()));
    else
        QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

class InputWalk : public zk::test::WindowWalk {
protected:
    void SetUp() override {
        WindowWalk::SetUp();
        // A project of three decimals: its amount boxes take three.
        zk::currentProject().gProjNk = 3;
        BIBModul01::G_InitZahlenFormate();
    }
    void TearDown() override {
        zk::currentProject().gProjNk = 2;
        BIBModul01::G_InitZahlenFormate();
        WindowWalk::TearDown();
    }

    // The walk over one box: each typed character kept as typed, kept by the
    // box's rule or refused with a word; the text as the box is left the
    // same, in its number format, or told. A plain line edit (no mask) is a
    // text box whose rule may be capitals.
    void box(const QString& wo, QLineEdit& b) {
        auto* maske = qobject_cast<zk::MaskedLineEdit*>(&b);
        const QString tag = maske ? maske->tag() : QStringLiteral("(plain)");
        const QString code = maske ? InputMaskRules::Code(tag) : QStringLiteral("a");
        const bool zahl = code == u"#";
        const bool text = code == u"A" || code == u"a" || code == u"M" || code == u"m" || code == u"F" ||
                          code == u"f" || code == u"\\";
        if (!zahl && !text) return;
        const bool gross = maske ? InputMaskRules::Grossbuchstaben(tag) : true;
        const auto inhalt = [&] { return maske ? maske->boxText() : b.text(); };
        // Innermost, over the main window's status bar: what the box says.
        zk::test::RecordingProgressScope status_;
        const QString getippt = zahl ? QStringLiteral("1234,567") : Text(b.maxLength());
        b.setFocus(Qt::TabFocusReason);
        if (maske)
            maske->setBoxText(QString());
        else
            b.clear();
        b.setCursorPosition(0);
        for (const QChar c : getippt) {
            const QString vorher = inhalt();
            const std::size_t gesagt = status_->calls.size();
            const int gefragt = antworten_->fragen;
            Taste(&b, c);
            const QString nachher = inhalt();
            const bool gemeldet = status_->calls.size() > gesagt || antworten_->fragen > gefragt;
            if (nachher == vorher + c || gemeldet) continue;
            if (gross && nachher == vorher + zk::UpperTbl(QString(c))) continue;
            funde_ << QStringLiteral("%1 (%2): „%3“ typed after „%4“ gives „%5“ without a word")
                          .arg(wo, tag, QString(c), vorher, nachher);
            return;
        }
        const QString vorVerlassen = inhalt();
        const std::size_t gesagt = status_->calls.size();
        const int gefragt = antworten_->fragen;
        b.clearFocus();
        const QString verlassen = inhalt();
        const bool gemeldet = status_->calls.size() > gesagt || antworten_->fragen > gefragt;
        const bool gleich = verlassen == vorVerlassen || verlassen.trimmed() == vorVerlassen.trimmed() ||
                            (zahl && Wert(verlassen) && Wert(verlassen) == Wert(vorVerlassen));
        if (!gleich && !gemeldet)
            funde_ << QStringLiteral("%1 (%2): „%3“ left as „%4“ without a word")
                          .arg(wo, tag, vorVerlassen, verlassen);
        // A box bound to a record field holds what the field keeps: Windows-1252 text.
        int verloren = 0;
        (void)zk::ToAnsi(verlassen, &verloren);
        if (!b.property(zk::kFeldBindung).toString().isEmpty() && verloren > 0)
            funde_ << QStringLiteral("%1 (%2): „%3“ holds %4 characters its record cannot keep")
                          .arg(wo, tag, verlassen)
                          .arg(verloren);
        geprueft_ << wo + QStringLiteral(" (") + tag + u')';
    }

    zk::InteractionSlot::Scope<ZaehlendeAntworten> antworten_;
    // A look-up a box starts on leaving finds no file of the sample
    // project's register: the storage dialog's Cancel.
    zk::StorageErrorHandlerSlot::Scope<zk::CancellingErrorHandler> speicherFehler_;
    QStringList funde_;
    QStringList geprueft_;
};

TEST_F(InputWalk, EveryTextAndNumberBoxKeepsWhatIsTypedOrSaysWhy) {
    jedesFenster([this](const QString& name, QWidget& w) {
        QList<QLineEdit*> felder;
        for (QLineEdit* b : w.findChildren<QLineEdit*>()) {
            // A combo box's or spin box's own edit belongs to its control.
            if (qobject_cast<QComboBox*>(b->parentWidget()) ||
                qobject_cast<QAbstractSpinBox*>(b->parentWidget()))
                continue;
            // The date and time boxes have their own walk.
            if (auto* m = qobject_cast<zk::MaskedLineEdit*>(b); m && !m->inputPattern().isEmpty()) continue;
            felder << b;
        }
        if (felder.isEmpty()) return;
        w.show();
        w.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&w)) << name.toStdString();
        for (QLineEdit* b : felder) {
            // A box on another page, or in a part that is off until an edit
            // mode, is typed into as once it is reached.
            for (QWidget* kind = b; kind && kind != &w; kind = kind->parentWidget()) {
                if (kind != b) kind->setEnabled(true);
                if (auto* seiten = qobject_cast<QStackedWidget*>(kind->parentWidget()))
                    seiten->setCurrentWidget(kind);
            }
            if (!b->isVisible() || !b->isEnabled() || b->isReadOnly()) continue;
            box(name + u'/' + b->objectName(), *b);
        }
        w.hide();
    });
    std::cout << "boxes walked: " << geprueft_.size() << ": "
              << geprueft_.join(QStringLiteral(" | ")).toStdString() << std::endl;
    for (const QString& f : funde_) ADD_FAILURE() << f.toStdString();
    for (const char* feld : {"Zk4AnbotsKopfFrm/Im_15", "Zk4RechKopfFrm/Im_0", "ADRBearbeitenFrm/Im(1)"})
        EXPECT_TRUE(geprueft_.filter(QString::fromLatin1(feld)).size() > 0) << feld;
}

}  // namespace InputWalkTestDetail
