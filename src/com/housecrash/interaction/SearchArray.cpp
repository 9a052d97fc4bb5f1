/*
 * Builds a grid and hides items in random cells, at most one to a cell, by drawing from a list of
 * free cell numbers.
 */
#include <cmath>

#include "com/housecrash/GameObjClass.h"

namespace com::housecrash {

std::shared_ptr<SearchArray> GameObjClass::GenerateSearchArray(
    int32_t arrayrows, int32_t arraycols, const std::vector<int32_t>& arrayItems) {
  // A negative size counts as 0 and gives a grid without cells.
  int32_t rows = arrayrows > 0 ? arrayrows : 0;
  int32_t cols = arraycols > 0 ? arraycols : 0;
  auto grid = std::make_shared<SearchArray>(rows, std::vector<SearchArrayCell>(cols));
  std::vector<int32_t> free;
  free.reserve(static_cast<size_t>(rows) * cols);
  for (int32_t n = 0; n < rows * cols; ++n) free.push_back(n);
  for (int32_t item : arrayItems) {
    // More items than cells cannot be placed; the document never asks it.
    if (free.empty()) break;
    auto k = static_cast<size_t>(std::floor(platform_->random.next() * free.size()));
    // Keeps the index in range should the draw round up to the list's size.
    if (k >= free.size()) k = free.size() - 1;
    // Cells are numbered row by row: with 4 columns, cell 6 is row 1, column 2.
    int32_t cell = free[k];
    (*grid)[cell / cols][cell % cols].Item = item;
    free.erase(free.begin() + static_cast<std::ptrdiff_t>(k));
  }
  return grid;
}

}  // namespace com::housecrash
