#pragma once
// The shared per-test temporary folder, under the names the design tests use.
#include "kavo/testing/test_folder.hpp"

namespace kavo::section::testing {

using kavo::testing::TestFolder;
using kavo::testing::unique_test_folder;

}  // namespace kavo::section::testing
