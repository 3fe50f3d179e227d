// A stand-in NEC-2 solver for the tests. It reads the deck given by -i, takes
// l from the first GW card and s, lp from the fifth, and writes a report in
// nec2c's layout (given by -o) whose values are simple functions of them:
//
//   reactance = A * (l - L0)              FAKE_REACT="A,L0"    (default 400,2.6)
//               + J * sign(l - L0)        FAKE_REACT="A,L0,J"  (a leap of 2 J across L0)
//   forward gain = G - C * (lp - P)^2     FAKE_FGAIN="G,P,C"   (default 7,0,0)
//   reverse gain = G - C * (lp - P)^2     FAKE_RGAIN="G,P,C"   (default -20,0,0)
//
// FAKE_LOG=file appends "l lp s f" for every run. FAKE_MODE picks a failure:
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

std::vector<double> card_fields(const std::string& line)
{
    std::vector<double> values;
    std::stringstream in(line.substr(3));
    std::string item;
    while (std::getline(in, item, ','))
        values.push_back(std::strtod(item.c_str(), nullptr));
    return values;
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
    double l = 0, lp = 0, s = 0, f = 0;
    std::string line;
    while (std::getline(deck, line)) {
        if (line.rfind("GW 1,", 0) == 0)
            l = card_fields(line).at(3);
        if (line.rfind("GW 5,", 0) == 0) {
            const auto v = card_fields(line);
            s = v.at(2);
            lp = v.at(3);
        }
        if (line.rfind("FR ", 0) == 0)
            f = card_fields(line).at(4);
    }

    if (const char* log = std::getenv("FAKE_LOG")) {
        FILE* out = std::fopen(log, "a");
        std::fprintf(out, "%.17g %.17g %.17g %.17g\n", l, lp, s, f);
        std::fclose(out);
    }

    const auto react = params("FAKE_REACT", {400, 2.6});
    const auto fg = params("FAKE_FGAIN", {7, 0, 0});
    const auto rg = params("FAKE_RGAIN", {-20, 0, 0});
    const double leap = react.size() > 2 ? react[2] * (l > react[1] ? 1 : l < react[1] ? -1 : 0) : 0;
    const double x = react[0] * (l - react[1]) + leap;
    const double fgain = fg[0] - fg[2] * (lp - fg[1]) * (lp - fg[1]);
    const double rgain = rg[0] - rg[2] * (lp - rg[1]) * (lp - rg[1]);

    FILE* out = std::fopen(out_name, "w");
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
        std::fclose(out);
        if (mode == "fail") {
            std::fprintf(stderr, "fake_nec: SEGMENT DATA ERROR\n");
            return 1;
        }
        return 0;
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
    std::fprintf(out, "   90.00      0.00 %9.2f %s %s\n", -180.0, rgain_text.c_str(), rgain_text.c_str());
    if (mode == "cut-after-phi0") {
        std::fclose(out);
        return 0;
    }
    std::fprintf(out, "   90.00    180.00 %9.2f %s %s\n", -150.0, fgain_text.c_str(), fgain_text.c_str());
    std::fclose(out);
    return 0;
}
