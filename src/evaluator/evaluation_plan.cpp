/*
 * Turns antenna designs into solver jobs, the jobs into decks and runs, and the solver's reports
 * back into figures. Take-off jobs come first, because the decks and readers of the figure jobs
 * need an elevation; run_groups then shares the structures out among runs. On the way back,
 * run_parts splits a report by structure, and read_figures or read_port_figures fills a
 * BandEvaluation. The elevation given to job_deck has to agree with band.elevation at reading, or
 * the wanted gain rows are not found. Readers return an empty string on success and otherwise the
 * sentence for the user.
 */
#include "evaluator/evaluation_plan.h"

#include "nec/takeoff.h"

#include <algorithm>
#include <cmath>

FrequencySteps band_steps(const Antenna& antenna, int band, const EvaluationOptions& options)
{
    // A band past the end of the list, or an entry with a count of 0, falls back to the band's own
    // design frequency.
    if (band < options.frequencies.size() && options.frequencies[band].count > 0)
        return options.frequencies[band];
    FrequencySteps steps;
    steps.start = antenna.bands[band].frequency;
    return steps;
}

// Multiplies the step by its index instead of adding it up, so rounding errors do not accumulate,
// then rounds to 1e-6 MHz (1 Hz): start 14 and step 0.05 give 14.15 at i = 3. A count of 0 gives
// an empty list.
QList<double> step_frequencies(const FrequencySteps& steps)
{
    QList<double> frequencies;
    for (int i = 0; i < steps.count; ++i)
        frequencies << std::round((steps.start + i * steps.step) * 1e6) / 1e6;
    return frequencies;
}

bool band_asked(const EvaluationOptions& options, int design, int band)
{
    // A design with no entry reads as -1, and a negative entry asks for all of its bands.
    const int sole = options.sole_band.value(design, -1);
    return sole < 0 || sole == band;
}

QList<EvaluationJob> takeoff_jobs(const QList<Antenna>& designs, const EvaluationOptions& options)
{
    QList<EvaluationJob> jobs;
    for (int d = 0; d < int(designs.size()); ++d) {
        if (!designs[d].installation.over_ground())
            continue;
        // Bands whose index lies below the size of elevations have their angle given, so they need
        // no take-off run: with one elevation and three bands, jobs are made for bands 1 and 2.
        for (int b = int(options.elevations.size()); b < int(designs[d].bands.size()); ++b)
            if (band_asked(options, d, b))
                jobs.append({d, b, true});
    }
    return jobs;
}

// The results must already hold an entry for each design and band, as they are indexed without a
// check. A band with a problem recorded, for instance from its take-off run, gets no job.
QList<EvaluationJob> figure_jobs(const QList<Antenna>& designs, const QList<DesignEvaluation>& results,
                                 const EvaluationOptions& options)
{
    QList<EvaluationJob> jobs;
    for (int d = 0; d < int(designs.size()); ++d)
        for (int b = 0; b < int(designs[d].bands.size()); ++b) {
            if (!results[d].bands[b].problem.isEmpty() || !band_asked(options, d, b))
                continue;
            if (options.figures)
                jobs.append({d, b, false, false});
            if (options.pattern)
                jobs.append({d, b, false, true});
        }
    return jobs;
}

QStringList job_deck(const Antenna& antenna, const EvaluationJob& job, const EvaluationOptions& options,
                     double elevation)
{
    Observation observation;
    observation.band = job.band;
    observation.unused = options.unused;
    // Take-off is tested before pattern, and this branch ignores the elevation, which is what its
    // run is to find.
    if (job.takeoff) {
        observation.frequencies.start = antenna.bands[job.band].frequency;
        observation.cuts = {upper_vertical_plane_cut()};
    } else if (job.pattern) {
        // A pattern is taken at the design frequency alone, even when the band has a sweep.
        observation.frequencies.start = antenna.bands[job.band].frequency;
        if (antenna.installation.over_ground())
            observation.cuts = {azimuth_cut(elevation), upper_vertical_plane_cut()};
        else
            observation.cuts = {azimuth_cut(), vertical_plane_cut()};
    } else {
        observation.frequencies = band_steps(antenna, job.band, options);
        observation.cuts = {boom_directions(elevation)};
        // With ports given, read_port_figures must read the report, since it expects one block per
        // port at each frequency.
        if (options.ports)
            observation.ports = antenna_ports(antenna);
    }
    return antenna_deck(antenna, observation);
}

// Splits the indices 0 to structures - 1 into consecutive groups, one per solver run, whose sizes
// differ by at most one.
QList<QList<int>> run_groups(int structures, int parallel)
{
    QList<QList<int>> groups;
    if (structures <= 0)
        return groups;
    const int streams = std::max(parallel, 1);
    // Rounded up, so that no run gets more than kStructuresPerRun structures. The next step raises
    // this to a multiple of the streams: at least 5 runs on 4 streams become 8, though never more
    // runs than structures.
    const int least = (structures + kStructuresPerRun - 1) / kStructuresPerRun;
    // A whole number of runs a stream, so that the streams end together.
    const int runs = std::min(structures, std::max(streams, (least + streams - 1) / streams * streams));
    int first = 0;
    for (int r = 0; r < runs; ++r) {
        // The first runs take the remainder, one each: 10 structures in 4 runs give sizes 3, 3, 2
        // and 2.
        const int size = structures / runs + (r < structures % runs ? 1 : 0);
        QList<int> group;
        for (int i = first; i < first + size; ++i)
            group << i;
        groups.append(group);
        first += size;
    }
    return groups;
}

// A kind's name is given when all jobs are of that kind, and "structures" for a mixture. An empty
// list leaves every flag true and so reads as "takeoff".
QString run_name(const QList<EvaluationJob>& jobs)
{
    bool takeoff = true, pattern = true, sweep = true;
    for (const EvaluationJob& job : jobs) {
        takeoff = takeoff && job.takeoff;
        pattern = pattern && job.pattern;
        sweep = sweep && !job.takeoff && !job.pattern;
    }
    return takeoff ? QStringLiteral("takeoff")
        : pattern  ? QStringLiteral("pattern")
        : sweep    ? QStringLiteral("sweep")
                   : QStringLiteral("structures");
}

// As soon as one design appears twice, for two bands or two kinds of job, counting "designs" would
// be wrong, so the neutral word is used.
QString structures_noun(const QList<EvaluationJob>& jobs)
{
    QList<int> designs;
    for (const EvaluationJob& job : jobs) {
        if (designs.contains(job.design))
            return QStringLiteral("structures");
        designs << job.design;
    }
    return QStringLiteral("designs");
}

QString read_figures(const QList<FrequencyBlock>& report, const QList<double>& frequencies, double forward_phi,
                     BandEvaluation& band)
{
    band.points.clear();
    band.computed = false;
    // Swaps the two boom directions: 0 gives 180 and 180 gives 0.
    const double back = 180 - forward_phi;
    bool finite = true;
    for (qsizetype i = 0; i < frequencies.size(); ++i) {
        const double f = frequencies[i];
        const FrequencyBlock* block = i < report.size() ? &report[i] : nullptr;
        const QList<PatternRow> table = block && !block->tables.isEmpty() ? block->tables[0] : QList<PatternRow>();
        const PatternRow* front = boom_row(table, band.elevation, forward_phi);
        const PatternRow* rear = boom_row(table, band.elevation, back);
        if (!block || !same_frequency(block->frequency, f) || !block->has_feed || !front || !rear)
            return QStringLiteral("The solver's report lacks the feed impedance or the gains at %1 MHz.")
                .arg(QString::number(f, 'f', 3));
        PointFigures point;
        point.frequency = f;
        point.z = {block->resistance, block->reactance};
        point.forward_gain = front->gain;
        point.back_gain = rear->gain;
        point.front_to_back = front->gain - rear->gain;
        // The difference of the gains is not finite when either gain is not, so this one test
        // covers both.
        finite = finite && std::isfinite(point.z.real()) && std::isfinite(point.z.imag())
            && std::isfinite(point.front_to_back);
        band.points.append(point);
    }
    band.computed = finite;
    return {};
}

namespace {

QString lacking(double frequency)
{
    return QStringLiteral("The solver's report lacks the feed impedance or the gains at %1 MHz.")
        .arg(QString::number(frequency, 'f', 3));
}

bool finite(std::complex<double> z)
{
    return std::isfinite(z.real()) && std::isfinite(z.imag());
}

} // namespace

// Reads n consecutive blocks per frequency, one for each port. Besides the figures of the port
// fed, it keeps every port's current and the far fields fore and aft in point.response.
QString read_port_figures(const QList<FrequencyBlock>& report, const QList<double>& frequencies, double forward_phi,
                          const QList<PortSegment>& ports, int fed, BandEvaluation& band)
{
    band.points.clear();
    band.computed = false;
    const int n = int(ports.size());
    const double back = 180 - forward_phi;
    // A fed index outside the ports leaves computed false, as no block would then supply the
    // impedance and gains.
    bool all_finite = n > 0 && fed >= 0 && fed < n;
    for (qsizetype i = 0; i < frequencies.size(); ++i) {
        const double f = frequencies[i];
        // With 2 ports, the blocks of frequency 1 start at index 2.
        const qsizetype first = i * n;
        if (report.size() < first + n || !same_frequency(report[first].frequency, f))
            return lacking(f);
        PointFigures point;
        point.frequency = f;
        PortResponse& response = point.response;
        response.ports = n;
        response.currents.assign(std::size_t(n) * std::size_t(n), {});
        response.fields.resize(std::size_t(n));
        for (int k = 0; k < n; ++k) {
            const FrequencyBlock& block = report[first + k];
            const QList<PatternRow> table = block.tables.value(0);
            const PatternRow* front = boom_row(table, band.elevation, forward_phi);
            const PatternRow* rear = boom_row(table, band.elevation, back);
            if (!block.has_feed || block.sources.size() != n || !front || !rear)
                return lacking(f);
            // The sources are listed as the excitation's cards give them, in
            // the ports' order (each port on a wire of its own; the segment
            // column counts over the whole structure).
            for (int j = 0; j < n; ++j) {
                const SourceRow& row = block.sources[j];
                if (row.tag != ports[j].tag)
                    return lacking(f);
                // Row j is the port whose current is read, column k the block: with n = 2, port 0
                // in block 1 goes to index 1.
                response.currents[std::size_t(j * n + k)] = row.current;
                all_finite = all_finite && finite(row.current);
            }
            // The order is fixed: front theta, front phi, rear theta, rear phi.
            response.fields[std::size_t(k)] = {front->e_theta, front->e_phi, rear->e_theta, rear->e_phi};
            all_finite = all_finite && finite(front->e_phi) && finite(front->e_theta) && finite(rear->e_phi)
                && finite(rear->e_theta);
            if (k == fed) {
                point.z = block.sources[fed].impedance;
                point.forward_gain = front->gain;
                point.back_gain = rear->gain;
                point.front_to_back = front->gain - rear->gain;
                all_finite = all_finite && finite(point.z) && std::isfinite(point.front_to_back);
            }
        }
        band.points.append(point);
    }
    band.computed = all_finite;
    return {};
}

// Begins with a space because it is appended to a finished sentence. What the solver said is added
// even after a normal exit.
QString run_ending(const DeckRun& run, const SolverService& solver)
{
    QString words;
    if (run.outcome.crashed || run.outcome.exit_code != 0)
        words = QStringLiteral(" ") + solver.ended_words(run.outcome) + QStringLiteral(".");
    return words + SolverService::said(run.outcome, run.report);
}

// The parts are filled in even when their number is wrong, so the returned sentence must be
// checked before they are used. For example: "The solver's report holds 3 of the 5 designs it was
// given."
QString run_parts(const DeckRun& run, int structures, const QString& noun, const SolverService& solver,
                  QList<QByteArray>& parts)
{
    parts = split_structures(run.report);
    if (parts.size() == structures)
        return {};
    const QString problem = structures == 1 ? QStringLiteral("The solver wrote no usable report.")
                                            : QStringLiteral("The solver's report holds %1 of the %2 %3 it was given.")
                                                  .arg(parts.size())
                                                  .arg(structures)
                                                  .arg(noun);
    return problem + run_ending(run, solver);
}
