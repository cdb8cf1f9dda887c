// The stores of the exchange kinds: opening, reading record by record and
// closing the address register and the current price list, and the address
// choice of an address export.
#include <QFile>

#include "base/core/AnsiCodec.h"
#include "base/core/CurrentProject.h"
#include "base/core/FolderSettings.h"
#include "base/core/TextCatalogue.h"
#include "base/diag/Trace.h"
#include "base/platform/Interaction.h"
#include "base/records/AddressRecords.h"
#include "base/records/BillOfQuantitiesRecords.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/RecordFileStore.h"
#include "office/core/ExImContrLogik.h"
#include "office/core/ExImElemente.h"
#include "office/core/ExImZeilentabellen.h"
#include "office/core/WeitereArtenDienste.h"
#include "pricelist/core/PaarDateiOeffnen.h"
#include "pricelist/core/PreislisteDatei.h"

namespace zk::office {

// Opens, reads and closes the data behind an exchange; ExImArt picks the store in each of the
// three steps. PrepareExchange opens the store and, for most kinds, sets VonSatz and BisSatz to
// the record numbers to walk, both -1 when there is nothing to exchange. LoadCurrentRecord then
// brings one record into the members, and FinishExchange closes the store. ExImArt must stay the
// same from the first step to the last, or the wrong channels are closed. Kinds 4 to 7 are handed
// to the free functions declared here, which ExImZeilentabellen.cpp defines.
void ZeilentabelleVorbereiten(ExImContrLogik& s, const Zeilentabelle& t);
bool ZeileLaden(ExImContrLogik& s, qint32 n);
void ZeilentabelleAbschliessen(ExImContrLogik& s, const Zeilentabelle& t);

namespace ExImStoresDetail {

const QString kModul = QStringLiteral("ExImContrFrm");

// The match codes of the choice file, each cut to the width of an address's
// match code, at most `hoechstens` of them, as "|A1|B2|".
QString AuswahlLesen(const QString& datei, qint64 hoechstens) {
    QFile f(datei);
    // With a bar before the first code and one after each, "|A1|" is not found within "|A12|". A
    // file that cannot be opened gives the bare "|", a choice without any code.
    QString auswahl = QStringLiteral("|");
    if (!f.open(QIODevice::ReadOnly)) return auswahl;
    qint64 gelesen = 0;
    // The limit counts lines, not codes: a blank line adds an empty code ("||") and uses up one of
    // them.
    while (gelesen < hoechstens && !f.atEnd()) {
        QByteArray zeile = f.readLine(4096);
        // zeile does not change in here, so the loop ends at the piece that carries the line end
        // or at the end of the file.
        while (!zeile.endsWith('\n') && !f.atEnd()) {  // the rest of an overlong line is skipped
            const QByteArray rest = f.readLine(4096);
            if (rest.endsWith('\n')) break;
        }
        while (zeile.endsWith('\n') || zeile.endsWith('\r')) zeile.chop(1);
        // The cut is made on the bytes, before decoding; Latin-1 turns each byte into one
        // character, so the width holds for both.
        auswahl +=
            QString::fromLatin1(zeile.left(GLTyp::Field<GLTyp::ADRSatz>("Nr").width)) + QLatin1Char('|');
        ++gelesen;
    }
    return auswahl;
}

}  // namespace ExImStoresDetail

// False comes back only when an import finds the address register not writable. A price list or
// personnel file that does not open, or an export without an address choice, gives true with the
// range at -1, so a caller has to look at the range as well. Kind 400 leaves the range as it was.
bool ExImContrLogik::PrepareExchange() {
    namespace D = ExImStoresDetail;
    switch (ExImArt) {
        case kArtAdressen: {
            AdrStamm = std::make_unique<ADRV3Cls>();
            if (Richtung != 1) {
                // The import writes: the register must open for writing.
                if (!AdrStamm->OpenADR(100) || AdrStamm->FileReadOnly()) {
                    AdrStamm->CloseADR();
                    BIBModul01::Trace(D::kModul, QStringLiteral("address register not writable"), 2);
                    MsgBox(Txt(6141), MsgStyle::vbExclamation, Txt(780));
                    VonSatz = BisSatz = -1;
                    return false;
                }
                AdrStamm->BRAVerzInit();
                return true;
            }
            AdrStamm->OpenADR(102);
            AdrStamm->BRAVerzInit();
            const QString datei = folderSettings().glTmpPf + QStringLiteral("Adressexport.tmp");
            // The file's existence after the choice is the only sign that one was made; a file
            // left from an earlier export would be taken for this one's choice.
            if (QFile::exists(datei)) QFile::remove(datei);
            if (AdressenWaehlen) AdressenWaehlen(*AdrStamm, datei);
            if (!QFile::exists(datei)) {
                // No file means no choice was made, or AdressenWaehlen is not set. The register is
                // closed at once and the export ends with nothing to do, not with an error.
                AdrStamm->CloseADR();
                VonSatz = BisSatz = -1;
                return true;
            }
            // Both ends count: with a first record 2 and a last record 5 there are 5 - 2 + 1 = 4
            // addresses, and at most that many codes are read. An empty register must not give a
            // negative limit.
            const qint64 adressen = std::max<qint64>(0, AdrStamm->Ind() - ADRV3Cls::FirstSatz() + 1);
            AdrAuswahl = D::AuswahlLesen(datei, adressen);
            QFile::remove(datei);
            // The range spans the whole register, not only the chosen addresses. LoadCurrentRecord
            // does not look at AdrAuswahl, so the choice has to be applied to each record
            // elsewhere.
            VonSatz = ADRV3Cls::FirstSatz();
            BisSatz = AdrStamm->Ind();
            return true;
        }
        case kArtArtikel: {
            const QString liste = currentProject().gPreisliste;
            QString zmp = liste + QStringLiteral(".ZMP");
            QString zmf = liste + QStringLiteral(".ZMF");
            auto& p = Preisliste;
            // Through the pair's open: a replacement of the list by another
            // desk is waited for, or one a killed copy left finished, so the
            // exchange works on the list as it stands, never on a file set
            // aside or a half made anew.
            const bool offen = pricelist::PaarDateiOeffnen(zmp, 101, p.zmp, p.zmpLetzter, p.zmpWarOffen) &&
                               pricelist::PaarDateiOeffnen(zmf, 201, p.zmf, p.zmfLetzter, p.zmfWarOffen);
            if (!offen) {
                BIBModul01::Trace1(D::kModul, QStringLiteral("price list not opened: {1}"), liste, 2);
                // The second file is not tried when the first fails, and the first may be open
                // when the second fails; this closes both channels with the flags their opening
                // left. It comes before the message, so no file is held while the message waits
                // for the user.
                FinishExchange();
                if (Richtung != 1)
                    MsgBox(Txt(6152).replace(QStringLiteral("%1"), liste), MsgStyle::vbExclamation, Titel);
                VonSatz = BisSatz = -1;
                return true;
            }
            RabattGruppen.clear();
            BIBModul01::RabattGruppenLaden(RabattGruppen, p.zmp, p.zmf, p.zmfLetzter);
            // Record 1 is passed over. A list whose last record is 1 gives the range 2 to 1, which
            // is empty.
            VonSatz = 2;
            BisSatz = p.zmpLetzter;
            return true;
        }
        case 1:
        case 2:
        case 3:
        case 41:
            // Their element lists are opened by their owner: without one, no record.
            ElementeVorbereiten(*this);
            return true;
        case 4:
        case 5:
        case 6:
        // The pointer is followed without a test because kTabellen has a row for each of 4 to 7; a
        // kind added to these cases needs a row there first.
        case 7: ZeilentabelleVorbereiten(*this, *ZeilentabelleVon(ExImArt)); return true;
        case 100:
        case 200: {
            ProjektPfad = currentProject().gProjekt;
            QString plv = ProjektPfad + QStringLiteral(".PLV");
            QString plt = ProjektPfad + QStringLiteral(".PLT");
            BIBModul01::DB_Open(plv, 100, Lv.plv, Lv.plvLetzter, Lv.plvWarOffen);
            BIBModul01::DB_Open(plt, 200, Lv.plt, Lv.pltLetzter, Lv.pltWarOffen);
            QByteArray satz(GLTyp::LVKopfSatz::kSize, '\0');
            // When the head record cannot be read, Lv.sortiert keeps its former value and the
            // exchange goes on.
            if (Lv.plv > 0 && storage::GetRecord(Lv.plv, GLTyp::LVKopfSatz::kSatzNr, satz).ok())
                Lv.sortiert = GLTyp::LVKopfSatz::fromBytes(satz).Sortiert;
            if (ExImArt == 200) {
                QString pvf = ProjektPfad + QStringLiteral(".PVF");
                BIBModul01::DB_Open(pvf, 201, Lv.pvf, Lv.pvfLetzter, Lv.pvfWarOffen);
                BIBModul01::DB_KanalInfo(Lv.pvf, nullptr, &Lv.pvfSatzLaenge);
            }
            VonSatz = GLTyp::kLVErsterPositionsSatz;
            BisSatz = Lv.plvLetzter;
            return true;
        }
        case 400:
            Anzahl400 = 0;
            // 51 entries of blanks, with the indexes 0 to 50; LoadCurrentRecord checks its index
            // against this size.
            Tabelle400.assign(51, QByteArray(Eintrag400::kLaenge, ' '));
            return true;
        case kArtPersonal: {
            // The personnel file is opened through its owner: without one, no record.
            const WeitereArtenDienste& dienste = WeitereArtenDienste::current();
            // A personnel object set beforehand is used as it is. One made here belongs to
            // PersonalBesitz, and Personal only points to it, so PersonalBesitz must not be reset
            // while Personal is in use.
            if (!Personal && dienste.NeuePersonalDatei) {
                PersonalBesitz = dienste.NeuePersonalDatei();
                Personal = PersonalBesitz.get();
            }
            if (!Personal || !Personal->OpenPersonal(100)) {
                BIBModul01::Trace(D::kModul, QStringLiteral("personnel file not opened"), 2);
                VonSatz = BisSatz = -1;
                return true;
            }
            Personal->GetIndexPersonal();
            VonSatz = 2;
            BisSatz = Personal->PersInd();
            return true;
        }
        default:
            // The bill-of-quantities positions are not reachable here.
            VonSatz = BisSatz = -1;
            return true;
    }
}

// For the stores read directly here, false leaves AktSchluessel and Label1 as the record before
// filled them, so they must not be used then. True does not prove that something was read: kind
// 200 reads nothing.
bool ExImContrLogik::LoadCurrentRecord(qint32& satzNr) {
    switch (ExImArt) {
        case kArtAdressen:
            if (!AdrStamm) return false;
            AdrStamm->GetADR(satzNr);
            adrKetten_ = {};  // the chains of another address
            AktSchluessel = AdrStamm->Nr();
            Label1[0] = AdrStamm->Nr();
            Label1[1] = AdrStamm->Nam1();
            return true;
        case kArtArtikel:
            if (!zk::pricelist::ArtikelLesen(Preisliste.zmp, satzNr, ArtikelSatz)) return false;
            AktSchluessel = ArtikelSatz.ArtNr;
            Label1[0] = ArtikelSatz.ArtNr;
            Label1[1] = ArtikelSatz.ArtBez;
            return true;
        case 4:
        case 5:
        case 6:
        case 7: return ZeileLaden(*this, satzNr);
        case 100: {
            QByteArray satz(GLTyp::LVPosSatz::kSize, '\0');
            if (Lv.plv < 1 || !storage::GetRecord(Lv.plv, satzNr, satz).ok()) return false;
            LVPosition = GLTyp::LVPosSatz::fromBytes(satz);
            AktSchluessel = LVPosition.PosNr;
            Label1[0] = LVPosition.PosNr;
            Label1[1] = LVPosition.Kurztext;
            // The position's own additional fields, never those of the one before.
            LvZusatzfelder = SatzRoutinen ? SatzRoutinen->NeuePositionsZusatzfelder() : nullptr;
            // Without SatzRoutinen there is no object for the additional fields; the position
            // still counts as loaded.
            if (LvZusatzfelder)
                LvZusatzfelder->ReadLVZuatzFelder(LVPosition.Feld360, LVPosition.PosNr, Lv.plt,
                                                  Lv.pltLetzter);
            return true;  // the position's long texts are not read into the exchange
        }
        case 200: return true;
        case kArtPersonal:
            // The numbers run from 2 to PersInd(), as PrepareExchange sets them; the -1 of a file
            // that did not open is turned away here too.
            if (!Personal || satzNr < 2 || satzNr > Personal->PersInd() || !Personal->GetPersonal(satzNr))
                return false;
            AktSchluessel = Personal->Nr();
            Label1[0] = Personal->Nr();
            Label1[1] = Personal->Name();
            return true;
        case 1:
        case 2:
        case 3:
        case 41: return ElementLaden(*this, satzNr);
        case 400:
            // The entry shown is the one at Anzahl400 - 1: a count of 2 shows entry 1, a count of
            // 51 entry 50. Below 2 the labels stay as they are, so entry 0 is not shown.
            if (Anzahl400 >= 2 && static_cast<size_t>(Anzahl400 - 1) < Tabelle400.size()) {
                const QByteArray& e = Tabelle400[static_cast<size_t>(Anzahl400 - 1)];
                // Number and text are cut by byte position, so the cut has to come before the
                // decoding.
                Label1[0] = FromAnsi(e.mid(Eintrag400::kNummer, Eintrag400::kNummerBreite));
                Label1[1] = FromAnsi(e.mid(Eintrag400::kText, Eintrag400::kTextBreite));
            }
            return true;
        default: return false;
    }
}

// For an import of kinds 4 to 7 this does more than close: it writes the collected lines to the
// project, and without the call they are lost. PrepareExchange also calls it after a half-opened
// price list, so that branch has to cope with a pair of which only one file is open.
void ExImContrLogik::FinishExchange() {
    switch (ExImArt) {
        case kArtAdressen:
            if (AdrStamm) AdrStamm->CloseADR();
            break;
        case kArtArtikel:
            BIBModul01::DB_Close(Preisliste.zmp, Preisliste.zmpWarOffen);
            BIBModul01::DB_Close(Preisliste.zmf, Preisliste.zmfWarOffen);
            break;
        case 4:
        case 5:
        case 6:
        case 7: ZeilentabelleAbschliessen(*this, *ZeilentabelleVon(ExImArt)); break;
        case 100:
        case 200:
            BIBModul01::DB_Close(Lv.plv, Lv.plvWarOffen);
            BIBModul01::DB_Close(Lv.plt, Lv.pltWarOffen);
            // Only kind 200 opened the ".PVF", so only it closes one.
            if (ExImArt == 200) BIBModul01::DB_Close(Lv.pvf, Lv.pvfWarOffen);
            break;
        case kArtPersonal:
            // The object itself stays, and a later PrepareExchange opens it again instead of
            // making a new one.
            if (Personal) Personal->ClosePersonal();
            break;
        case 400:
            // The table goes to nobody in this program; it is emptied.
            Tabelle400.clear();
            Anzahl400 = 0;
            break;
        // Kinds 1, 2, 3 and 41 end here as well; nothing is closed for them.
        default: break;
    }
}

}  // namespace zk::office
