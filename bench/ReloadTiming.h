// Times reloads as the host makes them: the plug-in fills both empty lists, the host empties them.
#pragma once

#include <benchmark/benchmark.h>

#include "weavekit/Records.h"

template <typename Build>
void TimeReloads(benchmark::State& state, Build build)
{
    PointList points;
    LineList lines;
    for (auto _ : state)
    {
        build(&points, &lines);
        benchmark::DoNotOptimize(lines.GetCount());
        ClearOwned(points);
        ClearOwned(lines);
    }
}
