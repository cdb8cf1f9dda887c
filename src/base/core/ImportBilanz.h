// The summary of an import from a file from outside: how many records were
// taken as new ones, how many changed, how many came with the values already
// stored and how many the options left as they were, and everything that was not taken
// as it stood in the file: lines skipped (their number and why), values
// shortened to the width of their field, values dropped, letters the
// record's code page cannot hold and that were stored as "?". The import runs
// fill it line by line; the end message shows its text.
#pragma once

#include <QList>
#include <QString>

namespace zk {

struct ImportBefund {
    enum class Art { Uebersprungen, Gekuerzt, Verworfen, Ersetzt };
    Art art = Art::Uebersprungen;
    qint64 zeile = 0;  // the line or record of the source, from 1; 0 for none
    QString text;      // why the line was skipped, or what became of the value
    QString satz;      // the key of the record the line holds, where it is known
};

class ImportBilanz {
public:
    // At most this many findings are kept (the counts go on); the text
    // names the first kTextBefunde of them, the list all that are kept.
    static constexpr int kMaxBefunde = 100000;
    static constexpr int kTextBefunde = 20;

    void neu() { ++neu_; }
    void geaendert() { ++geaendert_; }
    // A record the file holds that the options leave as it is stored.
    void belassen() { ++belassen_; }
    // A stored record the file brought again with the values it holds: taken, not changed.
    void unveraendert() { ++unveraendert_; }
    void uebersprungen(qint64 zeile, const QString& grund);
    // The same for the record of key `satz` that the line holds.
    void uebersprungen(qint64 zeile, const QString& satz, const QString& grund);
    // The value of `feld` had `von` characters; the field holds `auf`.
    void gekuerzt(qint64 zeile, const QString& feld, qsizetype von, qsizetype auf);
    // The value `wert` of `feld` could not be taken; `folge` says what the
    // field holds instead.
    void verworfen(qint64 zeile, const QString& feld, const QString& wert, const QString& folge);
    // The value `wert` of `feld` holds the characters `zeichen` that the
    // record's code page cannot hold: they were stored as "?".
    void ersetzt(qint64 zeile, const QString& feld, const QString& wert, const QString& zeichen);
    // The data of the source ended at the empty row `zeile`, and `danach`
    // rows after it that hold values were not read: they count as skipped.
    void nichtGelesen(qint64 zeile, int danach);

    int neuAnzahl() const { return neu_; }
    int geaendertAnzahl() const { return geaendert_; }
    int belassenAnzahl() const { return belassen_; }
    int unveraendertAnzahl() const { return unveraendert_; }
    int uebersprungenAnzahl() const { return uebersprungen_; }
    int gekuerztAnzahl() const { return gekuerzt_; }
    int verworfenAnzahl() const { return verworfen_; }
    int ersetztAnzahl() const { return ersetzt_; }
    const QList<ImportBefund>& befunde() const { return befunde_; }
    // True when something was skipped, shortened, dropped or replaced.
    bool mitBefunden() const { return uebersprungen_ + gekuerzt_ + verworfen_ + ersetzt_ > 0; }

    // What the summary holds at one point: a line whose findings are taken
    // back returns to it (without a copy of the findings).
    struct Marke {
        int neu = 0, geaendert = 0, belassen = 0, unveraendert = 0, uebersprungen = 0, gekuerzt = 0,
            verworfen = 0, ersetzt = 0;
        qsizetype befunde = 0;
    };
    Marke marke() const;
    void zurueck(const Marke& m);

    // The summary: a line of counts, then the first findings ("Zeile 7: ...",
    // "Zeile 3, Q003: ..." where the record's key is known).
    QString Text() const;
    // Whether Text() leaves findings unnamed ("... und 14 weitere.").
    bool mitWeiteren() const;
    // Every finding kept, one a line as Text() names them, and how many
    // were not kept: the list behind "... und 14 weitere.".
    QString Liste() const;

private:
    void befund(ImportBefund::Art art, qint64 zeile, const QString& text, const QString& satz = {});

    int neu_ = 0, geaendert_ = 0, belassen_ = 0, unveraendert_ = 0, uebersprungen_ = 0, gekuerzt_ = 0,
        verworfen_ = 0, ersetzt_ = 0;
    QList<ImportBefund> befunde_;
};

}  // namespace zk
