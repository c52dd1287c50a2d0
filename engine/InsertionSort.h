#pragma once

#include <cstddef>
#include <utility>

// A stable sort for the short lists of the searches: equal elements keep their
// order, so the search's move order (and its choice between equal moves) is the
// same with every standard library. `before(a, b)` is true when a must come
// before b. Allocates nothing.
template <typename T, typename Before>
void InsertionSort(T* first, std::size_t count, Before before) {
  for (std::size_t i = 1; i < count; ++i) {
    if (!before(first[i], first[i - 1])) continue;
    T moving = std::move(first[i]);
    std::size_t j = i;
    do {
      first[j] = std::move(first[j - 1]);
      --j;
    } while (j > 0 && before(moving, first[j - 1]));
    first[j] = std::move(moving);
  }
}
