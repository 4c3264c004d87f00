// The heights of the program's two reliefs, side by side.
//
// Both windows that show a relief draw the same kind of surface: ridges of
// period 2.6 along x, broken into mounds along y as the cross factor goes
// from 0 to 1, lowered by 0.5, plus a round bump in every cell of a lattice
// turned by 45 degrees (cells 1/3 wide) whose height comes from a tiled table
// of random values. The two formulas are alike in intent but not in rounding,
// and each window's pictures, profiles and example data sets are pinned to
// its own bits, so both stay:
//   - RoughSurfaceHeight, the Geometric Directivity window's: the lattice and
//     the bump are worked in double and rounded to float at fixed steps; the
//     ridge is |cos((x / 1.3) * pi / 2)|; beyond the plane the lattice goes on
//     with the table repeated, and a position with no finite cell has no
//     height (NaN).
//   - ReliefHeight, the HDR Directivity window's (and its example data
//     sets'): the lattice and the bump are worked in float; the ridge is
//     |cos(pi * x / 2.6f)|, the period rounded to float first; beyond the
//     plane a position takes the nearest cell of the table.
#pragma once

#include <array>

#include "common/random.h"

namespace didactics {

// The bump heights: a 10 x 10 tile of draws in [0, 1), repeated to 100 x 100
// and indexed [row][column] by the lattice cell.
inline constexpr int kBumpTableSide = 100;
inline constexpr int kBumpTileSide = 10;
using BumpHeightTable = std::array<std::array<float, kBumpTableSide>, kBumpTableSide>;

// 100 draws from generator for the tile (columns inner), then the tile
// repeated over the whole table.
void FillBumpHeights(BumpHeightTable& table, PseudoRandom& generator);

// The three shape parameters of a relief.
struct ReliefShape {
    float RidgeAmplitude;  // height of the ridges
    float RidgeCross;      // 0: unbroken ridges along y; 1: mounds
    float BumpAmplitude;   // scale of the table's bump heights
};

// The ridge period of ReliefHeight, in float as its formula takes it.
inline constexpr float kReliefPeriod = 2.6f;

float RoughSurfaceHeight(const ReliefShape& shape, const BumpHeightTable& bumps, float x, float y);
float ReliefHeight(const ReliefShape& shape, const BumpHeightTable& bumps, float x, float y);

// Long symmetric V-grooves along y, of the ridges' period: flat facets rising
// from a valley at every multiple of the period to a sharp ridge of the
// given height halfway between, lowered by 0.5 like the ridges. The facets'
// slope is height / (period / 2). Its reflectance has a closed form (the
// facets' lit and seen fractions), against which the transport is checked.
float VGrooveHeight(float height, float x);

}  // namespace didactics
