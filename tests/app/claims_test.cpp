// What the help pages' "Try it" steps and the example lessons tell a student
// they will see, checked against the tools' models.
//
// Every step of every page (English and Polish) and every example lesson is a
// row of the tables below: the words the sentence says, the quantity that
// shows whether it is so, and a check that sets the tool exactly as the link
// or the lesson does (a page's links one after another from the tool's start,
// as a student clicking down the list gets them) and measures that quantity.
// A sentence that says the opposite of what the tool shows fails here; a
// changed sentence no longer matches its row's words and fails too, so the
// row is looked at again.
#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QString>
#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <numeric>
#include <sstream>
#include <string>
#include <vector>

#include "app/lesson.h"
#include "geom/directivity_state.h"
#include "geom/geom_tables.h"
#include "hdr/hdr_state.h"
#include "hdr/hdr_tables.h"
#include "hdr/model_data_set.h"
#include "plot/measurements.h"
#include "plot/plot_geometry.h"
#include "plot/plot_tables.h"
#include "reflectance/model_fit.h"
#include "view/render.h"

namespace {

using app::ToolSettings;

// What a check found: whether the sentence holds, and the numbers it read.
struct Observed {
    bool Holds = false;
    std::string Measured;
};
using Check = std::function<Observed(const ToolSettings&)>;

std::string Number(double value, int digits = 3) {
    std::ostringstream text;
    text.precision(digits);
    text << value;
    return text.str();
}

// ---- Geometric Directivity: the roughness f~ of the cut and the ring ----

struct Ring {
    std::array<didactics::CutMeasure, didactics::kRingSlots> Cuts;
    float RoughnessAt(float azimuthDegrees) const {
        const int slot =
            static_cast<int>(std::lround(azimuthDegrees * 4.0f)) % didactics::kRingSlots;
        return Cuts[static_cast<size_t>((slot + didactics::kRingSlots) % didactics::kRingSlots)]
            .MeanSquare;
    }
    float Smallest() const {
        float value = Cuts[0].MeanSquare;
        for (const auto& cut : Cuts) value = std::min(value, cut.MeanSquare);
        return value;
    }
    float Largest() const {
        float value = Cuts[0].MeanSquare;
        for (const auto& cut : Cuts) value = std::max(value, cut.MeanSquare);
        return value;
    }
    // The azimuth in 0..180 where the ring is highest.
    float LargestAt() const {
        int best = 0;
        for (int k = 0; k < didactics::kRingSlots / 2; ++k) {
            if (Cuts[static_cast<size_t>(k)].MeanSquare >
                Cuts[static_cast<size_t>(best)].MeanSquare)
                best = k;
        }
        return static_cast<float>(best) / 4.0f;
    }
    float Directivity() const { return didactics::DirectivityFactor(Smallest(), Largest()); }
};

Ring RingOf(const didactics::GeometricSettings& settings) {
    return Ring{didactics::MeasureRing(settings)};
}

// ---- View Editor: the rendered picture ----

struct ViewLook {
    double MeanGrey = 0.0;   // of the surface alone, 0..255
    double DarkShare = 0.0;  // surface cells that get no sunlight at all (grey 0)
    // How much the grey changes from a pixel to its neighbour across the
    // picture (along a row) and down it (along a column), over the surface.
    double AcrossStep = 0.0;
    double DownStep = 0.0;
    double Grain() const { return (AcrossStep + DownStep) / 2.0; }
};

ViewLook LookOf(const didactics::TRenderSettings& settings) {
    didactics::TViewRender render;
    render.Prepare(settings);
    render.Run();
    ViewLook look;
    look.MeanGrey = didactics::MeanSurfaceGrey(*render.Calc.View);
    int64_t found = 0, dark = 0;
    for (const didactics::TViewCell& cell : render.Calc.View->Cells) {
        if (cell.Marker >= 0) continue;
        ++found;
        if (didactics::CellGrey(cell) == 0) ++dark;
    }
    look.DarkShare = found ? static_cast<double>(dark) / static_cast<double>(found) : 0.0;
    const auto& cells = render.Calc.View->Cells;
    const int side = render.Calc.View->Size;
    double across = 0.0, down = 0.0;
    int64_t acrossPairs = 0, downPairs = 0;
    for (int row = 0; row + 1 < side; ++row) {
        for (int column = 0; column + 1 < side; ++column) {
            const auto& cell = cells[static_cast<size_t>(row * side + column)];
            const auto& right = cells[static_cast<size_t>(row * side + column + 1)];
            const auto& below = cells[static_cast<size_t>((row + 1) * side + column)];
            if (cell.Marker >= 0) continue;
            if (right.Marker < 0) {
                across += std::abs(didactics::CellGrey(cell) - didactics::CellGrey(right));
                ++acrossPairs;
            }
            if (below.Marker < 0) {
                down += std::abs(didactics::CellGrey(cell) - didactics::CellGrey(below));
                ++downPairs;
            }
        }
    }
    look.AcrossStep = acrossPairs ? across / static_cast<double>(acrossPairs) : 0.0;
    look.DownStep = downPairs ? down / static_cast<double>(downPairs) : 0.0;
    return look;
}

std::string Describe(const ViewLook& look) {
    return "mean grey " + Number(look.MeanGrey) + ", dark " + Number(100 * look.DarkShare) +
           " %, grey steps across " + Number(look.AcrossStep) + ", down " + Number(look.DownStep);
}

// ---- HDR Directivity: the plotted grid and its section ----

struct HdrPlot {
    std::vector<std::vector<double>> Grid;     // viewing zenith, azimuth, value
    std::vector<std::vector<double>> Section;  // signed viewing zenith, value
    double Highest() const {
        double value = -1e30;
        for (const auto& row : Grid) value = std::max(value, row[2]);
        return value;
    }
    double Lowest() const {
        double value = 1e30;
        for (const auto& row : Grid) value = std::min(value, row[2]);
        return value;
    }
    // The signed viewing zenith where the section is highest.
    double SectionPeakAt() const {
        size_t best = 0;
        for (size_t k = 0; k < Section.size(); ++k) {
            if (Section[k][1] > Section[best][1]) best = k;
        }
        return Section.empty() ? 0.0 : Section[best][0];
    }
};

HdrPlot HdrPlotOf(const didactics::HdrSettings& settings) {
    didactics::HdrState state;
    didactics::PrepareHdrState(state, settings,
                               settings.DataFolder.empty() ? HDR_EXAMPLE_DIR : settings.DataFolder);
    const didactics::HdrTables tables = didactics::MakeHdrTables(settings, state);
    HdrPlot plot;
    for (const auto& row : tables.Grid.Rows) plot.Grid.push_back({row[2], row[3], row[4]});
    for (const auto& row : tables.Section.Rows) plot.Section.push_back({row[1], row[3]});
    return plot;
}

// The root mean square of the difference of two plots over the same grid.
double Difference(const HdrPlot& one, const HdrPlot& other) {
    double sum = 0.0;
    const size_t n = std::min(one.Grid.size(), other.Grid.size());
    for (size_t k = 0; k < n; ++k) {
        const double d = one.Grid[k][2] - other.Grid[k][2];
        sum += d * d;
    }
    return n ? std::sqrt(sum / static_cast<double>(n)) : 0.0;
}

// ---- Plot Editor: the measurement and the plotted grid ----

struct PlotValues {
    std::vector<std::vector<double>> Grid;  // azimuth, zenith, value
    int Saturated = 0;                      // readings of the channel at the top of the range
    double Highest() const {
        double value = -1e30;
        for (const auto& row : Grid) value = std::max(value, row[2]);
        return value;
    }
    std::vector<double> Row(size_t k) const { return Grid[k]; }
    std::vector<double> HighestRow() const {
        size_t best = 0;
        for (size_t k = 0; k < Grid.size(); ++k) {
            if (Grid[k][2] > Grid[best][2]) best = k;
        }
        return Grid[best];
    }
    double Median() const {
        std::vector<double> values;
        for (const auto& row : Grid) values.push_back(row[2]);
        std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
        return values[values.size() / 2];
    }
};

PlotValues PlotValuesOf(const didactics::PlotEditorSettings& settings) {
    didactics::TMDatas data;
    didactics::LoadPlotMeasurement(data, settings);
    const didactics::PlotTables tables = didactics::MakePlotTables(settings, data);
    PlotValues values;
    for (const auto& row : tables.Grid.Rows) values.Grid.push_back({row[2], row[3], row[4]});
    for (const auto& sample : data.Samples) {
        if (sample.ChannelValues[static_cast<size_t>(settings.Channel)] >= 1.0f) ++values.Saturated;
    }
    return values;
}

// Whether a plot's isoline at this level closes into a ring round the sun:
// the nodes at or above the level stay off the horizon (zenith below 80
// degrees) and on the sun's half of the sky, and some node is above it.
bool ClosesRoundTheSun(const PlotValues& plot, double level, double sunAzimuth, double sunZenith) {
    bool any = false;
    const double d = std::acos(-1.0) / 180.0;
    for (const auto& row : plot.Grid) {
        if (row[2] < level) continue;
        any = true;
        const double cosGamma =
            std::cos(row[1] * d) * std::cos(sunZenith * d) +
            std::sin(row[1] * d) * std::sin(sunZenith * d) * std::cos((row[0] - sunAzimuth) * d);
        if (row[1] > 80.0 || std::acos(std::clamp(cosGamma, -1.0, 1.0)) / d > 90.0) return false;
    }
    return any;
}

// How many of the plot's isolines (Minimum to Maximum) the plot crosses, and
// how many of them close round the sun of the clear example skies.
struct Isolines {
    int Crossing = 0;
    int Rings = 0;
};
constexpr double kClearSunAzimuth = 152.0, kClearSunZenith = 50.0;  // the second example

Isolines IsolinesOf(const didactics::PlotEditorSettings& settings) {
    const PlotValues plot = PlotValuesOf(settings);
    double lowest = 1e30, highest = -1e30;
    for (const auto& row : plot.Grid) {
        lowest = std::min(lowest, row[2]);
        highest = std::max(highest, row[2]);
    }
    Isolines lines;
    for (const auto& style :
         didactics::IsolineKey(settings.Minimum, settings.Maximum, settings.Isolines)) {
        if (style.Level <= lowest || style.Level >= highest) continue;
        ++lines.Crossing;
        if (ClosesRoundTheSun(plot, style.Level, kClearSunAzimuth, kClearSunZenith)) ++lines.Rings;
    }
    return lines;
}

// The mean value of the plot's nodes within a band of zenith angles.
double MeanWithin(const PlotValues& plot, double fromZenith, double toZenith) {
    double sum = 0.0;
    int n = 0;
    for (const auto& row : plot.Grid) {
        if (row[1] < fromZenith || row[1] > toZenith) continue;
        sum += row[2];
        ++n;
    }
    return n ? sum / n : 0.0;
}

// The section's value nearest a signed viewing zenith.
double SectionAt(const HdrPlot& plot, double signedZenith) {
    size_t best = 0;
    for (size_t k = 0; k < plot.Section.size(); ++k) {
        if (std::fabs(plot.Section[k][0] - signedZenith) <
            std::fabs(plot.Section[best][0] - signedZenith))
            best = k;
    }
    return plot.Section.empty() ? 0.0 : plot.Section[best][1];
}

// ---- The claims ----

// One "Try it" step of a help page: the page's n-th tool link, the words of
// the sentence in English and in Polish (as the pages' text reads, entities
// written out), what is measured, and the check. The check gets the settings
// the page's links give one after another from the tool's start.
struct StepClaim {
    const char* Page;
    int Step;  // 1 = the page's first link
    const char* English;
    const char* Polish;
    const char* Observable;
    Check Holds;
};

Observed Is(bool holds, std::string measured) {
    return {holds, std::move(measured)};
}

const std::vector<StepClaim>& StepClaims() {
    using G = didactics::GeometricSettings;
    static const std::vector<StepClaim> claims = {
        // Geometric Directivity: the cut at azimuth a runs along (sin a, -cos a);
        // the ridges run along y, so azimuth 0 is along them.
        {"G_dir.htm", 1,
         "Cut along the ridges. The cut runs the way the ridges run (azimuth 0°): the red profile "
         "stays nearly flat",
         "Przekrój wzdłuż grzbietów. Przekrój biegnie tak jak grzbiety (azymut 0°): czerwony "
         "profil jest niemal płaski",
         "roughness f~ of the cut against the cut turned by 90 degrees",
         [](const ToolSettings& s) {
             const Ring ring = RingOf(s.Geometric);
             const float here = ring.RoughnessAt(s.Geometric.CutAzimuthDegrees);
             const float turned = ring.RoughnessAt(s.Geometric.CutAzimuthDegrees + 90.0f);
             return Is(here < 0.3f * turned,
                       "f~ " + Number(here) + " here, " + Number(turned) + " turned by 90°");
         }},
        {"G_dir.htm", 2,
         "the cut turned by 90°: now the profile climbs over every ridge and the bars stand high",
         "przekrój obrócony o 90°: teraz profil wspina się na każdy grzbiet, a słupki stoją wysoko",
         "roughness f~ of the cut against the cut along the ridges (azimuth 0)",
         [](const ToolSettings& s) {
             const Ring ring = RingOf(s.Geometric);
             const float here = ring.RoughnessAt(s.Geometric.CutAzimuthDegrees);
             const float along = ring.RoughnessAt(0.0f);
             return Is(
                 std::fabs(s.Geometric.CutAzimuthDegrees - 90.0f) < 1.0f && here > 3.0f * along,
                 "f~ " + Number(here) + " at " + Number(s.Geometric.CutAzimuthDegrees) + "°, " +
                     Number(along) + " along the ridges");
         }},
        {"G_dir.htm", 3, "One half slides away and shows the cut face",
         "Jedna połowa odsuwa się i pokazuje powierzchnię przekroju",
         "the surface split, the cut standing still",
         [](const ToolSettings& s) {
             return Is(s.Geometric.Split && !s.Geometric.Turning, "split, cut still");
         }},
        {"G_dir.htm", 4,
         "two wide lobes, high across the ridges, with a narrow waist along them: only where the "
         "cut runs within some 15° of the ridges does the profile stay nearly flat",
         "dwa szerokie płaty, wysokie w poprzek grzbietów, z wąskim przewężeniem wzdłuż nich: "
         "tylko gdy przekrój biegnie w granicach około 15° od kierunku grzbietów, profil pozostaje "
         "niemal płaski",
         "ring across (90) and along (0) the ridges; the ring from 15 to 165 degrees; its symmetry",
         [](const ToolSettings& s) {
             const Ring ring = RingOf(s.Geometric);
             float outside = ring.Largest();
             for (float a = 15.0f; a <= 165.0f; a += 0.25f)
                 outside = std::min(outside, ring.RoughnessAt(a));
             bool symmetric = true;
             for (float a = 0.0f; a < 180.0f; a += 0.25f) {
                 symmetric = symmetric && ring.RoughnessAt(a) == ring.RoughnessAt(a + 180.0f);
             }
             return Is(s.Geometric.Turning && ring.RoughnessAt(90) > 3.0f * ring.RoughnessAt(0) &&
                           outside > 0.6f * ring.Largest() &&
                           ring.RoughnessAt(0) < 0.3f * ring.Largest() && symmetric,
                       "f~ " + Number(ring.RoughnessAt(90)) + " across, " +
                           Number(ring.RoughnessAt(0)) + " along, at least " + Number(outside) +
                           " from 15° to 165° (largest " + Number(ring.Largest()) + ")");
         }},
        {"G_dir.htm", 5,
         "the new ring is much rounder: without the ridges no direction stands out, so the surface "
         "has much less directivity (DR falls to about a third)",
         "nowy pierścień jest znacznie bardziej okrągły: bez grzbietów żaden kierunek się nie "
         "wyróżnia, więc powierzchnia ma znacznie mniejszą kierunkowość (DR spada do około jednej "
         "trzeciej)",
         "directivity factor D_R without ridges against the ridges of step 4",
         [](const ToolSettings& s) {
             G ridged = s.Geometric;
             ridged.A = 1.0f;
             const float without = RingOf(s.Geometric).Directivity();
             const float with = RingOf(ridged).Directivity();
             const float share = without / with;
             return Is(s.Geometric.A == 0.0f && share > 0.2f && share < 0.45f,
                       "D_R " + Number(without) + " against " + Number(with) + " with A = 1");
         }},
        {"G_dir.htm", 6,
         "the cut along them meets ups and downs too: the lobes of the ring fill in and the band "
         "narrows",
         "także przekrój wzdłuż nich napotyka wzniesienia i zagłębienia: płaty pierścienia się "
         "wypełniają, a pas się zwęża",
         "f~ along the ridges, D_R and the band (largest - smallest) against B = 0",
         [](const ToolSettings& s) {
             G unbroken = s.Geometric;
             unbroken.B = 0.0f;
             const Ring hills = RingOf(s.Geometric), ridges = RingOf(unbroken);
             const float band = hills.Largest() - hills.Smallest();
             const float ridgeBand = ridges.Largest() - ridges.Smallest();
             return Is(hills.RoughnessAt(0) > 3.0f * ridges.RoughnessAt(0) &&
                           hills.Directivity() < 0.5f * ridges.Directivity() && band < ridgeBand,
                       "f~ along " + Number(hills.RoughnessAt(0)) + " (" +
                           Number(ridges.RoughnessAt(0)) + " with B = 0), D_R " +
                           Number(hills.Directivity()) + " (" + Number(ridges.Directivity()) +
                           "), band " + Number(band) + " (" + Number(ridgeBand) + ")");
         }},

        // HDR Directivity: the section in the plane of incidence, positive
        // zenith on the light's side; robust to the data's own numbers.
        {"H_dir.htm", 1,
         "Find the brightest part of the plot: it lies on the side the light comes from.",
         "Znajdź najjaśniejszą część wykresu: leży po stronie, z której pada światło.",
         "where the section peaks; the section at 60 degrees on the light's side and on the far "
         "side",
         [](const ToolSettings& s) {
             const HdrPlot plot = HdrPlotOf(s.Hdr);
             const double near = SectionAt(plot, 60.0), far = SectionAt(plot, -60.0);
             return Is(plot.SectionPeakAt() > 0.0 && near > 2.0 * far,
                       "peak at " + Number(plot.SectionPeakAt()) + "° (light's side +), " +
                           Number(near) + " at +60°, " + Number(far) + " at -60°");
         }},
        {"H_dir.htm", 2,
         "so the plot is flatter: its highest and lowest points lie closer together",
         "więc wykres jest bardziej płaski: jego najwyższy i najniższy punkt leżą bliżej siebie",
         "highest - lowest of the plot, against the light at 70 degrees",
         [](const ToolSettings& s) {
             didactics::HdrSettings low = s.Hdr;
             low.IllumZenithDegrees = 70.0f;
             const HdrPlot high = HdrPlotOf(s.Hdr), lowPlot = HdrPlotOf(low);
             const double spread = high.Highest() - high.Lowest();
             const double lowSpread = lowPlot.Highest() - lowPlot.Lowest();
             return Is(s.Hdr.IllumZenithDegrees < 30.0f && spread < 0.85 * lowSpread,
                       "spread " + Number(spread) + " against " + Number(lowSpread) + " at 70°");
         }},
        {"H_dir.htm", 3, "where the plot changes its shape, the ridges' own direction matters",
         "tam, gdzie wykres zmienia kształt, liczy się kierunek samych grzbietów",
         "RMS difference of the plot (turned with the light) from the light at azimuth 0",
         [](const ToolSettings& s) {
             didactics::HdrSettings along = s.Hdr;
             along.IllumAzimuthDegrees = 0.0f;
             const double d = Difference(HdrPlotOf(s.Hdr), HdrPlotOf(along));
             return Is(d > 0.05, "RMS difference " + Number(d));
         }},
        {"H_dir.htm", 4,
         "a different roughness sends the same light back into different directions",
         "inna chropowatość odsyła to samo światło w inne kierunki",
         "RMS difference of the crossed relief's plot from the ridged one's",
         [](const ToolSettings& s) {
             didactics::HdrSettings first = s.Hdr;
             first.SecondSet = false;
             const double d = Difference(HdrPlotOf(s.Hdr), HdrPlotOf(first));
             return Is(s.Hdr.SecondSet && d > 0.03, "RMS difference " + Number(d));
         }},
        {"H_dir.htm", 5, "The view spins", "Widok się obraca", "the view spinning",
         [](const ToolSettings& s) { return Is(s.Hdr.Spinning, "spinning"); }},
        {"H_dir.htm", 6,
         "the dashed orange-red wire is first the best Oren–Nayar lobe, then the one the relief's "
         "slopes "
         "predict",
         "przerywana pomarańczowoczerwona siatka to najpierw najlepszy płat Orena–Nayara, a potem "
         "ten, który "
         "przewidują nachylenia reliefu",
         "weighted RMS residual of the Oren-Nayar fit (albedo and sigma free) and of the "
         "slopes' prediction (sigma = the RMS tilt, the albedo fitted)",
         [](const ToolSettings& s) {
             namespace r = didactics::reflectance;
             didactics::HdrState state;
             didactics::PrepareHdrState(
                 state, s.Hdr, s.Hdr.DataFolder.empty() ? HDR_EXAMPLE_DIR : s.Hdr.DataFolder);
             const auto samples = didactics::DataSetSamples(*state.ActiveData());
             const r::FitResult best =
                 r::FitModel(samples, r::AnalyticModel(r::ModelKind::OrenNayar));
             const didactics::ReliefSlopes slopes = didactics::SlopesOf(state.Surface);
             r::FitOptions fixed;
             fixed.Fixed[1] = true;
             const r::FitResult predicted = r::FitModel(
                 samples,
                 r::AnalyticModel(r::ModelKind::OrenNayar,
                                  std::vector{0.5, std::min(90.0, slopes.OrenNayarSigmaDegrees)}),
                 fixed);
             return Is(best.Converged && predicted.Converged && best.Residual <= predicted.Residual,
                       "fit: sigma " + Number(best.Model.Value(1)) + "°, residual " +
                           Number(best.Residual) + "; predicted: sigma " +
                           Number(predicted.Model.Value(1)) + "°, residual " +
                           Number(predicted.Residual));
         }},

        // View Editor: the rendered picture of the surface.
        {"V_ed.htm", 1, "every shadow hides behind the blob that casts it: no cast shadow is seen",
         "a każdy cień chowa się za garbem, który go rzuca: nie widać żadnego cienia",
         "share of the surface in shadow (grey 0)",
         [](const ToolSettings& s) {
             const ViewLook look = LookOf(s.View.Render);
             return Is(look.DarkShare < 0.002, Describe(look));
         }},
        {"V_ed.htm", 2,
         "Cast shadows now show on the slopes turned away from the sun, yet the picture grows "
         "brighter, not darker: the eye now stands in the sun’s mirror direction",
         "Na stokach odwróconych od słońca widać teraz rzucane cienie, a mimo to obraz staje się "
         "jaśniejszy, nie ciemniejszy",
         "shadowed share and mean grey of the surface against the view from the sun (azimuth 45)",
         [](const ToolSettings& s) {
             didactics::TRenderSettings fromSun = s.View.Render;
             fromSun.viewAzimuthDeg = fromSun.sunAzimuthDeg;
             const ViewLook here = LookOf(s.View.Render), there = LookOf(fromSun);
             return Is(here.DarkShare > 0.01 && here.DarkShare > 10.0 * there.DarkShare &&
                           here.MeanGrey > there.MeanGrey + 10.0,
                       Describe(here) + "; from the sun: " + Describe(there));
         }},
        {"V_ed.htm", 3,
         "every hump throws a long shadow and the slopes catch the light at a glancing angle: the "
         "picture turns much darker, and the roughness stands out",
         "każdy garb rzuca długi cień, a stoki chwytają światło pod ostrym kątem: obraz staje się "
         "znacznie ciemniejszy i widać chropowatość",
         "shadowed share, mean grey and grain relative to the grey, against the sun at 45 degrees",
         [](const ToolSettings& s) {
             didactics::TRenderSettings high = s.View.Render;
             high.sunZenithDeg = 45;
             const ViewLook low = LookOf(s.View.Render), highLook = LookOf(high);
             return Is(low.DarkShare > 0.02 && low.DarkShare > 5.0 * highLook.DarkShare &&
                           low.MeanGrey < 0.6 * highLook.MeanGrey &&
                           low.Grain() / low.MeanGrey > 2.0 * highLook.Grain() / highLook.MeanGrey,
                       Describe(low) + "; sun at 45°: " + Describe(highLook));
         }},
        {"V_ed.htm", 4,
         "the skin grows grainy, its grey changing from pixel to pixel several times as much. The "
         "eye still stands where the sun shines, so the new shadows stay hidden",
         "skóra staje się ziarnista, a jej szarość zmienia się od piksela do piksela kilka razy "
         "silniej. Oko nadal stoi tam, skąd świeci słońce, więc nowe cienie chowają się",
         "grey step between neighbouring pixels against c = 0.1; shadowed share",
         [](const ToolSettings& s) {
             didactics::TRenderSettings smooth = s.View.Render;
             smooth.c = 0.1;
             const ViewLook rough = LookOf(s.View.Render), smoothLook = LookOf(smooth);
             return Is(rough.Grain() > 2.5 * smoothLook.Grain() && rough.DarkShare < 0.005,
                       Describe(rough) + "; c = 0.1: " + Describe(smoothLook));
         }},
        {"V_ed.htm", 5,
         "the grey changes across the picture, over the ridges, more than twice as much as down "
         "it, along them. With b = 1 both ways look alike.",
         "szarość zmienia się w poprzek obrazu, przez grzbiety, ponad dwa razy silniej niż w dół "
         "obrazu, wzdłuż grzbietów. Przy b = 1 oba kierunki wyglądają podobnie.",
         "grey step across and down the picture, seen from straight above, against b = 1",
         [](const ToolSettings& s) {
             didactics::TRenderSettings domes = s.View.Render;
             domes.b = 1.0;
             const ViewLook ridges = LookOf(s.View.Render), domesLook = LookOf(domes);
             const double ratio = ridges.AcrossStep / ridges.DownStep;
             const double domeRatio = domesLook.AcrossStep / domesLook.DownStep;
             return Is(s.View.Render.viewZenithDeg == 0 && ratio > 2.0 &&
                           std::fabs(domeRatio - 1.0) < 0.15,
                       Describe(ridges) + "; b = 1: " + Describe(domesLook));
         }},

        // Plot Editor: the plotted grid and the readings of the channel.
        {"P_ed.htm", 1, "The plot's peak is the sky around the sun",
         "Szczyt wykresu to niebo wokół słońca",
         "where the plot peaks; the sweep away from the sun from its darkest point to the horizon",
         [](const ToolSettings& s) {
             const PlotValues plot = PlotValuesOf(s.Plot);
             const auto top = plot.HighestRow();
             // The sweep opposite the sun: its darkest point and its end at the horizon.
             double darkest = 1e30, horizon = 0.0, horizonZenith = -1.0;
             for (const auto& row : plot.Grid) {
                 if (std::fabs(row[0] - (kClearSunAzimuth + 180.0)) > 10.0) continue;
                 darkest = std::min(darkest, row[2]);
                 if (row[1] > horizonZenith) horizonZenith = row[1], horizon = row[2];
             }
             return Is(std::fabs(top[0] - kClearSunAzimuth) < 15.0 &&
                           std::fabs(top[1] - kClearSunZenith) < 10.0 && horizon > 1.3 * darkest,
                       "peak " + Number(top[2]) + " at azimuth " + Number(top[0]) + "°, zenith " +
                           Number(top[1]) + "°; away from the sun " + Number(darkest) +
                           " rising to " + Number(horizon) + " at " + Number(horizonZenith) + "°");
         }},
        {"P_ed.htm", 2,
         "they are saturated, so the plot’s flat top at 0.061 is the instrument’s limit, not the "
         "sky. The example skies are made from one sky model for every channel, so they do not "
         "show why the sky is blue.",
         "są nasycone, więc płaski wierzchołek wykresu na wysokości 0,061 to granica przyrządu, a "
         "nie niebo. Przykładowe nieba powstały z jednego modelu nieba dla wszystkich kanałów, "
         "więc nie pokazują, dlaczego niebo jest niebieskie.",
         "saturated readings; share of the plot at its top",
         [](const ToolSettings& s) {
             const PlotValues red = PlotValuesOf(s.Plot);
             const double top = red.Highest();
             int atTop = 0;
             for (const auto& row : red.Grid) atTop += row[2] >= top * 0.999;
             const double share = static_cast<double>(atTop) / static_cast<double>(red.Grid.size());
             return Is(red.Saturated > 200 && share > 0.2 && std::fabs(top - 0.061) < 0.001,
                       std::to_string(red.Saturated) + " of 720 readings saturated, " +
                           Number(100 * share) + " % of the plot at its top " + Number(top));
         }},
        {"P_ed.htm", 3,
         "the sun's glow now sits where the sun stood in the sky, 50° from the zenith",
         "poświata słońca leży teraz tam, gdzie słońce stało na niebie, 50° od zenitu",
         "where the spherical plot peaks",
         [](const ToolSettings& s) {
             const auto top = PlotValuesOf(s.Plot).HighestRow();
             return Is(s.Plot.PlotType == 1 && s.Plot.Channel == 0 &&
                           std::fabs(top[0] - kClearSunAzimuth) < 15.0 &&
                           std::fabs(top[1] - kClearSunZenith) < 5.0,
                       "peak at azimuth " + Number(top[0]) + "°, zenith " + Number(top[1]) + "°");
         }},
        {"P_ed.htm", 4,
         "The blue sky reaches about 0.55 near the sun: the two upper lines crossing it, at 0.4 "
         "and 0.5, close into rings round the sun, the lower ones open out towards the horizon.",
         "Niebieskie niebo sięga w pobliżu słońca około 0,55: dwie najwyższe linie, które je "
         "przecinają, na poziomach 0,4 i 0,5, zamykają się w pierścienie wokół słońca, niższe "
         "otwierają się ku horyzontowi.",
         "the plot's highest value; isolines crossing the plot and closing round the sun",
         [](const ToolSettings& s) {
             const PlotValues plot = PlotValuesOf(s.Plot);
             const Isolines lines = IsolinesOf(s.Plot);
             const auto closes = [&](double level) {
                 return ClosesRoundTheSun(plot, level, kClearSunAzimuth, kClearSunZenith);
             };
             return Is(std::fabs(plot.Highest() - 0.55) < 0.03 && closes(0.4) && closes(0.5) &&
                           !closes(0.3) && lines.Rings == 2,
                       "highest " + Number(plot.Highest()) + ", " + std::to_string(lines.Crossing) +
                           " isolines cross, " + std::to_string(lines.Rings) +
                           " close round the sun");
         }},
        {"P_ed.htm", 5, "Under clouds the sharp peak around the sun is gone",
         "Pod chmurami ostry szczyt wokół słońca znika",
         "highest / median of the plot against the clear sky; zenith against horizon; saturated "
         "readings",
         [](const ToolSettings& s) {
             didactics::PlotEditorSettings clear = s.Plot;
             clear.Example = 2;
             const PlotValues cloudy = PlotValuesOf(s.Plot), clearPlot = PlotValuesOf(clear);
             const double peak = cloudy.Highest() / cloudy.Median();
             const double clearPeak = clearPlot.Highest() / clearPlot.Median();
             const double zenith = MeanWithin(cloudy, 0.0, 30.0),
                          low = MeanWithin(cloudy, 60.0, 85.0);
             return Is(peak < 1.5 && clearPeak > 3.0 && zenith > low && cloudy.Saturated > 0,
                       "highest / median " + Number(peak) + " (clear sky " + Number(clearPeak) +
                           "), mean " + Number(zenith) + " near the zenith, " + Number(low) +
                           " near the horizon, " + std::to_string(cloudy.Saturated) + " saturated");
         }},
    };
    return claims;
}

// ---- Reading the pages ----

QString ReadSource(const QString& name) {
    QFile file(QString(DIDACTICS_SOURCE_DIR "/") + name);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(file.readAll());
}

// A piece of a page as a reader sees it: tags left out, the entities the
// pages use written out, white space as single blanks.
QString PlainText(QString html) {
    static const QRegularExpression tag("<[^>]*>");
    html.remove(tag);
    const std::pair<const char*, const char*> entities[] = {
        {"&deg;", "°"},  {"&ndash;", "–"}, {"&rsquo;", "’"}, {"&hellip;", "…"}, {"&times;", "×"},
        {"&rarr;", "→"}, {"&minus;", "−"}, {"&nbsp;", " "},  {"&amp;", "&"}};
    for (const auto& [entity, text] : entities) html.replace(entity, QString::fromUtf8(text));
    return html.simplified();
}

// The page's "Try it" steps: each step's link and its sentence.
struct PageStep {
    std::string Link;
    QString Text;
};
std::vector<PageStep> StepsOf(const QString& page) {
    std::vector<PageStep> steps;
    const QString html = ReadSource("Helps/" + page);
    const qsizetype start = html.indexOf("id=\"try-it\"");
    static const QRegularExpression item(R"re(<li>\s*<a href="(didactics:[^"]*)"(.*?)</li>)re",
                                         QRegularExpression::DotMatchesEverythingOption);
    for (const auto& match : item.globalMatch(html.mid(start < 0 ? html.size() : start))) {
        steps.push_back({match.captured(1).replace("&amp;", "&").toStdString(),
                         PlainText("<a " + match.captured(2))});
    }
    return steps;
}

TEST(Claims, EveryTryItStepOfEveryPageSaysWhatTheToolShows) {
    std::map<std::string, int> rowsOfPage;
    for (const StepClaim& claim : StepClaims()) ++rowsOfPage[claim.Page];
    for (const auto& [page, rows] : rowsOfPage) {
        const std::vector<PageStep> english = StepsOf(QString::fromStdString(page));
        const std::vector<PageStep> polish = StepsOf("pl/" + QString::fromStdString(page));
        // Every step is a row of the table, and the Polish page has the same links.
        ASSERT_EQ(static_cast<int>(english.size()), rows) << page;
        ASSERT_EQ(polish.size(), english.size()) << page;
        for (size_t k = 0; k < english.size(); ++k) {
            EXPECT_EQ(polish[k].Link, english[k].Link) << page << " step " << k + 1;
        }
    }
    for (const StepClaim& claim : StepClaims()) {
        const std::vector<PageStep> english = StepsOf(claim.Page);
        const std::vector<PageStep> polish = StepsOf(QString("pl/") + claim.Page);
        const std::string where = std::string(claim.Page) + " step " + std::to_string(claim.Step);
        ASSERT_LE(claim.Step, static_cast<int>(english.size())) << where;
        const size_t index = static_cast<size_t>(claim.Step - 1);
        EXPECT_TRUE(english[index].Text.contains(QString::fromUtf8(claim.English)))
            << where << " no longer says: " << claim.English
            << "\n  it says: " << english[index].Text.toStdString();
        EXPECT_TRUE(polish[index].Text.contains(QString::fromUtf8(claim.Polish)))
            << "pl/" << where << " no longer says: " << claim.Polish
            << "\n  it says: " << polish[index].Text.toStdString();
        // The tool as a student clicking down the list has it.
        ToolSettings settings;
        for (size_t k = 0; k <= index; ++k) {
            settings =
                app::WithLink(settings, app::ParseToolLink(english[k].Link), english[k].Link);
        }
        const Observed observed = claim.Holds(settings);
        EXPECT_TRUE(observed.Holds) << where << ": \"" << claim.English << "\" is not what "
                                    << claim.Observable << " shows: " << observed.Measured;
        std::cout << where << " | " << claim.Observable << " | " << observed.Measured << "\n";
    }
}

// One example lesson: words of its title or notes, and the check on the tool
// as the lesson sets it (with the change a step asks for, where the words are
// the answer to that step's question).
struct LessonClaim {
    const char* File;
    const char* Words;   // in English
    const char* Polish;  // the same words of the Polish text
    const char* Observable;
    Check Holds;
};

const std::vector<LessonClaim>& LessonClaims() {
    static const std::vector<LessonClaim> claims = {
        {"ridges.didactics", "why a ploughed field looks smoother along its furrows",
         "dlaczego zaorane pole wygląda gładziej wzdłuż bruzd",
         "f~ along the ridges (0) against across (90)",
         [](const ToolSettings& s) {
             const Ring ring = RingOf(s.Geometric);
             return Is(ring.RoughnessAt(0) < 0.3f * ring.RoughnessAt(90),
                       "f~ " + Number(ring.RoughnessAt(0)) + " along, " +
                           Number(ring.RoughnessAt(90)) + " across");
         }},
        {"ridges.didactics",
         "The cut (azimuth 90°) stands across them: its profile climbs over every ridge",
         "Przekrój (azymut 90°) stoi w poprzek nich: jego profil wspina się na każdy grzbiet",
         "the cut's azimuth and its f~ against the cut along the ridges",
         [](const ToolSettings& s) {
             const Ring ring = RingOf(s.Geometric);
             const float here = ring.RoughnessAt(s.Geometric.CutAzimuthDegrees);
             return Is(s.Geometric.CutAzimuthDegrees == 90.0f && s.Geometric.B == 0.0f &&
                           here > 3.0f * ring.RoughnessAt(0),
                       "f~ " + Number(here) + " at " + Number(s.Geometric.CutAzimuthDegrees) +
                           "°, " + Number(ring.RoughnessAt(0)) + " along");
         }},
        {"ridges.didactics", "why is it the same on both sides?",
         "dlaczego jest taki sam po obu stronach?", "the ring at a and at a + 180 degrees",
         [](const ToolSettings& s) {
             const Ring ring = RingOf(s.Geometric);
             bool symmetric = true;
             for (float a = 0.0f; a < 180.0f; a += 0.25f) {
                 symmetric = symmetric && ring.RoughnessAt(a) == ring.RoughnessAt(a + 180.0f);
             }
             return Is(symmetric, symmetric ? "the same bits" : "differs");
         }},
        {"ridges.didactics", "press Shift+A a few times: what happens to the lobes?",
         "naciśnij kilka razy Shift+A: co dzieje się z płatami?",
         "the lobes (f~ across the ridges) and D_R after three presses",
         [](const ToolSettings& s) {
             didactics::GeometricSettings lower = s.Geometric;
             for (int k = 0; k < 3; ++k)
                 didactics::StepParameter(lower, didactics::SurfaceParameter::A, true);
             const Ring before = RingOf(s.Geometric), after = RingOf(lower);
             return Is(after.RoughnessAt(90) < before.RoughnessAt(90) &&
                           after.Directivity() < before.Directivity(),
                       "f~ across " + Number(before.RoughnessAt(90)) + " → " +
                           Number(after.RoughnessAt(90)) + ", D_R " + Number(before.Directivity()) +
                           " → " + Number(after.Directivity()));
         }},
        {"hot_spot.didactics", "Sun and viewer stand in the same direction: no shadow is seen.",
         "Słońce i obserwator stoją w tym samym kierunku: nie widać żadnego cienia.",
         "share of the surface in shadow",
         [](const ToolSettings& s) {
             const ViewLook look = LookOf(s.View.Render);
             return Is(look.DarkShare < 0.002, Describe(look));
         }},
        {"hot_spot.didactics",
         "round to 225° and render again: shadows appear, and yet the picture grows brighter",
         "do 225° i wyrenderuj obraz ponownie: pojawiają się cienie, a mimo to obraz staje się "
         "jaśniejszy",
         "shadowed share and mean grey at view azimuth 225 against 45",
         [](const ToolSettings& s) {
             didactics::TRenderSettings against = s.View.Render;
             against.viewAzimuthDeg = 225;
             const ViewLook from = LookOf(s.View.Render), there = LookOf(against);
             return Is(there.DarkShare > 0.01 && there.MeanGrey > from.MeanGrey + 10.0,
                       Describe(there) + "; at 45°: " + Describe(from));
         }},
        {"hot_spot.didactics", "Lower the sun (zenith 80°): where do the shadows go?",
         "Obniż słońce (kąt zenitalny 80°): gdzie podziewają się cienie?",
         "shadowed share with the sun at 80 degrees, viewer at 225, against 45",
         [](const ToolSettings& s) {
             didactics::TRenderSettings against = s.View.Render;
             against.viewAzimuthDeg = 225;
             didactics::TRenderSettings low = against;
             low.sunZenithDeg = 80;
             const ViewLook lowLook = LookOf(low), highLook = LookOf(against);
             return Is(lowLook.DarkShare > 3.0 * highLook.DarkShare,
                       Describe(lowLook) + "; sun at 45°: " + Describe(highLook));
         }},
        {"blue_sky.didactics",
         "shown in the blue channel with isolines: the two upper ones close into rings round the "
         "sun",
         "pokazane w kanale niebieskim z izoliniami: dwie najwyższe zamykają się w pierścienie "
         "wokół słońca",
         "isolines crossing and closing round the sun",
         [](const ToolSettings& s) {
             const Isolines lines = IsolinesOf(s.Plot);
             return Is(s.Plot.Channel == 0 && lines.Rings == 2,
                       std::to_string(lines.Crossing) + " isolines cross, " +
                           std::to_string(lines.Rings) + " close round the sun");
         }},
        {"blue_sky.didactics",
         "the isolines are gone, for the red values lie far below the Maximum of 1. Set Maximum to "
         "0.06",
         "izolinie znikają, bo wartości czerwone leżą daleko poniżej Maksimum równego 1. Ustaw "
         "Maksimum na 0,06",
         "isolines crossing the red plot with Maximum 1 and with Maximum 0.06; saturated readings",
         [](const ToolSettings& s) {
             didactics::PlotEditorSettings red = s.Plot;
             red.Channel = 2;
             const Isolines atOne = IsolinesOf(red);
             red.Maximum = 0.06f;
             const Isolines atRange = IsolinesOf(red);
             const PlotValues values = PlotValuesOf(red);
             return Is(atOne.Crossing == 0 && atRange.Crossing >= 5 && values.Saturated > 200,
                       std::to_string(atOne.Crossing) + " isolines cross with Maximum 1, " +
                           std::to_string(atRange.Crossing) + " with 0.06; " +
                           std::to_string(values.Saturated) + " saturated readings");
         }},
        {"blue_sky.didactics", "Open the cloudy example: what became of the peak around the sun?",
         "Otwórz przykład „Pochmurne”: co stało się ze szczytem wokół słońca?",
         "highest / median of the cloudy sky against the clear one",
         [](const ToolSettings& s) {
             didactics::PlotEditorSettings cloudy = s.Plot;
             cloudy.Example = 4;
             const PlotValues clear = PlotValuesOf(s.Plot), overcast = PlotValuesOf(cloudy);
             const double clearPeak = clear.Highest() / clear.Median();
             const double cloudyPeak = overcast.Highest() / overcast.Median();
             return Is(cloudyPeak < 0.5 * clearPeak,
                       "highest / median " + Number(cloudyPeak) + " against " + Number(clearPeak));
         }},
        {"two_reliefs.didactics", "lit from 70° off the zenith",
         "oświetlony pod kątem 70° od zenitu", "the light's zenith angle",
         [](const ToolSettings& s) {
             return Is(s.Hdr.IllumZenithDegrees == 70.0f,
                       "zenith " + Number(s.Hdr.IllumZenithDegrees) + "°");
         }},
        {"two_reliefs.didactics",
         "Where is the plot highest, and from which side does the light come?",
         "Gdzie wykres jest najwyższy i z której strony pada światło?",
         "where the section peaks (light's side +)",
         [](const ToolSettings& s) {
             const HdrPlot plot = HdrPlotOf(s.Hdr);
             return Is(plot.SectionPeakAt() > 0.0, "peak at " + Number(plot.SectionPeakAt()) + "°");
         }},
        {"two_reliefs.didactics", "Switch to the crossed relief: which directions change most?",
         "Przełącz na relief skrzyżowany: które kierunki zmieniają się najbardziej?",
         "RMS difference of the crossed relief's plot from the ridged one's",
         [](const ToolSettings& s) {
             didactics::HdrSettings second = s.Hdr;
             second.SecondSet = true;
             const double d = Difference(HdrPlotOf(second), HdrPlotOf(s.Hdr));
             return Is(d > 0.03, "RMS difference " + Number(d));
         }},
    };
    return claims;
}

TEST(Claims, EveryExampleLessonSaysWhatTheToolShows) {
    std::map<std::string, int> rowsOfLesson;
    for (const LessonClaim& claim : LessonClaims()) ++rowsOfLesson[claim.File];
    // Every example lesson has its rows.
    for (const char* file : {"ridges.didactics", "hot_spot.didactics", "blue_sky.didactics",
                             "two_reliefs.didactics"}) {
        EXPECT_GE(rowsOfLesson[file], 1) << file;
    }
    for (const LessonClaim& claim : LessonClaims()) {
        const QString path = QString(DIDACTICS_SOURCE_DIR "/Lessons/") + claim.File;
        const app::Lesson lesson = app::ReadLesson(path, "en");
        const QString text = PlainText(QString::fromStdString(lesson.Title + " " + lesson.Notes));
        EXPECT_TRUE(text.contains(QString::fromUtf8(claim.Words)))
            << claim.File << " no longer says: " << claim.Words
            << "\n  it says: " << text.toStdString();
        // The lesson as a Polish student opens it: its own Polish text.
        const app::Lesson polish = app::ReadLesson(path, "pl");
        const QString polishText =
            PlainText(QString::fromStdString(polish.Title + " " + polish.Notes));
        EXPECT_TRUE(polishText.contains(QString::fromUtf8(claim.Polish)))
            << claim.File << " (pl) no longer says: " << claim.Polish
            << "\n  it says: " << polishText.toStdString();
        EXPECT_TRUE(lesson.Warnings.empty()) << claim.File << ": " << lesson.Warnings.front();
        EXPECT_EQ(polish.Settings, lesson.Settings);
        const Observed observed = claim.Holds(lesson.Settings);
        EXPECT_TRUE(observed.Holds) << claim.File << ": \"" << claim.Words << "\" is not what "
                                    << claim.Observable << " shows: " << observed.Measured;
        std::cout << claim.File << " | " << claim.Observable << " | " << observed.Measured << "\n";
    }
}

}  // namespace
