#!/usr/bin/env python3
"""The FB Ref All design at a frequency, analysed over grounds at several
heights with both ground models: take-off angle, gain there, feed impedance
and F/B at the take-off angle, as a Markdown table, then how far the
Sommerfeld-Norton model (GN 2) and the reflection-coefficient one (GN 0)
differ at each height.

    tools/installation_table.py [--program build/src/app/halvane] [--frequency 14.175]
        [--heights 0.25,0.5,0.75,1,1.5] [--grounds perfect,very-poor,average,good,salt-water]

Heights are in wavelengths (300 / f metres). Uses the solver halvane finds.
"""
import argparse
import json
import os
import subprocess
import sys
import tempfile


def batch(program, folder, args):
    run = subprocess.run([program, "--batch"] + args, cwd=folder, capture_output=True, text=True)
    if run.returncode != 0:
        sys.exit("halvane --batch %s failed: %s" % (" ".join(args), run.stderr.strip()))
    return run.stdout


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--program", default=os.path.join(here, "..", "build", "src", "app", "halvane"))
    parser.add_argument("--frequency", default="14.175")
    parser.add_argument("--heights", default="0.25,0.5,0.75,1,1.5")
    parser.add_argument("--grounds", default="perfect,very-poor,average,good,salt-water")
    o = parser.parse_args()
    program = os.path.abspath(o.program)
    wavelength = 300 / float(o.frequency)

    with tempfile.TemporaryDirectory() as folder:
        # The design, in free space with lossless wire, as the command gives it.
        batch(program, folder, ["--frequency", o.frequency, "--precalc", "--save", "design.nec", "fb-ref-all"])
        free = json.loads(batch(program, folder, ["--open", "design.nec", "pattern", "--json"]))
        d = free["design"]
        print("FB Ref All at %s MHz: %s" % (o.frequency, json.dumps(free["model"])))
        print("Free space: gain %.2f dBi along the boom, Z %.1f %+.1fj ohms, F/B %.2f dB\n"
              % (d["forward_gain"], d["resistance"], d["reactance"], d["front_to_back"]))
        print("| height | ground | model | take-off | gain (dBi) | Z (ohms) | F/B at take-off (dB) |")
        print("|---|---|---|---|---|---|---|")
        rows = {}
        for k in [float(h) for h in o.heights.split(",")]:
            metres = k * wavelength
            for ground in o.grounds.split(","):
                models = ["reflection", "sommerfeld"] if ground != "perfect" else ["reflection"]
                for model in models:
                    r = json.loads(batch(program, folder, [
                        "--open", "design.nec", "--ground", ground, "--ground-model", model,
                        "--height", "%.4f" % metres, "pattern", "--json"]))
                    z = r["design"]
                    rows[(k, ground, model)] = r
                    name = "GN 1" if ground == "perfect" else ("GN 0" if model == "reflection" else "GN 2")
                    print("| %g λ (%.2f m) | %s | %s | %g° | %.2f | %.1f %+.1fj | %.2f |" % (
                        k, metres, ground, name, r["takeoff_angle"], r["takeoff_gain"], z["resistance"],
                        z["reactance"], r["takeoff_front_to_back"]))
        print("\nGN 2 against GN 0 (largest difference over the real grounds at each height):")
        for k in [float(h) for h in o.heights.split(",")]:
            worst = {"angle": 0, "gain": 0, "r": 0, "x": 0, "fb": 0}
            for ground in o.grounds.split(","):
                if ground == "perfect":
                    continue
                a, b = rows[(k, ground, "reflection")], rows[(k, ground, "sommerfeld")]
                for key, value in (("angle", b["takeoff_angle"] - a["takeoff_angle"]),
                                   ("gain", b["takeoff_gain"] - a["takeoff_gain"]),
                                   ("r", b["design"]["resistance"] - a["design"]["resistance"]),
                                   ("x", b["design"]["reactance"] - a["design"]["reactance"]),
                                   ("fb", b["takeoff_front_to_back"] - a["takeoff_front_to_back"])):
                    if abs(value) > abs(worst[key]):
                        worst[key] = value
            print("- %g λ: take-off %+g°, gain %+.2f dB, R %+.1f ohms, X %+.1f ohms, F/B %+.2f dB"
                  % (k, worst["angle"], worst["gain"], worst["r"], worst["x"], worst["fb"]))


if __name__ == "__main__":
    main()
