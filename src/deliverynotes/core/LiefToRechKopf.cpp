/*
 * Prepares the header of an invoice made from delivery notes: finds a free number, fills in the
 * addresses and writes the print-option chain. RechnungsNummerPruefen works on the invoice file
 * and returns an empty text when there is no usable number. RechnungsadresseSetzen loads addresses
 * into the caller's adr object, copies them into the header's blocks and, once an invoice address
 * is found, writes the chain and puts its pointer into the header.
 */
#include "deliverynotes/core/LiefToRechKopf.h"

#include "addresses/core/ADRV3Cls.h"
#include "base/core/AnsiCodec.h"
#include "base/core/FieldPacking.h"
#include "base/core/QuickPak.h"
#include "base/core/TextUtil.h"
#include "base/platform/Interaction.h"
#include "base/records/PrintOptionRecords.h"
#include "base/storage/Chains.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/KeyKinds.h"
#include "base/storage/KeyedFile.h"
#include "base/storage/RecordFileStore.h"
#include "documents/core/LeereErsteRechnung.h"
#include "documents/core/UidNummer.h"

namespace zk::deliverynotes {

namespace LiefToRechKopfDetail {

constexpr qint16 kRechSchluessel = 101;
constexpr int kBreite = GLTyp::DruckOptZeile1::kSize;

// The result tells whether the file could be read, gefunden whether the number is taken. The last
// record number is fetched anew at each call and kept in d, where RechnungsNummerPruefen uses it.
bool Vorhanden(QString nummer, RechnungsDateien& d, bool& gefunden) {
    qint32 letzter = 0, satzNr = 0;
    if (!BIBModul01::DB_GetIndex(letzter, d.rechKanal)) return false;
    d.rechLetzter = letzter;
    return BIBModul01::DB_Seek(nummer, letzter, kRechSchluessel, d.rechKanal, satzNr, gefunden);
}

void BlockR(GLTyp::RechnungKopf& k, const ADRV3Cls& a) {
    k.KdNr = a.Nr();
    k.RAdr1 = a.Nam1();
    k.RAdr2 = a.Nam2();
    k.RAdr3 = QString();
    k.RStr = a.Str();
    k.RPlz = a.PLZ();
    k.ROrt1 = a.Ort();
    k.ROrt2 = QString();
    // The whole number of up to 16 characters, split over both fields.
    modZk4_01::SetReUID(k, zk::QPRTrim(a.UIDNr()));
}

void BlockL(GLTyp::RechnungKopf& k, const ADRV3Cls& a) {
    k.LKdNr = a.Nr();
    k.lADR1 = a.Nam1();
    k.lADR2 = a.Nam2();
    k.lADR3 = a.Nam3();
    k.LStr = a.Str();
    k.LPlz = a.PLZ();
    k.LOrt1 = a.Ort();
    // A blank MtgNr leaves LOrt2 as the header had it.
    if (!zk::QPTrim(a.MtgNr()).isEmpty()) k.LOrt2 = a.MtgNr();
}

// Every text field of the header cut or filled to its width.
GLTyp::RechnungKopf Gepasst(const GLTyp::RechnungKopf& k) {
    return GLTyp::RechnungKopf::fromBytes(k.toBytes());
}

bool KetteSchreiben(GLTyp::RechnungKopf& k, const ADRV3Cls& a, RechnungsDateien& d) {
    QStringList zeilen{
        QString(), zk::FromAnsi(DruckOptionenZeile1()),
        zk::FromAnsi(DruckOptionenZeile2(a.s1t(), a.s1p(), a.s2t(), a.s2p(), a.s3t(), a.s3p()))};
    // Slot 0 of both lists is unused: anzahl = 2 counts the option lines at 1 and 2, and the
    // number of the first block comes back at index 1.
    QList<qint32> bloecke{0, 0, 0, 0};
    qint16 anzahl = 2;
    if (!BIBModul01::DB_Folgedaten(BIBModul01::FolgedatenModus::Schreiben, QString(), kBreite,
                                   QStringLiteral(" "), QString(), d.folgeKanal, d.folgeHoechster, zeilen,
                                   bloecke, anzahl))
        return false;
    k.PtrDrOpt = bloecke.at(1);
    return true;
}

}  // namespace LiefToRechKopfDetail

QString RechnungsNummerPruefen(const QString& nummer, RechnungsDateien& d, zk::Interaction& fragen) {
    namespace D = LiefToRechKopfDetail;
    QString nr = zk::QPTrim(nummer);
    if (nr.isEmpty()) return {};
    bool gefunden = false;
    if (!D::Vorhanden(nr, d, gefunden)) return {};
    if (!gefunden) return nr;
    // The empty first invoice of the list's gate is taken by the invoice made
    // under its number (LeereErsteRechnung.h).
    const auto erste = modZk4_01::LeereErsteRechnung::Finden(d.rechKanal);
    // The wanted number is brought into key form first, so that it compares with the number as
    // stored.
    if (erste && erste->nummer == zk::QPRTrim(zk::storage::InsertionKeyText(nr))) return nr;
    // Taken: the number after the highest one, once.
    QByteArray letzter;
    if (d.rechLetzter < 6 || !zk::storage::GetRecord(d.rechKanal, d.rechLetzter, letzter).ok()) return {};
    const QString weiter = zk::QPTrim(zk::Sequence(GLTyp::RechnungKopf::fromBytes(letzter).Nr));
    // The next number must itself fit ten characters and be free. There is no further search: when
    // it is taken too, the message names it and the result is empty.
    if (!weiter.isEmpty() && weiter.size() <= 10 && D::Vorhanden(weiter, d, gefunden) && !gefunden)
        return weiter;
    fragen.messageBox({QStringLiteral("Rechnungsnummer ´") + zk::QPRTrim(weiter.isEmpty() ? nr : weiter) +
                           QStringLiteral("´ bereits vorhanden.\nRechnung kann nicht generiert werden !"),
                       QStringLiteral("Hinweis"), zk::MsgStyle::vbExclamation | zk::MsgStyle::vbOKOnly});
    return {};
}

QByteArray DruckOptionenZeile1() {
    // Header, positions, totals, options 4, 5, 16 and 17 on; line spacing 2.
    GLTyp::DruckOptZeile1 z;
    // On is stored as -1, the True of Basic.
    z.Opt1 = z.Opt2 = z.Opt3 = z.Opt4 = z.Opt5 = z.Opt16 = z.Opt17 = -1;
    z.Opt6 = 2;
    return z.toBytes();
}

QByteArray DruckOptionenZeile2(qint16 t1, double p1, qint16 t2, double p2, qint16 t3, double p3) {
    GLTyp::DruckOptZeile2 z;
    z.Opt18 = t1;
    z.Opt19 = p1;
    z.Opt20 = t2;
    z.Opt21 = p2;
    z.Opt22 = t3;
    z.Opt23 = p3;
    // A new second line is code 0 throughout, the deduction's text included
    // (the blank form fills that text with blanks): the print dialog reads
    // no deduction kind from it.
    QByteArray zeile = z.toBytes();
    constexpr const GLTyp::FieldInfo& abzug = GLTyp::Field<GLTyp::DruckOptZeile2>("Opt25");
    // The replacement has the field's own width, so the line keeps its length and the fields
    // around it their places.
    zeile.replace(abzug.offset, abzug.width, QByteArray(abzug.width, '\0'));
    return zeile;
}

bool RechnungsadresseSetzen(GLTyp::RechnungKopf& kopf, const QString& kunde, ADRV3Cls& adr,
                            RechnungsDateien& d, zk::Interaction& fragen, QString* name) {
    namespace D = LiefToRechKopfDetail;
    // Cleared first, so that the returns without an invoice address leave it empty.
    if (name) name->clear();
    QString match = kunde;
    qint32 satzNr = adr.SucheADR(match);
    // An unknown customer is no failure: the header gets the number and a notice in place of the
    // name, and no option chain is written.
    if (satzNr <= 0) {
        kopf.KdNr = kunde;
        kopf.RAdr1 = QStringLiteral("Adresse nicht gefunden");
        kopf = D::Gepasst(kopf);
        return true;
    }
    adr.GetADR(satzNr);
    const QString reMatch = zk::QPTrim(adr.ReMatch());
    bool rechnungsEmpfaenger = false;
    if (!reMatch.isEmpty()) {
        const int antwort = fragen.messageBox(
            {QStringLiteral("Wollen Sie die Felder des Rechnungsmatch aus\nder Adressverwaltung als "
                            "Rechnungsadresse verwenden?"),
             QStringLiteral("Frage"), zk::MsgStyle::vbQuestion | zk::MsgStyle::vbYesNo});
        rechnungsEmpfaenger = antwort == zk::MsgAnswer::vbYes;
    }
    if (rechnungsEmpfaenger) {
        // The delivery block must be filled before the second GetADR, which replaces the customer
        // in adr by the invoice recipient. That is also why reMatch was copied out earlier. When
        // the user answers no, the delivery block stays as it came and the customer's own address
        // becomes the invoice address.
        D::BlockL(kopf, adr);
        QString re = reMatch;
        satzNr = adr.SucheADR(re);
        if (satzNr <= 0) {
            // Block R stays blank; no payment terms without an invoice address.
            kopf = D::Gepasst(kopf);
            return true;
        }
        adr.GetADR(satzNr);
    }
    D::BlockR(kopf, adr);
    if (name) *name = zk::QPRTrim(adr.Nam1());
    kopf = D::Gepasst(kopf);
    // adr now holds the invoice address, so the terms in the chain are those of the recipient and
    // not of the delivery customer.
    return D::KetteSchreiben(kopf, adr, d);
}

}  // namespace zk::deliverynotes
