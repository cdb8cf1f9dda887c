// Records of the address folder: the address and the supplier assessment.
//
// `ADRSatz` is one address of the address master file (kept sorted by its
// match code), `ADRSatz2` record 2 of that file; `ADBSatz` one assessment of
// a supplier for a site and a trade (kept sorted by match code, site and
// trade at their full widths); then the items of the related-data file.
#pragma once

#include <concepts>
#include <string_view>
#include <type_traits>

#include "base/records/RecordLayout.h"

namespace GLTyp {

// clang-format off
#define ZK_ADRSATZ_FIELDS(X)                                                        \
    X(Nr, 0, 10, Text)                  /* match code, the key */                   \
    X(KdNr, 10, 10, Text)               /* customer number */                       \
    X(UIDNr, 20, 12, Text)              /* VAT number, characters 1-12 */           \
    X(Anr, 32, 30, Text)                /* salutation */                            \
    X(Nam1, 62, 40, Text)               /* name line 1 */                           \
    X(Nam2, 102, 40, Text)              /* name line 2 */                           \
    X(Nam3, 142, 40, Text)              /* name line 3 */                           \
    X(Str, 182, 40, Text)               /* street */                                \
    X(pf, 222, 20, Text)                /* post box */                              \
    X(PLZ, 242, 7, Text)                /* postcode */                              \
    X(Ort, 249, 40, Text)               /* town */                                  \
    X(Tel1, 289, 40, Text)              /* telephone 1 */                           \
    X(Tel2, 329, 40, Text)              /* telephone 2 */                           \
    X(Fax, 369, 40, Text)               /* fax */                                   \
    X(Email, 409, 60, Text)             /* e-mail address */                        \
    X(www, 469, 60, Text)               /* web address */                           \
    X(Herold, 529, 8, Text)             /* business-directory number */             \
    X(KSV, 537, 8, Text)                /* credit-agency number */                  \
    X(FBNr, 545, 8, Text)               /* company-register number */               \
    X(Bon, 553, 2, I16)                 /* credit rating */                         \
    X(FGr, 555, 4, I32)                 /* company size */                          \
    X(QKen, 559, 2, I16)                /* quality mark */                          \
    X(PrFl, 561, 2, I16)                /* print mark, -1 marked */                 \
    X(s1t, 563, 2, I16)                 /* payment term 1: days */                  \
    X(s1p, 565, 8, F64)                 /* payment term 1: discount percent */      \
    X(s2t, 573, 2, I16)                 /* payment term 2: days */                  \
    X(s2p, 575, 8, F64)                 /* payment term 2: discount percent */      \
    X(s3t, 583, 2, I16)                 /* payment term 3: days */                  \
    X(s3p, 585, 8, F64)                 /* payment term 3: discount percent */      \
    X(ZA, 593, 2, Text)                 /* payment kind */                          \
    X(KuKa, 595, 6, Text)               /* customer category */                     \
    X(ReMatch, 601, 10, Text)           /* match code of the invoice address */     \
    X(BaNa, 611, 40, Text)              /* bank name */                             \
    X(Blz, 651, 10, Text)               /* bank code */                             \
    X(Ktn, 661, 16, Text)               /* account number */                        \
    X(Zuo, 677, 20, I16s)               /* assignment values 1 to 10 */             \
    X(zBra, 697, 4, I32)                /* chain: branch numbers */                 \
    X(zRes1, 701, 4, I32)               /* reserved, 0 */                           \
    X(zWAdr, 705, 4, I32)               /* chain: further addresses */              \
    X(zKont, 709, 4, I32)               /* chain: contacts */                       \
    X(zRes2, 713, 4, I32)               /* reserved, 0 */                           \
    X(zAnm, 717, 4, I32)                /* chain: note */                           \
    X(zRes3, 721, 4, I32)               /* reserved, 0 */                           \
    X(zAnsp, 725, 4, I32)               /* chain: contact persons */                \
    X(LiefNr, 729, 10, Text)            /* supplier number */                       \
    X(LockFlg, 739, 6, Text)            /* user code of the editing user */         \
    X(UIDNrTeil2, 745, 4, Text)         /* VAT number, characters 13-16 */          \
    X(KdSeit, 749, 4, I32)              /* customer since, day number */            \
    X(MtgNr, 753, 10, Text)             /* member number */                         \
    X(KoStNr, 763, 10, Text)            /* cost centre (sales) */                   \
    X(zOutl, 773, 4, I32)               /* chain: Outlook ids */                    \
    X(LndKen, 777, 2, Text)             /* country code */                          \
    X(AdrArt, 779, 2, I16)              /* address kind */                          \
    X(ExpOutL, 781, 2, I16)             /* export to Outlook allowed */             \
    X(ImpOutL, 783, 2, I16)             /* update from Outlook allowed */           \
    X(LetzteAenderung, 785, 2, I16)     /* day number of the last change */         \
    X(zCRM, 787, 4, I32)                /* chain: CRM ids */                        \
    X(LastCRMSyncDate, 791, 2, I16)     /* day number of the last CRM sync */       \
    X(LastCRMContactSyncDate, 793, 2, I16)/* day number of the last contact sync */ \
    X(DeBiKtn, 795, 10, Text)           /* debtor account number */                 \
    X(Bic, 805, 11, Text)               /* BIC */                                   \
    X(Iban, 816, 34, Text)              /* IBAN */                                  \
    X(KreditorenNr, 850, 35, Text)      /* creditor number */                       \
    X(KoStNrWart, 885, 6, Text)         /* cost centre (maintenance) */             \
    X(Reserve, 891, 5, Reserve)
// clang-format on

struct ADRSatz {
    ZK_ADRSATZ_FIELDS(ZK_RECORD_MEMBER)
    ZK_RECORD_DECLARE(ADRSatz, 896, ZK_ADRSATZ_FIELDS)
};

// Record 2 of the address master file: the address store's own data. Each
// writer changes only its own fields; the reserved bytes are never written.
// clang-format off
#define ZK_ADRSATZ2_FIELDS(X)                                                       \
    X(zBraVerz, 0, 4, I32)              /* chain: the branch directory ("B") */     \
    X(AnzBraVerz, 4, 2, I16)            /* entries of the branch directory */       \
    X(EigenerMatch, 6, 10, Text)        /* match code of the firm's own address */  \
    X(Reserve16, 16, 35, Bytes)         /* reserved, not written */                 \
    X(UserName, 51, 20, Text)           /* user name for the e-invoice portal */    \
    X(PasswortERech, 71, 20, Text)      /* e-invoice password, written blank */     \
    X(Reserve, 91, 805, Reserve)
// clang-format on

struct ADRSatz2 {
    ZK_ADRSATZ2_FIELDS(ZK_RECORD_MEMBER)
    ZK_RECORD_DECLARE(ADRSatz2, 896, ZK_ADRSATZ2_FIELDS)
};

// clang-format off
#define ZK_ADBSATZ_FIELDS(X)                                                        \
    X(AdrMatch, 0, 10, Text)            /* match code of the address, key part 1 */ \
    X(Baust, 10, 43, Text)              /* building site, key part 2 */             \
    X(Gew, 53, 15, Text)                /* trade, key part 3 */                     \
    X(SubBL, 68, 30, Text)              /* person field of the job */               \
    X(SubPol, 98, 30, Text)             /* person field of the job */               \
    X(EigBL, 128, 30, Text)             /* person field of the job */               \
    X(EigOBL, 158, 30, Text)            /* person field of the job */               \
    X(eUser, 188, 6, Text)              /* user code of the entry */                \
    X(Edat, 194, 4, I32)                /* entry day number */                      \
    X(uUser, 198, 6, Text)              /* second user code */                      \
    X(uDat, 204, 4, I32)                /* second day number */                     \
    X(LstEdtUser, 208, 6, Text)         /* user code of the last edit */            \
    X(LstEdtDat, 214, 4, I32)           /* day number of the last edit */           \
    X(Note, 218, 20, I16s)              /* criterion notes 1 to 10, times 100 */    \
    X(GesNote, 238, 2, I16)             /* total note times 100 */                  \
    X(zText, 240, 4, I32)               /* chain: assessment text */                \
    X(Reserve, 244, 12, Reserve)
// clang-format on

struct ADBSatz {
    ZK_ADBSATZ_FIELDS(ZK_RECORD_MEMBER)
    ZK_RECORD_DECLARE(ADBSatz, 256, ZK_ADBSATZ_FIELDS)
};

// An assessment kept with a project: three 117-character lines of the chain
// "l" of the project's ".PLT" (its head `PtrBeurteilungen` in record 6 of the
// ".PLV"), each in its blank form where no field covers it.
// clang-format off
#define ZK_ADBPROJEKTZEILE1_FIELDS(X)                                               \
    X(AdrMatch, 0, 10, Text)            /* match code of the address */             \
    X(Baust, 10, 43, Text)              /* building site */                         \
    X(Gew, 53, 15, Text)                /* trade */                                 \
    X(SubBL, 68, 30, Text)              /* person field of the job */               \
    X(Unbenannt98, 98, 19, Bytes)
#define ZK_ADBPROJEKTZEILE2_FIELDS(X)                                               \
    X(SubPol, 0, 30, Text)              /* person fields of the job */              \
    X(EigBL, 30, 30, Text)                                                          \
    X(EigOBL, 60, 30, Text)                                                         \
    X(eUser, 90, 6, Text)               /* user code of the entry */                \
    X(Edat, 96, 4, I32)                 /* entry day number */                      \
    X(uUser, 100, 6, Text)              /* second user code */                      \
    X(uDat, 106, 4, I32)                /* second day number */                     \
    X(Unbenannt110, 110, 7, Bytes)
#define ZK_ADBPROJEKTZEILE3_FIELDS(X)                                               \
    X(Leer0, 0, 6, Text)                /* blank */                                 \
    X(Unbenannt6, 6, 4, Bytes)                                                      \
    X(Note, 10, 20, I16s)               /* criterion notes 1 to 10, times 100 */    \
    X(GesNote, 30, 2, I16)              /* total note times 100 */                  \
    X(zText, 32, 4, I32)                /* chain " " of the .PLT: the text */       \
    X(Unbenannt36, 36, 64, Bytes)                                                   \
    X(LstEdtUser, 100, 6, Text)         /* user code of the last edit */            \
    X(LstEdtDat, 106, 4, I32)           /* day number of the last edit */           \
    X(Unbenannt110, 110, 7, Bytes)
// clang-format on

struct ADBProjektZeile1 {
    ZK_ADBPROJEKTZEILE1_FIELDS(ZK_RECORD_MEMBER)
    ZK_RECORD_DECLARE(ADBProjektZeile1, 117, ZK_ADBPROJEKTZEILE1_FIELDS)
};
struct ADBProjektZeile2 {
    ZK_ADBPROJEKTZEILE2_FIELDS(ZK_RECORD_MEMBER)
    ZK_RECORD_DECLARE(ADBProjektZeile2, 117, ZK_ADBPROJEKTZEILE2_FIELDS)
};
struct ADBProjektZeile3 {
    ZK_ADBPROJEKTZEILE3_FIELDS(ZK_RECORD_MEMBER)
    ZK_RECORD_DECLARE(ADBProjektZeile3, 117, ZK_ADBPROJEKTZEILE3_FIELDS)
};

// Items of the address's chains in the related-data file, one per block
// payload: a contact person (chain "A"), a contact ("K"), a further address
// ("W") and an entry of the firm's branch directory ("B", no owner key).
// Every chain of an address has blocks of kADFZeilenBreite characters; the
// branch directory has blocks of one BranchenSatz.
inline constexpr int kADFZeilenBreite = 363;

// clang-format off
#define ZK_ANSPPERSSATZ_FIELDS(X)                                                   \
    X(apAnr, 0, 20, Text)               /* salutation */                            \
    X(apNam1, 20, 30, Text)             /* first name */                            \
    X(apNam2, 50, 30, Text)             /* surname */                               \
    X(apFkt, 80, 20, Text)              /* function */                              \
    X(apAbt, 100, 10, Text)             /* department */                            \
    X(apGDat, 110, 4, I32)              /* birth date, day number */                \
    X(apTel1, 114, 30, Text)            /* telephone 1 */                           \
    X(apTel2, 144, 30, Text)            /* telephone 2 */                           \
    X(ApEmail, 174, 50, Text)           /* e-mail address */                        \
    X(apFax, 224, 30, Text)             /* fax */                                   \
    X(apSex, 254, 1, Text)              /* sex, "m" or "w" */                       \
    X(apHob, 255, 30, Text)             /* hobby */                                 \
    X(apKenn, 285, 6, Text)             /* mark */                                  \
    X(apZuo, 291, 20, I16s)             /* assignment flags 1 to 10 */              \
    X(apzAnm, 311, 4, I32)              /* chain: the person's note ("a") */        \
    X(Reserve, 315, 48, Reserve)
// clang-format on

struct AnspPersSatz {
    ZK_ANSPPERSSATZ_FIELDS(ZK_RECORD_MEMBER)
    ZK_RECORD_DECLARE(AnspPersSatz, 363, ZK_ANSPPERSSATZ_FIELDS)
};

// clang-format off
#define ZK_KONTAKTSATZ_FIELDS(X)                                                    \
    X(koDat, 0, 4, I32)                 /* date of the contact, day number */       \
    X(koZeit, 4, 4, I32)                /* time of the contact, time number */      \
    X(koArt, 8, 2, I16)                 /* kind of the contact */                   \
    X(koThem, 10, 50, Text)             /* subject */                               \
    X(koAnsp, 60, 30, Text)             /* person contacted */                      \
    X(koWer, 90, 30, Text)              /* the firm's person */                     \
    X(konxtD, 120, 4, I32)              /* date of the next contact */              \
    X(konxtZ, 124, 4, I32)              /* time of the next contact */              \
    X(konxtArt, 128, 2, I16)            /* kind of the next contact */              \
    X(konxtAnsp, 130, 30, Text)         /* person to contact next time */           \
    X(koStat, 160, 2, I16)              /* status */                                \
    X(KozAnm, 162, 4, I32)              /* chain: the contact's note ("k") */       \
    X(Reserve, 166, 197, Reserve)
// clang-format on

struct KontaktSatz {
    ZK_KONTAKTSATZ_FIELDS(ZK_RECORD_MEMBER)
    ZK_RECORD_DECLARE(KontaktSatz, 363, ZK_KONTAKTSATZ_FIELDS)
};

// clang-format off
#define ZK_WADRSATZ_FIELDS(X)                                                       \
    X(Match, 0, 10, Text)               /* match code of the other address */       \
    X(Bez, 10, 40, Text)                /* description */                           \
    X(Reserve, 50, 313, Reserve)
// clang-format on

struct WAdrSatz {
    ZK_WADRSATZ_FIELDS(ZK_RECORD_MEMBER)
    ZK_RECORD_DECLARE(WAdrSatz, 363, ZK_WADRSATZ_FIELDS)
};

// clang-format off
#define ZK_BRANCHENSATZ_FIELDS(X)                                                   \
    X(BrNr, 0, 6, Text)                 /* branch number */                         \
    X(BrName, 6, 50, Text)              /* name */                                  \
    X(BrAnm, 56, 200, Text)             /* note */                                  \
    X(Reserve, 256, 117, Reserve)
// clang-format on

struct BranchenSatz {
    ZK_BRANCHENSATZ_FIELDS(ZK_RECORD_MEMBER)
    ZK_RECORD_DECLARE(BranchenSatz, 373, ZK_BRANCHENSATZ_FIELDS)
};

static_assert(AnspPersSatz::kSize == kADFZeilenBreite && KontaktSatz::kSize == kADFZeilenBreite &&
                  WAdrSatz::kSize == kADFZeilenBreite,
              "a contact person, a contact and a further address each fill one block of an address's chain");
static_assert(ADRSatz2::kSize == ADRSatz::kSize, "record 2 is one record of the address master file");

// Calls `f(member)` with the member of `satz` that the field table names
// `feld`; false when no field has that name. For tables that bind the fields
// of a record by name to something outside it (exchange tags, controls), so
// that each binding names its field once and takes its width from the table.
#define ZK_ADR_FIELD_BY_NAME(name, offset, width, kind) \
    if (feld == #name) {                                \
        f(satz.name);                                   \
        return true;                                    \
    }
#define ZK_ADR_DEFINE_FELD_VON(Type, FIELDS)              \
    template <class S, class F>                           \
    requires std::same_as<std::remove_const_t<S>, Type>   \
    bool FeldVon(S& satz, std::string_view feld, F&& f) { \
        FIELDS(ZK_ADR_FIELD_BY_NAME)                      \
        return false;                                     \
    }
ZK_ADR_DEFINE_FELD_VON(ADRSatz, ZK_ADRSATZ_FIELDS)
ZK_ADR_DEFINE_FELD_VON(AnspPersSatz, ZK_ANSPPERSSATZ_FIELDS)
ZK_ADR_DEFINE_FELD_VON(KontaktSatz, ZK_KONTAKTSATZ_FIELDS)
#undef ZK_ADR_DEFINE_FELD_VON
#undef ZK_ADR_FIELD_BY_NAME

// Sets an address to its blank form: every text blank, every number, chain
// head and assignment value 0, the reserve five 0 bytes.
void AdresseLeeren(ADRSatz& satz);

}  // namespace GLTyp
