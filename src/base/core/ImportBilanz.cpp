/*
 * Counts the outcomes of an import and words a German finding for what was not taken as it stood.
 * The reporting methods raise their counter first and then pass the finding to befund, which stops
 * storing at a limit, so the counters can run ahead of the stored list. Text and Liste use that
 * gap to say how many findings they leave unnamed. A caller that may have to undo a line takes
 * marke before it and hands the mark to zurueck.
 */
#include "base/core/ImportBilanz.h"

#include <algorithm>

#include <QStringList>

namespace zk {

void ImportBilanz::befund(ImportBefund::Art art, qint64 zeile, const QString& text, const QString& satz) {
    // Beyond the limit a finding is dropped without notice; its counter has already been raised,
    // so the totals still include it.
    if (befunde_.size() < kMaxBefunde) befunde_.append({art, zeile, text, satz});
}

void ImportBilanz::uebersprungen(qint64 zeile, const QString& grund) {
    uebersprungen(zeile, QString(), grund);
}

void ImportBilanz::uebersprungen(qint64 zeile, const QString& satz, const QString& grund) {
    ++uebersprungen_;
    // The added sentence starts with a blank, so `grund` has to be a complete sentence. Trimming
    // turns a key of blanks into an empty one, which BefundZeile leaves out.
    befund(ImportBefund::Art::Uebersprungen, zeile, grund + QStringLiteral(" Die Zeile wurde übersprungen."),
           satz.trimmed());
}

void ImportBilanz::gekuerzt(qint64 zeile, const QString& feld, qsizetype von, qsizetype auf) {
    ++gekuerzt_;
    befund(ImportBefund::Art::Gekuerzt, zeile,
           QStringLiteral("Der Wert des Feldes \"%1\" wurde von %2 auf %3 Zeichen gekürzt.")
               .arg(feld.trimmed())
               .arg(von)
               .arg(auf));
}

void ImportBilanz::verworfen(qint64 zeile, const QString& feld, const QString& wert, const QString& folge) {
    ++verworfen_;
    // All three texts go into one arg call, so a "%2" inside an imported value is not mistaken for
    // a placeholder. The value is cut to 60 characters to keep the message short.
    befund(ImportBefund::Art::Verworfen, zeile,
           QStringLiteral("Der Wert \"%1\" des Feldes \"%2\" wurde nicht übernommen, %3.")
               .arg(wert.trimmed().left(60), feld.trimmed(), folge));
}

void ImportBilanz::ersetzt(qint64 zeile, const QString& feld, const QString& wert, const QString& zeichen) {
    ++ersetzt_;
    befund(
        ImportBefund::Art::Ersetzt, zeile,
        QStringLiteral("Im Wert \"%1\" des Feldes \"%2\" wurden die Zeichen \"%3\" durch \"?\" ersetzt, der "
                       "Datensatz kann sie nicht speichern.")
            .arg(wert.trimmed().left(60), feld.trimmed(), zeichen));
}

void ImportBilanz::nichtGelesen(qint64 zeile, int danach) {
    // With no filled rows after the empty one nothing was lost, so neither a count nor a finding
    // arises.
    if (danach <= 0) return;
    uebersprungen_ += danach;
    befund(ImportBefund::Art::Uebersprungen, 0,
           danach == 1 ? QStringLiteral("Zeile %1 ist leer; die Zeile danach wurde nicht gelesen.").arg(zeile)
                       : QStringLiteral("Zeile %1 ist leer; die %2 Zeilen danach wurden nicht gelesen.")
                             .arg(zeile)
                             .arg(danach));
}

namespace ImportBilanzDetail {

QString BefundZeile(const ImportBefund& b) {
    if (b.zeile <= 0) return b.text;
    if (b.satz.isEmpty()) return QStringLiteral("Zeile %1: %2").arg(b.zeile).arg(b.text);
    // The number is filled in first and both texts together last, so percent signs in a key or
    // message are left alone.
    return QStringLiteral("Zeile %1, %2: %3").arg(b.zeile).arg(b.satz, b.text);
}

int Alle(int a, int b, int c, int d) { return a + b + c + d; }

}  // namespace ImportBilanzDetail

ImportBilanz::Marke ImportBilanz::marke() const {
    // The values follow the order in which Marke declares its fields; the eight counters share one
    // type, so a swapped pair would compile and restore wrong counts.
    return {neu_,      geaendert_, belassen_, unveraendert_,  uebersprungen_,
            gekuerzt_, verworfen_, ersetzt_,  befunde_.size()};
}

void ImportBilanz::zurueck(const Marke& m) {
    neu_ = m.neu;
    geaendert_ = m.geaendert;
    belassen_ = m.belassen;
    unveraendert_ = m.unveraendert;
    uebersprungen_ = m.uebersprungen;
    gekuerzt_ = m.gekuerzt;
    verworfen_ = m.verworfen;
    ersetzt_ = m.ersetzt;
    // Findings are only appended, so cutting to the marked length removes just those added since
    // the mark. The size test matters because resize would fill up a shorter list with blank
    // findings.
    if (befunde_.size() > m.befunde) befunde_.resize(m.befunde);
}

bool ImportBilanz::mitWeiteren() const {
    return ImportBilanzDetail::Alle(uebersprungen_, gekuerzt_, verworfen_, ersetzt_) > kTextBefunde;
}

QString ImportBilanz::Liste() const {
    QStringList zeilen;
    zeilen.reserve(befunde_.size() + 1);
    for (const ImportBefund& b : befunde_) zeilen << ImportBilanzDetail::BefundZeile(b);
    const int alle = ImportBilanzDetail::Alle(uebersprungen_, gekuerzt_, verworfen_, ersetzt_);
    // With 100003 lines skipped one by one, 100000 findings are stored and the closing line
    // reports the other 3.
    if (alle > befunde_.size())
        zeilen << QStringLiteral("... und %1 weitere, die nicht einzeln vermerkt sind.")
                      .arg(alle - befunde_.size());
    return zeilen.join(QLatin1Char('\n'));
}

QString ImportBilanz::Text() const {
    QStringList zeilen;
    // This line appears even when all counts are 0; the lines below it are added only for counts
    // above 0.
    zeilen << (neu_ == 1 ? QStringLiteral("1 Datensatz") : QStringLiteral("%1 Datensätze").arg(neu_)) +
                  QStringLiteral(" neu übernommen, %1 geändert, %2 übersprungen.")
                      .arg(geaendert_)
                      .arg(uebersprungen_);
    if (belassen_ > 0)
        zeilen << (belassen_ == 1
                       ? QStringLiteral("1 vorhandener Datensatz blieb nach den Optionen unverändert.")
                       : QStringLiteral("%1 vorhandene Datensätze blieben nach den Optionen unverändert.")
                             .arg(belassen_));
    if (unveraendert_ > 0)
        zeilen << (unveraendert_ == 1
                       ? QStringLiteral("1 vorhandener Datensatz stimmte schon mit der Datei überein.")
                       : QStringLiteral("%1 vorhandene Datensätze stimmten schon mit der Datei überein.")
                             .arg(unveraendert_));
    if (gekuerzt_ > 0)
        zeilen << (gekuerzt_ == 1 ? QStringLiteral("1 Wert gekürzt.")
                                  : QStringLiteral("%1 Werte gekürzt.").arg(gekuerzt_));
    if (verworfen_ > 0)
        zeilen << (verworfen_ == 1 ? QStringLiteral("1 Wert nicht übernommen.")
                                   : QStringLiteral("%1 Werte nicht übernommen.").arg(verworfen_));
    if (ersetzt_ > 0)
        zeilen << (ersetzt_ == 1 ? QStringLiteral("1 Wert mit ersetzten Zeichen.")
                                 : QStringLiteral("%1 Werte mit ersetzten Zeichen.").arg(ersetzt_));
    const int alle = uebersprungen_ + gekuerzt_ + verworfen_ + ersetzt_;
    // With 34 single findings, 20 are shown and the last line reports 14 more.
    const int gezeigt = int(std::min<qsizetype>(befunde_.size(), kTextBefunde));
    // A blank line parts the counts from the findings and is left out when there are none.
    if (gezeigt > 0) zeilen << QString();
    for (int i = 0; i < gezeigt; ++i) {
        zeilen << ImportBilanzDetail::BefundZeile(befunde_.at(i));
    }
    if (alle > gezeigt) zeilen << QStringLiteral("... und %1 weitere.").arg(alle - gezeigt);
    return zeilen.join(QLatin1Char('\n'));
}

}  // namespace zk
