#include "base/number_forms.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <string>
#include <string_view>

namespace {

bool is_blank(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n';
}

bool is_digit(char c)
{
    return c >= '0' && c <= '9';
}

// Length of the decimal number at the start of s: sign, digits with at most
// one point (at least one digit), and an exponent only when digits follow it.
size_t number_prefix_length(const std::string& s)
{
    size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-'))
        ++i;
    size_t digits = 0;
    while (i < s.size() && is_digit(s[i])) {
        ++i;
        ++digits;
    }
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && is_digit(s[i])) {
            ++i;
            ++digits;
        }
    }
    if (digits == 0)
        return 0;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        size_t j = i + 1;
        if (j < s.size() && (s[j] == '+' || s[j] == '-'))
            ++j;
        if (j < s.size() && is_digit(s[j])) {
            while (j < s.size() && is_digit(s[j]))
                ++j;
            i = j;
        }
    }
    return i;
}

// Whether the number, which is out of range, is too large rather than too
// small: the power of ten of its first significant digit, exponent included,
// is not below zero. Only the number's own characters count, not what follows.
bool too_large(std::string_view number)
{
    const size_t e = std::min(number.find_first_of("eE"), number.size());
    const std::string_view mantissa = number.substr(0, e);
    const size_t point = std::min(mantissa.find('.'), mantissa.size());
    const size_t first = mantissa.find_first_of("123456789"); // there is one: zero is never out of range
    long long power = first < point ? (long long)(point - first) - 1 : -(long long)(first - point);
    long long exponent = 0;
    size_t i = e + 1;
    const bool negative_exponent = i < number.size() && number[i] == '-';
    if (i < number.size() && (number[i] == '+' || number[i] == '-'))
        ++i;
    for (; i < number.size(); ++i)
        exponent = std::min(exponent * 10 + (number[i] - '0'), 1000000000LL); // far beyond any double
    power += negative_exponent ? -exponent : exponent;
    return power >= 0;
}

double parse_number(const std::string& s, size_t length)
{
    size_t start = (s[0] == '+') ? 1 : 0; // from_chars takes no plus sign
    double value = 0;
    auto [ptr, ec] = std::from_chars(s.data() + start, s.data() + length, value);
    (void)ptr;
    if (ec == std::errc::result_out_of_range) {
        // Too small underflows to zero; too large keeps its sign as infinity.
        const bool negative = s[0] == '-';
        if (!too_large(std::string_view(s).substr(start, length - start)))
            return negative ? -0.0 : 0.0;
        return negative ? -HUGE_VAL : HUGE_VAL;
    }
    return value;
}

// Plain ASCII copy of the text up to its first character outside ASCII.
std::string ascii_prefix(QStringView text, bool skip_blanks)
{
    std::string s;
    s.reserve(size_t(text.size()));
    for (QChar c : text) {
        if (skip_blanks && is_blank(c))
            continue;
        if (c.unicode() > 127)
            break;
        s.push_back(char(c.unicode()));
    }
    return s;
}

} // namespace

double number_from_text(QStringView text)
{
    const std::string s = ascii_prefix(text, true);
    const size_t length = number_prefix_length(s);
    return length == 0 ? 0.0 : parse_number(s, length);
}

std::optional<double> strict_number(QStringView text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && is_blank(text[begin]))
        ++begin;
    while (end > begin && is_blank(text[end - 1]))
        --end;
    const QStringView core = text.mid(begin, end - begin);
    const std::string s = ascii_prefix(core, false);
    const size_t length = number_prefix_length(s);
    if (length == 0 || qsizetype(length) != core.size())
        return std::nullopt;
    return parse_number(s, length);
}

QString general_text(double value)
{
    if (value == 0)
        return QStringLiteral("0"); // also for -0
    if (!std::isfinite(value))
        return QString::number(value);
    // As printf's "%.15G" writes it in the C locale, whatever locale the
    // application object set up: a decimal comma would break the deck. It
    // keeps a leading zero before the point and drops trailing zeros; its
    // exponent form appears only for very large or very small magnitudes.
    char buf[64];
    const std::to_chars_result written = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, 15);
    std::string text(buf, written.ptr);
    for (char& c : text)
        if (c == 'e')
            c = 'E';
    return QString::fromLatin1(text.c_str());
}

QString pattern_text(double value, QStringView pattern)
{
    const qsizetype point = pattern.indexOf(u'.');
    const int decimals = point < 0 ? 0 : int(pattern.mid(point + 1).count(u'0'));
    const bool zero_before_point = point > 0 && pattern[point - 1] == u'0';

    if (!std::isfinite(value))
        return QString::number(value);

    // The value's 15 significant digits, as the user would read them.
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.14e", std::fabs(value));
    std::string digits;
    const char* p = buf;
    for (; *p && *p != 'e'; ++p)
        if (is_digit(*p))
            digits.push_back(*p);
    const int exponent = std::atoi(p + 1); // power of ten of digits[0]

    auto digit_at = [&](int power) -> char {
        const int i = exponent - power;
        return (i >= 0 && i < int(digits.size())) ? digits[size_t(i)] : '0';
    };

    // Digits from the integer part's top down to the last decimal kept.
    const int top = std::max(exponent, 0);
    std::string kept;
    for (int power = top; power >= -decimals; --power)
        kept.push_back(digit_at(power));

    // Half away from zero: on the magnitude, a first dropped digit of 5 or more rounds up.
    if (value != 0 && digit_at(-decimals - 1) >= '5') {
        int i = int(kept.size()) - 1;
        while (i >= 0 && kept[size_t(i)] == '9')
            kept[size_t(i--)] = '0';
        if (i >= 0)
            ++kept[size_t(i)];
        else
            kept.insert(kept.begin(), '1');
    }

    std::string integer = kept.substr(0, kept.size() - size_t(decimals));
    const std::string fraction = kept.substr(kept.size() - size_t(decimals));
    const size_t first = integer.find_first_not_of('0');
    integer = first == std::string::npos ? std::string() : integer.substr(first);
    if (integer.empty() && zero_before_point)
        integer = "0";

    const bool all_zero = kept.find_first_not_of('0') == std::string::npos;
    std::string out = (value < 0 && !all_zero) ? "-" : "";
    out += integer;
    if (decimals > 0 || point >= 0)
        out += "." + fraction;
    return QString::fromLatin1(out.c_str());
}

double pattern_rounded(double value, QStringView pattern)
{
    return number_from_text(pattern_text(value, pattern));
}

QString exact_pattern_text(double value, QStringView pattern)
{
    QString text = pattern_text(value, pattern);
    if (!std::isfinite(value) || value == 0)
        return text;
    // Past the 15th significant digit every further decimal is a zero.
    const int last_digit = 14 - int(std::floor(std::log10(std::fabs(value))));
    QString widened = pattern.toString();
    if (!widened.contains(u'.'))
        widened += u'.';
    for (int decimals = int(widened.mid(widened.indexOf(u'.') + 1).count(u'0'));
         number_from_text(text) != value && decimals < last_digit; ++decimals) {
        widened += u'0';
        text = pattern_text(value, widened);
    }
    return text;
}

QString deck_text(double value)
{
    const QString text = general_text(value);
    return (value < 0 ? QString() : QStringLiteral(" ")) + text + QStringLiteral(" ");
}

QString fixed_text(double value, int decimals)
{
    return QString::number(value, 'f', decimals);
}

QString mhz_text(double mhz, int decimals)
{
    return fixed_text(mhz, decimals) + QStringLiteral(" MHz");
}

QString decimal_point_rule()
{
    return QStringLiteral("The decimal point is \".\" whatever the language setting: 13.9, not 13,9.");
}

QString decimal_comma_hint(QStringView text)
{
    const QString trimmed = text.trimmed().toString();
    if (trimmed.count(u',') != 1)
        return {};
    QString pointed = trimmed;
    pointed.replace(u',', u'.');
    if (!strict_number(pointed))
        return {};
    return QStringLiteral(" Type %1: the decimal point is \".\" whatever the language setting.").arg(pointed);
}

QString not_a_number_sentence(const QString& name, QStringView text)
{
    return QStringLiteral("%1 is not a number: \"%2\".").arg(name, text.trimmed()) + decimal_comma_hint(text);
}
