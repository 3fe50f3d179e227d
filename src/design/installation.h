#pragma once

#include <QString>
#include <vector>

// Where the antenna stands and what its wire is made of. The default is the
// model every deck had before there was a choice: free space, lossless wire.

enum class Ground { FreeSpace, Perfect, VeryPoor, Poor, Average, Good, VeryGood, FreshWater, SaltWater, Custom };

// How NEC-2 takes a real ground: the reflection-coefficient approximation
// (GN 0, fast, poor for wires closer than about 0.2 wavelengths to the
// ground) or the Sommerfeld-Norton solution (GN 2).
enum class GroundModel { ReflectionCoefficient, Sommerfeld };

enum class WireMaterial { Perfect, Copper, Aluminium, Custom };

// One choice of ground: its command-line key ("average"), its name in
// sentences ("average ground") and, for a real ground preset, its relative
// permittivity and conductivity (S/m).
struct GroundKind {
    Ground ground;
    const char* key;
    const char* name;
    double permittivity;
    double conductivity;
};

// Every ground, in the order the dialog lists them.
const std::vector<GroundKind>& ground_kinds();
const GroundKind& ground_kind(Ground ground);

// One wire material: key, name and conductivity (S/m; 0 for the lossless wire
// and for the custom one, whose value is typed).
struct MaterialKind {
    WireMaterial material;
    const char* key;
    const char* name;
    double conductivity;
};

const std::vector<MaterialKind>& material_kinds();
const MaterialKind& material_kind(WireMaterial material);

struct Installation {
    Ground ground = Ground::FreeSpace;
    GroundModel model = GroundModel::ReflectionCoefficient;
    double permittivity = 13;    // relative, of a custom ground
    double conductivity = 0.005; // S/m, of a custom ground
    double height = 12;          // of the boom (the loops' centres) above ground, m
    WireMaterial material = WireMaterial::Perfect;
    double wire_conductivity = 5.8e7; // S/m, of a custom material

    bool over_ground() const { return ground != Ground::FreeSpace; }
    // A ground of finite conductivity: it has a permittivity and a conductivity.
    bool real_ground() const { return over_ground() && ground != Ground::Perfect; }
    // The preset's values, or the typed ones for a custom ground.
    double ground_permittivity() const;
    double ground_conductivity() const;

    bool lossy_wire() const { return material != WireMaterial::Perfect; }
    // The material's conductivity, or the typed one (S/m).
    double wire_sigma() const;

    // Free space and lossless wire: every deck and file as it always was.
    bool plain() const { return !over_ground() && !lossy_wire(); }

    // Equal when every deck and file would be the same: values that the
    // choices leave unused do not count.
    bool operator==(const Installation& other) const;
    bool operator!=(const Installation& other) const { return !(*this == other); }
};

// "Free space, perfect wire", "12.0 m over average ground, copper": the one
// line the main window shows. feet: the height in feet, as the build sheet
// shows lengths when set so.
QString installation_summary(const Installation& installation, bool feet = false);
