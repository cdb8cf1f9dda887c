// The positions of a field list's captions.
#include "office/core/FeldPositionen.h"

namespace zk::office {

FeldPositionen::Stelle FeldPositionen::Suchen(const QStringList& namen, const QString& feld) {
    if (namen.constData() != quelle_.constData() || namen.size() != quelle_.size()) {
        quelle_ = namen;
        erste_.clear();
        stellen_.assign(static_cast<size_t>(quelle_.size()), Stelle{});
        for (qsizetype i = 0; i < quelle_.size(); ++i) {
            auto it = erste_.find(quelle_.at(i));
            if (it == erste_.end())
                it = erste_.insert(quelle_.at(i), int(i));
            else
                stellen_[static_cast<size_t>(it.value())].mehrfach = true;
            stellen_[static_cast<size_t>(i)].erste = it.value();
        }
        for (Stelle& s : stellen_) s.mehrfach = stellen_[static_cast<size_t>(s.erste)].mehrfach;
        naechste_ = 0;
    }
    // The routines ask for the captions in column order: a caption that is
    // the entry after the one asked for last (a copy of it, sharing its
    // text's data, which the copy in quelle_ keeps alive and unchanged, or
    // the same text read from a file's head) is found without a search.
    if (naechste_ < quelle_.size()) {
        const QString& naechste = quelle_.at(naechste_);
        if (feld.size() == naechste.size() && (feld.constData() == naechste.constData() || feld == naechste))
            return stellen_[static_cast<size_t>(naechste_++)];
    }
    const auto it = erste_.constFind(feld);
    if (it == erste_.cend()) return {};
    naechste_ = it.value() + 1;
    return stellen_[static_cast<size_t>(it.value())];
}

}  // namespace zk::office
