#include "projects/core/ConvertToV2007.h"

#include <cerrno>
#include <cstdio>

#include <QFile>

#include "base/core/AppHelper.h"
#include "base/core/CurrentProject.h"
#include "base/core/PathSplit.h"
#include "base/core/QuickPak.h"
#include "base/core/TextCatalogue.h"
#include "base/diag/Trace.h"
#include "base/platform/Interaction.h"
#include "base/platform/Progress.h"
#include "base/platform/StorageErrorHandler.h"
#include "base/records/DocumentRecords.h"
#include "base/storage/ChainFormat.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/RecordFileStore.h"
#include "base/storage/StepWithRetry.h"
#include "documents/core/Positionen.h"
#include "projects/core/ProjektDateien.h"
#include "projects/core/ProjektSichern.h"

namespace ConvertToV2007Detail {

const QString kModul = QStringLiteral("modZk4_01");
const QString kKnoepfe = QStringLiteral("1100");  // cancel and retry

// A quote file above five records holds a quote: the project is converted.
constexpr qint64 kLeereAnboteDatei = 5 * GLTyp::AnbotKopf::kSize;

// Blocks of the continuation file: the fixed part, the owner key (the
// document number) and the payload, which for a positions chain is one
// position line.
constexpr int kBlockGroesse = 160;
constexpr int kNutzdaten = kBlockGroesse - modZk4_01::kPositionBreite;
static_assert(kNutzdaten > ChainFormat::kFixedSize);

constexpr const GLTyp::FieldInfo& Feld(std::string_view name) {
    return *GLTyp::FindField(GLTyp::PosSatz::kFields, name);
}
constexpr int kArtNr = kNutzdaten + Feld("ArtNr").offset;
constexpr int kArtNrBreite = Feld("ArtNr").width;
constexpr int kZTyp = kNutzdaten + Feld("ZTyp").offset;
static_assert(Feld("ZTyp").width == 2 && kZTyp + 2 <= kBlockGroesse);

// The extension pairs in the order they are handled.
struct Paar {
    const char* alt;
    const char* neu;
};
constexpr Paar kPaare[] = {{".Z3A", ".Z5A"}, {".Z3G", ".Z5G"}, {".Z3R", ".Z5R"}, {".Z3B", ".Z5B"},
                           {".Z3L", ".Z5L"}, {".Z3T", ".Z5T"}, {".Z3F", ".Z5F"}};

QStringList Endungen(bool alt) {
    QStringList endungen;
    for (const Paar& p : kPaare) endungen << QString::fromLatin1(alt ? p.alt : p.neu);
    return endungen;
}

// Traces the exit and ends the status-bar progress on every way out.
class Ausgang {
public:
    Ausgang() { BIBModul01::Trace(kModul, QStringLiteral("ConvertToV2007()"), 1); }
    ~Ausgang() {
        zk::Progress::current().StatusBar_Handler(zk::StatusAction::EndProgress, 0, 0, QString());
        BIBModul01::Trace(kModul, QStringLiteral("~ConvertToV2007()"), 1);
    }
    Ausgang(const Ausgang&) = delete;
    Ausgang& operator=(const Ausgang&) = delete;
};

bool Umbenennen(const QString& von, const QString& nach) {
    for (;;) {
        if (std::rename(QFile::encodeName(von).constData(), QFile::encodeName(nach).constData()) == 0)
            return true;
        if (zk::storage::ReportFailure(zk::storage::IoStatus::failure(errno), von, kKnoepfe) !=
            zk::ErrAnswer::Retry)
            return false;
    }
}

// True while the project has its old quote file and no quote in the current one.
bool NochZuKonvertieren(const QString& projekt) {
    return zk::FileSize(projekt + QStringLiteral(".Z5A")) <= kLeereAnboteDatei &&
           zk::Exist(projekt + QStringLiteral(".Z3A"));
}

enum class Tausch { Getauscht, Erledigt, Gescheitert };

// Puts the previous generation's files in the place of the current ones:
// every file of both generations is claimed first, so a file another desk
// holds stops the conversion before anything changed. Under the claims the
// project is looked at again: another desk may have converted it while the
// questions were open (Erledigt, nothing touched). Then the current files go
// (the backup holds them), and only when all of them are gone do the old
// files get their new names.
Tausch DateienTauschen(const QString& projekt, const QString& sicherung) {
    ProjektDateien::Claims aktuelle(ProjektDateien::Vorhandene(projekt, Endungen(false)));
    if (!aktuelle.ok()) {
        ProjektDateien::MeldeVerweigert(projekt, aktuelle);
        return Tausch::Gescheitert;
    }
    ProjektDateien::Claims alte(ProjektDateien::Vorhandene(projekt, Endungen(true)));
    if (!alte.ok()) {
        ProjektDateien::MeldeVerweigert(projekt, alte);
        return Tausch::Gescheitert;
    }
    if (!NochZuKonvertieren(projekt)) return Tausch::Erledigt;
    const QStringList geblieben = aktuelle.entfernen();
    if (!geblieben.isEmpty()) {
        zk::MsgBox(zk::AppHelper::FillPlaceholders(zk::Txt(27956), {projekt, geblieben.first(), sicherung}),
                   zk::MsgStyle::vbExclamation, QStringLiteral("Achtung"));
        return Tausch::Gescheitert;
    }
    for (const Paar& p : kPaare) {
        const QString alt = projekt + QString::fromLatin1(p.alt);
        if (zk::Exist(alt) && !Umbenennen(alt, projekt + QString::fromLatin1(p.neu)))
            return Tausch::Gescheitert;
    }
    return Tausch::Getauscht;
}

// Converts the position lines of the continuation file, block by block.
bool BloeckeUmstellen(const QString& projekt) {
    using zk::storage::IoStatus;
    QString datei = projekt + QStringLiteral(".Z5F");
    qint16 kanal = 0;
    qint32 hoechster = 0;
    bool warOffen = false;
    if (!BIBModul01::DB_Open(datei, 100, kanal, hoechster, warOffen) || kanal < 1) {
        BIBModul01::DB_Close(kanal, warOffen);
        return false;
    }
    qint64 groesse = 0;
    bool ok =
        StepWithRetry::Run([&] { return zk::storage::ChannelFileSize(kanal, groesse); }, datei, kKnoepfe);
    // A header that claims more blocks than the file holds ends at its last whole block.
    const qint32 letzter = qint32(qMin<qint64>(hoechster, groesse / kBlockGroesse));
    zk::Progress& fortschritt = zk::Progress::current();
    fortschritt.StatusBar_Handler(zk::StatusAction::StartProgress, ChainFormat::kFirstChainBlock, letzter,
                                  QStringLiteral("Daten werden konvertiert ... bitte warten ..."));
    for (qint32 n = ChainFormat::kFirstChainBlock; ok && n <= letzter; ++n) {
        fortschritt.StatusBar_Handler(zk::StatusAction::Step, n, 0, QString());
        const qint64 lage = ChainFormat::BlockOffset(n, kBlockGroesse);
        QByteArray block(kBlockGroesse, '\0');
        ok = StepWithRetry::Run([&] { return zk::storage::GetBytes(kanal, lage, block); }, datei, kKnoepfe);
        if (ok && modZk4_01::PositionsBlockUmstellen(block))
            ok = StepWithRetry::Run([&] { return zk::storage::PutBytes(kanal, lage, block); }, datei,
                                    kKnoepfe);
    }
    BIBModul01::DB_Close(kanal, warOffen);
    return ok;
}

}  // namespace ConvertToV2007Detail

namespace modZk4_01 {

bool PositionsBlockUmstellen(QByteArray& block) {
    namespace D = ConvertToV2007Detail;
    if (block.size() != D::kBlockGroesse) return false;
    if (!QByteArrayView("ARBLG").contains(block.at(ChainFormat::kLetter))) return false;
    const char zeichen = block.at(D::kArtNr);
    if (QByteArrayView("*TZU").contains(zeichen)) {
        const QByteArray rest = block.mid(D::kArtNr + 1, D::kArtNrBreite - 1);
        block.replace(D::kArtNr, D::kArtNrBreite, rest + ' ');
        block.replace(D::kZTyp, 2, QByteArray(1, zeichen) + ' ');
        return true;
    }
    // Only the sum rows carry their type in the article number; any other
    // number that starts with "S" is an article's.
    const QByteArray summe = block.mid(D::kArtNr, 2);
    if (summe == "SZ" || summe == "SG") {
        block.replace(D::kZTyp, 2, summe);
        block.replace(D::kArtNr, D::kArtNrBreite, QByteArray(D::kArtNrBreite, ' '));
        return true;
    }
    return false;
}

bool ConvertToV2007() {
    namespace D = ConvertToV2007Detail;
    const D::Ausgang ausgang;
    const QString projekt = zk::currentProject().gProjekt;
    if (!D::NochZuKonvertieren(projekt)) return true;

    const QString frage = QStringLiteral(
        "Für die aktuelle Programmversion ist eine Konvertierung notwendig!\n"
        "Nach der Konvertierung kann dieses Projekt nicht mehr mit einer älteren Version von "
        "Velmar Ferrox bearbeitet werden.\n\nKonvertierung beginnen?");
    if (zk::MsgBox(frage, zk::MsgStyle::vbYesNo | zk::MsgStyle::vbQuestion, QStringLiteral("Konvertieren")) !=
        zk::MsgAnswer::vbYes)
        return false;

    QString ordner, name, ext, laufwerk;
    BIBModul01::PfadZerlegen(projekt, ordner, name, ext, laufwerk);
    zk::Progress::current().StatusBar_Handler(zk::StatusAction::StartProgress, 0, 0,
                                              QStringLiteral("Daten werden gesichert ... bitte warten ..."));
    // The current generation's files go into the same backup: after an
    // interrupted conversion they may hold documents of their own.
    if (!ProjektSichern(ordner, name, D::Endungen(true) + D::Endungen(false), false)) return false;
    const QString sicherung = ordner + name + QStringLiteral(".Zk4PRJ");
    switch (D::DateienTauschen(projekt, sicherung)) {
        case D::Tausch::Erledigt: return true;
        case D::Tausch::Getauscht: return D::BloeckeUmstellen(projekt);
        case D::Tausch::Gescheitert: break;
    }
    return false;
}

}  // namespace modZk4_01
