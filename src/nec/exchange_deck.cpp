#include "nec/exchange_deck.h"

#include "base/number_forms.h"
#include "base/text_file.h"

#include <QRegularExpression>

#include <cmath>
#include <limits>
#include <optional>

namespace {

// How many leading integer fields a card has, and how many fields in all.
// Geometry cards are read as two integers and seven reals, the others as
// four integers and six reals, by the published card definitions.
struct CardFields {
    int integers = 0;
    int total = 0;
};

std::optional<CardFields> fields_of(QStringView mnemonic)
{
    static const QStringList geometry = {
        QStringLiteral("GA"), QStringLiteral("GC"), QStringLiteral("GE"), QStringLiteral("GF"), QStringLiteral("GH"),
        QStringLiteral("GM"), QStringLiteral("GR"), QStringLiteral("GS"), QStringLiteral("GW"), QStringLiteral("GX"),
        QStringLiteral("SC"), QStringLiteral("SM"), QStringLiteral("SP"),
    };
    static const QStringList control = {
        QStringLiteral("CP"), QStringLiteral("EK"), QStringLiteral("EN"), QStringLiteral("EX"), QStringLiteral("FR"),
        QStringLiteral("GD"), QStringLiteral("GN"), QStringLiteral("KH"), QStringLiteral("LD"), QStringLiteral("NE"),
        QStringLiteral("NH"), QStringLiteral("NT"), QStringLiteral("NX"), QStringLiteral("PQ"), QStringLiteral("PT"),
        QStringLiteral("RP"), QStringLiteral("TL"), QStringLiteral("WG"), QStringLiteral("XQ"),
    };
    if (geometry.contains(mnemonic))
        return CardFields{2, 9};
    if (control.contains(mnemonic))
        return CardFields{4, 10};
    return std::nullopt;
}

std::optional<QString> integer_field(const QString& text)
{
    const std::optional<double> value = strict_number(text);
    if (!value || !std::isfinite(*value) || *value != std::trunc(*value)
        || std::fabs(*value) > std::numeric_limits<int>::max())
        return std::nullopt;
    return QString::number(qint64(*value));
}

// A reader that scans for the first "." or "," of the rest of the line as
// its decimal point would take a real without one from a later field.
std::optional<QString> real_field(const QString& text)
{
    const std::optional<double> value = strict_number(text);
    if (!value || !std::isfinite(*value))
        return std::nullopt;
    QString written = general_text(*value);
    if (!written.contains(QLatin1Char('.')) && !written.contains(QLatin1Char('e'), Qt::CaseInsensitive))
        written += QStringLiteral(".0");
    return written;
}

struct Card {
    QString mnemonic;
    QString rest; // what follows the mnemonic, trimmed
};

Card split_card(const QString& line)
{
    const QString card = line.trimmed();
    return Card{card.left(2).toUpper(), card.mid(2).trimmed()};
}

// The card in the common layout, or nothing when one of its fields does not fit.
std::optional<QString> data_card(const Card& card, const CardFields& layout, QString& problem)
{
    static const QRegularExpression separators(QStringLiteral("[,\\s]+"));
    const QStringList fields = card.rest.split(separators, Qt::SkipEmptyParts);
    const QString whole = (card.mnemonic + QLatin1Char(' ') + card.rest).trimmed();
    if (fields.size() > layout.total) {
        problem = QStringLiteral("The card \"%1\" has more fields than a %2 card holds.").arg(whole, card.mnemonic);
        return std::nullopt;
    }
    QString out = card.mnemonic;
    for (int i = 0; i < fields.size(); ++i) {
        const bool integer = i < layout.integers;
        const std::optional<QString> field = integer ? integer_field(fields[i]) : real_field(fields[i]);
        if (!field) {
            problem = QStringLiteral("Field %1 of the card \"%2\" is not %3.")
                          .arg(i + 1)
                          .arg(whole, integer ? QStringLiteral("a whole number") : QStringLiteral("a finite number"));
            return std::nullopt;
        }
        out += QLatin1Char(' ') + *field;
    }
    return out;
}

} // namespace

ExchangeDeck exchange_deck(const QStringList& cards)
{
    QStringList comments;
    QStringList data;
    bool pattern_written = false;
    for (const QString& line : cards) {
        if (line.trimmed().isEmpty())
            continue;
        const Card card = split_card(line);
        if (card.mnemonic == u"EN")
            break; // the readers stop there too
        if (card.mnemonic == u"CM") {
            comments << (card.rest.isEmpty() ? card.mnemonic : card.mnemonic + QLatin1Char(' ') + card.rest);
            continue;
        }
        if (card.mnemonic == u"CE") {
            // One CE ends the comments; its own text is a comment like the others.
            if (!card.rest.isEmpty())
                comments << QStringLiteral("CM ") + card.rest;
            continue;
        }
        // PT and PQ only shape the printed report, which nobody reads here.
        if (card.mnemonic == u"PT" || card.mnemonic == u"PQ")
            continue;
        // A reader draws one pattern request; the first is the deck's main one.
        if (card.mnemonic == u"RP") {
            if (pattern_written)
                continue;
            pattern_written = true;
        }
        const std::optional<CardFields> layout = fields_of(card.mnemonic);
        ExchangeDeck failed;
        if (!layout) {
            failed.problem =
                QStringLiteral("The card \"%1\" is not a NEC-2 card that the export knows.").arg(line.trimmed());
            return failed;
        }
        const std::optional<QString> written = data_card(card, *layout, failed.problem);
        if (!written)
            return failed;
        data << *written;
    }
    ExchangeDeck deck;
    deck.lines = comments;
    deck.lines << QStringLiteral("CE");
    deck.lines += data;
    deck.lines << QStringLiteral("EN");
    return deck;
}

QByteArray exchange_deck_bytes(const ExchangeDeck& deck)
{
    return crlf_lines(deck.lines);
}
