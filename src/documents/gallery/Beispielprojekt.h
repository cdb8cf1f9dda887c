// A sample project for the document windows of the gallery: its header file
// (.Z5A, or the kind's own) and chain file (.Z5F) made in a folder of its
// own when the object is made, filled by the caller while both are open,
// the current project on request, and gone with the object; the sample
// documents of the list windows; and the project of one quote that the
// header and position windows show.
// A factory makes it as a child of the window that reads it.
#pragma once

#include <QObject>
#include <QString>
#include <QTemporaryDir>
#include <functional>
#include <initializer_list>
#include <optional>
#include <span>
#include <utility>

#include "base/core/DateUtil.h"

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

// Writes text chain `art` ("d", "i", ...) of document `nr` into the open
// chain file; its first block, 0 when it could not be written.
qint32 TextKetteSchreiben(Beispielprojekt::Dateien& d, const QString& nr, const char* art, QString text);

// Inserts document `nr` of kind `art` with the kind's blank header holding
// the number, which `kopf` fills. Its record, 0 when it could not be written.
qint32 KopfEinfuegen(Beispielprojekt::Dateien& d, qint16 art, const QString& nr,
                     const std::function<void(modZk4_01::DokumentKopf&)>& kopf);

// The sample's sign "MK", place "Wien", date 14.03.2026 and terms (20 % VAT,
// 5 % surcharge on wages, CHF at 0.95, status 1, price split 1, discounts
// on) in header `k` of a kind that has these fields.
void BeispielBedingungen(modZk4_01::DokumentKopf& k);

// The text fields of header `k` named in `texte` (field, value) set.
void BeispielTexte(modZk4_01::DokumentKopf& k,
                   std::initializer_list<std::pair<const char*, const char*>> texte);

// The sample firm "Huber Dach und Wand", Hauptstraße 12, 1010 Wien, AT, in
// the address fields of header `k` whose names start with `vorsilbe` (none:
// the document's own address; "W": the further address a kind has).
void BeispielAdresse(modZk4_01::DokumentKopf& k, const char* vorsilbe = "");

// One sample document of a list gallery: number, title, match code and name
// of its address, country, postcode, town, total and date ("" for none).
struct BeispielKopf {
    const char* nr;
    const char* titel;
    const char* kdNr;
    const char* name;
    const char* land;
    const char* plz;
    const char* ort;
    double betrag;
    const char* datum;
};

// Inserts the documents `zeilen` (each with its BeispielKopf as `kopf`) by
// key kind `schluesselArt` into the open header file as records of type
// `Kopf` with the sign "HB"; `mehr` fills what else a row holds. False when
// one could not be written.
template <class Kopf, class Zeile, class Mehr>
bool BeispielKoepfeEinfuegen(Beispielprojekt::Dateien& d, qint16 schluesselArt, std::span<const Zeile> zeilen,
                             const Mehr& mehr) {
    for (const Zeile& z : zeilen) {
        const BeispielKopf& b = z.kopf;
        const auto satz = [&](const QString& nr) {
            Kopf k;
            k.Nr = nr;
            k.Tit = QString::fromUtf8(b.titel);
            k.KdNr = QString::fromUtf8(b.kdNr);
            k.Adr1 = QString::fromUtf8(b.name);
            k.LandID = QString::fromLatin1(b.land);
            k.Plz = QString::fromLatin1(b.plz);
            k.Ort1 = QString::fromUtf8(b.ort);
            k.Bet = b.betrag;
            k.Dat = BIBModul01::DateToNum(QString::fromLatin1(b.datum));
            k.Zei = QStringLiteral("HB");
            mehr(z, k);
            return k.toBytes();
        };
        if (SatzEinfuegen(d, QString::fromLatin1(b.nr), schluesselArt, satz) == 0) return false;
    }
    return true;
}

// A project "Halle" with the header file of kind `art` and the documents
// `schreiben` writes (returning the record the window shows), a child of
// `fenster`; while it is the current project `laden` loads the window on
// that record. False when the record could not be written or `laden` failed.
bool KopfProjektLaden(QObject* fenster, qint16 art,
                      const std::function<qint32(Beispielprojekt::Dateien&)>& schreiben,
                      const std::function<bool(qint32 satz)>& laden);

// A project "Bad" of the one quote `schreiben` writes (returning its
// record), a child of `fenster`, and that quote's record (0 when it could
// not be written).
struct EinAnbot {
    Beispielprojekt* projekt = nullptr;
    qint32 satz = 0;
};
EinAnbot EinAnbotProjekt(QObject* fenster, const std::function<qint32(Beispielprojekt::Dateien&)>& schreiben);

}  // namespace zk::documents
