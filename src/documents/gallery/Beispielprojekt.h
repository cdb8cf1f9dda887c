// A sample project for the document windows of the gallery: its header file
// (.Z5A, or the kind's own) and chain file (.Z5F) made in a folder of its
// own when the object is made, filled by the caller while both are open,
// the current project on request, and gone with the object; and the
// project of one quote that the header and position windows show.
// A factory makes it as a child of the window that reads it.
#pragma once

#include <QObject>
#include <QString>
#include <QTemporaryDir>
#include <functional>
#include <optional>

namespace modZk4_01 {
class DokumentKopf;
}

namespace zk::documents {

class Beispielprojekt : public QObject {
public:
    // The project's two files, open while they are filled.
    struct Dateien {
        QString kopfPfad;
        qint16 kopf = 0;
        qint32 letzter = 0;
        qint16 ketten = 0;
        qint32 hoechster = 0;
    };
    // Writes the documents into the open files; false when one could not be written.
    using Fuellen = std::function<bool(Dateien&)>;

    // `name` is the project's file name in its folder, `kettenModus` the
    // mode the chain file is opened with, `kopfEndung` the header file's
    // extension.
    Beispielprojekt(const QString& name, qint16 kettenModus, const Fuellen& fuellen,
                    QObject* parent = nullptr, const QString& kopfEndung = QStringLiteral(".Z5A"));
    // The project before alsAktuelles() is current again.
    ~Beispielprojekt() override;

    // This project the current one while the object lasts (once it was made).
    void alsAktuelles();

    // False when the folder or a file could not be made, or `fuellen` failed.
    bool angelegt() const { return angelegt_; }
    QString prefix() const { return dir_.filePath(name_); }

private:
    QTemporaryDir dir_;
    QString name_;
    bool angelegt_ = false;
    std::optional<QString> vorher_;
};

// Inserts document `nr` into the open header file by key kind
// `schluesselArt` and writes the record `satz` makes for the number as the
// file keeps it. The record, 0 when the key or the record could not be written.
qint32 SatzEinfuegen(Beispielprojekt::Dateien& d, QString nr, qint16 schluesselArt,
                     const std::function<QByteArray(const QString& nr)>& satz);

// Inserts quote `nr` into the open header file, lets `ketten` write its
// chains (given the key as the file keeps it) and then `kopf` fill its header. The quote's record, 0 when its
// key could not be inserted.
qint32 AnbotEinfuegen(Beispielprojekt::Dateien& d, QString nr,
                      const std::function<void(Beispielprojekt::Dateien&, const QString& nr)>& ketten,
                      const std::function<void(modZk4_01::DokumentKopf&)>& kopf);

// A project "Bad" of the one quote `schreiben` writes (returning its
// record), a child of `fenster`, and that quote's record (0 when it could
// not be written).
struct EinAnbot {
    Beispielprojekt* projekt = nullptr;
    qint32 satz = 0;
};
EinAnbot EinAnbotProjekt(QObject* fenster, const std::function<qint32(Beispielprojekt::Dateien&)>& schreiben);

}  // namespace zk::documents
