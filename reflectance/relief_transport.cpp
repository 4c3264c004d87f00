#include "reflectance/relief_transport.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <limits>
#include <numbers>
#include <thread>

#include "reflectance/counter_random.h"

namespace didactics::reflectance {

namespace {

// The height field is tabulated over the patch of the sample points (two
// periods of the ridges across, from -kTableHalf to +kTableHalf periods) and
// continued periodically with the patch, which is where the rays go. The
// rays then see the very surface whose points are summed: light that leaves
// the patch on one side comes back on the other over the same heights, so
// the light a white relief sends back is all the light it receives, and R
// is reciprocal, even where the bumps do not repeat with the ridges. (A
// table wider than the patch let paths collect light over heights that no
// sample point stands for.) A block of the coarse map is kBlock x kBlock
// table cells.
constexpr double kTableHalf = 1.0;
constexpr int kTable = 512;
constexpr int kBlock = 16;
constexpr int kBlocks = kTable / kBlock;
static_assert(kTable % kBlock == 0 && (kBlock & (kBlock - 1)) == 0);
// Start of a ray off its point, along the normal. It must stay tiny: a path
// between tall bumps meets the relief hundreds of times, and every start
// lifted straight up carried it a little higher up the walls, so it left the
// relief too early (a start 1e-3 above the point lost 4 % of the light
// between needles; the exact intersection below needs no margin).
constexpr double kLift = 1e-6;
// The map of where each light reaches has this many cells per sample point
// along each side.
constexpr int kLightMapScale = 4;
// Cells of the light map: lit, in shadow, or within kEdgeReach cells of one
// that differs (a shadow's edge or the turn of a slope away from the light),
// where the cell's centre says nothing sure about a spot inside it and a ray
// is sent. (One cell is not enough between needles, where thin lit slivers
// lie in cells whose centre and neighbours are all in shadow.)
constexpr uint8_t kMapShadow = 0, kMapLit = 1, kMapEdge = 2;
constexpr int kEdgeReach = 2;
// Beyond this length a rising ray is taken as free (it has crossed dozens of
// periods without meeting the relief).
constexpr double kMaxLength = 2000.0;
// With all bounces asked for, a path that neither leaves nor is ended by
// Russian roulette within this many is ended all the same (a white path
// trapped for ever is the only way to reach it).
constexpr int kBounceGuard = 1 << 20;
// The plain marcher's steps.
constexpr double kMarchStep = 0.04;
constexpr double kMarchLength = 20.0;
// A direction on the horizon is computed this far above it.
const double kHorizonZenith = (90.0 - 0.5) * std::numbers::pi / 180.0;
// A cell of the points whose true area is more than kAreaPerPoint times its
// plane area is split into s x s cells (s up to kMostPointsPerSide).
constexpr double kAreaPerPoint = 2.0;
constexpr int kMostPointsPerSide = 4;
// Offsets of the points inside their cells, row by row and column by column
// (the fractional parts of multiples of two irrational numbers).
constexpr double kRowShift = 0.6180339887498949;
constexpr double kColumnShift = 0.7548776662466927;

// The table's and the blocks' counts are powers of two: an index wraps by a
// mask, the same as the remainder below for negative indices too and far
// cheaper in the rays' inner loops.
static_assert((kTable & (kTable - 1)) == 0 && (kBlocks & (kBlocks - 1)) == 0);
constexpr size_t TableIndex(long i) {
    return static_cast<size_t>(i) & static_cast<size_t>(kTable - 1);
}
constexpr size_t BlockIndex(long i) {
    return static_cast<size_t>(i) & static_cast<size_t>(kBlocks - 1);
}
static_assert(TableIndex(-1) == kTable - 1 && TableIndex(kTable) == 0);

int Wrap(long i, int n) {
    const long m = i % n;
    return static_cast<int>(m < 0 ? m + n : m);
}

// A ray's start: just off the surface, along its normal n.
Vec3 Lifted(const Vec3& p, const Vec3& n) {
    return {p.x + kLift * n.x, p.y + kLift * n.y, p.z + kLift * n.z};
}

double Fraction(double x) {
    return x - std::floor(x);
}

// A direction drawn with the density cos / pi about unit n.
Vec3 CosineDirection(const Vec3& n, double u1, double u2) {
    const double sign = std::copysign(1.0, n.z);
    const double a = -1.0 / (sign + n.z);
    const double b = n.x * n.y * a;
    const Vec3 t{1.0 + sign * n.x * n.x * a, sign * b, -sign * n.x};
    const Vec3 s{b, sign + n.y * n.y * a, -n.y};
    const double r = std::sqrt(u1), phi = 2.0 * std::numbers::pi * u2;
    const double c = r * std::cos(phi), d = r * std::sin(phi), e = std::sqrt(1.0 - u1);
    return {t.x * c + s.x * d + n.x * e, t.y * c + s.y * d + n.y * e, t.z * c + s.z * d + n.z * e};
}

// The local law with its gloss lobes looked up once.
struct Law {
    const Wavebands& bands;
    std::vector<const GlossLobe*> lobes;
    Law(const Wavebands& b, const std::vector<int>& m) : bands(b) {
        for (int value : m) lobes.push_back(&GlossLobeOf(value));
    }
    // pi f for every shininess k and waveband c into out[k * 3 + c].
    void Into(const Vec3& n, const Vec3& l, const Vec3& v, double* out) const {
        const Vec3 h = Normalised({l.x + v.x, l.y + v.y, l.z + v.z});
        const double nh = std::max(Dot(n, h), 0.0), nl = Dot(n, l), nv = Dot(n, v);
        for (size_t k = 0; k < lobes.size(); ++k) {
            const double lobe = lobes[k]->Value(nh, nl, nv);
            for (int c = 0; c < 3; ++c)
                out[k * 3 + c] = bands[c].Diffuse + bands[c].Specular * lobe;
        }
    }
};

}  // namespace

void OnThreads(int threads, const std::function<void(int)>& work) {
    threads = std::max(1, threads);
    std::vector<std::thread> pool;
    for (int t = 1; t < threads; ++t) pool.emplace_back(work, t);
    work(0);
    for (std::thread& thread : pool) thread.join();
}

ReliefPatch::ReliefPatch(const HeightFunction& height, double period, int samplesPerSide,
                         uint64_t pointSeed)
    : period_(period), side_(samplesPerSide) {
    const double tableHalf = kTableHalf * period_, tableStep = 2.0 * tableHalf / kTable;
    table_ = TabulateHeights(height, kTable, -tableHalf, tableStep);
    maxHeight_ = -INFINITY;
    for (const float h : table_) maxHeight_ = std::max(maxHeight_, static_cast<double>(h));
    cellMax_.resize(table_.size());
    blockMax_.assign(static_cast<size_t>(kBlocks) * kBlocks, -INFINITY);
    for (int i = 0; i < kTable; ++i) {
        for (int j = 0; j < kTable; ++j) {
            const auto at = [&](int a, int b) {
                return table_[TableIndex(a) * kTable + TableIndex(b)];
            };
            const float top = std::max({at(i, j), at(i + 1, j), at(i, j + 1), at(i + 1, j + 1)});
            cellMax_[static_cast<size_t>(i) * kTable + j] = top;
            float& block = blockMax_[static_cast<size_t>(i / kBlock) * kBlocks + j / kBlock];
            block = std::max(block, top);
        }
    }
    const double half = period_;
    const double step = 2.0 * half / samplesPerSide;
    // The true area of every cell of the points (over its mean-plane area),
    // from the table cells whose centres lie in it.
    const size_t cells = static_cast<size_t>(samplesPerSide) * samplesPerSide;
    std::vector<double> area(cells, 0.0);
    std::vector<int> parts(cells, 0);
    for (int i = 0; i < kTable; ++i) {
        for (int j = 0; j < kTable; ++j) {
            const double x = -tableHalf + (i + 0.5) * tableStep;
            const double y = -tableHalf + (j + 0.5) * tableStep;
            const size_t cell = static_cast<size_t>(CellOf(x, y));
            area[cell] += 1.0 / TableNormal(x, y).z;
            ++parts[cell];
        }
    }
    // The points' offsets turned by a fraction of a cell for another point set.
    const uint64_t shiftKey = StreamKey(pointSeed, 0, 0, 0);
    const double shiftX = pointSeed == 0 ? 0.0 : CounterUniform(shiftKey, 0);
    const double shiftY = pointSeed == 0 ? 0.0 : CounterUniform(shiftKey, 1);
    for (int i = 0; i < samplesPerSide; ++i) {
        for (int j = 0; j < samplesPerSide; ++j) {
            // A steep cell gets more points (s x s of them, each for its share):
            // the walls of tall bumps hold much of the area in little of the
            // plane, and a single point per cell sums them poorly.
            const size_t cell = static_cast<size_t>(i) * samplesPerSide + j;
            const double ratio = parts[cell] > 0 ? area[cell] / parts[cell] : 1.0;
            const int sub =
                std::clamp(static_cast<int>(std::ceil(std::sqrt(ratio / kAreaPerPoint) - 1e-9)), 1,
                           kMostPointsPerSide);
            cellStart_.push_back(points_.size());
            for (int a = 0; a < sub; ++a) {
                for (int b = 0; b < sub; ++b) {
                    const int row = j * sub + b, column = i * sub + a;
                    const double x =
                        -half + (i + (a + Fraction(0.5 + shiftX + row * kRowShift)) / sub) * step;
                    const double y =
                        -half +
                        (j + (b + Fraction(0.5 + shiftY + column * kColumnShift)) / sub) * step;
                    Point point;
                    point.n = TableNormal(x, y);
                    point.weight = 1.0 / point.n.z / (sub * sub);
                    point.p = Lifted({x, y, TableHeight(x, y)}, point.n);
                    points_.push_back(point);
                }
            }
        }
    }
    cellStart_.push_back(points_.size());
}

Vec3 ReliefPatch::TableNormal(double x, double y) const {
    // The gradient of the bilinear surface the rays meet, in the cell of (x, y).
    const double tableHalf = kTableHalf * period_, tableStep = 2.0 * tableHalf / kTable;
    const double fx = (x + tableHalf) / tableStep, fy = (y + tableHalf) / tableStep;
    const double ix = std::floor(fx), iy = std::floor(fy);
    const double tx = fx - ix, ty = fy - iy;
    const long i = static_cast<long>(ix), j = static_cast<long>(iy);
    const double h00 = TableAt(i, j), h10 = TableAt(i + 1, j), h01 = TableAt(i, j + 1),
                 h11 = TableAt(i + 1, j + 1);
    const double hx = ((h10 - h00) * (1 - ty) + (h11 - h01) * ty) / tableStep;
    const double hy = ((h01 - h00) * (1 - tx) + (h11 - h10) * tx) / tableStep;
    return Normalised({-hx, -hy, 1.0});
}

int ReliefPatch::CellOf(double x, double y) const {
    const double width = 2.0 * period_, step = width / side_;
    const auto index = [&](double u) {
        const double inside = u + period_ - std::floor((u + period_) / width) * width;
        return std::clamp(static_cast<int>(inside / step), 0, side_ - 1);
    };
    return index(x) * side_ + index(y);
}

double ReliefPatch::TableAt(long i, long j) const {
    return static_cast<double>(table_[TableIndex(i) * kTable + TableIndex(j)]);
}

double ReliefPatch::TableHeight(double x, double y) const {
    const double tableHalf = kTableHalf * period_, tableStep = 2.0 * tableHalf / kTable;
    const double fx = (x + tableHalf) / tableStep, fy = (y + tableHalf) / tableStep;
    const double ix = std::floor(fx), iy = std::floor(fy);
    const double tx = fx - ix, ty = fy - iy;
    const long i = static_cast<long>(ix), j = static_cast<long>(iy);
    return (TableAt(i, j) * (1 - tx) + TableAt(i + 1, j) * tx) * (1 - ty) +
           (TableAt(i, j + 1) * (1 - tx) + TableAt(i + 1, j + 1) * tx) * ty;
}

bool ReliefPatch::PlainMarchClear(const Vec3& from, const Vec3& d) const {
    for (double t = kMarchStep; t <= kMarchLength; t += kMarchStep) {
        const double z = from.z + t * d.z;
        if (z > maxHeight_) return true;
        if (TableHeight(from.x + t * d.x, from.y + t * d.y) > z) return false;
    }
    return true;
}

bool ReliefPatch::CellHit(long i, long j, const CellRay& ray, double t0, double t1,
                          double* hit) const {
    const double h00 = TableAt(i, j), h10 = TableAt(i + 1, j), h01 = TableAt(i, j + 1),
                 h11 = TableAt(i + 1, j + 1);
    // Height of the bilinear surface over the ray less the ray's height: a
    // quadratic in t, known exactly from three values.
    const double ci = static_cast<double>(i), cj = static_cast<double>(j);
    const auto g = [&](double t) {
        const double a = ray.x0 + t * ray.dx - ci;
        const double b = ray.y0 + t * ray.dy - cj;
        const double h = (h00 * (1 - a) + h10 * a) * (1 - b) + (h01 * (1 - a) + h11 * a) * b;
        return h - (ray.z0 + t * ray.dz);
    };
    const double g0 = g(t0), gm = g(0.5 * (t0 + t1)), g1 = g(t1);
    const double qa = 2.0 * (g1 - 2.0 * gm + g0), qb = g1 - g0 - qa;
    double top = 1.0, gTop = g1;
    if (g0 >= gTop) top = 0.0, gTop = g0;
    if (qa < 0.0) {
        const double vertex = -qb / (2.0 * qa);
        if (vertex > 0.0 && vertex < 1.0) {
            const double value = g0 + vertex * (qb + vertex * qa);
            if (value > gTop) top = vertex, gTop = value;
        }
    }
    if (gTop <= 0.0) return false;
    if (hit) {
        double lo = 0.0, hi = top;
        if (g0 > 0.0) {
            hi = 0.0;
        } else {
            for (int n = 0; n < 30; ++n) {
                const double mid = 0.5 * (lo + hi);
                (g0 + mid * (qb + mid * qa) > 0.0 ? hi : lo) = mid;
            }
        }
        *hit = t0 + hi * (t1 - t0);
    }
    return true;
}

bool ReliefPatch::RayHit(const Vec3& from, const Vec3& d, double* hitDistance) const {
    const double tableHalf = kTableHalf * period_, tableStep = 2.0 * tableHalf / kTable;
    double tEnd = kMaxLength;
    if (d.z > 0.0) tEnd = std::min(tEnd, (maxHeight_ - from.z) / d.z);
    if (tEnd <= 0.0) return false;
    // Position in table cells along the ray: X0 + t DX.
    const double X0 = (from.x + tableHalf) / tableStep, Y0 = (from.y + tableHalf) / tableStep;
    const double DX = d.x / tableStep, DY = d.y / tableStep;
    const double invDX = 1.0 / DX, invDY = 1.0 / DY;
    const CellRay cellRay{X0, Y0, DX, DY, from.z, d.z};
    const double inf = std::numeric_limits<double>::infinity();

    // Steps through the cells of size `size` that the ray crosses in
    // [tStart, tStop], handing each cell (ix, iy) and its stretch to visit;
    // visit returns true to stop.
    const auto walk = [&](double size, double tStart, double tStop, long loX, long loY, long hiX,
                          long hiY, const auto& visit) {
        // size is a power of two: multiplying by its inverse is exact.
        const double perSize = 1.0 / size;
        long ix = std::clamp(static_cast<long>(std::floor((X0 + tStart * DX) * perSize)), loX, hiX);
        long iy = std::clamp(static_cast<long>(std::floor((Y0 + tStart * DY) * perSize)), loY, hiY);
        const long stepX = DX > 0 ? 1 : -1, stepY = DY > 0 ? 1 : -1;
        const auto next = [&](long cell, double origin, double slope, double inverse) {
            if (slope > 0) return ((cell + 1) * size - origin) * inverse;
            if (slope < 0) return (cell * size - origin) * inverse;
            return inf;
        };
        double nextX = next(ix, X0, DX, invDX), nextY = next(iy, Y0, DY, invDY);
        double t = tStart;
        while (t < tStop) {
            const double out = std::min({nextX, nextY, tStop});
            if (visit(ix, iy, t, std::max(out, t))) return true;
            t = out;
            if (nextX <= nextY) {
                ix += stepX;
                nextX = next(ix, X0, DX, invDX);
            } else {
                iy += stepY;
                nextY = next(iy, Y0, DY, invDY);
            }
            if (ix < loX || ix > hiX || iy < loY || iy > hiY) break;
        }
        return false;
    };
    constexpr long kFar = std::numeric_limits<long>::max() / 4;
    return walk(
        kBlock, 0.0, tEnd, -kFar, -kFar, kFar, kFar, [&](long bx, long by, double t0, double t1) {
            const double low = from.z + std::min(t0 * d.z, t1 * d.z);
            if (low > blockMax_[BlockIndex(bx) * kBlocks + BlockIndex(by)]) return false;
            return walk(1.0, t0, t1, bx * kBlock, by * kBlock, bx * kBlock + kBlock - 1,
                        by * kBlock + kBlock - 1, [&](long cx, long cy, double u0, double u1) {
                            const double lowCell = from.z + std::min(u0 * d.z, u1 * d.z);
                            if (lowCell > cellMax_[TableIndex(cx) * kTable + TableIndex(cy)])
                                return false;
                            return CellHit(cx, cy, cellRay, u0, u1, hitDistance);
                        });
        });
}

void ReliefPatch::PrepareDirections(const std::vector<Vec3>& directions, int threads,
                                    const std::function<bool()>& stopRequested) {
    directions_ = directions;
    for (Vec3& d : directions_) {
        if (d.z <= 0.0 && d.z > -1e-6) {
            const double across = std::hypot(d.x, d.y);
            const double s = std::sin(kHorizonZenith) / across;
            d = {d.x * s, d.y * s, std::cos(kHorizonZenith)};
        }
    }
    const size_t count = points_.size();
    visible_.assign(directions_.size() * count, 0);
    std::atomic<bool> stopped{false};
    OnThreads(threads, [&](int t) {
        for (size_t d = t; d < directions_.size(); d += std::max(1, threads)) {
            if (stopped || (stopRequested && stopRequested())) {
                stopped = true;
                return;
            }
            if (directions_[d].z <= 0.0) continue;  // below the horizon: nothing
            for (size_t p = 0; p < count; ++p) {
                visible_[d * count + p] = RayClear(points_[p].p, directions_[d]) ? 1 : 0;
            }
        }
    });
    if (stopped) throw TransportStopped{};
    litFraction_.assign(directions_.size(), 1.0);
    for (size_t d = 0; d < directions_.size(); ++d) {
        // None lit (too few points for a grazing direction): nothing to
        // correct, the sums are empty.
        if (directions_[d].z <= 0.0) continue;
        const double lit = LitFraction(static_cast<int>(d));
        if (lit > 0.0) litFraction_[d] = lit;
    }
}

double ReliefPatch::LitFraction(int direction) const {
    const Vec3& l = directions_[direction];
    if (l.z <= 0.0) return 0.0;
    // (n.L / cos) summed, so that a flat relief gives exactly 1.
    double lit = 0.0;
    for (size_t p = 0; p < points_.size(); ++p) {
        const double nl = Dot(points_[p].n, l);
        if (Visible(direction, static_cast<int>(p)) && nl > 0.0)
            lit += nl / l.z * points_[p].weight;
    }
    return lit / (static_cast<double>(side_) * side_);
}

bool ReliefPatch::Visible(int direction, int point) const {
    return visible_[static_cast<size_t>(direction) * points_.size() + point] != 0;
}

void ReliefPatch::Reflectance(int light, int view, const std::vector<int>& shininess,
                              std::vector<std::array<double, 3>>& out,
                              const Wavebands& bands) const {
    const Vec3& l = directions_[light];
    const Vec3& v = directions_[view];
    out.assign(shininess.size(), {0.0, 0.0, 0.0});
    if (l.z <= 0.0 || v.z <= 0.0) return;
    std::vector<const GlossLobe*> lobes;
    for (int m : shininess) lobes.push_back(&GlossLobeOf(m));
    const size_t count = points_.size();
    const uint8_t* lit = &visible_[static_cast<size_t>(light) * count];
    const uint8_t* seen = &visible_[static_cast<size_t>(view) * count];
    // The half vector is the same for every point.
    const Vec3 h = Normalised({l.x + v.x, l.y + v.y, l.z + v.z});
    double diffuse = 0.0;
    std::vector<double> lobe(shininess.size(), 0.0);
    for (size_t p = 0; p < count; ++p) {
        if (!lit[p] || !seen[p]) continue;
        const Point& point = points_[p];
        const double nl = Dot(point.n, l), nv = Dot(point.n, v);
        if (nl <= 0.0 || nv <= 0.0) continue;
        const double w = nl * nv * point.weight;
        diffuse += w;
        const double nh = std::max(Dot(point.n, h), 0.0);
        for (size_t k = 0; k < shininess.size(); ++k) lobe[k] += w * lobes[k]->Value(nh, nl, nv);
    }
    const double area =
        static_cast<double>(side_) * side_ * l.z * v.z * (litFraction_[light] * litFraction_[view]);
    for (size_t k = 0; k < shininess.size(); ++k) {
        for (size_t c = 0; c < bands.size(); ++c) {
            out[k][c] = bands[c].Diffuse * diffuse / area + bands[c].Specular * lobe[k] / area;
        }
    }
}

std::vector<double> ReliefPatch::Transport(const std::vector<int>& lights,
                                           const std::vector<int>& shininess,
                                           const Wavebands& bands,
                                           const TransportOptions& options) const {
    const size_t nL = lights.size(), nD = directions_.size(), K = shininess.size();
    const size_t values = K * 3;
    std::vector<double> result(values * nL * nD, 0.0);
    const Law law(bands, shininess);
    const size_t count = points_.size();
    const int threads = std::max(1, options.Threads);
    const int paths = std::max(1, options.PathsPerPoint);
    const int bounces = options.Bounces >= kAllBounces ? kBounceGuard : options.Bounces;
    std::atomic<bool> stopped{false};
    // Where paths meet the relief, whether each light reaches the spot is
    // looked up in a map of the patch finer than the sample points, and
    // found by a ray where the map's neighbouring cells disagree.
    const double tableHalf = kTableHalf * period_, tableWidth = 2.0 * tableHalf;
    const int fine = kLightMapScale * side_;
    const double fineStep = tableWidth / fine;
    const size_t fineCells = static_cast<size_t>(fine) * fine;
    std::vector<uint8_t> lightMap;
    if (options.Bounces > 1) {
        lightMap.assign(nL * fineCells, kMapShadow);
        OnThreads(threads, [&](int thread) {
            for (size_t row = thread; row < nL * fine; row += threads) {
                if (stopped || (options.StopRequested && options.StopRequested())) {
                    stopped = true;
                    return;
                }
                const size_t li = row / fine;
                const Vec3& l = directions_[static_cast<size_t>(lights[li])];
                if (l.z <= 0.0) continue;
                const double x = -tableHalf + (static_cast<double>(row % fine) + 0.5) * fineStep;
                for (int j = 0; j < fine; ++j) {
                    const double y = -tableHalf + (j + 0.5) * fineStep;
                    const Vec3 from = Lifted({x, y, TableHeight(x, y)}, TableNormal(x, y));
                    lightMap[row * fine + j] = RayClear(from, l) ? kMapLit : kMapShadow;
                }
            }
        });
        if (stopped) throw TransportStopped{};
        // Mark the edges (the map repeats with the table).
        OnThreads(threads, [&](int thread) {
            for (size_t li = thread; li < nL; li += threads) {
                uint8_t* map = &lightMap[li * fineCells];
                std::vector<uint8_t> marked(fineCells, 0);
                for (int i = 0; i < fine; ++i) {
                    for (int j = 0; j < fine; ++j) {
                        const uint8_t centre = map[static_cast<size_t>(i) * fine + j];
                        bool differs = false;
                        for (int a = -kEdgeReach; a <= kEdgeReach && !differs; ++a) {
                            for (int b = -kEdgeReach; b <= kEdgeReach && !differs; ++b) {
                                differs = map[static_cast<size_t>(Wrap(i + a, fine)) * fine +
                                              Wrap(j + b, fine)] != centre;
                            }
                        }
                        marked[static_cast<size_t>(i) * fine + j] = differs;
                    }
                }
                for (size_t cell = 0; cell < fineCells; ++cell) {
                    if (marked[cell]) map[cell] = kMapEdge;
                }
            }
        });
    }
    const auto fineCell = [&](double x, double y) {
        const auto index = [&](double u) {
            const double inside =
                u + tableHalf - std::floor((u + tableHalf) / tableWidth) * tableWidth;
            return static_cast<size_t>(
                std::clamp(static_cast<int>(inside / fineStep), 0, fine - 1));
        };
        return index(x) * fine + index(y);
    };
    OnThreads(threads, [&](int thread) {
        std::vector<std::array<double, 3>> single;
        std::vector<double> multi(nL * values);
        std::vector<double> weight(values), local(values);
        for (size_t v = thread; v < nD; v += threads) {
            if (stopped || (options.StopRequested && options.StopRequested())) {
                stopped = true;
                return;
            }
            const Vec3& view = directions_[v];
            if (view.z <= 0.0) continue;
            const auto store = [&](size_t light, size_t value, double r) {
                const size_t k = value / 3, c = value % 3;
                result[((k * 3 + c) * nL + light) * nD + v] = r;
            };
            for (size_t li = 0; li < nL; ++li) {
                Reflectance(lights[li], static_cast<int>(v), shininess, single, bands);
                for (size_t k = 0; k < K; ++k) {
                    for (int c = 0; c < 3; ++c) store(li, k * 3 + c, single[k][c]);
                }
            }
            if (options.Bounces <= 1) continue;

            std::fill(multi.begin(), multi.end(), 0.0);
            const uint8_t* seen = &visible_[v * count];
            // Paths leave from one point of every cell, drawn among the
            // points of a split cell and standing for all of them: the
            // direct light needs the split, the light that bounces on much
            // less, and this keeps the paths to one per cell.
            for (size_t cell = 0; cell + 1 < cellStart_.size(); ++cell) {
                const size_t first = cellStart_[cell], share = cellStart_[cell + 1] - first;
                size_t p = first;
                if (share > 1) {
                    const double u = CounterUniform(StreamKey(~options.Seed, v, cell, 0), 0);
                    p += std::min(share - 1, static_cast<size_t>(u * static_cast<double>(share)));
                }
                const Point& start = points_[p];
                const double nv = Dot(start.n, view);
                if (!seen[p] || nv <= 0.0) continue;
                const double base = nv * start.weight * static_cast<double>(share);
                for (int j = 0; j < paths; ++j) {
                    const uint64_t key = StreamKey(options.Seed, v, p, static_cast<uint64_t>(j));
                    uint32_t counter = 0;
                    Vec3 dir = CosineDirection(start.n, CounterUniform(key, counter),
                                               CounterUniform(key, counter + 1));
                    counter += 2;
                    law.Into(start.n, dir, view, weight.data());
                    Vec3 from = start.p;
                    for (int bounce = 2; bounce <= bounces; ++bounce) {
                        double distance = 0.0;
                        if (!RayHit(from, dir, &distance)) break;
                        const Vec3 q{from.x + distance * dir.x, from.y + distance * dir.y,
                                     from.z + distance * dir.z};
                        const Vec3 n = TableNormal(q.x, q.y);
                        const Vec3 in{-dir.x, -dir.y, -dir.z};
                        if (Dot(n, in) <= 0.0) break;
                        const size_t cell = fineCell(q.x, q.y);
                        const Vec3 at = Lifted({q.x, q.y, TableHeight(q.x, q.y)}, n);
                        for (size_t li = 0; li < nL; ++li) {
                            const Vec3& l = directions_[static_cast<size_t>(lights[li])];
                            if (l.z <= 0.0) continue;
                            const double nl = Dot(n, l);
                            if (nl <= 0.0) continue;
                            const uint8_t mapped = lightMap[li * fineCells + cell];
                            if (mapped == kMapShadow || (mapped == kMapEdge && !RayClear(at, l)))
                                continue;
                            law.Into(n, l, in, local.data());
                            double* sum = &multi[li * values];
                            for (size_t value = 0; value < values; ++value) {
                                sum[value] += base * weight[value] * local[value] * nl;
                            }
                        }
                        if (bounce == bounces) break;
                        if (bounce >= 3) {
                            const double survive =
                                std::min(1.0, *std::max_element(weight.begin(), weight.end()));
                            if (CounterUniform(key, counter++) >= survive) break;
                            for (double& w : weight) w /= survive;
                        }
                        dir = CosineDirection(n, CounterUniform(key, counter),
                                              CounterUniform(key, counter + 1));
                        counter += 2;
                        law.Into(n, dir, in, local.data());
                        for (size_t value = 0; value < values; ++value)
                            weight[value] *= local[value];
                        from = at;
                    }
                }
            }
            for (size_t li = 0; li < nL; ++li) {
                const Vec3& l = directions_[static_cast<size_t>(lights[li])];
                if (l.z <= 0.0) continue;
                const double area =
                    static_cast<double>(side_) * side_ * paths * l.z * view.z * litFraction_[v];
                for (size_t value = 0; value < values; ++value) {
                    const size_t k = value / 3, c = value % 3;
                    result[((k * 3 + c) * nL + li) * nD + v] += multi[li * values + value] / area;
                }
            }
        }
    });
    if (stopped) throw TransportStopped{};
    return result;
}

}  // namespace didactics::reflectance
