#pragma once
#include <gtest/gtest.h>

#include <string>

namespace e2e {

// Names a parameterised case after the `name` of its table row.
template <typename Row> std::string RowName(const ::testing::TestParamInfo<Row>& row) {
  return row.param.name;
}

} // namespace e2e
