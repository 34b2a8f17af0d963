#pragma once
// The ticks of a graph's numeric axis: round steps over a range of values,
// and how many decimals their labels need.

namespace pluvi {

// First and last tick value, and how many ticks.
struct MarcasEje {
  double min = 0.0, max = 1.0;
  int n = 2;
};

// A round number near x > 0: 1, 2 or 5 times a power of ten, the next one up
// (arriba) or the nearest.
double NumeroRedondo(double x, bool arriba);

// Ticks at a round step that take in min..max, about `pedidas` of them. An
// empty range, fewer than 2 asked, or a step that would give more than 1000
// ticks or overflow keep the range as given.
MarcasEje MarcasRedondas(double min, double max, int pedidas);

// The decimals that write every tick exactly (0 to 6), or -1 when they need
// more, or when the values reach 1e15 (exponent form is kept for those).
int DecimalesMarcas(const MarcasEje& m);

}  // namespace pluvi
