/*
 * Keeps the print settings of one document between its files and the print dialog. The constructor
 * picks the kind and opens the project's header and follow-up files, Laden reads a header by
 * number with its currency, form folder and options, and Speichern writes options and folder back.
 * Both are stored as chains in the follow-up file, and the header holds just the start of each.
 * Speichern needs a successful Laden before it, since it uses the header, record number and
 * options kept there. The static functions at the end need none of this state.
 */
#include "docprint/core/AnReDruckenLogik.h"

#include <QStringList>

#include <cmath>

#include "base/core/AnsiCodec.h"
#include "base/core/CurrentProject.h"
#include "base/core/FieldPacking.h"
#include "base/core/QuickPak.h"
#include "base/core/Rounding.h"
#include "base/core/TextCatalogue.h"
#include "base/core/TextUtil.h"
#include "base/diag/Trace.h"
#include "base/files/Folders.h"
#include "base/platform/Interaction.h"
#include "base/storage/Chains.h"
#include "base/storage/RecordCheck.h"
#include "base/storage/RecordFileStore.h"
#include "documents/core/DruckOptionen.h"
#include "documents/core/KopfNachNummer.h"
#include "documents/core/ListenSuche.h"
#include "einvoice/core/Zahlbetrag.h"

namespace AnReDruckenLogikDetail {

namespace A = modZk4_01::DokumentArt;
using modZk4_01::KopfRolle;

// A rate smaller than this in absolute value counts as no rate at all.
constexpr double kKeinKurs = 0.000001;
// Used for reading and writing the form folder alike; the two must agree, or a stored path would
// be cut up differently when read.
constexpr qint16 kFormBreite = modZk4_01::kDatenKettenBreite;

}  // namespace AnReDruckenLogikDetail

namespace zk::docprint {

// Says what the dialog offers for a kind of document. A case sets only what differs; the rest
// keeps the defaults of AnReDruckSicht. An unknown kind gives nullopt, which the constructor also
// takes as its sign to open no files.
std::optional<AnReDruckSicht> SichtVon(qint16 art) {
    namespace A = AnReDruckenLogikDetail::A;
    AnReDruckSicht s;
    switch (art) {
        case A::Anbot:
            s.titel = QStringLiteral("Anbot drucken");
            s.mengeNull = true;
            return s;
        case A::Rechnung:
            s.titel = QStringLiteral("Rechnung drucken");
            s.hoehe = 5400;
            s.skonto = s.abzug = s.prozentNachUst = s.eRechnung = true;
            return s;
        case A::Bestellung: s.titel = QStringLiteral("Bestellungen drucken"); return s;
        case A::Lieferschein:
            s.titel = QStringLiteral("Lieferscheine drucken");
            s.zuschlaege = s.preise = s.waehrung = false;
            return s;
        case A::Auftrag:
            s.titel = QStringLiteral("Aufträge drucken");
            s.mengeNull = true;
            return s;
        default: return std::nullopt;
    }
}

AnReDruckenLogik::AnReDruckenLogik(qint16 art)
    : art_(art), info_(SichtVon(art) ? modZk4_01::DokumentArtVon(art) : nullptr) {
    // One place more than there are options, so that the index kDruckOptAnzahl itself is valid.
    // Done before the early return, so the list has its size for an unknown kind too.
    optionen_ = QList<QVariant>(modZk4_01::kDruckOptAnzahl + 1);
    if (!info_) return;
    const QString projekt = zk::currentProject().gProjekt;
    QString kopf = projekt + QString::fromLatin1(info_->endung);
    QString folge = projekt + QStringLiteral(".Z5F");
    // Whether the file was already open is remembered and handed back to DB_Close by the
    // destructor.
    BIBModul01::DB_Open(kopf, 100, kopfKanal_, kopfLetzter_, kopfWarOffen_);
    BIBModul01::DB_Open(folge, 201, folgeKanal_, folgeHoechster_, folgeWarOffen_);
}

// Closes in reverse order of opening and skips a channel that was never obtained.
AnReDruckenLogik::~AnReDruckenLogik() {
    if (folgeKanal_ > 0) BIBModul01::DB_Close(folgeKanal_, folgeWarOffen_);
    if (kopfKanal_ > 0) BIBModul01::DB_Close(kopfKanal_, kopfWarOffen_);
}

bool AnReDruckenLogik::Laden(const QString& nummer, int auswahl) {
    namespace D = AnReDruckenLogikDetail;
    using D::KopfRolle;
    auswahl_ = auswahl;
    // Dropped first, so that after a failed load Speichern finds no header and refuses.
    kopf_.reset();
    if (!info_ || kopfKanal_ <= 0 || folgeKanal_ <= 0) return false;
    // Found and read by the number under one read lock; a gone one is named.
    satzNr_ = 0;
    kopf_ = modZk4_01::KopfVonNummer(nummer, info_->schluesselArt, kopfKanal_, satzNr_);
    if (!kopf_) return false;
    // Taken from the record and not from the argument, because Speichern later looks for exactly
    // this number.
    nummer_ = KopfNachNummer::Nummer(*kopf_);
    if (art_ != D::A::Lieferschein) {
        mwst_ = kopf_->f64(KopfRolle::Mwst);
        fremdWaehrung_ = zk::QPRTrim(kopf_->text(kopf_->feld("FWaeh")));
        kurs_ = kopf_->f64(kopf_->feld("FWaehF"));
        // A NaN would fail every comparison with kKeinKurs, so it is turned into 0 and then counts
        // as no rate.
        if (!std::isfinite(kurs_)) kurs_ = 0;
    }
    qint32 form = kopf_->i32(KopfRolle::DruckForm);
    QString ordner;
    // A header without a form chain also returns true but leaves the folder empty, hence the
    // second test. A folder that no longer exists is not taken over.
    if (FormPfadLesenSchreiben(1, form, ordner) && !ordner.isEmpty() &&
        BIBModul01::VerzeichnisExistiert(ordner))
        druckForm_ = ordner;
    qint32 start = kopf_->i32(KopfRolle::DruckOptionen);
    // Unreadable options are only logged; the document can still be loaded.
    if (!modZk4_01::DruckOptionenLesenSchreiben(1, start, folgeKanal_, folgeHoechster_, optionen_))
        BIBModul01::Trace(QStringLiteral("AnReDruckenLogik"),
                          QStringLiteral("Druckoptionen nicht gelesen: ") + nummer_, 1);
    // Without a rate option 5 is forced to 0, whatever was stored. A rate of 0 does this, a rate
    // of 1.5 leaves the option alone.
    if (std::abs(kurs_) < D::kKeinKurs) optionen_[5] = QVariant::fromValue(qint16(0));
    return true;
}

bool AnReDruckenLogik::waehrungsTab() const {
    return auswahl_ == 1 && std::abs(kurs_) > AnReDruckenLogikDetail::kKeinKurs;
}

// Mode 1 reads the folder from the chain at start, any other mode writes it. Index 1 of both lists
// carries the data; index 0 is not used here.
bool AnReDruckenLogik::FormPfadLesenSchreiben(qint16 modus, qint32& start, QString& ordner) {
    namespace D = AnReDruckenLogikDetail;
    QStringList zeilen(2);
    QList<qint32> bloecke{0, start, 0};
    qint16 anzahl = 1;
    if (modus == 1) {
        // A start of 0 or 1 means that no folder is stored. This is no error, and ordner stays as
        // it was.
        if (start <= 1) return true;
        if (!zk::ShowMessages(BIBModul01::DB_Folgedaten(1, QString(), D::kFormBreite, QStringLiteral(" "),
                                                        QString(), folgeKanal_, folgeHoechster_, zeilen,
                                                        bloecke, anzahl)))
            return false;
        // The NULs go first, so that blanks standing before them are reached by the trim.
        ordner = anzahl >= 1 ? zk::QPTrim(QString(zeilen[1]).remove(QChar(0))) : QString();
        return true;
    }
    zeilen[1] = ordner;
    if (!BIBModul01::DB_Folgedaten(2, QString(), D::kFormBreite, QStringLiteral(" "), QString(), folgeKanal_,
                                   folgeHoechster_, zeilen, bloecke, anzahl))
        return false;
    // Writing may give the chain a new start. The caller learns of it here, and only after
    // success.
    start = bloecke[1];
    return true;
}

// The options come by value because option 13 is replaced by the loaded one: a caller cannot
// change it this way.
bool AnReDruckenLogik::Speichern(QList<QVariant> optionen, const QString& ordner) {
    namespace D = AnReDruckenLogikDetail;
    using D::KopfRolle;
    if (!aenderbar() || !kopf_ || optionen.size() <= modZk4_01::kDruckOptAnzahl) return false;
    optionen[13] = optionen_[13];
    // The chain starts as the file holds them now.
    std::optional<modZk4_01::DokumentKopf> jetzt;
    // Read again because another desk may have saved since Laden; the starts in kopf_ could then
    // point to old chains.
    if (KopfNachNummer::Lesen(*info_, kopfKanal_, satzNr_, nummer_, jetzt) != KopfNachNummer::Ergebnis::Ok)
        return false;
    const qint32 optVorher = jetzt->i32(KopfRolle::DruckOptionen);
    const qint32 formVorher = jetzt->i32(KopfRolle::DruckForm);
    qint32 opt = optVorher, form = formVorher;
    QString pfad = ordner;
    if (!modZk4_01::DruckOptionenLesenSchreiben(2, opt, folgeKanal_, folgeHoechster_, optionen)) return false;
    if (!FormPfadLesenSchreiben(2, form, pfad)) return false;
    optionen_ = optionen;
    // If both chains kept their starts, the header already points to them and is not written. If,
    // say, the folder is stored for the first time and its start goes from 0 to 57, the header
    // must follow.
    if (opt == optVorher && form == formVorher) return true;
    const GLTyp::FieldInfo& nr = *info_->rolle(KopfRolle::Nr);
    // Padded to the field width and converted to ANSI, so that it matches the number as it stands
    // in the record.
    const zk::storage::HeldKey schluessel{zk::ToAnsi(BIBModul01::PadRight(nummer_, nr.width)), nr.offset,
                                          nr.width};
    const GLTyp::FieldInfo* optFeld = info_->rolle(KopfRolle::DruckOptionen);
    const GLTyp::FieldInfo* formFeld = info_->rolle(KopfRolle::DruckForm);
    const zk::storage::CheckedChange r =
        zk::storage::ChangeCheckedRecord(kopfKanal_, satzNr_, schluessel, [&](QByteArray& satz) {
            // Replaces only the four bytes of each start, so other fields changed meanwhile by
            // another desk survive. A kind without the field is skipped.
            if (optFeld) satz.replace(optFeld->offset, 4, zk::MKL(opt));
            if (formFeld) satz.replace(formFeld->offset, 4, zk::MKL(form));
            return true;
        });
    if (r != zk::storage::CheckedChange::Written) {
        BIBModul01::Trace(QStringLiteral("AnReDruckenLogik"),
                          QStringLiteral("Kettenanfänge nicht geschrieben: ") + zk::QPRTrim(nummer_), 1);
        return false;
    }
    // Brings the loaded header in line with the file once the record has been written.
    kopf_->setI32(KopfRolle::DruckOptionen, opt);
    kopf_->setI32(KopfRolle::DruckForm, form);
    return true;
}

// Takes the tax out of a gross amount: 120 at 20 percent is 120 / 1.2 = 100 net, and 20 percent of
// that gives 20.
double AnReDruckenLogik::UstAnteil(double brutto, double mwst) {
    return BIBModul01::RundenNachText(mwst * (brutto / (mwst / 100 + 1)) / 100, QString());
}

QString AnReDruckenLogik::NachUstHindernis(const QList<QVariant>& optionen) {
    return zk::einvoice::NachUstHindernis(optionen);
}

// The hint needs two things at once: an amount in option 26, of either sign, and a negative option
// 15 whose name in option 14 is not that of a retention. With 500 and -200 it appears, with 500
// and 200 it does not. Options missing from a short list count as 0.
QString AnReDruckenLogik::TeilrechnungenHinweis(const QList<QVariant>& optionen) {
    const bool abzug = std::fabs(optionen.value(26).toDouble()) > 0.0001;
    const bool weiterer = optionen.value(15).toDouble() < -0.0001 &&
                          !zk::einvoice::IstEinbehaltName(zk::QPTrim(optionen.value(14).toString()));
    return abzug && weiterer ? zk::Txt(96561) : QString();
}

}  // namespace zk::docprint
