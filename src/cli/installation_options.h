#pragma once

#include "cli/usage_error.h"
#include "design/installation.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QList>
#include <QStringList>
#include <optional>

// The installation as the command line gives it: each option set replaces
// that setting of the installation the model starts with (free space and
// lossless wire, or what --open read from its file).
struct InstallationOptions {
    std::optional<Ground> ground;
    std::optional<double> permittivity; // --epsilon, with --ground custom
    std::optional<double> conductivity; // --sigma, with --ground custom
    std::optional<GroundModel> model;
    std::optional<double> height; // metres
    std::optional<WireMaterial> material;
    std::optional<double> wire_conductivity; // with --material custom
    bool as_installed = false;
    QStringList arguments; // the options as given, to hand on to a band's own run

    void apply_to(Installation& installation) const;
};

// The options themselves, for the command line's parser and its help.
struct InstallationOptionSet {
    QCommandLineOption ground{"ground",
                              "The ground under the antenna: free (default), perfect, very-poor, poor, average, good, "
                              "very-good, fresh-water, salt-water, or custom with --epsilon and --sigma.",
                              "ground"};
    QCommandLineOption epsilon{"epsilon", "--ground custom: the ground's relative permittivity (at least 1).", "er"};
    QCommandLineOption sigma{"sigma", "--ground custom: the ground's conductivity in S/m (0 or more).", "S/m"};
    QCommandLineOption ground_model{
        "ground-model",
        "A real ground as the reflection-coefficient approximation (reflection, the default: fast, poor below "
        "about 0.2 wavelengths) or the Sommerfeld-Norton solution (sommerfeld).",
        "model"};
    QCommandLineOption height{"height", "Height of the boom above the ground in metres.", "m"};
    QCommandLineOption material{
        "material", "The wire: perfect (lossless, the default), copper, aluminium, or custom with --conductivity.",
        "material"};
    QCommandLineOption conductivity{"conductivity", "--material custom: the wire's conductivity in S/m.", "S/m"};
    QCommandLineOption as_installed{
        "as-installed",
        "Optimize as installed: evaluate over the ground with the wire, reading the gains at the "
        "take-off angle of the design frequency."};

    QList<QCommandLineOption> all() const
    {
        return {ground, epsilon, sigma, ground_model, height, material, conductivity, as_installed};
    }

    // Reads the options that are set. An unknown word, a value that is not a
    // finite number or that no installation takes (a negative height, εr
    // below 1, σ below 0, a conductivity of 0 or less), or a value without
    // the choice it belongs to, is a usage error.
    std::optional<UsageError> read(const QCommandLineParser& parser, InstallationOptions& options) const;
};
