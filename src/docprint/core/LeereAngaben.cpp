#include "docprint/core/LeereAngaben.h"

#include <cctype>

namespace LeereAngabenDetail {

enum class Art {
    Steuer,       // a control word, a control symbol or a brace: kept in any case
    Text,         // a printable character (also \'hh, \uN? and escaped characters)
    Platzhalter,  // "<NAME>"
    Punkt,        // the middle dot parting items
    Absatz,       // \par
};

struct Stueck {
    Art art;
    QByteArray quelle;
};

bool Buchstabe(char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; }
bool Ziffer(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

// A control word at `i` (the backslash): its end, and its word and parameter.
qsizetype SteuerwortEnde(const QByteArray& q, qsizetype i, QByteArray& wort, int& parameter) {
    qsizetype j = i + 1;
    while (j < q.size() && Buchstabe(q[j])) ++j;
    wort = q.mid(i + 1, j - i - 1);
    const qsizetype zahl = j;
    if (j < q.size() && (q[j] == '-' || Ziffer(q[j]))) ++j;
    while (j < q.size() && Ziffer(q[j])) ++j;
    parameter = q.mid(zahl, j - zahl).toInt();
    if (j < q.size() && q[j] == ' ') ++j;
    return j;
}

// Whether the group at `i` is a destination whose text never prints (the
// font and colour tables, the style sheet, the document's information, "\*").
bool Ziel(const QByteArray& q, qsizetype i) {
    for (const char* z : {"{\\fonttbl", "{\\colortbl", "{\\stylesheet", "{\\info", "{\\*"})
        if (q.mid(i).startsWith(z)) return true;
    return false;
}

// The end of the group that opens at `i` (after its closing brace).
qsizetype GruppenEnde(const QByteArray& q, qsizetype i) {
    int tiefe = 0;
    for (qsizetype j = i; j < q.size(); ++j) {
        if (q[j] == '\\') {
            ++j;
            continue;
        }
        if (q[j] == '{') ++tiefe;
        if (q[j] == '}' && --tiefe == 0) return j + 1;
    }
    return q.size();
}

std::vector<Stueck> Zerlegen(const QByteArray& q) {
    std::vector<Stueck> stuecke;
    qsizetype i = 0;
    while (i < q.size()) {
        const char c = q[i];
        if (c == '\\' && i + 1 < q.size() && Buchstabe(q[i + 1])) {
            QByteArray wort;
            int parameter = 0;
            qsizetype j = SteuerwortEnde(q, i, wort, parameter);
            Art art = Art::Steuer;
            if (wort == "u") {
                if (j < q.size() && q[j] != '\\' && q[j] != '{' && q[j] != '}')
                    ++j;  // the stand-in character
                art = parameter == 183 ? Art::Punkt : Art::Text;
            } else if (wort == "par") {
                art = Art::Absatz;
            }
            stuecke.push_back({art, q.mid(i, j - i)});
            i = j;
        } else if (c == '\\' && i + 3 < q.size() && q[i + 1] == '\'') {
            const QByteArray s = q.mid(i, 4);
            stuecke.push_back({s.toLower() == "\\'b7" ? Art::Punkt : Art::Text, s});
            i += 4;
        } else if (c == '\\' && i + 1 < q.size()) {
            const char n = q[i + 1];
            const bool zeichen = n == '\\' || n == '{' || n == '}' || n == '~' || n == '-' || n == '_';
            stuecke.push_back({zeichen ? Art::Text : Art::Steuer, q.mid(i, 2)});
            i += 2;
        } else if (c == '{' && Ziel(q, i)) {
            const qsizetype j = GruppenEnde(q, i);
            stuecke.push_back({Art::Steuer, q.mid(i, j - i)});
            i = j;
        } else if (c == '{' || c == '}' || c == '\r' || c == '\n') {
            stuecke.push_back({Art::Steuer, q.mid(i, 1)});
            ++i;
        } else if (c == '<') {
            qsizetype j = i + 1;
            while (j < q.size() && (std::isupper(static_cast<unsigned char>(q[j])) || Ziffer(q[j]))) ++j;
            if (j < q.size() && q[j] == '>' && j > i + 1) {
                stuecke.push_back({Art::Platzhalter, q.mid(i, j - i + 1)});
                i = j + 1;
            } else {
                stuecke.push_back({Art::Text, q.mid(i, 1)});
                ++i;
            }
        } else {
            stuecke.push_back({Art::Text, q.mid(i, 1)});
            ++i;
        }
    }
    return stuecke;
}

using Werte = std::vector<std::pair<QString, QString>>;

// 1 filled, 0 empty, -1 not among the values.
int Gefuellt(const Werte& werte, const QByteArray& name) {
    const QString n = QString::fromLatin1(name);
    for (const auto& [platzhalter, wert] : werte)
        if (platzhalter == n) return wert.trimmed().isEmpty() ? 0 : 1;
    return -1;
}

struct Teil {
    std::vector<const Stueck*> stuecke;
    bool platzhalter = false;  // holds one
    bool leer = true;          // each it holds stands for an empty value
    bool beschriftet = false;  // holds printable text besides them
};

// The part `[von, bis)` of a line.
Teil TeilVon(const std::vector<Stueck>& zeile, std::size_t von, std::size_t bis, const Werte& werte) {
    Teil t;
    for (std::size_t i = von; i < bis; ++i) {
        const Stueck& s = zeile[i];
        t.stuecke.push_back(&s);
        if (s.art == Art::Platzhalter) {
            t.platzhalter = true;
            if (Gefuellt(werte, s.quelle) != 0) t.leer = false;
        } else if (s.art == Art::Text && !QByteArray(s.quelle).trimmed().isEmpty()) {
            t.beschriftet = true;
        }
    }
    return t;
}

bool Weg(const Teil& t) { return t.platzhalter && t.leer; }

// Only the control words and braces of `t`.
void NurSteuerung(const Teil& t, QByteArray& aus) {
    for (const Stueck* s : t.stuecke)
        if (s->art == Art::Steuer) aus += s->quelle;
}

void Ganz(const Teil& t, QByteArray& aus) {
    for (const Stueck* s : t.stuecke) aus += s->quelle;
}

// One line (its pieces up to its \par, included when `absatz`).
void Zeile(const std::vector<Stueck>& zeile, const Stueck* absatz, const Werte& werte, QByteArray& aus) {
    std::vector<Teil> teile;
    std::vector<const Stueck*> punkte;
    std::size_t von = 0;
    for (std::size_t i = 0; i <= zeile.size(); ++i) {
        if (i < zeile.size() && zeile[i].art != Art::Punkt) continue;
        teile.push_back(TeilVon(zeile, von, i, werte));
        if (i < zeile.size()) punkte.push_back(&zeile[i]);
        von = i + 1;
    }
    bool weg = false;
    if (teile.size() == 1) {
        weg = Weg(teile[0]) && teile[0].beschriftet;
        if (weg)
            NurSteuerung(teile[0], aus);
        else
            Ganz(teile[0], aus);
    } else {
        bool einer = false;
        for (std::size_t i = 0; i < teile.size(); ++i) {
            if (Weg(teile[i]) || (!teile[i].platzhalter && !teile[i].beschriftet)) {
                NurSteuerung(teile[i], aus);
                continue;
            }
            if (einer) aus += punkte[i - 1]->quelle;
            Ganz(teile[i], aus);
            einer = true;
        }
        weg = !einer;
    }
    if (absatz && !weg) aus += absatz->quelle;
}

}  // namespace LeereAngabenDetail

namespace zk::docprint {

QByteArray LeereAngabenWeglassen(const QByteArray& quelle,
                                 const std::vector<std::pair<QString, QString>>& werte) {
    namespace D = LeereAngabenDetail;
    const std::vector<D::Stueck> stuecke = D::Zerlegen(quelle);
    QByteArray aus;
    aus.reserve(quelle.size());
    std::vector<D::Stueck> zeile;
    for (const D::Stueck& s : stuecke) {
        if (s.art == D::Art::Absatz) {
            D::Zeile(zeile, &s, werte, aus);
            zeile.clear();
        } else {
            zeile.push_back(s);
        }
    }
    D::Zeile(zeile, nullptr, werte, aus);
    return aus;
}

}  // namespace zk::docprint
