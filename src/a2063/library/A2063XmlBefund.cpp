// The structural findings of a written file, taken from the phase it was
// written from.
#include "a2063/library/A2063XmlBefund.h"

#include <cmath>
#include <string>
#include <type_traits>
#include <vector>

#include "a2063/library/AbfComFieldOps.h"
#include "base/xml/XmlDocument.h"

namespace zk::a2063 {

namespace A2063XmlBefundDetail {

// Walks the members in the order the writer puts them and stops at the
// first one the reader would refuse, reporting it as the reader does: the
// element's name and its path from the root.
struct Pruefer {
    AbfComValidationResults& ergebnis;
    std::vector<const char*> pfad;
    bool fehler = false;

    void falsch(const char* name, const char* was) {
        fehler = true;
        std::string stelle;
        for (const char* n : pfad) (stelle += '/') += n;
        (stelle += '/') += name;
        ergebnis.add(
            ergebnis.XsdMeldungen, 0,
            QStringLiteral("Das Element '%1' enthält %2.").arg(QString::fromUtf8(name), QLatin1String(was)),
            QString::fromUtf8(name), {}, QString::fromStdString(stelle));
    }

    template <class T>
    void objekt(const char* name, const T& obj) {
        pfad.push_back(name);
        obj.forEachField([&](const char* n, const auto& wert) {
            if (!fehler) this->wert(n, wert);
        });
        pfad.pop_back();
    }

    template <class M>
    void wert(const char* name, const M& wert) {
        using namespace AbfComFieldOpsDetail;
        if constexpr (std::is_same_v<M, QString>) {
            // Written only when not empty; read back as long as it is.
            if (wert.size() > A2063Grenzen::kTextZeichen) falsch(name, "einen zu langen Text");
        } else if constexpr (std::is_same_v<M, double>) {
            if (!std::isfinite(wert)) falsch(name, "keine Zahl");
        } else if constexpr (std::is_same_v<M, QDate>) {
            // Written as YYYY-MM-DD only when valid; a year of other than
            // four digits does not read back.
            if (!wert.isValid()) return;
            const QString text = wert.toString(u"yyyy-MM-dd");
            if (!QDate::fromString(text, u"yyyy-MM-dd").isValid() &&
                !QDate::fromString(text, u"dd.MM.yyyy").isValid())
                falsch(name, "kein Datum");
        } else if constexpr (std::is_same_v<M, QByteArray>) {
            if (wert.size() > A2063Grenzen::kBildBytes) falsch(name, "ein zu großes Bild");
        } else if constexpr (IsPtr<M>::value) {
            if (wert) objekt(name, *wert);
        } else if constexpr (IsList<M>::value) {
            const qint32 grenze = ListenGrenze(name);
            qint32 anzahl = 0;
            for (const auto& item : wert) {
                if (fehler) return;
                if (!item) continue;  // not written
                if (anzahl++ >= grenze) return falsch(name, "mehr Einträge, als erlaubt sind");
                objekt(name, *item);
            }
        }
        // Booleans, whole numbers and states always read back.
    }
};

}  // namespace A2063XmlBefundDetail

bool GeschriebenBefund(const AbfComPhase& phase, TraegerArt art, qint64 bytes,
                       AbfComValidationResults& ergebnis) {
    if (bytes > zk::xml::kMaxXmlBytes) {
        ergebnis.add(ergebnis.XsdMeldungen, 0, QStringLiteral("Die XML-Datei ist größer als 64 MB."), {}, {},
                     QStringLiteral("-1"));
        return false;
    }
    A2063XmlBefundDetail::Pruefer pruefer{ergebnis, {TraegerName(art)}};
    phase.forEachField([&](const char* name, const auto& wert) {
        if (!pruefer.fehler && std::strcmp(name, "A2063Version") != 0) pruefer.wert(name, wert);
    });
    return !pruefer.fehler;
}

}  // namespace zk::a2063
