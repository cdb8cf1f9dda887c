// The journal of a billing run: what a run that turns sources (delivery
// notes, a customer's maintenance lines) into invoices notes down before
// each invoice goes in, so that a run killed between the invoice and the
// marks of its sources is finished by the next run of its kind.
//
// Order of one invoice: its chains are written; its entry (the invoice
// file, the number, the positions chain's first block and the marks in the
// run's own form) is appended to the run's journal in one write; the header
// goes in; the sources are marked. The journal goes when every mark of the
// run is written. A run first settles the journals its kind left beside the
// sources: for an entry whose invoice stands (the number with that positions
// chain, which no other invoice shares) it writes the marks still missing;
// an entry whose invoice never went in leaves nothing to do.
//
// Each run has a journal file of its own beside the sources (`stamm` +
// ".VJ" + a unique tail), made and locked under a temporary name and renamed
// with its first entry, and holds an open-file-description lock on its first
// byte while it lives: a journal whose lock can be taken belongs to a run
// that ended. The file: the line "ZKVJ 1", then one line per entry, "E" and
// four fields separated by blanks (the invoice file, the number and the
// marks in hex, the chain's block in decimal), each line ended by LF.
//
// An entry is one write, which a kill may stop between two pages (a write
// of more than a page is not whole until it returns). As an entry goes in
// before the invoice it covers, a last line without its LF is the start of
// an entry whose invoice never went in: it is no entry, and the settling
// passes over it. A journal takes its name with its first entry written
// whole, so a named journal holds its first line, at least one whole entry
// and perhaps such a start. Any other bytes under a journal's name come
// from damage (a disk error, a copy cut short, a file from elsewhere) and
// may hide an invoice that went in: such a journal is kept, nothing it may
// cover is billed, and the run says so once, naming the file. So is a
// journal whose entry names an invoice file that is not there (a project
// renamed or moved).
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

namespace modZk4_01 {

struct JournalEintrag {
    QString rechnungsDatei;  // the invoice file the header goes into
    QString nummer;          // the number the header goes in under
    qint32 positionen = 0;   // the first block of the invoice's positions chain
    QByteArray marken;       // the marks of its sources, in the run's own form
};

class VerrechnungsJournal {
public:
    // A journal of its own beside `stamm`; nullptr when it cannot be made (traced).
    static std::unique_ptr<VerrechnungsJournal> Anlegen(const QString& stamm);
    ~VerrechnungsJournal();  // frees the lock; the file stays unless Abschliessen succeeded
    VerrechnungsJournal(const VerrechnungsJournal&) = delete;
    VerrechnungsJournal& operator=(const VerrechnungsJournal&) = delete;

    // Appends `e` in one write; false when it was not written whole (traced):
    // its invoice must then not go in.
    [[nodiscard]] bool Vormerken(const JournalEintrag& e);
    // Every mark of the run is written: the journal is removed.
    bool Abschliessen();
    // Where the file stands now (under its temporary name until the first entry).
    QString Pfad() const { return pfad_; }

private:
    VerrechnungsJournal(int fd, QString pfad, QString name, qint64 ende);
    int fd_ = -1;
    QString pfad_;
    QString name_;  // the name it takes with its first entry; empty once it has it
    qint64 ende_ = 0;
};

// What settling one entry left.
enum class Nachtrag {
    Erledigt,  // nothing of the entry is left to do
    Offen,     // something could not be written: the journal stays for the next run
    ZielFehlt  // the entry's invoice file is not there: the journal stays, named
};

// What the settling of the journals beside a run's sources left.
struct JournalNachtrag {
    bool erledigt = true;       // no journal stays: the run may bill
    QStringList unlesbar;       // journals that cannot be read whole: kept, nothing settled
    QStringList ohneZiel;       // journals naming an invoice file that is not there: kept
    QStringList fehlendeZiele;  // those invoice files, in the order of `ohneZiel`
    explicit operator bool() const { return erledigt; }
    // The one message of a run that bills nothing now: the journals kept
    // for damage or a missing invoice file, each named with what to do;
    // `sonst` when neither kept one.
    QString Meldung(const QString& sonst) const;
};

// Settles the journals beside `stamm` that no running run holds: passes
// each entry of a journal read whole to `nachtragen`, which writes what is
// missing. A journal whose entries all came back Erledigt is removed, the
// others stay for the next run, as does every journal not read whole.
JournalNachtrag JournaleNachtragen(const QString& stamm,
                                   const std::function<Nachtrag(const JournalEintrag&)>& nachtragen);
// The same for a kind whose entries cannot miss their target: true is Erledigt, false Offen.
JournalNachtrag JournaleNachtragen(const QString& stamm,
                                   const std::function<bool(const JournalEintrag&)>& nachtragen);

enum class JournalRechnung {
    Steht,  // the header with the entry's number and positions chain is in the file
    Fehlt,  // it never went in (the number is free or another invoice's)
    Fehler  // the file could not be searched
};

struct DokumentArtInfo;

// Where the document of `e` stands in the header file of kind `art` open on
// `kanal` (its number and positions chain); JournalRechnungSuchen for invoices.
JournalRechnung JournalDokumentSuchen(const DokumentArtInfo& art, qint16 kanal, const JournalEintrag& e);
JournalRechnung JournalRechnungSuchen(qint16 kanal, const JournalEintrag& e);

}  // namespace modZk4_01
