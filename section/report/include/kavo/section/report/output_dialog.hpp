#pragma once
// The report output dialog's data, for the tests of its layout.
#include "kavo/platform/runtime.hpp"

namespace kavo::section {

// Dialog 109 with the girder boxes titled from the current girder names.
platform::DialogTemplate rtf_output_dialog_template();

}  // namespace kavo::section
