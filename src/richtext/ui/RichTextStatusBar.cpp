#include "richtext/ui/RichTextStatusBar.h"

#include <QAbstractTextDocumentLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QTextBlock>
#include <QToolButton>

#include "richtext/ui/RichTextControl.h"
#include "ui/widgets/CommandConnect.h"

namespace zk::richtext {

RichTextStatusBar::RichTextStatusBar(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("TXStatBar1"));
    Spalte = new QLabel(this);
    Zeile = new QLabel(this);
    Seite = new QLabel(this);
    Zoom = new QLabel(this);
    Kleiner = new QToolButton(this);
    Kleiner->setText(QStringLiteral("-"));
    Groesser = new QToolButton(this);
    Groesser->setText(QStringLiteral("+"));
    for (QLabel* l : {Spalte, Zeile, Seite, Zoom}) l->setFrameShape(QFrame::StyledPanel);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Spalte);
    layout->addWidget(Zeile);
    layout->addWidget(Seite);
    layout->addStretch(1);
    layout->addWidget(Kleiner);
    layout->addWidget(Zoom);
    layout->addWidget(Groesser);
    zk::ConnectCommand(Groesser, &QToolButton::clicked, this, [this] { emit zoomStep(1); });
    zk::ConnectCommand(Kleiner, &QToolButton::clicked, this, [this] { emit zoomStep(2); });
    refresh();
}

void RichTextStatusBar::setControl(RichTextControl* control) {
    if (control_) disconnect(control_, nullptr, this, nullptr);
    control_ = control;
    if (control_) connect(control_, &QTextEdit::cursorPositionChanged, this, [this] { refresh(); });
    refresh();
}

void RichTextStatusBar::setCaptions(const QString& column, const QString& line, const QString& page) {
    captions_[0] = column;
    captions_[1] = line;
    captions_[2] = page;
    refresh();
}

void RichTextStatusBar::refresh() {
    int spalte = 1, zeile = 1, seite = 1, zoom = 100;
    if (control_) {
        const QTextCursor c = control_->textCursor();
        spalte = c.positionInBlock() + 1;
        zeile = c.blockNumber() + 1;
        zoom = control_->zoom();
        const int seiten = std::max(1, control_->pageCount());
        const QTextDocument* doc = control_->document();
        const double hoehe = doc->documentLayout()->documentSize().height();
        const double y = doc->documentLayout()->blockBoundingRect(c.block()).top();
        seite = hoehe > 0 ? std::clamp(int(y / hoehe * seiten) + 1, 1, seiten) : 1;
    }
    const auto zeigen = [](QLabel* l, const QString& caption, int wert) {
        l->setText(caption.isEmpty() ? QString::number(wert)
                                     : caption + QLatin1Char(' ') + QString::number(wert));
    };
    zeigen(Spalte, captions_[0], spalte);
    zeigen(Zeile, captions_[1], zeile);
    zeigen(Seite, captions_[2], seite);
    Zoom->setText(QString::number(zoom) + QStringLiteral(" %"));
}

}  // namespace zk::richtext
