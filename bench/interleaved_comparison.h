#pragma once

#include <algorithm>
#include <chrono>
#include <functional>
#include <vector>

struct Comparison {
  double measured;  // microseconds an operation, median of the batches
  double floor;
};

inline double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

// Times batches of the two operations in turn, so both see the same state of
// the machine, and takes the median batch of each. An operation is told its
// place in the batch.
inline Comparison Compare(const std::function<void(int)>& measured,
                          const std::function<void(int)>& floor, int batches, int batchSize) {
  using Clock = std::chrono::steady_clock;
  std::vector<double> measuredTimes;
  std::vector<double> floorTimes;
  const auto time = [batchSize](const std::function<void(int)>& operation) {
    const Clock::time_point start = Clock::now();
    for (int i = 0; i < batchSize; ++i) {
      operation(i);
    }
    return std::chrono::duration<double, std::micro>(Clock::now() - start).count() / batchSize;
  };
  time(measured);  // warm the caches
  time(floor);
  for (int batch = 0; batch < batches; ++batch) {
    measuredTimes.push_back(time(measured));
    floorTimes.push_back(time(floor));
  }
  return {Median(measuredTimes), Median(floorTimes)};
}
