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
    // The routines ask for the captions in column order, each a copy of the
    // one in the list: a caption that shares its text's data with the entry
    // after the one asked for last is that entry's text (the copy in quelle_
    // keeps that data alive and unchanged), and its position is found
    // without a search.
    if (naechste_ < quelle_.size()) {
        const QString& naechste = quelle_.at(naechste_);
        if (feld.constData() == naechste.constData() && feld.size() == naechste.size())
            return stellen_[static_cast<size_t>(naechste_++)];
    }
    const auto it = erste_.constFind(feld);
    if (it == erste_.cend()) return {};
    naechste_ = it.value() + 1;
    return stellen_[static_cast<size_t>(it.value())];
}

}  // namespace zk::office
