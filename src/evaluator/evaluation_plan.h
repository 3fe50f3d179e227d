#pragma once

#include "evaluator/evaluation_types.h"
#include "nec/report_parser.h"
#include "nec/solver_batch.h"

#include <QList>
#include <QStringList>

// The pure half of the evaluator: which structures it asks the solver for,
// how they are parted into runs, and how each structure's report becomes
// figures. No solver runs here.

// The most structures in one run. One nec2c run of 20 single-frequency
// structures costs about a quarter of 20 runs, of structures of seven
// frequencies a little less than 20 runs; 16 keep a run's report small and
// both cores busy to the end.
inline constexpr int kStructuresPerRun = 16;

// One structure: a band of a design, either the take-off deck (the upper
// vertical plane through the boom at the band's frequency), the figures'
// deck (the band's frequencies, the two directions along the boom) or the
// pattern's deck (the band's frequency, the azimuth and the vertical plane).
struct EvaluationJob {
    int design = 0;
    int band = 0;
    bool takeoff = false;
    bool pattern = false;
};

// The band's frequency card: the options' steps for that band, or the band's
// own frequency alone.
FrequencySteps band_steps(const Antenna& antenna, int band, const EvaluationOptions& options);

// The frequencies of the card, to the hertz (as the reports are compared).
QList<double> step_frequencies(const FrequencySteps& steps);

// Whether the options ask for the band of the design (EvaluationOptions::sole_band).
bool band_asked(const EvaluationOptions& options, int design, int band);

// Take-off jobs for every band over a ground without a given elevation.
QList<EvaluationJob> takeoff_jobs(const QList<Antenna>& designs, const EvaluationOptions& options);

// The figures' and the pattern's jobs, as the options ask, for every band
// that has not failed already.
QList<EvaluationJob> figure_jobs(const QList<Antenna>& designs, const QList<DesignEvaluation>& results,
                                 const EvaluationOptions& options);

// The job's deck; elevation is where the figures' deck reads the gains and
// the pattern cuts the azimuth.
QStringList job_deck(const Antenna& antenna, const EvaluationJob& job, const EvaluationOptions& options,
                     double elevation);

// The structures parted into runs (indices 0 to structures - 1, in order):
// at least `parallel` runs when there are that many structures, at most
// kStructuresPerRun a run, as many runs for each of the `parallel` streams
// (so that the last runs end together), sizes as even as can be. Each run's time limit
// grows with its work (nec/solver_time_limit.h), so a run of long sweeps is
// given the time it needs.
QList<QList<int>> run_groups(int structures, int parallel);

// A run's name for its files: "takeoff", "sweep" or "pattern" when all its
// structures are of that kind, else "structures"; the caller numbers it.
QString run_name(const QList<EvaluationJob>& jobs);

// The runs' name for what its structures are, in the sentences about a run:
// "designs" when each is a design of its own, else "structures" (the bands
// of one design).
QString structures_noun(const QList<EvaluationJob>& jobs);

// The band's figures out of its structure's report; an empty result when the
// report held every point asked for (numbers the solver could not compute
// leave the band not computed), else what is missing.
QString read_figures(const QList<FrequencyBlock>& report, const QList<double>& frequencies, double forward_phi,
                     BandEvaluation& band);

// The same out of a port deck's report (EvaluationOptions::ports): at each
// frequency one block an excitation, in the ports' order; the figures are
// those of the excitation of the port `fed`, and each point carries the
// currents and the fields of every excitation.
QString read_port_figures(const QList<FrequencyBlock>& report, const QList<double>& frequencies, double forward_phi,
                          const QList<PortSegment>& ports, int fed, BandEvaluation& band);

// How the run ended, in words to add to a sentence about its report: how
// the solver ended when it did not end well, and what it said.
QString run_ending(const DeckRun& run, const SolverService& solver);

// A run's report parted into its structures' reports; an empty result when it
// holds as many as were asked, else the sentence saying what is missing (of
// the `noun`: "designs", "structures"), how the solver ended and what it said.
QString run_parts(const DeckRun& run, int structures, const QString& noun, const SolverService& solver,
                  QList<QByteArray>& parts);
