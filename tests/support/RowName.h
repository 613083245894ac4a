#pragma once

#include <gtest/gtest.h>

#include <string>

// Test names for value-parameterised tables: every row carries a `name`.
struct RowName {
    template <typename Row>
    std::string operator()(const ::testing::TestParamInfo<Row>& info) const {
        return info.param.name;
    }
};
