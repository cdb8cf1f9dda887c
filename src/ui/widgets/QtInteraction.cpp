#include "ui/widgets/QtInteraction.h"

#include <QApplication>
#include <QDialog>
#include <QEventLoop>
#include <QFileDialog>
#include <QInputDialog>
#include <QLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QSet>
#include <QStandardPaths>
#include <QTimer>
#include <QWindow>

#include "base/core/ProgramIdentity.h"
#include "ui/widgets/MainWindowAccess.h"
#include "ui/widgets/TitleWidth.h"
#include "ui/widgets/WindowCentring.h"

namespace zk {

namespace QtInteractionDetail {

QMessageBox::StandardButton ButtonOf(int answer) {
    switch (answer) {
        case MsgAnswer::vbOK: return QMessageBox::Ok;
        case MsgAnswer::vbCancel: return QMessageBox::Cancel;
        case MsgAnswer::vbAbort: return QMessageBox::Abort;
        case MsgAnswer::vbRetry: return QMessageBox::Retry;
        case MsgAnswer::vbIgnore: return QMessageBox::Ignore;
        case MsgAnswer::vbYes: return QMessageBox::Yes;
        case MsgAnswer::vbNo: return QMessageBox::No;
        default: return QMessageBox::NoButton;
    }
}

// A window that is shown on the screen: a place to centre over.
bool Sichtbar(const QWidget* w) { return w && w->isVisible() && !w->testAttribute(Qt::WA_DontShowOnScreen); }

QMessageBox::Icon IconOf(int style) {
    switch (MsgStyle::IconOf(style)) {
        case MsgStyle::vbCritical: return QMessageBox::Critical;
        case MsgStyle::vbQuestion: return QMessageBox::Question;
        case MsgStyle::vbExclamation: return QMessageBox::Warning;
        case MsgStyle::vbInformation: return QMessageBox::Information;
        default: return QMessageBox::NoIcon;
    }
}

// Puts the focus into the file name of a file chooser as it is shown, before
// anything the user types reaches it.
class DateinameFokus : public QObject {
public:
    explicit DateinameFokus(QFileDialog& dialog) : dialog_(dialog) { dialog.installEventFilter(this); }
    ~DateinameFokus() override { dialog_.removeEventFilter(this); }
    DateinameFokus(const DateinameFokus&) = delete;
    DateinameFokus& operator=(const DateinameFokus&) = delete;

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &dialog_ && event->type() == QEvent::Show) {
            dialog_.activateWindow();
            if (auto* name = dialog_.findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
                name->setFocus(Qt::OtherFocusReason);
        }
        return false;
    }

private:
    QFileDialog& dialog_;
};

// While a modal window is up, it keeps the activation: a window manager
// that activates late may give it to the window the user clicked (the
// window the command came from) after the modal window came up, and the
// keys typed at once would go to a window the modal one blocks and be lost.
// The program's windows that were there before it hand the activation back
// to it; its own menus and windows opened over it, and other programs, keep
// theirs.
class BleibtAktiv {
public:
    explicit BleibtAktiv(QWidget* modal) : modal_(modal) {
        if (!modal) return;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w != modal && w->isVisible()) vorher_.push_back(w);
        verbindung_ = QObject::connect(qApp, &QGuiApplication::focusWindowChanged, qApp,
                                       [this](QWindow* fenster) { pruefen(fenster); });
    }
    ~BleibtAktiv() { QObject::disconnect(verbindung_); }
    BleibtAktiv(const BleibtAktiv&) = delete;
    BleibtAktiv& operator=(const BleibtAktiv&) = delete;

private:
    void pruefen(QWindow* fenster) {
        if (!fenster || !modal_ || !modal_->isVisible()) return;
        if (QApplication::activeModalWidget() != modal_) return;
        for (QWidget* w : std::as_const(vorher_)) {
            if (!w || w->windowHandle() != fenster) continue;
            const QPointer<QWidget> modal = modal_;
            QTimer::singleShot(0, modal, [modal] {
                if (!modal || !modal->isVisible() || QApplication::activeModalWidget() != modal) return;
                modal->activateWindow();
                if (QWidget* fokus = modal->focusWidget()) fokus->setFocus(Qt::ActiveWindowFocusReason);
            });
            return;
        }
    }

    QPointer<QWidget> modal_;
    QList<QPointer<QWidget>> vorher_;
    QMetaObject::Connection verbindung_;
};

// The folder a chooser starts in: the request's; when it is not there, the
// nearest folder above it that is, and without any the user's documents
// folder (or home) — never the program's working folder, where a chooser
// given no folder would start.
QString StartOrdner(const QString& ordner) {
    QString d = ordner.trimmed();
    while (!d.isEmpty() && !QFileInfo(d).isDir()) {
        const QString oben = QFileInfo(QDir::cleanPath(d)).path();
        if (oben == d || oben == QStringLiteral("."))
            d.clear();
        else
            d = oben;
    }
    if (!d.isEmpty()) return d;
    const QString dokumente = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return !dokumente.isEmpty() && QFileInfo(dokumente).isDir() ? dokumente : QDir::homePath();
}

// The file chooser: the folder, the proposed name and the filter of the
// request. It opens with the focus in its file name, also when the window the
// command came from held the focus in a field of its own, so that a name
// typed at once is not lost. The chosen paths; none when cancelled. `typ`
// (when given) receives the entry of the filter the user picked.
QStringList DateienWaehlen(QWidget* eltern, const FileRequest& request, QFileDialog::FileMode modus,
                           QFileDialog::Options optionen, QString* typ = nullptr) {
    const QString ordner = StartOrdner(request.folder);
    const QString start = modus == QFileDialog::Directory ? ordner : QDir(ordner).filePath(request.fileName);
    QFileDialog dialog(eltern, request.title, start, request.filter);
    dialog.setFileMode(modus);
    // The desktop's own chooser may open without the focus in its name field
    // and loses what is typed at once; this one is ours to focus.
    dialog.setOptions(optionen | QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(request.kind == FileRequest::Save ? QFileDialog::AcceptSave
                                                           : QFileDialog::AcceptOpen);
    DateinameFokus fokus(dialog);
    const BleibtAktiv aktiv(&dialog);
    if (dialog.exec() != QDialog::Accepted) return {};
    if (typ) *typ = dialog.selectedNameFilter();
    return dialog.selectedFiles();
}

// A window of the program's own: a plain window or a dialog (no menu, tooltip or splash).
bool EigenesFenster(const QWidget& w) { return w.windowType() == Qt::Window || w.windowType() == Qt::Dialog; }

// The window the user worked in when a modal window of the window runner
// came up gets the keys back when that one ends, its focus where it stood.
// A window without a parent is made transient for it, so that the window
// manager gives the activation back too; but when the run opened a window
// of its own, that one keeps it.
class FensterZurueck {
public:
    explicit FensterZurueck(QWidget* modal)
        : fenster_(QApplication::activeWindow()), fokus_(QApplication::focusWidget()) {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && EigenesFenster(*w)) vorher_.insert(w);
        if (!modal || !fenster_ || fenster_ == modal || !modal->isWindow() || modal->parentWidget()) return;
        modal->createWinId();
        if (QWindow* eigenes = modal->windowHandle())
            if (QWindow* ueber = fenster_->windowHandle()) eigenes->setTransientParent(ueber);
    }
    ~FensterZurueck() {
        if (!fenster_ || !fenster_->isVisible()) return;
        if (QWidget* modal = QApplication::activeModalWidget(); modal && modal != fenster_) return;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && EigenesFenster(*w) && !vorher_.contains(w)) return;
        fenster_->activateWindow();
        if (fokus_ && fokus_->isVisible() && fokus_->window() == fenster_ && !fenster_->focusWidget())
            fokus_->setFocus(Qt::ActiveWindowFocusReason);
    }
    FensterZurueck(const FensterZurueck&) = delete;
    FensterZurueck& operator=(const FensterZurueck&) = delete;

private:
    QPointer<QWidget> fenster_;
    QPointer<QWidget> fokus_;
    QSet<QWidget*> vorher_;
};

}  // namespace QtInteractionDetail

QWidget* QtInteraction::parentWindow() {
    QWidget* w = QApplication::activeModalWidget();
    if (!w) w = QApplication::activeWindow();
    // A run behind a menu entry that never shows gives no place: a box of
    // its own opens over the main window instead of wherever it stands.
    if (!QtInteractionDetail::Sichtbar(w)) w = zk::HauptfensterWidget();
    return QtInteractionDetail::Sichtbar(w) ? w : nullptr;
}

int QtInteraction::messageBox(const MessageRequest& request) {
    using namespace QtInteractionDetail;
    QMessageBox box(IconOf(request.style),
                    request.title.isEmpty() ? programIdentity().gProgName : request.title, request.text,
                    QMessageBox::NoButton, parentWindow());
    const QList<int> answers = AnswersOfStyle(request.style);
    for (int a : answers) box.addButton(ButtonOf(a));
    const int defaultIndex = MsgStyle::DefaultButtonOf(request.style);
    box.setDefaultButton(ButtonOf(answers.value(defaultIndex, answers.first())));
    if (answers.contains(MsgAnswer::vbCancel)) box.setEscapeButton(QMessageBox::Cancel);
    const BleibtAktiv aktiv(&box);
    const auto pressed = static_cast<QMessageBox::StandardButton>(box.exec());
    for (int a : answers)
        if (ButtonOf(a) == pressed) return a;
    return answers.contains(MsgAnswer::vbCancel) ? MsgAnswer::vbCancel : answers.last();
}

std::optional<QString> QtInteraction::inputBox(const InputRequest& request) {
    QInputDialog dialog(parentWindow());
    // The program's name, not the executable's, and a box wide enough for its title.
    const QString titel = request.title.isEmpty() ? programIdentity().gProgName : request.title;
    dialog.setWindowTitle(titel);
    dialog.setLabelText(request.prompt);
    dialog.setTextValue(request.defaultText);
    // (Its layout fixes the box's own least size, so the text field carries the width.)
    if (auto* feld = dialog.findChild<QLineEdit*>()) {
        const QMargins rand = dialog.layout() ? dialog.layout()->contentsMargins() : QMargins();
        feld->setMinimumWidth(zk::TitleWidth(titel) - rand.left() - rand.right());
    }
    if (request.secret) dialog.setTextEchoMode(QLineEdit::Password);
    if (request.maxLength > 0) {
        if (auto* edit = dialog.findChild<QLineEdit*>()) edit->setMaxLength(request.maxLength);
    }
    const QtInteractionDetail::BleibtAktiv aktiv(&dialog);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.textValue();
}

std::optional<QString> QtInteraction::chooseFile(const FileRequest& request) {
    const std::optional<FileChoice> chosen = chooseFileOfType(request);
    if (!chosen) return std::nullopt;
    return chosen->path;
}

std::optional<FileChoice> QtInteraction::chooseFileOfType(const FileRequest& request) {
    QFileDialog::FileMode modus = QFileDialog::ExistingFile;
    QFileDialog::Options optionen;
    switch (request.kind) {
        case FileRequest::Open: break;
        case FileRequest::Save:
            modus = QFileDialog::AnyFile;
            if (!request.confirmOverwrite) optionen |= QFileDialog::DontConfirmOverwrite;
            break;
        case FileRequest::Folder:
            modus = QFileDialog::Directory;
            optionen |= QFileDialog::ShowDirsOnly;
            break;
    }
    QString typ;
    const QStringList chosen =
        QtInteractionDetail::DateienWaehlen(parentWindow(), request, modus, optionen, &typ);
    if (chosen.isEmpty() || chosen.first().isEmpty()) return std::nullopt;
    return FileChoice{chosen.first(), request.kind == FileRequest::Folder ? QString() : typ};
}

std::optional<QStringList> QtInteraction::chooseFiles(const FileRequest& request) {
    const QStringList chosen =
        QtInteractionDetail::DateienWaehlen(parentWindow(), request, QFileDialog::ExistingFiles, {});
    if (chosen.isEmpty()) return std::nullopt;
    return chosen;
}

int QtInteraction::runWindow(QObject& window) {
    const QtInteractionDetail::FensterZurueck zurueck(qobject_cast<QWidget*>(&window));
    if (auto* w = qobject_cast<QWidget*>(&window)) zk::UeberHauptfensterZentrieren(*w);
    const QtInteractionDetail::BleibtAktiv aktiv(qobject_cast<QWidget*>(&window));
    if (auto* dialog = qobject_cast<QDialog*>(&window)) return dialog->exec();
    auto* widget = qobject_cast<QWidget*>(&window);
    if (!widget) return 0;
    // A plain window shown modally: wait until it is closed or hidden.
    QPointer<QWidget> guard(widget);
    widget->setWindowModality(Qt::ApplicationModal);
    widget->show();
    QEventLoop loop;
    while (guard && guard->isVisible()) loop.processEvents(QEventLoop::WaitForMoreEvents);
    return guard ? guard->property("zkResult").toInt() : 0;
}

}  // namespace zk
