#include "reflectance/analytic_models.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>

#include "common/angles.h"
#include "common/translatable.h"

namespace didactics::reflectance {

namespace {

constexpr double kPi = std::numbers::pi;

constexpr ModelParameter kLambert[] = {
    {{"albedo",
      FieldKind::Number,
      0.0,
      1.0,
      {},
      DIDACTICS_TR_NOOP("didactics::Settings", "the diffuse albedo rho")},
     "",
     0.8},
};
constexpr ModelParameter kOrenNayar[] = {
    {{"albedo",
      FieldKind::Number,
      0.0,
      1.0,
      {},
      DIDACTICS_TR_NOOP("didactics::Settings", "the facets' albedo rho")},
     "",
     0.8},
    {{"sigma",
      FieldKind::Number,
      0.0,
      90.0,
      {},
      DIDACTICS_TR_NOOP("didactics::Settings",
                        "the standard deviation of the facets' slope angle, degrees")},
     "degrees",
     20.0},
};
constexpr ModelParameter kPhong[] = {
    {{"diffuse",
      FieldKind::Number,
      0.0,
      1.0,
      {},
      DIDACTICS_TR_NOOP("didactics::Settings", "the diffuse albedo kd")},
     "",
     0.5},
    {{"specular",
      FieldKind::Number,
      0.0,
      1.0,
      {},
      DIDACTICS_TR_NOOP("didactics::Settings", "the lobe's albedo ks for light along the normal")},
     "",
     0.3},
    {{"exponent",
      FieldKind::Number,
      1.0,
      1000.0,
      {},
      DIDACTICS_TR_NOOP("didactics::Settings", "the lobe's exponent m (larger: narrower)")},
     "",
     50.0},
};
constexpr ModelParameter kWard[] = {
    {{"diffuse",
      FieldKind::Number,
      0.0,
      1.0,
      {},
      DIDACTICS_TR_NOOP("didactics::Settings", "the diffuse albedo rho_d")},
     "",
     0.5},
    {{"specular",
      FieldKind::Number,
      0.0,
      1.0,
      {},
      DIDACTICS_TR_NOOP("didactics::Settings", "the lobe's weight rho_s")},
     "",
     0.1},
    {{"alpha",
      FieldKind::Number,
      0.01,
      1.0,
      {},
      DIDACTICS_TR_NOOP("didactics::Settings", "the lobe's width alpha, an RMS slope")},
     "",
     0.2},
};
constexpr ModelParameter kBeckmann[] = {
    {{"diffuse",
      FieldKind::Number,
      0.0,
      1.0,
      {},
      DIDACTICS_TR_NOOP("didactics::Settings", "the diffuse albedo rho_d")},
     "",
     0.5},
    {{"fresnel",
      FieldKind::Number,
      0.0,
      1.0,
      {},
      DIDACTICS_TR_NOOP("didactics::Settings", "the facets' reflectance F0 at normal incidence")},
     "",
     0.04},
    {{"m",
      FieldKind::Number,
      0.01,
      2.0,
      {},
      DIDACTICS_TR_NOOP("didactics::Settings", "the facets' RMS slope m")},
     "",
     0.3},
};
constexpr ModelParameter kGgx[] = {
    {{"diffuse",
      FieldKind::Number,
      0.0,
      1.0,
      {},
      DIDACTICS_TR_NOOP("didactics::Settings", "the diffuse albedo rho_d")},
     "",
     0.5},
    {{"fresnel",
      FieldKind::Number,
      0.0,
      1.0,
      {},
      DIDACTICS_TR_NOOP("didactics::Settings", "the facets' reflectance F0 at normal incidence")},
     "",
     0.04},
    {{"alpha",
      FieldKind::Number,
      0.01,
      2.0,
      {},
      DIDACTICS_TR_NOOP("didactics::Settings", "the GGX roughness alpha")},
     "",
     0.3},
};
constexpr ModelParameter kMinnaert[] = {
    {{"albedo",
      FieldKind::Number,
      0.0,
      1.0,
      {},
      DIDACTICS_TR_NOOP("didactics::Settings", "the albedo rho")},
     "",
     0.8},
    {{"k",
      FieldKind::Number,
      0.5,
      2.0,
      {},
      DIDACTICS_TR_NOOP("didactics::Settings",
                        "Minnaert's exponent k (1: Lambert, below 1: brighter at grazing angles)")},
     "",
     0.8},
};

constexpr ModelInfo kModels[] = {
    {ModelKind::Lambert, "lambert", DIDACTICS_TR_NOOP("didactics::Models", "Lambert"), kLambert,
     "R = rho"},
    {ModelKind::OrenNayar, "oren-nayar",
     DIDACTICS_TR_NOOP("didactics::Models", "Oren-Nayar (1994)"), kOrenNayar,
     "R = rho (C1 + cos(dphi) C2 tan(beta) + (1 - |cos(dphi)|) C3 tan((alpha + beta)/2)) + "
     "0.17 rho^2 sigma^2/(sigma^2 + 0.13) (1 - cos(dphi) (2 beta/pi)^2)"},
    {ModelKind::OrenNayarQualitative, "oren-nayar-qualitative",
     DIDACTICS_TR_NOOP("didactics::Models", "Oren-Nayar, qualitative form"), kOrenNayar,
     "R = rho (A + B max(0, cos(dphi)) sin(alpha) tan(beta))"},
    {ModelKind::Phong, "phong", DIDACTICS_TR_NOOP("didactics::Models", "Phong, normalised"), kPhong,
     "R = kd + ks (m + 2)/2 (r.v)^m"},
    {ModelKind::BlinnPhong, "blinn-phong",
     DIDACTICS_TR_NOOP("didactics::Models", "Blinn-Phong, normalised"), kPhong,
     "R = kd + ks N(m) (n.h)^m"},
    {ModelKind::Ward, "ward", DIDACTICS_TR_NOOP("didactics::Models", "Ward, isotropic"), kWard,
     "R = rho_d + rho_s exp(-tan^2(theta_h)/alpha^2) / (4 alpha^2 sqrt(cos(theta_i) "
     "cos(theta_r)))"},
    {ModelKind::CookTorranceBeckmann, "cook-torrance-beckmann",
     DIDACTICS_TR_NOOP("didactics::Models", "Cook-Torrance, Beckmann facets"), kBeckmann,
     "R = rho_d + pi D F G / (4 cos(theta_i) cos(theta_r)), Beckmann D, Smith G, Schlick F"},
    {ModelKind::CookTorranceGgx, "cook-torrance-ggx",
     DIDACTICS_TR_NOOP("didactics::Models", "Cook-Torrance, GGX facets"), kGgx,
     "R = rho_d + pi D F G / (4 cos(theta_i) cos(theta_r)), GGX D, Smith G, Schlick F"},
    {ModelKind::Minnaert, "minnaert", DIDACTICS_TR_NOOP("didactics::Models", "Minnaert"), kMinnaert,
     "R = rho (cos(theta_i) cos(theta_r))^(k - 1)"},
};

double Dot(const Direction& a, const Direction& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

// The half vector's z (its cosine to the normal) and its dot with v.
struct Half {
    double Cos = 1.0;   // n.h
    double Dotv = 1.0;  // v.h
};

Half HalfOf(const Direction& l, const Direction& v) {
    const Direction h{l.x + v.x, l.y + v.y, l.z + v.z};
    const double length = std::sqrt(Dot(h, h));
    if (length <= 0.0) return {0.0, 0.0};
    return {h.z / length, Dot(v, h) / length};
}

double Tan2(double cosine) {
    const double c2 = cosine * cosine;
    return std::max(0.0, 1.0 - c2) / c2;
}

double Schlick(double f0, double cosine) {
    const double q = 1.0 - std::clamp(cosine, 0.0, 1.0);
    const double q2 = q * q;
    return f0 + (1.0 - f0) * q2 * q2 * q;
}

// Smith's masking of one direction over Beckmann facets of RMS slope m.
double SmithBeckmann(double m, double cosine) {
    const double tangent = std::sqrt(Tan2(cosine));
    if (tangent <= 0.0) return 1.0;
    const double a = 1.0 / (m * tangent);
    return 2.0 / (1.0 + std::erf(a) + std::exp(-a * a) / (a * std::sqrt(kPi)));
}

// Smith's masking of one direction over GGX facets.
double SmithGgx(double alpha, double cosine) {
    return 2.0 / (1.0 + std::sqrt(1.0 + alpha * alpha * Tan2(cosine)));
}

double OrenNayar(const Direction& l, const Direction& v, double rho, double sigmaDegrees,
                 bool full) {
    const double sigma = Radians(sigmaDegrees);
    const double s2 = sigma * sigma;
    const double thetaI = std::acos(std::min(1.0, l.z));
    const double thetaR = std::acos(std::min(1.0, v.z));
    const double alpha = std::max(thetaI, thetaR);
    const double beta = std::min(thetaI, thetaR);
    // cos(phi_r - phi_i) from the horizontal parts; any value where one
    // direction is the zenith, where every term it multiplies vanishes.
    const double horizontal = std::sqrt((l.x * l.x + l.y * l.y) * (v.x * v.x + v.y * v.y));
    const double cosPhi =
        horizontal > 0.0 ? std::clamp((l.x * v.x + l.y * v.y) / horizontal, -1.0, 1.0) : 0.0;
    if (!full) {
        return rho * (OrenNayarA(sigma) +
                      OrenNayarB(sigma) * std::max(0.0, cosPhi) * std::sin(alpha) * std::tan(beta));
    }
    const double c1 = 1.0 - 0.5 * s2 / (s2 + 0.33);
    const double b = 0.45 * s2 / (s2 + 0.09);
    const double twoBetaOverPi = 2.0 * beta / kPi;
    const double c2 = cosPhi >= 0.0
                          ? b * std::sin(alpha)
                          : b * (std::sin(alpha) - twoBetaOverPi * twoBetaOverPi * twoBetaOverPi);
    const double ab = 4.0 * alpha * beta / (kPi * kPi);
    const double c3 = 0.125 * s2 / (s2 + 0.09) * ab * ab;
    const double direct = c1 + cosPhi * c2 * std::tan(beta) +
                          (1.0 - std::abs(cosPhi)) * c3 * std::tan((alpha + beta) / 2.0);
    const double between =
        0.17 * rho * s2 / (s2 + 0.13) * (1.0 - cosPhi * twoBetaOverPi * twoBetaOverPi);
    return rho * (direct + between);
}

}  // namespace

Direction DirectionOf(double azimuth, double zenith) {
    return {std::sin(zenith) * std::cos(azimuth), std::sin(zenith) * std::sin(azimuth),
            std::cos(zenith)};
}

std::span<const ModelInfo> Models() {
    return kModels;
}

const ModelInfo* FindModel(std::string_view name) {
    for (const ModelInfo& info : kModels) {
        if (info.Name == name) return &info;
    }
    return nullptr;
}

const ModelInfo& InfoOf(ModelKind kind) {
    for (const ModelInfo& info : kModels) {
        if (info.Kind == kind) return info;
    }
    return kModels[0];
}

std::string ModelNames() {
    std::string names;
    for (const ModelInfo& info : kModels) {
        if (!names.empty()) names += ", ";
        names += info.Name;
    }
    return names;
}

double OrenNayarA(double sigma) {
    const double s2 = sigma * sigma;
    return 1.0 - 0.5 * s2 / (s2 + 0.33);
}

double OrenNayarB(double sigma) {
    const double s2 = sigma * sigma;
    return 0.45 * s2 / (s2 + 0.09);
}

double BlinnPhongNormalisation(double m) {
    // For light along the normal the half vector lies halfway to the view, so
    // the albedo is 2 N(m) times the integral of cos^m(theta/2) cos(theta)
    // sin(theta) over theta in 0..pi/2; with c = cos(theta/2) it is
    // 4 times the integral of c^(m+1) (2c^2 - 1) from 1/sqrt(2) to 1.
    const auto primitive = [m](double c) {
        return 2.0 * std::pow(c, m + 4.0) / (m + 4.0) - std::pow(c, m + 2.0) / (m + 2.0);
    };
    const double integral = 4.0 * (primitive(1.0) - primitive(std::sqrt(0.5)));
    return 1.0 / (2.0 * integral);
}

AnalyticModel::AnalyticModel(ModelKind kind) : kind_(kind) {
    const ModelInfo& info = InfoOf(kind);
    count_ = info.Parameters.size();
    for (size_t i = 0; i < count_; ++i) values_[i] = info.Parameters[i].Default;
}

AnalyticModel::AnalyticModel(ModelKind kind, std::span<const double> values) : AnalyticModel(kind) {
    if (values.size() != count_) {
        throw Error(std::string(Info().Name) + ": " + std::to_string(count_) +
                    " parameters expected, " + std::to_string(values.size()) + " given");
    }
    for (size_t i = 0; i < count_; ++i) SetValue(i, values[i]);
}

void AnalyticModel::SetValue(size_t i, double value) {
    const FieldSpec& field = Info().Parameters[i].Field;
    CheckFieldValue(field, value);
    // The check lets a value that equals a bound in single precision through
    // (1.00000004 for 1, as a float text reads back); the model keeps the bound
    // itself, so every stored parameter lies inside its range.
    values_[i] = std::clamp(value, field.Min, field.Max);
}

double AnalyticModel::Reflectance(const Direction& l, const Direction& v) const {
    if (!(l.z > 0.0) || !(v.z > 0.0)) return 0.0;
    const double* p = values_.data();
    switch (kind_) {
        case ModelKind::Lambert:
            return p[0];
        case ModelKind::OrenNayar:
            return OrenNayar(l, v, p[0], p[1], true);
        case ModelKind::OrenNayarQualitative:
            return OrenNayar(l, v, p[0], p[1], false);
        case ModelKind::Phong: {
            // The mirror direction of l about the normal is (-lx, -ly, lz).
            const double cosine = std::max(0.0, -l.x * v.x - l.y * v.y + l.z * v.z);
            return p[0] + p[1] * (p[2] + 2.0) / 2.0 * std::pow(cosine, p[2]);
        }
        case ModelKind::BlinnPhong: {
            const Half h = HalfOf(l, v);
            return p[0] +
                   p[1] * BlinnPhongNormalisation(p[2]) * std::pow(std::max(0.0, h.Cos), p[2]);
        }
        case ModelKind::Ward: {
            const Half h = HalfOf(l, v);
            if (h.Cos <= 0.0) return p[0];
            const double a2 = p[2] * p[2];
            return p[0] + p[1] * std::exp(-Tan2(h.Cos) / a2) / (4.0 * a2 * std::sqrt(l.z * v.z));
        }
        case ModelKind::CookTorranceBeckmann:
        case ModelKind::CookTorranceGgx: {
            const Half h = HalfOf(l, v);
            if (h.Cos <= 0.0) return p[0];
            const double r = p[2];
            const double r2 = r * r;
            const double c2 = h.Cos * h.Cos;
            double d = 0.0, g = 0.0;
            if (kind_ == ModelKind::CookTorranceBeckmann) {
                d = std::exp(-Tan2(h.Cos) / r2) / (kPi * r2 * c2 * c2);
                g = SmithBeckmann(r, l.z) * SmithBeckmann(r, v.z);
            } else {
                const double q = c2 * (r2 - 1.0) + 1.0;
                d = r2 / (kPi * q * q);
                g = SmithGgx(r, l.z) * SmithGgx(r, v.z);
            }
            const double f = Schlick(p[1], h.Dotv);
            return p[0] + kPi * d * f * g / (4.0 * l.z * v.z);
        }
        case ModelKind::Minnaert:
            return p[0] * std::pow(l.z * v.z, p[1] - 1.0);
    }
    return 0.0;
}

std::string AnalyticModel::Text() const {
    std::string text(Info().Name);
    for (size_t i = 0; i < count_; ++i) {
        text += ' ';
        text += Info().Parameters[i].Field.Name;
        text += '=';
        text += ShortestText(values_[i]);
    }
    return text;
}

std::string AnalyticModel::Description() const {
    std::string text(Info().Title);
    for (size_t i = 0; i < count_; ++i) {
        const ModelParameter& parameter = Info().Parameters[i];
        text += i == 0 ? ": " : ", ";
        text += parameter.Field.Name;
        text += ' ';
        text += ShortestText(values_[i]);
        if (!parameter.Unit.empty()) {
            text += ' ';
            text += parameter.Unit;
        }
    }
    return text;
}

AnalyticModel ModelFromWords(std::string_view name,
                             std::span<const std::pair<std::string, std::string>> values) {
    const ModelInfo* info = FindModel(name);
    if (!info) {
        throw FieldError("model",
                         Message(DIDACTICS_TR_NOOP("Message", "'{name}' is none of {models}"))
                             .Text("name", std::string(name))
                             .Text("models", ModelNames()));
    }
    AnalyticModel model(info->Kind);
    std::vector<bool> given(info->Parameters.size(), false);
    for (const auto& [parameter, text] : values) {
        size_t i = 0;
        while (i < info->Parameters.size() && info->Parameters[i].Field.Name != parameter) ++i;
        if (i == info->Parameters.size()) {
            std::string names;
            for (const ModelParameter& known : info->Parameters) {
                names += (names.empty() ? "" : ", ") + std::string(known.Field.Name);
            }
            throw FieldError(
                Printable(parameter),
                Message(DIDACTICS_TR_NOOP("Message", "no parameter of {model} (it has {names})"))
                    .Text("model", std::string(info->Name))
                    .Text("names", names));
        }
        if (given[i]) throw FieldError(parameter, DIDACTICS_TR_NOOP("Message", "given twice"));
        given[i] = true;
        const FieldValue value = ParseFieldText(info->Parameters[i].Field, text);
        model.SetValue(i, AsNumber(value));
    }
    return model;
}

AnalyticModel ParseModelText(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    std::vector<std::string_view> words;
    size_t at = 0;
    while (at < text.size()) {
        while (at < text.size() && blank(text[at])) ++at;
        size_t end = at;
        while (end < text.size() && !blank(text[end])) ++end;
        if (end > at) words.push_back(text.substr(at, end - at));
        at = end;
    }
    if (words.empty()) throw FieldError("model", DIDACTICS_TR_NOOP("Message", "no model named"));
    std::vector<std::pair<std::string, std::string>> values;
    for (size_t w = 1; w < words.size(); ++w) {
        const size_t equals = words[w].find('=');
        if (equals == 0 || equals == std::string_view::npos) {
            throw FieldError(
                "model", Message(DIDACTICS_TR_NOOP("Message", "'{word}' is not PARAMETER=VALUE"))
                             .Text("word", std::string(words[w])));
        }
        values.emplace_back(std::string(words[w].substr(0, equals)),
                            std::string(words[w].substr(equals + 1)));
    }
    return ModelFromWords(words[0], values);
}

AnalyticModel Rounded(const AnalyticModel& model, int digits) {
    AnalyticModel rounded = model;
    for (size_t i = 0; i < model.Values().size(); ++i) {
        char buffer[40];
        const auto end = std::to_chars(buffer, buffer + sizeof buffer, model.Value(i),
                                       std::chars_format::general, digits);
        double value = model.Value(i);
        std::from_chars(buffer, end.ptr, value);
        const FieldSpec& field = model.Info().Parameters[i].Field;
        rounded.SetValue(i, std::clamp(value, field.Min, field.Max));
    }
    return rounded;
}

double DirectionalAlbedo(const AnalyticModel& model, const Direction& l, int cells) {
    const double dTheta = kPi / 2.0 / cells;
    const double dPhi = 2.0 * kPi / cells;
    double sum = 0.0;
    for (int i = 0; i < cells; ++i) {
        const double theta = (i + 0.5) * dTheta;
        double ring = 0.0;
        for (int j = 0; j < cells; ++j) {
            ring += model.Reflectance(l, DirectionOf((j + 0.5) * dPhi, theta));
        }
        sum += ring * std::cos(theta) * std::sin(theta);
    }
    return sum * dTheta * dPhi / kPi;
}

}  // namespace didactics::reflectance
