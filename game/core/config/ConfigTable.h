#pragma once

#include "engine/core/Log.h"

#include <cstddef>
#include <string_view>
#include <utility>
#include <vector>

namespace drovelGame {

// The rows of one config table. Readers index it like the array it stands for; a row outside the
// table is logged with the table's name and answered with row 0 (a default record when the table
// is empty), so no reader ever indexes past the data.
template <typename T>
class ConfigTable {
 public:
  explicit ConfigTable(std::string_view name) : name_(name) {}

  std::string_view Name() const { return name_; }
  int Count() const { return static_cast<int>(rows_.size()); }
  std::size_t size() const { return rows_.size(); }
  bool empty() const { return rows_.empty(); }
  bool Has(long long row) const { return row >= 0 && row < static_cast<long long>(rows_.size()); }

  const T& operator[](long long row) const { return At(row); }
  T& operator[](long long row) { return const_cast<T&>(std::as_const(*this).At(row)); }

  auto begin() const { return rows_.begin(); }
  auto end() const { return rows_.end(); }
  auto begin() { return rows_.begin(); }
  auto end() { return rows_.end(); }

  const std::vector<T>& Rows() const { return rows_; }
  void Assign(std::vector<T> rows) { rows_ = std::move(rows); }
  void Clear() { rows_.clear(); }

 private:
  const T& At(long long row) const {
    if (Has(row)) return rows_[static_cast<std::size_t>(row)];
    engine::log::Warn("config row is out of range: {} {}", name_, row);
    if (!rows_.empty()) return rows_.front();
    fallback_ = T{};
    return fallback_;
  }

  std::string_view name_;
  std::vector<T> rows_;
  mutable T fallback_{};
};

}  // namespace drovelGame
