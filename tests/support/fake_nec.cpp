// A stand-in NEC-2 solver for the tests. It reads the deck given by -i, takes
// l from the first GW card and s, lp from the fifth, and writes a report in
// nec2c's layout (given by -o) whose values are simple functions of them:
//
//   reactance = A * (l - L0)              FAKE_REACT="A,L0"    (default 400,2.6)
//               + J * sign(l - L0)        FAKE_REACT="A,L0,J"  (a leap of 2 J across L0)
//   forward gain = G - C * (lp - P)^2     FAKE_FGAIN="G,P,C"   (default 7,0,0)
//   reverse gain = G - C * (lp - P)^2     FAKE_RGAIN="G,P,C"   (default -20,0,0)
//
// A deck of several structures (joined by NX) or frequencies (FR with a count
// and a step) gets a report of each: the solver's own structure heading per
// structure and a "FREQUENCY" line per frequency, the values as above.
//
// The two gains are printed at the first theta of the RP card (along the boom
// at that elevation); for a vertical-plane cut (one phi) they are printed 10
// degrees above the horizon on either side, the forward gain towards phi 180,
// so that the take-off angle is 10 degrees.
//
// FAKE_LOG=file appends "l lp s f" for every structure of every run. FAKE_MODE
// picks a failure:
//   hang            never ends
//   fail            prints an error, writes the report up to the impedance row
//                   and the same error line (as nec2++ does), exits 1
//   cut             writes the report up to the impedance row, exits 0
//   cut-after-phi0  writes the report up to the phi 0 pattern row, exits 0
//   silent          writes no report at all, exits 0
//   nan-impedance   prints NAN and -NAN for the impedance, as nec2c does for a
//                   loop of zero size
//   nan-gains       prints nan and -nan for both gains
//   inf-gain        prints inf for the gain at phi 180
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

std::vector<double> params(const char* name, std::vector<double> fallback)
{
    const char* text = std::getenv(name);
    if (!text)
        return fallback;
    std::vector<double> values;
    std::stringstream in(text);
    std::string item;
    while (std::getline(in, item, ','))
        values.push_back(std::strtod(item.c_str(), nullptr));
    return values;
}

// What a structure of the deck holds.
struct Structure {
    double l = 0, lp = 0, s = 0, f = 0, step = 0;
    int count = 1;
    double theta = 90;     // of the RP card's first direction
    bool vertical = false; // the RP card cuts the vertical plane (one phi)
};

std::vector<double> card_fields(const std::string& line)
{
    std::vector<double> values;
    std::stringstream in(line.substr(3));
    std::string item;
    while (std::getline(in, item, ','))
        values.push_back(std::strtod(item.c_str(), nullptr));
    return values;
}

// One frequency's impedance table and the two gains along the boom. False
// when the failure mode asked for ends the report there.
bool write_block(FILE* out, const std::string& mode, const Structure& d, double x, double fgain, double rgain)
{
    std::fprintf(out, "\n                      ----- ANTENNA INPUT PARAMETERS -----\n");
    std::fprintf(out,
                 "  TAG   SEG       VOLTAGE (VOLTS)         CURRENT (AMPS)         "
                 "IMPEDANCE (OHMS)        ADMITTANCE (MHOS)     POWER\n");
    std::fprintf(out,
                 "  No:   No:     REAL      IMAGINARY     REAL      IMAGINARY     REAL      "
                 "IMAGINARY    REAL       IMAGINARY   (WATTS)\n");
    if (mode == "nan-impedance")
        std::fprintf(out, "%5d %5d %11.4E %11.4E %11s %11s %14s %15s %11s %11s %11s\n", 1, 6, 1.0, 0.0, "-NAN", "-NAN",
                     "NAN", "-NAN", "-NAN", "-NAN", "-NAN");
    else
        std::fprintf(out, "%5d %5d %11.4E %11.4E %11.4E %11.4E %14.8E %15.8E %11.4E %11.4E %11.4E\n", 1, 6, 1.0, 0.0,
                     8e-3, 3e-5, 120.0, x, 8e-3, 3e-5, 4e-3);
    if (mode == "fail" || mode == "cut") {
        if (mode == "fail")
            std::fprintf(out, "\n  SEGMENT DATA ERROR\n");
        return false;
    }
    // Gains as the solver prints them, or the words it prints for no number.
    const auto gain = [&](double value, const char* instead) {
        char text[32];
        if (instead)
            std::snprintf(text, sizeof text, "%8s", instead);
        else
            std::snprintf(text, sizeof text, "%8.4f", value);
        return std::string(text);
    };
    const std::string rgain_text = gain(rgain, mode == "nan-gains" ? "nan" : nullptr);
    const std::string fgain_text = gain(fgain, mode == "nan-gains" ? "-nan" : mode == "inf-gain" ? "inf" : nullptr);
    std::fprintf(out, "\n                         ----- RADIATION PATTERNS -----\n");
    // Theta and phi of the row with the reverse gain, then of the forward one.
    const double rear[2] = {d.vertical ? 80.0 : d.theta, 0};
    const double front[2] = {d.vertical ? -80.0 : d.theta, d.vertical ? 0.0 : 180.0};
    std::fprintf(out, "%8.2f %9.2f %9.2f %s %s\n", rear[0], rear[1], -180.0, rgain_text.c_str(), rgain_text.c_str());
    if (mode == "cut-after-phi0")
        return false;
    std::fprintf(out, "%8.2f %9.2f %9.2f %s %s\n", front[0], front[1], -150.0, fgain_text.c_str(), fgain_text.c_str());
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    const char* in_name = nullptr;
    const char* out_name = nullptr;
    for (int i = 1; i + 1 < argc; ++i) {
        if (!std::strcmp(argv[i], "-i"))
            in_name = argv[i + 1];
        if (!std::strcmp(argv[i], "-o"))
            out_name = argv[i + 1];
    }
    if (!in_name || !out_name)
        return 2;

    const std::string mode = std::getenv("FAKE_MODE") ? std::getenv("FAKE_MODE") : "";
    if (mode == "hang")
        for (;;)
            std::this_thread::sleep_for(std::chrono::seconds(1));
    if (mode == "silent")
        return 0;

    std::ifstream deck(in_name);
    if (!deck) {
        std::fprintf(stderr, "fake_nec: %s: No such file or directory\n", in_name);
        return 1;
    }
    std::vector<Structure> structures(1);
    std::string line;
    while (std::getline(deck, line)) {
        Structure& now = structures.back();
        if (line.rfind("GW 1,", 0) == 0)
            now.l = card_fields(line).at(3);
        if (line.rfind("GW 5,", 0) == 0) {
            const auto v = card_fields(line);
            now.s = v.at(2);
            now.lp = v.at(3);
        }
        if (line.rfind("FR ", 0) == 0) {
            const auto v = card_fields(line);
            now.count = v.at(1) > 1 ? int(v.at(1)) : 1;
            now.f = v.at(4);
            now.step = v.size() > 5 ? v.at(5) : 0;
        }
        if (line.rfind("RP ", 0) == 0) {
            const auto v = card_fields(line);
            now.vertical = v.at(2) == 1;
            now.theta = v.at(4);
        }
        if (line.rfind("NX", 0) == 0)
            structures.emplace_back();
    }
    // A deck of one structure at one frequency gets the report it always had.
    const bool plain = structures.size() == 1 && structures[0].count == 1;

    if (const char* log = std::getenv("FAKE_LOG")) {
        FILE* out = std::fopen(log, "a");
        for (const Structure& d : structures)
            std::fprintf(out, "%.17g %.17g %.17g %.17g\n", d.l, d.lp, d.s, d.f);
        std::fclose(out);
    }

    const auto react = params("FAKE_REACT", {400, 2.6});
    const auto fg = params("FAKE_FGAIN", {7, 0, 0});
    const auto rg = params("FAKE_RGAIN", {-20, 0, 0});

    FILE* out = std::fopen(out_name, "w");
    for (const Structure& d : structures) {
        if (!plain)
            std::fprintf(out, "\n                    ---------- STRUCTURE SPECIFICATION ----------\n");
        const double leap = react.size() > 2 ? react[2] * (d.l > react[1] ? 1 : d.l < react[1] ? -1 : 0) : 0;
        const double x = react[0] * (d.l - react[1]) + leap;
        const double fgain = fg[0] - fg[2] * (d.lp - fg[1]) * (d.lp - fg[1]);
        const double rgain = rg[0] - rg[2] * (d.lp - rg[1]) * (d.lp - rg[1]);
        for (int k = 0; k < d.count; ++k) {
            if (!plain)
                std::fprintf(out, "\n                               FREQUENCY : %11.4E MHZ\n", d.f + k * d.step);
            if (!write_block(out, mode, d, x, fgain, rgain)) {
                std::fclose(out);
                if (mode == "fail") {
                    std::fprintf(stderr, "fake_nec: SEGMENT DATA ERROR\n");
                    return 1;
                }
                return 0;
            }
        }
    }
    std::fclose(out);
    return 0;
}
