#pragma once
// Texts a careless or hostile user types or pastes: numbers in every form the entry
// rules know, and much that they do not.
#include <QString>
#include <QStringList>
#include <random>

namespace machcalc::testing {

class RandomTexts {
public:
    explicit RandomTexts(std::mt19937& random) : random_(random) {}

    // Printable ASCII, for typing key by key.
    QString typed() {
        static const QStringList fixed{"1e39", "-1e39", "1e-50", "1e99999999999999999999", "0", "-0", "",
                                       " ",    "abc",   "12abc", "1.2.3",                  "--5", "inf", "nan",
                                       "0x1A", "1/2",   "50%",   "1d3",                    "2e+", ".",   "-"};
        switch (below(6)) {
            case 0: return fixed[below(fixed.size())];
            case 1: return number();
            case 2: case 3: return measure();
            case 4: return {};
            default: {
                QString soup;
                for (int n = below(12); n > 0; --n) soup += QChar(0x20 + below(0x5F));
                return soup;
            }
        }
    }

    // A length, angle or density as a machinist types it.
    QString measure() { return QString::number(1 + below(90)) + (below(2) ? u'.' + digits(2) : QString()); }

    // Anything at all: full-width forms, U+3000, control characters, other scripts,
    // strings longer than a box holds.
    QString pasted() {
        switch (below(6)) {
            case 0: return typed();
            case 1: return full_width(number());
            case 2: {
                QString spaced = number();
                spaced.insert(below(spaced.size() + 1), QChar(0x3000));
                return spaced;
            }
            case 3: {
                QString mixed = number();
                for (int n = 1 + below(3); n > 0; --n) mixed.insert(below(mixed.size() + 1), QChar(below(0x20)));
                if (below(2)) mixed.insert(below(mixed.size() + 1), QChar(0x7F));
                return mixed;
            }
            case 4: {
                static const QStringList others{QStringLiteral("😀"), QStringLiteral("\u202E123"),
                                                QStringLiteral("Ⅷ"), QStringLiteral("١٢٣"),
                                                QStringLiteral("1\u03003"), QStringLiteral("\uFEFF42")};
                return others[below(others.size())];
            }
            default: return QString(1000 + below(40000), QChar(below(2) ? u'9' : u'１'));
        }
    }

private:
    int below(qsizetype n) { return std::uniform_int_distribution<int>(0, static_cast<int>(n) - 1)(random_); }

    QString digits(int at_most) {
        QString out;
        for (int n = 1 + below(at_most); n > 0; --n) out += QChar(u'0' + below(10));
        return out;
    }

    QString number() {
        QString out = below(4) == 0 ? QStringLiteral("-") : QString();
        out += digits(6);
        if (below(2)) out += u'.' + digits(6);
        if (below(4) == 0) out += QChar(u"eEdD"[below(4)]) + QString(below(2) ? "-" : "") + digits(3);
        return out;
    }

    // Each ASCII character as its full-width form, a space as U+3000.
    static QString full_width(const QString& ascii) {
        QString out;
        for (QChar c : ascii) out += c == u' ' ? QChar(0x3000) : QChar(c.unicode() + 0xFEE0);
        return out;
    }

    std::mt19937& random_;
};

}  // namespace machcalc::testing
