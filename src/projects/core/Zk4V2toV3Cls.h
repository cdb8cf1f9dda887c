// Conversion of a generation-2 project into generation-3 files.
//
// A generation-2 project (header files ".ZFA", ".ZFR", ".ZFB", ".ZFL",
// ".ZFT" and the chain file ".ZFF", named by the project's base path) becomes
// ".Z3A", ".Z3R", ".Z3B", ".Z3L", ".Z3T" and ".Z3F". Only kinds whose
// generation-3 file is missing are converted, so an existing file is never
// overwritten - except a quote file without any quote, which is rebuilt with
// its project records 2..5 kept. Each new file is written under a temporary
// name and appears under its own name only when complete; a failed kind
// leaves nothing behind and is converted again by the next run. While a kind
// is converted its old and new files are held so that nobody else writes them.
#pragma once

#include <functional>
#include <memory>

#include <QString>

namespace V2Layouts {
struct V2Art;
}

// The conversion progress window as the conversion uses it.
class Zk4V2toV3Anzeige {
public:
    virtual ~Zk4V2toV3Anzeige() = default;
    virtual void ShowProj(const QString& text) = 0;
    virtual void InitProgBar(qint32 minimum, qint32 maximum) = 0;
    virtual void SetProgBarValue(qint32 value) = 0;
    virtual void AddText(const QString& text) = 0;
};

class Zk4V2toV3Cls {
public:
    // Creates the progress window shown while a conversion runs; without one
    // the conversion shows nothing.
    using AnzeigeFabrik = std::function<std::unique_ptr<Zk4V2toV3Anzeige>()>;

    Zk4V2toV3Cls() = default;
    explicit Zk4V2toV3Cls(AnzeigeFabrik fabrik) : fabrik_(std::move(fabrik)) {}

    // The project base path without extension.
    void KonvertProjekt(const QString& basis) { basis_ = basis; }

    // True when one of the generation-2 header files exists (".ZFF" is not asked).
    bool ExistV2Projekt() const;
    // True when one of the generation-3 header files exists.
    bool ExistV3Projekt() const;

    // Converts every kind that has a generation-2 file and no generation-3 file yet.
    void KonvertV2toV3();

private:
    // Converts one kind into a temporary file and puts it in place. With
    // `ersetzen` the existing file (the quote file without quotes) is
    // replaced and its records 2..5 are kept. False when the kind was not
    // converted.
    bool ArtKonvertieren(const V2Layouts::V2Art& art, Zk4V2toV3Anzeige& anzeige, bool ersetzen);
    bool FolgedatenKopieren(Zk4V2toV3Anzeige& anzeige);

    AnzeigeFabrik fabrik_;
    QString basis_;
};
