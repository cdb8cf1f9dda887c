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

// True when reading the text back gives another one: the UTF-8 decoding
// drops a byte order mark at its start and turns a surrogate without its
// pair into "?".
bool LiestAnders(const QString& text) {
    const char16_t* z = reinterpret_cast<const char16_t*>(text.constData());
    const qsizetype n = text.size();
    if (n > 0 && z[0] == 0xFEFF) return true;
    for (qsizetype i = 0; i < n; ++i) {
        if ((z[i] & 0xF800) != 0xD800) continue;
        if (z[i] >= 0xDC00 || i + 1 == n || (z[i + 1] & 0xFC00) != 0xDC00) return true;
        ++i;
    }
    return false;
}

// Walks the members in the order the writer puts them and stops at the
// first one the reader would refuse, reporting it as the reader does: the
// element's name and its path from the root.
struct Pruefer {
    AbfComValidationResults& ergebnis;
    std::vector<const char*> pfad;
    bool fehler = false;
    bool anders = false;  // a text reads back as another; stopped there

    void falsch(const char* name, const char* was) {
        fehler = true;
        std::string stelle;
        for (const char* n : pfad) (stelle += '/') += n;
        (stelle += '/') += name;
        ergebnis.add(ergebnis.XsdMeldungen, 0, ElementFalsch(name, was), QString::fromUtf8(name), {},
                     QString::fromStdString(stelle));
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
            // Written only when not empty; read back as long as it is,
            // unless it reads back as another text.
            if (LiestAnders(wert)) {
                anders = fehler = true;
                return;
            }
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

GeschriebenBefund GeschriebenPruefen(const AbfComPhase& phase, TraegerArt art, qint64 bytes,
                                     AbfComValidationResults& ergebnis) {
    if (bytes > zk::xml::kMaxXmlBytes) {
        ergebnis.add(ergebnis.XsdMeldungen, 0, QStringLiteral("Die XML-Datei ist größer als 64 MB."), {}, {},
                     QStringLiteral("-1"));
        return GeschriebenBefund::Fehler;
    }
    A2063XmlBefundDetail::Pruefer pruefer{ergebnis, {TraegerName(art)}};
    phase.forEachField([&](const char* name, const auto& wert) {
        if (!pruefer.fehler && std::strcmp(name, "A2063Version") != 0) pruefer.wert(name, wert);
    });
    if (pruefer.anders) return GeschriebenBefund::Unbestimmt;
    return pruefer.fehler ? GeschriebenBefund::Fehler : GeschriebenBefund::Lesbar;
}

}  // namespace zk::a2063
