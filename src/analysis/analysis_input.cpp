/*
 * Judges whether an analysis can run and words each obstacle as a sentence tied to the input it
 * concerns. Numbers go straight to check_analysis_input() or check_analysis_options(); typed texts
 * pass through read_texts() first, which writes the options, and the same checks then run on what
 * was written. beside_unreadable() merges the two lists. A problem in one field does not stop the
 * checks of the next, so several can come back together.
 */
#include "analysis/analysis_input.h"

#include "base/number_forms.h"
#include "design/installation_check.h"

#include <algorithm>
#include <cmath>

namespace {

// "must be above 0" for the usual cases; the sentence names the field.
void check_positive(QList<InputProblem>& problems, AnalysisField field, double value, const QString& name,
                    const QString& unit)
{
    // Tested first because NaN is not <= 0 and would pass the second test, as would positive
    // infinity.
    if (!std::isfinite(value))
        problems.append({field, QStringLiteral("%1 must be a finite number.").arg(name)});
    else if (value <= 0)
        problems.append({field, QStringLiteral("%1 must be above 0 %2.").arg(name, unit)});
}

QString general_mhz(double value)
{
    return general_text(value) + QStringLiteral(" MHz");
}

} // namespace

AnalysisOptions default_options(double f)
{
    // Points, Z0 and Zq keep the initial values of AnalysisOptions. For f = 14.2 the range is
    // 13.845 to 14.555 MHz.
    AnalysisOptions options;
    options.start = f * 0.975;
    options.stop = f * 1.025;
    return options;
}

QList<InputProblem> check_analysis_input(const QuadDesign& model, const AnalysisOptions& options)
{
    QList<InputProblem> problems;
    const AnalysisField m = AnalysisField::Model;
    check_positive(problems, m, model.frequency, QStringLiteral("The design frequency (main window)"),
                   QStringLiteral("MHz"));
    check_positive(problems, m, model.radius, QStringLiteral("The wire radius (main window)"), QStringLiteral("m"));
    check_positive(problems, m, model.driven, QStringLiteral("The driven half side (main window)"),
                   QStringLiteral("m"));
    check_positive(problems, m, model.second, QStringLiteral("The second half side (main window)"),
                   QStringLiteral("m"));
    check_positive(problems, m, model.spacing, QStringLiteral("The spacing (main window)"), QStringLiteral("m"));
    // The installation has no field of its own in AnalysisField, so its sentences are filed under
    // Model like those of the loops.
    for (const InstallationProblem& problem : installation_problems(model))
        problems.append({m, problem.sentence});
    return problems + check_analysis_options(options);
}

QList<InputProblem> check_analysis_options(const AnalysisOptions& options)
{
    QList<InputProblem> problems;
    // Without a sweep the range and the number of points are not looked at here.
    if (options.sweep) {
        check_positive(problems, AnalysisField::Start, options.start, QStringLiteral("The start frequency"),
                       QStringLiteral("MHz"));
        // Stop gets one sentence at most. It is compared with the start only when the start is
        // itself usable: 14 to 14 is refused as not above the start, while with a start of 0 a
        // stop of 14 passes and only the start is named. A stop of -3 after such a start is caught
        // by the last test.
        if (!std::isfinite(options.stop))
            problems.append({AnalysisField::Stop, QStringLiteral("The stop frequency must be a finite number.")});
        else if (std::isfinite(options.start) && options.start > 0 && options.stop <= options.start)
            problems.append({AnalysisField::Stop,
                             QStringLiteral("The stop frequency must be above the start frequency (%1).")
                                 .arg(general_mhz(options.start))});
        else if (options.stop <= 0)
            problems.append({AnalysisField::Stop, QStringLiteral("The stop frequency must be above 0 MHz.")});
        if (options.points < 2)
            problems.append({AnalysisField::Points, QStringLiteral("A sweep needs at least 2 points.")});
        else if (options.points > kMaxSweepPoints)
            problems.append({AnalysisField::Points,
                             QStringLiteral("A sweep may hold at most %1 points, so that a run ends within a "
                                            "minute.")
                                 .arg(kMaxSweepPoints)});
    }
    // Checked without a sweep too, since the design point of the pattern run also carries an SWR
    // at Z0 and one through the section.
    check_positive(problems, AnalysisField::Z0, options.z0, QStringLiteral("The reference impedance Z0"),
                   QStringLiteral("Ω"));
    check_positive(problems, AnalysisField::Zq, options.zq, QStringLiteral("The section's impedance Zq"),
                   QStringLiteral("Ω"));
    return problems;
}

namespace {

// The texts read into the options; the sentences of those that are not numbers.
QList<InputProblem> read_texts(const AnalysisTexts& texts, AnalysisOptions& options)
{
    QList<InputProblem> unreadable;
    // For a text that is not a number the option keeps the value the caller passed in, and the
    // checks later run on that old value; beside_unreadable() then removes what they say about it.
    // The returned flag tells whether `out` was set.
    auto read = [&](const QString& text, AnalysisField field, const QString& name, double& out) {
        const std::optional<double> value = strict_number(text);
        if (value)
            out = *value;
        else
            unreadable.append({field, not_a_number_sentence(name, text)});
        return bool(value);
    };
    read(texts.start, AnalysisField::Start, QStringLiteral("The start frequency"), options.start);
    read(texts.stop, AnalysisField::Stop, QStringLiteral("The stop frequency"), options.stop);
    // Read as a double first, so that 41.5 gets a sentence of its own instead of counting as no
    // number.
    double points = 0;
    if (read(texts.points, AnalysisField::Points, QStringLiteral("The number of points"), points)) {
        // Infinity equals its own floor, so it needs the second test. The clamp keeps the
        // conversion to int in range, which would be undefined for a huge value, yet leaves bad
        // counts bad: 1e12 becomes 501 and is refused as too many, -7 becomes -1 and is refused as
        // too few.
        if (points != std::floor(points) || !std::isfinite(points))
            unreadable.append({AnalysisField::Points, QStringLiteral("The number of points must be a whole number.")});
        else
            options.points = int(std::clamp(points, -1.0, double(kMaxSweepPoints) + 1));
    }
    read(texts.z0, AnalysisField::Z0, QStringLiteral("The reference impedance Z0"), options.z0);
    read(texts.zq, AnalysisField::Zq, QStringLiteral("The section's impedance Zq"), options.zq);

    return unreadable;
}

// A field that could not be read has its own sentence and no other.
QList<InputProblem> beside_unreadable(const QList<InputProblem>& unreadable, const QList<InputProblem>& checked)
{
    QList<InputProblem> problems = unreadable;
    for (const InputProblem& problem : checked) {
        bool field_unreadable = false;
        // A stop problem is dropped when the start is unreadable as well, because it may come from
        // a comparison with an old start that was not typed.
        for (const InputProblem& u : unreadable)
            field_unreadable = field_unreadable || u.field == problem.field
                || (problem.field == AnalysisField::Stop && u.field == AnalysisField::Start);
        if (!field_unreadable)
            problems.append(problem);
    }
    return problems;
}

} // namespace

QList<InputProblem> read_analysis_input(const AnalysisTexts& texts, const QuadDesign& model, AnalysisOptions& options)
{
    // A statement of its own because it fills the options that the check reads; as two arguments
    // of one call their order would be unspecified.
    const QList<InputProblem> unreadable = read_texts(texts, options);
    return beside_unreadable(unreadable, check_analysis_input(model, options));
}

QList<InputProblem> read_analysis_options(const AnalysisTexts& texts, AnalysisOptions& options)
{
    // The texts must be in the options before these are checked, as in read_analysis_input().
    const QList<InputProblem> unreadable = read_texts(texts, options);
    return beside_unreadable(unreadable, check_analysis_options(options));
}
