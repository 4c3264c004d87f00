// The model parameter reader. Any text either raises a FieldError (naming a
// parameter or "model") or gives a model whose every value lies within its
// range, which written again reads back the same and evaluates finite.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

#include "reflectance/analytic_models.h"

namespace r = didactics::reflectance;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::optional<r::AnalyticModel> model;
    try {
        model = r::ParseModelText(text);
    } catch (const didactics::FieldError& error) {
        if (error.Field().empty()) std::abort();
        return 0;
    }
    const auto parameters = model->Info().Parameters;
    for (size_t i = 0; i < parameters.size(); ++i) {
        const double value = model->Value(i);
        if (!(value >= parameters[i].Field.Min && value <= parameters[i].Field.Max)) std::abort();
    }
    const r::AnalyticModel again = r::ParseModelText(model->Text());
    if (again.Kind() != model->Kind()) std::abort();
    for (size_t i = 0; i < parameters.size(); ++i) {
        if (again.Value(i) != model->Value(i)) std::abort();
    }
    const r::Direction l = r::DirectionOf(0.3, 0.7), v = r::DirectionOf(2.0, 0.4);
    if (!std::isfinite(model->Reflectance(l, v))) std::abort();
    return 0;
}
