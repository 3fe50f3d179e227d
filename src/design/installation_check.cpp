/*
 * Checks an installation's settings, reads them from typed text and words the problems found.
 * setting_problems and height_problems look at the numbers alone, while installation_problems adds
 * the rule that needs the loops' sizes. read_installation first writes the texts into the design
 * and then runs those checks on the result, merging both kinds of problem. Lengths are kept in
 * metres throughout; feet appear only in texts.
 */
#include "design/installation_check.h"

#include "base/number_forms.h"

#include <algorithm>
#include <cmath>

// Rounds in the unit shown, not in metres: 12 m is 39.37007... ft and becomes "39.37".
// read_installation compares typed text with this result, so a change of format here also changes
// what counts as an untouched height.
QString height_field_text(double metres, bool feet)
{
    const double value = feet ? metres / kMetresPerFoot : metres;
    return general_text(std::round(value * 1000) / 1000);
}

namespace {

// Adds at most one problem. A height bad in itself ends the check, because comparing it with the
// loops would tell the user nothing more.
void check_height(QList<InstallationProblem>& problems, const QuadDesign& design, bool feet)
{
    const double height = design.installation.height;
    const InstallationField field = InstallationField::Height;
    const QList<InstallationProblem> own = height_problems(height);
    if (!own.isEmpty()) {
        problems += own;
        return;
    }
    // Equal loops are reported as the driven one.
    const bool second_larger = design.second > design.driven;
    const double largest = std::max(design.driven, design.second);
    const double reach = ground_reach(largest, design.radius);
    if (reaches_ground(height, largest, design.radius))
        problems.append({field,
                         QStringLiteral("At a height of %1 the %2 loop (half side %3) would reach the "
                                        "ground: the boom must be more than %4 up.")
                             .arg(sentence_length_text(height, feet),
                                  second_larger ? QStringLiteral("second") : QStringLiteral("driven"),
                                  sentence_length_text(largest, feet), sentence_length_text(reach, feet))});
}

} // namespace

QString sentence_length_text(double metres, bool feet)
{
    return height_field_text(metres, feet) + (feet ? QStringLiteral(" ft") : QStringLiteral(" m"));
}

// A height of 0 passes here; over a ground it is the reach rule that refuses it, for a loop of
// positive size.
QList<InstallationProblem> height_problems(double height)
{
    const InstallationField field = InstallationField::Height;
    if (!std::isfinite(height))
        return {{field, QStringLiteral("The height must be a finite number.")}};
    if (height < 0)
        return {{field, QStringLiteral("The height must not be negative: it is the boom's height above the ground.")}};
    return {};
}

// The wire's centre line is half_side below the boom, and its surface one radius lower. A negative
// radius counts as 0, so it can't make a loop seem to reach less far.
double ground_reach(double half_side, double radius)
{
    return half_side + std::max(radius, 0.0);
}

bool reaches_ground(double height, double half_side, double radius)
{
    // The lower side of the loop, wire included, must clear the ground.
    const double reach = ground_reach(half_side, radius);
    // Just touching counts as reaching. With a half side of 2.5 m and a radius of 0.001 m the
    // reach is 2.501 m: a height of 2.5 m reaches, 3 m clears. A reach that isn't finite gives
    // false, leaving the bad size or radius to its own check.
    return std::isfinite(reach) && height <= reach;
}

QList<InstallationProblem> installation_problems(const QuadDesign& design, bool feet)
{
    QList<InstallationProblem> problems = setting_problems(design.installation);
    if (design.installation.over_ground())
        check_height(problems, design, feet);
    // In the order of the fields: the height's problem before the wire's.
    std::stable_sort(problems.begin(), problems.end(), [](const InstallationProblem& a, const InstallationProblem& b) {
        return int(a.field) < int(b.field);
    });
    return problems;
}

// The else branches allow one problem a field: a value that isn't finite is not also measured
// against its limit. The limits differ: permittivity 1 and ground conductivity 0 are allowed, but
// a wire conductivity of 0 is not.
QList<InstallationProblem> setting_problems(const Installation& i)
{
    QList<InstallationProblem> problems;
    if (i.ground == Ground::Custom) {
        if (!std::isfinite(i.permittivity))
            problems.append({InstallationField::Permittivity,
                             QStringLiteral("The ground's relative permittivity εr must be a finite number.")});
        else if (i.permittivity < 1)
            problems.append({InstallationField::Permittivity,
                             QStringLiteral("The ground's relative permittivity εr must be at least 1 (it is "
                                            "%1): no ground is less than a vacuum.")
                                 .arg(general_text(i.permittivity))});
        if (!std::isfinite(i.conductivity))
            problems.append({InstallationField::Conductivity,
                             QStringLiteral("The ground's conductivity σ must be a finite number.")});
        else if (i.conductivity < 0)
            problems.append({InstallationField::Conductivity,
                             QStringLiteral("The ground's conductivity σ must not be negative (it is %1 S/m).")
                                 .arg(general_text(i.conductivity))});
    }
    if (i.material == WireMaterial::Custom) {
        if (!std::isfinite(i.wire_conductivity))
            problems.append({InstallationField::WireConductivity,
                             QStringLiteral("The wire's conductivity must be a finite number.")});
        else if (i.wire_conductivity <= 0)
            problems.append({InstallationField::WireConductivity,
                             QStringLiteral("The wire's conductivity must be above 0 S/m (it is %1).")
                                 .arg(general_text(i.wire_conductivity))});
    }
    return problems;
}

// Which texts are read depends on the ground and material already in the design, so the caller
// must set those first. The loops' sizes and the radius must be in place too, as the height is
// checked against them.
QList<InstallationProblem> read_installation(const InstallationTexts& texts, QuadDesign& design, bool feet)
{
    Installation& i = design.installation;
    QList<InstallationProblem> unreadable;
    // Reads one number in its field's unit and scales it to the stored one. Text that is no number
    // leaves the old value in place and is noted in unreadable; text of an unused setting is
    // ignored, even if it is nonsense.
    auto read = [&](bool used, const QString& text, InstallationField field, const QString& name, double scale,
                    double& out) {
        if (!used)
            return;
        const std::optional<double> value = strict_number(text);
        if (value)
            out = *value * scale;
        else
            unreadable.append({field, not_a_number_sentence(name, text)});
    };
    const bool custom_ground = i.ground == Ground::Custom;
    read(custom_ground, texts.permittivity, InstallationField::Permittivity,
         QStringLiteral("The ground's relative permittivity εr"), 1, i.permittivity);
    read(custom_ground, texts.conductivity, InstallationField::Conductivity,
         QStringLiteral("The ground's conductivity σ"), 1, i.conductivity);
    // The height as its field showed it, rounded, is the height it was, to the last digit.
    const bool height_as_shown = texts.height.trimmed() == height_field_text(i.height, feet);
    read(i.over_ground() && !height_as_shown, texts.height, InstallationField::Height, QStringLiteral("The height"),
         feet ? kMetresPerFoot : 1, i.height);
    read(i.material == WireMaterial::Custom, texts.wire_conductivity, InstallationField::WireConductivity,
         QStringLiteral("The wire's conductivity"), 1, i.wire_conductivity);

    QList<InstallationProblem> problems = unreadable;
    for (const InstallationProblem& problem : installation_problems(design, feet)) {
        // An unreadable field still holds its old value in the design, so a problem found there is
        // about a number the user no longer sees. It is dropped in favour of the "not a number"
        // one.
        const bool field_unreadable =
            std::any_of(unreadable.begin(), unreadable.end(),
                        [&](const InstallationProblem& u) { return u.field == problem.field; });
        if (!field_unreadable)
            problems.append(problem);
    }
    // In the order of the fields, as a form lists them.
    std::stable_sort(problems.begin(), problems.end(), [](const InstallationProblem& a, const InstallationProblem& b) {
        return int(a.field) < int(b.field);
    });
    return problems;
}

QString ground_model_caution(const QuadDesign& design)
{
    const Installation& i = design.installation;
    // Free space and perfect ground have no reflection-coefficient approximation to warn about,
    // and the Sommerfeld model is the remedy itself.
    if (!i.real_ground() || i.model != GroundModel::ReflectionCoefficient)
        return {};
    // Height of the larger loop's lower side in wavelengths. With a wavelength of 20 m and a half
    // side of 2.5 m, a boom at 5.5 m gives 0.15 and the caution; at 6.5 m it is 0.2 and there is
    // none.
    const double lowest = (i.height - std::max(design.driven, design.second)) / design.wavelength();
    if (!std::isfinite(lowest) || lowest >= 0.2)
        return {};
    // A loop reaching below the ground would give a negative distance, so the sentence shows 0.00
    // at the least.
    return QStringLiteral("The lowest wire is %1 λ above the ground: the reflection-coefficient model is poor "
                          "below about 0.2 λ. The Sommerfeld-Norton model is slower but sound there.")
        .arg(QString::number(std::max(lowest, 0.0), 'f', 2));
}
