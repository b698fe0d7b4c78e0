// Parameterised test tables whose rows carry a `name`: RowName makes it the
// test's name, and PrintTo makes it what GoogleTest prints for the row
// (bring it in with `using testing_support::PrintTo;` beside the rows).
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace testing_support {

template <class Row>
concept NamedRow = requires(const Row& row) {
    std::string(row.name);
};

struct RowName {
    template <NamedRow Row>
    std::string operator()(const testing::TestParamInfo<Row>& row) const {
        return row.param.name;
    }
};

template <NamedRow Row>
void PrintTo(const Row& row, std::ostream* os) {
    *os << row.name;
}

}  // namespace testing_support
