#include "shell/ui/Application.h"

#include <QMetaEnum>

#include <exception>
#include <new>
#include <stdexcept>

#include "base/diag/ErrorReport.h"

namespace ApplicationDetail {

// The error numbers of the report: out of memory, index out of range, and
// the internal error for everything else.
constexpr long kOutOfMemory = 7;
constexpr long kOutOfRange = 9;
constexpr long kInternal = 51;

void Melden(long number, const QString& description, const QObject* receiver, const QEvent* event) {
    BIBModul01::GlobalErrorMessage(number, description, zk::EreignisOrt(receiver, event));
}

}  // namespace ApplicationDetail

namespace zk {

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {}

QString EreignisOrt(const QObject* receiver, const QEvent* event) {
    QString wer = receiver ? receiver->objectName() : QString();
    if (wer.isEmpty() && receiver) wer = QString::fromLatin1(receiver->metaObject()->className());
    QString was;
    if (event) {
        const char* name = QMetaEnum::fromType<QEvent::Type>().valueToKey(event->type());
        was = name ? QString::fromLatin1(name) : QString::number(static_cast<int>(event->type()));
    }
    return wer + u'.' + was;
}

bool Application::notify(QObject* receiver, QEvent* event) {
    using namespace ApplicationDetail;
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::bad_alloc& e) {
        Melden(kOutOfMemory, QString::fromLocal8Bit(e.what()), receiver, event);
    } catch (const std::out_of_range& e) {
        Melden(kOutOfRange, QString::fromLocal8Bit(e.what()), receiver, event);
    } catch (const std::exception& e) {
        Melden(kInternal, QString::fromLocal8Bit(e.what()), receiver, event);
    } catch (...) {
        Melden(kInternal, QStringLiteral("Unbekannter Fehler"), receiver, event);
    }
    return false;
}

}  // namespace zk
