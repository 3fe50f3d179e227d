/*
 * Computes feed impedance and gains along the boom for series loads at the ports, using currents
 * and fields already solved for each port's excitation. loaded_point sets up a linear system for
 * the port currents, has solve() work it out, and sums the excitations' fields by port voltage.
 * blended_response makes an estimated response of the same shape, which loaded_point accepts like
 * a solved one. Nothing is kept between calls.
 */
#include "evaluator/port_model.h"

#include <cmath>
#include <limits>

namespace {

using Complex = std::complex<double>;

constexpr double kPi = 3.14159265358979323846;
constexpr double kFreeSpaceImpedance = 376.730313668; // ohms

// Solves a x = b in place (a is n by n, row after row) by Gaussian
// elimination with partial pivoting; false when a pivot vanishes.
bool solve(std::vector<Complex>& a, std::vector<Complex>& b)
{
    // The length of b sets n, so a must hold n * n entries. Both are overwritten: b is the
    // solution only when true is returned, and a is no longer the matrix.
    const std::size_t n = b.size();
    for (std::size_t c = 0; c < n; ++c) {
        std::size_t pivot = c;
        for (std::size_t r = c + 1; r < n; ++r)
            if (std::abs(a[r * n + c]) > std::abs(a[pivot * n + c]))
                pivot = r;
        // Written as a negated comparison so that a NaN pivot is refused as well as a zero one.
        if (!(std::abs(a[pivot * n + c]) > 0))
            return false;
        if (pivot != c) {
            for (std::size_t k = 0; k < n; ++k)
                std::swap(a[c * n + k], a[pivot * n + k]);
            std::swap(b[c], b[pivot]);
        }
        for (std::size_t r = c + 1; r < n; ++r) {
            const Complex factor = a[r * n + c] / a[c * n + c];
            if (factor == Complex())
                continue;
            for (std::size_t k = c; k < n; ++k)
                a[r * n + k] -= factor * a[c * n + k];
            b[r] -= factor * b[c];
        }
    }
    // Last row first, so each b[k] with k > c is already a solved unknown. The test decrements the
    // unsigned index after comparing: n = 2 visits 1, then 0, and stops.
    for (std::size_t c = n; c-- > 0;) {
        Complex sum = b[c];
        for (std::size_t k = c + 1; k < n; ++k)
            sum -= a[c * n + k] * b[k];
        b[c] = sum / a[c * n + c];
    }
    return true;
}

double power(Complex theta, Complex phi)
{
    // std::norm is the squared magnitude: 3 + 4i gives 25, not 5.
    return std::norm(theta) + std::norm(phi);
}

} // namespace

PointFigures loaded_point(const PortResponse& response, int fed, const std::vector<Complex>& loads, double frequency)
{
    PointFigures point;
    point.frequency = frequency;
    // Set before the checks, so each early return hands back a point marked as not computed.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    point.z = {nan, nan};
    point.forward_gain = point.back_gain = point.front_to_back = nan;
    const int n = response.ports;
    if (fed < 0 || fed >= n || response.currents.size() != std::size_t(n) * std::size_t(n)
        || response.fields.size() != std::size_t(n))
        return point;
    const auto load = [&](int k) { return std::size_t(k) < loads.size() ? loads[std::size_t(k)] : Complex(); };
    // (1 + Y Z) I = Y V, with V = 1 V at the fed port alone: Y V is Y's column `fed`.
    std::vector<Complex> a(std::size_t(n) * std::size_t(n));
    std::vector<Complex> currents(static_cast<std::size_t>(n));
    // Column k is scaled by the load at port k. For one port with Y = 0.02 S and a 50 ohm load,
    // the matrix is 1 + 0.02 * 50 = 2 and the current 0.02 / 2 = 0.01 A, so z becomes 100 ohms,
    // load included.
    for (int j = 0; j < n; ++j) {
        for (int k = 0; k < n; ++k)
            a[std::size_t(j * n + k)] = (j == k ? 1.0 : 0.0) + response.current(j, k) * load(k);
        currents[std::size_t(j)] = response.current(j, fed);
    }
    if (!solve(a, currents))
        return point;
    BoomFields e{};
    for (int k = 0; k < n; ++k) {
        // A port neither fed nor loaded has 0 V and adds nothing to the field, though its current
        // still flows.
        const Complex volts = (k == fed ? 1.0 : 0.0) - load(k) * currents[std::size_t(k)];
        const BoomFields& f = response.fields[std::size_t(k)];
        e.forward_theta += volts * f.forward_theta;
        e.forward_phi += volts * f.forward_phi;
        e.back_theta += volts * f.back_theta;
        e.back_phi += volts * f.back_phi;
    }
    const Complex fed_current = currents[std::size_t(fed)];
    const double input = fed_current.real(); // twice the input power of 1 V
    const double forward = power(e.forward_theta, e.forward_phi), back = power(e.back_theta, e.back_phi);
    // Radiation intensity is p / (2 eta) and input power is input / 2, so the halves cancel. A
    // negative input makes the gains NaN.
    const auto dbi = [&](double p) { return 10 * std::log10(4 * kPi * p / (kFreeSpaceImpedance * input)); };
    point.z = 1.0 / fed_current;
    point.forward_gain = dbi(forward);
    point.back_gain = dbi(back);
    point.front_to_back = 10 * std::log10(forward / back);
    return point;
}

PortResponse blended_response(const PortResponse& base, const std::vector<const PortResponse*>& others,
                              const std::vector<double>& weights)
{
    PortResponse blend = base;
    for (std::size_t i = 0; i < others.size() && i < weights.size(); ++i) {
        const PortResponse* other = others[i];
        const double w = weights[i];
        // An unusable response is skipped without rescaling the other weights, so its share stays
        // with base.
        if (!other || w == 0 || other->currents.size() != base.currents.size()
            || other->fields.size() != base.fields.size())
            continue;
        // Differences are taken from base, not from the growing blend, so the order of the others
        // carries no meaning. A weight of 0.25 between 0.02 and 0.04 gives 0.025.
        for (std::size_t k = 0; k < blend.currents.size(); ++k)
            blend.currents[k] += w * (other->currents[k] - base.currents[k]);
        for (std::size_t k = 0; k < blend.fields.size(); ++k) {
            BoomFields& f = blend.fields[k];
            const BoomFields &o = other->fields[k], &b = base.fields[k];
            f.forward_theta += w * (o.forward_theta - b.forward_theta);
            f.forward_phi += w * (o.forward_phi - b.forward_phi);
            f.back_theta += w * (o.back_theta - b.back_theta);
            f.back_phi += w * (o.back_phi - b.back_phi);
        }
    }
    return blend;
}
