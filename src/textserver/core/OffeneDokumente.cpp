#include "textserver/core/OffeneDokumente.h"

#include <QCoreApplication>
#include <QObject>

#include "textserver/core/TextServer.h"
#include "textserver/core/TextServerSink.h"

namespace OffeneDokumenteDetail {

// Holds one server as a child of the application object, so that at the
// latest the application's end releases it while its window can still go.
class Halter final : public QObject, public zk::textserver::TextServerSink {
public:
    explicit Halter(std::shared_ptr<zk::textserver::TextServer> server)
        : QObject(QCoreApplication::instance()), server_(std::move(server)) {
        server_->Bind(this);
    }
    ~Halter() override { server_->Unbind(this); }
    Halter(const Halter&) = delete;
    Halter& operator=(const Halter&) = delete;

    // The close may come from the server's own window: let go of it later.
    void OnClosed() override { deleteLater(); }

private:
    std::shared_ptr<zk::textserver::TextServer> server_;
};

}  // namespace OffeneDokumenteDetail

namespace zk::textserver {

void OffenHalten(std::shared_ptr<TextServer> server) {
    if (!server || !QCoreApplication::instance()) return;
    new OffeneDokumenteDetail::Halter(std::move(server));  // owned by the application object
}

}  // namespace zk::textserver
