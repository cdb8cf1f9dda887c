// The additional fields of one position of a bill of quantities: the order
// references of two outside customers, the ZIZO fields, the first blocks of
// the position's further text chains and the extension of its LB number.
//
// They are kept as one record of 282 characters, a chain of letter "F" in
// 3 lines of 103 characters in the bill's ".PLT", owner key the position's
// 14-character number; the position holds the chain's first block at byte
// 360. A new record starts from a fixed blank; positions no field covers
// keep what the record holds. The object is also what the office exchange
// keeps per position of kind 100.
#pragma once

#include <array>

#include <QByteArray>
#include <QList>
#include <QString>

#include "base/records/BillOfQuantitiesRecords.h"
#include "base/records/RecordLayout.h"
#include "office/core/WeitereArten.h"

class LVZusFelderCls final : public zk::office::PositionsZusatzfelder {
public:
    static constexpr qint16 kZeilenBreite = 103;
    static constexpr int kSatzLaenge = GLTyp::LVZusatzfelderSatz::kSize;
    static constexpr int kZeilen = 3;
    static constexpr int kSchluesselLaenge = 14;
    static constexpr int kLBNummerLaenge = 7;
    static constexpr int kErweiterungLaenge = 23;

    // Reads the switches "VUVFeatures" and "VIDIVUFeatures" of the program
    // key in the machine hive once.
    LVZusFelderCls();

    // Reads the record at `Ptr` (below 2: none, every field empty).
    void ReadLVZuatzFelder(qint32 Ptr, const QString& Relink, qint16 PLTKan, qint32& PLTInd) override;
    // Writes the fields into the record at `Ptr` (below 2: a new one); `Ptr`
    // takes its first block, 0 when the record holds only blanks and 0
    // bytes (nothing is written then). False when the chain could not be
    // read or written; `Ptr` stays as it was.
    [[nodiscard]] bool WriteLVZuatzFelder(const QString& Relink, qint32& Ptr, qint16 PLTKan,
                                          qint32& PLTInd) override;

    // The order references of a text line: the characters after a label
    // and one separator (the label found exactly, its first occurrence).
    static QString ParseZiZUBestellnummer(const QString& ONSatz);
    static QString ParseZiZUAuftragsnummer(const QString& ONSatz);
    static QString ParseOeBBSDAuftrag(const QString& ONSatz);
    static QString ParseOeBBSDAuftragpos(const QString& ONSatz);
    static QString ParseOeBBSAPBerstellnr(const QString& ONSatz);

    // The position's 7-character LB number followed by the extension, cut
    // or padded to 14 characters.
    QString GetExtendedLBNummer(const QString& PLV_LBP) const;
    // Splits an extended LB number: 1 to 7 characters fill `PLV_LBP` (padded
    // to 7) and blank the extension; 8 to 30 put the first 7 into `PLV_LBP`
    // and the rest into the extension; an empty value or one longer than 30
    // gives 7 and 23 blanks.
    void SetExtendedLBNummer(const QString& strExtendedLBNummer, QString& PLV_LBP);

    bool ZiZUReg() const { return zizuReg_; }
    bool VidivuReg() const { return vidivuReg_; }

    QString AuftragsNummer() const { return auftragsNummer_; }
    void AuftragsNummer(const QString& v) { auftragsNummer_ = v; }
    QString BestellNummer() const { return bestellNummer_; }
    void BestellNummer(const QString& v) { bestellNummer_ = v; }
    QString SD_Auftrag() const { return sdAuftrag_; }
    void SD_Auftrag(const QString& v) { sdAuftrag_ = v; }
    QString SD_AuftragPos() const { return sdAuftragPos_; }
    void SD_AuftragPos(const QString& v) { sdAuftragPos_ = v; }
    QString SAP_Bestellnr() const { return sapBestellnr_; }
    void SAP_Bestellnr(const QString& v) { sapBestellnr_ = v; }
    QString CO_Auftrag() const { return coAuftrag_; }
    void CO_Auftrag(const QString& v) { coAuftrag_ = v; }
    QString ZIZO_Gliederung() const { return zizoGliederung_; }
    void ZIZO_Gliederung(const QString& v) { zizoGliederung_ = v; }
    QString ZIZO_PNr() const { return zizoPNr_; }
    void ZIZO_PNr(const QString& v) { zizoPNr_ = v; }
    QString ZIZO_Variante() const { return zizoVariante_; }
    void ZIZO_Variante(const QString& v) { zizoVariante_ = v; }
    qint32 ZIZO_ExcelZeile() const { return zizoExcelZeile_; }
    void ZIZO_ExcelZeile(qint32 v) { zizoExcelZeile_ = v; }
    qint32 A2063KommentarPtr() const { return kommentarPtr_; }
    void A2063KommentarPtr(qint32 v) { kommentarPtr_ = v; }
    qint32 A2063LangtextPtr() const { return langtextPtr_; }
    void A2063LangtextPtr(qint32 v) { langtextPtr_ = v; }
    qint32 A2063AenderungenPtr() const { return aenderungenPtr_; }
    void A2063AenderungenPtr(qint32 v) { aenderungenPtr_ = v; }
    qint32 A2063LangtextZwSprPtr() const { return langtextZwSprPtr_; }
    void A2063LangtextZwSprPtr(qint32 v) { langtextZwSprPtr_ = v; }
    QString LeistungsmeldungVidivu_PSP() const { return vidivuPsp_; }
    void LeistungsmeldungVidivu_PSP(const QString& v) { vidivuPsp_ = v; }
    QString LeistungsmeldungVidivu_Status() const { return vidivuStatus_; }
    void LeistungsmeldungVidivu_Status(const QString& v) { vidivuStatus_ = v; }
    QString LeistungsmeldungVidivu_Risk() const { return vidivuRisk_; }
    void LeistungsmeldungVidivu_Risk(const QString& v) { vidivuRisk_ = v; }
    QString LBPosNrErweiterung() const { return lbErweiterung_; }
    void LBPosNrErweiterung(const QString& v) { lbErweiterung_ = v; }

    // The record's blank form: blanks, with 0 bytes for the Excel row and the
    // four chain starts.
    static QByteArray LeererSatz();

private:
    // A text field of the record and a chain start (a Long, negative read
    // as 0): the member and its field in the record's table.
    struct TextFeld {
        QString LVZusFelderCls::*wert;
        const GLTyp::FieldInfo* feld;
    };
    struct ZeigerFeld {
        qint32 LVZusFelderCls::*wert;
        const GLTyp::FieldInfo* feld;
    };
    // The record's text fields and chain starts; the Excel row, which reads
    // four blanks as 0, is kept apart.
    static const std::array<TextFeld, 13>& TextFelder();
    static const std::array<ZeigerFeld, 4>& ZeigerFelder();

    // The record at `Ptr` as stored (empty when there is none), its blocks in
    // `bloecke`; false when the chain could not be read.
    static bool SatzLesen(qint32 Ptr, const QString& Relink, qint16 kanal, qint32& hoechster,
                          QList<qint32>& bloecke, QByteArray& satz);

    bool zizuReg_ = false;
    bool vidivuReg_ = false;
    QString auftragsNummer_, bestellNummer_, sdAuftrag_, sdAuftragPos_, sapBestellnr_, coAuftrag_;
    QString zizoGliederung_, zizoPNr_, zizoVariante_;
    qint32 zizoExcelZeile_ = 0;
    qint32 kommentarPtr_ = 0, langtextPtr_ = 0, aenderungenPtr_ = 0, langtextZwSprPtr_ = 0;
    QString vidivuPsp_, vidivuStatus_, vidivuRisk_;
    QString lbErweiterung_;
};
