#include "richtext/ui/SpellCheckFrm.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

#include "base/platform/Interaction.h"
#include "richtext/core/SpellChecker.h"
#include "ui/widgets/CommandConnect.h"

namespace zk::richtext {

SpellCheckFrm::SpellCheckFrm(std::unique_ptr<SpellChecker> checker, QTextDocument& document,
                             std::function<void(const QTextCursor&)> show, QWidget* parent)
    : QDialog(parent), checker_(std::move(checker)), run_(document, *checker_), show_(std::move(show)) {
    setObjectName(QStringLiteral("SpellCheckFrm"));
    setWindowTitle(QStringLiteral("Rechtschreibprüfung"));
    Wort = new QLabel(this);
    Wort->setObjectName(QStringLiteral("Wort"));
    Ersatz = new QLineEdit(this);
    Ersatz->setObjectName(QStringLiteral("Ersatz"));
    Vorschlaege = new QListWidget(this);
    Vorschlaege->setObjectName(QStringLiteral("Vorschlaege"));
    const auto knopf = [this](const QString& text, const QString& name) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(name);
        b->setAutoDefault(false);
        return b;
    };
    Ersetzen = knopf(QStringLiteral("&Ersetzen"), QStringLiteral("Ersetzen"));
    Ersetzen->setDefault(true);
    Ignorieren = knopf(QStringLiteral("&Ignorieren"), QStringLiteral("Ignorieren"));
    AlleIgnorieren = knopf(QStringLiteral("&Alle ignorieren"), QStringLiteral("AlleIgnorieren"));
    Hinzufuegen = knopf(QStringLiteral("&Hinzufügen"), QStringLiteral("Hinzufuegen"));
    Schliessen = knopf(QStringLiteral("&Schließen"), QStringLiteral("Schliessen"));

    auto* knoepfe = new QVBoxLayout;
    for (QPushButton* b : {Ersetzen, Ignorieren, AlleIgnorieren, Hinzufuegen}) knoepfe->addWidget(b);
    knoepfe->addStretch(1);
    knoepfe->addWidget(Schliessen);
    auto* layout = new QGridLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Nicht im Wörterbuch:"), this), 0, 0);
    layout->addWidget(Wort, 0, 1);
    layout->addWidget(new QLabel(QStringLiteral("Ändern in:"), this), 1, 0);
    layout->addWidget(Ersatz, 1, 1);
    layout->addWidget(Vorschlaege, 2, 0, 1, 2);
    layout->addLayout(knoepfe, 0, 2, 3, 1);

    connect(Vorschlaege, &QListWidget::currentTextChanged, Ersatz, &QLineEdit::setText);
    connect(Vorschlaege, &QListWidget::itemDoubleClicked, Ersetzen, &QPushButton::click);
    zk::ConnectCommand(Ersetzen, &QPushButton::clicked, this, [this] {
        if (!Ersatz->text().isEmpty()) run_.replace(Ersatz->text());
        weiter();
    });
    zk::ConnectCommand(Ignorieren, &QPushButton::clicked, this, [this] { weiter(); });
    zk::ConnectCommand(AlleIgnorieren, &QPushButton::clicked, this, [this] {
        run_.ignoreAll();
        weiter();
    });
    zk::ConnectCommand(Hinzufuegen, &QPushButton::clicked, this, [this] {
        run_.accept();
        weiter();
    });
    zk::ConnectCommand(Schliessen, &QPushButton::clicked, this, &QDialog::reject);
    weiter();
}

SpellCheckFrm::~SpellCheckFrm() = default;

void SpellCheckFrm::weiter() {
    if (!run_.next()) {
        atEnd_ = true;
        if (isVisible())
            accept();
        else
            setResult(QDialog::Accepted);
        return;
    }
    Wort->setText(run_.wordText());
    Vorschlaege->clear();
    Vorschlaege->addItems(run_.suggestions());
    Ersatz->setText(Vorschlaege->count() > 0 ? Vorschlaege->item(0)->text() : run_.wordText());
    if (show_) show_(run_.word());
}

void RechtschreibungPruefen(QWidget& editor, QTextDocument& document) {
    std::unique_ptr<SpellChecker> checker;
    if (const auto& open = SpellCheckServiceSlot::get().open) checker = open();
    if (!checker) {
        MsgBox(QStringLiteral("Für die Rechtschreibprüfung ist kein Wörterbuch installiert."),
               MsgStyle::vbInformation | MsgStyle::vbOKOnly);
        return;
    }
    const auto zeigen = [&editor](const QTextCursor& word) {
        if (auto* rich = qobject_cast<QTextEdit*>(&editor)) rich->setTextCursor(word);
        if (auto* plain = qobject_cast<QPlainTextEdit*>(&editor)) plain->setTextCursor(word);
    };
    SpellCheckFrm frm(std::move(checker), document, zeigen, editor.window());
    const QString fertig = QStringLiteral("Die Rechtschreibprüfung ist abgeschlossen.");
    if (frm.atEnd()) {
        MsgBox(fertig, MsgStyle::vbInformation | MsgStyle::vbOKOnly);
        return;
    }
    const int ergebnis = Interaction::current().runWindow(frm);
    if (ergebnis == QDialog::Accepted) MsgBox(fertig, MsgStyle::vbInformation | MsgStyle::vbOKOnly);
}

}  // namespace zk::richtext
