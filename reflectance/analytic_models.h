// Analytic reflectance models: the textbook laws a student meets beside
// measured data, as plain functions of a light and a view direction.
//
// Every model gives the reflectance factor R = pi x BRDF: the radiance seen
// divided by that of a white Lambertian plane under the same light, 1 towards
// every direction for a white Lambertian surface. Directions are unit vectors
// with z along the mean surface normal; a light or view at or below the
// horizon (z <= 0) sees nothing, R = 0.
//
// A model's parameters are listed once, in its table of ModelParameter: the
// name (the command line's --NAME and the text form's NAME=VALUE), the unit,
// the range the law is meant for and the value a new model starts from. The
// ranges are checked with the settings vocabulary (common/settings_fields.h),
// so an error names the parameter and its range. Angles are in degrees.
//
// Nothing here needs a toolkit; the same inputs give the same bits.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/settings_fields.h"

namespace didactics::reflectance {

struct Direction {
    double x = 0.0, y = 0.0, z = 0.0;
};

// The unit vector towards this azimuth and zenith (radians).
Direction DirectionOf(double azimuth, double zenith);

enum class ModelKind {
    Lambert,
    OrenNayar,             // 1994, the full form with its interreflection term
    OrenNayarQualitative,  // the same paper's qualitative form
    Phong,                 // normalised, lobe about the mirror direction
    BlinnPhong,            // normalised, lobe of the half vector
    Ward,                  // isotropic
    CookTorranceBeckmann,  // microfacets: Beckmann D, Smith G, Schlick F
    CookTorranceGgx,       // microfacets: GGX D, Smith G, Schlick F
    Minnaert,
};

constexpr size_t kMaxModelParameters = 3;

struct ModelParameter {
    FieldSpec Field;        // name, range, a line of help
    std::string_view Unit;  // empty for a pure number
    double Default = 0.0;
};

struct ModelInfo {
    ModelKind Kind;
    std::string_view Name;   // the command line's word: "oren-nayar"
    std::string_view Title;  // what a person reads: "Oren-Nayar (1994)"
    std::span<const ModelParameter> Parameters;
    std::string_view Law;  // the formula in one line
};

// Every model, in the order menus list them.
std::span<const ModelInfo> Models();
// The model of that name, or nullptr.
const ModelInfo* FindModel(std::string_view name);
const ModelInfo& InfoOf(ModelKind kind);
// The model names separated by commas, for messages.
std::string ModelNames();

// A model with its parameter values, in the order of its table.
class AnalyticModel {
public:
    // Every value checked against its parameter's range; raises FieldError
    // naming the parameter ("sigma: 95 is outside 0..90").
    AnalyticModel(ModelKind kind, std::span<const double> values);
    // The model with every parameter at its default.
    explicit AnalyticModel(ModelKind kind);

    ModelKind Kind() const { return kind_; }
    const ModelInfo& Info() const { return InfoOf(kind_); }
    std::span<const double> Values() const { return {values_.data(), count_}; }
    double Value(size_t i) const { return values_[i]; }
    // One parameter changed, checked as in the constructor.
    void SetValue(size_t i, double value);

    // R = pi x BRDF for light from l and view towards v (unit vectors).
    double Reflectance(const Direction& l, const Direction& v) const;

    // "oren-nayar albedo=0.8 sigma=20": the text form ParseModelText reads.
    std::string Text() const;
    // "Oren-Nayar (1994): albedo 0.8, sigma 20 degrees", for titles.
    std::string Description() const;

private:
    ModelKind kind_;
    size_t count_ = 0;
    std::array<double, kMaxModelParameters> values_{};
};

// Reads "NAME [PARAMETER=VALUE ...]" (blanks between the words); parameters
// not given keep their defaults. Numbers with a point, read as the settings
// are. Raises FieldError for an unknown model or parameter, a value that is
// no number or lies outside its range, a parameter given twice.
AnalyticModel ParseModelText(std::string_view text);

// The same from a model name and (parameter, value text) pairs, as the
// command line gives them.
AnalyticModel ModelFromWords(std::string_view name,
                             std::span<const std::pair<std::string, std::string>> values);

// The model with every value rounded to this many significant digits (kept
// inside its range), for showing a fitted model.
AnalyticModel Rounded(const AnalyticModel& model, int digits);

// The directional albedo for light from l: (1/pi) of the integral of
// R(l, v) cos(theta_v) over the viewing hemisphere, by the midpoint rule on
// an (theta, phi) grid of this many cells per side.
double DirectionalAlbedo(const AnalyticModel& model, const Direction& l, int cells = 256);

// The Blinn-Phong lobe's normalisation N(m): the factor that makes the
// albedo of ks N(m) (n.h)^m for light along the normal exactly ks.
double BlinnPhongNormalisation(double exponent);

// Oren-Nayar's A and B of the qualitative form for a slope-angle deviation
// sigma (radians).
double OrenNayarA(double sigma);
double OrenNayarB(double sigma);

}  // namespace didactics::reflectance
