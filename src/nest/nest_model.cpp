/*
 * Predicts how the antenna answers small changes of its loops without another solver run. A size
 * change becomes a series reactance at a port of its loop, a move along the boom a weighted blend
 * of stored port answers, and the loaded ports then give each point's figures. The ohms a size
 * change is worth come from loops measured alone: lone_loops lists the antennas, lone_loop_options
 * asks for their ports, and reactance_slopes reads the evaluations, which must come in the order
 * of that list.
 */
#include "nest/nest_model.h"

#include "evaluator/port_model.h"
#include "nec/antenna_ports.h"

#include <cmath>
#include <complex>

namespace {

// The relative sizes of a lone loop's measure, either side of its own.
constexpr double kSlopeStep = 0.0025;

// Tells whether a point has usable figures; one infinite or NaN value is enough for predict_band
// to count the whole band as not computed.
bool finite(const PointFigures& p)
{
    return std::isfinite(p.z.real()) && std::isfinite(p.z.imag()) && std::isfinite(p.forward_gain)
        && std::isfinite(p.front_to_back);
}

} // namespace

NestModel::NestModel(NestModelParts parts) : parts_(std::move(parts))
{
    // Every variable gets an entry, moves included, so that size_ports_ and parts_.variables share
    // one index.
    for (const NestVariable& v : parts_.variables)
        size_ports_ << (v.kind == NestVariable::Kind::Size
                            ? loop_port(parts_.design, v.loops.value(0).band, v.loops.value(0).loop)
                            : -1);
}

BandEvaluation NestModel::predict_band(int band, const Point& x) const
{
    const BandEvaluation& here = parts_.at.bands.value(band);
    BandEvaluation predicted;
    predicted.elevation = here.elevation;
    predicted.takeoff_found = here.takeoff_found;
    predicted.computed = here.computed;
    if (!here.computed)
        return predicted;
    const int fed = feed_port(parts_.design, band);
    for (int i = 0; i < int(here.points.size()); ++i) {
        const PointFigures& point = here.points[i];
        const PortResponse& base = point.response;
        // The loads start at zero ohms and are added to, so size variables on the same port sum
        // up.
        std::vector<std::complex<double>> loads(std::size_t(base.ports));
        std::vector<const PortResponse*> moves;
        std::vector<double> weights;
        for (int v = 0; v < int(parts_.variables.size()) && v < int(x.size()); ++v) {
            // Skipping unchanged variables leaves moves empty at x = 0, and the stored response is
            // then used as it is, without a blend.
            if (x[v] == 0)
                continue;
            const int port = size_ports_[v];
            if (port >= 0) {
                const LoopIndex l = parts_.variables[v].loops.value(0);
                const double centre = parts_.design.bands[band].frequency;
                // The slope holds at the band's design frequency and is scaled in proportion to
                // the point's. A slope of 1000 ohms at 14 MHz becomes 1025 at 14.35 MHz, so a loop
                // 1 % larger (x = 0.01) gets 10.25 ohms.
                const double slope = parts_.slopes.value(l.band).value(l.loop).value(band) * point.frequency / centre;
                if (port < base.ports)
                    loads[std::size_t(port)] += std::complex<double>(0, slope * x[v]);
            } else if (v < parts_.moved.size() && parts_.step != 0) {
                const BandEvaluation& moved = parts_.moved[v].bands.value(band);
                // The weight is the share of the move that was computed: with a step of 0.01, x =
                // 0.005 gives 0.5, x = 0.02 extrapolates with 2, and a negative x goes the other
                // way.
                const double w = x[v] / parts_.step;
                if (moved.points.size() == here.points.size()) {
                    moves.push_back(&moved.points[i].response);
                    weights.push_back(w);
                } else if (moved.points.size() == 1) {
                    // Answered at the band's middle point alone: the move's change there, at every point.
                    moves.push_back(&moved.points[0].response);
                    weights.push_back(w);
                    // Integer division picks the middle point, index 4 of 9. The negative weight
                    // takes the unmoved answer away again, so that only the change is carried to
                    // the other points.
                    moves.push_back(&here.points[here.points.size() / 2].response);
                    weights.push_back(-w);
                }
            }
        }
        const PortResponse response = moves.empty() ? base : blended_response(base, moves, weights);
        const PointFigures p = loaded_point(response, fed, loads, point.frequency);
        // One failed point marks the whole band, but its figures are still appended, so the points
        // keep the count and order of the evaluated ones.
        predicted.computed = predicted.computed && finite(p);
        predicted.points << p;
    }
    return predicted;
}

QList<BandEvaluation> NestModel::predict(const Point& x) const
{
    QList<BandEvaluation> bands;
    for (int b = 0; b < int(parts_.design.bands.size()); ++b)
        bands << predict_band(b, x);
    return bands;
}

// The nesting order is what reactance_slopes counts on: band, loop, frequency, then the smaller
// size before the larger. Three bands of two loops each give 3 * 2 * 3 * 2 = 36 antennas.
QList<Antenna> lone_loops(const Antenna& design)
{
    QList<Antenna> loops;
    for (const AntennaBand& band : design.bands)
        for (const QuadLoop& loop : band.loops)
            for (const AntennaBand& at : design.bands)
                for (double scale : {1 - kSlopeStep, 1 + kSlopeStep}) {
                    Antenna lone;
                    lone.radius = design.radius;
                    lone.bands = {{at.frequency, {{LoopRole::Driven, loop.half_side * scale, 0}}}};
                    loops << lone;
                }
    return loops;
}

EvaluationOptions lone_loop_options()
{
    EvaluationOptions options;
    options.ports = true;
    options.purpose = QStringLiteral("nest-design");
    return options;
}

// Each slope is a central difference of the reactance at the bottom port. The two sizes lie 2 *
// 0.0025 = 0.005 apart, so a change of 5 ohms between them means 1000 ohms per unit of relative
// size.
QList<QList<QList<double>>> reactance_slopes(const Antenna& design, const QList<DesignEvaluation>& lone,
                                             const UnusedFeeds& unused)
{
    // A lone loop's ports: its top (0, where it is fed) and its bottom (1).
    const std::complex<double> open(kOpenFeedOhms, 0);
    QList<QList<QList<double>>> slopes;
    int k = 0;
    for (int b = 0; b < int(design.bands.size()); ++b) {
        QList<QList<double>> of_band;
        for (int l = 0; l < int(design.bands[b].loops.size()); ++l) {
            QList<double> of_loop;
            const bool driven = design.bands[b].loops[l].role == LoopRole::Driven;
            // k points at the smaller size of this loop at the current frequency, own at the same
            // loop at its own band's. It must be taken before the loop below advances k: with
            // three bands of two loops, band 1 starts at k = 12, and own is 12 + 2 = 14.
            const int own = k + 2 * b;
            for (int at = 0; at < int(design.bands.size()); ++at, k += 2) {
                const auto x = [&](int i, std::complex<double> top) {
                    const QList<PointFigures>& points = lone.value(i).bands.value(0).points;
                    // NaN carries through the difference into the slope, so a lacking answer is
                    // not mistaken for a slope of zero.
                    if (points.isEmpty())
                        return double(NAN);
                    return loaded_point(points.front().response, 1, {top, 0}, points.front().frequency).z.imag();
                };
                // A closed loop answers another band as it does its own, scaled
                // with the frequency (its slope measured there, off resonance,
                // says little of what its size does to the whole antenna); a
                // driven loop left open is another loop there: measured so.
                if (driven && at != b && unused.kind == UnusedFeed::Open)
                    of_loop << (x(k + 1, open) - x(k, open)) / (2 * kSlopeStep);
                else
                    of_loop << (x(own + 1, 0) - x(own, 0)) / (2 * kSlopeStep) * design.bands[at].frequency
                            / design.bands[b].frequency;
            }
            of_band << of_loop;
        }
        slopes << of_band;
    }
    return slopes;
}
